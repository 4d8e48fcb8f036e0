// The medal and gift window: its buttons by the parameters, the drop asked
// first and sent once through the main GUI's dialog tag, and the chat link.
#include "gui/chat/ChatUserTestSupport.h"

#include "gui/controls/GUITextEdit.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/profiles/GUIMedalInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace chatusertest;

class MedalInfoTest : public ChatUserTest {
protected:
    // There is one window, owned by the GUI's slots and used again for each openCustomInfo(), so a
    // test has to expect what the previous opening left behind.
    GUIMedalInfo& window() { return *slots().medalInfo; }
    // The sender is null, so the handler has to tell the buttons apart by tag alone.
    void push(int tag) { window().onWidgetAction(nullptr, tag, EvtWidgetPush, {}); }
};

// The window is not closed between the cases, so each opening must replace the buttons of the one
// before: the row goes from two to one, one and none.
TEST_F(MedalInfoTest, ButtonsFollowTheParameters) {
    struct Case {
        EventData params;
        int buttons;
    };
    // A gift that can be dropped and answered has two buttons, and a reply or a chat link alone
    // has one. A plain title has none.
    Case const cases[] = {
        {{{"dropGift", 4}, {"replyGift", std::string("bob")}}, 2},
        {{{"replyGift", std::string("bob")}}, 1},
        {{{"chatButton", std::string("achiev")}, {"id", 12}, {"stars", 3}}, 1},
        {{{"title", std::string("T")}}, 0},
    };
    for (Case const& c : cases) {
        gui->openCustomInfo(c.params);
        auto const& row = window().getButtonRow();
        // The row may not exist at all when there are no buttons, which counts as zero here.
        EXPECT_EQ(row ? row->getWidgetCount() : 0, c.buttons);
        EXPECT_TRUE(window().isOpen());
    }
}

TEST_F(MedalInfoTest, DroppingAGiftAsksOnceAndSendsOnce) {
    // Needed because the command is read at the peer after the confirmation.
    goOnline();
    gui->openCustomInfo({{"dropGift", 4}, {"note", std::string("{clear}")}});
    push(GUIMedalInfo::kDropTag);
    ASSERT_EQ(screen->alerts.size(), 1u);
    Alert const& alert = screen->alerts[0];
    EXPECT_EQ(alert.title, "Выкидывание подарка");
    ASSERT_EQ(alert.buttons.size(), 2u);
    EXPECT_EQ(alert.buttons.front().getTitle(), "Да");
    EXPECT_EQ(alert.buttons.front().getColor(), "Red");
    // The yes button carries the tag by which the main GUI recognises the answer. It is written
    // out as a number here, so a changed value shows up.
    EXPECT_EQ(alert.buttons.front().getTag(), -195);
    EXPECT_EQ(alert.buttons.back().getColor(), "Green");
    EXPECT_TRUE(window().isOpen()) << "the window waits for the answer";
    // The answer goes to the main GUI and not to the window, and as EvtWidgetAction, not as the
    // push of the first button.
    gui->onWidgetAction(nullptr, GUIMedalInfo::kConfirmDropTag, EvtWidgetAction, {});
    EXPECT_FALSE(window().isOpen());
    // The same confirmation twice more, once called directly and once through the tag. The gift
    // was used up by the first, so neither may send again.
    window().confirmDropGift();
    gui->onWidgetAction(nullptr, GUIMedalInfo::kConfirmDropTag, EvtWidgetAction, {});
    auto const commands = awaitSent(1);
    // The wait ends with the first command, and the exact size then rejects a repeat that arrived
    // with it.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "dropGift");
    EXPECT_EQ(static_cast<int>(commands[0]["id"]), 4);
}

TEST_F(MedalInfoTest, TheChatButtonAppendsTheLinkEachTimeAndOnlyForATagWord) {
    auto const& edit = slots().chatPanel->getChatEdit();
    // The text already typed has to survive, because the link is added at the end and does not
    // replace it.
    edit->setString("hi ");
    gui->openCustomInfo({{"chatButton", std::string("achiev")}, {"id", 12}});
    push(GUIMedalInfo::kChatTag);
    // A second push adds the same link again, and the window stays open in between.
    push(GUIMedalInfo::kChatTag);
    EXPECT_EQ(edit->getString(), "hi {achiev 12}{achiev 12}");
    EXPECT_TRUE(window().isOpen());
    // The link is written as "{word id}". This word would turn it into "{b}{clear 1}", closing the
    // first tag and starting another, so a word with braces adds nothing.
    gui->openCustomInfo({{"chatButton", std::string("b}{clear")}, {"id", 1}});
    push(GUIMedalInfo::kChatTag);
    EXPECT_EQ(edit->getString(), "hi {achiev 12}{achiev 12}") << "not a tag word";
}

TEST_F(MedalInfoTest, ARankMedalNotYetReceivedSaysSo) {
    gui->openCustomInfo({{"description", std::string("D")}, {"unavailable", true}});
    auto const& blocks = window().getContentFrame()->getWidgets();
    // Two blocks: the description and the notice that the medal was not received.
    ASSERT_EQ(blocks.size(), 2u);
    // Added first, so it stands lowest: below the description.
    auto const label = std::dynamic_pointer_cast<GUILabel>(blocks.front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Медаль не получена.");
    EXPECT_EQ(label->getColor(), Gui::Default::Color("red"));
}

} // namespace
