/*
 * Runs downloads and parameter posts through a limited number of network sessions and hands each
 * session's result to its callback on the thread dispatcher. get and put only queue a request;
 * tasks posted to the network manager start sessions while fewer than maxSessions_ are running.
 * Received bytes collect in the SessionInfo and push its deadline back. Completion, error and
 * timeout all end in deliver_, after which the session is erased and the next request can start.
 * queueMutex_ guards the queue and generation_, while sessions_ has no lock and decides whether a
 * session still counts: callbacks for one not in it are ignored or refused.
 */
#include "resources/download/Downloader.h"

#include "app/thread/Dispatcher.h"
#include "network/NetworkManager.h"
#include "network/core/NetworkErrors.h"

#include <curl/header.h>

#include <chrono>
#include <cstdlib>
#include <exception>

namespace Morvik::Network {

// anyData_ is parsed from the members buffer_ and needData_, not from the moved-from parameters,
// so both must be declared before it in the class: members are initialised in declaration order.
FileHandle::FileHandle(std::vector<char>&& bytes, URI uri, std::optional<std::string> oldCacheName,
                       ResourcesNeedData needData, Parse const& parse)
    : buffer_(std::make_shared<std::vector<char>>(std::move(bytes))), uri_(std::move(uri)),
      oldCacheName_(std::move(oldCacheName)), needData_(std::move(needData)),
      anyData_(parse(*buffer_, needData_)) {}

// Seconds a session may go without receiving bytes. It is the first deadline of a download, and
// the renewed one of any session after each chunk.
std::int32_t Downloader::sessionTimeout_ = 15;

// The session limit is read once, on the first call; changing maxDownloadSessions_ later has no
// effect on this instance.
std::shared_ptr<Downloader> const& Downloader::sharedInstance() {
    // Never destroyed: sessions on the worker may call it until the process ends.
    static auto* instance = new std::shared_ptr<Downloader>(std::make_shared<Downloader>(
        NetworkManager::getInstance(), NetworkManager::maxDownloadSessions_));
    return *instance;
}

Downloader::SessionInfo::SessionInfo(Request request,
                                     std::unique_ptr<DeadlineTimer> timer,
                                     std::int32_t seconds)
    : request(std::move(request)), timer(std::move(timer)) {
    // "this->" is needed: the plain name is the constructor parameter, which has just been moved
    // from. Zero seconds selects sessionTimeout_.
    this->timer->expires_after(std::chrono::seconds(seconds ? seconds : sessionTimeout_));
}

Downloader::Downloader(NetworkManager& network, std::int32_t maxSessions)
    : network_(network), maxSessions_(maxSessions) {}

Downloader::~Downloader() = default;

void Downloader::get(URI const& uri, std::optional<std::string> const& oldCacheName,
                     ResourcesNeedData const& needData, OnDownloaded onDownloaded,
                     FileHandle::Parse parse, std::int64_t resumeFrom) {
    Request request;
    request.uri = uri;
    request.oldCacheName = oldCacheName;
    request.needData = needData;
    request.isDownload = true;
    request.onDownloaded = std::move(onDownloaded);
    request.parse = std::move(parse);
    request.resumeFrom = resumeFrom;
    append_(std::move(request));
}

void Downloader::put(std::string const& url,
                     std::unordered_map<std::string, std::string> const& params,
                     OnUploaded onUploaded) {
    Request request;
    request.url = url;
    request.isDownload = false;
    request.onUploaded = std::move(onUploaded);
    request.params = params;
    append_(std::move(request));
}

// The posted task holds a shared_ptr to this object, so a Downloader must be owned by a shared_ptr
// before get, put or cancelAllDownloads is called.
void Downloader::append_(Request request) {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        request.generation = generation_;
        queue_.push_back(std::move(request));
    }
    network_.postTask([self = shared_from_this()] { self->enqueueNextRequest_(); });
}

void Downloader::cancelAllDownloads() {
    // The queue is emptied now, not when the worker gets to it: a request
    // made right after the call must not be dropped with the old ones.
    std::deque<Request> dropped;
    // Requests carry the generation current when they were queued. If that was 0, the cancel makes
    // it 1 and aborts running sessions below 1, while a request queued right afterwards carries 1
    // and survives even if it starts before the posted task runs. The dropped requests are
    // destroyed after the lock is released, without their callbacks being called.
    std::uint64_t cancelled;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        dropped.swap(queue_);
        cancelled = ++generation_;
    }
    network_.postTask([self = shared_from_this(), cancelled] {
        for (auto const& [session, info] : self->sessions_)
            if (info->request.generation < cancelled) session->abort();
    });
}

void Downloader::enqueueNextRequest_() {
    if (sessions_.size() >= static_cast<std::size_t>(maxSessions_)) return;
    std::unique_lock<std::mutex> lock(queueMutex_);
    // The lock is held whenever this condition is tested and released while a session is set up,
    // so other threads can go on queueing. Each path that loops again must lock first.
    while (!queue_.empty()) {
        Request request = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();

        // These values are copied out here because the request is moved into the SessionInfo
        // below.
        bool download = request.isDownload;
        std::string url = download ? request.uri.fullUrl() : request.url;
        std::int64_t const resumeFrom = download ? request.resumeFrom : 0;
        // An upload gets 3000 seconds until its first answer bytes, since sending does not renew
        // the deadline; a download passes 0 for the default.
        auto info = std::make_shared<SessionInfo>(
            std::move(request), network_.createDeadlineTimer(), download ? 0 : 3000);
        std::shared_ptr<HandledCurlSession> session;
        try {
            session = network_.createHandledCurlSession(url, *this, {}, download, resumeFrom);
        } catch (std::exception const&) {
            // No easy handle: the requester hears of it like of any failure.
        }
        if (!session) {
            deliver_(nullptr, *info,
                     Error::make_error_condition(Error::NetworkErrorCondition::SessionFailed));
            lock.lock();
            continue;
        }
        // Entered before the session is used further, because callbacks for a session missing from
        // the map are refused.
        sessions_.emplace(session, info);
        session->postParameters(info->request.params);
        startWait_(session, *info);
        if (sessions_.size() >= static_cast<std::size_t>(maxSessions_)) return;
        lock.lock();
    }
}

void Downloader::startWait_(std::shared_ptr<Session> const& session, SessionInfo& info) {
    std::weak_ptr<Downloader> weak = weak_from_this();
    // The handler holds the Downloader weakly, so a pending timer does not keep it alive, but
    // holds the session strongly, since it is the key for the lookup.
    info.timer->async_wait([weak, session](boost::system::error_code const& code) {
        if (auto self = weak.lock()) self->onSessionTimeout_(code, session);
    });
}

void Downloader::onSessionTimeout_(boost::system::error_code const& code,
                                   std::shared_ptr<Session> const& session) {
    // A nonzero code means the wait was cancelled, by a renewed deadline or by the timer's
    // destruction, and is not a timeout.
    if (code) return;
    auto found = sessions_.find(session);
    if (found == sessions_.end()) return;
    // Bytes may have re-armed the timer after it had already fired.
    if (found->second->timer->expiry() > NetworkClock::now()) {
        startWait_(session, *found->second);
        return;
    }
    onSessionError(session, std::make_error_condition(std::errc::timed_out));
}

std::size_t Downloader::onReadSocket(void* data, std::size_t size,
                                     std::shared_ptr<Session> const& session) {
    auto found = sessions_.find(session);
    if (found == sessions_.end()) return static_cast<std::size_t>(-1);
    SessionInfo& info = *found->second;
    // Checked once, before the first bytes are stored, so that a whole file or an error page sent
    // in place of the requested rest is never mixed into the buffer. rangeRefused lets deliver_
    // report the real cause instead of the aborted write.
    if (info.request.resumeFrom > 0 && !info.rangeChecked) {
        info.rangeChecked = true;
        if (!rangeAccepted_(session, info.request.resumeFrom)) {
            info.rangeRefused = true;
            return static_cast<std::size_t>(-1);
        }
    }
    char const* bytes = static_cast<char const*>(data);
    info.buffer.insert(info.buffer.end(), bytes, bytes + size);
    // expires_after returns how many waits it cancelled. With 1, the old handler ends with an
    // error code and a new wait is needed. With 0, the handler has already been queued, and
    // onSessionTimeout_ sees the later expiry and waits again itself.
    if (info.timer->expires_after(std::chrono::seconds(sessionTimeout_)) > 0)
        startWait_(session, info);
    return size;
}

std::size_t Downloader::onWriteSocket(void*, std::size_t, std::shared_ptr<Session> const&) {
    return static_cast<std::size_t>(-1);
}

int Downloader::onProgress(double, double, double, double,
                           std::shared_ptr<Session> const& session) {
    // Follows libcurl's progress convention, where nonzero aborts: a session already erased, for
    // example after a timeout, asks to be stopped.
    return sessions_.count(session) ? 0 : -1;
}

void Downloader::onSessionOperationComplete(std::shared_ptr<Session> const& session) {
    auto found = sessions_.find(session);
    if (found == sessions_.end()) return;
    std::shared_ptr<SessionInfo> info = found->second;
    deliver_(session, *info, std::error_condition());
    session->close();
    // Erased before the next request is started; otherwise the finished session would still fill
    // its slot, and with a limit of 1 nothing would start.
    sessions_.erase(session);
    enqueueNextRequest_();
}

void Downloader::onSessionError(std::shared_ptr<Session> const& session,
                                std::error_condition const& condition) {
    auto found = sessions_.find(session);
    if (found == sessions_.end()) return;
    std::shared_ptr<SessionInfo> info = found->second;
    deliver_(session, *info, condition);
    sessions_.erase(session);
    enqueueNextRequest_();
}

void Downloader::deliver_(std::shared_ptr<Session> const& session, SessionInfo& info,
                          std::error_condition condition) {
    Request& request = info.request;
    if (request.isDownload && request.resumeFrom > 0 && session) {
        // An answer that does not continue at the offset asked is no part of
        // the file, whatever libcurl made of it.
        bool answered = responseCode_(session) != 0;
        // The second half covers an answer without a body, which never reached onReadSocket. With
        // response code 0 there was no answer to judge, so the original condition stands.
        if (info.rangeRefused ||
            (!info.rangeChecked && answered && !rangeAccepted_(session, request.resumeFrom))) {
            condition = Error::make_error_condition(CURLE_RANGE_ERROR);
            info.buffer.clear();
        }
    }
    if (!request.isDownload) {
        if (!request.onUploaded) return;
        Thread::Dispatcher::getInstance().postTask(
            [condition, done = request.onUploaded] { done(condition); });
        return;
    }
    FileHandle::Parse parse = request.parse;
    if (parse) {
        // A parser that throws on hostile bytes must not lose the result.
        parse = [inner = std::move(parse)](std::vector<char> const& bytes,
                                           ResourcesNeedData const& need) {
            try {
                return inner(bytes, need);
            } catch (std::exception const&) {
                return boost::any();
            }
        };
    }
    // Built for failed downloads too, so the parser must cope with an empty or partial buffer. It
    // runs here, before the hand-over to the dispatcher; if it throws, the condition stays as it
    // was and the parsed value is empty.
    auto handle = std::make_shared<FileHandle>(std::move(info.buffer), request.uri,
                                               request.oldCacheName, request.needData, parse);
    if (!request.onDownloaded) return;
    Thread::Dispatcher::getInstance().postTask(
        [condition, handle, done = request.onDownloaded] { done(condition, handle); });
}

long Downloader::responseCode_(std::shared_ptr<Session> const& session) {
    auto curl = std::dynamic_pointer_cast<CurlSession>(session);
    if (!curl || !curl->getConnectionInfo().handle) return 0;
    long code = 0;
    curl_easy_getinfo(curl->getConnectionInfo().handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

bool Downloader::rangeAccepted_(std::shared_ptr<Session> const& session, std::int64_t offset) {
    if (responseCode_(session) != 206) return false;
    // The unchecked cast is valid because responseCode_ returns 206 only for a CurlSession with a
    // handle.
    CURL* handle = std::static_pointer_cast<CurlSession>(session)->getConnectionInfo().handle;
    curl_header* header = nullptr;
    // Request -1 selects the last response, the one that counts after redirects.
    if (curl_easy_header(handle, "Content-Range", 0, CURLH_HEADER, -1, &header) != CURLHE_OK ||
        !header || !header->value)
        return false;
    // "bytes <first>-<last>/<total>"
    std::string value = header->value;
    std::size_t at = value.find_first_not_of(' ');
    if (at == std::string::npos || value.compare(at, 5, "bytes") != 0) return false;
    at = value.find_first_not_of(' ', at + 5);
    if (at == std::string::npos || value[at] < '0' || value[at] > '9') return false;
    char* end = nullptr;
    long long first = std::strtoll(value.c_str() + at, &end, 10);
    return end && *end == '-' && first == offset;
}

} // namespace Morvik::Network
