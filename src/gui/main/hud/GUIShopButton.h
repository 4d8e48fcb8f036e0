// GUIShopButton: the shop button at the right end of the bottom panel, a
// main-menu button for the module "store" on the chat button's back image.
// It has no title, so a refused push says nothing. GL thread only.
#pragma once

#include "gui/main/hud/GUIButtonPanelItem.h"

#include <memory>

class GUIShopButton : public GUIButtonPanelItem {
public:
    static std::shared_ptr<GUIShopButton> shopButton() { return Morvik::create<GUIShopButton>(); }
    GUIShopButton();
    void init_construct() override;
};
