// The hints of live values and of other windows' blocks, all following the
// finger:
// - GUIHealAlt ("userIcon", "dragonIcon", "mountIcon", "fightUser"): the
//   health (and a fighter's mana) of the player, the dragon, the mount or a
//   fighter of the running battle, read every frame, under a caption.
// - GUIShipAlt ("ship"): a ship's information block, filled again when the
//   dock reports a change of that ship.
// - GUIInstAlt ("inst"): the instances of a world-map area.
// - GUIProfessionAlt ("profArea"): the farm points of a world-map area.
// The blocks come through HintBlocks. GL thread.
#pragma once

#include "gui/toolkit/hints/GUIBaseAlt.h"

class GUILabel;

class GUIHealAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUIHealAlt> healAlt(EventData const& payload) {
        return Morvik::create<GUIHealAlt>(payload);
    }
    explicit GUIHealAlt(EventData payload) : GUIBaseAlt(std::move(payload)) {}
    void init_construct() override;
    void clientUpdate(float dt) override;

    std::shared_ptr<GUILabel> const& getHealthLabel() const { return health_; }
    std::shared_ptr<GUILabel> const& getManaLabel() const { return mana_; }
    std::shared_ptr<GUILabel> const& getCaptionLabel() const { return caption_; }

private:
    std::shared_ptr<GUILabel> health_;
    std::shared_ptr<GUILabel> mana_;
    std::shared_ptr<GUILabel> caption_;
    std::string type_;
};

class GUIShipAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUIShipAlt> shipAlt(EventData const& payload) {
        return Morvik::create<GUIShipAlt>(payload);
    }
    explicit GUIShipAlt(EventData payload) : GUIBaseAlt(std::move(payload)) {}
    void init_construct() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    std::shared_ptr<GUIWidget> const& getShipBlock() const { return block_; }

private:
    std::shared_ptr<GUIWidget> block_;
    int shipTplId_ = 0;
    std::string shipId_;
};

class GUIInstAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUIInstAlt> instAlt(EventData const& payload) {
        return Morvik::create<GUIInstAlt>(payload);
    }
    explicit GUIInstAlt(EventData payload) : GUIBaseAlt(std::move(payload)) {}
    void init_construct() override;
    void clientUpdate(float dt) override;
};

class GUIProfessionAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUIProfessionAlt> professionAlt(EventData const& payload) {
        return Morvik::create<GUIProfessionAlt>(payload);
    }
    explicit GUIProfessionAlt(EventData payload) : GUIBaseAlt(std::move(payload)) {}
    void init_construct() override;
    void clientUpdate(float dt) override;
};
