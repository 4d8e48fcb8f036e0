// GUIUserInfoExt. GL thread only.
#include "gui/windows/profiles/GUIUserInfoExt.h"

#include "app/text/Translate.h"
#include "gui/windows/profiles/GUIUserAddModule.h"
#include "gui/windows/profiles/GUIUserInfoModule.h"

// Shows two modules side by side, each given half the client width, that exist only between
// opening and closing. Opening builds both and refreshes their user before the base open runs;
// closing runs the base close first and then drops them.
GUIUserInfoExt::GUIUserInfoExt() : GUIWindow2("userExtInfoWindow", Big, 0) {}

GUIUserInfoExt::~GUIUserInfoExt() = default;

void GUIUserInfoExt::init_construct() {
    GUIWindow2::init_construct();
    setDefaultSizeAndPlace(2.0f);
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setIsStayAlone(true);
    setSuperTitle(Morvik::translate("Персонаж"));
}

void GUIUserInfoExt::setupWidgets() {
    // Removes any earlier pair first, so opening again without a close does not add a second one.
    clear();
    setDefaultSizeAndPlace(2.0f);
    int const half = getClientWidth() / 2;
    infoModule_ = GUIUserInfoModule::userInfoModule(half, getClientHeight(), false);
    addWidget(infoModule_);
    addModule_ = GUIUserAddModule::userAddModule(half, getClientHeight());
    addWidget(addModule_);
}

void GUIUserInfoExt::clear() {
    if (infoModule_) removeWidget(infoModule_);
    if (addModule_) removeWidget(addModule_);
    infoModule_.reset();
    addModule_.reset();
}

void GUIUserInfoExt::onOpen() {
    setupWidgets();
    infoModule_->refreshUser();
    addModule_->refreshUser();
    GUIWindow2::onOpen();
}

void GUIUserInfoExt::onClose() {
    GUIWindow2::onClose();
    clear();
}
