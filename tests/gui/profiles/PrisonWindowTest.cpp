// The prison window: what a prisoner and a debtor see, the rows of the
// punishments with their bails, paying a bail and the keepers' forum.
#include "gui/chat/ChatUserTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/profiles/GUIPrisonWindow.h"
#include "templates/ChatTemplates.h"
#include "templates/PresentationTemplates.h"

#include <gtest/gtest.h>

namespace {

using namespace chatusertest;

// The fixture's enums: "prison" 1, "poverty" 2; "real" money 2.
class PrisonWindowTest : public ChatUserTest {
protected:
    void SetUp() override {
        ChatUserTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setPunishmentTypes(AmfLongMap<PunishmentType>(
            object({{"1", object({{"code", 1}, {"title", "Темница"}})},
                    {"2", object({{"code", 2}, {"title", "Оковы"}})}})));
        world.setUrls(AmfMap<Url>(object(
            {{"hraniteli_sadar", object({{"url", "https://www.emberholt.net/forum/s"}})},
             {"hraniteli_valor", object({{"url", "https://www.emberholt.net/forum/v"}})}})));
        window = GUIPrisonWindow::prisonWindow();
        goOnline();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The window is let go before the data it reads is emptied. The World and its user are
            // shared, so the punishments, types and addresses must not stay for other tests.
            window.reset();
            World& world = World::sharedInstance();
            world.user().setPunishments({});
            world.setPunishmentTypes({});
            world.setUrls({});
        }
        ChatUserTest::TearDown();
    }
    // A buyout of 0 means there is no bail. The type selects the title set up above, and the money
    // type decides which purse a bail is taken from.
    static core::Amf punishment(int id, int type, int buyout, int moneyType,
                                std::string const& reason = "Брань") {
        return object({{"id", id},
                       {"type", type},
                       {"reason", reason},
                       {"buyout", buyout},
                       {"moneyType", moneyType}});
    }
    void punish(std::vector<core::Amf> const& punishments) {
        core::Amf map = object({});
        // Keyed by id, as the player's map is, so of two punishments with the same id the later
        // one would replace the earlier.
        for (auto const& one : punishments)
            map[std::to_string(static_cast<int>(one["id"]))] = one;
        World::sharedInstance().user().setPunishments(AmfLongMap<PunishmentTpl>(map));
        // The refresh is called by hand, and it is this step that opens, fills or closes the
        // window in the tests below.
        window->refreshView();
    }
    // The rows from the top (the list's last child).
    GUIPunishmentItem& row(int index) {
        // The list grows from the bottom: with two rows, row(0) reads list item 1 and row(1) reads
        // item 0. The index must be below the list's size.
        auto const& list = window->getList();
        auto item = std::dynamic_pointer_cast<GUIPunishmentItem>(
            list->getListItem(list->getListSize() - 1 - index));
        EXPECT_NE(item, nullptr);
        return *item;
    }
    void push(GUIWidget& delegate, GUIWidget* button) {
        delegate.onWidgetAction(button, 0, EvtWidgetPush, {});
    }

    std::shared_ptr<GUIPrisonWindow> window;
};

TEST_F(PrisonWindowTest, APrisonerGetsTheDungeonOpenedWithNoWayToCloseIt) {
    punish({punishment(3, 1, 0, 1)});
    // Nobody called open(): a type 1 punishment is enough for the refresh to bring the window up,
    // and it has no close button while that punishment lasts.
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getTitle(), "ТЕМНИЦА");
    EXPECT_FALSE(window->getIsCloseButton());
    EXPECT_EQ(window->getTextLabel()->getString(),
              "Уважаемый игрок, Вы находитесь в темнице!\n"
              "По всем вопросам, касающимся наказания, Вы можете\n"
              "обратиться на форум в раздел Хранители");

    // Freed but still in debt: the window stays, now closable.
    punish({punishment(4, 2, 0, 1)});
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getTitle(), "ОКОВЫ ДОЛЖНИКА");
    EXPECT_TRUE(window->getIsCloseButton());
    EXPECT_EQ(window->getList()->getListSize(), 1);

    // The last punishment lifted: the next refresh closes it.
    punish({});
    EXPECT_FALSE(window->isOpen());
}

TEST_F(PrisonWindowTest, ADebtorOpensItHimselfAndSeesEveryPunishmentInKeyOrder) {
    // The ids are given as 9, then 2, and the rows come out by key, so the one without a bail is
    // on top.
    punish({punishment(9, 2, 100, 2), punishment(2, 2, 0, 1, "<b>Спам</b> {real 5}")});
    // A type 2 punishment alone does not open the window, though it kept an already open one on
    // the screen in the test above.
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(window->getTextLabel()->getString(),
              "Уважаемый игрок, Вы наказаны заклинанием \"Оковы должника\"!\n"
              "По всем вопросам, касающимся наказания, Вы можете\n"
              "обратиться на форум в раздел Хранители");
    ASSERT_EQ(window->getList()->getListSize(), 2);

    // No bail: the bold notice and no button; the reason shows as written.
    EXPECT_EQ(row(0).getText()->getText(),
              "<b>Причина наказания:</b> " + RichText::escape("<b>Спам</b> {real 5}") +
                  "\n<b>Тип наказания:</b>Оковы\n<b>Без права на выкуп.</b>");
    EXPECT_EQ(row(0).getBuyoutButton(), nullptr);
    // Money type 2 turns the bail of 100 into the tag {real 100}. The similar tag in the other
    // punishment's reason was escaped and stays plain text.
    EXPECT_EQ(row(1).getText()->getText(),
              "<b>Причина наказания:</b> Брань\n<b>Тип наказания:</b>Оковы\n"
              "<b>Сумма выкупа:</b> {real 100}");
    EXPECT_NE(row(1).getBuyoutButton(), nullptr);
}

TEST_F(PrisonWindowTest, TheBailIsPaidOnlyWithEnoughMoneyOfItsType) {
    // The keys sort as numbers, 9 before 12; as strings "12" would come first and the rows below
    // would be swapped.
    punish({punishment(9, 2, 100, 2), punishment(12, 2, 50, 1)});
    UserVO& me = World::sharedInstance().user();
    // One short of the bail of 100, while the other purse holds 1000: money of the wrong type must
    // not count.
    me.getImpl().real = 99;
    me.getImpl().money = 1000;
    push(row(0), row(0).getBuyoutButton().get());
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Внимание");
    EXPECT_EQ(screen->alerts[0].text, "У Вас недостаточно денег для выкупа");
    EXPECT_TRUE(screen->alerts[0].closable);

    // Exactly the price is enough.
    me.getImpl().real = 100;
    push(row(0), row(0).getBuyoutButton().get());
    // Game money pays a bail in game money.
    push(row(1), row(1).getBuyoutButton().get());
    auto const commands = awaitSent(2);
    // Three pushes but two commands, and the first carries id 9 from the second try, so the
    // refusal was decided before anything was sent.
    ASSERT_EQ(commands.size(), 2u) << "the refused bail sent nothing";
    EXPECT_EQ(cmd(commands[0]), "punishmentBuyout");
    EXPECT_EQ(static_cast<int>(commands[0]["id"]), 9);
    EXPECT_EQ(static_cast<int>(commands[1]["id"]), 12);
    EXPECT_EQ(screen->alerts.size(), 1u);
}

TEST_F(PrisonWindowTest, TheForumIsTheKeepersOfThePlayersFaction) {
    punish({punishment(3, 1, 0, 1)});
    UserVO& me = World::sharedInstance().user();
    push(*window, window->getForumButton().get());
    // Kind 2 switches the address from hraniteli_sadar to hraniteli_valor; the URLs are read at
    // each push, so no refresh is needed.
    me.setKind(2);
    push(*window, window->getForumButton().get());
    // An address off the game's hosts does not open.
    World::sharedInstance().setUrls(AmfMap<Url>(object(
        {{"hraniteli_valor", object({{"url", "https://elsewhere.example/forum"}})}})));
    // The kind is still 2 and its address now points to a foreign host, so this push must add no
    // third entry to the recorded calls.
    push(*window, window->getForumButton().get());
    // The user is shared between tests, so the kind is put back.
    me.setKind(1);
    EXPECT_EQ(windows->calls,
              (std::vector<std::string>{"web Хранители https://www.emberholt.net/forum/s",
                                        "web Хранители https://www.emberholt.net/forum/v"}));
}

} // namespace
