// GUITopBuffsPanel: the bottom band of the top panel, the player's effect
// strip at the left and, in a fight, the opponent's at the right. A
// placeholder until the band is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and holds the two real effect rows that the own
// and opponent panels fill in a fight. GL thread.
#pragma once

#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/windows/Placeholder.h"

#include <memory>

class GUITopBuffsPanel : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUITopBuffsPanel> topBuffsPanel(int width) {
        return Morvik::create<GUITopBuffsPanel>(width);
    }
    explicit GUITopBuffsPanel(int width)
        : PlaceholderPanel("top_buffs_panel", "GUITopBuffsPanel", width, 0) {}
    void init_construct() override {
        PlaceholderPanel::init_construct();
        for (auto* row : {&ownEffects_, &oppEffects_}) {
            *row = GUIBuffFrame::buffFrameRow("static/data/gui/toppanel/buff_frame.png", 0);
            (*row)->setIsHidden(true);
            addWidget(*row);
        }
        setHeight(ownEffects_->getHeight());
    }

    void setFightMode(bool fight) {
        record_("setFightMode", fight);
        ownEffects_->setIsHidden(!fight);
        oppEffects_->setIsHidden(!fight);
    }
    void clearEffects(bool own) { (own ? ownEffects_ : oppEffects_)->clearBuffs(); }
    // The fight effect row of the own (true) or the opponent's strip.
    std::shared_ptr<GUIBuffFrame> getEffIcons(bool own) const {
        return own ? ownEffects_ : oppEffects_;
    }
    // The world point the goal pointer marks the quick purchase of effects at.
    engine::Point getQuickBuffButtonPos() const { return {0, 0}; }

private:
    std::shared_ptr<GUIBuffFrame> ownEffects_, oppEffects_;
};
