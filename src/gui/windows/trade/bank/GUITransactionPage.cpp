/*
 * Shows the store's purchase transactions as a column of text labels and keeps them current while
 * the page is loaded. onLoad sets the shared title, subscribes to the model's store event and
 * fills the list; each such event runs refresh, which rebuilds the rows from the store singleton.
 * onUnload drops both the rows and the subscription. No copy of the transactions is kept between
 * rebuilds.
 */
#include "gui/windows/trade/bank/GUITransactionPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "network/store/MorvikStore.h"

GUITransactionPage::GUITransactionPage(std::shared_ptr<GUILabel> titleLabel)
    : GUIPropertyPage("", Morvik::translate("Покупки")), titleLabel_(std::move(titleLabel)) {}

GUITransactionPage::~GUITransactionPage() = default;

std::string GUITransactionPage::lineText(PaymentTransactionBase const& transaction) {
    std::string const& error = transaction.getErrorDescription();
    return Morvik::format("Status:%s, Error: %s, ID:%s, Product:%s", transaction.getStringStatus(),
                          error.empty() ? std::string("NO") : error, transaction.getTransactionId(),
                          transaction.getProductId());
}

void GUITransactionPage::refresh() {
    // The old rows go first; without this each store event would add the whole list again below
    // itself.
    removeAllWidgets();
    setLayout(LayoutColumn, static_cast<int>(XY(8)));
    setLayoutAnchor(AnchorLeft | AnchorTop);
    int const margin = static_cast<int>(XY(20));
    setClientMargin(margin, margin, margin, margin);
    for (auto const& [id, transaction] : MorvikStore::sharedInstance().getTransactions()) {
        auto line = GUILabel::labelWithString(lineText(transaction), "static/data/font/normal.fnt",
                                              getClientWidth(), 0, false);
        line->setColor(Gui::Default::Color("title"));
        // The current widget count as the index puts each line after those already added, which
        // keeps the store's order.
        addWidget(line, 0, getWidgetCount());
    }
}

void GUITransactionPage::onLoad() {
    if (titleLabel_) titleLabel_->setString(Morvik::translate("Текущие транзакции") + ":");
    Model::sharedInstance()->addEventListener(EvtStoreTransaction, this);
    refresh();
}

void GUITransactionPage::onUnload() {
    removeAllWidgets();
    // This pairs with the subscription in onLoad, so store events stop reaching the page once it
    // is unloaded.
    Model::sharedInstance()->removeEventListener(EvtStoreTransaction, this);
}

void GUITransactionPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtStoreTransaction) refresh();
    GUIPropertyPage::onEvent(evt, sender, data);
}
