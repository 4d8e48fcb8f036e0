// The main GUI as the windows' screen (WindowsScreenPort): what it answers
// from its own slots and the windows it opens. The windows may outlive the
// main GUI (a holder keeps them): the screen then finds nothing. GL thread
// only.
#include "gui/main/MainGUI.h"

#include "gui/main/AreaPort.h"
#include "gui/main/BattleScreenPort.h"
#include "gui/main/LoginScreenPort.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/main/ToastCardsPort.h"
#include "gui/main/hud/GUIBottomPanel.h"
#include "gui/main/hud/GUIPersPanel.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/MessageWindows.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/profiles/GUIHealerDialog.h"
#include "gui/windows/profiles/GUIPersWindow.h"
#include "messages/BaseUser.h"

// Lets windows reach the main GUI through an interface, without owning it or depending on its
// lifetime. A typical call locks the weak pointer, then forwards to a MainGUI method, uses a
// window from the GUI's slots, or passes the GUI's area or a new card through a port. When the GUI
// is gone, commands are dropped and questions get a neutral answer such as false, 0, null or an
// empty string. installWindowsScreen creates the adapter on first use, stores it in the GUI and
// hands it to the port; the GUI owns the adapter and the adapter points back weakly, so neither
// keeps the other alive in a cycle.
class MainGuiWindowsScreen : public WindowsScreenPort {
public:
    explicit MainGuiWindowsScreen(std::weak_ptr<MainGUI> gui) : gui_(std::move(gui)) {}

    // ---- The screen ----
    bool isFightState() const override {
        auto gui = gui_.lock();
        // Compares the GUI's state directly, while isFightMode further down asks the GUI's own
        // method. They are two questions, so one should not replace the other without checking
        // both.
        return gui && gui->getState() == MainGUI::StateFight;
    }
    int getGuiWidth() const override {
        auto gui = gui_.lock();
        return gui ? gui->getWidth() : 0;
    }
    int getGuiHeight() const override {
        auto gui = gui_.lock();
        return gui ? gui->getHeight() : 0;
    }
    engine::Point convertToGuiSpace(engine::Point const& world) const override {
        auto gui = gui_.lock();
        // Without a GUI there is no space to convert into, and the caller gets its world point
        // back unchanged.
        return gui ? gui->convertToNodeSpace(world) : world;
    }
    void setAreaMusicLoaded(bool loaded) override {
        if (auto gui = gui_.lock()) gui->setAreaMusicLoaded(loaded);
    }
    void checkTopPadsVisible(bool skipSidePanels) override {
        if (auto gui = gui_.lock()) gui->checkTopPadsVisible(skipSidePanels);
    }
    std::optional<std::string> getServerLanguage() const override {
        auto gui = gui_.lock();
        if (!gui) return std::nullopt;
        auto const language = gui->getServerLanguageOptional();
        // A missing GUI and a GUI without a known language look the same to the caller. The string
        // is copied into the result, so it stays valid after the lock is released.
        return language ? std::optional<std::string>(*language) : std::nullopt;
    }
    std::shared_ptr<GUIWidget> getModuleByName(std::string const& name) const override {
        auto gui = gui_.lock();
        GUIWidget* module = gui ? gui->getModuleByName(name, true, false) : nullptr;
        // The GUI gives a plain pointer, which says nothing about ownership. this_widget() turns
        // it into a shared one, so the caller may hold the module after this call's lock on the
        // GUI ends.
        return module ? module->this_widget() : nullptr;
    }

    // ---- Popups and message windows ----
    bool openPopup(Gui::PopupParams const& params) override {
        auto gui = gui_.lock();
        // False covers both a missing GUI and a popup the GUI did not open, so a caller can tell
        // that nothing was shown.
        return gui && gui->openPopup(params);
    }
    void showMsgWindow(Gui::Message::MessageDef const& def) override {
        if (auto gui = gui_.lock()) gui->showMsgWindow(def);
    }
    void showWebWindow(std::string const& title, std::string const& address, bool needCookies,
                       bool correctUrl) override {
        if (auto gui = gui_.lock()) gui->showWebWindow(title, address, needCookies, correctUrl);
    }
    void showInfoWindow(std::string const& title, std::string const& text) override {
        if (auto gui = gui_.lock()) gui->showInfoWindow(title, text);
    }
    void openNpcAction(int actionId) override {
        if (auto gui = gui_.lock()) gui->openNpcAction(actionId);
    }

    // ---- Chat ----
    std::shared_ptr<GUIChatPanel> getChatPanel() const override {
        auto gui = gui_.lock();
        return gui ? gui->getChatPanel() : nullptr;
    }
    void showChatMessageDialog(std::shared_ptr<ChatMessage> const& message) override {
        if (auto gui = gui_.lock()) gui->showChatMessageDialog(message);
    }
    void setExclamationChatValue(int value) override {
        // bottomPanel_ does both the locking and the slot lookup, and returns an owning pointer,
        // so the panel stays alive for this call.
        if (auto panel = bottomPanel_()) panel->setExclamationChatValue(value);
    }
    void removeExclamationChatIcon() override {
        if (auto panel = bottomPanel_()) panel->removeExclamationChatIcon();
    }
    void appendToChatInput(std::string const& text) override {
        // Goes through getChatPanel of this class, which is null without a GUI; the text is then
        // dropped and not kept for later.
        if (auto panel = getChatPanel()) panel->appendToEdit(text);
    }

    // ---- Players lists ----
    void showGUIEditTextWnd(Gui::Message::GUIEditTextWndDef const& def) override {
        if (auto gui = gui_.lock()) gui->showGUIEditTextWnd(def);
    }
    void openLootDistribution(std::string const& nick, PartyItem const& item, int count) override {
        if (auto gui = gui_.lock()) gui->openLootDistribution(nick, item, count);
    }
    std::string getAttackUserOppNick() const override {
        auto gui = gui_.lock();
        // The choice between the slot and nullptr yields a temporary copy of the pointer, and the
        // const reference extends its life to the end of the method. The dialog is thus still
        // owned when its nick is read.
        auto const& dialog = gui ? gui->getSlots().attackUserDialog : nullptr;
        // A closed dialog may still know its last opponent; the empty nick keeps that one from
        // being taken for the current target.
        if (!dialog || !dialog->isOpen()) return {};
        return BattleScreenPort::getOppNick(*dialog);
    }
    std::shared_ptr<GUILootPopup> getLootPopup() const override {
        auto gui = gui_.lock();
        return gui ? gui->getLootPopup() : nullptr;
    }

    // ---- Clan ----
    std::shared_ptr<GUIClanInfoWindow> getClanInfoWindow() const override {
        auto gui = gui_.lock();
        return gui ? gui->getClanInfoWindow() : nullptr;
    }
    void showClanRolesChangeWindow(std::shared_ptr<GUIChatUser> const& userLine,
                                   std::string const& rankTitle,
                                   std::string const& rankId) override {
        if (auto gui = gui_.lock()) gui->showClanRolesChangeWindow(userLine, rankTitle, rankId);
    }
    void showClanVotingWindow(std::string const& nick,
                              std::function<void(std::string const&)> const& callback) override {
        if (auto gui = gui_.lock()) gui->showClanVotingWindow(nick, callback);
    }

    // ---- Other players ----
    void openAttackUserDialog(BaseUser const& user) override {
        // The attack dialog serves two uses. Here it gets a player and an empty callback;
        // openAttackDialog gives it no player and a callback instead.
        if (auto gui = gui_.lock()) gui->openAttackUserDialog(&user, {});
    }
    void closeAttackUserDialog() override {
        auto gui = gui_.lock();
        // The slot is tested as well as the GUI, since the GUI can exist without this dialog.
        // Closing is then a plain call on the window, with no MainGUI method between.
        if (gui && gui->getSlots().attackUserDialog) gui->getSlots().attackUserDialog->close();
    }
    void openCurseUserDialog(BaseUser const& user, bool mechanoid) override {
        if (auto gui = gui_.lock()) gui->openCurseUserDialog(user, mechanoid);
    }
    void openHealerDialog(BaseUser const& user) override {
        auto gui = gui_.lock();
        // The request is dropped if the healer dialog has not been created; it is not created
        // here.
        if (gui && gui->getSlots().healerDialog) gui->getSlots().healerDialog->openWithUser(user);
    }
    void showSendGiftWindow(std::string const& recipient, int kind) override {
        if (auto gui = gui_.lock()) gui->showSendGiftWindow(recipient, kind);
    }
    void showChangeRoleDialog(BaseUser const& member, bool assignMode) override {
        if (auto gui = gui_.lock()) gui->showChangeRoleDialog(member, assignMode);
    }
    std::shared_ptr<GUIPersWindow> getPersWindow() const override {
        auto gui = gui_.lock();
        return gui ? gui->getPersWindow() : nullptr;
    }
    void openCustomInfo(EventData const& payload) override {
        if (auto gui = gui_.lock()) gui->openCustomInfo(payload);
    }

    // ---- Items: the windows the item information opens ----
    void openRecommendedEnchantsWindow(std::list<std::string> const& codes,
                                       int enchantedItemTplId) override {
        // The braces build the container the GUI method takes from the range of the list, so the
        // order of iteration is handed on and an empty list gives an empty container.
        // openRecommendedItemsWindow converts its slot ids in the same way.
        if (auto gui = gui_.lock())
            gui->openRecommendedEnchantsWindow({codes.begin(), codes.end()}, enchantedItemTplId);
    }
    void openRecommendedItemsWindow(std::list<int> const& slotIds) override {
        if (auto gui = gui_.lock())
            gui->openRecommendedItemsWindow({slotIds.begin(), slotIds.end()});
    }
    void showCraftRecipeByItemTplId(int itemTplId) override {
        if (auto gui = gui_.lock()) gui->showCraftRecipeByItemTplId(itemTplId);
    }
    void showCollectionWindowUsingCollectionId(int id) override {
        if (auto gui = gui_.lock()) gui->showCollectionWindowUsingCollectionId(id);
    }
    void showCollectionBuyWnd(std::shared_ptr<CollectionBuyController> const& buy) override {
        if (auto gui = gui_.lock()) gui->showCollectionBuyWnd(buy);
    }
    void openReputationWindowOnCurrentReputationRank(int reputationId) override {
        if (auto gui = gui_.lock()) gui->openReputationWindowOnCurrentReputationRank(reputationId);
    }
    void showCollectionWindowOnCollectionTypePage(int typeId) override {
        if (auto gui = gui_.lock()) gui->showCollectionWindowOnCollectionTypePage(typeId);
    }
    void auctionWithItemTplFinding(int itemTplId) override {
        if (auto gui = gui_.lock()) gui->auctionWithItemTplFinding(itemTplId);
    }
    void createAuctionLot(std::string const& itemId) override {
        if (auto gui = gui_.lock()) gui->createAuctionLot(itemId);
    }
    void addEnchant(int itemTplId) override {
        if (auto gui = gui_.lock()) gui->addEnchant(itemTplId);
    }
    void removeEnchant(int itemTplId, bool add, int line) override {
        if (auto gui = gui_.lock()) gui->removeEnchant(itemTplId, add, line);
    }
    void showItemRepairWindow(ItemData const& item, bool equip) override {
        if (auto gui = gui_.lock()) gui->showItemRepairWindow(item, equip);
    }
    bool isItemInDamagedListInFightResultsWindow(std::string const& itemId) const override {
        auto gui = gui_.lock();
        // False has several causes: no GUI, no results window, a closed one, or an item that is
        // not in its list. It does not prove that the item is undamaged.
        return gui && gui->isItemInDamagedListInFightResultsWindow(itemId);
    }
    void openUniqueItemBuyWindow(std::set<int> const& sellerNpcIds, int itemTplId) override {
        auto gui = gui_.lock();
        if (gui && gui->getSlots().uniqueItemBuyWindow)
            gui->getSlots().uniqueItemBuyWindow->openWithData(sellerNpcIds, itemTplId);
    }
    void addItemToTradeDialog(ItemData const& item, int count) override {
        auto gui = gui_.lock();
        // Only the existence of the dialog is tested here, not whether it is open, so a caller
        // that cares must find that out itself.
        if (gui && gui->getSlots().tradeDialog)
            gui->getSlots().tradeDialog->addItemToList(item, count);
    }
    GUITradeDialog* getTradeDialog() const override {
        auto gui = gui_.lock();
        // The pointer is borrowed: the slot keeps the ownership. Use it at once and do not store
        // it, because it dangles when the slot is replaced or the GUI is destroyed.
        return gui ? gui->getSlots().tradeDialog.get() : nullptr;
    }
    bool processAreaLink(int linkId, core::Amf const& options) override {
        auto gui = gui_.lock();
        auto area = gui ? gui->getMainArea() : nullptr;
        // The area is tested before it is dereferenced, as the GUI can exist without one. False
        // therefore means either that there is no area or that the port did not process the link.
        return area && AreaPort::processAreaLink(*area, linkId, options);
    }
    bool getAreaLinkPosition(int linkId, engine::Point& position) const override {
        auto gui = gui_.lock();
        auto area = gui ? gui->getMainArea() : nullptr;
        // Without an area the position is left as the caller set it, so it should be read only
        // after a true answer.
        return area && AreaPort::areaLinkPosition(*area, linkId, position);
    }
    bool selectObjectByAreaLinkId(int linkId) override {
        auto gui = gui_.lock();
        auto area = gui ? gui->getMainArea() : nullptr;
        return area && AreaPort::selectAreaLink(*area, linkId);
    }
    void addHouseRentReminder() override {
        if (auto gui = gui_.lock())
            gui->addNotificationItem(
                ToastCardsPort::make(&ToastCardsPort::Makers::houseRentFinished));
    }
    void showTradeRequest(BaseUser const& partner) override {
        auto gui = gui_.lock();
        // Leaves before the card is made, since there would be no stack to show it in.
        if (!gui) return;
        // make can return null, and then no card is added.
        if (auto card = ToastCardsPort::make(&ToastCardsPort::Makers::tradeRequest, partner))
            gui->addNotificationItem(card);
    }
    std::string getSelectedShipId() const override {
        auto gui = gui_.lock();
        // Empty without a GUI, and also while the sea dock is missing or closed, as the GUI's own
        // method decides.
        return gui ? gui->getSelectedShipId() : std::string();
    }

    // ---- Quests ----
    bool isInterfaceAvailable(std::string const& module, std::string const& displayName,
                              int npcId) override {
        auto gui = gui_.lock();
        // Without a GUI the interface counts as unavailable, so a window that asks first will not
        // go on to open a module.
        return gui && gui->isInterfaceAvailable(module, displayName, npcId);
    }
    void closeItemInfo() override {
        if (auto gui = gui_.lock()) gui->closeItemInfo();
    }
    void openTeleportItemBuyDialog(int areaId, bool flag, bool hasItem, bool overloaded,
                                   bool vigourShort) override {
        if (auto gui = gui_.lock())
            gui->openTeleportItemBuyDialog(areaId, flag, hasItem, overloaded, vigourShort);
    }
    void openTeleportPopup(int areaId, std::shared_ptr<GUIWidget> const& owner) override {
        auto gui = gui_.lock();
        auto dialog = AreaPort::make(&AreaPort::Makers::teleportDialog);
        // Both are needed: the dialog to fill and the GUI to show it. If the GUI is missing, the
        // dialog just made is released on return.
        if (!gui || !dialog) return;
        // The dialog learns its area before it is shown, so the popup does not open without a
        // destination.
        AreaPort::call<&AreaPort::Makers::openTeleportPopup>(*dialog, areaId);
        gui->openPopup(Gui::PopupParams(5, dialog, owner));
    }
    // The one command here that needs no GUI: it goes straight to the login port and so works
    // after the GUI is gone.
    void applyLoginDelayedActions() override { LoginScreenPort::applyDelayedActions(); }
    std::shared_ptr<engine::Texture> getAvatarTexture() const override {
        auto gui = gui_.lock();
        auto panel = gui ? gui->getSlots().persPanel : nullptr;
        // The person panel may be absent while the GUI exists, so null means that there is no
        // picture to draw yet, and callers have to expect it.
        return panel ? panel->getAvatarTexture() : nullptr;
    }
    int getTopPanelHeight(bool flag) const override {
        auto gui = gui_.lock();
        // A missing GUI reports 0, as if the panel took no room; the bottom panel's height below
        // follows the same rule.
        return gui ? gui->getTopPanelHeight(flag) : 0;
    }
    int getBottomPanelHeight(bool withLinks, bool withChat) const override {
        auto gui = gui_.lock();
        return gui ? gui->getBottomPanelHeight(withLinks, withChat) : 0;
    }

    // ---- Character ----
    void setPresetsMode(bool on, std::string const& place) override {
        // Reuses getPersWindow, so a missing GUI and a missing character window end the same way:
        // the mode is not set and not remembered.
        if (auto pers = getPersWindow()) pers->setPresetsMode(on, place);
    }
    void showPresetRenameWindow(int presetId, std::string const& place) override {
        if (auto gui = gui_.lock()) gui->showPresetRenameWindow(presetId, place);
    }
    void checkMinLevelForDailyBonus() override {
        if (auto gui = gui_.lock()) gui->checkMinLevelForDailyBonus();
    }

    // ---- The world map ----
    void openMapTeleportPopup(int areaId, BaseUser const& user,
                              std::shared_ptr<GUIWidget> const& owner,
                              std::shared_ptr<GUIWidget> const& bounds) override {
        if (auto gui = gui_.lock()) gui->openMapTeleportPopup(areaId, user, owner, bounds);
    }
    void showMapProfAlt(int areaId) override {
        if (auto gui = gui_.lock()) gui->showMapProfAlt(areaId);
    }
    void showMapClanAlt(int areaId) override {
        if (auto gui = gui_.lock()) gui->showMapClanAlt(areaId);
    }
    void showMapSidianAlt(int areaId) override {
        if (auto gui = gui_.lock()) gui->showMapSidianAlt(areaId);
    }
    void closeMapProfAltByAreaId(int areaId) override {
        // Closes the hint of this area whichever of the three calls above opened it, because they
        // share one frame.
        if (auto gui = gui_.lock()) gui->closeMapProfAltByAreaId(areaId);
    }
    void showShipInfo(int shipTplId, std::string const& shipId) override {
        if (auto gui = gui_.lock()) gui->showShipInfo(shipTplId, shipId);
    }

    // ---- Professions ----
    engine::Rect getGuiClientRect() const override {
        auto gui = gui_.lock();
        if (!gui) return {};
        // The order is left, bottom, width, height, not two corners: left 100 and width 800 put
        // the right edge at 900. The casts are written out because brace initialisation refuses an
        // implicit narrowing from int to float.
        return {float(gui->getClientLeft()), float(gui->getClientBottom()),
                float(gui->getClientWidth()), float(gui->getClientHeight())};
    }
    bool isDiceActive() const override {
        auto gui = gui_.lock();
        return gui && gui->isDiceActive();
    }
    void openDelayedProcessResults() override {
        if (auto gui = gui_.lock()) gui->openDelayedProcessResults();
    }
    void showFarmSeedWindow(FarmPoint const& point) override {
        // The GUI method takes a pointer, so the address of the caller's object is passed on; the
        // point must stay alive at least until the call returns.
        if (auto gui = gui_.lock()) gui->showFarmSeedWindow(&point);
    }
    void showNetWindow(FarmPoint const& point) override {
        if (auto gui = gui_.lock()) gui->showNetWindow(point);
    }
    void openAttackDialog(std::function<void(int)> onConfirm) override {
        // The null player marks the use without a known target. The callback was taken by value
        // and is moved on, which saves a copy; if the GUI is gone, it is destroyed without being
        // called.
        if (auto gui = gui_.lock()) gui->openAttackUserDialog(nullptr, std::move(onConfirm));
    }

    // ---- Ships and sea battles ----
    void hideTopContainer() override {
        if (auto gui = gui_.lock()) gui->hideTopContainer();
    }
    void showShipRepairWindow(std::string const& shipId) override {
        if (auto gui = gui_.lock()) gui->showShipRepairWindow(shipId);
    }
    void showShipRenameWindow(std::string const& shipId) override {
        if (auto gui = gui_.lock()) gui->showShipRenameWindow(shipId);
    }
    void showShipBuildWindow(int shipTplId) override {
        if (auto gui = gui_.lock()) gui->showShipBuildWindow(shipTplId);
    }
    bool isFightMode() const override {
        auto gui = gui_.lock();
        return gui && gui->isFightMode();
    }

    // ---- Arena ----
    void showArenaTimer() override {
        if (auto gui = gui_.lock()) gui->showArenaTimer();
    }
    void hideArenaTimer() override {
        if (auto gui = gui_.lock()) gui->hideArenaTimer();
    }
    void setArenaTimer(std::string const& text) override {
        if (auto gui = gui_.lock()) gui->setArenaTimer(text);
    }
    void setQueueLabel(std::string const& text) override {
        if (auto gui = gui_.lock()) gui->setQueueLabel(text);
    }

private:
    // The bottom panel may not exist (before the game screen is built).
    std::shared_ptr<GUIBottomPanel> bottomPanel_() const {
        // Returns a shared copy of the slot, so the panel outlives the lock on the GUI that ends
        // with this method.
        auto gui = gui_.lock();
        return gui ? gui->getSlots().bottomPanel : nullptr;
    }

    // Has to stay weak: the GUI holds this object in windowsScreen_, and an owning pointer back
    // would form a cycle in which neither is ever freed.
    std::weak_ptr<MainGUI> gui_;
};

void MainGUI::installWindowsScreen(std::shared_ptr<MainGUI> const& gui) {
    // Null detaches the port from any main GUI. The adapter stored in an earlier GUI is not
    // touched, so that GUI can be installed again later.
    if (!gui) {
        WindowsScreenPort::install({});
        return;
    }
    // Made once per GUI and kept there, so repeated installs hand over the same object. As a
    // member it lives at least as long as the GUI it speaks for, however the port stores it.
    if (!gui->windowsScreen_) gui->windowsScreen_ = std::make_shared<MainGuiWindowsScreen>(gui);
    WindowsScreenPort::install(gui->windowsScreen_);
}
