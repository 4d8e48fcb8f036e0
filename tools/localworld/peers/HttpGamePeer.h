// The HTTP (or HTTPS) server of the local world and of the network tests, on
// an ephemeral loopback port, speaking the game channel. Command POSTs get the answer the test
// sets (by default 200 with an empty AMF3 array); an event-stream POST (the
// one-byte body 0x00) is held open until the test pushes an answer for it
// (or the client goes away).
// An answer can split its body over several writes, answer with an HTTP
// error status, stall without answering, or close the connection.
//
// The peer knows nothing of AMF: its user (a test, the local world) hands it
// the bytes to send and decodes what it received. A pool of its own threads
// serves the connections, at most `Limits::connections` of them at once (one
// more is closed at once); a connection past a deadline (the TLS handshake,
// the next request, the rest of a request once it began, an answer's
// writes) is closed. The accept loop waits and tries again while the process
// is out of descriptors or memory. Every operation may be called from any
// thread.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace peers {

class HttpGamePeer {
public:
    struct Request {
        std::string method;
        std::string target;
        // Names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
        // The body's length, also when the log does not keep the body.
        std::size_t size = 0;

        bool isStream() const { return body.size() == 1 && body[0] == '\0'; }
        std::string header(std::string const& name) const;
    };

    struct Answer {
        enum class Kind { Respond, Stall, Close };

        Kind kind = Kind::Respond;
        int status = 200;
        // The body, written piece by piece with a flush (and `pause`) between.
        std::vector<std::string> writes;
        // Before the status line is written.
        std::chrono::milliseconds delay{0};
        std::chrono::milliseconds pause{0};
        // Header lines of the answer's own ("Set-Cookie: …"); a line holding
        // a line break is left out.
        std::vector<std::string> headers;

        static Answer body(std::string bytes, int status = 200);
        static Answer pieces(std::vector<std::string> writes,
                             std::chrono::milliseconds pause = std::chrono::milliseconds(20));
        static Answer stall();
        static Answer close();
    };

    // Files in PEM.
    struct Tls {
        std::string certificateChainFile;
        std::string privateKeyFile;
    };

    struct Limits {
        std::size_t connections = 64;
        std::chrono::milliseconds handshake{10000};
        // From the end of the last answer to the first byte of the next request.
        std::chrono::milliseconds idle{60000};
        // From a request's first byte to its last, and for an answer's writes.
        std::chrono::milliseconds request{30000};
        // Whether requests() keeps bodies and headers; without, the log holds
        // each request's method, target and size (and a stream's marker).
        bool keepBodies = true;
    };

    HttpGamePeer();
    explicit HttpGamePeer(Tls const& tls);
    HttpGamePeer(Tls const* tls, Limits const& limits);
    HttpGamePeer(HttpGamePeer const&) = delete;
    HttpGamePeer& operator=(HttpGamePeer const&) = delete;
    // Ends every connection and joins the peer's threads.
    ~HttpGamePeer();

    unsigned short port() const { return port_; }
    // "http://<host>:<port><path>" (https with TLS).
    std::string url(std::string const& path = "/game", std::string const& host = "127.0.0.1") const;

    // How command POSTs (any request that is no stream request) are answered.
    void setCommandAnswer(std::function<Answer(Request const&)> answer);
    // Queued for the stream: each stream request takes the next answer, and
    // waits while there is none.
    void pushStream(Answer answer);
    // A body of 4-byte big-endian length frames, one per payload.
    static std::string frames(std::vector<std::string> const& payloads);
    static std::string frame(std::string const& payload);

    // Every request received, in order of arrival.
    std::vector<Request> requests() const;
    std::vector<Request> commands() const;
    int streamRequests() const;
    // "command" and "stream" (a request arrived), "command answer" and
    // "stream answer" (just before its first byte went out), "closed" (a
    // connection ended), in the order they happened.
    std::vector<std::string> log() const;
    // Ends every open connection and wakes every held request.
    void dropConnections();
    // Connections open now, and threads the peer has made so far.
    std::size_t openConnections() const;
    std::size_t threads() const;

private:
    struct Impl;
    void open_(Tls const* tls, Limits const& limits);

    std::unique_ptr<Impl> impl_;
    unsigned short port_ = 0;
    bool tls_ = false;
};

} // namespace peers
