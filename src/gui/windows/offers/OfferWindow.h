// Modules::Bonus::OfferWindow ("bonusOfferWindow"): the time-limited money
// offer (premium money purchases doubled, up to a limit when one is given)
// with "В банк", which leads to the bank, and "Продолжить". It follows Evt
// 227 {"moneyBonus", "delay"} for its whole life: a running 100 % offer
// opens it, an expired one or a limit of 0 closes it, a delayed one is the
// daily bonus window's to hold back. GL thread only.
#pragma once

#include "gui/windows/offers/BonusWindowBase.h"

#include <boost/optional.hpp>

#include <memory>

namespace Modules::Bonus {

class OfferWindow : public WindowBase {
public:
    using Button = Gui::Default::Button::Detail::SkinnedButton;

    OfferWindow();
    ~OfferWindow() override;
    void init_construct() override;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    boost::optional<int> const& getLimit() const { return limit_; }
    std::shared_ptr<Button> const& getBankButton() const { return bankButton_; }
    std::shared_ptr<Button> const& getContinueButton() const { return continueButton_; }
    // The offer's text as last built.
    std::string const& getText() const { return text_; }

private:
    void setupMainFrame(std::shared_ptr<GUIFrame> const& mainFrame);
    void onMoneyBonus_(EventData const& data);

    std::shared_ptr<Button> bankButton_;
    std::shared_ptr<Button> continueButton_;
    boost::optional<int> limit_;
    std::string text_;
};

} // namespace Modules::Bonus
