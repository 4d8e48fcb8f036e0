// The ship buffs panel, line, offers panel and window. GL thread.
#include "gui/windows/ships/GUIShipBuffs.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/StoreItemSelection.h"
#include "gui/windows/ships/SeaDockKit.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/ItemClassRecords.h"
#include "templates/SeaportSettings.h"
#include "user/Bag.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <map>
#include <vector>

namespace SeaDock = Gui::SeaDock;

namespace {

// Shows the buffs active on the player's current ship and, below them, the items that belong to
// the ship buff group. The window fills both parts when it opens and empties them when it closes.
// The offers panel finds the item kinds in the group, named by the seaport settings, and makes a
// line for each; a line then picks, sorts and marks its own cells. Ship buff events update the
// active part, user info reaches the lines through the offers panel, and bag events reach a line
// directly. Panels and lines drop their subscriptions in clearData and take them up again while
// filling.
int shipBuffGroup() {
    return World::sharedInstance().getSeaportSettings().get<"buffGroupId">();
}

} // namespace

// Lower quality first, then lower id: quality/id pairs 2/10, 1/50 and 2/7 come out as 50, 7, 10.
bool shipBuffsItemSort(ItemTpl const& a, ItemTpl const& b) {
    int const qa = a.get<"quality">(), qb = b.get<"quality">();
    if (qa != qb) return qa < qb;
    return a.get<"id">() < b.get<"id">();
}

// Calls all kinds equal, so the stable sort in GUIAvailableBuffsPanel::setData leaves them in the
// order in which the templates first mention them. A rule put here must still return false for two
// equal kinds, as the sort requires.
bool shipBuffKindsSortFunc(int, int) {
    return false;
}

// ---- GUIShipBuffsPanel ----

std::shared_ptr<GUIShipBuffsPanel> GUIShipBuffsPanel::shipBuffsPanel(int width, int cellSize) {
    return Morvik::create<GUIShipBuffsPanel>(width, cellSize);
}

GUIShipBuffsPanel::GUIShipBuffsPanel(int width, int cellSize)
    : width_(width), cellSize_(cellSize) {}

GUIShipBuffsPanel::~GUIShipBuffsPanel() {
    SeaDock::listenTo(this, {SeaDock::kEvtShipBuffAdded, SeaDock::kEvtShipBuffDropped}, false);
}

// The panel's height follows its content, so the methods that change the buffs afterwards call
// updateLayout.
void GUIShipBuffsPanel::init_construct() {
    GUIFrame::init_construct();
    setWidth(width_);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    int const cell = int(XY(cellSize_));
    buffFrame_ = GUIBuffFrame::buffFrameRow(int(XY(8)), cell, cell, true);
    addWidget(buffFrame_);
}

// Does nothing when the id is the one already shown. To read the same ship afresh a caller must
// call clearData first, which forgets the id; GUIShipBuffs::setData does so.
void GUIShipBuffsPanel::setData(std::string const& shipId) {
    if (shipId == shipId_) return;
    // Has to come before the new id is stored, because clearData empties shipId_.
    clearData();
    shipId_ = shipId;
    ShipVO const* ship = SeaDock::findShip(shipId_);
    if (!ship) return;
    for (auto const& [id, buff] : ship->getBuffs()) buffFrame_->setBuff(GUIBuffData(buff));
    // Subscribes only once a ship has been found; with an unknown id the panel stays empty and
    // hears nothing.
    SeaDock::listenTo(this, {SeaDock::kEvtShipBuffAdded, SeaDock::kEvtShipBuffDropped}, true);
    updateLayout();
}

void GUIShipBuffsPanel::clearData() {
    SeaDock::listenTo(this, {SeaDock::kEvtShipBuffAdded, SeaDock::kEvtShipBuffDropped}, false);
    buffFrame_->clearBuffs();
    shipId_.clear();
}

// Counts what the frame holds now, so the answer is meaningful only after setData; it is false
// before init_construct.
bool GUIShipBuffsPanel::anyBuffs() const {
    return buffFrame_ && buffFrame_->getBuffsCount() > 0;
}

void GUIShipBuffsPanel::refreshWidth(int width) {
    setWidth(width);
}

void GUIShipBuffsPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if ((evt == SeaDock::kEvtShipBuffAdded || evt == SeaDock::kEvtShipBuffDropped) &&
        SeaDock::isAboutShip(data, shipId_)) {
        // Read with a default: a payload without its buff changes nothing.
        int const buffId = getEventData<int>(data, "buffId", -1);
        // A dropped buff needs nothing but its id. For an added one the event's id is looked up
        // among the ship's buffs, so the ship must already hold the buff when the event arrives;
        // otherwise the frame is left as it was.
        if (evt == SeaDock::kEvtShipBuffDropped) {
            buffFrame_->removeBuff(buffId);
        } else if (ShipVO const* ship = SeaDock::findShip(shipId_)) {
            auto const it = ship->getBuffs().find(buffId);
            if (it != ship->getBuffs().end()) buffFrame_->setBuff(GUIBuffData(it->second));
        }
        updateLayout();
    }
    GUIFrame::onEvent(evt, sender, data);
}

// ---- GUIShipBuffsLine ----

std::shared_ptr<GUIShipBuffsLine> GUIShipBuffsLine::shipBuffsLine(int width, int itemKindId) {
    return Morvik::create<GUIShipBuffsLine>(width, itemKindId);
}

GUIShipBuffsLine::GUIShipBuffsLine(int width, int itemKindId)
    : width_(width), itemKindId_(itemKindId) {}

GUIShipBuffsLine::~GUIShipBuffsLine() {
    SeaDock::listenTo(this, {SeaDock::kEvtUserInfo, SeaDock::kEvtBagItem, SeaDock::kEvtBagItemGone},
                      false);
}

// Fills the line at once, which lets GUIAvailableBuffsPanel::setData ask isEmpty right after
// creating it. At this point the line still listens to user info for itself.
void GUIShipBuffsLine::init_construct() {
    GUIFrame::init_construct();
    setWidth(width_);
    titleLabel_ = GUILabel::labelWithString("", "static/data/font/normal_bold.fnt", 0, 0, true);
    titleLabel_->setColor(Gui::Default::Color("title"));
    row_ = GUIFrame::frame(std::max(0, getClientWidth() - int(XY(8))), 0);
    row_->setLayout(LayoutRow, int(XY(8)));
    row_->setIsAutoHeight(true);
    // Row first: the column puts the title above the cells.
    addWidget(row_);
    addWidget(titleLabel_);
    setData();
}

// Tells onEvent whether a bag change concerns this line: the kind and the buff group must both
// match. An unknown template, or an event without an id, which reads as 0, does not fit if no such
// template exists.
bool GUIShipBuffsLine::itemFits(int itemTplId) const {
    ItemTpl const* tpl = World::sharedInstance().getItemTplById(itemTplId);
    return tpl && tpl->get<"kindId">() == itemKindId_ &&
           tpl->get<"buffGroupId">() == shipBuffGroup();
}

// A null list makes fill_ search the item templates itself.
void GUIShipBuffsLine::setData() {
    fill_(nullptr);
}

// Uses the given templates without checking their kind or group, so the caller must have sorted
// them out already. An empty list is not the same as none given: it empties the line instead of
// starting a search.
void GUIShipBuffsLine::setData(std::vector<ItemTpl const*> const& tpls) {
    fill_(&tpls);
}

// Hands the user info event over to the owning panel, or takes it back. The flag is kept because
// every later fill_ subscribes anew and must know whether to leave that event out.
void GUIShipBuffsLine::setRebuiltByPanel(bool on) {
    rebuiltByPanel_ = on;
    // Removed first in either case, so switching off the flag twice cannot leave two
    // subscriptions.
    SeaDock::listenTo(this, {SeaDock::kEvtUserInfo}, false);
    if (!on) SeaDock::listenTo(this, {SeaDock::kEvtUserInfo}, true);
}

// Rebuilds title, cells, subscriptions and layout from nothing. With an unknown item kind it still
// subscribes and restores the layout, but shows no title and no cells.
void GUIShipBuffsLine::fill_(std::vector<ItemTpl const*> const* given) {
    clearData();
    // Must follow clearData, which has just removed these same subscriptions.
    SeaDock::listenTo(this, {SeaDock::kEvtBagItem, SeaDock::kEvtBagItemGone}, true);
    if (!rebuiltByPanel_) SeaDock::listenTo(this, {SeaDock::kEvtUserInfo}, true);
    World const& world = World::sharedInstance();
    if (ItemKind const* kind = world.getItemKindById(itemKindId_)) {
        titleLabel_->setString(kind->get<"title">());
        // A group of 0 is taken as no group. Without that check in the search below, templates
        // whose own buffGroupId is 0 would match it and fill the line.
        int const group = shipBuffGroup();
        std::vector<ItemTpl const*> tpls;
        if (given)
            tpls = *given;
        else
            for (auto const& [id, tpl] : world.getItemTpls())
                if (tpl.get<"kindId">() == itemKindId_ && group != 0 &&
                    tpl.get<"buffGroupId">() == group)
                    tpls.push_back(&tpl);
        // Sorts the local vector of pointers, so neither the world's table nor the caller's list
        // is reordered.
        std::stable_sort(tpls.begin(), tpls.end(), [](ItemTpl const* a, ItemTpl const* b) {
            return shipBuffsItemSort(*a, *b);
        });
        Bag const& bag = SeaDock::player().getBag();
        for (ItemTpl const* tpl : tpls) {
            int const id = tpl->get<"id">();
            int const owned = bag.getItemsCountByArticleId(id, "bag");
            // The bag decides only where no NPC offer exists. No offer and none owned: no cell; no
            // offer and 2 owned: a plain cell; an offer: always a cell, red if the store check
            // turns it down.
            bool available = owned > 0;
            if (NpcItem const* offer = world.getCheckedNpcItem(id, false))
                available = Gui::Store::isItemAvailable(*offer, offer->get<"npcId">(), 0, {}, 0, -1,
                                                        {}, false, true);
            else if (owned == 0)
                continue;
            auto cell = GUIItemCell::itemCell("static/data/gui/userInfo/cellBig.png", "bag",
                                              GUICell::defaultOverlayImageFileName());
            cell->setItemWithReq(id, 1, "bag", 0);
            if (!available) cell->showOverlay({255, 0, 0});
            row_->addWidget(cell);
        }
    }
    // clearData switched both of these off, so they are set again on every path, after the cells
    // are in.
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(8)));
}

// Undoes fill_, the subscriptions included, but leaves rebuiltByPanel_ as it is, so the next fill_
// still knows who handles user info.
void GUIShipBuffsLine::clearData() {
    setIsAutoHeight(false);
    setLayout(LayoutNone);
    titleLabel_->setString("");
    row_->removeAllWidgets();
    SeaDock::listenTo(this, {SeaDock::kEvtUserInfo, SeaDock::kEvtBagItem, SeaDock::kEvtBagItemGone},
                      false);
}

bool GUIShipBuffsLine::isEmpty() const {
    return !row_ || row_->getWidgetCount() == 0;
}

// Takes the same 8 off the row as init_construct does; the two must change together. A client
// width of 300 gives a row of 292 at a scale of one.
void GUIShipBuffsLine::refreshWidth(int width) {
    setWidth(width);
    if (row_) row_->setWidth(std::max(0, getClientWidth() - int(XY(8))));
}

// Bag events are answered by a full refill, but only for items that fit this line. The refill
// searches the templates itself even in a line that a panel rebuilds.
void GUIShipBuffsLine::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == SeaDock::kEvtUserInfo ||
        ((evt == SeaDock::kEvtBagItem || evt == SeaDock::kEvtBagItemGone) &&
         itemFits(getEventData<int>(data, "itemTplId", 0))))
        setData();
    GUIFrame::onEvent(evt, sender, data);
}

// ---- GUIAvailableBuffsPanel ----

std::shared_ptr<GUIAvailableBuffsPanel> GUIAvailableBuffsPanel::availableBuffsPanel(int width) {
    return Morvik::create<GUIAvailableBuffsPanel>(width);
}

GUIAvailableBuffsPanel::GUIAvailableBuffsPanel(int width) : width_(width) {}

GUIAvailableBuffsPanel::~GUIAvailableBuffsPanel() {
    SeaDock::listenTo(this, {SeaDock::kEvtUserInfo}, false);
}

void GUIAvailableBuffsPanel::init_construct() {
    GUIFrame::init_construct();
    setWidth(width_);
    setIsAutoHeight(true);
}

// Makes one line for each distinct kind in the buff group. The group is not tested for 0 here, but
// the lines do test it, so they all come out empty and none is added.
void GUIAvailableBuffsPanel::setData() {
    clearData();
    int const group = shipBuffGroup();
    std::vector<int> kinds;
    for (auto const& [id, tpl] : World::sharedInstance().getItemTpls()) {
        if (tpl.get<"buffGroupId">() != group) continue;
        int const kind = tpl.get<"kindId">();
        // The check keeps a kind from getting two lines: templates of kinds 7, 4, 7 give the kinds
        // 7, 4.
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    std::stable_sort(kinds.begin(), kinds.end(), shipBuffKindsSortFunc);
    for (int kind : kinds) {
        auto line = GUIShipBuffsLine::shipBuffsLine(getClientWidth() - 4, kind);
        // The line subscribed to user info in its first fill. Without this call it would refill
        // itself in addition to the refill this panel does for the same event.
        line->setRebuiltByPanel(true);
        // A line without cells is not added, so no title stands alone; its destructor ends its
        // subscriptions when the last reference goes.
        if (!line->isEmpty()) addWidget(line, 0, getWidgetCount());
    }
    setLayout(LayoutColumn, int(XY(16)));
    SeaDock::listenTo(this, {SeaDock::kEvtUserInfo}, true);
}

void GUIAvailableBuffsPanel::clearData() {
    SeaDock::listenTo(this, {SeaDock::kEvtUserInfo}, false);
    setLayout(LayoutNone);
    removeAllWidgets();
}

void GUIAvailableBuffsPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == SeaDock::kEvtUserInfo) {
        // One walk of the item templates for every line, each line's in
        // table order, rather than a walk a line.
        int const group = shipBuffGroup();
        // With a and c of kind 4 and b of kind 7, the line of kind 4 gets a and c, and that of
        // kind 7 gets b.
        std::map<int, std::vector<ItemTpl const*>> byKind;
        if (group != 0)
            for (auto const& [id, tpl] : World::sharedInstance().getItemTpls())
                if (tpl.get<"buffGroupId">() == group) byKind[tpl.get<"kindId">()].push_back(&tpl);
        std::vector<ItemTpl const*> const none;
        // The lines change only their own cells during this loop, so the widget list being walked
        // stays the same.
        for (auto const& child : getWidgets())
            if (auto* line = dynamic_cast<GUIShipBuffsLine*>(child.get())) {
                auto const it = byKind.find(line->getItemKindId());
                // A kind with no templates left gets the empty list, which clears its line but
                // keeps it in place for the next event.
                line->setData(it == byKind.end() ? none : it->second);
            }
    }
    GUIFrame::onEvent(evt, sender, data);
}

// The panel's own width is set first because the lines are measured from its client width.
void GUIAvailableBuffsPanel::refreshWidth(int width) {
    setWidth(width);
    for (auto const& child : getWidgets())
        if (auto* line = dynamic_cast<GUIShipBuffsLine*>(child.get()))
            line->refreshWidth(getClientWidth() - int(XY(8)));
}

// ---- GUIShipBuffs ----

std::shared_ptr<GUIShipBuffs> GUIShipBuffs::shipBuffs() {
    return Morvik::create<GUIShipBuffs>();
}

GUIShipBuffs::GUIShipBuffs() : GUIWindow2("shipBuffsWindow", BigWithTitle) {}

GUIShipBuffs::~GUIShipBuffs() {
    SeaDock::listenTo(this, {SeaDock::kEvtShipBuffAdded, SeaDock::kEvtShipBuffDropped}, false);
}

// Builds both sections once; the data arrives in onOpen. In each section the panel is added before
// its title, since a column puts the first child lowest.
void GUIShipBuffs::init_construct() {
    GUIWindow2::init_construct();
    setDefaultSizeAndPlace(2);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setSuperTitle(Morvik::translate("Корабельные усиления"));
    auto const title = Gui::Default::Color("title");
    char const* const font = "static/data/font/large_bold.fnt";

    list_ = GUIListPanel::listPanel(false, false);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    list_->setListSpace(int(XY(8)));
    addWidget(list_);

    int const frameWidth = std::max(0, getClientWidth() - int(XY(16)));
    activeFrame_ = GUIFrame::frame(frameWidth, 0);
    buffsPanel_ = GUIShipBuffsPanel::shipBuffsPanel(activeFrame_->getClientWidth(), 128);
    activeTitle_ =
        GUILabel::labelWithString(Morvik::translate("Действующие усиления"), font, 0, 0, true);
    activeTitle_->setColor(title);
    activeFrame_->addWidget(buffsPanel_);
    activeFrame_->addWidget(activeTitle_);
    activeFrame_->setIsAutoHeight(true);
    activeFrame_->setLayout(LayoutColumn, int(XY(8)));

    offersFrame_ = GUIFrame::frame(frameWidth, 0);
    // The margins come before the offers panel is made, whose width is read from the client area
    // they leave.
    offersFrame_->setClientMargin(int(XY(8)), int(XY(16)), int(XY(8)), int(XY(8)));
    availablePanel_ = GUIAvailableBuffsPanel::availableBuffsPanel(offersFrame_->getClientWidth());
    offersTitle_ = GUILabel::labelWithString(Morvik::translate("Усиления, доступные для покупки"),
                                             font, 0, 0, true);
    offersTitle_->setColor(title);
    offersFrame_->addWidget(availablePanel_);
    offersFrame_->addWidget(offersTitle_);
    offersFrame_->setIsAutoHeight(true);
    offersFrame_->setLayout(LayoutColumn, int(XY(8)));
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        offersFrame_->addTileset(skin);

    list_->addListItem(activeFrame_);
    list_->addListItem(offersFrame_);
    // onClose works on both panels, so the window may be closed only after they exist.
    close();
}

// Refreshes the ship's part alone. The clearing makes buffsPanel_ forget its id, without which an
// unchanged ship would be skipped; the section is then shown only if the ship has buffs, and the
// list is laid out again.
void GUIShipBuffs::setData() {
    clearData();
    buffsPanel_->setData(SeaDock::player().getCurrentShipId());
    activeFrame_->setIsVisible(buffsPanel_->anyBuffs());
    list_->refreshList();
}

void GUIShipBuffs::clearData() {
    buffsPanel_->clearData();
    activeFrame_->setIsVisible(false);
}

void GUIShipBuffs::onOpen() {
    setData();
    // Kept out of setData, so that a buff event does not rebuild all the offers. The list is
    // refreshed once more because the offers change its height after the refresh inside setData.
    availablePanel_->setData();
    list_->refreshList();
    SeaDock::listenTo(this, {SeaDock::kEvtShipBuffAdded, SeaDock::kEvtShipBuffDropped}, true);
    GUIWindow2::onOpen();
}

// Stops listening before clearing, and empties the offers too, so a closed window holds no lines
// that answer bag or user info events.
void GUIShipBuffs::onClose() {
    GUIWindow2::onClose();
    SeaDock::listenTo(this, {SeaDock::kEvtShipBuffAdded, SeaDock::kEvtShipBuffDropped}, false);
    clearData();
    availablePanel_->clearData();
}

void GUIShipBuffs::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The buffs panel updates its own icons on these events, but showing or hiding the whole
    // section is up to the window: the first buff must reveal it and the loss of the last one must
    // hide it.
    if (evt == SeaDock::kEvtShipBuffAdded || evt == SeaDock::kEvtShipBuffDropped) setData();
    GUIWindow2::onEvent(evt, sender, data);
}
