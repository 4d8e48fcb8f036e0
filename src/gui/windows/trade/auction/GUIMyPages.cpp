/*
 * Builds the auction's personal tabs at load and takes them down at unload. The plain list page
 * holds one GUIAuctionBasePage in the page's mode and refreshes it at each load. The lots page
 * splits its client area into a left column, shared by the bag and the lot form, and the lot list
 * beside it. Switching modes opens one of the two and closes the other, and auctionStart hands a
 * new lot's values on to the list.
 */
#include "gui/windows/trade/auction/GUIMyPages.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUISeparator.h"
#include "gui/windows/trade/auction/GUIAuctionBag.h"
#include "gui/windows/trade/auction/GUIAuctionBasePage.h"
#include "gui/windows/trade/auction/GUIAuctionLot.h"

namespace {

int mpXy(float length) {
    return int(XY(length));
}

// The tab shows the title on two lines.
std::string mpTitle(std::string const& text) {
    // Translated first, so the breaks fall at the spaces of the shown language: "Мои лоты" left as
    // it is becomes "Мои\nлоты".
    return Utils::replaceString(Morvik::translate(text), " ", "\n");
}

} // namespace

// ---- GUIMyListPage ----

GUIMyListPage::GUIMyListPage(std::string const& title, std::string mode)
    : GUIPropertyPage("", mpTitle(title)), mode_(std::move(mode)) {}

GUIMyListPage::~GUIMyListPage() = default;

void GUIMyListPage::onLoad() {
    if (!basePage_) {
        basePage_ = GUIAuctionBasePage::auctionBasePage(
            engine::Size(float(getClientWidth()), float(getClientHeight())), mode_);
        addWidget(basePage_);
    }
    basePage_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    basePage_->refresh();
}

void GUIMyListPage::onUnload() {
    removeAllWidgets();
    basePage_.reset();
}

// ---- GUIMyLotsPage ----

GUIMyLotsPage::GUIMyLotsPage() : GUIPropertyPage("", mpTitle("Мои лоты")) {}

GUIMyLotsPage::~GUIMyLotsPage() = default;

void GUIMyLotsPage::onLoad() {
    int const left = getClientLeft();
    int const bottom = getClientBottom();
    int const height = getClientHeight();
    // The list gets what this column leaves: with 640 here and a client width of 1500, it is 860
    // wide.
    int const column = mpXy(640);
    if (!bag_) {
        bag_ = GUIAuctionBag::auctionBag(column, height);
        bag_->setPosition(left, bottom, AnchorLeft | AnchorBottom);
        addWidget(bag_);
    }
    if (!lotForm_) {
        lotForm_ = GUIAuctionLot::auctionLot(this, column, height);
        lotForm_->setPosition(left, bottom, AnchorLeft | AnchorBottom);
        // The form has the bag's place and size, so it stays closed until switchToCreateMode opens
        // it.
        lotForm_->close();
        addWidget(lotForm_);
    }
    if (!columnSeparator_) {
        columnSeparator_ = GUISeparator::createWithImage(
            "static/data/gui/separators/vertical_yellow.png", 0, true);
        // Anchored by its right edge, so the line lies inside the left column and takes no width
        // from the list.
        columnSeparator_->setPosition(left + column, bottom, AnchorRight | AnchorBottom);
        columnSeparator_->setSeparatorLength(height);
        addWidget(columnSeparator_);
    }
    if (!basePage_) {
        basePage_ = GUIAuctionBasePage::auctionBasePage(
            engine::Size(float(getClientWidth() - column), float(height)), "myLots");
        basePage_->setPosition(left + column, bottom, AnchorLeft | AnchorBottom);
        basePage_->refresh();
        addWidget(basePage_);
    }
}

void GUIMyLotsPage::onUnload() {
    // The fields hold the widgets too; they are reset below because onLoad builds only what is
    // null.
    removeAllWidgets();
    basePage_.reset();
    bag_.reset();
    columnSeparator_.reset();
    lotForm_.reset();
}

void GUIMyLotsPage::auctionStart(std::string const& itemId, int count, int price, int buyout) {
    if (basePage_) basePage_->auctionStart(itemId, count, price, buyout);
}

void GUIMyLotsPage::switchToCreateMode(std::string const& itemId, int buyout, bool showPointer) {
    if (lotForm_) {
        lotForm_->initWith(itemId, buyout, showPointer);
        lotForm_->open();
    }
    if (bag_) bag_->close();
}

void GUIMyLotsPage::switchToSelectMode() {
    if (lotForm_) lotForm_->close();
    if (bag_) bag_->open();
}

void GUIMyLotsPage::removeHilight() {
    if (lotForm_) lotForm_->removeHilight();
}
