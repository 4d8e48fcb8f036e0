// The party, friend, raid, clan, reputation and social names of the factory:
// each "evt" and "cmd" name gives its class with its code, and every one of
// those classes survives hostile and mistyped messages.
#include "NameRows.h"
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/ClanEventRecords.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/ReputationRecords.h"
#include "messages/records/SkillRecords.h"
#include "messages/records/SocialEvents.h"
#include "messages/records/SocialReplies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

using messages_test::NameRow;

// Two tables pair the names used on the wire with a class and its type code, and the first tests
// check them against the factory. The other tests reuse the tables to send bad input through all
// of the names. For this, recordKeys() gathers the keys the records read, scalarHostiles()
// supplies the bad values, hostileMessages() combines both into a fixed set of messages, and
// named() stamps each one with the name under test. That set is shared and changed in place, so a
// message has to be named again before every use. A new event needs a row here, and its keys
// belong in recordKeys().
NameRow const kEventNames[] = {
    ROW("addAttr", AddAttr, 46),
    ROW("friendRequest", FriendRequest, 74),
    ROW("friendInfo", FriendInfoEvent, 76),
    ROW("friendRemoved", FriendRemovedEvent, 77),
    ROW("friendOnline", FriendOnlineEvent, 78),
    ROW("friendOffline", FriendOfflineEvent, 79),
    ROW("friendList", FriendListEvent, 75),
    ROW("raidInfo", RaidInfoEvent, 80),
    ROW("raidRequest", RaidRequestEvent, 81),
    ROW("raidMemberInfo", RaidMemberInfoEvent, 82),
    ROW("raidMemberRemoved", RaidMemberRemovedEvent, 83),
    ROW("raidMemberOnline", RaidMemberOnlineEvent, 84),
    ROW("raidMemberOffline", RaidMemberOfflineEvent, 85),
    ROW("raidLeaderChanged", RaidLeaderChangedEvent, 87),
    ROW("partyInfo", PartyInfo, 88),
    ROW("partyRequest", PartyRequestEvent, 89),
    ROW("partyMemberInfo", PartyMemberInfoEvent, 90),
    ROW("partyMemberRemoved", PartyMemberRemovedEvent, 91),
    ROW("partyMemberOnline", PartyMemberOnlineEvent, 92),
    ROW("partyMemberOffline", PartyMemberOfflineEvent, 93),
    ROW("partyLeaderChanged", PartyLeaderChangedEvent, 95),
    ROW("partyDropModeChanged", PartyDropModeChangedEvent, 96),
    ROW("partyItemInfo", PartyItemInfoEvent, 97),
    ROW("partyItemDrop", PartyItemDropEvent, 98),
    ROW("mentorsInfo", MentorsInfo, 100),
    ROW("mentorsRequest", MentorsRequest, 99),
    ROW("mentorsMemberInfo", MentorsMemberInfo, 101),
    ROW("mentorsMemberRemoved", MentorsMemberRemoved, 102),
    ROW("mentorsMemberOnline", MentorsMemberOnline, 103),
    ROW("mentorsMemberOffline", MentorsMemberOffline, 104),
    ROW("mentorsLeaderChanged", MentorsLeaderChanged, 105),
    ROW("mentorsTicketAdded", MentorsTicketAdded, 106),
    ROW("mentorsTicketClosed", MentorsTicketClosed, 107),
    ROW("complaint", Complaint, 153),
    ROW("clanRoleInfo", ClanRoleInfoEvent, 117),
    ROW("clanRoleRemoved", ClanRoleRemovedEvent, 118),
    ROW("clanRequest", ClanRequestEvent, 116),
    ROW("clanMemberInfo", ClanMemberInfoEvent, 119),
    ROW("clanDissolved", ClanDissolveEvent, 110),
    ROW("clanMemberRemoved", ClanMemberRemovedEvent, 120),
    ROW("clanMemberOnline", ClanMemberOnlineEvent, 121),
    ROW("clanMemberOffline", ClanMemberOfflineEvent, 122),
    ROW("clanMemberUpdated", ClanMemberUpdatedEvent, 123),
    ROW("clanInfo", ClanInfoEvent, 109),
    ROW("clanItemInfo", ClanItemInfoEvent, 124),
    ROW("clanItemDrop", ClanItemDropEvent, 125),
    ROW("clanWarDeclared", ClanWarDeclared, 126),
    ROW("clanWarStarted", ClanWarStarted, 127),
    ROW("clanWarFinished", ClanWarFinished, 128),
    ROW("clanWarScoreUpdated", ClanWarScoreUpdated, 129),
    ROW("clanInstanceAddAttr", ClanInstanceAddAttr, 130),
    ROW("clanAllianceRequest", ClanAllianceRequestEvent, 132),
    ROW("clanAllianceRequestDeclined", ClanAllianceRequestDeclinedEvent, 133),
    ROW("clanExaction", ClanExactionEvent, 134),
    ROW("clanExactionDeclined", ClanExactionDeclinedEvent, 135),
    ROW("clanLeaderVoteStarted", ClanLeaderVoteStarted, 131),
    ROW("clanLeaderVoteResult", ClanLeaderVoteResult, 137),
    ROW("processResults", ProcessResultsEvent, 181),
};

// Replies carry no name in their message; the caller passes the command to constructReply. The
// codes come from the same number range as those of the events, for example 138 here and 137 for
// clanLeaderVoteResult above.
NameRow const kReplyNames[] = {
    ROW("getClanWarHistory", ClanWarHistoryReply, 138),
    ROW("complain", ComplainReply, 154),
    ROW("healInfo", HealInfoReply, 55),
    ROW("getUserPubData", UserPubDataReply, 164),
    ROW("getUserFullPubData", UserFullPubDataReply, 165),
    ROW("getClanList", ClanListReply, 111),
    ROW("getClanPubInfo", ClanPubInfoReply, 112),
    ROW("getClanDescription", ClanGetDescriptionReply, 114),
    ROW("setClanDescription", ClanSetDescriptionReply, 113),
    ROW("getClanLedger", ClanLedgerReply, 115),
    ROW("sendClanExaction", ClanSendExactionReply, 136),
    ROW("getPunishments", Punishments, 108),
};

TEST(SocialNamesTest, EveryEventNameGivesItsClassAndCode) {
    messages_test::expectEventNames(kEventNames);
}

TEST(SocialNamesTest, EveryCommandNameGivesItsReplyClassAndCode) {
    messages_test::expectReplyNames(kReplyNames);
}

TEST(SocialNamesTest, NearMissesBuildNothing) {
    // Names must match exactly: a missing last letter, another case or a trailing blank is enough
    // for the factory to return null.
    for (char const* name : {"clanDissolve", "ClanInfo", "friendlist", "raidMemberInfo "})
        EXPECT_EQ(EventFactory::construct(object({{"evt", Amf(name)}})), nullptr) << name;
}

// Every key the records of these messages read, at any depth.
std::set<std::string> recordKeys() {
    // These keys do not come from the lists below. "1" and "2" are the ones Money reads its two
    // amounts from.
    std::set<std::string> keys{"evt", "seq", "status", "time", "1", "2"};
    auto addFields = [&](std::span<Morvik::MakeAmf::Detail::FieldInfo const> fields) {
        for (auto const& field : fields) keys.insert(field.key);
    };
    auto addProps = [&](std::span<Morvik::MakeAmf::Detail::PropInfo const> props) {
        // A property may have no wire key, and a null pointer must not be turned into a string.
        for (auto const& prop : props)
            if (prop.key) keys.insert(prop.key);
    };
    // Add the list of a new record here. Without it, its keys are missing from the hostile
    // messages, and the tests below would still pass because the record reads nothing but
    // defaults.
    addFields(BaseUser::kFields);
    addFields(ClanChatData::kFields);
    addFields(Alliancer::kFields);
    addFields(AllianceRequests::kFields);
    addFields(HeroFarmPoint::kFields);
    addFields(PartyData::kFields);
    addFields(TicketData::kFields);
    addFields(ComplaintData::kFields);
    addFields(DragonData::kFields);
    addFields(ProcessResultsData::kFields);
    addFields(ClanInfoEvent::kFields);
    addFields(MentorsMemberInfo::kFields);
    addFields(ClanMemberUpdatedEvent::kFields);
    addFields(History::kFields);
    addFields(ClanLedgerRecord::kFields);
    addFields(PunishmentData::kFields);
    addProps(ClanType::kProps);
    addProps(UserFullPubData::kProps);
    addProps(PartyMemberInfoEvent::kProps);
    addProps(ClanWarStarted::kProps);
    addProps(HealInfoReply::kProps);
    // Keys written out by hand, beside those taken from the lists. The set drops repeats, so a key
    // that a list already supplied does no harm.
    for (char const* key :
         {"inWar",      "outward",      "looks",         "hairColor", "skinTint", "botTplId",
          "place",      "enchantsInfo", "target",        "oppClan",   "winner",   "score",
          "alliancer",  "clans",        "clan",          "friends",   "history",  "punishments",
          "clanLedger", "clanMembers",  "userInterrupt", "title"})
        keys.insert(key);
    return keys;
}

// Values of the wrong kind, out of range or not numbers at all.
std::vector<Amf> scalarHostiles() {
    // The text of twenty nines exceeds any 64-bit integer, and 1e300 exceeds both the integer
    // types and float while still being a valid double. The last two entries are a list and a byte
    // array, so not everything here is a scalar.
    return {null(),
            Amf(core::Amf::TypeUndefined),
            Amf("not a number"),
            Amf("99999999999999999999"),
            Amf(1e300),
            Amf(-1e300),
            Amf(std::numeric_limits<double>::quiet_NaN()),
            Amf(std::numeric_limits<double>::infinity()),
            Amf(-1),
            Amf(true),
            dense({Amf(1), Amf("x"), null()}),
            Amf(std::vector<char>{'\0', '\x09', '\x7f'})};
}

// One message per hostile value: every key holds it; plus messages whose
// every key holds an object (or a map of objects) whose keys hold hostile
// values, so nested records and maps meet the same. "evt" is set per name.
std::vector<Amf>& hostileMessages() {
    // Built on first use and then kept for both survival tests. It holds 18 messages: four without
    // keys, one for each of the 12 hostile values, and two nested ones.
    static std::vector<Amf> messages = [] {
        std::set<std::string> const keys = recordKeys();
        std::vector<Amf> const scalars = scalarHostiles();
        // An undefined value, a null, a number and a list, none of which can carry a name.
        std::vector<Amf> built{Amf(), null(), Amf(7), dense({Amf("x")})};
        for (Amf const& value : scalars) {
            core::Amf::Map keyed;
            for (auto const& key : keys) keyed[key] = value;
            built.emplace_back(keyed);
        }
        core::Amf::Map inner;
        std::size_t i = 0;
        // Values are dealt out in turn, so the 13th key gets the first value again. The set is
        // sorted, which means that a new key shifts the values of the keys after it.
        for (auto const& key : keys) inner[key] = scalars[i++ % scalars.size()];
        Amf const nested(inner);
        core::Amf::Map asMaps;
        core::Amf::Map asObjects;
        for (auto const& key : keys) {
            // Wrapped as a map, with one entry under a number key and one under a key that is not
            // a number and holds no object. Maps keyed by number and maps keyed by text thus both
            // meet an entry they can read and a bad one.
            asMaps[key] = object({{"7", nested}, {"k", Amf(1)}});
            asObjects[key] = nested;
        }
        built.emplace_back(asMaps);
        built.emplace_back(asObjects);
        return built;
    }();
    return messages;
}

// Renames the keyed messages in place: a copy of each would cost more than
// building the events.
Amf const& named(Amf& message, char const* name) {
    // Messages without keyed entries stay as they are, so the tests also cover input that has no
    // name at all. For the others this replaces the hostile value that recordKeys() put under evt.
    if (message.isArray() && message.assocSize() > 0) message["evt"] = Amf(name);
    return message;
}

TEST(SocialNamesTest, EventsSurviveHostileMessages) {
    for (NameRow const& row : kEventNames) {
        for (Amf& hostile : hostileMessages()) {
            Amf const& message = named(hostile, row.name);
            auto event = EventFactory::construct(message);
            // An event is expected only where a name could be set. For the remaining messages it
            // is enough that construct returns.
            if (message.isArray() && message.isset("evt")) {
                ASSERT_NE(event, nullptr) << row.name;
                EXPECT_EQ(event->getType(), row.code) << row.name;
            }
        }
    }
}

TEST(SocialNamesTest, RepliesSurviveHostileMessages) {
    for (NameRow const& row : kReplyNames) {
        for (Amf& hostile : hostileMessages()) {
            // The name is passed as an argument, so even a null or a bare number must give a reply
            // of the right class, and no condition is needed here. With 12 commands and 18
            // messages this builds 216 replies.
            auto reply = EventFactory::constructReply(row.name, named(hostile, row.name));
            ASSERT_NE(reply, nullptr) << row.name;
            EXPECT_EQ(reply->getType(), row.code) << row.name;
        }
    }
}

TEST(SocialNamesTest, RecordsBuiltFromNonObjectsAreEmpty) {
    for (Amf const& value : scalarHostiles()) {
        EXPECT_EQ(Money(value).getGameCoins(), 0);
        EXPECT_TRUE(ClanType(value).getMembers().empty());
        EXPECT_FALSE(ClanType(value).getInWar());
        EXPECT_TRUE(OppClanType(value).getTitle().empty());
        EXPECT_FALSE(Action(value).getActive());
        ReputationRanks ranks(value);
        // The result is left unchecked, as the call only has to come back.
        ranks.getCurrentRank(0, 0);
        // A list is a valid form for a rank table, so its entries may still turn into ranks with
        // reputation 0. Only values that are not arrays have to leave the table empty.
        if (!value.isArray()) {
            EXPECT_TRUE(ranks.getRanksByRepId(0).empty());
        }
        EXPECT_TRUE(Tutorial(value).getModuleActions().empty());
        EXPECT_TRUE(RaidType(value).members.empty());
    }
}

} // namespace
