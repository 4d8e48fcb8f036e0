// GUIEnchants: the enchant window of a bag item, and the enchant summary
// every item screen shows (one block per planned or installed meta with its
// bonuses, inactive metas marked). The window itself is still a placeholder
// that keeps the calls made of it (Gui::Windows::CallRecord). GL thread.
#pragma once

#include "amf/AmfMap.h"
#include "gui/windows/Placeholder.h"
#include "messages/records/ItemRecords.h"

#include <memory>

class EnchantsInfo;
class ItemTpl;

class GUIEnchants : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIEnchants> enchantsWindow() { return Morvik::create<GUIEnchants>(); }
    GUIEnchants() : PlaceholderWindow("enchants", "GUIEnchants", WithTitle) {}
    void openWithItemInfo(ItemData const& item) { record_("openWithItemInfo", item); }
    void confirmRemove() { record_("confirmRemove"); }
    void addEnchant(int id) { record_("addEnchant", id); }
    void removeEnchant(int id, bool flag, int count) { record_("removeEnchant", id, flag, count); }

    // Appends below what the frame holds a block per meta: the planned ones
    // ("enchants", then "enchants2" of `pending`), then the item's installed
    // ones; every second block is tinted.
    static void fillEnchantsStats(GUIFrame& target, ItemData const& item,
                                  EnchantsInfo const& pending, bool withTitles,
                                  bool withDescription, bool grey);
    // A block per known meta of the map (slot name → meta template id) in
    // key order; the stripe flips after each block appended. Returns the
    // stripe after the last one.
    static bool fillEnchantsFrame(GUIFrame& target, AmfMap<int> const& metas, bool withTitles,
                                  bool withDescription, bool pending, bool stripe, bool grey);
    // One meta's block; true when it got content and was appended.
    static bool addEnchantInfo(GUIFrame& target, ItemTpl const& meta, bool withTitles,
                               bool withDescription, bool pending, bool stripe, bool grey);
    // Whether the player has every attribute (attribute → required value):
    // a whole value that is not 0 and reaches the requirement.
    static bool checkEnchantAttr(AmfMap<int> const& requirements);
};
