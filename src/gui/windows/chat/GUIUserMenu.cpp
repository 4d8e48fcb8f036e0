/*
 * Builds a popup menu of actions on one named player. Construction lays out a hidden body with a
 * title and an empty list, then asks for the player's public data and keeps the request's sequence
 * number. The matching reply fills the list and shows the body, or leads to closing when it
 * carries no record. A pushed row only schedules an event on the shared model; the menu starts
 * listening for that event once it has a record, then runs the action and schedules the closing of
 * popups. The owner is locked at each use, because it may be gone by then.
 */
#include "gui/windows/chat/GUIUserMenu.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/ChatUserActions.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr Evt EvtUserPubData = static_cast<Evt>(214);
constexpr Evt EvtUserMenuAction = static_cast<Evt>(353);
constexpr Evt EvtUserMenuClosed = static_cast<Evt>(354);
constexpr char const* kPanelSkin =
    "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_";
constexpr char const* kRowSkin = "static/data/gui/tilesets/general/chat_users/chatUserItem_";

} // namespace

GUIUserMenu::GUIUserMenu(std::string nick, int visibleRows, std::shared_ptr<GUIWidget> owner)
    : nick_(std::move(nick)), visibleRows_(visibleRows), owner_(std::move(owner)) {}

GUIUserMenu::~GUIUserMenu() = default;

void GUIUserMenu::init_construct() {
    GUIFrame::init_construct();
    setIsMoveTopSelected(true);
    setIsTransparent(false);

    body_ = GUIFrame::frameAuto();
    body_->setLayout(LayoutColumn, int(XY(20)));
    body_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    int const margin = int(XY(20));
    body_->setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithPattern(0, kPanelSkin, 8)) body_->addTileset(skin);
    body_->setIsVisible(false);
    addWidget(body_, 1.0f);

    // In a battleground nicks are hidden: the title hides it too, the
    // request still names the player.
    setTitle(World::sharedInstance().user().isHideNicks() ? Morvik::translate(std::string("Морок"))
                                                          : nick_);
    list_ = GUIListPanel::listPanel(false, false);
    // Each drawn over the ones before it; the column stacks upward, so the
    // title, added after the list, stands above it.
    body_->addWidget(list_, float(body_->getWidgetCount()));
    // Needs the title made just above, since the title's height is taken off the room for rows. A
    // count given by the caller is kept as it is; with 0 and no owner left the count stays 0.
    if (visibleRows_ == 0 && !owner_.expired()) calcMaxSize();
    list_->setWidth(int(XY(600)));
    list_->setHeight(std::max(0, int(XY(140) * float(visibleRows_))));
    if (title_) body_->addWidget(title_, float(body_->getWidgetCount()));

    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutRow, -int(XY(8)));
    setLayoutAnchor(33);

    // Without a nick there is nobody to ask about: no request goes out and the body stays hidden.
    if (nick_.empty()) return;
    int const seq = Morvik::Network::Default::Request::getUserPubData(nick_);
    // A request the session refused awaits no reply.
    if (seq > 0) {
        request_ = seq;
        Model::sharedInstance()->addEventListener(EvtUserPubData, this);
    }
}

void GUIUserMenu::setTitle(std::string const& text) {
    if (!body_) return;
    title_ = GUILabel::labelWithString(text, Gui::Default::Font::normalBold(), 0, 0, false);
    title_->setColor(Gui::Default::Color("standart"));
}

// Example, with XY leaving lengths unchanged: on a screen 2000 high, an owner from 860 to 960 has
// its centre at 910, so the candidates are 860, 2 * 910 = 1820 and 1040. The largest, 1820, less
// 60 for spacing and 80 for a title of that height, leaves 1680, which is 12 rows of 140.
void GUIUserMenu::calcMaxSize() {
    auto const owner = owner_.lock();
    if (!owner) return;
    auto const screen = WindowsScreenPort::currentOrNone();
    engine::Point const low =
        screen->convertToGuiSpace(owner->convertToWorldSpace(engine::Point(0, 0)));
    engine::Point const high = screen->convertToGuiSpace(owner->convertToWorldSpace(
        engine::Point(float(owner->getWidth()), float(owner->getHeight()))));
    float const H = float(screen->getGuiHeight());
    float const cy = (low.y + high.y) / 2;
    // Distance from the owner's centre to the nearer end of the screen; twice that is the tallest
    // box that can be centred on the owner. It wins for an owner near the middle, the free space
    // on one side for an owner near an edge.
    float const d = cy > float(int(H) / 2) ? H - cy : cy;
    // A widget or screen of no size gives places that are not numbers; they
    // count as no room, so no row is shown rather than an undefined count.
    using Utils::toIntClamped;
    int const space =
        std::max({toIntClamped(low.y), toIntClamped(2 * d), toIntClamped(H - high.y)});
    int const titleHeight = title_ ? title_->getHeight() : 0;
    visibleRows_ =
        std::max(0, toIntClamped((float(space) - 3 * XY(20) - float(titleHeight)) / XY(140)));
}

void GUIUserMenu::setButtons(std::map<int, GUIChatUserExtension::Item> const& buttons) {
    // Cleared first, so a second call replaces the rows instead of adding to them.
    list_->clearList();
    list_->setIsVisible(true);
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        addButton(it->second.text, it->first, it->second.icon, it->second.colour);
    // The loader belongs to the popup, not to the menu; a menu placed in another kind of frame
    // skips this step.
    if (auto popup = dynamic_cast<Gui::Popup*>(getParentFrame())) popup->hideLoader();
    body_->setIsVisible(true);
    updateLayout();
}

// The action id becomes the row's delegate id and comes back as eventId in onWidgetAction, which
// ignores 0; an action with id 0 would show a row that does nothing.
void GUIUserMenu::addButton(std::string const& title, int actionId, std::string const& icon,
                            engine::Color3B const& colour) {
    auto skin = Tileset::tilesetWithPattern(1, kRowSkin, 8);
    auto row = GUIFrame::frame(int(XY(600)), skin ? skin->getTilesetHeight() : 0);
    if (skin) row->addTileset(skin);
    row->setLayout(LayoutRow, int(XY(10)));
    row->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    row->setClientMargin(int(XY(10)), 0, 0, 0);
    row->setIsTransparent(false);
    row->setDelegate(this, actionId);
    auto label = GUILabel::labelWithString(title, Gui::Default::Font::normalFont(), 0, 0, false);
    label->setColor(colour);
    label->setWidth(int(XY(400)));
    row->addWidget(GUISprite::spriteWithName(icon));
    row->addWidget(label);
    list_->addListItem(row);
    // The list grows only up to visibleRows_ rows. With 3 visible and 5 added, it is resized after
    // rows 1, 2 and 3; rows 4 and 5 leave its size alone and are reached by scrolling.
    if (list_->getListSize() <= visibleRows_) list_->resizeByContent(true, true);
}

void GUIUserMenu::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    auto const& model = Model::sharedInstance();
    // Replies to other requests arrive here too, so the sequence number must match. The default -1
    // keeps an event without "seq" from matching.
    if (evt == EvtUserPubData && request_ != 0 && getEventData<int>(data, "seq", -1) == request_) {
        model->removeEventListener(EvtUserPubData, this);
        request_ = 0;
        // A reply marked as failed may still carry the record: its rows are
        // built all the same. Without a record there is nothing to offer, and
        // the popup would stay up empty.
        user_ = getEventData<BaseUser>(data, "user", {});
        if (user_.empty()) {
            closePopup_();
        } else {
            // Null when the owner is gone or is not a chat line, such as the info icon of a clan
            // row; only a line is refreshed with the new record.
            auto const line = std::dynamic_pointer_cast<GUIChatUser>(owner_.lock());
            setButtons(ChatUserActions::getActionButtons(user_, line));
            // Added only now, so that no action can run before user_ holds the record it works on.
            model->addEventListener(EvtUserMenuAction, this);
            if (line) line->refresh(user_, true);
        }
    } else if (evt == EvtUserMenuAction) {
        ChatUserActions::onExecuteAction(getEventData<int>(data, "event", 0), user_);
        model->scheduleEvent(Evt(Gui::kEvtClosePopups), {{"type", 0}});
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUIUserMenu::closePopup_() {
    // On the next frame: closing the popup now would drop the menu while it
    // is still handling the event.
    std::weak_ptr<GUIWidget> const self = this_widget();
    Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread([self] {
        auto const menu = self.lock();
        if (!menu) return;
        // By the time the task runs the popup may have been closed already, or the menu moved to
        // another parent, so both are checked again.
        if (auto* popup = dynamic_cast<Gui::Popup*>(menu->getParentFrame());
            popup && popup->isOpen())
            popup->close();
    });
}

void GUIUserMenu::onOpen() {
    GUIFrame::onOpen();
}

void GUIUserMenu::onClose() {
    GUIFrame::onClose();
    Model::sharedInstance()->dispatchEvent(EvtUserMenuClosed, {});
}

void GUIUserMenu::onWidgetAction(GUIWidget* /*sender*/, int eventId, int evt,
                                 WidgetParam /*param*/) {
    if (evt == EvtWidgetPush && eventId != 0)
        Model::sharedInstance()->scheduleEvent(EvtUserMenuAction, {{"event", eventId}});
}
