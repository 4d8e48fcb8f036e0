// The shape every property record shares, on the records the player state
// keeps (clans, public players, party, raid, queues, lots, chat messages):
// whatever the server sends under a key, building and reading never throws;
// numbers become ints by saturation (NaN 0); a record from a value that is no
// object is the default one; copies share nothing, moved-from records are
// empty, self-assignment through a setter keeps the value; Money's wire keys;
// the client-only members of lots and chat messages; the shared defaults of
// field-map reads.
#include "support/AmfValues.h"

#include "amf/FieldRecord.h"
#include "messages/BaseUser.h"
#include "messages/records/AuctionRecords.h"
#include "messages/records/ChatRecords.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SkillRecords.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <boost/optional.hpp>

#include <climits>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

// Neither value fits an int, and converting them with a plain cast is undefined in C++, so the
// records have to handle them explicitly.
double const kNaN = std::numeric_limits<double>::quiet_NaN();
double const kInf = std::numeric_limits<double>::infinity();

// Every field of a field-map record read through its typed getter.
template <class Record, std::size_t... N>
void readAllFields(Record const& record, std::index_sequence<N...>) {
    (static_cast<void>(record.template get<static_cast<int>(N)>()), ...);
}
// The number of getters comes from the size of kFields, so a field added to a record's list is
// read here without a change to the tests.
template <class Record> void readAllFields(Record const& record) {
    readAllFields(record, std::make_index_sequence<std::size(Record::kFields)>());
}

// A message holding `value` under each extra key and under every key of the
// record's lists (kProps, kFields).
template <class... Lists>
Amf everyKey(Amf const& value, std::initializer_list<char const*> extra, Lists const&... lists) {
    // Starts as an object, so the records take their reading path and not the one for values that
    // are no object.
    Amf message = object({});
    // The extra keys are those a record reads although its lists do not name them, such as "inWar"
    // for a clan.
    for (char const* key : extra) message[std::string(key)] = value;
    // A row without a key belongs to a property the message never carries, so there is nothing to
    // send for it. A key found in several lists is just set again to the same value.
    auto add = [&](auto const& list) {
        for (auto const& row : list)
            if (row.key != nullptr) message[std::string(row.key)] = value;
    };
    (add(lists), ...);
    return message;
}

// Values of every kind, none of them what a given key expects.
std::vector<Amf> strayValues() {
    // Besides plain values of the wrong type, the list has empty containers and containers with
    // wrong contents. The last two go one level deeper: {"1": {"nick": 5}} passes as a map with
    // entry 1, so the nested record has to cope with a number as its nick.
    return {Amf(),
            null(),
            Amf(true),
            Amf(7),
            Amf(kNaN),
            Amf(-kInf),
            Amf(1e300),
            Amf("text"),
            Amf(""),
            object({}),
            dense({}),
            dense({Amf(1), null()}),
            object({{"1", object({{"nick", 5}, {"gifts", "x"}})}}),
            object({{"x", dense({null()})}, {"id", object({})}})};
}

// Builds each record from a message holding `value` under all its keys and
// reads what it holds, nested field maps included.
void buildAndReadAll(Amf const& value) {
    // The opponent is built from "inWar", so the same stray value reaches the nested clan as well.
    ClanType clan(everyKey(value, {"inWar"}, ClanType::kProps));
    readAllFields(clan.getLeader());
    readAllFields(clan.getOppClan().getLeader());
    readAllFields(clan.getLimits());
    readAllFields(clan.getClanExchangeInfo());
    readAllFields(clan.getClanAllianceRequests());
    // These loops do work only for values that yield entries, such as the object with key "1". For
    // the others the maps are empty and building the clan is the whole check.
    for (auto const& [id, member] : clan.getMembers()) readAllFields(member);
    for (auto const& [id, role] : clan.getRoles()) readAllFields(role);
    for (auto const& [id, ally] : clan.getAlliance()) readAllFields(ally);
    for (auto const& [id, point] : clan.getFarmPoints()) readAllFields(point);

    Money money(everyKey(value, {}, Money::kProps));
    // The result is dropped on purpose: the only question is whether the read throws.
    static_cast<void>(money.getGameCoins());

    // A user is a field map with member properties on top, so the keys of both lists are needed to
    // reach all it reads.
    User user(everyKey(value, {}, BaseUser::kFields, User::kProps));
    readAllFields(user);
    UserFullPubData full(everyKey(value, {"outward", "collections"}, BaseUser::kFields,
                                  User::kProps, UserFullPubData::kProps));
    // This reads the field map part. The spouse and the dragon are records of their own and are
    // read separately below.
    readAllFields(full);
    readAllFields(full.getMarried());
    readAllFields(full.getDragon());

    Lot lot(everyKey(value, {}, Lot::kProps));
    readAllFields(lot.getUser());
    ChatMessage message(everyKey(value, {}, ChatMessage::kProps));
    static_cast<void>(message.getTo().size());

    PartyData party(everyKey(value, {}, PartyData::kFields));
    readAllFields(party);
    // Field 5 holds the party members by id.
    for (auto const& [id, member] : party.get<5>()) readAllFields(member);
    // A party item extends the item record, so the inherited keys get the stray value too.
    PartyItem item(everyKey(value, {}, ItemData::kProps, PartyItem::kProps));
    static_cast<void>(item.getVote());

    // The raid's members are a plain data member filled from a key outside kProps, hence the extra
    // key.
    RaidType raid(everyKey(value, {"members"}, RaidType::kProps));
    for (auto const& [id, member] : raid.members) readAllFields(member);

    // Both queue records fill their info maps from "info", which is not among their fields.
    UserQueue queue(everyKey(value, {"info"}, UserQueueBase::kFields));
    readAllFields(queue);
    QueueData data(everyKey(value, {"info"}, QueueDataBase::kFields));
    readAllFields(data);
}

// The checks run inside one call per value, so the dump names the value that threw but not the
// record.
TEST(PropertyRecordsTest, NothingTheServerSendsUnderAKeyMakesABuildOrAReadThrow) {
    for (Amf const& value : strayValues()) EXPECT_NO_THROW(buildAndReadAll(value)) << value.dump();
}

// The int fields of each record, set from one sent value.
struct IntRead {
    // The label for failure messages, since the readers themselves cannot be printed.
    char const* record;
    std::function<int(Amf const&)> read;
};

// The readers take different routes to an int: member properties, numbered fields, an optional
// field, a nested record and a map entry. All of them must convert alike, so a new route belongs
// in this list.
std::vector<IntRead> intReads() {
    return {
        {"ClanType level",
         [](Amf const& v) {
             return ClanType(object({{"level", v}})).getLevel();
         }},
        {"OppClanType score",
         [](Amf const& v) {
             return OppClanType(object({{"score", v}})).getScore();
         }},
        {"ClanType's opponent id",
         [](Amf const& v) {
             // The id is sent inside "inWar", so this also covers the conversion in the nested
             // opponent record.
             return ClanType(object({{"inWar", object({{"id", v}})}})).getOppClan().getId();
         }},
        {"Money game coins",
         [](Amf const& v) {
             return Money(object({{"1", v}})).getGameCoins();
         }},
        {"BaseUser level (field map)",
         [](Amf const& v) {
             return BaseUser(object({{"level", v}})).get<4>();
         }},
        {"UserFullPubData honor",
         [](Amf const& v) {
             return UserFullPubData(object({{"honor", v}})).getHonor();
         }},
        {"UserFullPubData bot template",
         [](Amf const& v) {
             return UserFullPubData(object({{"botTplId", v}})).getBotTplId();
         }},
        {"Lot price",
         [](Amf const& v) {
             return Lot(object({{"price", v}})).getPrice();
         }},
        {"ChatMessage channel",
         [](Amf const& v) {
             return ChatMessage(object({{"channel", v}})).getChannel();
         }},
        {"PartyItem vote",
         [](Amf const& v) {
             return PartyItem(object({{"vote", v}})).getVote();
         }},
        {"UserQueue bid (field map)",
         [](Amf const& v) {
             return UserQueue(object({{"bid", v}})).get<8>();
         }},
        {"QueueData bid (optional field)",
         [](Amf const& v) {
             // The fallback -99 is none of the expected results, so an optional field that was
             // dropped fails the test and cannot pass for a converted 0.
             return QueueData(object({{"id", 1}, {"bid", v}})).get<7>().value_or(-99);
         }},
        {"UserQueue info entry",
         [](Amf const& v) {
             // at() throws when the key is missing. An info entry must therefore survive even when
             // its value is unusable, and then hold 0.
             return UserQueue(object({{"info", object({{"3", v}})}})).getInfo().at(3);
         }},
    };
}

TEST(PropertyRecordsTest, SentNumbersBecomeIntsBySaturationAndNaNIsZero) {
    struct Case {
        Amf sent;
        int expected;
    };
    // Fractions are cut towards zero, so -2.9 gives -2 and not -3. 2147483648 is one above INT_MAX
    // and -2147483649 one below INT_MIN, the nearest values that must saturate. Numeric text is
    // parsed, while other text and objects give 0.
    Case const cases[] = {
        {Amf(12), 12},
        {Amf(2.9), 2},
        {Amf(-2.9), -2},
        {Amf(kNaN), 0},
        {Amf(kInf), INT_MAX},
        {Amf(-kInf), INT_MIN},
        {Amf(1e300), INT_MAX},
        {Amf(-1e300), INT_MIN},
        {Amf(2147483648.0), INT_MAX},
        {Amf(-2147483649.0), INT_MIN},
        {Amf("41"), 41},
        {Amf("many"), 0},
        {Amf(true), 1},
        {Amf(false), 0},
        {object({{"1", 5}}), 0},
    };
    // Every reader runs against every case, so a failure names both the record and the sent value.
    for (IntRead const& read : intReads())
        for (Case const& c : cases)
            EXPECT_EQ(read.read(c.sent), c.expected) << read.record << " from " << c.sent.dump();
}

TEST(PropertyRecordsTest, ARecordFromAValueThatIsNoObjectIsTheDefaultOne) {
    // The empty object and the empty array are containers, but they carry no keys and so must give
    // the same defaults as null or text.
    for (Amf const& value : {Amf(), null(), object({}), dense({}), Amf("clan"), Amf(3)}) {
        SCOPED_TRACE(value.dump());
        ClanType clan(value);
        EXPECT_EQ(clan.getId(), 0);
        EXPECT_EQ(clan.getTitle(), "");
        EXPECT_EQ(clan.getCreateTime(), 0.0);
        // An empty field map means that no field is stored at all, which is stricter than fields
        // holding zero.
        EXPECT_TRUE(clan.getLeader().empty());
        EXPECT_TRUE(clan.getMembers().empty());
        EXPECT_EQ(clan.getMoney().getGameCoins(), 0);
        EXPECT_EQ(clan.getClanAllianceId(), "");
        EXPECT_FALSE(clan.getInWar());
        // A clan always has an opponent record to read. Without "inWar" that record is a default
        // one and reports no war.
        EXPECT_FALSE(clan.getOppClan().getIsWar());
        EXPECT_EQ(clan.getOppClan().getId(), 0);
        EXPECT_TRUE(clan.getOppClan().getMembers().empty());
        EXPECT_TRUE(clan.getLimits().empty());

        Money money(value);
        EXPECT_EQ(money.getGameCoins(), 0);
        EXPECT_EQ(money.getRealCoins(), 0);
        Lot lot(value);
        EXPECT_EQ(lot.getId(), 0);
        EXPECT_EQ(lot.getStatus(), "");
        EXPECT_TRUE(lot.getItem().isEmpty());
        EXPECT_TRUE(User(value).empty());
        EXPECT_TRUE(User(value).getItems().empty());
        EXPECT_EQ(PartyItem(value).getVote(), 0);
        EXPECT_EQ(RaidType(value).getId(), "");
        EXPECT_TRUE(RaidType(value).members.empty());
        EXPECT_TRUE(UserQueue(value).empty());
        // The info map stays unset here and is not an empty map: the optional tells a missing
        // "info" apart.
        EXPECT_FALSE(QueueData(value).getInfoOptional().has_value());
    }
}

TEST(PropertyRecordsTest, CopiesShareNothingAndMovedFromRecordsAreEmpty) {
    // The message fills a string, a map, a field map and nested records, so each kind of member is
    // tested for sharing.
    Amf const sent =
        object({{"title", "Wolves"},
                {"members", object({{"5", object({{"nick", "m"}})}})},
                {"leader", object({{"nick", "boss"}})},
                {"money", object({{"1", 7}})},
                {"inWar", object({{"title", "Bears"}, {"members", dense({object({})})}})}});
    ClanType source(sent);
    ClanType const copy(source);
    // Assignment is checked next to copy construction, because the two are separate operations and
    // either could share storage.
    ClanType assigned;
    assigned = source;
    // The source is changed only after both copies exist. Any storage they shared with it would
    // now show "other", no members or an empty opponent.
    source.setTitle("other");
    source.setMembers({});
    source.setOppClan(OppClanType());
    // The cast gives both pointers one type, without which the braced list would not compile: one
    // object is const and the other is not.
    for (ClanType const* kept : {&copy, static_cast<ClanType const*>(&assigned)}) {
        EXPECT_EQ(kept->getTitle(), "Wolves");
        // Stops the test here if the size is wrong, before the lookup of member 5.
        ASSERT_EQ(kept->getMembers().size(), 1u);
        EXPECT_EQ(kept->getMembers().at(5).getNick(), "m");
        EXPECT_EQ(kept->getOppClan().getTitle(), "Bears");
        // True although no flag was sent: having "inWar" is what marks the war.
        EXPECT_TRUE(kept->getOppClan().getIsWar());
    }

    // A fresh record, since the source above has already been changed.
    ClanType moving(sent);
    ClanType const moved(std::move(moving));
    EXPECT_EQ(moved.getTitle(), "Wolves");
    // The opponent's only member is an empty object, and it still counts as an entry.
    EXPECT_EQ(moved.getOppClan().getMembers().size(), 1u);
    EXPECT_EQ(moved.getMoney().getGameCoins(), 7);
    // What the move left behind.
    EXPECT_EQ(moving.getTitle(), "");
    // The standard library promises only a valid, unspecified state for most moved-from types.
    // Being empty is a stronger rule that these records keep themselves, down to the nested
    // opponent.
    EXPECT_TRUE(moving.getMembers().empty());
    EXPECT_TRUE(moving.getLeader().empty());
    EXPECT_EQ(moving.getOppClan().getTitle(), "");
    EXPECT_TRUE(moving.getOppClan().getMembers().empty());

    // The player state's profile slot: filled by copy, emptied by moving a
    // default in.
    UserFullPubData slot;
    UserFullPubData const profile(object({{"nick", "p"}, {"honor", 3}}));
    // Copying leaves the profile intact, which the last check confirms after the slot has been
    // emptied.
    slot = profile;
    EXPECT_EQ(slot.getNick(), "p");
    slot = UserFullPubData();
    // Moving a default in must clear both the field map and the member properties, here the nick
    // and honor 3.
    EXPECT_TRUE(slot.empty());
    EXPECT_EQ(slot.getHonor(), 0);
    EXPECT_EQ(profile.getHonor(), 3);
}

TEST(PropertyRecordsTest, SettingAFieldToItselfKeepsIt) {
    ClanType clan(object({{"members", object({{"5", object({{"nick", "m"}})}})},
                          {"leader", object({{"nick", "boss"}})},
                          {"inWar", object({{"title", "Bears"}})}}));
    // A getter may hand out the member itself. A setter that cleared its field before copying the
    // argument would then wipe the value it was given.
    clan.setMembers(clan.getMembers());
    clan.setLeader(clan.getLeader());
    clan.setOppClan(clan.getOppClan());
    EXPECT_EQ(clan.getMembers().at(5).getNick(), "m");
    EXPECT_EQ(clan.getLeader().getNick(), "boss");
    EXPECT_EQ(clan.getOppClan().getTitle(), "Bears");

    PartyVO party;
    party.setMembers({BaseUser(object({{"nick", "a"}}))});
    // The same rule for a list of members, where clearing first would leave no elements.
    party.setMembers(party.getMembers());
    // front() on an empty container is undefined, so the size has to hold before it is called.
    ASSERT_EQ(party.getMembers().size(), 1u);
    EXPECT_EQ(party.getMembers().front().getNick(), "a");

    HeroRaid raid;
    raid.setMembers({BaseUser(object({{"nick", "b"}}))});
    // Raids keep their members through their own setter, so they are checked separately.
    raid.setMembers(raid.getMembers());
    ASSERT_EQ(raid.getMembers().size(), 1u);
    EXPECT_EQ(raid.getMembers().front().getNick(), "b");
}

TEST(PropertyRecordsTest, MoneyReadsTheServersNumberedKeysOnly) {
    // Readable names are ignored, so {"gameCoins": 5} gives 0. The array has the values 2 and 3 at
    // indexes 1 and 2, yet also gives 0: only an object's keys "1" and "2" count. Text and
    // fractions convert as elsewhere, so "7" gives 7 and 2.5 gives 2.
    struct Case {
        Amf sent;
        int game, real;
    } const cases[] = {
        {object({{"1", 5}}), 5, 0},
        {object({{"2", 9}}), 0, 9},
        {object({{"gameCoins", 5}, {"realCoins", 2}}), 0, 0},
        {object({{"1", "7"}, {"2", 2.5}}), 7, 2},
        {object({{"1", null()}, {"2", Amf()}}), 0, 0},
        {dense({Amf(1), Amf(2), Amf(3)}), 0, 0},
    };
    for (Case const& c : cases) {
        Money money(c.sent);
        EXPECT_EQ(money.getGameCoins(), c.game) << c.sent.dump();
        EXPECT_EQ(money.getRealCoins(), c.real) << c.sent.dump();
    }

    Money money(object({{"1", 5}, {"2", 9}}));
    // Turning the record back into a value uses the property names and not the numbered keys it
    // was read from.
    Amf written = money;
    EXPECT_EQ(static_cast<int>(written["gameCoins"]), 5);
    EXPECT_EQ(static_cast<int>(written["realCoins"]), 9);
    EXPECT_FALSE(written.isset("1"));
    // The written form is the client's own: read back it carries nothing.
    EXPECT_EQ(Money(written).getGameCoins(), 0);
}

TEST(PropertyRecordsTest, ClientOnlyMembersNeverComeFromTheServer) {
    // Each client-only property is sent under its likely spelling, one of them also with a capital
    // letter, and none may get through. The id and status show that the message itself was read.
    Lot lot(object({{"id", 4},
                    {"status", "normal"},
                    {"hucksterItem", true},
                    {"shopItem", true},
                    {"moneyType", 3},
                    {"HucksterItem", true}}));
    EXPECT_EQ(lot.getId(), 4);
    EXPECT_EQ(lot.getStatus(), "normal");
    EXPECT_FALSE(lot.getHucksterItem());
    EXPECT_FALSE(lot.getShopItem());
    EXPECT_EQ(lot.getMoneyType(), 0);

    ChatMessage message(object({{"msg", "hi"}, {"morokBan", true}, {"log", 1}}));
    // The type is fixed by the class: the message gives none.
    EXPECT_EQ(message.getType(), 144);
    EXPECT_FALSE(message.getMorokBan());
    EXPECT_FALSE(message.getLog());

    UserFullPubData full(object({{"mountTplId", 5}}));
    // The mount is worked out from the buffs. There are none here, so the sent 5 is ignored and
    // the result is 0.
    EXPECT_EQ(full.getMountTplId(), 0);
    EXPECT_TRUE(full.getOutward().isUndef());
    OppClanType opp(object({{"isWar", true}}));
    // An opponent built on its own is not at war, whatever the message claims. The flag is set
    // when a clan is built with "inWar".
    EXPECT_FALSE(opp.getIsWar());
}

TEST(PropertyRecordsTest, MissedFieldMapReadsShareOneDefaultPerType) {
    using Morvik::MakeAmf::Detail::getValue;
    BaseUser const user(object({{"nick", "n"}}));
    // The tag passes a type into the lambda without building an object of it, so types of any
    // shape can be tried.
    auto sameDefault = [&](auto tag) {
        using T = typename decltype(tag)::type;
        // Fields 40 and 41 are not stored, so each read gives the default of the requested type.
        // The second read is on a temporary record, and its reference stays valid only because it
        // points at the shared default and not into the record.
        T const& first = getValue<T const&>(user, 40);
        T const& second = getValue<T const&>(BaseUser(), 41);
        // The addresses are compared, not the contents: one object must serve all records and
        // field numbers. As everyone shares it, nobody may modify it.
        EXPECT_EQ(&first, &second);
        return &first;
    };
    EXPECT_TRUE(sameDefault(std::type_identity<ClanType>())->getMembers().empty());
    EXPECT_EQ(sameDefault(std::type_identity<Money>())->getGameCoins(), 0);
    EXPECT_TRUE(sameDefault(std::type_identity<AmfLongMap<BaseUser>>())->empty());
    EXPECT_TRUE(sameDefault(std::type_identity<AmfMap<bool>>())->empty());
    // The default of an optional is unset, not an empty map.
    EXPECT_FALSE(sameDefault(std::type_identity<boost::optional<AmfMap<int>>>())->has_value());
    EXPECT_TRUE(sameDefault(std::type_identity<BaseUser::Gag>())->empty());

    // A field asked for with another type than it holds is the reader's
    // fault and fails loudly.
    EXPECT_THROW(getValue<int const>(user, 2), boost::bad_any_cast);
    // Field 2 is stored, so unlike a missing field it gives no default: a wrong type throws even
    // when a record type is asked for.
    EXPECT_THROW(getValue<ClanType const&>(user, 2), boost::bad_any_cast);
}

} // namespace
