#include "network/game/AmfCurlSession.h"

#include "amf/Strap.h"
#include "network/core/Frames.h"
#include "network/core/NetworkErrors.h"

#include <algorithm>
#include <climits>

namespace Morvik::Network {

namespace {

std::atomic<std::size_t> maxMessageSize{AmfCurlSession::kDefaultMaxMessageSize};
std::atomic<std::size_t> maxStreamResponseSize{LuaSrvSession::kDefaultMaxResponseSize};

std::shared_ptr<core::Amf> decodeOne(char const* data, std::size_t length, bool& ok) {
    auto value = std::make_shared<core::Amf>();
    ok = length > 0 && length <= static_cast<std::size_t>(INT_MAX) &&
         value->decode(data, static_cast<int>(length)) >= 1;
    return value;
}

} // namespace

void AmfSender::sendAmf(core::Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::vector<char> bytes(static_cast<std::size_t>(strap.size()));
    if (!bytes.empty()) strap.output(bytes.data());
    onSendAmf(std::move(bytes));
}

void AmfSessionHandler::onAmfReceived(std::shared_ptr<core::Amf> const&,
                                      std::shared_ptr<Session> const&,
                                      std::error_condition const&) {}

AmfCurlSession::AmfCurlSession(AmfSessionHandler& handler, SessionManager& manager,
                               CurlClient& client, std::int64_t sessionId,
                               ConnectionInfo const& info, std::vector<std::string> const& cookies,
                               bool binaryBody)
    : CurlSession(manager, handler, client, sessionId, info, cookies, binaryBody, true),
      handler_(handler) {}

void AmfCurlSession::onAbort_() {
    aborted_.store(true);
    wake_();
}

int AmfCurlSession::onProgress_(double, double, double, double) {
    return aborted_.load() ? 1 : 0;
}

void AmfCurlSession::setMaxMessageSize(std::size_t bytes) {
    // A frame is decoded with int lengths.
    maxMessageSize.store(std::min<std::size_t>(bytes, INT_MAX));
}

std::size_t AmfCurlSession::getMaxMessageSize() {
    return maxMessageSize.load();
}

void AmfCurlSession::onSendAmf(std::vector<char>&& bytes) {
    send(std::move(bytes));
}

std::size_t AmfCurlSession::onReadSocket_(void* data, std::size_t length) {
    // Anything but `length` makes libcurl end the transfer.
    if (aborted_.load()) return 0;
    auto const* bytes = static_cast<char const*>(data);
    receiveBuffer_.insert(receiveBuffer_.end(), bytes, bytes + length);
    responseBytes_ += length;
    if (!receiveBufferFits_(receiveBuffer_)) {
        receiveBuffer_.clear();
        responseBytes_ = 0;
        onSessionError_(Error::make_error_condition(Error::InvalidAmfData));
        return 0;
    }
    return length;
}

bool AmfCurlSession::receiveBufferFits_(std::vector<char> const& buffer) {
    return buffer.size() <= getMaxMessageSize();
}

void AmfCurlSession::onCurlOperationComplete_(std::error_condition const& condition) {
    responseBytes_ = 0;
    // A failure reaches the handler as a session error.
    if (!condition) processReceiveBuffer_(receiveBuffer_);
}

void AmfCurlSession::deliver_(std::shared_ptr<core::Amf> const& value,
                              std::error_condition const& condition) {
    std::shared_ptr<Session> self = shared_from_this();
    notifyHandler_([&] { handler_.onAmfReceived(value, self, condition); });
}

void AmfCurlSession::processReceiveBuffer_(std::vector<char>& buffer) {
    bool ok = false;
    std::shared_ptr<core::Amf> value = decodeOne(buffer.data(), buffer.size(), ok);
    if (!ok) {
        deliver_(value, Error::make_error_condition(Error::InvalidAmfData));
    } else {
        for (char const* name : {"account", "user"}) {
            std::string const key = std::string("setCookie[") + name + "]";
            if (value->isset(key)) setCookie_(name, static_cast<std::string>((*value)[key]));
        }
        deliver_(value, {});
    }
    buffer.clear();
}

LuaSrvSession::LuaSrvSession(AmfSessionHandler& handler, SessionManager& manager,
                             CurlClient& client, std::int64_t sessionId, ConnectionInfo const& info)
    : AmfCurlSession(handler, manager, client, sessionId, info, {}, true) {}

void LuaSrvSession::setMaxResponseSize(std::size_t bytes) {
    maxStreamResponseSize.store(bytes);
}

std::size_t LuaSrvSession::getMaxResponseSize() {
    return maxStreamResponseSize.load();
}

bool LuaSrvSession::receiveBufferFits_(std::vector<char> const& buffer) {
    if (getResponseBytes_() > getMaxResponseSize()) return false;
    Detail::FrameScan const scan = Detail::splitFrames(
        buffer.data() + checkedUpTo_, buffer.size() - checkedUpTo_, getMaxMessageSize(),
        Detail::TopBit::Large, [](char const*, std::size_t) { return true; });
    checkedUpTo_ += scan.consumed;
    return !scan.tooLong;
}

void LuaSrvSession::processReceiveBuffer_(std::vector<char>& buffer) {
    Detail::FrameScan scan;
    if (getIsWorking())
        scan = Detail::splitFrames(
            buffer.data(), buffer.size(), getMaxMessageSize(), Detail::TopBit::Large,
            [this](char const* body, std::size_t length) {
                bool ok = false;
                std::shared_ptr<core::Amf> value = decodeOne(body, length, ok);
                deliver_(value, ok ? std::error_condition()
                                   : Error::make_error_condition(Error::InvalidAmfData));
                return getIsWorking();
            });
    if (scan.tooLong) {
        buffer.clear();
        checkedUpTo_ = 0;
        onSessionError_(Error::make_error_condition(Error::InvalidAmfData));
        return;
    }
    if (scan.consumed >= buffer.size())
        buffer.clear();
    else
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(scan.consumed));
    checkedUpTo_ = 0;
}

} // namespace Morvik::Network
