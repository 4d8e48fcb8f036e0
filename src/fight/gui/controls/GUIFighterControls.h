// The three fighter controls the fight controls choose from:
// GUIFightPersControl while the player fights as his character (stands
// defend, attack, magic, the server's next-stand ids, the tutorial pointer on
// defend), GUIFightDragonControl while he steers his summoned dragon, and
// GUIDragonformControl while the character is in dragon form. The
// character's and the dragon form's controls also hold the summon-dragon
// button and the dragon-form switch. GL thread only.
#pragma once

#include "fight/gui/controls/GUIFightBaseControl.h"

#include <memory>

class GUIFightPersControl : public GUIFightBaseControl {
public:
    static std::shared_ptr<GUIFightPersControl> fightPersControl(int width, int height) {
        return Morvik::create<GUIFightPersControl>(width, height);
    }
    using GUIFightBaseControl::GUIFightBaseControl;
    ~GUIFightPersControl() override;
    void init_construct() override;

    // Each next-stand entry, in key order, gives its key as the source id
    // of the first button of its stand.
    void setNextStands() override;
    void setCurrentStand(FightStand const* stand) override;
    void clear() override;
    void onResize(int width, int height) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
};

class GUIFightDragonControl : public GUIFightBaseControl {
public:
    static std::shared_ptr<GUIFightDragonControl> fightDragonControl(int width, int height) {
        return Morvik::create<GUIFightDragonControl>(width, height);
    }
    using GUIFightBaseControl::GUIFightBaseControl;
    ~GUIFightDragonControl() override;
    void init_construct() override;
};

class GUIDragonformControl : public GUIFightBaseControl {
public:
    static std::shared_ptr<GUIDragonformControl> dragonformControl(int width, int height) {
        return Morvik::create<GUIDragonformControl>(width, height);
    }
    using GUIFightBaseControl::GUIFightBaseControl;
    ~GUIDragonformControl() override;
    void init_construct() override;
    void onResize(int width, int height) override;
};
