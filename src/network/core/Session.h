// The session layer of the network worker. A Session is one logical
// connection (one libcurl easy handle, one TCP socket) with an ordered queue
// of outgoing bodies, of which only the front one is in flight. Its
// SessionHandler hears when it started, when an operation completed and when
// it failed. A SessionManager keeps the live sessions of one client and finds
// a session again by its user data when a transfer ends.
//
// Sessions are always owned through shared pointers. send and close may be
// called from any thread; every notification but onSessionStarted (which runs
// on the thread that created the session) arrives on the network worker.
// Once close() has returned, no notification of that session runs or starts,
// so the owner of a handler may destroy it right after closing its sessions.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Morvik::Network {

class Session;
class SessionManager;

class SessionHandler {
public:
    virtual ~SessionHandler() = default;

    // The condition is what the transport's preparation returned.
    virtual void onSessionStarted(std::shared_ptr<Session> const& session,
                                  std::error_condition const& condition);
    virtual void onSessionOperationComplete(std::shared_ptr<Session> const& session);
    // Heard once; the session closes right after.
    virtual void onSessionError(std::shared_ptr<Session> const& session,
                                std::error_condition const& condition);

    // "Session (<dynamic type>: <address>, url: <url>)", for diagnostics.
    static std::string getSessionString_(std::shared_ptr<Session> const& session);
};

class Session : public std::enable_shared_from_this<Session> {
public:
    // userData is the key under which the manager finds the session; 0: none.
    Session(SessionManager& manager, SessionHandler& handler, std::int64_t userData);
    Session(Session const&) = delete;
    Session& operator=(Session const&) = delete;
    // Discards the queue; no handler is told.
    virtual ~Session();

    // Only SessionManager::startSession calls it.
    void start();

    // Queues one body; the first of an idle queue starts sending at once.
    void send(char const* data, std::size_t size);
    void send(std::vector<char>&& body);
    // Ends the session: never working again, queue discarded. Repeated calls,
    // and calls before start, do nothing.
    void close();
    // Makes the running operation stop as soon as possible.
    void abort();

    bool getIsWorking() const { return working_.load(); }
    std::string const& getUrl() const { return onGetUrl_(); }
    std::int64_t getUserData() const { return userData_; }

protected:
    friend class SessionManager;

    virtual void onOperationComplete_(std::error_condition const& condition) = 0;
    virtual std::error_condition onClose_() = 0;
    virtual std::error_condition onStart_() = 0;
    // Runs under the output lock: must not call send or popOutput_.
    virtual std::error_condition sendOutput_(std::vector<char> const& body) = 0;
    virtual void onAbort_() = 0;
    virtual std::string const& onGetUrl_() const = 0;

    // After the front body went out whole: drops it and sends the next one.
    void popOutput_();
    // The end of the current operation, from the session manager.
    void operationComplete_(std::error_condition const& condition);
    // An error the transport found itself: the handler hears it, then close().
    void onSessionError_(std::error_condition const& condition);

    // Runs `notify` only while the session works, under the lock that close()
    // takes, so a closed session never calls into a handler its owner may
    // already have destroyed. The lock is recursive: a handler may close the
    // session from inside a notification.
    template <class Notify> void notifyHandler_(Notify&& notify) {
        std::lock_guard<std::recursive_mutex> lock(handlerLock_);
        if (working_.load()) notify();
    }

    SessionHandler& getHandler_() const { return handler_; }
    SessionManager& getManager_() const { return manager_; }

private:
    SessionManager& manager_;
    SessionHandler& handler_;
    std::int64_t const userData_;
    std::mutex outputLock_;
    std::deque<std::vector<char>> output_;
    std::atomic<bool> working_{false};
    std::recursive_mutex handlerLock_;
};

class SessionManager {
public:
    SessionManager() = default;
    SessionManager(SessionManager const&) = delete;
    SessionManager& operator=(SessionManager const&) = delete;
    // Aborts every session it still holds.
    virtual ~SessionManager();

    // Registers and starts a session; a null pointer does nothing. Of two
    // sessions with the same user data, the first keeps the key.
    void startSession(std::shared_ptr<Session> const& session);
    // Delivers the end of an operation to the session registered under the
    // user data; an unknown user data is ignored.
    void sessionOperationComplete(std::int64_t userData,
                                  std::error_condition const& condition) const;
    // Forgets a session and closes it.
    void closeSession(std::shared_ptr<Session> const& session);
    std::shared_ptr<Session> getSessionByUserData(std::int64_t userData) const;

private:
    std::unordered_set<std::shared_ptr<Session>> sessions_;
    std::unordered_map<std::int64_t, std::shared_ptr<Session>> sessionsByUserData_;
    mutable std::mutex lock_;
};

} // namespace Morvik::Network
