// GUIItemCount: the amount chooser of the item windows and the shops: arrows
// around a number field that opens the number pad, an optional maximum, and
// the total price of the chosen amount (money or a badge). The amount is
// always at least 1 and, when a maximum is set, at most that; only the pad
// may go past the maximum (it is given the maximum itself). GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>

class GUIBadge;
class GUIInputNumber;
class GUILabel;
class GUIMoney;
class GUISpriteButton;

class GUIItemCount : public GUIFrame {
public:
    static constexpr int kLess = -80;
    static constexpr int kMore = -81;
    static constexpr int kInput = -54;

    static std::shared_ptr<GUIItemCount> itemCount(int width) {
        return Morvik::create<GUIItemCount>(width);
    }
    explicit GUIItemCount(int width);
    ~GUIItemCount() override;
    void init_construct() override;

    // Rebuilds the chooser. maxAmount 0: no upper bound; moneyType 0 and
    // badge 0: no price row.
    void initItemCount(bool isSell, int price, bool broken, int moneyType, int maxAmount,
                       int startAmount, bool hideAmountRow, int badge);
    void setOnCount(std::function<void(int)> callback) { onCount_ = std::move(callback); }
    void setCount(int n);
    void refreshCount();

    int getAmount() const { return amount_; }
    int getMaxAmount() const { return maxAmount_; }
    int getPrice() const { return price_; }
    // The total the price row shows (price × amount, the sale price when
    // selling, at least 1); 0 without a price row.
    long long getShownTotal() const { return shownTotal_; }
    std::shared_ptr<GUIMoney> const& getMoney() const { return money_; }
    std::shared_ptr<GUIBadge> const& getBadgeWidget() const { return badgeWidget_; }
    std::shared_ptr<GUIInputNumber> const& getInput() const { return input_; }
    std::shared_ptr<GUISpriteButton> const& getLessButton() const { return less_; }
    std::shared_ptr<GUISpriteButton> const& getMoreButton() const { return more_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void listenToPad_(bool on);

    int width_;
    int price_ = 0;
    int moneyType_ = 0;
    int badge_ = 0;
    int maxAmount_ = 0;
    int amount_ = 1;
    bool broken_ = false;
    bool isSell_ = false;
    long long shownTotal_ = 0;
    std::shared_ptr<GUIMoney> money_;
    std::shared_ptr<GUIBadge> badgeWidget_;
    std::shared_ptr<GUIInputNumber> input_;
    std::shared_ptr<GUILabel> priceLabel_;
    std::shared_ptr<GUISpriteButton> less_, more_;
    std::function<void(int)> onCount_;
};

namespace Gui::Inventory {
// An arrow of the choosers: the small scroll button with the left arrow on
// it (mirrored for the right one), pushing `action` to the delegate. The
// button is returned through `button`.
std::shared_ptr<GUIFrame> makeArrow(GUIWidget* delegate, int action, bool right,
                                    std::shared_ptr<GUISpriteButton>& button);
} // namespace Gui::Inventory
