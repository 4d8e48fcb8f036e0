// The request cards of the notifications strip. GL thread only.
#include "modules/notifications/RequestCards.h"
#include "modules/notifications/CardText.h"

#include "app/platform/XY.h"
#include "app/text/Markup.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/CustomTimer.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/trade/GUITradeDialog.h"
#include "messages/records/PlayerEvents.h"
#include "network/commands/GameCommands.h"
#include "templates/FeatureSettings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace Modules::Notifications {

namespace {

constexpr char const* kIcons = "static/data/gui/icons/notification/";

std::string icon(char const* name) {
    return std::string(kIcons) + name;
}

// A server time as a card's life: in the float range (a plain cast of a
// larger double is undefined), no life for NaN.
std::optional<float> lifeOf(double seconds) {
    // NaN is caught here because std::clamp does not bring it into range. Infinities need no check
    // of their own: positive infinity clamps to the largest float, and 60.0 passes through as 60.
    if (std::isnan(seconds)) return std::nullopt;
    double const limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(seconds, -limit, limit));
}

// Event id of the player's line. It must differ from 0, the id both buttons use, so that a card
// can tell a push on the line from a push on a button.
constexpr int kUserLineTag = -216;

// The result may be empty, so both callers test it before use. It is fetched at the moment of the
// press and not stored in a card.
std::shared_ptr<MainGUI> mainGui() {
    return World::sharedInstance().gui();
}

} // namespace

namespace Request {

// ---- Content ---------------------------------------------------------------

std::string Detail::defaultAcceptButtonText() {
    return Morvik::translate("Согласиться");
}

std::string Detail::defaultStuffButtonText() {
    return Morvik::translate("Подробнее");
}

std::shared_ptr<GUIChatUser> Detail::createBaseUserWidget(BaseUser const& user) {
    return GUIChatUser::chatUser(user, GUIChatUser::SmallIcons, "static/data/font/normal.fnt",
                                 int(XY(820)), false);
}

std::shared_ptr<GUIWidget> Detail::createAcceptButtonWidget(std::string const& text) {
    return Gui::Default::Button::createActiveThinButtonFrameH44(text);
}

// Builds the row shared by the request cards: the player's line and the text in one frame, the
// buttons in another. `card` receives the events of the player's line, while `base` takes the
// buttons and the resize function; setupWidgets passes the same object for both. With no inner
// frame nothing is built and the card has no buttons.
void Detail::setupNotificationItemInnerWidget(GUIFrame* card, ItemFrameBase* base,
                                              std::shared_ptr<GUIFrame> const& inner,
                                              BaseUser const& user, std::string const& text,
                                              std::string const& staffText,
                                              std::string const& acceptText) {
    if (!card || !base || !inner) return;
    inner->setLayout(GUIFrame::LayoutStretchRow, 0);
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    std::shared_ptr<GUIWidget> const line = createBaseUserWidget(user);
    // Size changes and pushes of the line arrive at the card's onWidgetAction with this id. The
    // size changes drive the re-layout below.
    line->setDelegate(card, kUserLineTag);
    auto view = GUICustomRichTextView::customRichText(engine::Size(0, 0));
    view->pushDecoration(
        TextDecoration(true, "static/data/font/normal.fnt", Gui::Default::Color("standart")));
    std::shared_ptr<GUIWidget> staff;
    if (!staffText.empty()) staff = Gui::Default::Button::createThinButtonFrameH44(staffText);
    // An empty staffText passes null here, which leaves the card without a second button;
    // openMembersPopup then returns early.
    base->setStaffButtonWidget(staff);
    std::shared_ptr<GUIWidget> const accept = createAcceptButtonWidget(acceptText);
    base->setAcceptButtonWidget(accept);

    int const height = inner->getClientHeight();
    auto textFrame = GUIFrame::frame(0, height);
    auto buttons = GUIFrame::frame(0, height);
    buttons->setLayout(GUIFrame::LayoutRow, 0);
    buttons->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    buttons->setIsAutoWidth(true);
    if (staff) buttons->addWidget(staff);
    buttons->addWidget(accept);
    inner->addWidget(textFrame);
    inner->addWidget(buttons);
    // The buttons must already be in their auto-width frame, as its width is subtracted here. With
    // 800 inside and 300 of buttons the text frame gets 500; buttons wider than the card give 0
    // and not a negative width.
    int const textWidth = std::max(0, inner->getClientWidth() - buttons->getWidth());
    textFrame->setWidth(textWidth);

    // The player's line learns its width when its data shows; the text
    // takes what the line leaves, each time the line reports a new size.
    std::weak_ptr<GUIFrame> const weakText = textFrame;
    // The function is stored in the card, so it holds the frame and the line weakly and does
    // nothing once either is gone. The text view is held strongly, which keeps it alive while it
    // is taken out of the frame and put back.
    std::weak_ptr<GUIWidget> const weakLine = line;
    // Runs once at set-up and again on each size event. In a text frame of 500, a line still 0
    // wide leaves the view 500; when the line later reports 180, the view shrinks to 320.
    // textWidth is captured as a number, so a later change in the buttons' width is not taken into
    // account.
    auto update = [weakText, weakLine, view, text, textWidth] {
        auto frame = weakText.lock();
        auto user = weakLine.lock();
        if (!frame || !user) return;
        view->setIsAutoWidth(false);
        view->setWidth(std::max(0, textWidth - user->getWidth()));
        // Set again after the width, so that the text is laid out for the new width.
        view->setText(text, 0, false);
        // The line survives the removal through the locked `user` and the view through the
        // capture. Both are then added again in order, the line first.
        frame->removeAllWidgets(false);
        frame->setLayout(GUIFrame::LayoutRow, 0);
        frame->setLayoutAnchor(AnchorLeft | AnchorCenterY);
        frame->addWidget(user);
        frame->addWidget(view);
    };
    // This first call puts the line and the view into the frame. Until then only the local pointer
    // here is sure to hold the line, so the call cannot be left to the first size event.
    update();
    // Stored only after the first run, so a size event raised during that run finds no function in
    // a new card and does not start a nested layout.
    base->setUpdateWidgetSizesFunction(update);
}

// ---- Base ------------------------------------------------------------------

ItemFrame::ItemFrame(std::string iconName, std::function<void()> onClose,
                     std::optional<float> const& lifetime, bool pausable,
                     std::function<void()> accept, std::function<void()> staff, BaseUser user)
    : Frame(std::move(iconName), std::move(onClose), lifetime, pausable),
      accept_(std::move(accept)), staff_(std::move(staff)), user_(std::move(user)) {}

// Makes the card the receiver of the button's events. Both buttons use id 0, so onWidgetAction
// tells them apart by pointer.
void ItemFrame::setAcceptButtonWidget(std::shared_ptr<GUIWidget> button) {
    acceptButton_ = std::move(button);
    if (acceptButton_) acceptButton_->setDelegate(this, 0);
}

void ItemFrame::setStaffButtonWidget(std::shared_ptr<GUIWidget> button) {
    staffButton_ = std::move(button);
    if (staffButton_) staffButton_->setDelegate(this, 0);
}

void ItemFrame::setUpdateWidgetSizesFunction(std::function<void()> const& update) {
    updateSizes_ = update;
}

// Call it from init_construct after the base's own, since it needs the inner frame. The player
// shown is the one given to the constructor.
void ItemFrame::setupWidgets(std::string text, std::string const& staffText,
                             std::string const& acceptText) {
    text_ = std::move(text);
    Detail::setupNotificationItemInnerWidget(this, this, getNotificationItemInnerFrame(), user_,
                                             text_, staffText, acceptText);
}

// Accepting runs the callback and closes the card; the staff button runs its callback and leaves
// the card open. Every event is then passed on to Frame.
void ItemFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The callbacks and close() may drop the last outside reference to the card, yet
    // Frame::onWidgetAction still runs on it afterwards. This reference keeps the card alive until
    // the end.
    std::shared_ptr<GUIWidget> const keep = this_widget();
    if (evt == EvtWidgetSizeChanged) {
        if (updateSizes_) updateSizes_();
    } else if (evt == EvtWidgetPush && sender != nullptr) {
        if (sender == acceptButton_.get()) {
            if (accept_) accept_();
            close();
        } else if (sender == staffButton_.get()) {
            if (staff_) staff_();
        }
    }
    Frame::onWidgetAction(sender, eventId, evt, param);
}

// Opens the list of members below the staff button. The button is the popup's anchor, so a card
// without one opens nothing.
void ItemFrame::openMembersPopup(AmfLongMap<BaseUser> const& members, int tabType,
                                 int popupType) {
    auto gui = mainGui();
    if (!gui || !staffButton_) return;
    auto list = GUIChatUsersList::usersListView(tabType);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        list->addTileset(skin);
    list->setLayout(GUIFrame::LayoutNone, 0);
    // In design units the height is 5 × 140 + 20 = 720, but each part is scaled and cut to an int
    // by itself, so the result can differ slightly from scaling 720 at once.
    list->setWidthAndHeight(int(XY(820)), 5 * int(XY(140)) + int(XY(20)));
    list->setLayout(GUIFrame::LayoutColumn, int(XY(10)));
    Gui::PopupParams params(popupType, list, staffButton_);
    params.sides = {Gui::SideBottom};
    gui->openPopup(params);
    // The list is filled only after the popup is open.
    list->setStaffMembers(members);
}

// ---- The cards -------------------------------------------------------------

namespace NetRequest = Morvik::Network::Default::Request;

// Takes the nick once and hands it to the constructor below, which uses it for both answers, the
// key and the profile request.
Friend::ItemFrame::ItemFrame(BaseUser const& sender) : ItemFrame(sender, sender.getNick()) {}

// The lambdas copy the nick, although the parameter is a reference, because they run long after
// the constructor has returned.
Friend::ItemFrame::ItemFrame(BaseUser const& sender, std::string const& nick)
    : Request::ItemFrame(
          icon("i_friendship.png"), [nick] { NetRequest::declineFriendRequest(nick); },
          std::nullopt, true, [nick] { NetRequest::acceptFriendRequest(nick); }, {}, sender),
      nick_(nick) {
    setKey(Gui::Notification::Kind::Friend, nick);
}

void Friend::ItemFrame::init_construct() {
    Request::ItemFrame::init_construct();
    setupWidgets(Morvik::translate("предлагает дружбу"), "", Morvik::translate("Дружить"));
}

// A push on the player's line asks for that player's full public data. The line is neither button,
// so the base then leaves the card open.
void Friend::ItemFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                       WidgetParam param) {
    if (evt == EvtWidgetPush && eventId == kUserLineTag)
        World::sharedInstance().user().getUserFullPubData(nick_, false);
    Request::ItemFrame::onWidgetAction(sender, eventId, evt, param);
}

// Accepting sends no command from here: it opens the trade dialog, looked up at the moment of the
// press, and the base closes the card. Without a dialog the card just closes.
Trade::ItemFrame::ItemFrame(BaseUser const& partner)
    : Request::ItemFrame(
          icon("i_trade.png"), [] { NetRequest::tradeCancel(); }, std::nullopt, true,
          [] {
              if (GUITradeDialog* dialog = WindowsScreenPort::currentOrNone()->getTradeDialog())
                  dialog->open();
          },
          {}, partner) {}

void Trade::ItemFrame::init_construct() {
    Request::ItemFrame::init_construct();
    setupWidgets(Morvik::translate("предлагает торговлю"), "", Detail::defaultAcceptButtonText());
}

Clan::ItemFrame::ItemFrame(int clanId, BaseUser const& leader)
    : Request::ItemFrame(
          icon("i_guildInvite.png"), [clanId] { NetRequest::declineClanRequest(clanId); },
          std::nullopt, true, [clanId] { NetRequest::acceptClanRequest(clanId); }, {}, leader),
      clanId_(clanId) {
    // The clan id is the key, so invitations from different clans stay distinct.
    setKey(Gui::Notification::Kind::Clan, clanId);
}

// For a clan "Wolves" and a cost of 100 this gives "приглашает в клан Wolves", then "Налог: {MONEY
// 100}" on the second line. The title is escaped because players choose it and its characters
// would otherwise be read as mark-up; %g writes 100.0 without a fraction.
std::string Clan::ItemFrame::text(BaseUser const& leader, double joinCost) {
    char cost[32];
    std::snprintf(cost, sizeof cost, "%g", joinCost);
    return Morvik::translate("приглашает в клан") + " " +
           Utils::escapeMarkup(leader.get<"clan">().get<"title">()) + "\n" +
           Morvik::translate("Налог") + ": {MONEY " + cost + "}";
}

void Clan::ItemFrame::init_construct() {
    Request::ItemFrame::init_construct();
    // Two lines: the card grows to them.
    setIsAutoHeight(true);
    if (auto const& inner = getNotificationItemInnerFrame()) inner->setIsAutoHeight(true);
    // The cost is read once, when the card is constructed; a later change of the clan settings
    // does not alter the text.
    setupWidgets(text(getUser(), World::sharedInstance().getClanSettings().get<"joinCost">()), "",
                 Detail::defaultAcceptButtonText());
}

// The healer's offer lives until its expiry: that is a server time, so the
// card's life is what is left of it, never below 0.
Heal::ItemFrame::ItemFrame(BaseUser const& healer, std::shared_ptr<HealRequested> request)
    : ItemFrame(healer, healer.getNick(), std::move(request)) {}

// With an expiry of 1000 and a server time of 940 the card lives 60 s; an expiry already past, or
// a null request, gives 0. The base is initialised before request_, so its arguments read and copy
// the request before it is moved from.
Heal::ItemFrame::ItemFrame(BaseUser const& healer, std::string const& nick,
                           std::shared_ptr<HealRequested> request)
    : Request::ItemFrame(
          icon("i_heal.png"), [nick] { NetRequest::declineHealRequest(nick); },
          lifeOf(std::max(0.0, (request ? request->get<"expireTime">() : 0.0) -
                                   Morvik::Network::Default::getTime())),
          false,
          [request] {
              if (auto gui = mainGui()) gui->showHealRequestedDialog(request);
          },
          {}, healer),
      request_(std::move(request)) {}

void Heal::ItemFrame::init_construct() {
    Request::ItemFrame::init_construct();
    setupWidgets(Morvik::translate("предлагает Вам излечиться от заклятий"), "",
                 Detail::defaultStuffButtonText());
}

// The staff callback may capture `this` because the card itself stores it. It reads members_ only
// when pressed, by which time the member, initialised after the base, is ready.
Mentors::ItemFrame::ItemFrame(BaseUser const& inviter, AmfLongMap<BaseUser> members,
                              std::optional<float> lifetime)
    : Request::ItemFrame(
          icon("i_groupInvite.png"), [] { NetRequest::declineMentorsRequest(); }, lifetime, false,
          [] { NetRequest::acceptMentorsRequest(); },
          [this] { openMembersPopup(members_, GUIChatUsersList::Request, 6); }, inviter),
      members_(std::move(members)) {
    // The request carries no id, here or in its two commands, so every card of this kind has the
    // key 0.
    setKey(Gui::Notification::Kind::Mentors, 0);
}

void Mentors::ItemFrame::init_construct() {
    Request::ItemFrame::init_construct();
    setupWidgets(Morvik::translate("Предлагает вступить в группу Хранителей мудрости"),
                 Morvik::translate("Состав группы"), Detail::defaultAcceptButtonText());
}

// The party id goes into both answers and the key. Unlike the healer's card, expireTime is used
// directly as the card's life in seconds, without subtracting the server time.
Party::ItemFrame::ItemFrame(std::string const& partyId, BaseUser const& inviter,
                            AmfLongMap<BaseUser> members, double expireTime)
    : Request::ItemFrame(
          icon("i_groupInvite.png"), [partyId] { NetRequest::declinePartyRequest(partyId); },
          lifeOf(expireTime), false, [partyId] { NetRequest::acceptPartyRequest(partyId); },
          [this] { openMembersPopup(members_, GUIChatUsersList::Request, 6); }, inviter),
      members_(std::move(members)) {
    setKey(Gui::Notification::Kind::Party, partyId);
}

void Party::ItemFrame::init_construct() {
    Request::ItemFrame::init_construct();
    setupWidgets(Morvik::translate("приглашает в группу"), Morvik::translate("Состав группы"),
                 Detail::defaultAcceptButtonText());
}

// Works as the party card does, but opens the member list with the raid tab and popup type 7.
Raid::ItemFrame::ItemFrame(std::string const& raidId, BaseUser const& inviter,
                           AmfLongMap<BaseUser> members, double expireTime)
    : Request::ItemFrame(
          icon("i_raidInvite.png"), [raidId] { NetRequest::declineRaidRequest(raidId); },
          lifeOf(expireTime), false, [raidId] { NetRequest::acceptRaidRequest(raidId); },
          [this] { openMembersPopup(members_, GUIChatUsersList::RaidRequest, 7); }, inviter),
      members_(std::move(members)) {
    setKey(Gui::Notification::Kind::Raid, raidId);
}

void Raid::ItemFrame::init_construct() {
    Request::ItemFrame::init_construct();
    setupWidgets(Morvik::translate("приглашает в рейд"), Morvik::translate("Состав рейда"),
                 Detail::defaultAcceptButtonText());
}

// Derives from Frame directly and has no life time of its own: the countdown closes it. The close
// callback is empty, so a refusal is sent only by the decline button.
Instance::ItemFrame::ItemFrame(int queueId, double expireTime)
    : Frame(icon("i_raidInvite.png"), {}, std::nullopt, true), queueId_(queueId),
      expireTime_(expireTime), countdown_(std::make_unique<CustomTimer>()) {}

// Defined here, where CustomTimer is a complete type, as the unique_ptr needs that to delete it.
Instance::ItemFrame::~ItemFrame() = default;

void Instance::ItemFrame::init_construct() {
    Frame::init_construct();
    auto const inner = openCardRow(*this, 0);
    if (!inner) return;
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, 0);
    column->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    column->setIsAutoHeight(true);
    inner->addWidget(column);

    auto timeText = [](int seconds) {
        return Morvik::format("(%s %s)", Morvik::translate("актуально"),
                              Utils::secondsToStr(seconds, false, 2));
    };
    // The timer belongs to the card, so a strong reference in its callback would form a cycle and
    // the card would never be freed.
    std::weak_ptr<GUIWidget> const self = this_widget();
    // init returns the time left, which fills the label at once, so the card does not wait for the
    // first tick to show it.
    double const left = countdown_->init(expireTime_);
    timeLabel_ = GUILabel::labelWithString(timeText(Utils::toIntClamped(left)), "static/data/font/normal.fnt", 0,
                                           0, true);
    timeLabel_->setColor(Gui::Default::Color("standart"));
    std::weak_ptr<GUILabel> const weakLabel = timeLabel_;
    countdown_->setOnTimerFunction([weakLabel, timeText](int seconds) {
        if (auto label = weakLabel.lock()) label->setString(timeText(seconds));
    });
    countdown_->setOnCompleteTimerFunction([self] {
        if (auto card = self.lock()) card->close();
    });
    auto title = GUILabel::labelWithString(Morvik::translate("Приглашение в инстанс"),
                                           "static/data/font/normal_bold.fnt", 0, 0, true);
    title->setColor(Gui::Default::Color("standart"));
    // A column lays out its first child lowest: the title stands on top.
    column->addWidget(timeLabel_);
    column->addWidget(title);

    declineButton_ =
        Gui::Default::Button::createDeclineThinButtonFrame(Morvik::translate("Отклонить"));
    declineButton_->setDelegate(this, 0);
    acceptButton_ = Gui::Default::Button::createActiveThinButtonFrame(Morvik::translate("Принять"));
    acceptButton_->setDelegate(this, 0);
    inner->addWidget(declineButton_);
    inner->addWidget(acceptButton_);
    // Done last, when both buttons are in the row, so that the column takes the width they leave.
    Gui::Layout::setWidgetWidthToMax(column.get());
}

std::string const& Instance::ItemFrame::getTimeText() const {
    // Returned while there is no label, that is before init_construct or without an inner row. It
    // is static because the caller gets a reference.
    static std::string const none;
    return timeLabel_ ? timeLabel_->getString() : none;
}

void Instance::ItemFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                         WidgetParam param) {
    // close() may release the card before Frame handles the event, so it is held here.
    std::shared_ptr<GUIWidget> const keep = this_widget();
    if (evt == EvtWidgetPush && sender != nullptr) {
        if (sender == acceptButton_.get()) {
            NetRequest::acceptQueueRequest(queueId_);
            close();
        } else if (sender == declineButton_.get()) {
            NetRequest::declineQueueRequest(queueId_);
            close();
        }
    }
    Frame::onWidgetAction(sender, eventId, evt, param);
}

// The strip hides the cards it does not show without the hidden flag, so
// the countdown runs on for them.
void Instance::ItemFrame::clientUpdate(float dt) {
    // The update may end the countdown, whose callback closes the card; this keeps it alive for
    // Frame::clientUpdate. A closed card no longer advances its timer.
    std::shared_ptr<GUIWidget> const keep = this_widget();
    if (isOpen() && !getIsHidden()) countdown_->update();
    Frame::clientUpdate(dt);
}

} // namespace Request

} // namespace Modules::Notifications
