/*
 * Keeps a copy of one lot and works out from it which auction actions to offer. The constructor
 * creates the controls for the given mode once; setData and clear then switch visibility, so
 * controls of the other modes stay null and have to be tested. A push is passed to the page
 * together with the kept lot or its id, and the panel itself does not change the lot.
 */
#include "gui/windows/trade/auction/GUILotActionsPanel.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/trade/auction/GUIAuctionBasePage.h"
#include "gui/windows/trade/auction/GUIAuctionPlayerButton.h"
#include "gui/windows/trade/auction/GUILotCells.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

int lapXy(float length) {
    return int(XY(length));
}

// Each word on its own line.
std::string lapLines(std::string const& text) {
    return Utils::replaceString(Morvik::translate(text), " ", "\n");
}

// Accepting null lets setData and clear run the same lines for every mode, whichever controls it
// has.
void lapShow(std::shared_ptr<GUIWidget> const& widget, bool visible) {
    if (widget) widget->setIsVisible(visible);
}

// A missing control counts as hidden, which the clean button's rule in setData depends on.
bool lapIsShown(std::shared_ptr<GUIAuctionButton> const& widget) {
    return widget && widget->getIsVisible();
}

} // namespace

// ---- GUIBidField ----

GUIBidField::GUIBidField(int width) : GUIFrame(width, lapXy(80)) {
    setLayout(LayoutRow, 0);
    setClientMargin(lapXy(8), lapXy(4), lapXy(8), lapXy(4));
    caption_ = GUILabel::labelWithString(lapLines("Текущая ставка") + ":",
                                         "static/data/font/normal.fnt", 0, 0, false);
    caption_->setColor({64, 32, 0});
    addWidget(caption_);
    money_ = GUIMoney::createMoneyWithSize(true, true, nullptr);
    addWidget(money_);
}

GUIBidField::~GUIBidField() = default;

void GUIBidField::setPrice(int price) {
    money_->setMoney(price, false);
}

int GUIBidField::getPrice() const {
    return money_->getMoney();
}

// ---- GUILotActionsPanel ----

GUILotActionsPanel::GUILotActionsPanel(GUIAuctionBasePage* page, std::string const& mode, int width)
    : GUIFrame(width, lapXy(100) + lapXy(20)), page_(page), mode_(mode) {
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorRight | AnchorCenterY);
    setClientMargin(lapXy(8), lapXy(4), lapXy(8), lapXy(4));
    // Decides the set of controls for the panel's whole life, as mode_ is not changed afterwards.
    // A mode other than these four gets the buying controls.
    bool const myPage =
        mode_ == "mySales" || mode_ == "myBuyings" || mode_ == "myLots" || mode_ == "myBids";
    if (!myPage) {
        countChooser_ = GUIItemCount::itemCount(getClientWidth() - lapXy(240));
        countChooser_->setIsVisible(false);
        addWidget(countChooser_);
        sellerButton_ = GUIAuctionPlayerButton::auctionPlayerButton(lapXy(340));
        sellerButton_->setDelegate(this, 0);
        addWidget(sellerButton_);
        // Takes what the seller button (340) and the two action buttons (200 each) leave. If XY
        // left lengths unchanged, a client width of 1200 would give 460.
        bidField_ = GUIBidField::bidField(getClientWidth() - lapXy(340) - lapXy(200) - lapXy(200));
        addWidget(bidField_);
        bidButton_ = makeButton_("Повысить ставку");
        bidButton_->setModuleName("button_lot_bid");
        buyoutButton_ = makeButton_("Выкупить предмет");
        buyoutButton_->setModuleName("button_lot_buyout");
        overflowLabel_ = GUILabel::labelWithString(
            Morvik::translate("Показаны первые 50 результатов. Уточните критерии поиска."),
            "static/data/font/normal.fnt", 0, 0, false);
        overflowLabel_->setColor({64, 43, 0});
        overflowLabel_->setIsPined(true);
        // Placed by hand at the panel's centre, so the note does not depend on the row of
        // controls.
        overflowLabel_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
        addWidget(overflowLabel_, 1);
    } else {
        cleanButton_ = makeButton_("Очистить историю");
        if (mode_ == "myLots") {
            cancelButton_ = makeButton_("Отменить аукцион");
            cancelButton_->setIsVisible(false);
        }
    }
    // Starts with no lot. This already asks the page for its history, so a page passed in must be
    // able to answer getHasHistory while the panel is being built.
    clear(false);
}

GUILotActionsPanel::~GUILotActionsPanel() = default;

// Adds the button to the row straight away, so the order of calls is the order in the layout. The
// panel becomes its delegate, which is how pushes reach onWidgetAction.
std::shared_ptr<GUIAuctionButton> GUILotActionsPanel::makeButton_(std::string const& text) {
    auto button = GUIAuctionButton::buttonSmallWithLabel(
        lapXy(200), lapLines(text),
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h54_",
        "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h54_");
    button->setDelegate(this, 0);
    addWidget(button);
    return button;
}

bool GUILotActionsPanel::isMyLot(Lot const& lot) const {
    return lot.getUser().getNick() == World::sharedInstance().user().getNick();
}

// Without a page there is no history to clean.
bool GUILotActionsPanel::hasHistory() const {
    return page_ && page_->getHasHistory();
}

// Puts a default Lot in place of the old one, so no later push can act on it. The clean button may
// stay visible without a selected lot, and its push then passes that default Lot.
void GUILotActionsPanel::clear(bool overflow) {
    lot_ = Lot();
    lapShow(sellerButton_, false);
    lapShow(bidField_, false);
    lapShow(bidButton_, false);
    lapShow(buyoutButton_, false);
    lapShow(overflowLabel_, overflow);
    lapShow(cleanButton_, hasHistory());
    lapShow(cancelButton_, false);
    lapShow(countChooser_, false);
}

// The player's own lots offer neither bid, buyout nor seller contact. NPC lots offer no bid and no
// seller contact, but add the amount chooser.
void GUILotActionsPanel::setData(Lot const& lot) {
    lot_ = lot;
    bool const mine = isMyLot(lot_);
    bool const npc = Gui::Auction::isNpcLot(lot_);
    lapShow(overflowLabel_, false);
    if (countChooser_) {
        countChooser_->setIsVisible(npc);
        if (npc) {
            int const left = lot_.getItem().getPlaceCount("shop");
            // With 5 left in the shop the two count arguments are 5 and 5; with none left they are
            // 0 and 1, so the second one is not 0.
            countChooser_->initItemCount(false, 0, false, 0, left, left != 0 ? left : 1, true, 0);
        }
    }
    // A lot that already carries the player's bid cannot be bid on again from here.
    bool const canBid = !mine && !lot_.getMyBid() && !npc;
    if (bidField_) {
        bidField_->setIsVisible(canBid);
        // Suggests the minimum price and falls back to the current price when the minimum is 0: a
        // minimum of 330 gives 330, while a minimum of 0 with a price of 300 gives 300. It is
        // filled in even while the field is hidden.
        bidField_->setPrice(lot_.getMinPrice() != 0 ? lot_.getMinPrice() : lot_.getPrice());
    }
    lapShow(bidButton_, canBid);
    // A buyout price of 0 means the lot cannot be bought out. NPC lots are not excluded, unlike
    // for bidding.
    lapShow(buyoutButton_, !mine && lot_.getBuyout() > 0);
    if (sellerButton_) {
        sellerButton_->setIsVisible(!mine && !npc);
        sellerButton_->setLabel(lot_.getUser().getNick());
    }
    // Cancel and clean do not show together: a cancellable lot of the player's gets cancel, and
    // clean needs a non-empty status as well.
    lapShow(cancelButton_, mine && lot_.getCancel() && !npc);
    // The clean button looks at the cancel button as just set.
    lapShow(cleanButton_, !lapIsShown(cancelButton_) && !lot_.getStatus().empty());
}

void GUILotActionsPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                        WidgetParam param) {
    // Anything but a push, or a push without a page to act on, goes to the base frame.
    if (evt != EvtWidgetPush || !sender || !page_) {
        GUIFrame::onWidgetAction(sender, eventId, evt, param);
        return;
    }
    // The sender is known to be non-null here, so a control this mode lacks, whose get() gives
    // null, cannot match.
    if (sender == bidButton_.get()) {
        // bidField_ is made along with bidButton_, so it exists whenever this branch is reached.
        page_->auctionBid(lot_, bidField_->getPrice());
    } else if (sender == buyoutButton_.get()) {
        bool const npc = Gui::Auction::isNpcLot(lot_);
        // An amount is passed just for NPC lots; a player's lot is bought with 0 in its place.
        page_->auctionBuyout(lot_, npc && countChooser_ ? countChooser_->getAmount() : 0);
    } else if (sender == sellerButton_.get()) {
        page_->auctionPlayer(lot_);
    } else if (sender == cleanButton_.get()) {
        page_->auctionClean(mode_, lot_);
    } else if (sender == cancelButton_.get()) {
        page_->auctionCancel(lot_.getId());
    } else {
        GUIFrame::onWidgetAction(sender, eventId, evt, param);
    }
}
