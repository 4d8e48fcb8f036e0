// The sanction pages of the moderators' window: the gag with its periods
// and reasons, the ungag, the prison with its templates and a super guard's
// own choices, their checks and the right each checks when it sends.
#include "gui/profiles/SocialTestSupport.h"

#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "gui/windows/profiles/GUISanctionPages.h"
#include "messages/records/NoticeEvents.h"
#include "templates/ChatTemplates.h"
#include "templates/ItemClassRecords.h"

namespace {

using namespace socialtest;

// Both rights are granted at the start, so the pages offer everything they have. A test that needs
// fewer calls allow() again, which replaces the whole set and does not add to it. That has to
// happen before the page is loaded if its choices depend on the rights.
class SanctionPagesTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        if (IsSkipped()) return;
        allow({"gameSuperModerator", "superGuard"});
    }
};

TEST_F(SanctionPagesTest, AGagTakesItsPeriodFromThePickedReason) {
    World& world = World::sharedInstance();
    // The lengths are doubles while the command carries an integer: 3600.7 is cut to 3600, and
    // 1e300 does not fit and becomes 0.
    world.setGagPeriods(AmfLongMap<GagPeriod>(
        object({{"1", object({{"id", 1}, {"title", "час"}, {"period", 3600.7}})},
                {"2", object({{"id", 2}, {"title", "минута"}, {"period", 60.0}})},
                {"3", object({{"id", 3}, {"title", "вечно"}, {"period", 1e300}})}})));
    // Reason 5 refers to period 1, the hour. Reason 6 refers to period 9, which does not exist,
    // and is therefore sorted to the front.
    world.setGagReasons(AmfLongMap<GagReason>(
        object({{"5", object({{"id", 5}, {"title", "флуд"}, {"period", 1}})},
                {"6", object({{"id", 6}, {"title", "мат"}, {"period", 9}})}})));
    goOnline();
    auto page = GUIGagPage::gagPage();
    page->setNick("X");
    show(*page);
    ASSERT_EQ(page->getPeriodButtons().size(), 3u);
    ASSERT_EQ(page->getReasonButtons().size(), 2u);
    EXPECT_EQ(page->getReasonButtons()[0]->getLabel()->getString(), "мат")
        << "a reason without a period comes first";
    EXPECT_EQ(page->getNickField()->getString(), "X");

    // The nick is already filled in, so this alert is about the reason alone.
    push(*page, page->getSendButton().get());
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "Введите данные") << "no reason picked";
    page->getPeriodButtons()[2]->getAction()();
    EXPECT_EQ(page->getChosenPeriod(), 0) << "a length no integer holds is sent as 0";
    // Button 1 is "флуд", because the reason without a period took place 0. Picking it replaces
    // the period chosen by hand just before with its own hour.
    page->getReasonButtons()[1]->getAction()();
    EXPECT_EQ(page->getChosenPeriod(), 3600);
    EXPECT_EQ(page->getDurationLabel()->getString(), "Длительность:час");

    me().getImpl().invis = true;
    // The player's own invisibility blocks the gag even though all fields are filled; the button
    // stays usable, as the next push shows.
    push(*page, page->getSendButton().get());
    EXPECT_EQ(screen->alerts.back().text,
              "Нельзя накладывать кляп находясь под действием заклятия морока");
    me().getImpl().invis = false;
    push(*page, page->getSendButton().get());
    // The button goes off once the command is on its way and comes back with the reply, which
    // prevents a second gag in between.
    EXPECT_FALSE(page->getSendButton()->getIsEnabled());
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "setGag");
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick"]), "X");
    EXPECT_EQ(static_cast<int>(commands[0]["period"]), 3600);
    EXPECT_EQ(static_cast<std::string>(commands[0]["reason"]), "флуд");
    // The reply is matched by its sequence number, so it has to carry the page's pending one.
    // Success clears both the field and the nick kept by the page.
    reply(page->getPendingSeq(), true);
    EXPECT_TRUE(page->getSendButton()->getIsEnabled());
    EXPECT_EQ(page->getNickField()->getString(), "");
    EXPECT_EQ(page->getNick(), "");
}

TEST_F(SanctionPagesTest, TheUngagConfirmationNamesTheFieldAtReplyTime) {
    goOnline();
    auto page = GUIUngagPage::ungagPage();
    page->setNick("X");
    show(*page);
    page->getReasonField()->setString("ошибка");
    push(*page, page->getSendButton().get());
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "unsetGag");
    EXPECT_EQ(static_cast<std::string>(commands[0]["reason"]), "ошибка");
    // The command has already gone out for X. The field is changed before the reply to show that
    // the confirmation reads it at that moment, hence "Y" in the text.
    page->getNickField()->setString("Y");
    reply(page->getPendingSeq(), true);
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "C пользователя \"Y\" снят кляп");
    // Success leaves the reason in place for the ungag page.
    EXPECT_EQ(page->getReasonField()->getString(), "ошибка");
}

TEST_F(SanctionPagesTest, ARefusedSanctionKeepsItsButtonOffUntilReload) {
    // There is no goOnline() in this test, so even a push with the proper right cannot be sent.
    allow({"gameModerator"});
    auto page = GUIUngagPage::ungagPage();
    show(*page);
    page->getNickField()->setString("X");
    page->getReasonField()->setString("r");
    push(*page, page->getSendButton().get());
    EXPECT_EQ(screen->alerts.back().text, "Недостаточно прав") << "ungag is the super moderator's";
    allow({"gameSuperModerator"});
    // The right is checked at the push and not at loading, so the new right counts without a
    // reload. This time the send itself fails: no pending number remains, no reply will come, and
    // the button stays off.
    push(*page, page->getSendButton().get());
    EXPECT_EQ(page->getPendingSeq(), 0) << "no session: refused";
    EXPECT_FALSE(page->getSendButton()->getIsEnabled());
    // Loading the page again is what turns the button on.
    show(*page);
    EXPECT_TRUE(page->getSendButton()->getIsEnabled());
}

class PrisonPageTest : public SanctionPagesTest {
protected:
    void SetUp() override {
        SanctionPagesTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setPunishmentTypes(AmfLongMap<PunishmentType>(
            object({{"1", object({{"code", 1}, {"title", "Тюрьма"}})},
                    {"2", object({{"code", 2}, {"title", "Бедность"}})}})));
        world.setMoneyTypes(AmfLongMap<MoneyType>(
            object({{"1", object({{"id", 1}, {"code", 1}, {"title", "Золото"}})},
                    {"2", object({{"id", 2}, {"code", 2}, {"title", "Кристаллы"}})}})));
        // Template 7 has no buyout and leads to a question before sending. Template 8 costs 50 in
        // money type 2, which a plain guard is not offered.
        world.setPunishmentTpls(AmfLongMap<PunishmentTpl>(object(
            {{"7", object({{"id", 7}, {"type", 1}, {"reason", "спам"}, {"buyout", 0},
                           {"moneyType", 1}})},
             {"8", object({{"id", 8}, {"type", 2}, {"reason", "донат"}, {"buyout", 50},
                           {"moneyType", 2}})}})));
    }
    // The nick is set before loading, so that the page starts with its field filled. Rights must
    // be settled by then too, since loading builds the type boxes and the template buttons from
    // them.
    std::shared_ptr<GUIPrisonPage> loaded() {
        auto page = GUIPrisonPage::prisonPage();
        page->setNick("X");
        show(*page);
        return page;
    }
};

TEST_F(PrisonPageTest, AGuardPicksOnlyGameMoneyTemplates) {
    allow({"guard"});
    goOnline();
    auto page = loaded();
    EXPECT_TRUE(page->getTypeBoxes().empty());
    ASSERT_EQ(page->getTemplateButtons().size(), 2u) << "own reason and the game money one";
    // Button 0 is the own reason, so template 7 sits at 1. Choosing it fills the type and the
    // reason and locks the reason field.
    page->getTemplateButtons()[1]->getAction()();
    EXPECT_EQ(page->getChosenType(), 1);
    EXPECT_EQ(page->getReasonField()->getString(), "спам");
    EXPECT_FALSE(page->getReasonField()->getIsEnabled());

    // No buyout: asked first; "Отмена" sends nothing, "Да" the template.
    push(*page, page->getSendButton().get());
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Внимание");
    ASSERT_EQ(screen->alerts[0].buttons.size(), 2u);
    EXPECT_EQ(screen->alerts[0].buttons.back().getTitle(), "Отмена");
    EXPECT_FALSE(screen->alerts[0].buttons.back().getOnPress());
    // A command that must not come cannot be waited for, so the test runs the loop for a while and
    // then looks for none.
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(sent().size(), 0u);
    screen->alerts[0].buttons.front().getOnPress()();
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "setPunishment");
    EXPECT_EQ(static_cast<int>(commands[0]["tplId"]), 7);
    // With a template its id stands for the reason, so the text is not sent along.
    EXPECT_FALSE(commands[0].isset("reason"));
}

TEST_F(PrisonPageTest, ASuperGuardChoosesByHandAndMoneyTypeZeroIsLeftOut) {
    goOnline();
    auto page = loaded();
    ASSERT_EQ(page->getTypeBoxes().size(), 2u);
    // The own reason and both templates: a super guard also sees the one in the other currency.
    ASSERT_EQ(page->getTemplateButtons().size(), 3u);
    page->getTemplateButtons()[2]->getAction()();
    EXPECT_EQ(page->getChosenMoneyType(), 2);
    EXPECT_EQ(page->getMoney()->getReal(), 50) << "the template's buyout stays after the reset";
    EXPECT_TRUE(page->getTypeBoxes()[1]->getIsChecked());
    EXPECT_FALSE(page->getTypeBoxes()[1]->getIsEnabled()) << "the chosen type can't be pushed";

    // An own reason with a type picked by hand and no currency.
    show(*page);
    page->getTypeBoxes()[0]->getAction()();
    EXPECT_EQ(page->getChosenType(), 1);
    page->getTemplateButtons()[0]->getAction()();
    // The own reason is marked by the template number -1, which is also what goes into the
    // command.
    EXPECT_EQ(page->getChosenTemplate(), -1);
    page->getReasonField()->setString("своя");
    page->getMoney()->setMoney(30, false);
    // The buyout is 30 and not 0, so no question comes up and the command leaves at once.
    push(*page, page->getSendButton().get());
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<int>(commands[0]["type"]), 1);
    EXPECT_FALSE(commands[0].isset("moneyType"));
    EXPECT_EQ(static_cast<int>(commands[0]["buyout"]), 30);
    EXPECT_EQ(static_cast<std::string>(commands[0]["reason"]), "своя");
    EXPECT_EQ(static_cast<int>(commands[0]["tplId"]), -1);
}

TEST_F(PrisonPageTest, TheChecksComeInOrderAndALateYesFindsNoPage) {
    // Without a session nothing can be sent, so the test follows the checks alone. Each step below
    // fills in just what the last alert asked for: the nick, the type, then the reason.
    auto page = loaded();
    page->getNickField()->setString("");
    push(*page, page->getSendButton().get());
    page->getNickField()->setString("X");
    push(*page, page->getSendButton().get());
    page->getTypeBoxes()[0]->getAction()();
    push(*page, page->getSendButton().get());
    ASSERT_EQ(screen->alerts.size(), 3u);
    EXPECT_EQ(screen->alerts[0].text, "Введите имя пользователя");
    EXPECT_EQ(screen->alerts[1].text, "Выберите тип наказания");
    EXPECT_EQ(screen->alerts[2].text, "Введите причину наказания");

    page->getTemplateButtons()[1]->getAction()();
    push(*page, page->getSendButton().get());
    ASSERT_EQ(screen->alerts.size(), 4u);
    // The handler is copied out of the alert, so it can be called after the page has been emptied
    // and again after it is gone.
    auto const yes = screen->alerts[3].buttons.front().getOnPress();
    page->onUnload();
    yes();
    EXPECT_EQ(page->getPendingSeq(), 0) << "the page was emptied: nothing to send";
    // The test gives up its pointer to the page; the second call has to return quietly, and
    // reaching the end of the test is the check.
    page.reset();
    yes();
}

} // namespace
