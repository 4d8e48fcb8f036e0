// MainGUI: the root frame and window manager of the game screen, owned by
// World (World::gui) and installed as the screen the areas below reach
// (ScreenPort). GL thread.
//
// It is the root GUIFrame (made by Morvik::create) that widgets convert
// points into and that dialog actions are queued on (addMainGuiAction posts
// them through addWidgetAction, without sender). showAlert opens the one
// message box (GUIAlert, made on first use, this GUI its delegate) and also
// keeps every alert it is given, in order. The box's reconnect button (tag
// −66) asks the connection keeper to reconnect; its close button runs the
// alert's on-close function on the next frame. The loader, the login screen,
// the hints, the location screen and the window tables do not exist yet:
// those requests do nothing. It is also what the world drives through its
// lifecycle (WorldGui): the screen state, the intro video and the input.
#pragma once

#include "app/screen/ScreenPort.h"
#include "gui/controls/GUINumpad.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GUIRoot.h"
#include "gui/main/ExpirableItemsManager.h"
#include "gui/main/LoginScreenPort.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/GUIWebWindow.h"
#include "gui/toolkit/MessageWindows.h"
#include "gui/toolkit/Notifications.h"
#include "messages/records/FightRecords.h"
#include "world/WorldGui.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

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

    static std::shared_ptr<MainGUI> create() { return Morvik::create<MainGUI>(); }
    MainGUI() = default;
    ~MainGUI() override = default;
    // Builds the three reused message windows.
    void init_construct() override;

    // Hands `gui` to World (World::gui) and installs it as the screen
    // (ScreenPort::current) and as the widgets' root (GUIRoot::current). The
    // shell calls it at start-up; a later call replaces the one before.
    static void install(std::shared_ptr<MainGUI> gui);

    void showAlert(std::string const& title, std::string const& text,
                   std::list<GUIAlertButtonWithTag> const& buttons, bool keep, bool closable,
                   std::function<void()> const& onClose) override;
    void showLoader(std::string const& text) override;
    void hideLoader() override;
    void detachCurrentWithIME() override;
    void resetForLogin() override;
    void addMainGuiAction(int action, Evt evt) override;

    // GUIRoot.
    GUIFrame* rootFrame() override { return this; }
    bool isFightMode() const override { return state_ == StateFight; }
    int showAltForWidget(GUIWidget* widget, EventData const& altData) override;
    void hideAltForWidget(int id) override;
    // Prepares the one number pad for the caller (GUINumpad::initWith),
    // opens it and places it centred on the point's x, XY(4) inside the side
    // edges: under the point (top edge XY(40) below) when the point is in
    // the upper half, else over it (bottom edge XY(40) above), kept XY(4)
    // inside the bottom or top edge.
    void showNumpad(std::string const& caller, std::string const& title, std::string const& icon,
                    int value, int maximum, engine::Point const& point) override;
    std::shared_ptr<GUINumpad> const& getNumpad() const { return numpad_; }

    // Sets the state and announces it with Evt 343 {"state"} on Model,
    // dispatched at once; the same state again does nothing. The toasts play
    // in the normal state and pause in the battle state.
    void setState(State state);
    State getState() const { return state_; }
    // Starts the intro video on the engine's view; nothing without a view.
    void playGUIIntro(bool first, bool second) override;
    // The login frame's progress view; none until the login frame exists.
    std::weak_ptr<LoadViewInterface> getLoginFrameProgressDisplayer() override;
    // The login screen (made through LoginScreenPort in the login state and
    // kept until the return to state 0); null before.
    std::shared_ptr<LoginScreenPort> const& getLoginFrameIntrusivePtr() const {
        return loginFrame_;
    }
    // The loading frame laid over the logo (state 1) or the promo (state 3).
    std::shared_ptr<GUIFrame> const& getLoadFrame() const { return loadFrame_; }
    // Whether a guest must register: handed to the next login screen made.
    bool getGuestNeedRegistration() const { return guestNeedRegistration_; }
    void setGuestNeedRegistration(bool need) { guestNeedRegistration_ = need; }
    // The location screen; null until it exists.
    std::shared_ptr<GUIFrame> getMainArea() const { return nullptr; }

    // WorldGui.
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
    void onSetStateToFight() { setState(StateFight); }
    void onSetStateToNormal() { setState(StateNormal); }

    std::vector<ShownAlert> const& getShownAlerts() const { return shownAlerts_; }
    // The message box; null before the first alert.
    std::shared_ptr<GUIAlert> const& getAlert() const { return alert_; }

    // The message window with the definition, placed at (W / 2, H), top edge
    // at the top, centred; the info window; the text-entry dialog.
    void showMsgWindow(Gui::Message::MessageDef const& def);
    void showInfoWindow(std::string const& title, std::string const& text);
    void showGUIEditTextWnd(Gui::Message::GUIEditTextWndDef const& def);
    std::shared_ptr<Gui::Message::Window> const& getMsgWindow() const { return msgWindow_; }
    std::shared_ptr<Gui::Message::InfoWindow> const& getInfoWindow() const { return infoWindow_; }
    std::shared_ptr<Gui::Message::GUIEditTextWnd> const& getEditTextWindow() const {
        return editTextWindow_;
    }

    // Adds a card to the toast stack (5 shown), which plays in the normal
    // state and pauses in the battle state.
    void addNotificationItem(std::shared_ptr<Gui::Notification::Item::Frame> const& card);
    std::shared_ptr<Gui::Notification::ItemsFrame> const& getNotifications() const {
        return notifications_;
    }
    // Removes the pending used-up item card of that item template, if any.
    void removeOutForNotificationItem(int itemTplId);

    // Opens (or toggles) a popup through the popup manager; when one opened,
    // the manager moves on top of the main GUI's children.
    bool openPopup(Gui::PopupParams const& params);
    std::shared_ptr<GUIPopupManager> const& getPopupManager() const { return popups_; }
    // A touch that begins outside every open popup raises Evt 373
    // {"type": 0} on Model's queue, which closes them all.
    bool touchesBegan(engine::TouchSet const& touches) override;

    // A push (309) with event id −255 (a window's close button) closes the
    // sender's parent frame (the message box's runs its on-close function
    // first); one with −119 shows the sender's hint. The message box's 322
    // with tag −66 reconnects; after any tag a closable box closes. The
    // dialog action −151 (322, from the box's tag or queued without sender)
    // leaves the game: the application ends when the platform handed over
    // the login data, else the world returns to the login menu.
    static constexpr int kLeaveGameAction = -151;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    // Opens the one web window (made and added on first use), shows the
    // page in it (only https on a game host loads) and moves it on top.
    void showWebWindow(std::string const& title, std::string const& address, bool needCookies,
                       bool correctUrl);
    bool isWebWindowOpen() const override { return webWindow_ && webWindow_->isOpen(); }
    // The web window; null before the first showWebWindow.
    std::shared_ptr<GUIWebWindow> const& getWebWindow() const { return webWindow_; }
    // The item information window is not built yet: the requests are kept,
    // in order, for it and for tests.
    void openItemInfo(EventData const& payload) override { openedItemInfos_.push_back(payload); }
    std::vector<EventData> const& getOpenedItemInfos() const { return openedItemInfos_; }
    // The fight-results window does not exist yet: every result asked for is
    // kept, with its delay in seconds, in order. install() makes this what
    // the player's fight-results list shows its results through.
    struct ShownFightResult {
        FightResultVO result;
        float delay;
    };
    void showFightResult(FightResultVO const& result, float delay);
    std::vector<ShownFightResult> const& getShownFightResults() const { return shownFightResults_; }
    // The sea dock window does not exist yet: no ship is selected.
    std::string getSelectedShipId() const override { return {}; }
    // The character window does not exist yet.
    std::shared_ptr<GUIFrame> getPersWindow() const { return nullptr; }
    static void installFightResultsScreen(std::shared_ptr<MainGUI> const& gui);
    // The watcher of expiring items: made and added on the first entry into
    // the game (state 4 or 5), so that it reads the game's settings; dropped
    // on the return to state 0. Null outside the game. install() makes it
    // what the player model reports its items to.
    std::shared_ptr<ExpirableItemsManager> const& getExpirableItemsManager() const {
        return expirableItems_;
    }
    static void installExpirableItemsPort(std::shared_ptr<MainGUI> const& gui);
    // The expiring-item card is not built yet: the cards are kept, in order,
    // for it and for tests. A card of the template with time left above 0
    // takes the larger time instead of a second card, one with a negative
    // time takes nothing; otherwise (none, or one at 0) a card is added.
    struct ExpiringItemCard {
        int itemTplId;
        double timeLeft;
    };
    void addExpiringItemNotif(int itemTplId, double timeLeft);
    // Withdraws the first kept card of the template, if any.
    void removeExpiringItemNotif(int itemTplId);
    std::vector<ExpiringItemCard> const& getExpiringItemCards() const { return expiringCards_; }

private:
    void leaveGame_();
    std::shared_ptr<Gui::Message::Window> msgWindow_;
    std::shared_ptr<Gui::Message::InfoWindow> infoWindow_;
    std::shared_ptr<Gui::Message::GUIEditTextWnd> editTextWindow_;
    std::shared_ptr<Gui::Notification::ItemsFrame> notifications_;
    std::shared_ptr<GUIPopupManager> popups_;
    std::vector<ShownAlert> shownAlerts_;
    std::shared_ptr<GUIAlert> alert_;
    std::shared_ptr<GUINumpad> numpad_;
    State state_ = StateNone;
    std::shared_ptr<GUIWebWindow> webWindow_;
    std::vector<EventData> openedItemInfos_;
    std::vector<ShownFightResult> shownFightResults_;
    std::shared_ptr<ExpirableItemsManager> expirableItems_;
    std::vector<ExpiringItemCard> expiringCards_;
    // Makes the watcher on entering the game, drops it on leaving.
    void updateExpirableItemsManager_(State state);
    // The login screen and the loading frames of the states (MainGUILogin.cpp).
    void updateLoginWidgets_(State state);
    void doSetStateToLoginRoutine_();
    std::shared_ptr<LoginScreenPort> loginFrame_;
    std::shared_ptr<GUIFrame> loadFrame_;
    bool guestNeedRegistration_ = false;
};
