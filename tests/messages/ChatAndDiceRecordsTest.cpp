// Chat events and dice players, and the public player record they carry.
#include "support/AmfValues.h"

#include "messages/BaseUser.h"
#include "messages/records/ChatRecords.h"
#include "messages/records/DiceRecords.h"

#include <gtest/gtest.h>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

// Feeds small Amf objects to the chat events, the BaseUser record and the dice player, then reads
// the typed fields back. The recurring question is how absent, null and differently typed keys
// come out, and how server lists and keyed objects both become maps with integer keys. BaseUser
// appears both alone and as the value type inside ChatUsers. No state passes between the tests.
TEST(ChatRecordsTest, UsersOutAloneLeavesUsersInEmpty) {
    ChatUsersDiff diff(object({{"usersOut", dense({12, 15})}}));
    EXPECT_TRUE(diff.getUsersIn().empty());
    EXPECT_EQ(diff.getUsersOut(), (AmfLongMap<int>{{0, 12}, {1, 15}}));
}

TEST(ChatRecordsTest, MessageFlagsAndTimes) {
    ChatMessage message(object({{"msg", Amf("hi")},
                                {"msgTime", Amf(1700)},
                                {"morokBan", Amf(true)},
                                {"log", Amf(true)},
                                {"to", dense({Amf("a"), Amf("b")})}}));
    EXPECT_EQ(message.getMsgTime(), 1700.0);
    EXPECT_FALSE(message.getRed());
    EXPECT_EQ(message.getChannel(), 0);
    // Both flags were sent as true, yet they read false: the constructor does not take them from
    // the message. The setter below is what turns morokBan on.
    EXPECT_FALSE(message.getMorokBan());
    EXPECT_FALSE(message.getLog());
    EXPECT_EQ(message.getTo(), (AmfLongMap<std::string>{{0, "a"}, {1, "b"}}));
    message.setMorokBan(true);
    EXPECT_TRUE(message.getMorokBan());

    ChatMessage empty;
    EXPECT_EQ(empty.getType(), 144);
    // A default-built message holds an undefined value, not an empty object, but it still has its
    // type code.
    EXPECT_TRUE(empty.getAmf().isUndef());
    EXPECT_EQ(empty.getMsg(), "");
}

TEST(ChatRecordsTest, UsersAreKeyedAsSent) {
    ChatUsers users(object({{"users", object({{"5", object({{"nick", Amf("a")}})},
                                              {"bad", object({{"nick", Amf("b")}})}})}}));
    // The key "bad" is no number, so its user is dropped instead of being filed under 0.
    ASSERT_EQ(users.getUsers().size(), 1u);
    EXPECT_EQ(users.getUsers().at(5).getNick(), "a");
}

TEST(BaseUserTest, OnlyPresentNonNullKeysBecomeFields) {
    BaseUser user(object({{"id", Amf(7)}, {"nick", Amf("a")}, {"online", null()}}));
    // The size counts the fields that were set. The null online is left out just like an absent
    // key, which leaves id and nick.
    EXPECT_EQ(user.size(), 2u);
    EXPECT_EQ(user.getId(), 7);
    EXPECT_FALSE(user.get<16>());
    EXPECT_TRUE(BaseUser(Amf("x")).empty());
}

TEST(BaseUserTest, ConversionsOfSentValues) {
    BaseUser user(object(
        {{"level", Amf("12")}, {"invis", Amf("0")}, {"nick", Amf(5)}, {"clanRoleId", Amf(3)}}));
    // Values are converted to the field's type: the text "12" becomes 12, the text "0" becomes
    // false although it is not empty, and the numbers 5 and 3 become text.
    EXPECT_EQ(user.get<4>(), 12);
    EXPECT_FALSE(user.get<1>());
    EXPECT_EQ(user.getNick(), "5");
    EXPECT_EQ(user.getClanRoleId(), "3");
}

TEST(BaseUserTest, BuffsAreOptionalAndGiftsKeyed) {
    // Absent buffs and an empty buffs list are different states, so has_value must be checked
    // before the map is used.
    EXPECT_FALSE(BaseUser(object({})).get<30>().has_value());
    BaseUser withBuffs(object({{"buffs", dense({})}}));
    ASSERT_TRUE(withBuffs.get<30>().has_value());
    EXPECT_TRUE(withBuffs.get<30>()->empty());

    BaseUser keyed(
        object({{"gifts", object({{"3", object({{"giftTplId", Amf(9)}})}, {"x", object({})}})}}));
    ASSERT_EQ(keyed.get<26>().size(), 1u);
    EXPECT_EQ(keyed.get<26>().at(3).get<1>(), 9);
    BaseUser listed(object({{"gifts", dense({object({}), object({})})}}));
    EXPECT_EQ(listed.get<26>().size(), 2u);
    // A list gets its positions as keys, so two gifts lie under 0 and 1 and the largest key is 1.
    EXPECT_EQ(listed.get<26>().rbegin()->first, 1);
}

TEST(DicePlayerTest, RollsCountWhenPresentEvenAsNull) {
    DicePlayer absent(object({{"nick", Amf("p")}}));
    EXPECT_FALSE(absent.getRolls().has_value());
    EXPECT_EQ(absent.getNick(), "p");

    // Here presence alone counts: null rolls give a map that exists but is empty, whereas BaseUser
    // treats a null key as absent.
    DicePlayer nullRolls(object({{"rolls", null()}, {"score", null()}}));
    ASSERT_TRUE(nullRolls.getRolls().has_value());
    EXPECT_TRUE(nullRolls.getRolls()->empty());
    EXPECT_EQ(nullRolls.getScore(), 0);

    // Lists inside lists become maps on both levels: the first roll {1, 6} is stored under 0 as
    // {0: 1, 1: 6}.
    DicePlayer rolled(object({{"rolls", dense({dense({1, 6}), dense({3, 3})})},
                              {"nextRollDices", dense({2})},
                              {"looser", Amf(true)}}));
    ASSERT_TRUE(rolled.getRolls().has_value());
    EXPECT_EQ(rolled.getRolls()->at(0), (AmfLongMap<int>{{0, 1}, {1, 6}}));
    EXPECT_EQ(rolled.getRolls()->at(1), (AmfLongMap<int>{{0, 3}, {1, 3}}));
    EXPECT_EQ(*rolled.getNextRollDices(), (AmfLongMap<int>{{0, 2}}));
    EXPECT_TRUE(rolled.getLooser());
    EXPECT_FALSE(rolled.getWinner());
    rolled.setRolls(boost::none);
    EXPECT_FALSE(rolled.getRolls().has_value());
}

} // namespace
