/*
 * Shows a player's pursuits and marker items as a live list of entries, each counting down to its
 * own end. The page's fillList() builds the entries from the user's trackings and bag, and
 * onEvent() then rebuilds, removes or refills them as Model reports changes. An entry copies its
 * record and recomputes its text from that copy, so new data reaches the screen only through those
 * events. The page must have run init_construct() before fillList() or onEvent(), since both use
 * the list created there.
 */
#include "gui/windows/map/GUIPursuitPage.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIUserMenu.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/map/GUIMap.h"
#include "gui/windows/map/MapSidePage.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/PresentationTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr char const* puFont = "static/data/font/normal.fnt";
constexpr int puUserMenuPopup = 17;
// The five event numbers below are registered in the page's init_construct(), removed in its
// destructor and told apart in onEvent(); a new one needs a place in all three.
constexpr Evt puItemsRefreshed = static_cast<Evt>(102);
constexpr Evt puItemChanged = static_cast<Evt>(144);
constexpr Evt puItemRemoved = static_cast<Evt>(145);
constexpr Evt puTrackingChanged = static_cast<Evt>(221);
constexpr Evt puTrackingFinished = static_cast<Evt>(222);

void puSetPanel(GUIWidget& widget, bool selected) {
    MapSidePage::setPanel(widget, selected ? MapSidePage::kChosenPanel : MapSidePage::kPanel);
}

// A caller's width is what remains after other widgets and may fall below zero in a narrow frame;
// it is raised to 0 here, so callers pass the raw difference.
std::shared_ptr<GUILabel> puLabel(std::string const& text, int width, char const* color) {
    auto label = GUILabel::labelWithString(text, puFont, std::max(width, 0), 0, false);
    label->setColor(Gui::Default::Color(color));
    return label;
}

// A server time for sorting: NaN last, so the order stays a strict weak one.
double puSortKey(double time) {
    // A raw NaN compares false both ways, so it would seem equal to 3 and to 5 although 3 < 5, and
    // std::sort-style algorithms have undefined behaviour with such an order.
    return std::isnan(time) ? std::numeric_limits<double>::infinity() : time;
}

} // namespace

// ---- An entry ----

GUIPursuitItem::GUIPursuitItem(ItemData const& item) : itemKind_(MarkerItem), item_(item) {}

// Only the record that belongs to itemKind_ is filled; the other member stays default-constructed,
// so check the kind before reading item_ or tracking_.
GUIPursuitItem::GUIPursuitItem(UserTracking const& tracking)
    : itemKind_(UserItem), tracking_(tracking) {}

GUIPursuitItem::~GUIPursuitItem() = default;

void GUIPursuitItem::init_construct() {
    GUIFrame::init_construct();
    setWidth(xy(520 - 20));
    setIsTransparent(true);
    // The flag is already false; the call is made to give the entry its unselected panel.
    setIsSelected(false);
    if (itemKind_ == MarkerItem) {
        buildAsMarkerItem_();
        return;
    }
    // Width and margins are set before refreshAsUserItem(), which sizes its labels and the
    // player's line from getClientWidth().
    int const margin = xy(10);
    setClientMargin(margin, margin, margin, margin);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, xy(10));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    refreshAsUserItem(tracking_);
}

void GUIPursuitItem::buildAsMarkerItem_() {
    setClientMargin(xy(10), xy(10), xy(20), xy(10));
    auto cell = GUIItemCell::itemCell("static/data/gui/userInfo/cellSmall.png", "bag",
                                      GUICell::defaultOverlayImageFileName());
    cell->setItem(item_, 1, 0);
    // The texts get what the cell leaves over: with a client width of 470, a cell of 90 and xy(60)
    // equal to 60, that is 320.
    int const width = getClientWidth() - cell->getWidth() - xy(60);
    timeLabel_ = puLabel(countdownText(), width, "dark");
    ItemTpl const* tpl = item_.getArticle();
    auto name = puLabel(tpl ? tpl->get<"title">() : std::string(), width, "dark");
    detailsButton_ = Gui::Default::Button::createThinButtonFrameH44(Morvik::translate("Подробнее"));
    detailsButton_->setDelegate(this, 0);
    auto texts = GUIFrame::frameAuto();
    texts->setLayout(LayoutColumn, xy(10));
    texts->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // A column stacks its first child lowest: from the top name, countdown, button.
    texts->addWidget(detailsButton_);
    texts->addWidget(timeLabel_);
    texts->addWidget(name);
    setIsAutoHeight(true);
    setLayout(LayoutRow, xy(20));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    addWidget(cell);
    addWidget(texts);
}

// Rebuilds the whole content in place, both on construction and on a later change. The entry
// object, its delegate and its selection survive, while the labels and buttons are replaced, so
// pointers taken earlier from the getters no longer refer to what is shown.
void GUIPursuitItem::refreshAsUserItem(UserTracking const& tracking) {
    removeAllWidgets(false);
    // init_construct() passes tracking_ itself, so this can be a self-assignment. It must come
    // before countdownText(), which reads the member and not the parameter.
    tracking_ = tracking;
    int const width = getClientWidth() - xy(20);
    timeLabel_ = puLabel(countdownText(), width, "dark");
    if (tracking_.get<"online">()) {
        // An area the templates lack shows no place rather than failing.
        Area const* area = World::sharedInstance().getAreaById(tracking_.get<"areaId">());
        locationLabel_ = puLabel(area ? area->get<"title">() : std::string(), width, "dark");
    } else {
        locationLabel_ = puLabel(Morvik::translate("(вне игры)"), width, "brown");
    }
    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutRow, 0);
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    infoButton_ = GUISpriteButton::buttonWithName("static/data/gui/location/monster_info.png");
    infoButton_->setDelegate(this, 0);
    auto line =
        GUIChatUser::chatUser(tracking_.get<"target">(), GUIChatUser::Simple, puFont, 820, false);
    // The line takes the width left beside the button: a client width of 480, a button of 50 and a
    // layout space of 0 give 430. The button is therefore created before the line is fitted.
    line->setFitToWidth(
        std::max(getClientWidth() - infoButton_->getWidth() - row->getLayoutSpace(), 0));
    row->addWidget(line);
    row->addWidget(infoButton_);
    detailsButton_ = Gui::Default::Button::createThinButtonFrameH44(Morvik::translate("Подробнее"));
    detailsButton_->setDelegate(this, 0);
    // From the top: the player's line, the location, the countdown, the button.
    addWidget(detailsButton_);
    addWidget(timeLabel_);
    addWidget(locationLabel_);
    addWidget(row);
}

std::string GUIPursuitItem::countdownText() const {
    double const end =
        itemKind_ == UserItem ? tracking_.get<"finishTime">() : item_.getExpireTime();
    // The remaining time is taken anew from the clock at each call, so late or skipped refreshes
    // add no drift: an end of 1000 with the clock at 940 gives 60 seconds.
    int const seconds = Utils::toIntClamped(end - Morvik::Network::Default::getTime());
    return Morvik::format(Morvik::translate("До окончания") + ": %s",
                          Utils::secondsToStr(seconds, false, 2));
}

void GUIPursuitItem::setIsSelected(bool selected) {
    isSelected_ = selected;
    puSetPanel(*this, selected);
}

void GUIPursuitItem::clientUpdate(float dt) {
    // The timer restarts at 1.0 and drops any overshoot: with frames of 0.4 it goes 0.6, 0.2, -0.2
    // and the text is refreshed on the third frame.
    refreshCountdown_ -= dt;
    // A hidden entry keeps counting down, so it is refreshed as it shows.
    if (refreshCountdown_ < 0 && !getIsHidden() && getIsVisible() && timeLabel_) {
        timeLabel_->setString(countdownText());
        refreshCountdown_ = 1.0;
    }
    GUIFrame::clientUpdate(dt);
}

void GUIPursuitItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || sender == nullptr) return;
    // Senders are matched against the current buttons, which refreshAsUserItem() replaces. A
    // marker entry has no infoButton_, so the user menu branch runs only for entries with a filled
    // tracking_.
    if (detailsButton_ && sender == detailsButton_.get()) {
        // The web window opens only https pages on a game host.
        if (Url const* url = World::sharedInstance().getUrlByName("pursuit"))
            WindowsScreenPort::currentOrNone()->showWebWindow(url->get<"title">(),
                                                              url->get<"url">(), true, true);
    } else if (infoButton_ && sender == infoButton_.get()) {
        Gui::PopupParams params(
            puUserMenuPopup,
            GUIUserMenu::userMenu(tracking_.get<"target">().getNick(), 0, infoButton_),
            infoButton_);
        params.showLoader = true;
        params.detachKeyboard = true;
        WindowsScreenPort::currentOrNone()->openPopup(params);
    }
}

// ---- The page ----

GUIPursuitPage::GUIPursuitPage(std::string const& iconName, std::string const& title,
                               GUIMap* mapWindow, engine::Size size)
    : GUIPropertyPage(iconName, title), size_(size), mapWindow_(mapWindow) {}

// The events must match those registered in init_construct(); one left out here would leave Model
// with a listener pointer to a destroyed page.
GUIPursuitPage::~GUIPursuitPage() {
    for (Evt evt :
         {puItemsRefreshed, puItemChanged, puItemRemoved, puTrackingChanged, puTrackingFinished})
        Model::sharedInstance()->removeEventListener(evt, this);
}

void GUIPursuitPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setWidthAndHeight(int(size_.width), int(size_.height));
    itemsList_ = MapSidePage::addList(*this);
    puSetPanel(*this, false);
    // Registration comes last because onEvent() uses itemsList_. The list starts empty here and is
    // filled by a call to fillList() or by an event.
    for (Evt evt :
         {puItemsRefreshed, puItemChanged, puItemRemoved, puTrackingChanged, puTrackingFinished})
        Model::sharedInstance()->addEventListener(evt, this);
}

// Replaces every entry with a new one, so a selection made earlier is lost. Players come first and
// marker items after them, because the order of adding is the order shown.
void GUIPursuitPage::fillList() {
    itemsList_->clearList();
    UserVO& user = World::sharedInstance().user();
    // Sorts the user's own trackings in place, before the loop takes references to them.
    user.sortUserTrackingsByFinishTime();
    for (UserTracking const& tracking : user.getUserTrackings()) {
        auto entry = GUIPursuitItem::createAsUserItem(tracking);
        // Only players' entries get the map window as delegate; marker entries are added without
        // one.
        entry->setDelegate(mapWindow_, 0);
        itemsList_->addListItem(entry);
    }
    std::vector<ItemData> items;
    for (auto const& [id, item] : user.getBag().getItems()) items.push_back(item);
    // Sorting works on copies, so the bag keeps its order. Expiry times 300, NaN, 100 come out as
    // 100, 300, NaN, and items with equal times stay in the bag's order.
    std::stable_sort(items.begin(), items.end(), [](ItemData const& a, ItemData const& b) {
        return puSortKey(a.getExpireTime()) < puSortKey(b.getExpireTime());
    });
    int const markerKind = World::sharedInstance().getSettings().get<"invisMarkItemKind">();
    for (ItemData const& item : items) {
        ItemTpl const* tpl = item.getArticle();
        // An item without a template has no kind to compare and is left out.
        if (tpl && tpl->get<"kindId">() == markerKind)
            itemsList_->addListItem(GUIPursuitItem::createAsMarkerItem(item));
    }
}

// With A, B, C added in that order, A sits at index 2 and is tested first. An empty list starts
// the loop at -1 and gives null.
template <class Match>
std::shared_ptr<GUIPursuitItem> GUIPursuitPage::findEntry_(Match const& match) const {
    // A vertical list keeps its newest item first: the first entry from the
    // top is the last one held.
    for (int i = itemsList_->getListSize() - 1; i >= 0; --i)
        if (auto entry = std::dynamic_pointer_cast<GUIPursuitItem>(itemsList_->getListItem(i)))
            if (match(*entry)) return entry;
    return nullptr;
}

void GUIPursuitPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == puItemsRefreshed || evt == puItemChanged) {
        fillList();
    } else if (evt == puItemRemoved) {
        // Only a marker item's entry carries an item id: a pursued player's
        // empty one never matches.
        std::string const itemId = getEventData<std::string>(data, "itemId", {});
        // An event without an item id is ignored here.
        if (!itemId.empty())
            if (auto entry = findEntry_([&](GUIPursuitItem const& e) {
                    return e.getItemKind() == GUIPursuitItem::MarkerItem &&
                           e.getItem().getId() == itemId;
                }))
                itemsList_->removeListItem(entry, false);
    } else if (evt == puTrackingChanged) {
        // Without a record, or with a player who has no entry yet, the entry stays null and the
        // list is filled again from the user's trackings.
        UserTracking const* record = findEventData<UserTracking>(data, "user");
        std::string const nick = record ? record->get<"target">().getNick() : std::string();
        std::shared_ptr<GUIPursuitItem> entry;
        if (record && itemsList_->getListSize() > 0)
            entry = findEntry_([&](GUIPursuitItem const& e) {
                return e.getItemKind() == GUIPursuitItem::UserItem &&
                       e.getTracking().get<"target">().getNick() == nick;
            });
        if (entry)
            entry->refreshAsUserItem(*record);
        else
            fillList();
    } else if (evt == puTrackingFinished) {
        // Only a pursued player's entry: a marker item's empty nick never matches.
        std::string const nick = getEventData<std::string>(data, "nick", {});
        // Dropping just this entry, instead of refilling, leaves the other entries and their
        // selection untouched.
        if (auto entry = findEntry_([&](GUIPursuitItem const& e) {
                return e.getItemKind() == GUIPursuitItem::UserItem &&
                       e.getTracking().get<"target">().getNick() == nick;
            }))
            itemsList_->removeListItem(entry, false);
    }
    // Runs for every event, including those that no branch above handles.
    GUIWidget::onEvent(evt, sender, data);
}

// The page and its list were given their heights separately, so both are set to keep the list as
// tall as the page.
void GUIPursuitPage::refreshHeight(int height) {
    setHeight(height);
    itemsList_->setHeight(height);
}
