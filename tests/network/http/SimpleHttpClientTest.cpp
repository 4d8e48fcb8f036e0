// One-off requests against the HTTP peer: the body as text, parameters as a
// form POST, the inactivity time-out against a silent server, and an upload
// that waits on a silent server without holding up other requests.
#include "network/NetworkTestSupport.h"

#include "network/http/SimpleHttpClient.h"
#include "peers/HttpGamePeer.h"
#include "support/DrivenNetworkClock.h"

#include <optional>

namespace {

using namespace network_test;
using Morvik::Network::SimpleHttpClient;
using peers::HttpGamePeer;

// What one callback received, copied. The condition converts to false on success.
struct Result {
    std::error_condition condition;
    std::string body;
};

class SimpleHttp : public MainThreadFixture {
protected:
    void SetUp() override {
        MainThreadFixture::SetUp();
        // The path picks the behaviour: a target starting with /silent is stalled, /empty gets an
        // empty body, and others get their own target back, so a body tells which request it
        // belongs to.
        peer.setCommandAnswer([](HttpGamePeer::Request const& request) {
            if (request.target.rfind("/silent", 0) == 0) return HttpGamePeer::Answer::stall();
            if (request.target == "/empty") return HttpGamePeer::Answer::body("");
            return HttpGamePeer::Answer::body("answer of " + request.target);
        });
    }
    void TearDown() override {
        // The time-out is static and one test lowers it to 1, so it is put back for the tests that
        // follow.
        SimpleHttpClient::setSessionTimeout(SimpleHttpClient::kDefaultSessionTimeout);
        peer.dropConnections();
        MainThreadFixture::TearDown();
    }

    // The callback holds references to the result and the fixture, so both must outlive the
    // request. The optional stays unset until the callback has run, which is what the tests wait
    // for.
    SimpleHttpClient::Callback into(std::optional<Result>& result) {
        return [&result, this](std::error_condition const& condition, std::string const& body) {
            result = Result{condition, body};
            order.push_back(body);
        };
    }

    SimpleHttpClient& client() { return *SimpleHttpClient::shared(); }

    HttpGamePeer peer;
    // Bodies in the order the callbacks ran, over all requests of a test.
    std::vector<std::string> order;
};

TEST_F(SimpleHttp, AnEmptyAnswerIsSuccessWithAnEmptyBody) {
    std::optional<Result> result;
    client().get(peer.url("/empty"), into(result));
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->condition);
    // Stricter than the check above: comparing conditions also compares the category, while the
    // conversion to bool looks only at the value.
    EXPECT_EQ(result->condition, std::error_condition(0, std::generic_category()));
    EXPECT_EQ(result->body, "");
}

TEST_F(SimpleHttp, ParametersGoAsAFormPost) {
    std::optional<Result> result;
    client().get(peer.url("/form"), {"X-Extra: 1"}, {{"a", "b c"}}, into(result));
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->condition);
    EXPECT_EQ(result->body, "answer of /form");
    auto const requests = peer.commands();
    ASSERT_EQ(requests.size(), 1u);
    // Passing parameters turns get into a POST with the pairs in the body, where the space of "b
    // c" becomes %20 and not a plus.
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].header("content-type"), "application/octet-stream");
    EXPECT_EQ(requests[0].header("x-extra"), "1");
    EXPECT_EQ(requests[0].body, "a=b%20c");
}

TEST_F(SimpleHttp, ASilentServerTimesOutWhileOtherRequestsGoOn) {
    testing_support::DrivenNetworkClock clock;
    SimpleHttpClient::setSessionTimeout(1);
    std::optional<Result> silent, upload, quick;
    client().get(peer.url("/silent"), into(silent));
    client().sendFile(peer.url("/silent-upload"), {{"kind", "log"}}, "file",
                      std::vector<unsigned char>(200000, 'x'), into(upload));
    client().get(peer.url("/quick"), into(quick));
    // Both silent requests are at the peer, the quick one answered.
    ASSERT_TRUE(runUntil([&] { return quick && peer.commands().size() == 3; }));
    // The test has not advanced the clock yet, so neither one-second time-out may have run out.
    EXPECT_FALSE(silent || upload);
    // The upload's last progress report may come after the peer saw its
    // body and restart its timer: the clock keeps going, a second a frame.
    ASSERT_TRUE(runUntil([&] {
        // Checked before the clock moves, so time stops advancing once both results are in.
        if (silent && upload) return true;
        clock.advance(std::chrono::seconds(1));
        return false;
    }));
    EXPECT_EQ(silent->condition, std::make_error_condition(std::errc::timed_out));
    EXPECT_EQ(upload->condition, std::make_error_condition(std::errc::timed_out));
    EXPECT_FALSE(quick->condition);
    ASSERT_FALSE(order.empty());
    // The quick request was issued last but finished first, so the silent ones did not hold it
    // back.
    EXPECT_EQ(order.front(), "answer of /quick");
}

TEST_F(SimpleHttp, AnUploadSendsItsPartsAsAMultipartForm) {
    std::optional<Result> result;
    // The zero byte in the middle shows that the content is sent by length and not cut like a C
    // string.
    std::vector<unsigned char> const bytes{'a', 'b', 0, 'c'};
    client().sendFile(peer.url("/upload"), {{"kind", "log"}}, "file", bytes, into(result));
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->condition);
    EXPECT_EQ(result->body, "answer of /upload");
    auto const requests = peer.commands();
    ASSERT_EQ(requests.size(), 1u);
    // Only the beginning is compared, because a boundary parameter follows the type.
    EXPECT_EQ(requests[0].header("content-type").rfind("multipart/form-data", 0), 0u);
    EXPECT_NE(requests[0].body.find("name=\"kind\""), std::string::npos);
    EXPECT_NE(requests[0].body.find("name=\"file\""), std::string::npos);
    // The length 4 is given explicitly; without it the literal would end at the zero and only "ab"
    // would be searched for.
    EXPECT_NE(requests[0].body.find(std::string("ab\0c", 4)), std::string::npos);
}

} // namespace
