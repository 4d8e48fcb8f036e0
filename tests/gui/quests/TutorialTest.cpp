// The tutorial: its blocks, hero window and pad on a 64 × 64 main GUI drawn
// offscreen (XY(2) is 1), and the manager against a game peer on loopback.
// The pad is added to the main GUI by the test, as the main GUI's setup
// does, so nothing else of the main screen draws under it.
#include "gui/main/MainScreenTestSupport.h"

#include "amf/AmfMap.h"
#include "animation/MagicEmitter.h"
#include "app/bus/Model.h"
#include "app/text/Base64.h"
#include "app/thread/Dispatcher.h"
#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/quests/TutorialManager.h"
#include "gui/windows/quests/tutorial/GUITutorialBlocks.h"
#include "gui/windows/quests/tutorial/GUITutorialMainWindow.h"
#include "gui/windows/quests/tutorial/GUITutorialPad.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "platform/render/RenderTexture.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "support/TempDir.h"
#include "templates/Settings.h"
#include "templates/TutorialTemplates.h"
#include "user/UserVO.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using testing_support::object;
using Pairs = std::initializer_list<std::pair<std::string const, core::Amf>>;

// Turns a literal list of pairs into an Amf object, the form in which templates are read. The
// pairs are assigned one by one, so a key given twice keeps its last value.
core::Amf row(Pairs pairs) {
    core::Amf out = object({});
    for (auto const& [key, value] : pairs) out[key] = value;
    return out;
}

// Builds a tip without putting it into World, for tests that make a block themselves or hand a tip
// straight to the pad.
TutorialTip tipOf(Pairs pairs) {
    return TutorialTip(row(pairs));
}

// A widget that keeps the actions its children send it.
class Recorder : public GUIFrame {
public:
    // Keeps the event code alone and drops the sender, so a test can tell that a push came but not
    // from which widget.
    void onWidgetAction(GUIWidget*, int, int evt, WidgetParam) override { actions.push_back(evt); }
    std::vector<int> actions;
};

// The location as the pad asks for it.
class FakeScreen : public WindowsScreenPort {
public:
    // Only link 7 has a place, at (40, 20); for another id the position is left untouched and
    // false tells the caller that there is none.
    bool getAreaLinkPosition(int linkId, engine::Point& position) const override {
        if (linkId != 7) return false;
        position = {40, 20};
        return true;
    }
    // Takes any id and reports success, so the recorded ids show exactly which selections were
    // asked for and how often.
    bool selectObjectByAreaLinkId(int linkId) override {
        selected.push_back(linkId);
        return true;
    }
    std::vector<int> selected;
};

// Joins the offscreen main GUI with the tutorial manager and a loopback peer. The manager, the
// World tables and the writable path are shared by the whole process, so SetUp and TearDown bring
// them to a known state around each test.
class TutorialTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // A skip in the base SetUp does not leave this function by itself, hence the check before
        // the sprite frames are touched.
        if (IsSkipped()) return;
        auto& frames = engine::SpriteFrameCache::shared();
        // Both tutorial pictures borrow the frame of skinC.png under their own names, so looking
        // them up succeeds without the real images. A name not listed here, such as none.png
        // below, stands for a picture that does not load.
        for (char const* name :
             {"static/data/gui/tutorial/tutorialHero.png", "static/data/gui/tutorial/arrow.png"})
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), name);
        // Kept as a copy because start() replaces the settings in World.
        savedSettings_ = World::sharedInstance().getSettings();
        // A manager left by an earlier test could still hold a running tutorial or a mark, so each
        // test begins without one.
        TutorialManager::resetSharedInstance();
        engine::FileUtils::shared().setWritablePath(dir.str());
    }
    // The manager goes first, while the pad and the main GUI it works with still exist. The World
    // tables are emptied before the base class takes its own part down.
    void TearDown() override {
        TutorialManager::resetSharedInstance();
        pad.reset();
        button.reset();
        // Logging out makes sense only for tests that called enter(); the others have no session
        // with the peer.
        if (entered_) MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        World& world = World::sharedInstance();
        world.user().reset("init");
        world.setSettings(Settings(savedSettings_));
        world.setTutorials({});
        world.setTutorialTips({});
        MainScreenTest::TearDown();
    }

    // The main GUI with the pad over a 20 × 20 button "buttonX" at (30, 30).
    void start(double background) {
        // The settings must be in place before the pad is made. The tests pass 0 for a pad without
        // a mask and 0.7 for one that darkens the scene.
        World::sharedInstance().setSettings(Settings(row({{"tutorialBackground", background}})));
        makeGui(64, 64);
        delegate = Morvik::create<Recorder>();
        button = GUIFrame::frame(20, 20);
        button->setModuleName("buttonX");
        button->setIsPined(true);
        button->setPosition(30, 30, AnchorDefault);
        // The recorder hears the button's actions, which is how a test sees that a tutorial block
        // really pushed the button beneath it.
        button->setDelegate(delegate.get(), 0);
        gui->addWidget(delegate);
        gui->addWidget(button);
        pad = GUITutorialPad::tutorialPad();
        gui->addWidget(pad, 99999);
    }
    // A failed assertion leaves only this helper, not the calling test. entered_ then stays false
    // and TearDown does not log out of a session that was not opened.
    void enter() {
        ASSERT_TRUE(network_test::enterGame(peer, "c-107"));
        entered_ = true;
    }
    // Replaces the whole table. The keys are the names that showTutorial() takes, and they may
    // differ from the "code" field inside a row.
    static void setTutorials(Pairs tutorials) {
        World::sharedInstance().setTutorials(AmfMap<Tutorial>(row(tutorials)));
    }
    // Replaces the whole table of tips. A tip joins a tutorial through its "tutorialId", which
    // holds the tutorial's name.
    static void setTips(Pairs tips) {
        World::sharedInstance().setTutorialTips(AmfMap<TutorialTip>(row(tips)));
    }
    // Runs n full frames, first the network and event part and then the GUI step. An event
    // scheduled during a step is therefore heard in the next frame. A step is 1/30 s: the tests
    // below count 15 for half a second and 90 for three.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            network_test::frame();
            step();
        }
    }
    // Returns the commands of one kind in the order the peer got them, leaving out the first
    // command it received. The list is built anew on each call, so a later result also holds what
    // an earlier one held.
    std::vector<core::Amf> sent(std::string const& cmd) const {
        std::vector<core::Amf> out;
        for (std::size_t i = 1; i < peer.commands().size(); ++i) {
            core::Amf command = network_test::decode(peer.commands()[i].body);
            if (static_cast<std::string>(command["cmd"]) == cmd) out.push_back(command);
        }
        return out;
    }
    // Lets the commands of this frame reach the peer.
    void settle() {
        // The condition is never true, so this runs for the full 300 ms. Waiting for an expected
        // command would not do, since the tests also check that no further command arrives.
        network_test::runUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    // Text that is not valid Base64 gives an empty value instead of a failure here, and the
    // caller's checks on its fields then fail.
    static core::Amf decodeBase64(std::string const& text) {
        auto const bytes = Base64::decode(text);
        core::Amf value;
        if (bytes) value.decode(bytes->data(), static_cast<int>(bytes->size()));
        return value;
    }
    // Gives the point to touch or drop on. The size becomes float before it is halved, so a width
    // of 21 gives 10.5 and not 10.
    static engine::Point centreOf(GUIWidget& widget) {
        return widget.convertToWorldSpace(
            {float(widget.getWidth()) / 2, float(widget.getHeight()) / 2});
    }

    // The writable path points into this directory, so it has to live as long as the test.
    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
    std::shared_ptr<Recorder> delegate;
    std::shared_ptr<GUIFrame> button;
    std::shared_ptr<GUITutorialPad> pad;

private:
    Settings savedSettings_;
    // Set by enter() once the login has succeeded, and read by TearDown.
    bool entered_ = false;
};

// ---- Blocks -------------------------------------------------------------------

TEST_F(TutorialTest, ClientDataGivesTheBlockItsActionGlowAndFade) {
    start(0);
    struct Case {
        char const* clientData;
        char const* action;
        bool glow;
        engine::Color4F color;
        float fade;
    };
    // The glow colour of a block whose client data names none.
    engine::Color4F const standard{0.1f, 0.3f, 0.9f, 1};
    // What a colour that cannot be read turns into, as opposed to one that is absent.
    engine::Color4F const black{0, 0, 0, 1};
    // The rows mark the limits of the parser. #FF8000 gives 1, 128/255 and 0, while three digits
    // or a space before the # give black. A space after "action:" does no harm, and brackets
    // around the action are dropped. Glow is switched on by 1 but not by "true". The fade is 40
    // unless given.
    for (Case const& c : std::vector<Case>{
             {"action: push, glow: 1, glowColor:#FF8000, fadeSize: 25",
              "push",
              true,
              {1, 128 / 255.0f, 0, 1},
              25},
             {"glowColor:#F80", "", false, black, 40},
             {"glowColor: #FF8000", "", false, black, 40},
             {"glow:true, action:[(open)]", "open", false, standard, 40},
             {"", "", false, standard, 40},
         }) {
        auto block = GUITutorialShapeBlock::tutorialShapeBlock(
            tipOf({{"targetCode", "buttonX"}, {"clientData", c.clientData}}));
        SCOPED_TRACE(c.clientData);
        EXPECT_EQ(block->getAction(), c.action);
        EXPECT_EQ(block->getGlow(), c.glow);
        engine::Color4F const& got = block->getGlowColor();
        EXPECT_NEAR(got.r, c.color.r, 1e-3);
        EXPECT_NEAR(got.g, c.color.g, 1e-3);
        EXPECT_NEAR(got.b, c.color.b, 1e-3);
        EXPECT_EQ(got.a, 1);
        EXPECT_EQ(block->getFadeSize(), c.fade);
    }
}

// A target code that names no widget, or is empty, falls back to the whole main GUI. A code
// containing "area_link_" gives no widget but the number after it, even with other text in front,
// and 0 when no digits follow.
TEST_F(TutorialTest, TheTargetIsAWidgetTheMainGuiOrAnAreaLink) {
    start(0);
    auto on = [](char const* code) {
        return GUITutorialShapeBlock::tutorialShapeBlock(tipOf({{"targetCode", code}}));
    };
    EXPECT_EQ(on("buttonX")->getObj(), button);
    EXPECT_EQ(on("nothing")->getObj(), gui);
    EXPECT_EQ(on("")->getObj(), gui);
    auto link = on("go area_link_12");
    EXPECT_EQ(link->getObj(), nullptr);
    EXPECT_EQ(link->getAreaLinkId(), 12);
    EXPECT_EQ(on("area_link_")->getAreaLinkId(), 0);
}

TEST_F(TutorialTest, AShapeBlockTakesTheTargetsSizeWhereTheTipGivesNone) {
    start(0);
    // Width and height are made different so that a mix-up of the two would show.
    button->setWidthAndHeight(40, 120);
    // A height of 0 counts as not given and is taken from the target.
    auto block = GUITutorialShapeBlock::tutorialShapeBlock(
        tipOf({{"targetCode", "buttonX"}, {"width", 50}, {"height", 0}}));
    // Sizes in a tip are doubled before scaling: 50 becomes XY(100), which is 50 again at the
    // scale used here, and not the button's 40.
    EXPECT_EQ(block->getWidth(), int(XY(100)));
    EXPECT_EQ(block->getHeight(), 120);
}

// The button can be copied for the animation, but the main GUI, which merely stands in for an
// unknown target, must not be.
TEST_F(TutorialTest, AnAnimatedShapeCopiesOnlyARealTargetAndScalesItsEffect) {
    start(0);
    auto copied = GUITutorialShapeBlock::tutorialShapeBlock(
        tipOf({{"targetCode", "buttonX"}, {"clientData", "animate:true, effect: sparks"}}));
    auto onGui = GUITutorialShapeBlock::tutorialShapeBlock(
        tipOf({{"targetCode", "nothing"},
               {"clientData", "animate: true,effect:sparks,"
                              "effect_scale:0.5"}}));
    // The effect is examined after the block has been put on the pad and opened, the state in
    // which a player would see it.
    for (auto const& block : {copied, onGui}) {
        pad->addWidget(block);
        block->close();
        block->open();
    }
    EXPECT_TRUE(copied->getCopy());
    EXPECT_FALSE(onGui->getCopy());
    ASSERT_TRUE(copied->getEffect() && onGui->getEffect());
    // Without effect_scale the effect gets XY(2), which is 1 here; a value of 0.5 halves it.
    EXPECT_EQ(copied->getEffect()->getScale(), XY(2));
    EXPECT_EQ(onGui->getEffect()->getScale(), 0.5f);
}

TEST_F(TutorialTest, AHorizontalPictureSwingsBetweenItsCentreAndTwiceTheAmplitudeLeft) {
    start(0);
    setViewScale(1); // amplitude XY(20) = 20
    auto block = GUITutorialSimpleImageBlock::tutorialSimpleImageBlock(
        tipOf({{"picture", "static/data/gui/tutorial/arrow.png"},
               {"clientData", "animate: horizontal"}}));
    // With automatic sizing on, the block could take its size from the picture, and the expected
    // centre of 50 would not hold.
    block->setIsAutoWidth(false);
    block->setIsAutoHeight(false);
    block->setWidthAndHeight(100, 40);
    // Both start far outside the block, so the first centre measured replaces them.
    int low = 1000, high = -1000;
    // One second in steps of 1/60 s has to carry the picture to both ends of its swing.
    for (int i = 0; i < 60; ++i) {
        block->clientUpdate(1.0f / 60);
        GUIWidget& picture = *block->getPicture();
        int const centre = picture.getLeft() + picture.getWidth() / 2;
        low = std::min(low, centre);
        high = std::max(high, centre);
    }
    // The block is 100 wide, so its centre is at 50 and the far end at 50 - 2 × 20 = 10. The
    // tolerance of 1 covers whole-pixel positions and an end that falls between two steps.
    EXPECT_NEAR(low, 10, 1);
    EXPECT_NEAR(high, 50, 1);
}

// The path is a table of rows 0 to 119. The picture begins unseen at double size, is opaque at
// normal size by row 11, reaches its end at row 108 and is unseen at double size again by row 118.
// Row 119 equals row 0, so the loop closes without a jump.
TEST_F(TutorialTest, ATravellingPictureLoopsThroughItsKeyframes) {
    using Block = GUITutorialSimpleImageBlock;
    struct Row {
        int row;
        Block::Keyframe expected;
    };
    for (Row const& r : std::vector<Row>{{0, {0, 0, 2, 0}},
                                         {11, {0, 0.0015f, 1, 1}},
                                         {60, {0.326f, 0.6855f, 1, 1}},
                                         {107, {0.9955f, 0.9955f, 1, 1}},
                                         {108, {1, 1, 1, 1}},
                                         {118, {1, 1, 2, 0}},
                                         {119, {0, 0, 2, 0}}}) {
        // The keyframe table is static and needs no GUI, so it is checked before start().
        Block::Keyframe const got = Block::keyframe(r.row);
        SCOPED_TRACE(r.row);
        EXPECT_NEAR(got.x, r.expected.x, 1e-4);
        EXPECT_NEAR(got.y, r.expected.y, 1e-4);
        EXPECT_NEAR(got.scale, r.expected.scale, 1e-4);
        EXPECT_NEAR(got.alpha, r.expected.alpha, 1e-4);
    }
    // The x progress only grows along the path.
    for (int i = 12; i <= 108; ++i) EXPECT_GE(Block::keyframe(i).x, Block::keyframe(i - 1).x);

    start(0);
    auto block = Block::tutorialSimpleImageBlock(
        tipOf({{"picture", "static/data/gui/tutorial/arrow.png"},
               {"clientData", "animate: target, endX: 10, endY: 5"}}));
    ASSERT_EQ(block->getMode(), Block::Target);
    // The times add up: the block is looked at after 0 s and after 1.4875 s. Both moments must
    // look like rows 0 and 119, with alpha 0 and a scale of 2 that becomes XY(2) on the sprite.
    for (float dt : {0.0f, 1.4875f}) {
        block->clientUpdate(dt);
        EXPECT_FLOAT_EQ(block->getPicture()->getSpriteScaleX(), XY(2));
        EXPECT_EQ(block->getPicture()->getOpacity(), 0);
    }
}

// ---- The hero -----------------------------------------------------------------

TEST_F(TutorialTest, TheHeroPanelSizesFromTheTutorial) {
    start(0);
    auto window = [](Pairs pairs) {
        return GUITutorialMainWindow::tutorialMainWindow(Tutorial(row(pairs)));
    };
    // Without a textWidth the panel is XY(600) wide, and its height follows the text.
    auto plain = window({{"description", "Привет"}});
    ASSERT_TRUE(plain->getPanel());
    EXPECT_EQ(plain->getPanel()->getWidth(), int(XY(600)));
    EXPECT_TRUE(plain->getPanel()->getIsAutoHeight());
    EXPECT_TRUE(plain->getPanel()->getTileset(0));
    EXPECT_EQ(plain->getPicture()->getImageName(), GUITutorialMainWindow::kDefaultHero);
    EXPECT_EQ(plain->getPicture()->getImageScaleX(), 2);

    // A textWidth is doubled before scaling, as tip sizes are: 150 gives XY(300). Hiding the
    // bubble removes the panel's background tiles but keeps the panel and its text.
    auto narrow = window({{"description", "Привет"}, {"textWidth", 150}, {"textHideBubble", true}});
    EXPECT_EQ(narrow->getPanel()->getWidth(), int(XY(300)));
    EXPECT_FALSE(narrow->getPanel()->getTileset(0));

    // No description means no panel at all, so code that uses getPanel() has to allow for null.
    EXPECT_FALSE(window({})->getPanel());
}

TEST_F(TutorialTest, TheHeroPanelStartsAtACornerOfTheHero) {
    start(0);
    struct Case {
        bool left, bottom;
        int x, y; // the panel corner next to the hero
    };
    // The hero's centre is the window's origin, so a 100 × 80 picture has its corners at ±50 and
    // ±40. By default the panel's left bottom corner meets (50, 40); with textLeft and textBottom
    // its right top corner meets (-50, -40).
    for (Case const& c : std::vector<Case>{{false, false, 50, 40}, {true, true, -50, -40}}) {
        auto window = GUITutorialMainWindow::tutorialMainWindow(Tutorial(
            row({{"description", "Привет"}, {"textLeft", c.left}, {"textBottom", c.bottom}})));
        // The size and the loaded call are given by hand in place of a real image load. The size
        // comes first because the panel's place is worked out from it.
        window->getPicture()->setWidthAndHeight(100, 80);
        window->onPictureLoaded();
        GUIFrame const& panel = *window->getPanel();
        EXPECT_TRUE(panel.getIsVisible());
        EXPECT_EQ(c.left ? panel.getRight() : panel.getLeft(), c.x);
        EXPECT_EQ(c.bottom ? panel.getTop() : panel.getBottom(), c.y);
    }
}

TEST_F(TutorialTest, TheHeroBobsAndOneThatNeverLoadsKeepsTheTextHidden) {
    start(0);
    auto bobbing = GUITutorialMainWindow::tutorialMainWindow(Tutorial(row({})));
    // A quarter turn (π/4 s at 2 rad/s) lifts the hero's centre by XY(12).
    bobbing->clientUpdate(float(M_PI / 4));
    GUIWidget const& hero = *bobbing->getPicture();
    // The sine is 1 at a quarter turn, so the centre stands at the full height of XY(12), which is
    // 6 here.
    EXPECT_EQ(hero.getBottom() + hero.getHeight() / 2, int(XY(12)));

    // No sprite frame is registered under this name, so the picture does not load, and the panel
    // waits for that load before it shows.
    auto window = GUITutorialMainWindow::tutorialMainWindow(Tutorial(
        row({{"description", "Привет"}, {"picture", "static/data/gui/tutorial/none.png"}})));
    gui->addWidget(window);
    frames(10);
    EXPECT_FALSE(window->getPanel()->getIsVisible());
}

// ---- The pad ------------------------------------------------------------------

TEST_F(TutorialTest, TheMaskDarkensAllButTheLitHoleOverTheTarget) {
    // The scene under the main GUI is one flat colour.
    addDrawNode(
        [] {
            engine::DrawPrimitives::setDrawColor4B(200, 100, 50, 255);
            engine::DrawPrimitives::drawSolidRect({0, 0}, {64, 64});
        },
        -1);
    start(0.7);
    ASSERT_TRUE(pad->getMask());
    EXPECT_EQ(pad->getMask()->getName(), GUITutorialPad::kMaskName);
    // The hero gets a picture that does not load, so it cannot cover the pixels read below.
    setTutorials({{"a", row({{"picture", "static/data/gui/tutorial/none.png"}})}});
    pad->showMainWindow(World::sharedInstance().getTutorialByName("a"));
    // The block is centred on the button, which puts the hole around (40, 40). The default fade of
    // 40 is wider than the 20 × 20 button, so a small one keeps the pixel at the centre fully lit.
    TutorialTip const tip = tipOf({{"code", "x"},
                                   {"targetCode", "buttonX"},
                                   {"targetRelativeX", 0.5},
                                   {"targetRelativeY", 0.5},
                                   {"clientData", "fadeSize: 4"}});
    pad->showTip(&tip);
    // Twenty frames are about 0.67 s, enough for the block to open and the hole to appear.
    frames(20);
    engine::FramePixels const f = frame();
    // A background of 0.7 lets 0.3 of the light through: 200, 100 and 50 become 60, 30 and 15. In
    // the hole the scene keeps its full colour.
    EXPECT_TRUE(gltest::rgbIs(f, 2, 2, {60, 30, 15, 255}, 2));
    EXPECT_TRUE(gltest::rgbIs(f, 40, 40, {200, 100, 50, 255}, 2));
}

TEST_F(TutorialTest, WithoutBackgroundThereIsNoMask) {
    addDrawNode(
        [] {
            engine::DrawPrimitives::setDrawColor4B(200, 100, 50, 255);
            engine::DrawPrimitives::drawSolidRect({0, 0}, {64, 64});
        },
        -1);
    start(0);
    setTutorials({{"a", row({{"picture", "static/data/gui/tutorial/none.png"}})}});
    pad->showMainWindow(World::sharedInstance().getTutorialByName("a"));
    frames(3);
    EXPECT_FALSE(pad->getMask());
    // The same corner pixel that the mask darkens in the test above keeps the colour of the scene.
    EXPECT_TRUE(gltest::rgbIs(frame(), 2, 2, {200, 100, 50, 255}, 2));
}

TEST_F(TutorialTest, TheHeroShowsFirstAndTheTipsHalfASecondApartByOrder) {
    start(0);
    setTutorials({{"a", row({{"showTapText", true}})}});
    // The orders are given out of sequence, and t3 and t4 share one to test the tie. The tip
    // "other" belongs to tutorial "b", so only four blocks are made.
    setTips({{"t1", row({{"code", "t1"}, {"tutorialId", "a"}, {"order", 3}})},
             {"t2", row({{"code", "t2"}, {"tutorialId", "a"}, {"order", 1}})},
             {"t3", row({{"code", "t3"}, {"tutorialId", "a"}, {"order", 2}})},
             {"t4", row({{"code", "t4"}, {"tutorialId", "a"}, {"order", 2}})},
             {"other", row({{"code", "other"}, {"tutorialId", "b"}})}});
    TutorialManager::sharedInstance().showTutorial("a", true);
    ASSERT_TRUE(pad->getMainWindow());
    EXPECT_EQ(pad->getBlocks().size(), 4u);
    EXPECT_TRUE(pad->getHintFrame()->getIsVisible());
    // Each name with the first frame in which it was seen open, in the order of opening.
    std::vector<std::pair<std::string, int>> opened;
    auto seen = [&](std::string const& name) {
        return std::any_of(opened.begin(), opened.end(),
                           [&](auto const& entry) { return entry.first == name; });
    };
    // The last tip is due four half seconds after the hero, about 60 frames in, so 80 leave room
    // for a late one.
    for (int i = 1; i <= 80; ++i) {
        frames();
        if (pad->getMainWindow()->isOpen() && !seen("hero")) opened.emplace_back("hero", i);
        for (auto const& [code, block] : pad->getBlocks())
            if (block->isOpen() && !seen(code)) opened.emplace_back(code, i);
    }
    // Has to hold before the entries are indexed below.
    ASSERT_EQ(opened.size(), 5u);
    std::vector<std::string> order;
    for (auto const& [name, at] : opened) order.push_back(name);
    // Equal orders keep the table's descending name order.
    EXPECT_EQ(order, (std::vector<std::string>{"hero", "t2", "t4", "t3", "t1"}));
    EXPECT_EQ(opened[0].second, 1);
    // Each opens in the frame after the half second of the one before ran out.
    for (std::size_t i = 1; i < 5; ++i) {
        // Half a second is 15 steps of 1/30 s. One or two more are allowed for float rounding and
        // for opening in the following frame.
        EXPECT_GE(opened[i].second - opened[i - 1].second, 15);
        EXPECT_LE(opened[i].second - opened[i - 1].second, 17);
    }
}

TEST_F(TutorialTest, OneTouchOnAPushBlockPushesTheButtonAndEndsTheTutorial) {
    start(0);
    setTutorials({{"a", row({})}});
    // A relative target of 0.5 on both axes centres the block on the button.
    setTips({{"x", row({{"code", "x"},
                        {"tutorialId", "a"},
                        {"targetCode", "buttonX"},
                        {"targetRelativeX", 0.5},
                        {"targetRelativeY", 0.5},
                        {"clientData", "action: push"}})}});
    TutorialManager::sharedInstance().showTutorial("a", true);
    // One second, well past the half second that the tip waits behind the hero.
    frames(30);
    auto const& block = pad->getBlocks().at("x");
    EXPECT_EQ(block->getModuleName(), "tutorialTarget");

    // A touch beside the block does nothing now.
    gui->touchesBegan(at(5, 5));
    // Because a block with an action is waiting for its own touch, this one must not end the
    // tutorial.
    gui->touchesEnded(at(5, 5));
    frames(3);
    EXPECT_TRUE(pad->isOpen());

    // Taken while the block is still on the pad, since the point is used again after the tutorial
    // has ended.
    engine::Point const centre = centreOf(*block);
    gui->touchesBegan(at(centre.x, centre.y));
    int pushedAt = -1;
    // The push has to come while the finger is still down, so the frames run between the start and
    // the end of the touch. The loop stops at the first push and gives up after four frames.
    for (int i = 1; i <= 4 && pushedAt < 0; ++i) {
        frames();
        if (std::count(delegate->actions.begin(), delegate->actions.end(), EvtWidgetPush))
            pushedAt = i;
    }
    // Ends the touch although the pad is already closed, so that no touch stays open.
    gui->touchesEnded(at(centre.x, centre.y));
    EXPECT_GT(pushedAt, 0);
    EXPECT_FALSE(pad->isOpen());
    EXPECT_FALSE(TutorialManager::sharedInstance().tutorialInProgress());
}

TEST_F(TutorialTest, ATouchAnywhereEndsATutorialWithoutATarget) {
    start(0);
    setTutorials({{"a", row({})}});
    // The tip points at the button but has no action in its client data, so no block waits for a
    // touch and one in the empty corner is enough.
    setTips({{"x", row({{"code", "x"}, {"tutorialId", "a"}, {"targetCode", "buttonX"}})}});
    TutorialManager::sharedInstance().showTutorial("a", true);
    frames(3);
    gui->touchesBegan(at(5, 5));
    gui->touchesEnded(at(5, 5));
    frames(3);
    EXPECT_FALSE(pad->isOpen());
}

TEST_F(TutorialTest, ADropBlockWaitsForTheDropOnItAndIgnoresTouches) {
    start(0);
    setTutorials({{"a", row({})}});
    setTips({{"x", row({{"code", "x"},
                        {"tutorialId", "a"},
                        {"targetCode", "buttonX"},
                        {"targetRelativeX", 0.5},
                        {"targetRelativeY", 0.5},
                        {"clientData", "action: drop"}})}});
    TutorialManager& manager = TutorialManager::sharedInstance();
    manager.showTutorial("a", true);
    frames(30);
    // The pad waits for a drop only once the block has opened, hence the second of frames before
    // this.
    ASSERT_TRUE(pad->isWaitDrop());
    auto const& block = pad->getBlocks().at("x");
    engine::Point const centre = centreOf(*block);
    // A touch right on the block would end a push tutorial; here it must change nothing.
    gui->touchesBegan(at(centre.x, centre.y));
    gui->touchesEnded(at(centre.x, centre.y));
    frames(3);
    EXPECT_TRUE(manager.tutorialInProgress());

    // The drag hid the pad; a drop beside the block shows it again.
    pad->setIsHidden(true);
    // False tells the caller that the drop was not the tutorial's. The pad must come back even so,
    // or the player would be left without the hint.
    EXPECT_FALSE(pad->onDropInPosition({2, 2}));
    EXPECT_FALSE(pad->getIsHidden());
    EXPECT_TRUE(manager.tutorialInProgress());
    pad->setIsHidden(true);
    // The drop on the block ends the tutorial within the call, so no frame is needed before the
    // checks.
    EXPECT_TRUE(pad->onDropInPosition(centre));
    EXPECT_FALSE(manager.tutorialInProgress());
    EXPECT_FALSE(pad->isOpen());
}

TEST_F(TutorialTest, AnAreaLinkBlockFollowsTheObjectAndSelectsItOnPush) {
    start(0);
    auto screen = std::make_shared<FakeScreen>();
    // The pad asks this port where an area link lies, so from here on it gets the answers of
    // FakeScreen.
    WindowsScreenPort::install(screen);
    setTutorials({{"a", row({})}});
    // A link has no widget to take a size from, so the tip has to give one.
    setTips({{"x", row({{"code", "x"},
                        {"tutorialId", "a"},
                        {"targetCode", "area_link_7"},
                        {"width", 10},
                        {"height", 10},
                        {"targetDeltaX", 2},
                        {"clientData", "action: push"}})}});
    TutorialManager::sharedInstance().showTutorial("a", true);
    frames(30);
    auto const& block = pad->getBlocks().at("x");
    engine::Point const centre = centreOf(*block);
    // The link's x of 40 plus the tip's delta of 2; y has no delta and stays 20.
    EXPECT_EQ(centre.x, 42);
    EXPECT_EQ(centre.y, 20);
    gui->touchesBegan(at(centre.x, centre.y));
    // The push happens while the touch is held, as with a button.
    frames(3);
    gui->touchesEnded(at(centre.x, centre.y));
    // The link is selected exactly once, and no widget is pushed.
    EXPECT_EQ(screen->selected, std::vector<int>{7});
    EXPECT_FALSE(pad->isOpen());
    // The main GUI is installed again, as the test had put its own screen in place.
    MainGUI::install(gui);
}

// ---- The manager --------------------------------------------------------------

TEST_F(TutorialTest, AStartIsStoredAndMarkedOnceAndAForcedOneNotAtAll) {
    // The only test here that logs in, because it reads what the manager sends to the server.
    start(0);
    enter();
    // Its code differs from its name: the mark under the name still counts.
    setTutorials({{"a", row({{"code", "c-a"},
                             {"steps", object({{"2", "s2"}, {"1", "s1"}})},
                             {"finishedSteps", object({{"1", "f1"}})}})},
                  {"b", row({{"steps", object({{"1", "b1"}})}})}});
    TutorialManager& manager = TutorialManager::sharedInstance();
    // The second argument forces the start. With false the manager stores the steps, marks the
    // tutorial and refuses it when it is already marked.
    manager.showTutorial("a", false);
    EXPECT_EQ(manager.getTutorialInProgress(), "a");
    EXPECT_TRUE(manager.tutorialOnScreen());
    settle();
    std::vector<core::Amf> steps = sent("storeSteps");
    ASSERT_EQ(steps.size(), 1u);
    // The row lists step "2" before "1", but they have to be sent in the order of their keys.
    EXPECT_EQ(static_cast<std::string>(steps[0]["steps"][0]), "s1");
    EXPECT_EQ(static_cast<std::string>(steps[0]["steps"][1]), "s2");
    std::vector<core::Amf> saved = sent("storeCustomData");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(saved[0]["key"]), "tutorials");
    // The marks travel as one Base64 text under the key "tutorials", which decodes to a table from
    // tutorial name to true.
    core::Amf const record = decodeBase64(static_cast<std::string>(saved[0]["val"]));
    EXPECT_TRUE(static_cast<bool>(record["a"]));
    EXPECT_FALSE(record.isset("c-a"));

    // Ending the tutorial is what sends its finishedSteps, here "f1".
    manager.tutorialDone();
    EXPECT_FALSE(manager.tutorialInProgress());
    EXPECT_FALSE(manager.tutorialOnScreen());
    // The mark from the first start is enough to refuse this one.
    manager.showTutorial("a", false);
    EXPECT_FALSE(manager.tutorialInProgress());
    // A forced start runs without storing its step "b1" and without a second mark.
    manager.showTutorial("b", true);
    EXPECT_EQ(manager.getTutorialInProgress(), "b");
    settle();
    steps = sent("storeSteps");
    ASSERT_EQ(steps.size(), 2u); // "a"'s finished steps, nothing more
    EXPECT_EQ(static_cast<std::string>(steps[1]["steps"][0]), "f1");
    EXPECT_EQ(sent("storeCustomData").size(), 1u);
}

TEST_F(TutorialTest, TheLevelRangeBoundsAStart) {
    start(0);
    struct Case {
        int minLevel, maxLevel, level;
        bool shows;
    };
    // Both limits are inclusive, and a maxLevel of 0 means no upper limit: level 10 passes a
    // maximum of 10, 11 does not, and level 50 passes a maximum of 0.
    for (Case const& c : std::vector<Case>{{0, 10, 10, true},
                                           {0, 10, 11, false},
                                           {0, 0, 50, true},
                                           {5, 0, 4, false},
                                           {5, 0, 5, true}}) {
        SCOPED_TRACE(c.level);
        World::sharedInstance().user().setLevel(c.level);
        setTutorials({{"a", row({{"minLevel", c.minLevel}, {"maxLevel", c.maxLevel}})}});
        // Each case gets a fresh manager, and the user is reset at its end, so a start in one case
        // cannot hinder the next.
        TutorialManager::resetSharedInstance();
        TutorialManager::sharedInstance().showTutorial("a", false);
        EXPECT_EQ(TutorialManager::sharedInstance().tutorialInProgress(), c.shows);
        TutorialManager::sharedInstance().clear();
        World::sharedInstance().user().reset("init");
    }
}

TEST_F(TutorialTest, ModuleActionsOpenAndCloseWindowsAtStartAndEnd) {
    start(0);
    // Each pair of braces is one module action. "initial" names the module for the start of the
    // tutorial and "target" the one for its end; the first group names neither and yields an empty
    // module.
    setTutorials({{"a", row({{"moduleParams", "{action: open}{initial: bag, target: map, "
                                              "action: close}{initial: hint, action: event}"}})}});
    testing_support::HeardEvents heard({317, 318, 298});
    TutorialManager& manager = TutorialManager::sharedInstance();
    manager.showTutorial("a", true);
    EXPECT_EQ(heard.drain(), (std::vector<int>{318, 317, 298}));
    // The "?" is returned only when the payload has no module, which tells a missing name from an
    // empty one.
    EXPECT_EQ(getEventData<std::string>(heard.payloads[0], "module", "?"), "");
    EXPECT_EQ(getEventData<std::string>(heard.payloads[1], "module", "?"), "bag");
    manager.tutorialDone();
    EXPECT_EQ(heard.drain(), (std::vector<int>{318, 317, 298}));
    // The same group that named "bag" at the start names "map" at the end.
    EXPECT_EQ(getEventData<std::string>(heard.payloads[1], "module", "?"), "map");
}

TEST_F(TutorialTest, AChainWaitsForItsWindowAndThenForItsLongestDelay) {
    start(0);
    auto window = GUIFrame::frame(10, 10);
    window->setModuleName("winB");
    gui->addWidget(window);
    // The window starts closed, so the condition of "b" fails until the test opens it.
    window->close();
    // The second group has no condition, only a delay. The longest delay counts, so "b" waits 3 s
    // and not 1.5 s or their sum.
    setTutorials({{"a", row({{"nextTutorialId", "b"}})},
                  {"b", row({{"moduleParams", "{module: winB, state: open, delay: 1.5}"
                                              "{delay: 3}"},
                             {"description", "Дальше"}})}});
    testing_support::HeardEvents heard({379});
    TutorialManager& manager = TutorialManager::sharedInstance();
    manager.showTutorial("a", true);
    frames(3);
    manager.tutorialDone();
    // "b" is only due now: its window is closed, so it is kept as the next tutorial while the
    // interface is blocked.
    EXPECT_EQ(manager.getNextTutorial(), "b");
    heard.drain();
    ASSERT_EQ(heard.codes, std::vector<int>{379});
    EXPECT_TRUE(getEventData<bool>(heard.payloads[0], "blockUI", false));

    frames(10); // the conditions fail: the delay does not count
    EXPECT_FLOAT_EQ(manager.getTimeLeft(), 3);
    window->open();
    int unblockedAt = -1;
    // The two halves of a frame run separately here, so the events are read between the network
    // part and the step, and i is the frame in which the release was heard.
    for (int i = 1; i <= 100 && unblockedAt < 0; ++i) {
        network_test::frame();
        // The default of true keeps a payload without blockUI from counting as the release. The
        // first event, which blocked the interface, says true as well.
        for (std::size_t k = 0; k < heard.codes.size(); ++k)
            if (!getEventData<bool>(heard.payloads[k], "blockUI", true)) unblockedAt = i;
        step();
    }
    // Heard in the frame after the 90th tick (or the 91st, by float steps).
    EXPECT_GE(unblockedAt, 90);
    EXPECT_LE(unblockedAt, 92);
    EXPECT_EQ(manager.getTutorialInProgress(), "b");
    ASSERT_TRUE(pad->getMainWindow());
    // Shows that the new main window was built from the row of "b" and not left over from "a".
    EXPECT_EQ(pad->getMainWindow()->getTutorialRecord().get<"description">(), "Дальше");
}

TEST_F(TutorialTest, AChainToItselfRepeatsAndItsWalkEnds) {
    start(0);
    setTutorials({{"a", row({{"code", "ca"}, {"nextTutorialId", "b"}})},
                  {"b", row({{"code", "cb"}, {"nextTutorialId", "a"}})}});
    TutorialManager& manager = TutorialManager::sharedInstance();
    // Neither tutorial has a condition or a delay, so each tutorialDone() starts the next one at
    // once and no frames are run in between.
    manager.showTutorial("a", false);
    manager.tutorialDone();
    EXPECT_EQ(manager.getTutorialInProgress(), "b");
    manager.tutorialDone();
    EXPECT_EQ(manager.getTutorialInProgress(), "a");
    // The walk starts from the name "a" and compares codes, so it finds "cb" one link further on.
    EXPECT_TRUE(manager.isTutorialStepEqualOrInChain("cb", "a"));
    // The chain is a ring in which "cz" does not occur, so this returns only if the walk notices
    // that it has come round.
    EXPECT_FALSE(manager.isTutorialStepEqualOrInChain("cz", "a"));
}

TEST_F(TutorialTest, ConditionsHoldOnlyWithoutARunningTutorialAndOnTheWindowsState) {
    start(0);
    setTutorials({{"open", row({{"moduleParams", "{module: buttonX, state: open}"}})},
                  {"closed", row({{"moduleParams", "{module: buttonX, state: close}"}})},
                  {"missing", row({{"moduleParams", "{module: nowhere, state: visible}"}})}});
    TutorialManager& manager = TutorialManager::sharedInstance();
    // The button is open from the start, so the same widget meets one condition and fails the
    // opposite one. A module that does not exist fails even "visible".
    EXPECT_TRUE(manager.checkModulesCondition("open"));
    EXPECT_FALSE(manager.checkModulesCondition("closed"));
    EXPECT_FALSE(manager.checkModulesCondition("missing"));
    // An unknown tutorial has no conditions, and nothing to check counts as met.
    EXPECT_TRUE(manager.checkModulesCondition("no such tutorial"));
    manager.showTutorial("open", true);
    // The same call as above now fails, because a running tutorial rules out every other before
    // any condition is looked at.
    EXPECT_FALSE(manager.checkModulesCondition("no such tutorial"));
}

TEST_F(TutorialTest, InABattleTheFightersDecideTheirConditions) {
    start(0);
    setTutorials({{"low", row({{"moduleParams", "{module: fightuser_me, state: lowhp}"}})},
                  {"oppLow", row({{"moduleParams", "{module: fightuser_opp, state: lowhp}"}})},
                  {"alone", row({{"moduleParams", "{module: fightuser_me, state: noOpp}"}})},
                  {"mana", row({{"moduleParams", "{module: fightuser_me, state: haveMana}"}})}});
    auto self = std::make_shared<FightUserVO>();
    // 50 counts as low and the opponent's 51 does not, so the two rates sit on either side of the
    // limit.
    self->setHpRate(50);
    self->setMp(72);
    // The battle model is shared by the process, so the test sets it up by hand and has to empty
    // it again before it ends.
    auto const& model = FightModel::shared();
    model->setStarted(true);
    model->setSelfInfo(self);
    TutorialManager& manager = TutorialManager::sharedInstance();
    EXPECT_TRUE(manager.checkModulesCondition("low"));
    // An absent opponent fails the condition instead of being read as one with no health.
    EXPECT_FALSE(manager.checkModulesCondition("oppLow")); // no opponent
    EXPECT_TRUE(manager.checkModulesCondition("alone"));
    EXPECT_TRUE(manager.checkModulesCondition("mana"));
    auto opp = std::make_shared<FightUserVO>();
    opp->setHpRate(51);
    self->setOppUser(opp);
    EXPECT_FALSE(manager.checkModulesCondition("oppLow"));
    EXPECT_FALSE(manager.checkModulesCondition("alone"));
    // Takes the fighter and the started flag back, which also prepares the last check.
    model->setSelfInfo(nullptr);
    model->setStarted(false);
    // Outside a battle the words are module names like any other.
    EXPECT_FALSE(manager.checkModulesCondition("low"));
}

TEST_F(TutorialTest, AResetAndTheStepsWindowStopTheTutorial) {
    start(0);
    setTutorials({{"a", row({{"code", "a"}})}});
    // Ties the button to the step with the code "a". Without a type this starts nothing by itself.
    button->setTutorial("{tutorialStep: a}");
    TutorialManager::sharedInstance().clear();
    TutorialManager& manager = TutorialManager::sharedInstance();
    manager.showTutorial("a", true);
    // Stops the tutorial because the module it is given, the button, carries the step now running.
    manager.clearTutorialForModule("buttonX");
    EXPECT_FALSE(manager.tutorialInProgress());
    EXPECT_FALSE(pad->isOpen());

    manager.showTutorial("a", true);
    // The event is only queued here, and the manager hears it when drain() delivers it.
    Model::sharedInstance()->scheduleEvent(EvtReset, {});
    drain();
    EXPECT_FALSE(manager.tutorialInProgress());
    EXPECT_FALSE(pad->isOpen());

    // The session's reset stops it at once, before its event is heard.
    manager.showTutorial("a", true);
    ASSERT_TRUE(manager.tutorialInProgress());
    // Checked before drain() on purpose: a tutorial must not stay on screen between the reset and
    // the delivery of its event.
    MorvikServer::shared()->reset(MorvikServer::NewLoginAndOldData);
    EXPECT_FALSE(manager.tutorialInProgress());
    EXPECT_FALSE(pad->isOpen());
    // Delivers what the reset queued, so that no event is left over for a later test.
    drain();
}

TEST_F(TutorialTest, WidgetsReachTheManagerThroughTheirPort) {
    start(0);
    setTutorials({{"a", row({})}});
    // Called only to make the manager exist, since SetUp dropped the old one and the button
    // reaches it through the port.
    TutorialManager::sharedInstance();
    // With the type showTutorial, giving a widget its tutorial text starts the named tutorial at
    // once, before any frame runs.
    button->setTutorial("{type:showTutorial, tutorialStep: a}");
    EXPECT_EQ(TutorialManager::sharedInstance().getTutorialInProgress(), "a");
    EXPECT_TRUE(TutorialPort::current()->isTutorialShowed("a"));
}

} // namespace
