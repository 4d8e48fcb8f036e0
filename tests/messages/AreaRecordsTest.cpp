// Area records: the packed health and mana, area links, zone masks, the bots
// of a location, and the two operations of the bot template.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/AreaRecords.h"
#include "templates/BotTpl.h"

#include <gtest/gtest.h>

#include <list>

using core::Amf;
using testing_support::dense;
using testing_support::encodedAsBytes;
using testing_support::null;
using testing_support::object;

namespace {

// Health sits in the low seven bits and mana in the seven above them, so each runs from 0 to 127
// and anything from bit 14 up is dropped.
TEST(AreaRecordsTest, HMStateUnpacksSevenBitsEach) {
    struct Case {
        Amf packed;
        int health;
        int mana;
    };
    // 12345 is 96 * 128 + 57, so health 57 and mana 96. 16389 is 16384 + 5, and its bit 14 reaches
    // neither value. A numeric string is read as its number ("130" is 128 + 2), and an undefined
    // value gives two zeros.
    Case const cases[] = {
        {Amf(12345), 57, 96}, {Amf(16389), 5, 0}, {Amf(16383), 127, 127},
        {Amf(-1), 127, 127},  {Amf("130"), 2, 1}, {Amf(), 0, 0},
    };
    for (Case const& c : cases) {
        HMState state(c.packed);
        EXPECT_EQ(state.getHealth(), c.health) << c.packed.dump();
        EXPECT_EQ(state.getMana(), c.mana) << c.packed.dump();
    }
}

TEST(AreaRecordsTest, BothAltTextsComeFromAreObjAlt) {
    // Both getters read the key "areObjAlt". The value under "areaObjAlt" is passed over, even
    // when it is the only one present, as in the second link.
    AreaLink link(object({{"areObjAlt", Amf("x")}, {"areaObjAlt", Amf("y")}, {"toId", Amf(4)}}));
    EXPECT_EQ(link.getAreaObjAlt(), "x");
    EXPECT_EQ(link.getAreObjAlt(), "x");
    EXPECT_EQ(link.getToId(), 4);
    AreaLink without(object({{"areaObjAlt", Amf("y")}}));
    EXPECT_EQ(without.getAreaObjAlt(), "");
    EXPECT_EQ(without.getAreObjAlt(), "");
    EXPECT_FALSE(without.getNoConfirm());
}

TEST(AreaRecordsTest, ZoneReadsFillsAsCells) {
    AreaZone zone(object(
        {{"fills", Amf("0120")}, {"subdivs", Amf(2)}, {"name", Amf("a")}, {"other", Amf(9)}}));
    // A cell is 0 or 1, not the digit itself: the '2' in "0120" comes out as 1.
    EXPECT_EQ(zone.getFills(), (std::vector<unsigned char>{0, 1, 1, 0}));
    EXPECT_EQ(zone.getSubdivs(), 2);
    EXPECT_EQ(zone.getName(), "a");
    EXPECT_EQ(zone.getId(), 0);
}

TEST(AreaRecordsTest, ZonesKeepTheFirstZoneOfAName) {
    Amf first = object({{"name", Amf("a")}, {"id", Amf(1)}});
    Amf second = object({{"name", Amf("a")}, {"id", Amf(2)}});
    Amf third = object({{"name", Amf("b")}, {"id", Amf(3)}});
    // Each mask is a zone encoded to bytes of its own, decoded before its name can serve as the
    // key. The second "a" (id 2) doesn't replace id 1, so three masks leave two zones.
    AreaZones zones(object(
        {{"masks", dense({encodedAsBytes(first), encodedAsBytes(second), encodedAsBytes(third)})},
         {"other", Amf(1)}}));
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones.at("a").getId(), 1);
    EXPECT_EQ(zones.at("b").getId(), 3);
}

TEST(AreaRecordsTest, MaskWithoutBytesGivesAnEmptyZoneUnderTheEmptyName) {
    Amf masks = dense({Amf(std::vector<char>{}), Amf("not bytes"), Amf(std::vector<char>{'\x09'})});
    Amf message = object({{"masks", masks}});
    // Taken before the zones are built, to show afterwards that reading the masks left the message
    // as it was.
    std::string const before = message.dump();
    AreaZones zones(message);
    // Three masks leave one entry, as zones with no name share the key "". The assertion must stop
    // the test here, since begin() is dereferenced next.
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones.begin()->first, "");
    EXPECT_EQ(zones.begin()->second.getWidth(), 0);
    // The string element is not turned into a byte array in the caller's value.
    EXPECT_EQ(message.dump(), before);
    EXPECT_TRUE(AreaZones(Amf(3)).empty());
}

TEST(AreaRecordsTest, DeadBotIdsKeepOrderAndDuplicates) {
    auto dead = EventFactory::construct(
        object({{"evt", Amf("areaBotsDead")}, {"areaId", Amf(8)}, {"ids", dense({3, 3, 1})}}));
    // The cast is to a reference, so a factory that built another event type would throw here.
    auto const& event = dynamic_cast<AreaBotsDead const&>(*dead);
    EXPECT_EQ(event.getAreaId(), 8);
    EXPECT_EQ(event.getIds(), (std::list<int>{3, 3, 1}));
    // A "0" key set by name isn't a dense element, and only dense elements count as ids.
    Amf keyedOnly = object({{"0", Amf(1)}});
    EXPECT_TRUE(AreaBotsDead(object({{"ids", keyedOnly}})).getIds().empty());
    EXPECT_TRUE(AreaBotsDead(object({{"ids", Amf(4)}})).getIds().empty());
}

TEST(AreaRecordsTest, BotsAndAssaultsAreMapsOfRecords) {
    AreaBotsEvent bots(
        object({{"bots", object({{"12", object({{"areaBotId", Amf(5)}, {"fightId", Amf(77)}})},
                                 {"x", object({})}})}}));
    // The key "12" becomes the number 12, while "x" gets no entry.
    ASSERT_EQ(bots.getBots().size(), 1u);
    EXPECT_EQ(bots.getBots().at(12).getAreaBotId(), 5);
    EXPECT_EQ(bots.getBots().at(12).getFightId(), "77");

    AssaultReply reply(object({{"assaults", dense({object({{"assaultId", Amf(4)},
                                                           {"status", Amf(true)},
                                                           {"restricted", Amf("no")}})})}}));
    Assault const& assault = reply.getAssaults().at(0);
    EXPECT_EQ(assault.getAssaultId(), 4);
    EXPECT_TRUE(assault.getStatus());
    EXPECT_EQ(assault.getRestricted(), "no");
}

TEST(AreaRecordsTest, BotOutwardAndSkills) {
    BotTpl bot(object({{"looks", object({{"2", Amf(7)}, {"10", Amf(1)}})},
                       {"hairColor", Amf("#aa0000")},
                       {"skinTint", Amf(3)},
                       {"skills", object({{"maxHp", Amf(120.5)}})}}));
    Amf outward = bot.getOutward();
    Amf const& looks = outward["looks"];
    ASSERT_EQ(looks.assocSize(), 2);
    // Keys are ordered as text, so "10" comes before "2" although it is the larger number.
    EXPECT_EQ(looks.begin()->first, "10");
    EXPECT_EQ(int(looks.begin()->second), 1);
    EXPECT_EQ(int(looks["2"]), 7);
    EXPECT_EQ(std::string(outward["hairColor"]), "#aa0000");
    EXPECT_EQ(int(outward["skinTint"]), 3);
    EXPECT_EQ(bot.getSkill("maxHp"), 120.5);
    EXPECT_EQ(bot.getSkill("absent"), 0.0);

    Amf bare = BotTpl(object({})).getOutward();
    // With no looks in the template the key is still there, holding an undefined value, so testing
    // for the key alone doesn't tell whether there are looks.
    EXPECT_TRUE(bare.isset("looks"));
    EXPECT_TRUE(bare["looks"].isUndef());
    EXPECT_EQ(std::string(bare["hairColor"]), "");
}

} // namespace
