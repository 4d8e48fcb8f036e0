// What the pack manager requests for a figure: the packs of its items by
// gender, the default body, looks the helmet hides, the layers of armour and
// weapons; and how arrivals and failures reach the waiting skeletons.
#include "animation/AnimationTestSupport.h"
#include "animation/skeleton/BinaryBattleManager.h"
#include "animation/skeleton/Skeleton.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "messages/UserLooks.h"
#include "messages/records/ItemTplRecords.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "templates/LookTemplates.h"
#include "templates/Settings.h"
#include "world/World.h"

using namespace testing_support;

namespace {

// Checks which packs the manager asks for when it composes a figure, and what the waiting
// skeletons get when packs arrive or fail. The shared World is filled with a small set of
// templates, from which items, looks and gender are turned into a list of pack names and their
// layers. Nothing is downloaded: the tests read the manager's waits and decors, or post the parse
// and inflate events themselves. World and managers are shared by the process, so teardown resets
// what setup filled in.
class CompositionTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        World& w = World::sharedInstance();
        w.setEnums(AmfMap<AmfMap<int>>(
            object({{"gender", object({{"male", 1}, {"female", 2}})},
                    {"slotMask", object({{"body", 8}, {"head", 16}})},
                    {"partMask", object({{"torso", 1}, {"legs", 2}})}})));
        // Parts 3 is 1 | 2, torso and legs, so a body item yields two layers. No slot has mask 16,
        // which is why the helmet ends up with no layers.
        w.setSlots(AmfLongMap<Slot>(object({{"1", object({{"id", 1}, {"mask", 8}, {"parts", 3}})}})));
        w.setParts(AmfLongMap<Part>(object({{"1", object({{"id", 1}, {"code", 1}, {"pair", true}})},
                                            {"2", object({{"id", 2}, {"code", 2}, {"above", true}})}})));
        // Items 12 and 13 name one pack but have weapon types 2 and 4, which together make 6, the
        // type of both skeletons below. Item 10 has an empty female pack and falls back to the
        // other one, and item 14 has only the old fields.
        w.setItemTpls(AmfLongMap<ItemTpl>(object({
            {"10", object({{"id", 10}, {"packMobile", "static/a/robe.tar"}, {"fPackMobile", ""}})},
            {"11", object({{"id", 11}, {"packMobile", "static/a/helm.tar"}, {"helmHair", false}})},
            {"12", object({{"id", 12}, {"packMobile", "static/a/axe.tar"}, {"weaponType", 2}})},
            {"13", object({{"id", 13}, {"packMobile", "static/a/axe.tar"}, {"weaponType", 4}})},
            {"14", object({{"id", 14}, {"pack", "static/a/old.tar"}, {"fPack", "static/a/f_old.tar"}})},
        })));
        // Both entries fit a woman with weapon types 6, so the test can tell that the first one is
        // taken.
        w.setSkeletonsTpl(AmfLongMap<SkeletonTpl>(object(
            {{"1", object({{"gender", 2}, {"type", 6}, {"fileAndroid", "static/a/woman.tar"}})},
             {"2", object({{"gender", 2}, {"type", 6}, {"fileAndroid", "static/a/other.tar"}})}})));
        w.setSettings(Settings(object({{"hairLookGroupId", 7}})));
        // Look 40 is in the hair group named by the settings, 41 is a skin, and 42 has no file and
        // so must add no pack.
        w.setLooks(AmfLongMap<Look>(object(
            {{"40", object({{"id", 40}, {"lookGroupId", 7}, {"swfMobile", "static/a/hair.tar"}})},
             {"41", object({{"id", 41}, {"lookGroupId", 3}, {"skin", true},
                            {"swfMobile", "static/a/skin.tar"}})},
             {"42", object({{"id", 42}, {"lookGroupId", 3}, {"swfMobile", ""}})}})));
    }
    void TearDown() override {
        BinaryBattleManager::sharedInstance()->clear();
        SkeletonDecorationManager::sharedInstance()->clear();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        Model::sharedInstance()->clear();
        World& w = World::sharedInstance();
        w.setEnums({});
        w.setSlots({});
        w.setParts({});
        w.setItemTpls({});
        w.setSkeletonsTpl({});
        w.setSettings(Settings());
        w.setLooks({});
        GLTest::TearDown();
    }
    static UserLooks looksOf(std::vector<int> ids) {
        UserLooks looks;
        looks.setLooks(std::list<int>(ids.begin(), ids.end()));
        // The ids alone are not enough: parseLooks has to run after setLooks, so the looks
        // returned here are ready for composing.
        looks.parseLooks();
        return looks;
    }
    static std::vector<std::string> waitedBy(Skeleton const* s) {
        // An empty list means that the skeleton is not waiting at all, so a comparison with
        // expected names also proves that a wait exists.
        for (auto const& [skeleton, names] : BinaryBattleManager::sharedInstance()->getWaits())
            if (skeleton.get() == s) return names;
        return {};
    }
    static structDecor const& decor(std::string const& name) {
        return BinaryBattleManager::sharedInstance()->getDecors().at(name);
    }
};

std::vector<std::string> layerNames(structDecor const& d) {
    std::vector<std::string> names;
    // Writes a layer as name:file with its marks, such as torso:robe_torso+pair, so that one
    // comparison covers all four fields and the order.
    for (auto const& l : d.layers)
        names.push_back(l.name + ":" + l.file + (l.pair ? "+pair" : "") + (l.above ? "+above" : ""));
    return names;
}

} // namespace

TEST_F(CompositionTest, AFemaleFigureWearsItsItemsAndTheLooksItsHelmetLeaves) {
    auto const s = Skeleton::skeleton();
    AmfLongMap<int> parts;
    parts.emplace(10, 8);  // the body
    parts.emplace(11, 16); // a helmet that hides the hair
    parts.emplace(12, 4);  // an axe in the second hand
    parts.emplace(13, 2);  // the same pack again: its slot mask wins
    auto& manager = *BinaryBattleManager::sharedInstance();
    // False does not mean failure here, as packs are still awaited; the failing calls in the next
    // test return false too. The waits and events tell the two apart.
    EXPECT_FALSE(manager.initSkelet(s, 2, looksOf({40, 41, 42}), parts, ""));
    EXPECT_TRUE(s->isFemale());
    // The figure's own pack is listed twice, and axe.tar once although two items name it. Items
    // follow in falling order of id: axe, helmet, robe.
    EXPECT_EQ(waitedBy(s.get()),
              (std::vector<std::string>{"static/a/woman.tar", "static/a/woman.tar",
                                        "static/a/skin.tar", "static/a/axe.tar",
                                        "static/a/helm.tar", "static/a/robe.tar"}))
        << "the first skeleton of gender 2 and weapon types 6; no hair, no default body";
    EXPECT_EQ(decor("static/a/woman.tar").type, SkeletonDecoration::decorNull);
    EXPECT_EQ(layerNames(decor("static/a/skin.tar")),
              (std::vector<std::string>{"torso:skin", "legs:skin"}));
    // For a look, the decoration's value is the id of the look it came from.
    EXPECT_EQ(decor("static/a/skin.tar").value, 41);
    EXPECT_EQ(layerNames(decor("static/a/robe.tar")),
              (std::vector<std::string>{"torso:robe_torso+pair", "legs:robe_legs+above"}));
    EXPECT_EQ(decor("static/a/axe.tar").type, SkeletonDecoration::decorWeapon);
    EXPECT_EQ(layerNames(decor("static/a/axe.tar")), std::vector<std::string>{"weapon1:axe"})
        << "slot mask 2 of the later item";
    EXPECT_TRUE(decor("static/a/helm.tar").layers.empty()) << "no slot of mask 16";

    // Composed again: one wait; a male figure without a body item wears the
    // default body, and the old pack fields serve when the mobile ones are empty.
    AmfLongMap<int> old;
    old.emplace(14, 4);
    auto const m = Skeleton::skeleton();
    // No skeleton template exists for gender 1, so the pack passed last is used. The hair stays
    // this time because no helmet hides it.
    manager.initSkelet(m, 1, looksOf({40}), old, "static/a/man.tar");
    EXPECT_EQ(waitedBy(m.get()),
              (std::vector<std::string>{"static/a/man.tar", "static/a/man.tar", "static/a/hair.tar",
                                        "static/a/old.tar", "static/data/arena/male_default_body.tar"}));
    EXPECT_EQ(layerNames(decor("static/a/hair.tar")), std::vector<std::string>{"head:hair"});
    manager.initSkelet(m, 1, looksOf({}), {}, "static/a/man.tar");
    int waits = 0;
    // Counts entries for this skeleton, each match adding 1; composing it again must replace its
    // wait and not add a second one.
    for (auto const& [skeleton, names] : manager.getWaits()) waits += skeleton == m;
    EXPECT_EQ(waits, 1);
}

TEST_F(CompositionTest, AFigureWithNothingToPlayFailsAtOnce) {
    HeardEvents heard({EvtSkeletonReady});
    auto const male = Skeleton::skeleton();
    auto& manager = *BinaryBattleManager::sharedInstance();
    EXPECT_FALSE(manager.initSkelet(male, 1, looksOf({}), {}, "")) << "no skeleton for men";
    auto const bot = Skeleton::skeleton();
    EXPECT_FALSE(manager.initSkelet(bot, 99, {})) << "no such bot template";
    EXPECT_FALSE(manager.initSkelet(nullptr, "static/a/x.tar"));
    // Three calls fail but only two events follow: the call without a skeleton has nobody to
    // report about and stays silent.
    EXPECT_EQ(heard.drain(), (std::vector<int>{EvtSkeletonReady, EvtSkeletonReady}));
    EXPECT_FALSE(boost::any_cast<bool>(heard.payloads[0].at("success")));
    EXPECT_TRUE(manager.getWaits().empty());
}

TEST_F(CompositionTest, ArrivalsInEitherOrderAndFailuresReachEveryWaitingSkeleton) {
    auto& manager = *BinaryBattleManager::sharedInstance();
    auto const a = Skeleton::skeleton();
    auto const b = Skeleton::skeleton();
    auto const c = Skeleton::skeleton();
    structDecor armour = BinaryBattleManager::generateDecoration("robe", 8, 3, 0);
    // The decoration is known by its pack's name, which is also the url in the events, so the
    // generated name is replaced.
    armour.name = "static/a/robe.tar";
    manager.safeAnimationTarRequest("static/a/robe.tar", armour);
    manager.safeAddSkeletonWait({a, {"static/a/robe.tar"}});
    manager.safeAddSkeletonWait({b, {"static/a/cape.tar"}});
    manager.safeAddSkeletonWait({c, {"static/a/robe.tar", "static/a/cape.tar"}});
    EXPECT_EQ(manager.getWaits().size(), 3u);

    auto const list = animtest::frameList({"robe_torso_00.png"});
    auto const dict = Utils::dictionaryWithData(
        std::make_shared<engine::Data>(std::vector<char>(list.begin(), list.end())));
    // A decoration needs two halves, the frame list and the atlas, which arrive as separate events
    // under the same url. After the first one no skeleton is given anything.
    Model::sharedInstance()->scheduleEvent(EvtPlistParsed, {{"url", std::string("static/a/robe.tar")},
                                                             {"dict", dict}});
    Model::sharedInstance()->update(0);
    EXPECT_EQ(a->getDecorations().size(), 0u) << "half of it";
    Model::sharedInstance()->scheduleEvent(
        EvtCczInflated,
        {{"url", std::string("static/a/robe.tar")}, {"data", animtest::atlasPvr()}});
    Model::sharedInstance()->update(0);
    ASSERT_EQ(a->getDecorations().size(), 1u);
    // c gets the robe at once although it still waits for the cape; each arrival is handed on
    // without waiting for the rest.
    EXPECT_EQ(c->getDecorations().size(), 1u);
    EXPECT_EQ(SkeletonDecorationManager::sharedInstance()->getDecoration("static/a/robe.tar"),
              a->getDecorations()[0]);
    EXPECT_EQ(a->getState(), Skeleton::WaitingAnimation) << "done: its dressing started";

    // The atlas of the cape never inflates: b and c fail, in their order.
    HeardEvents heard({EvtSkeletonReady});
    structDecor cape = armour;
    cape.name = "static/a/cape.tar";
    manager.safeAnimationTarRequest("static/a/cape.tar", cape);
    // An event without data is how a failed inflation is reported. c fails as well, although its
    // robe has arrived, because one missing pack is enough.
    Model::sharedInstance()->scheduleEvent(EvtCczInflated, {{"url", std::string("static/a/cape.tar")}});
    heard.drain();
    ASSERT_EQ(heard.codes.size(), 2u);
    EXPECT_EQ(boost::any_cast<int>(heard.payloads[0].at("skid")), b->getId());
    EXPECT_EQ(boost::any_cast<int>(heard.payloads[1].at("skid")), c->getId());
    EXPECT_TRUE(manager.getWaits().empty());
    // The failed pack's entry has to go too, and not just the waits on it.
    EXPECT_TRUE(manager.getDecors().empty());
}

TEST_F(CompositionTest, LooksFindTheirSkinTintByColour) {
    World& w = World::sharedInstance();
    w.setSkinTints(AmfLongMap<SkinTint>(
        object({{"3", object({{"id", 3}, {"color", "#C08060"}})}})));
    UserLooks looks;
    // The template holds the colour as the text #C08060, while the look gives it as a number; both
    // must come to the same value for the tint to be found.
    looks.setSkinTint(0xC08060);
    ASSERT_NE(looks.getSkinTintVO(), nullptr);
    EXPECT_EQ(looks.getSkinTintVO()->get<0>(), 3);
    // An unknown colour has to clear the tint found before, or the look would keep tint 3.
    looks.setSkinTint(0x123456);
    EXPECT_EQ(looks.getSkinTintVO(), nullptr);
    // The fixture's teardown does not reset the skin tints, so the test does it itself.
    w.setSkinTints({});
}

