// The chat line on the rich text edit: prompt items sharing the width with
// the text (over-wide ones leave it XY(60)), an absent item taking nothing
// off, attaching through a prompt item, Evt 305 on every change outside
// password mode, and the chat buttons made once.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/richtext/GUIRichChatEdit.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "platform/text/IMEDispatcher.h"
#include "platform/text/SoftKeyboard.h"

#include <algorithm>
#include <functional>

namespace {

// Counts the events of one code delivered on Model.
struct Counter : EventListener {
    // Registration happens on construction, so a counter has to exist before the Model update that
    // delivers the events it is meant to see.
    explicit Counter(Evt code) { Model::sharedInstance()->addEventListener(code, this); }
    // The code and payload go unread: registering under a single code has already selected the
    // events.
    void onEvent(Evt, EventDispatcher*, EventData const&) override { ++count; }
    int count = 0;
};

class RichChatEditTest : public guitest::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A skip in the base set-up does not leave this function by itself. On this return chat
        // stays null, which is why TearDown tests it.
        if (IsSkipped()) return;
        Model::sharedInstance()->clear();
        chat = make();
    }
    // The keyboard lets go first, while the edit it is attached to still exists; only then does
    // the chat leave the scene and get released. The scale goes back to 1 because the over-wide
    // test ends at 1.25.
    void TearDown() override {
        engine::IMEDispatcher::shared().detachCurrent();
        if (chat) scene->removeChild(chat);
        chat.reset();
        Model::sharedInstance()->clear();
        setViewScale(1);
        ControlsTest::TearDown();
    }
    std::shared_ptr<GUIRichChatEdit> make() {
        auto c = GUIRichChatEdit::textEdit({400, 40}, false, TextDecoration(), false);
        scene->addChild(c);
        return c;
    }
    static std::shared_ptr<GUIWidget> item(int width) {
        auto w = GUIWidget::widget();
        w->setWidthAndHeight(width, 20);
        return w;
    }

    std::shared_ptr<GUIRichChatEdit> chat;
};

TEST_F(RichChatEditTest, OverWidePromptItemsLeaveTheTextSixtyWide) {
    // The chat is rebuilt under each scale, so that its sizes are made under the same scale as the
    // XY() values they are compared with.
    for (float scale : {1.0f, 1.25f}) {
        SCOPED_TRACE(scale);
        setViewScale(scale);
        scene->removeChild(chat);
        chat = make();
        auto const& inner = chat->getInnerFrame();
        auto const& list = chat->getPromptList();
        int const W = chat->getWidth(), f = chat->getFlagsFrame()->getWidth();
        // The list's own margins take room even when it holds no item, so L0 is part of each sum
        // below, also of the one for an empty prompt.
        int const L0 = list->getClientLeft() + list->getClientRight();
        EXPECT_EQ(inner->getWidth(), W - (f + L0) - int(XY(20)));
        EXPECT_EQ(inner->getLeft(), int(XY(10)) + f + L0);

        auto small = item(50);
        chat->addToPrompt(small, false);
        EXPECT_EQ(chat->getPromptWidth(), list->getContentWidth());
        // The prompt width covers the items alone; the list's margins have to be added to get the
        // room it takes from the text.
        int const L1 = chat->getPromptWidth() + L0;
        EXPECT_EQ(inner->getWidth(), W - (f + L1) - int(XY(20)));

        // An item as wide as the whole control would push the text's width below zero, so the
        // lower bound XY(60) applies and the list is cut instead.
        auto wide = item(W);
        chat->addToPrompt(wide, false);
        EXPECT_EQ(inner->getWidth(), int(XY(60)));
        // The 80 is the text's 60 and the 20 kept free around it. Where XY(n) is n, the text
        // starts at 10 + f + (W - f - 80) and ends 60 further on, at W - 10.
        EXPECT_EQ(list->getWidth(), W - f - int(XY(80)));
        EXPECT_EQ(inner->getLeft(), int(XY(10)) + f + list->getWidth());

        int const before = chat->getPromptWidth();
        chat->removeFromPrompt(item(30));
        EXPECT_EQ(chat->getPromptWidth(), before) << "an absent item takes nothing off";
        chat->removeFromPrompt(wide);
        EXPECT_EQ(chat->getPromptWidth(), list->getContentWidth());
        EXPECT_EQ(chat->getPromptItems().size(), 1u);
        chat->clearPrompt();
        EXPECT_EQ(chat->getPromptWidth(), 0);
        EXPECT_TRUE(chat->getPromptItems().empty());
        EXPECT_EQ(inner->getWidth(), W - (f + L0) - int(XY(20)));
    }
}

TEST_F(RichChatEditTest, ChatButtonsAreMadeOnceAndTakeTheirRoom) {
    auto panel = GUIWidget::widget();
    int const before = chat->getInnerFrame()->getWidth();
    chat->addChatButtons(panel.get());
    // A copy of the pointer, so the check after the second call compares with the first frame even
    // if the chat has replaced its own.
    auto const frame = chat->getChatButtonsFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getWidgetCount(), 5);
    EXPECT_EQ(chat->getLockButton()->getEvent(), GUIRichChatEdit::TagLock);
    EXPECT_EQ(chat->getSmilesButton()->getEvent(), GUIRichChatEdit::TagSmiles);
    EXPECT_EQ(chat->getOnlyMyButton()->getEvent(), GUIRichChatEdit::TagOnlyMy);
    EXPECT_EQ(chat->getFlagsFrame()->getEvent(), GUIRichChatEdit::TagFlags);
    EXPECT_EQ(frame->getX(), chat->getWidth());
    EXPECT_EQ(frame->getAnchor(), AnchorRight | AnchorCenterY);
    EXPECT_EQ(chat->getInnerFrame()->getWidth(), before - frame->getWidth());
    chat->addChatButtons(panel.get());
    EXPECT_EQ(chat->getChatButtonsFrame(), frame) << "a second call changes nothing";
    EXPECT_EQ(frame->getWidgetCount(), 5);
    // With the flags hidden their width drops out of the sum, and the text moves left to the
    // margin plus the empty list's own margins.
    chat->setFlagEnabled(false);
    EXPECT_FALSE(chat->getFlagsFrame()->getIsVisible());
    EXPECT_EQ(chat->getInnerFrame()->getLeft(), int(XY(10)) +
                                                    chat->getPromptList()->getClientLeft() +
                                                    chat->getPromptList()->getClientRight());
}

TEST_F(RichChatEditTest, APromptItemWithAttachOpensTheKeyboardOnce) {
    chat->addToPrompt(item(20), true);
    EXPECT_TRUE(chat->getEditMode());
    EXPECT_TRUE(engine::SoftKeyboard::isShown());
    chat->detachWithIME();
    chat->addToPrompt(item(20), false);
    EXPECT_FALSE(chat->getEditMode());
    ASSERT_TRUE(chat->attachWithIME());
    auto const& calls = engine::GLView::shared().calls();
    auto const shows = std::count(calls.begin(), calls.end(), "keyboard on");
    // Without this, a log that records no such entry would satisfy the comparison below with 0
    // equal to 0.
    EXPECT_GT(shows, 0);
    chat->addToPrompt(item(20), true);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "keyboard on"), shows)
        << "already edited: only laid out again";
}

TEST_F(RichChatEditTest, EveryChangeSchedules305ExceptInPasswordMode) {
    struct Change {
        char const* name;
        std::function<void()> run;
    };
    Change const changes[] = {
        {"type", [] { engine::SoftKeyboard::type("a"); }},
        {"backspace", [] { engine::SoftKeyboard::backspace(); }},
        {"delete forward",
         [this] {
             // The cursor stands after "xy", where a forward deletion has nothing to remove. Key
             // 80 takes it from 2 to 1, so that "y" can go.
             chat->setString("xy");
             // Drops the event that setString has just scheduled; the update below would otherwise
             // deliver it as well as the key.
             Model::sharedInstance()->clear();
             Model::sharedInstance()->scheduleEvent(EvtKeyDown, {{"keyCode", 80}});
             Model::sharedInstance()->update(0);
             engine::SoftKeyboard::deleteForward();
         }},
        {"set", [this] { chat->setString("hello"); }},
    };
    for (bool password : {false, true}) {
        for (Change const& c : changes) {
            SCOPED_TRACE(std::string(c.name) + (password ? " (password)" : ""));
            chat->setPasswordMode(password);
            chat->setString("ab");
            ASSERT_TRUE(chat->attachWithIME());
            // Setting "ab" and attaching may have scheduled events of their own. They are dropped
            // before the counter starts, so the count belongs to the one change under test.
            Model::sharedInstance()->clear();
            Counter changed(EvtChatInputChanged);
            c.run();
            // The change only schedules its event; this update delivers it, with no time passing.
            Model::sharedInstance()->update(0);
            EXPECT_EQ(changed.count, password ? 0 : 1);
            chat->detachWithIME();
        }
    }
    // The loop ends in password mode, where a count of 0 would prove nothing about an edit that is
    // merely not attached.
    chat->setPasswordMode(false);
    Model::sharedInstance()->clear();
    Counter changed(EvtChatInputChanged);
    chat->setString("idle");
    Model::sharedInstance()->update(0);
    EXPECT_EQ(changed.count, 0) << "not edited: nothing to announce";
}

} // namespace
