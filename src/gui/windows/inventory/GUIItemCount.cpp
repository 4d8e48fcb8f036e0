// GUIItemCount. GL thread only.
#include "gui/windows/inventory/GUIItemCount.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "user/Bag.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr char const* kArrowButton = "static/data/gui/scroll/scroll_button_small.png";
constexpr char const* kArrow = "static/data/gui/scroll/scroll_left.png";
constexpr char const* kBold = "static/data/font/normal_bold.fnt";
constexpr char const* kNormal = "static/data/font/normal.fnt";

// A full-width row whose height follows its content, used for the price line and the quantity
// caption.
std::shared_ptr<GUIFrame> stretchRow(int width) {
    auto row = GUIFrame::frame(width, 0);
    row->setIsAutoHeight(true);
    row->setLayout(GUIFrame::LayoutStretchRow, 0);
    return row;
}

} // namespace

namespace Gui::Inventory {

// Stacks an arrow picture over a button and returns the frame holding both. The button itself
// comes back through the last parameter, so the caller can enable or disable it. The picture
// points left and is mirrored for the right arrow; it is transparent, so presses go to the button
// below.
std::shared_ptr<GUIFrame> makeArrow(GUIWidget* delegate, int action, bool right,
                                    std::shared_ptr<GUISpriteButton>& button) {
    button = GUISpriteButton::buttonWithName(kArrowButton);
    button->setDelegate(delegate, action);
    auto frame = GUIFrame::frame(button->getWidth(), button->getHeight());
    frame->setLayout(GUIFrame::LayoutNone);
    frame->setIsTransparent(true);
    frame->addWidget(button);
    auto arrow = GUISprite::spriteWithName(kArrow);
    arrow->setSpriteFlipX(right);
    arrow->setIsTransparent(true);
    arrow->setIsPined(true);
    arrow->setPosition(button->getWidth() / 2, button->getHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    frame->addWidget(arrow, 1);
    return frame;
}

} // namespace Gui::Inventory

GUIItemCount::GUIItemCount(int width) : width_(width) {}

GUIItemCount::~GUIItemCount() {
    // The numpad events are registered with a plain pointer to this control, so no registration
    // may outlive it.
    unsubscribeAllDispatchers();
}

void GUIItemCount::init_construct() {
    GUIFrame::init_construct();
    // The height starts at 0 and grows with the rows that initItemCount adds.
    setWidthAndHeight(width_, 0);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setClientMargin(int(XY(8)), int(XY(4)), int(XY(8)), int(XY(4)));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
}

// Builds the whole control and may be called again for another item: the old widgets and the
// pointers to them are dropped first. Otherwise refreshCount, which tests these pointers, would go
// on updating widgets that are no longer shown.
void GUIItemCount::initItemCount(bool isSell, int price, bool broken, int moneyType, int maxAmount,
                                 int startAmount, bool hideAmountRow, int badge) {
    removeAllWidgets();
    money_.reset();
    badgeWidget_.reset();
    priceLabel_.reset();
    input_.reset();
    less_.reset();
    more_.reset();
    price_ = price;
    moneyType_ = moneyType;
    badge_ = badge;
    maxAmount_ = maxAmount;
    // Keeps the amount between 1 and the maximum, where a maximum of 0 means no limit. With a
    // maximum of 5, a start of 0 becomes 1 and a start of 9 becomes 5.
    amount_ = std::max(startAmount, 1);
    if (maxAmount_ > 0) amount_ = std::min(amount_, maxAmount_);
    broken_ = broken;
    isSell_ = isSell;
    shownTotal_ = 0;

    // A column stacks its first child lowest: price, amount, quantity.
    if (moneyType_ != 0 || badge_ != 0) {
        auto row = stretchRow(getClientWidth());
        priceLabel_ = GUILabel::labelWithString(Morvik::translate("Цена") + ":", kBold, 0, 0, true);
        priceLabel_->setColor(Gui::Default::Color("standart"));
        row->addWidget(priceLabel_);
        if (badge_ != 0) {
            badgeWidget_ = GUIBadge::createBadge(badge_, 0, true);
            row->addWidget(badgeWidget_);
        } else {
            money_ = GUIMoney::createMoneyWithSize(true, false, nullptr);
            row->addWidget(money_);
        }
        addWidget(row);
    }

    auto amountRow = GUIFrame::frame(getClientWidth(), 0);
    amountRow->setIsAutoHeight(true);
    amountRow->setLayout(LayoutRow, int(XY(12)));
    auto left = Gui::Inventory::makeArrow(this, kLess, false, less_);
    auto right = Gui::Inventory::makeArrow(this, kMore, true, more_);
    // The input takes what remains beside the two arrows and the two gaps of the row, and never a
    // negative width in a narrow frame.
    int const inputWidth = std::max(amountRow->getClientWidth() - left->getWidth() -
                                        right->getWidth() - 2 * int(XY(12)),
                                    0);
    input_ = GUIInputNumber::inputNumber(engine::Size{float(inputWidth), float(left->getHeight())},
                                         "static/data/font/invert.fnt",
                                         engine::Color3B{255, 255, 255}, true);
    input_->setDelegate(this, kInput);
    // With a maximum of 1 there is nothing to choose, so the arrows and the input are disabled but
    // stay visible.
    bool const fixed = maxAmount_ == 1;
    for (auto const& widget : {std::static_pointer_cast<GUIWidget>(less_),
                               std::static_pointer_cast<GUIWidget>(input_),
                               std::static_pointer_cast<GUIWidget>(more_)})
        widget->setIsEnabled(!fixed);
    amountRow->addWidget(left, 0, 3);
    amountRow->addWidget(input_, 0, 2);
    amountRow->addWidget(right, 0, 1);
    addWidget(amountRow);

    // This flag leaves out only the caption and the limit text; the arrows and the input above are
    // built in any case.
    if (!hideAmountRow) {
        auto row = stretchRow(getClientWidth());
        auto caption =
            GUILabel::labelWithString(Morvik::translate("Количество") + ":", kBold, 0, 0, true);
        caption->setColor(Gui::Default::Color("standart"));
        row->addWidget(caption);
        if (maxAmount_ > 0) {
            auto most = GUILabel::labelWithString(
                Morvik::format(Morvik::translate("макс. %s"), Morvik::format("%i", maxAmount_)),
                kNormal, 0, 0, true);
            most->setColor(Gui::Default::Color("brown"));
            row->addWidget(most);
        }
        addWidget(row);
    }
    // Fills in the price and the number, and also reports the starting amount to onCount_.
    refreshCount();
}

// Applies the same limits as initItemCount, then reports through refreshCount even if the amount
// did not change.
void GUIItemCount::setCount(int n) {
    amount_ = std::max(n, 1);
    if (maxAmount_ > 0) amount_ = std::min(amount_, maxAmount_);
    refreshCount();
}

// Brings the price, the input and the listener in line with amount_, so each change of the amount
// has to end here.
void GUIItemCount::refreshCount() {
    if (money_ || badgeWidget_) {
        // 64 bits: a stack of expensive items must not wrap to a negative price.
        long long total = static_cast<long long>(price_) * amount_;
        // When selling, the product of price and amount is turned into the drop price, which also
        // depends on whether the item is broken. That function is given an int, so the product is
        // narrowed first.
        if (isSell_)
            total = static_cast<long long>(
                Bag::getItemDropPrice(Utils::toIntClamped(double(total)), broken_));
        // The total shown is at least 1, even when the computed price is 0. The member keeps the
        // 64-bit value; only the widgets get the narrowed one.
        shownTotal_ = std::max(total, 1LL);
        int const shown = Utils::toIntClamped(double(shownTotal_));
        World const& world = World::sharedInstance();
        // A money type that is neither of these two leaves the money widget as it was created.
        if (badgeWidget_)
            badgeWidget_->setCount(shown);
        else if (moneyType_ == world.getEnum("moneyType", "game"))
            money_->setMoney(shown, true);
        else if (moneyType_ == world.getEnum("moneyType", "real"))
            money_->setReal(shown);
    }
    if (input_) input_->setValue(Utils::itoa(amount_));
    // Called last, so a listener that reads the control back finds the new amount and total.
    if (onCount_) onCount_(amount_);
}

// The numpad events come from the shared model, so the control listens only while it has a pad
// open itself; otherwise it would take results meant for another control.
void GUIItemCount::listenToPad_(bool on) {
    auto model = Model::sharedInstance();
    if (on) {
        model->addEventListener(EvtNumpadEnd, this);
        model->addEventListener(EvtNumpadResult, this);
    } else {
        model->removeEventListener(EvtNumpadResult, this);
        model->removeEventListener(EvtNumpadEnd, this);
    }
}

void GUIItemCount::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    int action = evt == EvtWidgetPush ? eventId : 0;
    // The wheel counts only over the input: a positive turn acts like the right arrow, a negative
    // one like the left, and zero does nothing.
    if (evt == EvtWidgetWheel && sender == input_.get())
        action = param.value > 0 ? kMore : param.value < 0 ? kLess : 0;
    if (action == kLess) {
        // Stops at 1. At a limit no refresh happens, so the listener is not told of an unchanged
        // amount.
        if (amount_ >= 2) {
            --amount_;
            refreshCount();
        }
    } else if (action == kMore) {
        if (maxAmount_ == 0 || amount_ < maxAmount_) {
            ++amount_;
            refreshCount();
        }
    } else if (action == kInput && input_) {
        // Listening is switched off before the pad opens and on again afterwards. Pressing the
        // input twice thus does not register twice, and events sent while the pad is being opened
        // do not reach this control.
        listenToPad_(false);
        if (auto root = GUIRoot::current())
            root->showNumpad("itemCount", Morvik::translate("Количество:"), "", amount_,
                             maxAmount_, input_->getGUICenter());
        listenToPad_(true);
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

void GUIItemCount::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtNumpadEnd) {
        listenToPad_(false);
    } else if (evt == EvtNumpadResult && input_) {
        // A result without a value reads as 0 and becomes 1. Listening goes on until the end event
        // arrives.
        amount_ = std::max(getEventData<int>(data, "value", 0), 1);
        refreshCount();
    }
    GUIFrame::onEvent(evt, sender, data);
}

// Stops listening and schedules the numpad to close, so a pad opened from here does not stay up
// after its control is gone.
void GUIItemCount::onClose() {
    GUIFrame::onClose();
    listenToPad_(false);
    scheduleCloseModule("numpad");
}
