// MainGUI: the one full-screen root frame of everything the player sees once
// the first scene runs, owned by World (World::gui) and installed as the
// screen the areas below reach (ScreenPort) and as the widgets' root
// (GUIRoot). GL thread.
//
// It follows the game through six states. Everything it adds to itself in a
// state goes through a widgets holder, which removes exactly those widgets
// again when the state is left; the switch between play (4) and a battle (5)
// keeps the holder, so the game's windows live on across battles. Entering
// 4 or 5 runs the window registry (setupWidgets), which builds every
// long-lived window and panel once per holder into its slot (MainGUI::Slots)
// and closes the windows. Windows are opened by module name behind the
// availability rules; alerts, the loader, the number pad, popups and hints
// are shown through the widgets in the slots, and do nothing while a slot is
// empty (in state 0 there is no holder, so nothing can be shown).
#pragma once

#include "app/screen/ScreenPort.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/ships/SeadDockMode.h"
#include "messages/records/FightRecords.h"
#include "world/WorldGui.h"

#include <boost/optional.hpp>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace core {
class Amf;
}
template <class T> class AmfLongMap;
class AreaPreloader;
class BaseUser;
class ChatMessage;
class CollectionBuyController;
class DiceInfo;
class ExpirableItemsManager;
class FarmPoint;
class GUIBuffData;
class ItemData;
class PartyItem;
class GUILootPopup;
class GUIAlert;
class GUIChatPanel;
class GUIChatUser;
class GUIClanInfoWindow;
class GUIItemCell;
class HealRequested;
class MainGuiWindowsScreen;
class GUILoader;
class GUINumpad;
class GUIOppPanel;
class GUIPopupManager;
class GUIPersWindow;
class GUIWebWindow;
class LoginScreenPort;
class StatueData;
class TSWFDefinition;
class ActionDialogData;
namespace Gui::Message {
class Window;
class InfoWindow;
class GUIEditTextWnd;
struct MessageDef;
struct GUIEditTextWndDef;
} // namespace Gui::Message
namespace Gui::Notification {
class ItemsFrame;
namespace Item {
class Frame;
}
} // namespace Gui::Notification
namespace Modules::MainWindow {
class WidgetsHolder;
}

// The action ids and alert tags the main GUI handles as a delegate.
enum MainGuiEventId : int {
    MainGuiEventUserInfo = -5,
    MainGuiEventItemCell = -17,
    MainGuiEventSwitchLinked = -32,
    MainGuiEventDragon = -39,
    MainGuiEventSwitchBelt = -47,
    MainGuiEventCancelTask = -56,
    MainGuiEventFinishTask = -57,
    MainGuiEventBank = -63,
    MainGuiEventReconnect = -66,
    MainGuiEventHint = -119,
    MainGuiEventRemoveEnchant = -122,
    MainGuiEventToClanChest = -132,
    MainGuiEventMountInfo = -140,
    MainGuiEventLeaveGame = -151,
    MainGuiEventCloseFightResults = -159,
    MainGuiEventDropGift = -195,
    MainGuiEventQuickBuyEffect = -201,
    MainGuiEventQuit = -202,
    MainGuiEventUndressSlots = -203,
    MainGuiEventUndressDragonForm = -219,
    MainGuiEventUndressDragon = -220,
    MainGuiEventClose = -255,
};

class MainGUI : public GUIFrame, public ScreenPort, public GUIRoot, public WorldGui {
public:
    struct ShownAlert {
        std::string title;
        std::string text;
        std::list<GUIAlertButtonWithTag> buttons;
        bool keep;
        bool closable;
        std::function<void()> onClose;
    };

    // The states announced with Evt 343 {"state"}.
    enum State {
        StateNone = 0,
        StateLoadLogin = 1,
        StateLogin = 2,
        StateLoading = 3,
        StateNormal = 4,
        StateFight = 5
    };
    // One shared slot per long-lived widget (gui/main/MainGuiSlots.h).
    struct Slots;

    static std::shared_ptr<MainGUI> create() { return Morvik::create<MainGUI>(); }
    MainGUI();
    ~MainGUI() override;
    // The safe-zone frame of the engine's window, listening for the module
    // reports and requests.
    void init_construct() override;
    // The window less the safe zone's borders, from its bottom left corner;
    // again whenever the window takes a new size.
    void fitToWindow();

    // Hands `gui` to World (World::gui) and installs it as the screen
    // (ScreenPort::current) and as the widgets' root (GUIRoot::current). The
    // shell calls it at start-up; a later call replaces the one before.
    static void install(std::shared_ptr<MainGUI> gui);

    // States. A change (but to the same state) rebuilds the holder, except
    // between 4 and 5, runs the state's hook, saves the file cache and queues
    // Evt 343 {"state"}; entering 0 only drops the holder.
    void setState(State state);
    State getState() const { return state_; }
    void onSetStateToLoadLogin();
    void onSetStateToLogin();
    void onSetStateToFight();
    void onSetStateToNormal();
    // Shows the login screen once the shard list is ready (device and disk
    // space checked).
    void doSetStateToLoginRoutine();
    // Builds the window registry's widgets (states 4 and 5).
    void setupWidgets();
    static int getRegistrySize();
    // The registry's rows in order: number and module name.
    struct RegistryRow {
        int number;
        std::string module;
    };
    static std::vector<RegistryRow> getRegistryRows();
    // The widget of that row in its slot; null while the slot is empty.
    GUIWidget* getRegistryWidget(int number) const;
    Slots& getSlots() { return *slots_; }
    Modules::MainWindow::WidgetsHolder* getHolder() const { return holder_.get(); }

    bool getGuestNeedRegistration() const { return guestNeedRegistration_; }
    void setGuestNeedRegistration(bool on) { guestNeedRegistration_ = on; }
    // The session's language; empty before a game session exists.
    boost::optional<std::string> getServerLanguageOptional() const;

    // Asks whether to leave the game (tag −151), or with `ask` whether to
    // quit the application (tag −202); without `ask` it quits at once.
    void exitToLogin();
    void exitFromGame(bool ask);
    // The battle screen has closed: back to play.
    void onFightClose();

    void suspendArea();
    void resumeArea();
    void checkSidePanelsVisible();
    void checkTopPadsVisible(bool skipSidePanels);
    void hideTopContainer();
    bool checkSeaJourneyStatus();
    void hideSeaFightWidgets();
    int getTopPanelHeight(bool flag) const;
    // The open chat (withChat), the bottom panel and the area links (withLinks).
    int getBottomPanelHeight(bool withLinks, bool withChat) const;
    // The opponent panel of the main screen; empty until it is built.
    std::shared_ptr<GUIOppPanel> getOppPanel() const;
    void onChatHeightChanged(int chatHeight);

    // Modules by name.
    bool openModule(std::string const& name, EventData const& params);
    // The names openModule answers in a way of its own (a window it opens
    // with its payload, a web link, leaving the game); other names open the
    // child of that module name.
    static std::vector<std::string> getOwnModuleNames();
    bool closeModule(std::string const& name);
    bool isModuleOpen(std::string const& name) const;
    std::string getTopOpenModule() const;
    std::list<std::string> const& getOpenModules() const { return openModules_; }
    // Whether the player may use the interface now; when not, and the title
    // is not empty, an alert tells why. The server decides in the end.
    bool isInterfaceAvailable(std::string const& name, std::string const& title, int npcId = 0);

    // Dialogs.
    void showAlert(std::string const& title, std::string const& text,
                   std::list<GUIAlertButtonWithTag> const& buttons, bool keep, bool closable,
                   std::function<void()> const& onClose) override;
    void showLoader(std::string const& text) override;
    void showLoader(std::string const& text, double endTime, bool abortable,
                    std::function<void()> const& onAbort, bool foreground);
    void showActionLoader(std::string const& title, double finishTime, bool userInterrupt) override;
    void hideLoader() override;
    void updateLoaderPosition();
    void showPreloaderById(int id) override;
    // The preloader card of a movie already loaded.
    void showPreloader(std::shared_ptr<TSWFDefinition> const& definition,
                       AreaPreloader const* preloader);
    void showLoginAlertGuestRegistrationWindow() override;
    void detachCurrentWithIME() override;
    void resetForLogin() override;
    void addMainGuiAction(int action, Evt evt) override;
    // The number pad, centred on the point's x (kept XY(4) inside the
    // screen), hanging below the point in the upper half, else standing on it.
    void showNumpad(std::string const& caller, std::string const& title, std::string const& icon,
                    int value, int maximum, engine::Point const& point) override;
    // Opens (or toggles) a popup; when one opened, the manager moves on top.
    bool openPopup(Gui::PopupParams const& params);
    int showAltForWidget(GUIWidget* widget, EventData const& altData) override;
    void hideAltForWidget(int id) override;
    Health getPortraitHealth(std::string const& kind) const override;
    void showMsgWindow(Gui::Message::MessageDef const& def);
    void showInfoWindow(std::string const& title, std::string const& text);
    void showGUIEditTextWnd(Gui::Message::GUIEditTextWndDef const& def);
    void showWebWindow(std::string const& title, std::string const& address, bool needCookies,
                       bool correctUrl);
    // The chat panel and the window of one chat message (MainGUIChat.cpp).
    std::shared_ptr<GUIChatPanel> getChatPanel() const;
    // The single loot recipient popup; null before the windows are made.
    std::shared_ptr<GUILootPopup> getLootPopup() const;
    // The clan window; null while it does not exist (MainGUIForwards.cpp).
    std::shared_ptr<GUIClanInfoWindow> getClanInfoWindow() const;
    void showChatMessageDialog(std::shared_ptr<ChatMessage> const& message);

    // GUIRoot.
    GUIFrame* rootFrame() override { return this; }
    bool isFightMode() const override { return state_ == StateFight; }

    // WorldGui.
    void playGUIIntro(bool first, bool second) override;
    std::weak_ptr<LoadViewInterface> getLoginFrameProgressDisplayer() override;
    std::shared_ptr<engine::Node> getGuiNode() override { return shared_from_this(); }
    void setGuiState(int state) override { setState(static_cast<State>(state)); }
    int getGuiState() const override { return state_; }
    void routeTouchesBegan(engine::TouchSet const& touches) override { touchesBegan(touches); }
    void routeTouchesMoved(engine::TouchSet const& touches) override { touchesMoved(touches); }
    void routeTouchesEnded(engine::TouchSet const& touches) override { touchesEnded(touches); }
    void routeMouseMoved(std::shared_ptr<engine::Touch> const& pointer) override {
        mouseMoved(pointer);
    }
    void routeMouseWheel(std::shared_ptr<engine::Touch> const& pointer) override {
        mouseWheel(pointer);
    }

    // The widgets in their slots; empty outside states 4 and 5 (the alert
    // and the login frames outside states 0).
    // The login screen: made in the login state, kept until state 0.
    std::shared_ptr<LoginScreenPort> const& getLoginFrameIntrusivePtr() const;
    // The loading frame over the logo (state 1) or the promo video (state 3).
    std::shared_ptr<GUIFrame> const& getLoadFrame() const;
    std::shared_ptr<GUIAlert> const& getAlert() const;
    std::shared_ptr<GUILoader> const& getLoader() const;
    std::shared_ptr<GUINumpad> const& getNumpad() const;
    std::shared_ptr<Gui::Message::Window> const& getMsgWindow() const;
    std::shared_ptr<Gui::Message::InfoWindow> const& getInfoWindow() const;
    std::shared_ptr<Gui::Message::GUIEditTextWnd> const& getEditTextWindow() const;
    std::shared_ptr<Gui::Notification::ItemsFrame> const& getNotifications() const;
    std::shared_ptr<GUIPopupManager> const& getPopupManager() const;
    std::shared_ptr<GUIWebWindow> const& getWebWindow() const;
    // The character window; null before the game's windows exist.
    std::shared_ptr<GUIPersWindow> const& getPersWindow() const;
    std::shared_ptr<ExpirableItemsManager> const& getExpirableItemsManager() const;
    // The location scene inside the main area frame; null without one.
    std::shared_ptr<GUIWidget> getMainArea() const;
    // The sub-area window over the location scene; null before it is made.
    std::shared_ptr<GUIWidget> getSubAreaWindow() const;
    bool isWebWindowOpen() const override;
    // Every alert asked for, in order, shown or not.
    std::vector<ShownAlert> const& getShownAlerts() const { return shownAlerts_; }

    // Adds a card to the toast stack (5 shown), which plays in play and
    // pauses in a battle.
    void addNotificationItem(std::shared_ptr<Gui::Notification::Item::Frame> const& card);
    // Removes the pending used-up item card of that item template, if any.
    void removeOutForNotificationItem(int itemTplId);

    // Touches reach the widgets first; then, unless a tutorial runs, a touch
    // that begins outside every open popup (and not on the alert) raises Evt
    // 373 {"type": 0}, which closes them all, and the small windows and
    // panels the touch fell outside of close (MainGUIBackKey.cpp).
    bool touchesBegan(engine::TouchSet const& touches) override;
    bool touchesEnded(engine::TouchSet const& touches) override;
    // The device's back key (Evt 4): in play the number pad, the fight
    // results or the newest module closes, else the player is asked whether
    // to leave; at login the previous page, the alert, or the quit question.
    void onBackButton();
    // Closes the bot panel, the attack panel and the area-link dialog.
    void hideObjectDialog();
    // The location scene's selected map objects lose their selection.
    void unselectAreaObjects();
    // The buffs window over the given buffs (by buff or effect id); the
    // punishment rows only when allowed; a battle's fighter id, else 0.
    void showBuffList(std::map<int, GUIBuffData> const& buffs, bool allowPunishmentRows,
                      int fighterId);
    // Goal highlighting (MainGUIGoals.cpp): every HUD panel and window takes
    // its highlight down; the refresh then points at the interface targets
    // of the goal the player follows (the lowest-id unfinished task's).
    void refreshInterfaceGoalHilight();
    void removeInterfaceGoalHilight();
    // Widget actions by code: a push (309) with −255 (a window's close
    // button) closes the sender's parent frame (the message box's runs its
    // on-close function first), the others open a window or switch the belt;
    // a hold (312) of an item cell opens its information; a dialog tag (322)
    // confirms what its box asked (−66 ends a battle screen and reconnects),
    // and after any tag a closable box closes. −151 (322, from the box or
    // queued without sender) leaves the game: the application ends when the
    // platform handed over the login data, else the world returns to the
    // login menu; −202 quits. 342 from the loader keeps an open chat above it.
    static constexpr int kLeaveGameAction = MainGuiEventLeaveGame;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    // Every code it hears turns into calls on the windows it holds
    // (MainGUIEvents.cpp), then reaches GUIWidget::onEvent: 315 / 316 keep
    // the open-module list; 318 / 317 open and close modules; 352 (a tap on
    // a rich text's area) goes to processTag; 67 comes from the battle model.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // Acts on the "tag" of a tapped rich-text area (MainGUITags.cpp).
    void processTag(EventData const& data);

    // Opens the item information window with the parameters (and keeps
    // them, in order, for tests), once open popups are closed unless the
    // alert is up; the window refreshes on the player's item events while
    // open (MainGUIItemInfo.cpp).
    void openItemInfo(EventData const& payload) override;
    void closeItemInfo();
    // What the item window asks of the main GUI; null before its first opening.
    // The bottom panel's, when there is one.
    void disableBeltSwitcher() override;
    // Every item information asked for, in order, shown or not.
    std::vector<EventData> const& getOpenedItemInfos() const { return openedItemInfos_; }
    // A fight's results in the fight-results window, after `delay` seconds.
    void showFightResult(FightResultVO const& result, float delay);
    // The sea dock's selected ship while the dock is open, else "".
    std::string getSelectedShipId() const override;
    // The mount of the character window's profile pane.
    int getSelectedMountId() const override;
    static void installFightResultsScreen(std::shared_ptr<MainGUI> const& gui);
    static void installExpirableItemsPort(std::shared_ptr<MainGUI> const& gui);
    // Installs the main GUI as the windows' screen (WindowsScreenPort), or
    // none. In MainGUIWindowsScreen.cpp.
    static void installWindowsScreen(std::shared_ptr<MainGUI> const& gui);
    // An expiring-item card: a card of the template with time left above 0
    // takes the larger time instead of a second card, one with a negative
    // time takes nothing; otherwise (none, or one at 0) a card is added.
    void addExpiringItemNotif(int itemTplId, double timeLeft);
    // Withdraws the first card of the template, if any.
    void removeExpiringItemNotif(int itemTplId);

    // Event handling: the refresh handlers and the forwards to held windows
    // (MainGUIEvents.cpp). Each step is skipped while its window is missing.
    void onUserInfo();
    void onUserItemsInfo();
    void onUserItemInfo(std::string const& itemId, int oldCountInBag, bool showBrokenNotification,
                        bool isRemovedFromAuctionHint);
    void onUserLevel(int level, bool levelUp);
    void onUserCustomData(std::string const& key);
    void onUserTasksInfo();
    void onUserTaskInfo(int taskId);
    void onUserGoalInfo(int goalId);
    void onUserItemAutoCharge();
    void onUserAttrs();
    void onUserFinishRecipe(int recipeId);
    void onUserEventsRefresh();
    void refreshButtonsColors();
    void refreshPersSelfSpells() override;
    void onUserCalendar();
    void onUserShortcuts();
    void onUserLinkedSwitch(std::string const& place);
    void onUserBeltSwitch(std::string const& belt);
    void onUserProcessQuest();
    void onUserFavorites();
    void onDailyBonus();
    void onUserRepRank(int repRankId);
    void onUserHonorRank(int rank, bool up);
    void onUserHonorRank2(int rank2, bool up);
    void onPartyBagInfo();
    void onPartyBagItemInfo(PartyItem const& item);
    void onPartyBagItemDrop(std::string const& itemId);
    void onPartyDropModeChanged();
    void onCollectionReady(int collectionId);
    void openChest(int houseId, bool flag);
    // The character window on a page of its user information (1 character,
    // 2 dragon, 4 mount), opened on the next drain.
    void onUserInfoClick(int mode);
    // Another player's page on the game's information site (its host from
    // the session's "info_domain"), the nick percent-encoded.
    static std::string userPageAddress(std::string infoDomain, std::string const& nick);

    // Shortcuts: one call opens a long-lived window with data
    // (MainGUIShortcuts.cpp).
    void openCustomInfo(EventData const& payload);
    void refreshPrisonWindow();
    void showCollectionWindowOnCollectionTypePage(int typeId);
    void showCollectionWindowUsingItemTplId(int itemTplId);
    void showCollectionWindowUsingCollectionId(int collectionId);
    // The purchase of a collection's missing parts with the row's calculator.
    void showCollectionBuyWnd(std::shared_ptr<CollectionBuyController> const& controller);
    // Always closes the auction; opens the store of the NPC (filtered on the
    // template's kind when itemTplId is not 0) when the player may.
    void openStoreWithNpcId(int npcId, int itemTplId);
    void openStoreForBuyMore(std::vector<int> const& itemTplIds);
    void createAuctionLot(std::string const& itemId);
    void auctionWithItemTplFinding(int itemTplId);
    void showCraftRecipeByItemTplId(int itemTplId);
    void openReputationWindowOnCurrentReputationRank(int id);
    void updateDice(DiceInfo const& info);
    bool isDiceActive() const;
    bool isItemInDamagedListInFightResultsWindow(std::string const& itemId) const;
    void openDelayedProcessResults();
    void checkMinLevelForDailyBonus();
    // The farm-point hints of the map (0 professions, 1 clan, 2 sidian).
    void showMapProfAlt(int areaId);
    void showMapClanAlt(int areaId);
    void showMapSidianAlt(int areaId);
    void closeMapProfAltByAreaId(int areaId);
    // Plain forwards to one window's opening (MainGUIForwards.cpp); the
    // repair, message, rename, ship, seed, net and miner windows close first,
    // the role and clan-list windows are centred.
    void openLootDistribution(std::string const& text, PartyItem const& item, int number);
    void showSendGiftWindow(std::string const& recipient, int kind);
    void showHealRequestedDialog(std::shared_ptr<HealRequested> const& request);
    void openMiniGame(int id);
    void openSeaDock(SeadDockMode mode, std::string const& shipId);
    // The slots by id; ids the slot table lacks are left out.
    void openRecommendedItemsWindow(std::vector<int> const& slotIds);
    void openRecommendedEnchantsWindow(std::set<std::string> const& slotNames, int itemTplId);
    void openNpcAction(int actionId);
    // A damage or message popup on the sea battle's widgets; nothing before
    // the widgets are made.
    void showSeaFightDamage(core::Amf const& data);
    void showSeaFightMessage(core::Amf const& data);
    // Only while the enchant window is open.
    void addEnchant(int id);
    void removeEnchant(int id, bool flag, int count);
    void showItemRepairWindow(ItemData const& item, bool flag);
    void showShipRepairWindow(std::string const& shipId);
    void showPresetRenameWindow(int presetId, std::string const& place);
    void showShipRenameWindow(std::string const& shipId);
    void showShipBuildWindow(int shipTplId);
    void showShipInfo(int shipTplId, std::string const& shipId);
    void showNetWindow(FarmPoint const& farmPoint);
    void showChangeRoleDialog(EventData const& user, bool flag);
    void showClanRolesChangeWindow(std::shared_ptr<GUIChatUser> const& userLine,
                                   std::string const& rankTitle, std::string const& rankId);
    void showClanVotingWindow(std::string const& nick,
                              std::function<void(std::string const&)> const& callback);
    // The battle button's queue timer, through the top panel.
    void showArenaTimer();
    void hideArenaTimer();
    void setArenaTimer(std::string const& text);
    void setQueueLabel(std::string const& text);

    // Toasts (MainGUIToasts.cpp): the cards the main GUI builds itself,
    // through the cards' port, and the removals by key (first match).
    void removeMentorsInviteNotificationItem();
    void removePartyInviteNotificationItem(std::string const& nick);
    void removeClanInviteNotificationItem(int clanId);
    void removeFriendInviteNotificationItem(std::string const& nick);
    void removeRaidInviteNotificationItem(std::string const& nick);
    void removeMinerAttackNotif(int farmPointId);
    void removeShipInviteNotificationItem(std::string const& shipId);
    void onFarmPointAttacked(int farmPointId, BaseUser const& attacker);

    // ---- The location's windows (MainGUIArea.cpp) ----
    // The id of the location shown: the player's area.
    int getMainAreaId() const;
    // The location's windows open in their slots.
    // The farm-point alt of a farm point, opened beside a point of the
    // screen; getProfAlt answers where the alt stands (without one, the last
    // call).
    struct ProfAlt {
        bool open = false;
        int farmPointId = 0;
        engine::Point point;
    };
    void showProfAlt(int farmPointId, engine::Point const& point);
    ProfAlt getProfAlt() const;
    void openStatueWindowWithStatueDatas(AmfLongMap<StatueData> const& records);
    void showFarmSeedWindow(FarmPoint const* point);
    void showMinerWindow(int groupId);
    // The completion gets the assault the player chose (0 for none).
    void openAttackUserDialog(BaseUser const* user, std::function<void(int assaultId)> completion);
    // The sub-area window, opened and centred.
    void openSubAreaWindow(int subAreaId, int goalId);
    // The link windows, the items window and the panels over map objects
    // open through the location's and the battle screens' ports.
    void showAreaLinkDialog(int areaLinkId);
    // The long-lived teleport dialog for an area (a farm point to defend, or
    // 0), with the user to attack (an empty record for none).
    void openTeleportDialog(int areaId, int farmPointId, BaseUser const& user);
    // A fresh teleport dialog for the world map, shown as its popup (type 4)
    // pointing at the touched zone inside the map's view.
    void openMapTeleportPopup(int areaId, BaseUser const& user,
                              std::shared_ptr<GUIWidget> const& owner,
                              std::shared_ptr<GUIWidget> const& bounds);
    void openTeleportItemBuyDialog(int areaLinkId, bool flag, bool hasItem, bool overloaded,
                                   bool vigourShort);
    void showBagBoostWindow(int areaLinkId);
    void showAreaItemsWindow();
    void showBotPanel(std::shared_ptr<engine::Node> const& monster, engine::Point const& point);
    void showAttackPanel(BaseUser const& user, engine::Point const& point,
                         engine::Size const& size);
    void unloadAreaMusic() override;
    void clearWebCache() override;
    // The settings' music switch: loads (or releases) the location's music.
    void setAreaMusicLoaded(bool loaded);
    // The settings window takes the player's global settings record.
    void setGlobalSettings(bool save) override;
    // An action request with a confirmation id, or a link naming a
    // confirmation record: the area-link confirmation window
    // (MainGUIActionDialog.cpp).
    void openAreaLinkConfirmWindow(int id, ActionDialogData const& data);

    // ---- The player lines' windows (MainGUIChatUser.cpp) ----
    // The simple cells' hint block is the medal window's, unless another
    // owner installed its own.
    static void installMedalHintBlocks(std::shared_ptr<MainGUI> const& gui);
    void showChangeRoleDialog(BaseUser const& member, bool assignMode);
    // The curse dialog belongs to the battle screens, which open it (in its
    // mechanoid mode for a mechanoid).
    void openCurseUserDialog(BaseUser const& user, bool mechanoid);

private:
    void leaveGame_();
    void onItemCellAction_(GUIItemCell& cell, int evt);
    void initAlertWindow_();
    void showWebLink_(std::string const& code, std::string const& title);
    struct OwnModule {
        char const* name;
        std::function<void(MainGUI&, EventData const&)> open;
    };
    static std::vector<OwnModule> const& ownModules_();
    void onAnotherUserInfo_(EventData const& data);
    void onShipNews_(int code, EventData const& data);
    void subscribeEvents_();
    void handleEvent_(int code, EventData const& data);
    void onWidgetActionPush_(GUIWidget* sender, int eventId);
    void onWidgetActionDialog_(int eventId);
    void onDragonPush_();
    void showMapAlt_(int areaId, int kind);
    void removeCard_(Gui::Notification::Item::Frame* card);

    State state_ = StateNone;
    std::list<std::string> openModules_;
    bool guestNeedRegistration_ = false;
    std::unique_ptr<Slots> slots_;
    std::unique_ptr<Modules::MainWindow::WidgetsHolder> holder_;
    std::vector<ShownAlert> shownAlerts_;
    std::vector<EventData> openedItemInfos_;
    // The BrokenItem card shown for each item id.
    std::map<std::string, std::weak_ptr<Gui::Notification::Item::Frame>> brokenCards_;
    std::shared_ptr<MainGuiWindowsScreen> windowsScreen_;
    std::shared_ptr<EventListener> itemInfoRefresh_;
    // An alert's tag for the item window (−132: the clan chest's consent).
    void onItemInfoDialogTag_(int tag);
    ProfAlt profAlt_;
    // Evt 14 (the GL context came back): the shared movies' textures are
    // made again. In MainGUIMovies.cpp.
    static std::shared_ptr<EventListener> makeMoviesTexturesListener_();
    std::shared_ptr<EventListener> moviesTextures_ = makeMoviesTexturesListener_();
};
