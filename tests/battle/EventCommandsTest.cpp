/*
 * Checks how battle events become commands: which class each event name builds, which queues it
 * waits in and whether it is asynchronous or urgent. Some tests call the event factory directly
 * and read the command it returns. Others deliver messages through the fixture and watch the
 * commands manager, where a command waits behind whatever holds its queue and leaves the live list
 * at a later update. The manager, the fight model and the bus model are shared objects, so the
 * fixture clears the bus around each test, and listeners placed on the fight model have to be
 * taken off again.
 */
#include "battle/BattleTestSupport.h"

#include "app/bus/Model.h"
#include "fight/commands/EventCommands.h"
#include "messages/EventFactory.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"

#include <typeinfo>

namespace {

using namespace battle_test;
using testing_support::object;

// The record carries nothing but its event name, so a command built from it has to cope with every
// other field being absent.
std::shared_ptr<BaseEvent> named(std::string const& name) {
    return EventFactory::construct(object({{"evt", name}}));
}

class EventCommandsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        manager(); // listening on Model from now on
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        Model::sharedInstance()->clear();
        BattleFixture::TearDown();
    }
};

TEST_F(EventCommandsTest, EachPushedEventTypeBuildsItsCommandWithItsQueuesAndFlags) {
    using Names = CommandsQueue::Names;
    // One row per event name. An empty queue list means that the command waits in no named queue,
    // and the last three fields are not read when cls is null.
    struct Case {
        char const* evt;
        std::type_info const* cls; // null: no command
        Names queues;
        bool async;
        bool urgent;
    } const cases[] = {
        {"heal", &typeid(DamageCmd), CommandsQueue::FIGHT, true, false},
        {"damage", &typeid(DamageCmd), CommandsQueue::FIGHT, true, false},
        {"attackNow", &typeid(FightModeCmd), CommandsQueue::FIGHT, false, false},
        {"fightState", &typeid(FightStateCmd), CommandsQueue::TRUNK, true, false},
        {"fightResults", &typeid(FightResultsCmd), CommandsQueue::TRUNK, false, false},
        {"fightFinish", &typeid(FightFinishCmd), {"fight", "fpair1", "fpair2"}, false, false},
        {"persListRemove", &typeid(PersUnboundCmd), {}, false, false},
        {"dragon", &typeid(PersDragonInfoCmd), CommandsQueue::FIGHT, false, true},
        {"resurrect", &typeid(ResurrectCmd), CommandsQueue::FIGHT, true, false},
        {"pairChange", &typeid(PairChangeCmd), {"fight", "fpair1", "fpair2"}, true, false},
        {"rage", &typeid(RageCmd), {"fight", "fpair1"}, false, false},
        {"effDrop", &typeid(EffDropCmd), CommandsQueue::FIGHT, false, false},
        {"bgInfo", &typeid(BgInfoCmd), {}, false, true},
        {"bgLeave", &typeid(BgLeaveCmd), {}, false, true},
        {"seaFightState", &typeid(SeaFightStateCmd), CommandsQueue::TRUNK, true, false},
        {"seaFightNewRound", &typeid(SeaFightNewRoundCmd), CommandsQueue::SEAFIGHT, true, false},
        {"seaFightRepaired", &typeid(SeaFightRepairedCmd), {}, false, true},
        {"seaFightRecommendation", &typeid(SeaFightRecommendationCmd), CommandsQueue::SEAFIGHT,
         true, false},
        {"oppWait", nullptr, {}, false, false},
        {"bgPhaseFinished", nullptr, {}, false, false},
        {"itemInfo", nullptr, {}, false, false},
        {"statueUpdated", nullptr, {}, false, false},
    };
    FightModel::shared()->setSelfUserId(1); // the modes here are other fighters'
    // The pack stays empty here: the rows need only some message to belong to, and the check on
    // attackWait further down compares the pointer, not the contents.
    auto pack = std::make_shared<BaseEvent::Events>();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.evt);
        auto event = named(c.evt);
        auto cmd = ServEvt::createEvent(c.evt, event, pack);
        if (!c.cls) {
            EXPECT_EQ(cmd, nullptr);
            continue;
        }
        ASSERT_NE(cmd, nullptr);
        // Taking typeid of a reference to the object gives its runtime class, such as DamageCmd
        // for "heal"; typeid of the pointer itself would give the same type for every row.
        auto const& made = *cmd;
        EXPECT_EQ(typeid(made), *c.cls);
        EXPECT_EQ(cmd->getName(), c.evt);
        EXPECT_EQ(cmd->getData(), event);
        EXPECT_EQ(cmd->getQueues(), c.queues);
        // The command stores the opposite flag, so a row with async true expects getSynchro to be
        // false.
        EXPECT_EQ(!cmd->getSynchro(), c.async);
        EXPECT_EQ(cmd->getUrgent(), c.urgent);
    }
    // attackWait is kept out of the table because it needs the concrete type: the package can be
    // read only after the cast to FightModeCmd.
    auto mode = std::dynamic_pointer_cast<FightModeCmd>(
        ServEvt::createEvent("attackWait", named("attackWait"), pack));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->getPackage(), pack) << "with every event of its message";
    // No command of this test is handed to the manager, so the flag has to be set while the
    // fightFinish row is being built, not when such a command starts.
    EXPECT_TRUE(FightModel::shared()->getPrepareFinish()) << "a fight finish made in a fight";
}

TEST_F(EventCommandsTest, AHealHoldsTheFightQueueAsAnAsyncCommandUntilItsResult) {
    Log log;
    auto hold = ProbeCmd::make("hold", log);
    // The probe takes the fight queue and keeps it until result() is called, which gives the heal
    // something to wait behind.
    manager().addAsyncCmd(hold, CommandsQueue::FIGHT);
    deliver({named("heal")});
    deliver({named("oppWait")});
    // getSize counts the commands that wait, not the one that runs: hold is running and the heal
    // waits, so the size is 1 while the live count is 2.
    EXPECT_EQ(manager().getQueue("fight")->getSize(), 1) << "the heal; no command for oppWait";
    EXPECT_EQ(manager().liveCount(), 2u);
    auto after = ProbeCmd::make("after", log, true);
    manager().addSyncCmd(after, noFlags(), CommandsQueue::FIGHT);
    // Ending hold lets the queue run on in order: first the heal, which writes nothing to the log,
    // then "after", which finishes by itself.
    hold->result();
    // The heal's stand-in ends as it starts, releasing the queue.
    EXPECT_EQ(log, (Log{"start hold", "finish hold", "start after", "finish after"}));
    // Finished commands stay on the live list until the next update, so the count can be checked
    // only after one frame.
    manager().update(1.0f / 30);
    EXPECT_EQ(manager().liveCount(), 0u);
}

TEST_F(EventCommandsTest, FightEventsOutsideABattleAreNeverPlayedButBattlegroundOnesAre) {
    // With the battle not started, a fight event still makes a live command, which the next update
    // throws away without a queue having been made for it.
    FightModel::shared()->setStarted(false);
    deliver({named("fightInfo")});
    EXPECT_EQ(manager().getQueue("fight"), nullptr) << "never queued";
    EXPECT_EQ(manager().liveCount(), 1u);
    manager().update(1.0f / 30);
    EXPECT_EQ(manager().liveCount(), 0u) << "and not walked every frame after";

    deliver({named("bgInfo")});
    EXPECT_EQ(manager().liveCount(), 1u);
    manager().update(1.0f / 30);
    EXPECT_EQ(manager().liveCount(), 0u) << "played at once and dropped";
}

TEST_F(EventCommandsTest, AFightStateStartsTheBattleAndASeaFightStateAsksForItsView) {
    // Starting from a stopped battle makes the later check on getStarted prove that fightState
    // itself switched it on.
    FightModel::shared()->setStarted(false);
    struct Heard : EventListener {
        std::vector<int> codes;
        void onEvent(Evt evt, EventDispatcher*, EventData const&) override {
            codes.push_back(static_cast<int>(evt));
        }
    } onModel;
    FightModel::shared()->addEventListener(EvtFightStateLoading, &onModel);
    FightModel::shared()->addEventListener(EvtFightStateLoaded, &onModel);
    deliver({named("fightState")});
    EXPECT_TRUE(FightModel::shared()->getStarted());
    // The order matters as much as the codes: the loading notice (68) has to come before the
    // loaded one (73).
    EXPECT_EQ(onModel.codes, (std::vector<int>{68, 73}));
    // The listener lives on this test's stack while the fight model outlives it, so it must be
    // removed before the function ends or the model would keep a dangling pointer.
    FightModel::shared()->removeEventListener(EvtFightStateLoading, &onModel);
    FightModel::shared()->removeEventListener(EvtFightStateLoaded, &onModel);

    testing_support::HeardEvents heard({90});
    deliver({named("seaFightState")});
    EXPECT_EQ(heard.codes, (std::vector<int>{90})) << "scheduled as it starts";
}

TEST_F(EventCommandsTest, AHitAndAnAnimationPlayInTheQueueOfTheirTargetsDuel) {
    FightModel& model = *FightModel::shared();
    // Registers a fighter the way a message would: a record of type 49 goes through setUser, which
    // returns the stored fighter.
    auto const fighter = [&](int id, int team) {
        return model.getUsers().setUser(BaseEvent::construct(
            testing_support::object({{"id", id}, {"team", team}}), BaseEvent::Type{49}));
    };
    auto self = fighter(1, 1);
    auto enemy = fighter(2, 2);
    auto watched = fighter(3, 1);
    auto watchedOpp = fighter(4, 2);
    fighter(5, 2);
    model.setSelfUserId(1);
    model.setSelfInfo(self);
    self->setOppUser(enemy);
    watched->setOppUser(watchedOpp);
    // The observed fighter marks the second duel. Without this, fighter 4 would have an opponent
    // but no pair of queues of its own.
    model.setObsInfo(watched);
    auto pack = std::make_shared<BaseEvent::Events>();
    struct Case {
        int target;
        CommandsQueue::Names queues;
    };
    for (char const* name : {"damage", "addAnim"}) {
        // Target 2 is the opponent of the own fighter, so it goes to FPAIR1; target 4 is the
        // opponent of the observed fighter, so it goes to FPAIR2; target 5 is in neither duel and
        // falls back to the common fight queue.
        for (Case const& c : {Case{2, CommandsQueue::FPAIR1}, Case{4, CommandsQueue::FPAIR2},
                              Case{5, CommandsQueue::FIGHT}}) {
            auto event = EventFactory::construct(object({{"evt", name}, {"targetId", c.target}}));
            auto cmd = ServEvt::createEvent(name, event, pack);
            ASSERT_NE(cmd, nullptr) << name;
            EXPECT_EQ(cmd->getQueues(), c.queues) << name << " on " << c.target;
        }
    }
}

} // namespace
