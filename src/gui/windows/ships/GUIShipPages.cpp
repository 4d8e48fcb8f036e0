// GUIStatsShipPage, GUIBagShipPage and GUIDockBusyPanel. GL thread.
#include "gui/windows/ships/GUIShipPages.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "gui/windows/ships/SeaDockKit.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ShipTemplates.h"
#include "user/Bag.h"
#include "user/ClanVO.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>

namespace SeaDock = Gui::SeaDock;

namespace {

// Three parts of a window that keep no copy of the game state they show: the ship, bag and dock
// are read afresh at each refresh. Each part has a list of events, starts listening through
// SeaDock::listenTo, and answers a matching event by rebuilding its view. The two pages start in
// setData and stop in onClose, with the destructor as a second stop. The dock panel instead
// listens from init_construct until it is destroyed, and also counts down in clientUpdate.
constexpr std::initializer_list<Evt> kStatsEvents = {
    SeaDock::kEvtShipData, SeaDock::kEvtShipBuffAdded, SeaDock::kEvtShipBuffDropped,
    SeaDock::kEvtShipItemOn, SeaDock::kEvtShipItemOff};
constexpr std::initializer_list<Evt> kShipBagEvents = {
    SeaDock::kEvtUserInfo, SeaDock::kEvtBagItemGone, SeaDock::kEvtBagItem};
constexpr std::initializer_list<Evt> kDockEvents = {SeaDock::kEvtDockLoaded,
                                                    SeaDock::kEvtDockState};
// Counts as a page move only when it comes from scroller_; the parameter's value is then the page
// to show.
constexpr int kShipBagPageMoved = 319;
// The same image is measured for the cell count and given to the grid, so the two cannot drift
// apart.
constexpr char kShipBagTile[] = "static/data/gui/bagtile.png";

} // namespace

// ---- GUIStatsShipPage ----

std::shared_ptr<GUIStatsShipPage> GUIStatsShipPage::statsShipPage(int width, int height) {
    return Morvik::create<GUIStatsShipPage>(width, height);
}

GUIStatsShipPage::GUIStatsShipPage(int width, int height) : width_(width), height_(height) {}

GUIStatsShipPage::~GUIStatsShipPage() {
    SeaDock::listenTo(this, kStatsEvents, false);
}

void GUIStatsShipPage::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    int const m = int(XY(16));
    setClientMargin(m, m, m, m);
    setLayout(LayoutColumn, int(XY(8)));
    setLayoutAnchor(AnchorLeft | AnchorTop);
    content_ = GUIFrame::frame(getClientWidth(), 0);
    content_->setIsAutoHeight(true);
    int const c = int(XY(4));
    content_->setClientMargin(c, c, c, c);
    content_->setLayout(LayoutColumn, 0);
    title_ = GUILabel::labelWithString("", "static/data/font/normal_bold.fnt", 0, 0, true);
    title_->setColor(Gui::Default::Color("title"));
    // The first child of a column is stacked lowest, so adding the content first puts the title
    // above it.
    addWidget(content_);
    addWidget(title_);
}

// The id is stored first because both refresh and the event filter read it.
void GUIStatsShipPage::setData(std::string const& shipId) {
    shipId_ = shipId;
    refresh();
    SeaDock::listenTo(this, kStatsEvents, true);
}

// Throws the old table away and builds a new one, so it can be called at any time and any number
// of times after init_construct.
void GUIStatsShipPage::refresh() {
    ShipVO const* ship = SeaDock::findShip(shipId_);
    // Without the ship the heading says so, and the content is emptied and hidden so that no
    // earlier ship's figures remain.
    if (!ship) {
        title_->setString(Morvik::translate("Корабль не выбран"));
        content_->removeAllWidgets();
        content_->setIsVisible(false);
        updateLayout();
        return;
    }
    title_->setString(Morvik::translate("Характеристики корабля"));
    content_->setIsVisible(true);
    content_->removeAllWidgets();
    // If the template is unknown the heading stays and the table is simply left out.
    if (ShipTpl const* tpl = World::sharedInstance().getShipTplById(ship->getShipTplId())) {
        AmfMap<double> const aggregated = ship->getAgregatedSkills();
        auto const values =
            StatsViewImmutable::mergeSkills(aggregated, tpl->get<"skills">(), aggregated);
        int const width = content_->getClientWidth();
        // Integer division may lose a pixel but never exceeds the width: 333 gives 233 and 99. The
        // clamp comes before the cast, since a negative width would turn into a huge unsigned
        // number.
        std::vector<unsigned> const columns = {unsigned(std::max(0, width * 70 / 100)),
                                               unsigned(std::max(0, width * 30 / 100))};
        content_->addWidget(StatsViewImmutable::statsView(values, columns, false, false, false));
    }
    updateLayout();
}

void GUIStatsShipPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // These tests mirror kStatsEvents: an event added to that list has no effect until it is named
    // here as well. Events about other ships are passed over.
    if ((evt == SeaDock::kEvtShipData || evt == SeaDock::kEvtShipBuffAdded ||
         evt == SeaDock::kEvtShipBuffDropped || evt == SeaDock::kEvtShipItemOn ||
         evt == SeaDock::kEvtShipItemOff) &&
        SeaDock::isAboutShip(data, shipId_))
        refresh();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIStatsShipPage::onClose() {
    GUIFrame::onClose();
    content_->removeAllWidgets();
    SeaDock::listenTo(this, kStatsEvents, false);
}

// ---- GUIBagShipPage ----

std::shared_ptr<GUIBagShipPage> GUIBagShipPage::bagShipPage(int width, int height) {
    return Morvik::create<GUIBagShipPage>(width, height);
}

GUIBagShipPage::GUIBagShipPage(int width, int height) : width_(width), height_(height) {}

GUIBagShipPage::~GUIBagShipPage() {
    SeaDock::listenTo(this, kShipBagEvents, false);
}

void GUIBagShipPage::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    // The scroller is made before the grid because its height is taken off the space for rows. As
    // its delegate, this page gets its moves in onWidgetAction.
    scroller_ = GUIArrowScroll::crearteArrowScroll(false, true);
    scroller_->setDelegate(this, 0);
    scroller_->setWidth(getClientWidth());
    scroller_->setIsPined(true);
    scroller_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    // Without the tile's art the grid has no cells rather than a division by 0.
    auto tile = GUISprite::spriteWithName(kShipBagTile);
    int const tileWidth = tile->getWidth(), tileHeight = tile->getHeight();
    // Only whole tiles count: a client width of 500 and tiles 64 wide give 7 columns.
    int const columns = tileWidth > 0 ? getClientWidth() / tileWidth : 0;
    int const rows =
        tileHeight > 0 ? std::max(0, getClientHeight() - scroller_->getHeight()) / tileHeight : 0;
    grid_ = GUIItemCells::createItemCells(kShipBagTile, columns, rows, "bag");
    addWidget(grid_, 0, 3);
    addWidget(scroller_, 0, 4);
}

void GUIBagShipPage::setData(std::string const&) {
    // Clearing comes first because refreshItems hands the grid nothing when the clan id is 0, so
    // old items would otherwise stay.
    clearData();
    refreshItems();
    SeaDock::listenTo(this, kShipBagEvents, true);
}

void GUIBagShipPage::clearData() {
    // The grid keeps the items it was given and shows them again on the
    // next page turn: it forgets them too, so that a player without a clan
    // sees an empty grid.
    grid_->refreshWithItems({});
    grid_->clearCells();
}

void GUIBagShipPage::refreshItems() {
    UserVO& user = SeaDock::player();
    if (user.getClan().getId() != 0) {
        World const& world = World::sharedInstance();
        AmfMap<ItemData> equipment;
        // An item gets in only if its template is known, the template's slot is known and that
        // slot has a non-zero ship mask. A failed lookup just skips the item.
        for (auto const& [id, item] : user.getBag().getItems()) {
            ItemTpl const* tpl = item.getArticle();
            Slot const* slot = tpl ? world.getSlotById(tpl->get<"slotId">()) : nullptr;
            if (slot && slot->getShipMask() != 0) equipment.emplace(id, item);
        }
        grid_->refreshWithItems(equipment);
    }
    // The page count may have shrunk with the items. With currentPage_ at 2 and two pages left,
    // the view goes back to page 0, not to the last page; zero pages also give 0.
    if (currentPage_ >= grid_->getPageCount()) currentPage_ = 0;
    grid_->setPage(currentPage_);
    scroller_->setScrollLength(grid_->getPageCount());
    scroller_->setScrollPosition(currentPage_);
}

void GUIBagShipPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == SeaDock::kEvtUserInfo || evt == SeaDock::kEvtBagItem ||
        evt == SeaDock::kEvtBagItemGone)
        refreshItems();
    GUIFrame::onEvent(evt, sender, data);
}

// currentPage_ is not reset here, so the next setData returns to the same page if it still exists.
void GUIBagShipPage::onClose() {
    GUIFrame::onClose();
    clearData();
    SeaDock::listenTo(this, kShipBagEvents, false);
}

void GUIBagShipPage::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam param) {
    // The sender is checked too, so the same event number from another widget does not turn the
    // page.
    if (evt == kShipBagPageMoved && sender == scroller_.get()) {
        currentPage_ = Utils::toIntClamped(param.value);
        grid_->setPage(currentPage_);
    }
}

// ---- GUIDockBusyPanel ----

std::shared_ptr<GUIDockBusyPanel> GUIDockBusyPanel::dockBusyPanel() {
    return Morvik::create<GUIDockBusyPanel>();
}

// The only place where listening ends, as the panel has no onClose of its own.
GUIDockBusyPanel::~GUIDockBusyPanel() {
    SeaDock::listenTo(this, kDockEvents, false);
}

void GUIDockBusyPanel::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, int(XY(8)));
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    char const* const font = "static/data/font/normal_gradient.fnt";
    addWidget(
        GUILabel::labelWithString(Morvik::translate("Причал занят") + ": ", font, 0, 0, true));
    addWidget(GUISprite::spriteWithName("static/data/gui/icons/clock.png"));
    timeLabel_ = GUILabel::labelWithString("", font, 0, 0, true);
    addWidget(timeLabel_);
    // Has to follow the creation of timeLabel_, which it may write to at once.
    refresh();
    SeaDock::listenTo(this, kDockEvents, true);
}

// A dock id of 0 counts as not busy. Visibility is set before the timer runs because updateTimer
// may hide the panel again when no time is left.
void GUIDockBusyPanel::refresh() {
    bool const busy = SeaDock::dock().getId() != 0 && SeaDock::dock().getBusy();
    setIsVisible(busy);
    if (busy) updateTimer(true);
}

void GUIDockBusyPanel::updateTimer(bool force) {
    double const remaining = SeaDock::dock().getRemainingTime();
    // Skips the redraw while the shown time is less than a second off: after 65.0, a value of 64.4
    // is ignored and 63.9 is written. The absolute difference lets a lengthened time through as
    // well. At zero or below the check never returns early, so the panel gets hidden.
    if (!force && remaining > 0 && std::abs(remaining - lastRemaining_) < 1) return;
    lastRemaining_ = remaining;
    if (remaining > 0) {
        timeLabel_->setString(Utils::secondsToStr(Utils::toIntClamped(remaining), true, 2));
        // The panel is as wide as its content, and a new text may change the label's width.
        updateLayout();
    } else {
        lastRemaining_ = 0;
        setIsVisible(false);
    }
}

void GUIDockBusyPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == SeaDock::kEvtDockLoaded || evt == SeaDock::kEvtDockState) refresh();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIDockBusyPanel::clientUpdate(float dt) {
    // Once hidden, the panel does no timer work until a dock event makes refresh show it again.
    if (getIsVisible()) updateTimer(false);
    GUIFrame::clientUpdate(dt);
}
