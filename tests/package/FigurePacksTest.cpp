// The package's figures read the way a device's packs are: from the package
// folder through the resource manager, the pack manager, the background
// worker and the skeleton's dressing. Every skeleton pack has every action
// on all its layers and plays each to its end; a man wears the default body,
// a helmet and a sword; on the arena both fighters compose and their blows
// reach their contact and their end; the local world's player wears, on the
// arena, what his bag has in its slots.
#include "Figures.h"

#include "animation/AnimationTestSupport.h"
#include "animation/skeleton/BattleSprite.h"
#include "animation/skeleton/BinaryBattleManager.h"
#include "animation/skeleton/Skeleton.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "battle/FightModel.h"
#include "fight/scene/Char.h"
#include "fight/scene/ModelMc.h"
#include "messages/records/ItemTplRecords.h"
#include "network/NetworkTestSupport.h"
#include "platform/base/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "support/TempDir.h"
#include "templates/BotTpl.h"
#include "templates/LookTemplates.h"
#include "templates/TemplateValues.h"
#include "tools/localworld/Records.h"
#include "world/World.h"

#include <boost/any.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

using namespace testing_support;

namespace {

constexpr char kMan[] = "static/data/arena/man.tar";
constexpr char kWolf[] = "static/data/arena/wolf.tar";
// Slightly more than a frame, so rounding cannot leave an update just short of its step. The
// surplus adds up to about 0.01 s over 20-odd steps, still under a frame of 1/26 s, so each update
// makes one step.
constexpr float kStep = BattleSprite::FIGHT_FRAME_TIME + 0.0005f;

// Counts what the sprite tells its delegate. Assigning a fresh Calls through the shared pointer
// zeroes the counters while the sprite keeps the same delegate.
struct Calls : BattleSpriteDelegate {
    void onContact(std::shared_ptr<BattleSprite>) override { ++contacts; }
    void onEffect(std::shared_ptr<BattleSprite>) override { ++effects; }
    void onLoad(std::shared_ptr<BattleSprite>, bool) override {}
    void onLoop(std::shared_ptr<BattleSprite>) override { ++loops; }
    void onCenterMove(std::shared_ptr<BattleSprite>, engine::Point) override {}
    int contacts = 0, effects = 0, loops = 0;
};

class FigurePacksTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // A skipped test must not touch the shared tables or the package path; TearDown asks the
        // same question before it puts them back.
        if (IsSkipped()) return;
        package::writeFigures(root.path() / "assets/static/data");
        // The old path has to be read before the next line replaces it. The figures were written
        // under the folder's assets/, while the tables name packs from static/ on.
        savedPackage = engine::FileUtils::shared().getPackagePath();
        engine::FileUtils::shared().setPackagePath(root.path().string());
        World& w = World::sharedInstance();
        w.setEnums(AmfMap<AmfMap<int>>(object({{"gender", object({{"male", 1}, {"female", 2}})},
                                               {"slotMask", object({{"body", 8}, {"head", 16}})},
                                               {"partMask", object({{"head", 1}, {"body", 2}})}})));
        // A slot ties a worn mask to the body parts it covers: the helmet's mask 16 finds slot 2,
        // whose parts value 1 is the head in partMask above.
        w.setSlots(
            AmfLongMap<Slot>(object({{"1", object({{"id", 1}, {"mask", 8}, {"parts", 2}})},
                                     {"2", object({{"id", 2}, {"mask", 16}, {"parts", 1}})}})));
        w.setSkeletonsTpl(AmfLongMap<SkeletonTpl>(
            object({{"1", object({{"gender", 1}, {"type", 0}, {"fileAndroid", kMan}})},
                    {"2", object({{"gender", 2},
                                  {"type", 0},
                                  {"fileAndroid", "static/data/arena/woman.tar"}})}})));
        w.setItemTpls(AmfLongMap<ItemTpl>(object(
            {{"1", object({{"id", 1}, {"packMobile", "static/data/arena/items/sword.tar"}})},
             {"2", object({{"id", 2}, {"packMobile", "static/data/arena/items/helmet.tar"}})}})));
        AmfLongMap<BotTpl> bots;
        // The bot fighter's user names this template id, 5, and gets the wolf's pack through it.
        bots.emplace(5, BotTpl(object({{"id", 5}, {"fightSwfMobile", kWolf}})));
        w.setBotTpls(std::move(bots));
    }
    void TearDown() override {
        // After a skip savedPackage is still empty, and restoring it would wipe the real path.
        if (!IsSkipped()) {
            // These managers and tables outlive the fixture, so what is left in them would reach
            // the next test, which expects to read its packs from its own folder.
            FightModel::resetSharedInstance();
            BinaryBattleManager::sharedInstance()->clear();
            SkeletonDecorationManager::sharedInstance()->clear();
            SkeletonAnimationManager::sharedInstance()->clear();
            engine::SpriteFrameCache::shared().removeSpriteFrames();
            Model::sharedInstance()->clear();
            templates_test::resetWorldTables();
            engine::FileUtils::shared().setPackagePath(savedPackage);
        }
        GLTest::TearDown();
    }

    // World frames (the reads, the worker's results, the ticks) until the
    // figure is ready or has failed.
    static bool composed(BattleSprite const& sprite) {
        // The wait ends on any state but Empty, so a figure that failed ends it too; the second
        // check then tells a loaded figure from a failed one.
        return network_test::runUntil(
                   [&] { return sprite.getLoadState() != BattleSprite::Empty; }) &&
               sprite.getLoadState() == BattleSprite::Loaded;
    }
    // A layer counts when its slot is visible and holds at least one child; a visible slot with
    // nothing in it draws nothing.
    static int drawnLayers(BattleSprite const& sprite) {
        int drawn = 0;
        for (auto const& slot : sprite.getSlots())
            drawn += slot->getIsVisible() && !slot->getChildren().empty();
        return drawn;
    }
    // The pictures of the first record of a layer.
    static std::size_t picturesOn(Skeleton const& skeleton, std::string const& layer) {
        short const id = skeleton.getAnimation()->getLayerIDbyName(layer);
        auto const found = skeleton.getLayers().find(id);
        // A layer that is absent or has no records counts as zero pictures, which is how an empty
        // hand looks.
        if (found == skeleton.getLayers().end() || found->second.getFrameIndexes().empty())
            return 0;
        return skeleton.getFrameByIndex(found->second.getFrameIndexes().front()).pictures.size();
    }

    TempDir root;
    std::string savedPackage;
};

TEST_F(FigurePacksTest, EverySkeletonPackHasEveryActionOnEveryLayerAndPlaysItToItsEnd) {
    struct Case {
        char const* pack;
        int layers;
        // The human packs have two layers fewer here than in all, 6 of 8: the two weapon layers
        // stay empty until an item fills them. The wolf draws all 7 by itself.
        int withPictures; // the layers its own pictures draw
    };
    for (Case const c : {Case{kMan, 8, 6}, Case{"static/data/arena/woman.tar", 8, 6},
                         Case{"static/data/arena/ghost_man.tar", 8, 6},
                         Case{"static/data/arena/ghost_woman.tar", 8, 6}, Case{kWolf, 7, 7}}) {
        SCOPED_TRACE(c.pack);
        auto const sprite = BattleSprite::battleSprite();
        auto const calls = std::make_shared<Calls>();
        sprite->setDelegate(calls);
        EXPECT_EQ(sprite->initFromSkeletonName(c.pack, nullptr), 2) << "read from the package";
        ASSERT_TRUE(composed(*sprite));
        std::vector<std::string> names = sprite->getActionNames();
        std::vector<std::string> wanted = package::figureActions();
        // Both lists are sorted because the test asks which actions there are, not in what order
        // the pack gives them.
        std::sort(names.begin(), names.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(names, wanted);
        for (std::string const name : {"idle", "walk", "attack_1", "spell", "wound_1", "die"})
            EXPECT_EQ(sprite->getActionByName(name)->getLayerCount(), c.layers) << name;
        EXPECT_GT(sprite->getKeyFrame(FRAME_CONTACT, "attack_1"), 0);
        EXPECT_GT(sprite->getKeyFrame(FRAME_EFFECT, "spell"), 0);
        // In a spell the effect has to start before the blow it leads to.
        EXPECT_GT(sprite->getKeyFrame(FRAME_CONTACT, "spell"),
                  sprite->getKeyFrame(FRAME_EFFECT, "spell"));
        for (char const* defence : {"block", "dodge"})
            EXPECT_GT(sprite->getKeyFrame(FRAME_APOGEE, defence), 0) << defence;

        // The three stand for the three patterns of events: a blow has a contact, a spell an
        // effect and a contact, and a death neither.
        for (std::string const name : {"attack_1", "spell", "die"}) {
            SCOPED_TRACE(name);
            *calls = Calls();
            ASSERT_TRUE(sprite->playAnim(name, 0, 0));
            EXPECT_EQ(drawnLayers(*sprite), c.withPictures);
            int steps = 0;
            // The cap of 100 steps turns an animation that never ends into a failed check instead
            // of a hang.
            while (!sprite->isAnimationEnded() && steps < 100) {
                sprite->clientUpdate(kStep);
                ++steps;
            }
            EXPECT_TRUE(sprite->isAnimationEnded());
            // An update that made no step, or two, would put this count off.
            EXPECT_EQ(steps, sprite->getStepCount()) << "a step an update";
            EXPECT_EQ(calls->contacts, name == "die" ? 0 : 1);
            EXPECT_EQ(calls->effects, name == "spell" ? 1 : 0);
            // The end of the action is reported as one loop even though it is played a single
            // time.
            EXPECT_EQ(calls->loops, 1);
        }
        // Each pack starts with an empty manager, so what an earlier case loaded cannot serve the
        // next one.
        BinaryBattleManager::sharedInstance()->clear();
    }
}

TEST_F(FigurePacksTest, AManWearsTheDefaultBodyAHelmetAndASword) {
    auto const sprite = BattleSprite::battleSprite();
    AmfLongMap<int> parts;
    // The key is an item template's id and the value the mask of the place it is worn in, so
    // template 1 goes to mask 2 and template 2 to mask 16.
    parts.emplace(1, 2);  // the sword, in the first hand
    parts.emplace(2, 16); // the helmet
    EXPECT_EQ(sprite->initFromSkeletonName(1, UserLooks(), parts, "", nullptr), 2);
    ASSERT_TRUE(composed(*sprite));
    Skeleton const& skeleton = *sprite->getSkeleton();
    std::set<std::string> packs;
    for (auto const& decoration : skeleton.getDecorations()) packs.insert(decoration->getName());
    // The set holds the skeleton's own pack beside the decorations. The default body is in it
    // because neither item is worn on the body.
    EXPECT_EQ(packs, (std::set<std::string>{kMan, "static/data/arena/male_default_body.tar",
                                            "static/data/arena/items/helmet.tar",
                                            "static/data/arena/items/sword.tar"}));
    EXPECT_EQ(picturesOn(skeleton, "body"), 2u) << "the shirt and the default body over it";
    EXPECT_EQ(picturesOn(skeleton, "head"), 2u) << "the head and the helmet";
    EXPECT_EQ(picturesOn(skeleton, "weapon1"), 1u) << "the sword";
    EXPECT_EQ(picturesOn(skeleton, "weapon2"), 0u) << "nothing in the other hand";
    // Nothing worn covers the leg, so it keeps the man's own picture alone.
    EXPECT_EQ(picturesOn(skeleton, "legl"), 1u);
    ASSERT_TRUE(sprite->playAnim("idle", 0, 0));
    // Eight layers less weapon2: the sword fills one of the two that the bare man leaves empty.
    EXPECT_EQ(drawnLayers(*sprite), 7) << "all but the empty hand";
}

TEST_F(FigurePacksTest, BothFightersComposeOnTheArenaAndTheirBlowsReachContactAndEnd) {
    FightUsers& users = FightModel::shared()->getUsers();
    // The users have to be in the fight model before the characters load, because load() is given
    // nothing but an id. The first is described by gender, the second by its bot template.
    users.setUser(
        BaseEvent::construct(object({{"id", 1}, {"team", 1}, {"gender", 1}}), BaseEvent::Type{49}));
    users.setUser(BaseEvent::construct(
        object({{"id", 2}, {"team", 2}, {"botTplId", 5}, {"bot", 1}}), BaseEvent::Type{49}));
    auto const player = Char::createChar(CharType::Left);
    auto const wolf = Char::createChar(CharType::Right);
    player->load(1);
    wolf->load(2);
    // The placeholder shows while the packs are read; the real figure takes
    // its place at the placeholder's loop end.
    ASSERT_TRUE(network_test::runUntil([&] {
        // The figures are ticked inside the wait itself: without updates the placeholder would
        // never reach its loop end and the mode would not change.
        player->update(1.0f / 30);
        wolf->update(1.0f / 30);
        return player->getModel()->getModelMode() == ModelMc::RealShown &&
               wolf->getModel()->getModelMode() == ModelMc::RealShown;
    }));
    EXPECT_EQ(player->getModel()->getModel()->getActionNames().size(),
              package::figureActions().size());
    // The wolf's pack was found by way of bot template 5, not by gender.
    EXPECT_EQ(wolf->getModel()->getModel()->getPlainName(), kWolf);

    ItemTpl const blow(object({{"id", 9}, {"spellAnim", "attack_1"}}));
    // The two packs put the same action's contact on different steps, so a fixed number in the
    // code would fail for one of them.
    for (auto const& [figure, contactAt] : {std::pair{player, 11}, std::pair{wolf, 10}}) {
        // Both listeners are set before the blow, since the action's event is already expected
        // when attack() returns. The character reports the action and its end, its model the
        // contact.
        HeardEvents heard({EvtCharAction, EvtCharAnimEnded}, *figure);
        HeardEvents contact({EvtModelContact}, *figure->getModel());
        // The second argument is the opponent's user id: the player, 1, hits 2 and the wolf hits
        // 1.
        figure->attack(&blow, figure == player ? 2 : 1);
        ASSERT_FALSE(heard.payloads.empty());
        // The number of frames is announced at the start of the blow; the loop below then counts
        // the steps to check that the announcement holds.
        EXPECT_EQ(boost::any_cast<int>(heard.payloads[0].at("framesToContact")), contactAt);
        float played = 0;
        int contactStep = -1;
        // Runs until the end event joins the action event, or until 2 seconds have been played, so
        // a blow that never ends cannot hang the test.
        for (int step = 1; heard.codes.size() < 2 && played < 2; ++step) {
            figure->update(kStep);
            played += kStep;
            // Keeps the first step at which the contact was heard; the later ones leave it alone.
            if (contactStep < 0 && !contact.codes.empty()) contactStep = step;
        }
        EXPECT_EQ(contactStep, contactAt) << "the blow lands on its key frame";
        // The action comes first and its end second, with neither repeated.
        EXPECT_EQ(heard.codes, (std::vector<int>{30, 23}));
        ASSERT_EQ(heard.payloads.size(), 2u);
        EXPECT_EQ(boost::any_cast<std::string>(heard.payloads[1].at("animation")), "attack_1");
        // For example, 25 steps of 1/26 s come to about 0.96 s, and the small surplus in kStep
        // adds little more than 0.01 s.
        EXPECT_LT(played, 1.0f) << "its 20-odd steps at 26 a second";
        EXPECT_EQ(figure->getModel()->getLoopLabel(), "idle") << "back to standing";
    }
    // Unloaded while the fight model is still there; the fixture resets it afterwards.
    player->unload();
    wolf->unload();
}

// The local world's own tables, its fight state and its bag: the player stands
// in the arena in the man's figure with the sword in his first hand, the
// helmet on his head and the mail on his body, the items his bag wears.
TEST_F(FigurePacksTest, TheLocalWorldsPlayerWearsTheItemsOfHisBagsSlots) {
    std::filesystem::path const data = MORVIK_LOCALWORLD_RECORDS;
    // Reads one table by its name: "slots" comes from tables/slots.json under the data folder.
    auto table = [&](char const* key) {
        return localworld::toAmf(
            localworld::readRecords(data / "tables" / (key + std::string(".json"))));
    };
    // These replace the small tables of SetUp, but the pack files are still the ones written
    // there, so the item and skeleton paths in the local world's tables have to match them.
    World& w = World::sharedInstance();
    w.setEnums(AmfMap<AmfMap<int>>(table("enum")));
    w.setSlots(AmfLongMap<Slot>(table("slots")));
    w.setParts(AmfLongMap<Part>(table("parts")));
    w.setItemTpls(AmfLongMap<ItemTpl>(table("itemTpls")));
    w.setSkeletonsTpl(AmfLongMap<SkeletonTpl>(table("skeletons")));

    // What the bag wears, by template: its slot is the mask of the
    // template's slot, and the fight state names the same.
    localworld::Variables const man{{"uid", "1"}, {"gender", "1"}, {"level", "1"}, {"kind", "1"}};
    core::Amf const entered =
        localworld::toAmf(localworld::readRecords(data / "gameEnter.json"), man);
    std::map<int, int> worn;
    for (auto const& [id, item] : entered["events"][0]["items"]) {
        // An item's place may be an array, so that is ruled out before the value is read as text;
        // only the text "slots" means the item is worn.
        if (item["place"].isArray() || static_cast<std::string>(item["place"]) != "slots") continue;
        int const tplId = static_cast<int>(item["itemTplId"]);
        ItemTpl const* tpl = w.getItemTplById(tplId);
        ASSERT_NE(tpl, nullptr) << id.view();
        Slot const* slot = w.getSlotByMask(static_cast<int>(item["slot"]));
        ASSERT_NE(slot, nullptr) << id.view();
        // The slot is reached in two ways, by the mask on the item and by the id in its template,
        // and both must lead to the same one.
        EXPECT_EQ(slot->getId(), tpl->get<"slotId">()) << id.view();
        // Kept as template id to mask, the same form as the fight state's parts, so the two maps
        // can be compared whole.
        worn[tplId] = slot->getMask();
    }
    // Keyed by template, so two copies of one item would count once: three entries mean three
    // different templates.
    EXPECT_EQ(worn.size(), 3u) << "the sword, the helmet and the mail";
    core::Amf const fight = localworld::toAmf(localworld::readRecords(data / "fight.json"), man);
    core::Amf const& self = fight["start"][0]["persSelf"];
    std::map<int, int> parts;
    // Copied into a plain map so that it can be compared with worn.
    for (auto const& [tplId, mask] : AmfLongMap<int>(self["parts"])) parts[tplId] = mask;
    EXPECT_EQ(parts, worn);

    // The user is built from the fight record itself, so the items reach the figure from its parts
    // and are not handed over by the test.
    FightModel::shared()->getUsers().setUser(BaseEvent::construct(self, BaseEvent::Type{49}));
    auto const player = Char::createChar(CharType::Left);
    player->load(1);
    ASSERT_TRUE(network_test::runUntil([&] {
        player->update(1.0f / 30);
        return player->getModel()->getModelMode() == ModelMc::RealShown;
    }));
    auto const sprite = player->getModel()->getModel();
    Skeleton const& skeleton = *sprite->getSkeleton();
    std::set<std::string> packs;
    for (auto const& decoration : skeleton.getDecorations()) packs.insert(decoration->getName());
    // Something is worn on the body this time, so the default body's pack must be absent from the
    // set.
    EXPECT_EQ(packs, (std::set<std::string>{kMan, "static/data/arena/items/armour.tar",
                                            "static/data/arena/items/helmet.tar",
                                            "static/data/arena/items/sword.tar"}))
        << "the mail takes the default body's place";
    // The count is the same as with the default body, because the mail replaces it; the set of
    // packs above is what tells the two apart.
    EXPECT_EQ(picturesOn(skeleton, "body"), 2u) << "the shirt and the mail over it";
    EXPECT_EQ(picturesOn(skeleton, "head"), 2u) << "the head and the helmet";
    EXPECT_EQ(picturesOn(skeleton, "weapon1"), 1u) << "the sword";
    EXPECT_EQ(picturesOn(skeleton, "weapon2"), 0u);
    // No action is started by hand here: the character's own updates have already put the figure
    // on show.
    EXPECT_EQ(drawnLayers(*sprite), 7) << "all but the empty hand";
    player->unload();
}

} // namespace
