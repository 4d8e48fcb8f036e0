// GUISelectShipList, GUIShipItem and the ship order. GL thread.
#include "gui/windows/ships/GUISelectShipList.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/ships/SeaDockKit.h"
#include "network/commands/GameCommands.h"
#include "templates/ShipTemplates.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace SeaDock = Gui::SeaDock;

namespace {

// Builds the dock's ship rows, keeps them current and turns taps into events and alerts. The
// list's setData sorts the ships, makes a row for each, selects one and schedules
// kEvtShipSelected; a tap on a row schedules the same event for that row. A row keeps the ship's
// id and not a pointer, and asks SeaDock::findShip whenever it needs the ship, so a ship that has
// gone shows up as null. Ship events lead to refresh, which also restarts the countdown that
// clientUpdate carries on. Dismantling runs from the delete button through the refusal checks to
// an alert whose callback calls dropShip.
constexpr engine::Color3B kShipRowSelectedTint{210, 255, 200}, kShipRowWhite{255, 255, 255};

} // namespace

namespace {

// Templates and their ingredients share one order: a non-zero "order" first,
// ascending, then "order" 0 by ascending "id".
template <class Record> bool shipOrderBefore(Record const& a, Record const& b) {
    // For example, records given as id/order 5/2, 3/0, 9/1 and 1/0 come out as 9, 5, 1, 3: the
    // ordered ones by order, then the others by id.
    int const orderA = a.template get<"order">(), orderB = b.template get<"order">();
    // True when exactly one of the two orders is zero; the record with the non-zero one goes
    // first. Past this line both are zero or both are not.
    if ((orderA != 0) != (orderB != 0)) return orderA != 0;
    // Two equal non-zero orders give false both ways round, and the ids are not consulted, so such
    // records keep their input order only under a stable sort.
    if (orderA != 0) return orderA < orderB;
    return a.template get<"id">() < b.template get<"id">();
}

} // namespace

bool shipTplSortFunc(ShipTpl const& a, ShipTpl const& b) {
    return shipOrderBefore(a, b);
}

bool shipResSortFunc(ShipIngredient const& a, ShipIngredient const& b) {
    return shipOrderBefore(a, b);
}

// Only the templates are compared, so two ships of one template are equal here and keep the dock's
// own order through the stable sort in GUISelectShipList::setData.
bool shipSortFunc(ShipVO const& a, ShipVO const& b) {
    World const& world = World::sharedInstance();
    ShipTpl const* tplA = world.getShipTplById(a.getShipTplId());
    ShipTpl const* tplB = world.getShipTplById(b.getShipTplId());
    return tplA && tplB && shipTplSortFunc(*tplA, *tplB);
}

// ---- GUIShipItem ----

std::shared_ptr<GUIShipItem> GUIShipItem::shipItem(std::string const& shipId, int width) {
    return Morvik::create<GUIShipItem>(shipId, width);
}

GUIShipItem::GUIShipItem(std::string shipId, int width)
    : shipId_(std::move(shipId)), width_(width) {}

// Ends the subscription that init_construct makes as its last step.
GUIShipItem::~GUIShipItem() {
    SeaDock::listenTo(this, {SeaDock::kEvtShipData, SeaDock::kEvtShipState}, false);
}

// The match is exact and case-sensitive; refresh passes the ship's getStringState() here and hands
// the result to the sticker.
std::string GUIShipItem::stickerOf(std::string const& stateName) {
    if (stateName == "Idle") return "static/data/gui/seadock/sticker_anchor.png";
    if (stateName == "Repairing") return "static/data/gui/seadock/sticker_repair.png";
    if (stateName == "Constructing") return "static/data/gui/seadock/sticker_build.png";
    if (stateName == "Sailing") return "static/data/gui/seadock/sticker_swim.png";
    return {};
}

// Builds the row's widgets once and leaves the ship's texts to refresh. All of them are made
// inside the one template check, so without a ship or its template the row stays an empty frame
// and every widget pointer stays null; the other methods test for that.
void GUIShipItem::init_construct() {
    GUIFrame::init_construct();
    int const m = int(XY(8));
    setClientMargin(m, m, m, m);
    // This skin is what setIsSelected later fetches as tileset 0 to tint the selected row.
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        addTileset(skin);
    setWidthAndHeight(width_, int(XY(320)));

    ShipVO const* ship = SeaDock::findShip(shipId_);
    ShipTpl const* tpl =
        ship ? World::sharedInstance().getShipTplById(ship->getShipTplId()) : nullptr;
    if (tpl) {
        auto const title = Gui::Default::Color("title");
        iconCell_ = GUISimpleCell::simpleCell("static/data/gui/cellFrameBig.png", 1, 2,
                                              GUISimpleCell::defaultOverlayImageFileName());
        iconCell_->setIcon(tpl->get<"picture">());
        // Makes the row receive the cell's push, which onWidgetAction tells from the delete
        // button's by comparing the sender.
        iconCell_->setDelegate(this, 0);
        iconCell_->setPosition(getClientLeft(), getHeight() - getClientTop(),
                               AnchorLeft | AnchorTop);
        addWidget(iconCell_);

        timerLabel_ =
            GUILabel::labelWithString("", "static/data/font/normal_outlined.fnt", 0, 1, true);
        // Heights count upwards from the row's bottom edge. With a height of 320, a top margin of
        // 8 and a cell 100 high, the cell's bottom is at 212, and the label stands 12 above it,
        // inside the picture, at 224 (at a scale of one).
        int const cellBottom = getHeight() - getClientTop() - iconCell_->getHeight();
        timerLabel_->setPosition(getClientLeft() + iconCell_->getWidth() / 2,
                                 cellBottom + int(XY(12)), AnchorCenterX | AnchorBottom);
        addWidget(timerLabel_, 1);

        sticker_ = GUISprite::spriteWithName("");
        sticker_->setPosition(int(XY(1)), getHeight() - int(XY(1)), AnchorLeft | AnchorTop);
        addWidget(sticker_, 1);

        deleteButton_ = GUISpriteButton::buttonWithName("static/data/gui/windows/close_button.png");
        deleteButton_->setDelegate(this, 0);
        deleteButton_->setPosition(getWidth() - int(XY(4)), getHeight() - int(XY(4)),
                                   AnchorRight | AnchorTop);
        // Hidden until setIsSelected(true) shows it, so just the selected row offers dismantling.
        deleteButton_->setIsVisible(false);
        addWidget(deleteButton_, 2);

        // The text column takes the width left beside the picture; the clamp keeps a very narrow
        // row from asking for a negative width.
        auto info =
            GUIFrame::frame(std::max(0, getClientWidth() - iconCell_->getWidth() - int(XY(8))),
                            iconCell_->getHeight());
        info->setLayout(LayoutColumn, 0);
        info->setLayoutAnchor(AnchorLeft | AnchorTop);
        info->setPosition(getClientLeft() + iconCell_->getWidth() + int(XY(8)),
                          getHeight() - getClientTop(), AnchorLeft | AnchorTop);
        // The title gives up the delete button's width even while the button is hidden, so it does
        // not run under the button and does not wrap differently when the row is selected.
        titleLabel_ = GUILabel::labelWithString(
            "", "static/data/font/normal_bold.fnt",
            std::max(0, info->getClientWidth() - deleteButton_->getWidth()), 0, true);
        capacityLabel_ = GUILabel::labelWithString("", "static/data/font/normal.fnt", 0, 0, false);
        statusLabel_ = GUILabel::labelWithString("", "static/data/font/normal.fnt", 0, 0, false);
        for (auto const& label : {titleLabel_, capacityLabel_, statusLabel_})
            label->setColor(title);
        // A column stacks the first child lowest: added bottom-up.
        info->addWidget(statusLabel_);
        info->addWidget(capacityLabel_);
        info->addWidget(titleLabel_);
        addWidget(info);

        auto bottom = GUIFrame::frame(std::max(0, getClientWidth() - 20), 0);
        bottom->setIsAutoHeight(true);
        bottom->setLayout(LayoutColumn, int(XY(4)));
        bottom->setLayoutAnchor(AnchorCenterX);
        durabilityLabel_ =
            GUILabel::labelWithString("", "static/data/font/small_bold.fnt", 0, 1, true);
        durabilityLabel_->setColor(title);
        durabilityBar_ = SeaDock::durabilityBar(bottom->getClientWidth());
        // The bar goes in first and therefore lies below its text.
        bottom->addWidget(durabilityBar_);
        bottom->addWidget(durabilityLabel_);
        bottom->setPosition(getWidth() / 2, getClientBottom(), AnchorCenterX | AnchorBottom);
        addWidget(bottom);
    }
    // The first fill is done directly, since events report only later changes.
    refresh();
    SeaDock::listenTo(this, {SeaDock::kEvtShipData, SeaDock::kEvtShipState}, true);
}

// Copies the ship's present state into the widgets. The title label stands for all of them,
// because init_construct makes either all or none.
void GUIShipItem::refresh() {
    ShipVO const* ship = SeaDock::findShip(shipId_);
    if (!ship || !titleLabel_ || !World::sharedInstance().getShipTplById(ship->getShipTplId()))
        return;
    titleLabel_->setString(ship->getTitle());
    capacityLabel_->setString(Morvik::translate("Вместимость") + ": " +
                              std::to_string(ship->getMaxTeamSize()));
    statusLabel_->setString(Morvik::translate("Статус: ") + ship->getStateAndAreaToString());
    sticker_->setSprite(stickerOf(ship->getStringState()), false);
    durabilityBar_->setProgress(SeaDock::durabilityPercent(*ship), false);
    durabilityLabel_->setString(SeaDock::durabilityText(*ship));
    // Forced, because the new state may have started or ended a timed phase and the once-a-second
    // limit would delay showing it.
    updateTimer(true);
}

// Draws the time left and decides whether ticking goes on. If the last drawing was at 100.0, a
// frame at 100.4 returns at once and one at 101.0 draws again.
void GUIShipItem::updateTimer(bool force) {
    double const now = Morvik::Network::Default::getTime();
    if (!force && now - lastTimerUpdate_ < 1) return;
    ShipVO const* ship = SeaDock::findShip(shipId_);
    if (!ship || !timerLabel_) return;
    // The time left as the busy panel counts it: a paused state stands still.
    double const remaining = ship->getRemainingTime();
    // Once nothing is left, this turns false and clientUpdate stops calling here; the next
    // refresh, with its forced call, is what can start the countdown again.
    timerRunning_ = remaining > 0;
    if (timerRunning_) {
        timerLabel_->setIsVisible(true);
        lastTimerUpdate_ = now;
        timerLabel_->setString(Utils::secondsToStr(Utils::toIntClamped(remaining), true, 2));
    } else {
        timerLabel_->setString("");
        timerLabel_->setIsVisible(false);
    }
}

void GUIShipItem::clientUpdate(float dt) {
    if (timerRunning_) updateTimer(false);
    GUIFrame::clientUpdate(dt);
}

// Tints the skin and shows the button along with the base class's own selection. Both are checked,
// as a row without a template has no button and the skin may have failed to load.
void GUIShipItem::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    if (auto skin = getTileset(0)) skin->setColor(selected ? kShipRowSelectedTint : kShipRowWhite);
    if (deleteButton_) deleteButton_->setIsVisible(selected);
}

// Without the ship only the bare question is returned. Otherwise the returned resources follow it,
// and a warning is added if anything sits in the ship's slots.
std::string GUIShipItem::getDestroyText() const {
    std::string text = Morvik::translate("Вы уверены, что хотите разобрать корабль?");
    ShipVO const* ship = SeaDock::findShip(shipId_);
    if (!ship) return text;
    std::string resources;
    for (auto const& [itemTplId, amount] : ship->getResourcesForDismantle()) {
        if (!resources.empty()) resources += ", ";
        // Item 12 with amount 5 becomes "{item 12}{sys x5, 0x49331a}".
        resources += Morvik::format("{item %i}{sys x%i, %s}", itemTplId, amount, "0x49331a");
    }
    std::string lost;
    for (auto const& [id, item] : ship->getItems()) {
        // Items with nothing placed in "slots" are left out of the warning. The rest are named
        // once per entry, so two entries of one template appear twice.
        if (item.getPlaceCount("slots") == 0) continue;
        if (!lost.empty()) lost += ", ";
        lost += Morvik::format("{item %i}", item.getItemTplId());
    }
    text += "\n \n" +
            Morvik::format(Morvik::translate("Вам будут возвращены ресурсы: \n%s"), resources);
    if (!lost.empty())
        text += "\n \n" +
                Morvik::format(
                    "{img alert} {sys %s, %s}",
                    Morvik::translate("Внимание! Вы потеряете все вещи в корабельных слотах:"),
                    "0xa80000") +
                "\n \n" + lost;
    return text;
}

// The first refusal that applies wins: missing clan right, then a busy ship, then a ship out of
// dock. A player without the right is thus told so even when the ship is also busy.
void GUIShipItem::onDeleteShipButton() {
    ShipVO const* ship = SeaDock::findShip(shipId_);
    if (!ship) return;
    std::string refusal;
    if (!SeaDock::player().getClanAccess("shipwright"))
        refusal = Morvik::translate("У Вас недостаточно прав");
    else if (ship->getBusy())
        refusal = Morvik::translate("Вы не можете потопить корабль, он занят");
    else if (!ship->getInDock())
        refusal = Morvik::translate("Вы не можете потопить корабль, он не в доке");
    // The title is a player's text, and alert titles are mark-up.
    std::string const title = Utils::escapeMarkup(ship->getTitle());
    if (!refusal.empty()) {
        SeaDock::showAlert(title, refusal, {SeaDock::closeButton()});
        return;
    }
    // The callback captures a copy of the id and not the row, because a rebuild of the list can
    // destroy the row while the alert is still open.
    std::string const shipId = shipId_;
    SeaDock::showAlert(title, getDestroyText(),
                       {GUIAlertButtonWithTag(Morvik::translate("Да"), "Red", 0, boost::none,
                                              [shipId] { SeaDock::dock().dropShip(shipId); }),
                        GUIAlertButtonWithTag(Morvik::translate("Нет"), "Green", 0)});
}

// Events about other ships are filtered out by id, but the base class gets each event either way.
void GUIShipItem::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if ((evt == SeaDock::kEvtShipData || evt == SeaDock::kEvtShipState) &&
        SeaDock::isAboutShip(data, shipId_))
        refresh();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIShipItem::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush) {
        if (iconCell_ && sender == iconCell_.get()) {
            if (ShipVO const* ship = SeaDock::findShip(shipId_))
                WindowsScreenPort::currentOrNone()->showShipInfo(ship->getShipTplId(), shipId_);
        } else if (deleteButton_ && sender == deleteButton_.get()) {
            onDeleteShipButton();
        }
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

// ---- GUISelectShipList ----

std::shared_ptr<GUISelectShipList> GUISelectShipList::selectShipList(int width, int height) {
    return Morvik::create<GUISelectShipList>(width, height);
}

GUISelectShipList::GUISelectShipList(int width, int height) : width_(width), height_(height) {}

GUISelectShipList::~GUISelectShipList() = default;

// The margins and spacing are set here, before setData asks the list for the client width its rows
// must fit.
void GUISelectShipList::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    list_ = GUIListPanel::listPanel(false, false);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    list_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    list_->setListMargin(int(XY(8)), 0, int(XY(8)), 0);
    list_->setListSpace(int(XY(8)));
    addWidget(list_);
}

// Rebuilds all rows and settles the selection in the same pass. Ship pointers are used only for
// sorting and filling; the rows keep ids.
void GUISelectShipList::setData(std::string const& shipId) {
    list_->clearList();
    std::vector<ShipVO const*> ships;
    for (auto const& [id, ship] : SeaDock::dock().getShips()) ships.push_back(&ship);
    std::stable_sort(ships.begin(), ships.end(),
                     [](ShipVO const* a, ShipVO const* b) { return shipSortFunc(*a, *b); });
    std::shared_ptr<GUIShipItem> chosen;
    for (ShipVO const* ship : ships) {
        auto row = GUIShipItem::shipItem(ship->getId(), list_->getListClientWidth());
        row->setDelegate(this, 0);
        list_->addListItem(row);
        // The first row is taken provisionally and replaced if the wanted ship turns up. For rows
        // A, B, C, asking for B picks A and then B, while asking for an unknown id leaves A.
        if (!chosen || ship->getId() == shipId) chosen = row;
    }
    if (chosen) list_->selectListItem(chosen);
    // Sent even when the dock is empty, so that listeners learn that no ship is selected any more.
    Model::sharedInstance()->scheduleEvent(
        SeaDock::kEvtShipSelected, {{"shipId", chosen ? chosen->getShipId() : std::string()}});
}

void GUISelectShipList::clearData() {
    list_->clearList();
}

// Rows report here because setData made the list their delegate; the cast ignores pushes from
// other widgets.
void GUISelectShipList::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush) return;
    auto* row = dynamic_cast<GUIShipItem*>(sender);
    if (!row) return;
    Model::sharedInstance()->scheduleEvent(SeaDock::kEvtShipSelected,
                                           {{"shipId", row->getShipId()}});
    list_->selectListItem(row->this_widget());
}
