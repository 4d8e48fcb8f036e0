/*
 * Rebuilds the bank's contents at each opening and drops them at each close, so the store's state
 * is read afresh every time. Opening sizes the window, builds the sheet and its caption title,
 * then asks the store whether pages may be added; if not, the title carries the message instead.
 * The pages share that one title label, which lives in the sheet's caption bar and goes with it.
 * The money label is different: it is made once and only starts and stops listening.
 */
#include "gui/windows/trade/GUIBank.h"

#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUIMoneyLabel.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/trade/bank/GUIBankCollection.h"
#include "gui/windows/trade/bank/GUICreditPage.h"
#include "gui/windows/trade/bank/GUIExchangePage.h"
#include "gui/windows/trade/bank/GUIPayment.h"
#include "network/store/MorvikStore.h"
#include "templates/Settings.h"
#include "world/World.h"

GUIBank::GUIBank() : GUIWindow2("bank", Big, 0) {}

GUIBank::~GUIBank() = default;

void GUIBank::init_construct() {
    GUIWindow2::init_construct();
    setDefaultSizeAndPlace(2);
    setSuperTitle(Morvik::translate("Банк"));
    setIsHelpButton(true);
    moneyLabel_ = makeTitleMoneyLabel();
    addWidget(moneyLabel_);
}

void GUIBank::setupWidgets() {
    clearWidgets();
    propertySheet_ = GUIPropertySheet::propertySheet(
        engine::Size(static_cast<float>(getClientWidth()), static_cast<float>(getClientHeight())),
        true, 0, 0, 0, 0, false);
    propertySheet_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    addWidget(propertySheet_);
    // The title exists only if the sheet has a caption bar, hence the null tests on titleLabel_
    // further down.
    if (auto const& caption = propertySheet_->getCaptionBar()) {
        caption->setLayout(LayoutRow, 0);
        caption->setLayoutAnchor(AnchorRight | AnchorCenterY);
        titleLabel_ = GUILabel::labelWithString("", "static/data/font/large_bold.fnt", 0, 0, false);
        titleLabel_->setColor(Gui::Default::Color("title"));
        // Pinned, the title keeps the centre position set next, apart from the caption's
        // right-aligned row layout.
        titleLabel_->setIsPined(true);
        titleLabel_->setPosition(caption->getWidth() / 2, caption->getHeight() / 2,
                                 AnchorCenterX | AnchorCenterY);
        caption->addWidget(titleLabel_);
    }
    MorvikStore& store = MorvikStore::sharedInstance();
    // This comes after the title is made, since each page is given that label at creation and the
    // failure messages are written into it.
    switch (store.getAvailable()) {
    case StoreStateAvailable: {
        // Transactions are started before any page is created, and only in this state; the other
        // two states leave the sheet without pages.
        store.beginTransactions();
        propertySheet_->removeAllPages();
        propertySheet_->addPage(GUIPayPage::payPage(titleLabel_), 0, "", 0);
        propertySheet_->addPage(GUICollectionsPage::collectionsPage(titleLabel_), 0, "", 0);
        propertySheet_->addPage(GUIExchangePage::exchangePage(titleLabel_), 0, "", 0);
        if (World::sharedInstance().getSettings().get<"showLoanPageOnMobile">())
            propertySheet_->addPage(GUICreditPage::creditPage(titleLabel_), 0, "", 0);
        break;
    }
    case StoreStateUnavailable:
        if (titleLabel_) titleLabel_->setString(Morvik::translate("Банк не доступен!"));
        break;
    // Every state other than available and unavailable is treated as temporary and asks the player
    // to try later.
    default:
        if (titleLabel_)
            titleLabel_->setString(
                Morvik::translate("Банк временно не доступен, повторите попытку позже"));
        break;
    }
}

// Works on a window with nothing built, as at the first opening or the close at creation. The
// title goes only together with the sheet that holds it.
void GUIBank::clearWidgets() {
    if (propertySheet_) {
        // The current page lets go of its content and its listeners first.
        propertySheet_->unload();
        removeWidget(propertySheet_);
        propertySheet_.reset();
        titleLabel_.reset();
    }
    if (moneyLabel_) moneyLabel_->stopListeningEvents();
}

void GUIBank::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIBank::onOpen() {
    setDefaultSizeAndPlace(2);
    // The size has to be set before this, because the sheet takes its dimensions from the client
    // area. The money label has to start listening after it, because setupWidgets calls
    // clearWidgets, which stops it.
    setupWidgets();
    GUIWindow2::onOpen();
    if (moneyLabel_) moneyLabel_->startListeningEvents();
}

void GUIBank::onClose() {
    // The main GUI closes the window once at its creation, before any page
    // could have opened the number pad.
    bool const built = propertySheet_ != nullptr;
    GUIWindow2::onClose();
    clearWidgets();
    if (built) scheduleCloseModule("numpad");
}
