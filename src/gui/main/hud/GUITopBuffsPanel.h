// GUITopBuffsPanel: the bottom band of the top panel, the player's effect
// strip at the left and, in a fight, the opponent's at the right.
// GUITopBuffs: one strip, a horizontally scrolling list between two arrows.
// The own strip shows the player's buffs (or, in a fight, the fight effects
// the own panel fills), the punishment icon and the quick purchase of
// effects; the opponent's shows the effects the opponent panel fills.
// GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIBuffFrame;
class GUIListPanel;
class GUISpriteButton;

class GUITopBuffs : public GUIFrame {
public:
    static std::shared_ptr<GUITopBuffs> topBuffs(bool own) {
        return Morvik::create<GUITopBuffs>(own);
    }
    explicit GUITopBuffs(bool own) : own_(own) {}
    ~GUITopBuffs() override;
    void init_construct() override;

    void resizeWidth(int width);
    void setFightMode(bool fight);
    void clearEffects();
    std::shared_ptr<GUIBuffFrame> const& getEffIcons() const { return effectRow_; }
    // The world point of the quick-buy button's bottom middle; (0, 0) without it.
    engine::Point getQuickBuffButtonPos() const;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUIBuffFrame> const& getBuffRow() const { return buffRow_; }
    std::shared_ptr<GUISpriteButton> const& getLeftArrow() const { return leftArrow_; }
    std::shared_ptr<GUISpriteButton> const& getRightArrow() const { return rightArrow_; }
    std::shared_ptr<GUISpriteButton> const& getPunishmentIcon() const { return punishment_; }
    std::shared_ptr<GUISpriteButton> const& getQuickBuyButton() const { return quickBuy_; }

private:
    void refreshBuffs_();
    void refreshPunishment_();

    bool own_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUIBuffFrame> buffRow_, effectRow_;
    std::shared_ptr<GUISpriteButton> leftArrow_, rightArrow_, punishment_, quickBuy_;
    std::shared_ptr<GUIFrame> quickBuyFrame_;
};

class GUITopBuffsPanel : public GUIFrame {
public:
    static std::shared_ptr<GUITopBuffsPanel> topBuffsPanel(int width) {
        return Morvik::create<GUITopBuffsPanel>(width);
    }
    explicit GUITopBuffsPanel(int width) : GUIFrame(width, 0) {}
    void init_construct() override;

    void setFightMode(bool fight);
    void clearEffects(bool own);
    // The fight effect row of the own (true) or the opponent's strip.
    std::shared_ptr<GUIBuffFrame> getEffIcons(bool own) const;
    // The world point the goal pointer marks the quick purchase of effects at.
    engine::Point getQuickBuffButtonPos() const;

    std::shared_ptr<GUITopBuffs> const& getStrip(bool own) const { return own ? own_ : opp_; }

private:
    std::shared_ptr<GUITopBuffs> own_, opp_;
};
