// GUIShipTopPanel and GUIUpgradeShipPage. GL thread.
#include "gui/windows/ships/GUIUpgradeShipPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/ships/GUIShipBuffs.h"
#include "gui/windows/ships/GUIShipBusyPanel.h"
#include "gui/windows/ships/GUIShipEquipmentPanel.h"
#include "gui/windows/ships/SeaDockKit.h"
#include "gui/windows/ships/SeadDockMode.h"
#include "templates/SeaportSettings.h"
#include "templates/ShipTemplates.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace SeaDock = Gui::SeaDock;

namespace {

// Shows one ship of the dock with its condition, cargo, buffs and equipment, and starts its
// upgrade, repair or summoning. The page's setData looks the ship up, swaps the prompt for the
// content and hands the id on to both panels; its clearData undoes this and also runs first in
// every setData and on closing. The top panel keeps only the ship's id and finds the ship again
// for each refresh and each push, so it holds no pointer that could go stale. Its upgrade and
// repair buttons are merely dimmed when unavailable: a push still arrives and is answered with the
// reason.
constexpr std::initializer_list<Evt> kTopPanelEvents = {
    SeaDock::kEvtShipData, SeaDock::kEvtShipState, SeaDock::kEvtShipItemOn,
    SeaDock::kEvtShipItemOff};

SeaportSettings const& dockSeaport() {
    return World::sharedInstance().getSeaportSettings();
}

// Compares the area the player is in now with the one area the seaport settings name as the
// dock's.
bool atDockArea() {
    return SeaDock::player().getAreaId() == dockSeaport().get<"dockArea">();
}

} // namespace

// ---- GUIShipTopPanel ----

std::shared_ptr<GUIShipTopPanel> GUIShipTopPanel::shipTopPanel(int width) {
    return Morvik::create<GUIShipTopPanel>(width);
}

GUIShipTopPanel::GUIShipTopPanel(int width) : width_(width) {}

GUIShipTopPanel::~GUIShipTopPanel() {
    // Unregisters here as well, since the panel can be destroyed without a clearData before it.
    SeaDock::listenTo(this, kTopPanelEvents, false);
}

void GUIShipTopPanel::init_construct() {
    GUIFrame::init_construct();
    // The width and the margins come first, because the row below is sized from getClientWidth().
    setWidth(width_);
    int const m = int(XY(8));
    setClientMargin(m, m, m, m);
    setLayout(LayoutColumn, int(XY(8)));
    setIsAutoHeight(true);

    cargoLabel_ = GUILabel::labelWithString(Morvik::translate("Сидиана на корабле"),
                                            "static/data/font/normal_outlined.fnt", 0, 0, true);

    auto row = GUIFrame::frame(getClientWidth(), 0);
    row->setIsAutoHeight(true);
    row->setLayout(LayoutRow, int(XY(8)));
    upgradeButton_ =
        GUISpriteButton::buttonWithName("static/data/gui/seadock/shipUpgradeButton.png");
    repairButton_ = GUISpriteButton::buttonWithName("static/data/gui/seadock/shipRepairButton.png");
    for (auto const& button : {upgradeButton_, repairButton_}) {
        button->setImageScale(1.5f);
        button->setDelegate(this, 0);
    }
    // The plate takes what the two buttons and the two gaps leave of the row: with a client width
    // of 600, buttons of 90 and gaps of 8, that is 600 - 196 = 404. A row too narrow for the
    // buttons gives 0 instead of a negative width.
    int const plateWidth = std::max(0, row->getClientWidth() -
                                           (upgradeButton_->getWidth() + repairButton_->getWidth() +
                                            2 * row->getLayoutSpace()));
    auto plate = GUIFrame::frame(plateWidth, upgradeButton_->getHeight());
    plate->setLayout(LayoutColumn, int(XY(4)));
    plate->setClientMargin(m, m, m, m);
    plate->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8)) {
        skin->setColor({0, 0, 0});
        skin->setOpacity(128, true);
        plate->addTileset(skin);
    }
    stateLabel_ = GUILabel::labelWithString(Morvik::translate("Состояние"),
                                            "static/data/font/normal.fnt", 0, 0, true);
    stateLabel_->setColor(Gui::Default::Color("lightGreen"));
    durabilityBar_ = SeaDock::durabilityBar(plate->getClientWidth());
    plate->addWidget(stateLabel_);
    plate->addWidget(durabilityBar_);
    row->addWidget(upgradeButton_);
    row->addWidget(plate);
    row->addWidget(repairButton_);

    // The busy and buffs panels reuse the plate's width, so all three are equally wide.
    busyPanel_ = GUIShipBusyPanel::shipBusyPanel(plateWidth);
    buffsPanel_ = GUIShipBuffsPanel::shipBuffsPanel(plateWidth, 64);
    // Made without text or price; refresh fills it in when the ship can be summoned, and it stays
    // hidden until then.
    summonButton_ = GUIFrameButton::buttonEmpty();
    summonButton_->setDelegate(this, 0);
    summonButton_->setIsVisible(false);
    // A column stacks the first child lowest and skips hidden ones: from the
    // top cargo, row, busy panel, buffs, summon.
    addWidget(summonButton_);
    addWidget(buffsPanel_);
    addWidget(busyPanel_);
    addWidget(row);
    addWidget(cargoLabel_);
}

void GUIShipTopPanel::setData(std::string const& shipId) {
    // Drops the previous ship and its registration first, so that a second setData does not listen
    // twice.
    clearData();
    shipId_ = shipId;
    refresh();
    // Registers even when refresh found no ship: a later event about this id then runs refresh
    // again and fills the panel.
    SeaDock::listenTo(this, kTopPanelEvents, true);
}

void GUIShipTopPanel::clearData() {
    // The cargo, condition and durability widgets keep their last contents, as only the next
    // successful refresh writes them. The page hides the whole content meanwhile.
    shipId_.clear();
    buffsPanel_->clearData();
    busyPanel_->clearData();
    summonButton_->setIsVisible(false);
    SeaDock::listenTo(this, kTopPanelEvents, false);
}

void GUIShipTopPanel::refresh() {
    ShipVO const* ship = SeaDock::findShip(shipId_);
    // With an unknown ship or template, everything stays as it was last shown.
    if (!ship || !World::sharedInstance().getShipTplById(ship->getShipTplId())) return;
    durabilityBar_->setProgress(SeaDock::durabilityPercent(*ship), false);
    stateLabel_->setString(SeaDock::durabilityText(*ship));
    bool const work = getShipWorkAvailable(ship);
    // Opacity is only a hint and does not block the push; onWidgetAction checks the conditions
    // again through the button's reason text.
    repairButton_->setOpacity(work && ship->getDurability() < ship->getMaxDurability()
                                  ? SeaDock::kEnabledOpacity
                                  : SeaDock::kDisabledOpacity);
    upgradeButton_->setOpacity(work && ship->getNextShipTplId() != 0 ? SeaDock::kEnabledOpacity
                                                                     : SeaDock::kDisabledOpacity);
    busyPanel_->setData(shipId_);
    bool const summon = ship->canBeSummoned();
    summonButton_->setIsVisible(summon);
    // The button is set up anew at each refresh in which it is shown, so it carries the current
    // price from the settings.
    if (summon)
        summonButton_->initWithMoney("Green", Morvik::translate("Призвать"), true,
                                     dockSeaport().get<"summonPrice">(), false);
    buffsPanel_->setData(shipId_);
    onShipItemChange(ship);
    // Comes last, because the summon button may just have appeared or vanished and the column
    // leaves no room for hidden children.
    updateLayout();
}

void GUIShipTopPanel::onShipItemChange(ShipVO const* ship) {
    if (!ship) return;
    cargoLabel_->setString(Morvik::translate("Сидиана на корабле") + ": " +
                           std::to_string(ship->getHolderFullness()) + "/" +
                           std::to_string(ship->getCarryingCapacity()));
    // Only an overloaded ship turns red: 100/100 is still green, 101/100 is not.
    cargoLabel_->setColor(Gui::Default::Color(
        ship->getHolderFullness() > ship->getCarryingCapacity() ? "redred" : "lightGreen"));
}

bool GUIShipTopPanel::getShipWorkAvailable(ShipVO const* ship) const {
    if (!ship || ship->getBusy()) return false;
    // All four must hold: the player is in the dock's area, the ship lies in the dock, the dock
    // itself is free, and the clan grants the player "shipwright" access. A missing or busy ship
    // has already been ruled out above.
    return atDockArea() && ship->getInDock() && !SeaDock::dock().getBusy() &&
           SeaDock::player().getClanAccess("shipwright");
}

std::string GUIShipTopPanel::getShipBusyReason(std::string const& stateName) const {
    if (stateName == "Constructing") return Morvik::translate("Корабль строится");
    if (stateName == "Repairing") return Morvik::translate("Корабль ремонтируется");
    if (stateName == "Sailing") return Morvik::translate("Корабль в море");
    // Any other state name falls back to the general "ship is busy" text, so a new state needs no
    // change here to give a sensible message.
    return Morvik::translate("Корабль занят");
}

// An empty result means that none of the shared obstacles applies. The tests run in a fixed order
// and the first hit wins, so with both dock and ship busy the player reads about the dock.
std::string GUIShipTopPanel::getSharedDisabledReasons(std::string const& prefix,
                                                      ShipVO const* ship) const {
    if (!ship) return Morvik::translate("Корабль не выбран.");
    // A dock id of 0 stands for no dock at this location; this text goes out without the prefix.
    if (SeaDock::dock().getId() == 0)
        return Morvik::translate("Причал отсутствует на этой локации.");
    if (SeaDock::dock().getBusy()) return prefix + " " + Morvik::translate("Причал занят.");
    if (ship->getBusy()) return prefix + " " + getShipBusyReason(ship->getStringState());
    if (ship->getInDock() && SeaDock::player().getClanAccess("shipwright")) return {};
    // Reached only without the "shipwright" access, since the line above has already returned for
    // a docked ship with it.
    if (ship->getInDock()) return prefix + " " + Morvik::translate("У Вас недостаточно прав.");
    return prefix + " " + Morvik::translate("Корабль не у причала.");
}

std::string GUIShipTopPanel::getUpgradeButtonAlt(ShipVO const* ship) const {
    std::string reason = getSharedDisabledReasons(Morvik::translate("Улучшение невозможно."), ship);
    // This also covers a null ship, for which the shared reasons are never empty, so the code
    // below may use the pointer.
    if (!reason.empty()) return reason;
    // A next template id of 0 marks the end of the upgrade line; refresh dims the button by the
    // same test.
    if (ship->getNextShipTplId() == 0)
        return Morvik::translate("Корабль нельзя улучшить. Это лучший корабль в своей категории.");
    if (!atDockArea())
        return Morvik::translate("Корабль нельзя улучшить. Вы находитесь не на той локации.");
    return {};
}

std::string GUIShipTopPanel::getRepairButtonAlt(ShipVO const* ship) const {
    std::string reason = getSharedDisabledReasons(Morvik::translate("Починка невозможна."), ship);
    if (!reason.empty()) return reason;
    // Durability equal to the maximum already counts as whole, which matches the strict comparison
    // in refresh.
    if (ship->getDurability() >= ship->getMaxDurability())
        return Morvik::translate("Корабль не нуждается в починке.");
    return {};
}

void GUIShipTopPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Events about other ships are ignored, yet the base class receives every event, whether it
    // was handled here or not.
    if ((evt == SeaDock::kEvtShipData || evt == SeaDock::kEvtShipState ||
         evt == SeaDock::kEvtShipItemOn || evt == SeaDock::kEvtShipItemOff) &&
        SeaDock::isAboutShip(data, shipId_))
        refresh();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIShipTopPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The ship is looked up only for a push. For any other action, or when the ship has gone, the
    // pointer is null, all three branches are skipped and just the base class acts.
    ShipVO const* ship = evt == EvtWidgetPush ? SeaDock::findShip(shipId_) : nullptr;
    if (ship && sender == upgradeButton_.get()) {
        // An empty reason is the go-ahead. The upgrade is not carried out here: the scheduled
        // event asks for the dock's Create mode and passes the id of the ship to upgrade.
        std::string const reason = getUpgradeButtonAlt(ship);
        if (!reason.empty())
            SeaDock::showAlert(Morvik::translate("Верфь"), reason, {});
        else
            Model::sharedInstance()->scheduleEvent(
                SeaDock::kEvtDockMode,
                {{"mode", SeadDockMode::Create}, {"upgradeShipId", shipId_}});
    } else if (ship && sender == repairButton_.get()) {
        std::string const reason = getRepairButtonAlt(ship);
        if (!reason.empty())
            SeaDock::showAlert(Morvik::translate("Верфь"), reason, {});
        else
            WindowsScreenPort::currentOrNone()->showShipRepairWindow(shipId_);
    } else if (ship && sender == summonButton_.get() && ship->canBeSummoned()) {
        // Having exactly the price is enough. With less, the alert offers the bank button and
        // nothing is requested. That the ship can be summoned was tested again just above, since
        // it may have changed after the button was shown.
        if (SeaDock::player().getMoney() >= dockSeaport().get<"summonPrice">())
            SeaDock::dock().summonShip(ship->getId());
        else
            SeaDock::showAlert(Morvik::translate("Призыв корабля"),
                               Morvik::translate("У Вас недостаточно денег для призыва корабля."),
                               {SeaDock::bankButton()});
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

// ---- GUIUpgradeShipPage ----

std::shared_ptr<GUIUpgradeShipPage> GUIUpgradeShipPage::upgradeShipPage(int width, int height,
                                                                        bool cellsFlag) {
    return Morvik::create<GUIUpgradeShipPage>(width, height, cellsFlag);
}

GUIUpgradeShipPage::GUIUpgradeShipPage(int width, int height, bool cellsFlag)
    : width_(width), height_(height), cellsFlag_(cellsFlag) {}

void GUIUpgradeShipPage::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    setClientMargin(0, int(XY(2)), int(XY(8)), 0);
    prompt_ = GUILabel::labelWithString(Morvik::translate("Выберите корабль"),
                                        "static/data/font/normal.fnt", 0, 1, true);
    prompt_->setColor(Gui::Default::Color("title"));
    prompt_->setPosition(width_ / 2, height_ / 2, AnchorCenterX | AnchorCenterY);
    addWidget(prompt_);

    // Takes the page's client size and corner, so the page's margins stay free around it.
    content_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    content_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    content_->setIsVisible(false);
    // The background is scaled to cover the content and usually sticks out on one axis; clipping
    // cuts off the excess.
    content_->setIsClipChildren(true, true);

    background_ = GUILazySprite::lazySprite("", 0);
    background_->setPosition(content_->getWidth() / 2, content_->getHeight() / 2,
                             AnchorCenterX | AnchorCenterY);
    // Stays hidden until its picture is there, because updateBack cannot scale it without the
    // sprite's size. The image event registered next triggers that.
    background_->setIsVisible(false);
    background_->addEventListener(EvtSpriteImageSet, this);
    content_->addWidget(background_);

    topPanel_ = GUIShipTopPanel::shipTopPanel(content_->getClientWidth());
    topPanel_->setPosition(content_->getWidth() / 2, content_->getHeight(),
                           AnchorCenterX | AnchorTop);
    content_->addWidget(topPanel_);

    equipment_ = GUIShipEquipmentPanel::shipEquipmentPanel(content_->getClientWidth(), cellsFlag_);
    equipment_->setPosition(content_->getWidth() / 2, content_->getClientBottom() + int(XY(16)),
                            AnchorCenterX | AnchorBottom);
    content_->addWidget(equipment_);
    addWidget(content_);
}

void GUIUpgradeShipPage::setData(std::string const& shipId) {
    // Brings the page back to the prompt first, so the early return for an unknown ship or
    // template leaves a consistent empty page.
    clearData();
    shipId_ = shipId;
    ShipVO const* ship = SeaDock::findShip(shipId_);
    ShipTpl const* tpl =
        ship ? World::sharedInstance().getShipTplById(ship->getShipTplId()) : nullptr;
    if (!tpl) return;
    prompt_->setIsVisible(false);
    content_->setIsVisible(true);
    // Only starts the picture; updateBack shows it once EvtSpriteImageSet arrives, and the panels
    // are filled without waiting for it.
    background_->loadImage(tpl->get<"backPictureMobile">(), 0);
    topPanel_->setData(shipId_);
    equipment_->setData(shipId_);
}

void GUIUpgradeShipPage::clearData() {
    prompt_->setIsVisible(true);
    content_->setIsVisible(false);
    // Also ends the top panel's listening, so ship events no longer refresh it while no ship is
    // shown.
    topPanel_->clearData();
    equipment_->clearData();
    background_->loadImage("", 0);
    // Keeps the last ship's picture from showing under the next one until the new image has been
    // set and scaled.
    background_->setIsVisible(false);
}

void GUIUpgradeShipPage::updateBack() {
    if (!background_ || !content_) return;
    float const w = background_->getSpriteWidth(), h = background_->getSpriteHeight();
    // Guards the divisions below against a sprite without a size; written with a negation so that
    // a NaN is turned away too.
    if (!(w > 0) || !(h > 0)) return;
    // The larger of the two ratios covers the whole content without distortion. For a content of
    // 800 by 600 and a picture of 400 by 400 they are 2 and 1.5; a scale of 2 gives 800 by 800,
    // and 200 of the height is clipped.
    background_->setSpriteScale(
        std::max(float(content_->getWidth()) / w, float(content_->getHeight()) / h));
    background_->setIsVisible(true);
}

void GUIUpgradeShipPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtSpriteImageSet && sender == background_.get()) updateBack();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIUpgradeShipPage::onClose() {
    GUIFrame::onClose();
    // A closed page holds no ship, so it needs a new setData before it shows one again.
    clearData();
}
