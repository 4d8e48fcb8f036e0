#include "gui/main/MainGUI.h"

#include "app/bus/Model.h"
#include "platform/text/IMEDispatcher.h"
#include "world/World.h"

#include <utility>

void MainGUI::install(std::shared_ptr<MainGUI> gui) {
    ScreenPort::install(gui);
    GUIRoot::install(gui);
    World::sharedInstance().setGui(std::move(gui));
}

void MainGUI::showAlert(std::string const& title, std::string const& text,
                        std::list<GUIAlertButtonWithTag> const& buttons, bool keep, bool closable,
                        std::function<void()> const& onClose) {
    shownAlerts_.push_back({title, text, buttons, keep, closable, onClose});
}

void MainGUI::showLoader(std::string const&) {}

void MainGUI::hideLoader() {}

void MainGUI::detachCurrentWithIME() {
    engine::IMEDispatcher::shared().detachCurrent();
}

void MainGUI::resetForLogin() {}

void MainGUI::addMainGuiAction(int action, Evt evt) {
    addWidgetAction(nullptr, action, evt, {});
}

int MainGUI::showAltForWidget(GUIWidget*, EventData const&) {
    // No hint manager yet: no hint is shown.
    return 0;
}

void MainGUI::hideAltForWidget(int) {}

void MainGUI::setState(State state) {
    state_ = state;
    EventData data;
    data["state"] = static_cast<int>(state);
    Model::sharedInstance()->dispatchEvent(EvtGuiState, data);
}
