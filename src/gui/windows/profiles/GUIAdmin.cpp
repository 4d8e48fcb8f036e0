/*
 * Builds a window around a property sheet whose pages depend on the player's rights, and points
 * one of them at a given nick. openWithData stores nick and page, then applyData finds the wanted
 * tab among those setupWidgets created. Opening builds the sheet when there is none and loads it,
 * closing unloads it but keeps it, and a collapse toggle drops it and builds a new one from the
 * same stored state.
 */
#include "gui/windows/profiles/GUIAdmin.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/profiles/GUIComplainPage.h"
#include "gui/windows/profiles/GUIPunishmentPage.h"
#include "gui/windows/profiles/GUISanctionPages.h"
#include "user/UserVO.h"
#include "world/World.h"

GUIAdmin::GUIAdmin() : GUIWindow2("admin", Big, 0) {}

GUIAdmin::~GUIAdmin() = default;

void GUIAdmin::init_construct() {
    GUIWindow2::init_construct();
    setSuperTitle(Morvik::translate("Модерирование"));
    setIsHelpButton(false);
}

void GUIAdmin::openWithData(std::string const& nick, std::string const& page) {
    nick_ = nick;
    page_ = page;
    open();
    applyData();
}

// Does nothing before the sheet exists, for an unknown page name, or for a page the player has no
// right to, whose tab pointer is still null.
void GUIAdmin::applyData() {
    if (!propertySheet_) return;
    Gui::Social::SanctionPage* target = nullptr;
    std::shared_ptr<GUIPropertyPage> page;
    if (page_ == "gag") {
        target = gagTab_.get();
        page = gagTab_;
    } else if (page_ == "prison") {
        target = prisonTab_.get();
        page = prisonTab_;
    } else if (page_ == "ungag") {
        target = ungagTab_.get();
        page = ungagTab_;
    }
    if (!target) return;
    propertySheet_->selectPage(page);
    target->setNick(nick_);
}

void GUIAdmin::clearWidgets() {
    if (propertySheet_) removeWidget(propertySheet_);
    propertySheet_.reset();
    gagTab_.reset();
    ungagTab_.reset();
    prisonTab_.reset();
    removeAllWindowButtons();
}

void GUIAdmin::toggleCollapsed_(bool collapsed) {
    isCollapsed_ = collapsed;
    // The button's own handler is still running: rebuild on the next frame.
    std::weak_ptr<GUIWidget> self = this_widget();
    // The action holds only a weak pointer, so a window destroyed before the next frame is
    // skipped. The rebuilt pages are new objects, added unloaded and without the nick, hence load
    // and then applyData.
    addAction(0, [self] {
        if (auto window = std::static_pointer_cast<GUIAdmin>(self.lock())) {
            window->setupWidgets();
            window->propertySheet_->load();
            window->applyData();
        }
    });
}

void GUIAdmin::setupWidgets() {
    // Old pages and window buttons go first; otherwise a second call would add them twice.
    clearWidgets();
    setDefaultSizeAndPlace(2.0f);
    if (isCollapsed_) {
        auto const screen = WindowsScreenPort::currentOrNone();
        int const width = screen->getGuiWidth(), height = screen->getGuiHeight();
        setWidthAndHeight(width / 2, height / 2 - int(XY(32)));
        setPosition(int(XY(10)), height - int(XY(32)), AnchorLeft | AnchorTop);
        addWindowButton(Morvik::translate("Развернуть"), [this] { toggleCollapsed_(false); });
    } else {
        addWindowButton(Morvik::translate("Свернуть"), [this] { toggleCollapsed_(true); });
    }
    // The sheet takes the client size, so it has to be made after the collapsed or default size is
    // set.
    propertySheet_ = GUIPropertySheet::propertySheet(
        {float(getClientWidth()), float(getClientHeight())}, false, 0, 0, 0, 0, false);
    propertySheet_->setPosition(getClientLeft(), getClientBottom(), 0);
    addWidget(propertySheet_);
    int const labelWidth = int((getWidth() - getRightButtonsWidth()) / 5 - XY(100));

    using Gui::Social::hasRight;
    using Gui::Social::Right;
    auto add = [&](std::shared_ptr<GUIPropertyPage> const& page) {
        propertySheet_->addPageWithoutLoading(page, labelWidth, "", 0);
    };
    if (hasRight(Right::Moderator)) {
        add(GUIComplainPage::complainPage());
        // Kept as a member as well as added to the sheet, because applyData needs the tab itself
        // to hand it the nick.
        gagTab_ = GUIGagPage::gagPage();
        add(gagTab_);
    }
    if (hasRight(Right::SuperModerator)) {
        ungagTab_ = GUIUngagPage::ungagPage();
        add(ungagTab_);
    }
    if (hasRight(Right::Guard)) {
        prisonTab_ = GUIPrisonPage::prisonPage();
        add(prisonTab_);
    }
    if (hasRight(Right::SuperGuard)) add(GUIPunishmentPage::punishmentPage());
}

void GUIAdmin::onOpen() {
    if (!propertySheet_) setupWidgets();
    propertySheet_->load();
    GUIWindow2::onOpen();
}

void GUIAdmin::onClose() {
    GUIWindow2::onClose();
    // Only unloaded: propertySheet_ stays set, so the next onOpen loads the same pages instead of
    // building them.
    if (propertySheet_) propertySheet_->unload();
    World::sharedInstance().user().resetUnreadComplainCount();
    World::sharedInstance().detachCurrentWithIME();
    scheduleCloseModule("numpad");
}

void GUIAdmin::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
