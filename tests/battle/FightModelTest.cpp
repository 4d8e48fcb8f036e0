// The fight model fed from server data: a whole battle state delivered as a
// pushed event, the header flags, targets, the observed fighter, pair
// modes, rounds, the reset, a duel let go by the reset, the belt counts of
// the own record, and the expressions' way to the fighters.
#include "battle/BattleModelSupport.h"

#include "app/bus/Model.h"
#include "app/screen/ScreenPort.h"
#include "battle/BattleEvents.h"
#include "battle/FightMountVO.h"
#include "expressions/ExpressionSubjects.h"
#include "fight/commands/EventCommands.h"
#include "fight/commands/FightCommands.h"
#include "messages/EventFactory.h"
#include "network/commands/GameCommands.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <climits>

namespace {

using namespace battle_model_test;

// Delivers one pushed event the way the session does: Evt 18 on Model.
void deliver(std::shared_ptr<BaseEvent> const& event) {
    // The pack holds the event as its one entry, so a listener gets both the event and the group
    // it came in.
    auto pack = std::make_shared<BaseEvent::Events>(BaseEvent::Events{event});
    Model::sharedInstance()->scheduleEvent(EvtServerEvent,
                                           EventData{{"evt", event}, {"pack", pack}});
    // The call above just queues the event; this one makes Model dispatch it, and the tests read
    // the fight model as soon as deliver returns.
    Model::sharedInstance()->update(0);
}

// Creates the shared CommandsManager after the fight commands are installed, so that events pushed
// by deliver reach the model. Teardown runs the other way round and leaves the base fixture for
// last.
class FightModelTest : public BattleModelFixture {
protected:
    void SetUp() override {
        BattleModelFixture::SetUp();
        Morvik::Fight::install();
        CommandsManager::shared(); // listening on Model from now on
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        Model::sharedInstance()->clear();
        CommandsManager::shared()->clear();
        Morvik::Fight::uninstall();
        BattleModelFixture::TearDown();
    }

    // A battle of the player (1, team 1) as his dragon (4) against 2, with
    // another player (3) on his side.
    static core::Amf battleState() {
        // Fighter 1 has hp 10 in persList and 20 in persSelf, which lets a test tell which record
        // has the last word. In spellCd, group 2 is one the model knows and group 9 is not.
        return object({
            {"evt", "fightState"},
            {"id", "f-1"},
            {"title", "Arena"},
            {"areaId", 12},
            {"persList",
             dense({object({{"id", 1}, {"team", 1}, {"hp", 10}}),
                    object({{"id", 2}, {"team", 2}, {"bot", 1}}), object({{"id", 3}, {"team", 1}}),
                    object({{"id", 4}, {"team", 1}, {"bot", 1}})})},
            {"dragon", object({{"id", 4}, {"team", 1}, {"hp", 30}})},
            {"persDragon", object({{"id", 4},
                                   {"team", 1},
                                   {"dmg", 7},
                                   {"pairState", object({{"opp", object({{"id", 2}, {"team", 2}})},
                                                         {"remained", 20.0}})}})},
            {"persSelf", object({{"id", 1},
                                 {"team", 1},
                                 {"hp", 20},
                                 {"summonedDragonId", 4},
                                 {"switchedToDragon", true},
                                 {"spellCd", object({{"2", 3}, {"9", 5}})}})},
        });
    }
};

// One event fills the header, four fighters, the own records and the pair. persSelf says the
// player switched to dragon 4, so 4 becomes the controlled fighter and 1 its owner. Code 63 is
// expected four times, matching the four entries of persList.
TEST_F(FightModelTest, AFightStateLoadsTheBattleWithItsEventsInOrder) {
    // Code 57 is listened for but absent from the expected list, so the check also proves that
    // this load does not send it.
    Recorder heard(model(), {68, 63, 57, 34, 73});
    auto event = EventFactory::construct(battleState());
    ASSERT_TRUE(event);
    event->setEvtTime(100.0);
    event->setEvtId(2);
    deliver(event);

    EXPECT_EQ(heard.codes, (std::vector<int>{68, 63, 63, 63, 63, 34, 73}));
    FightModel const& fight = model();
    EXPECT_TRUE(fight.inFight());
    EXPECT_EQ(fight.getId(), "f-1");
    EXPECT_EQ(fight.getAreaId(), 12);
    ASSERT_TRUE(fight.getSelfInfoShared());
    ASSERT_TRUE(fight.getOwnerInfo());
    EXPECT_EQ(fight.getSelfInfoShared()->getId(), 4) << "the dragon is controlled";
    EXPECT_EQ(fight.getOwnerInfo()->getId(), 1) << "the character owns it";
    EXPECT_EQ(fight.getSelfUserId(), 4);
    // Both values arrive in persSelf, the record of fighter 1, yet must be readable on the
    // controlled fighter 4.
    EXPECT_EQ(fight.getSelfInfoShared()->getSummonedDragonId(), 4);
    EXPECT_TRUE(fight.getSelfInfoShared()->getSwitchedToDragon());
    EXPECT_EQ(fight.getOwnerInfo()->getHp(), 20) << "the own record restates the list's";
    EXPECT_EQ(fight.getSelfInfoShared()->getHp(), 30);
    EXPECT_EQ(fight.getFullDamage(), 7);
    EXPECT_TRUE(fight.getTeamBattle());
    EXPECT_EQ(fight.getSpellGroupRound(2), 3) << "from spellCd";
    EXPECT_EQ(fight.getSpellGroupRound(9), 0) << "a group the templates lack";
    ASSERT_TRUE(fight.getEnemyInfo());
    EXPECT_EQ(fight.getEnemyInfo()->getId(), 2);
    EXPECT_EQ(fight.getNearPairMode(), BaseEvent::Type{26});
    // The 20.0 of remained is a span, while the model keeps a moment: the current time plus 20.0.
    // The comparison holds if the clock reads the same here as it did during the load.
    EXPECT_DOUBLE_EQ(fight.getRoundTime(), Morvik::Network::Default::getTime() + 20.0);
    auto const enemy = fight.getUsers().getUser(2);
    EXPECT_DOUBLE_EQ(fight.getUsers().getUser(3)->getData()->getEvtTime(), 100.0)
        << "the list's fighters keep the message's stamp";
    EXPECT_EQ(fight.getUsers().getUser(3)->getData()->getEvtId(), 2);
}

// Counts the spell bar's refreshes; every other request is dropped.
class SpellBarScreen : public ScreenPort {
public:
    void showAlert(std::string const&, std::string const&, std::list<GUIAlertButtonWithTag> const&,
                   bool, bool, std::function<void()> const&) override {}
    void showLoader(std::string const&) override {}
    void hideLoader() override {}
    void detachCurrentWithIME() override {}
    void resetForLogin() override {}
    void addMainGuiAction(int, Evt) override {}
    void refreshPersSelfSpells() override { ++refreshes; }
    int refreshes = 0;
};

// Item a starts with 1 in the bag and 9 in moroksBelt, and the record gives 4 and 0. Both places
// take the new count, zero included, and the two changes cost one refresh.
TEST_F(FightModelTest, TheOwnRecordBringsTheBagsCountsToItsSpellSourcesAndRefreshesOnce) {
    auto screen = std::make_shared<SpellBarScreen>();
    auto const previous = ScreenPort::current();
    ScreenPort::install(screen);
    Bag& bag = World::sharedInstance().user().getBag();
    bag.getItems()["a"] =
        ItemData(object({{"id", "a"}, {"place", object({{"bag", 1}, {"moroksBelt", 9}})}}));
    bag.getItems()["b"] = ItemData(object({{"id", "b"}, {"place", object({{"bag", 2}})}}));
    auto src = [](int type, int cnt) { return object({{"srcType", type}, {"cnt", cnt}}); };
    model().selfInfoData(object(
        {{"id", 1},
         {"team", 1},
         {"spells", object({{std::to_string(kBagSrc), object({{"a", src(kBagSrc, 4)}})},
                            {std::to_string(kMoroksSrc), object({{"a", src(kMoroksSrc, 0)}})},
                            {std::to_string(kPersonalSrc),
                             object({{"7", object({{"itemTplId", 70}})}})}})}}));
    EXPECT_EQ(bag.getItems()["a"].getPlaceCount("bag"), 4);
    EXPECT_EQ(bag.getItems()["a"].getPlaceCount("moroksBelt"), 0);
    EXPECT_EQ(bag.getItems()["b"].getPlaceCount("bag"), 2) << "not among the sources";
    EXPECT_EQ(screen->refreshes, 1);
    EXPECT_EQ(model().getSpellMap().count("a"), 1u);
    EXPECT_EQ(model().getSelfInfoShared()->getResurrectItemTplId(), 70);

    // A count far below the bag's saturates instead of wrapping into a rise.
    model().selfInfoData(object(
        {{"id", 1},
         {"spells", object({{std::to_string(kBagSrc), object({{"a", src(kBagSrc, INT_MIN)}})}})}}));
    // The bag count is 4 before this record, and INT_MIN - 4 does not fit an int: wrapped round it
    // would be 2147483644, a huge rise. The check asks for a negative value, not an exact one.
    EXPECT_LT(bag.getItems()["a"].getPlaceCount("bag"), 0);
    EXPECT_EQ(screen->refreshes, 2);
    bag.getItems().clear();
    ScreenPort::install(previous);
}

TEST_F(FightModelTest, ClosedIsMinusOneForTrueOrACountElseZero) {
    struct Case {
        core::Amf value;
        int closed;
    } const cases[] = {{true, -1}, {1, -1}, {7, -1}, {false, 0}, {0, 0}, {"abc", 0}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.value.dump());
        // Neither outcome is 5, so a key that was ignored would show up as a leftover 5.
        model().setClosed(5);
        model().deserialize(object({{"closed", c.value}}));
        EXPECT_EQ(model().getClosed(), c.closed);
    }
    model().deserialize(object({{"title", "kept"}}));
    EXPECT_EQ(model().getClosed(), 0) << "an absent key changes nothing";
}

// The record's team is compared with that of the controlled fighter, 1 here: team 2 fills the
// enemy target and team 1 the ally target. A persId of 0 empties the slot of the named team.
TEST_F(FightModelTest, ATargetRecordSetsOrClearsTheTargetOfItsTeam) {
    auto self = fighter(object({{"id", 1}, {"team", 1}}));
    controlled(self);
    Recorder heard(model(), {41, 86});
    model().trgInfoData(object({{"persId", 2}, {"id", 2}, {"team", 2}}), false);
    ASSERT_TRUE(model().getTrgEnemyInfo());
    EXPECT_EQ(model().getTrgEnemyInfo()->getId(), 2);
    EXPECT_TRUE(heard.codes.empty()) << "no previous target, no notify";

    model().trgInfoData(object({{"persId", 2}, {"id", 2}, {"team", 2}}), true);
    EXPECT_EQ(heard.codes, (std::vector<int>{86, 41})) << "the same target leaves too";
    heard.reset();
    model().trgInfoData(object({{"persId", 0}, {"team", 2}}), false);
    EXPECT_FALSE(model().getTrgEnemyInfo());
    EXPECT_EQ(heard.codes, (std::vector<int>{41}));
    EXPECT_EQ(heard.intAt(0, "persId"), 2);

    model().trgInfoData(object({{"persId", 3}, {"id", 3}, {"team", 1}}), false);
    EXPECT_TRUE(model().getTrgAllyInfo()) << "the own team's target";
    EXPECT_FALSE(model().getTrgEnemyInfo());
}

// With the flag true the record is a reference looked up by id among the fighters; with false it
// is a full record that makes the fighter. A failed lookup or an empty record clears the observed
// fighter instead of keeping the old one.
TEST_F(FightModelTest, AnObservedIdNoFighterHasLeavesNoObservedFighter) {
    fighter(object({{"id", 6}}));
    model().obsInfoData(object({{"id", 6}}), true);
    ASSERT_TRUE(model().getObsInfo());
    model().obsInfoData(object({{"id", 77}}), true);
    EXPECT_FALSE(model().getObsInfo());
    model().obsInfoData(object({{"id", 8}, {"team", 2}}), false);
    ASSERT_TRUE(model().getObsInfo()) << "a full record makes the fighter";
    model().obsInfoData(core::Amf(), false);
    EXPECT_FALSE(model().getObsInfo());
}

// The persId decides whose mode it is. Fighter 1 is the controlled one, so its records set the
// near mode, the round time and the turn; the record for 9 sets the distant mode and leaves the
// round time alone.
TEST_F(FightModelTest, PairModesOfTheOwnAndOfTheObservedPair) {
    auto self = fighter(object({{"id", 1}, {"team", 1}}));
    controlled(self);
    Recorder heard(model(), {36, 37, 51});
    model().setRoundTime(0.0);
    double const before = model().getRoundTime();
    model().modeData(record(object({{"persId", 9}, {"remained", 30.0}}), 27), 0.0, false);
    EXPECT_EQ(heard.codes, (std::vector<int>{37}));
    EXPECT_EQ(model().getDistantPairMode(), BaseEvent::Type{27});
    EXPECT_DOUBLE_EQ(model().getRoundTime(), before) << "the other pair's round is not ours";

    heard.reset();
    // The second argument is time already gone by: 30.0 - 2.5 leaves the 27.5 expected below. The
    // third makes the update quiet, which drops 36 but not 51.
    model().modeData(
        record(object({{"persId", 1}, {"remained", 30.0}, {"nextStands", dense({4})}}), 27), 2.5,
        true);
    EXPECT_EQ(heard.codes, (std::vector<int>{51})) << "quiet: no 36, the items still refresh";
    EXPECT_EQ(model().getNearPairMode(), BaseEvent::Type{27});
    EXPECT_EQ(self->getActive(), 1);
    EXPECT_DOUBLE_EQ(model().getRoundTime(), Morvik::Network::Default::getTime() + 27.5);
    EXPECT_EQ(model().getNextStands().size(), 1u);

    heard.reset();
    // Type 26 for the same fighter takes the turn away again, and without the quiet flag 36 comes
    // before 51.
    model().modeData(record(object({{"persId", 1}, {"remained", 10.0}}), 26), 0.0, false);
    EXPECT_EQ(heard.codes, (std::vector<int>{36, 51}));
    EXPECT_EQ(self->getActive(), 0);
}

// Code 51 is expected when the controlled fighter gets a new round while nobody faces it. The
// three later calls must stay silent: in one the fighter has an opponent, one is the opponent's
// own round, and 42 belongs to no fighter.
TEST_F(FightModelTest, ANewRoundRefreshesTheItemsOnlyWithoutAnOpponent) {
    auto self = fighter(object({{"id", 1}, {"team", 1}}));
    auto enemy = fighter(object({{"id", 2}, {"team", 2}}));
    controlled(self);
    Recorder heard(model(), {51});
    model().newRound(object({{"persId", 1}, {"round", 3}}));
    EXPECT_EQ(self->getRound(), 3);
    EXPECT_EQ(heard.codes, (std::vector<int>{51}));
    self->setOppUser(enemy);
    model().newRound(object({{"persId", 1}, {"round", 4}}));
    model().newRound(object({{"persId", 2}, {"round", 4}}));
    model().newRound(object({{"persId", 42}, {"round", 4}}));
    EXPECT_EQ(heard.codes.size(), 1u);
    self->destroyOpponent();
}

// The reset puts round 0 and cost 1.0 back into the spell groups but keeps the three groups
// themselves. A group the model does not know, such as 9, also costs 1.0.
TEST_F(FightModelTest, ClearKeepsTheWaveAndResetsTheSpellGroups) {
    model().setWave(3);
    model().setSpellGroupRound(2, 7);
    model().setSpellGroupRound(2, 5);
    EXPECT_EQ(model().getSpellGroupRound(2), 7) << "a round only grows";
    model().setSpellGroupCost(2, 0.5);
    model().setStarted(true);
    model().clear();
    EXPECT_EQ(model().getWave(), 3);
    EXPECT_FALSE(model().inFight());
    ASSERT_EQ(model().getSpellGroups().size(), 3u);
    for (auto const& [group, state] : model().getSpellGroups()) {
        EXPECT_EQ(state.round, 0);
        EXPECT_DOUBLE_EQ(state.cost, 1.0);
    }
    EXPECT_DOUBLE_EQ(model().getSpellGroupCost(9), 1.0);
}

// Fighter 1 faces 2, and 2 and 4 name each other. Opponents that hold each other form a ring which
// reference counts alone never free, so the reset has to cut the links as well as drop the
// fighters.
TEST_F(FightModelTest, ADuelIsLetGoByTheReset) {
    core::Amf state = battleState();
    state["persSelf"]["pairState"] = object({{"opp", object({{"id", 2}, {"team", 2}})}});
    state["persList"][1]["pairState"] = object({{"opp", object({{"id", 4}, {"team", 1}})}});
    model().setState(state);
    // Weak pointers keep the test itself from holding the fighters; they expire once the last
    // owner is gone.
    std::weak_ptr<FightUserVO> one = model().getUsers().getUser(1);
    std::weak_ptr<FightUserVO> two = model().getUsers().getUser(2);
    ASSERT_FALSE(one.expired());
    ASSERT_TRUE(one.lock()->getOppUser());
    model().clear();
    EXPECT_TRUE(one.expired());
    EXPECT_TRUE(two.expired());
}

TEST_F(FightModelTest, AMountThatFacesAFighterIsLetGoByTheResetAndTheRemoval) {
    // A mount merges a fighter record of its own, pair state included, and
    // holds the opponent it names: fighters 1 and 2 come to face each other
    // through their mounts, and fighter 3's mount faces its own rider.
    auto mountFacing = [](int rider, int opp) {
        core::Amf const pair = object({{"opp", object({{"id", opp}})}});
        return record(object({{"id", rider}, {"mount", object({{"pairState", pair}})}}));
    };
    // Run twice, once for the reset and once for the removal. The mounts are merged after the
    // state, when the fighters they name are already in the list.
    auto fight = [&] {
        model().setState(battleState());
        for (auto [rider, opp] : {std::pair{1, 2}, {2, 1}, {3, 3}})
            model().getUsers().setUser(mountFacing(rider, opp));
    };
    fight();
    std::weak_ptr<FightUserVO> one = model().getUsers().getUser(1);
    std::weak_ptr<FightUserVO> two = model().getUsers().getUser(2);
    std::weak_ptr<FightUserVO> rider = model().getUsers().getUser(3);
    ASSERT_FALSE(rider.expired());
    ASSERT_TRUE(rider.lock()->getMountVO());
    // Rider 3 holds the mount and the mount holds rider 3, a ring within one fighter.
    ASSERT_EQ(rider.lock()->getMountVO()->getOppUser(), rider.lock());
    model().clear();
    EXPECT_TRUE(one.expired());
    EXPECT_TRUE(two.expired());
    EXPECT_TRUE(rider.expired());

    fight();
    // The second run built a new fighter 3, so the weak pointer must be taken again; the old one
    // has expired.
    rider = model().getUsers().getUser(3);
    model().getUsers().removeUser(3);
    EXPECT_TRUE(rider.expired()) << "a fighter taken out is let go";
    model().clear();
}

// A tournament value of 1 counts, while 2 fails even with the flag set. Without the flag a round
// is needed too, and a round of 0 gives the same answer as a missing one.
TEST_F(FightModelTest, TournamentNeedsARoundUnlessAnyWillDo) {
    struct Case {
        core::Amf vars;
        bool always;
        bool expected;
    } const cases[] = {
        {object({{"tournament", 1}}), false, false},
        {object({{"tournament", 1}}), true, true},
        {object({{"tournament", 1}, {"round", 2}}), false, true},
        {object({{"tournament", 1}, {"round", 0}}), false, false},
        {object({{"tournament", 2}, {"round", 2}}), true, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.vars.dump());
        model().setVars(c.vars);
        EXPECT_EQ(model().isTournament(c.always), c.expected);
    }
}

} // namespace

namespace {

using namespace battle_model_test;

class FightHostTest : public BattleModelFixture {};

TEST_F(FightHostTest, TheExpressionsReachTheFightersRoundThroughTheHost) {
    World::sharedInstance().user(); // the player's host comes with him
    fighter(object({{"id", 5}, {"round", 3}}));
    ExpressionFight const* fight = ExpressionHost::shared().getFightModel();
    // The model is cast to its ExpressionFight base first, since a base part may lie at another
    // address than the whole object. Equality also proves that the host's pointer is not null
    // before it is used.
    ASSERT_EQ(fight, static_cast<ExpressionFight const*>(&model()));
    ASSERT_TRUE(fight->getUser(5));
    EXPECT_EQ(fight->getUser(5)->getRound(), 3);
    EXPECT_FALSE(fight->getUser(6));
}

} // namespace
