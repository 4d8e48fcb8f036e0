// GUIExchangePage: the bank window's page that turns reals into game money:
// the reals the player has, an entry of how many to exchange (the number pad
// or steps of one real, capped at the player's reals) and the game money that
// gives (one real, 100 hundredths, is one gold coin, 10000); the green button
// sends "exchange". The server performs it; the page follows the player's
// money (Evt 102) while loaded. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <memory>

class GUIFrameButton;
class GUILabel;
class GUIMoney;

class GUIExchangePage : public GUIPropertyPage {
public:
    static constexpr int kMinusTag = -80;
    static constexpr int kPlusTag = -81;

    static std::shared_ptr<GUIExchangePage>
    exchangePage(std::shared_ptr<GUILabel> const& titleLabel) {
        return Morvik::create<GUIExchangePage>(titleLabel);
    }
    explicit GUIExchangePage(std::shared_ptr<GUILabel> titleLabel);
    ~GUIExchangePage() override;
    void init_construct() override;

    void setupWidgets();
    void refresh();
    // The result follows the entry.
    void onActionNumpad();

    std::shared_ptr<GUIMoney> const& getHaveMoney() const { return haveMoney_; }
    std::shared_ptr<GUIMoney> const& getGiveMoney() const { return giveMoney_; }
    std::shared_ptr<GUIMoney> const& getResultMoney() const { return resultMoney_; }
    std::shared_ptr<GUIFrameButton> const& getExchangeButton() const { return exchangeButton_; }

    void onLoad() override;
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIMoney> haveMoney_;
    std::shared_ptr<GUIMoney> giveMoney_;
    std::shared_ptr<GUIMoney> resultMoney_;
    std::shared_ptr<GUIFrameButton> exchangeButton_;
};
