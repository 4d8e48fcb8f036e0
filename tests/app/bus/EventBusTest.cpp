#include "app/bus/EventDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Records every delivery into a shared log and runs an optional action.
struct Recorder : EventListener {
    Recorder(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void onEvent(Evt evt, EventDispatcher*, EventData const&) override {
        log.push_back(name + ":" + std::to_string(evt));
        if (action) action();
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> action;
};

struct EventBusTest : ::testing::Test {
    std::vector<std::string> log;
    EventDispatcher bus;
};

TEST_F(EventBusTest, DeliversInSubscriptionOrderOncePerPair) {
    Recorder a("a", log), b("b", log);
    bus.addEventListener(Evt(5), &b);
    bus.addEventListener(Evt(5), &a);
    bus.addEventListener(Evt(5), &b);
    bus.addEventListener(Evt(6), &a);
    bus.dispatchEvent(Evt(5), {});
    EXPECT_EQ(log, (std::vector<std::string>{"b:5", "a:5"}));
    EXPECT_EQ(b.subscriptions().size(), 1u);
}

TEST_F(EventBusTest, RemovingOneCodeKeepsTheOther) {
    Recorder a("a", log);
    bus.addEventListener(Evt(5), &a);
    bus.addEventListener(Evt(6), &a);
    bus.removeEventListener(Evt(5), &a);
    bus.removeEventListener(Evt(7), &a); // absent: no-op
    bus.dispatchEvent(Evt(5), {});
    bus.dispatchEvent(Evt(6), {});
    EXPECT_EQ(log, (std::vector<std::string>{"a:6"}));
    ASSERT_EQ(a.subscriptions().size(), 1u);
    EXPECT_EQ(a.subscriptions().front().first, Evt(6));
}

TEST_F(EventBusTest, ReceiverRemovedDuringDispatchIsSkipped) {
    Recorder a("a", log), b("b", log);
    a.action = [&] { bus.removeEventListener(Evt(1), &b); };
    bus.addEventListener(Evt(1), &a);
    bus.addEventListener(Evt(1), &b);
    bus.dispatchEvent(Evt(1), {});
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
}

TEST_F(EventBusTest, ReceiverDestroyedDuringDispatchIsSkipped) {
    Recorder a("a", log);
    auto b = std::make_unique<Recorder>("b", log);
    a.action = [&] { b.reset(); };
    bus.addEventListener(Evt(1), &a);
    bus.addEventListener(Evt(1), b.get());
    bus.dispatchEvent(Evt(1), {});
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    EXPECT_EQ(bus.listeners().size(), 1u);
}

TEST_F(EventBusTest, ListenerAddedDuringDispatchGetsOnlyLaterEvents) {
    Recorder a("a", log), late("late", log);
    a.action = [&] { bus.addEventListener(Evt(1), &late); };
    bus.addEventListener(Evt(1), &a);
    bus.dispatchEvent(Evt(1), {});
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    bus.dispatchEvent(Evt(1), {});
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:1", "late:1"}));
}

TEST_F(EventBusTest, NestedDispatchIsDeliveredAtOnce) {
    Recorder a("a", log), b("b", log);
    a.action = [&] { bus.dispatchEvent(Evt(2), {}); };
    bus.addEventListener(Evt(1), &a);
    bus.addEventListener(Evt(2), &b);
    bus.addEventListener(Evt(1), &b);
    bus.dispatchEvent(Evt(1), {});
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:2", "b:1"}));
}

TEST_F(EventBusTest, RemovalInsideANestedDispatchIsSafeForTheOuterOne) {
    Recorder a("a", log), b("b", log);
    auto c = std::make_unique<Recorder>("c", log);
    a.action = [&] { bus.dispatchEvent(Evt(2), {}); };
    b.action = [&] {
        if (log.back() == "b:2") c.reset(); // destroyed while the outer dispatch runs
    };
    bus.addEventListener(Evt(1), &a);
    bus.addEventListener(Evt(2), &b);
    bus.addEventListener(Evt(1), c.get());
    bus.addEventListener(Evt(1), &b);
    bus.dispatchEvent(Evt(1), {});
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:2", "b:1"}));
    EXPECT_EQ(bus.listeners().size(), 3u);
}

TEST_F(EventBusTest, ListenerRemovedAndAddedBackDuringDispatchWaitsForTheNextEvent) {
    Recorder a("a", log), b("b", log);
    a.action = [&] {
        bus.removeEventListener(Evt(1), &b);
        bus.addEventListener(Evt(1), &b);
    };
    bus.addEventListener(Evt(1), &a);
    bus.addEventListener(Evt(1), &b);
    bus.dispatchEvent(Evt(1), {});
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    ASSERT_EQ(b.subscriptions().size(), 1u);
    EXPECT_EQ(bus.listeners().size(), 2u);
}

TEST_F(EventBusTest, PayloadReachesTheReceiver) {
    struct Reader : EventListener {
        void onEvent(Evt, EventDispatcher* from, EventData const& data) override {
            sender = from;
            value = boost::any_cast<int>(data.at("n"));
        }
        EventDispatcher* sender = nullptr;
        int value = 0;
    } reader;
    bus.addEventListener(Evt(3), &reader);
    bus.dispatchEvent(Evt(3), {{"n", 42}});
    EXPECT_EQ(reader.sender, &bus);
    EXPECT_EQ(reader.value, 42);
}

TEST_F(EventBusTest, ExceptionFromReceiverReachesTheCaller) {
    Recorder a("a", log), b("b", log);
    a.action = [] { throw std::runtime_error("boom"); };
    bus.addEventListener(Evt(1), &a);
    bus.addEventListener(Evt(1), &b);
    EXPECT_THROW(bus.dispatchEvent(Evt(1), {}), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
}

TEST(EventBusLifetime, EitherSideMayDieFirst) {
    std::vector<std::string> log;
    Recorder kept("kept", log);
    {
        EventDispatcher first, second;
        first.addEventListener(Evt(1), &kept);
        second.addEventListener(Evt(1), &kept);
        second.addEventListener(Evt(2), &kept);
        EXPECT_EQ(kept.subscriptions().size(), 3u);
    }
    EXPECT_TRUE(kept.subscriptions().empty());

    EventDispatcher bus;
    {
        Recorder gone("gone", log);
        bus.addEventListener(Evt(1), &gone);
        bus.addEventListener(Evt(2), &gone);
        bus.addEventListener(Evt(1), &kept);
    }
    ASSERT_EQ(bus.listeners().size(), 1u);
    EXPECT_EQ(bus.listeners().front().second, &kept);
    bus.dispatchEvent(Evt(1), {});
    EXPECT_EQ(log, (std::vector<std::string>{"kept:1"}));
}

TEST_F(EventBusTest, ManyJoinsAndLeavesMatchAPlainListOfPairs) {
    // A random run of subscriptions, removals, whole-listener removals and
    // dispatches across a few codes, against the list of pairs it should leave.
    std::vector<std::unique_ptr<Recorder>> who;
    for (int i = 0; i < 40; ++i) who.push_back(std::make_unique<Recorder>(std::to_string(i), log));
    std::vector<std::pair<Evt, EventListener*>> expected;
    std::mt19937 random(45);
    for (int step = 0; step < 4000; ++step) {
        Evt const evt = Evt(static_cast<int>(random() % 4));
        Recorder* r = who[random() % who.size()].get();
        std::pair<Evt, EventListener*> const pair{evt, r};
        auto at = std::find(expected.begin(), expected.end(), pair);
        switch (random() % 5) {
        case 0:
        case 1:
            bus.addEventListener(evt, r);
            if (at == expected.end()) expected.push_back(pair);
            break;
        case 2:
            bus.removeEventListener(evt, r);
            if (at != expected.end()) expected.erase(at);
            break;
        case 3:
            if (random() % 8 == 0) {
                r->unsubscribeAllDispatchers();
                std::erase_if(expected, [&](auto const& p) { return p.second == r; });
            }
            break;
        default: {
            log.clear();
            bus.dispatchEvent(evt, {});
            std::vector<std::string> delivered;
            for (auto const& [e, l] : expected)
                if (e == evt)
                    delivered.push_back(static_cast<Recorder*>(l)->name + ":" +
                                        std::to_string(evt));
            ASSERT_EQ(log, delivered) << "step " << step;
        }
        }
        ASSERT_EQ(bus.listeners(), expected) << "step " << step;
    }
    for (auto const& r : who) {
        std::size_t const own = static_cast<std::size_t>(std::count_if(
            expected.begin(), expected.end(), [&](auto const& p) { return p.second == r.get(); }));
        EXPECT_EQ(r->subscriptions().size(), own);
    }
}

TEST_F(EventBusTest, LeavingDuringADispatchOfAnotherCodeKeepsOrderAndDelivery) {
    Recorder a("a", log), b("b", log), c("c", log);
    a.action = [&] {
        if (log.back() != "a:1") return;
        b.unsubscribeAllDispatchers();    // on both codes
        bus.addEventListener(Evt(2), &b); // back on one, now last
        bus.dispatchEvent(Evt(2), {});
    };
    bus.addEventListener(Evt(2), &b);
    bus.addEventListener(Evt(1), &a);
    bus.addEventListener(Evt(1), &b);
    bus.addEventListener(Evt(2), &c);
    bus.addEventListener(Evt(1), &c);
    bus.dispatchEvent(Evt(1), {});
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "c:2", "b:2", "c:1"}));
    EXPECT_EQ(bus.listeners(), (std::vector<std::pair<Evt, EventListener*>>{
                                   {Evt(1), &a}, {Evt(2), &c}, {Evt(1), &c}, {Evt(2), &b}}));
}

} // namespace
