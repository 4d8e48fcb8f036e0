// A skeleton dressed by its decorations: the queue order, one decoration a
// tick (the base four layers a tick), the pictures each kind appends and how
// they are tinted, Evt 291, and the decoration cache with its atlases.
#include "animation/AnimationTestSupport.h"
#include "animation/skeleton/BinaryBattleManager.h"
#include "animation/skeleton/Skeleton.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "amf/AmfLongMap.h"
#include "messages/Look.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/AmfValues.h"
#include "support/BafWriter.h"
#include "support/HeardEvents.h"
#include "world/World.h"

using namespace testing_support;
using animtest::dataOf;
using animtest::decorOf;
using animtest::tick;

namespace {

// A record that asks for the decoration picture with this number: 7 matches a name ending in
// "_07.png". The picture id matters only to the base decoration, which looks it up in the
// animation's own picture table.
BafRecord dressed(std::uint8_t number, std::int16_t picture = -1) {
    BafRecord r;
    r.decorNumber = number;
    r.pictureId = picture;
    return r;
}

// Fills the look tables that head and skin looks are ordered and tinted by, and builds dressed
// skeletons for the tests. World, the animation and decoration caches, the sprite frames and Model
// are all shared by the process, so TearDown has to empty each of them.
class SkeletonTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        World& world = World::sharedInstance();
        AmfLongMap<Look> looks;
        auto look = [&](int id, int group, bool skin) {
            looks.emplace(id, Look(object({{"id", id}, {"lookGroupId", group}, {"skin", skin}})));
        };
        look(1, 0, true); // whole body
        look(3, 3, false);
        look(5, 5, false);
        look(9, 99, false); // a group without a template
        world.setLooks(std::move(looks));
        AmfLongMap<LookGroup> groups;
        // The two groups differ in layer and in the kind of tint. Pictures of group 3 end up with
        // colour kind 2 and those of group 5 with colour kind 1, which the tests read as the "/2"
        // and "/1" after a picture name.
        groups.emplace(3, LookGroup(object({{"layer", 3}, {"painted", true}})));
        groups.emplace(5, LookGroup(object({{"layer", 5}, {"tinted", true}})));
        world.setLookGroups(std::move(groups));
    }
    void TearDown() override {
        // The skeletons go first, because they hold animations and decorations that the caches
        // below let go of. They are cleared without an event, as nobody is left to hear it.
        for (auto& skeleton : skeletons) skeleton->clear(false);
        skeletons.clear();
        SkeletonDecorationManager::sharedInstance()->clear();
        SkeletonAnimationManager::sharedInstance()->clear();
        BinaryBattleManager::sharedInstance()->clear();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        Model::sharedInstance()->clear();
        World& world = World::sharedInstance();
        // Empty tables replace the test's own, so the looks do not reach tests that use World
        // after this one.
        world.setLooks(AmfLongMap<Look>());
        world.setLookGroups(AmfLongMap<LookGroup>());
        GLTest::TearDown();
    }

    // A skeleton over a parsed animation with the given layers, the same
    // records in each, dressed by the decorations; ticks until ready.
    std::shared_ptr<Skeleton> dress(BafTable const& layers, std::vector<BafRecord> const& records,
                                    std::vector<std::shared_ptr<SkeletonDecoration>> const& decors,
                                    bool female = false, BafTable const& pictures = {}) {
        // The layers get the same records, but each copy is numbered on its own. With three
        // records per layer, the first layer has frames 0 to 2 and the second 3 to 5.
        std::vector<BafLayer> body;
        for (auto const& [id, name] : layers) body.push_back({id, records});
        auto animation = SkeletonAnimation::skeletonAnimation(
            dataOf(bafFile({{1, "idle"}}, layers, pictures, {{1, body}})));
        auto skeleton = Skeleton::skeleton();
        // Kept by the fixture so that TearDown can clear it even when an assertion ends the test
        // early.
        skeletons.push_back(skeleton);
        skeleton->setupAnimation(animation);
        for (auto const& d : decors) skeleton->addDecoration(d);
        // Set before dressing starts, since the figure's sex decides which picture names are
        // looked for while a decoration is applied.
        skeleton->setFemale(female);
        skeleton->startDecorate();
        // Covers the parsing of one action, the copying, one tick for each decoration and one for
        // every four layers of the base, with ticks to spare.
        tick(40);
        return skeleton;
    }

    // A dressed frame holds sprite frames without their names, so each one is found again by
    // comparing it with every frame in the cache. The result is the name with the colour kind
    // behind it, such as "skin_head_07.png/1".
    static std::vector<std::string> picturesOf(readyFrame const& frame) {
        std::vector<std::string> names;
        for (auto const& info : frame.pictures)
            for (auto const& name : engine::SpriteFrameCache::shared().getNames())
                if (engine::SpriteFrameCache::shared().spriteFrameByName(name) == info.frame)
                    names.push_back(name + "/" + std::to_string(info.colorKind));
        return names;
    }
    // The pictures of every record of the named layer, in record order.
    static std::vector<std::string> layerPictures(Skeleton const& s, std::string const& layer) {
        std::vector<std::string> names;
        // A layer name the animation lacks leads to an id that is not among the layers, and the
        // list comes back empty instead of failing.
        short const id = s.getAnimation()->getLayerIDbyName(layer);
        auto it = s.getLayers().find(id);
        if (it == s.getLayers().end()) return names;
        for (auto index : it->second.getFrameIndexes())
            for (auto const& n : picturesOf(s.getFrameByIndex(index))) names.push_back(n);
        return names;
    }

    std::vector<std::shared_ptr<Skeleton>> skeletons;
};

// Makes a decoration with a single layer entry. The counter runs on over all tests, so every
// decoration has a pack path of its own and no two share an atlas.
std::shared_ptr<SkeletonDecoration> decoration(int type, std::string const& file,
                                               std::string const& layer,
                                               std::vector<std::string> const& pictures,
                                               int look = 0, bool above = false, bool pair = false) {
    static int pack = 0;
    auto d = SkeletonDecoration::skeletonDecoration(
        decorOf(type, "static/data/arena/pack" + std::to_string(++pack) + ".tar",
                {{layer, file, above, pair, false}}, pictures, look));
    // Only reports the failure and goes on, so a caller may still be handed null.
    EXPECT_TRUE(d) << file;
    return d;
}

} // namespace

TEST_F(SkeletonTest, DressesWholeBodyThenHeadLooksByLayerThenTheRestInOrder) {
    HeardEvents heard({EvtSkeletonReady});
    // The decorations are added out of order on purpose: weapon, hair of layer 5, base, hair of
    // layer 3, skin. They are applied as skin, layer 3, layer 5 and then weapon and base in the
    // order they were added. Pictures are appended as they are applied, so the list of one frame
    // shows the whole queue.
    auto const skeleton = dress(
        {{1, "head"}}, {dressed(7, 1)},
        {
            decoration(SkeletonDecoration::decorWeapon, "sword", "head", {"sword_head_07.png"}),
            decoration(SkeletonDecoration::decorHeadLook, "hair5", "head", {"hair5_head_07.png"}, 5),
            decoration(SkeletonDecoration::decorNull, "", "", {"base.png"}),
            decoration(SkeletonDecoration::decorHeadLook, "hair3", "head", {"hair3_head_07.png"}, 3),
            decoration(SkeletonDecoration::decorSkinLook, "skin", "head", {"skin_head_07.png"}, 1),
        },
        false, {{1, "base.png"}});
    ASSERT_TRUE(skeleton->isSkeletonReady());
    EXPECT_EQ(picturesOf(skeleton->getFrameByIndex(0)),
              (std::vector<std::string>{"skin_head_07.png/1", "hair3_head_07.png/2",
                                        "hair5_head_07.png/1", "sword_head_07.png/0",
                                        "base.png/0"}))
        << "a skin look tints with the skin, a painted group with the hair, a tinted one "
           "with the skin";
    // One event in all, although dress() goes on ticking after the skeleton is ready. The payloads
    // are read only after this drain.
    EXPECT_EQ(heard.drain(), std::vector<int>{EvtSkeletonReady});
    EXPECT_EQ(boost::any_cast<int>(heard.payloads[0].at("skid")), skeleton->getId());
    EXPECT_TRUE(boost::any_cast<bool>(heard.payloads[0].at("success")));
}

TEST_F(SkeletonTest, BecomesReadyTickByTick) {
    // One action without layers: the least that still takes a tick to parse.
    auto animation = SkeletonAnimation::skeletonAnimation(
        dataOf(bafFile({}, {}, {}, {{1, {}}})));
    auto const skeleton = Skeleton::skeleton();
    skeletons.push_back(skeleton);
    skeleton->setupAnimation(animation);
    skeleton->startDecorate();
    // Starts listening before the first tick, so an event sent too early would be caught as well.
    HeardEvents heard({EvtSkeletonReady});
    tick(); // the animation parses its one action, then the skeleton copies it
    EXPECT_EQ(skeleton->getState(), Skeleton::Dressing);
    EXPECT_TRUE(heard.drain().empty());
    tick();
    EXPECT_TRUE(skeleton->isSkeletonReady()) << "no decorations: ready on the next tick";
    EXPECT_EQ(heard.drain(), std::vector<int>{EvtSkeletonReady});

    // Nine undressed layers: the base dresses four, four and one.
    BafTable layers;
    // Nine is two full portions of four and one layer over, so the last, partly filled portion is
    // tested too.
    for (short i = 1; i <= 9; ++i) layers.push_back({i, "l" + std::to_string(i)});
    std::vector<BafLayer> body;
    for (auto const& [id, name] : layers) body.push_back({id, {BafRecord{}}});
    auto nine = SkeletonAnimation::skeletonAnimation(dataOf(bafFile({}, layers, {}, {{1, body}})));
    // Parses the file before the skeleton exists. The first tick after startDecorate then only
    // copies, and the counting below begins with the first dressing tick.
    tick();
    auto const base = Skeleton::skeleton();
    skeletons.push_back(base);
    base->setupAnimation(nine);
    // The base decoration dresses the layers no other decoration has taken; here that is all nine.
    base->addDecoration(decoration(SkeletonDecoration::decorNull, "", "", {"x.png"}));
    base->startDecorate();
    tick(); // copies
    auto dressedLayers = [&] {
        int n = 0;
        // Adds up the dressed flags, so the sum is the number of layers done so far.
        for (auto const& [id, layer] : base->getLayers()) n += layer.dressed;
        return n;
    };
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        tick();
        counts.push_back(dressedLayers());
    }
    // The ninth layer is dressed on the third tick, but the skeleton is still dressing then. It
    // takes one more tick with nothing left to do before it reports ready.
    EXPECT_EQ(counts, (std::vector<int>{4, 8, 9}));
    EXPECT_EQ(base->getState(), Skeleton::Dressing);
    tick();
    EXPECT_TRUE(base->isSkeletonReady());
}

TEST_F(SkeletonTest, EachKindDressesItsOwnLayersAndPictures) {
    // Three records for each layer, and 255 in the middle stands for no picture. A fully dressed
    // layer therefore yields two pictures, not three.
    std::vector<BafRecord> const records = {dressed(7), dressed(255), dressed(3)};
    // Armour: a pair preferring the "a_" layer where the animation has one.
    auto armour = decoration(SkeletonDecoration::decorArmor, "robe_X", "X",
                             {"robe_X_07.png", "robe_X_03.png"}, 0, true, true);
    // The pair looks for a left and a right layer. On the left "a_Xl" exists and is taken instead
    // of "Xl". On the right there is no "a_Xr", and "a_Xr_other" is not an exact match, so plain
    // "Xr" is dressed.
    auto const a = dress({{1, "a_Xl"}, {2, "Xl"}, {3, "Xr"}, {4, "a_Xr_other"}}, records, {armour});
    EXPECT_EQ(layerPictures(*a, "a_Xl"), (std::vector<std::string>{"robe_X_07.png/0", "robe_X_03.png/0"}))
        << "decorNumber 255 adds nothing";
    EXPECT_TRUE(layerPictures(*a, "Xl").empty());
    EXPECT_EQ(layerPictures(*a, "Xr").size(), 2u);

    // Weapons: the layer and its numbered copies until the first gap.
    auto weapon = decoration(SkeletonDecoration::decorWeapon, "axe", "weapon1",
                             {"axe_weapon1_07.png", "axe_fweapon1_03.png", "axe_weapon1_03.png"});
    // The copies 0 and 1 are dressed, 2 is absent and ends the search, so 3 stays bare. The plain
    // "weapon1" layer is missing here as well, which does not stop the numbered ones from being
    // found.
    auto const w = dress({{1, "weapon1_0"}, {2, "weapon1_1"}, {3, "weapon1_3"}}, records, {weapon},
                         true);
    // The choice is made for each picture: number 3 has a female version and uses it, number 7 has
    // none and falls back to the common one.
    EXPECT_EQ(layerPictures(*w, "weapon1_0"),
              (std::vector<std::string>{"axe_weapon1_07.png/0", "axe_fweapon1_03.png/0"}))
        << "a female figure takes the female picture where there is one";
    EXPECT_EQ(layerPictures(*w, "weapon1_1").size(), 2u);
    EXPECT_TRUE(layerPictures(*w, "weapon1_3").empty());
    // The first record got a weapon picture and is anchored at its centre. The next has the number
    // 255, got none and keeps the default anchor.
    short const first = w->getLayers().at(1).getFrameIndexes()[0];
    EXPECT_EQ(w->getFrameByIndex(first).anchorType, readyFrame::centred);
    EXPECT_EQ(w->getFrameByIndex(first + 1).anchorType, readyFrame::left_top);

    // Looks: name + "l", name + "r" and name itself; a group unknown to the
    // tables leaves the picture untinted.
    auto look = decoration(SkeletonDecoration::decorHeadLook, "cap", "head", {"cap_head_07.png"}, 9);
    // The layer "headl" also shows "cap_head_07.png": the picture name is built from the
    // decoration's layer name, not from the animation's. Look 9 points to group 99, which has no
    // template, so the colour kind is 0.
    auto const l = dress({{1, "headl"}, {2, "head"}}, records, {look});
    EXPECT_EQ(layerPictures(*l, "headl"), std::vector<std::string>{"cap_head_07.png/0"});
    EXPECT_EQ(layerPictures(*l, "head"), std::vector<std::string>{"cap_head_07.png/0"});
}

TEST_F(SkeletonTest, BadIndexesGiveTheEmptyFrameAndClearTellsOnlyWhenAsked) {
    // One layer with one record, so 0 is the only valid frame index, and -1 and 1 lie just outside
    // on either side.
    auto const s = dress({{1, "head"}}, {dressed(7)}, {});
    // The addresses are compared: a bad index gives a reference to the one shared empty frame, so
    // callers can draw the result without checking the index first.
    EXPECT_EQ(&s->getFrameByIndex(-1), Skeleton::m_emptyFrame.get());
    EXPECT_EQ(&s->getFrameByIndex(1), Skeleton::m_emptyFrame.get());
    EXPECT_FLOAT_EQ(Skeleton::m_emptyFrame->skewX, 1);
    EXPECT_NE(s->getAction("idle"), nullptr);
    EXPECT_EQ(s->getAction("run"), nullptr);
    HeardEvents heard({EvtSkeletonReady});
    // Throws away whatever was heard from the dressing, so that the checks below see only what
    // clear() sends.
    heard.drain();
    s->clear(false);
    EXPECT_TRUE(heard.drain().empty());
    EXPECT_EQ(s->getAction("idle"), nullptr);
    EXPECT_TRUE(s->getAllActions().empty());
    // The skeleton is already empty, yet clear(true) still sends the event, this time with
    // "success" false. Listeners must read that flag and not take the event alone as a sign of
    // readiness.
    s->clear(true);
    ASSERT_EQ(heard.drain(), std::vector<int>{EvtSkeletonReady});
    EXPECT_FALSE(boost::any_cast<bool>(heard.payloads[0].at("success")));
}

TEST_F(SkeletonTest, DecorationsNeedAnAtlasAndLetItGoWhenUnused) {
    structDecor bare = decorOf(SkeletonDecoration::decorArmor, "static/p/bare.tar", {}, {});
    // Without a picture dictionary an armour cannot be made and the factory returns null, so
    // callers have to check the result.
    bare.dict.reset();
    EXPECT_EQ(SkeletonDecoration::skeletonDecoration(bare), nullptr);
    bare.type = SkeletonDecoration::decorWeapon;
    EXPECT_NE(SkeletonDecoration::skeletonDecoration(bare), nullptr) << "a weapon needs no pictures";

    auto& cache = *SkeletonDecorationManager::sharedInstance();
    auto first = SkeletonDecoration::skeletonDecoration(
        decorOf(SkeletonDecoration::decorArmor, "static/p/robe.tar", {}, {"robe_a_00.png"}));
    ASSERT_TRUE(first);
    // The texture's key comes from the pack's path: "static/p/robe.tar" gives the folder
    // "static/p/robe" with the atlas file inside it.
    EXPECT_EQ(first->getTexture(), engine::TextureCache::shared().textureForKey("static/p/robe/atlas.pvr.ccz"));
    cache.addDecoration("robe", first);
    // The name is already in use, so the second decoration is not kept and the first stays in the
    // cache.
    cache.addDecoration("robe", SkeletonDecoration::skeletonDecoration(decorOf(
                                    SkeletonDecoration::decorArmor, "static/p/robe2.tar", {}, {"r2.png"})));
    EXPECT_EQ(cache.getDecoration("robe"), first);
    cache.removeUnusedDecorators();
    EXPECT_EQ(cache.getDecoration("robe"), first) << "still held here";
    // Gives up the last handle outside the cache. The next sweep destroys the decoration, and its
    // sprite frames and its texture leave their caches with it.
    first.reset();
    cache.removeUnusedDecorators();
    EXPECT_EQ(cache.getDecoration("robe"), nullptr);
    EXPECT_EQ(engine::SpriteFrameCache::shared().spriteFrameByName("robe_a_00.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::shared().textureForKey("static/p/robe/atlas.pvr.ccz"), nullptr);

    // A picture still shown elsewhere keeps the atlas.
    auto kept = SkeletonDecoration::skeletonDecoration(
        decorOf(SkeletonDecoration::decorArmor, "static/p/cape.tar", {}, {"cape_00.png"}));
    // The extra handle stands in for a sprite on screen. While it lives, the decoration may go but
    // its pictures have to stay registered.
    auto const texture = kept->getTexture();
    kept.reset();
    EXPECT_NE(engine::SpriteFrameCache::shared().spriteFrameByName("cape_00.png"), nullptr);
}
