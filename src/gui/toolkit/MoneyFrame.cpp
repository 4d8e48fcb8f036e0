/*
 * Builds the display for one price and picks its currency. The constructor only stores the type,
 * amount and font choice; `init_construct` passes them to `setupWidgets_`, so `getMoney` returns
 * null until then. The type's code, not its id, decides: 1 goes to `setMoney`, 2 to `setReal`. A
 * null type counts as code 0, which hides the display.
 */
#include "gui/toolkit/MoneyFrame.h"

#include "world/World.h"

namespace Gui::Money {

MoneyType const* Frame::moneyTypeFromType(int type) {
    if (type == Gold) return World::sharedInstance().getMoneyTypeById(1);
    if (type == Real) return World::sharedInstance().getMoneyTypeById(2);
    return nullptr;
}

void Frame::init_construct() {
    GUIFrame::init_construct();
    setupWidgets_(type_, amount_, largeFont_);
}

void Frame::setupWidgets_(MoneyType const* type, int amount, bool largeFont) {
    money_ = GUIMoney::createMoneyWithSize(largeFont, false, {});
    int const code = type ? type->get<"code">() : 0;
    if (code == 1) money_->setMoney(amount, true);
    if (code == 2) money_->setReal(amount);
    // A price in a currency the display does not know shows nothing.
    money_->setIsVisible(code == 1 || code == 2);
    money_->setIsAutosize(true);
    addWidget(money_);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
}

} // namespace Gui::Money
