// GUITopPanel: the top HUD, which builds and owns the own and opponent
// character panels (the main GUI copies both into its slots). A placeholder
// until the top panel is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/main/hud/GUIOppPanel.h"
#include "gui/main/hud/GUIPersPanel.h"
#include "gui/windows/Placeholder.h"
#include "user/QuestTargets.h"

#include <memory>

class GUITopPanel : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUITopPanel> topPanel() { return Morvik::create<GUITopPanel>(); }
    GUITopPanel() : PlaceholderPanel("topPanel", "GUITopPanel") {}
    void init_construct() override {
        PlaceholderPanel::init_construct();
        persPanel_ = GUIPersPanel::persPanel();
        oppPanel_ = GUIOppPanel::oppPanel();
        addWidget(persPanel_);
        addWidget(oppPanel_);
    }

    std::shared_ptr<GUIPersPanel> const& getPersPanel() const { return persPanel_; }
    std::shared_ptr<GUIOppPanel> const& getOppPanel() const { return oppPanel_; }
    // The height of the top bands (the flag leaves out the wing).
    int getPanelHeight(bool) const { return getHeight(); }

    void setFightMode(bool on) { record_("setFightMode", on); }
    void setSeaJourneyMode(bool on) { record_("setSeaJourneyMode", on); }
    void setShipButtonsVisible(bool visible) { record_("setShipButtonsVisible", visible); }
    void refreshButtonsColor() { record_("refreshButtonsColor"); }

    // The interface goal this panel points at (the last one set).
    void setGoalHilight(TargetObjectVO const& goal) { goal_ = goal; record_("setGoalHilight", goal); }
    void removeGoalHilight() { goal_ = TargetObjectVO(); record_("removeGoalHilight"); }
    TargetObjectVO const& getGoalHilight() const { return goal_; }

    // The battle button's queue timer.
    void showArenaTimer() { record_("showTimer"); }
    void hideArenaTimer() { record_("hideTimer"); }
    void setArenaTimer(std::string const& text) { record_("setTimer", text); }
    void setQueueLabel(std::string const& text) { record_("setQueueLabel", text); }

private:
    std::shared_ptr<GUIPersPanel> persPanel_;
    std::shared_ptr<GUIOppPanel> oppPanel_;
    TargetObjectVO goal_;
};
