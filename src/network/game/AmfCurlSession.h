// The AMF3 side of the HTTP sessions. AmfSender encodes a value into a request
// body; AmfSessionHandler receives decoded values; AmfCurlSession POSTs bodies
// and decodes each response body as one AMF3 value (the game channel's
// commands, the account service); LuaSrvSession is the game channel's event
// stream, whose responses hold frames of a 4-byte big-endian length and one
// AMF3 value, a frame split over two responses being joined.
//
// Response bytes arrive and are decoded on the network worker; a value goes
// to the handler only while the session works. A response body, and a frame,
// longer than getMaxMessageSize() ends the session with network condition
// InvalidAmfData instead of being buffered; so does an event-stream response
// that grows past LuaSrvSession::getMaxResponseSize() (whole frames that
// never end a response would otherwise stay buffered until it completes).
#pragma once

#include "amf/Amf.h"
#include "network/core/CurlSession.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace Morvik::Network {

class AmfSender {
public:
    virtual ~AmfSender() = default;

    virtual void onSendAmf(std::vector<char>&& bytes) = 0;
    // Encodes the value as AMF3 and hands exactly its bytes to onSendAmf.
    void sendAmf(core::Amf const& value);
};

class AmfSessionHandler : public SessionHandler {
public:
    // One decoded value of the session; a failed condition means the value
    // holds nothing usable.
    virtual void onAmfReceived(std::shared_ptr<core::Amf> const& value,
                               std::shared_ptr<Session> const& session,
                               std::error_condition const& condition);
};

// Forwards a handler's traffic to another one, for tracing; nothing in the
// client makes one. Session errors are not forwarded.
class DebugSessionHandler : public AmfSessionHandler {
public:
    DebugSessionHandler() = default;
    explicit DebugSessionHandler(AmfSessionHandler* target) : target_(target) {}

    void onSessionStarted(std::shared_ptr<Session> const& session,
                          std::error_condition const& condition) override {
        if (target_) target_->onSessionStarted(session, condition);
    }
    void onSessionOperationComplete(std::shared_ptr<Session> const& session) override {
        if (target_) target_->onSessionOperationComplete(session);
    }
    void onAmfReceived(std::shared_ptr<core::Amf> const& value,
                       std::shared_ptr<Session> const& session,
                       std::error_condition const& condition) override {
        if (target_) target_->onAmfReceived(value, session, condition);
    }

private:
    AmfSessionHandler* target_ = nullptr;
};

class AmfCurlSession : public AmfSender, public CurlSession {
public:
    AmfCurlSession(AmfSessionHandler& handler, SessionManager& manager, CurlClient& client,
                   std::int64_t sessionId, ConnectionInfo const& info,
                   std::vector<std::string> const& cookies, bool binaryBody);

    void onSendAmf(std::vector<char>&& bytes) override;

    // The longest response body or stream frame accepted, in bytes; any thread.
    static void setMaxMessageSize(std::size_t bytes);
    static std::size_t getMaxMessageSize();
    static constexpr std::size_t kDefaultMaxMessageSize = 4 * 1024 * 1024;

protected:
    std::size_t onReadSocket_(void* data, std::size_t length) override;
    std::size_t onWriteSocket_(void*, std::size_t) override { return 0; }
    // Ends the transfer under way at once, with CURLE_ABORTED_BY_CALLBACK:
    // libcurl's progress call stops it, and the handle is woken for that
    // call, or a transfer whose server has gone quiet (the event stream's
    // long poll) would run on until a time-out.
    void onAbort_() override;
    int onProgress_(double, double, double, double) override;
    void onCurlOperationComplete_(std::error_condition const& condition) override;

    // A whole response has arrived: decode it and tell the handler.
    virtual void processReceiveBuffer_(std::vector<char>& buffer);
    // Whether what is buffered may grow further; false ends the session.
    virtual bool receiveBufferFits_(std::vector<char> const& buffer);

    // Hands one value to the handler unless the session was closed.
    void deliver_(std::shared_ptr<core::Amf> const& value, std::error_condition const& condition);
    // Bytes received of the response under way (worker).
    std::size_t getResponseBytes_() const { return responseBytes_; }

private:
    std::atomic<bool> aborted_{false};
    std::vector<char> receiveBuffer_;
    std::size_t responseBytes_ = 0;
    AmfSessionHandler& handler_;
};

class LuaSrvSession : public AmfCurlSession {
public:
    LuaSrvSession(AmfSessionHandler& handler, SessionManager& manager, CurlClient& client,
                  std::int64_t sessionId, ConnectionInfo const& info);

    // The most bytes one stream response may bring, its frames together; any
    // thread.
    static void setMaxResponseSize(std::size_t bytes);
    static std::size_t getMaxResponseSize();
    static constexpr std::size_t kDefaultMaxResponseSize = 16 * 1024 * 1024;

protected:
    // Delivers every whole frame in order and keeps the start of an
    // incomplete one for the next response; zero-length frames are skipped.
    void processReceiveBuffer_(std::vector<char>& buffer) override;
    // Checks each frame's length as soon as its 4 bytes are there, and the
    // bytes of the response so far.
    bool receiveBufferFits_(std::vector<char> const& buffer) override;

private:
    // Where the next unchecked frame length starts in the receive buffer.
    std::size_t checkedUpTo_ = 0;
};

} // namespace Morvik::Network
