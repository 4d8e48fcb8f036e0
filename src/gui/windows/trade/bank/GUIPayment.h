// The bank's purchase page: GUIPayPage, the page; GUIPayments, the frame
// that picks this platform's offers of reals, orders them and lays them out
// with the enlarged offer first and the discount-collection banner last;
// GUIPayment, one offer tile with its picture, optional gift chest, buy
// button (amount and price) and, while the player's purchase bonus runs, a
// badge with the bonus amount. Pressing a tile asks the platform store
// (MorvikStore) to buy its product; the reals arrive through the store, the
// server and the player state. A tile redraws on Evt 102, on Evt 287 with
// "success" true, and in the frame after the bonus ends. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/core/GUIFrame.h"
#include "templates/PaymentTemplates.h"

#include <memory>
#include <string>

class GUIFrameButton;
class GUILabel;
class GUISprite;
class GUISpriteButton;

class GUIPayment : public GUIFrame {
public:
    static std::shared_ptr<GUIPayment> payment(Payment const& payment, int multiplier, int height) {
        return Morvik::create<GUIPayment>(payment, multiplier, height);
    }
    GUIPayment(Payment payment, int multiplier, int height);
    ~GUIPayment() override;
    void init_construct() override;

    void refresh(Payment const& payment);
    void checkBg();

    // The text of the buy button and of the bonus badge ("" without one), for
    // the one bundle a purchase buys.
    static std::string buttonText(Payment const& payment);
    static std::string bonusText(Payment const& payment);

    Payment const& getPayment() const { return payment_; }
    // The settings' multiplier of the enlarged offer (1 for the others); the
    // enlarged tile is drawn larger but shows and buys one bundle, as the store
    // and the server know only that.
    int getMultiplier() const { return multiplier_; }
    bool getBonusShown() const { return bonusShown_; }
    std::shared_ptr<GUIFrameButton> const& getBuyButton() const { return buyButton_; }
    std::shared_ptr<GUISpriteButton> const& getBackgroundButton() const {
        return backgroundButton_;
    }
    std::shared_ptr<GUISpriteButton> const& getChestButton() const { return chestButton_; }
    std::shared_ptr<GUILabel> const& getBonusLabel() const { return bonusLabel_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void addBonusBadge_();

    Payment payment_;
    int multiplier_ = 1;
    int height_ = 0;
    bool bonusShown_ = false;
    std::shared_ptr<GUIFrameButton> buyButton_;
    std::shared_ptr<GUISpriteButton> backgroundButton_;
    std::shared_ptr<GUISpriteButton> chestButton_;
    std::shared_ptr<GUILabel> bonusLabel_;
};

class GUIPayments : public GUIFrame {
public:
    static std::shared_ptr<GUIPayments> payments(int width, int height) {
        return Morvik::create<GUIPayments>(width, height);
    }
    GUIPayments(int width, int height);
    void init_construct() override;

private:
    int width_ = 0;
    int height_ = 0;
};

class GUIPayPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIPayPage> payPage(std::shared_ptr<GUILabel> const& titleLabel) {
        return Morvik::create<GUIPayPage>(titleLabel);
    }
    explicit GUIPayPage(std::shared_ptr<GUILabel> titleLabel);

    void onLoad() override;
    void onUnload() override;

    // The offers frame while loaded.
    std::shared_ptr<GUIPayments> const& getPayments() const { return payments_; }

private:
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIPayments> payments_;
};
