/*
 * Runs a bar of four buttons that share one links panel, each opening it with its own set of link
 * groups. buttonRows() describes the buttons and kSlots names the members that hold them; both are
 * walked by the same index, so their orders must agree. Two Model events lead to onRefreshLinks,
 * which closes the panel and works out highlights and availability again from the panel's links. A
 * push on a bar button toggles the panel, while a push on a panel row goes to onRow_, which acts
 * by the link's group.
 */
#include "area/links/GUIAreaLinks.h"

#include "area/GUIArea.h"
#include "area/links/GUILinksPanel.h"

#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/BaseUser.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <vector>

namespace {

constexpr Evt kUserInfo = static_cast<Evt>(103);
constexpr Evt kTargetEventArea = static_cast<Evt>(299);

// The four buttons, in the order they stand on the bar.
struct ButtonRow {
    char const* icon;
    char const* title;
    char const* hint;
    char const* module;
    std::vector<std::string> filter;
    int xNumerator; // of the bar width, in quarters
};

// Built once, on the first call. A row added or moved here needs the same change in kSlots, whose
// size is fixed at four.
std::vector<ButtonRow> const& buttonRows() {
    static std::vector<ButtonRow> const rows = {
        {"npc", "Персонажи", "Диалоги с персонажами", "button_links_npcs", {"npc"}, 1},
        {"loc",
         "Корабли",
         "Корабли, доступные с локации",
         "button_links_ships",
         {"ship", "shipInvite"},
         2},
        {"loc",
         "Переходы",
         "Переходы в соседние локации и инстансы",
         "button_links_locations",
         {"location", "instance", "clanhall", "sea"},
         2},
        {"houses", "Объекты", "Объекты на локации", "button_links_objects", {"store"}, 3},
    };
    return rows;
}

// One icon at a time through the node's visibility: the button's row keeps
// a single icon's room, and the icon shown stands at the same place.
void showIf(std::shared_ptr<GUISprite> const& icon, bool shown) {
    // Tolerates a missing sprite, so refreshState can run before init_construct has made the
    // icons.
    if (icon) icon->setIsVisible(shown);
}

} // namespace

// ---- GUIAreaLinksButton ----

GUIAreaLinksButton::GUIAreaLinksButton(std::string icon, std::string title)
    : iconName_(std::move(icon)), titleText_(std::move(title)) {}

GUIAreaLinksButton::~GUIAreaLinksButton() = default;

void GUIAreaLinksButton::init_construct() {
    GUIFrame::init_construct();
    tileset_ = addTileset(
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/general/buttons/btn_green_"));
    // Only the height is set, from the skin; auto width takes the rest from the icon and title.
    setWidthAndHeight(0, tileset_ ? tileset_->getTilesetHeight() : 0);
    setLayout(LayoutRow, 0);
    setIsAutoWidth(true);
    setClientMargin(int(XY(24)), 0, int(XY(24)), 0);
    std::string const icons = "static/data/gui/icons/icon_" + iconName_;
    activeIcon_ = GUISprite::spriteWithName(icons + "_active.png");
    // Starts in the state that refreshState gives an untouched, unselected button, so that the two
    // icons are not both visible.
    showIf(activeIcon_, false);
    addWidget(activeIcon_);
    inactiveIcon_ = GUISprite::spriteWithName(icons + "_inactive.png");
    addWidget(inactiveIcon_);
    title_ = GUILabel::labelWithString(titleText_, "static/data/font/large.fnt", 0, 0, false);
    title_->setColor(Gui::Default::Color("lightGreen"));
    addWidget(title_);
    pointer_ = ActionPointer::actionPointer(ActionPointer::Down, XY(2));
    pointer_->setPosition(getWidth() / 2, getHeight(), AnchorCenterX | AnchorBottom);
    pointer_->setIsHidden(true);
    pointer_->setIsPined(true);
    // The pointer reports its pushes to this button, whose onWidgetAction passes them on.
    pointer_->setDelegate(this, 0);
    addWidget(pointer_);
}

// Derives the whole look from the current flags, so every setter that changes one of them calls
// it. Disabled is tested first: a button both selected and disabled shows grey 128 with the
// inactive icon.
void GUIAreaLinksButton::refreshState() {
    bool active = false;
    engine::Color3B colour{255, 255, 255};
    if (!getIsEnabled()) {
        colour = {128, 128, 128};
    } else if (getIsTouched() || getIsSelected()) {
        active = true;
        colour = {196, 196, 196};
    }
    showIf(activeIcon_, active);
    showIf(inactiveIcon_, !active);
    if (tileset_) tileset_->setColor(colour);
    if (!pointer_) return;
    // The button takes its width from its title: the pointer follows it.
    pointer_->setPosition(getWidth() / 2, getHeight(), AnchorCenterX | AnchorBottom);
    // The pointer shows only while there is a highlight and the button is not selected, so it goes
    // away once its panel is open. A disabled button still shows it.
    if (!hilight_.empty() && !getIsSelected()) {
        pointer_->setIsHidden(false);
        pointer_->setIcon(hilight_);
        pointer_->playAnim();
    } else {
        pointer_->setIsHidden(true);
        pointer_->stopAnim();
    }
}

void GUIAreaLinksButton::setHilight(std::string const& icon) {
    hilight_ = icon;
    // The pulse in clientUpdate may have left the icon half faded, and it stops with the
    // highlight, so full opacity has to be put back here.
    if (hilight_.empty() && inactiveIcon_) inactiveIcon_->setOpacity(255);
    refreshState();
}

// Zero or a negative value enables the button at once. A new call replaces the time still running
// instead of adding to it.
void GUIAreaLinksButton::setDisableTimeout(double seconds) {
    timeout_ = seconds;
    setIsEnabled(!(seconds > 0));
}

void GUIAreaLinksButton::clientUpdate(float dt) {
    // Only a timed disabling ends here. A button switched off through setIsEnabled(false) has
    // timeout_ at 0 and stays off until someone enables it.
    if (!getIsEnabled() && timeout_ > 0) {
        timeout_ -= dt;
        if (timeout_ <= 0) {
            timeout_ = 0;
            setIsEnabled(true);
            if (GUIFrame* parent = getParentFrame())
                parent->addWidgetAction(this_widget(), getEvent(), kUserInfo, {});
        }
    }
    // The pulse moves only while the inactive icon is on view, so a touched or selected button
    // keeps its active icon steady.
    if (!hilight_.empty() && inactiveIcon_ && inactiveIcon_->getIsVisible())
        inactiveIcon_->setOpacity(pulse_.step(dt));
    GUIFrame::clientUpdate(dt);
}

void GUIAreaLinksButton::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    refreshState();
}

void GUIAreaLinksButton::setIsEnabled(bool enabled) {
    GUIFrame::setIsEnabled(enabled);
    refreshState();
}

void GUIAreaLinksButton::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    refreshState();
}

// Makes a tap on the pointer count as a push on the button itself.
void GUIAreaLinksButton::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam param) {
    if (pointer_ && sender == pointer_.get() && evt == EvtWidgetPush)
        dispatchAction(EvtWidgetPush, param);
}

// ---- GUIAreaLinks ----

// The buttons in the order of buttonRows().
std::shared_ptr<GUIAreaLinksButton> GUIAreaLinks::*const GUIAreaLinks::kSlots[4] = {
    &GUIAreaLinks::npc_, &GUIAreaLinks::ship_, &GUIAreaLinks::location_, &GUIAreaLinks::objects_};

GUIAreaLinks::GUIAreaLinks() = default;

GUIAreaLinks::~GUIAreaLinks() = default;

void GUIAreaLinks::init_construct() {
    GUIFrame::init_construct();
    setModuleName("areaLinks");
    setIsAutoWidth(true);
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setIsTransparent(false);
    auto skin =
        addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/arealinks/loc_back_"));
    if (skin) {
        setClientMargin(skin->getTilesetLeft() * 7 / 8, 0, skin->getTilesetRight() * 7 / 8,
                        int(XY(10)));
        setHeight(skin->getTilesetHeight());
    }
    // kSlots holds pointers to members, so the loop fills npc_, ship_, location_ and objects_ in
    // the order of the rows. Event id 0 has to differ from GUILinksPanel::kRowEventId, which
    // onWidgetAction tests first.
    for (std::size_t i = 0; i < buttonRows().size(); ++i) {
        ButtonRow const& row = buttonRows()[i];
        auto& button = this->*kSlots[i];
        button = GUIAreaLinksButton::areaLinksButton(row.icon, Morvik::translate(row.title));
        button->setDelegate(this, 0);
        button->setTextAlt(Morvik::translate(row.hint), true);
        button->setModuleName(row.module);
        addWidget(button);
    }
    panel_ = GUILinksPanel::linksPanel(this);
    panel_->setIsPined(true);
    panel_->close();
    addWidget(panel_);
    Model::sharedInstance()->addEventListener(kUserInfo, this);
    Model::sharedInstance()->addEventListener(kTargetEventArea, this);
}

// Drops the selection along with the panel. onWidgetAction reads the selected flag as "this panel
// is open", so the two must change together.
void GUIAreaLinks::closeLinks(bool) {
    if (panel_) panel_->close();
    selectWidget(nullptr);
}

// Finds the button's row by comparing addresses; a button that is not on the bar does nothing.
void GUIAreaLinks::openFor_(GUIAreaLinksButton& button) {
    for (std::size_t i = 0; i < buttonRows().size(); ++i) {
        if ((this->*kSlots[i]).get() != &button) continue;
        ButtonRow const& row = buttonRows()[i];
        selectWidget(&button);
        // Places the panel over its button by quarters of the bar: at a width of 800, npc stands
        // at 200, ships and locations both at 400 and objects at 600.
        panel_->setPosition(getWidth() * row.xNumerator / 4, getHeight() - int(XY(8)),
                            AnchorCenterX | AnchorBottom);
        panel_->openWithFilter(row.filter);
        closeWindows();
        return;
    }
}

// This and the three methods below dereference a button, so init_construct must have run first.
void GUIAreaLinks::openAreaLinks() {
    openFor_(*location_);
}
void GUIAreaLinks::openShips() {
    openFor_(*ship_);
}
void GUIAreaLinks::openNpcLinks() {
    openFor_(*npc_);
}
void GUIAreaLinks::openObjLinks() {
    openFor_(*objects_);
}

void GUIAreaLinks::closeWindows() {
    if (auto gui = World::sharedInstance().gui()) {
        // A null exception spares none of these windows, so the links panel does not open beneath
        // one.
        gui->closeAutoWidgetsExcept(nullptr);
        gui->closeStayAloneWidgetsExcept(nullptr);
    }
    scheduleCloseModule("taskWindow");
    scheduleCloseModule("npcDialog");
}

void GUIAreaLinks::hilightButton(std::map<std::string, std::string> const& arrows) {
    // Clears all four first, because the loop below sets only the groups it finds and old
    // highlights would otherwise remain.
    for (auto* button : {npc_.get(), ship_.get(), location_.get(), objects_.get()})
        button->setHilight("");
    // A target event area takes precedence: the location button gets the move icon and the arrows
    // passed in are ignored.
    if (World::sharedInstance().user().getTargetEventAreaId() != 0) {
        location_->setHilight("static/data/gui/follow/moveActionIcon.png");
        return;
    }
    // The map runs in key order, so with both "instance" and "location" present the location icon
    // is set last and stays. Groups without a branch, such as "ship", highlight nothing.
    for (auto const& [group, icon] : arrows) {
        if (group == "location" || group == "instance")
            location_->setHilight(icon);
        else if (group == "npc")
            npc_->setHilight(icon);
        else if (group == "store")
            objects_->setHilight(icon);
    }
}

// The panel has to take in the task before its arrows are read, or the highlights would show the
// previous state. refreshGoal keeps the same order.
void GUIAreaLinks::refreshTask(int taskId) {
    closeLinks(false);
    panel_->refreshTask(taskId);
    hilightButton(panel_->getArrowsMap());
}

void GUIAreaLinks::refreshGoal(int goalId) {
    closeLinks(false);
    panel_->refreshGoal(goalId);
    hilightButton(panel_->getArrowsMap());
}

void GUIAreaLinks::onRefreshLinks() {
    closeLinks(false);
    if (!panel_) return;
    hilightButton(panel_->getArrowsMap());
    // Without links, objects and npc are greyed out, while ships vanish from the bar. The enabled
    // state of ship_ and location_ is left alone, so a timeout from disableLocationButton keeps
    // running.
    objects_->setIsEnabled(panel_->getLinksCount("store") > 0);
    npc_->setIsEnabled(panel_->getLinksCount("npc") > 0);
    // Invites count as well: no ships and one invite still show the button.
    ship_->setIsVisible(panel_->getLinksCount("ship") + panel_->getLinksCount("shipInvite") > 0);
}

void GUIAreaLinks::disableLocationButton(int seconds) {
    // Ships are a way to travel too, so both buttons are locked for the same time.
    for (auto* button : {location_.get(), ship_.get()}) button->setDisableTimeout(seconds);
}

bool GUIAreaLinks::isLinksHit(engine::Point const& point) {
    return panel_ && panel_->isTouchContent(point);
}

// Either event causes a full refresh, which also closes a panel that is open at that moment.
void GUIAreaLinks::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kUserInfo || evt == kTargetEventArea) onRefreshLinks();
    GUIFrame::onEvent(evt, sender, data);
}

// Chooses the action by the link's group. Boarding works without a GUI, while the dialog, the
// alert and area links are dropped if there is none.
void GUIAreaLinks::onRow_(GUILinkButton& row) {
    auto gui = World::sharedInstance().gui();
    std::string const& group = row.getGroup();
    DockVO const& dock = World::sharedInstance().user().getDock();
    if (group == "clanhall") {
        if (gui) gui->openTeleportDialog(row.getId(), 0, BaseUser());
    } else if (group == "ship") {
        ShipVO const* ship = dock.getShipById(row.getStringData());
        // Only a ship that is found and busy is stopped here; one the dock does not know goes on
        // to boardShip. The title is escaped so that its characters are not read as markup in the
        // alert.
        if (ship && ship->getBusy()) {
            if (gui)
                gui->showAlert(Utils::escapeMarkup(ship->getTitle()),
                               Morvik::translate("Корабль занят"), {}, false, true, {});
        } else {
            dock.boardShip(row.getStringData());
        }
    } else if (group == "shipInvite") {
        dock.boardShip(row.getStringData());
    } else if (gui) {
        // The remaining groups go to the current area and do nothing when the main area is not a
        // GUIArea.
        if (auto* area = dynamic_cast<GUIArea*>(gui->getMainArea().get()))
            area->processAreaLink(row.getId(), core::Amf());
    }
}

void GUIAreaLinks::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    if (eventId == GUILinksPanel::kRowEventId) {
        // The row is handled before the panel closes, so its group and id are read while it is
        // still on view. The panel closes whatever the outcome.
        if (auto* row = dynamic_cast<GUILinkButton*>(sender)) onRow_(*row);
        closeLinks(false);
        return;
    }
    for (auto* button : {npc_.get(), ship_.get(), location_.get(), objects_.get()}) {
        if (sender != button) continue;
        // A second push on the selected button closes the panel, while a push on another one moves
        // selection and panel straight over to it.
        if (button->getIsSelected())
            closeLinks(true);
        else
            openFor_(*button);
        return;
    }
}
