// GUIEnchantSlot. GL thread only.
#include "gui/toolkit/GUIEnchantSlot.h"

#include "messages/records/ItemTplRecords.h"
#include "world/World.h"

// Builds a socket picture that sizes the frame and a gem picture centred over it, hidden at first;
// setData then shows the gem for a non-zero template id and tints it through the template's
// quality.
GUIEnchantSlot::GUIEnchantSlot(std::string slotName, float scale) : slotName_(std::move(slotName)) {
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    socket_ = GUISprite::spriteWithName("static/data/gui/iteminfo/meta_slot.png", false);
    socket_->setSpriteScale(scale);
    addWidget(socket_, 0);
    gem_ = GUISprite::spriteWithName("static/data/gui/iteminfo/meta.png", false);
    gem_->setIsPined(true);
    gem_->setPosition(socket_->getWidth() / 2, socket_->getHeight() / 2,
                      AnchorCenterX | AnchorCenterY);
    gem_->setIsVisible(false);
    gem_->setSpriteScale(scale);
    addWidget(gem_, 1);
}

void GUIEnchantSlot::setData(int itemTplId) {
    itemTplId_ = itemTplId;
    if (!gem_) return;
    gem_->setIsVisible(itemTplId != 0);
    World const& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(itemTplId);
    // Visibility is already settled here, so a non-zero id without a template still shows the gem,
    // in its earlier colour.
    if (!tpl) return;
    Quality const* quality = world.getQualityById(tpl->get<"quality">());
    if (!quality) return;
    gem_->setColor(engine::Color3B(quality->getRepRankColor()));
}
