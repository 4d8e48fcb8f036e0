// Item updates that reach the bag while a battle runs, on the battle models
// themselves: the land battle's correction by what the player's fighter has
// used (in "bag" and in the belt the template goes to), skipped for an
// answer to "useItem" and once the battle has prepared, and the sea
// battle's correction by the ammunition used.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "app/bus/EventRead.h"
#include "battle/FightModel.h"
#include "battle/sea/SeaFightModel.h"
#include "fight/BagBattles.h"
#include "fight/ItemMessageBattle.h"
#include "messages/EventFactory.h"
#include "messages/records/ItemInfoRecords.h"
#include "network/game/CommandDenial.h"
#include "templates/TemplateRecords.h"
#include "user/Bag.h"
#include "user/ItemMessagePorts.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using core::Amf;
using testing_support::object;

namespace {

// The first two get a template in SetUp, differing only in the "morok" mark that chooses the belt.
// The third has none on purpose.
constexpr int kPotion = 5;
constexpr int kMorokPotion = 6;
constexpr int kUnknown = 99;

// Tests build an update with update(), pass it through apply() and read the stored counts. What
// happens in between depends on the shared battle models, so a test sets those up first, mostly
// with startBattle().
class BagBattlesTest : public testing::Test {
protected:
    void SetUp() override {
        templates_test::resetWorldTables();
        Amf items(Amf::TypeArray);
        items[std::to_string(kPotion)] = object({{"id", kPotion}});
        items[std::to_string(kMorokPotion)] = object({{"id", kMorokPotion}, {"morok", true}});
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(items));
        // Connects the bag to the battle models. The connection is static, so TearDown removes it
        // together with the belt function, or later tests would run with both.
        Morvik::Fight::installBagBattles();
        FightModel::shared()->clear();
    }
    void TearDown() override {
        FightModel::shared()->clear();
        SeaFightModel::shared()->clear();
        Bag::setCurrentBelt(nullptr);
        Bag::setBattles(nullptr);
        templates_test::resetWorldTables();
    }

    // A battle that has started and not yet prepared, in which the player's
    // fighter has used `used` items of each template.
    static void startBattle(int used) {
        auto owner = std::make_shared<FightUserVO>();
        core::Amf counts(core::Amf::Map{});
        // Each template gets the same count, the unknown one too, so a difference between
        // templates in a test comes from the choice of belt and not from the usage.
        for (int tpl : {kPotion, kMorokPotion, kUnknown}) counts[std::to_string(tpl)] = used;
        core::Amf record(core::Amf::Map{});
        record["spellUsedCnt"] = counts;
        owner->setUser(BaseEvent::construct(record, BaseEvent::Type{49}));
        FightModel& fight = *FightModel::shared();
        // One fighter serves as both owner and self, which lets a test compare the two by address.
        fight.setOwnerInfo(owner);
        fight.setSelfInfo(owner);
        // Only the started flag is set here. Prepared and finished keep their values, so a test
        // that changes them has to clear the model before it starts the next battle.
        fight.setStarted(true);
    }

    ItemData const& apply(std::shared_ptr<ItemInfo> const& info) {
        // The update goes in by the same entry as a message from the server, and the payload is
        // kept for tests that read what the bag reports.
        bag.onItemInfo(info, payload);
        ItemData const* item = bag.getItem(info->get<"id">());
        EXPECT_NE(item, nullptr);
        // A reference to the bag's own entry, not a copy: read it before clearing the bag or
        // applying another update with the same id.
        return *item;
    }

    Bag bag;
    EventData payload;
};

// The id is always "a", so a second update changes the stored item instead of adding one; tests
// that need a new item clear the bag in between. The package names the command this update answers
// and is empty for an unasked one.
std::shared_ptr<ItemInfo> update(int tplId, Amf place, std::string const& package = "") {
    auto info = std::make_shared<ItemInfo>(
        object({{"evt", "itemInfo"}, {"id", "a"}, {"itemTplId", tplId}, {"place", place}}));
    info->setOwnerPackage(package);
    return info;
}

TEST_F(BagBattlesTest, WithoutABattleAnUpdateIsStoredAsSent) {
    ItemData const& item = apply(update(kPotion, object({{"bag", 5}, {"belt", 2}})));
    EXPECT_EQ(item.getPlaceCount("bag"), 5);
    EXPECT_EQ(item.getPlaceCount("belt"), 2);
    EXPECT_FALSE(item.getSkipSpellCountChange());
    // The default is true, so the check fails if the key is missing and passes only when the bag
    // has written false.
    EXPECT_FALSE(getEventData(payload, "isRemovedFromAuctionHint", true));
}

TEST_F(BagBattlesTest, APreparingBattleSubtractsWhatTheFighterUsed) {
    startBattle(2);
    auto info = update(kPotion, object({{"bag", 5}, {"belt", 4}, {"auction", 1}}));
    ItemData const& item = apply(info);
    // With 2 used, "bag" goes from 5 to 3 and the belt from 4 to 2. The auction's 1 stays, since
    // items there are not what the fighter draws on.
    EXPECT_EQ(item.getPlaceCount("bag"), 3);
    EXPECT_EQ(item.getPlaceCount("belt"), 2) << "the current belt until the player installs one";
    EXPECT_EQ(item.getPlaceCount("auction"), 1);
    EXPECT_TRUE(item.getSkipSpellCountChange());
    EXPECT_EQ(info->get<"place">().at("bag"), 3) << "the event carries the corrected counts";

    // The same for an item already stored, with its own template.
    ItemData const& again = apply(update(kPotion, object({{"bag", 5}})));
    // The subtraction starts from the 5 just sent, not from the stored 3, so repeated updates do
    // not count the same use twice.
    EXPECT_EQ(again.getPlaceCount("bag"), 3);
    EXPECT_TRUE(again.getSkipSpellCountChange());
}

// Each case has one reason not to correct, and the last one is the counterexample: "useItems"
// differs from "useItem" by a letter and must still be corrected, so the name is compared whole.
TEST_F(BagBattlesTest, NoCorrectionWhereTheBattleDoesNotAsk) {
    struct Case {
        char const* what;
        bool prepared;
        bool finished;
        char const* package;
    };
    for (Case const& c :
         {Case{"answer to useItem", false, false, "useItem"}, Case{"prepared", true, false, ""},
          Case{"finished", false, true, ""}, Case{"other answer", false, false, "useItems"}}) {
        startBattle(2);
        FightModel::shared()->setPrepareFinish(c.prepared);
        FightModel::shared()->setFinished(c.finished);
        ItemData const& item = apply(update(kPotion, object({{"bag", 5}}), c.package));
        // Only the counterexample expects 5 - 2 = 3; the others keep the 5 that was sent.
        bool const corrected = std::string(c.package) == "useItems";
        EXPECT_EQ(item.getPlaceCount("bag"), corrected ? 3 : 5) << c.what;
        EXPECT_EQ(item.getSkipSpellCountChange(), corrected) << c.what;
        // Clears the flags of this case and the item with id "a", which the next case uses again.
        FightModel::shared()->clear();
        bag.clear();
    }
}

TEST_F(BagBattlesTest, TheBeltIsTheMorokBeltOrTheCurrentOne) {
    Bag::setCurrentBelt([] { return std::string("belt2"); });
    startBattle(1);
    // All three belts start at 4, so a subtraction from the wrong belt shows as a 3 in the wrong
    // place.
    Amf const place = object({{"belt", 4}, {"belt2", 4}, {"moroksBelt", 4}});

    ItemData const& potion = apply(update(kPotion, place));
    EXPECT_EQ(potion.getPlaceCount("belt2"), 3);
    EXPECT_EQ(potion.getPlaceCount("belt"), 4);
    EXPECT_EQ(potion.getPlaceCount("moroksBelt"), 4);
    EXPECT_TRUE(potion.getSkipSpellCountChange()) << "a belt entry alone corrects";
    bag.clear();

    ItemData const& morok = apply(update(kMorokPotion, place));
    // The template's mark outranks the current belt: "moroksBelt" drops to 3 while "belt2", which
    // the belt function names, keeps its 4.
    EXPECT_EQ(morok.getPlaceCount("moroksBelt"), 3);
    EXPECT_EQ(morok.getPlaceCount("belt2"), 4);
    bag.clear();

    // An unknown template goes to no belt; its "bag" count is still corrected.
    ItemData const& unknown = apply(update(kUnknown, object({{"bag", 4}, {"belt2", 4}})));
    EXPECT_EQ(unknown.getPlaceCount("bag"), 3);
    EXPECT_EQ(unknown.getPlaceCount("belt2"), 4);
}

TEST_F(BagBattlesTest, APlaceThatIsNoStockIsLeftAlone) {
    startBattle(2);
    // Here the place is a plain string, not a map of counts. It reads as a single item in "bag",
    // and the 2 used are not taken from it.
    ItemData const& item = apply(update(kPotion, Amf("bag")));
    EXPECT_EQ(item.getPlaceCount("bag"), 1);
    EXPECT_FALSE(item.getSkipSpellCountChange());
}

TEST_F(BagBattlesTest, AFighterWithoutUsedItemsOrNoFighterSubtractsNothing) {
    // Started without an owner, so there is no fighter to ask. The usage counts as 0, but the item
    // is still marked, because the mark says that the correction ran and not that it changed a
    // count.
    FightModel::shared()->setStarted(true);
    ItemData const& item = apply(update(kPotion, object({{"bag", 5}})));
    EXPECT_EQ(item.getPlaceCount("bag"), 5);
    EXPECT_TRUE(item.getSkipSpellCountChange()) << "corrected, by nothing";
}

TEST_F(BagBattlesTest, TheFightModelAnswersTheExpressions) {
    FightModel& fight = *FightModel::shared();
    // Read through the interface the expressions use, while the changes go through the model, so
    // both must look at the same state.
    ExpressionFight const& asExpression = fight;
    EXPECT_FALSE(asExpression.inFight());
    EXPECT_EQ(asExpression.getSelfInfo(), nullptr);
    startBattle(0);
    EXPECT_TRUE(asExpression.inFight());
    EXPECT_EQ(asExpression.getSelfInfo(), fight.getOwnerInfo().get());
    fight.setFinished(true);
    // In a fight means started and not finished; the started flag is still set here.
    EXPECT_FALSE(asExpression.inFight());
    fight.clear();
    EXPECT_FALSE(fight.getOwnerInfo());
    // A fighter that has no user record yet answers 0 for a template.
    EXPECT_EQ(FightUserVO().itemUsedCountByTplId(kPotion), 0);
}

TEST_F(BagBattlesTest, ASeaBattleThatCountsAmmunitionSubtractsItsUse) {
    Amf tpls(Amf::TypeArray);
    tpls["1"] = object({{"trueAmmo", true}});
    tpls["2"] = object({{"trueAmmo", false}});
    World::sharedInstance().setSeaFightTpls(AmfLongMap<SeaFightTpl>(tpls));
    SeaFightModel& sea = *SeaFightModel::shared();
    // Two potions are recorded as used, but they count only while the current sea template has
    // trueAmmo set.
    sea.setUsedAmmoItemCnt(AmfLongMap<int>{{kPotion, 2}});
    struct Case {
        int tplId;
        int bag;
    };
    // Template 1 counts ammunition, so 5 - 2 = 3. Template 2 does not, and template 7 does not
    // exist, which is treated the same way: both keep 5.
    for (Case const& c : {Case{1, 3}, Case{2, 5}, Case{7, 5}}) {
        sea.setTplId(c.tplId);
        auto info = update(kPotion, object({{"bag", 5}}));
        ItemData const& item = apply(info);
        EXPECT_EQ(item.getPlaceCount("bag"), c.bag) << "template " << c.tplId;
        // As in the land battle, the event itself carries the corrected count.
        EXPECT_EQ(info->get<"place">().at("bag"), c.bag);
        EXPECT_FALSE(item.getSkipSpellCountChange()) << "only the land battle marks the item";
        bag.clear();
    }

    // With a preparing land battle both corrections apply.
    sea.setTplId(1);
    startBattle(1);
    // The land battle takes 1 and the sea battle 2 from the same count: 5 - 1 - 2 = 2.
    EXPECT_EQ(apply(update(kPotion, object({{"bag", 5}}))).getPlaceCount("bag"), 2);
    // A template with no entry in the map of used ammunition counts as 0.
    EXPECT_EQ(sea.getAmmoItemUsedCnt(kMorokPotion), 0);
    sea.clear();
    EXPECT_FALSE(sea.getTrueAmmo());
}

} // namespace

namespace {

// The refusal follows the battle's flags directly: "attackBot" is refused once the battle has
// started and let through as soon as it is finished, before the model is cleared.
TEST_F(BagBattlesTest, ARunningBattleHoldsTheInFightRefusals) {
    namespace Denial = Morvik::Network::Detail;
    auto player = std::make_unique<UserVO>();
    ASSERT_TRUE(Denial::getPlayerStateView());
    EXPECT_FALSE(Denial::getPlayerStateView()->inFight());
    startBattle(0);
    EXPECT_TRUE(Denial::getPlayerStateView()->inFight());
    EXPECT_TRUE(Denial::refuseDeniedCommand("attackBot"));
    FightModel::shared()->setFinished(true);
    EXPECT_FALSE(Denial::refuseDeniedCommand("attackBot"));
}

} // namespace

namespace {

// Only isFightMode matters to the test; the other overrides are there because the interface
// demands them. The flag is public so that the test can flip it after the screens have been
// installed.
class FightScreens : public Morvik::User::ItemMessageScreens {
public:
    bool isFightMode() const override { return fightMode; }
    void updateDice(DiceInfo const&) override {}
    void showAchievement(int, std::string const&) override {}
    void expirableItemChange(ItemData const&, bool) override {}
    bool fightMode = true;
};

TEST_F(BagBattlesTest, AStateResetOnTheBattleScreenLeavesItOnceTheBattleFinishes) {
    auto screens = std::make_shared<FightScreens>();
    Morvik::User::setItemMessageScreens(screens);
    Morvik::Fight::installItemMessageBattle();
    auto player = std::make_unique<UserVO>();
    auto const reset = object({{"evt", "userInfo"}, {"userState", true}});
    // False has to come first: nothing clears the model between the turns, so after the true turn
    // the flag would still be set.
    for (bool fightMode : {false, true}) {
        screens->fightMode = fightMode;
        player->onMessage(EventFactory::construct(reset));
        EXPECT_EQ(FightModel::shared()->getAutoExitAfterFinish(), fightMode);
    }
    // Both ports are static and would otherwise keep the battle and the screens of this test for
    // the ones that follow.
    Morvik::User::setItemMessageBattle(nullptr);
    Morvik::User::setItemMessageScreens(nullptr);
}

} // namespace
