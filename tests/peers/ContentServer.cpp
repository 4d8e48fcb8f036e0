#include "peers/ContentServer.h"

#include <openssl/err.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace peers {
namespace {

void run(std::string const& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
        throw std::runtime_error("test CA: command failed: " + command);
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trim(std::string const& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool writeAll(SSL* ssl, char const* data, std::size_t size) {
    while (size > 0) {
        int chunk = static_cast<int>(std::min<std::size_t>(size, 16 * 1024));
        int written = SSL_write(ssl, data, chunk);
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

ContentCa const& ContentCa::shared() {
    static ContentCa ca;
    return ca;
}

ContentCa::ContentCa() {
    std::string pattern = (fs::temp_directory_path() / "morvik-ca-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("test CA: no temporary folder");
    folder_ = pattern;
    caFile_ = (folder_ / "ca.pem").string();
    certFile_ = (folder_ / "server.pem").string();
    keyFile_ = (folder_ / "server.key").string();
    std::string const caKey = (folder_ / "ca.key").string();
    std::string const csr = (folder_ / "server.csr").string();
    std::string const ext = (folder_ / "server.ext").string();
    std::ofstream(ext) << "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                          "basicConstraints=CA:FALSE\n"
                          "keyUsage=digitalSignature,keyEncipherment\n"
                          "extendedKeyUsage=serverAuth\n";
    std::string const key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    run("openssl req -x509" + key + " -keyout '" + caKey + "' -out '" + caFile_ +
        "' -days 2 -subj '/CN=Morvik Test CA'");
    run("openssl req" + key + " -keyout '" + keyFile_ + "' -out '" + csr +
        "' -subj '/CN=127.0.0.1'");
    run("openssl x509 -req -in '" + csr + "' -CA '" + caFile_ + "' -CAkey '" + caKey +
        "' -CAcreateserial -out '" + certFile_ + "' -days 2 -extfile '" + ext + "'");
}

ContentServer::ContentServer(fs::path root) : root_(std::move(root)) {
    // A client that hangs up mid-response must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    ContentCa const& ca = ContentCa::shared();
    ctx_ = SSL_CTX_new(TLS_server_method());
    if (!ctx_ || SSL_CTX_use_certificate_chain_file(ctx_, ca.certFile().c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx_, ca.keyFile().c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("content server: cannot load its certificate");

    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 64) != 0)
        throw std::runtime_error("content server: cannot listen");
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (::pipe(wakePipe_) != 0) throw std::runtime_error("content server: no pipe");
    acceptor_ = std::thread([this] { acceptLoop_(); });
}

ContentServer::~ContentServer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (int fd : liveFds_) ::shutdown(fd, SHUT_RDWR);
    }
    stopped_.notify_all();
    char byte = 0;
    [[maybe_unused]] auto ignored = ::write(wakePipe_[1], &byte, 1);
    acceptor_.join();
    for (auto& worker : workers_) worker.join();
    ::close(listenFd_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
    SSL_CTX_free(ctx_);
}

std::string ContentServer::baseUrl() const {
    return "https://127.0.0.1:" + std::to_string(port_);
}

void ContentServer::cutAfter(std::size_t bytes, int times) {
    std::lock_guard<std::mutex> lock(mutex_);
    cutBytes_ = bytes;
    cutTimes_ = times;
}

void ContentServer::setIgnoreRange(bool ignore) {
    std::lock_guard<std::mutex> lock(mutex_);
    ignoreRange_ = ignore;
}

void ContentServer::setStall(bool stall) {
    std::lock_guard<std::mutex> lock(mutex_);
    stall_ = stall;
}

void ContentServer::setResponseDelay(std::chrono::milliseconds delay) {
    std::lock_guard<std::mutex> lock(mutex_);
    delay_ = delay;
}

std::vector<ContentServer::Request> ContentServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

bool ContentServer::waitFor_(std::chrono::milliseconds delay) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (delay.count() < 0)
        stopped_.wait(lock, [this] { return stopping_; });
    else
        stopped_.wait_for(lock, delay, [this] { return stopping_; });
    return !stopping_;
}

void ContentServer::acceptLoop_() {
    while (true) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) return;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            ::close(fd);
            return;
        }
        ++connections_;
        int open = ++open_;
        int seen = maxConcurrent_.load();
        while (open > seen && !maxConcurrent_.compare_exchange_weak(seen, open)) {
        }
        liveFds_.push_back(fd);
        workers_.emplace_back([this, fd] { serve_(fd); });
    }
}

void ContentServer::serve_(int fd) {
    SSL* ssl = SSL_new(ctx_);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) == 1) {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16 * 1024) {
            int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        if (head.find("\r\n\r\n") != std::string::npos) {
            Request request;
            std::size_t lineEnd = head.find("\r\n");
            std::string line = head.substr(0, lineEnd);
            std::size_t firstSpace = line.find(' ');
            std::size_t secondSpace = line.find(' ', firstSpace + 1);
            if (firstSpace != std::string::npos && secondSpace != std::string::npos)
                request.path = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
            for (std::size_t at = lineEnd + 2; at < head.size();) {
                std::size_t end = head.find("\r\n", at);
                if (end == std::string::npos || end == at) break;
                std::string header = head.substr(at, end - at);
                std::size_t colon = header.find(':');
                if (colon != std::string::npos && lower(header.substr(0, colon)) == "range")
                    request.range = trim(header.substr(colon + 1));
                at = end + 2;
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back(request);
            }
            if (answer_(ssl, request)) SSL_shutdown(ssl);
        }
    }
    SSL_free(ssl);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        liveFds_.remove(fd);
    }
    ::close(fd);
    --open_;
}

bool ContentServer::answer_(SSL* ssl, Request const& request) {
    bool stall, ignoreRange;
    std::chrono::milliseconds delay;
    std::size_t cut = 0;
    bool cutThis = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stall = stall_;
        ignoreRange = ignoreRange_;
        delay = delay_;
        if (cutTimes_ > 0) {
            --cutTimes_;
            cutThis = true;
            cut = cutBytes_;
        }
    }
    // Requests being answered at once: counted over the wait before the answer,
    // which the client cannot see the end of before the answer is written.
    int const answering = ++answering_;
    int seen = maxAnswering_.load();
    while (answering > seen && !maxAnswering_.compare_exchange_weak(seen, answering)) {
    }
    if (stall) {
        waitFor_(std::chrono::milliseconds(-1));
        --answering_;
        return false;
    }
    bool const waited = delay.count() <= 0 || waitFor_(delay);
    --answering_;
    if (!waited) return false;

    std::string path = request.path.substr(0, request.path.find('?'));
    std::string body;
    bool found = false;
    if (!path.empty() && path.front() == '/' && path.find("..") == std::string::npos) {
        std::ifstream in(root_ / path.substr(1), std::ios::binary);
        if (in) {
            body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            found = true;
        }
    }
    std::string status = "200 OK";
    std::string extra;
    if (!found) {
        status = "404 Not Found";
        body = "not found";
    } else if (!ignoreRange && request.range.rfind("bytes=", 0) == 0) {
        std::size_t const total = body.size();
        std::size_t from = std::strtoull(request.range.c_str() + 6, nullptr, 10);
        std::size_t dash = request.range.find('-');
        std::size_t to = total ? total - 1 : 0;
        if (dash != std::string::npos && dash + 1 < request.range.size())
            to = std::min<std::size_t>(
                to, std::strtoull(request.range.c_str() + dash + 1, nullptr, 10));
        if (from >= total || from > to) {
            status = "416 Range Not Satisfiable";
            extra = "Content-Range: bytes */" + std::to_string(total) + "\r\n";
            body.clear();
        } else {
            status = "206 Partial Content";
            extra = "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(to) +
                    "/" + std::to_string(total) + "\r\n";
            body = body.substr(from, to - from + 1);
        }
    }
    std::string head = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\nContent-Type: application/octet-stream\r\n" + extra +
                       "Connection: close\r\n\r\n";
    if (!writeAll(ssl, head.data(), head.size())) return false;
    if (cutThis) {
        // The promised length stays in the header: the client sees a transfer
        // that broke off.
        writeAll(ssl, body.data(), std::min(cut, body.size()));
        return false;
    }
    return writeAll(ssl, body.data(), body.size());
}

} // namespace peers
