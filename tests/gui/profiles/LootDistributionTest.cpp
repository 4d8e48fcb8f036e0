// The loot distribution dialog: the all button's count, the amount the
// distribute button sends, cancel, and reopening for another item.
#include "gui/chat/ChatUserTestSupport.h"

#include "app/thread/Dispatcher.h"
#include "gui/controls/GUILabel.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/profiles/GUILootDistribution.h"
#include "messages/records/ItemTplRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace chatusertest;

// Hands out a stack of loot through the dialog and checks the amounts that reach the server. SetUp
// registers a single item template, creates the dialog and goes online; a test opens it with a
// member, an item and a stack size, then presses buttons through push(). One dialog serves several
// openings in a row, so what an earlier one left behind would show in the later commands.
class LootDistributionTest : public ChatUserTest {
protected:
    void SetUp() override {
        ChatUserTest::SetUp();
        if (IsSkipped()) return;
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(
            object({{"3", object({{"id", 3}, {"title", "Шкура"}, {"kindId", 9}})}})));
        dialog = GUILootDistribution::createLootDistribution();
        goOnline();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            dialog.reset();
            World::sharedInstance().setItemTpls({});
        }
        ChatUserTest::TearDown();
    }
    static PartyItem item(std::string const& id, int tplId) {
        return PartyItem(object({{"id", id}, {"itemTplId", tplId}}));
    }
    // The dispatcher is run once after the push, so that work the button has queued there is done
    // before the test looks at the dialog.
    void push(std::shared_ptr<GUIFrameButton> const& button) {
        dialog->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
        Morvik::Thread::Dispatcher::getInstance().update();
    }

    std::shared_ptr<GUILootDistribution> dialog;
};

TEST_F(LootDistributionTest, AllGivesTheWholeStackAndDistributeTheChosenAmount) {
    dialog->openWithData("Pat", item("it-1", 3), 5);
    ASSERT_TRUE(dialog->isOpen());
    // The caption is the button's first child; the cast gives null if that is not a label.
    auto caption = std::dynamic_pointer_cast<GUILabel>(dialog->getAllButton()->getWidget(0));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Все(5)");
    EXPECT_EQ(dialog->getItemCount()->getAmount(), 1);
    EXPECT_EQ(dialog->getItemCount()->getMaxAmount(), 5);
    // setCount is bounded at both ends: 9 becomes 5, the stack, and 0 becomes 1.
    dialog->getItemCount()->setCount(9);
    EXPECT_EQ(dialog->getItemCount()->getAmount(), 5) << "never more than the stack";
    dialog->getItemCount()->setCount(0);
    EXPECT_EQ(dialog->getItemCount()->getAmount(), 1) << "never fewer than one";
    // The chosen amount is 1 at this point, yet the command below carries 5: the all button
    // ignores the counter. Closing also empties the content, ready for the next opening.
    push(dialog->getAllButton());
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(dialog->getContent()->getWidgetCount(), 0);

    // Reopened for another member and a missing template: still a row.
    dialog->openWithData("Kim", item("it-2", 404), 2);
    // Template 404 is not registered, and the dialog must open and close regardless.
    push(dialog->getCancelButton());
    EXPECT_FALSE(dialog->isOpen());
    dialog->openWithData("Kim", item("it-2", 404), 2);
    // Sends the counter's starting amount, 1 of the 2.
    push(dialog->getDistributeButton());

    auto const commands = awaitSent(2);
    ASSERT_EQ(commands.size(), 2u) << "cancel sent nothing";
    EXPECT_EQ(cmd(commands[0]), "dropToPartyMember");
    EXPECT_EQ(static_cast<std::string>(commands[0]["itemId"]), "it-1");
    EXPECT_EQ(static_cast<int>(commands[0]["cnt"]), 5);
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick"]), "Pat");
    EXPECT_EQ(static_cast<std::string>(commands[1]["itemId"]), "it-2");
    EXPECT_EQ(static_cast<int>(commands[1]["cnt"]), 1);
    EXPECT_EQ(static_cast<std::string>(commands[1]["nick"]), "Kim");
}

} // namespace
