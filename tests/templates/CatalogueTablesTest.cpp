// The map, fight presentation, look, achievement, profession, farm and
// dragon records against the wire format; what their tables keep of the
// shapes the data comes in; the reputation rank and fight sound lookups of
// World; and a battle sound asked for by title played from its cached copy
// through the resource manager.
#include "TemplateValues.h"
#include "messages/RecordTableRows.h"
#include "resources/NetworkFixture.h"
#include "support/AmfValues.h"

#include "app/audio/AudioEffectsPlayer.h"
#include "app/audio/MusicPlayer.h"
#include "platform/engine/SoundEngine.h"
#include "resources/io/ResourceManager.h"
#include "world/WorldAudioServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::Amf;
using messages_test::FieldRow;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

// Each row sets a record type beside the wire names of its fields, in field order. A name's place,
// counted from 0, is also the number that get<N>() takes, so adding or moving a field shifts the
// numbers of those after it.
TEST(CatalogueTablesTest, MapAndFightPresentationFields) {
    FieldRow const rows[] = {
        FIELDS(Map, "id", "title", "width", "height", "mapBg", "mapFg", "tabIcon", "publicMap",
               "singleMap", "order", "seaRoutesJson", "isCatacomb"),
        FIELDS(CatacombMap, "id", "mapAttribute", "width", "height", "mapStamp", "eventId"),
        FIELDS(CatacombImage, "code", "picture"),
        FIELDS(FightIcon, "urlMobile"),
        FIELDS(FightGraph, "id", "title"),
        FIELDS(FightGraphPoint, "id", "title"),
        FIELDS(FightGraphLink, "id", "title", "order", "fromId", "toId", "icon"),
        FIELDS(FightSoundMobile, "id", "title", "label", "file"),
        FIELDS(FightSoundPackMobile, "id", "title", "sounds"),
        FIELDS(BattleRatingAward, "id", "minLevel", "maxLevel", "items", "exp", "honor", "honor2",
               "reputations"),
    };
    messages_test::expectFieldTables(rows);
}

// Several types here, SkeletonTpl and DragonTalent among them, list no "id". Such a record cannot
// name itself and is told apart by the key its table holds it under.
TEST(CatalogueTablesTest, LookAchievementAndDragonFields) {
    FieldRow const rows[] = {
        FIELDS(SkeletonTpl, "gender", "type", "fileAndroid"),
        FIELDS(SkinTint, "id", "color", "order", "defaultColor"),
        FIELDS(FashionBgTpl, "id", "title", "order", "unique", "picture", "icon", "price",
               "moneyType"),
        FIELDS(FashionTpl, "id", "title", "order", "unique", "picture", "avatar", "icon", "gender",
               "price", "moneyType"),
        FIELDS(Achievement, "id", "title", "picture", "description", "progressAttr", "targetValue",
               "impactDescription", "subGroupId", "order", "subAchievementsIds", "tasksIds",
               "chained", "score", "admin", "prevAchievement", "condVisible", "condAvailable"),
        FIELDS(AchievementsGroup, "id", "title", "picture", "description", "order", "admin"),
        FIELDS(AchievementsSubGroup, "id", "title", "picture", "description", "groupId", "order",
               "admin", "fake"),
        FIELDS(EventCounter, "id", "title", "eventId", "order", "type", "maxValue", "attr", "attr2",
               "label", "label2", "color", "color2"),
        FIELDS(Template::Collection, "activators", "collectionType", "id", "impactDesc", "items",
               "targetItem", "targetItemCnt", "title", "adminOnly", "description", "gcAchievement",
               "achievementId", "condVisible", "condExchange", "order"),
        FIELDS(Template::CollectionType, "id", "title", "bigPicture", "order", "picture", "repId",
               "url"),
        FIELDS(LeaderboardMobile, "platformMask", "exp", "rank", "rank2", "rep"),
        FIELDS(AchievementMobile, "amazonId", "googleId", "iosId"),
        FIELDS(DragonAttack, "code", "id", "description", "title"),
        FIELDS(DragonRank, "essences", "id", "exp", "itemTplId", "level", "firstLevel"),
        FIELDS(DragonTalentGroup, "title", "order", "dmgType"),
        FIELDS(DragonTalent, "groupId", "rank", "itemTplId", "cond", "cost"),
    };
    messages_test::expectFieldTables(rows);
}

// The "?" before "learnDescription" marks an optional field and is no part of the wire name.
// Numbers used further down depend on these rows: "learnDescription" is field 14 of Recipe,
// "farmBots" field 16 and "improvementDuration" field 53 of Farm.
TEST(CatalogueTablesTest, ProfessionAndFarmFields) {
    FieldRow const rows[] = {
        FIELDS(Prof, "id", "title", "type", "picture", "order", "reputationId",
               "maxActivePointsFarmId", "activatorTitle", "activeDescription", "tabPicture",
               "description", "descriptionPicture", "link", "collectionId", "admin",
               "tabBigPicture"),
        FIELDS(Recipe, "id", "title", "order", "itemTplId", "itemCnt", "recipeGroupId", "profId",
               "level", "mastery", "price", "moneyType", "process", "cooldown", "description",
               "?learnDescription", "activatorTplId", "hideMissing", "admin"),
        FIELDS(RecipeGroup, "id", "title", "order", "parentGroupId"),
        FIELDS(RecipeIngredient, "id", "recipeId", "order", "itemTplId", "amount"),
        FIELDS(Reputation, "id", "title", "attr", "description", "icon", "infoPicture", "infoUrl",
               "order", "notRep", "isClanReputation"),
        FIELDS(Farm, "id", "profId", "resourceFarmId", "toolFarmId", "mapIcon", "badIcon",
               "statusWindowCaption", "code", "toolsCaption", "seedsCaption", "netsCaption",
               "improvesCaption", "resourcesCaption", "onlyMeatCaption", "maxActivePointsCnt",
               "useCntCaption", "farmBots", "netStatusIcon", "seedStatusIcon", "waterStatusIcon",
               "readyStatusIcon", "deadStatusIcon", "needNet", "watering", "needToolOnStart",
               "needToolOnGather", "needItemTplId", "improvement", "needToolOnStartMsg",
               "needToolOnGatherMsg", "needItemTplMsg", "seedAltCaption", "seedMouseAction",
               "netAltCaption", "netMouseAction", "growAltCaption", "seedName", "readyAltCaption",
               "readyMouseAction", "readyItemsCaption", "deadAltCaption", "deadMouseAction",
               "deadDescription", "blockAltCaption", "seedItemsCaption", "netWindowCaption",
               "seedWindowCaption", "seedIcon", "seedWindowDescription", "improveWindowCaption",
               "improveIcon", "improveWindowDescription", "currentImproveTitle",
               "improvementDuration", "attackBotTplId", "condStart"),
        FIELDS(FarmBot, "id", "farmId", "botTplId", "quality", "farmPointTypeId", "noHunter",
               "comment", "corpseItemTplId"),
        FIELDS(FarmTool, "id", "farmId", "itemTplId", "quality", "farmPointTypeId"),
        FIELDS(FarmSeed, "id", "farmId", "itemTplId", "quality", "farmPointTypeId", "clientData",
               "resourceTplId", "duration"),
        FIELDS(FarmNet, "id", "farmId", "itemTplId", "quality", "farmPointTypeId"),
        FIELDS(FarmImprove, "id", "farmId", "itemTplId", "quality", "farmPointTypeId"),
        FIELDS(FarmResource, "id", "farmId", "itemTplId", "quality", "farmPointTypeId",
               "farmResourceTypeId", "mapIconType"),
        FIELDS(FarmPoint, "id", "areaId", "farmId", "farmPointTypeId", "clientData",
               "farmPointGroupId", "place", "resourceId", "concurrent", "eventId",
               "noShowCapacity"),
        FIELDS(FarmPointGroup, "id", "title", "areaId", "farmId", "clientData", "concurrent"),
        FIELDS(FarmPointType, "id", "title", "icon", "quality"),
    };
    messages_test::expectFieldTables(rows);
}

// An optional text tells "not given" from "": a recipe without
// "learnDescription" hides the text once learned, one with "" shows it empty.
TEST(CatalogueTablesTest, ARecipesLearnTextIsOptional) {
    // One form the field can arrive in: what names it in a failure message, and set says whether
    // the record must hold a text afterwards.
    struct Case {
        char const* what;
        Amf recipe;
        bool set;
    };
    Case const cases[] = {
        {"absent", object({{"id", 1}}), false},
        {"null", object({{"id", 1}, {"learnDescription", null()}}), false},
        {"empty", object({{"id", 1}, {"learnDescription", ""}}), true},
        {"text", object({{"id", 1}, {"learnDescription", "Learned"}}), true},
    };
    for (Case const& c : cases) {
        Recipe const recipe(c.recipe);
        // Field 14 is "learnDescription". Presence is asked both by number and by name, and null
        // has to count as absent just like a missing key.
        EXPECT_EQ(recipe.count(14), c.set ? 1u : 0u) << c.what;
        EXPECT_EQ(bool(recipe.get<"learnDescription">()), c.set) << c.what;
        // The optional may be dereferenced only when it is set. For the "empty" case this compares
        // "" with "", so the field is present and still holds nothing.
        if (c.set) {
            EXPECT_EQ(*recipe.get<14>(), std::string(c.recipe["learnDescription"])) << c.what;
        }
    }
}

// The same layout read two ways: a collection's "activators" name item ids
// in their keys, its "items" in their values.
TEST(CatalogueTablesTest, CollectionActivatorsByKeyAndItemsByValue) {
    // Both maps arrive as plain objects. In "activators" the item ids are 501 and 77 with counts 2
    // and 1; in "items" the ids are 301 and 302 and the keys "a" and "b" carry no id.
    Template::Collection const collection(
        object({{"activators", object({{"501", 2}, {"77", 1}})},
                {"items", object({{"a", 301}, {"b", 302}})},
                {"condExchange", object({{"func", "value.const"}, {"a", 1}})}}));
    // The keys stay text in this map, so a reader that needs the item id has to convert "501"
    // itself.
    EXPECT_EQ(collection.get<"activators">(), (AmfMap<int>{{"501", 2}, {"77", 1}}));
    // Only the values are collected; they come out in key order, "a" before "b".
    std::vector<int> items;
    for (auto const& [key, itemTplId] : collection.get<"items">()) items.push_back(itemTplId);
    EXPECT_EQ(items, (std::vector<int>{301, 302}));
    // A condition that was sent becomes a tree with a real node type, while one left out stays
    // None. Readers can tell the two apart without a separate flag.
    EXPECT_NE(collection.get<"condExchange">().nodeType, ExpressionTree::None);
    EXPECT_EQ(collection.get<"condVisible">().nodeType, ExpressionTree::None) << "absent: none";
}

// The types the readers rely on: colours parsed as colours, sound and award
// maps by integer key, a talent's price as item to count.
TEST(CatalogueTablesTest, FieldsKeepTheTypesTheirReadersAsk) {
    // The text "#FFCC99" is read as hexadecimal: 255 × 65536 + 204 × 256 + 153 = 16764057. The
    // order keeps its fraction; stored as an integer, 2.5 would become 2 and could tie with
    // another entry.
    SkinTint const tint(object({{"color", "#FFCC99"}, {"order", 2.5}}));
    EXPECT_EQ(int(tint.get<"color">()), 0xFFCC99);
    EXPECT_EQ(tint.get<"order">(), 2.5);
    EXPECT_EQ(int(SkinTint(object({{"color", "abc"}})).get<"color">()), 0) << "too short";
    // The "0x" prefix is accepted as well as "#", and a colour that was not sent reads as 0.
    EventCounter const counter(object({{"order", 1.5}, {"color2", "0x00FF00"}}));
    EXPECT_EQ(counter.get<"order">(), 1.5);
    EXPECT_EQ(int(counter.get<"color2">()), 0x00FF00);
    EXPECT_EQ(int(counter.get<"color">()), 0);

    // A dense array has no keys of its own, so positions serve as keys: 7 is stored under 0 and 3
    // under 1, which keeps the order sent.
    FightSoundPackMobile const pack(object({{"sounds", dense({Amf(7), Amf(3)})}}));
    EXPECT_EQ(pack.get<"sounds">(), (AmfLongMap<int>{{0, 7}, {1, 3}}));
    // An object's text keys become integers here, "40" to 40, and the experience keeps its
    // fraction.
    BattleRatingAward const award(
        object({{"items", object({{"40", 2}})}, {"exp", 1.5}, {"reputations", object({})}}));
    EXPECT_EQ(award.get<"items">(), (AmfLongMap<int>{{40, 2}}));
    EXPECT_EQ(award.get<"exp">(), 1.5);
    // The cost is sent with 9 before 8. The result is compared as a map, item 8 once and item 9
    // three times, so the order on the wire does not matter.
    DragonTalent const talent(object({{"cost", object({{"9", 3}, {"8", 1}})}}));
    EXPECT_EQ(talent.get<"cost">(), (AmfLongMap<int>{{8, 1}, {9, 3}}));
    EXPECT_EQ(talent.get<"cond">().nodeType, ExpressionTree::None) << "absent never blocks";
    // The number 1 sent for "farmBots" reads as true. Both values are fetched by field number,
    // which ties this test to the order of Farm's fields.
    Farm const farm(object({{"improvementDuration", 3600.5}, {"farmBots", 1}}));
    EXPECT_EQ(farm.get<53>(), 3600.5);
    EXPECT_TRUE(farm.get<16>());
    EXPECT_EQ(farm.get<"condStart">().nodeType, ExpressionTree::None);
}

// World is one shared instance for the whole process, so tables set by one test would still be
// there in the next. They are reset before each test, in case an earlier one left something, and
// again after it.
class CatalogueWorldTest : public ::testing::Test {
protected:
    void SetUp() override { templates_test::resetWorldTables(); }
    void TearDown() override { templates_test::resetWorldTables(); }
    World& world = World::sharedInstance();
};

TEST_F(CatalogueWorldTest, RecordsAreFoundByTheirTableKey) {
    // A catacomb picture by its key, whatever its "code" says; a fight icon
    // and a dragon attack have no id of their own.
    world.setCatacombImages(AmfMap<CatacombImage>(
        object({{"cell_01", object({{"code", "other"}, {"picture", "c1.png"}})}})));
    ASSERT_NE(world.getCatacombImageByName("cell_01"), nullptr);
    EXPECT_EQ(world.getCatacombImageByName("cell_01")->get<"picture">(), "c1.png");
    // The record's own "code" must not work as a key, or two entries with the same code could hide
    // each other.
    EXPECT_EQ(world.getCatacombImageByName("other"), nullptr);

    // The key arrives as the text "4" and is looked up as the integer 4; the record itself holds
    // only the picture's address.
    world.setFightIcons(AmfLongMap<FightIcon>(object({{"4", object({{"urlMobile", "f.png"}})}})));
    ASSERT_NE(world.getFightIconById(4), nullptr);
    EXPECT_EQ(world.getFightIconById(4)->get<"urlMobile">(), "f.png");
    world.setDragonAttacks(
        AmfLongMap<DragonAttack>(object({{"1201", object({{"code", 5}, {"title", "Bite"}})}})));
    ASSERT_NE(world.getDragonAttackById(1201), nullptr);
    EXPECT_EQ(world.getDragonAttackById(1201)->get<"title">(), "Bite");
    // 5 is the attack's "code" and 1201 its key, so only 1201 finds it.
    EXPECT_EQ(world.getDragonAttackById(5), nullptr);

    // Sent as a dense array, the first skeleton gets key 0. Zero is therefore a valid id in this
    // table and must not be taken for "none".
    world.setSkeletonsTpl(AmfLongMap<SkeletonTpl>(dense({object({{"fileAndroid", "m.tar"}})})));
    ASSERT_NE(world.getSkeletonTplById(0), nullptr);
    EXPECT_EQ(world.getSkeletonsTpl().size(), 1u);
}

TEST_F(CatalogueWorldTest, AReputationRankByItsId) {
    // The two ranks belong to the same reputation, so only their own ids, 11 and 12, can tell them
    // apart.
    world.setReputationRanks(ReputationRanks(
        object({{"11", object({{"id", 11}, {"reputationId", 2}, {"quality", 3}})},
                {"12", object({{"id", 12}, {"reputationId", 2}, {"attrValue", 100}})}})));
    ReputationRank const* rank = world.getReputationRankById(11);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->get<"quality">(), 3);
    EXPECT_EQ(world.getReputationRankById(12)->get<"attrValue">(), 100);
    EXPECT_EQ(world.getReputationRankById(13), nullptr);
    // Id 0 is in no record here and has to give null, not the first rank.
    EXPECT_EQ(world.getReputationRankById(0), nullptr);
    // The new, empty table takes the place of the old one instead of being merged into it. The
    // pointer taken above is not used past this line; look a rank up again after a load.
    world.setReputationRanks(ReputationRanks());
    EXPECT_EQ(world.getReputationRankById(11), nullptr) << "a load replaces the ranks";
}

TEST_F(CatalogueWorldTest, ASoundByTitleIsTheFirstInKeyOrder) {
    // Two sounds share the title "hit", and the one with key 7 is sent first. Keys are ordered as
    // integers, so 3 comes before 7 and its file is the answer. The record for "miss" has no file
    // at all.
    world.setFightSoundsMobile(AmfLongMap<FightSoundMobile>(
        object({{"7", object({{"title", "hit"}, {"file", "sounds/hit7.mp3"}})},
                {"3", object({{"title", "hit"}, {"file", "sounds/hit3.mp3"}})},
                {"5", object({{"title", "miss"}})}})));
    // The audio code reaches World through this service, so each title is asked both ways and the
    // answers must agree.
    Detail::WorldAudioServices services;
    struct Case {
        char const* title;
        // Two kinds of failure are kept apart: nullopt means no sound has the title, while an
        // empty text means the sound exists but names no file.
        std::optional<std::string> file;
    };
    // Titles are compared exactly: "Hit" fails on its capital, "hit " on its trailing space. An
    // empty title finds nothing, as no record here has one.
    Case const cases[] = {
        {"hit", "sounds/hit3.mp3"}, {"Hit", std::nullopt}, {"hit ", std::nullopt}, {"miss", ""},
        {"", std::nullopt},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(world.getFightSoundFileByTitle(c.title), c.file) << c.title;
        EXPECT_EQ(services.getFightSoundFile(c.title), c.file) << c.title;
    }
}

// The real chain: the title found in World's table, the file fetched by the
// resource manager into its cache, the cached copy played by the sound
// engine.
class FightSoundPlayTest : public resources_test::NetworkFixture {
protected:
    // The network fixture comes up first. World, the sound engine and the music player are shared
    // instances, so whatever earlier tests left in them is cleared, and the volume is set to a
    // known value, before the services are connected.
    void SetUp() override {
        NetworkFixture::SetUp();
        templates_test::resetWorldTables();
        engine::SoundEngine::shared().reset();
        MusicPlayer& player = MusicPlayer::sharedInstance();
        player.clearEffects();
        player.setEffectsVolume(1);
        player.setServices(std::make_shared<Detail::WorldAudioServices>());
    }
    // The services are taken away first, so the player has no way to World's tables while they are
    // reset. The base fixture goes down last, mirroring SetUp.
    void TearDown() override {
        MusicPlayer::sharedInstance().setServices(nullptr);
        engine::SoundEngine::shared().reset();
        templates_test::resetWorldTables();
        NetworkFixture::TearDown();
    }
    // Stands in for one turn of the application's main loop, which the test does not run. The
    // dispatcher, the resource manager and the model are updated in that order with a time step of
    // 0. Without these calls the wait below would have nothing to move the download along.
    void frame() {
        Morvik::Thread::Dispatcher::getInstance().update();
        ResourceManager::sharedInstance().update(0);
        Model::sharedInstance()->update(0);
    }
};

TEST_F(FightSoundPlayTest, PlaySoundByTitleReachesTheSoundEngineWithTheCachedCopy) {
    // The file is served under its bare path, while the table names it with a leading slash and a
    // "?3" at the end. Both have to lead to the same file.
    serve("sounds/hit.mp3", "ID3 hit");
    World::sharedInstance().setFightSoundsMobile(AmfLongMap<FightSoundMobile>(
        object({{"3", object({{"title", "hit"}, {"file", "/sounds/hit.mp3?3"}})}})));
    AudioEffectsPlayer effects;
    effects.setMaxDeltaTime(0); // however long the download takes
    effects.playSoundByTitle("hit");
    // A reference to the shared engine, not a copy, so the wait below sees effects played after
    // this line.
    engine::SoundEngine const& engine = engine::SoundEngine::shared();
    // Frames are run until an effect has been played. If none comes, the assertion ends the test
    // here, before the checks that need a result.
    ASSERT_TRUE(resources_test::pumpUntil([&] { return !engine.playedEffects().empty(); },
                                          [this] { frame(); }));
    // The cache is asked with the same text the table holds, "?3" included, because that is the
    // address the file was fetched by.
    std::string const cached =
        ResourceManager::sharedInstance().getLocalPathToFileInCache("/sounds/hit.mp3?3");
    ASSERT_FALSE(cached.empty()) << "the download is in the cache";
    // Exactly one effect, and by its local path: the engine must be given the cached copy and not
    // the address from the table.
    EXPECT_EQ(engine.playedEffects(), std::vector<std::string>{cached});
    // The content is compared too, so a cache entry that exists but is empty or cut short would
    // fail.
    EXPECT_EQ(resources_test::slurp(cached), "ID3 hit");

    effects.playSoundByTitle("Hit");
    effects.playSoundByTitle("unknown");
    // That nothing happens cannot be waited for, so a few frames are run to give a wrongly started
    // sound the chance to show. The count stays at 1, the "hit" from before.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(engine.playedEffects().size(), 1u) << "no sound of another title";
    // The sounds are reset while the player's services are still connected; TearDown removes those
    // afterwards.
    effects.resetSounds();
}

} // namespace
