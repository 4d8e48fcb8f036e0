// MainGUI's side of the hint popups: the manager it holds, brought to the
// top before each hint, and the portrait panel's health for the portrait
// hints. GL thread.
#include "gui/main/MainGUI.h"

#include "gui/main/MainGuiSlots.h"

int MainGUI::showAltForWidget(GUIWidget* widget, EventData const& altData) {
    auto const& alts = slots_->altManager;
    if (!alts) return 0;
    moveWidgetOnTop(alts.get());
    return alts->showAltForWidget(widget, altData);
}

void MainGUI::hideAltForWidget(int id) {
    if (slots_->altManager) slots_->altManager->hideAltForWidget(id);
}

GUIRoot::Health MainGUI::getPortraitHealth(std::string const& kind) const {
    GUIPersPanel const* panel = slots_->persPanel.get();
    if (!panel) return {};
    if (kind == "userIcon") return {panel->getHP(), panel->getMaxHP()};
    if (kind == "dragonIcon") return {panel->getDragonHP(), panel->getDragonMaxHP()};
    if (kind == "mountIcon") return {panel->getMountHP(), panel->getMountMaxHP()};
    return {};
}
