/*
 * Drives the client's curl sessions against an HttpGamePeer that the test starts itself. A typical
 * test scripts the peer's answer, creates a session through NetworkManager with a recording
 * handler, sends, and blocks until the handler has noted the outcome. Handler calls arrive on
 * another thread, so the notes sit behind a mutex and a condition variable. What the client really
 * sent is read back from the peer's own request list and log. The handler is passed by reference,
 * so tests close the session or wait for its error before the notes go out of scope.
 */
#include "network/NetworkTestSupport.h"
#include "network/TestCa.h"

#include "network/NetworkManager.h"
#include "network/core/CurlClient.h"
#include "network/core/NetworkErrors.h"
#include "network/game/AmfCurlSession.h"
#include "peers/HttpGamePeer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <netdb.h>
#include <unistd.h>

namespace {

using namespace network_test;
using namespace Morvik::Network;
using peers::HttpGamePeer;

// What a session told its handler, kept for the test thread.
class Notes {
public:
    // `condition` stays empty for "complete" and `value` is filled only for "amf". DownloadNotes
    // adds one more kind, "read".
    struct Note {
        std::string kind; // "complete", "error", "amf"
        std::error_condition condition;
        core::Amf value;
    };

    void add(Note note) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            notes_.push_back(std::move(note));
        }
        // Notified after the lock is released, so a woken waiter does not run straight into a
        // mutex that is still held.
        changed_.notify_all();
    }
    // Returns a copy made under the lock, so the caller can walk it while the handler goes on
    // adding notes.
    std::vector<Note> get() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return notes_;
    }
    // Waits until at least `count` notes of `kind` are there.
    std::vector<Note> waitFor(std::string const& kind, std::size_t count = 1) const {
        std::unique_lock<std::mutex> lock(mutex_);
        // Gives up after 15 s without failing, so the result can be shorter than `count` and
        // callers have to check its size. It can also be longer, since every note of the kind so
        // far is returned. The predicate runs with the lock held, which is why it calls countOf_
        // and not count.
        changed_.wait_for(lock, 15s, [&] { return countOf_(kind) >= count; });
        std::vector<Note> out;
        for (auto const& note : notes_)
            if (note.kind == kind) out.push_back(note);
        return out;
    }
    std::size_t count(std::string const& kind) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return countOf_(kind);
    }

private:
    // The caller must already hold mutex_. Locking here again would deadlock, as std::mutex is not
    // recursive.
    std::size_t countOf_(std::string const& kind) const {
        std::size_t n = 0;
        for (auto const& note : notes_) n += note.kind == kind;
        return n;
    }

    // Mutable, like the condition variable, so that the const readers can lock and wait.
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Note> notes_;
};

// Handler and record in one object: a test hands it to the session and then waits on the same
// object.
struct AmfNotes : AmfSessionHandler, Notes {
    void onSessionOperationComplete(std::shared_ptr<Session> const&) override {
        add({"complete", {}, {}});
    }
    void onSessionError(std::shared_ptr<Session> const&,
                        std::error_condition const& condition) override {
        add({"error", condition, {}});
    }
    void onAmfReceived(std::shared_ptr<core::Amf> const& value, std::shared_ptr<Session> const&,
                       std::error_condition const& condition) override {
        // Copies the value, so the note does not depend on the session's pointer. The pointer is
        // dereferenced even when `condition` is set, so it must not be null for a body that failed
        // to decode.
        add({"amf", condition, *value});
    }
};

// Handler for raw transfers. It notes that data came but not the data itself, which is enough to
// know when a download is under way.
struct DownloadNotes : CurlSessionHandler, Notes {
    std::size_t onReadSocket(void*, std::size_t size, std::shared_ptr<Session> const&) override {
        add({"read", {}, {}});
        // Reports the full size as taken, so the handler itself gives no cause to stop the
        // transfer.
        return size;
    }
    std::size_t onWriteSocket(void*, std::size_t, std::shared_ptr<Session> const&) override {
        return 0;
    }
    int onProgress(double, double, double, double, std::shared_ptr<Session> const&) override {
        // Zero is libcurl's "go on" for a progress callback, so an abort seen by a test comes from
        // the session and not from here.
        return 0;
    }
    void onSessionOperationComplete(std::shared_ptr<Session> const&) override {
        add({"complete", {}, {}});
    }
    void onSessionError(std::shared_ptr<Session> const&,
                        std::error_condition const& condition) override {
        add({"error", condition, {}});
    }
};

// Posts a task to the worker and waits until it has run, by which time work queued ahead of it is
// done, provided tasks run in order. A failed ASSERT here returns from this function only; the
// calling test goes on.
void drainWorker() {
    // Shared with the task, because after a time-out this function returns while the task may
    // still be queued and set the promise later.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ran = done->get_future();
    NetworkManager::getInstance().postTask([done] { done->set_value(); });
    ASSERT_EQ(ran.wait_for(10s), std::future_status::ready);
}

// With `binary` left at true, bodies go out as application/octet-stream; the form test passes
// false. The handler must stay alive until the session is closed or has failed.
std::shared_ptr<AmfCurlSession> amfSession(std::string const& url, AmfSessionHandler& handler,
                                           std::vector<std::string> const& cookies = {},
                                           bool binary = true) {
    return NetworkManager::getInstance().createCurlSession(url, handler, cookies, binary);
}

// The cast lets a test use a plain number such as 404, whether or not the enumeration names it.
std::error_condition http(int status) {
    return Error::make_error_condition(static_cast<Error::HttpErrorCondition>(status));
}

TEST(CurlClient, PostsExactlyTheBodyAndAnEmptyBodyIsAGet) {
    HttpGamePeer peer;
    AmfNotes notes;
    auto session = amfSession(peer.url(), notes);
    core::Amf const command = object({{"cmd", "look"}, {"n", 3}});
    session->sendAmf(command);
    // The body alone picks the method: an empty one makes this request a GET, where the command
    // before it was a POST.
    session->send(std::vector<char>{});
    ASSERT_EQ(notes.waitFor("complete", 2).size(), 2u);

    auto const requests = peer.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/game");
    // Equality with the bare encoding shows that nothing, such as a length prefix, is added around
    // a command.
    EXPECT_EQ(requests[0].body, encode(command));
    EXPECT_EQ(requests[0].header("content-type"), "application/octet-stream");
    EXPECT_EQ(requests[0].header("connection"), "keep-alive");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].body, "");
    // The peer's empty AMF3 array decoded, twice.
    auto const values = notes.waitFor("amf", 2);
    for (auto const& note : values) {
        EXPECT_FALSE(note.condition);
        EXPECT_TRUE(note.value.isArray());
    }
    EXPECT_EQ(notes.count("error"), 0u);
    session->close();
}

TEST(CurlClient, FormParametersArePercentEncoded) {
    HttpGamePeer peer;
    AmfNotes notes;
    auto session = amfSession(peer.url("/auth.php"), notes, {}, false);
    // One value mixes characters that would break a form body with ones that may stay. The two
    // bytes at the end are a single UTF-8 character and are escaped byte by byte.
    session->postParameters({{"q", "a b+&=/~\xD0\xB6"}});
    ASSERT_EQ(notes.waitFor("complete").size(), 1u);
    auto const request = peer.requests().at(0);
    // A raw "&" or "=" would split the value into further parameters. The space becomes %20 and
    // not "+", while "/" and "~" pass unchanged.
    EXPECT_EQ(request.body, "q=a%20b%2B%26%3D/~%D0%B6");
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(CurlSession::buildPostString_({}), "");
    session->close();
}

TEST(CurlClient, OutcomesOfATransferBecomeConditions) {
    // A port nobody listens on: a peer's, after it is gone.
    std::string refusedUrl;
    {
        HttpGamePeer gone;
        refusedUrl = gone.url();
    }
    HttpGamePeer peer;
    peer.setCommandAnswer([](HttpGamePeer::Request const& request) {
        // The URL chooses the status: "/404" loses its slash and becomes 404, so one answer
        // function serves the table's HTTP rows.
        return HttpGamePeer::Answer::body("", std::stoi(request.target.substr(1)));
    });
    struct Case {
        std::string url;
        std::error_condition error; // none: the operation completes
    } const cases[] = {
        {peer.url("/404"), http(404)},
        {peer.url("/500"), http(500)},
        {peer.url("/304"), {}},
        {refusedUrl, Error::make_error_condition(CURLE_COULDNT_CONNECT)},
    };
    for (auto const& c : cases) {
        AmfNotes notes;
        auto session = amfSession(c.url, notes);
        session->send("x", 1);
        // A condition is true when its value is not zero, so the 304 row with its empty condition
        // takes the branch for success.
        if (c.error) {
            auto const errors = notes.waitFor("error");
            ASSERT_EQ(errors.size(), 1u) << c.url;
            EXPECT_EQ(errors[0].condition, c.error)
                << c.url << ": " << errors[0].condition.message();
            EXPECT_EQ(notes.count("complete"), 0u) << c.url;
            // The handler hears of the error first; the session closes right after.
            EXPECT_TRUE(runUntil([&] { return !session->getIsWorking(); })) << c.url;
        } else {
            ASSERT_EQ(notes.waitFor("complete").size(), 1u) << c.url;
            // An empty body is no AMF value, but the exchange itself succeeded.
            EXPECT_EQ(notes.waitFor("amf").at(0).condition,
                      Error::make_error_condition(Error::InvalidAmfData));
            EXPECT_EQ(notes.count("error"), 0u);
            session->close();
        }
    }
    // Lets the worker get past what the last sessions left queued before `peer` is destroyed.
    drainWorker();
}

TEST(CurlClient, ASecondBodyGoesOutOnlyAfterTheFirstWasAnswered) {
    HttpGamePeer peer;
    std::atomic<int> answered{0};
    peer.setCommandAnswer([&](HttpGamePeer::Request const&) {
        auto answer = HttpGamePeer::Answer::body(std::string("\x09\x01\x01", 3));
        // Only the first answer is held back, by 300 ms. That leaves time for a second request to
        // show up early if the session did not wait.
        if (answered++ == 0) answer.delay = 300ms;
        return answer;
    });
    AmfNotes notes;
    auto session = amfSession(peer.url(), notes);
    session->send("1", 1);
    session->send("2", 1);
    ASSERT_EQ(notes.waitFor("complete", 2).size(), 2u);
    // Overlapping requests would put two "command" entries in a row before the first "command
    // answer".
    EXPECT_EQ(peer.log(),
              (std::vector<std::string>{"command", "command answer", "command", "command answer"}));
    auto const requests = peer.requests();
    EXPECT_EQ(requests.at(0).body, "1");
    EXPECT_EQ(requests.at(1).body, "2");
    session->close();
}

TEST(CurlClient, CookieTextsCannotChangeTheRequestAndQueryValuesAreEncoded) {
    HttpGamePeer peer;
    peer.setCommandAnswer([](HttpGamePeer::Request const&) {
        // The server sets a cookie through a key in its answer, here with a value holding a line
        // break and separators.
        return HttpGamePeer::Answer::body(
            encode(object({{"setCookie[user]", "x&y=z\r\nHost: evil"}, {"status", true}})));
    });
    AmfNotes notes;
    auto session =
        amfSession(peer.url(), notes,
                   {"a=1", "b", "evil=x\r\nX-Injected: 1", "c=1;d=2", "e=a b", "f=\xD0\xB6"});
    session->send("x", 1);
    ASSERT_EQ(notes.waitFor("complete").size(), 1u);
    auto const request = peer.requests().at(0);
    // Only "a=1" and the bare "b" survive. The texts with a line break, an inner semicolon, a
    // space or non-ASCII bytes are dropped whole, not escaped. The cookie `user` is absent because
    // this request went out before the answer that sets it.
    EXPECT_EQ(request.header("cookie"), "a=1;b;");
    EXPECT_EQ(request.header("x-injected"), "");
    // Read on the worker: the session's cookies are the worker's.
    std::promise<std::string> query;
    // Capturing by reference works because the test blocks on the future below until the task has
    // set the text.
    NetworkManager::getInstance().postTask([&] {
        std::string text;
        session->appendCookies(text);
        query.set_value(text);
    });
    // `b` has no value and does not appear. In the value of `user`, "&" turns into %26, "=" into
    // %3D and the line break into %0D%0A, so it stays one parameter.
    EXPECT_EQ(query.get_future().get(),
              "&setCookie[a]=1&setCookie[user]=x%26y%3Dz%0D%0AHost%3A%20evil");
    session->close();
}

TEST(CurlClient, AClosedSessionNeverCallsItsHandlerAgain) {
    HttpGamePeer peer;
    peer.setCommandAnswer([](HttpGamePeer::Request const&) {
        // The last byte comes 5 s after the first two, so the session is closed in the middle of
        // an answer.
        auto answer = HttpGamePeer::Answer::pieces({std::string("\x09\x01", 2), "\x01"}, 5s);
        return answer;
    });
    // On the heap so that the test can destroy it while the transfer is still running.
    auto notes = std::make_unique<AmfNotes>();
    auto session = amfSession(peer.url(), *notes);
    session->send("x", 1);
    ASSERT_TRUE(runUntil([&] { return peer.log().size() >= 2; })); // answering has begun
    session->close();
    // The owner may destroy the handler at once; the transfer is still on.
    notes.reset();
    // Ends the transfer now instead of after the 5 s pause. That end must not reach the handler,
    // which no longer exists.
    peer.dropConnections();
    session.reset();
    // Work run during the first round may post more, and the second round waits for that as well.
    drainWorker();
    drainWorker();
}

TEST(CurlClient, AbortEndsAHandledTransferWithCode42) {
    HttpGamePeer peer;
    peer.setCommandAnswer([](HttpGamePeer::Request const&) {
        // Twenty pieces of 1000 bytes, 100 ms apart, last about two seconds, leaving ample time to
        // abort midway.
        return HttpGamePeer::Answer::pieces(std::vector<std::string>(20, std::string(1000, 'z')),
                                            100ms);
    });
    DownloadNotes notes;
    auto session = NetworkManager::getInstance().createHandledCurlSession(peer.url("/file"), notes,
                                                                          {}, false, 0);
    session->send(std::vector<char>{});
    // The first read shows that data is flowing. The next piece is 100 ms away, so one note is
    // expected here.
    ASSERT_EQ(notes.waitFor("read").size(), 1u);
    session->abort();
    auto const errors = notes.waitFor("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].condition, Error::make_error_condition(CURLE_ABORTED_BY_CALLBACK));
    EXPECT_EQ(notes.count("complete"), 0u);
}

// A server that never answers: the aborted transfer ends at once, not when
// some time-out comes.
TEST(CurlClient, AbortEndsAQuietAmfTransferAtOnce) {
    HttpGamePeer peer;
    peer.setCommandAnswer(
        [](HttpGamePeer::Request const&) { return HttpGamePeer::Answer::stall(); });
    AmfNotes notes;
    auto session = amfSession(peer.url(), notes);
    session->send("x", 1);
    // Waits until the peer has the command, so the abort hits a transfer that is waiting for its
    // answer and not one still being sent.
    ASSERT_TRUE(runUntil([&] { return peer.commands().size() >= 1; }));
    session->abort();
    // waitFor gives up after 15 s, so an abort that took effect only at some longer time-out would
    // fail the size check.
    auto const errors = notes.waitFor("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].condition, Error::make_error_condition(CURLE_ABORTED_BY_CALLBACK));
    EXPECT_EQ(notes.count("amf"), 0u);
    EXPECT_EQ(notes.count("complete"), 0u);
}

TEST(CurlClient, HttpsVerifiesTheServerAgainstTheTrustedCertificates) {
    TestCa ca;
    ASSERT_TRUE(ca.ok) << "openssl could not make the test certificates";
    HttpGamePeer peer(HttpGamePeer::Tls{ca.certificateFile, ca.keyFile});

    // The setting belongs to the class, not to one session, so it is changed again below and does
    // not carry this test's file into later tests.
    CurlClient::setCaInfo(ca.caFile);
    AmfNotes trusted;
    auto good = amfSession(peer.url("/game", "localhost"), trusted);
    good->send("x", 1);
    EXPECT_EQ(trusted.waitFor("complete").size(), 1u);
    EXPECT_EQ(trusted.count("error"), 0u);
    good->close();

    // The system's store does not know the test CA.
    CurlClient::setCaInfo("");
    AmfNotes untrusted;
    auto bad = amfSession(peer.url("/game", "localhost"), untrusted);
    bad->send("x", 1);
    auto const errors = untrusted.waitFor("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].condition, Error::make_error_condition(CURLE_PEER_FAILED_VERIFICATION))
        << errors[0].condition.message();
    // Still the one command from the trusted session: the second failed during verification,
    // before its request was sent.
    EXPECT_EQ(peer.commands().size(), 1u);
}

// Lowers the class-wide message limit to 1024 bytes. TearDown puts the default back even after a
// failed assertion, so other tests in the process do not inherit it.
class MessageLimit : public ::testing::Test {
protected:
    void SetUp() override { AmfCurlSession::setMaxMessageSize(1024); }
    void TearDown() override {
        AmfCurlSession::setMaxMessageSize(AmfCurlSession::kDefaultMaxMessageSize);
    }
};

TEST_F(MessageLimit, AnOverlongFrameEndsTheStreamBeforeItsBytesArrive) {
    HttpGamePeer peer;
    // A length of a million, ten bytes, and then nothing for a long while.
    std::string const header("\x00\x0F\x42\x40", 4);
    // The header reads 0x000F4240, which is 1000000 against a limit of 1024. Its explicit length
    // of 4 keeps the leading zero byte from ending the string. Only 14 bytes arrive before a 60 s
    // pause, so an error within waitFor's 15 s must come from the announced length alone.
    peer.pushStream(HttpGamePeer::Answer::pieces({header + std::string(10, 'a'), "rest"}, 60s));
    AmfNotes notes;
    auto stream = NetworkManager::getInstance().createLuaSrvSession(peer.url(), notes);
    stream->send("\0", 1);
    auto const errors = notes.waitFor("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].condition, Error::make_error_condition(Error::InvalidAmfData));
    EXPECT_EQ(notes.count("amf"), 0u);
    // The handler hears of the error first; the session closes right after.
    EXPECT_TRUE(runUntil([&] { return !stream->getIsWorking(); }));
    // Cuts the answer off instead of leaving it in its 60 s pause.
    peer.dropConnections();
}

TEST_F(MessageLimit, AnOverlongCommandAnswerEndsTheSession) {
    HttpGamePeer peer;
    peer.setCommandAnswer([](HttpGamePeer::Request const&) {
        return HttpGamePeer::Answer::body(std::string(5000, 'x'));
    });
    AmfNotes notes;
    auto session = amfSession(peer.url(), notes);
    session->send("x", 1);
    auto const errors = notes.waitFor("error");
    ASSERT_EQ(errors.size(), 1u);
    // A 304 with an empty body gives the same condition in an "amf" note and still completes. Here
    // it comes as a session error, and no value is handed over.
    EXPECT_EQ(errors[0].condition, Error::make_error_condition(Error::InvalidAmfData));
    EXPECT_EQ(notes.count("amf"), 0u);
}

// Caps one stream response at 4096 bytes for the test and restores the default afterwards.
class StreamResponseLimit : public ::testing::Test {
protected:
    void SetUp() override { LuaSrvSession::setMaxResponseSize(4096); }
    void TearDown() override {
        LuaSrvSession::setMaxResponseSize(LuaSrvSession::kDefaultMaxResponseSize);
    }
};

TEST_F(StreamResponseLimit, AResponseOfWholeFramesThatNeverEndsIsCutAtTheCap) {
    HttpGamePeer peer;
    // 100 bytes a frame: 30 frames fit one response, 60 do not.
    std::string const frame = HttpGamePeer::frame(std::string(95, '\x01') + '\x01');
    // A frame is 96 payload bytes behind a four-byte length. Thirty make 3000 bytes, under the cap
    // of 4096; sixty make 6000, over it.
    std::string const thirty = [&] {
        std::string out;
        for (int i = 0; i < 30; ++i) out += frame;
        return out;
    }();
    peer.pushStream(HttpGamePeer::Answer::body(thirty));
    peer.pushStream(HttpGamePeer::Answer::body(thirty));
    // Then frame after frame, for far longer than the test waits.
    peer.pushStream(HttpGamePeer::Answer::pieces(std::vector<std::string>(1000, thirty), 100ms));
    AmfNotes notes;
    auto stream = NetworkManager::getInstance().createLuaSrvSession(peer.url(), notes);
    stream->send("\0", 1);
    // Two responses under the cap, more than it together, are delivered.
    ASSERT_EQ(notes.waitFor("complete").size(), 1u);
    stream->send("\0", 1);
    ASSERT_EQ(notes.waitFor("complete", 2).size(), 2u);
    // Two responses of 30 values each. Together they pass 4096 bytes, so the count must start anew
    // with each response. The count is read without waiting, so the values have to be reported
    // before "complete".
    EXPECT_EQ(notes.count("amf"), 60u);
    stream->send("\0", 1);
    auto const errors = notes.waitFor("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].condition, Error::make_error_condition(Error::InvalidAmfData));
    // The first 3000 bytes of the third response are under the cap, yet add no note: values from a
    // response that is cut off are not delivered.
    EXPECT_EQ(notes.count("amf"), 60u);
    EXPECT_TRUE(runUntil([&] { return !stream->getIsWorking(); }));
    stream->close();
    peer.dropConnections();
}

TEST(CurlClient, HostNamesResolveThroughLibcurlsOwnResolver) {
    // Zero-filled and passed one byte short, so the name stays terminated even if gethostname
    // truncates it.
    char name[256] = {};
    ASSERT_EQ(gethostname(name, sizeof name - 1), 0);
    addrinfo hints{};
    // IPv4 only, because the result is read as a sockaddr_in below.
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    bool loopback = false;
    if (getaddrinfo(name, nullptr, &hints, &found) == 0) {
        auto const* address = reinterpret_cast<sockaddr_in const*>(found->ai_addr);
        loopback = (ntohl(address->sin_addr.s_addr) >> 24) == 127;
        freeaddrinfo(found);
    }
    // Whether the name maps to loopback depends on the machine, so the test is skipped there and
    // not failed.
    if (!loopback) GTEST_SKIP() << "the host name does not resolve to a loopback address";
    HttpGamePeer peer;
    AmfNotes notes;
    auto session = amfSession(peer.url("/game", name), notes);
    session->send("x", 1);
    EXPECT_EQ(notes.waitFor("complete").size(), 1u);
    EXPECT_EQ(notes.count("error"), 0u);
    session->close();
}

} // namespace
