#include "app/bus/Model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Recorder : EventListener {
    explicit Recorder(std::vector<std::string>& log) : log(log) {}
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        auto it = data.find("name");
        log.push_back(it == data.end() ? std::to_string(evt)
                                       : boost::any_cast<std::string>(it->second));
        if (action) action(evt);
    }
    std::vector<std::string>& log;
    std::function<void(Evt)> action;
};

EventData named(std::string name) {
    return {{"name", std::move(name)}};
}

TEST(ModelTest, DrainsInOrderIncludingEventsScheduledDuringTheDrain) {
    Model model;
    std::vector<std::string> log;
    Recorder r(log);
    model.addEventListener(Evt(1), &r);
    r.action = [&](Evt) {
        if (log.back() == "A") model.scheduleEvent(Evt(1), named("D"));
    };
    model.scheduleEvent(Evt(1), named("A"));
    model.scheduleEvent(Evt(1), named("B"));
    model.scheduleEvent(Evt(1), named("C"));
    EXPECT_TRUE(log.empty()); // nothing is delivered before the drain
    model.update(0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(model.queuedEvents(), 0u);
}

TEST(ModelTest, QueuedPayloadIsACopy) {
    Model model;
    std::vector<std::string> log;
    Recorder r(log);
    model.addEventListener(Evt(1), &r);
    EventData data = named("before");
    model.scheduleEvent(Evt(1), data);
    data["name"] = std::string("after");
    model.update(0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
}

TEST(ModelTest, ClearFromAReceiverDropsOnlyWaitingEvents) {
    Model model;
    std::vector<std::string> log;
    Recorder r(log);
    model.addEventListener(Evt(1), &r);
    r.action = [&](Evt) {
        if (log.back() == "A") model.clear();
    };
    model.scheduleEvent(Evt(1), named("A"));
    model.scheduleEvent(Evt(1), named("B"));
    model.update(0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    model.update(0.f); // empty queue returns at once
    EXPECT_EQ(log.size(), 1u);
}

TEST(ModelTest, EventWithoutSubscriberIsDropped) {
    Model model;
    model.scheduleEvent(Evt(77), {});
    model.update(0.f);
    EXPECT_EQ(model.queuedEvents(), 0u);
}

TEST(UpdaterTest, TimeTickCarriesAFloat) {
    struct Tick : EventListener {
        void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
            code = evt;
            auto const& v = data.at("time");
            isFloat = v.type() == typeid(float);
            if (isFloat) time = boost::any_cast<float>(v);
        }
        Evt code = Evt(-1);
        bool isFloat = false;
        float time = 0;
    } tick;
    Updater updater;
    updater.addEventListener(EvtTimeTick, &tick);
    updater.update(0.0333f);
    EXPECT_EQ(tick.code, EvtTimeTick);
    EXPECT_TRUE(tick.isFloat); // a reader asking for a double gets its default
    EXPECT_FLOAT_EQ(tick.time, 0.0333f);
}

TEST(SchedulerTest, DrainsThenTicks) {
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder r(log);
    scheduler.addEventListener(Evt(1), &r);
    scheduler.addEventListener(EvtTimeTick, &r);
    scheduler.scheduleEvent(Evt(1), named("queued"));
    scheduler.update(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "0"}));
}

TEST(ModelTest, SharedInstancesAreSingletons) {
    EXPECT_EQ(Model::sharedInstance().get(), Model::sharedInstance().get());
    EXPECT_EQ(Updater::sharedInstance().get(), Updater::sharedInstance().get());
    EXPECT_EQ(Scheduler::sharedInstance().get(), Scheduler::sharedInstance().get());
}

} // namespace
