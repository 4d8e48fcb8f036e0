// GUILootPopup: the popup of loot just received.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUILootPopup : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUILootPopup> create() { return Morvik::create<GUILootPopup>(); }
    GUILootPopup() : PlaceholderWindow("lootPopup", "GUILootPopup", WithTitle) {}
};
