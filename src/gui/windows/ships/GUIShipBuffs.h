// GUIShipBuffs: the ship's effects.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIShipBuffs : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIShipBuffs> shipBuffs() { return Morvik::create<GUIShipBuffs>(); }
    GUIShipBuffs() : PlaceholderWindow("shipBuffsWindow", "GUIShipBuffs", WithTitle) {}
};
