// GUIChestBonusIcon ("chestBonusIcon"): the small chest above the bottom
// panel at the right. It counts down to the online-time chest and then
// offers it ("Можно собрать"; a tap sends getBonus "online"), or, while a
// timed NPC sale runs and no chest is due, shows the VIP offer that opens the
// sale window. Hidden when neither applies; follows the player on Evt 102,
// 157 and 164 and refreshes its count-down once a second. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUILabel;
class GUISprite;

class GUIChestBonusIcon : public GUIFrame {
public:
    enum Mode { Hidden = -1, OnlineChest = 0, VipOffer = 1 };

    static std::shared_ptr<GUIChestBonusIcon> create() {
        return Morvik::create<GUIChestBonusIcon>();
    }
    GUIChestBonusIcon();
    ~GUIChestBonusIcon() override;
    void init_construct() override;

    // Switches the chest picture and the label colour; the VIP frame shows
    // in the VIP mode only.
    void setOpenChest(bool open);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void setColor(engine::Color3B const& color) override;
    void onOpen() override;
    void onClose() override;
    void setIsTouched(bool touched) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getMode() const { return mode_; }
    bool getIsChestOpened() const { return isChestOpened_; }
    bool getIsCountdownActive() const { return isCountdownActive_; }
    std::shared_ptr<GUISprite> const& getChestSprite() const { return chestSprite_; }
    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }
    std::shared_ptr<GUIFrame> const& getVipFrame() const { return vipFrame_; }

private:
    // Recomputes the mode from the player state and opens or closes the icon.
    void reevaluate_();
    // The chest is due: the open chest and "Можно собрать".
    void setCollectable_();
    void refreshCountdown_();
    void collect_();

    int mode_ = Hidden;
    bool isChestOpened_ = false;
    bool isCountdownActive_ = true;
    double refreshTimeLeft_ = 1;
    std::shared_ptr<GUISprite> chestSprite_;
    std::shared_ptr<GUILabel> timeLabel_;
    std::shared_ptr<GUIFrame> vipFrame_;
};
