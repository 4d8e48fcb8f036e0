// GUICreditPage: the bank window's page for a loan of reals: a take box with
// the limit, the term and an amount entry ("getLoan"), and a repay box with
// the amount due and the time left ("payOffLoan" through the player state).
// Which boxes show follows the player's loan and limit, redrawn on every
// Evt 102 while loaded; the times are written then and do not count down.
// The server grants and keeps the loan. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <memory>
#include <string>

class GUICustomRichTextView;
class GUIFrameButton;
class GUILabel;
class GUIListPanel;
class GUIMoney;

class GUICreditPage : public GUIPropertyPage {
public:
    static constexpr int kMinusTag = -80;
    static constexpr int kPlusTag = -81;

    static std::shared_ptr<GUICreditPage> creditPage(std::shared_ptr<GUILabel> const& titleLabel) {
        return Morvik::create<GUICreditPage>(titleLabel);
    }
    explicit GUICreditPage(std::shared_ptr<GUILabel> titleLabel);
    ~GUICreditPage() override;
    void init_construct() override;

    void createWidgets();
    void refresh();
    void clear();
    void onActionNumpad() {}

    std::shared_ptr<GUIFrame> const& getTakeFrame() const { return takeFrame_; }
    std::shared_ptr<GUIFrame> const& getRepayFrame() const { return repayFrame_; }
    std::shared_ptr<GUICustomRichTextView> const& getTakeLimitText() const {
        return takeLimitText_;
    }
    std::shared_ptr<GUICustomRichTextView> const& getTakeTermText() const { return takeTermText_; }
    std::shared_ptr<GUIMoney> const& getLoanAmount() const { return loanAmount_; }
    std::shared_ptr<GUIFrameButton> const& getTakeButton() const { return takeButton_; }
    std::shared_ptr<GUICustomRichTextView> const& getRepayAmountText() const {
        return repayAmountText_;
    }
    std::shared_ptr<GUICustomRichTextView> const& getRepayDueText() const { return repayDueText_; }
    std::shared_ptr<GUIFrameButton> const& getRepayButton() const { return repayButton_; }

    void onLoad() override;
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void offerLoan_(int most, std::string const& term);
    void showDebt_(int amount, std::string const& left);

    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIListPanel> loanList_;
    std::shared_ptr<GUIFrame> takeFrame_;
    std::shared_ptr<GUICustomRichTextView> takeLimitText_;
    std::shared_ptr<GUICustomRichTextView> takeTermText_;
    std::shared_ptr<GUIMoney> loanAmount_;
    std::shared_ptr<GUIFrameButton> takeButton_;
    std::shared_ptr<GUIFrame> repayFrame_;
    std::shared_ptr<GUICustomRichTextView> repayAmountText_;
    std::shared_ptr<GUICustomRichTextView> repayDueText_;
    std::shared_ptr<GUIFrameButton> repayButton_;
};
