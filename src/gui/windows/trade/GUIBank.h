// GUIBank: the bank window, module "bank": buying reals through the
// platform's in-app store, exchanging them for game money, taking and
// repaying a loan and assembling the discount collections. The main GUI
// creates it once, closed. Its pages are built at every opening, and only
// when the platform store is ready (after asking it to restore earlier
// purchases); otherwise the caption says why the bank cannot be used. The
// window does not follow the store while open: a store that becomes ready
// is used at the next opening. Closing it drops the pages and closes the
// number pad they may have left open. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUILabel;
class GUIMoneyLabel;
class GUIPropertySheet;

class GUIBank : public GUIWindow2 {
public:
    static std::shared_ptr<GUIBank> createBank() { return Morvik::create<GUIBank>(); }
    GUIBank();
    ~GUIBank() override;
    void init_construct() override;

    void setupWidgets();
    void clearWidgets();

    std::shared_ptr<GUIPropertySheet> const& getPropertySheet() const { return propertySheet_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUIMoneyLabel> const& getMoneyLabel() const { return moneyLabel_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;

private:
    std::shared_ptr<GUIPropertySheet> propertySheet_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIMoneyLabel> moneyLabel_;
};
