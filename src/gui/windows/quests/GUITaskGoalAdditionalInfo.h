// GUITaskGoalAdditionalInfo: the shortcut buttons at the right of a goal row
// of the task window: rate the game, open the bag or the bank, log in with
// a social network (from the goal's "additionalParams" "action:" and
// "code:"), and travel towards the goal's area. The goal row refills it on
// every refresh (clearData, then setData). GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUISpriteButton;

class GUITaskGoalAdditionalInfo : public GUIFrame {
public:
    static constexpr int kTagRateGame = -169;
    static constexpr int kTagSocnet = -106;
    static constexpr int kTagTravel = -105;
    // The main GUI's tag that opens the bank.
    static constexpr int kTagBank = -63;

    static std::shared_ptr<GUITaskGoalAdditionalInfo> taskGoalAdditionalInfo();
    ~GUITaskGoalAdditionalInfo() override;
    void init_construct() override;

    // Adds the buttons of the goal; the widgets of an earlier call stay.
    void setData(int goalId);
    void clearData();
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getGoalId() const { return goalId_; }
    // The area the travel button leads to; 0 without one.
    int getTeleportTarget() const { return teleportTarget_; }
    bool isRateTheGame() const { return rateTheGame_; }
    std::string const& getSocnetCode() const { return socnetCode_; }
    std::shared_ptr<GUISpriteButton> const& getTeleportButton() const { return teleportButton_; }

private:
    void addTravel_(int goalAreaId);

    int goalId_ = 0;
    int teleportTarget_ = 0;
    std::string socnetCode_;
    bool rateTheGame_ = false;
    std::shared_ptr<GUISpriteButton> teleportButton_;
};
