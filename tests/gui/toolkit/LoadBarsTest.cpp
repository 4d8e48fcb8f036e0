// The durability and belt load bars: shares in 64 bits, their texts and the
// belt line giving up its labels when it gets short.
#include "gui/toolkit/LoadBars.h"
#include "gui/controls/ControlsTestSupport.h"

#include <climits>

namespace {

using guitest::ControlsTest;

// The belt writes in the small font: digits, ':' and space, 6 pixels each,
// on the package's test font picture.
class LoadBarsTest : public ControlsTest {
protected:
    // The base SetUp runs first, and the font file is written before a test creates any belt,
    // since the labels are measured with it.
    void SetUp() override {
        ControlsTest::SetUp();
        if (IsSkipped()) return;
        std::string fnt = "info face=\"Small\" size=10\ncommon lineHeight=10 base=8 scaleW=32 "
                          "scaleH=8 pages=1 packed=0\npage id=0 file=\"font.png\"\n";
        // Each character is written by its code, so '0' becomes id 48. Characters outside this
        // list have no glyph and add no width.
        for (char c : std::string("0123456789: "))
            fnt += "char id=" + std::to_string(int(c)) +
                   " x=0 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before the test body runs.
        std::ofstream(std::filesystem::path(engine::FileUtils::shared().getPackagePath()) /
                      "assets/static/data/font/small.fnt")
            << fnt;
    }
};

// 30,000,000 × 100 is 3,000,000,000, which does not fit in 32 bits. INT_MAX of 1 would be far
// above the int range and is held at INT_MAX. A maximum of 0 gives 0, and a negative share stays
// negative, as limiting to 0..100 is left to the bars.
TEST_F(LoadBarsTest, PercentIsComputedIn64Bits) {
    struct Case {
        long long current, maximum;
        int percent;
    } const cases[] = {
        {30, 60, 50},  {3, 12, 25}, {30'000'000, 40'000'000, 75}, {INT_MAX, INT_MAX, 100},
        {-5, 10, -50}, {5, 0, 0},   {INT_MAX, 1, INT_MAX}};
    for (auto const& c : cases)
        EXPECT_EQ(LoadBars::percent(c.current, c.maximum), c.percent)
            << c.current << "/" << c.maximum;
}

TEST_F(LoadBarsTest, DurabilityShowsShareScaleAndBoldFigures) {
    auto widget = GUIDurabilityWidget::createDurabilityWidget("Меч", 200,
                                                              "static/data/font/normal.fnt", false);
    EXPECT_EQ(widget->getDurabilityTextLabel(), "Прочность: <b>0/0</b>");
    EXPECT_EQ(widget->getMaximumLabel()->getString(), "0");
    EXPECT_EQ(widget->getBar()->getProgress(), 0);

    widget->setData(30, 60);
    EXPECT_EQ(widget->getBar()->getProgress(), 50);
    EXPECT_EQ(widget->getTextView()->getText(), "Прочность: <b>30/60</b>");
    EXPECT_EQ(widget->getMaximumLabel()->getString(), "60");

    widget->setData(30'000'000, 40'000'000);
    EXPECT_EQ(widget->getBar()->getProgress(), 75) << "current × 100 does not overflow";
    // 80 of 60 is 133 percent, which the bar limits to 100.
    widget->setData(80, 60);
    EXPECT_EQ(widget->getBar()->getProgress(), 100);
    // The bar must stand at a value other than 0 before this call, otherwise keeping it could not
    // be told from resetting it. The texts still follow the new figures.
    widget->setData(5, 0);
    EXPECT_EQ(widget->getBar()->getProgress(), 100) << "a maximum of 0 keeps the bar";
    EXPECT_EQ(widget->getTextView()->getText(), "Прочность: <b>5/0</b>");
    EXPECT_EQ(widget->getMaximumLabel()->getString(), "0");
    // The share is -30 percent: the bar stops at 0 while the text keeps the negative figure.
    widget->setData(-3, 10);
    EXPECT_EQ(widget->getTextView()->getText(), "Прочность: <b>-3/10</b>");
    EXPECT_EQ(widget->getBar()->getProgress(), 0);
}

TEST_F(LoadBarsTest, BeltShowsLoadAndGivesUpItsLabelsWhenShort) {
    auto belt = GUIBeltProgress::beltProgress();
    EXPECT_EQ(belt->getCaption()->getString(), " занято ");
    EXPECT_EQ(belt->getValue()->getString(), " 00:00 ");
    EXPECT_EQ(belt->getBar()->getProgress(), 50);
    belt->setLength(600);
    belt->refreshBeltProgress(3, 12);
    EXPECT_EQ(belt->getBar()->getProgress(), 25);
    EXPECT_EQ(belt->getValue()->getString(), " 3:12 ");
    EXPECT_TRUE(belt->getValue()->getIsVisible());
    // The whole call is dropped, text included, unlike the durability widget, which still updates
    // its texts for a maximum of 0.
    belt->refreshBeltProgress(7, 0);
    EXPECT_EQ(belt->getValue()->getString(), " 3:12 ") << "capacity 0 is ignored";
    EXPECT_EQ(belt->getBar()->getProgress(), 25);

    // Measured after the refresh, because " 3:12 " is one character shorter than the initial "
    // 00:00 ".
    int const caption = belt->getCaption()->getWidth(), value = belt->getValue()->getWidth();
    ASSERT_GT(value, int(XY(4))) << "the caption stays while the value gives up enough";
    // The sum is cut to whole pixels, so the checks use one pixel more and two pixels less instead
    // of the exact edge.
    int const room = int(XY(80) + XY(4)) + caption + value; // the bar just fits
    belt->setLength(float(room + 1));
    EXPECT_TRUE(belt->getValue()->getIsVisible());
    EXPECT_TRUE(belt->getCaption()->getIsVisible());
    EXPECT_EQ(belt->getBar()->getX(), caption);
    // Two pixels short, only the value is hidden, since the width it frees is enough for the bar.
    belt->setLength(float(room - 2));
    EXPECT_FALSE(belt->getValue()->getIsVisible());
    EXPECT_TRUE(belt->getCaption()->getIsVisible());
    // This is less than the bar's own 80 units, so both labels go and the bar starts at the 4-unit
    // margin instead of after the caption.
    belt->setLength(float(int(XY(80))) - 20);
    EXPECT_FALSE(belt->getValue()->getIsVisible());
    EXPECT_FALSE(belt->getCaption()->getIsVisible());
    EXPECT_EQ(belt->getBar()->getX(), int(XY(4)));
    // Hiding is not permanent: visibility is decided again from the new length.
    belt->setLength(float(room + 10));
    EXPECT_TRUE(belt->getValue()->getIsVisible());
    EXPECT_TRUE(belt->getCaption()->getIsVisible());
}

TEST_F(LoadBarsTest, TheBlanksAroundTheBeltsTextsKeepTheirRoom) {
    auto belt = GUIBeltProgress::beltProgress();
    belt->setLength(600);
    belt->refreshBeltProgress(3, 12);
    // Every character of the small font moves the pen 6 pixels; the Cyrillic
    // word has no glyphs there, so the caption is its two blanks.
    auto const wide = [](std::string const& text) {
        return GUILabel::labelWithString(text, "static/data/font/small.fnt", 0, 0, false)
            ->getWidth();
    };
    // Digits replace the blanks because they advance the pen equally. If the label trimmed its
    // outer blanks, it would come out narrower than these six digits.
    EXPECT_EQ(belt->getValue()->getWidth(), wide("03:120")) << "\" 3:12 \" is six wide";
    EXPECT_EQ(belt->getCaption()->getWidth(), wide("00"));
    EXPECT_EQ(belt->getBar()->getX(), belt->getCaption()->getWidth())
        << "the bar starts after the caption's closing blank";
}

} // namespace
