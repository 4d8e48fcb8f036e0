#include "network/core/Session.h"

#include "network/NetworkManager.h"

#include <sstream>
#include <typeinfo>
#include <utility>

namespace Morvik::Network {

void SessionHandler::onSessionStarted(std::shared_ptr<Session> const&,
                                      std::error_condition const&) {}

void SessionHandler::onSessionOperationComplete(std::shared_ptr<Session> const&) {}

void SessionHandler::onSessionError(std::shared_ptr<Session> const&, std::error_condition const&) {}

std::string SessionHandler::getSessionString_(std::shared_ptr<Session> const& session) {
    std::ostringstream out;
    out << "Session (";
    if (session) {
        Session const& object = *session;
        out << typeid(object).name() << ": " << static_cast<void const*>(session.get())
            << ", url: " << session->getUrl();
    } else {
        out << "null";
    }
    out << ")";
    return out.str();
}

Session::Session(SessionManager& manager, SessionHandler& handler, std::int64_t userData)
    : manager_(manager), handler_(handler), userData_(userData) {}

Session::~Session() {
    working_.store(false);
    std::lock_guard<std::mutex> lock(outputLock_);
    output_.clear();
}

void Session::start() {
    std::error_condition const condition = onStart_();
    handler_.onSessionStarted(shared_from_this(), condition);
    working_.store(true);
}

void Session::send(char const* data, std::size_t size) {
    send(std::vector<char>(data, data + size));
}

void Session::send(std::vector<char>&& body) {
    std::lock_guard<std::mutex> lock(outputLock_);
    bool const wasIdle = output_.empty();
    output_.push_back(std::move(body));
    if (wasIdle) sendOutput_(output_.front());
}

void Session::close() {
    {
        std::lock_guard<std::recursive_mutex> gate(handlerLock_);
        if (!working_.exchange(false)) return;
        onClose_();
        std::lock_guard<std::mutex> lock(outputLock_);
        output_.clear();
    }
    // The manager forgets the session on the worker; a session gone by then
    // needs nothing.
    std::weak_ptr<Session> weak = weak_from_this();
    SessionManager* manager = &manager_;
    NetworkManager::getInstance().postTask([weak, manager] {
        if (std::shared_ptr<Session> session = weak.lock()) manager->closeSession(session);
    });
}

void Session::abort() {
    onAbort_();
}

void Session::popOutput_() {
    std::error_condition condition;
    {
        std::lock_guard<std::mutex> lock(outputLock_);
        if (output_.empty()) return;
        output_.pop_front();
        if (!output_.empty()) condition = sendOutput_(output_.front());
    }
    onSessionError_(condition);
}

void Session::operationComplete_(std::error_condition const& condition) {
    onOperationComplete_(condition);
    if (condition) {
        onSessionError_(condition);
        return;
    }
    std::shared_ptr<Session> self = shared_from_this();
    notifyHandler_([&] { handler_.onSessionOperationComplete(self); });
}

void Session::onSessionError_(std::error_condition const& condition) {
    if (!condition) return;
    {
        std::lock_guard<std::recursive_mutex> gate(handlerLock_);
        if (!working_.load()) return;
        handler_.onSessionError(shared_from_this(), condition);
    }
    close();
}

SessionManager::~SessionManager() {
    std::lock_guard<std::mutex> lock(lock_);
    for (auto const& session : sessions_) session->abort();
    sessions_.clear();
    sessionsByUserData_.clear();
}

void SessionManager::startSession(std::shared_ptr<Session> const& session) {
    if (!session) return;
    {
        std::lock_guard<std::mutex> lock(lock_);
        sessions_.insert(session);
        if (session->getUserData() != 0)
            sessionsByUserData_.emplace(session->getUserData(), session);
    }
    session->start();
}

void SessionManager::sessionOperationComplete(std::int64_t userData,
                                              std::error_condition const& condition) const {
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(lock_);
        auto found = sessionsByUserData_.find(userData);
        if (found != sessionsByUserData_.end()) session = found->second;
    }
    if (session) session->operationComplete_(condition);
}

void SessionManager::closeSession(std::shared_ptr<Session> const& session) {
    if (!session) return;
    std::lock_guard<std::mutex> lock(lock_);
    if (session->getUserData() != 0) sessionsByUserData_.erase(session->getUserData());
    auto found = sessions_.find(session);
    if (found != sessions_.end()) {
        session->close();
        sessions_.erase(found);
    }
}

std::shared_ptr<Session> SessionManager::getSessionByUserData(std::int64_t userData) const {
    std::lock_guard<std::mutex> lock(lock_);
    auto found = sessionsByUserData_.find(userData);
    return found == sessionsByUserData_.end() ? nullptr : found->second;
}

} // namespace Morvik::Network
