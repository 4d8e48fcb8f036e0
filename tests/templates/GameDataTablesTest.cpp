// The field lists of the shop, upgrade and gift records against the wire
// format, and what their tables keep of the shapes the data comes in.
#include "TemplateValues.h"
#include "expressions/ExpressionFakes.h"
#include "messages/RecordTableRows.h"
#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using core::Amf;
using messages_test::FieldRow;
using testing_support::dense;
using testing_support::object;

namespace {

// RecomendedItem has no id, so the key in its table is what identifies it. Its rightHandLevel is
// number 2, the number a later test passes to count() to see whether the value was given.
TEST(GameDataTablesTest, ShopUpgradeAndGiftFields) {
    FieldRow const rows[] = {
        FIELDS(EnchantSlot, "id", "title", "code", "order", "backPicture", "backPictureBig"),
        FIELDS(DoubleHandUpgrade, "id", "upgrade", "from", "to"),
        FIELDS(ItemUpgrade, "id", "itemTplId", "order", "toItemTplId", "price", "moneyType",
               "condCraft", "bonusImpact", "admin"),
        FIELDS(ItemUpgradeIngredient, "id", "itemUpgradeId", "order", "itemTplId", "amount"),
        FIELDS(RecomendedItem, "itemTplId", "clientData", "rightHandLevel"),
        FIELDS(GiftTpl, "id", "title", "giftType", "description", "picture", "quality", "price",
               "moneyType", "personal", "forClan", "validity", "anyKind", "denyDrop", "denyAnonym",
               "inf", "stacked"),
        FIELDS(GiftType, "id", "title", "order", "picture", "bigPicture", "emptyText",
               "hideInStore", "clan"),
    };
    messages_test::expectFieldTables(rows);
}

// In Spell, order is number 6 and rank is number 7; the repeated-key test at the end of this file
// counts on both. DmgType has no id and opens with its code.
TEST(GameDataTablesTest, SpellBuffAndInjuryFields) {
    FieldRow const rows[] = {
        FIELDS(Spell, "id", "title", "dmgType", "firstSpellId", "itemTplId", "nextSpellId", "order",
               "rank", "upgradeCost", "dragonFormSpell"),
        FIELDS(DmgType, "code", "title", "trends", "attr", "color", "bgColor", "substanceItemTplId",
               "bigIcon", "growUpItem", "upItemCapacity", "hiddenInSpellBook", "classIcon",
               "classTitle"),
        FIELDS(FightStand, "id", "bonus", "description", "title", "type"),
        FIELDS(PersonalSpell, "id", "title", "code", "itemTplId"),
        FIELDS(SpellGroup, "id", "title"),
        FIELDS(SpellRank, "rank", "attr", "level"),
        FIELDS(BuffItem, "id", "title", "order", "condVisible", "articleId", "buffId",
               "vipBuffGroupsId"),
        FIELDS(VipBuffGroup, "id", "title", "order", "condVisible", "iconMobile"),
        FIELDS(Template::InjuryTpl, "id", "title", "assaultId", "slot", "itemTplId", "minTime",
               "maxTime", "injuryHealK"),
        FIELDS(HealRank, "id", "quality", "itemTplId"),
        FIELDS(Curse, "id", "itemTplId", "order"),
    };
    messages_test::expectFieldTables(rows);
}

// Some names carry a leading "?", among them preloader and swfMobile, which the next test reads as
// optionals. The mark belongs to the record and not to the name: areaFrontSwf has it in Area but
// not in SubArea.
TEST(GameDataTablesTest, AreaAndLocationFields) {
    FieldRow const rows[] = {
        FIELDS(Area, "id", "mapId", "parentId", "subAreaId", "?arenaAndroid", "swf",
               "pictureMapMobile", "zones", "noAssaults", "kind", "buffKind", "buffItemTplId",
               "morok", "flashlight", "instanceTplId", "mapTitle", "mapTitleOffsetY", "mapPosX",
               "mapPosY", "soundIntro", "soundAmbient", "fightMusic", "?preloader", "areaBack",
               "?areaFrontSwf", "title", "deathmatch", "kindDeathmatch", "groupId", "clientData",
               "hideFlag"),
        FIELDS(AreaBot, "id", "areaId", "botTplId", "cloneCnt", "zone", "clientData"),
        FIELDS(AreaLinkConfirmation, "npcId", "description"),
        FIELDS(AreaObject, "swf", "title", "?swfMobile"),
        FIELDS(Statue, "id", "areaId", "description", "picture", "underConstruction",
               "historyDecr"),
        FIELDS(StatueView, "id", "statueId", "clientData", "underConstruction", "picture"),
        FIELDS(SubArea, "id", "title", "areaId", "swf", "zones", "morok", "size", "flashlight",
               "description", "areaBack", "areaFrontSwf"),
        FIELDS(AreaPreloader, "swf", "captions", "posX", "posY", "textPosX", "textPosY",
               "buttonPosX", "buttonPosY", "duration"),
        FIELDS(Chest, "title", "npcItemId", "backMobile"),
    };
    messages_test::expectFieldTables(rows);
}

// These fields have three states to keep apart: absent, given but empty or 0, and given with a
// value. A plain int or string would merge the first two, and a reader could no longer tell when
// to fall back.
TEST(GameDataTablesTest, OptionalFieldsTellAbsentFromEmpty) {
    Area const without(object({{"id", 1}}));
    EXPECT_FALSE(without.get<"preloader">()) << "absent: no preloader is fetched";
    Area const zero(object({{"id", 1}, {"preloader", 0}}));
    // The assertion stops the test here if the optional is empty, since the next line dereferences
    // it.
    ASSERT_TRUE(zero.get<"preloader">()) << "0 given is set";
    EXPECT_EQ(*zero.get<"preloader">(), 0);
    // A null in the data counts as absent, unlike 0.
    EXPECT_FALSE(Area(object({{"preloader", testing_support::null()}})).get<"preloader">());

    // An empty text is a given value, so the optional is set and holds "". A reader that tested
    // the text for emptiness instead of the optional would wrongly fall back to "swf".
    AreaObject const empty(object({{"swf", "a.swf"}, {"swfMobile", ""}}));
    ASSERT_TRUE(empty.get<"swfMobile">()) << "an empty movie name is used, not \"swf\"";
    EXPECT_EQ(*empty.get<"swfMobile">(), "");
    EXPECT_FALSE(AreaObject(object({{"swf", "a.swf"}})).get<"swfMobile">());
}

TEST(GameDataTablesTest, NpcActionFields) {
    FieldRow const rows[] = {
        FIELDS(NpcAction, "id", "npc", "actionText", "buyItem", "items", "minLevel", "maxLevel",
               "attrActionFinish"),
    };
    messages_test::expectFieldTables(rows);
}

// Rank and Rank2 look alike, but Rank2 has no infoUrl, so the numbers part after items:
// achievementId is 7 in Rank and 6 in Rank2. Code that reads both by number cannot share the
// numbers. Level names gcAchievement before achievementId, the other way round from the two ranks.
TEST(GameDataTablesTest, CharacterProgressionFields) {
    FieldRow const rows[] = {
        FIELDS(Level, "id", "title", "level", "exp", "rankCap", "money", "link", "sharePicture",
               "items", "expNorm", "honorNorm", "honor2Norm", "instantKillPrice", "rank2Cap",
               "tutorialUp", "jsEventCall", "sadarNpc", "valorNpc", "gcAchievement",
               "achievementId", "dragonformPrice", "dragonformActionPoints"),
        FIELDS(Rank, "id", "rank", "honor", "title", "bigIcon", "items", "infoUrl", "achievementId",
               "gcAchievement"),
        FIELDS(Rank2, "id", "rank", "honor", "title", "bigIcon", "items", "achievementId",
               "gcAchievement"),
        FIELDS(LevelInfo, "id", "level", "icon", "text", "link", "order"),
        FIELDS(Trend, "id", "title", "code", "antiCode", "primaSkill", "spellDmgType",
               "secondarySpellDmgTypes", "spellItemTpls", "dragonformBotTplId",
               "dragonformWeaponBotTplId", "shortClassDescription", "classDescription", "classLogo",
               "order", "itemId", "equipment"),
        FIELDS(Template::Kind, "title", "code", "empireTitle", "startArea", "npcId"),
        FIELDS(Attr, "title", "icon", "code", "groupId", "visibility", "visibilityExt",
               "reputation"),
        FIELDS(Badge, "id", "title", "itemTplId", "pictureMobile", "pictureBigMobile"),
    };
    messages_test::expectFieldTables(rows);
}

// eventId and sellItems in Task and battleRatingAwards in TaskGoal are id lists, whose two wire
// shapes are compared in the next test. Notification has no id and opens with its type.
TEST(GameDataTablesTest, TaskAndNotificationFields) {
    FieldRow const rows[] = {
        FIELDS(Task, "id", "title", "type", "groupId", "level", "impactDescription", "actualLevel",
               "npc", "description", "finishText", "optionalAward", "period", "cancelable", "clan",
               "important", "icon", "awards", "additionalImpactDescription", "additionalAwards",
               "validity", "tutorialOpen", "brokenAward", "tradableAward", "notTradableAward",
               "bindOnEquipAward", "showOnTop", "autoOpenNew", "autoOpenFinished",
               "autoStartFollow", "importantTutorial", "mouseIndicator", "hiddenMobile", "queueId",
               "clientData", "hiddenInTaskList", "eventId", "sellItems"),
        FIELDS(TaskGoal, "id", "order", "taskId", "areaId", "title", "description",
               "goalCounterHint", "goalHint", "hilights", "additionalParams", "optional", "price",
               "moneyType", "noTeleport", "notAvailableMobile", "mobileClientData",
               "battleRatingAwards"),
        FIELDS(Notification, "type", "clientTitle", "picture", "timeOut", "width", "height",
               "ignoreShowSetting", "banner", "preloaderId", "confirmActionId"),
        FIELDS(DailyBonus, "id", "order", "moneyType", "money", "itemTplId", "itemCnt"),
    };
    messages_test::expectFieldTables(rows);
}

// An id list gives the same ids, as the map's values, from an AMF array and
// from an object with numeric keys.
TEST(GameDataTablesTest, IdListsReadTheSameFromArraysAndObjects) {
    // The keys are dropped on purpose: the array gives keys 0 and 1 and the object gives 3 and 8,
    // so the maps themselves differ. The ids follow in key order, which makes the results
    // comparable.
    auto values = [](AmfLongMap<int> const& map) {
        std::vector<int> ids;
        for (auto const& [key, id] : map) ids.push_back(id);
        return ids;
    };
    std::vector<int> const expected = {5, 9};
    // Both shapes hold 5 and then 9 in key order. A reader that took the object's keys for the ids
    // would see 3 and 8 and fail.
    Amf const shapes[] = {dense({Amf(5), Amf(9)}), object({{"3", 5}, {"8", 9}})};
    for (Amf const& shape : shapes) {
        // One shape fills two fields of the task, so both lists are checked from the same input.
        Task const task(object({{"eventId", shape}, {"sellItems", shape}}));
        EXPECT_EQ(values(task.get<"eventId">()), expected) << shape.dump();
        EXPECT_EQ(values(task.get<"sellItems">()), expected) << shape.dump();
        TaskGoal const goal(object({{"battleRatingAwards", shape}}));
        EXPECT_EQ(values(goal.get<"battleRatingAwards">()), expected) << shape.dump();
    }
    // A missing list is an empty map, so a reader can loop over it without a check. A missing
    // queueId reads as 0.
    Task const none(object({{"id", 1}}));
    EXPECT_TRUE(none.get<"eventId">().empty());
    EXPECT_EQ(none.get<"queueId">(), 0) << "never finished by the client itself";
}

// The types the readers rely on where the data is odd.
TEST(GameDataTablesTest, OddlyTypedFieldsKeepTheirTypes) {
    // An int field would cut 2.5 to 2 and could make two curses tie in the order.
    Curse const curse(object({{"order", 2.5}}));
    EXPECT_EQ(curse.get<"order">(), 2.5) << "a curse's order is a double";
    // The colour arrives as a number and is turned into decimal text: 0xFF8800 is 255 * 65536 +
    // 136 * 256 = 16746496. The text has no "#" and no hex digits, so a reader must parse it as
    // decimal.
    DmgType const school(object({{"code", 4}, {"color", 0xFF8800}}));
    EXPECT_EQ(school.get<"color">(), "16746496") << "a school's colour is kept as its text";

    // "upgradeCost" maps item template ids to counts: its keys carry meaning.
    Statue const statue(object({{"underConstruction", 3600.5}}));
    // underConstruction has one name and two meanings. In Statue it is a double and keeps the half
    // second; in StatueView a 1 reads as true. Swapping the two types would lose the time or turn
    // it into a flag.
    EXPECT_EQ(statue.get<"underConstruction">(), 3600.5) << "a statue's building time";
    StatueView const view(object({{"underConstruction", 1}}));
    EXPECT_TRUE(view.get<"underConstruction">()) << "a view's flag";
    AreaPreloader const preloader(object({{"captions", dense({Amf("a"), Amf("b")})}}));
    // The captions keep their order through the keys 0 and 1, counted from the array positions.
    EXPECT_EQ(preloader.get<"captions">(), (AmfLongMap<std::string>{{0, "a"}, {1, "b"}}));

    // As text "501" sorts before "77", but the keys become ints, so 77 comes first. Unlike the id
    // lists above, dropping the keys here would lose which item the count 3 or 1 belongs to.
    Spell const spell(object({{"upgradeCost", object({{"501", 3}, {"77", 1}})}}));
    EXPECT_EQ(spell.get<"upgradeCost">(), (AmfLongMap<int>{{77, 1}, {501, 3}}));
    EXPECT_TRUE(Spell(object({})).get<"upgradeCost">().empty()) << "no cost: no items needed";
}

// World is one shared object, so its tables are cleared on both sides of a test: before it, so
// that leftovers do not count, and after it, so that nothing is passed on to other fixtures.
class GameDataWorldTest : public ::testing::Test {
protected:
    void SetUp() override { templates_test::resetWorldTables(); }
    void TearDown() override { templates_test::resetWorldTables(); }
    World& world = World::sharedInstance();
};

// A record is found by the key it has in its table, not by a field inside it. The slots below have
// no id or code at all, yet "ring" is found.
TEST_F(GameDataWorldTest, NamedAndUnnumberedRecordsAreReadByTheirTableKey) {
    world.setEnchantSlots(AmfMap<EnchantSlot>(
        object({{"ring", object({{"title", "Ring"}, {"order", 3}})}, {"neck", object({})}})));
    ASSERT_NE(world.getEnchantSlotByName("ring"), nullptr);
    EXPECT_EQ(world.getEnchantSlotByName("ring")->get<"order">(), 3);
    // Names are compared with their case: "Ring" is the title of the slot, not its key, and finds
    // nothing.
    EXPECT_EQ(world.getEnchantSlotByName("Ring"), nullptr);

    // A recommended item has no id: its table key is its identity.
    world.setRecomendedItems(AmfLongMap<RecomendedItem>(
        dense({object({{"itemTplId", 40}}), object({{"itemTplId", 41}, {"rightHandLevel", 0}})})));
    // The dense array numbers its records from 0, so key 1 is the second item, the one with
    // itemTplId 41.
    ASSERT_NE(world.getRecomendedItemById(1), nullptr);
    EXPECT_EQ(world.getRecomendedItemById(1)->get<"itemTplId">(), 41);
    // get() alone would give 0 for a missing level too. count() on field 2 tells the two apart: it
    // is 1 because the data did hold a 0.
    EXPECT_EQ(world.getRecomendedItemById(1)->count(2), 1u) << "0 given is kept as given";

    world.setAttrs(AmfMap<Attr>(object({{"honor", object({{"code", "honor"}})}})));
    ASSERT_NE(world.getAttrByName("honor"), nullptr);
    EXPECT_EQ(world.getAttrByName("honor")->get<"code">(), "honor");
    // The empty first record still takes key 0, which leaves "Valor" at key 1; if it were skipped,
    // the later kinds would move down by one.
    world.setKinds(AmfLongMap<Template::Kind>(dense({object({}), object({{"title", "Valor"}})})));
    ASSERT_NE(world.getKindById(1), nullptr);
    EXPECT_EQ(world.getKindById(1)->get<"title">(), "Valor");
}

// initAreaBots fills two things: the table of bots by id, and an index from an area to the set of
// bot templates in it. The table is replaced by a load, the index grows, and a reset clears the
// index alone, so the two can disagree.
TEST_F(GameDataWorldTest, TheAreaBotIndexAddsEveryLoadUntilAReset) {
    // Builds a table from rows of bot id to (area id, template id). The ids are written as text
    // keys, the form a keyed file has, and are read back as numbers by the map.
    auto bots = [](std::initializer_list<std::pair<int const, std::pair<int, int>>> rows) {
        Amf file(Amf::TypeArray);
        for (auto const& [id, bot] : rows)
            file[std::to_string(id)] = object({{"areaId", bot.first}, {"botTplId", bot.second}});
        return AmfLongMap<AreaBot>(file);
    };
    using Index = std::map<int, std::set<int>>;
    // Bots 1 and 2 share area 10, so its set is {100, 101}; bot 3 puts template 100 into area 11
    // as well. The index holds template ids, not the bot ids 1 to 3.
    world.initAreaBots(bots({{1, {10, 100}}, {2, {10, 101}}, {3, {11, 100}}}));
    EXPECT_EQ(world.getAreaBotTplIds(), (Index{{10, {100, 101}}, {11, {100}}}));
    ASSERT_NE(world.getAreaBotById(2), nullptr) << "the table itself is stored";

    // A second load without a reset adds to the sets: the table is the new
    // one, the index keeps the bots of both.
    world.initAreaBots(bots({{4, {12, 102}}}));
    // Areas 10 and 11 are still in the index although their bots have left the table, as the next
    // two checks show. A caller that wants the index to match one load has to call
    // resetTemplates() before it.
    EXPECT_EQ(world.getAreaBotTplIds(), (Index{{10, {100, 101}}, {11, {100}}, {12, {102}}}));
    EXPECT_EQ(world.getAreaBotById(1), nullptr);
    EXPECT_EQ(world.getAreaBots().size(), 1u);

    // After the reset the index is empty while bot 4 is still in the table, so the index stays
    // empty until initAreaBots runs again.
    world.resetTemplates();
    EXPECT_TRUE(world.getAreaBotTplIds().empty());
    EXPECT_EQ(world.getAreaBots().size(), 1u) << "the tables survive a reset";
}

// The condition goes from the object to its area id, from there to the area record, and compares
// that record's groupId with the argument. It yields 1.0 or 0.0.
TEST_F(GameDataWorldTest, InAreaGroupComparesTheGroupOfTheObjectsArea) {
    Amf areas(Amf::TypeArray);
    areas["0"] = object({{"groupId", 7}});
    areas["3"] = object({{"groupId", 7}});
    world.setAreas(AmfLongMap<Area>(areas));
    struct Case {
        int areaId;
        int group;
        double expected;
    };
    // Area 99 is not in the table and does not match even group 0, so a missing area is not
    // treated as one with group 0. Area 0 is in the table with group 7 and still gives 0.0: an
    // object whose area id is 0 counts as being in no area.
    Case const cases[] = {
        {3, 7, 1.0}, {3, 8, 0.0}, {99, 7, 0.0}, {99, 0, 0.0}, {0, 7, 0.0}, {0, 0, 0.0},
    };
    for (Case const& c : cases) {
        // Inside the loop this name hides the helper function object(), so data has to be built
        // outside it. The fake goes in as the context's second argument; the other two are null
        // because this condition needs just the object.
        expressions_test::FakeObject object;
        object.a.areaId = c.areaId;
        ExpressionContext context(nullptr, &object, nullptr);
        EXPECT_EQ(expressions_test::run(expressions_test::fn("cond.inAreaGroup", {Amf(c.group)}),
                                        context),
                  c.expected)
            << "area " << c.areaId << ", group " << c.group;
    }
}

TEST_F(GameDataWorldTest, ARepeatedSpellKeyKeepsTheLaterEntryWhole) {
    // "07" sorts before "7": the record of "7" is kept, none of "07" is mixed in.
    Amf file(Amf::TypeArray);
    // Both keys become the id 7. '0' comes before '7' in byte order, so "07" is read first and
    // then replaced. It has the rank and order that "7" lacks, so a field-by-field merge would
    // show up here.
    file["07"] = object({{"id", 7}, {"title", "old"}, {"rank", 2}, {"order", 9}});
    file["7"] = object({{"id", 7}, {"title", "new"}});
    world.setSpells(AmfLongMap<Spell>(file));
    ASSERT_EQ(world.getSpells().size(), 1u);
    // The pointer leads into World's table, so it is used before the table is set again.
    Spell const* spell = world.getSpellById(7);
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->get<"title">(), "new");
    // get() would return 0 for a missing rank, which looks like a rank of 0. count() shows that
    // the field was not given at all.
    EXPECT_EQ(spell->count(7), 0u) << "no rank from the earlier entry";
    EXPECT_EQ(spell->count(6), 0u) << "no order from the earlier entry";
}

} // namespace
