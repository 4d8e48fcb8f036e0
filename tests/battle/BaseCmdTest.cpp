/*
 * Drives single commands by hand, calling execute, result and update directly where a battle would
 * leave that to the manager and its queues. Each probe writes its start and finish into a log
 * local to the test, so the order of entries is the main evidence. The last test also swaps the
 * globally installed screen and has to put the former one back.
 */
#include "battle/BattleTestSupport.h"

#include "app/screen/ScreenPort.h"

namespace {

using namespace battle_test;

TEST(BaseCmd, StartsOnTheLastQueueAndNeverAgain) {
    Log log;
    auto cmd = ProbeCmd::make("three", log);
    // Each queue that reaches the command calls execute once, so three names need three calls:
    // after two, one is pending and nothing has been logged.
    cmd->setQueues({"main", "fight", "fpair1"});
    cmd->execute();
    cmd->execute();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cmd->getPending(), 1);
    cmd->execute();
    EXPECT_EQ(log, (Log{"start three"}));

    // With no queues set the first execute already starts it; the second must leave the log alone.
    auto bare = ProbeCmd::make("bare", log);
    bare->execute();
    bare->execute();
    EXPECT_EQ(log, (Log{"start three", "start bare"})) << "a started command never restarts";
    cmd->addQueues({"fpair2"});
    // The count covers the whole list, three names plus the new one, and not just the queue added
    // after the start.
    EXPECT_EQ(cmd->getPending(), 4);
}

TEST(BaseCmd, ResultsOnceFinishingBeforeItsTwoEvents) {
    Log log;
    auto cmd = ProbeCmd::make("once", log);
    cmd->setCompleteData({{"k", 1}});
    EventData heard;
    struct Heard : EventListener {
        EventData* into;
        void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
            if (evt == EvtCmdResulted) *into = data;
        }
    } listener;
    listener.into = &heard;
    // The probe subscribed itself to both events in its constructor, so this is a second listener,
    // there only to copy the payload out.
    cmd->addEventListener(EvtCmdResulted, &listener);
    cmd->execute();
    cmd->result();
    cmd->result();
    EXPECT_EQ(log, (Log{"start once", "finish once"}));
    EXPECT_EQ(cmd->resulted, 1);
    EXPECT_EQ(cmd->finished, 1);
    EXPECT_EQ(boost::any_cast<int>(heard.at("k")), 1);
}

TEST(BaseCmd, TheFrameStepResultsByDurationOrScheduleOnlyWhileRunning) {
    struct Case {
        char const* name;
        float duration;
        bool schedule;
        int framesToResult; // 0: never in ten frames
    } const cases[] = {
        {"0.5 s in 0.2 s frames", 0.5f, false, 3},
        {"no duration", 0.0f, false, 0},
        {"scheduled", 0.0f, true, 1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        auto cmd = ProbeCmd::make("timed", log);
        cmd->setDuration(c.duration);
        if (c.schedule) cmd->scheduleResult();
        // One second is longer than the 0.5 s case lasts, so time counted before the start would
        // show up here as a result.
        cmd->update(1.0f); // not started: nothing
        EXPECT_FALSE(cmd->getResulted());
        cmd->execute();
        int frames = 0;
        // The cap ends the loop for the case without a duration. For 0.5 s the sums run 0.2, 0.4,
        // 0.6, so the third frame results it.
        while (!cmd->getResulted() && frames < 10) {
            cmd->update(0.2f);
            ++frames;
        }
        EXPECT_EQ(cmd->getResulted() ? frames : 0, c.framesToResult);
    }
}

TEST(BaseCmd, TraceNamesTellUrgentSyncAndAsync) {
    Log log;
    auto cmd = ProbeCmd::make("cast", log);
    EXPECT_EQ(cmd->getLoggName(), "cast -sync");
    cmd->setSynchro(false);
    cmd->setQueues({"fpair1", "fpair2"});
    EXPECT_EQ(cmd->getLoggName(), "cast -async#[fpair1,fpair2]");
}

// A screen that is in its battle state or not.
class FightScreen : public ScreenPort {
public:
    void showAlert(std::string const&, std::string const&, std::list<GUIAlertButtonWithTag> const&,
                   bool, bool, std::function<void()> const&) override {}
    void showLoader(std::string const&) override {}
    void hideLoader() override {}
    void detachCurrentWithIME() override {}
    void resetForLogin() override {}
    void addMainGuiAction(int, Evt) override {}
    bool isFightMode() const override { return fight; }
    bool fight = true;
};

TEST(TimeIntervalFuncCmd, RunsItsFunctionsAndEndsWhenTheBattleScreenIsLeft) {
    auto const before = ScreenPort::current();
    auto screen = std::make_shared<FightScreen>();
    ScreenPort::install(screen);
    Log log;
    // At 100 s the two 0.1 s steps cannot use up the duration, so only the change of screen can
    // explain the finish.
    auto cmd = TimeIntervalFuncCmd::create("pause", 100.0f, true);
    cmd->setStartFunc([&] { log.push_back("start"); });
    cmd->setFinishFunc([&] { log.push_back("finish"); });
    cmd->execute();
    cmd->update(0.1f);
    EXPECT_EQ(log, (Log{"start"}));
    // Clearing the flag does nothing by itself; the command notices it in its next update.
    screen->fight = false;
    cmd->update(0.1f);
    EXPECT_EQ(log, (Log{"start", "finish"}));
    ScreenPort::install(before);
}

} // namespace
