/*
 * Loads the player's location into the screen and slides that screen to its camera target. Events
 * from the model start the loading in onEvent, and the movement happens later, in clientUpdate,
 * once the background is there. The two halves share jump_, written by onUserArea and read by
 * moveCamera_, and the screen's settled flag, which decides between holding the screen in bounds
 * and moving it. mainArea_ is made in init_construct before the listeners are added, because the
 * handlers use it without a null check.
 */
#include "area/scene/GUIMainAreaFrame.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "area/links/GUIAreaLinks.h"
#include "area/scene/AreaSeaFight.h"
#include "area/scene/GUIMainArea.h"
#include "battle/sea/SeaFightModel.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Used both to add and to remove the listeners, so a code added here is also released by the
// destructor; it needs its own case in onEvent to have an effect.
constexpr int kEvents[] = {169, 103, 140, 97, 301};

// While this is true, events 103 and 169 do not touch the screen. Event 97 does not ask: it resets
// the sea fight first.
bool seaFightHoldsScreen() {
    auto const& sea = SeaFightModel::shared();
    return sea->getViewPrepared() && !sea->getFinished();
}

} // namespace

GUIMainAreaFrame::GUIMainAreaFrame() = default;

GUIMainAreaFrame::~GUIMainAreaFrame() {
    for (int code : kEvents) Model::sharedInstance()->removeEventListener(Evt(code), this);
}

void GUIMainAreaFrame::init_construct() {
    GUIFrame::init_construct();
    mainArea_ = GUIMainArea::mainArea();
    mainArea_->setIsPined(true);
    addWidget(mainArea_, 0);
    // The size has to be set before the next line halves it to find the centre.
    refreshSize();
    mainArea_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    for (int code : kEvents) Model::sharedInstance()->addEventListener(Evt(code), this);
}

void GUIMainAreaFrame::refreshMargin_() {
    auto gui = World::sharedInstance().gui();
    if (!gui) return;
    // The frame starts above p, so the margin is just the extra height of the second measure: 100
    // and 130 give 30.
    int const p = gui->getBottomPanelHeight(true, false);
    int const q = gui->getBottomPanelHeight(true, true);
    setClientMargin(0, q - p, 0, 0);
}

void GUIMainAreaFrame::refreshSize() {
    if (auto gui = World::sharedInstance().gui()) {
        int const p = gui->getBottomPanelHeight(true, false);
        setWidthAndHeight(gui->getClientWidth(), gui->getClientHeight() - p);
        setPosition(gui->getClientLeft(), p + gui->getClientBottom(), AnchorLeft | AnchorBottom);
        refreshMargin_();
    }
    // The zoom limits come from this frame's width, so this follows the resize. The pointer is
    // null until init_construct has set it.
    if (mainArea_) mainArea_->refreshMinScale();
}

void GUIMainAreaFrame::onUserArea() {
    World& world = World::sharedInstance();
    jump_ = mainArea_->initWithAreaId(world.user().getAreaId());
    for (char const* module : {"teleportDialog", "bag", "chest", "dressroom"})
        scheduleCloseModule(module);
    if (auto gui = world.gui())
        if (auto* links = dynamic_cast<GUIAreaLinks*>(gui->getSlots().areaLinks.get()))
            links->disableLocationButton(world.getSettings().get<"changeAreaDelay">());
}

void GUIMainAreaFrame::onUserAreaLinks() {
    // Links may come before the background. They are then marked as pending instead of being
    // turned into objects.
    if (mainArea_->getBackLoaded()) {
        auto const& links = World::sharedInstance().user().getAreaLinks();
        mainArea_->initObjects(AmfLongMap<int>(links.begin(), links.end()));
        mainArea_->setLinksPending(false);
    } else {
        mainArea_->setLinksPending(true);
    }
}

void GUIMainAreaFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (int(evt)) {
    case 97:
        // The links come last, so they are checked against the background state that the reload
        // has just left.
        mainArea_->getSeaFight()->reset();
        onUserArea();
        onUserAreaLinks();
        break;
    case 103:
        if (!seaFightHoldsScreen()) onUserAreaLinks();
        break;
    case 140:
        mainArea_->initFarmProfObjects();
        break;
    case 169:
        // An event that repeats the current area id reloads nothing.
        if (World::sharedInstance().user().getAreaId() != mainArea_->getAreaId() &&
            !seaFightHoldsScreen())
            onUserArea();
        break;
    case 301:
        refreshMargin_();
        break;
    default:
        break;
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIMainAreaFrame::clientUpdate(float dt) {
    if (isOpen() && mainArea_->getBackLoaded()) moveCamera_(dt);
    GUIFrame::clientUpdate(dt);
}

void GUIMainAreaFrame::moveCamera_(float dt) {
    GUIMainArea& a = *mainArea_;
    if (a.getCameraSettled()) {
        carryX_ = carryY_ = 0;
        // The screen's edge may come to the frame's middle, its lower edge
        // 100 units further.
        int const xMax = a.getWidth() / 2 + getWidth() / 2;
        // For the centre of the screen: a frame 1000 wide and a screen 1600 wide allow x from 500
        // - 800 = -300 to 800 + 500 = 1300.
        int const xMin = getWidth() / 2 - a.getWidth() / 2;
        int const yMax = int(float(a.getHeight() / 2 + getHeight() / 2) + XY(100));
        int const yMin = getHeight() / 2 - a.getHeight() / 2;
        int x = a.getX(), y = a.getY();
        if (x > xMax)
            x = xMax;
        else if (x < xMin)
            x = xMin;
        if (y > yMax)
            y = yMax;
        else if (y < yMin)
            y = yMin;
        if (x != a.getX() || y != a.getY()) a.setPosition(x, y, a.getAnchor());
        return;
    }
    // The distance from the target's present place to the middle of the frame. With a middle of
    // 500, a target of 700 and the screen's left at -100, the target shows at 600 and dx is -100.
    int const dx = getClientLeft() + getClientWidth() / 2 - a.getCameraTargetX() - a.getLeft();
    int const dy = getClientBottom() + getClientHeight() / 2 - a.getCameraTargetY() - a.getBottom();
    if (dx == 0 && dy == 0) {
        a.setCameraSettled(true);
        return;
    }
    auto moveBy = [&](int mx, int my) {
        a.setPosition(a.getLeft() + mx + a.getWidth() / 2, a.getBottom() + my + a.getHeight() / 2,
                      AnchorCenterX | AnchorCenterY);
        a.clampPositionX(1);
        a.clampPositionY(2);
    };
    if (jump_ && !a.GetNeedSmoothMoving()) {
        carryX_ = carryY_ = 0;
        moveBy(dx, dy);
        a.setCameraSettled(true);
        return;
    }
    // Positions are whole units: the fractions of each step are carried
    // over, so a slide keeps its speed at any frame rate.
    float const step = std::max(cameraSpeed_ * dt, 1.0f);
    // With a step of 3.2 and 10 to go, the moves are 3, 3, 3 and 1, with 0.2, 0.4 and 0.6 carried
    // between them. The last move drops its fraction, so the slide ends exactly on the target.
    auto along = [step](int d, float& carry) {
        float move = float(std::abs(d)) <= step ? float(d) : (d > 0 ? step : -step);
        move += carry;
        int const whole = int(move);
        carry = float(std::abs(d)) <= step ? 0 : move - float(whole);
        return whole;
    };
    int const left = a.getLeft(), bottom = a.getBottom();
    moveBy(along(dx, carryX_), along(dy, carryY_));
    // A step that moved nothing means the clamps hold the screen at its bound. Without settling
    // here the slide would be tried again on each update.
    if (a.getLeft() == left && a.getBottom() == bottom) a.setCameraSettled(true);
}
