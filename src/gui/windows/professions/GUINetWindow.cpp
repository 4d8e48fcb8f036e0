/*
 * Lets the player pick a net from the bag and set it on a farm point. The upper row shows the nets
 * that fit the point, locked where the player's quality is too low, and its template ids filter
 * the bag grid below, so the row must be filled first. Tapping a net in the grid sends the request
 * and closes the window. The bag part waits for the matching reply itself, records the net with
 * the user and announces the changed farm point. While open, the window refills the grid on user
 * and bag events.
 */
#include "gui/windows/professions/GUINetWindow.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/professions/FarmOfferKit.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/FarmingCommands.h"
#include "network/commands/GameCommands.h"
#include "user/Bag.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <map>

namespace FarmEvents = Gui::Professions::FarmEvents;

namespace {

// Each of these refills the bag grid. NetReply is absent because GUINetsBag subscribes to it on
// its own, for one request at a time.
constexpr Evt kNetWindowEvents[] = {FarmEvents::AttrsChanged, FarmEvents::UserChanged,
                                    FarmEvents::BagItemChanged, FarmEvents::BagItemGone};
constexpr char kNetCellBackground[] = "static/data/gui/userInfo/cellBig.png";

// The fraction is cut off, not rounded: a scaled length of 10.8 becomes 10.
int netXY(float length) {
    return int(XY(length));
}

// The colon is added after translation, so the text passed in must be the key without it.
std::shared_ptr<GUILabel> netCaption(std::string const& text, int width) {
    auto label = GUILabel::labelWithString(Morvik::translate(text) + ":",
                                           "static/data/font/large.fnt", width, 1, false);
    label->setColor(Gui::Default::Color("standart"));
    return label;
}

} // namespace

// ---- A net of the row ----

GUINetCell::GUINetCell() : GUICell(kNetCellBackground, "", defaultOverlayImageFileName()) {}

GUINetCell::~GUINetCell() = default;

// Locking adds a picture, while passing false clears the flag and removes nothing. setData()
// therefore makes new cells and calls this once on each.
void GUINetCell::setLock(bool lock) {
    locked_ = lock;
    if (lock) Gui::Professions::Offers::addLockPicture(*this);
}

// Repeated calls keep the first marker. The cell is named as its delegate, so a push on the marker
// arrives in onWidgetAction() below.
void GUINetCell::placeMarker() {
    if (!marker_) marker_ = Gui::Professions::Offers::placeGoalMarker(*this, this);
}

// Opens the description by template id with no item record, because a cell of the row stands for a
// kind of net and not for one the player owns.
void GUINetCell::openInfo() const {
    Gui::Professions::Offers::openItemInfo(locked_ ? "" : "bag", getItemTplId(), nullptr);
}

// A push on the marker does the same as a push on the cell, which the row handles. The event goes
// on to GUICell in either case.
void GUINetCell::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && marker_ && sender == marker_.get()) openInfo();
    GUICell::onWidgetAction(sender, eventId, evt, param);
}

// ---- The row of usable nets ----

GUINetsAssortmentLine::GUINetsAssortmentLine(int width) : width_(width) {}

GUINetsAssortmentLine::~GUINetsAssortmentLine() = default;

void GUINetsAssortmentLine::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setIsAutoHeight(true);
    int const side = netXY(16), edge = netXY(8);
    setClientMargin(side, edge, side, edge);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    cellsFrame_ = GUIFrame::frame(width_, 0);
    cellsFrame_->setIsAutoHeight(true);
    cellsFrame_->setClientMargin(side, edge, side, edge);
    cellsFrame_->setLayout(LayoutRow, netXY(32));
    cellsFrame_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    // Columns stack upward: the cells under the caption.
    addWidget(cellsFrame_);
    addWidget(netCaption("Вам доступно", width_));
}

// The ids, the cell references and the widgets are dropped together, so getItemTplIds() matches
// the cells in the row.
void GUINetsAssortmentLine::clearData() {
    point_ = nullptr;
    itemTplIds_.clear();
    cells_.clear();
    cellsFrame_->removeAllWidgets();
}

// Rebuilds the row from nothing; a null point leaves it empty, and with it the filter for the bag.
// The multimap yields the nets in ascending key order and keeps several with an equal key.
void GUINetsAssortmentLine::setData(FarmPoint const* point) {
    clearData();
    point_ = point;
    if (!point) return;
    World& world = World::sharedInstance();
    bool const marker = Gui::Professions::Offers::goalWorkingFarmOf(*point) != nullptr;
    std::multimap<int, ItemTpl const*> nets;
    getNetItemsByFarmPoint(*point, nets);
    int const quality = world.user().getCurQualityByFarm(world.getFarmById(point->get<"farmId">()));
    for (auto const& [netQuality, item] : nets) {
        int const tplId = item->get<"id">();
        auto cell = GUINetCell::netCell();
        cell->setCell(tplId, 0);
        cell->setClientMargin(netXY(8), netXY(16), netXY(8), netXY(16));
        cell->setDelegate(this, 0);
        // Equal quality is enough: a player at 2 can use a net of quality 2, while one of quality
        // 3 is shown locked.
        cell->setLock(quality < item->get<"quality">());
        // cells_ is empty on the first pass alone, since the cell is pushed at the end of the loop
        // body. So at most the first net gets the marker, and that when the point has a working
        // goal and the bag holds no such net.
        if (cells_.empty() && marker && !world.user().getBag().getItemByArticleId(tplId, ""))
            cell->placeMarker();
        cellsFrame_->addWidget(cell);
        itemTplIds_.insert(tplId);
        cells_.push_back(std::move(cell));
    }
}

void GUINetsAssortmentLine::onWidgetAction(GUIWidget* sender, int /*eventId*/, int evt,
                                           WidgetParam /*param*/) {
    if (evt != EvtWidgetPush) return;
    if (auto* cell = dynamic_cast<GUINetCell*>(sender)) cell->openInfo();
}

// ---- The player's nets ----

GUINetsBag::GUINetsBag(int width, int height, GUINetWindow* window)
    : width_(width), height_(height), window_(window) {}

// The reply may never have come, in which case the subscription made on picking a net is still
// there.
GUINetsBag::~GUINetsBag() {
    Model::sharedInstance()->removeEventListener(FarmEvents::NetReply, this);
}

void GUINetsBag::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    int const side = netXY(16), edge = netXY(8);
    setClientMargin(side, edge, side, edge);
    setLayout(LayoutColumn, netXY(8));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    scroll_ = GUIArrowScroll::crearteArrowScroll(false, true);
    scroll_->setDelegate(this, 0);
    scroll_->setWidthAndHeight(getClientWidth() - netXY(16), scroll_->getHeight());
    grid_ = GUIItemCells::createItemCells(kNetCellBackground, 7, 2, "bag");
    grid_->setCellsDelegate(this);
    // Columns stack upward: caption, grid, arrows from the top.
    addWidget(scroll_);
    addWidget(grid_);
    addWidget(netCaption("У Вас есть", getClientWidth()));
}

// Forgets the picked net and the awaited reply, so an answer to an earlier request no longer
// matches. The page in view survives a refill unless it is gone: page 2 of a grid that now has 2
// pages (0 and 1) falls back to 0.
void GUINetsBag::setData(FarmPoint const* point, std::set<int> const& itemTplIds) {
    netItemId_.clear();
    pendingSeq_ = -1;
    point_ = point;
    pointId_ = point ? point->get<"id">() : 0;
    grid_->refreshWithFilterByItemList(itemTplIds);
    if (page_ >= grid_->getPageCount()) page_ = 0;
    grid_->setPage(page_);
    scroll_->setScrollLength(grid_->getPageCount());
    scroll_->setScrollPosition(page_);
}

// Arrow picks turn the page; pushes on filled cells choose a net. Other events and empty cells are
// ignored.
void GUINetsBag::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtScrollPicked && sender == scroll_.get()) {
        page_ = int(param.value);
        grid_->setPage(page_);
        return;
    }
    if (evt != EvtWidgetPush || eventId != GUIItemCell::kEventTag) return;
    auto* cell = dynamic_cast<GUIItemCell*>(sender);
    if (!cell || cell->isEmptyCell()) return;
    ItemData const& item = cell->getItemData();
    // A broken net cannot be set: the player is told what it is instead.
    if (item.getDurability() == 0) {
        Gui::Professions::Offers::openItemInfo("bag", cell->getItemTplId(), &item);
        return;
    }
    // The id is kept because onEvent() needs it once the reply arrives, after the window has been
    // closed.
    netItemId_ = item.getId();
    // Subscribed before the request goes out. The sequence number returned by the request is what
    // ties the reply to it.
    Model::sharedInstance()->addEventListener(FarmEvents::NetReply, this);
    pendingSeq_ = Morvik::Network::Default::Request::setNetOnFarmPoint(pointId_, netItemId_);
    if (window_) window_->close();
}

// Acts on a successful reply with the awaited number: if 12 is pending, a reply numbered 11 is
// passed over. A missing status counts as failure, and -1 means that nothing is awaited.
void GUINetsBag::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    auto const& model = Model::sharedInstance();
    if (evt == FarmEvents::NetReply && sender == model.get() && pendingSeq_ != -1 &&
        getEventData<bool>(data, "status", false) &&
        getEventData<int>(data, "seq", -1) == pendingSeq_) {
        model->removeEventListener(FarmEvents::NetReply, this);
        pendingSeq_ = -1;
        // The user's record is changed before the event is scheduled, so listeners that look the
        // farm point up again find the new net.
        World::sharedInstance().user().addUserFarmPoint(pointId_, netItemId_);
        model->scheduleEvent(FarmEvents::FarmPointChanged, {{"id", pointId_}});
    }
    GUIFrame::onEvent(evt, sender, data);
}

// ---- The window ----

GUINetWindow::GUINetWindow() : GUIWindow2("netWindow", WithTitle) {}

GUINetWindow::~GUINetWindow() {
    listen_(false);
}

void GUINetWindow::init_construct() {
    GUIWindow2::init_construct();
    // Seven cell widths and eight gaps; the seven matches the first size given to the bag grid.
    // The cell width is cut to a whole number before multiplying, so 100.8 counts as 700 and not
    // 705.
    setWidthAndHeight(int(XY(32) * 8 + float(7 * netXY(168))), netXY(912));
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    int const width = getClientWidth();
    line_ = GUINetsAssortmentLine::netsAssortmentLine(width);
    separator_ = GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png",
                                               0, false);
    separator_->setSeparatorLength(width - netXY(56));
    bag_ = GUINetsBag::netsBag(width, getClientHeight() - separator_->getHeight() - line_->getHeight(),
                               this);
    // Columns stack upward: the row on top, the bag at the bottom.
    addWidget(bag_);
    addWidget(separator_);
    addWidget(line_);
}

// Subscribes to or leaves the whole event table at once, so both directions cover the same events.
// Opening turns it on; closing and the destructor turn it off.
void GUINetWindow::listen_(bool on) {
    auto const& model = Model::sharedInstance();
    for (Evt evt : kNetWindowEvents) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

// Fills the row before the bag, whose filter comes from the row. Without a farm the title is left
// as it was, and a null point gives an empty row and filter.
void GUINetWindow::openWithFarmPoint(FarmPoint const* point) {
    point_ = point;
    Farm const* farm =
        point ? World::sharedInstance().getFarmById(point->get<"farmId">()) : nullptr;
    if (farm) setTitle(farm->get<"netWindowCaption">(), 1);
    initAssortmentFrame();
    initBagFrame();
    if (auto const screen = WindowsScreenPort::current())
        setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight() / 2,
                    AnchorCenterX | AnchorCenterY);
    open();
    listen_(true);
}

void GUINetWindow::initAssortmentFrame() {
    line_->setData(point_);
}

// Uses the ids the row holds now, so a new point needs initAssortmentFrame() first.
void GUINetWindow::initBagFrame() {
    bag_->setData(point_, line_->getItemTplIds());
}

// Refills the bag alone; the row and its locks stay as they were built on opening.
void GUINetWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    bool const ours = std::find(std::begin(kNetWindowEvents), std::end(kNetWindowEvents), evt) !=
                      std::end(kNetWindowEvents);
    if (ours && sender == Model::sharedInstance().get()) initBagFrame();
    GUIWindow2::onEvent(evt, sender, data);
}

void GUINetWindow::onClose() {
    GUIWindow2::onClose();
    listen_(false);
}
