// The connection keeper watches the game channel for the world, which owns
// the one instance (World::getConnectionKeeper). Main thread only.
//
// Only the transports' failure hook exists so far: the keeper keeps every
// failure reported to it, in order, for the restore dialog and its state
// machine, which come with the login flow.
#pragma once

#include <string>
#include <system_error>
#include <vector>

class ConnectionKeeper {
public:
    struct ReportedError {
        std::error_condition condition;
        std::string url;
    };

    ConnectionKeeper() = default;
    ConnectionKeeper(ConnectionKeeper const&) = delete;
    ConnectionKeeper& operator=(ConnectionKeeper const&) = delete;
    virtual ~ConnectionKeeper() = default;

    // A transport of the game channel failed; `url` is the transport's address.
    void onConnectionError(std::error_condition const& condition, std::string const& url);

    std::vector<ReportedError> const& getReportedErrors() const { return reportedErrors_; }

private:
    std::vector<ReportedError> reportedErrors_;
};
