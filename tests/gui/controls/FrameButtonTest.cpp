// The skinned buttons: tilesetForButton, makeFrameButton, GUIFrameButton's
// size, pressed and disabled looks, push on the next frame, a missing skin,
// and GUIPushButton's two pictures.
#include "app/platform/XY.h"
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/Defaults.h"

namespace {

using guitest::ControlsTest;

// Buttons are built around a plain body of known width, so each expected size can be worked out
// from the skin's borders and the view scale. Looks are checked by drawing a frame and reading a
// pixel, which works because the base fixture supplies flat white skins. Pushes take two steps:
// frames carry the action to the delegate, then the dispatcher runs what was posted. The base
// fixture sets scale 1, where one atlas pixel is drawn as 2, and tests that need another scale set
// it before making the button.
class FrameButtonTest : public ControlsTest {
protected:
    static std::shared_ptr<GUIWidget> body(int width) {
        auto w = GUIWidget::widget();
        w->setWidthAndHeight(width, 10);
        return w;
    }
};

TEST_F(FrameButtonTest, ColourNamesPickSkinsCaseSensitively) {
    std::string const buttons = "static/data/gui/tilesets/general/buttons/";
    // The last three names, a wrong case, an empty string and an unknown colour, all fall back to
    // the yellow skin. "Split" has its own folder and a prefix without a trailing underscore.
    std::pair<char const*, std::string> const cases[] = {
        {"Green", buttons + "btn_light_green_shadow_h34_"},
        {"Blue", buttons + "btn_light_blue_shadow_h34_"},
        {"DarkGreen", buttons + "btn_light_dark_green_shadow_h34_"},
        {"Red", buttons + "btn_light_red_shadow_h34_"},
        {"Split", "static/data/gui/buttons/tabpanel_caption_button"},
        {"green", buttons + "btn_light_yellow_shadow_h34_"},
        {"", buttons + "btn_light_yellow_shadow_h34_"},
        {"Purple", buttons + "btn_light_yellow_shadow_h34_"},
    };
    for (auto const& [name, prefix] : cases) EXPECT_EQ(tilesetForButton(name), prefix) << name;
}

// At scale 1 the width is 100 + 14 + 18 = 132. At 1.25 a border of 5 × 2.5 = 12.5 is cut to 12,
// giving 100 + 17 + 22 = 139.
TEST_F(FrameButtonTest, WidthIsTheBodyAndBothBordersWithTheirExtraMargins) {
    struct Case {
        float scale;
        int width;
    };
    // Borders are 5 atlas pixels: 10 at scale 1 (10 + 4 and 10 + 8), 12 at
    // 1.25 (12 + 5 and 12 + 10).
    for (Case c : {Case{1, 132}, Case{1.25f, 139}}) {
        setViewScale(c.scale);
        auto button = makeFrameButton(body(100), "Green");
        ASSERT_TRUE(button->getTileset(0));
        EXPECT_EQ(button->getWidth(), c.width) << c.scale;
        EXPECT_EQ(button->getHeight(), button->getTileset(0)->getTilesetHeight());
        // The borders cancel out, leaving the difference of the extra margins: 8 - 4 at scale 1,
        // 10 - 5 at 1.25.
        EXPECT_EQ(button->getClientRight() - button->getClientLeft(), int(XY(4)));
    }
}

// White at two thirds is 255 × 2 / 3 = 170. The pressed look is the same for both settings; the
// coloured flag matters only when the button is disabled, where it selects the black-and-white
// shader.
TEST_F(FrameButtonTest, PressedBodyProbesTwoThirdsColouredOrNot) {
    for (bool coloured : {false, true}) {
        SCOPED_TRACE(coloured);
        auto button = makeFrameButton(body(20), "Green");
        button->setIsColored(coloured);
        scene->addChild(button);
        EXPECT_TRUE(gltest::rgbIs(frame(), 20, 15, {255, 255, 255}, 1));
        button->setIsTouched(true);
        EXPECT_TRUE(gltest::rgbIs(frame(), 20, 15, {170, 170, 170}, 1));
        button->setIsTouched(false);
        button->setIsEnabled(false);
        EXPECT_EQ(button->getTileset(0)->getShaderName(), coloured ? "blackandwhite" : "");
        // Otherwise this button would still be in the scene when the next pass probes the same
        // pixel.
        scene->removeChild(button);
    }
}

TEST_F(FrameButtonTest, TitleButtonsPickFontAndColourByName) {
    auto red = makeFrameButton("OK", "Red");
    auto green = makeFrameButton("OK", "Green");
    auto redLabel = std::dynamic_pointer_cast<GUILabel>(red->getWidget(0));
    auto greenLabel = std::dynamic_pointer_cast<GUILabel>(green->getWidget(0));
    ASSERT_TRUE(redLabel && greenLabel);
    EXPECT_EQ(redLabel->getFontFile(), "static/data/font/small_gradient.fnt");
    EXPECT_EQ(redLabel->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(greenLabel->getFontFile(), "static/data/font/normal.fnt");
    EXPECT_EQ(greenLabel->getColor(), Gui::Default::Color("title"));
}

TEST_F(FrameButtonTest, PushRunsTheActionOnceOnTheNextFrame) {
    auto button = makeFrameButton(body(20), "Green");
    scene->addChild(button);
    // The button is its own delegate, so the push dispatched below comes back to it.
    button->setDelegate(button.get(), 0);
    button->dispatchAction(EvtWidgetPush, {});
    step(3);
    drainTasks(); // without an action nothing was posted

    int runs = 0;
    button->setPushAction([&runs] { ++runs; });
    button->dispatchAction(EvtWidgetPush, {});
    // These frames deliver the push to the button, which only posts the action; it runs when the
    // dispatcher is drained.
    step(3);
    EXPECT_EQ(runs, 0) << "never inside the frame that handled the push";
    drainTasks();
    EXPECT_EQ(runs, 1);
    // A second drain shows that the posted task was used up by the first.
    drainTasks();
    EXPECT_EQ(runs, 1);
}

// With zero borders only the extra margins remain, so the width is 100 + 4 + 8 = 112 at scale 1,
// and the height, which comes from the skin, is 0.
TEST_F(FrameButtonTest, MissingSkinCountsZeroBorders) {
    // Pieces missing from the atlas, then the atlas itself missing (no skin).
    for (bool atlasMissing : {false, true}) {
        SCOPED_TRACE(atlasMissing);
        if (atlasMissing)
            engine::TextureCache::shared().removeTextureForKey("static/data/atlas_gui.png");
        auto button = GUIFrameButton::buttonWithWidget("static/data/gui/none_", body(100));
        // Missing pieces still leave a tileset object, while a missing atlas leaves a null one, so
        // code using getTileset must handle both.
        EXPECT_EQ(button->getTileset(0) == nullptr, atlasMissing);
        EXPECT_EQ(button->getWidth(), 100 + int(XY(4)) + int(XY(8)));
        EXPECT_EQ(button->getHeight(), 0);
        // Touching, highlighting, updating and drawing have no expected values here; they only
        // have to get through without a usable skin.
        button->setIsTouched(true);
        button->setAnimHilight(true);
        button->clientUpdate(0.1f);
        scene->addChild(button);
        frame();
        button->clearButton();
        EXPECT_EQ(button->getWidgetCount(), 0);
    }
}

TEST_F(FrameButtonTest, PushButtonShowsExactlyOnePicture) {
    // A 4 × 4 cut of the 8 × 8 white picture: at scale 1 the pressed picture is 8 wide and the
    // normal one 16, so the width reveals which is shown.
    engine::SpriteFrameCache::shared().addSpriteFrame(
        engine::SpriteFrame::create(white_, {0, 0, 4, 4}), "static/data/gui/test/pressed.png");
    for (bool selectionShowsPressed : {false, true}) {
        SCOPED_TRACE(selectionShowsPressed);
        auto button = GUIPushButton::createWithPng(kWhite, "static/data/gui/test/pressed.png",
                                                   selectionShowsPressed);
        EXPECT_FALSE(button->getIsPressed());
        EXPECT_EQ(button->getWidth(), 16) << "the frame has the shown picture's size";
        button->setIsTouched(true);
        EXPECT_TRUE(button->getIsPressed());
        EXPECT_EQ(button->getWidth(), 8);
        button->setIsTouched(false);
        EXPECT_FALSE(button->getIsPressed());
        // Touch shows the pressed picture in both modes, but selection does so only when the
        // button was created with that flag.
        button->setIsSelected(true);
        EXPECT_EQ(button->getIsPressed(), selectionShowsPressed);
        EXPECT_NE(button->getNormalImage()->getIsVisible(), button->getIsPressed());
    }
}

// One button is given each price in turn, so every case after the first also checks that the old
// body is gone. An amount of 0 shows a coin picture alone. Otherwise plain money splits by
// hundreds, 10203 into 1 gold, 2 silver and 3 bronze, with zero parts left blank, and premium
// money is divided by 100, 1250 becoming "12.5".
TEST_F(FrameButtonTest, PriceButtonsArrangeTheCaptionAndTheAmount) {
    auto button = makeFrameButton(body(20), "Green");
    struct Case {
        bool titleFirst;
        int amount;
        bool premium;
        std::string icon;               // the coin alone, or empty
        std::vector<std::string> parts; // gold, silver, bronze, premium
    };
    Case const cases[] = {
        {true, 0, false, "static/data/gui/icons/money/moneyGold.png", {}},
        {false, 0, true, "static/data/gui/icons/money/moneyReal.png", {}},
        {true, 10000, false, "", {"1", "", "", ""}},
        {false, 10203, false, "", {"1", "2", "3", ""}},
        {true, 1250, true, "", {"", "", "", "12.5"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << (c.premium ? " premium" : ""));
        button->initWithMoney("Green", "Buy", c.titleFirst, c.amount, c.premium);
        ASSERT_EQ(button->getWidgetCount(), 1) << "the body replaces the one before";
        auto frame = std::dynamic_pointer_cast<GUIFrame>(button->getWidget(0));
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->getWidgetCount(), 2);
        auto caption = std::dynamic_pointer_cast<GUILabel>(frame->getWidget(c.titleFirst ? 0 : 1));
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->getString(), "Buy");
        // The spacing goes with the part, not the position: the caption is followed by 12 and the
        // amount by 4, whether what follows is the other part or the right edge.
        EXPECT_EQ(frame->getLayoutSpace(), int(XY(c.titleFirst ? 12 : 4)));
        EXPECT_EQ(frame->getClientRight(), int(XY(c.titleFirst ? 4 : 12)));
        auto part = frame->getWidget(c.titleFirst ? 1 : 0);
        // The cast gives null for a lone coin picture, which is how the two kinds of body are told
        // apart below.
        auto money = std::dynamic_pointer_cast<GUIMoney>(part);
        if (c.icon.empty()) {
            ASSERT_TRUE(money);
            std::vector<std::string> shown;
            for (auto p : {GUIMoney::Gold, GUIMoney::Silver, GUIMoney::Bronze, GUIMoney::Real})
                shown.push_back(money->getPartText(p));
            EXPECT_EQ(shown, c.parts);
        } else {
            EXPECT_FALSE(money);
            auto sprite = std::dynamic_pointer_cast<GUISprite>(part);
            ASSERT_TRUE(sprite);
        }
    }
}

} // namespace
