// The main GUI as the listener of the game's events: each code turns into
// calls on the windows and panels it holds, every step skipped while its
// window is missing (as in the login states). Payloads come from the player
// state, the server handlers and players' mark-up; a value the code needs
// that is missing or of another type drops that event, so nothing here
// throws inside the drain of Model. GL thread only.
#include "gui/main/MainGUI.h"

#include "gui/main/AreaPort.h"
#include "gui/main/BattleScreenPort.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/main/ToastCardsPort.h"
#include "gui/windows/chat/GUIChatUsersList.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/ShipRecords.h"
#include "network/core/CurlSession.h"
#include "network/game/MorvikServer.h"
#include "resources/cache/Image.h"
#include "templates/ProfessionTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <initializer_list>

namespace {

// The result is a pointer rather than a copy, so handlers use it while the payload is still alive
// and test it for null before reading.
template <class T> T const* need(EventData const& data, char const* key) {
    return findEventData<T>(data, key);
}

// The codes the main GUI listens for on Model; 67 comes from the battle
// model instead.
constexpr int kCodes[] = {1,   4,   14,  77,  79,  90,  98,  100, 102, 103, 106, 109, 110,
                          113, 115, 118, 119, 120, 121, 122, 124, 125, 127, 128, 129, 130,
                          131, 132, 133, 134, 135, 136, 140, 141, 142, 143, 144, 145, 148,
                          149, 151, 152, 153, 155, 156, 157, 159, 160, 161, 162, 163, 166,
                          167, 168, 180, 188, 189, 190, 191, 213, 215, 220, 235, 241, 249,
                          273, 301, 302, 303, 315, 316, 317, 318, 352, 365, 385, 387};
// Both sources end in the same switch, which sees only the number, so a code from the battle model
// must not equal one that Model sends with another meaning.
constexpr Evt kFightResults = static_cast<Evt>(67);

// For windows that need refreshing only while the player can see them.
template <class T> bool shownNow(std::shared_ptr<T> const& window) {
    return window && window->isOpen();
}

} // namespace

// A new code needs an entry in the list as well as a case in handleEvent_; with the case alone it
// would never arrive. The fight model is used without a check, so it must exist before this runs.
void MainGUI::subscribeEvents_() {
    for (int code : kCodes) Model::sharedInstance()->addEventListener(static_cast<Evt>(code), this);
    FightModel::shared()->addEventListener(kFightResults, this);
}

// The GUI's own reaction comes before the base class's, and the base gets each event, including
// those that have no case in the switch.
void MainGUI::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    handleEvent_(static_cast<int>(evt), data);
    GUIFrame::onEvent(evt, sender, data);
}

void MainGUI::handleEvent_(int code, EventData const& data) {
    Slots& s = *slots_;
    switch (code) {
    case 1:
        // Only this exact text resets the touches; other values of the key are ignored.
        if (auto const* what = need<std::string>(data, "evt"))
            if (*what == "lost_mouse_focus") resetTouches(false);
        break;
    case 4:
        onBackButton();
        break;
    case 14:
        Image::onRestoreComplete();
        break;
    case 67: {
        auto const* type = need<std::string>(data, "type");
        auto const* vo = need<FightResultVO>(data, "vo");
        // All three parts are needed: the right type, a result record of the expected type, and a
        // notification stack to take the card.
        if (type && vo && *type == "fightresults" && s.notifications)
            addNotificationItem(ToastCardsPort::make(&ToastCardsPort::Makers::fightResults, *vo));
        break;
    }
    case 77:
    case 79:
        checkTopPadsVisible(false);
        break;
    case 90:
    case 365:
        onFightClose();
        break;
    case 98:
    case 189:
    case 220:
        onUserEventsRefresh();
        break;
    case 102:
        onUserInfo();
        break;
    case 106: {
        // Both values must be present. A level without its flag is dropped, since false cannot be
        // assumed; the two rank events work the same way.
        auto const* level = need<int>(data, "level");
        auto const* up = need<bool>(data, "levelUp");
        if (level && up) onUserLevel(*level, *up);
        break;
    }
    case 109: {
        auto const* rank = need<int>(data, "rank");
        auto const* up = need<bool>(data, "rankUp");
        if (rank && up) onUserHonorRank(*rank, *up);
        break;
    }
    case 110: {
        auto const* rank = need<int>(data, "rank2");
        auto const* up = need<bool>(data, "rank2Up");
        if (rank && up) onUserHonorRank2(*rank, *up);
        break;
    }
    case 113:
        onUserShortcuts();
        break;
    case 115:
        if (auto const* key = need<std::string>(data, "key")) onUserCustomData(*key);
        break;
    case 118:
        if (auto const* id = need<int>(data, "taskId")) onUserTaskInfo(*id);
        break;
    case 119:
        if (auto const* id = need<int>(data, "goalId")) onUserGoalInfo(*id);
        break;
    case 120:
        onUserTasksInfo();
        break;
    case 124:
        onUserProcessQuest();
        break;
    case 125:
        if (s.taskList) s.taskList->setDragonMode(true);
        break;
    case 127:
    // The bag is refreshed before the pads are checked.
    case 128:
        onPartyBagInfo();
        checkTopPadsVisible(false);
        break;
    case 129:
        onPartyDropModeChanged();
        break;
    case 130:
        if (auto const* item = need<PartyItem>(data, "item")) onPartyBagItemInfo(*item);
        break;
    case 131:
        if (auto const* id = need<std::string>(data, "itemId")) onPartyBagItemDrop(*id);
        break;
    case 132:
    case 133:
    case 134:
    case 135:
    case 136:
    case 213:
        if (s.chatPanel) s.chatPanel->onUserInfo();
        break;
    case 143: {
        auto const* id = need<int>(data, "id");
        auto const* user = need<BaseUser>(data, "user");
        if (id && user) onFarmPointAttacked(*id, *user);
        break;
    }
    case 144: {
        // A single missing value drops the whole event, so a sender of this code must fill in all
        // four.
        auto const* id = need<std::string>(data, "itemId");
        auto const* old = need<int>(data, "oldCountInBag");
        auto const* broken = need<bool>(data, "showBrokenNotification");
        auto const* auction = need<bool>(data, "isRemovedFromAuctionHint");
        if (id && old && broken && auction) onUserItemInfo(*id, *old, *broken, *auction);
        break;
    }
    case 145:
    case 148:
        onUserItemsInfo();
        break;
    case 149:
        if (auto const* id = need<int>(data, "repRankId")) onUserRepRank(*id);
        break;
    case 152:
        if (auto const* id = need<int>(data, "recipeId")) onUserFinishRecipe(*id);
        break;
    case 155:
        // With items false the NPC dialog opens and no id is needed. With items true the store
        // opens, but only if npcId came along; otherwise nothing happens.
        if (auto const* items = need<bool>(data, "items")) {
            if (!*items)
                openModule("npcDialog", {});
            else if (auto const* npc = need<int>(data, "npcId"))
                openStoreWithNpcId(*npc, 0);
        }
        break;
    case 156:
        if (s.actionDialog) AreaPort::openActionDialog(*s.actionDialog, data);
        break;
    case 157:
        onUserAttrs();
        break;
    case 159:
        onUserItemAutoCharge();
        break;
    case 160:
        onUserFavorites();
        break;
    case 161:
        if (auto const* belt = need<std::string>(data, "belt")) onUserBeltSwitch(*belt);
        break;
    case 162:
        if (auto const* place = need<std::string>(data, "place")) onUserLinkedSwitch(*place);
        break;
    case 163:
        onDailyBonus();
        break;
    case 166:
        // The flag is required for both calls, although only the settings window reads it: without
        // it the chat is not told of the mode either.
        if (auto const* first = need<bool>(data, "veryFirstLogin")) {
            if (s.chatPanel) s.chatPanel->onUserMode();
            if (s.globalSettings) s.globalSettings->onUserMode(*first);
        }
        break;
    case 167:
        onUserCalendar();
        break;
    case 168:
        if (auto const* id = need<int>(data, "collectionId")) onCollectionReady(*id);
        break;
    case 180:
    case 188:
    case 190:
    case 191:
        // The alt belongs to a farm point, so it is closed before the area's farm objects are set
        // up again and cannot be left showing a point from before the change.
        if (shownNow(s.profAlt)) s.profAlt->close();
        if (auto area = getMainArea()) AreaPort::initFarmProfObjects(*area);
        onUserEventsRefresh();
        // These codes also need the reputation refresh, which is all that 385 does. Keep the two
        // groups next to each other in this order.
        [[fallthrough]];
    case 385:
        if (s.reputations) s.reputations->onUserClanInfo();
        break;
    case 215:
        onAnotherUserInfo_(data);
        break;
    case 235:
    case 241:
        onShipNews_(code, data);
        break;
    case 249: {
        // An empty module name means the main GUI itself, so the text is set here; any other name
        // must lead to an existing widget, or the line is dropped. Both keys are required, because
        // an absent module is not the same as an empty one.
        auto const* module = need<std::string>(data, "module");
        auto const* line = need<std::string>(data, "line");
        if (!module || !line) break;
        if (module->empty())
            setTutorial(*line);
        else if (GUIWidget* widget = getModuleByName(*module, true, false))
            widget->setTutorial(*line);
        break;
    }
    case 273:
        // These two general texts tell the player nothing, so no alert is raised for them. The
        // comparison is exact, and a change in wording would bring the alert back.
        if (auto const* error = need<std::string>(data, "error"))
            if (*error != "Request error" && *error != "Undefined error message")
                // The server's text is shown as it stands, never as mark-up.
                showAlert(Morvik::translate("Информация"), Utils::escapeMarkup(*error), {}, false,
                          true, {});
        break;
    case 301:
        // A missing height counts as 0 here, so this event is acted on even with an empty payload.
        onChatHeightChanged(getEventData<int>(data, "height", 0));
        break;
    case 315:
        if (auto const* module = need<std::string>(data, "module"); module && !module->empty()) {
            // New names go to the back, where onBackButton looks for the window to close first. An
            // empty name is refused, because there it would read as nothing being open.
            openModules_.push_back(*module);
            refreshButtonsColors();
        }
        break;
    case 316:
        if (auto const* module = need<std::string>(data, "module"); module && !module->empty()) {
            // remove takes out every equal entry, so a module announced twice is gone from the
            // list after one close.
            openModules_.remove(*module);
            refreshButtonsColors();
        }
        break;
    case 317:
        if (auto const* module = need<std::string>(data, "module")) closeModule(*module);
        break;
    case 318:
        // The whole payload goes on as the module's parameters, so a sender can add keys for the
        // window next to the module name.
        if (auto const* module = need<std::string>(data, "module")) openModule(*module, data);
        break;
    case 352:
        processTag(data);
        break;
    case 387:
        if (auto const* house = need<int>(data, "houseId")) openChest(*house, true);
        break;
    default:
        break;
    }
}

// Missing flags count as false and a missing nick as empty, so an empty payload just closes both
// windows. With status set, the compare flag picks which of the two windows is shown and the other
// is closed. Without status, a nick leads to the player's web page instead.
void MainGUI::onAnotherUserInfo_(EventData const& data) {
    Slots& s = *slots_;
    bool const status = getEventData<bool>(data, "status", false);
    bool const compare = getEventData<bool>(data, "compare", false);
    std::string const nick = getEventData<std::string>(data, "nick", {});
    // Closing first makes a window that is already open go through its opening again, so it does
    // not keep showing the previous player.
    auto reopen = [](auto const& window) {
        if (!window) return;
        window->close();
        window->open();
    };
    if (status) {
        if (compare) {
            if (s.userInfoExt) s.userInfoExt->close();
            reopen(s.userCompare);
        } else {
            if (s.userCompare) s.userCompare->close();
            reopen(s.userInfoExt);
        }
        return;
    }
    if (s.userInfoExt) s.userInfoExt->close();
    if (s.userCompare) s.userCompare->close();
    if (nick.empty()) return;
    std::string domain;
    if (SessionDescriptor const* session = MorvikServer::shared()->getSession())
        domain = session->get<"info_domain">();
    std::string const address = userPageAddress(domain, nick);
    showWebWindow(Morvik::translate("Пользователь"), address, false, true);
}

void MainGUI::onShipNews_(int code, EventData const& data) {
    Slots& s = *slots_;
    using M = ToastCardsPort::Makers;
    if (code == 235) {
        auto const* arrival = need<bool>(data, "arrival");
        auto const* shipId = need<std::string>(data, "shipId");
        if (!arrival || !shipId) return;
        std::string const current = World::sharedInstance().user().getCurrentShipId();
        // The arrival card is only for the ship the player is on now. An empty current id matches
        // nothing, even if the event's id is empty too. Other ship news just has the top pads
        // checked again.
        if (*arrival && !current.empty() && *shipId == current) {
            if (s.notifications) {
                addNotificationItem(ToastCardsPort::make(&M::shipArrival));
                checkTopPadsVisible(true);
            }
        } else {
            checkTopPadsVisible(false);
        }
        return;
    }
    // The first key found decides, in this order: a new invitation, an expired one, a declined
    // one. A payload carrying two of them is handled as the earlier kind only.
    if (auto const* invite = need<ShipInviteData>(data, "inviteData")) {
        if (s.notifications) addNotificationItem(ToastCardsPort::make(&M::shipInvite, *invite));
    } else if (auto const* expired = need<std::string>(data, "inviteExpiredShipId")) {
        // The title is checked before anything is removed, so an incomplete event leaves the
        // invitation card in place. When complete, the old card goes first and the news card
        // follows.
        auto const* title = need<std::string>(data, "title");
        if (!title) return;
        removeShipInviteNotificationItem(*expired);
        if (s.notifications) addNotificationItem(ToastCardsPort::make(&M::shipDead, *title, false));
    } else if (auto const* nick = need<std::string>(data, "inviteDeclinedNick")) {
        if (s.notifications) addNotificationItem(ToastCardsPort::make(&M::shipDead, *nick, true));
    }
}

// Adds the https scheme if there is none and strips all trailing slashes: a base of "host//" gains
// the scheme and loses both slashes before the page is appended.
std::string MainGUI::userPageAddress(std::string base, std::string const& nick) {
    // A scheme counts only at the start of the host's value, and exactly one
    // "/" separates it from the page.
    if (base.rfind("https://", 0) != 0 && base.rfind("http://", 0) != 0) base = "https://" + base;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The nick is encoded so that its characters stay inside the one parameter: "Ann&Bo" becomes
    // "Ann%26Bo" and does not start a second one.
    return base + "/game/user.php?nick=" + Morvik::Network::Detail::encodeUriComponent(nick);
}

// ---- The refresh handlers ----

void MainGUI::onUserInfo() {
    // The map and the curse dialog are refreshed only while open; the other windows are told
    // whenever they exist and must cope with the call while closed.
    Slots& s = *slots_;
    if (auto area = getMainArea()) AreaPort::updateBotLevelColor(*area);
    if (shownNow(s.map)) s.map->updateMap();
    if (s.reputations) s.reputations->onUserInfo();
    if (s.attackUserDialog) BattleScreenPort::refreshUserDialog(*s.attackUserDialog);
    if (shownNow(s.curseUserDialog)) BattleScreenPort::refreshUserDialog(*s.curseUserDialog);
    if (s.tradeDialog) s.tradeDialog->onUserInfo();
    if (s.chatPanel) s.chatPanel->onUserInfo();
    checkSidePanelsVisible();
}

// Also the first step of onUserItemInfo, so a change to one item refreshes the same widgets as a
// change to the whole bag.
void MainGUI::onUserItemsInfo() {
    Slots& s = *slots_;
    if (s.bottomPanel) s.bottomPanel->refreshShortcuts();
    if (shownNow(s.itemInfo)) s.itemInfo->refreshItemInfo();
    if (s.reputations) s.reputations->onUserItemsInfo();
    if (s.attackUserDialog) BattleScreenPort::refreshUserDialog(*s.attackUserDialog);
    if (shownNow(s.curseUserDialog)) BattleScreenPort::refreshUserDialog(*s.curseUserDialog);
}

void MainGUI::onUserItemInfo(std::string const& itemId, int oldCountInBag,
                             bool showBrokenNotification, bool isRemovedFromAuctionHint) {
    Slots& s = *slots_;
    onUserItemsInfo();
    UserVO& user = World::sharedInstance().user();
    // The collections window is required too, because whether it is open decides about the
    // collection cards below. An item that is no longer in the bag gives no cards.
    if (s.notifications && s.collections)
        if (ItemData const* item = user.getBag().getItem(itemId)) {
            // Cards are for gains only: a count going from 3 to 5 passes, while 5 to 3 or an
            // unchanged 5 does not. Items that came back from the auction are left out, as they
            // are not new to the player.
            if (oldCountInBag < item->getPlaceCount("bag") && !isRemovedFromAuctionHint) {
                if (!s.collections->isOpen())
                    ToastCardsPort::addCollectionCards(*s.notifications, itemId);
                // The unique-item card does not depend on the collections window being open. The
                // template may be missing, and then no card is made.
                ItemTpl const* tpl = World::sharedInstance().getItemTplById(item->getItemTplId());
                if (tpl && tpl->get<"uniqueItem">())
                    addNotificationItem(
                        ToastCardsPort::make(&ToastCardsPort::Makers::uniqueItem, itemId));
            }
        }
    if (showBrokenNotification && s.notifications) {
        auto card = ToastCardsPort::make(&ToastCardsPort::Makers::brokenItem, itemId);
        addNotificationItem(card);
        // A second card for the item replaces the first in the map only: the
        // first stays on screen until it closes itself.
        if (card) brokenCards_[itemId] = card;
    } else if (auto found = brokenCards_.find(itemId); found != brokenCards_.end()) {
        // Other news about the item takes its broken card down. The map does not own the cards, so
        // the lock fails if the card has already gone; the entry is erased in both cases.
        if (auto card = found->second.lock(); card && s.notifications)
            s.notifications->removeNotificationItem(card);
        brokenCards_.erase(found);
    }
}

// The store's level limit follows every level event, while the chat and the level window react
// only to a real rise.
void MainGUI::onUserLevel(int level, bool levelUp) {
    Slots& s = *slots_;
    if (levelUp) {
        if (s.chatPanel) s.chatPanel->onLevelChange();
        openModule("levelUp", {});
    }
    if (s.store) s.store->setMaxLevel(level);
}

// Each key refreshes just the widgets that use that group of settings; an unknown key does
// nothing.
void MainGUI::onUserCustomData(std::string const& key) {
    Slots& s = *slots_;
    if (key == "storeSettingsMobile") {
        if (s.store) s.store->refreshStoreSettings();
    } else if (key == "mapSettingsMobile") {
        if (s.map) s.map->refreshMapSettings();
    } else if (key == "bottomPanelSettingsMobile") {
        UserVO& user = World::sharedInstance().user();
        core::Amf const& settings = user.getBottomPanelSettings();
        core::Amf const* left = settings.find("sliderLeftX");
        core::Amf const* right = settings.find("sliderRightX");
        // The sliders move only as a pair, and only if the panel exists. The belt and linked
        // choices below are player state and are set regardless of the panel.
        if (left && right && s.bottomPanel) {
            // Stored values are the player's own file: out-of-range ones
            // saturate instead of overflowing.
            auto scaled = [](core::Amf const& value) {
                // The value is limited before and after scaling, because scaling can pass the int
                // range again. If XY(1) is 2, a stored 150 gives 300, while a value already at the
                // int limit doubles past it and is brought back.
                return Utils::toIntClamped(double(Utils::toIntClamped(double(value))) * XY(1));
            };
            s.bottomPanel->refreshSliders(scaled(*left), scaled(*right));
        }
        core::Amf const* belt = settings.find("belt");
        core::Amf const* linked = settings.find("linked");
        // A missing entry sets an empty name, so the earlier choice does not survive settings that
        // no longer contain it.
        user.setActiveBelt(belt ? std::string(*belt) : std::string(), false);
        user.setActiveLinked(linked ? std::string(*linked) : std::string(), false);
    } else if (key == "chat") {
        if (s.chatPanel) s.chatPanel->setChannelTabsSettings();
    } else if (key == "playersTabsFilters") {
        if (s.chatPanel)
            for (auto const& [type, list] : s.chatPanel->getUsersLists())
                if (list) list->setFilterSettings();
    } else if (key == "globalSettings") {
        // False is the save argument: the values have only just arrived, so they are applied
        // without being stored again.
        if (s.globalSettings) s.globalSettings->setGlobalSettings(false);
        if (s.chatPanel) s.chatPanel->setGlobalSettings();
        if (s.persWindow) s.persWindow->onGlobalSettings();
    } else if (key == "chatState") {
        if (s.chatPanel) s.chatPanel->setState(state_ == StateFight);
    }
}

void MainGUI::setGlobalSettings(bool save) {
    if (slots_->globalSettings) slots_->globalSettings->setGlobalSettings(save);
}

// Used when the whole task list may have changed, so everything is refreshed and the auto-open
// check gets 0 in place of a task id.
void MainGUI::onUserTasksInfo() {
    Slots& s = *slots_;
    if (s.questsWindow) s.questsWindow->refreshQuests(false);
    if (s.taskList) s.taskList->refreshQuests();
    if (s.taskWindow) s.taskWindow->checkAutoOpen(0);
    if (shownNow(s.map)) s.map->updateMap();
    if (auto area = getMainArea()) AreaPort::doMonitoringRoutine(*area);
    refreshInterfaceGoalHilight();
}

void MainGUI::onUserTaskInfo(int taskId) {
    Slots& s = *slots_;
    if (s.questsWindow) s.questsWindow->refreshQuest(taskId);
    if (s.taskList) s.taskList->refreshQuest(taskId);
    if (s.taskWindow) {
        // The quest is refreshed before the auto-open check, so that the check works on the task's
        // new state.
        s.taskWindow->refreshQuest(taskId);
        s.taskWindow->checkAutoOpen(taskId);
    }
    if (s.areaLinks) AreaPort::refreshTask(*s.areaLinks, taskId);
    if (shownNow(s.map)) s.map->updateMap();
    if (auto area = getMainArea()) AreaPort::doMonitoringRoutine(*area);
    refreshInterfaceGoalHilight();
}

// Follows the same path as a task change but without the auto-open check: progress on a goal does
// not open the task window by itself.
void MainGUI::onUserGoalInfo(int goalId) {
    Slots& s = *slots_;
    if (s.questsWindow) s.questsWindow->refreshGoal(goalId);
    if (s.taskList) s.taskList->refreshGoal(goalId);
    if (s.taskWindow) s.taskWindow->refreshGoal(goalId);
    if (s.areaLinks) AreaPort::refreshGoal(*s.areaLinks, goalId);
    if (shownNow(s.map)) s.map->updateMap();
    if (auto area = getMainArea()) AreaPort::doMonitoringRoutine(*area);
    refreshInterfaceGoalHilight();
}

void MainGUI::onUserItemAutoCharge() {
    Slots& s = *slots_;
    if (s.bottomPanel) s.bottomPanel->refreshAutocharge();
    if (shownNow(s.itemInfo)) s.itemInfo->refreshItemInfo();
    if (s.attackUserDialog) BattleScreenPort::refreshUserDialog(*s.attackUserDialog);
}

void MainGUI::onUserAttrs() {
    Slots& s = *slots_;
    if (s.reputations) s.reputations->onUserAttrs();
    if (s.chatPanel) {
        s.chatPanel->checkOtherTabs(false);
        s.chatPanel->checkClanTab();
        s.chatPanel->checkClanWarTab();
    }
}

void MainGUI::onUserFinishRecipe(int recipeId) {
    // Without a stack there is nowhere to put the card, so the recipe is not even looked up. An
    // unknown recipe id is ignored.
    if (!slots_->notifications) return;
    if (Recipe const* recipe = World::sharedInstance().getRecipeById(recipeId))
        addNotificationItem(ToastCardsPort::make(&ToastCardsPort::Makers::finishRecipe, *recipe));
}

// Reached from its own codes and from the group that also resets the farm objects, so it may run
// often and must stay repeatable.
void MainGUI::onUserEventsRefresh() {
    Slots& s = *slots_;
    if (s.eventsPad) s.eventsPad->refresh();
    if (s.taskWindow) s.taskWindow->checkAutoOpen(0);
}

// Called after each change to openModules_, so the panels' buttons can follow which modules are
// open.
void MainGUI::refreshButtonsColors() {
    Slots& s = *slots_;
    if (s.buttonPanel) s.buttonPanel->refreshButtonsColor();
    if (s.topPanel) s.topPanel->refreshButtonsColor();
}

void MainGUI::refreshPersSelfSpells() {
    Slots& s = *slots_;
    if (s.bottomPanel) {
        s.bottomPanel->refreshBelt(false);
        s.bottomPanel->refreshShortcuts();
    }
}

// ---- The forwards ----

void MainGUI::onUserCalendar() {
    // A closed map is not told about the change, so it has to read the calendar when it opens.
    if (shownNow(slots_->map)) slots_->map->onUserCalendar();
}
void MainGUI::onUserShortcuts() {
    if (slots_->bottomPanel) slots_->bottomPanel->refreshShortcuts();
}
void MainGUI::onUserLinkedSwitch(std::string const& place) {
    if (slots_->bottomPanel) slots_->bottomPanel->setActiveLinked(place);
}
void MainGUI::onUserBeltSwitch(std::string const& belt) {
    if (slots_->bottomPanel) slots_->bottomPanel->setActiveBelt(belt);
}
void MainGUI::onUserProcessQuest() {
    if (slots_->npcDialog) slots_->npcDialog->refreshQuestProcess();
}
void MainGUI::onUserFavorites() {
    if (slots_->store) slots_->store->refreshFavorites();
}
void MainGUI::onDailyBonus() {
    if (slots_->dailyBonusWindow) slots_->dailyBonusWindow->onDailyBonus();
}
void MainGUI::onUserRepRank(int repRankId) {
    if (slots_->reputationRankUp) slots_->reputationRankUp->onUserRepRank(repRankId);
}
// Only a rise in rank opens the window; a drop is ignored. The second rank below follows the same
// rule.
void MainGUI::onUserHonorRank(int rank, bool up) {
    if (up && slots_->rankUp) slots_->rankUp->onUserHonorRank(rank);
}
void MainGUI::onUserHonorRank2(int rank2, bool up) {
    if (up && slots_->rank2Up) slots_->rank2Up->onUserRank2(rank2);
}
void MainGUI::onPartyBagInfo() {
    if (slots_->partyLootDialog) slots_->partyLootDialog->onPartyBagInfo();
}
void MainGUI::onPartyBagItemInfo(PartyItem const& item) {
    if (slots_->partyLootDialog) slots_->partyLootDialog->onPartyBagItemInfo(item);
}
void MainGUI::onPartyBagItemDrop(std::string const& itemId) {
    if (slots_->partyLootDialog) slots_->partyLootDialog->onPartyBagItemDrop(itemId);
}
void MainGUI::onPartyDropModeChanged() {
    if (slots_->partyLootDialog) slots_->partyLootDialog->onPartyDropModeChanged();
}
void MainGUI::onCollectionReady(int collectionId) {
    if (slots_->collectionReadyWindow)
        slots_->collectionReadyWindow->onCollectionReady(collectionId);
}
// The flag is passed on as given; the chest event sends true.
void MainGUI::openChest(int houseId, bool flag) {
    if (slots_->chest) slots_->chest->openWithData(houseId, flag);
}
