// The check box: taps flip it, the caption's colour follows the state, one
// caption across setText calls, the box's side, its widths and opacity, and
// the login box's mark and green caption drawn on GL.
#include "gui/controls/ContainersTestSupport.h"
#include "gui/controls/GUICheckBox.h"

namespace {

class CheckBoxTest : public guitest::ContainersTest {
protected:
    std::shared_ptr<GUICheckBox>
    box(std::string const& skin = "static/data/gui/tilesets/login/back_gray") {
        auto b = Morvik::create<GUICheckBox>(skin, "static/data/gui/icons/checkBigIcon.png");
        root->addWidget(b);
        return b;
    }
};

TEST_F(CheckBoxTest, TapsFlipTheStateAndTheMark) {
    auto b = box();
    EXPECT_FALSE(b->isChecked());
    EXPECT_FALSE(b->getCheckMark()->getIsVisible());
    tap(*b);
    EXPECT_TRUE(b->isChecked());
    EXPECT_TRUE(b->getCheckMark()->getIsVisible());
    tap(*b);
    EXPECT_FALSE(b->isChecked());
    EXPECT_FALSE(b->getCheckMark()->getIsVisible());
    // The box is a square of the skin's height.
    EXPECT_EQ(b->getBox()->getWidth(), 48);
    EXPECT_EQ(b->getBox()->getHeight(), 48);
    ASSERT_TRUE(b->getBoxSkin());
}

TEST_F(CheckBoxTest, CaptionColourFollowsTheState) {
    auto b = box();
    EXPECT_EQ(b->fullWidth(), b->getCheckMark()->getWidth());
    b->setText("AB", "static/data/font/normal.fnt");
    auto const label = b->getLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(b->fullWidth(),
              int(float(b->getCheckMark()->getWidth()) + XY(10) + float(label->getWidth())));
    EXPECT_EQ(label->getX(), int(float(b->getCheckMark()->getWidth()) + XY(10)));
    EXPECT_EQ(label->getY(), b->getCheckMark()->getHeight() / 2);

    b->setTextColorNormal({1, 2, 3});
    EXPECT_EQ(label->getColor().b, 3);
    b->setChecked(true);
    EXPECT_EQ(label->getColor(), (engine::Color3B{255, 255, 255}));
    b->setTextColorChecked({9, 8, 7});
    EXPECT_EQ(label->getColor().r, 9);
    // The same state again changes nothing, not even a colour set by hand.
    label->setColor({50, 50, 50});
    b->setChecked(true);
    EXPECT_EQ(label->getColor().r, 50);
    b->toggle();
    EXPECT_EQ(label->getColor().b, 3);

    // A second setText keeps the caption and its font.
    b->setText("ABCD", "static/data/font/small_gradient.fnt");
    EXPECT_EQ(b->getLabel(), label);
    EXPECT_EQ(label->getString(), "ABCD");
    EXPECT_EQ(label->getFontFile(), "static/data/font/normal.fnt");

    b->setOpacity(100);
    EXPECT_EQ(b->getBoxSkin()->getOpacity(), 100);
    EXPECT_EQ(b->getCheckMark()->getOpacity(), 100);
    EXPECT_EQ(label->getOpacity(), 100);
    b->setCheckboxScale(2);
    EXPECT_EQ(b->getCheckMark()->getWidth(), 32);
    EXPECT_EQ(b->getBox()->getWidth(), 48);
}

TEST_F(CheckBoxTest, WithoutASkinTheBoxIsTheMarksSquare) {
    auto b = box("");
    EXPECT_EQ(b->getBox()->getWidth(), b->getCheckMark()->getHeight());
    EXPECT_EQ(b->getBox()->getHeight(), b->getCheckMark()->getHeight());
}

TEST_F(CheckBoxTest, LoginBoxShowsItsMarkAndAGreenCaptionWhenTapped) {
    setViewScale(1);
    auto b = Morvik::create<GUICheckBox>(GUICheckBox::LoginTag{});
    root->addWidget(b);
    b->setText("OK", "");
    auto const& label = *b->getLabel();
    EXPECT_EQ(label.getFontFile(), "static/data/font/normal.fnt");
    tap(*b);
    EXPECT_TRUE(b->isChecked());
    EXPECT_TRUE(b->getCheckMark()->getIsVisible());
    EXPECT_EQ(label.getColor(), (engine::Color3B{0, 204, 0}));
    auto f = frame();
    // The glyphs are white blocks filling the top of the line: just inside
    // the caption's top-left corner shows the colour. (The font table keeps
    // the bitmap scale of the process's first label, so the size varies.)
    int const gx = b->getLeft() + label.getLeft() + 1;
    int const gy = b->getBottom() + label.getTop() - 1;
    EXPECT_TRUE(gltest::rgbIs(f, gx, gy, {0, 204, 0, 255}, 2));
    // The mark: the body piece's colour, inside the box.
    auto const& mark = *b->getCheckMark();
    engine::Point const m =
        mark.convertToWorldSpace({float(mark.getWidth() / 2), float(mark.getHeight() / 2)});
    auto const c = guitest::pieceColor(5);
    EXPECT_TRUE(gltest::rgbIs(f, int(m.x), int(m.y), {c[0], c[1], c[2], 255}, 2));
}

} // namespace
