// Labels: a small .fnt with its page PNG in a temporary folder laid out,
// wrapped, cut with "...", caret places mapped and drawn; .fnt data checked;
// the TrueType label rendering real pixels with DejaVu through FreeType.
#include "GLTestSupport.h"

#include "platform/render/RasterImage.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/BitmapFontLabel.h"
#include "platform/text/TrueTypeFaces.h"
#include "platform/text/TrueTypeLabel.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

using engine::BitmapFont;
using engine::BitmapFontLabel;
using engine::Point;
using engine::Size;
using gltest::pixelIs;

namespace {

// Line height 10; A to D 6 wide and 8 high, advance 6; '.' 3 wide, advance
// 3; space advance 4, no picture.
constexpr char const* kFont = R"(info face="Test" size=10
common lineHeight=10 base=8 scaleW=32 scaleH=8 pages=1 packed=0
page id=0 file="test.png"
chars count=6
char id=65 x=0 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15
char id=66 x=6 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15
char id=67 x=12 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15
char id=68 x=18 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15
char id=46 x=24 y=0 width=3 height=8 xoffset=0 yoffset=0 xadvance=3 page=0 chnl=15
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15
kerning first=65 second=66 amount=0
)";

// Each test gets its font as real files, because labels are created from a path. The process id in
// the folder's name keeps test processes running side by side apart.
struct LabelTest : gltest::GLTest {
    void SetUp() override {
        gltest::GLTest::SetUp();
        if (IsSkipped()) return;
        dir =
            std::filesystem::temp_directory_path() / ("morvik_label_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "test.fnt") << kFont;
        // The page is opaque white all over, so a drawn glyph is a solid box in the label's own
        // colour and tests can check single pixels.
        gltest::Bytes png = gltest::encodePng(32, 8, 4, gltest::Bytes(32 * 8 * 4, 255));
        std::ofstream(dir / "test.png", std::ios::binary)
            .write(reinterpret_cast<char const*>(png.data()), static_cast<long>(png.size()));
        fnt = (dir / "test.fnt").string();
    }
    void TearDown() override {
        // Each test in this process uses the same .fnt path, so fonts are purged here lest one
        // test be handed the font of another.
        BitmapFont::purgeCache();
        gltest::GLTest::TearDown();
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(dir, ignored);
    }
    // The check does not end the test, so a null label is still returned; a caller that must not
    // go on with one asserts for itself.
    std::shared_ptr<BitmapFontLabel> label(std::string const& text, int width = 0,
                                           int alignment = 0, bool singleLine = false) {
        auto l = BitmapFontLabel::create(text, fnt, width, alignment, singleLine);
        EXPECT_TRUE(l);
        return l;
    }
    std::filesystem::path dir;
    std::string fnt;
};

// Each byte becomes one wide character, so this is right for ASCII text only.
std::wstring w(char const* s) {
    return std::wstring(s, s + std::strlen(s));
}

} // namespace

// Widths are sums of advances: "AB CD" is 6 + 6 + 4 + 6 + 6 = 28. At width 14 it breaks at the
// space, and the space adds nothing to the line's 12. "ABCDABCD" at 14 holds two letters a line,
// since a third would reach 18, which gives four lines and a height of 40.
TEST_F(LabelTest, LaysOutWrapsAndCuts) {
    // In the last case 0xff can start no character, 0xc3 lacks its second byte and the last three
    // bytes encode a surrogate. The B after the broken 0xc3 must survive. Its literal is split
    // because a hex escape would otherwise take the B as another digit.
    struct Case {
        char const* text;
        int width;
        bool singleLine;
        char const* shown;
        Size size;
    } const cases[] = {
        {"AB", 0, false, "AB", {12, 10}},
        {"AB\nC", 0, false, "AB\nC", {12, 20}},
        {"AB CD", 0, false, "AB CD", {28, 10}},
        {"AB CD", 14, false, "AB CD", {12, 20}},       // wraps at the space
        {"ABCDABCD", 14, false, "ABCDABCD", {12, 40}}, // a long word breaks where it passes
        {"ABCDABCD", 0, true, "ABCDABCD", {48, 10}},   // width 0: never cut
        {"ABCDABCD", 20, true, "ABC", {18, 10}},       // cut, but only 3 long
        {"ABCDABCD", 26, true, "A...", {15, 10}},      // cut and ended in "..."
        {"ABCD", 24, true, "ABCD", {24, 10}},          // fits: not cut
        {"AB\nCD", 30, true, "AB", {12, 10}},          // one line only
        {"", 0, false, "", {0, 0}},
        {"A\xff\xc3"
         "B\xed\xa0\x80",
         0,
         false,
         "AB",
         {12, 10}}, // bad UTF-8 dropped
    };
    // Of the single-line cases, width 20 holds three letters (18) and a cut that short gets no
    // dots. Width 26 holds four (24), of which the last three give way to dots: 6 + 3 × 3 = 15.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        auto l = label(c.text, c.width, 0, c.singleLine);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->getWString(), w(c.shown));
        EXPECT_EQ(l->getContentSize(), c.size);
    }
    auto l = label("AB\nC");
    EXPECT_EQ(l->getLineHeight(), 10);
    // Spacing goes between lines, not after the last one: two lines make 10 + 2 + 10 = 22, while a
    // single line stays 10.
    l->setLineSpacing(2);
    EXPECT_EQ(l->getLineSpacing(), 2);
    EXPECT_EQ(l->getContentSize(), (Size{12, 22}));
    EXPECT_EQ(l->getStringHeight("AB CD", 14), 22);
    EXPECT_EQ(l->getStringHeight("AB CD", 0), 10);
    l->setString("ABCDABCD", 26, 0, true);
    // The wide string is what is shown after the cut; the plain string stays the text that was
    // set, so nothing typed is lost.
    EXPECT_EQ(l->getWString(), w("A..."));
    EXPECT_EQ(l->getString(), "ABCDABCD");
}

// The glyph quads of a label in its own space, page by page.
std::vector<std::vector<float>> drawnQuads(BitmapFontLabel const& l) {
    std::vector<std::vector<float>> out;
    for (auto const& page : l.getPages()) {
        std::vector<float>& corners = out.emplace_back();
        // The page's own position is added to each corner, so a label that moves a page and one
        // that rewrites its quads compare equal when they draw the same.
        Point const at = page->getPosition();
        // Each corner gives six numbers: place, texture place, and the first and last colour
        // bytes. Corners and quads keep their order, so a different drawing order counts as a
        // difference too.
        for (engine::Quad const& q : page->getQuads())
            for (auto const* v : {&q.bl, &q.br, &q.tl, &q.tr})
                corners.insert(corners.end(), {v->x + at.x, v->y + at.y, v->u, v->v,
                                               float(v->rgba[0]), float(v->rgba[3])});
    }
    return out;
}

TEST_F(LabelTest, TypingIntoALabelDrawsWhatTheWholeTextDraws) {
    // Keystrokes: appended at the end, put in and taken out at the start,
    // the middle and before a line break, a newline, words that move lines.
    struct Step {
        std::size_t at, erase;
        char const* insert;
    } const steps[] = {
        {0, 0, "A"},  {1, 0, "B"}, {2, 0, " "}, {3, 0, "C"}, {4, 0, "D"},  {5, 0, " "},
        {6, 0, "AB"}, {0, 0, "D"}, {4, 0, "C"}, {4, 1, ""},  {3, 0, "\n"}, {3, 1, ""},
        {2, 1, ""},   {0, 1, ""},  {7, 0, "."}, {8, 1, ""},  {0, 99, ""},
    };
    // Centred lines are the harder case: when the widest line changes, lines that were not edited
    // move sideways as well.
    for (int alignment : {0, 1}) {
        SCOPED_TRACE(alignment);
        auto typed = label("", 20, alignment);
        // The colour is set while the label is empty, so glyphs that come later must take it on.
        typed->setColor({255, 0, 0});
        std::string text;
        for (Step const& s : steps) {
            // The place is limited to the text's size because replace throws beyond it; a too
            // large erase count is cut by replace itself.
            text.replace(std::min(s.at, text.size()), s.erase, s.insert);
            SCOPED_TRACE(text);
            typed->setString(text);
            // A new label has no earlier layout to reuse, which makes it the reference for the one
            // edited step by step.
            auto whole = label(text, 20, alignment);
            whole->setColor({255, 0, 0});
            EXPECT_EQ(typed->getContentSize(), whole->getContentSize());
            EXPECT_EQ(drawnQuads(*typed), drawnQuads(*whole));
            // The loop includes the text's size, the caret place behind the last character.
            for (int place = 0; place <= int(text.size()); ++place)
                EXPECT_EQ(typed->caretPlaceToPosition(place), whole->caretPlaceToPosition(place));
        }
    }
    // Many lines, edits anywhere: the glyphs after an edit are the old ones,
    // moved by whole lines, and must be where a whole layout puts them.
    std::mt19937 random(58);
    // The space and the newline are in the alphabet so that edits also join, split and rewrap
    // lines. The generator's seed is fixed, so a failure comes back on each run.
    std::string const alphabet = "AB CD\n";
    std::string text;
    // At width 20 a word and its space take 16 and the next letter would reach 22, so each word
    // has its own line and the text starts with 60 lines.
    for (int i = 0; i < 30; ++i) text += "AB CD ";
    auto typed = label(text, 20, 0);
    for (int step = 0; step < 300; ++step) {
        // The place may equal the size, which appends. For an erase it is moved back by one, so
        // that a character is really taken out; an empty text can only grow.
        std::size_t const at = random() % (text.size() + 1);
        if (!text.empty() && random() % 3 == 0)
            text.erase(std::min(at, text.size() - 1), 1 + random() % 2);
        else
            text.insert(at, 1, alphabet[random() % alphabet.size()]);
        SCOPED_TRACE(text);
        typed->setString(text);
        // The first difference ends the test, since each later step builds on the same label's
        // state.
        ASSERT_EQ(drawnQuads(*typed), drawnQuads(*label(text, 20, 0)));
    }
}

// A short text's glyphs stand in its page's own room: a text that outgrows
// the room, put in at either end, and one that shrinks back into it draw
// what the whole text draws.
TEST_F(LabelTest, GlyphsOutgrowingTheirPagesRoomDrawTheSame) {
    // The label starts empty and is never made anew, so its page has to grow and shrink under the
    // same object.
    auto typed = label("");
    std::string text;
    for (int i = 0; i < 60; ++i) {
        // Even turns put the letter at the front, odd ones at the end: A, AB, CAB, CABD. A front
        // insert moves the glyphs already there, an append leaves them.
        text.insert(i % 2 ? text.size() : 0, 1, "ABCD"[i % 4]);
        typed->setString(text);
        ASSERT_EQ(drawnQuads(*typed), drawnQuads(*label(text))) << text;
    }
    // Taking out the middle byte shifts the second half each time. The loop ends after the empty
    // text has been compared too.
    while (!text.empty()) {
        text.erase(text.size() / 2, 1);
        typed->setString(text);
        ASSERT_EQ(drawnQuads(*typed), drawnQuads(*label(text))) << text;
    }
}

TEST_F(LabelTest, CaretPlacesAndPositionsMapBothWays) {
    auto l = label("AB\nCD");
    // Places count the newline, so 2 is behind B and 3 is before C. The y is the bottom of the
    // line, counted upwards: 10 for the first of two lines, 0 for the last. A place past the end
    // gives the end, and -1 gives the origin.
    struct Case {
        int place;
        Point position;
    } const cases[] = {
        {0, {0, 10}}, {1, {6, 10}}, {2, {12, 10}}, {3, {0, 0}},
        {5, {12, 0}}, {9, {12, 0}}, {-1, {0, 0}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(l->caretPlaceToPosition(c.place), c.position);
    }
    // The nearest caret in the line wins: between 6 and 12, an x of 7 gives place 1 and an x of 10
    // gives place 2.
    EXPECT_EQ(l->caretPositionToPlace({7, 15}), 1);
    EXPECT_EQ(l->caretPositionToPlace({-5, 15}), 0);
    EXPECT_EQ(l->caretPositionToPlace({10, 15}), 2);
    // Points outside go to the nearest line and end: far right on the last line is the text's end,
    // and far below still picks the last line, where an x of 4 is nearer to 6 than to 0.
    EXPECT_EQ(l->caretPositionToPlace({100, 2}), 5);
    EXPECT_EQ(l->caretPositionToPlace({4, -50}), 4);
    EXPECT_EQ(label("")->caretPositionToPlace({3, 3}), 0);

    // Centred and right-aligned lines start inside the widest one.
    EXPECT_EQ(label("AB\nABCD", 0, 1)->caretPlaceToPosition(0), (Point{6, 10}));
    // The widest line is 24 and "AB" is 12, so 12 are left over: all of it goes before a
    // right-aligned line, half of it before a centred one. The widest line itself starts at 0.
    EXPECT_EQ(label("AB\nABCD", 0, 2)->caretPlaceToPosition(0), (Point{12, 10}));
    EXPECT_EQ(label("AB\nABCD", 0, 2)->caretPlaceToPosition(3), (Point{0, 0}));
}

TEST_F(LabelTest, GlyphsDrawInTheLabelsColour) {
    auto l = label("AB\nC");
    l->setColor({255, 0, 0});
    l->setPosition({4, 4});
    scene->addChild(l);
    auto f = frame();
    // Line 0 spans y 10..20 in the label, its glyphs from 12 to 20.
    EXPECT_TRUE(pixelIs(f, 4 + 1, 4 + 13, {255, 0, 0, 255}));
    EXPECT_TRUE(pixelIs(f, 4 + 11, 4 + 19, {255, 0, 0, 255}));
    EXPECT_TRUE(pixelIs(f, 4 + 3, 4 + 3, {255, 0, 0, 255})); // "C"
    EXPECT_TRUE(pixelIs(f, 4 + 8, 4 + 3, {0, 0, 0, 255}));   // nothing after C
    EXPECT_TRUE(pixelIs(f, 4 + 3, 4 + 11, {0, 0, 0, 255}));  // the glyph's top gap
    // The pixel checked next is the first one from above, inside the A, so its going dark is due
    // to the opacity alone.
    l->setOpacity(0);
    EXPECT_TRUE(pixelIs(frame(), 5, 17, {0, 0, 0, 255}));
}

TEST(BitmapFontDataTest, FntFilesAreCheckedAsData) {
    std::string const common = "common lineHeight=10 base=8 scaleW=32 scaleH=8 pages=1\n";
    // There are two grades of failure. Without a usable common line there is no font at all; a bad
    // page or char line is dropped alone and the font stays, with no glyph or an empty page name.
    struct Case {
        std::string text;
        bool font;
        int glyphs; // of 'A'
        char const* page;
    } const cases[] = {
        {common + "page id=0 file=\"a.png\"\nchar id=65 x=0 y=0 width=6 height=8 xadvance=6\n",
         true, 1, "a.png"},
        {"page id=0 file=\"a.png\"\n", false, 0, ""},      // no common line
        {"common lineHeight=0 pages=1\n", false, 0, ""},   // no line height
        {"common lineHeight=10 pages=17\n", false, 0, ""}, // too many pages
        {"common lineHeight=99999999999999999999 pages=1\n", false, 0, ""},
        {common + "page id=1 file=\"a.png\"\n", true, 0, ""},    // no such page
        {common + "page id=0 file=\"../a.png\"\n", true, 0, ""}, // out of the folder
        {common + "page id=0 file=\"sub/a.png\"\n", true, 0, ""},
        {common + "char id=65 x=30 y=0 width=6 height=8\n", true, 0, ""}, // past scaleW
        {common + "char id=65 x=0 y=4 width=6 height=8\n", true, 0, ""},  // past scaleH
        {common + "char id=65 x=0 y=0 width=6 height=8 page=1\n", true, 0, ""},
        {common + "char id=65 x=-1 y=0 width=6 height=8\n", true, 0, ""},
        {common + "char id=65 x=1e3 y=0 width=6 height=8\n", true, 0, ""},
        {common + "chars count=2000000000\nchar id=65 x=0 y=0 width=1 height=1\n", true, 1, ""},
        {common + "char id=1114112 x=0 y=0 width=1 height=1\n", true, 0, ""},
        {common + "char id=65 x=0 y=0 width=6 height=8\nkerning first=65 second=-2 amount=1\n",
         true, 1, ""},
        {std::string("common lineHeight=10 pages=1\0char id=65", 39), true, 0, ""},
        // A second common line changes nothing: the page stays the only one.
        {common + "common lineHeight=10 scaleW=32 scaleH=8 pages=1\n"
                  "char id=65 x=0 y=0 width=6 height=8 page=0\n",
         true, 1, ""},
        {common + "common lineHeight=10 pages=4\nchar id=65 x=0 y=0 width=6 height=8 page=3\n",
         true, 0, ""},
    };
    // Glyph boxes must lie inside the declared page: x 30 + 6 = 36 passes 32, and y 4 + 8 = 12
    // passes 8. The character 1114112 is one past the last Unicode code point. The huge chars
    // count does no harm to the one glyph that follows it.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        auto font = BitmapFont::parse(c.text);
        ASSERT_EQ(static_cast<bool>(font), c.font);
        // A refused file has no font to ask, so only the refusal itself is checked.
        if (!font) continue;
        EXPECT_EQ(font->glyph(U'A') ? 1 : 0, c.glyphs);
        // Page 0 keeps its entry when its file name is refused, so at(0) must not throw and gives
        // an empty name.
        EXPECT_EQ(font->getPageFiles().at(0), c.page);
    }
}

TEST_F(LabelTest, GlyphsOutsideTheLoadedPageAreDropped) {
    // Parsing alone accepts these glyphs, because the file claims a page 32 wide; only the real
    // picture shows that some lie outside.
    auto font = BitmapFont::parse(kFont);
    ASSERT_TRUE(font);
    // A page picture smaller than the file says: C, D and '.' lie past it.
    gltest::Bytes rgba(12 * 8 * 4, 255);
    engine::RasterImage image;
    image.initWithImageData(rgba.data(), rgba.size(), engine::RasterImage::Format::RawData, 12, 8);
    // Setting the page's texture is what drops the glyphs, so it comes before the lookups. A
    // picture 12 wide holds A at 0 to 6 and B at 6 to 12, and nothing more.
    font->setPageTexture(0, engine::TextureCache::shared().addImage(image, "small"));
    EXPECT_TRUE(font->glyph(U'B'));
    EXPECT_FALSE(font->glyph(U'C'));
    EXPECT_FALSE(font->glyph(U'.'));
    auto l = BitmapFontLabel::createWithFont("ABCD", font);
    // A dropped glyph takes no room either: the width is that of A and B, 12 instead of 24.
    EXPECT_EQ(l->getContentSize(), (Size{12, 10}));
    EXPECT_FALSE(BitmapFontLabel::create("A", (dir / "missing.fnt").string()));
}

TEST_F(LabelTest, TheFaceMappingPointsAtInstalledDejaVuFiles) {
    auto& faces = engine::TrueTypeFaces::shared();
    for (char const* face :
         {"Arial-BoldMT", "TrebuchetMS", "TrebuchetMS-Bold", "Zapfino", "NoSuchFace"}) {
        SCOPED_TRACE(face);
        std::string path = faces.pathFor(face);
        EXPECT_NE(path.find("DejaVu"), std::string::npos);
        // The existence check makes a machine without the fonts fail here with the path, rather
        // than later in a rendering test.
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    // A face the mapping does not know gets the same file as Zapfino instead of an empty path.
    EXPECT_EQ(faces.pathFor("NoSuchFace"), faces.pathFor("Zapfino"));
    EXPECT_NE(faces.pathFor("Arial-BoldMT"), faces.pathFor("TrebuchetMS"));
}

TEST_F(LabelTest, ATrueTypeLabelRendersPixelsWithDejaVu) {
    auto l =
        engine::TrueTypeLabel::create("Hello", {0, 0}, 0, "Arial-BoldMT", 20, {0, 255, 0}, true);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->hasOutline());
    Size size = l->getContentSize();
    EXPECT_GT(size.width, 30);
    // Width 0 does not wrap, so the text is one line and as high as the line height.
    EXPECT_EQ(size.height, static_cast<float>(l->getLineHeight()));
    // With the anchor in the corner, the position is the label's lower left, which makes the text
    // start inside the small frame.
    l->setAnchorPoint({0, 0});
    l->setPosition({2, 20});
    scene->addChild(l);

    auto countLit = [&](engine::FramePixels const& f) {
        int lit = 0;
        for (int y = 0; y < gltest::kFrame; ++y)
            for (int x = 0; x < gltest::kFrame; ++x) {
                auto p = gltest::pixel(f, x, y);
                // Only strongly inked pixels count; the softened edges of glyphs are dimmer and
                // left out. Red and blue must stay low in each pixel, although the label reports
                // an outline.
                if (p[1] > 128 && p[0] < 40 && p[2] < 40) ++lit;
                EXPECT_TRUE(p[0] < 40 && p[2] < 40) << x << "," << y; // only green ink
            }
        return lit;
    };
    int lit = countLit(frame());
    EXPECT_GT(lit, 40);

    // After a context loss the texture is gone; Evt 14 renders it anew.
    ASSERT_TRUE(engine::GLContext::shared().simulateContextLoss());
    // The new context starts from GL's own defaults, so the director sets its state again before
    // the next frame is drawn.
    director.restoreGLDefaults();
    EXPECT_EQ(countLit(frame()), 0);
    // The event is handed to the label directly, without a dispatcher. The same count as before
    // shows that the same picture was rendered again.
    l->onEvent(EvtTexturesRestored, nullptr, {});
    EXPECT_EQ(countLit(frame()), lit);
}

// The label keeps each glyph it has drawn; what it draws must stay FreeType's
// own rendering of each glyph at its laid-out place, the first time and when
// drawn again from what it kept.
TEST_F(LabelTest, ATrueTypeLabelDrawsFreeTypesGlyphsAtTheirPlaces) {
    // The g stands three times, so a kept glyph is reused within one text. The escapes are two
    // letters of two bytes each, which makes bytes and characters differ in number.
    std::string const text = "gAg \xd0\xae\xd1\x8fg";
    int const pixels = 19;
    auto l = engine::TrueTypeLabel::create(text, {0, 0}, 0, "TrebuchetMS", float(pixels));
    ASSERT_TRUE(l);

    // The reference uses a library and face of its own, opened from the same file at the same
    // size, so it shares no state with the label.
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(
        FT_New_Face(lib, engine::TrueTypeFaces::shared().pathFor("TrebuchetMS").c_str(), 0, &face),
        0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels)), 0);
    // FreeType gives these metrics in 64ths of a pixel; the shift by 6 leaves whole pixels.
    int const ascender = int(face->size->metrics.ascender >> 6);

    // This builds the expected alpha of the whole texture from FreeType's bitmaps and the label's
    // layout, then compares it byte by byte with the texture read back. The layout and texture are
    // fetched anew on each call, since setString changes them.
    auto expectFreeTypesPixels = [&] {
        auto const& layout = l->getLayout();
        auto const& texture = *l->getTexture();
        int const w = texture.getPixelsWide(), h = texture.getPixelsHigh();
        std::vector<std::uint8_t> alpha(std::size_t(w) * std::size_t(h), 0);
        for (std::size_t i = 0; i < layout.text.size(); ++i) {
            if (layout.text[i] == U' ') continue;
            ASSERT_EQ(FT_Load_Char(face, layout.text[i], FT_LOAD_RENDER), 0);
            FT_Bitmap const& bm = face->glyph->bitmap;
            auto const& p = layout.places[i];
            // The layout counts upwards from the bottom and texture rows run downwards, so the
            // line's top edge is taken from the height.
            float top = float(h) - (layout.lineBottom(p.line) + layout.lineHeight);
            int x0 = int(std::lround(layout.lineStart(p.line) + p.x)) + face->glyph->bitmap_left;
            // bitmap_top is how far the glyph rises above the baseline. With an ascender of 18 and
            // a rise of 14, its first row lies 4 below the line's top.
            int y0 = int(std::lround(top)) + ascender - face->glyph->bitmap_top;
            for (int row = 0; row < int(bm.rows); ++row)
                for (int col = 0; col < int(bm.width); ++col) {
                    int x = x0 + col, y = y0 + row;
                    // Parts of a glyph that stick out of the texture are cut, as a negative left
                    // bearing on the first letter would be.
                    if (x < 0 || x >= w || y < 0 || y >= h) continue;
                    auto& a = alpha[std::size_t(y * w + x)];
                    // Neighbouring boxes may overlap, so the stronger ink wins; a plain copy would
                    // let an empty corner wipe out the glyph beside it. Rows are stepped by the
                    // pitch, which can be more than the width.
                    a = std::max(a, bm.buffer[row * bm.pitch + col]);
                }
        }
        gltest::Bytes drawn = gltest::readTexture(texture.getName(), w, h);
        int differ = 0, lit = 0;
        for (std::size_t i = 0; i < alpha.size(); ++i) {
            // The ink lies in the alpha alone, and red must be 255 even where nothing is drawn.
            differ += drawn[i * 4 + 3] != alpha[i] || drawn[i * 4] != 255;
            lit += alpha[i] > 128;
        }
        EXPECT_EQ(differ, 0);
        // Two empty pictures would also agree, so a least amount of ink is asked for.
        EXPECT_GT(lit, 60);
    };
    expectFreeTypesPixels();
    // The other text in between forces a new rendering, and the second pass then covers glyphs
    // drawn from what the label kept.
    l->setString("Ag");
    l->setString(text);
    expectFreeTypesPixels();
    // The face goes first, because closing the library also destroys the faces still open in it.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}

TEST_F(LabelTest, ATrueTypeLabelWrapsAtItsWidthAndKeepsItBelowOne) {
    auto l = engine::TrueTypeLabel::create("ab cd", {1000, 0}, 1, "TrebuchetMS", 16);
    ASSERT_TRUE(l);
    int lh = l->getLineHeight();
    // A width given is kept as the content width although the text is far shorter; only the height
    // follows the text.
    EXPECT_EQ(l->getContentSize(), (Size{1000, static_cast<float>(lh)}));
    float one = static_cast<float>(l->getStringHeight("ab", 0));
    EXPECT_EQ(one, static_cast<float>(lh));
    l->setString("ab cd", 20, 0, true); // single-line flag not used
    EXPECT_EQ(l->getContentSize().height, static_cast<float>(2 * lh));
    // A width of 0 here leaves the earlier 20 in force, so the third word makes a third line.
    l->setString("ab cd ef", 0, 0, false); // keeps 20
    EXPECT_EQ(l->getContentSize().width, 20);
    EXPECT_EQ(l->getContentSize().height, static_cast<float>(3 * lh));
    // Three lines have two gaps: 2 × 1.5 = 3 on top of the line heights.
    l->setLineSpacing(1.5f);
    EXPECT_EQ(l->getContentSize().height, 3 * lh + 3.0f);
    // The one invalid byte is dropped, and the empty text that is left has no height but still the
    // set width.
    l->setString("\xff");
    EXPECT_TRUE(l->getWString().empty());
    EXPECT_EQ(l->getContentSize(), (Size{20, 0}));
    // A font size that is not a number gives no label at all.
    EXPECT_FALSE(engine::TrueTypeLabel::create("x", {}, 0, "TrebuchetMS", NAN));
}
