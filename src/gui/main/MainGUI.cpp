// The main GUI's frame and its states: construction, the widgets holder and
// the state hooks, the login routine, leaving the game, the placing of the
// HUD, and the module reports it follows.
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"

#include "gui/main/AreaPort.h"
#include "gui/main/BattleScreenPort.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/main/WidgetsHolder.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "battle/sea/SeaFightModel.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "network/game/MorvikServer.h"
#include "network/shards/CrossShard.h"
#include "network/shards/Shards.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/text/IMEDispatcher.h"
#include "resources/io/ResourceManager.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "user/BgVO.h"
#include "user/ChatPanelPort.h"
#include "user/DockVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <utility>

namespace {
// The widget slots may be empty, depending on the state and on what has been built, so both
// helpers skip a null one.
template <class T> void closeIf(std::shared_ptr<T> const& widget) {
    if (widget) widget->close();
}
template <class T> void openIf(std::shared_ptr<T> const& widget) {
    if (widget) widget->open();
}
} // namespace

// The slots exist from construction on. The methods below rely on this: they use slots_ unchecked
// and test only the widget inside.
MainGUI::MainGUI() : slots_(std::make_unique<Slots>()) {}

MainGUI::~MainGUI() {
    // The removers run first, while the slots they empty still exist.
    holder_.reset();
    // Released explicitly after the holder, so the order does not depend on how the members are
    // declared.
    slots_.reset();
}

void MainGUI::install(std::shared_ptr<MainGUI> gui) {
    ScreenPort::install(gui);
    GUIRoot::install(gui);
    // The chat model writes the toolkit's named colours into its tags.
    ChatPanelPort::setNamedColor([](std::string const& name) { return Gui::Default::Color(name); });
    // A second pointer to the same object through another base, made before gui is moved.
    // Converting it inside the setGui call would depend on the order in which arguments are
    // evaluated.
    std::shared_ptr<WorldGui> face = gui;
    installFightResultsScreen(gui);
    installExpirableItemsPort(gui);
    installWindowsScreen(gui);
    installMedalHintBlocks(gui);
    // Comes last because gui is moved from here; the installers above still need it.
    World::sharedInstance().setGui(std::move(gui), std::move(face));
}

void MainGUI::init_construct() {
    GUIFrame::init_construct();
    setUseEffect(false);
    fitToWindow();
    subscribeEvents_();
}

// Places the frame inside the safe zone. With a window 1000 wide and insets of 40 left and 30
// right, it starts at x = 40 and is 930 wide. Fractions are cut off.
void MainGUI::fitToWindow() {
    auto& director = engine::Director::shared();
    engine::Size const win = director.getWinSize();
    float const left = director.getSafeZoneLeft(), right = director.getSafeZoneRight();
    float const top = director.getSafeZoneTop(), bottom = director.getSafeZoneBottom();
    setPosition(int(left), int(bottom), AnchorLeft | AnchorBottom);
    setWidthAndHeight(int(win.width - left - right), int(win.height - top - bottom));
}

// Entering the current state again does nothing, so the hooks below run on real changes only. A
// switch between normal and fight keeps the holder with its widgets; any other change takes them
// down and starts with a new holder, or with none in StateNone.
void MainGUI::setState(State state) {
    if (state == state_) return;
    bool const keepHolder = (state == StateNormal && state_ == StateFight) ||
                            (state == StateFight && state_ == StateNormal);
    // Set before the hooks run, since checkSidePanelsVisible, checkTopPadsVisible and
    // checkSeaJourneyStatus choose by the new state.
    state_ = state;
    if (!keepHolder) {
        // The old holder goes before the new one is made: its removers empty the slots, and the
        // new state adds a frame only where it finds its slot empty.
        holder_.reset();
        slots_->mainAreaFrame.reset();
        holder_ = state == StateNone ? nullptr
                                     : std::make_unique<Modules::MainWindow::WidgetsHolder>(this);
    }
    switch (state) {
    case StateNone:
        // The next login screen is made anew, with the guest flag of then.
        slots_->loginScreen.reset();
        // Nothing is saved and nothing announced on the way out.
        return;
    case StateLoadLogin:
        onSetStateToLoadLogin();
        break;
    case StateLogin:
        onSetStateToLogin();
        break;
    case StateLoading:
        // Added through the holder, so the frame leaves with it when the state changes.
        if (!slots_->loadFrame && holder_)
            holder_->addWidget(slots_->loadFrame,
                               [] { return LoginScreenPort::makeLoadFrame(false); });
        break;
    case StateNormal:
        // Also runs when coming back from a fight, where the holder and its widgets were kept.
        setupWidgets();
        onSetStateToNormal();
        break;
    case StateFight:
        setupWidgets();
        onSetStateToFight();
        break;
    }
    ResourceManager::sharedInstance().saveFileCacheIfChanged();
    // Widgets whose opening waited for the end of a battle open on state 4.
    Model::sharedInstance()->scheduleEvent(EvtGuiState, {{"state", static_cast<int>(state)}});
}

void MainGUI::onSetStateToLoadLogin() {
    // The empty callback means nothing waits for this reload. The login state checks for itself
    // whether the data has arrived.
    CrossShard::sharedInstance().reload([] {});
    if (!slots_->loadFrame && holder_)
        holder_->addWidget(slots_->loadFrame, [] { return LoginScreenPort::makeLoadFrame(true); });
}

// Makes sure there is shard data before the login screen is built. The first attempt uses what is
// already loaded and reloads only if there is none; later attempts reload each time and go on from
// the callback.
void MainGUI::onSetStateToLogin() {
    CrossShard& shards = CrossShard::sharedInstance();
    // Held weakly, so a pending reload does not keep the GUI alive and its late answer does
    // nothing once the GUI is gone.
    std::weak_ptr<MainGUI> weak = std::static_pointer_cast<MainGUI>(shared_from_this());
    auto routine = [weak] {
        if (auto gui = weak.lock()) gui->doSetStateToLoginRoutine();
    };
    if (shards.getLoginTried()) {
        shards.reload(routine);
    } else {
        // Marked as tried before the outcome is known, so the next entry into the login state
        // takes the reload branch.
        shards.setLoginTried(true);
        if (shards.getAmf())
            doSetStateToLoginRoutine();
        else
            shards.reload(routine);
    }
    if (Morvik::Shard::Default::getIsDescriptionsTest()) shards.reloadTest([] {});
}

void MainGUI::doSetStateToLoginRoutine() {
    auto& director = engine::Director::shared();
    // An unsupported device gets the alert and no login screen, so the automatic login is never
    // started from here.
    if (!director.isDeviceSupported()) {
        showAlert(Morvik::translate("Внимание"),
                  Morvik::translate("Извините, ваше устройство не поддерживает игру. "
                                    "\"Эмберхольт Онлайн HD: глобальная фентези MMORPG\" "
                                    "доступна начиная с iPad 2 и iPhone 4!"),
                  {}, true, true, {});
        return;
    }
    bool made = false;
    if (!slots_->loginScreen) {
        slots_->loginScreen = LoginScreenPort::makeLoginFrame(guestNeedRegistration_);
        // Stays false when no maker is installed and the result is null, which also guards the
        // setupWidgets call below.
        made = slots_->loginScreen != nullptr;
    }
    // The frame leaves the display with its state; the screen is kept until
    // state 0, so that it still answers the loading's failures and is shown
    // again by a later login state.
    if (holder_ && slots_->loginScreen && !slots_->loginFrame) {
        auto screen = slots_->loginScreen;
        holder_->addWidget(slots_->loginFrame, [&] { return screen->getFrame(); });
    }
    // Only for a screen made in this call; one kept from an earlier login state already has its
    // widgets. It follows the adding of the frame because it also starts the automatic login.
    if (made) slots_->loginScreen->setupWidgets();
    // Bytes to MiB: 10485760 bytes free give 10, which is under 15 and brings up the warning. The
    // login goes on regardless, as the alert comes after the screen is set up.
    double const freeMiB = director.getFreeDiskSpace() / 1048576.0;
    if (freeMiB < 15)
        showAlert(Morvik::translate("Warning"),
                  Morvik::translate("Not enough free space.\nYou can play the game, but the files "
                                    "will not be stored and cached."),
                  {GUIAlertButtonWithTag(Morvik::translate("Ok"), "Green", 0)}, false, true, {});
}

// Clears the screen for the battle. Much of what is closed, paused or suspended here is brought
// back by onSetStateToNormal, so a change to one of the two usually needs its counterpart in the
// other.
void MainGUI::onSetStateToFight() {
    Slots& s = *slots_;
    closeIf(s.webWindow);
    openIf(s.fightWidgets);
    // Closes the task list and the button panel, because state_ is already StateFight.
    checkSidePanelsVisible();
    closeIf(s.botPanel);
    closeIf(s.attackPanel);
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                           {{"type", Gui::PopupType(0)}});
    if (s.chatPanel) s.chatPanel->setState(true);
    if (s.topPanel) s.topPanel->setFightMode(true);
    if (s.bottomPanel) {
        s.bottomPanel->setBeltWeightVisible(false);
        s.bottomPanel->refreshBelt(false);
    }
    // Held until onSetStateToNormal calls play().
    if (s.notifications) s.notifications->pause();
    // The area survives the switch from the normal state, so it is suspended and closed rather
    // than destroyed. The way back opens it and then resumes it.
    if (s.mainAreaFrame) {
        suspendArea();
        if (auto area = getMainArea()) area->close();
    }
    closeIf(s.areaLinks);
    closeIf(s.chestBonusIcon);
    closeIf(s.eventsPad);
    hideSeaFightWidgets();
    closeIf(s.seaFightStatus);
    closeIf(s.seaJourneyStatus);
    closeIf(s.captureTheFlagStatus);
    if (s.topPanel) s.topPanel->setSeaJourneyMode(false);
    closeIf(s.sloughStatus);
    closeIf(s.nearUserPanel);
    closeIf(s.attackUserDialog);
    removeInterfaceGoalHilight();
}

// Undoes the fight layout, then lets checkTopPadsVisible pick what belongs at the top of the
// screen for the player's present situation.
void MainGUI::onSetStateToNormal() {
    Slots& s = *slots_;
    closeIf(s.fightResults);
    closeIf(s.fightWidgets);
    closeIf(s.oppPanel);
    openIf(s.areaLinks);
    if (s.topPanel) s.topPanel->setFightMode(false);
    if (s.bottomPanel) {
        s.bottomPanel->setBeltWeightVisible(true);
        s.bottomPanel->refreshBelt(false);
    }
    if (s.notifications) s.notifications->play();
    if (s.mainAreaFrame)
        if (auto area = getMainArea()) area->open();
    UserVO& user = World::sharedInstance().user();
    if (s.chestBonusIcon && user.isChestNeedToBeOpen()) s.chestBonusIcon->open();
    if (s.chatPanel) s.chatPanel->setState(false);
    resumeArea();
    // Needed besides the next call, since hideTopContainer leaves seaFightWidgets open. It must
    // come first: checkTopPadsVisible may turn the ship buttons on, and this would switch them off
    // again.
    hideSeaFightWidgets();
    // False lets it also reopen the side panels that the fight closed.
    checkTopPadsVisible(false);
    // Items used up during the battle may be offered again now.
    for (ItemData const& item : user.getDropItemsData()) user.checkForOutOfItemNotification(&item);
    refreshInterfaceGoalHilight();
}

void MainGUI::suspendArea() {
    if (auto area = getMainArea()) AreaPort::suspend(*area);
}

void MainGUI::resumeArea() {
    if (auto area = getMainArea()) AreaPort::resume(*area);
}

// Opens or closes the side panels in the normal and fight states only; in other states they stay
// as they are. The button colours are refreshed in any state.
void MainGUI::checkSidePanelsVisible() {
    Slots& s = *slots_;
    for (GUIWidget* panel : {static_cast<GUIWidget*>(s.taskList.get()),
                             static_cast<GUIWidget*>(s.buttonPanel.get())}) {
        if (!panel) continue;
        if (state_ == StateFight) panel->close();
        if (state_ == StateNormal) panel->open();
    }
    if (s.buttonPanel) s.buttonPanel->refreshButtonsColor();
    if (s.topPanel) s.topPanel->refreshButtonsColor();
}

// Brings the top of the screen to an empty start. The status panels are also cleared, so
// checkTopPadsVisible fills them with setData before opening them again.
void MainGUI::hideTopContainer() {
    Slots& s = *slots_;
    if (s.seaFightStatus) {
        s.seaFightStatus->close();
        s.seaFightStatus->clearData();
    }
    if (s.seaJourneyStatus) {
        s.seaJourneyStatus->close();
        s.seaJourneyStatus->clearData();
    }
    if (s.captureTheFlagStatus) {
        s.captureTheFlagStatus->close();
        s.captureTheFlagStatus->clearData();
    }
    if (s.topPanel) s.topPanel->setSeaJourneyMode(false);
    if (s.sloughStatus) {
        s.sloughStatus->close();
        s.sloughStatus->clearData();
    }
    if (s.nearUserPanel) {
        s.nearUserPanel->close();
        s.nearUserPanel->clearData();
    }
    closeIf(s.eventsPad);
    closeIf(s.ammoPanel);
    if (s.topPanel) s.topPanel->setShipButtonsVisible(false);
}

void MainGUI::hideSeaFightWidgets() {
    closeIf(slots_->seaFightWidgets);
    closeIf(slots_->ammoPanel);
    if (slots_->topPanel) slots_->topPanel->setShipButtonsVisible(false);
}

// Tries to show the sea journey status and returns true only if setData accepts the player's
// party. Everything is switched off first, so each early return leaves the status, the ammo panel
// and the ship buttons hidden.
bool MainGUI::checkSeaJourneyStatus() {
    closeIf(slots_->ammoPanel);
    if (slots_->topPanel) slots_->topPanel->setShipButtonsVisible(false);
    auto const& journey = slots_->seaJourneyStatus;
    if (!journey) return false;
    journey->close();
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    SeaFightModel const& seaFight = *SeaFightModel::shared();
    // Started and not yet finished: 100 and 0 mean a running battle, while 100 and 200, or 0 and
    // 0, do not.
    bool const battleRuns = seaFight.getStarted() != 0 && seaFight.getFinished() == 0;
    // The party must be of the seaport's template and the dock must hold a ship. A running sea
    // battle or the fight state rules the journey out.
    if (user.getParty().getTplId() != world.getSeaportSettings().get<"partyTplId">() ||
        user.getDock().getShips().empty() || battleRuns || state_ == StateFight)
        return false;
    if (!journey->setData(user.getParty().getId())) return false;
    if (slots_->topPanel) {
        slots_->topPanel->setSeaJourneyMode(true);
        slots_->topPanel->setShipButtonsVisible(true);
    }
    return true;
}

// Hides everything at the top, then shows what fits the player's state. In a fight it stops after
// the hiding, so the side panels are not touched either.
void MainGUI::checkTopPadsVisible(bool skipSidePanels) {
    hideTopContainer();
    if (state_ == StateFight) return;
    UserVO& user = World::sharedInstance().user();
    if (!user.getBg().isValid()) {
        core::Amf const* hidePad = user.getGlobalSettings().find("noEventsPad");
        // The journey check stands first because it has effects of its own: it must run even when
        // there is no events pad or the setting hides it. The pad opens only if the journey status
        // did not take the place.
        if (!checkSeaJourneyStatus() && slots_->eventsPad && !(hidePad && bool(*hidePad)))
            slots_->eventsPad->open();
    } else if (user.isBgSeaFightPhase()) {
        // Not over a running sea battle: its HUD has the top of the screen.
        SeaFightModel const& seaFight = *SeaFightModel::shared();
        bool const idle = seaFight.getStarted() == 0 || seaFight.getFinished() != 0;
        if (slots_->seaFightStatus && idle) {
            slots_->seaFightStatus->setData();
            slots_->seaFightStatus->open();
        }
    } else if (user.isBgWellPhase()) {
        if (slots_->sloughStatus) {
            slots_->sloughStatus->setData();
            slots_->sloughStatus->open();
        }
        if (slots_->nearUserPanel) {
            slots_->nearUserPanel->setData();
            slots_->nearUserPanel->open();
        }
    } else if (user.isBgCaptureTheFlag() && slots_->captureTheFlagStatus) {
        slots_->captureTheFlagStatus->setData();
        slots_->captureTheFlagStatus->open();
    }
    if (!skipSidePanels) checkSidePanelsVisible();
}

int MainGUI::getTopPanelHeight(bool flag) const {
    return slots_->topPanel ? slots_->topPanel->getPanelHeight(flag) : 0;
}

std::shared_ptr<GUIOppPanel> MainGUI::getOppPanel() const {
    return slots_->oppPanel;
}

// Adds up the stacked bottom widgets. The chat counts only while open, the bottom panel and the
// links whenever they exist. An open chat of 100, a panel of 60 and links of 30 give 190 with both
// flags, 160 without the links.
int MainGUI::getBottomPanelHeight(bool withLinks, bool withChat) const {
    Slots const& s = *slots_;
    int height = 0;
    if (withChat && s.chatPanel && s.chatPanel->isOpen()) height += s.chatPanel->getHeight();
    if (s.bottomPanel) height += s.bottomPanel->getHeight();
    if (withLinks && s.areaLinks) height += s.areaLinks->getHeight();
    return height;
}

// Restacks the bottom widgets on the chat's new height. With a gap of 2, a chat of 100 puts the
// bottom panel at y = 98, and a panel 60 high puts the links at 158.
void MainGUI::onChatHeightChanged(int chatHeight) {
    Slots& s = *slots_;
    // At least 1, so the panel overlaps the chat's edge even where XY(2) scales down to 0.
    int const gap = std::max(int(XY(2)), 1);
    // Kept from going negative: a chat height of 0 puts the panel on the bottom edge.
    int y = std::max(chatHeight - gap, 0);
    if (s.bottomPanel) {
        s.bottomPanel->setPosition(getWidth() / 2, y, AnchorCenterX | AnchorBottom);
        y += s.bottomPanel->getHeight();
    }
    if (s.areaLinks) s.areaLinks->setPosition(getWidth() / 2, y, AnchorCenterX | AnchorBottom);
    // Uses the heights of the widgets themselves, not chatHeight, and takes off no gap.
    if (s.notifications)
        s.notifications->setPosition(getWidth() / 2, getBottomPanelHeight(true, true),
                                     AnchorCenterX | AnchorBottom);
}

void MainGUI::exitToLogin() {
    if (slots_->itemInfo && slots_->itemInfo->isOpen()) slots_->itemInfo->close();
    // Only quoted in the question, to tell the player how long the character stays in the game; no
    // timer is started here.
    int const delay = World::sharedInstance().getSettings().get<"offlineDelay">();
    std::string const text = Morvik::format(
        Morvik::translate("Вы действительно хотите выйти из игры?\nПосле выхода Ваш персонаж "
                          "будет оставаться\nв игре еще %s сек."),
        std::to_string(delay));
    // Nothing is left yet at this point: the leaving hangs on the tag of the red button.
    showAlert(Morvik::translate("Выход из игры"), text,
              {GUIAlertButtonWithTag(Morvik::translate("Выход"), "Red", MainGuiEventLeaveGame),
               GUIAlertButtonWithTag(Morvik::translate("Отмена"), "Green", 0)},
              false, true, {});
}

void MainGUI::exitFromGame(bool ask) {
    if (!ask) {
        MorvikPlatforms::exitFromGame();
        return;
    }
    showAlert(Morvik::translate("Выход из игры"),
              Morvik::translate("Вы действительно хотите выйти из игры?"),
              {GUIAlertButtonWithTag(Morvik::translate("Выход"), "Red", MainGuiEventQuit),
               GUIAlertButtonWithTag(Morvik::translate("Отмена"), "Green", 0)},
              false, true, {});
}

void MainGUI::onFightClose() {
    if (slots_->fightWidgets) {
        // The fight is stopped while its widgets still stand, before the state change closes them.
        BattleScreenPort::stopFight(*slots_->fightWidgets);
        setState(StateNormal);
    }
    // Comes after the state change, since entering the normal state closes the fight results. It
    // runs even if there were no fight widgets.
    if (slots_->processResults && slots_->processResults->hasPendingResults())
        slots_->processResults->openDelayed();
}

boost::optional<std::string> MainGUI::getServerLanguageOptional() const {
    // Without a session there is no language to report, which the caller sees as none rather than
    // as an empty string.
    if (SessionDescriptor const* session = MorvikServer::shared()->getSession())
        return session->get<"lang">();
    return boost::none;
}

void MainGUI::playGUIIntro(bool first, bool second) {
    if (engine::GLView* view = engine::Director::shared().getOpenGLView())
        view->playIntro(first, second);
}

// Gives a weak pointer that keeps nothing alive. It is empty without a login screen and before the
// screen's setupWidgets, so the caller must lock it and check.
std::weak_ptr<LoadViewInterface> MainGUI::getLoginFrameProgressDisplayer() {
    if (!slots_->loginScreen) return {};
    return slots_->loginScreen->getProgressDisplayer();
}

void MainGUI::detachCurrentWithIME() {
    engine::IMEDispatcher::shared().detachCurrent();
}

void MainGUI::resetForLogin() {
    World::sharedInstance().resetForLogin();
}

void MainGUI::leaveGame_() {
    // A session the platform logged in for the player cannot go back to the
    // login screen: the application ends instead.
    if (MorvikPlatforms::isHaveLoginData())
        MorvikPlatforms::exitFromGame();
    else
        World::sharedInstance().resetForLogin();
}

void MainGUI::addMainGuiAction(int action, Evt evt) {
    addWidgetAction(nullptr, action, evt, {});
}
