// WindowsScreenPort: the main GUI as the game's windows see it. The main GUI
// holds and opens the windows (gui/main links gui/windows), so a window that
// needs the screen around it (a popup, another window, the chat panel, the
// screen's size) asks through this one port, grouped below by feature. The
// main GUI installs itself at start-up (MainGUI::install); until then, and
// for an operation the screen does not answer, a call does nothing and an
// answer is empty. Alerts stay on ScreenPort, the item information on
// GUIRoot. GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "platform/engine/Geometry.h"

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>

class BaseUser;
class ChatMessage;
class CollectionBuyController;
class FarmPoint;
class GUIChatPanel;
class GUIChatUser;
class GUIClanInfoWindow;
class GUIPersWindow;
class GUILootPopup;
class GUITradeDialog;
class GUIWidget;
class ItemData;
class PartyItem;

namespace Gui {
struct PopupParams;
namespace Message {
struct GUIEditTextWndDef;
struct MessageDef;
} // namespace Message
} // namespace Gui

namespace core {
class Amf;
}
namespace engine {
class Texture;
}

class WindowsScreenPort {
public:
    virtual ~WindowsScreenPort() = default;

    // The installed main GUI, or null. Not owned: World::gui keeps it.
    static std::shared_ptr<WindowsScreenPort> current();
    static void install(std::weak_ptr<WindowsScreenPort> screen);
    // The installed main GUI, or a screen that does nothing and answers empty.
    static std::shared_ptr<WindowsScreenPort> currentOrNone();
    // The installed main GUI's chat panel; null without either.
    static std::shared_ptr<GUIChatPanel> chatPanel();

    // ---- The screen ----
    // True in the battle state (5).
    virtual bool isFightState() const { return false; }
    virtual int getGuiWidth() const { return 0; }
    virtual int getGuiHeight() const { return 0; }
    // A point of world space in the main GUI's own space; unchanged without one.
    virtual engine::Point convertToGuiSpace(engine::Point const& world) const { return world; }
    // The session's language; empty before a game session exists.
    virtual std::optional<std::string> getServerLanguage() const { return std::nullopt; }
    // The widget registered under that module name, hidden ones included, or null.
    virtual std::shared_ptr<GUIWidget> getModuleByName(std::string const& /*name*/) const {
        return nullptr;
    }
    // Loads and starts the location's music, or stops and releases it;
    // nothing without a location screen.
    virtual void setAreaMusicLoaded(bool /*loaded*/) {}
    // Shows or hides the top pads as the player's settings and state ask.
    virtual void checkTopPadsVisible(bool /*skipSidePanels*/) {}

    // ---- Popups and message windows ----
    // Opens (or toggles) a popup: false when the call closed one or none opened.
    virtual bool openPopup(Gui::PopupParams const& /*params*/) { return false; }
    virtual void showMsgWindow(Gui::Message::MessageDef const& /*def*/) {}
    // The in-game web window with that title and address.
    virtual void showWebWindow(std::string const& /*title*/, std::string const& /*address*/,
                               bool /*needCookies*/, bool /*correctUrl*/) {}
    // The information window with that title and text.
    virtual void showInfoWindow(std::string const& /*title*/, std::string const& /*text*/) {}
    // Fills the timed NPC sale window with that action, which then opens itself.
    virtual void openNpcAction(int /*actionId*/) {}

    // ---- Chat ----
    virtual std::shared_ptr<GUIChatPanel> getChatPanel() const { return nullptr; }
    virtual void showChatMessageDialog(std::shared_ptr<ChatMessage> const& /*message*/) {}
    // The bottom panel's chat exclamation; nothing without a bottom panel.
    virtual void setExclamationChatValue(int /*value*/) {}
    virtual void removeExclamationChatIcon() {}
    // Appends to the chat panel's input line; nothing without a chat panel.
    virtual void appendToChatInput(std::string const& /*text*/) {}

    // ---- Players lists (their buttons, the loot recipient popup) ----
    // The text-input window filled from the definition; nothing without one.
    virtual void showGUIEditTextWnd(Gui::Message::GUIEditTextWndDef const& /*def*/) {}
    // The loot distribution window, where the leader chooses how many of
    // the item the member gets.
    virtual void openLootDistribution(std::string const& /*nick*/, PartyItem const& /*item*/,
                                      int /*count*/) {}
    // The attacked player's nick while the attack dialog is open; empty
    // otherwise.
    virtual std::string getAttackUserOppNick() const { return {}; }
    // The single loot recipient popup; null without one.
    virtual std::shared_ptr<GUILootPopup> getLootPopup() const { return nullptr; }

    // ---- Clan ----
    // The clan window, or null while the main GUI has none.
    virtual std::shared_ptr<GUIClanInfoWindow> getClanInfoWindow() const { return nullptr; }
    // The member-choice window in rank mode for the member of that user line,
    // or in member mode with `nick` checked, then centred; nothing without it.
    virtual void showClanRolesChangeWindow(std::shared_ptr<GUIChatUser> const& /*userLine*/,
                                           std::string const& /*rankTitle*/,
                                           std::string const& /*rankId*/) {}
    virtual void showClanVotingWindow(std::string const& /*nick*/,
                                      std::function<void(std::string const&)> const& /*callback*/) {
    }

    // ---- Other players (their lines, the user actions, the medal window) ----
    virtual void openAttackUserDialog(BaseUser const& /*user*/) {}
    // Closes the attack dialog; nothing without one.
    virtual void closeAttackUserDialog() {}
    // The curse dialog, in its mechanoid mode when `mechanoid`.
    virtual void openCurseUserDialog(BaseUser const& /*user*/, bool /*mechanoid*/) {}
    virtual void openHealerDialog(BaseUser const& /*user*/) {}
    // The gift shop for that recipient: a player's nick (kind 0) or a clan's
    // title (kind 1).
    virtual void showSendGiftWindow(std::string const& /*recipient*/, int /*kind*/) {}
    virtual void showChangeRoleDialog(BaseUser const& /*member*/, bool /*assignMode*/) {}
    // The medal window with a cell's own data (a gift's, a medal's).
    virtual void openCustomInfo(EventData const& /*payload*/) {}

    // ---- Items (the item information window's buttons) ----
    virtual void openRecommendedEnchantsWindow(std::list<std::string> const& /*codes*/,
                                               int /*enchantedItemTplId*/) {}
    virtual void openRecommendedItemsWindow(std::list<int> const& /*slotIds*/) {}
    virtual void showCraftRecipeByItemTplId(int /*itemTplId*/) {}
    virtual void showCollectionWindowUsingCollectionId(int /*id*/) {}
    // The collections window on the page of that collection type.
    virtual void showCollectionWindowOnCollectionTypePage(int /*typeId*/) {}
    // The purchase of a collection's missing parts, driven by the calculator.
    virtual void showCollectionBuyWnd(std::shared_ptr<CollectionBuyController> const& /*buy*/) {}
    // The reputations window on the player's current rank of that reputation.
    virtual void openReputationWindowOnCurrentReputationRank(int /*reputationId*/) {}
    virtual void auctionWithItemTplFinding(int /*itemTplId*/) {}
    virtual void createAuctionLot(std::string const& /*itemId*/) {}
    virtual void addEnchant(int /*itemTplId*/) {}
    virtual void removeEnchant(int /*itemTplId*/, bool /*add*/, int /*line*/) {}
    // `equip`: the repair also puts the item on.
    virtual void showItemRepairWindow(ItemData const& /*item*/, bool /*equip*/) {}
    // Whether the fight results list the item among those damaged in the fight.
    virtual bool isItemInDamagedListInFightResultsWindow(std::string const& /*itemId*/) const {
        return false;
    }
    // The unique item's purchase from one of those sellers; nothing without
    // the window.
    virtual void openUniqueItemBuyWindow(std::set<int> const& /*sellerNpcIds*/, int /*itemTplId*/) {
    }
    // Offers that many of the item in the trade dialog; nothing without one.
    virtual void addItemToTradeDialog(ItemData const& /*item*/, int /*count*/) {}
    // The main GUI's trade dialog, or null while it has none.
    virtual GUITradeDialog* getTradeDialog() const { return nullptr; }
    // The card of another player's trade offer among the notifications.
    virtual void showTradeRequest(BaseUser const& /*partner*/) {}
    // ---- Houses (the chest window) ----
    // Carries out an area link on the location scene, with its options
    // (GUIArea::processAreaLink); false without a location scene.
    virtual bool processAreaLink(int /*linkId*/, core::Amf const& /*options*/) { return false; }
    // The card "the room's rent ends within a day" among the notifications.
    virtual void addHouseRentReminder() {}
    // The sea dock's selected ship; empty while none is.
    virtual std::string getSelectedShipId() const { return {}; }

    // ---- Quests ----
    // Whether the module may be opened now (MainGUI::isInterfaceAvailable);
    // no without a screen.
    virtual bool isInterfaceAvailable(std::string const& /*module*/,
                                      std::string const& /*displayName*/, int /*npcId*/) {
        return false;
    }
    virtual void closeItemInfo() {}
    // The location scene's object of the area link: its place on screen, or
    // selecting it as a tap would; false when there is none.
    virtual bool getAreaLinkPosition(int /*linkId*/, engine::Point& /*position*/) const {
        return false;
    }
    virtual bool selectObjectByAreaLinkId(int /*linkId*/) { return false; }
    // A new teleport dialog for the area, opened as a popup (kind 5) of `owner`.
    virtual void openTeleportPopup(int /*areaId*/, std::shared_ptr<GUIWidget> const& /*owner*/) {}
    // The dialog that sells the teleport item, for travel to the area
    // (MainGUI::openTeleportItemBuyDialog); nothing without a screen.
    virtual void openTeleportItemBuyDialog(int /*areaId*/, bool /*flag*/, bool /*hasItem*/,
                                           bool /*overloaded*/, bool /*vigourShort*/) {}
    // Runs the login module's deferred actions (they wait for a frame of the
    // GL thread).
    virtual void applyLoginDelayedActions() {}
    // The character panel's avatar picture (the NPC dialog's player lines);
    // null without a panel or an avatar.
    virtual std::shared_ptr<engine::Texture> getAvatarTexture() const { return nullptr; }
    // MainGUI::getTopPanelHeight and getBottomPanelHeight (the task list
    // fits between them); 0 without a screen.
    virtual int getTopPanelHeight(bool /*flag*/) const { return 0; }
    virtual int getBottomPanelHeight(bool /*withLinks*/, bool /*withChat*/) const { return 0; }

    // ---- Character ----
    // The character window; null without one.
    virtual std::shared_ptr<GUIPersWindow> getPersWindow() const { return nullptr; }
    // Enters or leaves the character window's presets for that place
    // (GUIPersWindow::setPresetsMode); nothing without the window.
    virtual void setPresetsMode(bool /*on*/, std::string const& /*place*/) {}
    // The preset rename window for that preset of that place (closed first
    // when open).
    virtual void showPresetRenameWindow(int /*presetId*/, std::string const& /*place*/) {}
    // The daily bonus window when the player's level is the settings'
    // "minDailyBonusLevel".
    virtual void checkMinLevelForDailyBonus() {}

    // ---- The world map ----
    // The teleport dialog for travel to the area (towards `user` when a
    // pursued player is named), as a popup pointing at `owner` inside
    // `bounds`; opening it again for the same owner closes it.
    virtual void openMapTeleportPopup(int /*areaId*/, BaseUser const& /*user*/,
                                      std::shared_ptr<GUIWidget> const& /*owner*/,
                                      std::shared_ptr<GUIWidget> const& /*bounds*/) {}
    // The main GUI's hint window of an area's farm points: of the active
    // profession, of the clan war, of sidian mining.
    virtual void showMapProfAlt(int /*areaId*/) {}
    virtual void showMapClanAlt(int /*areaId*/) {}
    virtual void showMapSidianAlt(int /*areaId*/) {}
    // Closes that hint window when it is open on the area.
    virtual void closeMapProfAltByAreaId(int /*areaId*/) {}
    virtual void showShipInfo(int /*shipTplId*/, std::string const& /*shipId*/) {}

    // ---- Professions ----
    // The main GUI's client area in its own space; empty without a screen.
    virtual engine::Rect getGuiClientRect() const { return {}; }
    // True while the dice game runs.
    virtual bool isDiceActive() const { return false; }
    // Opens the process results held back while the dice game ran.
    virtual void openDelayedProcessResults() {}
    // The seeding and the nets window on the point, each closed first.
    virtual void showFarmSeedWindow(FarmPoint const& /*point*/) {}
    virtual void showNetWindow(FarmPoint const& /*point*/) {}
    // The attack dialog with no player named; the confirmation hands its
    // integer to `onConfirm`.
    virtual void openAttackDialog(std::function<void(int)> /*onConfirm*/) {}

    // ---- Ships and sea battles ----
    // Closes and clears the pads under the top panel (MainGUI::hideTopContainer).
    virtual void hideTopContainer() {}
    // True while the main screen is in its fight state (MainGUI::isFightMode).
    virtual bool isFightMode() const { return false; }
    // The repair window on the dock's ship (MainGUI::showShipRepairWindow).
    virtual void showShipRepairWindow(std::string const& /*shipId*/) {}
    // The naming window, renaming a ship of the dock or naming a new ship of
    // that template before it is built, each closed first.
    virtual void showShipRenameWindow(std::string const& /*shipId*/) {}
    virtual void showShipBuildWindow(int /*shipTplId*/) {}

    // ---- Arena ----
    // The top panel's battle button: its start countdown and queue line.
    virtual void showArenaTimer() {}
    virtual void hideArenaTimer() {}
    virtual void setArenaTimer(std::string const& /*text*/) {}
    virtual void setQueueLabel(std::string const& /*text*/) {}
};
