// The keepers' window on the main screen (its tabs for the leader and the
// others, the answer on request, shrinking and growing back) and the window
// in which a player asks them a question.
#include "gui/profiles/SocialTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/profiles/GUIMentors.h"
#include "gui/windows/profiles/GUIMentorsPages.h"
#include "gui/windows/profiles/GUIMentorsSupport.h"

namespace {

using namespace socialtest;

// Tests two windows taken from the shared slots: the keepers' tabbed window and the one in which a
// player writes to them. Since the windows are not created by the tests, TearDown closes whichever
// exist, before the base fixture is taken down. The tabs depend on the group data set before
// open(), events steer the keepers' window while it is open, and the question window waits for the
// reply that matches its pending number.
class MentorsWindowTest : public SocialTest {
protected:
    void TearDown() override {
        if (!IsSkipped()) {
            if (auto& window = slots().mentors) window->close();
            if (auto& window = slots().mentorsSupport) window->close();
        }
        SocialTest::TearDown();
    }
    static std::vector<std::string> tabTitles(GUIPropertySheet const& sheet) {
        std::vector<std::string> titles;
        for (int i = 0; i < sheet.getPagesCount(); ++i)
            titles.push_back(sheet.getPageByIndex(i)->getTitle());
        return titles;
    }
    // The title-bar button's push, and the next frame of the window.
    static void pushWindowButton(GUIWindow2& window) {
        auto button = window.getWindowButtonByIndex(0);
        ASSERT_TRUE(button);
        button->getAction()();
        window.clientUpdate(0);
    }
};

// Follows the window through opening, an answer request, shrinking and closing. Event 137 is the
// one a question's answer button announces; it selects the answers tab and hands over the ticket
// id.
TEST_F(MentorsWindowTest, TheLeaderHasTheInvitationTabAndAnAnswerTurnsToItsQuestion) {
    me().getImpl().mentors = {user(object({{"nick", "other"}})),
                              user(object({{"nick", "me"}, {"leader", true}}))};
    addTicket(3, "Ann", "q");
    auto& window = slots().mentors;
    ASSERT_TRUE(window);
    // Has to exist before open(), which is what announces event 134.
    testing_support::HeardEvents heard({134});
    window->open();
    EXPECT_EQ(heard.drain(), std::vector<int>{134}) << "opening marks the questions read";
    EXPECT_EQ(tabTitles(*window->getSheet()),
              (std::vector<std::string>{"Вопросы", "Ответы", "Список хранителей", "Пригласить"}));
    Model::sharedInstance()->dispatchEvent(Evt(137), {{"ticketId", 3}});
    EXPECT_EQ(window->getSheet()->getCurrentPage(), window->getAnswersPage());
    EXPECT_EQ(window->getAnswersPage()->getTicketId(), 3);
    ASSERT_NE(window->getAnswersPage()->getQuestion(), nullptr);

    // Shrunk, rebuilt on the next frame: first tab again, the other caption.
    pushWindowButton(*window);
    // The compact window takes half of the width of 1024, and its button now offers to grow back.
    EXPECT_TRUE(window->getIsCompact());
    EXPECT_EQ(window->getWidth(), 1024 / 2);
    EXPECT_EQ(window->getWindowButtonByIndex(0)->getLabel()->getString(), "Развернуть");
    EXPECT_EQ(window->getSheet()->getCurrentPage(), window->getSheet()->getPageByIndex(0));

    window->close();
    // Shrinking has put the first tab in front, so a window still listening would give itself away
    // by turning to the answers.
    Model::sharedInstance()->dispatchEvent(Evt(137), {{"ticketId", 3}});
    EXPECT_EQ(window->getSheet()->getCurrentPage(), window->getSheet()->getPageByIndex(0))
        << "a closed window does not listen";
}

// Both members carry the leader flag, and "boss" stands first. The player's own flag is therefore
// not enough for the invitation tab, which leaves three.
TEST_F(MentorsWindowTest, AKeeperWhoDoesNotLeadHasThreeTabs) {
    me().getImpl().mentors = {user(object({{"nick", "boss"}, {"leader", true}})),
                              user(object({{"nick", "me"}, {"leader", true}}))};
    slots().mentors->open();
    EXPECT_EQ(slots().mentors->getSheet()->getPagesCount(), 3) << "the first flagged one leads";
}

// Without text the send button just raises an alert. With text, the form gives way to the sending
// label until the reply arrives, and the text leaves with its leading spaces.
TEST_F(MentorsWindowTest, AQuestionCarriesTheSessionLanguageAndItsReplyClosesTheWindow) {
    goOnline();
    auto& window = slots().mentorsSupport;
    ASSERT_TRUE(window);
    window->open();
    push(*window, window->getSendButton().get());
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "Введите текст сообщения");

    window->getQuestionField()->setString("  как быть?");
    push(*window, window->getSendButton().get());
    EXPECT_FALSE(window->getInputBlock()->getIsVisible());
    EXPECT_TRUE(window->getSendingLabel()->getIsVisible());
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "addMentorsTicket");
    EXPECT_EQ(static_cast<std::string>(commands[0]["msg"]), "  как быть?");
    EXPECT_EQ(static_cast<std::string>(commands[0]["lang"]), "ru");

    // A reply with another number must not close the window.
    reply(window->getPendingSeq() + 1, true);
    EXPECT_TRUE(window->isOpen());
    reply(window->getPendingSeq(), true);
    EXPECT_FALSE(window->isOpen());
    ASSERT_EQ(screen->alerts.size(), 2u);
    EXPECT_EQ(screen->alerts[1].title, "Поддержка");

    // A failed reply closes it without a word; the next opening is empty.
    window->open();
    EXPECT_EQ(window->getQuestionField()->getString(), "");
    window->getQuestionField()->setString("?");
    push(*window, window->getSendButton().get());
    reply(window->getPendingSeq(), false);
    EXPECT_FALSE(window->isOpen());
    // Still the two alerts from before: the one for missing text and the one for the successful
    // question.
    EXPECT_EQ(screen->alerts.size(), 2u);
}

// There is no goOnline() here, so the question cannot be sent and no number becomes pending. No
// reply will come to end the waiting, which is why the form has to return at once, with the typed
// text kept for another try.
TEST_F(MentorsWindowTest, ARefusedQuestionShowsTheFormAgain) {
    auto& window = slots().mentorsSupport;
    window->open();
    window->getQuestionField()->setString("нет сессии");
    push(*window, window->getSendButton().get());
    EXPECT_EQ(window->getPendingSeq(), 0);
    EXPECT_TRUE(window->getInputBlock()->getIsVisible()) << "not stuck behind the sending label";
    EXPECT_FALSE(window->getSendingLabel()->getIsVisible());
    EXPECT_EQ(window->getQuestionField()->getString(), "нет сессии");
    // Cancel must work after the refusal as well.
    push(*window, window->getCancelButton().get());
    EXPECT_FALSE(window->isOpen());
}

} // namespace
