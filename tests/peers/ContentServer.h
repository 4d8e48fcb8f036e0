// A content server for tests: HTTPS on a loopback port, serving the files of
// one folder the way the game's web servers serve resources, with the faults
// a download has to survive: a response cut after N body bytes, a server that
// ignores Range and answers 200, one that stalls after the request, and one
// that answers slowly. It records every request (path and Range header) and
// counts connections, the most at once included.
//
// Its certificate is signed by a test CA made with the openssl command line
// tool; clients verify against that CA. Each connection runs on a thread of
// its own; every operation may be called from any thread.
#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peers {

// A CA and a server certificate for 127.0.0.1 and localhost, made once per
// process in a temporary folder.
class ContentCa {
public:
    static ContentCa const& shared();

    std::string const& caFile() const { return caFile_; }
    std::string const& certFile() const { return certFile_; }
    std::string const& keyFile() const { return keyFile_; }

private:
    ContentCa();

    std::filesystem::path folder_;
    std::string caFile_, certFile_, keyFile_;
};

class ContentServer {
public:
    struct Request {
        std::string path;  // as sent, query included
        std::string range; // the Range header's value; empty when none
    };

    // Serves `root`; listens before the constructor returns.
    explicit ContentServer(std::filesystem::path root);
    ContentServer(ContentServer const&) = delete;
    ContentServer& operator=(ContentServer const&) = delete;
    ~ContentServer();

    int port() const { return port_; }
    // "https://127.0.0.1:<port>", the domain part of a resource's address.
    std::string baseUrl() const;

    // The next `times` responses send their headers and `bytes` body bytes,
    // then the connection is dropped.
    void cutAfter(std::size_t bytes, int times);
    // Answer 200 with the whole file whatever Range asks.
    void setIgnoreRange(bool ignore);
    // Read the request, then send nothing until the server stops.
    void setStall(bool stall);
    // Wait this long after a request before answering it.
    void setResponseDelay(std::chrono::milliseconds delay);

    std::vector<Request> requests() const;
    int connections() const { return connections_.load(); }
    int maxConcurrentConnections() const { return maxConcurrent_.load(); }
    // The most requests that were being answered at the same time.
    int maxConcurrentRequests() const { return maxAnswering_.load(); }
    int openConnections() const { return open_.load(); }

private:
    void acceptLoop_();
    void serve_(int fd);
    bool answer_(SSL* ssl, Request const& request);
    // Sleeps unless the server stops first; false when it stopped.
    bool waitFor_(std::chrono::milliseconds delay);

    std::filesystem::path root_;
    SSL_CTX* ctx_ = nullptr;
    int listenFd_ = -1;
    int port_ = 0;
    int wakePipe_[2] = {-1, -1};

    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::vector<Request> requests_;
    std::size_t cutBytes_ = 0;
    int cutTimes_ = 0;
    bool ignoreRange_ = false;
    bool stall_ = false;
    std::chrono::milliseconds delay_{0};
    std::list<int> liveFds_;

    std::atomic<int> connections_{0};
    std::atomic<int> open_{0};
    std::atomic<int> maxConcurrent_{0};
    std::atomic<int> answering_{0};
    std::atomic<int> maxAnswering_{0};
    std::thread acceptor_;
    std::list<std::thread> workers_;
};

} // namespace peers
