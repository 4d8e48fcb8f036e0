// The four pages of the keepers' window (GUIMentors): the current questions,
// the answer form for one question, the list of keepers and, for the group's
// leader, the invitation of a new keeper. The questions and the group live
// in the player state (UserVO::getTickets, getMentors); the pages read them
// on every load and follow the player state's events while they are shown.
// The leader and time checks here only shape the screens: the server decides.
// GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/DefaultButtons.h"
#include "messages/BaseUser.h"

#include <memory>
#include <string>
#include <vector>

class GUIChatUser;
class GUICustomRichTextView;
class GUIFrameButton;
class GUILabel;
class GUIListPanel;
class GUIRichTextEdit;
class GUITextEdit;
class TicketData;

namespace Gui::Social {
// The first member flagged as leader is the player himself.
bool isMentorsLeader();
// The ticket is still open to an answer: now < "time" + "mentorsTicketTTL".
bool isTicketCurrent(TicketData const& ticket);
} // namespace Gui::Social

// "Вопросы": a row per current question with "Ответить" (raises 137 with
// the ticket, which the window turns into the answer page), "Жалоба" (the
// chat panel's complaint about it) and "Копировать" (the question as text
// on the clipboard).
class GUIMentorsTicketsPage : public GUIPropertyPage {
public:
    enum Action { ActionAnswer = 1, ActionComplain = 2, ActionCopy = 3 };

    static std::shared_ptr<GUIMentorsTicketsPage> mentorsTicketsPage();
    GUIMentorsTicketsPage();
    ~GUIMentorsTicketsPage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override;
    void addTicket(TicketData const& ticket);
    void onAnswer(int ticketId);
    void onComplain(int ticketId);
    void onCopy(int ticketId);
    // The row's text as the view gets it.
    static std::string ticketText(TicketData const& ticket);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

private:
    std::shared_ptr<GUIListPanel> list_;
};

// "Ответы": the chosen question, "Свой ответ" or a prepared answer, and
// "Отправить", which closes the ticket on the server with the own text or
// the prepared answer's id. Without a question it only asks for one.
class GUIMentorsAnswersPage : public GUIPropertyPage {
public:
    using CaptionButton = Gui::Default::Button::Detail::ButtonWithTextImplFrame;

    static std::shared_ptr<GUIMentorsAnswersPage> mentorsAnswersPage();
    GUIMentorsAnswersPage();
    ~GUIMentorsAnswersPage() override;
    void init_construct() override;

    void setTicketId(int ticketId) { ticketId_ = ticketId; }
    int getTicketId() const { return ticketId_; }
    void onLoad() override;
    void onUnload() override;
    void clearWidgets();
    void hideAnswer();
    void onSendButton();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getSelectedAnswer() const { return selectedAnswer_; }
    int getPendingSeq() const { return pendingSeq_; }
    std::shared_ptr<GUIFrame> const& getAnswerFrame() const { return answerFrame_; }
    std::shared_ptr<GUILabel> const& getHint() const { return hint_; }
    std::shared_ptr<GUIFrameButton> const& getSendButton() const { return sendButton_; }
    std::shared_ptr<GUIFrameButton> const& getPasteButton() const { return pasteButton_; }
    std::shared_ptr<GUIRichTextEdit> const& getAnswerField() const { return answerField_; }
    std::shared_ptr<GUICustomRichTextView> const& getQuestion() const { return question_; }
    // "Свой ответ" first, then the prepared answers by id.
    std::vector<std::shared_ptr<CaptionButton>> const& getAnswerButtons() const {
        return answerButtons_;
    }

private:
    int ticketId_ = 0;
    int selectedAnswer_ = -1;
    int pendingSeq_ = 0;
    std::shared_ptr<GUIFrame> inner_;
    std::shared_ptr<GUIFrame> answerFrame_;
    std::shared_ptr<GUILabel> hint_;
    std::shared_ptr<GUIFrameButton> sendButton_, pasteButton_;
    std::shared_ptr<GUIRichTextEdit> answerField_;
    std::shared_ptr<GUICustomRichTextView> question_;
    std::vector<std::shared_ptr<CaptionButton>> answerButtons_;
};

// One keeper's row: his line (a tap opens the user menu) and, working for
// the leader only, "Сделать лидером" and "Удалить".
class GUIMentorListItem : public GUIFrame {
public:
    using Button = Gui::Default::Button::Detail::ButtonWithTextImplFrame;

    static std::shared_ptr<GUIMentorListItem> mentorListItem(BaseUser const& member, int width,
                                                             bool odd);
    GUIMentorListItem(BaseUser member, int width, bool odd);
    void init_construct() override;

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIChatUser> const& getUserLine() const { return userLine_; }
    std::shared_ptr<Button> const& getLeaderButton() const { return leaderButton_; }
    std::shared_ptr<Button> const& getRemoveButton() const { return removeButton_; }

private:
    BaseUser member_;
    bool odd_;
    std::shared_ptr<GUIChatUser> userLine_;
    std::shared_ptr<Button> leaderButton_, removeButton_;
};

// "Список хранителей": the group in the server's order, rebuilt on every
// change the player state reports (132).
class GUIMentorsListPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIMentorsListPage> mentorsListPage();
    GUIMentorsListPage();
    ~GUIMentorsListPage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override;
    void initData();
    void updateList();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget*, int, int, WidgetParam) override {}

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

private:
    std::shared_ptr<GUIListPanel> list_;
};

// "Пригласить": the leader names a player and invites him into the group.
class GUIMentorsAddPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIMentorsAddPage> mentorsAddPage();
    GUIMentorsAddPage();
    ~GUIMentorsAddPage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override;
    void clearWidgets();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getPendingSeq() const { return pendingSeq_; }
    std::shared_ptr<GUIWidget> const& getInviteButton() const { return inviteButton_; }
    std::shared_ptr<GUITextEdit> const& getNameField() const { return nameField_; }

private:
    std::shared_ptr<GUIFrame> inner_;
    std::shared_ptr<GUIWidget> inviteButton_;
    std::shared_ptr<GUITextEdit> nameField_;
    int pendingSeq_ = 0;
};
