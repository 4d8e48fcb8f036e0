// The text field on the keyboard stand-in: the editing actions a frame
// later, cleaning mode, return with and without detaching, the password
// kept from the keyboard, a second field taking the keyboard, the paste
// filter and maximum, prompt items, chat-mode resizes and the shared blink.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUITextEdit.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "platform/text/IMEDispatcher.h"
#include "platform/text/SoftKeyboard.h"

#include <vector>

namespace {

// A delegate that keeps the editing actions it hears.
class ActionLog : public GUIWidget {
public:
    std::vector<int> codes;
    void onWidgetAction(GUIWidget*, int, int evt, WidgetParam) override {
        // The range test needs the editing action codes to lie between Attach and Showing. Other
        // widget events arrive through the same callback and are dropped, so the tests can compare
        // whole lists.
        if (evt >= EvtTextEditAttach && evt <= EvtTextEditShowing) codes.push_back(evt);
    }
};

class TextEditTest : public guitest::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A skip in the base fixture does not leave this function by itself, so it returns here
        // before touching the scene.
        if (IsSkipped()) return;
        // The model is one shared instance. Events left queued by an earlier test would otherwise
        // be delivered, or counted, in this one.
        Model::sharedInstance()->clear();
        log = Morvik::create<ActionLog>();
        scene->addChild(log);
        edit = make();
    }
    void TearDown() override {
        // The dispatcher outlives the test, so the keyboard is taken from whichever field holds it
        // before the fields leave the scene.
        engine::IMEDispatcher::shared().detachCurrent();
        for (auto const& e : edits) scene->removeChild(e);
        edits.clear();
        scene->removeChild(log);
        edit.reset();
        Model::sharedInstance()->clear();
        ControlsTest::TearDown();
    }
    // Each field made here reports to the log and is kept in the list that TearDown empties. A
    // field created directly has to be added to that list by the test, or it stays in the scene.
    std::shared_ptr<GUITextEdit> make() {
        auto e = GUITextEdit::textEdit({400, 40}, false, TextDecoration(), true);
        e->setDelegate(log.get(), 0);
        scene->addChild(e);
        edits.push_back(e);
        return e;
    }
    std::string text() { return edit->getString(); }

    std::shared_ptr<ActionLog> log;
    std::shared_ptr<GUITextEdit> edit;
    std::vector<std::shared_ptr<GUITextEdit>> edits;
};

TEST_F(TextEditTest, TypingSendsTheActionsAFrameLater) {
    ASSERT_TRUE(edit->getField());
    ASSERT_TRUE(edit->attachWithIME());
    EXPECT_TRUE(edit->isAttachedWithIME());
    EXPECT_TRUE(log->codes.empty()) << "actions wait for the next update";
    step(2);
    EXPECT_EQ(log->codes, (std::vector<int>{EvtTextEditAttach, EvtTextEditShowing}));
    log->codes.clear();
    // Two characters typed in one call are expected as a single Insert, not one for each
    // character. The backspace then takes the b, which leaves "a".
    engine::SoftKeyboard::type("ab");
    engine::SoftKeyboard::backspace();
    engine::SoftKeyboard::pressReturn();
    step(2);
    EXPECT_EQ(text(), "a");
    EXPECT_EQ(log->codes,
              (std::vector<int>{EvtTextEditInsert, EvtTextEditDelete, EvtTextEditReturn}));
    EXPECT_TRUE(edit->isAttachedWithIME()) << "no detach on return unless asked";
    // The value does not come back as it was given: setting 1 reads back as 2.
    edit->setReturnKeyType(1);
    EXPECT_EQ(edit->getReturnKeyType(), 2);
}

TEST_F(TextEditTest, DetachOnReturnAndASecondFieldTakesTheKeyboard) {
    auto closing = GUITextEdit::textEdit({400, 40}, true, TextDecoration(), false);
    closing->setDelegate(log.get(), 0);
    scene->addChild(closing);
    edits.push_back(closing);
    ASSERT_TRUE(closing->attachWithIME());
    step(2);
    // Drops the Attach and Showing heard so far, so the list below holds just what the typing
    // causes.
    log->codes.clear();
    // The newline acts as the return key and stays out of the text. Its Return is reported ahead
    // of the Detach it brings about.
    engine::SoftKeyboard::type("x\n");
    step(2);
    EXPECT_EQ(closing->getString(), "x");
    EXPECT_FALSE(closing->isAttachedWithIME());
    EXPECT_EQ(log->codes,
              (std::vector<int>{EvtTextEditInsert, EvtTextEditReturn, EvtTextEditDetach}));

    ASSERT_TRUE(edit->attachWithIME());
    auto other = make();
    // Attaching the second field is enough to detach the first; no explicit detach is made in
    // between.
    ASSERT_TRUE(other->attachWithIME());
    EXPECT_FALSE(edit->isAttachedWithIME());
    EXPECT_TRUE(other->isAttachedWithIME());
}

TEST_F(TextEditTest, CleaningModeReplacesTheTextOnTheFirstKey) {
    edit->setString("old text");
    edit->setCleaningMode(true);
    ASSERT_TRUE(edit->attachWithIME());
    EXPECT_TRUE(edit->getCleanTextFlag()) << "the attach request arms it, not the showing";
    // The first key uses the flag up: n replaces "old text", and e is then appended as usual,
    // giving "ne".
    engine::SoftKeyboard::type("n");
    engine::SoftKeyboard::type("e");
    EXPECT_EQ(text(), "ne");
    edit->detachWithIME();
    // A new attach arms the cleaning again, so one backspace empties the whole field. Without it
    // "ne" would become "n".
    edit->attachWithIME();
    engine::SoftKeyboard::backspace();
    EXPECT_EQ(text(), "");
}

TEST_F(TextEditTest, APasswordNeverReachesTheKeyboard) {
    edit->setPasswordMode(true);
    edit->setString("secret");
    ASSERT_TRUE(edit->attachWithIME());
    // The keyboard and the dispatcher both see an empty string, while the field itself still holds
    // the password.
    EXPECT_EQ(engine::SoftKeyboard::getShownText(), "");
    EXPECT_EQ(engine::IMEDispatcher::shared().getContentText(), "");
    EXPECT_EQ(text(), "secret");
    edit->setPasswordMode(false);
    // The field is attached afresh before the check, so the keyboard takes its text with password
    // mode already off.
    edit->detachWithIME();
    edit->attachWithIME();
    EXPECT_EQ(engine::SoftKeyboard::getShownText(), "secret");
}

TEST_F(TextEditTest, PasteKeepsTheFilterAndTheMaximum) {
    struct Case {
        int filter, maximum;
        std::string before, clip, after;
    };
    // Filter 1 keeps digits, and a maximum of 0 means no limit. With "12" in the field and a
    // maximum of 5 there is room for three, so "9876" is cut to "987". The Cyrillic row shows that
    // the maximum counts characters and not UTF-8 bytes: three letters fit, though they take six
    // bytes.
    Case const cases[] = {
        {0, 5, "ab", "cdefg", "abcde"}, {0, 5, "abcde", "x", "abcde"}, {1, 0, "1", "ab12", "112"},
        {1, 5, "12", "9876", "12987"},  {1, 0, "", "abc", ""},         {0, 0, "a", "b\nc", "abc"},
        {0, 3, "", "жжжж", "жжж"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.clip);
        edit->setTextFilterType(c.filter);
        edit->setMaximumNumberOfCharacters(c.maximum);
        // The old text must be in place before the insertion is filtered, because the room left
        // depends on it: "ab" under a maximum of 5 leaves three characters.
        edit->setString(c.before);
        // The filter returns just the part that may be added and leaves the field unchanged, so
        // the next line does the appending.
        std::wstring const add = edit->getField()->filterInsertion(c.clip);
        edit->setWString(edit->getWString() + add);
        EXPECT_EQ(text(), c.after);
    }
    // Without a clipboard (no Java side here) a paste changes nothing.
    edit->setString("keep");
    edit->attachWithIME();
    // The event waits in the queue until the update below. Its own text is not what gets pasted:
    // it carries "zz", yet the field still reads "keep".
    Model::sharedInstance()->scheduleEvent(EvtPaste, {{"text", std::string("zz")}});
    Model::sharedInstance()->update(0);
    EXPECT_EQ(text(), "keep");
}

TEST_F(TextEditTest, PromptItemsShareTheWidthAndChatModeReportsResizes) {
    int const f = edit->getFlagsFrame()->getWidth();
    // The flags frame takes its width first; the text and the prompt list share what remains.
    int const W = edit->getWidth() - f;
    EXPECT_EQ(edit->getTextFrame()->getWidth(), W - edit->getPromptList()->getClientLeft() -
                                                    edit->getPromptList()->getClientRight() -
                                                    int(XY(20)));
    auto small = GUIWidget::widget();
    small->setWidthAndHeight(50, 20);
    edit->addToPrompt(small, false);
    EXPECT_EQ(edit->getPromptWidth(), edit->getPromptList()->getContentWidth());
    auto wide = GUIWidget::widget();
    // An item as wide as the whole shared width forces the lower bound. The text keeps 60 units
    // and the list gets the rest less a gap of 20, hence the 80 taken off below.
    wide->setWidthAndHeight(W, 20);
    edit->addToPrompt(wide, false);
    EXPECT_EQ(edit->getTextFrame()->getWidth(), int(XY(60)));
    EXPECT_EQ(edit->getPromptList()->getWidth(), W - int(XY(80)));

    auto absent = GUIWidget::widget();
    absent->setWidthAndHeight(30, 20);
    int const before = edit->getPromptWidth();
    edit->removeFromPrompt(absent);
    EXPECT_EQ(edit->getPromptWidth(), before) << "an absent item takes nothing off";
    edit->removeFromPrompt(wide);
    EXPECT_EQ(edit->getPromptWidth(), edit->getPromptList()->getContentWidth());
    edit->clearPrompt();
    EXPECT_EQ(edit->getPromptWidth(), 0);
    EXPECT_TRUE(edit->getPromptItems().empty());

    edit->setChatMode(true);
    edit->attachWithIME();
    // Empties the queue after attaching, so whatever is counted next comes from the typing.
    Model::sharedInstance()->clear();
    engine::SoftKeyboard::type("hi");
    EXPECT_GT(Model::sharedInstance()->queuedEvents(), 0u);
    Model::sharedInstance()->clear();
    edit->setPasswordMode(true);
    engine::SoftKeyboard::type("x");
    EXPECT_EQ(Model::sharedInstance()->queuedEvents(), 0u) << "no 305 in password mode";
}

TEST_F(TextEditTest, TheCursorBlinksOnOneSharedTimer) {
    // The timer is static and carries over between tests, so it is set to a full period to keep
    // the cursor from being in its hidden phase by chance.
    GUITextEdit::setBlinkTimer(GUITextEdit::kBlinkTime);
    ASSERT_TRUE(edit->getCursorLabel());
    step();
    EXPECT_FALSE(edit->getCursorLabel()->getIsVisible()) << "detached: no cursor";
    edit->attachWithIME();
    step();
    EXPECT_TRUE(edit->getCursorLabel()->getIsVisible());
    double const t = GUITextEdit::getBlinkTimer();
    // Each field takes its own frame time off the shared timer. With two fields one step removes
    // 2/30 instead of 1/30, so the blink runs faster as fields are added.
    auto second = make();
    step();
    EXPECT_NEAR(GUITextEdit::getBlinkTimer(), t - 2.0 / 30, 1e-4) << "two fields, two steps";
    edit->setPlaceHolder("name");
    // The placeholder shows while the text is empty, and it hides the cursor even though the field
    // is still attached.
    edit->setString("");
    step();
    EXPECT_FALSE(edit->getCursorLabel()->getIsVisible()) << "hidden behind a placeholder";
}

} // namespace
