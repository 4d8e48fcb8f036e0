// The text inputs on the real clipboard: the Java stand-in of the platform
// class in an in-process JVM keeps what was copied and answers it to the
// next read. The rich edit copies its selection (Evt 12) and pastes at the
// cursor (Evt 11) within its limit, not in password mode; the chat line's
// paste button attaches and pastes a frame later; the single-line text
// field's paste keeps its digit filter and maximum.
#include "app/jni/JavaVmEnvironment.h"
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUIRichChatEdit.h"
#include "gui/richtext/GUIRichTextEdit.h"

#include "app/bus/Model.h"
#include "gui/controls/GUISpriteButton.h"
#include "platform/text/IMEDispatcher.h"
#include "platform/text/SoftKeyboard.h"

#include <string>

namespace {

constexpr char const* kFont = "static/data/font/normal.fnt";

// Queues one event in Model and drains the queue at once, so every handler has run by the time
// this returns and the caller can check its effects on the next line.
void deliver(Evt evt, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(evt, data);
    Model::sharedInstance()->update(0);
}

class ClipboardTest : public guitest::ControlsTest {
protected:
    // When the base class skips the test, edit stays null; TearDown still runs then, which is why
    // it checks edit before removing it.
    void SetUp() override {
        ControlsTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_NE(testjvm::env(), nullptr);
        // Each test counts clipboard calls from zero, so the Java side's counters and prepared
        // answers must not carry over.
        testjvm::reset();
        Model::sharedInstance()->clear();
        edit = GUIRichTextEdit::textEdit(kFont, 200, 40);
        scene->addChild(edit);
    }
    void TearDown() override {
        // The input is detached first, while the widget that holds it is still alive and in the
        // scene.
        engine::IMEDispatcher::shared().detachCurrent();
        for (auto const& n : nodes) scene->removeChild(n);
        nodes.clear();
        if (edit) scene->removeChild(edit);
        edit.reset();
        Model::sharedInstance()->clear();
        ControlsTest::TearDown();
    }
    // Selects places [from, to) of the edited text as a touch and a drag do.
    void select(int from, int to) {
        // The press goes to the cursor label and the drag to the inner frame. Each place is turned
        // into a world point and moved 1 right and 2 up, so that it falls inside the place and not
        // on its border. With from equal to to, the selection is empty and just the cursor moves.
        auto const& label = edit->getCursorLabel();
        auto at = [&](int place) {
            engine::Point const w = label->curssorPlaceToWorldPos(place);
            return WidgetParam{std::int16_t(w.x + 1), std::int16_t(w.y + 2), 1.0f};
        };
        edit->onWidgetAction(label.get(), 0, EvtWidgetPress, at(from));
        edit->onWidgetAction(edit->getInnerFrame().get(), 0, EvtWidgetPressMove, at(to));
    }

    std::shared_ptr<GUIRichTextEdit> edit;
    std::vector<std::shared_ptr<engine::Node>> nodes;
};

TEST_F(ClipboardTest, TheRichEditCopiesItsSelectionAndPastesAtTheCursor) {
    edit->setString("HELLO");
    ASSERT_TRUE(edit->attachWithIME());
    deliver(EvtCopy);
    EXPECT_EQ(testjvm::calls("setClipboardText"), 0) << "nothing selected, nothing copied";
    // Places count the gaps between letters: 1 is before E and 3 is after the first L, so [1, 3)
    // is "EL".
    select(1, 3);
    ASSERT_EQ(edit->getSelectedText(), "EL");
    deliver(EvtCopy);
    EXPECT_EQ(testjvm::calls("setClipboardText"), 1);
    EXPECT_EQ(testjvm::lastArg("setClipboardText", 0), std::u16string(u"EL"));

    // An empty selection at the end puts the cursor at 5; pasting the two letters copied above
    // moves it to 7.
    select(5, 5);
    deliver(EvtPaste, {{"text", std::string("not read")}});
    EXPECT_EQ(edit->getString(), "HELLOEL") << "the clipboard is read again, not the payload";
    EXPECT_EQ(edit->getCursorPos(), 7);
    EXPECT_EQ(testjvm::calls("getClipboardText"), 1);

    // Six Cyrillic letters and one emoji. The cursor counts characters: pasted at 0 it ends at 7,
    // not at the 8 UTF-16 units or the 16 UTF-8 bytes.
    testjvm::answerText("getClipboardText", u"жёлтый\U0001F600");
    select(0, 0);
    deliver(EvtPaste);
    EXPECT_EQ(edit->getString(), "жёлтый\U0001F600HELLOEL");
    EXPECT_EQ(edit->getCursorPos(), 7);

    // The counts below stay at the two reads and one write made so far.
    edit->detachWithIME();
    deliver(EvtPaste);
    deliver(EvtCopy);
    EXPECT_EQ(testjvm::calls("getClipboardText"), 2) << "not edited: no clipboard";
    EXPECT_EQ(testjvm::calls("setClipboardText"), 1);
}

TEST_F(ClipboardTest, APasteIsCutToTheLimitAndAPasswordUsesNoClipboard) {
    // Ten digits are offered to an empty text with room for five, so the first five go in and the
    // cursor stops after them.
    edit->setMaximumNumberOfCharacters(5);
    testjvm::answerText("getClipboardText", u"0123456789");
    ASSERT_TRUE(edit->attachWithIME());
    deliver(EvtPaste);
    EXPECT_EQ(edit->getString(), "01234");
    EXPECT_EQ(edit->getCursorPos(), 5);
    edit->detachWithIME();

    // Zero means no limit; with the 5 from above, the six letters of "secret" would not fit.
    edit->setMaximumNumberOfCharacters(0);
    edit->setPasswordMode(true);
    edit->setString("secret");
    ASSERT_TRUE(edit->attachWithIME());
    // A real selection, so that it is the password mode and not an empty selection that stops the
    // copy.
    select(0, 3);
    deliver(EvtCopy);
    deliver(EvtPaste);
    EXPECT_EQ(edit->getString(), "secret");
    EXPECT_EQ(testjvm::calls("setClipboardText"), 0);
    EXPECT_EQ(testjvm::calls("getClipboardText"), 1) << "only the first paste read it";
}

TEST_F(ClipboardTest, TheChatLinePasteButtonAttachesAndPastesAFrameLater) {
    auto chat = GUIRichChatEdit::textEdit({400, 40}, false, TextDecoration(), false);
    scene->addChild(chat);
    nodes.push_back(chat);
    auto panel = GUIWidget::widget();
    // The buttons sit in a frame of their own, and the paste button is found by its type, the
    // sprite button.
    chat->addChatButtons(panel.get());
    std::shared_ptr<GUISpriteButton> paste;
    for (auto const& w : chat->getChatButtonsFrame()->getWidgets())
        if (auto b = std::dynamic_pointer_cast<GUISpriteButton>(w)) paste = b;
    ASSERT_TRUE(paste);
    testjvm::answerText("getClipboardText", u"hi there");
    // Three stages: the push posts a task, the task attaches the line and schedules the paste
    // event, and Model's update delivers that event. The text is still empty between the last two.
    paste->onWidgetAction(paste.get(), 0, EvtWidgetPush, {});
    drainTasks();
    EXPECT_TRUE(chat->getEditMode());
    EXPECT_EQ(chat->getString(), "") << "the paste waits for the event";
    Model::sharedInstance()->update(0);
    EXPECT_EQ(chat->getString(), "hi there");

    // A line closed between the push and the next frame: the push is dropped.
    paste->onWidgetAction(paste.get(), 0, EvtWidgetPush, {});
    // The scene, nodes and chat each hold the line, so all three must let go before the posted
    // task runs. The paste pointer keeps just the button.
    scene->removeChild(chat);
    nodes.clear();
    chat.reset();
    int const reads = testjvm::calls("getClipboardText");
    drainTasks();
    EXPECT_EQ(testjvm::calls("getClipboardText"), reads);
}

TEST_F(ClipboardTest, TheTextFieldPasteKeepsItsFilterAndMaximum) {
    struct Case {
        int filter, maximum;
        std::string before;
        std::u16string clip;
        std::string after;
    };
    // Filter 1 lets digits through and 0 lets everything through; maximum 0 means no limit. With
    // "12" and a maximum of 5 there is room for three more, so "9876" gives "12987". The last case
    // counts letters: three of them are six bytes.
    Case const cases[] = {
        {0, 5, "ab", u"cdefg", "abcde"}, {0, 5, "abcde", u"x", "abcde"},
        {1, 0, "1", u"ab12", "112"},     {1, 5, "12", u"9876", "12987"},
        {1, 0, "", u"abc", ""},          {0, 3, "", u"жжжж", "жжж"},
    };
    auto field = GUITextEdit::textEdit({400, 40}, false, TextDecoration(), false);
    scene->addChild(field);
    nodes.push_back(field);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.before);
        // Each case sets the filter, the maximum and the text anew, so nothing is left from the
        // case before.
        field->setTextFilterType(c.filter);
        field->setMaximumNumberOfCharacters(c.maximum);
        field->setString(c.before);
        testjvm::answerText("getClipboardText", c.clip);
        ASSERT_TRUE(field->attachWithIME());
        deliver(EvtPaste, {{"text", std::string("not read")}});
        EXPECT_EQ(field->getString(), c.after);
        field->detachWithIME();
    }
    // The rich edit copies, the field pastes: one clipboard between them.
    edit->setString("ABC");
    // The clipboard still holds the last case's text here, so "AB" in the field can come just from
    // this copy.
    ASSERT_TRUE(edit->attachWithIME());
    select(0, 2);
    deliver(EvtCopy);
    field->setTextFilterType(0);
    field->setMaximumNumberOfCharacters(0);
    field->setString("");
    ASSERT_TRUE(field->attachWithIME());
    deliver(EvtPaste);
    EXPECT_EQ(field->getString(), "AB");
}

} // namespace
