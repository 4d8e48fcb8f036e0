// Text fields on the soft keyboard stand-in: scripted typing against the
// filter, the maximum, password mode and Return; the delegate's calls in
// order; one field attached at a time; the client's detach through MainGUI.
#include "GLTestSupport.h"

#include "gui/main/MainGUI.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/SoftKeyboard.h"
#include "platform/text/TextField.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using engine::IMEDispatcher;
using engine::SoftKeyboard;
using engine::TextField;

namespace {

// Every glyph 5 wide, advance 5, on one page.
std::string fontText() {
    // Builds a text-format bitmap font description. All glyphs share one rectangle of the page,
    // since the tests compare strings and not glyph shapes.
    std::ostringstream out;
    out << "common lineHeight=8 base=7 scaleW=64 scaleH=8 pages=1\n"
           "page id=0 file=\"field.png\"\n";
    // Only these characters have glyphs. The star is needed for password mode, and typed test text
    // should stay within this set wherever the shown string is compared.
    std::string chars = "0123456789abcdefghijklmnopqrstuvwxyz*. ";
    for (char c : chars)
        out << "char id=" << static_cast<int>(c) << " x=0 y=0 width=5 height=8 xadvance=5\n";
    return out.str();
}

// Logs each delegate call as a string, so that a test can compare the whole sequence. The flags
// choose the answers: allowInsert false refuses typed text, and detachOnReturn true lets Return
// close the input.
struct Recorder : engine::TextFieldDelegate {
    std::vector<std::string> calls;
    bool allowInsert = true;
    bool detachOnReturn = false;
    bool onTextFieldAttachWithIME(TextField*, bool showing) override {
        calls.push_back(showing ? "attach showing" : "attach");
        return true;
    }
    bool onTextFieldDetachWithIME(TextField*) override {
        calls.push_back("detach");
        return true;
    }
    bool onTextFieldInsertText(TextField*, std::wstring const& text, int length) override {
        // Copies wide characters to chars one by one, which is right only for ASCII input.
        calls.push_back("insert " + std::string(text.begin(), text.end()) + " " +
                        std::to_string(length));
        return allowInsert;
    }
    bool onTextFieldDeleteBackward(TextField*, wchar_t c) override {
        calls.push_back(std::string("delete ") + static_cast<char>(c));
        return true;
    }
    bool onReturnPressed(TextField*) override {
        calls.push_back("return");
        return detachOnReturn;
    }
    bool onTabPressed(TextField*) override {
        calls.push_back("tab");
        return false;
    }
    void onTextFieldResized(TextField*) override { calls.push_back("resized"); }
};

struct TextFieldTest : gltest::GLTest {
    void SetUp() override {
        gltest::GLTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before going on.
        if (IsSkipped()) return;
        // The process id keeps test programs running at the same time out of each other's
        // directory.
        dir =
            std::filesystem::temp_directory_path() / ("morvik_field_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "field.fnt") << fontText();
        gltest::Bytes png = gltest::encodePng(64, 8, 4, gltest::Bytes(64 * 8 * 4, 255));
        std::ofstream(dir / "field.png", std::ios::binary)
            .write(reinterpret_cast<char const*>(png.data()), static_cast<long>(png.size()));
    }
    void TearDown() override {
        // The dispatcher and the font cache outlive the test. A field still attached, or a cached
        // font whose files are about to be deleted, must not carry over to the next one. Both are
        // dealt with before the base fixture is torn down.
        IMEDispatcher::shared().detachCurrent();
        engine::BitmapFont::purgeCache();
        gltest::GLTest::TearDown();
        // With an error code remove_all does not throw, so a directory that is missing or cannot
        // be removed does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::shared_ptr<TextField> field(std::string const& placeholder = "") {
        auto f = TextField::createWithBitmapFont(placeholder, (dir / "field.fnt").string());
        EXPECT_TRUE(f);
        return f;
    }
    std::filesystem::path dir;
};

// Copies character by character, so it suits only the ASCII strings compared here.
std::string narrow(std::wstring const& s) {
    return std::string(s.begin(), s.end());
}

} // namespace

TEST_F(TextFieldTest, ScriptedTypingObeysTheFilterTheMaximumPasswordsAndReturn) {
    // The filter and the maximum act on each typed chunk. With filter 1, "12ab34" leaves its
    // trailing digits "34", "x" leaves nothing and "5" is appended, giving "345". With maximum 3,
    // "abcd" is cut to "abc" and "e" adds nothing. A newline ends the chunk: "ab\ncd" keeps "ab"
    // and reports Return.
    struct Case {
        char const* name;
        int filter, maximum;
        bool password;
        std::vector<std::string> keys; // "<BS>" backspace, else typed
        std::string text, shown;
        bool returned;
    } const cases[] = {
        {"plain", 0, 0, false, {"ab", "c"}, "abc", "abc", false},
        {"digits: the trailing run", 1, 0, false, {"12ab34", "x", "5"}, "345", "345", false},
        {"digits: none at the end", 1, 0, false, {"12ab"}, "", "", false},
        {"maximum", 0, 3, false, {"abcd", "e"}, "abc", "abc", false},
        {"maximum 0 is off", 0, 0, false, {"abcdefgh"}, "abcdefgh", "abcdefgh", false},
        {"maximum below 0 is off", 0, -2, false, {"abcdefgh"}, "abcdefgh", "abcdefgh", false},
        {"maximum counts characters",
         0,
         2,
         false,
         {"\xd0\x96\xd0\x96\xd0\x96"},
         "\xd0\x96\xd0\x96",
         "",
         false},
        {"password", 0, 0, true, {"pw1"}, "pw1", "***", false},
        {"newline cut, reported", 0, 0, false, {"ab\ncd"}, "ab", "ab", true},
        {"return alone", 0, 0, false, {"ab", "\n"}, "ab", "ab", true},
        {"backspace", 0, 0, false, {"abc", "<BS>", "d"}, "abd", "abd", false},
        {"backspace on empty", 0, 0, false, {"<BS>", "a"}, "a", "a", false},
        {"bad UTF-8 dropped",
         0,
         0,
         false,
         {"a\xff"
          "b\xc3"},
         "ab",
         "ab",
         false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // A new field and recorder for each case, so no text, filter or logged call carries over.
        auto f = field();
        ASSERT_TRUE(f);
        Recorder r;
        f->setDelegate(&r);
        f->setTextFilterType(c.filter);
        f->setMaximumNumberOfCharacters(c.maximum);
        f->setPasswordMode(c.password);
        ASSERT_TRUE(f->attachWithIME());
        for (auto const& key : c.keys) {
            if (key == "<BS>")
                EXPECT_TRUE(SoftKeyboard::backspace());
            else
                EXPECT_TRUE(SoftKeyboard::type(key));
        }
        EXPECT_EQ(f->getString(), c.text);
        // That case types three Cyrillic letters of two bytes each, and the test font has no
        // glyphs for them. Only the stored text is compared: two letters, four bytes, which shows
        // that the maximum does not count bytes.
        if (std::string(c.name) != "maximum counts characters") {
            EXPECT_EQ(narrow(f->getShownWString()), c.shown);
        }
        // Return must be reported exactly in the cases that expect it, however many times.
        EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), "return") > 0, c.returned);
        EXPECT_TRUE(f->isAttachedWithIME()); // the delegate did not ask to close
        // Detached while the recorder still exists: it was declared after the field, so it is
        // destroyed first.
        f->detachWithIME();
    }
}

TEST_F(TextFieldTest, TheDelegateHearsEachStepInOrderAndMayRefuse) {
    auto f = field("name");
    Recorder r;
    f->setDelegate(&r);
    EXPECT_EQ(narrow(f->getShownWString()), "name"); // the placeholder while empty
    ASSERT_TRUE(f->attachWithIME());
    EXPECT_TRUE(SoftKeyboard::isShown());
    SoftKeyboard::type("ab");
    SoftKeyboard::backspace();
    SoftKeyboard::type("\t");
    // From here the delegate refuses text. The attempt is still logged, but the string stays "a"
    // and no "resized" follows.
    r.allowInsert = false;
    SoftKeyboard::type("zz");
    EXPECT_EQ(f->getString(), "a");
    r.detachOnReturn = true;
    // The delegate now answers true to Return, which detaches the field and hides the keyboard
    // with it.
    SoftKeyboard::pressReturn();
    EXPECT_FALSE(f->isAttachedWithIME());
    EXPECT_FALSE(SoftKeyboard::isShown());
    // One attach gives two calls, the second with the keyboard showing. An accepted insert or
    // delete is followed by "resized"; the tab is reported on its own and not inserted; Return
    // comes before the detach it causes.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"attach", "attach showing", "insert ab 2",
                                                 "resized", "delete b", "resized", "tab",
                                                 "insert zz 2", "return", "detach"}));
    // Hidden, the keyboard types nothing.
    EXPECT_FALSE(SoftKeyboard::type("q"));
    EXPECT_EQ(f->getString(), "a");
}

TEST_F(TextFieldTest, ASecondAttachDetachesTheFirst) {
    auto first = field(), second = field();
    Recorder r1, r2;
    first->setDelegate(&r1);
    second->setDelegate(&r2);
    // Text set before attaching must appear on the keyboard when it opens, as must the two types
    // set on the view below.
    first->setString("one");
    engine::GLView::shared().setKeyboardType(1);
    engine::GLView::shared().setReturnKeyType(2);
    ASSERT_TRUE(first->attachWithIME());
    EXPECT_EQ(SoftKeyboard::getShownText(), "one");
    EXPECT_EQ(SoftKeyboard::getKeyboardType(), 1);
    EXPECT_EQ(SoftKeyboard::getReturnKeyType(), 2);
    ASSERT_TRUE(second->attachWithIME());
    EXPECT_FALSE(first->isAttachedWithIME());
    EXPECT_TRUE(second->isAttachedWithIME());
    // The first field's own delegate hears that it lost the input, although nobody called detach
    // on it.
    EXPECT_EQ(r1.calls.back(), "detach");
    // Typing now reaches only the second field; the first keeps "one".
    SoftKeyboard::type("x");
    EXPECT_EQ(first->getString(), "one");
    EXPECT_EQ(second->getString(), "x");
    EXPECT_EQ(IMEDispatcher::shared().getContentText(), "x");

    // The client closes input from anywhere: MainGUI's detachCurrentWithIME.
    MainGUI gui;
    gui.detachCurrentWithIME();
    EXPECT_FALSE(second->isAttachedWithIME());
    EXPECT_FALSE(IMEDispatcher::shared().getCurrent());
    EXPECT_FALSE(SoftKeyboard::isShown());

    // A field that goes away while attached leaves the dispatcher.
    ASSERT_TRUE(first->attachWithIME());
    first->setDelegate(nullptr);
    // Destroys the field while it is attached. The dispatcher must then have no current field, and
    // further typing must be refused.
    first.reset();
    EXPECT_FALSE(IMEDispatcher::shared().getCurrent());
    EXPECT_FALSE(SoftKeyboard::type("y"));
}

TEST_F(TextFieldTest, ATrueTypeFieldShowsStarsAndDraws) {
    auto f = TextField::createWithTrueType("", "TrebuchetMS", 16);
    ASSERT_TRUE(f && f->isTrueType());
    f->setPasswordMode(true);
    f->setColor({255, 255, 255});
    ASSERT_TRUE(f->attachWithIME());
    SoftKeyboard::type("secret");
    EXPECT_EQ(f->getString(), "secret");
    // The label shows one star per character, six for "secret", while getString still returns the
    // real text.
    EXPECT_EQ(f->getTrueTypeLabel()->getString(), "******");
    EXPECT_GT(f->getContentSize().width, 0);
    f->setPosition({2, 30});
    scene->addChild(f);
    auto px = frame();
    // Glyph shapes depend on the font and its rasteriser, so the test counts bright pixels and
    // compares none of them exactly.
    int lit = 0;
    for (int y = 0; y < gltest::kFrame; ++y)
        for (int x = 0; x < gltest::kFrame; ++x) lit += gltest::pixel(px, x, y)[0] > 128;
    EXPECT_GT(lit, 10);
}
