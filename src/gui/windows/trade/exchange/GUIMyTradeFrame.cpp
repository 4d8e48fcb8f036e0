// GUIMyTradeFrame: the player's half of the trade. GL thread only.
#include "gui/windows/trade/exchange/GUIMyTradeFrame.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/trade/GUITradeDialog.h"
#include "gui/windows/trade/exchange/GUIOppTradeFrame.h"
#include "gui/windows/trade/exchange/GUITradeItem.h"
#include "gui/windows/trade/exchange/TradeParts.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

namespace Request = Morvik::Network::Default::Request;

// This picture is handed to the bag grid and is also measured in refreshListFrame to work out how
// many cells fit, so both uses must keep naming the same one.
constexpr char kBagTile[] = "static/data/gui/bagtile.png";

UserVO& player() {
    return World::sharedInstance().user();
}

} // namespace

// An offer worth nothing costs nothing, and one worth anything costs at least 1. The items are
// taxed at a rate that falls as their sum grows, times the skill multiplier, and the money at a
// flat 1 %. Items worth 100,000 with a skill of 100 and 5,000 in money give a power of about
// 0.7071, a rate of about 2.83 % and a tax of floor(2828.4 + 50) = 2878.
int GUIMyTradeFrame::computeTax(long long itemSum, int skill, int money) {
    if (static_cast<long long>(money) + itemSum <= 0) return 0;
    // The division is whole: a skill from 100 to 199 gives 1, and one from 0 to 99 gives 0, which
    // leaves only the tax on the money.
    double const mult = static_cast<double>(skill / 100);
    // Below 10,000 the power of 0 is infinite and the rate is held at 6 %.
    double const k = std::pow(static_cast<double>(itemSum / 10000), -0.15051499783199057);
    // The rate stays between 1 % and 6 %. Sums from 10,000 to 19,999 have a power of 1 and pay 4
    // %; at 100,000,000 the power is down to 0.25 and the rate meets its 1 % floor.
    double const rate = std::max(std::min(k * 0.04, 0.06), 0.01);
    double const tax =
        std::floor(rate * static_cast<double>(itemSum) * mult + static_cast<double>(money) * 0.01);
    // The lower bound matters for small offers: 50 in money alone gives 0.5, which is floored to 0
    // and then raised to 1.
    return Utils::toIntClamped(std::max(tax, 1.0));
}

GUIMyTradeFrame::GUIMyTradeFrame(GUITradeDialog* dialog, int width, int height)
    : GUIFrame(width, height), dialog_(dialog) {}

GUIMyTradeFrame::~GUIMyTradeFrame() = default;

// Builds the parts first and stacks them last, because the height of the list is what the other
// parts leave over. The money frame has to exist before the buttons and the tax line: it creates
// money_, which checkConfirmEnabled needs, and dutyFrame_, which refreshDutyFrame fills.
void GUIMyTradeFrame::init_construct() {
    GUIFrame::init_construct();
    using namespace Gui::Trade;
    auto inner = innerColumn(*this);
    int const width = inner->getClientWidth();

    btnsFrame_ = block(width, Gui::Trade::units(128), LayoutRow, Gui::Trade::units(20));
    moneyFrame_ = block(width, Gui::Trade::units(162), LayoutRow, Gui::Trade::units(40));
    refreshMoneyFrame(0);
    offerLabel_ = boldLabel(Morvik::translate("Вы предлагаете (предметов: 0)"), "standart");
    std::shared_ptr<GUIWidget> const separators[] = {separator(), separator(), separator()};
    // Seven widgets go into the column, so six gaps are counted along with the fixed heights. A
    // widget added below must be counted here too, or the column outgrows its frame.
    int used = btnsFrame_->getHeight() + moneyFrame_->getHeight() + offerLabel_->getHeight() +
               6 * inner->getLayoutSpace();
    for (auto const& line : separators) used += line->getHeight();
    // The height is held at 0 or more, for a dialog too low to leave the list any room.
    listFrame_ = GUIFrame::frame(width, std::max(0, inner->getClientHeight() - used));
    listFrame_->setLayout(LayoutColumn, Gui::Trade::units(10));
    listFrame_->setLayoutAnchor(AnchorCenterX | AnchorBottom);
    refreshListFrame();
    refreshBtnsFrame();
    refreshDutyFrame("");
    refreshOfferLabel(false);

    // The column stacks upward: the agreement buttons at the foot, the count
    // on top.
    inner->addWidget(btnsFrame_);
    inner->addWidget(separators[0], -1);
    inner->addWidget(moneyFrame_);
    inner->addWidget(separators[1], -1);
    inner->addWidget(listFrame_);
    inner->addWidget(separators[2], -1);
    inner->addWidget(offerLabel_);
}

// Gives 0 until refreshMoneyFrame has made the money widget, so the tax can be worked out at any
// time during construction.
int GUIMyTradeFrame::getOfferedMoney() const {
    return money_ ? money_->getMoney() : 0;
}

// Compares against tax_ as refreshDutyFrame last stored it, so that method must run after a change
// of the offer and before this check. The sum is made in long long because tax and money together
// can exceed an int: 2,000,000,000 offered with 200,000,000 in tax already does.
bool GUIMyTradeFrame::canPay_() const {
    return static_cast<long long>(player().getMoney()) >=
           static_cast<long long>(tax_) + getOfferedMoney();
}

// Rebuilds the row from confirmed_, so the flag must be set before the call. An agreed player gets
// the cancel button alone; otherwise there are the close and agree buttons, the latter enabled
// only while the offer can be paid.
void GUIMyTradeFrame::refreshBtnsFrame() {
    btnsFrame_->removeAllWidgets();
    // Cleared before the branch, so that in the agreed state checkConfirmEnabled has nothing to
    // update and onWidgetAction cannot match an old agree button.
    confirmButton_.reset();
    if (confirmed_) {
        cancelButton_ = Gui::Trade::thinButton("Отмена", false, Gui::Trade::units(240));
        cancelButton_->setDelegate(this, 0);
        btnsFrame_->addWidget(cancelButton_);
        return;
    }
    cancelButton_.reset();
    closeButton_ = Gui::Trade::thinButton("Закрыть", false, Gui::Trade::units(240));
    confirmButton_ = Gui::Trade::thinButton("Согласен", true, Gui::Trade::units(240));
    for (auto const& button : {closeButton_, confirmButton_}) {
        button->setDelegate(this, 0);
        btnsFrame_->addWidget(button);
    }
    checkConfirmEnabled();
}

// Does nothing while there is no agree button or no money widget, which lets the refresh methods
// call it in either state and during construction. A button that cannot be used is also drawn at
// about half opacity, 128 of 255.
void GUIMyTradeFrame::checkConfirmEnabled() {
    if (!confirmButton_ || !money_) return;
    bool const payable = canPay_();
    confirmButton_->setIsEnabled(payable);
    confirmButton_->setOpacity(payable ? 255 : 128);
}

// Replaces the money widget and also dutyFrame_, which comes back empty. A caller has to run
// refreshDutyFrame afterwards, both to show the tax line again and to bring tax_ in line with the
// new amount.
void GUIMyTradeFrame::refreshMoneyFrame(int amount) {
    moneyFrame_->removeAllWidgets();
    money_ = GUIMoney::createMoneyWithSize(true, true, [this] { onActionNumpad(); });
    money_->setMoney(amount, false);
    auto column = GUIFrame::frame(0, 0);
    column->setIsAutoWidth(true);
    column->setIsAutoHeight(true);
    column->setLayout(LayoutColumn, 0);
    column->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // The column stacks upward: the question stands above the amount.
    column->addWidget(money_);
    column->addWidget(
        Gui::Trade::boldLabel(Morvik::translate("Какую сумму Вы предлагаете?"), "standart"));
    moneyFrame_->addWidget(column);
    dutyFrame_ = GUIFrame::frame(0, Gui::Trade::units(30));
    dutyFrame_->setIsAutoWidth(true);
    dutyFrame_->setLayout(LayoutRow, 0);
    dutyFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    moneyFrame_->addWidget(dutyFrame_);
}

// Clears the partner's agreement on this screen only; the other half's refreshConfirm repaints its
// status and sends no command.
void GUIMyTradeFrame::withdrawPartner_() {
    if (dialog_ && dialog_->getOppFrame()) dialog_->getOppFrame()->refreshConfirm(false);
}

// Runs when the money widget reports a new amount. A changed amount voids both agreements on
// screen, whether or not it can be paid.
void GUIMyTradeFrame::onActionNumpad() {
    // This comes first because it recomputes tax_ from the new amount, and canPay_ below relies on
    // that value.
    refreshDutyFrame("");
    confirmed_ = false;
    refreshBtnsFrame();
    withdrawPartner_();
    // An amount the player cannot pay with its tax stays on screen unsent.
    if (canPay_()) Request::tradeSetMoney(getOfferedMoney());
}

// Sums the listed items, stores the new tax in tax_ and shows it, or a warning if the player
// cannot cover tax and money together. With 1,000 in money and no items the tax is 10, so the
// player needs 1,010. The excluded identifier serves the removal paths, which call this while the
// row is still in the list.
void GUIMyTradeFrame::refreshDutyFrame(std::string const& excludedId) {
    if (!dutyFrame_) return;
    dutyFrame_->removeAllWidgets();
    TextDecoration style;
    style.fontFace = "static/data/font/normal_bold.fnt";
    style.checkFont();
    style.color = Gui::Default::Color("standart");
    style.align = 2;
    long long sum = 0;
    if (itemList_)
        for (auto const& row : Gui::Trade::rows(*itemList_))
            if (row->getItem().getId() != excludedId) sum += row->getItemPrice();
    tax_ = computeTax(sum, player().getSkill("tradeItemTaxMult"), getOfferedMoney());
    std::string text;
    // The check must follow the assignment of tax_ above, or it would judge the new offer by the
    // old tax.
    if (!canPay_()) {
        style.color = Gui::Default::Color("redred");
        text = Morvik::translate("Не хватает денег");
    } else {
        // The translation stays out of the pattern: one holding a '%' would
        // make the format hand the pattern back, the amount out of its tag.
        text = Morvik::translate("Налог составит") + Morvik::format(":\n{MONEY %1%,1}", tax_);
    }
    // The tax has just changed, so the agree button may have to change between enabled and
    // disabled even though the button row itself is not rebuilt.
    checkConfirmEnabled();
    auto view = GUICustomRichTextView::customRichText({0, 0});
    view->setLayoutAnchor(AnchorLeft | AnchorTop);
    view->setIsAutoHeight(true);
    view->setIsAutoWidth(true);
    view->pushDecoration(style);
    view->setText(text, 0, false);
    dutyFrame_->addWidget(view);
}

// Resets the condition as well as the button: the player's condition window is closed and its text
// emptied. Calling this merely to redraw the button would lose what was written there.
void GUIMyTradeFrame::refreshCondFrame() {
    if (!condFrame_) return;
    condFrame_->removeAllWidgets();
    auto button =
        Gui::Default::Button::createActiveThinButtonFrame(Morvik::translate("Ваше условие"));
    button->setDelegate(this, 0);
    condButton_ = button;
    condFrame_->addWidget(button);
    if (dialog_ && dialog_->getMyCond()) {
        dialog_->getMyCond()->close();
        dialog_->getMyCond()->setString("");
    }
}

// Filters the bag again and returns to the first page. The page count can change with the
// contents, so the grid, page_ and the page control are all set together; otherwise the control
// could point to a page the grid no longer has.
void GUIMyTradeFrame::refillBag_() {
    if (!bagCells_) return;
    bagCells_->refreshWithBagFilter(-1, 2, {});
    page_ = 0;
    bagCells_->setPage(0);
    if (pageScroll_) {
        pageScroll_->setScrollLength(bagCells_->getPageCount());
        pageScroll_->setScrollPosition(0);
    }
}

// Builds the list, the bag grid and their buttons from nothing, so the offered rows are lost and
// the frame is back in list mode. All the views share one frame, and switching between them is a
// matter of visibility. The list area, the grid and its page control start hidden, which leaves
// the empty-offer text showing.
void GUIMyTradeFrame::refreshListFrame() {
    listFrame_->removeAllWidgets();
    int const width = listFrame_->getClientWidth();
    int const height = listFrame_->getClientHeight();
    int const space = listFrame_->getLayoutSpace();
    emptyFrame_ = Gui::Trade::block(width, height, LayoutRow, 0);
    if (dialog_) {
        // The text is wrapped at 35 % of the dialog's width: 350 for a dialog 1,000 wide.
        auto text = GUILabel::labelWithString(
            Morvik::translate("С вашей стороны пока нет предметов для обмена"),
            "static/data/font/large.fnt", static_cast<int>(dialog_->getWidth() * 0.7 * 0.5), 1,
            false);
        text->setColor(Gui::Default::Color("standart"));
        emptyFrame_->addWidget(text);
    }
    auto row = Gui::Trade::block(width, Gui::Trade::units(128), LayoutRow, Gui::Trade::units(20));
    listMode_ = true;
    int const buttonWidth = getClientWidth() / 2 - Gui::Trade::units(40);
    addItemButton_ = Gui::Trade::thinButton("Добавить предмет", true, buttonWidth);
    closeBagButton_ = Gui::Trade::thinButton("Закрыть рюкзак", true, buttonWidth);
    addItemButton_->setDelegate(this, 0);
    closeBagButton_->setDelegate(this, 0);
    closeBagButton_->setIsVisible(false);
    condFrame_ = GUIFrame::frame(0, 0);
    condFrame_->setIsAutoWidth(true);
    condFrame_->setIsAutoHeight(true);
    condFrame_->setLayout(LayoutRow, 0);
    condFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    refreshCondFrame();
    row->addWidget(addItemButton_);
    row->addWidget(closeBagButton_);
    row->addWidget(condFrame_);

    // The list gives up the button row and one gap. The grid below gives up two gaps and the page
    // control as well, since that control is shown together with it.
    listArea_ = GUIFrame::frame(width, std::max(0, height - row->getHeight() - space));
    listArea_->setLayout(LayoutColumn, 0);
    listArea_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    listArea_->setIsVisible(false);
    itemList_ = GUIListPanel::listPanel(false, false);
    itemList_->setWidthAndHeight(listArea_->getClientWidth(), listArea_->getClientHeight());
    itemList_->setListSpace(Gui::Trade::units(4));
    listArea_->addWidget(itemList_);

    pageScroll_ = GUIArrowScroll::crearteArrowScroll(false, true);
    pageScroll_->setWidthAndHeight(width, pageScroll_->getHeight());
    pageScroll_->setDelegate(this, 0);
    pageScroll_->setIsVisible(false);

    // This sprite is made only to be measured and is never added to a frame.
    auto tile = GUISprite::spriteWithName(kBagTile);
    // Before the screen has a scale even XY(80) is 0: a tile is at least 1.
    int const tileWidth =
        std::max(1, tile->getWidth() > 0 ? tile->getWidth() : Gui::Trade::units(80));
    int const tileHeight =
        std::max(1, tile->getHeight() > 0 ? tile->getHeight() : Gui::Trade::units(80));
    // A list narrower or lower than one tile holds no cells.
    int const columns = std::max(0, width / tileWidth);
    // Only whole tiles count. With 700 left in height and a tile of 128 there are 5 rows, and the
    // remaining 60 stays unused.
    int const rows = std::max(
        0, (height - row->getHeight() - 2 * space - pageScroll_->getHeight()) / tileHeight);
    bagCells_ = GUIItemCells::createItemCells(kBagTile, columns, rows, "bag");
    bagCells_->setCellsDelegate(this);
    bagCells_->setIsVisible(false);
    // Called only now because it fills the grid and sets the length of the page control, so both
    // must exist.
    refillBag_();

    // The column stacks upward: the button row under the list or the grid,
    // the grid over its page control.
    listFrame_->addWidget(row);
    listFrame_->addWidget(listArea_);
    listFrame_->addWidget(emptyFrame_);
    listFrame_->addWidget(pageScroll_);
    listFrame_->addWidget(bagCells_);
}

// Flips between the offer and the bag grid. On the way back to the offer the list size decides
// whether the list or the empty text appears, so rows added or removed while the grid was open are
// taken into account.
void GUIMyTradeFrame::switchListFrame() {
    listMode_ = !listMode_;
    bool const has = itemList_->getListSize() > 0;
    addItemButton_->setIsVisible(listMode_);
    closeBagButton_->setIsVisible(!listMode_);
    listArea_->setIsVisible(listMode_ && has);
    emptyFrame_->setIsVisible(listMode_ && !has);
    bagCells_->setIsVisible(!listMode_);
    pageScroll_->setIsVisible(!listMode_);
}

// minusOne is for callers that update the label before they take a row out of the list, while the
// list still counts it.
void GUIMyTradeFrame::refreshOfferLabel(bool minusOne) {
    if (offerLabel_ && itemList_)
        offerLabel_->setString(
            Gui::Trade::offerText("Вы предлагаете (предметов: %s)", *itemList_, minusOne));
}

// Changes the flag and the buttons only. The command to the server, where one is due, is sent by
// the caller.
void GUIMyTradeFrame::refreshConfirm(bool on) {
    confirmed_ = on;
    refreshBtnsFrame();
}

void GUIMyTradeFrame::refreshListArea(bool hasItems) {
    listArea_->setIsVisible(hasItems);
    emptyFrame_->setIsVisible(!hasItems);
}

// The clan identifier is set before the filter runs, so that the refreshed cells are made with it
// in place. Unlike refillBag_, this keeps the current page.
void GUIMyTradeFrame::refreshCellsByClanId(int clanId) {
    if (!bagCells_) return;
    bagCells_->setClanIdForTrading(clanId);
    bagCells_->refreshWithBagFilter(-1, 2, {});
    bagCells_->setPage(page_);
}

void GUIMyTradeFrame::addItemToList(ItemData const& item, int amount) {
    // The row comes with the bag's update that puts the item in "trade".
    Request::tradeAddItem(item.getId(), amount);
}

// Called when the bag reports a change. A count of 0 refills the grid and leaves the offer and
// both agreements alone. Otherwise an item already listed has its row set to the new count, so 3
// followed by 5 leaves one row at 5, and an unlisted item gets a row of its own.
void GUIMyTradeFrame::refreshItemsAndCells(ItemData const& item, int count) {
    refillBag_();
    if (count == 0) return;
    if (auto row = Gui::Trade::rowOf(*itemList_, item.getId())) {
        row->setQuantity(count);
    } else {
        std::weak_ptr<GUIFrame> self = std::static_pointer_cast<GUIFrame>(this_widget());
        // Held weakly: the callback runs next frame, when the half may be gone.
        itemList_->addListItem(
            Morvik::create<GUITradeItem>(item, count, itemList_->getClientWidth(), [self] {
                if (auto frame = std::static_pointer_cast<GUIMyTradeFrame>(self.lock()))
                    frame->removeMarkedRow_();
            }));
    }
    refreshOfferLabel(false);
    confirmed_ = false;
    refreshBtnsFrame();
    withdrawPartner_();
    // The tax is worked out last, when the new row or quantity is already in the list; this also
    // updates the agree button just rebuilt.
    refreshDutyFrame("");
}

// Takes an item that has left the bag out of the offer. If no row has the identifier, only the
// grid and the visibility are refreshed: no agreement is withdrawn and nothing is sent.
void GUIMyTradeFrame::dropItem(std::string const& id) {
    refillBag_();
    // Collected first: removing rows while walking them would skip some.
    std::vector<std::shared_ptr<GUITradeItem>> dropped;
    for (auto const& row : Gui::Trade::rows(*itemList_))
        if (row->getItem().getId() == id) dropped.push_back(row);
    for (auto const& row : dropped) {
        // The label and the tax are updated while the row is still listed, so both are told to
        // leave it out. Moving the removal above them would take the item off twice in the count.
        refreshOfferLabel(true);
        refreshDutyFrame(id);
        itemList_->removeListItem(row);
        confirmed_ = false;
        refreshBtnsFrame();
        withdrawPartner_();
        Request::tradeRemoveItem(id);
    }
    refreshListArea(itemList_->getListSize() != 0);
}

// Runs from the callback of a row and finds the row by its removed mark, because the callback does
// not say which one it came from. One call removes one row, the first marked, and does nothing if
// none is marked.
void GUIMyTradeFrame::removeMarkedRow_() {
    std::shared_ptr<GUITradeItem> marked;
    for (auto const& row : Gui::Trade::rows(*itemList_))
        if (row->getRemoved()) {
            marked = row;
            break;
        }
    if (!marked) return;
    std::string const id = marked->getItem().getId();
    refreshOfferLabel(true);
    refreshDutyFrame(id);
    itemList_->removeListItem(marked);
    confirmed_ = false;
    refreshBtnsFrame();
    withdrawPartner_();
    Request::tradeRemoveItem(id);
    refreshListArea(itemList_->getListSize() != 0);
}

// Page changes are handled first because they are not pushes; after that everything except a push
// is ignored. Buttons are recognised by address, and the bag's cells, of which there are many, by
// their shared tag.
void GUIMyTradeFrame::onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) {
    if (evt == EvtScrollPicked && pageScroll_ && sender == pageScroll_.get()) {
        page_ = static_cast<int>(param.value);
        bagCells_->setPage(page_);
        return;
    }
    if (evt != EvtWidgetPush || !sender) return;
    // The null test is needed because the agree and cancel buttons exist only in their own states.
    auto is = [&](std::shared_ptr<GUIFrame> const& button) {
        return button && sender == button.get();
    };
    if (is(cancelButton_)) {
        Request::tradeCancel();
        refreshConfirm(false);
    } else if (is(confirmButton_)) {
        // Checked again although the button is disabled when the offer cannot be paid: that was
        // decided at the last refresh, while this reads the player's money as it is now.
        if (canPay_()) {
            Request::tradeConfirm();
            refreshConfirm(true);
        } else if (auto screen = ScreenPort::current()) {
            screen->showAlert(Morvik::translate("Недостаточно денег"),
                              Morvik::translate("Недостаточно денег для оплаты налога"),
                              {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63),
                               GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red", 0)},
                              false, true, nullptr);
        }
    } else if (is(closeButton_)) {
        if (dialog_) dialog_->close();
    } else if (is(condButton_)) {
        if (!dialog_ || !dialog_->getMyCond()) return;
        auto const& cond = dialog_->getMyCond();
        cond->setPosition(Gui::Trade::units(10), dialog_->getClientHeight() + Gui::Trade::units(40),
                          AnchorLeft | AnchorTop);
        if (!cond->isOpen()) cond->open();
    } else if (is(addItemButton_) || is(closeBagButton_)) {
        switchListFrame();
    } else if (id == GUIItemCell::kEventTag) {
        auto* cell = dynamic_cast<GUIItemCell*>(sender);
        if (!cell) return;
        if (auto root = GUIRoot::current())
            root->openItemInfo({{"itemTplId", cell->getItemData().getItemTplId()},
                                {"itemData", cell->getItemData()},
                                {"place", std::string("bag")},
                                {"fromTrade", true}});
    }
}

// The flag is cleared before the buttons are built from it. The tax line comes after the new list
// and the zero amount, so that it is computed from the empty offer and drawn into the dutyFrame_
// that refreshMoneyFrame has just made.
void GUIMyTradeFrame::onOpen() {
    confirmed_ = false;
    refreshListFrame();
    refreshBtnsFrame();
    refreshMoneyFrame(0);
    refreshDutyFrame("");
    refreshCondFrame();
    refreshOfferLabel(false);
}
