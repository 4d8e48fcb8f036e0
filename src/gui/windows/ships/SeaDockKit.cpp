// The sea dock panels' shared helpers. GL thread.
#include "gui/windows/ships/SeaDockKit.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Tileset.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Gui::SeaDock {

UserVO& player() {
    return World::sharedInstance().user();
}

DockVO& dock() {
    return player().getDock();
}

// The empty id is answered before the dock is asked, so a panel that shows no ship can call this
// freely and only has to test for null.
ShipVO* findShip(std::string const& shipId) {
    return shipId.empty() ? nullptr : dock().getShipById(shipId);
}

// A payload without "shipId" reads as the empty string, so without the first test a panel showing
// no ship would match it: empty would equal empty.
bool isAboutShip(EventData const& data, std::string const& shipId) {
    return !shipId.empty() && getEventData<std::string>(data, "shipId", std::string()) == shipId;
}

// The same call with on = false undoes the registration, event by event. Pass the same list both
// times, since an event left out of the second call keeps its listener on Model.
void listenTo(EventListener* listener, std::initializer_list<Evt> events, bool on) {
    auto const& model = Model::sharedInstance();
    for (Evt evt : events) {
        if (on)
            model->addEventListener(evt, listener);
        else
            model->removeEventListener(evt, listener);
    }
}

int durabilityPercent(ShipVO const& ship) {
    int const max = ship.getMaxDurability();
    // Multiplying first keeps the fraction that integer division would drop: 12 of 40 gives 1200 /
    // 40 = 30, whereas 12 / 40 is already 0. The product is long long so that a large durability
    // cannot overflow int. The result is cut, not rounded, so 399 of 400 shows 99.
    return max == 0 ? 0 : int(static_cast<long long>(ship.getDurability()) * 100 / max);
}

std::string durabilityText(ShipVO const& ship) {
    return Morvik::translate("Состояние") + ": " + std::to_string(ship.getDurability()) + "/" +
           std::to_string(ship.getMaxDurability());
}

std::shared_ptr<GUIProgressBar> durabilityBar(int width) {
    char const* const pattern = "static/data/gui/tilesets/progressbars/progressBarPanel";
    auto back = Tileset::tilesetWithPattern(0, pattern, 8);
    auto fill = Tileset::tilesetWithPattern(0, pattern, 8);
    auto bar = GUIProgressBar::progressBar(
        engine::Size{float(width), float(back ? back->getTilesetHeight() : 0)});
    // Without the bar's art (none loaded) the bar is drawn without skins.
    if (back) {
        back->setColor({206, 178, 96});
        bar->addTileset(back);
    }
    if (fill) fill->setColor({113, 121, 3});
    bar->setFillTileset(fill);
    return bar;
}

GUIAlertButtonWithTag closeButton() {
    return GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0);
}

GUIAlertButtonWithTag bankButton() {
    return GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63);
}

void showAlert(std::string const& title, std::string const& text,
               std::list<GUIAlertButtonWithTag> const& buttons) {
    // With no current screen the alert is dropped silently, so a caller cannot count on the player
    // having seen it.
    if (auto screen = ScreenPort::current())
        screen->showAlert(title, text, buttons, false, true, {});
}

} // namespace Gui::SeaDock
