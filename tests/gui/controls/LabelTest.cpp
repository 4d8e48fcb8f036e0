// GUILabel and GUILabelWithCurssor over the test bitmap font (6-pixel glyphs,
// 10-pixel lines) and a DejaVu TrueType face: size from the label scale, the
// same text as a no-op, the single-line cut, Evt 14 for TrueType labels only,
// the caret blink and the selection rectangles.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUILabel.h"

#include "app/bus/Model.h"

namespace {

using guitest::ControlsTest;
using Fill = GUILabelWithCurssor::Fill;

constexpr char const* kFont = "static/data/font/normal.fnt";

class LabelTest : public ControlsTest {};

TEST_F(LabelTest, SizeIsTheEngineSizeTimesTheLabelScaleTruncated) {
    // The font table is filled once per process: the bitmap scale is the
    // XY(1.1) of that moment, 1.1 at the fixture's view scale.
    float const scale = FontConfig(kFont).getFontInfo().size;
    ASSERT_FLOAT_EQ(scale, 1.1f);
    auto label = GUILabel::labelWithString("ABC", kFont, 0, 0, false);
    ASSERT_TRUE(label->getBitmapLabel());
    EXPECT_FLOAT_EQ(label->getLabelScale(), scale);
    EXPECT_EQ(label->getWidth(), 19); // 18 × 1.1 = 19.8
    EXPECT_EQ(label->getHeight(), 11);
    EXPECT_EQ(label->getLineHeight(), 11);
    EXPECT_EQ(label->getStringHeight("ABC ABC", 20), 22);
    label->setLabelScale(1.25f);
    EXPECT_EQ(label->getWidth(), 22); // 22.5
    EXPECT_EQ(label->getHeight(), 12);
}

TEST_F(LabelTest, TheSameTextAgainChangesNothing) {
    auto label = GUILabel::labelWithString("ABC", kFont, 0, 0, false);
    label->actionQueue.clear();
    label->setString("ABC");
    EXPECT_TRUE(label->actionQueue.empty()) << "no resize was announced";
    label->setString("ABCD");
    EXPECT_EQ(label->getWidth(), 26);
    EXPECT_FALSE(label->actionQueue.empty());
}

TEST_F(LabelTest, SingleLineCutEndsInDotsOnlyPastThreeCharacters) {
    struct Case {
        char const* text;
        int width;
        bool singleLine;
        wchar_t const* shown;
    };
    // Wrap widths are the line width over the label scale 1.1: 33 → 30
    // (five glyphs), 21 → 19 (three glyphs).
    Case const cases[] = {
        {"ABCDEFGH", 33, true, L"AB..."},
        {"ABCDEFGH", 21, true, L"ABC"},
        {"ABCDEFGH", 0, true, L"ABCDEFGH"},
        {"ABCD EFGH", 33, false, L"ABCD EFGH"},
    };
    for (Case const& c : cases) {
        auto label = GUILabel::labelWithString(c.text, kFont, c.width, 0, c.singleLine);
        EXPECT_EQ(label->getWString(), c.shown) << c.text << " at " << c.width;
    }
    auto wrapped = GUILabel::labelWithString("ABCD EFGH", kFont, 33, 0, false);
    EXPECT_EQ(wrapped->getHeight(), 22) << "two lines";
}

TEST_F(LabelTest, TrueTypeLabelsAloneFollowTexturesRestored) {
    auto ttf = GUILabel::labelWithStringEx("Hi", kFont, -5, 0, false, true, 0);
    ASSERT_TRUE(ttf->getTrueTypeLabel()) << "DejaVu stands in for the faces";
    EXPECT_FALSE(ttf->getBitmapLabel());
    EXPECT_FLOAT_EQ(ttf->getTrueTypeLabel()->getPointSize(), FontConfig(kFont).getFontInfo().size);
    EXPECT_GT(ttf->getWidth(), 0);
    auto bitmap = GUILabel::labelWithStringEx("HI", kFont, 0, 0, false, false, 0);

    auto subscribedTo14 = [](GUILabel const& l) {
        for (auto const& [evt, dispatcher] : l.subscriptions())
            if (evt == EvtTexturesRestored && dispatcher == Model::sharedInstance().get())
                return true;
        return false;
    };
    EXPECT_TRUE(subscribedTo14(*ttf));
    EXPECT_FALSE(subscribedTo14(*bitmap));
    auto before = ttf->getTrueTypeLabel()->getTexture();
    Model::sharedInstance()->dispatchEvent(EvtTexturesRestored, {});
    EXPECT_TRUE(ttf->getTrueTypeLabel()->getTexture());
    EXPECT_EQ(ttf->getString(), "Hi");
    (void)before;
}

TEST_F(LabelTest, CaretShowsInTheFirstHalfOfEverySecond) {
    auto label = GUILabelWithCurssor::curssorLabelWithString("ABC", kFont, 0, 0, false, false, 0);
    EXPECT_TRUE(label->caretFills().empty());
    label->clientUpdate(0.3f);
    EXPECT_EQ(label->getBlinkTime(), 0) << "no caret, no clock";

    label->setDrawCurssor(2);
    EXPECT_EQ(label->caretFills(), (std::vector<Fill>{{13, 0, 2, 11}}));
    label->clientUpdate(0.6f);
    EXPECT_TRUE(label->caretFills().empty());
    label->clientUpdate(0.5f); // past 1 s: back to 0
    EXPECT_FALSE(label->caretFills().empty());
    label->setDrawCurssor(-1);
    EXPECT_TRUE(label->caretFills().empty());
}

TEST_F(LabelTest, SelectionFillsOneTwoOrThreeRectangles) {
    // "AAA BBB CCC" wrapped at 3 glyphs: one word per line, lines 11 high.
    auto label =
        GUILabelWithCurssor::curssorLabelWithString("AAA BBB CCC", kFont, 21, 0, false, false, 0);
    ASSERT_EQ(label->getHeight(), 33);
    struct Case {
        int caret, selection;
        std::size_t fills;
    };
    for (Case c : {Case{1, 1, 0}, Case{0, 2, 1}, Case{1, 5, 2}, Case{1, 9, 3}}) {
        label->setDrawCurssor(c.caret);
        label->selectRegion(0, c.selection);
        EXPECT_EQ(label->selectionFills().size(), c.fills) << c.caret << "–" << c.selection;
    }
    label->setDrawCurssor(0);
    label->selectRegion(0, 2);
    EXPECT_EQ(label->selectionFills(), (std::vector<Fill>{{0, 22, 14, 11}}));
    label->setString("AAA BBB CCC");
    EXPECT_EQ(label->getSelectionPlace(), 2) << "the same text keeps the selection";
    label->setString("AAA");
    EXPECT_EQ(label->getSelectionPlace(), -1);
}

} // namespace
