// The settings records of single features and of the game, as World holds
// them, and the lookups of the named constant tables.
#include "ExpressionFakes.h"

#include "network/game/GameClient.h"
#include "templates/FeatureSettings.h"
#include "templates/Settings.h"
#include "templates/TemplateRecords.h"
#include "world/World.h"

#include <gtest/gtest.h>

using namespace expressions_test;
using core::Amf;
using Morvik::Templates::ConstTable;

namespace {

// Builds settings records and constant tables from Amf objects and checks their fields and
// lookups, first directly and then through the shared World. World is a single instance, so
// whatever a test stores there stays until the fixture empties it. The expression functions take
// no table as an argument: they read World at evaluation, so a test stores its tables first and
// runs the expression afterwards. The last test reaches the ping interval of a network client the
// same way, through the stored settings.
ConstTable constants() {
    return ConstTable(object({
        {"gender", object({{"male", 1}, {"female", 2}, {"alsoOne", 1}})},
        {"quality", dense({Amf(10), Amf(20)})},
    }));
}

// Restores World's tables after each test.
class WorldConstants : public ::testing::Test {
protected:
    // Being a destructor, this also runs after a failed assertion. It sets the tables to empty
    // values, not to what they held before, and a test that stores another World table needs a
    // line here too.
    ~WorldConstants() override {
        World& world = World::sharedInstance();
        world.setEnums({});
        world.setFightConsts({});
        world.setClanConsts({});
        world.setDragonformSettings({});
        world.setLogConst({});
        world.setSettings({});
    }
};

} // namespace

// A lookup that finds nothing gives 0 or an empty string. A missing name therefore looks the same
// as one whose value is 0, and only getConstGroup() tells a missing group apart, by returning
// null.
TEST(ConstTablesTest, ValuesByNameAndNamesByValue) {
    ConstTable const table = constants();
    using namespace Morvik::Templates;
    EXPECT_EQ(getConstValue(table, "gender", "female"), 2);
    EXPECT_EQ(getConstValue(table, "gender", "none"), 0);
    EXPECT_EQ(getConstValue(table, "missing", "male"), 0);
    // An array group is named by its indexes.
    EXPECT_EQ(getConstValue(table, "quality", "1"), 20);
    // The first name in byte order wins.
    EXPECT_EQ(getConstKey(table, "gender", 1), "alsoOne");
    // The group exists but no name in it has the value 3. This gives the same empty string as the
    // missing group on the next line.
    EXPECT_EQ(getConstKey(table, "gender", 3), "");
    EXPECT_EQ(getConstKey(table, "missing", 1), "");
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_NE(getConstGroup(table, "gender"), nullptr);
    EXPECT_EQ(getConstGroup(table, "gender")->size(), 3u);
    EXPECT_EQ(getConstGroup(table, "Gender"), nullptr);
}

// The three tables are separate: "gender" exists among the enums, yet the clan constants do not
// know it.
TEST_F(WorldConstants, EnumFightAndClanConstants) {
    World& world = World::sharedInstance();
    world.setEnums(constants());
    world.setFightConsts(ConstTable(object({{"spellSrcType", object({{"bag", 3}})}})));
    world.setClanConsts(ConstTable(object({{"access", object({{"kick", 4}, {"invite", 8}})}})));
    EXPECT_EQ(world.getEnum("gender", "male"), 1);
    EXPECT_EQ(world.getEnum("gender", 2), "female");
    EXPECT_EQ(world.getEnum("kind", "sadar"), 0);
    EXPECT_EQ(world.getEnum("kind", 1), "");
    EXPECT_EQ(world.getFightConstValue("spellSrcType", "bag"), 3);
    EXPECT_EQ(world.getFightConstKey("spellSrcType", 3), "bag");
    EXPECT_EQ(world.getClanConstValue("access", "invite"), 8);
    EXPECT_EQ(world.getClanConstKey("access", 4), "kick");
    EXPECT_EQ(world.getClanConstKey("access", 5), "");
    ASSERT_NE(world.getEnumTypeByName("gender"), nullptr);
    EXPECT_EQ(world.getClanConstTypeByName("gender"), nullptr);
    EXPECT_NE(world.getFightConstByName("spellSrcType"), nullptr);
}

TEST_F(WorldConstants, DragonformSlotMaskComesFromTheDragonformSettings) {
    World& world = World::sharedInstance();
    // The enum table gets a group of the same name with a different number, 99, to show that it is
    // not consulted. The lookup gives 0 until the dragonform settings are stored.
    world.setEnums(ConstTable(object({{"dragonformSlotMask", object({{"head", 99}})}})));
    EXPECT_EQ(world.getEnum("dragonformSlotMask", "head"), 0);
    world.setDragonformSettings(DragonformSettings(
        object({{"attr", "dragonform"}, {"slotMask", object({{"head", 1}, {"tail", 4}})}})));
    EXPECT_EQ(world.getEnum("dragonformSlotMask", "head"), 1);
    EXPECT_EQ(world.getEnum("dragonformSlotMask", 4), "tail");
    // The value from the enum table cannot be found in reverse either.
    EXPECT_EQ(world.getEnum("dragonformSlotMask", 99), "");
}

TEST_F(WorldConstants, LedgerCodesByValue) {
    World& world = World::sharedInstance();
    // With no ledger table stored the lookup must still work and give an empty string.
    EXPECT_EQ(world.getLogConstByCode(1), "");
    world.setLogConst(
        LogConst(object({{"actCode", object({{"moneyToClan", 2}, {"moneyFromClan", 1}})}})));
    EXPECT_EQ(world.getLogConstByCode(1), "moneyFromClan");
    EXPECT_EQ(world.getLogConstByCode(3), "");
}

TEST_F(WorldConstants, ExpressionsReadTheSettingsAndConstants) {
    World& world = World::sharedInstance();
    // The two source types get different numbers, so the type recorded by the player shows which
    // constant an expression looked up: 3 for "bag", 5 for "collection".
    world.setFightConsts(
        ConstTable(object({{"spellSrcType", object({{"bag", 3}, {"collection", 5}})}})));
    world.setSettings(Settings(object({{"interKindClan", 40}})));
    world.setDragonformSettings(DragonformSettings(object({{"attr", "dragonform"}})));

    FakePlayer player;
    FakeClan clan;
    // Equal to the "interKindClan" setting stored above, which makes the clan check true. Changing
    // the id to 41 further down makes it false.
    clan.a.id = 40;
    player.a.clan = &clan;
    // Has to match the "attr" name in the dragonform settings. The trend check needs a nonzero
    // value of this attribute as well as an equal trend, so it fails for trend 3 and again once
    // the attribute is 0.
    player.a.attrName = "dragonform";
    player.a.attr = 1.0;
    player.dragonformTrend = 2;
    FakeHost host;
    host.user = &player;
    ExpressionContext context(&player, &player, nullptr);
    EXPECT_EQ(run(fn("value.persBagSpellCnt", {Amf(12)}), context), 8.0);
    EXPECT_EQ(player.a.lastId, 12);
    EXPECT_EQ(player.a.lastSrcType, 3);
    EXPECT_EQ(run(fn("value.persCollectionsSpellCnt", {Amf(13)}), context), 8.0);
    EXPECT_EQ(player.a.lastSrcType, 5);
    EXPECT_EQ(run(fn("cond.userInGuardiansClan"), context), 1.0);
    clan.a.id = 41;
    EXPECT_EQ(run(fn("cond.userInGuardiansClan"), context), 0.0);
    EXPECT_EQ(run(fn("cond.dragonformTrend", {Amf(2)}), context), 1.0);
    EXPECT_EQ(run(fn("cond.dragonformTrend", {Amf(3)}), context), 0.0);
    player.a.attr = 0.0;
    EXPECT_EQ(run(fn("cond.dragonformTrend", {Amf(2)}), context), 0.0);
    // Guardians' clan 0 never matches a player without a clan id.
    world.setSettings({});
    clan.a.id = 0;
    EXPECT_EQ(run(fn("cond.userInGuardiansClan"), context), 0.0);
}

// Fields are read by position, so inserting one in the middle of a record shifts the numbers used
// here. Values are converted to the type of the field: the text "2.5" becomes a number and the
// number 3 becomes the text "3".
TEST(FeatureSettingsTest, RecordsReadTheirFields) {
    DragonSettings const dragon(
        object({{"renamePrice", 50}, {"summonCond", fn("cond.ctrue")}, {"description", "Дракон"}}));
    EXPECT_EQ(dragon.get<1>(), 50);
    EXPECT_EQ(dragon.get<7>(), "Дракон");
    ExpressionContext context(nullptr, nullptr, nullptr);
    EXPECT_EQ(dragon.get<8>().apply(context), 1.0);
    // A condition that is absent gives an empty tree, which evaluates to 0 and so counts as not
    // met.
    EXPECT_EQ(DragonSettings().get<8>().nodeType, ExpressionTree::None);

    ClanSettings const clan(object({{"registerItems", object({{"70", 2}, {"5", 1}})},
                                    {"joinCost", "2.5"},
                                    {"limitsRealMoney", 100}}));
    // The text keys become integers, and the map is ordered by them: 5 comes first although "70"
    // was given first.
    ASSERT_EQ(clan.get<1>().size(), 2u);
    EXPECT_EQ(clan.get<1>().begin()->first, 5);
    EXPECT_EQ(clan.get<1>().at(70), 2);
    EXPECT_EQ(clan.get<4>(), 2.5);
    EXPECT_EQ(clan.get<24>(), 100);

    MobileVersions const versions(object({{"androidMin", "1.2.1"}, {"androidURL", "market://x"}}));
    EXPECT_EQ(versions.get<2>(), "1.2.1");
    EXPECT_EQ(versions.get<3>(), "");
    EXPECT_EQ(versions.get<8>(), "market://x");
    EXPECT_EQ(PaymentSettings(object({{"standartSums", dense({Amf(5), Amf(10)})}})).get<8>().at(1),
              10);
    EXPECT_EQ(SeaFightSettings(object({{"roundCount", 12}})).get<1>(), 12);
    EXPECT_EQ(FightSettings(object({{"textDisabledManaButton", 3}})).get<3>(), "3");
    EXPECT_EQ(PartySettings(object({{"mentorsTicketTTL", 60}})).get<5>(), 60.0);
}

// An optional field that was given as 0 or as empty text is present, so its value must be read
// through the optional. Testing the value alone would confuse it with an absent field.
TEST(GameSettingsTest, OptionalFieldsTellAbsentFromZero) {
    Settings const absent(object({}));
    Settings const given(object({{"textUpdateNeed", "Обновите"},
                                 {"textUpdateMay", ""},
                                 {"downloadAllCounterAndroid", 0},
                                 {"pingTimeout", 0},
                                 {"inGameClanSupport", ""},
                                 {"mentors", 1}}));
    EXPECT_FALSE(absent.get<72>());
    EXPECT_FALSE(absent.get<75>());
    EXPECT_FALSE(absent.get<76>());
    EXPECT_FALSE(absent.get<77>());
    ASSERT_TRUE(given.get<75>());
    EXPECT_EQ(*given.get<75>(), 0);
    ASSERT_TRUE(given.get<76>());
    EXPECT_EQ(*given.get<76>(), 0);
    ASSERT_TRUE(given.get<77>());
    EXPECT_EQ(*given.get<77>(), "");
    // A number in a text field keeps a trace of its type: the integer 1 reads as "1", the double
    // 1.0 as "1.0000".
    EXPECT_EQ(given.get<95>(), "1");
    EXPECT_EQ(Settings(object({{"mentors", 1.0}})).get<95>(), "1.0000");

    // The default text stands in only for an absent field. An empty text that was given is
    // returned as it is.
    EXPECT_EQ(absent.getTextUpdateNeed(), "Требуется обновить игру.");
    EXPECT_EQ(absent.getTextUpdateMay(), "Вышло обновление игры.");
    EXPECT_EQ(given.getTextUpdateNeed(), "Обновите");
    EXPECT_EQ(given.getTextUpdateMay(), "");
}

namespace {

// Fills in the client's pure hooks with fixed answers, just enough to create an object and ask for
// its ping interval.
class PingProbe : public Morvik::Network::GameClient {
public:
    PingProbe() : GameClient("ws://127.0.0.1:1/") {}

private:
    bool onSendAmf_(core::Amf const&) override { return true; }
    bool onGetIsWorking_() const override { return false; }
    void onTimeout_() override {}
};

} // namespace

TEST_F(WorldConstants, APingTimeoutOfZeroOrLessKeepsTheDefaultInterval) {
    struct Case {
        Amf settings;
        std::int64_t interval;
    };
    Case const cases[] = {
        {object({}), 30001},
        {object({{"pingTimeout", 0}}), 30001},
        {object({{"pingTimeout", -5}}), 30001},
        {object({{"pingTimeout", 200}}), 200},
    };
    for (Case const& c : cases) {
        // The settings are stored before the probe is created, so the check holds whether the
        // interval is read at construction or on request. Each row gets a new probe, so no
        // interval carries over.
        World::sharedInstance().setSettings(Settings(c.settings));
        auto probe = std::make_shared<PingProbe>();
        EXPECT_EQ(probe->getPingInterval(), c.interval) << c.settings.dump();
    }
}
