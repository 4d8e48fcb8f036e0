// GUIShipBusyPanel. GL thread.
#include "gui/windows/ships/GUIShipBusyPanel.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Tileset.h"
#include "gui/windows/ships/SeaDockKit.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"

#include <cmath>

namespace SeaDock = Gui::SeaDock;

// Runs the countdown of a ship's timed state and offers to end that state early. setData stores
// the ship id, picks the caption by state and forces a first updateTimer; clientUpdate then
// repeats it while the panel is visible, and at zero the panel clears and closes itself. The ship
// is looked up again by id at each use, so no ship pointer is kept between calls. A press travels
// through onWidgetAction to onSpeedUp_, which raises an alert, and the request goes out only from
// that alert's confirming button.
std::shared_ptr<GUIShipBusyPanel> GUIShipBusyPanel::shipBusyPanel(int width) {
    return Morvik::create<GUIShipBusyPanel>(width);
}

GUIShipBusyPanel::GUIShipBusyPanel(int width) : width_(width) {}

void GUIShipBusyPanel::init_construct() {
    GUIFrame::init_construct();
    setWidth(width_);
    char const* const font = "static/data/font/normal_gradient.fnt";
    speedUpButton_ = GUIFrameButton::buttonEmpty();
    speedUpButton_->setDelegate(this, 0);
    timerLabel_ = GUILabel::labelWithString("", font, 0, 0, false);
    titleLabel_ = GUILabel::labelWithString("", font, 0, 0, false);
    // A column stacks the first child lowest: title, timer, button from the top.
    addWidget(speedUpButton_);
    addWidget(timerLabel_);
    addWidget(titleLabel_);
    int const m = int(XY(8));
    setClientMargin(m, m, m, m);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(4)));
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8)) {
        skin->setColor({128, 0, 0});
        skin->setOpacity(128, true);
        addTileset(skin);
    }
    // Closed until a ship is set.
    clearData();
}

void GUIShipBusyPanel::setData(std::string const& shipId) {
    // Must come before open() and the new id, because it closes the panel and wipes shipId_. It
    // also hides the button a previous ship may have left visible.
    clearData();
    open();
    shipId_ = shipId;
    ShipVO const* ship = SeaDock::findShip(shipId_);
    if (!ship || !ship->getBusy()) return;
    if (ship->getConstructing()) {
        titleLabel_->setString(Morvik::translate("Строительство закончится через"));
        speedUpButton_->setIsVisible(true);
    } else if (ship->getRepairing()) {
        titleLabel_->setString(Morvik::translate("Ремонт закончится через"));
        speedUpButton_->setIsVisible(true);
    } else if (ship->getSailing()) {
        // A voyage gets a caption but no button: clearData hid it and only the two branches above
        // show it.
        titleLabel_->setString(Morvik::translate("Плавание закончится через"));
    }
    // Forced because clearData left lastRemaining_ at 0: with 0.5 s to go the difference is below
    // 1, and an unforced call would return with the timer blank.
    updateTimer(true);
}

void GUIShipBusyPanel::clearData() {
    close();
    speedUpButton_->setIsVisible(false);
    titleLabel_->setString("");
    timerLabel_->setString("");
    lastRemaining_ = 0;
    shipId_.clear();
}

void GUIShipBusyPanel::updateTimer(bool force) {
    ShipVO const* ship = SeaDock::findShip(shipId_);
    if (!ship) return;
    double const remaining = ship->getRemainingTime();
    // After a redraw at 61.4, a value of 60.9 is skipped (0.5 apart) and 60.3 is drawn (1.1
    // apart). Zero or less passes at once, so the panel closes without waiting for a full second
    // of change.
    if (!force && std::abs(remaining - lastRemaining_) < 1 && remaining > 0) return;
    lastRemaining_ = remaining;
    if (remaining <= 0) {
        clearData();
        return;
    }
    // The unit names in full: the panel has the room the short forms save.
    std::string text = Utils::secondsToStr(Utils::toIntClamped(remaining), false, 2);
    if (ship->getPauseTime() > 0)
        text = Utils::withBlank(std::move(text), Morvik::translate(" (Приостановлено)"));
    timerLabel_->setString(text);
    // The price is read again at each redraw, so it stays in step with the time shown; a hidden
    // button is left alone.
    if (speedUpButton_->getIsVisible())
        speedUpButton_->initWithMoney("Green", Morvik::translate("Ускорить"), true,
                                      ship->speedUpPrice(), true);
    updateLayout();
}

void GUIShipBusyPanel::clientUpdate(float dt) {
    if (getIsVisible()) updateTimer(false);
    GUIFrame::clientUpdate(dt);
}

// The checks run in order and the first that fails supplies the text: ship away from the dock,
// missing clan right, too little money. A balance equal to the price is enough: at a price of 30,
// 30 leads to the question and 29 to the bank button.
void GUIShipBusyPanel::onSpeedUp_() {
    ShipVO const* ship = SeaDock::findShip(shipId_);
    if (!ship) return;
    std::string const refused = Morvik::translate("Ускорение невозможно.") + " ";
    std::string text;
    std::list<GUIAlertButtonWithTag> buttons;
    if (!ship->getInDock()) {
        text = refused + Morvik::translate("Корабля нет на верфи.");
        buttons = {SeaDock::closeButton()};
    } else if (!SeaDock::player().getClanAccess("shipwright")) {
        text = refused + Morvik::translate("У Вас недостаточно прав.");
        buttons = {SeaDock::closeButton()};
    } else if (SeaDock::player().getReal() < ship->speedUpPrice()) {
        text = Morvik::translate("У Вас недостаточно денег для ускорения действия.");
        buttons = {SeaDock::bankButton()};
    } else {
        text = Morvik::translate(
            "Уверены, что хотите ускорить действие? Вы потратите свои собственные деньги.");
        // Captured by value, since the answer comes later, when the panel may have run out,
        // cleared shipId_ or taken another ship.
        std::string const shipId = shipId_;
        buttons = {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green", 0, boost::none,
                                         [shipId] { SeaDock::dock().speedUpShip(shipId); }),
                   GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red", 0)};
    }
    SeaDock::showAlert(Morvik::translate("Ускорить"), text, buttons);
}

void GUIShipBusyPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && sender == speedUpButton_.get()) onSpeedUp_();
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}
