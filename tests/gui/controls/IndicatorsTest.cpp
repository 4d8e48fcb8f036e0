// The circular gauges drawn into the GL frame, the loading indicator's spin,
// the filled rectangle, the fly panel's arrow and the turning gear.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUIProgressIndicator.h"
#include "gui/controls/GUISmallFrames.h"

namespace {

using guitest::ControlsTest;

// Puts generated pictures into the shared texture cache, so the tests can pass made-up names to
// the gauge and know the exact size and alpha behind each one.
class IndicatorsTest : public ControlsTest {
protected:
    // A picture of `side` × `side` pixels of one colour in the texture cache.
    void addPicture(std::string const& name, int side, std::uint8_t alpha) {
        // A failed ASSERT leaves only this helper, not the test that called it, so a later failure
        // there may have begun here.
        engine::RasterImage image;
        std::vector<std::uint8_t> pixels(std::size_t(side * side * 4), 255);
        // The buffer starts as opaque white; byte 3 of each four-byte pixel is its alpha, so the
        // loop changes nothing but the transparency.
        for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = alpha;
        ASSERT_TRUE(image.initWithPixels(side, side, 4, pixels));
        ASSERT_TRUE(engine::TextureCache::shared().addImage(image, name));
    }
};

TEST_F(IndicatorsTest, CircleBarFillsTheQuarterAndPutsTheMarkerAtItsEnd) {
    // Alpha 0 makes the front and the marker invisible, so the pixels read below show the coloured
    // sector alone.
    addPicture("test/front.png", 28, 0);
    addPicture("test/marker.png", 2, 0);
    auto bar = GUICircleProgressBar::circleProgressBar("test/front.png", "", "test/marker.png",
                                                       {255, 0, 0});
    int const w = bar->getWidth(), h = bar->getHeight();
    // The samples further down are taken from the drawn frame, so the gauge must fit inside it and
    // be wide enough to tell the quarters apart.
    ASSERT_GT(w, 20);
    ASSERT_LE(w, gltest::kFrame);
    auto marker = bar->getMarker();
    ASSERT_TRUE(marker);

    // With false the sector runs from twelve o'clock against the clock, so a quarter ends at nine
    // o'clock with the marker turned by -180.
    bar->setProgress(0.25f, false);
    EXPECT_LT(marker->getX(), w / 2) << "nine o'clock";
    EXPECT_NEAR(marker->getY(), h / 2, 1) << "sin(π) in floats truncates either way";
    EXPECT_NEAR(marker->getSpriteRotation(), -180, 0.01);
    // A quarter of the two reduced sides added together is the radius: sides of 56 with XY(4)
    // equal to 4 give (52 + 52) / 4 = 26.
    int const q = (int(float(w) - XY(4)) + int(float(h) - XY(4))) / 4;
    // The marker sits XY(8) inside the radius, left of the centre. With radius 26, side 56 and
    // XY(8) equal to 8 that is -(26 - 8) + 28 = 10; the cast comes last because the widget's
    // position is an integer.
    EXPECT_EQ(marker->getX(), int(-(float(q) - XY(8)) + float(w / 2)));

    scene->addChild(bar);
    auto f = frame();
    // Half the radius along both axes is about 0.71 of the radius from the centre, so each sample
    // lies inside the disc and away from the edges between quarters. Rows count upward, so c + d
    // is the upper half.
    int const c = w / 2, d = q / 2;
    EXPECT_TRUE(gltest::rgbIs(f, c - d, c + d, {255, 0, 0, 255}, 2)) << "upper left";
    EXPECT_TRUE(gltest::rgbIs(f, c + d, c + d, {0, 0, 0, 255}, 2)) << "upper right";
    EXPECT_TRUE(gltest::rgbIs(f, c - d, c - d, {0, 0, 0, 255}, 2)) << "lower left";
    EXPECT_TRUE(gltest::rgbIs(f, c + d, c - d, {0, 0, 0, 255}, 2)) << "lower right";

    // The same progress with true runs clockwise: the red moves to the upper right and the upper
    // left must be empty again.
    bar->setProgress(0.25f, true);
    EXPECT_GT(marker->getX(), w / 2) << "three o'clock";
    EXPECT_NEAR(marker->getSpriteRotation(), 0, 0.01);
    f = frame();
    EXPECT_TRUE(gltest::rgbIs(f, c + d, c + d, {255, 0, 0, 255}, 2));
    EXPECT_TRUE(gltest::rgbIs(f, c - d, c + d, {0, 0, 0, 255}, 2));

    auto plain = GUICircleProgressBar::circleProgressBar("test/front.png", "", "", {1, 2, 3});
    EXPECT_FALSE(plain->getMarker());
    // Without a marker, setProgress has no sprite to place and must still store the value.
    plain->setProgress(0.5f, true);
    EXPECT_EQ(plain->getProgress(), 0.5f);
}

TEST_F(IndicatorsTest, LoginIndicatorSpinsWhileShownAndGreysWhenDisabled) {
    auto indicator = GUIProgressIndicator::loginIndicator();
    EXPECT_FLOAT_EQ(indicator->getSpeed(), 0.2f);
    EXPECT_EQ(indicator->getSectorColor(), (engine::Color3B{143, 184, 43}));
    ASSERT_TRUE(indicator->getGear());
    indicator->clientUpdate(1);
    // A speed of 0.2 is in turns per second: 0.2 × 360 × 1 s = 72 degrees, negative in the
    // direction of spin.
    EXPECT_NEAR(indicator->getGear()->getSpriteRotation(), -72, 0.01);
    indicator->clientUpdate(1);
    EXPECT_NEAR(indicator->getGear()->getSpriteRotation(), -144, 0.01);
    // Time passed while hidden is dropped, so the gear stays at -144 and does not go on to -216.
    indicator->setIsHidden(true);
    indicator->clientUpdate(1);
    EXPECT_NEAR(indicator->getGear()->getSpriteRotation(), -144, 0.01);

    indicator->setIsEnabled(false);
    for (auto const& sprite : {indicator->getGear(), indicator->getEmpty(), indicator->getTop()})
        EXPECT_EQ(sprite->getColor(), (engine::Color3B{128, 128, 128}));
    // Disabling tints the three sprites only; the sector's own colour is kept.
    EXPECT_EQ(indicator->getSectorColor(), (engine::Color3B{143, 184, 43}));

    auto still = GUIProgressIndicator::create(kWhite, kWhite, kWhite, {255, 0, 0});
    still->clientUpdate(1);
    EXPECT_EQ(still->getGear()->getSpriteRotation(), 0);
    still->setProgress(0.5f);
    EXPECT_EQ(still->getProgress(), 0.5f);
}

TEST_F(IndicatorsTest, FilledRectDrawsUnderItsChildren) {
    // The size-only form picks black at opacity 216, while the colour form starts with no size and
    // needs setWidthAndHeight before it can show.
    auto rect = GUIFilledRect::fillRect(40, 30);
    EXPECT_EQ(rect->getColor(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(rect->getOpacity(), 216);
    auto sized = GUIFilledRect::fillRect({255, 0, 0}, 255);
    EXPECT_EQ(sized->getWidth(), 0);
    sized->setWidthAndHeight(20, 20);
    sized->setPosition(40, 40);
    scene->addChild(sized);
    scene->addChild(rect);
    auto child = GUISprite::spriteWithName(kWhite);
    rect->addWidget(child);
    child->setPosition(0, 0);
    auto f = frame();
    // The red square covers 40 to 60 on both axes, clear of the 40 × 30 rectangle, so this sample
    // depends on one widget only.
    EXPECT_TRUE(gltest::rgbIs(f, 50, 50, {255, 0, 0, 255}));
    EXPECT_TRUE(gltest::rgbIs(f, 35, 25, {0, 0, 0, 255}));
    EXPECT_TRUE(gltest::rgbIs(f, 1, 1, {255, 255, 255, 255})) << "the child is on top";
}

TEST_F(IndicatorsTest, FlyPanelHoldsOneContentAndPlacesItsArrowOnOpen) {
    auto panel = GUIFlyPanel::flyPanel();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(panel->getIsVisible());
    EXPECT_FALSE(panel->getIsTransparent());
    auto first = GUIWidget::widget();
    first->setWidthAndHeight(50, 20);
    auto second = GUIWidget::widget();
    second->setWidthAndHeight(81, 30);
    panel->setContent(first);
    // The second call replaces the first content, which must lose its parent, and the panel takes
    // its width from the new one: 81 plus a margin of XY(8) on each side.
    panel->setContent(second);
    EXPECT_EQ(first->getParentFrame(), nullptr);
    EXPECT_EQ(second->getParentFrame(), panel.get());
    EXPECT_EQ(panel->getWidth(), 81 + 2 * int(XY(8)));
    panel->open();
    EXPECT_TRUE(panel->getIsVisible());
    // The odd content width makes the halving truncate: with XY(8) equal to 8 the panel is 97 wide
    // and the arrow stands at 48.
    EXPECT_EQ(panel->getArrow()->getX(), panel->getWidth() / 2);
    EXPECT_EQ(panel->getArrow()->getY(), panel->getHeight() - 3);
    EXPECT_EQ(panel->getArrow()->getAnchor(), 33);
    panel->setContent(nullptr);
    EXPECT_EQ(second->getParentFrame(), nullptr);
}

TEST_F(IndicatorsTest, GearTurnsWhileEnabledAndWrapsOnceAbove360) {
    auto gear = GUISimpleGear::simpleGear(90);
    gear->clientUpdate(0.5f);
    EXPECT_FLOAT_EQ(gear->getAngle(), 45);
    EXPECT_FLOAT_EQ(gear->getRing()->getSpriteRotation(), 45);
    EXPECT_EQ(gear->getCentre()->getSpriteRotation(), 0);
    // 45 + 3.5 × 90 = 360, which stays because the wrap needs more than 360; the next second makes
    // 450 and leaves 90.
    gear->clientUpdate(3.5f);
    EXPECT_FLOAT_EQ(gear->getAngle(), 360) << "exactly 360 is kept";
    gear->clientUpdate(1);
    EXPECT_FLOAT_EQ(gear->getAngle(), 90);
    gear->setIsEnabled(false);
    bool ran = false;
    gear->addAction(0, [&] { ran = true; });
    gear->clientUpdate(1);
    EXPECT_FLOAT_EQ(gear->getAngle(), 90);
    EXPECT_TRUE(ran) << "a disabled gear still runs its actions";
    gear->setIsEnabled(true);
    gear->setRotateSpeed(-100);
    gear->clientUpdate(2);
    // 90 - 2 × 100 = -110: a negative speed lets the angle run below zero without adding 360.
    EXPECT_FLOAT_EQ(gear->getAngle(), -110) << "never wrapped below 0";
}

} // namespace
