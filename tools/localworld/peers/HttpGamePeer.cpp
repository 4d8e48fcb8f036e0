/*
 * Runs an HTTP server on the loopback address, plain or over TLS, whose replies its owner decides.
 * One thread accepts connections and queues them, and pool threads each carry one connection at a
 * time with blocking reads and writes. A watchdog thread shuts down descriptors whose deadline has
 * passed, which is what gets a pool thread out of a blocked call. Stream requests wait for answers
 * queued by pushStream(), while other requests go to the command callback. The threads share their
 * state under one mutex and wake each other through one condition variable, so waiters check their
 * own condition again after each wake.
 */
#include "tools/localworld/peers/HttpGamePeer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <thread>

namespace peers {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

// serve() stores header names in lower case. A missing header and an empty one both give an empty
// string.
std::string HttpGamePeer::Request::header(std::string const& name) const {
    auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

// Empty bytes add no write, so just the head goes out, with a Content-Length of 0.
HttpGamePeer::Answer HttpGamePeer::Answer::body(std::string bytes, int status) {
    Answer answer;
    answer.status = status;
    if (!bytes.empty()) answer.writes.push_back(std::move(bytes));
    return answer;
}

// Each string is written on its own with the pause between two of them, none before the first.
HttpGamePeer::Answer HttpGamePeer::Answer::pieces(std::vector<std::string> writes,
                                                  std::chrono::milliseconds pause) {
    Answer answer;
    answer.writes = std::move(writes);
    answer.pause = pause;
    return answer;
}

HttpGamePeer::Answer HttpGamePeer::Answer::stall() {
    Answer answer;
    answer.kind = Kind::Stall;
    return answer;
}

HttpGamePeer::Answer HttpGamePeer::Answer::close() {
    Answer answer;
    answer.kind = Kind::Close;
    return answer;
}

// Puts the length in front as four bytes, highest first: a payload of 258 bytes starts with 00 00
// 01 02. The length has 32 bits, so a payload must stay below 4 GiB.
std::string HttpGamePeer::frame(std::string const& payload) {
    std::uint32_t const length = static_cast<std::uint32_t>(payload.size());
    std::string out;
    out += static_cast<char>(length >> 24);
    out += static_cast<char>(length >> 16);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(length);
    return out + payload;
}

std::string HttpGamePeer::frames(std::vector<std::string> const& payloads) {
    std::string out;
    for (auto const& payload : payloads) out += frame(payload);
    return out;
}

struct HttpGamePeer::Impl {
    using Clock = std::chrono::steady_clock;

    // Declared before the acceptor, which is built from it.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::optional<asio::ssl::context> tls;
    // Like tls, set before the threads start and not changed after, so it is read without the
    // mutex.
    Limits limits;
    std::thread acceptThread;
    std::thread watchdog;

    mutable std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    // A connection keeps the value it was accepted with; once the two differ, its waits end and it
    // closes.
    int generation = 0; // raised by dropConnections
    std::function<Answer(Request const&)> commandAnswer;
    // One queue for all stream requests: each answer goes to a single request, the oldest answer
    // first.
    std::deque<Answer> streamAnswers;
    std::vector<Request> requests;
    std::vector<std::string> log;
    struct Open {
        int descriptor = -1;
        Clock::time_point deadline = Clock::time_point::max();
    };
    std::map<int, Open> open; // connection id to descriptor and deadline
    // Ids are not reused as descriptors are, so a late call for a closed connection cannot reach a
    // newer one.
    int nextId = 0;
    struct Accepted {
        int id;
        int generation;
        tcp::socket socket;
    };
    std::deque<Accepted> waiting; // accepted, for the next free thread
    std::vector<std::thread> pool;
    std::size_t idleThreads = 0;

    // Locks the mutex, so it must not be called with it held.
    void note(std::string entry) {
        std::lock_guard<std::mutex> lock(mutex);
        log.push_back(std::move(entry));
    }

    // False when the peer stops or drops its connections meanwhile.
    bool wait(std::chrono::milliseconds time, int seenGeneration) {
        // wait_for() gives the condition's value at the end, so a wake for some other reason does
        // not cut the wait short.
        std::unique_lock<std::mutex> lock(mutex);
        return !changed.wait_for(lock, time,
                                 [&] { return stopping || generation != seenGeneration; });
    }

    // The connection is closed (its descriptor shut down) once the time has
    // passed; zero: no deadline.
    void deadline(int id, std::chrono::milliseconds in) {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = open.find(id);
        if (found == open.end()) return;
        found->second.deadline = in.count() > 0 ? Clock::now() + in : Clock::time_point::max();
        // Wakes the watchdog to work out its next wake again; otherwise it could sleep past a
        // short deadline.
        changed.notify_all();
    }

    // Sleeps until the nearest deadline, 200 ms at most, or until it is notified.
    void watch() {
        std::unique_lock<std::mutex> lock(mutex);
        while (!stopping) {
            Clock::time_point next = Clock::now() + std::chrono::milliseconds(200);
            Clock::time_point const now = Clock::now();
            for (auto& [id, connection] : open) {
                // Only shuts the connection down: the socket belongs to the pool thread, whose
                // blocked call then returns and which closes it. Clearing the deadline keeps the
                // next round from doing it again.
                if (connection.deadline <= now) {
                    ::shutdown(connection.descriptor, SHUT_RDWR);
                    connection.deadline = Clock::time_point::max();
                }
                next = std::min(next, connection.deadline);
            }
            changed.wait_until(lock, next);
        }
    }

    static bool outOfResources(boost::system::error_code const& error) {
        int const code = error.value();
        return code == EMFILE || code == ENFILE || code == ENOMEM || code == ENOBUFS;
    }

    // Accepts without the mutex and holds it for the rest of the round, so stopping is read before
    // a connection is registered.
    void acceptLoop() {
        std::chrono::milliseconds backOff{0};
        for (;;) {
            tcp::socket socket(io);
            boost::system::error_code error;
            acceptor.accept(socket, error);
            std::unique_lock<std::mutex> lock(mutex);
            if (stopping) return;
            if (error) {
                // Out of descriptors or memory the same accept fails at once
                // again: wait, longer each time, instead of spinning.
                if (outOfResources(error) || error != asio::error::connection_aborted) {
                    // Successive failures wait 10, 20, 40 ms and so on up to 1000. A connection
                    // that the client aborted is passed over without waiting.
                    backOff = std::min(std::max(backOff * 2, std::chrono::milliseconds(10)),
                                       std::chrono::milliseconds(1000));
                    changed.wait_for(lock, backOff, [&] { return stopping; });
                }
                continue;
            }
            backOff = std::chrono::milliseconds(0);
            if (open.size() >= limits.connections) continue; // the socket closes
            // Sends small writes at once instead of holding them back, so that the pieces of an
            // answer can arrive apart.
            socket.set_option(tcp::no_delay(true), error);
            int const id = nextId++;
            // This deadline runs from the accept, so time spent queued for a thread counts against
            // it.
            auto const first = tls ? limits.handshake : limits.idle;
            // The descriptor is read before the socket is moved away on the next line.
            open[id] = Open{socket.native_handle(), Clock::now() + first};
            waiting.push_back(Accepted{id, generation, std::move(socket)});
            // Compares with the whole queue because connections already given to idle threads may
            // not be picked up yet: with one idle thread and two waiting, another is started.
            // Threads stay in the pool until the peer is destroyed.
            if (idleThreads < waiting.size()) pool.emplace_back([this] { work(); });
            changed.notify_all();
        }
    }

    // Holds the mutex except while it waits or serves. On stopping it leaves queued connections to
    // the destructor.
    void work() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            ++idleThreads;
            changed.wait(lock, [&] { return stopping || !waiting.empty(); });
            --idleThreads;
            if (stopping) return;
            Accepted next = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            run(next.id, next.generation, std::move(next.socket));
            lock.lock();
        }
    }

    void run(int id, int gen, tcp::socket socket) {
        if (tls) {
            asio::ssl::stream<tcp::socket> stream(std::move(socket), *tls);
            boost::system::error_code error;
            stream.handshake(asio::ssl::stream_base::server, error);
            if (!error) serve(stream, id, gen, stream.next_layer().native_handle());
            // Must come before the stream is destroyed: the system may give the closed
            // descriptor's number to another connection, which the watchdog would then shut down.
            forget(id);
        } else {
            serve(socket, id, gen, socket.native_handle());
            forget(id);
        }
        // Also noted when the TLS handshake failed.
        note("closed");
    }

    void forget(int id) {
        std::lock_guard<std::mutex> lock(mutex);
        open.erase(id);
    }

    // The client closed its side: a peek finds the end of the stream.
    static bool clientLeft(int descriptor) {
        char byte = 0;
        // Peeking leaves the byte for the next request's read, and the call does not block. No
        // data yet shows as EAGAIN, which means the client is still there.
        ssize_t const got = ::recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    // Serves the requests of one connection in turn; returning ends the connection.
    template <class Stream> void serve(Stream& stream, int id, int gen, int descriptor) {
        // Lives across requests, since a read may bring in the start of the next one.
        boost::beast::flat_buffer buffer;
        for (;;) {
            // The idle deadline runs until the request's first bytes, then
            // the request's own.
            deadline(id, limits.idle);
            http::request_parser<http::string_body> parser;
            boost::system::error_code error;
            http::read_some(stream, buffer, parser, error);
            // A small request may be complete after the first read and then needs no second.
            if (!error && !parser.is_done()) {
                deadline(id, limits.request);
                http::read(stream, buffer, parser, error);
            }
            if (error) return;
            // No deadline runs while the answer is being found, so a stream request can be held
            // for any time.
            deadline(id, std::chrono::milliseconds(0));
            http::request<http::string_body> message = parser.release();
            Request request;
            request.method = std::string(message.method_string());
            request.target = std::string(message.target());
            for (auto const& field : message) {
                std::string name(field.name_string());
                // Takes the characters as unsigned because tolower() is undefined for negative
                // values. Of a repeated header the last value stays.
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                request.headers[name] = std::string(field.value());
            }
            request.body = message.body();
            request.size = request.body.size();
            bool const isStream = request.isStream();
            Answer answer;
            {
                std::unique_lock<std::mutex> lock(mutex);
                if (limits.keepBodies) {
                    requests.push_back(request);
                } else {
                    // Keeps method, target and size, but no headers, and the body of stream
                    // requests alone.
                    Request kept;
                    kept.method = request.method;
                    kept.target = request.target;
                    kept.size = request.size;
                    if (isStream) kept.body = request.body;
                    requests.push_back(std::move(kept));
                }
                log.push_back(isStream ? "stream" : "command");
                if (isStream) {
                    // Held until an answer comes, or until the client goes away.
                    while (!stopping && generation == gen && streamAnswers.empty()) {
                        // A client that leaves does not signal the condition variable, so the
                        // socket is looked at about every 10 ms. Returning here takes no answer
                        // from the queue, which leaves it for the next stream request.
                        changed.wait_for(lock, std::chrono::milliseconds(10));
                        if (clientLeft(descriptor)) return;
                    }
                    if (stopping || generation != gen) return;
                    answer = std::move(streamAnswers.front());
                    streamAnswers.pop_front();
                } else if (commandAnswer) {
                    // Copied so it can run without the mutex: the callback may then call this
                    // peer's own methods, and setCommandAnswer() may replace it meanwhile. It must
                    // not throw, as nothing on this thread catches it.
                    auto const answerFor = commandAnswer;
                    lock.unlock();
                    answer = answerFor(request);
                } else {
                    // An empty AMF3 array: marker 9, no dense part, no keys.
                    answer = Answer::body(std::string("\x09\x01\x01", 3));
                }
            }
            // Covers the whole response, so the answer's delay and pauses must fit into this limit
            // too.
            deadline(id, limits.request);
            if (!respond(stream, answer, gen, isStream ? "stream answer" : "command answer"))
                return;
        }
    }

    // Notes `entry` just before the response's first byte goes out.
    template <class Stream>
    bool respond(Stream& stream, Answer const& answer, int gen, char const* entry) {
        // False tells serve() to end the connection; here that happens without a byte sent.
        if (answer.kind == Answer::Kind::Close) return false;
        if (answer.kind == Answer::Kind::Stall) {
            // Finds its own entry by descriptor, since no id is passed in. The wait ends on a stop
            // or a drop, not when the client leaves.
            std::unique_lock<std::mutex> lock(mutex);
            for (auto& [id, connection] : open) // a stall is held by design
                if (connection.descriptor == stream_descriptor(stream))
                    connection.deadline = Clock::time_point::max();
            changed.wait(lock, [&] { return stopping || generation != gen; });
            return false;
        }
        if (answer.delay.count() > 0 && !wait(answer.delay, gen)) return false;
        std::size_t length = 0;
        // The sum of all pieces is announced up front, so the client sees one body however it is
        // split.
        for (auto const& piece : answer.writes) length += piece.size();
        std::string head = "HTTP/1.1 " + std::to_string(answer.status) +
                           (answer.status < 400 ? " OK" : " Error") +
                           "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                           std::to_string(length) + "\r\n";
        // A line with a line break in it is left out, as it would end the header early or add
        // another.
        for (std::string const& line : answer.headers)
            if (line.find_first_of("\r\n") == std::string::npos) head += line + "\r\n";
        head += "\r\n";
        // Noted before the write, so a client that has the response can count on finding the entry
        // in the log.
        note(entry);
        boost::system::error_code error;
        asio::write(stream, asio::buffer(head), error);
        for (std::size_t i = 0; i < answer.writes.size() && !error; ++i) {
            // Three pieces with a pause of 50 ms take two pauses, 100 ms in all. A stop or drop in
            // between leaves the body shorter than announced.
            if (i > 0 && answer.pause.count() > 0 && !wait(answer.pause, gen)) return false;
            asio::write(stream, asio::buffer(answer.writes[i]), error);
        }
        return !error;
    }

    static int stream_descriptor(tcp::socket& socket) { return socket.native_handle(); }
    static int stream_descriptor(asio::ssl::stream<tcp::socket>& stream) {
        return stream.next_layer().native_handle();
    }

    // The caller holds the mutex. The descriptors are closed later by the threads that own the
    // sockets.
    void shutdownOpen() {
        for (auto const& [id, connection] : open) ::shutdown(connection.descriptor, SHUT_RDWR);
    }
};

HttpGamePeer::HttpGamePeer() : impl_(std::make_unique<Impl>()) {
    open_(nullptr, Limits{});
}

HttpGamePeer::HttpGamePeer(Tls const& tls) : impl_(std::make_unique<Impl>()) {
    open_(&tls, Limits{});
}

HttpGamePeer::HttpGamePeer(Tls const* tls, Limits const& limits) : impl_(std::make_unique<Impl>()) {
    open_(tls, limits);
}

// Starts the threads last: a certificate file that cannot be read or a failed bind throws before
// there is a thread to join.
void HttpGamePeer::open_(Tls const* tls, Limits const& limits) {
    impl_->limits = limits;
    if (tls) {
        tls_ = true;
        impl_->tls.emplace(asio::ssl::context::tls_server);
        impl_->tls->use_certificate_chain_file(tls->certificateChainFile);
        impl_->tls->use_private_key_file(tls->privateKeyFile, asio::ssl::context::pem);
    }
    // Port 0 lets the system choose a free port, which is read back after the bind.
    tcp::endpoint const endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    port_ = impl_->acceptor.local_endpoint().port();
    impl_->acceptThread = std::thread([this] { impl_->acceptLoop(); });
    impl_->watchdog = std::thread([this] { impl_->watch(); });
}

// Sets stopping under the mutex, so no waiter can miss it between its check and its sleep.
// Shutting the sockets down ends blocked reads and writes, and the threads must be joined before
// the state they use goes away.
HttpGamePeer::~HttpGamePeer() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->stopping = true;
        impl_->shutdownOpen();
    }
    impl_->changed.notify_all();
    ::shutdown(impl_->acceptor.native_handle(), SHUT_RDWR);
    impl_->acceptThread.join();
    // The accept loop has ended: nothing adds to the pool any more.
    for (auto& thread : impl_->pool) thread.join();
    impl_->changed.notify_all();
    impl_->watchdog.join();
    // Closes connections that no thread took up; with all threads joined, the mutex is not needed.
    impl_->waiting.clear();
    boost::system::error_code ignored;
    impl_->acceptor.close(ignored);
}

std::string HttpGamePeer::url(std::string const& path, std::string const& host) const {
    return std::string(tls_ ? "https" : "http") + "://" + host + ":" + std::to_string(port_) + path;
}

// Applies from the next command; one being answered keeps its copy. An empty function brings back
// the default empty array.
void HttpGamePeer::setCommandAnswer(std::function<Answer(Request const&)> answer) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->commandAnswer = std::move(answer);
}

// The answer stays queued if no stream request is waiting yet.
void HttpGamePeer::pushStream(Answer answer) {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->streamAnswers.push_back(std::move(answer));
    }
    impl_->changed.notify_all();
}

std::vector<HttpGamePeer::Request> HttpGamePeer::requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->requests;
}

std::vector<HttpGamePeer::Request> HttpGamePeer::commands() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    std::vector<Request> out;
    for (auto const& request : impl_->requests)
        if (!request.isStream()) out.push_back(request);
    return out;
}

int HttpGamePeer::streamRequests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return static_cast<int>(std::count_if(impl_->requests.begin(), impl_->requests.end(),
                                          [](Request const& r) { return r.isStream(); }));
}

std::vector<std::string> HttpGamePeer::log() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->log;
}

// Counts connections still queued or in their handshake as well.
std::size_t HttpGamePeer::openConnections() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->open.size();
}

std::size_t HttpGamePeer::threads() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->pool.size();
}

// Ends open connections, queued ones included, while the peer goes on accepting: later connections
// get the new generation. Queued stream answers stay for them.
void HttpGamePeer::dropConnections() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        ++impl_->generation;
        impl_->shutdownOpen();
    }
    impl_->changed.notify_all();
}

} // namespace peers
