// One fighter's state from the server: effects dropped together, mana,
// resurrection, spell costs and counts, rage and the dragon form.
#include "battle/BattleModelSupport.h"
#include "battle/BattleTestSupport.h"

#include "app/bus/Model.h"
#include "battle/BattleEvents.h"
#include "fight/commands/EventCommands.h"
#include "messages/EventFactory.h"
#include "messages/records/ItemTplRecords.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <limits>

namespace {

using namespace battle_test;
using battle_model_test::Recorder;
using testing_support::object;

// Three fighters live in the shared FightModel: the player's own (id 1, team 1) and two of team 2,
// so a command that looks a fighter up by id finds the object the test holds. The model is shared
// by the whole process, which is why SetUp and TearDown both clear Model.
class FighterStateCmdsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        manager();
        Model::sharedInstance()->clear();
        FightModel& model = *FightModel::shared();
        self = fighter(1, 1);
        enemy = fighter(2, 2);
        other = fighter(3, 2);
        model.setSelfUserId(1);
        model.setSelfUserTeam(1);
        // Owner and self start as the same fighter. The dragon test pulls them apart by replacing
        // the self entry alone.
        model.setOwnerInfo(self);
        model.setSelfInfo(self);
        self->setOppUser(enemy);
    }
    void TearDown() override {
        Model::sharedInstance()->clear();
        BattleFixture::TearDown();
    }
    // Goes through the same event constructor as server data, with type 49, and registers the
    // result. The tests count from these values: hp 20 of 200 and mp 10, so a mana change of -4
    // must end at 6.
    static std::shared_ptr<FightUserVO> fighter(int id, int team) {
        return FightModel::shared()->getUsers().setUser(BaseEvent::construct(
            object({{"id", id}, {"team", team}, {"hp", 20}, {"maxHp", 200}, {"mp", 10}}),
            BaseEvent::Type{49}));
    }

    std::shared_ptr<FightUserVO> self;
    std::shared_ptr<FightUserVO> enemy;
    std::shared_ptr<FightUserVO> other;
};

// The first drop command, when it is given the whole message, collects the later drops with the
// same target. They then run as one step with one status event, instead of one for each effect.
TEST_F(FighterStateCmdsTest, TheDropsOfOneFighterInAMessageGoInOneCallWithIdsOneThreeFive) {
    for (int id : {11, 12, 13, 14})
        enemy->addEffect(pushed(object({{"evt", "effAdd"}, {"id", id}})));
    other->addEffect(pushed(object({{"evt", "effAdd"}, {"id", 21}})));
    auto drop = [](int target, int id) {
        return pushed(object({{"evt", "effDrop"}, {"targetId", target}, {"id", id}}));
    };
    // The drop of fighter 3 sits between those of fighter 2, so the merging has to look past a
    // foreign event and not stop at it.
    std::vector<std::shared_ptr<BaseEvent>> message{drop(2, 11), drop(3, 21), drop(2, 12),
                                                    drop(2, 13), drop(2, 14)};
    // Only the first drop is given a time. The loop below expects 40 from all four, so the merged
    // ones must take over the time of the first.
    message[0]->setEvtTime(40.0);
    auto pack = std::make_shared<BaseEvent::Events>(message);
    auto first =
        std::dynamic_pointer_cast<EffDropCmd>(ServEvt::createEvent("effDrop", message[0], pack));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getDrops().size(), 4u) << "the other fighter's drop stays its own";
    EXPECT_EQ(first->getQueues(), CommandsQueue::FPAIR1);
    std::vector<int> ids;
    for (auto const& merged : first->getDrops()) {
        ids.push_back(merged->getEvtId());
        EXPECT_EQ(merged->getEvtTime(), 40.0);
    }
    // The first drop has id 0 and the three merged behind it have the odd numbers 1, 3 and 5, in
    // message order.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 3, 5}));
    // Being passed over does not mark an event: the skip flag is set on a merged drop, and fighter
    // 3's drop still has to run by itself.
    EXPECT_FALSE(message[1]->getSkip());
    EXPECT_TRUE(message[2]->getSkip());

    // Listening starts after the effects were added, so the single 51 counted below comes from the
    // removal of four effects.
    Recorder status(*FightModel::shared(), {51});
    manager().addSyncCmd(first, noFlags(), {});
    EXPECT_TRUE(enemy->getFightEffects().getEffects().empty());
    EXPECT_EQ(status.codes.size(), 1u);
    // A command can still be created for an event that was merged. It must finish, but it may
    // neither announce the status again nor touch another fighter.
    auto merged = ServEvt::createEvent("effDrop", message[2], pack);
    manager().addSyncCmd(merged, noFlags(), {});
    EXPECT_TRUE(merged->getResulted());
    EXPECT_EQ(status.codes.size(), 1u) << "a merged drop only results";
    EXPECT_NE(other->getFightEffects().getEffectById(21), nullptr);
}

// The rate is a percentage rounded up: 55 of 200 is 27.5 and gives 28, and 1 of 1000 is 0.1 and
// gives 1, so a living fighter does not show 0. A maximum of 0 gives 0 instead of a division, and
// a result beyond int is held at its maximum.
TEST_F(FighterStateCmdsTest, AResurrectionRoundsTheRateUpAndAZeroMaximumGivesZero) {
    struct Case {
        int hp;
        int maxHp;
        int rate;
    } const cases[] = {
        {55, 200, 28}, {200, 200, 100},
        {1, 1000, 1},  {0, 200, 0},
        {55, 0, 0},    {std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max()},
    };
    for (Case const& c : cases)
        EXPECT_EQ(ResurrectCmd::hpRate(c.hp, c.maxHp), c.rate) << c.hp << "/" << c.maxHp;

    // Dead and not ready beforehand, so the checks below see changes made by the command and not
    // starting values.
    enemy->setDead(1);
    enemy->setReady(false);
    Recorder heard(*FightModel::shared(), {83});
    deliver({pushed(object({{"evt", "resurrect"}, {"targetId", 2}, {"hp", 55}}))});
    EXPECT_EQ(enemy->getHp(), 55);
    // The event carries no mana, and the 10 points the fighter began with are gone after it.
    EXPECT_EQ(enemy->getMp(), 0);
    EXPECT_EQ(enemy->getHpRate(), 28);
    EXPECT_EQ(enemy->getDead(), 0);
    EXPECT_TRUE(enemy->getReady());
    // No fighter has id 99, yet 83 is sent again, so a listener cannot count on finding the
    // fighter it is told about.
    deliver({pushed(object({{"evt", "resurrect"}, {"targetId", 99}, {"hp", 5}}))});
    EXPECT_EQ(heard.codes, (std::vector<int>{83, 83})) << "an unknown fighter still tells";
}

TEST_F(FighterStateCmdsTest, ResurrectingTheCharacterSetAsideForTheDragonGivesItsPlaceBack) {
    FightModel& model = *FightModel::shared();
    auto dragon = fighter(5, 1);
    // The dragon takes over both the self entry and the self id, while the owner entry still
    // points to fighter 1.
    model.setSelfInfo(dragon);
    model.setSelfUserId(5);
    // Ownership follows the owner entry, not the self entry. The test rests on this, since fighter
    // 1 is no longer self here.
    ASSERT_TRUE(self->isOwner());
    deliver({pushed(object({{"evt", "resurrect"}, {"targetId", 1}, {"hp", 30}}))});
    EXPECT_EQ(model.getSelfInfoShared(), self);
    EXPECT_EQ(model.getSelfUserId(), 1);
}

// The amount is a difference, not a new value: 10 and -4 give 6. Code 51 is expected for the
// player's own fighter and not for the enemy.
TEST_F(FighterStateCmdsTest, ManaAddsSaturatedAndOnlyThePlayersOwnRefreshesTheItems) {
    Recorder status(*FightModel::shared(), {51});
    deliver({pushed(object({{"evt", "mana"}, {"targetId", 2}, {"mp", -4}}))});
    EXPECT_EQ(enemy->getMp(), 6);
    EXPECT_TRUE(status.codes.empty());
    // 10 plus the largest int would overflow, so the sum has to stop at the maximum.
    deliver({pushed(object({{"evt", "mana"}, {"targetId", 1}, {"mp", 2147483647.0}}))});
    EXPECT_EQ(self->getMp(), std::numeric_limits<int>::max());
    EXPECT_EQ(status.codes.size(), 1u);
    deliver({pushed(object({{"evt", "mana"}, {"targetId", 1}}))});
    EXPECT_EQ(self->getMp(), std::numeric_limits<int>::max()) << "no \"mp\", no change";
}

TEST_F(FighterStateCmdsTest, TheOwnFightersRageCostsAndDragonFormFollowAndNoneIsNeeded) {
    FightModel& model = *FightModel::shared();
    // The player's fighter gets its form record by hand, while the enemy has none until the form
    // change further down creates it.
    self->setDragonformVO(std::make_shared<DragonformVO>());
    deliver({pushed(object({{"evt", "rage"}, {"rage", 3}})),
             pushed(object({{"evt", "dragonformActionPoints"}, {"actionPoints", 2}})),
             pushed(object({{"evt", "spellCost"}, {"groupId", 2}, {"k", 1.5}}))});
    EXPECT_EQ(self->getDragonformVO()->getRage(), 3);
    EXPECT_EQ(self->getDragonformVO()->getActionPoints(), 2);
    // Two largest amounts in a row must leave the rage at the int maximum; a wrapped sum would
    // turn negative.
    deliver({pushed(object({{"evt", "rage"}, {"rage", 2147483647.0}})),
             pushed(object({{"evt", "rage"}, {"rage", 2147483647.0}}))});
    EXPECT_EQ(self->getDragonformVO()->getRage(), std::numeric_limits<int>::max()) << "held";
    // Puts back a small known value, which the last check of the test expects to find untouched.
    self->getDragonformVO()->setRage(3);
    EXPECT_EQ(self->getSpellCosts().at(2), 1.5);

    Recorder heard(model, {72});
    deliver({pushed(object({{"evt", "dragonformChange"}, {"targetId", 2}, {"botTplId", 9}}))});
    ASSERT_NE(enemy->getDragonformVO(), nullptr) << "a first form record is kept";
    EXPECT_EQ(enemy->getDragonformVO()->getBotTplId(), 9);
    ASSERT_EQ(heard.codes, (std::vector<int>{72}));
    // The payload holds its parameters in a boost::any, and the cast throws if the stored type is
    // not exactly core::Amf.
    auto const params = boost::any_cast<core::Amf>(heard.payloads[0].at("params"));
    EXPECT_EQ(static_cast<int>(params["targetId"]), 2);
    EXPECT_TRUE(static_cast<bool>(params["urgent"]));

    // Without the player's fighter (he only watches) nothing breaks.
    model.setSelfInfo(nullptr);
    // The same three events as at the start. The model no longer knows the player's fighter, but
    // the test still holds it and can see that nothing reached it.
    deliver({pushed(object({{"evt", "rage"}, {"rage", 3}})),
             pushed(object({{"evt", "dragonformActionPoints"}, {"actionPoints", 2}})),
             pushed(object({{"evt", "spellCost"}, {"groupId", 2}, {"k", 3}}))});
    EXPECT_EQ(self->getDragonformVO()->getRage(), 3);
}

TEST_F(FighterStateCmdsTest, ASpellItemCountChangesUnlessMarkedAndTheSpellMapFollowsIt) {
    FightModel& model = *FightModel::shared();
    World::sharedInstance().setItemTpls(
        AmfLongMap<ItemTpl>(object({{"40", object({{"id", 40}})}})));
    Bag& bag = World::sharedInstance().user().getBag();
    bag.setItems(AmfMap<ItemData>(object(
        {{"s1", object({{"id", "s1"}, {"itemTplId", 40}, {"place", object({{"bag", 2}})}})}})));
    // An owner package name makes the event look like a part of a larger message; without one it
    // counts as arriving on its own.
    auto change = [](int cnt, bool inMessage) {
        auto event = pushed(object(
            {{"evt", "spellCountChange"}, {"itemTplId", 40}, {"cnt", cnt}, {"place", "bag"}}));
        if (inMessage) event->setOwnerPackage("useItem");
        return event;
    };
    // The rows build on each other and must stay in this order. The bag starts with 2: adding 1
    // gives 3, the marked change on its own is ignored and leaves 3, and the marked change inside
    // a message takes 3 away and removes the item.
    struct Case {
        char const* what;
        bool marked;
        bool inMessage;
        int cnt;
        int count;
        bool inMap;
    } const cases[] = {
        {"a plain change", false, false, 1, 3, true},
        {"marked, on its own: kept", true, false, -3, 3, true},
        {"marked, inside a message", true, true, -3, 0, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        ItemData* item = bag.getItemByArticleId(40, "bag");
        ASSERT_NE(item, nullptr);
        item->setSkipSpellCountChange(c.marked);
        deliver({change(c.cnt, c.inMessage)});
        // Looked up again because the change may have taken the item out of the bag, which would
        // leave the earlier pointer dangling.
        item = bag.getItemByArticleId(40, "bag");
        EXPECT_EQ(item ? item->getPlaceCount("bag") : 0, c.count);
        if (item) {
            // The mark works once: the ignored change uses it up, so a later change would count
            // again.
            EXPECT_FALSE(item->getSkipSpellCountChange());
        }
        EXPECT_EQ(model.hasSpell("s1"), c.inMap);
    }
    // World outlives the test, so its bag and templates must be emptied or the next test would
    // find this item.
    bag.clear();
    templates_test::resetWorldTables();
}

} // namespace
