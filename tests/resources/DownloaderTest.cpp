#include "resources/download/Downloader.h"

#include "NetworkFixture.h"
#include "network/core/NetworkErrors.h"
#include "support/DrivenNetworkClock.h"

#include <chrono>
#include <thread>

namespace {

using Morvik::Network::Downloader;
using Morvik::Network::FileHandle;

struct Completion {
    std::string name;
    std::error_condition condition;
    std::shared_ptr<FileHandle> handle;
};

class DownloaderTest : public resources_test::NetworkFixture {
protected:
    void get(std::string const& name, std::int64_t resumeFrom = 0) {
        URI uri(name, "1", server_->baseUrl());
        Downloader::sharedInstance()->get(
            uri, std::nullopt, ResourcesNeedData::Yes{},
            // A result that arrives after the test ended lands in its own list.
            [done = done_, name](std::error_condition const& c,
                                 std::shared_ptr<FileHandle> const& h) {
                done->push_back({name, c, h});
            },
            [](std::vector<char> const& bytes, ResourcesNeedData const&) {
                return boost::any(bytes.size());
            },
            resumeFrom);
    }
    bool waitForCompletions(std::size_t count) {
        return resources_test::pumpUntil(
            [&] { return done_->size() >= count; },
            [] { Morvik::Thread::Dispatcher::getInstance().update(); });
    }
    static std::string text(Completion const& c) {
        auto const& bytes = *c.handle->getBufferSharedPtr();
        return std::string(bytes.begin(), bytes.end());
    }

    std::shared_ptr<std::vector<Completion>> done_ = std::make_shared<std::vector<Completion>>();
};

TEST_F(DownloaderTest, AtMostFiveTransfersAtOnce) {
    for (int i = 0; i < 6; ++i) serve("f" + std::to_string(i), std::string(100, char('0' + i)));
    server_->setResponseDelay(std::chrono::milliseconds(400));
    for (int i = 0; i < 6; ++i) get("/f" + std::to_string(i));
    ASSERT_TRUE(waitForCompletions(6));
    // Connections may overlap for a moment as one closes and the next opens;
    // transfers may not.
    EXPECT_LE(server_->maxConcurrentRequests(), 5);
    EXPECT_EQ(server_->connections(), 6);
    for (auto const& c : *done_) {
        EXPECT_FALSE(c.condition) << c.name << ": " << c.condition.message();
        EXPECT_EQ(text(c), std::string(100, c.name[2])) << c.name;
        EXPECT_EQ(boost::any_cast<std::size_t>(c.handle->getAnyData()), 100u);
    }
    // The sixth could start only when one of the first five had ended.
    EXPECT_EQ(done_->back().name, "/f5");
}

TEST_F(DownloaderTest, ResumeKeepsOnlyAnAnswerThatContinuesAtTheOffset) {
    std::string file(2000, 'a');
    for (std::size_t i = 1000; i < file.size(); ++i) file[i] = 'b';
    serve("r", file);
    get("/r", 1000);
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_FALSE((*done_)[0].condition) << (*done_)[0].condition.message();
    EXPECT_EQ(text((*done_)[0]), std::string(1000, 'b'));
    EXPECT_EQ(server_->requests().back().range, "bytes=1000-");

    // A 200 with the whole file would corrupt the partial copy: refused.
    server_->setIgnoreRange(true);
    get("/r", 1000);
    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_EQ((*done_)[1].condition,
              Morvik::Network::Error::make_error_condition(CURLE_RANGE_ERROR));
    EXPECT_TRUE((*done_)[1].handle->getBufferSharedPtr()->empty());
    EXPECT_EQ(boost::any_cast<std::size_t>((*done_)[1].handle->getAnyData()), 0u);
}

TEST_F(DownloaderTest, StalledTransferTimesOut) {
    testing_support::DrivenNetworkClock clock;
    server_->setStall(true);
    get("/s");
    ASSERT_TRUE(resources_test::pumpUntil([&] { return server_->requests().size() == 1; }, [] {}));
    // 15 s without a byte: one short of them, the transfer still waits.
    clock.advance(std::chrono::milliseconds(14999));
    EXPECT_FALSE(resources_test::pumpUntil(
        [&] { return !done_->empty(); }, [] { Morvik::Thread::Dispatcher::getInstance().update(); },
        std::chrono::milliseconds(50)));
    clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_EQ((*done_)[0].condition, std::make_error_condition(std::errc::timed_out));
    EXPECT_TRUE((*done_)[0].handle->getBufferSharedPtr()->empty());
}

TEST_F(DownloaderTest, CancelReportsRunningTransfersAndDropsQueuedOnes) {
    // The stalled transfers must end by the cancellation, never by their
    // stall time-out on a slow machine.
    testing_support::DrivenNetworkClock clock;
    server_->setStall(true);
    for (int i = 0; i < 8; ++i) get("/c" + std::to_string(i));
    ASSERT_TRUE(resources_test::pumpUntil([&] { return server_->requests().size() >= 5; }, [] {}));
    Downloader::sharedInstance()->cancelAllDownloads();
    ASSERT_TRUE(waitForCompletions(5));
    for (auto const& c : *done_)
        EXPECT_EQ(c.condition,
                  Morvik::Network::Error::make_error_condition(CURLE_ABORTED_BY_CALLBACK))
            << c.name;

    // A request made after the cancellation runs after everything queued
    // before it: once it is answered, the three dropped ones never will be.
    server_->setStall(false);
    serve("after", "x");
    get("/after");
    ASSERT_TRUE(waitForCompletions(6));
    EXPECT_EQ(done_->back().name, "/after");
    EXPECT_FALSE(done_->back().condition);
    for (int i = 0; i < 20; ++i) Morvik::Thread::Dispatcher::getInstance().update();
    EXPECT_EQ(done_->size(), 6u);
}

TEST_F(DownloaderTest, CancelEndsATransferThatHasGoneQuiet) {
    // Once the request is out and the server says nothing, libcurl has no
    // reason to call the transfer back: the cancellation must not wait for one.
    testing_support::DrivenNetworkClock clock;
    server_->setStall(true);
    get("/quiet");
    ASSERT_TRUE(resources_test::pumpUntil([&] { return server_->requests().size() == 1; }, [] {}));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Downloader::sharedInstance()->cancelAllDownloads();
    ASSERT_TRUE(resources_test::pumpUntil(
        [&] { return !done_->empty(); }, [] { Morvik::Thread::Dispatcher::getInstance().update(); },
        std::chrono::seconds(5)));
    EXPECT_EQ((*done_)[0].condition,
              Morvik::Network::Error::make_error_condition(CURLE_ABORTED_BY_CALLBACK));
}

TEST_F(DownloaderTest, PutWithoutParametersIsAGet) {
    serve("form", "ok");
    std::vector<std::error_condition> outcomes;
    Downloader::sharedInstance()->put(
        server_->baseUrl() + "/form", {},
        [&](std::error_condition const& c) { outcomes.push_back(c); });
    ASSERT_TRUE(
        resources_test::pumpUntil([&] { return !outcomes.empty(); },
                                  [] { Morvik::Thread::Dispatcher::getInstance().update(); }));
    EXPECT_FALSE(outcomes[0]);
    EXPECT_EQ(server_->requests().back().path, "/form");
}

} // namespace
