// GUIEnchants: the enchantment window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/records/ItemRecords.h"

#include <memory>

class GUIEnchants : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIEnchants> enchantsWindow() { return Morvik::create<GUIEnchants>(); }
    GUIEnchants() : PlaceholderWindow("enchants", "GUIEnchants", WithTitle) {}
    void openWithItemInfo(ItemData const& item) { record_("openWithItemInfo", item); }
    void confirmRemove() { record_("confirmRemove"); }
    void addEnchant(int id) { record_("addEnchant", id); }
    void removeEnchant(int id, bool flag, int count) { record_("removeEnchant", id, flag, count); }
};
