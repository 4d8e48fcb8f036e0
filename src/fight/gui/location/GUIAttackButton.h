// GUIAttackButton: the plain frame of one assault's button in the attack
// dialogs; it keeps the item template id of the assault's item. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIAttackButton : public GUIFrame {
public:
    static std::shared_ptr<GUIAttackButton> attackButton(int itemTplId) {
        return Morvik::create<GUIAttackButton>(itemTplId);
    }
    static std::shared_ptr<GUIAttackButton> attackButton(engine::Size const& size, int itemTplId) {
        return Morvik::create<GUIAttackButton>(size, itemTplId);
    }
    static std::shared_ptr<GUIAttackButton> attackButton(int width, int height, int itemTplId) {
        return Morvik::create<GUIAttackButton>(width, height, itemTplId);
    }

    explicit GUIAttackButton(int itemTplId) : itemTplId_(itemTplId) {}
    GUIAttackButton(engine::Size const& size, int itemTplId)
        : GUIFrame(size), itemTplId_(itemTplId) {}
    GUIAttackButton(int width, int height, int itemTplId)
        : GUIFrame(width, height), itemTplId_(itemTplId) {}
    ~GUIAttackButton() override = default;

    int getItemTplId() const { return itemTplId_; }

private:
    int itemTplId_;
};
