// Goal pointers: the arrow and icon by direction, the bobbing, the selected
// image, the touch tint; the task-list plate drawn into its texture, its
// fading and expiry, and its opening deferred by a fight.
#include "gui/toolkit/ActionPointer.h"
#include "app/bus/Model.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/ToolkitTestSupport.h"

#include <string>

namespace {

// Drives the two kinds of pointer frame by frame and reads back their sprites, positions and
// pixels. SetUp registers the 16-pixel skin pieces under the names of the pointer art, so sizes
// follow from simple sums and each part of the task plate has a colour of its own. Time moves only
// through the clientUpdate calls, which makes every fade and bobbing step exact. The fight test
// also installs a global GUIRoot and takes it out again at its end.
class ActionPointerTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        auto& frames = engine::SpriteFrameCache::shared();
        auto alias = [&](char const* piece, std::string const& name) {
            frames.addSpriteFrame(frames.spriteFrameByName(piece),
                                  "static/data/gui/follow/" + name);
        };
        // The right and down arrows share one piece, so tests tell them apart by image name and
        // not by colour. The plate's left, centre and right parts and the icon come from four
        // different pieces, which the pixel checks rely on.
        alias("skinC.png", "actionRight.png");
        alias("skinC.png", "actionBottom.png");
        alias("skinB.png", "actionBottomSelected.png");
        alias("skinBL.png", "actionLeft.png");
        alias("skinL.png", "taskPanelCenter.png");
        alias("skinTR.png", "taskPanelRight.png");
        frames.addSpriteFrame(frames.spriteFrameByName("skinT.png"), "icon.png");
    }
};

TEST_F(ActionPointerTest, DirectionPicksTheArrowAndPlacesTheIcon) {
    struct Case {
        int direction;
        std::string image;
        bool flipX, flipY;
        int iconX, iconY, anchor;
    };
    // Scale 2: the 16-pixel arrow is 32 × 32.
    Case const cases[] = {
        {1, "static/data/gui/follow/actionRight.png", false, false, 8, 16, 6},
        {2, "static/data/gui/follow/actionBottom.png", false, false, 16, 26, 3},
        {3, "static/data/gui/follow/actionRight.png", true, false, 24, 16, 10},
        {4, "static/data/gui/follow/actionBottom.png", false, true, 16, 6, 3},
        {5, "", false, false, 0, 0, AnchorDefault},
    };
    // Left and up have no art of their own: they are the right and down pictures flipped. The icon
    // is mirrored with them inside the 32-pixel arrow: x goes from 8 to 32 - 8 = 24, and y from 26
    // to 32 - 26 = 6. A direction outside 1 to 4 gives no picture and no size.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.direction);
        auto pointer = ActionPointer::actionPointer(c.direction, 2);
        EXPECT_FALSE(pointer->getIsTransparent());
        auto const& arrow = pointer->getArrow();
        EXPECT_EQ(arrow->getImageName(), c.image);
        if (c.image.empty()) {
            EXPECT_FALSE(arrow->getSprite());
            EXPECT_EQ(pointer->getWidth(), 0);
        } else {
            ASSERT_TRUE(arrow->getSprite());
            EXPECT_EQ(arrow->getSprite()->isFlipX(), c.flipX);
            EXPECT_EQ(arrow->getSprite()->isFlipY(), c.flipY);
            EXPECT_EQ(pointer->getWidth(), 32);
            EXPECT_EQ(pointer->getHeight(), 32);
        }
        auto const& icon = pointer->getIcon();
        // The icon hangs on the arrow, so it moves along when the arrow bobs.
        EXPECT_EQ(icon->getParent(), arrow.get());
        EXPECT_EQ(icon->getZOrder(), 2);
        EXPECT_EQ(icon->getX(), c.iconX);
        EXPECT_EQ(icon->getY(), c.iconY);
        EXPECT_EQ(icon->getAnchor(), c.anchor);
        // The 16-pixel icon takes the pointer's scale of 2. This holds for direction 5 as well,
        // where there is no arrow sprite to take a size from.
        pointer->setIcon("icon.png");
        EXPECT_EQ(icon->getWidth(), 32);
    }
}

TEST_F(ActionPointerTest, BobbingMovesTheArrowOnlyWhilePlayedAndVisible) {
    struct Case {
        int direction;
        int afterFirst[2], afterThird[2];
    };
    // Down and up move only in y, right and left only in x, and a flipped arrow moves the same way
    // as its unflipped twin. The two axes are out of phase: after the first quarter second the
    // vertical pair is at 20 while the horizontal pair is still at 0; after the third, the
    // vertical pair is back at 0 and the horizontal one at -20.
    Case const cases[] = {
        {2, {0, 20}, {0, 0}},  {4, {0, 20}, {0, 0}}, {1, {0, 0}, {-20, 0}},
        {3, {0, 0}, {-20, 0}}, {5, {0, 0}, {0, 0}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.direction);
        auto pointer = ActionPointer::actionPointer(c.direction, 1);
        auto const& arrow = pointer->getArrow();
        // With the arrow at the origin, the positions read below are the bobbing offsets
        // themselves.
        arrow->setPosition(0, 0, AnchorDefault);
        pointer->clientUpdate(0.25f);
        EXPECT_EQ(arrow->getX(), 0) << "not played";
        pointer->playAnim();
        pointer->clientUpdate(0.25f);
        EXPECT_EQ(arrow->getX(), c.afterFirst[0]);
        EXPECT_EQ(arrow->getY(), c.afterFirst[1]);
        // Two frames pass without a check between them; the next expectation is for the third
        // played frame.
        pointer->clientUpdate(0.25f);
        pointer->clientUpdate(0.25f);
        EXPECT_EQ(arrow->getX(), c.afterThird[0]);
        EXPECT_EQ(arrow->getY(), c.afterThird[1]);
        pointer->setIsHidden(true);
        pointer->clientUpdate(0.25f);
        EXPECT_EQ(arrow->getX(), c.afterThird[0]) << "hidden";
        EXPECT_EQ(arrow->getY(), c.afterThird[1]) << "hidden";
        // The pointer is shown again before it is stopped, so that the last check rests on
        // stopAnim alone and not on the hidden state.
        pointer->setIsHidden(false);
        pointer->stopAnim();
        pointer->clientUpdate(0.25f);
        EXPECT_EQ(arrow->getX(), c.afterThird[0]) << "stopped";
        EXPECT_EQ(arrow->getY(), c.afterThird[1]) << "stopped";
    }
}

TEST_F(ActionPointerTest, HighlightOnlyChangesTheDownArrowAndTouchTints) {
    // Only the down arrow has a selected picture. For the right arrow below, the flag is kept but
    // the image stays the same.
    auto down = ActionPointer::actionPointer(2, 1);
    down->setIsHilight(true);
    EXPECT_EQ(down->getArrow()->getImageName(), "static/data/gui/follow/actionBottomSelected.png");
    EXPECT_EQ(down->getArrow()->getWidth(), 16) << "the new picture keeps the scale";
    down->setIsHilight(false);
    EXPECT_EQ(down->getArrow()->getImageName(), "static/data/gui/follow/actionBottom.png");

    auto right = ActionPointer::actionPointer(1, 1);
    right->setIsHilight(true);
    EXPECT_TRUE(right->getIsHilight());
    EXPECT_EQ(right->getArrow()->getImageName(), "static/data/gui/follow/actionRight.png");

    right->setIcon("icon.png");
    // A touch darkens the channels from 255 to 192 on the arrow and on the icon's own sprite; the
    // opacity set further down has to reach both sprites in the same way.
    right->setIsTouched(true);
    EXPECT_EQ(right->getArrow()->getColor().r, 192);
    EXPECT_EQ(right->getIcon()->getSprite()->getColor().g, 192);
    right->setIsTouched(false);
    EXPECT_EQ(right->getIcon()->getSprite()->getColor().g, 255);
    right->setOpacity(100);
    EXPECT_EQ(right->getArrow()->getSprite()->getOpacity(), 100);
    EXPECT_EQ(right->getIcon()->getSprite()->getOpacity(), 100);
}

TEST_F(ActionPointerTest, TaskPlateIsDrawnIntoItsTexture) {
    auto pointer = TaskListActionPointer::taskListActionPointer();
    pointer->showPointer(7, "icon.png", "AB", 2);
    EXPECT_EQ(pointer->getTaskId(), 7);
    EXPECT_TRUE(pointer->isOpen());
    // The text is measured with a label of its own in the same font, so the expected width does
    // not depend on the glyph sizes.
    auto label = GUILabel::labelWithString("AB", "static/data/font/normal.fnt", 0, 0, false);
    int const labelWidth = label->getWidth();
    ASSERT_GT(labelWidth, 0);
    // Left piece 16, the label, right piece 16; as high as the left piece.
    EXPECT_EQ(pointer->getWidth(), 16 + labelWidth + 16);
    EXPECT_EQ(pointer->getHeight(), 16);
    auto const& texture = pointer->getPlateTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getName(), "QUESTPOINTER");
    ASSERT_TRUE(pointer->getPlate());
    EXPECT_TRUE(pointer->getPlate()->isFlipY());
    // Four bytes per pixel, row after row: pixel (14, 8) starts at (8 * w + 14) * 4. The samples
    // are taken in row 8, the middle of the 16, away from the upper and lower edges.
    std::vector<std::uint8_t> const pixels = texture->readPixels();
    int const w = texture->getWidth();
    ASSERT_EQ(pixels.size(), std::size_t(w * 16 * 4));
    auto rgb = [&](int x, int y) {
        std::size_t const at = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
        return std::array<int, 3>{pixels[at], pixels[at + 1], pixels[at + 2]};
    };
    // The icon ends XY(10) before the left piece's right edge, over it.
    EXPECT_EQ(rgb(14, 8), guitest::pieceColor(1)) << "left piece";
    // The left piece is 16 wide, so the icon ends at x = 6: x = 2 falls on the icon and x = 14 on
    // the bare left piece.
    EXPECT_EQ(rgb(2, 8), guitest::pieceColor(8)) << "the icon is drawn over the left piece";
    // The label's glyphs in the plate's text colour over the stretched centre.
    EXPECT_EQ(rgb(17, 8)[0], 32);
    EXPECT_EQ(rgb(17, 8)[1], 16);
    // The right piece starts XY(4) inside the centre's end.
    EXPECT_EQ(rgb(w - 4, 8), guitest::pieceColor(9)) << "right piece";
}

TEST_F(ActionPointerTest, TaskPointerFadesInStaysFadesOutAndCloses) {
    auto pointer = TaskListActionPointer::taskListActionPointer();
    pointer->showPointer(1, "", "AB", 10);
    ASSERT_TRUE(pointer->getPlate());
    // Returns -1 once the plate is gone, so a closed pointer cannot pass for a fully transparent
    // one.
    auto opacityAfter = [&](float dt) {
        pointer->clientUpdate(dt);
        return pointer->getPlate() ? int(pointer->getPlate()->getOpacity()) : -1;
    };
    // A frame draws the opacity of the time before its own step: the first half second still shows
    // 0, and the second shows half of 255, cut to 127. The fade out mirrors this in the last
    // second.
    EXPECT_EQ(opacityAfter(0.5f), 0) << "at 0 s";
    EXPECT_EQ(opacityAfter(0.5f), 127) << "at 0.5 s";
    for (int i = 2; i < 18; ++i) EXPECT_EQ(opacityAfter(0.5f), 255) << "from 1 s to 9 s";
    EXPECT_EQ(opacityAfter(0.5f), 255) << "at 9 s";
    EXPECT_EQ(opacityAfter(0.5f), 127) << "at 9.5 s";
    // Twenty frames of 0.5 s land exactly on the end, and that leaves the pointer open. It takes a
    // frame that goes past the end to close it.
    EXPECT_TRUE(pointer->isOpen()) << "10 s are not over yet";
    pointer->clientUpdate(0.5f);
    EXPECT_FALSE(pointer->isOpen());
    EXPECT_FALSE(pointer->getPlate());
    EXPECT_EQ(pointer->getRemaining(), 0);

    pointer->showPointer(2, "", "AB", 0);
    ASSERT_TRUE(pointer->isOpen());
    // Keeps a hold on the plate, because the pointer lets go of it in the very frame whose opacity
    // is checked.
    auto plate = pointer->getPlate();
    pointer->clientUpdate(1.0f / 30);
    EXPECT_EQ(plate->getOpacity(), 255) << "a zero duration is opaque";
    EXPECT_FALSE(pointer->isOpen()) << "and closes on its first frame";
}

TEST_F(ActionPointerTest, TaskPointerWithoutItsArtClosesWhenItsTimeIsOver) {
    auto& frames = engine::SpriteFrameCache::shared();
    // Without these three pieces no plate can be drawn, but the clock must run all the same, or
    // the pointer would stay open for good.
    for (char const* name : {"actionLeft.png", "taskPanelCenter.png", "taskPanelRight.png"})
        frames.removeSpriteFrameByName(std::string("static/data/gui/follow/") + name);
    auto pointer = TaskListActionPointer::taskListActionPointer();
    pointer->showPointer(4, "", "AB", 2);
    ASSERT_FALSE(pointer->getPlate()) << "no art, nothing drawn";
    EXPECT_TRUE(pointer->isOpen());
    pointer->clientUpdate(1.5f);
    EXPECT_TRUE(pointer->isOpen());
    // This makes 2.5 s against a duration of 2, and the remaining time ends at 0 rather than at
    // -0.5.
    pointer->clientUpdate(1.0f);
    EXPECT_FALSE(pointer->isOpen());
    EXPECT_EQ(pointer->getRemaining(), 0);
}

// A main GUI that is in a fight until told otherwise.
struct FightRoot : GUIRoot {
    // The tests need only the fight flag from this root, so it offers no frame and ignores hints.
    GUIFrame* rootFrame() override { return nullptr; }
    bool isFightMode() const override { return fight; }
    int showAltForWidget(GUIWidget*, EventData const&) override { return 0; }
    void hideAltForWidget(int) override {}
    bool fight = true;
};

TEST_F(ActionPointerTest, TaskPointerShownInAFightOpensAfterIt) {
    auto root = std::make_shared<FightRoot>();
    GUIRoot::install(root);
    auto pointer = TaskListActionPointer::taskListActionPointer();
    pointer->setSoundForAction(EvtWidgetOpened, "sounds/quest.mp3");
    pointer->showPointer(3, "", "AB", 2);
    EXPECT_FALSE(pointer->isOpen());
    // The duration is already stored while the pointer waits, so the full 2 s are still there when
    // it opens.
    float const before = pointer->getRemaining();
    pointer->clientUpdate(0.5f);
    EXPECT_EQ(pointer->getRemaining(), before) << "no clock while closed";
    // The flag has to fall before the event goes out, since the pointer opens in answer to that
    // event. dispatchEvent delivers it at once, so no queue has to be drained before the check.
    root->fight = false;
    Model::sharedInstance()->dispatchEvent(EvtGuiState, {{"state", 4}});
    EXPECT_TRUE(pointer->isOpen());
    // The root is global and would otherwise stay in its fight role for later tests. The checks
    // above are EXPECT and not ASSERT, so a failed one still lets the test reach this line.
    GUIRoot::install({});
}

} // namespace
