// Button layers on real GL: the skin's height, the pressed look by tileset
// and by colour, the disabled skin at half the stored opacity, the push
// action and the checkbox's state callback.
#include "gui/core/ButtonLayers.h"
#include "gui/GuiTestSupport.h"

#include <vector>

namespace {

using namespace Gui::Button;
using SkinnedButton = ActionAdapter::Widget<ButtonWithTilesets::Widget<Widget<GUIFrame>>>;
using SkinnedCheckbox = Checkbox::Widget<ButtonWithTilesets::Widget<Widget<GUIFrame>>>;

// Gives every test two skin names, "skin" and "down", before any button is built.
class ButtonLayersTest : public guitest::GuiTest {
protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the code below would run with a setup that was cut short.
        if (IsSkipped()) return;
        // A second pattern on the same pieces: the pressed skin.
        auto& frames = engine::SpriteFrameCache::shared();
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        // Both names lead to the same frames, so the two skins look alike and the tests tell them
        // apart by visibility, not by pixels.
        for (char const* s : suffix)
            frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                  std::string("down") + s);
    }
    // Sets the width only and leaves the height untouched, which is the case where the skin
    // supplies it. The number is captured by value because the setup runs after this call has
    // returned.
    static Widget<GUIFrame>::Setup width(int w) {
        return [w](GUIFrame* f) { f->setWidth(w); };
    }
};

TEST_F(ButtonLayersTest, HeightComesFromTheSkinUnlessSetupGaveOne) {
    auto button = Morvik::create<SkinnedButton>(SkinnedButton::Action{}, "skin",
                                                std::string("down"), width(64));
    EXPECT_EQ(button->getHeight(), 48);
    auto tall = Morvik::create<SkinnedButton>(SkinnedButton::Action{}, "skin", std::string("down"),
                                              [](GUIFrame* f) { f->setWidthAndHeight(64, 60); });
    EXPECT_EQ(tall->getHeight(), 60);
    // Without the atlas no skin is made and the height stays.
    engine::TextureCache::shared().removeAllTextures();
    // This case comes last because the texture cache is shared: a button built after the purge
    // gets no skin.
    auto bare = Morvik::create<SkinnedButton>(SkinnedButton::Action{}, "skin", std::string("down"),
                                              width(64));
    EXPECT_EQ(bare->getHeight(), 0);
    EXPECT_FALSE(bare->getTileset(0));
}

TEST_F(ButtonLayersTest, PressedSkinFollowsTouchedOrSelected) {
    auto button = Morvik::create<SkinnedButton>(SkinnedButton::Action{}, "skin",
                                                std::string("down"), width(64));
    auto normal = button->getTileset(0), pressed = button->getTileset(1);
    ASSERT_TRUE(normal && pressed);
    EXPECT_TRUE(normal->getIsVisible());
    EXPECT_FALSE(pressed->getIsVisible());
    // The two flags overlap and only the touch is dropped, so the pressed look must now rest on
    // the selection alone.
    button->setIsTouched(true);
    button->setIsSelected(true);
    button->setIsTouched(false);
    EXPECT_TRUE(pressed->getIsVisible()) << "still selected";
    EXPECT_FALSE(normal->getIsVisible());
    button->setIsSelected(false);
    EXPECT_TRUE(normal->getIsVisible());
    EXPECT_FALSE(pressed->getIsVisible());
}

TEST_F(ButtonLayersTest, ColourLookReplacesACallersColourAtTheNextTouch) {
    // A colour in place of a second skin name makes a single tileset, so slot 1 stays empty and
    // the pressed look is a tint of slot 0.
    auto button = Morvik::create<SkinnedButton>(SkinnedButton::Action{}, "skin",
                                                engine::Color3B{191, 191, 191}, width(64));
    auto skin = button->getTileset(0);
    ASSERT_TRUE(skin);
    EXPECT_FALSE(button->getTileset(1));
    button->setColor({10, 20, 30});
    EXPECT_EQ(skin->getColor().g, 20);
    button->setIsTouched(true);
    EXPECT_EQ(skin->getColor().r, 191);
    // Release writes plain 255 and does not bring back the caller's red of 10.
    button->setIsTouched(false);
    EXPECT_EQ(skin->getColor().r, 255);
    // The frame's own colour is never changed by the look.
    EXPECT_EQ(button->GUIWidget::getColor().r, 255);
}

TEST_F(ButtonLayersTest, DisabledSkinDrawsAtHalfTheStoredOpacity) {
    auto button = Morvik::create<SkinnedButton>(SkinnedButton::Action{}, "skin",
                                                std::string("down"), width(64));
    // Replaces the 48 taken from the skin, so the button covers 64 by 64 and the pixel at (32, 32)
    // shows the middle piece.
    button->setHeight(64);
    scene->addChild(button);
    auto body = guitest::pieceColor(5);
    button->setIsEnabled(false);
    EXPECT_EQ(button->getTileset(0)->getOpacity(), 127);
    // Blended over the black clear colour: the body at 127 / 255.
    auto f = frame();
    // A body channel of 200, for example, gives 200 * 127 / 255 = 99 in whole numbers; the
    // tolerance of 3 leaves room for rounding in the blend.
    EXPECT_TRUE(gltest::rgbIs(
        f, 32, 32, {body[0] * 127 / 255, body[1] * 127 / 255, body[2] * 127 / 255, 255}, 3));
    button->setIsEnabled(true);
    f = frame();
    EXPECT_TRUE(gltest::rgbIs(f, 32, 32, {body[0], body[1], body[2], 255}, 2));
    // The opacity changes while the button is enabled, so the next disable must halve the new 200
    // to 100 and not reuse the earlier 127. The stored value stays at 200.
    button->setOpacity(200);
    button->setIsEnabled(false);
    EXPECT_EQ(button->getTileset(0)->getOpacity(), 100);
    EXPECT_EQ(button->getStoredOpacity(), 200);
}

TEST_F(ButtonLayersTest, PushRunsTheActionOnlyFromItself) {
    int pushes = 0;
    auto button =
        Morvik::create<SkinnedButton>([&] { ++pushes; }, "skin", std::string("down"), width(64));
    scene->addChild(button);
    button->touchesBegan(at(10, 10));
    button->touchesEnded(at(10, 10));
    step(2);
    EXPECT_EQ(pushes, 1);
    // A push of another widget delegated to the adapter does nothing.
    auto other = GUIWidget::widget();
    other->setWidthAndHeight(20, 20);
    // The adapter is the delegate of both its own pushes and those of this child, so it has to
    // check which widget was pushed before it runs the action.
    other->setDelegate(button.get(), 3);
    button->addWidget(other);
    other->touchesBegan(at(5, 5));
    other->touchesEnded(at(5, 5));
    step(3);
    EXPECT_EQ(pushes, 1);
}

TEST_F(ButtonLayersTest, CheckboxCallsBackWhileBuiltThenOnEachChange) {
    std::vector<bool> log;
    // The callback already runs inside create, so the log has to exist before the box.
    auto box = Morvik::create<SkinnedCheckbox>([&](bool v) { log.push_back(v); }, "skin",
                                               std::string("down"), width(64));
    EXPECT_EQ(log, (std::vector<bool>{false}));
    box->setIsChecked(true);
    // Setting the value it already has is no change, so the log gains one entry from the two
    // calls.
    box->setIsChecked(true);
    EXPECT_EQ(log, (std::vector<bool>{false, true}));
    // Checked shows the pressed skin with nobody touching it.
    EXPECT_TRUE(box->getTileset(1)->getIsVisible());
    EXPECT_FALSE(box->getTileset(0)->getIsVisible());
    scene->addChild(box);
    // The box is checked at this point, so a push turns it off: the callback gets false and the
    // normal skin returns.
    box->touchesBegan(at(10, 10));
    box->touchesEnded(at(10, 10));
    step(2);
    EXPECT_EQ(log, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(box->getTileset(0)->getIsVisible());
}

} // namespace
