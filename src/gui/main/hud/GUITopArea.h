// GUITopArea: the middle band's title, the player's location in normal play
// (a push opens the world map) and the fight's title in a fight.
// GUITopMoney: one of the player's two currencies in the money block.
// GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUILabel;
class GUIMoney;

class GUITopArea : public GUIFrame {
public:
    static std::shared_ptr<GUITopArea> topArea(int width) {
        return Morvik::create<GUITopArea>(width);
    }
    explicit GUITopArea(int width) : GUIFrame(width, 0) {}
    void init_construct() override;

    void refresh();
    void refreshFightTitle();
    void setFightMode(bool fight);
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUILabel> const& getAreaLabel() const { return areaLabel_; }
    std::shared_ptr<GUILabel> const& getFightLabel() const { return fightLabel_; }

private:
    std::shared_ptr<GUILabel> areaLabel_, fightLabel_;
};

class GUITopMoney : public GUIFrame {
public:
    static std::shared_ptr<GUITopMoney> topMoney(bool real) {
        return Morvik::create<GUITopMoney>(real);
    }
    explicit GUITopMoney(bool real) : real_(real) {}
    void init_construct() override;

    bool isReal() const { return real_; }
    // Shows the player's current amount; the top panel passes that same amount.
    void setValue(int amount = 0);
    std::shared_ptr<GUIMoney> const& getMoney() const { return money_; }

private:
    bool real_;
    std::shared_ptr<GUIMoney> money_;
};
