#include "network/NetworkTestSupport.h"

#include "network/NetworkManager.h"
#include "network/core/NetworkErrors.h"
#include "network/core/Session.h"
#include "support/DrivenNetworkClock.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <future>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

using namespace network_test;
using namespace Morvik::Network;

// A transport that only records what the session layer asks of it.
class FakeSession : public Session {
public:
    using Session::Session;

    std::vector<std::string> sent;
    int closes = 0;
    int aborts = 0;
    // sendOutput_ reports a failure when set.
    bool failToSend = false;

protected:
    void onOperationComplete_(std::error_condition const& condition) override {
        if (!condition) popOutput_();
    }
    std::error_condition onClose_() override {
        ++closes;
        return {};
    }
    std::error_condition onStart_() override { return {}; }
    std::error_condition sendOutput_(std::vector<char> const& body) override {
        sent.emplace_back(body.begin(), body.end());
        if (failToSend) return Error::make_error_condition(Error::SessionFailed);
        return {};
    }
    void onAbort_() override { ++aborts; }
    std::string const& onGetUrl_() const override { return url_; }

private:
    std::string url_ = "fake://";
};

struct CountingHandler : SessionHandler {
    void onSessionStarted(std::shared_ptr<Session> const& session,
                          std::error_condition const&) override {
        ++started;
        if (closeOnStart) session->close();
    }
    void onSessionOperationComplete(std::shared_ptr<Session> const&) override { ++completed; }
    void onSessionError(std::shared_ptr<Session> const&,
                        std::error_condition const& condition) override {
        errors.push_back(condition);
    }

    int started = 0;
    int completed = 0;
    bool closeOnStart = false;
    std::vector<std::error_condition> errors;
};

// Waits until the worker has run everything posted before.
void drainWorker() {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ran = done->get_future();
    NetworkManager::getInstance().postTask([done] { done->set_value(); });
    ASSERT_EQ(ran.wait_for(10s), std::future_status::ready);
}

std::error_condition const kFailed = Error::make_error_condition(Error::SessionFailed);

TEST(SessionManager, FindsSessionsByUserDataAndTheFirstKeepsAKey) {
    SessionManager manager;
    CountingHandler handler;
    {
        auto keyless = std::make_shared<FakeSession>(manager, handler, 0);
        auto first = std::make_shared<FakeSession>(manager, handler, 7);
        auto second = std::make_shared<FakeSession>(manager, handler, 7);
        for (auto const& session : {keyless, first, second}) manager.startSession(session);
        EXPECT_EQ(handler.started, 3);
        EXPECT_EQ(manager.getSessionByUserData(0), nullptr);
        EXPECT_EQ(manager.getSessionByUserData(7), first);

        first->send("a", 1);
        manager.sessionOperationComplete(7, {});
        EXPECT_EQ(handler.completed, 1);
        manager.sessionOperationComplete(8, {}); // unknown: ignored
        EXPECT_EQ(handler.completed, 1);

        // Closing either session of the key removes the entry.
        manager.closeSession(second);
        EXPECT_EQ(manager.getSessionByUserData(7), nullptr);
        EXPECT_FALSE(second->getIsWorking());
        EXPECT_TRUE(first->getIsWorking());
        first->close();
        keyless->close();
        drainWorker();
    }
}

TEST(SessionManager, CloseDoesNothingBeforeStartOrTheSecondTime) {
    SessionManager manager;
    CountingHandler handler;
    {
        auto idle = std::make_shared<FakeSession>(manager, handler, 1);
        idle->close();
        EXPECT_EQ(idle->closes, 0);

        handler.closeOnStart = true;
        auto closedOnStart = std::make_shared<FakeSession>(manager, handler, 2);
        manager.startSession(closedOnStart);
        EXPECT_EQ(closedOnStart->closes, 0);
        EXPECT_TRUE(closedOnStart->getIsWorking());

        closedOnStart->close();
        closedOnStart->close();
        EXPECT_EQ(closedOnStart->closes, 1);
        drainWorker();
        // The deferred step forgot it.
        EXPECT_EQ(manager.getSessionByUserData(2), nullptr);
    }
}

TEST(SessionManager, BodiesGoOutOneAtATimeAndCloseDropsTheRest) {
    SessionManager manager;
    CountingHandler handler;
    {
        auto session = std::make_shared<FakeSession>(manager, handler, 3);
        manager.startSession(session);
        session->send("first", 5);
        session->send(std::vector<char>{'s', 'e', 'c'});
        session->send("third", 5);
        EXPECT_EQ(session->sent, (std::vector<std::string>{"first"}));
        manager.sessionOperationComplete(3, {});
        EXPECT_EQ(session->sent, (std::vector<std::string>{"first", "sec"}));
        EXPECT_EQ(handler.completed, 1);

        session->close();
        drainWorker();
        manager.sessionOperationComplete(3, {});
        EXPECT_EQ(session->sent, (std::vector<std::string>{"first", "sec"}));
        EXPECT_EQ(handler.completed, 1);
    }
}

TEST(SessionManager, AFailedOperationIsHeardOnceAndClosesTheSession) {
    SessionManager manager;
    CountingHandler handler;
    {
        auto session = std::make_shared<FakeSession>(manager, handler, 4);
        manager.startSession(session);
        session->send("x", 1);
        manager.sessionOperationComplete(4, kFailed);
        manager.sessionOperationComplete(4, kFailed);
        EXPECT_EQ(handler.errors, (std::vector<std::error_condition>{kFailed}));
        EXPECT_EQ(handler.completed, 0);
        EXPECT_FALSE(session->getIsWorking());
        EXPECT_EQ(session->closes, 1);

        // A body that cannot start when it reaches the front fails the same way.
        auto next = std::make_shared<FakeSession>(manager, handler, 5);
        manager.startSession(next);
        next->send("a", 1);
        next->failToSend = true;
        next->send("b", 1);
        manager.sessionOperationComplete(5, {});
        EXPECT_EQ(handler.errors.size(), 2u);
        EXPECT_FALSE(next->getIsWorking());
        drainWorker();
    }
}

TEST(SessionManager, DestroyingTheManagerAbortsItsSessions) {
    CountingHandler handler;
    std::shared_ptr<FakeSession> session;
    {
        SessionManager manager;
        session = std::make_shared<FakeSession>(manager, handler, 6);
        manager.startSession(session);
    }
    EXPECT_EQ(session->aborts, 1);
}

class NetworkWorker : public MainThreadFixture {};

TEST_F(NetworkWorker, ATaskThatThrowsIsPublishedAsEvent16AndTheLoopGoesOn) {
    Recorder bus(*Model::sharedInstance(), {EvtNetworkError});
    NetworkManager& manager = NetworkManager::getInstance();
    manager.postTask([] {
        throw std::system_error(std::make_error_code(std::errc::connection_reset), "reset");
    });
    manager.postTask([] { throw std::runtime_error("broken"); });
    bool ranAfter = false;
    manager.postTask([&ranAfter] {
        Morvik::Thread::Dispatcher::getInstance().postTask([&ranAfter] { ranAfter = true; });
    });
    ASSERT_TRUE(runUntil([&] { return ranAfter && bus.of(EvtNetworkError).size() == 2; }));
    auto const events = bus.of(EvtNetworkError);
    EXPECT_EQ(boost::any_cast<std::error_condition>(events[0].at("error_condition")),
              std::errc::connection_reset);
    EXPECT_EQ(boost::any_cast<std::error_condition>(events[1].at("error_condition")),
              Error::make_error_condition(Error::UnexpectedException));
}

TEST_F(NetworkWorker, TimersRunOnTheLoop) {
    auto timer = NetworkManager::getInstance().createDeadlineTimer();
    std::promise<bool> fired;
    timer->expires_after(10ms);
    timer->async_wait(
        [&fired](boost::system::error_code const& error) { fired.set_value(!error); });
    auto result = fired.get_future();
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(result.get());
}

TEST_F(NetworkWorker, ADrivenClockFiresTimersOnlyWhenMovedAndGoesOnFromThereWhenReleased) {
    auto timer = NetworkManager::getInstance().createDeadlineTimer();
    std::promise<bool> fired;
    auto result = fired.get_future();
    NetworkClock::time_point stoodAt;
    {
        testing_support::DrivenNetworkClock clock;
        stoodAt = NetworkClock::now();
        timer->expires_after(10min);
        timer->async_wait(
            [&fired](boost::system::error_code const& error) { fired.set_value(!error); });
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(NetworkClock::now(), stoodAt);
        clock.advance(10min - 1ms);
        EXPECT_EQ(result.wait_for(50ms), std::future_status::timeout);
        clock.advance(1ms);
        ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
        EXPECT_TRUE(result.get());
    }
    EXPECT_FALSE(NetworkClock::isDriven());
    EXPECT_GE(NetworkClock::now(), stoodAt + 10min);
    EXPECT_LT(NetworkClock::now(), stoodAt + 11min);
}

TEST(SessionHandler, DescribesASession) {
    SessionManager manager;
    CountingHandler handler;
    auto session = std::make_shared<FakeSession>(manager, handler, 9);
    std::string const text = SessionHandler::getSessionString_(session);
    EXPECT_EQ(text.rfind("Session (", 0), 0u) << text;
    EXPECT_NE(text.find("FakeSession"), std::string::npos) << text;
    EXPECT_NE(text.find(", url: fake://)"), std::string::npos) << text;
}

} // namespace
