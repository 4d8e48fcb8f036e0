// GUIEnchants: the enchantment window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else; only fillEnchantsStats,
// which the item information shows, is built. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/records/ItemRecords.h"

#include <memory>

class EnchantsInfo;

class GUIEnchants : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIEnchants> enchantsWindow() { return Morvik::create<GUIEnchants>(); }
    GUIEnchants() : PlaceholderWindow("enchants", "GUIEnchants", WithTitle) {}
    void openWithItemInfo(ItemData const& item) { record_("openWithItemInfo", item); }
    void confirmRemove() { record_("confirmRemove"); }
    void addEnchant(int id) { record_("addEnchant", id); }
    void removeEnchant(int id, bool flag, int count) { record_("removeEnchant", id, flag, count); }
    // Appends one line per enchant slot of the item ("enchants", then
    // "enchants2") with its level, each after the widgets already there; the
    // stat bonuses of the slots are not shown yet. The enchants info and the
    // flags are for the enchanting preview, which is not built.
    static void fillEnchantsStats(GUIFrame& frame, ItemData const& item,
                                  EnchantsInfo const& preview, bool, bool, bool);
};
