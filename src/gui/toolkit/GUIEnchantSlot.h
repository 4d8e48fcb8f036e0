// GUIEnchantSlot: one enchantment socket of an item, an empty socket image
// with, over it, a gem coloured by the quality of the enchantment item in
// it. Item information windows make one per slot and find a slot's socket
// by its name. GL thread only.
#pragma once

#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIEnchantSlot : public GUIFrame {
public:
    static std::shared_ptr<GUIEnchantSlot> enchantSlot(std::string const& slotName, float scale) {
        return Morvik::create<GUIEnchantSlot>(slotName, scale);
    }

    GUIEnchantSlot(std::string slotName, float scale);

    // 0 empties the socket; an unknown template or quality keeps the gem's
    // colour.
    void setData(int itemTplId);
    int getItemTplId() const { return itemTplId_; }
    std::string const& getSlotName() const { return slotName_; }
    std::shared_ptr<GUISprite> const& getGem() const { return gem_; }
    std::shared_ptr<GUISprite> const& getSocket() const { return socket_; }

private:
    std::shared_ptr<GUISprite> socket_;
    std::shared_ptr<GUISprite> gem_;
    std::string slotName_;
    int itemTplId_ = 0;
};
