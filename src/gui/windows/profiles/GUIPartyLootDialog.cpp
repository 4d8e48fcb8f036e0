/*
 * Puts the bag page and the drop-mode page into one property sheet and passes party events on to
 * them. Both pages are built in init_construct and kept for the window's life, so the event
 * handlers use them without null checks. Item events go to the bag page alone, a mode change to
 * the mode page alone, and new party data to both.
 */
#include "gui/windows/profiles/GUIPartyLootDialog.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/profiles/GUIPartyLootPages.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

int lootDialogXY(float length) {
    return int(XY(length));
}

// The drop-mode page's row index of the party's mode; −1 without a party.
int dropModeIndex() {
    // Modes count from 1 and rows from 0, so mode 2 selects row 1.
    return World::sharedInstance().user().getParty().getDropMode() - 1;
}

} // namespace

GUIPartyLootDialog::GUIPartyLootDialog() : GUIWindow2("partyLootDialog", WithTitle, 0) {}

GUIPartyLootDialog::~GUIPartyLootDialog() = default;

void GUIPartyLootDialog::init_construct() {
    GUIWindow2::init_construct();
    close();
    setWidthAndHeight(lootDialogXY(1040), lootDialogXY(920));
    setTitle(Morvik::translate(std::string("Группа")));
    setIsHelpButton(false);

    // Sizes pass downwards: the window is sized first, the sheet takes its client area, and the
    // pages take the sheet's content size. Moving a step up would measure something not yet sized.
    sheet_ = GUIPropertySheet::propertySheet({float(getClientWidth()), float(getClientHeight())},
                                             true, 0, 0, 0, 0, false);
    if (auto const& bar = sheet_->getCaptionBar()) {
        bar->setLayout(LayoutColumn, lootDialogXY(10));
        bar->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    }
    engine::Size const pageSize = sheet_->getContentViewSize();
    lootPage_ =
        LootPage::lootPage("static/data/gui/icons/tabPartyLoot.png",
                           Morvik::translate(std::string("Распределение добычи")), pageSize);
    // The page holds the sheet weakly and gets it before being added, so its onLoad can find the
    // caption bar.
    lootPage_->setSheet(sheet_);
    optionPage_ = LootOptionPage::lootOptionPage(
        "static/data/gui/icons/tabPartyLootOptions.png",
        Morvik::translate(std::string("Способ распределения добычи")), pageSize);
    optionPage_->setSheet(sheet_);
    // The bag page, added first, is the one shown.
    sheet_->addPage(lootPage_, 0, "", 0);
    sheet_->addPage(optionPage_, 0, "", 0);
    sheet_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    addWidget(sheet_);

    setLayout(LayoutColumn, 5);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

void GUIPartyLootDialog::onOpen() {
    GUIWindow2::onOpen();
    // Only buttons need renewing here, since the list of items follows the events even while the
    // window is closed.
    lootPage_->refresh();
}

void GUIPartyLootDialog::onClose() {
    GUIWindow2::onClose();
}

void GUIPartyLootDialog::onPartyBagInfo() {
    lootPage_->onPartyBagInfo();
    // New party data can bring another mode too; index −1 matches no row and so clears the checks.
    optionPage_->onSetDropMode(dropModeIndex());
}

void GUIPartyLootDialog::onPartyBagItemInfo(PartyItem const& item) {
    lootPage_->onPartyBagItemInfo(item);
}

void GUIPartyLootDialog::onPartyBagItemDrop(std::string const& itemId) {
    lootPage_->removePartyItem(itemId);
}

void GUIPartyLootDialog::onPartyDropModeChanged() {
    optionPage_->onSetDropMode(dropModeIndex());
}
