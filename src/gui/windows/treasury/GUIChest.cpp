// GUIChest. GL thread only.
#include "gui/windows/treasury/GUIChest.h"

#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUISeparator.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/treasury/GUIChestBag.h"
#include "gui/windows/treasury/GUIChestPanel.h"
#include "gui/windows/treasury/GUIClanChestPanel.h"
#include "templates/House.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

// Builds the window's contents on opening and takes them down on closing, so no panel outlives a
// showing. The house's clan flag decides which storage panel is made, and at most one of
// chestPanel_ and clanPanel_ is set. The house id, the view-only flag and the goal highlight are
// kept apart from the panels, so setup_ can apply them to new ones.
GUIChest::GUIChest() : GUIWindow2("chest", Big, 0) {}

GUIChest::~GUIChest() = default;

// The old contents come down before the fields change, and both fields are set before open, since
// setup_ reads them.
void GUIChest::openWithData(int houseId, bool viewOnly) {
    close();
    houseId_ = houseId;
    viewOnly_ = viewOnly;
    open();
}

// The flag is kept even without a panel; setup_ hands it to the room panel it builds later. A clan
// panel gets no highlight.
void GUIChest::setGoalHilight(TargetObjectVO const&) {
    goalHilight_ = true;
    if (chestPanel_) chestPanel_->setHilight(true);
}

void GUIChest::removeGoalHilight() {
    goalHilight_ = false;
    if (chestPanel_) chestPanel_->setHilight(false);
}

// Starts from houseTitle_ and not from the current super title, so a second call replaces the
// bracketed text instead of adding another.
void GUIChest::addTextToSuperTitle(std::string const& text) {
    setSuper_(houseTitle_ + " (" + text + ")");
}

void GUIChest::setSuper_(std::string const& text) {
    superTitle_ = text;
    setSuperTitle(text);
}

void GUIChest::onOpen() {
    // Comes first because the rent check below needs the panel and its item count.
    setup_();
    GUIWindow2::onOpen();
    // View-only windows, clan storages and unknown houses have no rent alert.
    if (viewOnly_ || !chestPanel_) return;
    int const state = World::sharedInstance().user().checkRent(houseId_, false);
    // The alert needs items in the storage; with an empty one there is nothing to take out.
    if ((state == 0 || state == 1) && chestPanel_->getItemsCount() > 0)
        if (auto screen = ScreenPort::current())
            screen->showAlert(
                Morvik::translate("Срок аренды истек"),
                Morvik::format(
                    Morvik::translate("Продлите срок аренды, чтобы получить возможность %s"),
                    Morvik::translate("забрать предметы из хранилища")),
                {}, false, true, {});
}

void GUIChest::onClose() {
    GUIWindow2::onClose();
    clear_();
}

void GUIChest::setup_() {
    // Also sets the fallback title and layout, which remain if the house is unknown and the method
    // returns early.
    clear_();
    House const* house = World::sharedInstance().getHouseById(houseId_);
    if (!house) return;
    setIsStayAlone(!viewOnly_);
    setLayout(LayoutRow, 0);
    setIsAutoWidth(false);
    houseTitle_ = house->get<"title">();
    setSuper_(houseTitle_);
    setDefaultSizeAndPlace(2);

    separator_ = GUISeparator::createWithImage("static/data/gui/panels/defaultV.png",
                                               getClientHeight(), true);
    // Each side gets half of what the separator leaves: 1000 wide with a separator of 10 gives
    // 495. The lower bound keeps a narrow window from yielding a negative width.
    int const width = std::max((getClientWidth() - int(separator_->getWidth())) / 2, 0);
    int const height = getClientHeight();
    if (!viewOnly_) {
        bag_ = GUIChestBag::chestBag(width, height);
        bag_->setData(houseId_);
        addWidget(bag_);
    }
    addWidget(separator_);
    if (house->get<"clan">()) {
        clanPanel_ = GUIClanChestPanel::clanChestPanel(width, height);
        clanPanel_->setData(houseId_, viewOnly_);
        addWidget(clanPanel_);
    } else {
        chestPanel_ = GUIChestPanel::chestPanel(width, height);
        chestPanel_->setData(houseId_, viewOnly_);
        chestPanel_->setHilight(goalHilight_);
        addWidget(chestPanel_);
    }
    // Turned on last, once the storage is in place; the fixed width was needed above to work out
    // the halves.
    if (viewOnly_) setIsAutoWidth(true);
}

// Runs on closing and again at the start of setup_, so each part is checked for null and reset
// afterwards. Panels drop their data before they are removed; for the bag that also ends its event
// subscriptions.
void GUIChest::clear_() {
    setSuper_(Morvik::translate("Сундук"));
    setLayout(LayoutNone, 0);
    if (bag_) {
        bag_->clearData();
        removeWidget(bag_);
    }
    if (chestPanel_) {
        chestPanel_->clearData();
        removeWidget(chestPanel_);
    }
    if (clanPanel_) {
        clanPanel_->clearData();
        removeWidget(clanPanel_);
    }
    if (separator_) removeWidget(separator_);
    bag_.reset();
    chestPanel_.reset();
    clanPanel_.reset();
    separator_.reset();
}
