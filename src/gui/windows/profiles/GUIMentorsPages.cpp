/*
 * Holds the four pages of the keepers' sheet and the rules they share for finding tickets and
 * matching replies. A page builds its content in onLoad from the user's and the world's data and
 * drops it in onUnload, so loading again is the way to refresh it. The questions page sends a
 * ticket id over the Model, and the answer page shows that ticket and closes it on the server.
 * Commands return a sequence number; the sending page keeps it in pendingSeq_ and acts on the
 * reply event that carries the same number. Lists follow changes through events while they are
 * loaded.
 */
#include "gui/windows/profiles/GUIMentorsPages.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIUserMenu.h"
#include "gui/windows/profiles/SocialKit.h"
#include "messages/records/PartyRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ChatTemplates.h"
#include "templates/FeatureSettings.h"
#include "user/ChatVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Replies to commands of both the answer and the invitation page arrive under this one event, so
// the sequence number has to tell them apart.
constexpr Evt kMentorsPageReply = Evt(17);
constexpr Evt kMentorsGroupChanged = Evt(132);
constexpr Evt kMentorsTicketAdded = Evt(135);
constexpr Evt kMentorsPageAnswer = Evt(137);
constexpr int kMentorsUserMenuPopup = 17;
constexpr char const* kMentorsOrangePanel =
    "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_";

// The cast drops the fraction: 7.8 becomes 7.
int mentorsXY(float length) {
    return int(XY(length));
}

// Null when the ticket is unknown or already removed, which callers have to test. The pointer
// leads into the user's ticket map, so use it at once and not after removeTicket.
TicketData const* findMentorsTicket(int id) {
    auto const& tickets = World::sharedInstance().user().getTickets();
    auto const it = tickets.find(id);
    return it == tickets.end() ? nullptr : &it->second;
}

// A command's sequence number worth waiting for: a refused command (-1)
// leaves nothing to match.
int mentorsPending(int seq) {
    return seq > 0 ? seq : 0;
}

// The test for 0 is needed because 0 also means "nothing pending": without it, an event lacking
// "seq" would match a page that waits for nothing.
bool isMentorsReply(EventData const& data, int pending) {
    int const seq = getEventData<int>(data, "seq", 0);
    return seq != 0 && seq == pending;
}

// The height of 0 is a start value; the auto height takes it from the children once the layout is
// updated.
std::shared_ptr<GUIFrame> mentorsFrame(int width, int layout, int spacing, int anchor) {
    auto frame = GUIFrame::frame(width, 0);
    frame->setLayout(layout, spacing);
    frame->setLayoutAnchor(anchor);
    frame->setIsAutoHeight(true);
    return frame;
}

} // namespace

namespace Gui::Social {

bool isMentorsLeader() {
    UserVO const& user = World::sharedInstance().user();
    // The first member marked as leader decides, by comparing its nick with the user's own. An
    // empty group, or one without a leader, gives false.
    for (BaseUser const& member : user.getMentors())
        if (member.get<"leader">()) return member.getNick() == user.getNick();
    return false;
}

// The end of the lifetime is excluded: a ticket of time 1000 with a lifetime of 600 is current at
// 1599 and no longer at 1600.
bool isTicketCurrent(TicketData const& ticket) {
    double const ttl = World::sharedInstance().getPartySettings().get<"mentorsTicketTTL">();
    return Morvik::ServerTime::now() < ticket.get<"time">() + ttl;
}

} // namespace Gui::Social

// ---- Questions ----

std::shared_ptr<GUIMentorsTicketsPage> GUIMentorsTicketsPage::mentorsTicketsPage() {
    return Morvik::create<GUIMentorsTicketsPage>();
}

GUIMentorsTicketsPage::GUIMentorsTicketsPage() : GUIPropertyPage("", Morvik::translate("Вопросы")) {}

GUIMentorsTicketsPage::~GUIMentorsTicketsPage() = default;

void GUIMentorsTicketsPage::init_construct() {
    GUIPropertyPage::init_construct();
    list_ = GUIListPanel::listPanel(false, false);
    list_->setListMargin(mentorsXY(8), 0, mentorsXY(8), 0);
    addWidget(list_);
}

void GUIMentorsTicketsPage::onLoad() {
    list_->clearList();
    // Sized before it is filled, because addTicket takes the row width from the list. Expired
    // tickets are skipped here but stay in the user's map.
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    for (auto const& [id, ticket] : World::sharedInstance().user().getTickets())
        if (Gui::Social::isTicketCurrent(ticket)) addTicket(ticket);
    Model::sharedInstance()->addEventListener(kMentorsTicketAdded, this);
}

// Undoes onLoad: rows go and the page stops listening, so a ticket that arrives meanwhile is
// picked up from the map at the next load.
void GUIMentorsTicketsPage::onUnload() {
    list_->clearList();
    Model::sharedInstance()->removeEventListener(kMentorsTicketAdded, this);
}

// Builds mark-up for a rich text view, so the message is escaped and the nicks become coloured
// links. The reporter's part is left out when the nick is empty; otherwise it follows the asker
// after " ; ".
std::string GUIMentorsTicketsPage::ticketText(TicketData const& ticket) {
    BaseUser const& asker = ticket.get<"user">();
    BaseUser const& reporter = ticket.get<"reporter">();
    std::string const reported =
        reporter.getNick().empty()
            ? std::string()
            : " ; " + Gui::Social::userLink(reporter.getNick(),
                                            ChatVO::kindToHtmlColor(reporter.get<"kind">()));
    return Morvik::format("<b>%s:</b>%s <font color=#0x666666>//%s:</font>%s%s",
                          Gui::Social::serverClock(ticket.get<"time">(), false),
                          Utils::escapeMarkup(ticket.get<"msg">()),
                          Morvik::translate("автор вопроса"),
                          Gui::Social::userLink(asker.getNick(),
                                                ChatVO::kindToHtmlColor(asker.get<"kind">())),
                          reported);
}

void GUIMentorsTicketsPage::addTicket(TicketData const& ticket) {
    if (!list_) return;
    auto row = GUIFrame::frame(list_->getListClientWidth(), 0);
    row->setLayout(LayoutRow, 0);
    row->setLayoutAnchor(AnchorRight | AnchorCenterY);
    row->setClientMargin(mentorsXY(20), mentorsXY(4), mentorsXY(20), mentorsXY(4));
    row->setIsAutoHeight(true);
    // The buttons are made before the text so that their widths are known and the text gets the
    // rest: a client width of 1000 and three buttons of 120 leave 640.
    int buttonsWidth = 0;
    std::vector<std::shared_ptr<GUIFrameButton>> buttons;
    for (auto const& [title, colour, action] :
         {std::tuple{"Ответить", "Green", ActionAnswer}, std::tuple{"Жалоба", "Red", ActionComplain},
          std::tuple{"Копировать", "Yellow", ActionCopy}}) {
        auto button = makeFrameButton(Morvik::translate(std::string(title)), colour);
        // The ticket's id travels on the button and the action in the delegate tag; onWidgetAction
        // reads both back, so a row needs no record of its own.
        button->setId(ticket.get<"id">());
        button->setDelegate(this, action);
        buttonsWidth += button->getWidth();
        buttons.push_back(button);
    }
    row->addWidget(Gui::Social::richText(row->getClientWidth() - buttonsWidth, ticketText(ticket)));
    for (auto const& button : buttons) row->addWidget(button);
    if (auto skin = Tileset::tilesetWithPattern(0, kMentorsOrangePanel, 8)) row->addTileset(skin);
    list_->addListItem(row);
}

void GUIMentorsTicketsPage::onAnswer(int ticketId) {
    // Goes over the Model because the page does not know its window; GUIMentors listens and turns
    // to the answer page.
    Model::sharedInstance()->scheduleEvent(kMentorsPageAnswer, {{"ticketId", ticketId}});
}

void GUIMentorsTicketsPage::onComplain(int ticketId) {
    // Without a chat panel the complaint is not sent.
    if (auto const panel = WindowsScreenPort::chatPanel()) panel->sendMentorReport(ticketId);
}

void GUIMentorsTicketsPage::onCopy(int ticketId) {
    // The row may outlive its ticket, so it is looked up again at the press. The message is copied
    // unescaped, since the clipboard holds plain text and not mark-up.
    TicketData const* ticket = findMentorsTicket(ticketId);
    if (!ticket) return;
    MorvikPlatforms::setClipboardText(Gui::Social::serverClock(ticket->get<"time">(), false) + ":" +
                                      ticket->get<"msg">() + "// " +
                                      Morvik::translate("автор вопроса") + ": " +
                                      ticket->get<"user">().getNick());
}

void GUIMentorsTicketsPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The event carries just the id, so the ticket has to be in the user's map before the event is
    // raised; otherwise no row is added. The new row is appended without rebuilding the list.
    if (evt == kMentorsTicketAdded)
        if (TicketData const* ticket = findMentorsTicket(getEventData<int>(data, "id", 0)))
            addTicket(*ticket);
    GUIWidget::onEvent(evt, sender, data);
}

// Every button of a row lands here: the sender's id names the ticket, the eventId the action.
void GUIMentorsTicketsPage::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    int const ticketId = sender->getId();
    switch (eventId) {
    case ActionAnswer: return onAnswer(ticketId);
    case ActionComplain: return onComplain(ticketId);
    case ActionCopy: return onCopy(ticketId);
    default: return;
    }
}

// ---- Answers ----

std::shared_ptr<GUIMentorsAnswersPage> GUIMentorsAnswersPage::mentorsAnswersPage() {
    return Morvik::create<GUIMentorsAnswersPage>();
}

GUIMentorsAnswersPage::GUIMentorsAnswersPage() : GUIPropertyPage("", Morvik::translate("Ответы")) {}

GUIMentorsAnswersPage::~GUIMentorsAnswersPage() = default;

void GUIMentorsAnswersPage::init_construct() {
    GUIPropertyPage::init_construct();
    inner_ = GUIFrame::frame();
    int const margin = mentorsXY(16);
    inner_->setClientMargin(margin, margin, margin, margin);
    inner_->setLayout(LayoutColumn, 0);
    addWidget(inner_);
}

// Drops the members' references along with the widgets, as they would keep the removed ones alive.
// inner_ and ticketId_ stay, so the next onLoad can rebuild the form for the same ticket.
void GUIMentorsAnswersPage::clearWidgets() {
    if (inner_) inner_->removeAllWidgets(true);
    answerFrame_.reset();
    hint_.reset();
    sendButton_.reset();
    pasteButton_.reset();
    answerField_.reset();
    question_.reset();
    answerButtons_.clear();
    selectedAnswer_ = -1;
}

void GUIMentorsAnswersPage::onUnload() {
    clearWidgets();
}

// The form is hidden and not destroyed, and the hint takes its place. Also works before the form
// has been built, which is how onLoad uses it when there is no ticket.
void GUIMentorsAnswersPage::hideAnswer() {
    selectedAnswer_ = -1;
    if (answerFrame_) answerFrame_->setIsVisible(false);
    if (hint_) hint_->setIsVisible(true);
}

void GUIMentorsAnswersPage::onLoad() {
    if (!inner_) return;
    clearWidgets();
    inner_->setWidthAndHeight(getClientWidth(), getClientHeight());

    hint_ = GUILabel::labelWithString(Morvik::translate("Выберите вопрос во вкладке вопросы"),
                                      Gui::Default::Font::largeFont(), 0, 0, false);
    // Pinned so that the column layout does not move it from the centre set below.
    hint_->setIsPined(true);
    hint_->setPosition(inner_->getClientLeft() + inner_->getClientWidth() / 2,
                       inner_->getClientBottom() + inner_->getClientHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    hint_->setColor(Gui::Default::Color("title"));
    // Made hidden; hideAnswer shows it when there is no question to answer.
    hint_->setIsVisible(false);
    inner_->addWidget(hint_);

    // Looked up afresh on each load, since the ticket may have been answered or removed since
    // setTicketId. With no ticket the form is not built at all.
    TicketData const* ticket = findMentorsTicket(ticketId_);
    if (!ticket) return hideAnswer();

    answerFrame_ = GUIFrame::frame(inner_->getClientWidth(), inner_->getClientHeight());
    answerFrame_->setLayout(LayoutColumn, mentorsXY(20));
    answerFrame_->setLayoutAnchor(AnchorLeft | AnchorTop);

    // The edit row first: the answer list takes the height it leaves.
    auto editRow = mentorsFrame(answerFrame_->getClientWidth(), LayoutRow, mentorsXY(10),
                                AnchorLeft | AnchorCenterY);
    sendButton_ = makeFrameButton(Morvik::translate("Отправить"), "Green");
    sendButton_->setId(ticketId_);
    sendButton_->setDelegate(this, 0);
    pasteButton_ = makeFrameButton(Morvik::translate("Вставить"), "Yellow");
    pasteButton_->setDelegate(this, 0);
    // Paste and the field start disabled and are released by choosing the player's own answer, so
    // a ready answer cannot be edited.
    pasteButton_->setIsEnabled(false);
    // The field takes what the gap and the button leave: 900 - 10 - 150 = 740. The button
    // therefore has to exist first.
    answerField_ = Gui::Social::reasonField(
        editRow->getClientWidth() - editRow->getLayoutSpace() - sendButton_->getWidth(),
        getHeight() / 4);
    answerField_->setIsEnabled(false);
    auto buttonColumn = GUIFrame::frameAuto();
    buttonColumn->setLayout(LayoutColumn, mentorsXY(10));
    // A column stacks upwards: "Отправить" above "Вставить".
    buttonColumn->addWidget(pasteButton_);
    buttonColumn->addWidget(sendButton_);
    editRow->addWidget(answerField_);
    editRow->addWidget(buttonColumn);
    // Laid out now because its height is needed further down for the list of answers.
    editRow->updateLayout();

    auto questionRow = mentorsFrame(answerFrame_->getClientWidth(), LayoutRow, 0,
                                    AnchorLeft | AnchorTop);
    int const half = questionRow->getClientWidth() / 2;
    auto questionColumn = mentorsFrame(half, LayoutColumn, mentorsXY(20), AnchorLeft | AnchorTop);
    question_ = GUICustomRichTextView::customRichText({float(questionColumn->getClientWidth()), 0});
    question_->setIsAutoHeight(true);
    question_->pushDecoration(
        TextDecoration(false, Gui::Default::Font::largeFont(), Gui::Default::Color("grey")));
    // The question was typed by a player, so it is escaped before the rich text view reads it.
    question_->setText(Utils::escapeMarkup(ticket->get<"msg">()), 0, false);
    auto asker = GUILabel::labelWithString(
        Morvik::format("%s: %s", Morvik::translate("Имя пользователя"),
                       ticket->get<"user">().getNick()),
        Gui::Default::Font::largeBold(), 0, 0, false);
    asker->setColor(Gui::Default::Color("standart"));
    questionColumn->addWidget(asker);
    questionColumn->addWidget(question_);

    auto answers = GUIListPanel::listPanel(false, false);
    // The list gets the height that the edit row and the gap leave: 600 - 20 - 150 = 430. The
    // clamp keeps a very low window from giving a negative height.
    answers->setWidthAndHeight(half, std::max(0, answerFrame_->getClientHeight() -
                                                     answerFrame_->getLayoutSpace() -
                                                     editRow->getHeight()));
    answers->setListItemsAnchor(AnchorLeft | AnchorTop);
    answers->setListSpace(mentorsXY(20));
    // The page owns these buttons and they own their handlers, so a strong pointer in a handler
    // would form a ring and keep the page alive for ever.
    std::weak_ptr<GUIMentorsAnswersPage> self =
        std::static_pointer_cast<GUIMentorsAnswersPage>(this_widget());
    answerButtons_.push_back(
        Gui::Social::captionButton(Morvik::translate("Свой ответ"), [self] {
            auto page = self.lock();
            if (!page || !page->answerField_) return;
            // Choosing an own answer empties the field, opens it for typing and allows pasting.
            // The answer id goes back to -1, which is what onSendButton then passes along with the
            // text.
            page->answerField_->setIsEnabled(true);
            page->answerField_->setString("");
            page->answerField_->attachWithIME();
            page->selectedAnswer_ = -1;
            if (page->pasteButton_) page->pasteButton_->setIsEnabled(true);
        }, false));
    for (auto const& [id, answer] : World::sharedInstance().getMentorAnswers())
        answerButtons_.push_back(Gui::Social::captionButton(
            answer.get<"title">(),
            [self, answer = answer] {
                auto page = self.lock();
                if (!page || !page->answerField_) return;
                // The keyboard is released before the field is locked. The ready text is shown for
                // reading, and its id is remembered for sending.
                page->answerField_->detachWithIME();
                page->answerField_->setIsEnabled(false);
                page->answerField_->setString(answer.get<"answer">());
                page->selectedAnswer_ = answer.get<"id">();
                if (page->pasteButton_) page->pasteButton_->setIsEnabled(false);
            },
            true));
    for (auto const& button : answerButtons_) answers->addListItem(button);

    questionRow->addWidget(questionColumn);
    questionRow->addWidget(answers);
    // A column stacks upwards: the question row on top of the edit row.
    answerFrame_->addWidget(editRow);
    answerFrame_->addWidget(questionRow);
    inner_->addWidget(answerFrame_);
}

// Sends the text and the chosen answer id for the current ticket. Nothing happens if the ticket
// has gone since the form was built.
void GUIMentorsAnswersPage::onSendButton() {
    TicketData const* ticket = findMentorsTicket(ticketId_);
    if (!ticket) return;
    // The age is checked again at the press because the form can stay open past the end: with time
    // 1000 and a lifetime of 600, 1601 is refused.
    if (Morvik::ServerTime::now() >
        ticket->get<"time">() +
            World::sharedInstance().getPartySettings().get<"mentorsTicketTTL">()) {
        Gui::Social::alert(Morvik::translate("Срок годности текущего тикета истек"));
        // Removing the ticket ends the life of the entry that ticket points to, so it must not be
        // read after this line.
        World::sharedInstance().user().removeTicket(ticketId_);
        if (answerField_) answerField_->setString("");
        hideAnswer();
        return;
    }
    std::string const text = answerField_ ? answerField_->getString() : std::string();
    // Listening starts before the command goes out, so its reply cannot be missed.
    Model::sharedInstance()->addEventListener(kMentorsPageReply, this);
    pendingSeq_ = mentorsPending(Morvik::Network::Default::Request::closeMentorsTicket(
        ticketId_, text, selectedAnswer_));
}

void GUIMentorsAnswersPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Other replies pass by and the page keeps listening. The matching one ends the listening
    // whether it succeeded or not; on a failure the text stays in the field, so the player can
    // send it again.
    if (evt == kMentorsPageReply && isMentorsReply(data, pendingSeq_)) {
        Model::sharedInstance()->removeEventListener(kMentorsPageReply, this);
        if (getEventData<bool>(data, "status", false)) {
            Gui::Social::alert(Morvik::translate("Ответ успешно отправлен"));
            if (answerField_) answerField_->setString("");
            hideAnswer();
        }
    }
    GUIWidget::onEvent(evt, sender, data);
}

// Both buttons share the delegate tag 0, so they are told apart by their pointers.
void GUIMentorsAnswersPage::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    if (sendButton_ && sender == sendButton_.get())
        onSendButton();
    else if (pasteButton_ && sender == pasteButton_.get())
        Model::sharedInstance()->scheduleEvent(EvtPaste,
                                               {{"text", MorvikPlatforms::getClipboardText()}});
}

// ---- Keepers ----

std::shared_ptr<GUIMentorListItem> GUIMentorListItem::mentorListItem(BaseUser const& member,
                                                                     int width, bool odd) {
    return Morvik::create<GUIMentorListItem>(member, width, odd);
}

// The member is taken by value, so the row stays valid when the user's list of keepers changes
// under it.
GUIMentorListItem::GUIMentorListItem(BaseUser member, int width, bool odd)
    : GUIFrame(width, 0), member_(std::move(member)), odd_(odd) {}

void GUIMentorListItem::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutStretchRow, 0);
    setClientMargin(mentorsXY(20), mentorsXY(10), mentorsXY(20), mentorsXY(10));
    userLine_ = GUIChatUser::chatUser(member_, GUIChatUser::Simple,
                                      Gui::Default::Font::largeBold(), mentorsXY(820), false);
    userLine_->setDelegate(this, 0);
    addWidget(userLine_);

    auto button = [](char const* title, char const* skin, std::function<void()> action) {
        return Gui::Default::Button::Detail::createButtonWithText(
            Morvik::translate(std::string(title)), std::move(action),
            "static/data/font/normal_gradient.fnt", std::nullopt,
            std::string("static/data/gui/tilesets/general/buttons/") + skin,
            engine::Color3B{191, 191, 191}, true, false, 0, mentorsXY(20), 0, mentorsXY(20), 0);
    };
    // The handlers capture a copy of the nick and not this, so they do not depend on the row's
    // lifetime.
    std::string const nick = member_.getNick();
    leaderButton_ = button("Сделать лидером", "btn_light_green_shadow_h34_",
                           [nick] { Morvik::Network::Default::Request::changeMentorsLeader(nick); });
    removeButton_ = button("Удалить", "btn_light_red_shadow_h34_",
                           [nick] { Morvik::Network::Default::Request::removeMentorsMember(nick); });
    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, mentorsXY(10));
    buttons->addWidget(leaderButton_);
    buttons->addWidget(removeButton_);
    addWidget(buttons);

    // This asks about the player looking at the list, not about the member in the row. Others see
    // the two buttons too, but disabled.
    bool const leader = Gui::Social::isMentorsLeader();
    leaderButton_->setIsEnabled(leader);
    removeButton_->setIsEnabled(leader);
    // The leader's rows all get the orange panel; for other players odd and even rows differ in
    // their stripe.
    if (leader) {
        if (auto skin = Tileset::tilesetWithPattern(0, kMentorsOrangePanel, 8)) addTileset(skin);
    } else {
        Gui::Social::addStripeSkin(*this, odd_);
    }
}

// Just the user line reports here, as the two buttons carry their own actions. It opens the user's
// menu at the line and puts the keyboard away.
void GUIMentorListItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !userLine_ || sender != userLine_.get()) return;
    Gui::PopupParams params(kMentorsUserMenuPopup,
                            GUIUserMenu::userMenu(member_.getNick(), 0, userLine_), userLine_);
    params.detachKeyboard = true;
    if (auto screen = WindowsScreenPort::current()) screen->openPopup(params);
}

std::shared_ptr<GUIMentorsListPage> GUIMentorsListPage::mentorsListPage() {
    return Morvik::create<GUIMentorsListPage>();
}

GUIMentorsListPage::GUIMentorsListPage()
    : GUIPropertyPage("", Morvik::translate("Список хранителей")) {}

GUIMentorsListPage::~GUIMentorsListPage() = default;

void GUIMentorsListPage::init_construct() {
    GUIPropertyPage::init_construct();
    list_ = GUIListPanel::listPanel(false, false);
    list_->setListMargin(mentorsXY(8), 0, mentorsXY(8), 0);
    addWidget(list_);
}

void GUIMentorsListPage::onLoad() {
    list_->clearList();
    // The size comes before initData, which takes the row width from the list.
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    initData();
    Model::sharedInstance()->addEventListener(kMentorsGroupChanged, this);
}

void GUIMentorsListPage::onUnload() {
    list_->clearList();
    Model::sharedInstance()->removeEventListener(kMentorsGroupChanged, this);
}

void GUIMentorsListPage::initData() {
    if (!list_) return;
    auto const& members = World::sharedInstance().user().getMentors();
    // Counting starts at 0, so the second, fourth and later even places are the odd ones for the
    // stripe.
    for (std::size_t i = 0; i < members.size(); ++i)
        list_->addListItem(
            GUIMentorListItem::mentorListItem(members[i], list_->getListClientWidth(), i % 2 == 1));
}

// Rebuilds all rows, since a row copies its member and checks the leader's rights just once, when
// it is made.
void GUIMentorsListPage::updateList() {
    if (!list_) return;
    list_->clearList();
    initData();
}

void GUIMentorsListPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kMentorsGroupChanged) {
        std::string const type = getEventData<std::string>(data, "type", {});
        // Each of these changes one member; the whole group's replacement
        // ("mentorsInfo") waits for the next load.
        for (char const* changed : {"mentorsMemberOnline", "mentorsMemberOffline",
                                    "mentorsMemberRemoved", "mentorsMemberInfo",
                                    "mentorsLeaderChanged"})
            if (type == changed) {
                updateList();
                // One match is enough: the type equals at most one name, and the list has been
                // rebuilt.
                break;
            }
    }
    GUIWidget::onEvent(evt, sender, data);
}

// ---- Invitation ----

std::shared_ptr<GUIMentorsAddPage> GUIMentorsAddPage::mentorsAddPage() {
    return Morvik::create<GUIMentorsAddPage>();
}

GUIMentorsAddPage::GUIMentorsAddPage() : GUIPropertyPage("", Morvik::translate("Пригласить")) {}

GUIMentorsAddPage::~GUIMentorsAddPage() = default;

void GUIMentorsAddPage::init_construct() {
    GUIPropertyPage::init_construct();
    inner_ = GUIFrame::frame();
    int const margin = mentorsXY(16);
    inner_->setClientMargin(margin, margin, margin, margin);
    inner_->setLayout(LayoutColumn, 0);
    inner_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    addWidget(inner_);
}

void GUIMentorsAddPage::clearWidgets() {
    if (nameField_) {
        // The keyboard is detached while the field still exists, before the page lets go of it.
        nameField_->detachWithIME();
        nameField_.reset();
    }
    inviteButton_.reset();
    if (inner_) inner_->removeAllWidgets(true);
}

void GUIMentorsAddPage::onUnload() {
    clearWidgets();
}

void GUIMentorsAddPage::onLoad() {
    if (!inner_) return;
    // Starts from an empty frame, so loading twice does not double the form; a name typed earlier
    // is lost.
    clearWidgets();
    inner_->setWidthAndHeight(getClientWidth(), getClientHeight());
    int const width = inner_->getClientWidth();
    // The page is the delegate, so the press arrives in onWidgetAction, which compares the sender
    // with this pointer. The button has to be made before headButtons takes it.
    inviteButton_ = Gui::Social::thinButton(Morvik::translate("Пригласить в хранители"), this);
    nameField_ = Gui::Social::nickField(width);
    // A column stacks upwards: the field lowest, the head row on top.
    inner_->addWidget(nameField_, 3);
    inner_->addWidget(Gui::Social::separator(width), 2);
    inner_->addWidget(Gui::Social::nameRow(width, Morvik::translate("Имя пользователя"),
                                           "static/data/font/huge.fnt",
                                           Gui::Social::headButtons({inviteButton_})));
}

void GUIMentorsAddPage::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !nameField_ || !inviteButton_ || sender != inviteButton_.get())
        return;
    // An empty name sends nothing and leaves the keyboard up. Otherwise the keyboard is put away
    // first, then the page listens and sends, in that order, so that the reply finds it listening.
    std::string const nick = nameField_->getString();
    if (nick.empty()) return;
    nameField_->detachWithIME();
    Model::sharedInstance()->addEventListener(kMentorsPageReply, this);
    pendingSeq_ = mentorsPending(Morvik::Network::Default::Request::sendMentorsRequest(nick));
}

void GUIMentorsAddPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Follows the answer page: the number must match, then the listening ends. The field is
    // emptied on success and keeps the name on a refusal, ready to be corrected. The field may be
    // gone if the page was unloaded while waiting, hence the null test.
    if (evt == kMentorsPageReply && isMentorsReply(data, pendingSeq_)) {
        Model::sharedInstance()->removeEventListener(kMentorsPageReply, this);
        if (getEventData<bool>(data, "status", false)) {
            Gui::Social::alert(Morvik::translate("Приглашение успешно отправлено!"));
            if (nameField_) nameField_->setString("");
        }
    }
    GUIWidget::onEvent(evt, sender, data);
}
