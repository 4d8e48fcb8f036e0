// GUIShopButton: the bottom panel's shop button. GL thread only.
#include "gui/main/hud/GUIShopButton.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUISprite.h"

// Puts the shop button on the bottom panel: the panel item base gets the pictures and the module
// "store", then the back image and the button frame are laid out by hand over a size taken from
// that image.
GUIShopButton::GUIShopButton()
    : GUIButtonPanelItem("static/data/gui/main_menu/buttonBack.png",
                         "static/data/gui/main_menu/iconShop.png", "", "store", 1) {}

void GUIShopButton::init_construct() {
    GUIButtonPanelItem::init_construct();
    setTextAlt(Morvik::translate("Магазин"), false);
    // Automatic sizing goes off first, so that the size taken from the back image below stays.
    setIsAutoWidth(false);
    setIsAutoHeight(false);
    auto back = GUISprite::spriteWithName("static/data/gui/bottom/bottom_btn_chat.png");
    setWidthAndHeight(back->getWidth(), back->getHeight());
    back->setIsPined(true);
    back->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    addWidget(back, -1);
    setLayout(LayoutNone);
    getButtonFrame()->setIsPined(true);
    getButtonFrame()->setPosition(getWidth() / 2 - int(XY(4)), getHeight() / 2,
                                  AnchorCenterX | AnchorCenterY);
}
