// The rich-text view: cutting blocks, words and lines, line breaks, HTML-like
// tags, colour words drawn in their colour, the decoration stack put back
// after each text, links to the information site, widths, and the nesting
// bound. Headless on EGL, 1/30 s steps.
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/RichTextTestSupport.h"

#include "app/text/Markup.h"
#include "network/game/MorvikServer.h"
#include "network/shards/Shards.h"

#include "support/AmfValues.h"

namespace {

using richtexttest::shown;
using richtexttest::words;

// The path a label reports as its font file while bold is in force; its match without bold is
// "static/data/font/normal.fnt".
constexpr char const* kBold = "static/data/font/normal_bold.fnt";

// The tests share one view: make() builds it and keeps it in `view`, and labelOf() looks words up
// there, so make() has to run first. TearDown drops the view before the base fixture goes down.
class RichTextViewTest : public richtexttest::RichTextTest {
protected:
    // gtest runs this even after a skipped SetUp or a test that made no view, hence the null
    // check. The view leaves the scene and is released while the base fixture still stands.
    void TearDown() override {
        if (view) scene->removeChild(view);
        view.reset();
        RichTextTest::TearDown();
    }
    // A view `width` wide whose height follows its text.
    std::shared_ptr<GUIRichTextView> make(std::string const& text, int width = 64) {
        // The height starts at 0 and the text sets it; LinesStackDownAndWordsWrapAtTheWidth checks
        // it against the sum of the line heights. The view takes the place of an earlier one, so a
        // test may call make() repeatedly.
        view = Morvik::create<GUIRichTextView>(engine::Size{float(width), 0}, engine::Point{0, 0});
        view->setText(text, 0, false);
        return view;
    }
    // Gives the first match in reading order, so a word that occurs twice yields its upper or left
    // label. A miss records a nonfatal failure and returns null, and the test body runs on from
    // there.
    GUILabel* labelOf(std::string const& word) {
        for (GUILabel* label : richtexttest::labels(*view))
            if (label->getString() == word) return label;
        ADD_FAILURE() << "no label " << word;
        return nullptr;
    }

    // The view under test, replaced by each call of make(); null until a test builds one.
    std::shared_ptr<GUIRichTextView> view;
};

// An opener looks for the first closer of its own kind and takes what lies between as it is:
// "{a{b}c}" ends at the first "}", giving "{a{b}" and then the plain text "c}". In "<a(b>}" the
// "(" inside the tag opens nothing. An opener without a closer is a block by itself, and a stray
// closer is ordinary text.
TEST_F(RichTextViewTest, BlocksRunFromAnOpenerToItsFirstCloser) {
    struct Case {
        char const* text;
        std::vector<std::string> blocks;
    } const cases[] = {
        {"a{b}c", {"a", "{b}", "c"}},
        {"a { b", {"a ", "{", " b"}},
        {"{a{b}c}", {"{a{b}", "c}"}},
        {"<b>x</b>", {"<b>", "x", "</b>"}},
        {"(", {"("}},
        {"((a)", {"((a)"}},
        {"x)(y", {"x)", "(", "y"}},
        {"<a(b>}", {"<a(b>", "}"}},
        {"", {}},
    };
    for (Case const& c : cases) {
        std::vector<std::string> blocks;
        // A fresh vector per case keeps blocks of one text out of the next. Joined together, the
        // expected blocks give back the input, blanks included: nothing is lost in the cutting.
        GUIRichTextView::getTextToBlocks(blocks, c.text);
        EXPECT_EQ(blocks, c.blocks) << c.text;
    }
}

// concatArray may reuse its first list only if it is the sole owner. The first half passes a list
// the test still holds, the second gives its list away.
TEST_F(RichTextViewTest, WidgetListsGrowInPlaceOnlyWhenNobodyElseHoldsThem) {
    auto widget = [] { return std::static_pointer_cast<GUIWidget>(GUIFrame::frame()); };
    auto list = [&](int n) {
        auto made = std::make_shared<std::vector<std::shared_ptr<GUIWidget>>>();
        for (int i = 0; i < n; ++i) made->push_back(widget());
        return made;
    };
    RichTextWidgets const held = list(2);
    // `held` is passed by name, so the test keeps its reference and the result must be a new list
    // of 2 + 1 = 3 widgets, with `held` still at 2.
    RichTextWidgets const joined = concatArray(held, list(1));
    EXPECT_EQ(held->size(), 2u) << "a list someone holds is copied, not changed";
    EXPECT_EQ(joined->size(), 3u);
    RichTextWidgets alone = list(2);
    // The address is noted before the move, since `alone` gives up its list in the call. The same
    // address with 2 + 3 = 5 widgets afterwards shows that the list grew in place.
    auto const* storage = alone.get();
    RichTextWidgets const grown = concatArray(std::move(alone), list(3));
    EXPECT_EQ(grown.get(), storage);
    EXPECT_EQ(grown->size(), 5u);

    // Every word of many blocks comes back, in order.
    view = Morvik::create<GUIRichTextView>(engine::Size{64, 0}, engine::Point{0, 0});
    // With smiles allowed "(b)" would vanish from the result, as "(smile)" does in
    // WordsAndLineBreaksMakeLines. The decoration must be on the stack before processBlocks reads
    // it.
    TextDecoration look;
    look.allowSmiles = false;
    view->pushDecoration(look);
    // The text holds a parenthesised block, an unknown tag and a lone opener. The tag loses its
    // brackets and leaves "c"; the "(" without a closer stays as a word, followed by "d".
    RichTextWidgets const words = view->processBlocks(view.get(), "a (b) <c> (d");
    // The list is a pointer and may be null when a block gives no widgets, as TagLog shows below,
    // so it is checked before the loop dereferences it.
    ASSERT_TRUE(words);
    std::vector<std::string> texts;
    for (auto const& w : *words) texts.push_back(static_cast<GUILabel&>(*w).getString());
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "(b)", "c", "(", "d"}));
}

// An empty line holds a label with one blank, so "Ab cd\n\nef" reads "Ab cd| |ef", while a line
// break at the end of "ab\n" opens no further line. A hyphen ends a word and stays with its first
// half. Entities are decoded after the blocks are cut: "&#42;&#123;" gives the one word "*{" and
// its brace opens nothing. Game tags and smiles leave no label here, and an unknown tag leaves its
// words.
TEST_F(RichTextViewTest, WordsAndLineBreaksMakeLines) {
    struct Case {
        char const* text;
        char const* shown;
    } const cases[] = {
        {"Ab cd\n\nef", "Ab cd| |ef"},
        {"Ab\r\ncd", "Ab|cd"},
        {"ab\n", "ab"},
        {"\n", " "},
        {"a<BR>b<br/>c<br />d", "a|b|c|d"},
        {"Северо-запад  \t x", "Северо- запад x"},
        {"a { b", "a { b"},
        // Lone openers are words of their own, between words or together.
        {"x{y((", "x { y ( ("},
        {"&lt;{&gt;", "< { >"},
        {"<x Yz>", "x Yz"},
        {"< b>q", "b q"},
        {"(", "("},
        {"a(smile)b ()", "a b"},
        {"{FOO bar}c", "c"},
        {"&lt;b&gt; &#42;&#123;", "<b> *{"},
    };
    // The default width of 64 may wrap some of these texts, but shown() puts "|" between line
    // frames, and wrapped words stay in the frame of their line.
    for (Case const& c : cases) {
        make(c.text);
        EXPECT_EQ(shown(*view), c.shown) << c.text;
    }
}

// The counterpart of the "a(smile)b ()" case: with smiles off, both "(b)" and the empty "()" stay
// as words. The decoration is pushed before setText, because the words are cut under the
// decoration on top at that time.
TEST_F(RichTextViewTest, BlocksInParenthesesAreTextWhenSmilesAreNotAllowed) {
    view = Morvik::create<GUIRichTextView>();
    TextDecoration look;
    look.allowSmiles = false;
    view->pushDecoration(look);
    view->setText("a (b) ()", 0, false);
    EXPECT_EQ(shown(*view), "a (b) ()");
}

TEST_F(RichTextViewTest, TheSameTextKeepsItsWidgetsUnlessForced) {
    make("Ab cd\n\nef");
    ASSERT_EQ(richtexttest::lines(*view).size(), 3u);
    EXPECT_EQ(view->getText(), "Ab cd\n\nef");
    auto const content = view->getContentFrame();
    auto const first = richtexttest::labels(*view).front();
    // Equal text without the force flag must leave the widgets alone: the content frame and the
    // first label are compared by identity, not by what they show.
    view->setText("Ab cd\n\nef", 0, false);
    EXPECT_EQ(view->getContentFrame(), content);
    EXPECT_EQ(richtexttest::labels(*view).front(), first);
    // The last argument forces a rebuild of equal text. The new content frame must replace the old
    // one, so the view still has one child and not two.
    view->setText("Ab cd\n\nef", 0, true);
    EXPECT_NE(view->getContentFrame(), content);
    EXPECT_EQ(view->getWidgetCount(), 1) << "the old content frame is gone";
    EXPECT_EQ(shown(*view), "Ab cd| |ef");
}

// Coordinates grow upward, so a lower word has the smaller bottom. At label scale 1 "AAAA BBBB"
// needs 24 + 4 + 24 = 52, more than the 40 given, so BBBB goes below. Wrapping happens inside a
// line frame: the text has three rows or more but two line frames, one per line of the text.
TEST_F(RichTextViewTest, LinesStackDownAndWordsWrapAtTheWidth) {
    make("AAAA BBBB CCCC\nD", 40);
    auto const lines = richtexttest::lines(*view);
    ASSERT_EQ(lines.size(), 2u);
    GUILabel* a = labelOf("AAAA");
    GUILabel* b = labelOf("BBBB");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getBottom(), b->getBottom() + b->getHeight()) << "BBBB wraps below AAAA";
    EXPECT_EQ(a->getLeft(), b->getLeft());
    EXPECT_GT(lines[0]->getBottom(), lines[1]->getBottom()) << "the second line stands lower";
    EXPECT_EQ(view->getHeight(), lines[0]->getHeight() + lines[1]->getHeight());

    // Neighbouring words stand a blank's width apart: the fixture's blank
    // advances 4, at the labels' scale.
    struct Pair {
        char const* text;
        char const* first;
        char const* second;
    } const pairs[] = {{"ab cd", "ab", "cd"}, {"Северо-запад", "Северо-", "запад"}};
    for (Pair const& p : pairs) {
        // At 200 neither pair has to wrap, so both words share a row and their gap can be
        // measured. The hyphenated pair gets the same gap although its text has no blank.
        make(p.text, 200);
        GUILabel* first = labelOf(p.first);
        GUILabel* second = labelOf(p.second);
        ASSERT_TRUE(first && second) << p.text;
        int const blank = int(4 * first->getLabelScale());
        // A blank truncated to 0 would let touching words pass the next check.
        ASSERT_GT(blank, 0);
        EXPECT_EQ(second->getLeft() - (first->getLeft() + first->getWidth()), blank) << p.text;
        EXPECT_EQ(first->getBottom(), second->getBottom()) << p.text;
    }
}

TEST_F(RichTextViewTest, BoldAndFontTagsPushAndThePopsNeverTakeTheLast) {
    // After "x" and each coloured word one closer takes back what its tag pushed, so "y" is normal
    // again. The three closers before "w" find nothing of their own to pop; the base decoration
    // must survive them, and "w" comes out white in place of failing on an empty stack.
    make("<b>x</b>y <font size=2 color=#00ff00>g</font> <font color=\"#00ff00\">q</font>"
         "</b></font></b>w");
    EXPECT_EQ(labelOf("x")->getFontFile(), kBold);
    EXPECT_EQ(labelOf("y")->getFontFile(), "static/data/font/normal.fnt");
    EXPECT_EQ(labelOf("g")->getColor(), (engine::Color3B{0, 255, 0}));
    EXPECT_EQ(labelOf("q")->getColor(), (engine::Color3B{0, 0, 0})) << "a quoted colour is black";
    EXPECT_EQ(labelOf("w")->getColor(), (engine::Color3B{255, 255, 255}));
}

// The colour word is taken out of the text and pushes a decoration that a "</b>" pops, though no
// "<b>" was opened. "red" and "word" are therefore red and "plain" is white. The second colour
// word stands inside the block " plain *#00f x" and not at its start, so it is shown as text.
TEST_F(RichTextViewTest, AColourWordColoursWhatFollowsInItsTextOnly) {
    make("*#ff0000red word</b> plain *#00f x");
    EXPECT_EQ(labelOf("red")->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(labelOf("word")->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(labelOf("plain")->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(shown(*view), "red word plain *#00f x") << "a colour word begins a block";
    make("<b>*#ff0000red");
    // The text before left both a bold and a colour decoration open. A new text on the same view
    // must start from the base decoration, so "x" is white and in the normal font.
    view->setText("x", 0, false);
    EXPECT_EQ(labelOf("x")->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(labelOf("x")->getFontFile(), "static/data/font/normal.fnt");
    std::string const player = "*#ff0000evil";
    // Text that comes from a player goes through escapeMarkup first. The whole string then shows
    // as one word, so labelOf can find it by the full text.
    make(Utils::escapeMarkup(player));
    EXPECT_EQ(shown(*view), player) << "an escaped colour word is text";
    EXPECT_EQ(labelOf(player)->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(RichTextViewTest, ColouredWordsAreDrawnInTheirColour) {
    make("*#ff0000red word</b> plain");
    // Pixels can be read only once the view is drawn, so it joins the scene before frame();
    // TearDown takes it out again.
    scene->addChild(view);
    auto const f = frame();
    for (char const* word : {"red", "word", "plain"}) {
        GUILabel* label = labelOf(word);
        ASSERT_TRUE(label);
        // The fixture's glyphs are solid blocks 6 wide that advance by 6, so no gap opens between
        // letters and the middle of a label falls on a filled pixel.
        engine::Point const c = label->convertToWorldSpace(
            {float(label->getWidth()) / 2, float(label->getHeight()) / 2});
        gltest::Rgba const p = gltest::pixel(f, int(c.x), int(c.y));
        if (std::string(word) == "plain") {
            EXPECT_TRUE(gltest::rgbIs(f, int(c.x), int(c.y), {255, 255, 255, 255}, 8)) << word;
        } else {
            // The bounds are loose around pure red (255, 0, 0); a word left white would fail on
            // green and blue.
            EXPECT_GT(p[0], 200) << word;
            EXPECT_LT(p[1], 60) << word;
            EXPECT_LT(p[2], 60) << word;
        }
    }
}

TEST_F(RichTextViewTest, SetWidthResizesEveryLine) {
    make("a\nb\nc", 60);
    // A new width must reach the content frame and the existing line frames without another
    // setText.
    view->setWidth(30);
    EXPECT_EQ(view->getWidth(), 30);
    for (GUIFrame* line : richtexttest::lines(*view)) EXPECT_EQ(line->getWidth(), 30);
    EXPECT_EQ(view->getContentFrame()->getWidth(), 30);
    // A negative width is clamped to 0 and not stored.
    view->setWidth(-5);
    EXPECT_EQ(view->getWidth(), 0);
}

// A tag whose text is the tag again: each level draws it once more.
class SelfTagView : public GUIRichTextView {
public:
    // Puts the braces back around the inner text and sends it through processBlocks, which finds
    // the same tag and calls this again. Only the view's own bound on nesting ends the recursion.
    RichTextWidgets processTag(GUIFrame* frame, std::string const& inner) override {
        ++calls;
        return processBlocks(frame, "{" + inner + "}");
    }
    int calls = 0;
};

// For "{x} y" processTag runs at eight levels; the next "{x}" is too deep and is kept as plain
// text, which is what the line shows. "y" lies outside the tag and is drawn once.
TEST_F(RichTextViewTest, NestingStopsAndTheRestIsText) {
    auto self = Morvik::create<SelfTagView>();
    self->setText("{x} y", 0, false);
    EXPECT_EQ(self->calls, 8);
    EXPECT_EQ(shown(*self), "{x} y");
}

// Records the inner text of every game tag.
class TagLog : public GUIRichTextView {
public:
    // The null result stands for no widgets: the tag leaves nothing in the line, and the text
    // around it is laid out as usual. `inner` comes without the braces.
    RichTextWidgets processTag(GUIFrame*, std::string const& inner) override {
        tags.push_back(inner);
        return nullptr;
    }
    std::vector<std::string> tags;
};

// A link needs two things to agree: the session's information domain, and a list of game hosts
// that contains its host. SetUp provides both, and the tests change the session through site() to
// break one of them.
class RichTextLinkTest : public RichTextViewTest {
protected:
    void SetUp() override {
        RichTextViewTest::SetUp();
        // The host list is shared by the whole process, so the old one is saved before it is
        // replaced and put back in TearDown.
        oldHosts_ = Morvik::Shard::Detail::getGameHosts();
        Morvik::Shard::Detail::setGameHosts({"info.example"});
        site("https://info.example/");
    }
    void TearDown() override {
        // The session goes first, so no later test inherits the information domain set here.
        MorvikServer::shared()->setSession(nullptr);
        Morvik::Shard::Detail::setGameHosts(oldHosts_);
        RichTextViewTest::TearDown();
    }
    // Replaces the whole session with one that has just the information domain; the server takes
    // ownership of it.
    static void site(std::string const& infoDomain) {
        MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(
            testing_support::object({{"info_domain", infoDomain}})));
    }

private:
    std::vector<std::string> oldHosts_;
};

TEST_F(RichTextLinkTest, OnlyAddressesOnTheInformationSiteAreLinks) {
    make("see https://info.example/a");
    EXPECT_EQ(shown(*view), "see") << "a lone link is a link tag, hidden in the base view";
    // The host is compared without regard to case, so the first address becomes a link and
    // disappears. The second merely mentions the site in its query and stays as text.
    make("see https://INFO.example/a then https://evil.example/?info.example x");
    EXPECT_EQ(shown(*view), "see then https://evil.example/?info.example x");
    // The site's name at the start of a longer host, or before an "@", where a URL keeps user
    // information, does not make the address a link.
    make("http://info.example.evil.test/a https://info.example@evil.test/");
    EXPECT_EQ(shown(*view), "http://info.example.evil.test/a https://info.example@evil.test/");

    site("");
    make("see https://info.example/a");
    EXPECT_EQ(shown(*view), "see https://info.example/a") << "no site, no links";
    // The session now names this site, but the host list still has the earlier one alone, so the
    // address stays text.
    site("https://other.example/");
    make("see https://other.example/a");
    EXPECT_EQ(shown(*view), "see https://other.example/a") << "a site that is no game host";
    MorvikServer::shared()->setSession(nullptr);
    make("see https://info.example/a");
    EXPECT_EQ(shown(*view), "see https://info.example/a") << "before login";
}

// The view rewrites the address as a game tag, TagLog catches the tag's inner text, and parseTag
// takes it apart again. Commas separate the arguments of a tag, so the comma in the address
// travels as "&#44;" and the ampersand as "&amp;"; both are still escaped in the parsed argument.
TEST_F(RichTextLinkTest, ALoneLinkBecomesALinkTagWithItsAddressAsOneArgument) {
    auto log = Morvik::create<TagLog>();
    log->setText("go https://info.example/a,b&c", 0, false);
    // Stops the test here if no tag was caught, since tags[0] is read below.
    ASSERT_EQ(log->tags.size(), 1u);
    std::string name;
    GUICustomRichTextView::TagArgs args;
    GUICustomRichTextView::parseTag(log->tags[0], name, args);
    EXPECT_EQ(name, "link");
    EXPECT_EQ(args,
              (GUICustomRichTextView::TagArgs{"ссылка ", "https://info.example/a&#44;b&amp;c"}))
        << "a comma in the address no longer cuts it";
}

} // namespace
