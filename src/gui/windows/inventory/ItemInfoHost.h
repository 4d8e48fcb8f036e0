// ItemInfoHost: what the item information window asks of the main GUI, which
// owns it and installs itself with setHost when it opens the window: the
// message window, the windows a button opens, and the dialogs the window
// hands items to. The base keeps every opener's call (Gui::Windows::
// CallRecord) and finds no dialog; the main GUI answers what it can and
// keeps the rest until those windows exist. GL thread.
#pragma once

#include "gui/toolkit/MessageWindows.h"
#include "gui/windows/Placeholder.h"

#include <list>
#include <set>
#include <string>

class GUIHealerDialog;
class GUITradeDialog;
class GUIUniqueItemBuyWindow;
class ItemData;

class ItemInfoHost : public Gui::Windows::CallRecord {
public:
    virtual ~ItemInfoHost() = default;

    virtual void showMsgWindow(Gui::Message::MessageDef const& /*def*/) { record_("showMsgWindow"); }
    virtual void openRecommendedEnchantsWindow(std::list<std::string> const& codes,
                                               int enchantedItemTplId) {
        record_("openRecommendedEnchantsWindow", codes.empty() ? "" : codes.front(),
                enchantedItemTplId);
    }
    virtual void openRecommendedItemsWindow(std::list<int> const& slotIds) {
        record_("openRecommendedItemsWindow", int(slotIds.size()));
    }
    virtual void showCraftRecipeByItemTplId(int itemTplId) {
        record_("showCraftRecipeByItemTplId", itemTplId);
    }
    virtual void showCollectionWindowUsingCollectionId(int id) {
        record_("showCollectionWindowUsingCollectionId", id);
    }
    virtual void auctionWithItemTplFinding(int itemTplId) {
        record_("auctionWithItemTplFinding", itemTplId);
    }
    virtual void createAuctionLot(std::string const& itemId) { record_("createAuctionLot", itemId); }
    virtual void addEnchant(int itemTplId) { record_("addEnchant", itemTplId); }
    virtual void removeEnchant(int itemTplId, bool add, int line) {
        record_("removeEnchant", itemTplId, add, line);
    }
    virtual bool isItemInDamagedListInFightResultsWindow(std::string const& /*itemId*/) {
        return false;
    }
    virtual void showItemRepairWindow(ItemData const& /*item*/, bool damagedInFight) {
        record_("showItemRepairWindow", damagedInFight);
    }
    // Appends to the chat panel's input line; nothing without a chat panel.
    virtual void appendToChatInput(std::string const& text) { record_("appendToChatInput", text); }
    // The main GUI's dialogs, or null while it has none.
    virtual GUIHealerDialog* getHealerDialog() { return nullptr; }
    virtual GUIUniqueItemBuyWindow* getUniqueItemBuyWindow() { return nullptr; }
    virtual GUITradeDialog* getTradeDialog() { return nullptr; }
    // The sea dock's selected ship; empty while none is.
    virtual std::string getSelectedShipId() { return {}; }
};
