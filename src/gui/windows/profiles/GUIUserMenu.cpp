/*
 * Shows a popup column of actions for one player, filled only once the server has answered.
 * Construction sends the request and keeps its number in seq_, which is nonzero only while a reply
 * is awaited. The matching reply reaches onEvent, which hands it to fill_ to build the line and
 * the rows. A tap travels from onWidgetAction as an event on the menu itself and comes back
 * through onEvent, where the action runs.
 */
#include "gui/windows/profiles/GUIUserMenu.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/windows/chat/ChatUserActions.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/BaseUser.h"
#include "network/commands/GameCommands.h"

namespace {

constexpr Evt EvtUserPubData = static_cast<Evt>(214);
constexpr Evt EvtUserMenuAction = static_cast<Evt>(353);
constexpr Evt EvtClosePopups = static_cast<Evt>(373);

} // namespace

GUIUserMenu::GUIUserMenu(std::string nick, int mode, std::shared_ptr<GUIWidget> link)
    : nick_(std::move(nick)), mode_(mode), link_(std::move(link)) {}

// The popup can go away before its reply comes, so its subscriptions, to Model and to itself, end
// here.
GUIUserMenu::~GUIUserMenu() {
    unsubscribeAllDispatchers();
}

void GUIUserMenu::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(4)));
    setLayoutAnchor(AnchorLeft | AnchorBottom);
    // The menu listens to itself: onWidgetAction only raises the event, and the action runs in
    // onEvent.
    addEventListener(EvtUserMenuAction, this);
    // Without a nick nothing is requested, so the menu stays empty.
    if (nick_.empty()) return;
    int const seq = Morvik::Network::Default::Request::getUserPubData(nick_);
    // A request that was not sent awaits no reply.
    if (seq > 0) {
        seq_ = seq;
        Model::sharedInstance()->addEventListener(EvtUserPubData, this);
    }
}

void GUIUserMenu::fill_(EventData const& data) {
    BaseUser const user = getEventData<BaseUser>(data, "user", {});
    // This also takes out line_, which is kept as a member and added again below.
    removeAllWidgets();
    rows_.clear();
    rowIds_.clear();
    if (!line_)
        line_ = GUIChatUser::chatUser(user, GUIChatUser::Simple, Gui::Default::Font::normalFont(),
                                      int(XY(400)), false);
    line_->refresh(user, true);
    auto const buttons = ChatUserActions::getActionButtons(user, line_);
    // A column stacks from the bottom up: the lowest id goes in first, so the
    // highest stands at the top, under the player's line.
    for (auto const& [id, item] : buttons) {
        auto body = GUIFrame::frameAuto();
        body->setLayout(LayoutRow, int(XY(6)));
        body->setLayoutAnchor(3);
        body->addWidget(GUISprite::spriteWithName(item.icon, false));
        auto label = GUILabel::labelWithString(item.text, Gui::Default::Font::normalFont(), 0, 0,
                                               false);
        label->setColor(item.colour);
        body->addWidget(label);
        auto row = GUIFrameButton::buttonWithWidget("", body);
        row->setDelegate(this, id);
        addWidget(row, 0, 0);
        // Inserting at the front turns the adding order into the screen order: ids 118, 120, 130
        // end as {130, 120, 118}, and rows_ stays index for index with rowIds_.
        rows_.insert(rows_.begin(), row);
        rowIds_.insert(rowIds_.begin(), id);
    }
    addWidget(line_, 0, 0);
    updateLayout();
}

void GUIUserMenu::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Model carries the replies to other requests too, so only this menu's number counts. A reply
    // without "seq" reads as -1 and cannot match, as seq_ is 0 or positive.
    if (evt == EvtUserPubData && seq_ != 0 && getEventData<int>(data, "seq", -1) == seq_) {
        Model::sharedInstance()->removeEventListener(EvtUserPubData, this);
        seq_ = 0;
        fill_(data);
    } else if (evt == EvtUserMenuAction && sender == static_cast<EventDispatcher*>(this) && line_) {
        ChatUserActions::onExecuteAction(getEventData<int>(data, "event", 0), line_->getData());
        // Scheduled, not dispatched, so that the popups, this menu among them, do not close while
        // its handler is still running.
        Model::sharedInstance()->scheduleEvent(EvtClosePopups, {{"type", 0}});
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIUserMenu::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The id given to setDelegate in fill_ comes back as eventId. Pushes outside 118 to 154 go
    // only to the base class.
    if (evt == EvtWidgetPush && eventId >= 118 && eventId <= 154)
        dispatchEvent(EvtUserMenuAction, {{"event", eventId}});
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}
