// The player's plain records from the user info: bonuses with their events,
// gifts merged by id, the money bonus and its delay, the rented houses the
// chest panel watches, what a reset keeps, and the VIP chest's action.
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "templates/TemplateValues.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "messages/records/UserInfoRecords.h"
#include "network/game/MorvikServer.h"
#include "templates/House.h"
#include "templates/Npc.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

using Heard = testing_support::HeardEvents;

// No peer takes part here: messages are built as Amf, handed to the player directly, and judged by
// its getters and by the events on the bus.
class UserRecordsTest : public testing::Test {
protected:
    void SetUp() override {
        templates_test::resetWorldTables();
        // The bus is shared between tests, so leftovers are cleared before a test counts its own
        // events.
        Model::sharedInstance()->clear();
        // The server clock well past 0, so times on both sides of it exist.
        MorvikServer::shared()->update(100000.0f);
        // Read after the clock has been advanced; the tests build their past and future times as
        // offsets from it.
        now = MorvikServer::shared()->getServerTime();
        user = std::make_unique<UserVO>();
    }
    void TearDown() override {
        user.reset();
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
    }
    // Sends a user info holding just the given fields. A second call therefore also shows what
    // becomes of the fields it leaves out.
    void apply(std::initializer_list<std::pair<std::string const, Amf>> fields) {
        Amf message = object({{"evt", "userInfo"}});
        for (auto const& [key, value] : fields) message[key] = value;
        user->onMessage(std::make_shared<UserInfo>(message));
    }

    double now = 0;
    std::unique_ptr<UserVO> user;
    // In the sequences the tests compare, 102 comes last for each user info, after the events of
    // its single fields.
    Heard heard{{163, 164, 225, 227, 247, 166, 102}};
};

// One player goes through the three cases in turn, so each message also has to replace what the
// previous one left. The delay is true just where a daily bonus is already due.
TEST_F(UserRecordsTest, BonusesRaiseTheirEventsAndTheMoneyBonusKnowsWhetherToWait) {
    struct Case {
        char const* name;
        double dailyTime; // 0: no daily bonus in the message
        bool online;
        std::vector<int> raised;
        bool delay;
    };
    // The time is an offset from the server clock: -10 is ten seconds ago and raises 163, while
    // +10 is still to come and does not.
    Case const cases[] = {
        {"a due daily bonus", -10, false, {163, 227, 102}, true},
        {"a daily bonus still to come", +10, false, {227, 102}, false},
        {"no daily bonus", 0, true, {164, 227, 102}, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Amf message =
            object({{"evt", "userInfo"},
                    {"moneyBonus", object({{"bonus", 5}, {"expireTime", 7.5}, {"limit", 3}})}});
        if (c.dailyTime != 0)
            message["dailyBonus"] = object({{"id", 1}, {"time", now + c.dailyTime}});
        if (c.online) message["onlineBonus"] = object({{"time", 30.0}, {"id", 2}});
        user->onMessage(std::make_shared<UserInfo>(message));
        EXPECT_EQ(heard.drain(), c.raised);
        ASSERT_NE(heard.payloadOf(227), nullptr);
        // The fallback is the opposite of the expected value, so a missing or wrongly typed
        // "delay" fails instead of passing by luck.
        EXPECT_EQ(getEventData<bool>(*heard.payloadOf(227), "delay", !c.delay), c.delay);
        EXPECT_EQ(user->getMoneyBonus()->getBonus(), 5);
        EXPECT_EQ(user->getMoneyBonus()->getLimit(), 3);
    }
    // No NPC actions are set in this test, so the chest's state comes from the bonuses and not
    // from a VIP action.
    EXPECT_TRUE(user->isChestBonusVisible());
    EXPECT_TRUE(user->isChestNeedToBeOpen());

    // A limit of 0 is a bonus without a cap: it is kept whole.
    apply({{"moneyBonus", object({{"bonus", 9}, {"expireTime", 1.0}, {"limit", 0}})}});
    EXPECT_EQ(user->getMoneyBonus()->getBonus(), 9);
    EXPECT_EQ(user->getMoneyBonus()->getExpireTime(), 1.0);
    EXPECT_EQ(user->getMoneyBonus()->getLimit(), 0);
}

TEST_F(UserRecordsTest, GiftsMergeByIdAndAResetKeepsOnlyWhatItShould) {
    // The map keys 10 and 11 differ from the ids 4 and 5 inside, to show which of the two the
    // player goes by.
    Amf gifts = object({{"10", object({{"id", 4}, {"giftTplId", 40}})},
                        {"11", object({{"id", 5}, {"giftTplId", 50}})}});
    apply({{"gifts", gifts},
           {"access", object({{"guard", true}})},
           {"availableGifts", object({{"0", 77}})},
           {"married", object({{"nick", "eve"}})},
           {"maxLoan", 300}});
    // Key 12 is new but id 4 is known: gift 4 changes its template from 40 to 41, and gift 5, not
    // mentioned, stays.
    apply({{"gifts", object({{"12", object({{"id", 4}, {"giftTplId", 41}})}})}});
    ASSERT_EQ(user->getGifts().size(), 2u);
    EXPECT_EQ(user->getGifts().at(4).get<"giftTplId">(), 41);
    EXPECT_EQ(user->getGifts().at(5).get<"giftTplId">(), 50);
    EXPECT_EQ(heard.drain(), (std::vector<int>{225, 102, 225, 102}));

    // The reset drops the gifts and the marriage. The access rights, the available gifts and the
    // loan limit survive it.
    user->reset("reset");
    EXPECT_TRUE(user->getGifts().empty());
    EXPECT_EQ(user->getMarried(), nullptr);
    ASSERT_NE(user->getAccess(), nullptr);
    EXPECT_TRUE(user->getAccess()->get<"guard">());
    EXPECT_TRUE(user->checkGiftAvailable(77));
    EXPECT_FALSE(user->checkGiftAvailable(78));
    EXPECT_EQ(user->getMaxLoan(), 300);
}

TEST_F(UserRecordsTest, OnlyRentedHousesWithMoreThanADayLeftAreWatched) {
    Amf table(Amf::TypeArray);
    auto house = [&](int id, bool always, bool clan) {
        table[std::to_string(id)] =
            object({{"id", id}, {"availableAlways", always}, {"clan", clan}});
    };
    // House 2 is always available and house 3 is a clan's; the rest are plain. House 7 is left out
    // here, so the message can name one without a template.
    for (int id : {1, 2, 3, 4, 5, 6}) house(id, id == 2, id == 3);
    World::sharedInstance().setHouses(AmfLongMap<House>(table));

    // A day in seconds. The limit is strict: a rent ending 86405 seconds ahead is watched, one
    // ending exactly 86400 ahead is not.
    double const day = 86400;
    apply({{"houses", object({
                          {"1", object({{"rent", now + day + 5}})}, // watched
                          {"2", object({{"rent", now + day + 5}})}, // always available
                          {"3", object({{"rent", now + day + 5}})}, // a clan's
                          {"4", object({{"rent", now + day + 5}, {"bought", 1.0}})},
                          {"5", object({{"rent", now + day}})}, // exactly a day left
                          {"6", object({{"rent", 0.0}})},
                          {"7", object({{"rent", now + day + 5}})}, // no template
                      })}});
    // The filter applies to the watched set alone. All seven houses are kept, even the one without
    // a template.
    EXPECT_EQ(user->getHouses().size(), 7u);
    EXPECT_EQ(user->getMyHouses(), (std::set<int>{1}));
    EXPECT_EQ(heard.drain(), (std::vector<int>{247, 102}));
}

TEST_F(UserRecordsTest, TheVipChestIsTheLowestActionWhoseFinishLiesAhead) {
    Amf table(Amf::TypeArray);
    auto action = [&](int id, char const* attr) {
        table[std::to_string(id)] = object({{"id", id}, {"attrActionFinish", attr}});
    };
    // The ids are entered out of order, so the lowest cannot simply be the first one added.
    action(3, "vipA");
    action(8, "vipB");
    action(5, "vipPast");
    action(6, "absent");
    World::sharedInstance().setNpcActions(AmfLongMap<NpcAction>(table));
    EXPECT_EQ(user->getNpcActionIdVipChest(), 0);
    EXPECT_FALSE(user->isChestNeedToBeOpen());

    // The cast drops the fraction of the clock; margins of 60 and 1 seconds keep the two values on
    // their intended sides of it.
    int const ahead = static_cast<int>(now) + 60;
    user->setAttrs({{"vipB", ahead}, {"vipPast", static_cast<int>(now) - 1}});
    // Action 5 has a lower id but finished a second ago, and the attributes of 3 and 6 are not
    // set, which leaves 8.
    EXPECT_EQ(user->getNpcActionIdVipChest(), 8);
    // A single attribute set later counts at once: action 3 now lies ahead too and wins over 8.
    user->setAttribute("vipA", ahead);
    EXPECT_EQ(user->getNpcActionIdVipChest(), 3);
    EXPECT_FALSE(user->isChestBonusVisible());
    EXPECT_TRUE(user->isChestNeedToBeOpen());
}

// The second message shows three ways of taking a list: the book is replaced, the recipes are
// merged by id, and the trackings are appended although both use key "0". The buffs and the mode,
// absent from it, stay as they were.
TEST_F(UserRecordsTest, ListsReplaceOrGrowAsTheServerSendsThem) {
    apply({{"book", object({{"2", 20}, {"1", 10}})},
           {"buffs", object({{"1", object({{"id", 9}})}})},
           {"recipes", object({{"4", object({{"id", 4}, {"process", 1.5}})}})},
           {"userTracking", object({{"0", object({{"areaId", 3}})}})},
           {"mode", object({{"langs", 6}})}});
    apply({{"book", object({{"0", 30}})},
           {"recipes", object({{"5", object({{"id", 5}})}})},
           {"userTracking", object({{"0", object({{"areaId", 4}})}})}});
    EXPECT_EQ(user->getSpellIds(), (std::vector<int>{30}));
    EXPECT_EQ(user->getBuffs().count(9), 1u);
    EXPECT_EQ(user->getRecipes().size(), 2u);
    ASSERT_NE(user->getRecipeById(4), nullptr);
    EXPECT_EQ(user->getRecipeById(4)->get<"process">(), 1.5);
    // Pursuits only grow; a reset empties them.
    EXPECT_EQ(user->getUserTrackings().size(), 2u);
    EXPECT_EQ(user->getLangsMask(), 6);
    // The events are still queued; draining delivers them, and their payloads can then be looked
    // up.
    heard.drain();
    EXPECT_NE(heard.payloadOf(166), nullptr);
    user->reset("reset");
    EXPECT_TRUE(user->getUserTrackings().empty());
    EXPECT_TRUE(user->getSpellIds().empty());
    EXPECT_EQ(user->getLangsMask(), 0);
}

} // namespace
