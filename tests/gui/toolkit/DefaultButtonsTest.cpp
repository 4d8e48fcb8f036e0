// The standard buttons and checkboxes: the window button's pressed colour on
// skin and label drawn on GL, a huge button's label kept while pressed, the
// checkbox factories' state and pictures, and outside text shown as written.
#include "gui/toolkit/DefaultButtons.h"
#include "gui/richtext/RichTextTestSupport.h"
#include "gui/toolkit/ToolkitTestSupport.h"

#include <vector>

namespace {

namespace DB = Gui::Default::Button;

class DefaultButtonsTest : public guitest::ToolkitTest {};

TEST_F(DefaultButtonsTest, WindowButtonDarkensSkinAndLabelWhilePressed) {
    // The empty braces leave the click handler out, since the test sets the touched state
    // directly.
    auto button = DB::createWindowGuiButtonFrame("AB", {});
    ASSERT_TRUE(button->getLabel() && button->getLabel()->getTextNode());
    // The height is the skin's, the width the label's plus the margins.
    EXPECT_EQ(button->getHeight(), 48);
    // XY(20) is cut to an integer before it is doubled. Doubling first could give a different
    // width if the scaled value had a fraction.
    EXPECT_EQ(button->getWidth(), button->getLabel()->getWidth() + 2 * int(XY(20)));
    scene->addChild(button);
    button->setIsTouched(true);
    auto const& label = *button->getLabel();
    // White at 255 falls to 191, about three quarters. Label and skin are checked apart because
    // each holds its own colour.
    EXPECT_EQ(label.getColor().r, 191);
    EXPECT_EQ(button->getTileset(0)->getColor().g, 191);
    // The label's glyphs are white blocks: drawn at 191 while pressed.
    auto f = frame();
    // The label's position counts from the button's corner, so both offsets are added. One pixel
    // in from the left and half the label's height up lands inside the first glyph.
    int const gx = button->getLeft() + label.getLeft() + 1;
    int const gy = button->getBottom() + label.getBottom() + label.getHeight() / 2;
    EXPECT_TRUE(gltest::rgbIs(f, gx, gy, {191, 191, 191, 255}, 2));
    button->setIsTouched(false);
    // A frame holds the pixels of the moment it was taken, so the released state needs a new one.
    f = frame();
    EXPECT_TRUE(gltest::rgbIs(f, gx, gy, {255, 255, 255, 255}, 2));
    EXPECT_EQ(button->getTileset(0)->getColor().r, 255);
}

TEST_F(DefaultButtonsTest, HugeButtonKeepsItsLabelColourAndSetTextChangesOnlyTheText) {
    auto button = DB::createHugeGuiButtonFrame("GO", {});
    // A huge button carries two skins and swaps them when touched: set 0 is hidden and set 1
    // shown, while the label stays at 255.
    ASSERT_TRUE(button->getTileset(1));
    button->setIsTouched(true);
    EXPECT_EQ(button->getLabel()->getColor().r, 255);
    EXPECT_FALSE(button->getTileset(0)->getIsVisible());
    // The text changes while the button is still held, so the pressed skin must survive setText.
    button->setText("STOP");
    EXPECT_EQ(button->getLabel()->getString(), "STOP");
    EXPECT_TRUE(button->getTileset(1)->getIsVisible());
}

TEST_F(DefaultButtonsTest, CheckboxStateCallbackAndPictures) {
    // The callback captures this vector by reference, so it is declared before the box and
    // outlives it.
    std::vector<bool> log;
    auto box = DB::Detail::createThinCheckboxFrame2(
        "TICK", [&](bool v) { log.push_back(v); },
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_",
        "static/data/gui/buttons/check_box_check_green.png",
        "static/data/gui/buttons/check_box_yellow_normal.png",
        "static/data/gui/buttons/check_box_yellow_pressed.png", std::nullopt);
    // The factory already reports the starting state, so an owner hears false once before anyone
    // touches the box.
    EXPECT_EQ(log, (std::vector<bool>{false}));
    EXPECT_EQ(box->getHeight(), 48);
    auto boxFrame = std::dynamic_pointer_cast<GUIFrame>(box->getWidget(0));
    ASSERT_TRUE(boxFrame);
    // Child 0 of the box frame is the box picture and child 1 the check mark, which is the part
    // that shows and hides.
    auto mark = boxFrame->getWidget(1);
    EXPECT_FALSE(mark->getIsVisible());
    box->setIsChecked(true);
    EXPECT_EQ(log, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mark->getIsVisible());
    // Checking also brings up the second skin, so the ticked look is more than the mark.
    EXPECT_TRUE(box->getTileset(1)->getIsVisible());

    // Without a check mark the two box pictures swap.
    auto custom = DB::createThinCheckboxWithCustomCheckAndColorFrame(
        "static/data/gui/buttons/check_box_yellow_normal.png",
        "static/data/gui/buttons/check_box_yellow_pressed.png", "X");
    auto pair = std::dynamic_pointer_cast<GUIFrame>(custom->getWidget(0));
    ASSERT_TRUE(pair);
    EXPECT_TRUE(pair->getWidget(0)->getIsVisible());
    EXPECT_FALSE(pair->getWidget(1)->getIsVisible());
    custom->setIsChecked(true);
    EXPECT_FALSE(pair->getWidget(0)->getIsVisible());
    EXPECT_TRUE(pair->getWidget(1)->getIsVisible());

    // The float width is truncated, not rounded: 120.9 gives 120.
    EXPECT_EQ(DB::createThinCheckboxFrame("A", 120.9f)->getWidth(), 120);
}

TEST_F(DefaultButtonsTest, EscapedOutsideTextShowsAsWritten) {
    std::string const nick = "<b>Bob</b> & \"co\"";
    // Escaping and then reading as plain text must give back the same string, tags, ampersand and
    // quotes included.
    EXPECT_EQ(RichText::plainText(RichText::escape(nick)), nick);
    // Unescaped, the b tags are taken as markup and vanish, while the lone ampersand and the
    // quotes come through.
    EXPECT_EQ(RichText::plainText(nick), "Bob & \"co\"");
    // The button reads its text as markup, so a name from outside is escaped before it is joined
    // to the caption.
    auto button = DB::createThinButtonFrame("HI " + RichText::escape(nick));
    auto view = std::dynamic_pointer_cast<GUIRichTextView>(button->getWidget(0));
    ASSERT_TRUE(view);
    EXPECT_EQ(richtexttest::shown(*view), "HI " + nick);
    auto const labels = richtexttest::labels(*view);
    ASSERT_FALSE(labels.empty());
    // The last label belongs to the end of the name, so the title colour there shows that nothing
    // in the name restyled the text.
    EXPECT_EQ(labels.back()->getColor().r, Gui::Default::Color("title").r);
}

} // namespace
