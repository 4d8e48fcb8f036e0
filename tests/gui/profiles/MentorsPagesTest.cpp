// The keepers' pages: which questions are listed and how, copying and
// answering one, the prepared answers, a question past its time, the group
// list for the leader and the others, and the invitation.
#include "gui/profiles/SocialTestSupport.h"

#include "app/jni/JavaVmEnvironment.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "gui/windows/profiles/GUIMentorsPages.h"
#include "templates/ChatTemplates.h"

namespace {

using namespace socialtest;

// Shows the keepers' pages one at a time, without their window, and checks them against questions,
// group members and replies that the test supplies. Tickets and members are put straight into the
// user's data, after which a page is shown; events stand for later changes and reply() for the
// server's answer. Pages listen to Model events between show and onUnload. Prepared answers live
// in the World singleton, so TearDown clears them.
class MentorsPagesTest : public SocialTest {
protected:
    void TearDown() override {
        if (!IsSkipped()) World::sharedInstance().setMentorAnswers({});
        SocialTest::TearDown();
    }
    // The rich-text view of a questions page row.
    static GUICustomRichTextView* rowText(GUIListPanel const& list, int index) {
        auto row = std::dynamic_pointer_cast<GUIFrame>(list.getListItem(index));
        for (int i = 0; row && i < row->getWidgetCount(); ++i)
            if (auto* view = dynamic_cast<GUICustomRichTextView*>(row->getWidget(i).get()))
                return view;
        return nullptr;
    }
    // A link without a nick is reported as "?", so a stray link shows up in the comparison and is
    // not passed over.
    static std::vector<std::string> linkedNicks(GUICustomRichTextView const& view) {
        std::vector<std::string> nicks;
        for (auto const& area : view.getActiveAreas())
            nicks.push_back(getEventData<std::string>(area.data, "nick", "?"));
        return nicks;
    }
};

// Ticket 2 is exactly kTtl old and is already left out of the list, although the answers page
// still accepts a question of that age. Mark-up in the message is escaped, so the asker's bold
// tags appear as text. The nick "a,b}" holds the comma and the brace that delimit the usermenu
// tag, and must still come out as a single link.
TEST_F(MentorsPagesTest, OnlyCurrentQuestionsAreListedWithTheirAskerAndReporter) {
    addTicket(1, "Ann", "как <b>дела</b>?");
    addTicket(2, "Old", "gone", kTtl);                  // its time is up exactly now
    addTicket(3, "a,b}", "чат", 10, "Rep");
    auto page = GUIMentorsTicketsPage::mentorsTicketsPage();
    show(*page);
    ASSERT_EQ(page->getList()->getListSize(), 2);
    EXPECT_EQ(GUIMentorsTicketsPage::ticketText(me().getTickets().at(1)),
              "<b>12:34:</b>как &lt;b&gt;дела&lt;/b&gt;? <font color=#0x666666>//автор "
              "вопроса:</font>{usermenu Ann,0,0x7E3B30}")
        << "a direct question ends after the asker";
    auto* reported = rowText(*page->getList(), 0); // the newest row first
    ASSERT_NE(reported, nullptr);
    EXPECT_EQ(linkedNicks(*reported), (std::vector<std::string>{"a,b}", "Rep"}))
        << "a nick of mark-up stays one link";

    // A question added while the page is shown is appended, a known one again.
    Model::sharedInstance()->dispatchEvent(Evt(135), {{"id", 1}});
    // No ticket 99 exists, so this event adds no row: two rows plus the repeated ticket 1 make
    // three.
    Model::sharedInstance()->dispatchEvent(Evt(135), {{"id", 99}});
    EXPECT_EQ(page->getList()->getListSize(), 3);
    // Unloading both empties the list and ends the listening; the event for ticket 1 would
    // otherwise bring a row back.
    page->onUnload();
    Model::sharedInstance()->dispatchEvent(Evt(135), {{"id", 1}});
    EXPECT_EQ(page->getList()->getListSize(), 0) << "not heard once unloaded";
}

// The answer button does not open anything itself: it announces event 137 with the ticket's id,
// which the keepers' window listens for. Copying puts the time, the message and the asker on the
// clipboard as plain text, without the tags of the row.
TEST_F(MentorsPagesTest, TheRowButtonsAnswerAndCopyTheQuestion) {
    addTicket(7, "Nick", "msg");
    auto page = GUIMentorsTicketsPage::mentorsTicketsPage();
    show(*page);
    testing_support::HeardEvents heard({137});
    auto row = std::dynamic_pointer_cast<GUIFrame>(page->getList()->getListItem(0));
    ASSERT_NE(row, nullptr);
    std::vector<GUIFrameButton*> buttons;
    for (int i = 0; i < row->getWidgetCount(); ++i)
        if (auto* button = dynamic_cast<GUIFrameButton*>(row->getWidget(i).get()))
            buttons.push_back(button);
    // The buttons are found by their order in the row, answer first and copy third, so the count
    // is asserted before indexing.
    ASSERT_EQ(buttons.size(), 3u);
    push(*page, buttons[0], GUIMentorsTicketsPage::ActionAnswer);
    heard.drain();
    ASSERT_NE(heard.payloadOf(137), nullptr);
    EXPECT_EQ(getEventData<int>(*heard.payloadOf(137), "ticketId", 0), 7);

    push(*page, buttons[2], GUIMentorsTicketsPage::ActionCopy);
    EXPECT_EQ(testjvm::lastArg("setClipboardText", 0),
              Utils::utf8ToUtf16U16string("12:34:msg// автор вопроса: Nick"));
    // Counting the calls is needed because the last argument alone would look the same if the old
    // text were copied again.
    int const copies = testjvm::calls("setClipboardText");
    page->onCopy(8);
    EXPECT_EQ(testjvm::calls("setClipboardText"), copies) << "an unknown question copies nothing";
}

// One prepared answer gives two buttons: index 0 is for the keeper's own text, index 1 for the
// prepared one. The command carries either answerId or msg, not both, and that is checked in both
// directions. The question must be set before show() for the answer frame to exist.
TEST_F(MentorsPagesTest, APreparedAnswerSendsItsIdAndAnOwnAnswerItsText) {
    World::sharedInstance().setMentorAnswers(AmfLongMap<MentorAnswer>(object(
        {{"4", object({{"id", 4}, {"title", "Привет"}, {"answer", "Здравствуйте!"}})}})));
    addTicket(5, "Ann", "q");
    goOnline();
    auto page = GUIMentorsAnswersPage::mentorsAnswersPage();
    show(*page);
    EXPECT_EQ(page->getAnswerFrame(), nullptr) << "no question chosen: the hint alone";
    EXPECT_TRUE(page->getHint()->getIsVisible());

    page->setTicketId(5);
    show(*page);
    ASSERT_NE(page->getAnswerFrame(), nullptr);
    ASSERT_EQ(page->getAnswerButtons().size(), 2u);
    EXPECT_FALSE(page->getPasteButton()->getIsEnabled());
    page->getAnswerButtons()[1]->getAction()();
    EXPECT_EQ(page->getAnswerField()->getString(), "Здравствуйте!");
    push(*page, page->getSendButton().get());
    page->getAnswerButtons()[0]->getAction()();
    // Pasting is open to an own answer; it was off before a choice was made.
    EXPECT_TRUE(page->getPasteButton()->getIsEnabled());
    page->getAnswerField()->setString("сам");
    push(*page, page->getSendButton().get());
    auto const commands = awaitSent(2);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(cmd(commands[0]), "closeMentorsTicket");
    EXPECT_EQ(static_cast<int>(commands[0]["answerId"]), 4);
    EXPECT_FALSE(commands[0].isset("msg"));
    EXPECT_EQ(static_cast<std::string>(commands[1]["msg"]), "сам");
    EXPECT_FALSE(commands[1].isset("answerId"));

    // Only the last answer's reply counts.
    reply(page->getPendingSeq() - 1, true);
    EXPECT_TRUE(screen->alerts.empty());
    reply(page->getPendingSeq(), true);
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "Ответ успешно отправлен");
    EXPECT_FALSE(page->getAnswerFrame()->getIsVisible());
}

// The age is checked again at the moment of sending, not just when the page is shown: at kTtl the
// question is still there, one step later it is refused. The refusal shows an alert, removes the
// ticket and announces event 136, and no sequence number is left pending.
TEST_F(MentorsPagesTest, AQuestionPastItsTimeIsDroppedUnsent) {
    addTicket(5, "Ann", "q", kTtl);
    goOnline();
    auto page = GUIMentorsAnswersPage::mentorsAnswersPage();
    page->setTicketId(5);
    show(*page);
    ASSERT_NE(page->getAnswerFrame(), nullptr) << "at its last moment it can still be answered";
    now += 1;
    // Created after show(), so that what it hears comes from the push.
    testing_support::HeardEvents heard({136});
    push(*page, page->getSendButton().get());
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "Срок годности текущего тикета истек");
    EXPECT_EQ(heard.drain(), std::vector<int>{136});
    EXPECT_TRUE(me().getTickets().empty());
    EXPECT_EQ(page->getPendingSeq(), 0);
    // Sending takes time, so the test lets the network run for a while before it concludes that
    // nothing was sent.
    network_test::runFor(std::chrono::milliseconds(200));
    EXPECT_EQ(sent().size(), 0u) << "nothing went out";
}

// Runs twice with the leader flag swapped between "boss" and "me"; the row's buttons are enabled
// only when the player leads.
TEST_F(MentorsPagesTest, TheLeaderManagesTheGroupAndOthersOnlySeeIt) {
    auto& mentors = me().getImpl().mentors;
    for (bool meLeading : {true, false}) {
        mentors = {user(object({{"nick", "boss"}, {"leader", !meLeading}})),
                   user(object({{"nick", "me"}, {"leader", meLeading}}))};
        auto page = GUIMentorsListPage::mentorsListPage();
        show(*page);
        ASSERT_EQ(page->getList()->getListSize(), 2);
        auto item = std::dynamic_pointer_cast<GUIMentorListItem>(page->getList()->getListItem(0));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getLeaderButton()->getIsEnabled(), meLeading);
        EXPECT_EQ(item->getRemoveButton()->getIsEnabled(), meLeading);

        // The member is added behind the page's back. An event of type mentorsInfo leaves the two
        // rows as they are, and mentorsMemberInfo makes the page read the group again.
        mentors.push_back(user(object({{"nick", "new"}})));
        Model::sharedInstance()->dispatchEvent(Evt(132), {{"type", std::string("mentorsInfo")}});
        EXPECT_EQ(page->getList()->getListSize(), 2) << "the whole group waits for a load";
        Model::sharedInstance()->dispatchEvent(Evt(132),
                                               {{"type", std::string("mentorsMemberInfo")}});
        EXPECT_EQ(page->getList()->getListSize(), 3);
        // Ends this page's listening before the next round shows another.
        page->onUnload();
    }
}

// The name goes out as typed, spaces included. A failed reply raises no alert and keeps the name,
// so the same text can be sent again; success confirms and clears the field.
TEST_F(MentorsPagesTest, TheInvitationSendsTheNameAndConfirmsItsReply) {
    goOnline();
    auto page = GUIMentorsAddPage::mentorsAddPage();
    show(*page);
    push(*page, page->getInviteButton().get());
    // 0 is the value for no request under way, so it shows that nothing was sent.
    EXPECT_EQ(page->getPendingSeq(), 0) << "an empty name sends nothing";
    page->getNameField()->setString("  Bob ");
    push(*page, page->getInviteButton().get());
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "sendMentorsRequest");
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick"]), "  Bob ");
    reply(page->getPendingSeq(), false);
    EXPECT_TRUE(screen->alerts.empty());
    EXPECT_EQ(page->getNameField()->getString(), "  Bob ");
    push(*page, page->getInviteButton().get());
    reply(page->getPendingSeq(), true);
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "Приглашение успешно отправлено!");
    EXPECT_EQ(page->getNameField()->getString(), "");
}

} // namespace
