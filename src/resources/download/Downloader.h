// The resource downloader: fetches files from the game's web servers for the
// resource manager. Requests wait in one first-in-first-out queue; at most
// maxSessions transfers (5) run at once, each a handled libcurl session of the
// network worker. Every finished download, successful or not, goes back to its
// requester on the main thread as a FileHandle: the bytes received, the
// request's data, and what the requester's parse function made of the bytes
// (parse runs on the network worker). A transfer that receives nothing for
// sessionTimeout_ seconds (15) fails with std::errc::timed_out. It can also
// post a form (put), whose requester hears only the outcome.
//
// A transfer that resumes at an offset keeps its bytes only when the server
// answers 206 with a Content-Range that starts at exactly that offset; any
// other answer ends it with CURLE_RANGE_ERROR and no bytes, so that a server
// which ignores ranges never has its whole file appended to a partial one.
//
// get, put and cancelAllDownloads may be called from any thread; the session
// table and the timers live on the network worker; completion functions run
// on the main thread, in the order the results were posted.
#pragma once

#include "network/core/CurlSession.h"
#include "network/core/NetworkClock.h"
#include "resources/io/URI.h"

#include <boost/any.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace Morvik::Network {

class NetworkManager;

// The result of one download; not changed once made.
class FileHandle {
public:
    using Parse = std::function<boost::any(std::vector<char> const&, ResourcesNeedData const&)>;

    // Moves the bytes in, then runs parse once on them; an empty parse throws
    // std::bad_function_call.
    FileHandle(std::vector<char>&& bytes, URI uri, std::optional<std::string> oldCacheName,
               ResourcesNeedData needData, Parse const& parse);

    // The whole body after a success; whatever arrived before a failure.
    std::shared_ptr<std::vector<char>> const& getBufferSharedPtr() const { return buffer_; }
    URI const& getUri() const { return uri_; }
    std::optional<std::string> const& getOldCacheNameOptional() const { return oldCacheName_; }
    ResourcesNeedData const& getNeedData() const { return needData_; }
    boost::any const& getAnyData() const { return anyData_; }

private:
    std::shared_ptr<std::vector<char>> buffer_;
    URI uri_;
    std::optional<std::string> oldCacheName_;
    ResourcesNeedData needData_;
    boost::any anyData_;
};

class Downloader : public CurlSessionHandler, public std::enable_shared_from_this<Downloader> {
public:
    using OnDownloaded =
        std::function<void(std::error_condition const&, std::shared_ptr<FileHandle> const&)>;
    using OnUploaded = std::function<void(std::error_condition const&)>;

    // The seconds a transfer may go without receiving a byte.
    static std::int32_t sessionTimeout_;

    // The one downloader of the process, on the network manager's worker,
    // with NetworkManager::maxDownloadSessions_ transfers.
    static std::shared_ptr<Downloader> const& sharedInstance();

    Downloader(NetworkManager& network, std::int32_t maxSessions);
    ~Downloader() override;

    // Queues a download; onDownloaded runs once on the main thread, unless
    // cancelAllDownloads drops the request while it still waits. A positive
    // resumeFrom asks for the file from that byte on.
    void get(URI const& uri, std::optional<std::string> const& oldCacheName,
             ResourcesNeedData const& needData, OnDownloaded onDownloaded, FileHandle::Parse parse,
             std::int64_t resumeFrom);
    // Queues a form post (an empty map is a GET); the body is discarded.
    void put(std::string const& url, std::unordered_map<std::string, std::string> const& params,
             OnUploaded onUploaded);
    // Cancels what was asked for before this call: running transfers end
    // with an error and are reported, queued requests are dropped without a
    // word. Requests made after it are untouched, although the aborts run
    // later on the network worker.
    void cancelAllDownloads();

    // The session layer's calls, on the network worker.
    void onSessionOperationComplete(std::shared_ptr<Session> const& session) override;
    void onSessionError(std::shared_ptr<Session> const& session,
                        std::error_condition const& condition) override;
    std::size_t onReadSocket(void* data, std::size_t size,
                             std::shared_ptr<Session> const& session) override;
    std::size_t onWriteSocket(void* buffer, std::size_t size,
                              std::shared_ptr<Session> const& session) override;
    int onProgress(double downloadTotal, double downloadNow, double uploadTotal, double uploadNow,
                   std::shared_ptr<Session> const& session) override;

private:
    struct Request {
        URI uri;
        std::string url;
        std::optional<std::string> oldCacheName;
        ResourcesNeedData needData = ResourcesNeedData::No{};
        bool isDownload = true;
        OnDownloaded onDownloaded;
        OnUploaded onUploaded;
        std::unordered_map<std::string, std::string> params;
        FileHandle::Parse parse;
        std::int64_t resumeFrom = 0;
        // The number of cancellations before this request was made.
        std::uint64_t generation = 0;
    };

    struct SessionInfo {
        SessionInfo(Request request, std::unique_ptr<DeadlineTimer> timer,
                    std::int32_t seconds);

        Request request;
        std::vector<char> buffer;
        std::unique_ptr<DeadlineTimer> timer;
        // A resumed transfer: whether the answer was seen to continue at the
        // offset asked, and whether it was refused for not doing so.
        bool rangeChecked = false;
        bool rangeRefused = false;
    };

    void append_(Request request);
    void enqueueNextRequest_();
    void startWait_(std::shared_ptr<Session> const& session, SessionInfo& info);
    void onSessionTimeout_(boost::system::error_code const& code,
                           std::shared_ptr<Session> const& session);
    // Posts the result to the requester; `session` is null when none could be made.
    void deliver_(std::shared_ptr<Session> const& session, SessionInfo& info,
                  std::error_condition condition);
    // Whether the answer of a resumed transfer continues at its offset.
    static bool rangeAccepted_(std::shared_ptr<Session> const& session, std::int64_t offset);
    static long responseCode_(std::shared_ptr<Session> const& session);

    NetworkManager& network_;
    std::int32_t maxSessions_;
    // Network worker only.
    std::unordered_map<std::shared_ptr<Session>, std::shared_ptr<SessionInfo>> sessions_;
    std::mutex queueMutex_;
    std::deque<Request> queue_;
    std::uint64_t generation_ = 0;
};

} // namespace Morvik::Network
