// The cards the player model decides on: the used-up item card (the
// player's "dropAutoUseItem" choice, belt and auto-use items, the battle,
// the global store's offer and its deny attribute, a room's stock) and the
// curse card of a new buff in the curse slot, as the item and buff messages
// reach them.
#include "support/AmfValues.h"
#include "user/UserTestValues.h"

#include "amf/Strap.h"
#include "app/bus/Model.h"
#include "app/text/Base64.h"
#include "messages/EventFactory.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/House.h"
#include "templates/Npc.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "user/ItemMessagePorts.h"
#include "user/PlayerCardsPort.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

using user_test::entry;

// Writes each call down as text in the order it comes, so comparing the log checks the cards,
// their flags and that the removal comes before the new card.
class Cards : public Morvik::User::PlayerCards {
public:
    void removeOutForItemCard(int tplId) override {
        log.push_back("remove " + std::to_string(tplId));
    }
    void addOutForItemCard(ItemData const& item, bool beltItem, bool inStorage) override {
        // Both flags become suffixes, so one string holds the whole call: item 60 outside the belt
        // with stock in a room reads "out 60 stored".
        log.push_back("out " + std::to_string(item.getItemTplId()) + (beltItem ? " belt" : "") +
                      (inStorage ? " stored" : ""));
    }
    void addCurseCard(int injuryId) override { log.push_back("curse " + std::to_string(injuryId)); }
    // Nothing in this class empties the log, so a test clears it just before the call it wants to
    // look at, as check and addBuff do.
    std::vector<std::string> log;
};

class Battle : public Morvik::User::ItemMessageBattle {
public:
    bool inFight() const override { return fighting; }
    bool hasOwnFighter() const override { return true; }
    // Reports a use for the one template named in used and none for the rest, so a test can have a
    // battle that did not touch the item in question.
    int itemUsedCountByTplId(int tplId) const override { return tplId == used ? 2 : 0; }
    bool fighting = false;
    int used = 0;
};

// Fight mode is held apart from Battle's fighting flag, because the player model asks two
// different ports; a test that means a battle sets both.
class Screens : public Morvik::User::ItemMessageScreens {
public:
    bool isFightMode() const override { return fightMode; }
    void updateDice(DiceInfo const&) override {}
    void showAchievement(int, std::string const&) override {}
    void expirableItemChange(ItemData const&, bool) override {}
    bool fightMode = false;
};

// 50 a belt item, 60 an auto-use item sold only as its pack 61, 70 an
// auto-use item the global store (NPC 9, closed by "storeBan") does not sell.
class UserCardsTest : public testing::Test {
protected:
    void SetUp() override {
        world.setSettings(Settings(object({{"globalStoreNpc", 9}})));
        world.setNpcs(
            AmfLongMap<Npc>(object({{"9", object({{"id", 9}, {"denyAttr", "storeBan"}})}})));
        world.setNpcItems(AmfLongMap<NpcItem>(
            object({{"1", object({{"id", 1}, {"npcId", 9}, {"itemTplId", 50}})},
                    {"2", object({{"id", 2}, {"npcId", 9}, {"itemTplId", 61}})}})));
        // Takes no argument, so it follows the offers it depends on, here and again in TearDown
        // after they are emptied.
        world.setNpcItemData();
        // Template 50 is in the store's offers itself, 60 only through its packItemTplId 61, and
        // 70 has neither, which gives the sold, sold as a pack and not sold cases.
        world.setItemTpls(
            AmfLongMap<ItemTpl>(object({{"50", object({{"id", 50}, {"toBelt", true}})},
                                        {"60", object({{"id", 60}, {"packItemTplId", 61}})},
                                        {"61", object({{"id", 61}})},
                                        {"70", object({{"id", 70}})}})));
        // The chest name is the key under which an item's place counts its stock in that room, so
        // "room3" has to match the places in the stock test.
        world.setHouses(
            AmfLongMap<House>(object({{"3", object({{"id", 3}, {"chest", "room3"}})}})));
        world.setInjuries(
            AmfLongMap<Template::InjuryTpl>(object({{"5", object({{"id", 5}, {"slot", 47185}})},
                                                    {"6", object({{"id", 6}, {"slot", 3}})}})));
        Morvik::User::setPlayerCards(cards);
        Morvik::User::setItemMessageBattle(battle);
        Morvik::User::setItemMessageScreens(screens);
        user = std::make_unique<UserVO>();
        // This list is what makes 60 and 70 auto-use items; 50 is left out, as its belt flag comes
        // from its template.
        send(object({{"evt", "userInfo"}, {"autoUseItemTpls", object({{"60", 1}, {"70", 1}})}}));
        // On for every test, since without this choice no used-up card is shown at all.
        setDropAutoUseItem(true);
    }
    void TearDown() override {
        // The player goes first, while the ports and the world data it works with are still in
        // place.
        user.reset();
        Morvik::User::setPlayerCards(nullptr);
        Morvik::User::setItemMessageBattle(nullptr);
        Morvik::User::setItemMessageScreens(nullptr);
        // The world is one shared instance, so what SetUp put in must be replaced by empty values
        // or later tests would find NPC 9 and these templates.
        world.setSettings(Settings());
        world.setNpcs({});
        world.setNpcItems({});
        world.setNpcItemData();
        world.setItemTpls({});
        world.setHouses({});
        world.setInjuries({});
        // The global store's offers are checked against the world's own
        // player, which that makes; it would go on hearing the bus in later
        // tests.
        world.reset();
        Model::sharedInstance()->clear();
    }
    void send(Amf const& message) { user->onMessage(EventFactory::construct(message)); }
    void setDropAutoUseItem(bool on) {
        user->loadCustomData("globalSettings", entry(object({{"dropAutoUseItem", on}})));
    }
    // The default place holds zero in the bag, which is the used-up state; the other places a test
    // passes say where stock is left.
    static ItemData item(int tplId, Amf place = object({{"bag", 0}})) {
        return ItemData(
            object({{"id", "i" + std::to_string(tplId)}, {"itemTplId", tplId}, {"place", place}}));
    }
    std::vector<std::string> check(ItemData const& it) {
        // Cleared first, so the returned copy holds only the cards of this one call.
        cards->log.clear();
        user->checkForOutOfItemNotification(&it);
        return cards->log;
    }

    World& world = World::sharedInstance();
    std::shared_ptr<Cards> cards = std::make_shared<Cards>();
    std::shared_ptr<Battle> battle = std::make_shared<Battle>();
    std::shared_ptr<Screens> screens = std::make_shared<Screens>();
    std::unique_ptr<UserVO> user;
};

using Log = std::vector<std::string>;

// A belt item gets a card only in a battle that used it, an auto-use item also outside a battle,
// and one that is not sold gets none. An empty log means that no old card is removed either.
TEST_F(UserCardsTest, UsedUpItemsAreOfferedWhenSoldAndTheBattleAllows) {
    struct Case {
        char const* name;
        int tplId;
        bool fightMode, inFight;
        int used;
        Log log;
    } const cases[] = {
        {"belt item used in the battle", 50, true, true, 50, {"remove 50", "out 50 belt"}},
        {"belt item not used", 50, true, true, 0, {}},
        {"belt item outside a battle", 50, false, false, 0, {}},
        {"auto-use item outside a battle, sold as a pack",
         60,
         false,
         false,
         0,
         {"remove 60", "out 60"}},
        {"auto-use item used in the battle", 60, true, true, 60, {"remove 60", "out 60"}},
        {"auto-use item in a battle that did not use it", 60, true, true, 0, {}},
        {"auto-use item not sold", 70, false, false, 0, {}},
        {"auto-use item used in the battle, not sold", 70, true, true, 70, {}},
    };
    for (Case const& c : cases) {
        // The rows share one fixture, so all three values are set each time and none is carried
        // over from the row before.
        screens->fightMode = c.fightMode;
        battle->fighting = c.inFight;
        battle->used = c.used;
        EXPECT_EQ(check(item(c.tplId)), c.log) << c.name;
    }
}

TEST_F(UserCardsTest, NoCardWithoutTheChoiceWhenTheStoreIsClosedOrWithoutATemplate) {
    // The card does appear at first, so each empty log below comes from the one condition changed
    // before it.
    EXPECT_EQ(check(item(60)), (Log{"remove 60", "out 60"}));
    // The deny attribute of the global store closes it.
    user->setAttribute("storeBan", 1);
    EXPECT_TRUE(check(item(60)).empty());
    // Zero opens the store again: the attribute's value decides, not whether it was ever set.
    user->setAttribute("storeBan", 0);
    EXPECT_FALSE(check(item(60)).empty());

    setDropAutoUseItem(false);
    EXPECT_TRUE(check(item(60)).empty());
    // Settings without the key leave the choice off.
    user->loadCustomData("globalSettings", entry(object({})));
    EXPECT_TRUE(check(item(60)).empty());
    // Back on, so that the missing template and the null item are the only reasons for the empty
    // logs that follow.
    setDropAutoUseItem(true);

    EXPECT_TRUE(check(item(99)).empty()); // no template
    cards->log.clear();
    // Called directly because check takes a reference and cannot pass null.
    user->checkForOutOfItemNotification(nullptr);
    EXPECT_TRUE(cards->log.empty());
}

TEST_F(UserCardsTest, TheCardTellsOfStockInARoomsChest) {
    // A second user info adds the house without losing the auto-use list from SetUp, or item 60
    // would get no card below.
    send(object({{"evt", "userInfo"}, {"houses", object({{"3", object({{"rent", 0.0}})}})}}));
    EXPECT_EQ(check(item(60, object({{"bag", 0}, {"room3", 2}}))),
              (Log{"remove 60", "out 60 stored"}));
    // The room's key alone is not enough: with a count of 0 the card no longer says stored.
    EXPECT_EQ(check(item(60, object({{"bag", 0}, {"room3", 0}}))), (Log{"remove 60", "out 60"}));
}

TEST_F(UserCardsTest, TheItemMessagesAskForTheCard) {
    send(object({{"evt", "userInfo"},
                 {"items", object({{"i60", object({{"id", "i60"},
                                                   {"itemTplId", 60},
                                                   {"place", object({{"bag", 1}})}})}})}}));
    cards->log.clear();
    // The message carries only the item's id, so the template 60 must come from the item the
    // player received just before.
    send(object({{"evt", "itemDrop"}, {"id", "i60"}}));
    EXPECT_EQ(cards->log, (Log{"remove 60", "out 60"}));
}

TEST_F(UserCardsTest, ACurseIsAnnouncedOnceForANewBuffInTheCurseSlot) {
    auto addBuff = [&](int id, int injuryId) {
        cards->log.clear();
        send(object({{"evt", "addBuff"}, {"id", id}, {"injuryId", injuryId}}));
        return cards->log;
    };
    EXPECT_EQ(addBuff(1, 5), Log{"curse 5"});
    EXPECT_TRUE(addBuff(1, 5).empty()); // the player has it already
    // A buff is known by its own id, not by its injury: id 2 brings injury 5 again and is
    // announced again.
    EXPECT_EQ(addBuff(2, 5), Log{"curse 5"});
    EXPECT_TRUE(addBuff(3, 6).empty()); // another slot
    EXPECT_TRUE(addBuff(4, 0).empty()); // no injury
    EXPECT_TRUE(addBuff(5, 8).empty()); // no such injury
    // Ids 1 to 5 are all kept, with or without a card, and the repeated id 1 did not add a sixth.
    EXPECT_EQ(user->getBuffs().size(), 5u);
}

} // namespace
