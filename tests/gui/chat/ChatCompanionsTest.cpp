// The chat panel's companions and checks: the time label's colours, the
// recipient boxes switching together, the smiles offered and picked, the
// language flags kept inside their folder, complaints that open nothing or
// keep no number, the bottom panel's exclamation for a message to the
// closed chat, and the item window's link written at the input's end.
#include "gui/chat/ChatTestSupport.h"

#include "app/bus/Model.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/main/hud/GUIBottomPanel.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "gui/windows/chat/GUIChatWidgets.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "templates/ChatTemplates.h"
#include "user/ChatTabData.h"
#include "user/ChatVO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace chattest;

// Drives the chat panel and its small widgets in a 1024 by 768 screen, mostly by calling their
// action handlers with EvtWidgetPush, and reads back what the input, the boxes or the windows then
// hold. The panel, its input and the World singleton carry the state between steps, so a test
// fills World with smiles or languages before it builds the frame that reads them. Events
// scheduled on the Model arrive when drain() runs, so a check on their effect has to come after
// it.
class ChatCompanionsTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this test
        // the screen would still be built for a skipped test.
        if (IsSkipped()) return;
        makeScreen(1024, 768);
    }
    // Every lazy sprite of a frame's tree.
    static void sprites(GUIWidget& widget, std::vector<GUILazySprite*>& out) {
        // A parent comes before its children and children keep their frame order, so the result
        // can be compared by position. The two casts are tested apart, since a widget that is a
        // sprite could also be a frame.
        if (auto* sprite = dynamic_cast<GUILazySprite*>(&widget)) out.push_back(sprite);
        if (auto* frame = dynamic_cast<GUIFrame*>(&widget))
            for (auto const& child : frame->getWidgets()) sprites(*child, out);
    }
};

TEST_F(ChatCompanionsTest, TheTimeLabelIsColouredByTheKindOfMessage) {
    struct Case {
        Msg msg;
        engine::Color3B color;
        char const* what;
    } const cases[] = {
        {{"x", kUser, "me", {"bob"}}, Gui::Default::Color("red"), "private, even from the player"},
        {{"x", kArea, "", {}, 0, "SYSTEM"}, Gui::Default::Color("red"), "a system line"},
        {{"x", kArea, "me"}, {0, 56, 0}, "the player's own"},
        {{"x", kArea, "bob", {"me"}}, {0, 56, 0}, "addressed to the player"},
        {{"x", kArea, "bob"}, ChatVO::blueColorS, "kind 2"},
    };
    // The kinds overlap, so the cases also fix which one wins: the first message is both private
    // and sent by "me", and red shows that private is decided before the player's own colour.
    for (Case const& c : cases) {
        auto label = GUIChatTimeLabel::chatTimeLabel(message(c.msg), 0);
        EXPECT_EQ(label->getColor(), c.color) << c.what;
    }
}

TEST_F(ChatCompanionsTest, TheTimeLabelReadsTimesPastTheEndOfA32BitClock) {
    // The hours are UTC, whatever the zone of the machine: 2147483647 leaves 11647 seconds after
    // whole days, which is 3 h 14 min 7 s. For -1 the day must be rounded down, not toward zero,
    // leaving 86399 seconds, or 23:59.
    struct Case {
        double time;
        char const* text;
    } const cases[] = {
        {2147483647, "03:14"},      // the last second a 32-bit time_t holds
        {2147483648 + 60, "03:15"}, // past it
        {2214530700, "03:25"},      // 2040-03-05 03:25 UTC
        {253402300799, "23:59"},    // 9999-12-31 23:59:59
        {-1, "23:59"},              // before 1970
        {std::nan(""), "00:00"},    // not a number: midnight
        {1e300, "00:00"},           // no calendar holds it
    };
    // NaN and 1e300 fit no integer type and C++ leaves such a cast undefined, so timeText has to
    // settle them while the value is still a double.
    for (Case const& c : cases) EXPECT_EQ(GUIChatTimeLabel::timeText(c.time), c.text) << c.time;
}

TEST_F(ChatCompanionsTest, TappingANickSwitchesEveryRecipientAndCancelRemovesOne) {
    auto const& edit = panel().getChatEdit();
    panel().addMessageToUser("ann");
    panel().addMessageToUser("ann");
    panel().addPrivateMessageNick("bob", GUIChatUserBox::Private);
    // This is a reference to the input's own list, not a copy, so the size check after the cancel
    // sees the removal without asking again.
    auto& items = edit->getPromptItems();
    ASSERT_EQ(items.size(), 2u) << "one box per nick";
    auto ann = std::dynamic_pointer_cast<GUIChatUserBox>(items[0]);
    auto bob = std::dynamic_pointer_cast<GUIChatUserBox>(items[1]);
    ASSERT_TRUE(ann && bob);
    EXPECT_EQ(ann->getVisualState(), GUIChatUserBox::Private) << "every box takes the state";
    // The boxes are made to differ first, ann Private and bob Open. One tap must then swap them;
    // copying ann's new state to all would leave both Open, and the next two checks would tell.
    bob->setVisualState(GUIChatUserBox::Open);
    ann->onWidgetAction(ann->getNickLabel().get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(ann->getVisualState(), GUIChatUserBox::Open);
    EXPECT_EQ(bob->getVisualState(), GUIChatUserBox::Private) << "each flips on its own";
    // The local pointer keeps bob alive while his own handler takes him out of the list.
    bob->onWidgetAction(bob->getCancelButton().get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], ann);
}

TEST_F(ChatCompanionsTest, OnlyPicturedSmilesThePlayerMayUseAreOfferedAndAPickIsAppended) {
    // Entries are listed out of order on purpose. "(n)" has the lowest order and would come first
    // if a smile without a picture were let through; "(p)" has a picture, so only its personal
    // mark can keep it out.
    World::sharedInstance().setSmiles(AmfMap<Smile>(object({
        {"(b)", object({{"id", 2}, {"code", "(b)"}, {"order", 2}, {"pictureMobile", "b.png"}})},
        {"(a)", object({{"id", 1}, {"code", "(a)"}, {"order", 1}, {"pictureMobile", "a.png"}})},
        {"(n)", object({{"id", 3}, {"code", "(n)"}, {"order", 0}})},
        {"(p)",
         object({{"id", 4}, {"code", "(p)"}, {"personal", true}, {"pictureMobile", "p.png"}})},
    })));
    auto frame = panel().createSmilesFrame();
    std::vector<GUILazySprite*> found;
    sprites(*frame, found);
    ASSERT_EQ(found.size(), 2u) << "no picture, or personal and not owned: not offered";
    EXPECT_EQ(found[0]->getId(), 1) << "by order";
    EXPECT_EQ(found[1]->getId(), 2);
    panel().getChatEdit()->setString("hi ");
    // The sprite is a raw pointer owned by the frame, so the frame must outlive this call. Id 2
    // leads back to the code "(b)", which goes after the typed "hi ".
    panel().onWidgetAction(found[1], GUIChatPanel::TagSmile, EvtWidgetPush, {});
    EXPECT_EQ(panel().getChatEdit()->getString(), "hi (b)");
}

TEST_F(ChatCompanionsTest, LanguageFlagsKeepToPlainNamesAndAPickSetsTheLanguage) {
    // Each language is keyed by name and valued by a single bit. The name matters beyond display,
    // as it picks the flag's picture.
    World::sharedInstance().setEnums(AmfMap<AmfMap<int>>(
        object({{"langs", object({{"ru", 1}, {"en", 2}, {"../x", 4}, {"de", 8}})}})));
    auto frame = GUISelectChatLanguageFrame::createLangFrame();
    EXPECT_EQ(frame->getWidgetCount(), 0) << "the player reads no other language";
    // Bit 4 belongs to "../x", so three calls leave two widgets. Each flag keeps its bit as its
    // id, which is how the rest of the test recognises it.
    for (int bit : {2, 4, 8}) frame->addFlag(bit);
    std::vector<int> bits;
    for (auto const& flag : frame->getWidgets()) bits.push_back(flag->getId());
    ASSERT_EQ(bits, (std::vector<int>{2, 8})) << "a name leaving the flags' folder is not shown";
    frame->onWidgetAction(frame->getWidgets()[0].get(), GUISelectChatLanguageFrame::kFlagTag,
                          EvtWidgetPush, {});
    EXPECT_EQ(panel().getCurLangBit(), 2);
}

TEST_F(ChatCompanionsTest, ComplaintsAboutLogLinesOrWithoutASenderOpenNothing) {
    // This message has a sender, so only the log mark can stop its complaint; the other one in the
    // loop is stopped by its empty sender alone.
    auto log = message({"x", kArea, "bob"});
    log->setLog(true);
    for (auto const& m : {message({"x", kArea, ""}), log}) {
        panel().sendReport(m);
        EXPECT_FALSE(gui->getMsgWindow()->isOpen());
    }
    panel().sendMentorReport(77);
    EXPECT_FALSE(gui->getMsgWindow()->isOpen()) << "no such ticket";
    // Offline the session refuses the command: no number to wait for.
    panel().sendReport(message({"x", kArea, "bob"}));
    ASSERT_TRUE(gui->getMsgWindow()->isOpen());
    auto const answers =
        std::dynamic_pointer_cast<GUIFrame>(gui->getMsgWindow()->getInnerFrame()->getWidget(0));
    ASSERT_TRUE(answers);
    // Pressing the first answer goes through the widget's own dispatch, and the steps after it let
    // the press take effect before the number is read. Zero means that no reply is awaited.
    answers->getWidget(0)->dispatchAction(EvtWidgetPush, {});
    step(2);
    EXPECT_EQ(panel().getComplaintSeq(), 0);
}

TEST_F(ChatCompanionsTest, AMessageToThePlayerWhileTheChatIsClosedRaisesTheExclamation) {
    ChatTabData data("t", "T", 1 | 2, {}, {}, false, false);
    panel().getChannelTabPanel()->addTab(data, false);
    // Closing comes before the message, and the drain between them clears what is already queued,
    // so what follows is caused by the message alone.
    panel().close();
    drain();
    Model::sharedInstance()->scheduleEvent(EvtChatMessage,
                                           {{"chatMessage", message({"x", kArea, "bob", {"me"}})}});
    drain();
    GUIBottomPanel const& bottom = *slots().bottomPanel;
    ASSERT_TRUE(bottom.getChatBadgeLabel()) << "the chat button shows the badge";
    EXPECT_EQ(bottom.getChatBadgeLabel()->getString(), "!");
    // The notice sits in the input itself, which is why opening the chat has to empty it:
    // otherwise the player would find it there as typed text.
    EXPECT_EQ(panel().getChatEdit()->getString(), "Есть сообщения адресованные вам!");
    panel().open();
    EXPECT_EQ(panel().getChatEdit()->getString(), "") << "the notice leaves as the chat opens";
    EXPECT_FALSE(bottom.getChatBadgeLabel()) << "and so does the badge";
}

TEST_F(ChatCompanionsTest, TheItemWindowsChatButtonAppendsItsLinkToTheInput) {
    auto const& edit = panel().getChatEdit();
    edit->setString("look ");
    auto window = GUIItemInfo::itemInfo();
    gui->addWidget(window);
    window->openWithData({{"itemTplId", 42}});
    // Two presses show that the link is added to what is there: "look " gains "{ITEM 42}" twice,
    // with the number taken from itemTplId. A handler that replaced the text or guarded against
    // repeats would fail.
    for (int i = 0; i < 2; ++i) window->onWidgetAction(window.get(), -176, EvtWidgetPush, {});
    EXPECT_EQ(edit->getString(), "look {ITEM 42}{ITEM 42}");
    EXPECT_TRUE(window->isOpen()) << "the window stays open";
    // The test added this window to the gui itself, so it also takes it off again.
    gui->removeWidget(window);
}

} // namespace
