// Gui::Money::Frame: a frame holding one money display for a price in a
// money type (game money by its parts, premium money in hundredths); the
// store buttons show their price with it. GL thread only.
#pragma once

#include "gui/controls/GUIMoney.h"
#include "gui/core/GUIFrame.h"
#include "templates/ItemClassRecords.h"

#include <memory>
#include <string>

namespace Gui::Money {

class Frame : public GUIFrame {
public:
    enum Type { Gold = 0, Real = 1 };

    // The money type with id 1 for Gold, 2 for Real; null for another value
    // or a table without it.
    static MoneyType const* moneyTypeFromType(int type);

    // A null type leaves the display as it was made.
    Frame(MoneyType const* type, int amount, bool largeFont = false)
        : type_(type), amount_(amount), largeFont_(largeFont) {}
    void init_construct() override;

    std::shared_ptr<GUIMoney> const& getMoney() const { return money_; }

private:
    void setupWidgets_(MoneyType const* type, int amount, bool largeFont);

    MoneyType const* type_;
    int amount_;
    bool largeFont_;
    std::shared_ptr<GUIMoney> money_;
};

} // namespace Gui::Money
