// GUIEffectsList: a fighter's battle effects as icons in a buff frame of the
// top panel (the own fighter's row, the opponent's row). The HUD's portrait
// panels make one and hand it to the fighter they follow as its effect-icon
// sink. GL thread.
#pragma once

#include "battle/GUIFightEffects.h"
#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUIBuffFrame.h"

#include <memory>

class GUIEffectsList : public GUIFightEffects {
public:
    static std::shared_ptr<GUIEffectsList> effectsList(std::shared_ptr<GUIBuffFrame> frame) {
        return std::make_shared<GUIEffectsList>(std::move(frame));
    }
    explicit GUIEffectsList(std::shared_ptr<GUIBuffFrame> frame) : frame_(std::move(frame)) {}

    void addEffects(FightEffects::Effects const& effects, bool clearFirst) override {
        if (!frame_) return;
        if (clearFirst) frame_->clearBuffs();
        for (auto const& [id, effect] : effects) {
            if (!effect || effect->getItemTplId() == 0) continue;
            GUIBuffData data;
            data.setId(id);
            data.setItemTplId(effect->getItemTplId());
            frame_->setBuff(data);
        }
    }
    void onNewRound() override {}
    void clearEffects() {
        if (frame_) frame_->clearBuffs();
    }
    std::shared_ptr<GUIBuffFrame> const& getFrame() const { return frame_; }

private:
    std::shared_ptr<GUIBuffFrame> frame_;
};
