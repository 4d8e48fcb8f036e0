// The healer dialog: the prices of a selection, the asked sum and the
// profit, which rows may be chosen, and the offer and free healing it sends.
#include "gui/chat/ChatUserTestSupport.h"

#include "app/bus/Model.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/windows/profiles/GUIHealerDialog.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "user/UserVOImpl.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace chatusertest;

// Plays both the server and the healer for a dialog that asks for a player's injuries and then
// lets the healer choose rows and a sum. SetUp fills World, creates the dialog and goes online,
// since opening it already sends a request. answer() dispatches event 211, which opens the dialog
// when the sequence number matches; tapRow() and push() then act as the user. That first request
// stays at index 0 of the sent commands, so the tests look for the offer at index 1.
class HealerDialogTest : public ChatUserTest {
protected:
    void SetUp() override {
        ChatUserTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // Base cost 1 keeps the prices plain: injury 5 has a factor of 10, so at quality 1 with
        // one hour left the full price is 10.
        world.setSettings(
            Settings(object({{"injuryHealBaseCost", 1}, {"injuryHealTax", 10.0}})));
        world.setInjuries(AmfLongMap<Template::InjuryTpl>(
            object({{"5", object({{"id", 5}, {"injuryHealK", 10.0}})},
                    {"9", object({{"id", 9}, {"injuryHealK", 3.0}})}})));
        world.setItemTpls(AmfLongMap<ItemTpl>(
            object({{"50", object({{"id", 50}, {"quality", 1}, {"title", "Рана"}})},
                    {"51", object({{"id", 51}, {"quality", 1}, {"title", "Ушиб"}})},
                    {"70", object({{"id", 70}, {"quality", 4}, {"title", "Ожог"}})},
                    {"90", object({{"id", 90}, {"quality", 60}, {"title", "Проклятие"}})}})));
        // The healer gets rank 1 in answer(), which reaches quality 2; item 70 of quality 4 is
        // therefore out of the healer's reach.
        world.setHealRanks(AmfLongMap<HealRank>(
            object({{"1", object({{"id", 1}, {"quality", 2}})},
                    {"2", object({{"id", 2}, {"quality", 5}})}})));
        // Taken as a percentage, 70 turns the full price of 10 into a healer's cost of 7.
        world.user().getImpl().skills = AmfMap<double>(object({{"injuryHealMult", 70}}));
        world.user().getImpl().money = 1000;
        dialog = GUIHealerDialog::healerDialog();
        goOnline();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            dialog.reset();
            World& world = World::sharedInstance();
            world.setSettings(Settings());
            world.setInjuries({});
            world.setItemTpls({});
            world.setHealRanks({});
        }
        ChatUserTest::TearDown();
    }
    // Half an hour left: one whole hour.
    static core::Amf injury(int id, int injuryId, int itemTplId) {
        return object({{"id", id},
                       {"injuryId", injuryId},
                       {"itemTplId", itemTplId},
                       {"expireTime", Morvik::ServerTime::now() + 1800}});
    }
    // Asks for "Pat" and answers with those injuries.
    void answer(std::vector<core::Amf> const& injuries, int healRank = 0, int healMult = 0) {
        // A failed ASSERT in this helper returns from the helper alone and not from the test,
        // which is why some tests check isOpen() again after calling it.
        dialog->openWithUser(user(object({{"nick", "Pat"}})));
        ASSERT_GE(dialog->getRequestSeq(), 0);
        core::Amf map = object({});
        for (auto const& one : injuries) map[std::to_string(static_cast<int>(one["id"]))] = one;
        // A reply with a foreign sequence number goes first and must leave the dialog closed. For
        // the same reason a dialog still open from an earlier answer() would fail here.
        Model::sharedInstance()->dispatchEvent(
            Evt(211), {{"seq", dialog->getRequestSeq() + 1000},
                       {"injuries", AmfLongMap<Injury>(map)}});
        ASSERT_FALSE(dialog->isOpen()) << "another request's answer is ignored";
        // myHealRank is the healer's own rank; healRank and healMult belong to the player and
        // decide what self-healing would cost.
        Model::sharedInstance()->dispatchEvent(Evt(211), {{"seq", dialog->getRequestSeq()},
                                                          {"injuries", AmfLongMap<Injury>(map)},
                                                          {"myHealRank", 1},
                                                          {"healRank", healRank},
                                                          {"healMult", healMult}});
    }
    // The push is aimed at the row's inner widget and carries the row tag, not the zero that the
    // buttons get.
    void tapRow(int index) {
        auto const& row = dialog->getRows().at(index).row;
        dialog->onWidgetAction(row->getInner().get(), InjuryCheckBox::kRowTag, EvtWidgetPush, {});
    }
    void push(GUIWidget* button) { dialog->onWidgetAction(button, 0, EvtWidgetPush, {}); }

    std::shared_ptr<GUIHealerDialog> dialog;
};

// The ask is the mean of both prices, cut down to a whole number: 7 and 10 give 8, 7 and 0 give 3,
// 7 and 5 give 6. healMult is the percentage of the full price the player still pays, 50 making 5
// out of 10, but it counts only with a rank that exists: rank 7 with 50 still pays 10.
TEST_F(HealerDialogTest, TheAskStartsHalfwayBetweenBothPrices) {
    struct Case {
        int healRank, healMult, cost, own, ask;
    } const cases[] = {
        {0, 0, 7, 10, 8},   // no rank for the player: the full price
        {2, 0, 7, 0, 3},    // the player's rank covers it for nothing
        {7, 50, 7, 10, 8},  // a rank that does not exist leaves the full price
        {2, 50, 7, 5, 6},
    };
    for (auto const& c : cases) {
        answer({injury(1, 5, 50)}, c.healRank, c.healMult);
        ASSERT_TRUE(dialog->isOpen());
        EXPECT_EQ(dialog->getHealerCost(), c.cost) << c.healRank << " " << c.healMult;
        EXPECT_EQ(dialog->getSelfHealCost(), c.own) << c.healRank << " " << c.healMult;
        EXPECT_EQ(dialog->getMoneyInput()->getMoney(), c.ask) << c.healRank << " " << c.healMult;
        // Needed before the next case, because answer() asserts a closed dialog.
        dialog->close();
    }
}

// The tax of 10 percent is taken from the margin, not from the whole ask: 107 less the cost of 7
// leaves 100, and 90 after tax. An ask of 1 would be a loss of 6 and gives 0.
TEST_F(HealerDialogTest, TheProfitIsTaxedAndNeverNegative) {
    answer({injury(1, 5, 50)});
    dialog->getMoneyInput()->setMoney(dialog->getHealerCost() + 100, false);
    // The field is set from code, so the test calls onActionNumpad itself before it reads the
    // profit.
    dialog->onActionNumpad();
    EXPECT_EQ(dialog->getProfit(), 90);
    dialog->getMoneyInput()->setMoney(1, false);
    dialog->onActionNumpad();
    EXPECT_EQ(dialog->getProfit(), 0);
}

// The first two injuries have quality 1 and start checked, at a cost of 7 each; the third has
// quality 4 and starts off. The test then walks from that selection to an empty one and back to a
// single row, watching the sums follow.
TEST_F(HealerDialogTest, RowsOutOfRankStayOffAndDeselectingAllLeavesTheButtonsInert) {
    answer({injury(1, 5, 50), injury(2, 5, 51), injury(3, 5, 70)});
    ASSERT_TRUE(dialog->isOpen());
    auto const& rows = dialog->getRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows.at(0).row->isChecked());
    EXPECT_TRUE(rows.at(1).row->isChecked());
    EXPECT_FALSE(rows.at(2).row->isChecked()) << "quality 4 is above the healer's rank";
    EXPECT_EQ(dialog->getTopLabel()->getString(), "Вы выбрали заклинаний для лечения: 2");
    EXPECT_EQ(dialog->getHealerCost(), 14);
    // A tap must not switch on a row above the healer's rank.
    tapRow(2);
    EXPECT_FALSE(rows.at(2).row->isChecked());

    tapRow(0);
    tapRow(1);
    EXPECT_EQ(dialog->getTopLabel()->getString(), "Вы можете излечить игрока");
    EXPECT_EQ(dialog->getHealerCost(), 0);
    EXPECT_EQ(dialog->getSelfHealCost(), 0);
    EXPECT_EQ(dialog->getMoneyInput()->getMoney(), 0);
    EXPECT_EQ(dialog->getProfit(), 0);
    // With nothing chosen, both buttons must stay without effect: no confirmation, no alert, and
    // the dialog remains open. A command sent here would also upset the count of two below.
    push(dialog->getOfferButton().get());
    push(dialog->getFreeButton().get());
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_TRUE(windows->messages.empty());
    EXPECT_TRUE(screen->alerts.empty());

    // The offer goes out with the chosen rows and the asked sum.
    tapRow(1);
    // Choosing one row again works the ask out anew from 7 and 10, which is where the cost of 8 in
    // the command comes from.
    push(dialog->getOfferButton().get());
    EXPECT_FALSE(dialog->isOpen());
    auto const commands = awaitSent(2);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(cmd(commands[1]), "healRequest");
    EXPECT_EQ(static_cast<std::string>(commands[1]["nick"]), "Pat");
    ASSERT_EQ(commands[1]["injuries"].size(), 1u);
    // The offer names the injury's own id, 2, and not its injuryId, which is 5 for all three rows.
    EXPECT_EQ(static_cast<int>(commands[1]["injuries"][0]), 2);
    EXPECT_EQ(static_cast<int>(commands[1]["cost"]), 8);
}

// Pushing the free button only raises a yes/no message, and the dialog stays open behind it.
// Confirming is what closes the dialog and sends healRequest, with a cost that reads as 0.
TEST_F(HealerDialogTest, FreeHealingAsksFirstAndSendsNoCost) {
    answer({injury(1, 5, 50)});
    push(dialog->getFreeButton().get());
    ASSERT_EQ(windows->messages.size(), 1u);
    EXPECT_TRUE(dialog->isOpen());
    // Stands for the healer pressing yes: the recorded message keeps its callback, and the test
    // calls it.
    windows->messages[0].onYes();
    EXPECT_FALSE(dialog->isOpen());
    auto const commands = awaitSent(2);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(cmd(commands[1]), "healRequest");
    EXPECT_EQ(static_cast<int>(commands[1]["cost"]), 0);
}

// The one injury has quality 4 against the healer's 2. The dialog still opens to say so, but has
// no offer button, so code that reaches for that button must expect null here.
TEST_F(HealerDialogTest, NothingInRankShowsOnlyClose) {
    answer({injury(3, 5, 70)});
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_TRUE(dialog->getNothingToHeal());
    EXPECT_EQ(dialog->getTopLabel()->getString(),
              "У персонажа нет травм, которые вы могли бы вылечить!");
    EXPECT_EQ(dialog->getOfferButton(), nullptr);
    ASSERT_NE(dialog->getCloseButton(), nullptr);
    push(dialog->getCloseButton().get());
    EXPECT_FALSE(dialog->isOpen());
}

// The dialog is not opened here, so getDropPrice has to manage with World and the injury passed
// in. 3^60 is cut to INT_MAX; injury 8 lacks an injury template and item 99 an item template, so
// either the factor or the quality is unknown and the price is 0.
TEST_F(HealerDialogTest, AHugePriceClampsAndAMissingTemplatePricesNothing) {
    EXPECT_EQ(dialog->getDropPrice(Injury(injury(4, 9, 90)), true), INT_MAX);
    EXPECT_EQ(dialog->getDropPrice(Injury(injury(4, 8, 90)), true), 0);
    EXPECT_EQ(dialog->getDropPrice(Injury(injury(4, 5, 99)), false), 0);
}

} // namespace
