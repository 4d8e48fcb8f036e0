// The rich text edit on the keyboard stand-in: the password's last
// character in clear for one second, insertions cut to the room left, the
// digit filter, tab and newline, cursor keys (Evt 3) with and without a code,
// a touch outside (Evt 6) giving up the keyboard, the placeholder, the view
// and label swapping, touches placing the cursor and the selection, the
// keyboard's text, and an edit its list culled taking the keyboard. 1/30 s
// steps.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/richtext/GUIRichTextEdit.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/controls/GUIListPanel.h"
#include "platform/text/IMEDispatcher.h"
#include "platform/text/SoftKeyboard.h"

#include <vector>

namespace {

constexpr char const* kFont = "static/data/font/normal.fnt";

// A delegate that keeps the editing actions it hears.
class ActionLog : public GUIWidget {
public:
    std::vector<int> codes;
    void onWidgetAction(GUIWidget*, int, int evt, WidgetParam) override {
        // Other widget actions reach the delegate too and are left out, so tests can compare the
        // whole list. In the tests below 332 follows attaching, 333 detaching, and 334 a newline
        // or tab in the single-line form.
        if (evt >= 332 && evt <= 337) codes.push_back(evt);
    }
};

// Delivers the key before returning, with no time passing. Code 80 moves the cursor one character
// left and 79 one right.
void key(int code) {
    Model::sharedInstance()->scheduleEvent(EvtKeyDown, {{"keyCode", code}});
    Model::sharedInstance()->update(0);
}

class RichTextEditTest : public guitest::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        if (IsSkipped()) return;
        Model::sharedInstance()->clear();
        log = Morvik::create<ActionLog>();
        scene->addChild(log);
        edit = add(GUIRichTextEdit::textEdit(kFont, 200, 40));
    }
    // Detaching comes first, while the edits still exist. The edits go before the log, since they
    // were given it as a raw pointer. After a skipped set-up the list is empty and log is null.
    void TearDown() override {
        engine::IMEDispatcher::shared().detachCurrent();
        for (auto const& e : edits) scene->removeChild(e);
        edits.clear();
        edit.reset();
        if (log) scene->removeChild(log);
        Model::sharedInstance()->clear();
        ControlsTest::TearDown();
    }
    // Edits a test makes for itself go through here too, so they report to the same log and
    // TearDown takes them out of the scene.
    std::shared_ptr<GUIRichTextEdit> add(std::shared_ptr<GUIRichTextEdit> e) {
        e->setDelegate(log.get(), 0);
        scene->addChild(e);
        edits.push_back(e);
        return e;
    }
    // What the label draws, which differs from the edit's own text in password mode: stars here,
    // the real characters in getString().
    std::string shown() { return edit->getCursorLabel()->getString(); }
    // Attached, with the cursor `fromEnd` characters before the end.
    void editAt(std::string const& text, int fromEnd) {
        edit->setString(text);
        ASSERT_TRUE(edit->attachWithIME());
        for (int i = 0; i < fromEnd; ++i) key(80);
    }

    std::shared_ptr<ActionLog> log;
    std::shared_ptr<GUIRichTextEdit> edit;
    std::vector<std::shared_ptr<GUIRichTextEdit>> edits;
};

TEST_F(RichTextEditTest, APasswordShowsItsLastCharacterForOneSecond) {
    // Set rather than typed, so no character is in its second of clear display, and all three show
    // as stars once attached.
    edit->setString("old");
    edit->setPasswordMode(true);
    ASSERT_TRUE(edit->attachWithIME());
    EXPECT_EQ(engine::SoftKeyboard::getShownText(), "") << "the keyboard never gets a password";
    EXPECT_EQ(engine::IMEDispatcher::shared().getContentText(), "");
    EXPECT_EQ(shown(), "***");
    edit->setString("");
    engine::SoftKeyboard::type("a");
    EXPECT_EQ(shown(), "a");
    // A new character ends the clear display of the one before it at once, without waiting for its
    // second to pass.
    engine::SoftKeyboard::type("b");
    EXPECT_EQ(shown(), "*b");
    // 29 steps make 29/30 s, just under the second; the two that follow make 31/30 s, just over
    // it. Neither check depends on how the sum rounds at exactly 30.
    step(29);
    EXPECT_EQ(shown(), "*b") << "still in clear before the second is over";
    step(2);
    EXPECT_EQ(shown(), "**");
    // The stars exist only in the label; the text keeps its characters.
    EXPECT_EQ(edit->getString(), "ab");
    engine::SoftKeyboard::type("c");
    EXPECT_EQ(shown(), "**c");
    engine::SoftKeyboard::backspace();
    EXPECT_EQ(shown(), "**") << "deleting shows only stars";
    edit->detachWithIME();
    EXPECT_EQ(edit->getRichTextView()->getText(), "**");
}

TEST_F(RichTextEditTest, SetTextPutsTheCursorAtTheEndOfTheNewTextAndShowsIt) {
    // The cursor starts at 2, beyond the end of the one-character text that follows, so a position
    // merely left alone would be out of range.
    editAt("AB", 0);
    ASSERT_EQ(edit->getCursorPos(), 2);
    edit->setText("C", 1);
    EXPECT_EQ(edit->getString(), "C");
    EXPECT_EQ(edit->getCursorPos(), 1);
    EXPECT_EQ(edit->getCursorLabel()->getCurssorPlace(), 1);
    EXPECT_EQ(shown(), "C");
    // Bytes that are no character leave an empty text, shown empty.
    edit->setText("\xFF\xFE", 2);
    // 0xFF and 0xFE occur nowhere in UTF-8. Both bytes are dropped, and the cursor goes from 1 to
    // 0 along with the text.
    EXPECT_EQ(edit->getString(), "");
    EXPECT_EQ(edit->getCursorPos(), 0);
    EXPECT_EQ(shown(), "");
}

TEST_F(RichTextEditTest, InsertionsAreCutToTheRoomLeftAndFiltered) {
    // A maximum of 0 sets no limit, and filter 1 lets only digits in. The maximum and the cursor
    // count characters, not bytes: "жжж" is six bytes in UTF-8 and fits a maximum of 3.
    struct Case {
        int maximum, filter;
        std::string before;
        int fromEnd;
        std::string typed, after;
        int cursor;
    };
    // In the second case the cursor stands at 1 and 5 - 3 = 2 characters of room are left, so "XY"
    // goes in after "a", "ZW" is lost and the cursor ends at 3. The digit filter turns "ab12" into
    // "12".
    Case const cases[] = {
        {5, 0, "abcde", 3, "XY", "abcde", 2}, // no room: nothing pushed out
        {5, 0, "abc", 2, "XYZW", "aXYbc", 3}, {5, 0, "", 0, "0123456789", "01234", 5},
        {0, 0, "ab", 1, "XY", "aXYb", 3},     {3, 0, "", 0, "жжжж", "жжж", 3},
        {0, 1, "1", 0, "ab12", "112", 3},     {0, 1, "", 0, "abc", "", 0},
        {0, 0, "ab", 0, "c\td", "ab", 2},     // a tab inserts nothing
        {0, 0, "ab", 0, "c\nd", "abc\nd", 5}, // the multi-line form keeps newlines
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.before + " + " + c.typed);
        // One edit serves all the cases, so limit and filter are set on each pass, before the
        // text, or those of the previous case would still apply to it.
        edit->setMaximumNumberOfCharacters(c.maximum);
        edit->setTextFilterType(c.filter);
        editAt(c.before, c.fromEnd);
        // The string arrives in one piece. That is why a tab inside "c\td" discards the "c" and
        // "d" along with it.
        engine::SoftKeyboard::type(c.typed);
        EXPECT_EQ(edit->getString(), c.after);
        EXPECT_EQ(edit->getCursorPos(), c.cursor);
        EXPECT_EQ(shown(), c.after);
        edit->detachWithIME();
    }
}

TEST_F(RichTextEditTest, DeletingAtAndAroundTheCursor) {
    // From "abcd" with the cursor at 2, backspace takes "b" and moves the cursor to 1; the forward
    // deletion then takes "c" and leaves the cursor there.
    editAt("abcd", 2);
    engine::SoftKeyboard::backspace();
    EXPECT_EQ(edit->getString(), "acd");
    EXPECT_EQ(edit->getCursorPos(), 1);
    engine::SoftKeyboard::deleteForward();
    EXPECT_EQ(edit->getString(), "ad");
    key(80);
    engine::SoftKeyboard::backspace();
    EXPECT_EQ(edit->getString(), "ad") << "nothing before the start";
    // The cursor is at 0 in "ad", so two moves right bring it to the end, where only a backspace
    // finds something to delete.
    key(79);
    key(79);
    engine::SoftKeyboard::deleteForward();
    EXPECT_EQ(edit->getString(), "ad") << "nothing after the end";
    engine::SoftKeyboard::backspace();
    EXPECT_EQ(edit->getString(), "a");
}

TEST_F(RichTextEditTest, EachKeystrokeLaysOutAsTheWholeText) {
    // A wrapping edit of automatic height; typed at the end, in the middle
    // and at the start, with deletions either side of the cursor and across
    // a line break.
    auto grown = add(GUIRichTextEdit::textEdit(kFont, 120, 0));
    grown->setDefaults();
    grown->setString("AB CD EF GH IJ KL MN OP QR ST UV WX");
    ASSERT_TRUE(grown->attachWithIME());
    enum Kind { Type, Back, Forward, Left, Right };
    // The text is read for Type alone; the other kinds carry an empty one.
    struct Step {
        Kind kind;
        char const* text;
    } const steps[] = {
        {Type, " MN"}, {Type, "O"}, {Back, ""},      {Left, ""},    {Left, ""},  {Type, "XYZ"},
        {Type, "\n"},  {Back, ""},  {Forward, ""},   {Type, " "},   {Left, ""},  {Left, ""},
        {Left, ""},    {Left, ""},  {Type, "WIDE "}, {Forward, ""}, {Right, ""}, {Back, ""},
    };
    for (Step const& s : steps) {
        switch (s.kind) {
        case Type:
            engine::SoftKeyboard::type(s.text);
            break;
        case Back:
            engine::SoftKeyboard::backspace();
            break;
        case Forward:
            engine::SoftKeyboard::deleteForward();
            break;
        case Left:
            key(80);
            break;
        case Right:
            key(79);
            break;
        }
        auto const& label = grown->getCursorLabel();
        SCOPED_TRACE(label->getString());
        // The yardstick: a label built afresh from the same text, font and wrap width. The edited
        // label got there keystroke by keystroke and has to match it after each one, or an earlier
        // layout has left something behind.
        auto const whole = GUILabelWithCurssor::curssorLabelWithString(
            label->getString(), kFont, grown->getInnerFrame()->getClientWidth(), 0, false, 0.0f);
        // The cursor's position is compared as well, so the fresh label needs its cursor at the
        // same place.
        whole->setDrawCurssor(grown->getCursorPos());
        EXPECT_EQ(label->getString(), grown->getString());
        EXPECT_EQ(label->getWidth(), whole->getWidth());
        EXPECT_EQ(label->getHeight(), whole->getHeight());
        EXPECT_EQ(label->getCurssorPos(), whole->getCurssorPos());
        engine::TextLayout const& got = label->getBitmapLabel()->getLayout();
        engine::TextLayout const& want = whole->getBitmapLabel()->getLayout();
        // The loop indexes both lists by the size of the fresh one; with fewer places in the
        // edited label it would read past the end, hence the assertion.
        ASSERT_EQ(got.places.size(), want.places.size());
        // Compared place by place because two layouts can agree in overall size and still break a
        // line at different characters.
        for (std::size_t i = 0; i < want.places.size(); ++i) {
            EXPECT_EQ(got.places[i].line, want.places[i].line) << i;
            EXPECT_EQ(got.places[i].x, want.places[i].x) << i;
        }
        EXPECT_EQ(got.lineWidths, want.lineWidths);
    }
    // Makes sure the text did wrap; on a single line the comparisons above would say nothing about
    // line breaks.
    EXPECT_GT(grown->getCursorLabel()->getBitmapLabel()->getLayout().lineCount(), 2);
}

TEST_F(RichTextEditTest, CursorKeysMoveOnlyWithACodeAndOutsidePasswordMode) {
    struct Case {
        bool password;
        EventData payload;
        int cursor;
    };
    // Each case starts with the cursor at 3, after "abc". Only an integer 80 outside password mode
    // moves it, to 2; the string "80" is not converted to a number.
    Case const cases[] = {
        {false, {{"keyCode", 80}}, 2},
        {false, {{"keyCode", 79}}, 3},                // already at the end
        {false, {}, 3},                               // no code: nothing
        {false, {{"keyCode", std::string("80")}}, 3}, // a code of another type
        {false, {{"keyCode", 81}}, 3},
        {true, {{"keyCode", 80}}, 3},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.cursor);
        edit->setPasswordMode(c.password);
        editAt("abc", 0);
        // Scheduled directly instead of through key(), which could send neither an empty payload
        // nor a code of another type.
        Model::sharedInstance()->scheduleEvent(EvtKeyDown, c.payload);
        Model::sharedInstance()->update(0);
        EXPECT_EQ(edit->getCursorPos(), c.cursor);
        // The edit and its label each hold a cursor place, and the two have to move together.
        EXPECT_EQ(edit->getCursorLabel()->getCurssorPlace(), c.cursor);
        EXPECT_EQ(edit->getString(), "abc");
        edit->detachWithIME();
    }
    edit->setPasswordMode(false);
    // Three moves left bring the cursor to 0 already; the fourth key finds nothing further.
    editAt("abc", 3);
    key(80);
    EXPECT_EQ(edit->getCursorPos(), 0) << "nothing before the start";
    edit->detachWithIME();
    // Key 79 would take the cursor from 0 to 1 if a detached edit still listened.
    key(79);
    EXPECT_EQ(edit->getCursorPos(), 0) << "not edited: the keys do nothing";
}

TEST_F(RichTextEditTest, ATouchOutsideGivesUpTheKeyboard) {
    // Widget positions count from the bottom and touches from the top, so the edit's upper edge is
    // converted. With a height of 40 it lies at 64 - (20 + 40) = 4, and rows 4 to 43 belong to the
    // edit.
    edit->setPosition(10, 20);
    int const w = edit->getWidth(), h = edit->getHeight();
    // The screen's origin is its top left; the frame is 64 points high.
    int const left = 10, top = gltest::kFrame - (20 + h);
    struct Case {
        EventData payload;
        bool stays;
    };
    // The area includes its left and top edges and excludes left + w and top + h: the last column
    // and row inside keep the keyboard, one point further gives it up.
    Case const cases[] = {
        {{{"x", left}, {"y", top}}, true},
        {{{"x", left + w - 1}, {"y", top + h - 1}}, true},
        {{{"x", left + w}, {"y", top}}, false},
        {{{"x", left - 1}, {"y", top}}, false},
        {{{"x", left}, {"y", top + h}}, false},
        {{{"x", left}, {"y", top - 1}}, false},
        {{{"y", top}}, false}, // x read as 0: left of the control
    };
    for (Case const& c : cases) {
        ASSERT_TRUE(edit->attachWithIME());
        // Attaching sends 332 to the log. Two steps let it arrive, and it is then dropped so that
        // only the result of the touch is left to compare.
        step(2);
        log->codes.clear();
        Model::sharedInstance()->scheduleEvent(EvtScreenTouch, c.payload);
        Model::sharedInstance()->update(0);
        step(2);
        EXPECT_EQ(edit->getEditMode(), c.stays);
        EXPECT_EQ(log->codes, c.stays ? std::vector<int>{} : std::vector<int>{333});
        EXPECT_EQ(engine::SoftKeyboard::isShown(), c.stays);
        edit->detachWithIME();
    }
    // The same point, just right of the edit, that ended editing in the loop leaves it attached
    // once this is switched off.
    edit->setDetachWhenLooseFocuse(false);
    ASSERT_TRUE(edit->attachWithIME());
    Model::sharedInstance()->scheduleEvent(EvtScreenTouch, {{"x", left + w}, {"y", top}});
    Model::sharedInstance()->update(0);
    EXPECT_TRUE(edit->getEditMode());
}

TEST_F(RichTextEditTest, TheViewShowsThePlaceholderAndTheLabelTheEditedText) {
    edit->setPlaceHolder("name");
    edit->setString("");
    EXPECT_TRUE(edit->getRichTextView()->getIsVisible());
    EXPECT_FALSE(edit->getCursorLabel()->getIsVisible());
    EXPECT_EQ(edit->getRichTextView()->getText(), "name");
    ASSERT_TRUE(edit->attachWithIME());
    step(2);
    EXPECT_EQ(log->codes, std::vector<int>{332});
    EXPECT_FALSE(edit->getRichTextView()->getIsVisible());
    EXPECT_TRUE(edit->getCursorLabel()->getIsVisible());
    // The placeholder belongs to the view alone; the label shows the real text, which is empty,
    // with its cursor at 0.
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(edit->getCursorLabel()->getCurssorPlace(), 0);
    engine::SoftKeyboard::type("<b>x</b>");
    EXPECT_EQ(shown(), "<b>x</b>") << "raw while edited";
    // Closed from the keyboard's side, without a call on the edit, which has to notice and switch
    // back to its view.
    engine::SoftKeyboard::hide();
    EXPECT_FALSE(edit->getEditMode()) << "the keyboard going detaches";
    EXPECT_EQ(edit->getRichTextView()->getText(), "<b>x</b>") << "mark-up once done";
    edit->setString("");
    EXPECT_EQ(edit->getRichTextView()->getText(), "name");
}

TEST_F(RichTextEditTest, DefaultsShowTheInnerSkinWhileEditedAndWrapInsideTheMargins) {
    auto grown = add(GUIRichTextEdit::textEdit(kFont, 120, 0));
    // The text is set before the defaults, which have to carry it over into the view they dress.
    grown->setString("AB");
    grown->setDefaults();
    auto const& inner = grown->getInnerFrame();
    ASSERT_TRUE(inner->getTileset(0));
    EXPECT_FALSE(inner->getTileset(0)->getIsVisible());
    EXPECT_EQ(grown->getRichTextView()->getText(), "AB");
    // The height of a single line, kept to compare with once the text has wrapped.
    int const lineHeight = grown->getHeight();
    ASSERT_TRUE(grown->attachWithIME());
    EXPECT_TRUE(inner->getTileset(0)->getIsVisible());
    // Twelve times five characters are more than one line of a 120 wide edit can hold, so the
    // label has to wrap and the control to grow.
    for (int i = 0; i < 12; ++i) engine::SoftKeyboard::type("ABCD ");
    auto const& label = grown->getCursorLabel();
    EXPECT_LE(label->getWidth(), inner->getClientWidth()) << "lines wrap inside the margins";
    EXPECT_GT(grown->getHeight(), lineHeight) << "the control grows with its text";
    EXPECT_EQ(grown->getHeight(), inner->getHeight());
    grown->detachWithIME();
    EXPECT_FALSE(inner->getTileset(0)->getIsVisible());

    grown->setPasswordMode(true);
    grown->setString("PW");
    // Applying the defaults shows the text again, so the stars are checked on both paths: in the
    // view while detached and, further down, in the label while attached.
    grown->setDefaults();
    EXPECT_EQ(grown->getRichTextView()->getText(), "**") << "a password is never shown";
    ASSERT_TRUE(grown->attachWithIME());
    grown->setDefaults();
    EXPECT_EQ(grown->getCursorLabel()->getString(), "**");
}

TEST_F(RichTextEditTest, ASecondEditTakesTheKeyboardAndKeepsItsOwnText) {
    auto other = add(GUIRichTextEdit::textEdit(kFont, 200, 40));
    other->setString("mine");
    ASSERT_TRUE(edit->attachWithIME());
    EXPECT_EQ(engine::SoftKeyboard::getShownText(), "");
    // No detach is called on the first edit: the keyboard serves one at a time, and attaching the
    // second makes the first let go.
    ASSERT_TRUE(other->attachWithIME());
    EXPECT_FALSE(edit->getEditMode());
    EXPECT_TRUE(other->getEditMode());
    EXPECT_EQ(engine::SoftKeyboard::getShownText(), "mine");
    engine::SoftKeyboard::type("s");
    EXPECT_EQ(other->getString(), "mines");
    // What was typed went to the attached edit alone; the first still holds its own empty text.
    EXPECT_EQ(edit->getString(), "");
    // As the connection keeper closes input: the attached edit lets go.
    engine::IMEDispatcher::shared().detachCurrent();
    EXPECT_FALSE(other->getEditMode());
    EXPECT_FALSE(engine::SoftKeyboard::isShown());
    other->setIsHidden(true);
    other->detachWithIME();
    EXPECT_FALSE(other->attachWithIME()) << "a hidden edit takes no keyboard";
}

TEST_F(RichTextEditTest, AnEditItsListCulledStillTakesTheKeyboard) {
    // A view of one row: the edit, second in the list, lies out of it.
    auto list = GUIListPanel::listPanel(false, false);
    list->setIsPined(true);
    scene->addChild(list);
    list->setPosition(8, 8);
    // The first item is 40 high and the list only 24, so that item fills the view and the edit
    // below it lies outside.
    list->setWidthAndHeight(48, 24);
    list->addListItem(GUIFrame::frame(40, 40));
    auto culled = GUIRichTextEdit::textEdit(kFont, 40, 20);
    culled->setDelegate(log.get(), 0);
    // The edit's parent is the list, not the scene, so it does not go through add(), and the test
    // itself removes the list at the end.
    list->addListItem(culled);
    step(3);
    ASSERT_TRUE(culled->getIsHidden()) << "the list culled it";

    // getIsHidden() is true here just as for an edit hidden by its owner, yet attaching has to
    // work: being culled is not a refusal of input.
    ASSERT_TRUE(culled->attachWithIME());
    engine::SoftKeyboard::type("ab");
    EXPECT_EQ(culled->getString(), "ab");
    // Scrolls to the far end. The list then shows the edit again, which must not cost it the
    // keyboard.
    list->setScrollPosition(list->getScrollLength());
    step(3);
    EXPECT_FALSE(culled->getIsHidden()) << "scrolled into view, it shows";
    EXPECT_TRUE(culled->getEditMode());
    culled->detachWithIME();

    // Hidden by its owner, it still takes none.
    culled->setIsHidden(true);
    EXPECT_FALSE(culled->attachWithIME());
    scene->removeChild(list);
}

TEST_F(RichTextEditTest, TheSingleLineFormEndsOnNewlineAndTab) {
    struct Case {
        bool detachOnReturn;
        std::string typed, after;
        std::vector<int> codes;
    };
    // A newline keeps what came before it and drops the rest, so "ab\ncd" gives "ab"; a tab
    // discards the whole string. Both report 334, and 333 follows only where the edit also
    // detaches on return.
    Case const cases[] = {
        {true, "ab\ncd", "ab", {332, 334, 333}},
        {false, "ab\ncd", "ab", {332, 334}},
        {true, "a\tb", "", {332, 334, 333}},
        {true, "ab", "ab", {332}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.typed);
        // Whether return detaches is fixed when the edit is made, so each case needs its own.
        auto line =
            add(GUIRichTextEdit::textEdit({200, 40}, c.detachOnReturn, TextDecoration(), false));
        ASSERT_TRUE(line->attachWithIME());
        engine::SoftKeyboard::type(c.typed);
        step(2);
        EXPECT_EQ(line->getString(), c.after);
        EXPECT_EQ(log->codes, c.codes);
        log->codes.clear();
        // Where the case left the edit attached, this sends one more 333. It is given two steps to
        // arrive and then cleared, or it would head the next case's list.
        line->detachWithIME();
        step(2);
        log->codes.clear();
    }
}

TEST_F(RichTextEditTest, TheSingleLineLabelFollowsTheCursor) {
    TextDecoration look;
    auto line = add(GUIRichTextEdit::textEdit({100, 40}, true, look, false));
    auto const& inner = line->getInnerFrame();
    auto const& label = line->getCursorLabel();
    int const L = inner->getClientLeft(), C = inner->getClientWidth();
    ASSERT_GT(C, 0);
    ASSERT_TRUE(line->attachWithIME());
    engine::SoftKeyboard::type("AB");
    EXPECT_EQ(label->getLeft(), L) << "a short text stands at the client left";
    std::string longer;
    // Types until the label is more than 12 wider than the room inside the margins, so that it has
    // to scroll.
    while (label->getWidth() <= C + 12) {
        longer += "W";
        engine::SoftKeyboard::type("W");
        // If the letters had no width the label would not grow and the loop would not end; the
        // bound turns that into a failure.
        ASSERT_LT(longer.size(), 100u) << "the test font has no width";
    }
    // The right end of the client area in world coordinates, the system in which the label reports
    // its cursor.
    float const hi =
        inner->convertToWorldSpace({float(inner->getWidth() - inner->getClientRight()), 0}).x;
    EXPECT_LT(label->getLeft(), L) << "scrolled left to keep the cursor in sight";
    EXPECT_LE(label->curssorPlaceToWorldPos(line->getCursorPos()).x, hi + 12);
    // One move per character: the Ws counted in longer, plus the two of "AB" typed before them,
    // which brings the cursor to 0.
    for (std::size_t i = 0; i < longer.size() + 2; ++i) key(80);
    EXPECT_EQ(label->getLeft(), L) << "back to the start, no further right than the client left";
}

TEST_F(RichTextEditTest, TouchesAttachPlaceTheCursorAndSelect) {
    edit->setString("ABCD");
    edit->setPosition(0, 0);
    step();
    // A push on the view while not edited attaches.
    engine::Point const p = edit->getRichTextView()->convertToWorldSpace({1, 1});
    // The point lies one unit inside the view, so a push and release there reach it as a real
    // touch would.
    edit->touchesBegan(at(p.x, p.y));
    edit->touchesEnded(at(p.x, p.y));
    step(3);
    ASSERT_TRUE(edit->getEditMode());
    auto const& label = edit->getCursorLabel();
    // Asks the label where a place lies in the world and hands the edit an action a little inside
    // that point, so the edit has to find the same place again from coordinates.
    auto placeAt = [&](int place, int evt, GUIWidget* from) {
        engine::Point const w = label->curssorPlaceToWorldPos(place);
        edit->onWidgetAction(from, 0, evt, {std::int16_t(w.x + 1), std::int16_t(w.y + 2), 1.0f});
    };
    placeAt(1, EvtWidgetPress, label.get());
    EXPECT_EQ(edit->getCursorPos(), 1);
    // The press at 1 fixed one end of the selection and the move sets the other at 3, covering
    // "BC". The move comes from the inner frame, not from the label that took the press.
    placeAt(3, EvtWidgetPressMove, edit->getInnerFrame().get());
    EXPECT_EQ(edit->getSelectionEnd(), 3);
    EXPECT_EQ(edit->getSelectedText(), "BC");
    // "X" takes the place of "BC", between "A" and "D", and the cursor ends behind it at 2.
    engine::SoftKeyboard::type("X");
    EXPECT_EQ(edit->getString(), "AXD") << "typing replaces the selection";
    EXPECT_EQ(edit->getCursorPos(), 2);
    placeAt(0, EvtWidgetPress, label.get());
    // Selects places 0 to 2 of "AXD"; the backspace then removes both characters at once, not just
    // the one before the cursor.
    placeAt(2, EvtWidgetPressMove, edit->getInnerFrame().get());
    engine::SoftKeyboard::backspace();
    EXPECT_EQ(edit->getString(), "D");
    edit->setPasswordMode(true);
    // The deletion left the cursor at 0 before "D". A press behind that character would move it to
    // 1 outside password mode.
    placeAt(1, EvtWidgetPress, label.get());
    EXPECT_EQ(edit->getCursorPos(), 0) << "a password's cursor is not placed by touch";
}

} // namespace
