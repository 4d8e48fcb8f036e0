// GUISeparator's length against its parent's layout, and GUIHideButton's
// tints, icons and hints.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUISeparator.h"

#include "app/bus/EventRead.h"

namespace {

using guitest::ControlsTest;

// Checks a line widget whose length is either fixed or taken from the parent frame, and a toggle
// button that changes its icon, tint and hint. A length of 0 means "follow the parent", and it
// takes effect in the frame's layout, when a widget is added or the frame is resized. The button's
// setters, by contrast, show their result at once. One test removes the atlas first, to run both
// widgets without any image.
constexpr char const* kLine = "skinB.png"; // 16 × 16 atlas pixels: 32 at scale 1

class SeparatorTest : public ControlsTest {
protected:
    std::shared_ptr<GUIFrame> column(int width, int height) {
        auto frame = GUIFrame::frame(width, height);
        // Margins of 5 on each side make the client area 10 smaller both ways: 300 × 200 leaves
        // 290 × 190.
        frame->setClientMargin(5, 5, 5, 5);
        frame->setLayout(GUIFrame::LayoutColumn, 0);
        return frame;
    }
};

TEST_F(SeparatorTest, LengthZeroFollowsTheParentsClientSizeAFixedOneStays) {
    auto frame = column(300, 200);
    auto follow = GUISeparator::createWithImage(kLine, 0, false);
    auto fixed = GUISeparator::createWithImage(kLine, 200, false);
    auto vertical = GUISeparator::createWithImage(kLine, 0, true);
    EXPECT_EQ(follow->getHeight(), 32);
    // Before it has a parent there is nothing to follow, so only the thickness, taken from the
    // image, is known.
    EXPECT_EQ(follow->getWidth(), 0);
    EXPECT_EQ(vertical->getWidth(), 32);
    frame->addWidget(follow);
    frame->addWidget(fixed);
    frame->addWidget(vertical);
    EXPECT_EQ(follow->getWidth(), 290);
    EXPECT_EQ(fixed->getWidth(), 200);
    EXPECT_EQ(vertical->getWidth(), 32) << "a vertical line ignores the width";
    EXPECT_EQ(vertical->getHeight(), 190);

    // Zero turns the fixed line into a following one, but its width changes at the resize: 400 -
    // 10 = 390.
    fixed->setSeparatorLength(0);
    EXPECT_EQ(fixed->getWidth(), 200) << "until the next layout pass";
    frame->setWidthAndHeight(400, 200);
    EXPECT_EQ(fixed->getWidth(), 390);
}

TEST_F(SeparatorTest, ColourAndOpacitySetBeforeTheImageReachTheLine) {
    auto separator = Morvik::create<GUISeparator>();
    // There is no line to tint yet, so the separator has to hold both values until initWithImage
    // creates it.
    separator->setColor({10, 20, 30});
    separator->setOpacity(100);
    separator->initWithImage(kLine, 50, false);
    ASSERT_TRUE(separator->getLine());
    EXPECT_EQ(separator->getLine()->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(separator->getLine()->getOpacity(), 100);
    // The tint is passed to the line; the separator's own colour remains white.
    EXPECT_EQ(separator->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(separator->getWidth(), 50);
}

TEST_F(SeparatorTest, WithoutTheAtlasNothingIsDereferenced) {
    // Has to come before the widgets are made, so that their image lookups find nothing.
    engine::TextureCache::shared().removeTextureForKey("static/data/atlas_gui.png");
    auto frame = column(300, 200);
    auto separator = GUISeparator::createWithImage(kLine, 0, false);
    EXPECT_FALSE(separator->getLine());
    separator->setColor({1, 2, 3});
    separator->setOpacity(5);
    frame->addWidget(separator);
    EXPECT_EQ(separator->getHeight(), 0);
    auto hide = GUIHideButton::hideButton();
    EXPECT_FALSE(hide->getTileset(0));
    scene->addChild(frame);
    scene->addChild(hide);
    // Draws both widgets without images. The qualified name is needed because the local variable
    // frame hides the method.
    ControlsTest::frame();
}

TEST_F(SeparatorTest, HideButtonTintsIconsAndHints) {
    auto& frames = engine::SpriteFrameCache::shared();
    // The two icons differ in size, 32 against 4 × 2 = 8, so the width alone tells which one is
    // shown.
    frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"),
                          "static/data/gui/icons/guihide.png");
    frames.addSpriteFrame(engine::SpriteFrame::create(white_, {0, 0, 4, 4}),
                          "static/data/gui/icons/guishow.png");
    auto button = GUIHideButton::hideButton();
    int const m = int(XY(40));
    EXPECT_EQ(button->getWidth(), 2 * m + 32);
    // Reads the hint anew at each call, so it follows every change of state.
    auto hint = [&] { return getEventData<std::string>(button->getAltData(), "text", ""); };
    EXPECT_EQ(hint(), "Спрятать интерфейс");

    button->setIsTouched(true);
    // Touched and hovered together give the touched tint, 164; the hover tint, 192, appears once
    // the touch ends.
    button->setIsMouseOver(true);
    EXPECT_EQ(button->getIcon()->getColor(), (engine::Color3B{164, 164, 164}));
    button->setIsTouched(false);
    EXPECT_EQ(button->getIcon()->getColor(), (engine::Color3B{192, 192, 192}));
    button->setIsMouseOver(false);
    EXPECT_EQ(button->getIcon()->getColor(), (engine::Color3B{255, 255, 255}));

    button->setHideState(true);
    EXPECT_EQ(hint(), "Показать интерфейс");
    EXPECT_EQ(button->getIcon()->getWidth(), 8);
    button->setHideState(false);
    EXPECT_EQ(hint(), "Спрятать интерфейс");
    EXPECT_EQ(button->getIcon()->getWidth(), 32);
}

} // namespace
