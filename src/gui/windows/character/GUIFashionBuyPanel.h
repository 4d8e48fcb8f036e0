// The fashion page's buy panel: the chosen pair of a mini-portrait and a
// background, what the parts not yet owned cost (real and game money) and
// the one action that fits: buy the portrait, the background or both, apply
// an owned pair, or nothing for the pair worn ("Текущий комплект"). Every
// action ends in "setFashion" with both ids, after a money check and, when
// something is paid, a confirmation. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIFrameButton;
class GUILabel;
class GUIMoney;

class GUIFashionBuyPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIFashionBuyPanel> fashionBuyPanel(int height) {
        return Morvik::create<GUIFashionBuyPanel>(height);
    }
    explicit GUIFashionBuyPanel(int height);
    void init_construct() override;

    // Takes the non-zero ids, then checkButtons.
    void selectFashion(int fashionId, int backgroundId);
    void checkButtons();
    int getCurrentRealPrice() const;
    int getCurrentGamePrice() const;
    void onBuyButton();

    int getFashionId() const { return fashionId_; }
    int getBackgroundId() const { return backgroundId_; }
    std::shared_ptr<GUILabel> const& getCostLabel() const { return costLabel_; }
    std::shared_ptr<GUILabel> const& getCurrentLabel() const { return currentLabel_; }
    std::shared_ptr<GUIMoney> const& getRealMoney() const { return realMoney_; }
    std::shared_ptr<GUIMoney> const& getGameMoney() const { return gameMoney_; }
    std::shared_ptr<GUIFrameButton> const& getApplyButton() const { return apply_; }
    std::shared_ptr<GUIFrameButton> const& getBuySetButton() const { return buySet_; }
    std::shared_ptr<GUIFrameButton> const& getBuyBackgroundButton() const { return buyBg_; }
    std::shared_ptr<GUIFrameButton> const& getBuyPortraitButton() const { return buyPic_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int price_(bool real) const;

    int fashionId_ = 0;
    int backgroundId_ = 0;
    std::shared_ptr<GUILabel> costLabel_, currentLabel_;
    std::shared_ptr<GUIMoney> realMoney_, gameMoney_;
    std::shared_ptr<GUIFrameButton> apply_, buySet_, buyBg_, buyPic_;
};
