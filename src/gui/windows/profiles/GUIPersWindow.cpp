// GUIPersWindow. GL thread only.
#include "gui/windows/profiles/GUIPersWindow.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/windows/character/GUIPresets.h"
#include "gui/windows/inventory/GUIBag.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// The first event announces the window's opening and closing with an "open" flag; the second asks
// it to switch one half and is listened to only while the window is open.
constexpr Evt EvtPersOpened = static_cast<Evt>(344);
constexpr Evt EvtPersSwitch = static_cast<Evt>(345);

// A flag of the global settings; a missing one counts as true.
bool globalFlag(char const* key) {
    core::Amf const& settings = World::sharedInstance().user().getGlobalSettings();
    // Settings that are not an array are treated like a missing key, so a user with nothing stored
    // gets both halves open.
    core::Amf const* value = settings.isArray() ? settings.find(key) : nullptr;
    return !value || value->isUndef() || static_cast<bool>(*value);
}

} // namespace

GUIPersWindow::GUIPersWindow() : GUIWindow2("bag", Big, 0) {}

GUIPersWindow::~GUIPersWindow() = default;

void GUIPersWindow::init_construct() {
    GUIWindow2::init_construct();
    setSuperTitle(Morvik::translate("Персонаж"));
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setSoundForAction(EvtWidgetOpened, "bag");
    setIsStayAlone(true);
    setupWidgets();
}

// Can be run again: parts from an earlier run are taken out of the window before their pointers
// are dropped, or they would stay beside the new ones. On the first run all three are null and the
// loop does nothing.
void GUIPersWindow::setupWidgets() {
    for (std::shared_ptr<GUIFrame> part :
         {std::shared_ptr<GUIFrame>(userInfo_), std::shared_ptr<GUIFrame>(bag_),
          std::shared_ptr<GUIFrame>(presets_)})
        if (part) removeWidget(part);
    bag_.reset();
    userInfo_.reset();
    presets_.reset();

    setDefaultSizeAndPlace(2.0f);
    int const w = getClientWidth(), h = getClientHeight();
    // The bag and presets are 200 units wider than the information part. With a client width of
    // 1000 and XY(100) equal to 100, they get 600 and the information 400.
    engine::Size const half{float(std::max(0, w / 2 + int(XY(100)))), float(std::max(0, h))};
    bag_ = GUIBag::createBagWithSize(half, getRightButtonsWidth());
    userInfo_ = GUIUserInfo::userInfo(w / 2 - int(XY(100)), h, false);
    presets_ = GUIPresets::presetsWithSize(half);
    presets_->close();
    // From the left: information, bag, presets; closed parts take no room.
    addWidget(userInfo_, 2);
    addWidget(bag_, 1);
    addWidget(presets_, 1);
    // Turned on only after the parts were measured from the default size; from here the width
    // follows whichever parts are open.
    setIsAutoWidth(true);
}

// Presets mode overrides the two half flags without changing them, so leaving it brings back the
// halves as they were.
void GUIPersWindow::refreshModules() {
    if (presetsMode_) {
        bag_->close();
        presets_->openWithPlace(presetsPlace_);
        userInfo_->open();
    } else {
        presets_->close();
        if (bagOpen_)
            bag_->open();
        else
            bag_->close();
        if (infoOpen_)
            userInfo_->open();
        else
            userInfo_->close();
    }
    updateLayout();
}

void GUIPersWindow::selectFirstTab() {
    if (bag_) bag_->selectFirstTab();
}

void GUIPersWindow::selectTabByItemTplId(int itemTplId) {
    if (bag_) bag_->selectTabByItemTplId(itemTplId);
}

// On a closed window the mode is only stored, and onOpen applies it. Closing clears it, so it has
// to be set again for each opening.
void GUIPersWindow::setPresetsMode(bool on, std::string const& place) {
    presetsMode_ = on;
    presetsPlace_ = place;
    if (isOpen()) refreshModules();
}

void GUIPersWindow::onGlobalSettings() {
    bool const bag = globalFlag("bagOpen");
    bool const info = globalFlag("persOpen");
    // Unchanged flags end here and spare an open window a new layout.
    if (bag == bagOpen_ && info == infoOpen_) return;
    bagOpen_ = bag;
    infoOpen_ = info;
    if (isOpen()) refreshModules();
}

void GUIPersWindow::setUserInfoMode(int mode) {
    if (userInfo_) userInfo_->setMode(mode, false, false);
}

void GUIPersWindow::selectMount(int index) {
    if (userInfo_) userInfo_->selectMount(index);
}

void GUIPersWindow::onOpen() {
    // The parts are opened before the base class runs, so it opens a window already laid out.
    refreshModules();
    GUIWindow2::onOpen();
    Model::sharedInstance()->scheduleEvent(EvtPersOpened, {{"open", true}});
    Model::sharedInstance()->addEventListener(EvtPersSwitch, this);
}

void GUIPersWindow::onClose() {
    GUIWindow2::onClose();
    bag_->close();
    userInfo_->close();
    presets_->close();
    // Only the presets mode is forgotten; the half flags stay for the next opening.
    presetsMode_ = false;
    Model::sharedInstance()->scheduleEvent(EvtPersOpened, {{"open", false}});
    Model::sharedInstance()->removeEventListener(EvtPersSwitch, this);
}

void GUIPersWindow::storeFlags_() {
    UserVO& user = World::sharedInstance().user();
    user.setGlobalSetting("bagOpen", bagOpen_);
    user.setGlobalSetting("persOpen", infoOpen_);
    user.saveGlobalSettings();
}

// Closing one half forces the other open: with only the bag shown, "bag" hides it and shows the
// information. Opening a half leaves the other alone. Any other name does nothing.
void GUIPersWindow::switchHalf_(std::string const& which) {
    if (which == "bag") {
        // The edge is read before refreshModules changes the width. The bag lies to the right of
        // the information, so holding the left edge keeps the information in place.
        int const left = getLeft(), top = getTop();
        bool const wasOpen = bagOpen_;
        bagOpen_ = !bagOpen_;
        // One half always stays.
        if (wasOpen) infoOpen_ = true;
        refreshModules();
        setPosition(left, top, AnchorLeft | AnchorTop);
        storeFlags_();
    } else if (which == "pers") {
        // Here the right edge is held instead, so the bag stays put while the part to its left
        // comes or goes.
        int const right = getRight(), top = getTop();
        bool const wasOpen = infoOpen_;
        infoOpen_ = !infoOpen_;
        if (wasOpen) bagOpen_ = true;
        refreshModules();
        setPosition(right, top, AnchorRight | AnchorTop);
        storeFlags_();
    }
}

void GUIPersWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtPersSwitch) switchHalf_(getEventData<std::string>(data, "switch", ""));
    // The base class receives every event, the switch included.
    GUIWindow2::onEvent(evt, sender, data);
}
