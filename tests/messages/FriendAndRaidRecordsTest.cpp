// Friend and raid events and the raid the player state keeps.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/FriendRecords.h"

#include <gtest/gtest.h>

using core::Amf;
using testing_support::dense;
using testing_support::object;

namespace {

// Covers the raid record that is filled through setters, then friend and raid events built by
// EventFactory and cast to their classes. Player data arrives in two shapes, at the top level of
// the message or as a collection of members or friends, and both are checked by reading nicknames
// back.
TEST(HeroRaidTest, ClearEmptiesTheRaidButNotItsMembers) {
    HeroRaid raid;
    EXPECT_TRUE(raid.isEmpty());
    raid.setId("r1");
    raid.setMembers({BaseUser(object({{"nick", "a"}})), BaseUser(object({{"nick", "b"}}))});
    EXPECT_FALSE(raid.isEmpty());
    raid.clear();
    // The raid counts as empty although two members remain, so isEmpty says nothing about the
    // member list. Whoever reuses a cleared raid must replace the members too.
    EXPECT_TRUE(raid.isEmpty());
    ASSERT_EQ(raid.getMembers().size(), 2u);
    raid.setMembers(raid.getMembers()); // self-assignment keeps them
    EXPECT_EQ(raid.getMembers().back().getNick(), "b");
}

TEST(FriendEventsTest, FriendListAndPlayerRecords) {
    auto none = EventFactory::construct(object({{"evt", "friendList"}}));
    EXPECT_TRUE(dynamic_cast<FriendListEvent const&>(*none).friends.empty());
    auto list = EventFactory::construct(
        object({{"evt", "friendList"}, {"friends", object({{"12", object({{"nick", "f"}})}})}}));
    EXPECT_EQ(dynamic_cast<FriendListEvent const&>(*list).friends.at(12).getNick(), "f");

    auto request = EventFactory::construct(object({{"evt", "friendRequest"}, {"nick", "q"}}));
    EXPECT_EQ(dynamic_cast<FriendRequest const&>(*request).getUser().getNick(), "q");
    EXPECT_EQ(FriendInfoEvent().getUser().getNick(), "");
}

TEST(RaidEventsTest, MemberInfoHasNoRoleAndIsOnlineOnlyWhenBlank) {
    EXPECT_TRUE(RaidMemberInfoEvent().getOnline());
    auto info = EventFactory::construct(
        object({{"evt", "raidMemberInfo"}, {"nick", "m"}, {"roleId", 3}, {"level", "9"}}));
    auto const& member = dynamic_cast<RaidMemberInfoEvent const&>(*info);
    // A default-built event is online, but one built from a message without an "online" key is
    // not.
    EXPECT_FALSE(member.getOnline());
    EXPECT_EQ(member.getLevel(), 9);
    EXPECT_EQ(member.getNick(), "m");

    auto raid = EventFactory::construct(
        object({{"evt", "raidInfo"}, {"id", 4}, {"members", dense({object({}), object({})})}}));
    // The id was sent as the number 4 and is kept as text.
    EXPECT_EQ(dynamic_cast<RaidInfoEvent const&>(*raid).getId(), "4");
    EXPECT_EQ(dynamic_cast<RaidInfoEvent const&>(*raid).getMembers().size(), 2u);

    RaidType type(object({{"id", "r"}, {"members", object({{"5", object({{"nick", "x"}})}})}}));
    EXPECT_EQ(type.getId(), "r");
    // RaidType keeps its members in a map under the number sent, here 5, whereas HeroRaid holds
    // them as a plain sequence.
    EXPECT_EQ(type.members.at(5).getNick(), "x");
}

} // namespace
