// GUIProgressBar: the fill clipped to the percentage, drawn into the GL
// frame, the clamped progress, the text label and the standard looks.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUIProgressBar.h"

namespace {

using guitest::ControlsTest;

// Builds bars through the factory overloads, changes one property at a time, and checks the result
// by getters or by reading pixels of a rendered frame. The fixture registers nine white pieces
// under a pattern name, so a tileset's colour on screen is its tint alone. Patterns have to be
// registered before a bar that names them is made, which is why SetUp and the last test add theirs
// first. Tests that read no pixels leave the bar out of the scene.
constexpr char const* kPlain = "static/data/gui/tilesets/progressbars/testPlain";

class ProgressBarTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so the derived one has to
        // stop by itself before it touches the caches.
        if (IsSkipped()) return;
        addWhitePattern(kPlain);
    }

    // White 5 × 5 pieces under `prefix`: 10-pixel borders at scale 1.
    static void addWhitePattern(std::string const& prefix) {
        auto& frames = engine::SpriteFrameCache::shared();
        auto atlas = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
        // Four corners, four edges and a centre, all cut from the same 5 × 5 region, so every
        // piece looks alike.
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        for (char const* s : suffix)
            frames.addSpriteFrame(engine::SpriteFrame::create(atlas, {50, 50, 5, 5}), prefix + s);
    }
};

TEST_F(ProgressBarTest, FillIsClippedToTheTruncatedShareOfTheWidth) {
    // An odd width makes the rounding visible: 99 × 50 / 100 = 49.5, which must come out as 49.
    auto bar = GUIProgressBar::progressBar(99, kPlain, kPlain, "");
    ASSERT_TRUE(bar->getFillTileset());
    // Green body and red fill over white pieces give pure colours, so a single pixel tells which
    // of the two is on top.
    bar->getTileset(0)->setColor({0, 255, 0});
    bar->setFillTilesetColor({255, 0, 0});
    bar->setWidthAndHeight(99, 30);
    bar->setProgress(50);
    EXPECT_EQ(bar->getFillRect().size.width, 49);
    // The frame is 64 pixels wide: bar x is frame x + 40.
    bar->setPosition(-40, 0);
    scene->addChild(bar);
    auto f = frame();
    EXPECT_TRUE(gltest::rgbIs(f, 2, 15, {255, 0, 0, 255}));
    // A fill 49 wide covers bar x 0 to 48: 48 is the last red column and 49 the first green one.
    EXPECT_TRUE(gltest::rgbIs(f, 48 - 40, 15, {255, 0, 0, 255}));
    EXPECT_TRUE(gltest::rgbIs(f, 49 - 40, 15, {0, 255, 0, 255}));
    EXPECT_TRUE(gltest::rgbIs(f, 97 - 40, 15, {0, 255, 0, 255}));

    // Resizing keeps the share: the fill follows the new size.
    bar->setWidthAndHeight(200, 30);
    EXPECT_EQ(bar->getProgress(), 50);
    // 200 × 50 / 100 = 100, so the colour now changes between bar x 99 and 100.
    EXPECT_EQ(bar->getFillRect().size.width, 100);
    f = frame();
    EXPECT_TRUE(gltest::rgbIs(f, 99 - 40, 15, {255, 0, 0, 255}));
    EXPECT_TRUE(gltest::rgbIs(f, 100 - 40, 15, {0, 255, 0, 255}));
}

TEST_F(ProgressBarTest, ProgressIsClampedAndTheSameValueChangesNothing) {
    auto bar = GUIProgressBar::progressBar(engine::Size{100, 10});
    // At a width of 100 one percent is one unit, so the expected fill width equals the stored
    // value.
    struct Case {
        int value, stored, width;
    } const cases[] = {{150, 100, 100}, {-5, 0, 0}, {37, 37, 37}, {100, 100, 100}};
    // The last case leaves 100 stored; the check after the loop depends on that order.
    for (auto const& c : cases) {
        bar->setProgress(c.value);
        EXPECT_EQ(bar->getProgress(), c.stored) << c.value;
        EXPECT_EQ(bar->getFillRect().size.width, c.width) << c.value;
    }
    // Not forced, the stored value is not laid out again.
    bar->GUIWidget::setWidthAndHeight(50, 10);
    // The qualified call above resizes the widget without going through the bar's own override.
    // The fill therefore still has its old width of 100, and setting the stored value again does
    // not correct it.
    bar->setProgress(100);
    EXPECT_EQ(bar->getFillRect().size.width, 100);
    // Forcing lays the fill out from the current width: 50 × 100 / 100 = 50.
    bar->setProgress(100, true);
    EXPECT_EQ(bar->getFillRect().size.width, 50);
}

TEST_F(ProgressBarTest, TextLabelFontColourAndCentre) {
    auto bar = GUIProgressBar::progressBar(engine::Size{101, 21});
    EXPECT_FALSE(bar->getTextLabel());
    // Setting a colour before there is any text creates an empty label, so the colour is already
    // in place when the text arrives.
    bar->setProgressTextColor({1, 2, 3});
    ASSERT_TRUE(bar->getTextLabel());
    EXPECT_EQ(bar->getTextLabel()->getString(), "");
    bar->setProgressText("5 MB");
    EXPECT_EQ(bar->getTextLabel()->getColor(), (engine::Color3B{1, 2, 3}));
    EXPECT_EQ(bar->getTextLabel()->getFontFile(), "static/data/font/normal.fnt");
    // Whole-number halves of the odd size: 101 / 2 = 50 and 21 / 2 = 10.
    EXPECT_EQ(bar->getTextLabel()->getX(), 50);
    EXPECT_EQ(bar->getTextLabel()->getY(), 10);
    EXPECT_EQ(bar->getTextLabel()->getAnchor(), 3);
    EXPECT_EQ(bar->getTextLabel()->getZOrder(), 1);

    auto withFont = GUIProgressBar::progressBar(80, kPlain, "", "static/data/font/small.fnt");
    ASSERT_TRUE(withFont->getTextLabel()) << "a font makes the label at once";
    EXPECT_EQ(withFont->getTextLabel()->getFontFile(), "static/data/font/small.fnt");
    auto text = GUIProgressBar::progressBarWithText(engine::Size{10, 10}, "x",
                                                    "static/data/font/small.fnt");
    EXPECT_EQ(text->getTextLabel()->getString(), "x");
}

TEST_F(ProgressBarTest, FillTilesetIsReplacedAndMayBeEmpty) {
    // With neither a body nor a fill pattern there is no tileset to take a height from, so it
    // stays 0.
    auto empty = GUIProgressBar::progressBar(50, "", "", "");
    EXPECT_EQ(empty->getHeight(), 0);
    EXPECT_FALSE(empty->getTileset(0));
    empty->setFillTilesetColor({1, 1, 1}); // nothing to tint

    auto bar = GUIProgressBar::progressBar(100, "", kPlain, "");
    // Without a body pattern the fill tileset supplies the bar's height.
    EXPECT_EQ(bar->getHeight(), bar->getFillTileset()->getTilesetHeight());
    bar->setProgress(30);
    // Keeps the old tileset alive after the swap, so that its cleared parent can still be checked.
    auto old = bar->getFillTileset();
    auto next = Tileset::tilesetWithPattern(0, kPlain, 8);
    bar->setFillTileset(next);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(next->getParent(), bar.get());
    EXPECT_EQ(next->getZOrder(), -1);
    // Clipping has to be set on the replacement too, or it would be drawn at full width whatever
    // the progress.
    EXPECT_TRUE(next->getIsClipped());
    bar->setFillTileset(nullptr);
    EXPECT_EQ(next->getParent(), nullptr);
}

TEST_F(ProgressBarTest, StandardLooksTintAndFrameTheBar) {
    addWhitePattern("static/data/gui/tilesets/progressbars/whiteH19");
    addWhitePattern("static/data/gui/tilesets/progressbars/hugeProgressBar");
    auto huge = GUIProgressBar::progressBarHugeWithLeftRightDecor(200, {10, 20, 30});
    ASSERT_TRUE(huge->getTileset(0));
    EXPECT_EQ(huge->getTileset(0)->getColor(), (engine::Color3B{255, 243, 154}));
    EXPECT_EQ(huge->getFillTileset()->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_FALSE(huge->getTextLabel());
    // The decorative frame is looked up among the children as a Tileset that is not the fill; if
    // several matched, the last would be kept.
    std::shared_ptr<Tileset> frameSkin;
    for (auto const& child : huge->getChildren())
        if (auto t = std::dynamic_pointer_cast<Tileset>(child); t && t != huge->getFillTileset())
            frameSkin = t;
    ASSERT_TRUE(frameSkin);
    // The frame sticks out by these margins on both sides. Where XY(12) is 12, it starts at -12
    // and is 200 + 24 = 224 wide.
    int const mx = int(XY(12)), my = int(XY(4));
    EXPECT_EQ(frameSkin->getPosition().x, -mx);
    EXPECT_EQ(frameSkin->getContentSize().width, 200 + 2 * mx);
    EXPECT_EQ(frameSkin->getContentSize().height, huge->getHeight() + 2 * my);
}

} // namespace
