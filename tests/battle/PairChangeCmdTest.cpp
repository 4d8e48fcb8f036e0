// A pair change runs its escapes, then its entries, each phase's steps
// together; and the steps that wait for a figure are cut by their time.
#include "battle/BattleModelSupport.h"
#include "battle/BattleTestSupport.h"

#include "app/bus/Model.h"
#include "battle/ArenaPort.h"
#include "battle/commands/MountDieCmd.h"
#include "fight/commands/EventCommands.h"
#include "messages/EventFactory.h"
#include "messages/PlainEvents.h"

namespace {

using namespace battle_test;
using battle_model_test::Recorder;
using testing_support::object;

// A figure whose mount death never reports.
class SilentChar : public ArenaChar {
public:
    void startStun() override {}
    void stopStun() override {}
    // Stores the callback instead of calling it, so the test can let the time limit pass first and
    // send the report afterwards.
    void mountDie(std::function<void()> done) override { pending = std::move(done); }
    std::function<void()> pending;
};

// The player's fighter 1 faces fighter 2 of the other team. The tests replace, remove or repeat
// that opponent and read the order of the codes sent.
class PairChangeCmdTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        manager();
        Model::sharedInstance()->clear();
        self = fighter(1, 1);
        enemy = fighter(2, 2);
        model().setSelfUserId(1);
        model().setSelfUserTeam(1);
        model().setOwnerInfo(self);
        model().setSelfInfo(self);
        self->setOppUser(enemy);
    }
    void TearDown() override {
        Model::sharedInstance()->clear();
        BattleFixture::TearDown();
    }
    static FightModel& model() { return *FightModel::shared(); }
    static std::shared_ptr<FightUserVO> fighter(int id, int team) {
        return model().getUsers().setUser(
            BaseEvent::construct(object({{"id", id}, {"team", team}}), BaseEvent::Type{49}));
    }

    std::shared_ptr<FightUserVO> self;
    std::shared_ptr<FightUserVO> enemy;
};

TEST_F(PairChangeCmdTest, ADeadLeavingEnemyThatWasWatchedEndsBothPhasesInsideTheirSteps) {
    enemy->setDead(1);
    model().setObsInfo(enemy);
    Log log;
    // The probe waits in FPAIR1 behind the pair change. That it starts and finishes shows that the
    // pair change has let go of the queue.
    auto after = ProbeCmd::make("after", log, true);
    Recorder heard(model(), {47, 52, 53});
    // The new opponent has to come first, because the pair change names it by id 3 alone.
    deliver({pushed(object({{"evt", "oppNew"}, {"persId", 1}, {"id", 3}, {"team", 2}})),
             pushed(object({{"evt", "pairChange"}, {"oppId", 3}}))});
    manager().addSyncCmd(after, noFlags(), CommandsQueue::FPAIR1);
    EXPECT_EQ(heard.codes, (std::vector<int>{47})) << "one enter phase";
    ASSERT_NE(model().getEnemyInfo(), nullptr);
    EXPECT_EQ(model().getEnemyInfo()->getId(), 3);
    EXPECT_TRUE(enemy->getNeedEnter()) << "the escape's end";
    EXPECT_EQ(log, (Log{"start after", "finish after"})) << "the duel goes on";
}

TEST_F(PairChangeCmdTest, LosingTheOpponentSetsThePlayerWaitingAndTheSameOneChangesNothing) {
    Recorder heard(model(), {47, 52, 53});
    // An opponent id of 0 means that there is none, so the enemy entry becomes null and the
    // waiting mode is set.
    deliver({pushed(object({{"evt", "pairChange"}, {"oppId", 0}}))});
    EXPECT_EQ(model().getEnemyInfo(), nullptr);
    EXPECT_EQ(model().getNearPairMode(), OppWait::kType);
    EXPECT_EQ(heard.codes, (std::vector<int>{53, 47, 53})) << "again once it has ended";

    heard.reset();
    // The first half removed the opponent. It is put back so that id 2 names the current one and
    // no escape or entry is needed.
    self->setOppUser(enemy);
    self->setActive(1);
    // Built by hand instead of delivered, so the queues and the synchro flag can be read before
    // the command runs.
    auto const event = EventFactory::construct(object({{"evt", "pairChange"}, {"oppId", 2}}));
    auto cmd = ServEvt::createEvent("pairChange", event, nullptr);
    EXPECT_EQ(cmd->getQueues(), (CommandsQueue::Names{"fight", "fpair1", "fpair2"}));
    EXPECT_FALSE(cmd->getSynchro());
    manager().addSyncCmd(cmd, noFlags(), {});
    EXPECT_TRUE(cmd->getResulted());
    EXPECT_EQ(model().getEnemyInfo(), enemy);
    // With the player active the list ends in 52, where the waiting player above got 53.
    EXPECT_EQ(heard.codes, (std::vector<int>{47, 52})) << "no step; the player acts";
}

// A watched pair's change takes the second pair queue only. With nobody watched it finishes
// without sending 47, and the queue is not held up.
TEST_F(PairChangeCmdTest, AnObservedOpponentWhileNobodyIsWatchedEndsAtOnce) {
    Recorder heard(model(), {47});
    auto const event =
        EventFactory::construct(object({{"evt", "pairChange"}, {"oppId", 2}, {"obsOppId", 4}}));
    auto cmd = ServEvt::createEvent("pairChange", event, nullptr);
    EXPECT_EQ(cmd->getQueues(), CommandsQueue::FPAIR2);
    manager().addSyncCmd(cmd, noFlags(), {});
    EXPECT_TRUE(cmd->getResulted());
    EXPECT_TRUE(heard.codes.empty());
}

TEST_F(PairChangeCmdTest, AMountDeathThatNeverReportsIsCutAfterFiveSecondsAndStillTold) {
    auto figure = std::make_shared<SilentChar>();
    enemy->setChar(figure);
    enemy->setMountVO(std::make_shared<FightMountVO>());
    auto cmd = MountDieCmd::create(enemy);
    // The level shown is that of a freshly made mount, which is 0.
    EXPECT_EQ(cmd->getName(), "mountDie (id=2 lvl=0)");
    EXPECT_EQ(cmd->getQueues(), CommandsQueue::FPAIR1);
    Recorder heard(model(), {43});
    manager().addAsyncCmd(cmd, {});
    ASSERT_TRUE(figure->pending) << "playing";
    // 140 frames at 30 a second are about 4.67 seconds, just short of the limit. The 20 frames
    // that follow bring it to about 5.33 seconds, just past it.
    for (int frame = 0; frame < 140; ++frame) manager().update(1.0f / 30);
    EXPECT_FALSE(cmd->getResulted());
    for (int frame = 0; frame < 20; ++frame) manager().update(1.0f / 30);
    EXPECT_TRUE(cmd->getResulted());
    // Being cut has the same outcome as a normal end: the mount is removed and 43 is sent with the
    // fighter's id.
    EXPECT_EQ(enemy->getMountVO(), nullptr);
    ASSERT_EQ(heard.codes, (std::vector<int>{43}));
    EXPECT_EQ(heard.intAt(0, "persId"), 2);
    // The figure may keep the callback longer than the command needs it, so a call after the end
    // must not send 43 a second time.
    figure->pending(); // a late report changes nothing
    EXPECT_EQ(heard.codes.size(), 1u);
    enemy->setChar(nullptr);

    model().setStarted(false);
    EXPECT_EQ(MountDieCmd::create(enemy)->getName(), "") << "outside a battle";
}

} // namespace
