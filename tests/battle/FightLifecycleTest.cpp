/*
 * Follows a battle from its state message through the modes of a round to its finish and results.
 * Messages are delivered through the fixture, and probe commands hold chosen queues, so a test can
 * tell what happens on arrival from what waits for its turn in the duel. Notices are read as codes
 * from the fight model and the bus. The fighters, model, clock and user results are shared between
 * the steps, so the tests reset what they change, and the mode commands read a clock that the
 * tests move by hand.
 */
#include "battle/BattleTestSupport.h"

#include "app/bus/Model.h"
#include "fight/commands/EventCommands.h"
#include "messages/EventFactory.h"
#include "messages/PlainEvents.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "user/FightResultsCL.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

using namespace battle_test;
using testing_support::object;

// Hears the given codes on the fight model, in order.
struct OnModel : EventListener {
    explicit OnModel(std::vector<int> const& listen) : listened(listen) {
        for (int code : listened)
            FightModel::shared()->addEventListener(static_cast<Evt>(code), this);
    }
    // Takes the listener off again for each code it was added for. The fight model outlives the
    // tests, so a listener left on it would be called after its end.
    ~OnModel() override {
        for (int code : listened)
            FightModel::shared()->removeEventListener(static_cast<Evt>(code), this);
    }
    void onEvent(Evt evt, EventDispatcher*, EventData const&) override {
        codes.push_back(static_cast<int>(evt));
    }
    // Kept as a copy because the destructor needs the same codes, and the list given to the
    // constructor may be a temporary.
    std::vector<int> listened;
    std::vector<int> codes;
};

// The clock is handed over as a plain function, which cannot carry state of its own, so the time
// it reports lives outside it.
long long fakeMicros = 0;
long long fakeClock() {
    return fakeMicros;
}

class FightLifecycleTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        manager();
        Model::sharedInstance()->clear();
        fakeMicros = 0;
        // Set before any message is delivered, so the mode commands take both their arrival and
        // their start from the same hand-moved time.
        FightModeCmd::setClock(&fakeClock);
        FightModel& model = *FightModel::shared();
        self = fighter(1, 1);
        enemy = fighter(2, 2);
        model.setSelfUserId(1);
        model.setSelfInfo(self);
        // Pairs the two fighters, which makes the modes of fighter 1 play in the near duel and not
        // as those of a stranger.
        self->setOppUser(enemy);
    }
    void TearDown() override {
        FightModeCmd::setClock(nullptr);
        Model::sharedInstance()->clear();
        BattleFixture::TearDown();
    }
    static std::shared_ptr<FightUserVO> fighter(int id, int team) {
        return FightModel::shared()->getUsers().setUser(
            BaseEvent::construct(object({{"id", id}, {"team", team}}), BaseEvent::Type{49}));
    }

    std::shared_ptr<FightUserVO> self;
    std::shared_ptr<FightUserVO> enemy;
};

TEST_F(FightLifecycleTest, TheOwnModesPlayAtOnceOrInTheDuelAndAPairChangeAfterKeepsThemQuiet) {
    Log log;
    // A cast still playing in the duel's queues.
    auto cast = ProbeCmd::make("cast", log);
    manager().addAsyncCmd(cast, CommandsQueue::FPAIRS);
    // Keeps the common fight queue busy for the whole test; the mode of fighter 7 at the end has
    // to stay waiting behind it.
    manager().addAsyncCmd(ProbeCmd::make("fight step", log), CommandsQueue::FIGHT);

    OnModel heard({36, 37});
    deliver({pushed(object({{"evt", "attackWait"}, {"persId", 1}, {"remained", 20}}))});
    EXPECT_EQ(heard.codes, (std::vector<int>{36})) << "urgent: ahead of the queued cast";
    EXPECT_EQ(FightModel::shared()->getNearPairMode(), AttackWait::kType);
    EXPECT_EQ(self->getActive(), 0);

    heard.codes.clear();
    // Both events come in one message, with the pair change after the mode. The command looks
    // through its message for such a follower, which is why it gets the whole pack.
    deliver({pushed(object({{"evt", "attackNow"}, {"persId", 1}, {"remained", 20}})),
             pushed(object({{"evt", "pairChange"}, {"oppId", 3}}))});
    EXPECT_TRUE(heard.codes.empty()) << "waits in the duel behind the cast";
    // Releasing the cast lets the waiting mode run. It still sets the pair mode and makes the
    // fighter active; only the notice is left out.
    cast->result();
    EXPECT_TRUE(heard.codes.empty()) << "a new opponent follows: no mode notice";
    EXPECT_EQ(FightModel::shared()->getNearPairMode(), AttackNow::kType);
    EXPECT_EQ(self->getActive(), 1);

    // A pair change before the own event does not count; another fighter's
    // mode changes the distant pair only.
    heard.codes.clear();
    // The same two events in the other order: nothing follows the mode now, so its notice is sent.
    // The single 36 also shows that fighter 7's mode has not played.
    deliver({pushed(object({{"evt", "pairChange"}, {"oppId", 3}})),
             pushed(object({{"evt", "attackNow"}, {"persId", 1}, {"remained", 20}}))});
    deliver({pushed(object({{"evt", "attackNow"}, {"persId", 7}}))});
    EXPECT_EQ(heard.codes, (std::vector<int>{36})) << "another fighter's waits in fight";
}

TEST_F(FightLifecycleTest, TheTimeAModeWaitedIsTakenOffTheRoundAndItsHpAndMpAreTakenOver) {
    // Sends the same mode each time and lets it wait behind a hold for the given time, then
    // returns the round time that was set when it finally started.
    auto roundAfter = [&](long long waitedMicros) {
        fakeMicros = 1000;
        Log log;
        auto hold = ProbeCmd::make("hold", log);
        manager().addAsyncCmd(hold, CommandsQueue::FPAIR1);
        deliver({pushed(object(
            {{"evt", "attackNow"}, {"persId", 1}, {"remained", 30}, {"hp", 40}, {"mp", 9}}))});
        // The clock moves after the message has arrived and before the hold ends, so the whole
        // step counts as waiting time.
        fakeMicros += waitedMicros;
        hold->result();
        return FightModel::shared()->getRoundTime();
    };
    double const prompt = roundAfter(0);
    double const late = roundAfter(2500000);
    // 2500000 microseconds are 2.5 seconds. Comparing two runs, one of them without a wait,
    // cancels whatever else goes into the round time.
    EXPECT_NEAR(prompt - late, 2.5, 1e-6);
    EXPECT_EQ(self->getHp(), 40);
    EXPECT_EQ(self->getMp(), 9);
}

TEST_F(FightLifecycleTest, AFinishHoldsTheDuelsAtOnceThenPosesTheLivingWinnersOrLeaves) {
    // The own fighter is on team 1, so winner 1 means that he won. He is posed only if he is also
    // alive and the battle is not left automatically.
    struct Case {
        char const* what;
        bool autoExit;
        int selfDead;
        int winner;
        bool posed;
    } const cases[] = {
        {"a living winner", false, 0, 1, true},
        {"a dead winner", false, 1, 1, false},
        {"a loser", false, 0, 2, false},
        {"auto exit", true, 0, 1, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        FightModel& model = *FightModel::shared();
        // The finish of the previous row has set this flag on the shared model; without the reset,
        // the check on arrival would pass by itself.
        model.setPrepareFinish(false);
        model.setAutoExitAfterFinish(c.autoExit);
        self->setDead(c.selfDead);
        Log log;
        // "main" is held, so a victory pose stays queued where it shows.
        auto hold = ProbeCmd::make("hold", log);
        manager().addAsyncCmd(hold, CommandsQueue::MAIN);
        auto fpair = ProbeCmd::make("duel", log);
        // Holds the first duel, so the finish command has to wait and its effect on arrival (59)
        // can be seen apart from its effect when it plays (35, 75).
        manager().addAsyncCmd(fpair, CommandsQueue::FPAIR1);

        OnModel heard({59, 35, 75});
        testing_support::HeardEvents onBus({365});
        deliver({pushed(object({{"evt", "fightFinish"}, {"winnerTeam", c.winner}}))});
        EXPECT_EQ(heard.codes, (std::vector<int>{59})) << "on arrival";
        EXPECT_TRUE(model.getPrepareFinish());
        // Ending the duel's command lets the finish play, which sends the remaining two notices
        // and stores the winner.
        fpair->result();
        EXPECT_EQ(heard.codes, (std::vector<int>{59, 35, 75}));
        EXPECT_EQ(model.getFightFinishVO().getWinnerTeam(), c.winner);
        EXPECT_EQ(manager().getQueue("main")->getSize(), c.posed ? 1 : 0);
        // With auto exit the battle is left through a notice on the bus, 365, and no pose is
        // queued; the other rows must not send it.
        EXPECT_EQ(onBus.drain(), c.autoExit ? std::vector<int>{365} : std::vector<int>{});
        // The hold in "main" is not ended in the loop, so the manager is cleared to give the next
        // row empty queues.
        manager().clear();
    }
    self->setDead(0);
}

TEST_F(FightLifecycleTest, AResultIsKeptForTheWindowAndTheStateRestartsTheBattle) {
    // A copy, not a reference: the test adds a result to the shared user, and the last line of the
    // test puts the earlier results back.
    FightResultsCL const kept = World::sharedInstance().user().getMutableFightResults();
    // A value other than 0, so that the later check shows that the result event resets the lag.
    FightModel::shared()->setAnimLag(700);
    OnModel heard({68, 73, 76});
    // The results have to be taken even when the battle is already over, unlike fight events that
    // are dropped outside one.
    FightModel::shared()->setStarted(false);
    deliver({pushed(object({{"evt", "fightResults"}, {"fightId", "f-9"}, {"exp", 12}}))});
    EXPECT_EQ(heard.codes, (std::vector<int>{76})) << "after the battle too";
    EXPECT_EQ(World::sharedInstance().user().getMutableFightResults().getResult("f-9").getExp(),
              12);
    EXPECT_EQ(FightModel::shared()->getAnimLag(), 0.0f);
    // The state message starts the battle again from the stopped state, and its two notices come
    // after the one for the result.
    deliver({pushed(object({{"evt", "fightState"}}))});
    EXPECT_EQ(heard.codes, (std::vector<int>{76, 68, 73}));
    EXPECT_TRUE(FightModel::shared()->getStarted());
    World::sharedInstance().user().getMutableFightResults() = kept;
}

} // namespace
