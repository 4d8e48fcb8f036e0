// The heal offer window: which offered injuries it lists, the own price it
// sums, and that exactly one answer leaves per opening.
#include "gui/chat/ChatUserTestSupport.h"

#include "app/digest/Algorithm.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/windows/profiles/GUIHealRequested.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PlayerEvents.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "user/UserVOImpl.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace chatusertest;

// Opens one heal offer window against a fixed set of injuries and checks what it lists, sums and
// sends. SetUp fills the World singleton with settings, templates and four buffs on the player,
// then creates the window; offer() builds the message a test feeds to openWithData. Commands that
// leave are read back as text through answers(), in sending order. World outlives a test, so
// TearDown has to put the shared data back.
class HealRequestedTest : public ChatUserTest {
protected:
    void SetUp() override {
        ChatUserTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to be left by
        // hand.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // With this base cost an injury's own price works out as injuryHealK to the power of the
        // item's quality, times the hours left, times 10.
        world.setSettings(Settings(object({{"injuryHealBaseCost", 10}})));
        // Injury 8 has no template of its own and prices nothing.
        world.setInjuries(AmfLongMap<Template::InjuryTpl>(
            object({{"5", object({{"id", 5}, {"injuryHealK", 2.0}})},
                    {"6", object({{"id", 6}, {"injuryHealK", 3.0}})},
                    {"7", object({{"id", 7}, {"injuryHealK", 1.5}})},
                    {"9", object({{"id", 9}, {"injuryHealK", 3.0}})}})));
        world.setItemTpls(AmfLongMap<ItemTpl>(
            object({{"50", object({{"id", 50}, {"quality", 3}, {"title", "Рана"}})},
                    {"60", object({{"id", 60}, {"quality", 1}, {"title", "Ушиб"}})},
                    {"70", object({{"id", 70}, {"quality", 2}, {"title", "Ожог"}})},
                    {"80", object({{"id", 80}, {"quality", 1}, {"title", "Порез"}})},
                    {"90", object({{"id", 90}, {"quality", 60}, {"title", "Проклятие"}})}})));
        // Two and a half hours left: three whole hours.
        double const expire = Morvik::ServerTime::now() + 2.5 * 3600;
        // The pairs are injury template id and item template id, and buff ids run from 1 to 4:
        // buff 1 is injury 5 with item 50, whose quality is 3.
        auto& buffs = world.user().getImpl().buffs;
        int const kinds[][2] = {{5, 50}, {6, 60}, {7, 70}, {8, 80}};
        for (int i = 0; i < 4; ++i)
            buffs.emplace(i + 1, BuffData(object({{"id", i + 1},
                                                  {"injuryId", kinds[i][0]},
                                                  {"itemTplId", kinds[i][1]},
                                                  {"expireTime", expire}})));
        // The sums below agree with a percentage here: 200 doubles the price.
        world.user().getImpl().skills = AmfMap<double>(object({{"injuryHealMult", 200}}));
        dialog = GUIHealRequested::healerRequestedDialog();
    }
    void TearDown() override {
        // gtest runs TearDown after a skipped SetUp too, when there is no window to release.
        if (!IsSkipped()) {
            // The window goes first, while the templates and buffs it was opened with are still in
            // place.
            dialog.reset();
            World& world = World::sharedInstance();
            world.user().getImpl().buffs.clear();
            world.setSettings(Settings());
            world.setInjuries({});
            world.setItemTpls({});
        }
        ChatUserTest::TearDown();
    }
    // The keys of the injuries are buff ids, not injury template ids, and may name buffs the
    // player does not have.
    static std::shared_ptr<HealRequested> offer(std::string const& healer,
                                                std::vector<int> const& ids, int cost) {
        core::Amf injuries = object({});
        for (int id : ids) injuries[std::to_string(id)] = 1;
        return std::make_shared<HealRequested>(object(
            {{"healer", object({{"nick", healer}})}, {"injuries", injuries}, {"cost", cost}}));
    }
    // Accept and decline both come with the same zero, so the window has to tell them apart by the
    // widget pointer.
    void push(GUIWidget* button) { dialog->onWidgetAction(button, 0, EvtWidgetPush, {}); }
    // Joins command name and nick, so one comparison covers the number, the order and the
    // addressee of the answers.
    std::vector<std::string> answers() {
        std::vector<std::string> out;
        for (auto const& command : sent())
            out.push_back(cmd(command) + " " + static_cast<std::string>(command["nick"]));
        return out;
    }

    std::shared_ptr<GUIHealRequested> dialog;
};

// The offer names buff ids out of order, and the window gives back the injury template ids behind
// them. The factor 1.5 is there for its half coin: 1.5^2·3·10 = 67.5, so cutting that row to 67
// before the doubling would end in 794 instead of 795.
TEST_F(HealRequestedTest, ListsTheOfferedInjuriesStillThereThreeRowsHighAndSumsTheOwnPrice) {
    // Buff 12 has ended meanwhile; the other four are still on the player.
    dialog->openWithData(offer("Doc", {4, 2, 12, 1, 3}, 77));
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->getInjuryIds(), (std::vector<int>{5, 6, 7, 8})) << "in id order";
    auto const& list = dialog->getList();
    ASSERT_EQ(list->getListSize(), 4);
    auto const last = list->getListItem(3);
    // Four rows are listed, but the height stops at three, counted with a gap of XY(10) per row.
    EXPECT_EQ(list->getHeight(), (int(XY(10)) + last->getHeight()) * 3);
    // 2^3·3·10 + 3^1·3·10 + 1.5^2·3·10 = 397.5, doubled once for the sum;
    // the injury without a template adds nothing.
    EXPECT_EQ(dialog->getDropTotalPrice(false), 795);
    // The true flag returns the healer's ask from the offer, independent of the templates.
    EXPECT_EQ(dialog->getDropTotalPrice(true), 77);

    // Opened again without a close: the old rows and the old sum must be gone, and an offer whose
    // one buff has ended leaves a list of no height.
    dialog->openWithData(offer("Doc", {12}, 5));
    EXPECT_TRUE(dialog->getInjuryIds().empty());
    EXPECT_EQ(dialog->getList()->getHeight(), 0);
    EXPECT_EQ(dialog->getDropTotalPrice(false), 0);
}

// Converting a double beyond the int range is undefined in C++, so the sum has to be bounded
// before the conversion. A factor of 3 at quality 60 gives about 4.2e28 even before the base cost.
TEST_F(HealRequestedTest, AHugeOwnPriceClampsInsteadOfOverflowing) {
    auto& buffs = World::sharedInstance().user().getImpl().buffs;
    buffs.emplace(20, BuffData(object({{"id", 20},
                                       {"injuryId", 9},
                                       {"itemTplId", 90},
                                       {"expireTime", Morvik::ServerTime::now() + 3600}})));
    dialog->openWithData(offer("Doc", {20}, 1));
    EXPECT_EQ(dialog->getDropTotalPrice(false), INT_MAX) << "3^60 is far past int";
}

// The amounts of every money display in the widget's tree, in tree order.
void collectMoney(GUIWidget& widget, std::vector<int>& out) {
    // The widget itself comes before its children. The two casts are separate checks, so a money
    // display that is also a frame is still searched inside.
    if (auto* money = dynamic_cast<GUIMoney*>(&widget)) out.push_back(money->getMoney());
    if (auto* frame = dynamic_cast<GUIFrame*>(&widget))
        for (auto const& child : frame->getWidgets()) collectMoney(*child, out);
}

// Translations are keyed by the MD5 of the Russian caption, so these texts must match the window's
// captions letter for letter, or the percent signs would not reach it. Used as a printf-style
// format, such a text would have its percent signs read as conversions; both amounts must appear
// all the same.
TEST_F(HealRequestedTest, APercentInTheCaptionsTranslationKeepsTheMoneyTags) {
    World& world = World::sharedInstance();
    world.setTranslations(AmfMap<std::string>(
        object({{Morvik::Algorithm::getMd5("Лекарь предлагает излечиться за"), "Healer (-5%)"},
                {Morvik::Algorithm::getMd5("Самому можно излечиться за"), "Yourself (100%)"}})));
    dialog->openWithData(offer("Doc", {1}, 77));
    std::vector<int> amounts;
    collectMoney(*dialog, amounts);
    // TearDown in this fixture does not clear the translations, so the test does.
    world.setTranslations(AmfMap<std::string>());
    // Injury 5 of quality 3, three hours: 2^3·3·10 = 240, doubled.
    EXPECT_EQ(amounts, (std::vector<int>{77, 480})) << "the healer's ask, then the own price";
}

// Three healers make the answers distinguishable: a decline sent to the wrong one, or one too
// many, shows up in the list compared at the end.
TEST_F(HealRequestedTest, EveryOpeningEndsInExactlyOneAnswer) {
    goOnline();
    // A bare close declines once; a second close sends nothing more.
    dialog->openWithData(offer("Doc", {1}, 50));
    dialog->close();
    dialog->close();
    awaitSent(1);

    // Not enough money: the bank alert, nothing sent, still open.
    World::sharedInstance().user().getImpl().money = 49;
    dialog->openWithData(offer("Vet", {1, 2}, 50));
    push(dialog->getAcceptButton().get());
    EXPECT_TRUE(dialog->isOpen());
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Сообщение");
    ASSERT_EQ(screen->alerts[0].buttons.size(), 1u);
    EXPECT_EQ(screen->alerts[0].buttons.front().getTag(), -63);

    // With the money, "Согласиться" sends only the accept.
    World::sharedInstance().user().getImpl().money = 50;
    // 50 against an ask of 50: exactly the sum is enough. Accepting closes the window, and that
    // closing must not add the decline a bare close sends.
    push(dialog->getAcceptButton().get());
    EXPECT_FALSE(dialog->isOpen());

    // A second offer answers only its own healer; "Отказаться" and the
    // close that follows send one decline.
    dialog->openWithData(offer("Med", {3}, 10));
    push(dialog->getDeclineButton().get());
    EXPECT_FALSE(dialog->isOpen());
    dialog->close();
    awaitSent(3);
    EXPECT_EQ(answers(), (std::vector<std::string>{"declineHealRequest Doc",
                                                   "acceptHealRequest Vet",
                                                   "declineHealRequest Med"}));
}

} // namespace
