// GUIAmmoPanel: the ship's ammunition panel.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "battle/sea/GUIAmmoPanelMode.h"
#include "gui/windows/Placeholder.h"

#include <memory>

class GUIAmmoPanel : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIAmmoPanel> ammoPanel() { return Morvik::create<GUIAmmoPanel>(); }
    GUIAmmoPanel() : PlaceholderPanel("ammoPanel", "GUIAmmoPanel") {}
    void openWithData(int part, GUIAmmoPanelMode mode) { record_("openWithData", part, mode); }
};
