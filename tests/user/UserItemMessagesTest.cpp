// The last part of the player's message door: the attribute, item, queue,
// recipe, gift, buff and statue messages built by the factory from the
// server's objects, what each changes and which events it raises in which
// order; and the closing step that every other message ends with: 17
// {"seq", "status"}, or the settlement of a pending loan pay-off, whose
// command and reply travel through a real game peer on loopback.
#include "network/GameChannelFixture.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "messages/BaseEvent.h"
#include "messages/EventFactory.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/ReputationRecords.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "templates/AchievementTemplates.h"
#include "templates/Npc.h"
#include "templates/ProfessionTemplates.h"
#include "user/Bag.h"
#include "user/ClanVO.h"
#include "user/ItemMessagePorts.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

using Heard = testing_support::HeardEvents;

// Each test feeds one player messages through send, which returns the codes of the events they
// raised, in order; payload then reads the data of those same events by their place in that list.
// The next send replaces both, so payloads must be read before it.
class UserItemMessagesTest : public testing::Test {
protected:
    void SetUp() override {
        // World and Model are shared by the whole process, so the fixture starts from an emptied
        // Model and the few templates the tests rely on.
        Model::sharedInstance()->clear();
        World& world = World::sharedInstance();
        // "fame": one plain reputation, ranks from 0, 100 and 150 (ids 1 to 3).
        world.setReputations(AmfLongMap<Reputation>(
            object({{"4", object({{"id", 4}, {"attr", "fame"}})},
                    {"5", object({{"id", 5}, {"attr", "glory"}, {"isClanReputation", true}})}})));
        // Rank 9 belongs to the clan reputation 5 with a threshold of 10, so that a gain of 20 in
        // "glory" passes it and can show that no rank event follows.
        world.setReputationRanks(ReputationRanks(
            object({{"1", object({{"id", 1}, {"reputationId", 4}, {"attrValue", 0}})},
                    {"2", object({{"id", 2}, {"reputationId", 4}, {"attrValue", 100}})},
                    {"3", object({{"id", 3}, {"reputationId", 4}, {"attrValue", 150}})},
                    {"9", object({{"id", 9}, {"reputationId", 5}, {"attrValue", 10}})}})));
        // The action is found by the name of its finish attribute: a gain in "saleEnd" has to lead
        // to action 6.
        world.setNpcActions(AmfLongMap<NpcAction>(
            object({{"6", object({{"id", 6}, {"attrActionFinish", "saleEnd"}})}})));
        // 7 a worn item that breaks, 8 one without a slot, 9 one that
        // cannot break.
        world.setItemTpls(AmfLongMap<ItemTpl>(
            object({{"7", object({{"id", 7}, {"maxDurability", 3}, {"slotId", 2}})},
                    {"8", object({{"id", 8}, {"maxDurability", 3}})},
                    {"9", object({{"id", 9}, {"maxDurability", 1}, {"slotId", 2}})}})));
        user = std::make_unique<UserVO>();
        // The member heard exists before the player does, so anything raised up to here is thrown
        // away and the first send of a test returns its own codes only.
        heard.drain();
    }
    // The player goes before the tables it was used with. Tables that a single test fills besides
    // these four are emptied by that test.
    void TearDown() override {
        user.reset();
        World& world = World::sharedInstance();
        world.setReputations({});
        world.setReputationRanks({});
        world.setNpcActions({});
        world.setItemTpls({});
        Model::sharedInstance()->clear();
    }

    // A reply (with "cmd") as the session builds it, else a pushed event.
    std::vector<int> send(Amf const& message) {
        // The "cmd" key alone picks the factory method. A message with neither "cmd" nor "evt" has
        // to go through the other overload.
        std::shared_ptr<BaseEvent> event =
            message.isset("cmd")
                ? EventFactory::constructReply(static_cast<std::string>(message["cmd"]), message)
                : EventFactory::construct(message);
        EXPECT_TRUE(event) << static_cast<std::string>(message["evt"]);
        // A message the factory cannot build has already failed the expectation above. Skipping it
        // keeps a null event away from the player and still lets the test go on.
        if (event) user->onMessage(event);
        return heard.drain();
    }
    // Takes a finished event, so a test can pair a type number with an event of another class,
    // which the factory path above does not offer.
    std::vector<int> send(std::shared_ptr<BaseEvent> const& event) {
        user->onMessage(event);
        return heard.drain();
    }
    // Too high an index throws from at() and ends the test. A missing key only records a failure
    // and yields a default value, so the remaining checks still run.
    template <class T> T payload(std::size_t index, char const* key) const {
        T const* value = findEventData<T>(heard.payloads.at(index), key);
        EXPECT_NE(value, nullptr) << key;
        return value ? *value : T();
    }
    // The item lies in the bag with a count of 1, so a second message for the same id finds an old
    // count of 1.
    static Amf itemInfo(std::string const& id, int tplId, int durability) {
        return object({{"evt", "itemInfo"},
                       {"id", id},
                       {"itemTplId", tplId},
                       {"durability", durability},
                       {"place", object({{"bag", 1}})}});
    }

    // The range is wide on purpose: tests compare whole code lists, so an unexpected event fails
    // them just as a missing one does. Code 18 is the exception and does not show up in those
    // lists.
    Heard heard{Heard::range(1, 400, {18})};
    std::unique_ptr<UserVO> user;
};

// The cases go in as bare BaseEvents with a chosen type number, so it is the number and not a
// message class that leads to the closing step.
TEST_F(UserItemMessagesTest, AMessageNoCaseHandlesEndsWith17CarryingItsSeqAndStatus) {
    struct Case {
        Amf message;
        int type;
        std::vector<int> codes;
    } const cases[] = {
        {object({{"seq", 12}}), 24, {17}},
        {object({{"seq", 13}, {"status", false}}), 24, {17}},
        {object({{"seq", 14}}), 100, {17}}, // a battle event
        // A known case whose event is not of its class: nothing at all.
        {object({{"seq", 15}}), 220, {}},
    };
    for (Case const& c : cases) {
        std::vector<int> const codes =
            send(BaseEvent::construct(c.message, static_cast<BaseEvent::Type>(c.type)));
        ASSERT_EQ(codes, c.codes) << c.type;
        // Without an event there is no payload 0, and reading it would throw.
        if (codes.empty()) continue;
        EXPECT_EQ(payload<int>(0, "seq"), static_cast<int>(c.message["seq"]));
        // The one case here that has a status has false, so a missing status must be reported as
        // true: seq 12 gives true, seq 13 gives false.
        EXPECT_EQ(payload<bool>(0, "status"), !c.message.isset("status"));
    }
    // The ship journal's reply raises its own event and then 17.
    EXPECT_EQ(send(object({{"cmd", "getShipJournal"}, {"seq", 5}, {"journal", object({})}})),
              (std::vector<int>{244, 17}));
    // The closing event is the second one raised, hence index 1; 244 comes at index 0.
    EXPECT_EQ(payload<int>(1, "seq"), 5);
    // A handled message has no closing step.
    EXPECT_EQ(send(object({{"evt", "dropGift"}, {"seq", 6}, {"id", 3}})), (std::vector<int>{224}));
}

// Each case starts at 80, which is already past rank 1 at 0. So 80 + 10 = 90 reaches nothing new,
// 80 + 50 = 130 passes 100, and 80 + 80 = 160 passes both 100 and 150 but raises 149 once, for
// rank 3.
TEST_F(UserItemMessagesTest, AttributeGainsReachReputationRanksAndRaiseInOrder) {
    struct Case {
        int gain;
        std::vector<int> codes;
        int rankId;
    } const cases[] = {
        {50, {157, 149}, 2},
        {10, {157}, 0},
        {20, {157, 149}, 2}, // exactly 100
        {80, {157, 149}, 3}, // past 150: the last rank reached in id order
    };
    for (Case const& c : cases) {
        // A new player for each case, since the rank id reached in one case would otherwise still
        // be there in the next.
        user = std::make_unique<UserVO>();
        user->setAttribute("fame", 80);
        EXPECT_EQ(send(object({{"evt", "addAttr"}, {"fame", c.gain}})), c.codes) << c.gain;
        EXPECT_EQ(user->getAttrs().at("fame"), 80 + c.gain);
        // A rank id of 0 means that no rank was reached by a gain; the value of 80 set directly
        // does not give the player rank 1.
        EXPECT_EQ(user->getRepRankId(), c.rankId) << c.gain;
        // The event carries the gain, not the new total: 50 and not 130 in the first case.
        EXPECT_EQ(payload<AmfMap<int>>(0, "attrs").at("fame"), c.gain);
        if (c.rankId != 0) {
            EXPECT_EQ(payload<int>(1, "repRankId"), c.rankId);
        }
    }
    // A clan reputation's rank is the clan's business; an absent attribute
    // is created; an empty gain raises nothing.
    EXPECT_EQ(send(object({{"evt", "addAttr"}, {"glory", 20}})), (std::vector<int>{157}));
    // The player has no "glory" before this, so the gain of 20 becomes its value.
    EXPECT_EQ(user->getAttrs().at("glory"), 20);
    EXPECT_TRUE(send(object({{"evt", "addAttr"}})).empty());
}

TEST_F(UserItemMessagesTest, GainsSaturateAndAFinishAttributeInTheFutureNamesItsActionFirst) {
    // Only 47 below the largest int, so adding 1000 must stop at the limit and not wrap round to a
    // negative number.
    user->setAttribute("fame", 2147483600);
    send(object({{"evt", "addAttr"}, {"fame", 1000}}));
    EXPECT_EQ(user->getAttrs().at("fame"), 2147483647);
    user->setAttribute("fame", -2147483600);
    send(object({{"evt", "addAttr"}, {"fame", -1000}}));
    // The smallest int is written as a subtraction because 2147483648 does not fit an int as a
    // literal.
    EXPECT_EQ(user->getAttrs().at("fame"), -2147483647 - 1);

    // The times are taken relative to the game's own clock, so that "future" and "past" hold
    // whenever the test runs.
    int const now = static_cast<int>(Morvik::Network::Default::getTime());
    EXPECT_EQ(send(object({{"evt", "addAttr"}, {"saleEnd", now + 60}})),
              (std::vector<int>{158, 157}));
    // Index 0 is event 158, which names the action; the general 157 follows it.
    EXPECT_EQ(payload<int>(0, "npcActionId"), 6);
    // Already past: no running action.
    user->setAttribute("saleEnd", 0);
    // Gains are added to the stored value, so with 0 stored the attribute ends at now - 60. On top
    // of the earlier now + 60 the sum would be twice now, not the past moment this case needs.
    EXPECT_EQ(send(object({{"evt", "addAttr"}, {"saleEnd", now - 60}})), (std::vector<int>{157}));
}

// Every case sends the item twice, first with its old durability and then with 0. The notice needs
// all of these: a drop from above 0 to 0, a slot, and a maximum durability of at least 2.
TEST_F(UserItemMessagesTest, AWornItemThatLosesItsLastDurabilityIsShownBroken) {
    struct Case {
        int tplId;
        int before;
        bool broken;
    } const cases[] = {
        {7, 1, true},
        {8, 1, false}, // no slot
        {9, 1, false}, // maximum durability below 2
        {7, 0, false}, // was broken already
    };
    for (Case const& c : cases) {
        // Template 7 occurs twice, so the id also holds the old durability: "i7-1" and "i7-0" are
        // different items, and each first message meets an empty place in the bag.
        std::string const id = "i" + std::to_string(c.tplId) + "-" + std::to_string(c.before);
        ASSERT_EQ(send(itemInfo(id, c.tplId, c.before)), (std::vector<int>{144}));
        EXPECT_EQ(payload<int>(0, "oldCountInBag"), 0);
        EXPECT_EQ(send(itemInfo(id, c.tplId, 0)), (std::vector<int>{144})) << c.tplId;
        EXPECT_EQ(payload<std::string>(0, "itemId"), id);
        // This is the count from before the message, here the 1 that the first message stored.
        EXPECT_EQ(payload<int>(0, "oldCountInBag"), 1);
        EXPECT_EQ(payload<int>(0, "itemTplId"), c.tplId);
        EXPECT_EQ(payload<bool>(0, "showBrokenNotification"), c.broken) << c.tplId;
        // The bag's own key comes along.
        EXPECT_NE(findEventData<bool>(heard.payloads.at(0), "isRemovedFromAuctionHint"), nullptr);
    }
}

// An unknown id is not passed over in silence: 145 is raised all the same, with template 0 because
// there is no item to take it from.
TEST_F(UserItemMessagesTest, DroppingAnItemRaises145WithItsTemplateOr0ForAnUnknownOne) {
    send(itemInfo("a", 7, 2));
    EXPECT_EQ(send(object({{"evt", "itemDrop"}, {"id", "a"}})), (std::vector<int>{145}));
    EXPECT_EQ(payload<std::string>(0, "itemId"), "a");
    EXPECT_EQ(payload<int>(0, "itemTplId"), 7);
    // The item is gone from the bag, yet the event above still names its template 7.
    EXPECT_EQ(user->getBag().getItem("a"), nullptr);
    EXPECT_EQ(send(object({{"evt", "itemDrop"}, {"id", "nobody"}})), (std::vector<int>{145}));
    EXPECT_EQ(payload<int>(0, "itemTplId"), 0);
}

// A battle whose fighter used 5 of template 7 (a belt item).
class FightOf5 : public Morvik::User::ItemMessageBattle {
public:
    bool inFight() const override { return fighting; }
    bool hasOwnFighter() const override { return true; }
    // Only template 10, the belt item of the test below, counts as used; for other templates there
    // is nothing to restock.
    int itemUsedCountByTplId(int tplId) const override { return tplId == 10 ? 5 : 0; }
    // Changed while the object is installed, so a test can end the fight and begin it again
    // without installing another one.
    bool fighting = true;
};
// Writes the calls it gets into one log, so that a test can check their order as well as their
// arguments.
class Screens : public Morvik::User::ItemMessageScreens {
public:
    // Kept apart from the battle's own answer; a test that ends the fight has to switch both.
    bool isFightMode() const override { return fightMode; }
    void updateDice(DiceInfo const&) override { log.push_back("dice"); }
    void showAchievement(int id, std::string const& picture) override {
        log.push_back("achievement " + std::to_string(id) + " " + picture);
    }
    void expirableItemChange(ItemData const& item, bool present) override {
        log.push_back("expire " + item.getId() + (present ? " in" : " out"));
    }
    bool fightMode = true;
    std::vector<std::string> log;
};

// The amount to restock is fixed when the last item goes during the fight, and shrinks as the belt
// fills afterwards: 5, then 5 - 3 = 2, then 2 - 2 = 0, when the entry disappears.
TEST_F(UserItemMessagesTest, BeltItemsUsedUpInAFightAreRestockedAfterIt) {
    World::sharedInstance().setItemTpls(
        AmfLongMap<ItemTpl>(object({{"10", object({{"id", 10}, {"toBelt", true}})}})));
    // The test holds on to both objects after installing them, to change their answers and read
    // the log.
    auto battle = std::make_shared<FightOf5>();
    auto screens = std::make_shared<Screens>();
    Morvik::User::setItemMessageBattle(battle);
    Morvik::User::setItemMessageScreens(screens);
    // The same id "p" every time, so each message after the first changes the counts of one item
    // and does not add another.
    auto info = [](int bag, int belt, double expire) {
        return object({{"evt", "itemInfo"},
                       {"id", "p"},
                       {"itemTplId", 10},
                       {"expireTime", expire},
                       {"place", object({{"bag", bag}, {"belt", belt}})}});
    };
    send(info(5, 0, 0));
    // In the fight the last one goes: the belt is to be restocked with 5.
    send(info(0, 0, 0));
    // The 5 is the used count that the battle gives for template 10, and it is stored under the
    // template id.
    EXPECT_EQ(user->getAutoBuyCounts("belt"), (std::map<int, int>{{10, 5}}));
    // An expire time of 0 does not count as expiring, so the screens have heard nothing yet.
    EXPECT_TRUE(screens->log.empty());
    // After the fight, the belt refills 0 -> 3, then 3 -> 5.
    screens->fightMode = false;
    battle->fighting = false;
    send(info(0, 3, 0));
    EXPECT_EQ(user->getAutoBuyCounts("belt"), (std::map<int, int>{{10, 2}}));
    // The belt goes from 3 to 5, which covers the 2 still wanted. This message is also the first
    // with an expire time, and so the first that the screens hear of.
    send(info(0, 5, 100));
    EXPECT_TRUE(user->getAutoBuyCounts("belt").empty());
    EXPECT_EQ(screens->log.back(), "expire p in");
    // Dropped in a fight: kept for automatic use.
    battle->fighting = true;
    // Only the battle reports a fight again while fightMode stays false, and the dropped item is
    // still kept.
    send(object({{"evt", "itemDrop"}, {"id", "p"}}));
    ASSERT_EQ(user->getDropItemsData().size(), 1u);
    EXPECT_EQ(user->getDropItemsData()[0].getId(), "p");
    EXPECT_EQ(screens->log, (std::vector<std::string>{"expire p in", "expire p out"}));
    // The installed ports outlast the fixture, so they are taken out here; otherwise later tests
    // would reach this battle and these screens.
    Morvik::User::setItemMessageBattle(nullptr);
    Morvik::User::setItemMessageScreens(nullptr);
}

// The cases run in order on one player and build on each other: queue 3 is new and gives 201, then
// known and gives 200, and "queueUpdated" gives 198 for the known queue 3 but 201 for the unknown
// queue 4. Moving a case changes the codes expected of others.
TEST_F(UserItemMessagesTest, QueuesGiftsBuffsAndRecipesFollowTheServer) {
    struct Case {
        Amf message;
        std::vector<int> codes;
    } const cases[] = {
        {object({{"evt", "queueInfo"}, {"id", 3}, {"startTime", 10.0}}), {201}},
        {object({{"evt", "queueInfo"}, {"id", 3}, {"startTime", 20.0}}), {200}},
        {object({{"evt", "queueUpdated"}, {"id", 3}}), {198}},
        {object({{"evt", "queueUpdated"}, {"id", 4}}), {201}},
        {object({{"evt", "queueDeclined"}, {"id", 4}}), {199}},
        {object({{"evt", "queueHidden"}, {"id", 4}}), {201}},
        {object({{"evt", "addGift"}, {"id", 8}, {"giftTplId", 2}}), {223}},
        {object({{"evt", "addBuff"}, {"id", 11}}), {153}},
        {object({{"evt", "dropBuff"}, {"id", 12}}), {153}},
        {object({{"evt", "recipeUpdated"}, {"id", 0}, {"process", 4.0}}), {151}},
        {object({{"cmd", "useRecipe"}, {"id", 0}}), {}},
        {object({{"cmd", "finishRecipe"}, {"id", 0}}), {}},
        {object({{"cmd", "useRecipe"}, {"id", 2}, {"process", 9.0}, {"cooldown", 3.0}}), {151}},
        {object({{"cmd", "finishRecipe"}, {"id", 2}}), {151, 152}},
        {object({{"evt", "taskGoalInfo"}, {"taskGoalId", 77}}), {119}},
    };
    // Both keys are printed because a case has only one of them, and that one names it in a
    // failure.
    for (Case const& c : cases)
        EXPECT_EQ(send(c.message), c.codes) << static_cast<std::string>(c.message["evt"])
                                            << static_cast<std::string>(c.message["cmd"]);
    // Reads the payload of the last case, so "taskGoalInfo" must stay last. Its message has no
    // "reached", which counts as false.
    EXPECT_FALSE(payload<bool>(0, "reached"));
    ASSERT_NE(user->getQueueById(3), nullptr);
    EXPECT_EQ(user->getQueueById(4), nullptr);
    EXPECT_EQ(user->getGifts().count(8), 1u);
    EXPECT_EQ(user->getBuffs().count(11), 1u);
    // A pushed update stores a recipe even under id 0, while the two replies with id 0 raised no
    // event.
    EXPECT_EQ(user->getRecipes().count(0), 1u);
    UserInfoRecipe const* recipe = user->getRecipeById(2);
    ASSERT_NE(recipe, nullptr);
    // Finishing the recipe puts its process back from 9 to 0 but leaves the cooldown of 3 as it
    // was.
    EXPECT_EQ(recipe->get<"process">(), 0.0);
    EXPECT_EQ(recipe->get<"cooldown">(), 3.0);
}

// A point is placed by way of its farm: 61 leads to farm 3, whose code 3 equals the "clanWar"
// value, so the clan holds it. Point 62 names farm 1, which is not in the table, and goes to the
// player's own area points.
TEST_F(UserItemMessagesTest, FarmPointsGoToTheirHoldersAchievementsAndDiceReachTheScreens) {
    World& world = World::sharedInstance();
    world.setEnums(AmfMap<AmfMap<int>>(object({{"farm", object({{"clanWar", 3}})}})));
    // 61 a clan-war point (its farm's code), 62 a plain one.
    world.setFarms(AmfLongMap<Farm>(object({{"3", object({{"id", 3}, {"code", 3}})}})));
    world.setFarmPoints(
        AmfLongMap<FarmPoint>(object({{"61", object({{"id", 61}, {"farmId", 3}})},
                                      {"62", object({{"id", 62}, {"farmId", 1}})}})));
    world.setAchievements(
        AmfLongMap<Achievement>(object({{"5", object({{"id", 5}, {"picture", "star"}})}})));
    auto screens = std::make_shared<Screens>();
    Morvik::User::setItemMessageScreens(screens);

    EXPECT_EQ(send(object({{"evt", "farmPointUpdated"}, {"id", 61}})), (std::vector<int>{141}));
    EXPECT_EQ(send(object({{"evt", "areaFarmPointUpdated"}, {"id", 62}})), (std::vector<int>{142}));
    EXPECT_EQ(payload<int>(0, "id"), 62);
    EXPECT_EQ(user->getClan().getFarmPoints().count(61), 1u);
    // Point 61 must be with the clan only, not with the player as well.
    EXPECT_EQ(user->getUserFarmPoints().count(61), 0u);
    EXPECT_EQ(user->getAreaFarmPoints().count(62), 1u);
    // A second update refreshes the stored record in place.
    auto const stored = user->getAreaFarmPoints().at(62);
    send(object({{"evt", "areaFarmPointUpdated"}, {"id", 62}}));
    EXPECT_EQ(user->getAreaFarmPoints().at(62), stored);

    EXPECT_EQ(send(object({{"evt", "achievementInfo"}, {"id", 5}, {"createTime", 9.0}})),
              (std::vector<int>{248}));
    EXPECT_TRUE(user->hasAchievement(5));
    // Its events are not looked at; what counts is that the log checked further down has no line
    // for achievement 6.
    send(object({{"evt", "achievementInfo"}, {"id", 6}, {"createTime", 9.0}})); // no template
    EXPECT_EQ(send(object({{"evt", "achievementDrop"}, {"id", 5}})), (std::vector<int>{248}));
    EXPECT_FALSE(user->hasAchievement(5));

    // The dice go straight to the screens and raise no event.
    EXPECT_TRUE(send(object({{"evt", "diceInfo"}, {"id", 1}, {"tplId", 2}})).empty());
    EXPECT_EQ(send(object({{"evt", "diceRollInfo"}, {"nick", "Ann"}, {"score", 7}})),
              (std::vector<int>{390}));
    EXPECT_EQ(payload<std::string>(0, "nick"), "Ann");
    // A value the message lacks is left out of the payload, not filled with a default. The key is
    // counted directly because payload would report its absence as a failure.
    EXPECT_EQ(heard.payloads.at(0).count("roll"), 0u);
    // One achievement line for three achievement messages: neither the one without a template nor
    // the drop is shown.
    EXPECT_EQ(screens->log, (std::vector<std::string>{"achievement 5 star", "dice"}));

    EXPECT_EQ(send(object({{"evt", "npcDialog"}, {"npcId", 4}, {"items", true}})),
              (std::vector<int>{155}));
    EXPECT_EQ(payload<int>(0, "npcId"), 4);
    EXPECT_TRUE(payload<bool>(0, "items"));
    // A journal reply that is not of its class still ends with 17.
    EXPECT_EQ(send(BaseEvent::construct(object({{"seq", 3}}), BaseEvent::Type{204})),
              (std::vector<int>{17}));

    Morvik::User::setItemMessageScreens(nullptr);
    // The fixture's TearDown does not know these four tables, so they are emptied here.
    world.setAchievements({});
    world.setFarmPoints({});
    world.setFarms({});
    world.setEnums({});
}

// The loan pay-off against a real game peer: the command goes out with its
// sequence number, and the reply with that number settles it.
class UserLoanPayOffTest : public network_test::GameChannelFixture {
protected:
    // The base fixture comes first, as the game can only be entered once its peer is set up; the
    // player exists before that, ready for the first message.
    void SetUp() override {
        GameChannelFixture::SetUp();
        user = std::make_unique<UserVO>();
        enterGame();
    }
    void TearDown() override {
        user.reset();
        GameChannelFixture::TearDown();
    }
    // Builds the reply here and hands it to the player directly, so a test is free to choose a
    // number or status that does not belong to the command sent.
    std::vector<int> reply(int seq, bool status) {
        // Drops what earlier messages raised, so the result holds this reply's events alone.
        heard.received.clear();
        user->onMessage(std::make_shared<CommonReply>(
            object({{"cmd", "payOffLoan"}, {"seq", seq}, {"status", status}})));
        // Events are scheduled on the Model and reach the recorder only on an update; without this
        // call the list would stay empty.
        Model::sharedInstance()->update(0);
        std::vector<int> codes;
        for (auto const& [code, data] : heard.received) codes.push_back(static_cast<int>(code));
        return codes;
    }
    // Puts the loan back to 300 of 500, since an earlier settlement may have left it at 0, sends
    // the pay-off and returns the number the player now waits for.
    int sendPayOff() {
        user->onMessage(
            EventFactory::construct(object({{"evt", "userInfo"},
                                            {"loan", object({{"amount", 300}, {"max", 500}})},
                                            {"money", object({{"2", 300}})}})));
        std::size_t const before = peer.commands().size();
        user->payOffLoan();
        // The command arrives at the peer some time after the call. The count is compared with the
        // one from before because the peer has already seen other commands.
        EXPECT_TRUE(network_test::runUntil([&] { return peer.commands().size() > before; }));
        Amf const command = commandsSent().back();
        EXPECT_EQ(static_cast<std::string>(command["cmd"]), "payOffLoan");
        EXPECT_EQ(static_cast<int>(command["seq"]), user->getLoanPayOffSeq());
        return user->getLoanPayOffSeq();
    }

    std::unique_ptr<UserVO> user;
    // Only 17 and 102 are recorded, the two ways in which a reply can end: the general closing
    // step or the settled loan.
    network_test::Recorder heard{*Model::sharedInstance(),
                                 {static_cast<Evt>(17), static_cast<Evt>(102)}};
};

TEST_F(UserLoanPayOffTest, TheMatchingReplySettlesTheLoanARefusalKeepsIt) {
    int const seq = sendPayOff();
    // 0 stands for no pending pay-off, so a real one must have a number above it.
    ASSERT_GT(seq, 0);
    // Another command's reply: the general reply event, the loan stays.
    EXPECT_EQ(reply(seq + 1, true), (std::vector<int>{17}));
    EXPECT_EQ(user->getLoan().get<"amount">(), 300);
    EXPECT_EQ(reply(seq, true), (std::vector<int>{102}));
    EXPECT_EQ(user->getLoan().get<"amount">(), 0);
    // Back to 0, so a repeated reply with the same number would no longer match.
    EXPECT_EQ(user->getLoanPayOffSeq(), 0);

    // Refused: the number is forgotten, the debt stays, the sender hears it.
    int const refused = sendPayOff();
    EXPECT_EQ(reply(refused, false), (std::vector<int>{17}));
    // The refusal reaches the sender as status false in the general event, not as an event of its
    // own.
    EXPECT_FALSE(boost::any_cast<bool>(heard.received.at(0).second.at("status")));
    EXPECT_EQ(user->getLoan().get<"amount">(), 300);
    EXPECT_EQ(user->getLoanPayOffSeq(), 0);

    // A reset forgets a pending pay-off: its late reply settles nothing.
    int const forgotten = sendPayOff();
    user->reset("init");
    EXPECT_EQ(reply(forgotten, true), (std::vector<int>{17}));
    // The reset clears the awaited number but not the loan itself, which still stands at 300.
    EXPECT_EQ(user->getLoan().get<"amount">(), 300);
}

} // namespace
