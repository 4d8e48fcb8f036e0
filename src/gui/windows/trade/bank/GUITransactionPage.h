// GUITransactionPage: a diagnostic page of the bank that lists the platform
// store's purchase transactions, one line each in identifier order: state,
// error ("NO" without one), identifier and product. Purchase data and
// signatures are never shown. While loaded it rebuilds on every store change
// (Evt 286). The bank window does not add it to its tabs. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <memory>
#include <string>

class GUILabel;
class PaymentTransactionBase;

class GUITransactionPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUITransactionPage>
    transactionPage(std::shared_ptr<GUILabel> const& titleLabel) {
        return Morvik::create<GUITransactionPage>(titleLabel);
    }
    explicit GUITransactionPage(std::shared_ptr<GUILabel> titleLabel);
    ~GUITransactionPage() override;

    void refresh();
    static std::string lineText(PaymentTransactionBase const& transaction);

    void onLoad() override;
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    std::shared_ptr<GUILabel> titleLabel_;
};
