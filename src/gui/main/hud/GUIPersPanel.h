// GUIPersPanel: the player's own portrait panel of the top HUD.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "user/QuestTargets.h"

#include <memory>

class GUIPersPanel : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIPersPanel> persPanel() { return Morvik::create<GUIPersPanel>(); }
    GUIPersPanel() : PlaceholderPanel("persPanel", "GUIPersPanel") {}
    // The health values the panel shows (none yet: 0).
    virtual int getHP() const { return 0; }
    virtual int getMaxHP() const { return 0; }
    virtual int getDragonHP() const { return 0; }
    virtual int getDragonMaxHP() const { return 0; }
    virtual int getMountHP() const { return 0; }
    virtual int getMountMaxHP() const { return 0; }

    // The interface goal this panel points at (the last one set).
    void setGoalHilight(TargetObjectVO const& goal) { goal_ = goal; record_("setGoalHilight", goal); }
    void removeGoalHilight() { goal_ = TargetObjectVO(); record_("removeGoalHilight"); }
    TargetObjectVO const& getGoalHilight() const { return goal_; }

private:
    TargetObjectVO goal_;
};
