// Who fights, from the server: the whole list, packed rates, removals, the
// first foes and allies of a kind, observed fighters, opponents stored ahead.
#include "battle/BattleModelSupport.h"
#include "battle/BattleTestSupport.h"

#include "app/bus/Model.h"
#include "fight/commands/EventCommands.h"
#include "messages/EventFactory.h"

namespace {

using namespace battle_test;
using battle_model_test::Recorder;
using testing_support::dense;
using testing_support::object;

class FighterListCmdsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        manager();
        // The shared model outlives a single test, so it is cleared before and after each one to
        // keep their states apart.
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        Model::sharedInstance()->clear();
        BattleFixture::TearDown();
    }
    static FightModel& model() { return *FightModel::shared(); }
    // Goes through setUser, so an id already in the collection is updated and a new one is added.
    // The two named arguments overwrite an id or team given in the extra fields.
    static std::shared_ptr<FightUserVO> fighter(int id, int team, core::Amf extra = object({})) {
        extra["id"] = id;
        extra["team"] = team;
        return model().getUsers().setUser(BaseEvent::construct(extra, BaseEvent::Type{49}));
    }
    // Makes a fighter the player's own. The id, the team, the owner and the self info are set
    // together so that they agree whichever of them the code under test reads.
    static void controlled(std::shared_ptr<FightUserVO> const& self) {
        model().setSelfUserId(self->getId());
        model().setSelfUserTeam(self->getTeam());
        model().setOwnerInfo(self);
        model().setSelfInfo(self);
    }
    // Sends one record as a pushed server message. The namespace has to be written out because
    // this member hides the function of the same name.
    static void deliver(core::Amf const& record) { battle_test::deliver({pushed(record)}); }
};

TEST_F(FighterListCmdsTest, PackedRatesHoldHpInTheLowSevenBitsAndMpInTheNextSeven) {
    // Raw values, not cut to 100. 6500 is 50 * 128 + 100, which gives 50 and 100. 16384 is 128 *
    // 128, the first bit above both fields, so it is dropped and 5 remains. In -1 every bit is
    // set, so both fields read 127.
    struct Case {
        int value;
        int hp;
        int mp;
    } const cases[] = {
        {6500, 100, 50}, {0, 0, 0}, {127 + 127 * 128, 127, 127}, {16384 + 5, 5, 0}, {-1, 127, 127},
    };
    for (Case const& c : cases) {
        PackedRates const rates = unpackRates(c.value);
        EXPECT_EQ(rates.hp, c.hp) << c.value;
        EXPECT_EQ(rates.mp, c.mp) << c.value;
    }
}

TEST_F(FighterListCmdsTest, TheListStateSetsRatesAndDeathOfFightersShownWithoutRealHp) {
    // 50 of 100 gives a real rate of 50, which the 0 sent for id 1 below must not replace.
    auto self = fighter(1, 1, object({{"hp", 50}, {"maxHp", 100}}));
    controlled(self);
    self->calcHpMpRate();
    auto far = fighter(7, 2);
    auto dying = fighter(8, 2);
    // A rate above 0 is needed first, because the death is recognised by the fall to 0.
    dying->setHpRate(40);
    auto reviving = fighter(9, 1);
    reviving->setDead(1);
    Recorder changed(*far, {39});
    // The keys are fighter ids and the values packed rates, as numbers or as text. 128 * 20 has
    // empty low bits, so fighter 8 gets 0 hit points and 20 mana. Id 42 has no fighter and the
    // last two keys are not ids; they must not upset the entries beside them.
    deliver(object({{"evt", "persListState"},
                    {"7", "6500"},
                    {"8", 128 * 20},
                    {"9", 3},
                    {"1", 0},
                    {"42", 6500},
                    {"not a number", 6500},
                    {"3x", "junk"}}));
    EXPECT_EQ(far->getHpRate(), 100);
    EXPECT_EQ(far->getMpRate(), 50);
    // Both rates of fighter 7 change, yet it reports a single 39.
    EXPECT_EQ(changed.codes, (std::vector<int>{39}));
    EXPECT_EQ(dying->getDead(), 1) << "its rate fell to 0";
    EXPECT_EQ(dying->getMpRate(), 20);
    EXPECT_EQ(reviving->getDead(), 0) << "its rate rose from 0";
    EXPECT_EQ(self->getHpRate(), 50) << "the player's own keeps his real rate";
}

TEST_F(FighterListCmdsTest, ARemovedFighterLeavesItsTargetAndObservationThenEvt89) {
    auto self = fighter(1, 1);
    controlled(self);
    auto target = fighter(5, 2);
    auto watched = fighter(6, 1);
    model().setTrgEnemyInfo(target);
    model().setObsInfo(watched);
    Recorder heard(model(), {41, 42, 89});
    // With "delete" set the fighter leaves the collection, and as the current target it is cleared
    // from the model first: 41, then 89.
    deliver(object({{"evt", "persListRemove"}, {"id", 5}, {"delete", true}}));
    EXPECT_EQ(model().getUsers().getUser(5), nullptr);
    EXPECT_EQ(model().getTrgEnemyInfo(), nullptr);
    // This record is merged like any other, so the nick arrives along with the unbound mark. The
    // observation ends with 42 before the closing 89.
    deliver(object({{"evt", "persListRemove"}, {"id", 6}, {"nick", "gone"}}));
    ASSERT_NE(model().getUsers().getUser(6), nullptr) << "kept, without \"delete\"";
    EXPECT_EQ(watched->getUnbound(), 1);
    EXPECT_EQ(watched->getNick(), "gone");
    EXPECT_EQ(model().getObsInfo(), nullptr);
    // No fighter has this id, and 89 is still sent, which makes the last code in the list.
    deliver(object({{"evt", "persListRemove"}, {"id", 77}}));
    EXPECT_EQ(heard.codes, (std::vector<int>{41, 89, 42, 89, 89}));
}

TEST_F(FighterListCmdsTest, TheFirstHumanFoeMakesAPvpAndTheFirstHumanAllyATeamBattleOnce) {
    controlled(fighter(1, 1));
    Recorder heard(model(), {34, 38});
    deliver(object({{"evt", "persListChange"}, {"id", 4}, {"team", 2}, {"bot", 1}}));
    EXPECT_TRUE(heard.codes.empty()) << "a bot counts for neither";
    // Were the team taken over, the player would change sides and the foes below would count as
    // allies.
    deliver(object({{"evt", "persListChange"}, {"id", 1}, {"team", 2}}));
    EXPECT_EQ(model().getUsers().getUser(1)->getTeam(), 1) << "the player's own id: no change";
    // Ids 5 and 6 are foes, 15 and 16 allies. The first pass sends 38 for the foe and 34 for the
    // ally; the second finds both flags set and sends nothing.
    for (int id : {5, 6}) {
        deliver(object({{"evt", "persListChange"}, {"id", id}, {"team", 2}}));
        deliver(object({{"evt", "persListChange"}, {"id", id + 10}, {"team", 1}}));
    }
    EXPECT_EQ(heard.codes, (std::vector<int>{38, 34}));
    EXPECT_TRUE(model().getPvp());
    EXPECT_TRUE(model().getTeamBattle());
}

// The same list is delivered twice, first with no fighter of the player set, then with one that
// the list does not name.
TEST_F(FighterListCmdsTest, TheListIsRebuiltAroundThePlayersFighterAndNeedsNone) {
    Recorder heard(model(), {50, 85});
    auto const list =
        object({{"evt", "persList"},
                {"fightGraphPointId", 4},
                {"persList",
                 dense({object({{"id", 2}, {"team", 2}}), object({{"id", 3}, {"team", 1}})})}});
    // In the collection but not in the list, so the rebuild has to drop it.
    fighter(9, 2);
    deliver(list);
    EXPECT_EQ(model().getUsers().getUser(9), nullptr);
    EXPECT_NE(model().getUsers().getUser(3), nullptr);
    auto self = fighter(1, 1);
    controlled(self);
    deliver(list);
    // Compared by pointer: the player's fighter survives as the same object although the list
    // leaves it out, and takes the graph point 4 sent with the list.
    EXPECT_EQ(model().getUsers().getUser(1), self);
    EXPECT_EQ(self->getFightGraphPointId(), 4);
    EXPECT_EQ(heard.codes, (std::vector<int>{50, 85, 50, 85}));
}

TEST_F(FighterListCmdsTest, ObservedFightersOpponentsTargetsAndStandsFollowTheServer) {
    auto self = fighter(1, 1);
    controlled(self);
    auto enemy = fighter(2, 2);
    // Makes fighter 2 the other half of the player's duel. The changeStand for 2 counts because of
    // it, while the one for 6, who is merely observed, adds no code.
    self->setOppUser(enemy);
    Recorder heard(model(), {45, 47, 84, 87});
    deliver(object({{"evt", "obsNew"}, {"id", 6}, {"team", 1}, {"nick", "w"}}));
    ASSERT_NE(model().getObsInfo(), nullptr);
    EXPECT_EQ(model().getObsInfo()->getNick(), "w");
    deliver(object({{"evt", "viewChange"}, {"id", 6}, {"nick", "v"}}));
    EXPECT_EQ(model().getObsInfo()->getNick(), "v");
    deliver(object({{"evt", "changeStand"}, {"targetId", 2}, {"stand", 3}}));
    deliver(object({{"evt", "changeStand"}, {"targetId", 6}, {"stand", 3}}));
    EXPECT_EQ(heard.codes, (std::vector<int>{87, 47, 84, 45})) << "a stand of the own duel only";

    // The id belongs to a fighter already held, so the target must be that same object and not a
    // second one built from the record.
    deliver(object({{"evt", "trgNew"}, {"persId", 2}, {"id", 2}, {"team", 2}}));
    EXPECT_EQ(model().getTrgEnemyInfo(), enemy);

    // Stored on arrival, even outside a battle.
    model().setStarted(false);
    // Here persId names the fighter that keeps the record and id the opponent it describes, so it
    // is looked up on fighter 1 under 3.
    deliver(object({{"evt", "oppNew"}, {"persId", 1}, {"id", 3}, {"team", 2}}));
    auto const stored = self->getOppDataById(3);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(static_cast<int>(stored->getAmf()["team"]), 2);
}

TEST_F(FighterListCmdsTest, TheDragonsRecordBecomesThePlayersFighterAtOnce) {
    auto self = fighter(1, 1);
    controlled(self);
    Log log;
    // Occupies the FIGHT queue through both deliveries. A change that waited its turn behind it
    // would not be there yet when the checks in the loop run.
    manager().addAsyncCmd(ProbeCmd::make("hold", log), CommandsQueue::FIGHT);
    Recorder heard(model(), {82, 47});
    // Both event names lead to the same state. The second starts with fighter 5 already the
    // player's and still sends 82 and 47.
    for (char const* name : {"dragon", "persDragonInfo"}) {
        deliver(object({{"evt", name}, {"id", 5}, {"team", 1}}));
        ASSERT_EQ(model().getSelfUserId(), 5) << name;
        EXPECT_EQ(model().getSelfInfoShared()->getSummonedDragonId(), 5);
        EXPECT_TRUE(model().getSelfInfoShared()->getSwitchedToDragon());
    }
    EXPECT_EQ(heard.codes, (std::vector<int>{82, 47, 82, 47})) << "past the held queue";
}

} // namespace
