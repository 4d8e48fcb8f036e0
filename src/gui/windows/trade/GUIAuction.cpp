/*
 * Builds the auction's pages lazily and steers each opening to one of them. Every way in builds
 * the sheet if it is missing; the two directed openings then load it, select a page, hand that
 * page its task and only then open the window. The load flag is shared by these paths and by
 * onOpen, so the sheet is loaded once per opening, and closing unloads it and sets the flag again.
 * A stored goal turns a plain opening into one of the directed ones, and the pages themselves
 * survive a close.
 */
#include "gui/windows/trade/GUIAuction.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/richtext/GUIMoneyLabel.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/trade/auction/GUIFullPreviewPage.h"
#include "gui/windows/trade/auction/GUIMyPages.h"
#include "network/commands/GameCommands.h"
#include "templates/PresentationTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Trimming matters because the caller compares the result with ==: a blank left around the value
// would make an otherwise matching type fail.
std::string auValue(std::string const& text, std::string const& key) {
    std::string value = Utils::parseString(text, key, ",}\n");
    Utils::trim(value);
    return value;
}

} // namespace

GUIAuction::GUIAuction() : GUIWindow2("auction", Big, 0) {}

GUIAuction::~GUIAuction() = default;

void GUIAuction::init_construct() {
    GUIWindow2::init_construct();
    setSuperTitle(Morvik::translate("Аукцион"));
    setIsHelpButton(true);
    setSoundForAction(EvtWidgetOpened, "auction");
}

// The division by five is done in integers, before the scaled margin is taken off in float: a
// width of 1003 with 100 for the buttons gives 903 / 5 = 180, then 180 − XY(100), cut to int.
int GUIAuction::tabWidth(int width, int rightButtons) {
    return int(float((width - rightButtons) / 5) - XY(100));
}

void GUIAuction::setupWidgets() {
    // Clearing first lets this run again on a built window without leaving a second sheet or money
    // label behind.
    clearWidgets();
    setDefaultSizeAndPlace(2.0f);
    propertySheet_ = GUIPropertySheet::propertySheet(
        engine::Size(float(getClientWidth()), float(getClientHeight())), false, 0, 0, 0, 0, false);
    propertySheet_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    addWidget(propertySheet_);
    int const tab = tabWidth(getWidth(), getRightButtonsWidth());
    searchPage_ = GUIFullPreviewPage::fullPreviewPage();
    myLotsPage_ = GUIMyLotsPage::myLotsPage();
    // The pages are added unloaded; loadIfNeeded_ loads the sheet later. Only the search and lots
    // pages are also kept as members, because other methods select them or give them tasks.
    for (GUIPropertySheet::Page const& page :
         {GUIPropertySheet::Page(searchPage_), GUIPropertySheet::Page(myLotsPage_),
          GUIPropertySheet::Page(GUIMyBidsPage::myBidsPage()),
          GUIPropertySheet::Page(GUIMyBuyingPage::myBuyingPage()),
          GUIPropertySheet::Page(GUIMySalesPage::mySalesPage())})
        propertySheet_->addPageWithoutLoading(page, tab, "", 0.0f);

    moneyLabel_ = makeTitleMoneyLabel();
    addWidget(moneyLabel_);

    if (Url const* row = World::sharedInstance().getUrlByName("auction")) {
        removeAllWindowButtons();
        // The address is copied into a string and captured by value, so the button's handler does
        // not depend on the table row after this method returns.
        std::string const address = row->get<"url">();
        // The web window loads only https pages on a game host.
        addWindowButton(Morvik::translate("Подробнее"), [address] {
            WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Аукцион"), address,
                                                              true, true);
        });
    }
}

void GUIAuction::clearWidgets() {
    if (propertySheet_) {
        removeWidget(propertySheet_);
        propertySheet_.reset();
    }
    if (moneyLabel_) {
        // The label stops listening before the window lets go of it, so no event registration
        // outlasts its place here.
        moneyLabel_->stopListeningEvents();
        removeWidget(moneyLabel_);
        moneyLabel_.reset();
    }
    searchPage_.reset();
    myLotsPage_.reset();
    removeAllWindowButtons();
}

// The sheet pointer doubles as the "built" flag; clearWidgets resets it, which makes the next call
// build everything anew.
void GUIAuction::buildIfNeeded_() {
    if (!propertySheet_) setupWidgets();
}

// The sheet must exist by now, so callers run buildIfNeeded_ first. The flag starts true, falls
// here and rises again in onClose.
void GUIAuction::loadIfNeeded_() {
    if (!needsLoad_) return;
    propertySheet_->load();
    needsLoad_ = false;
}

// True means the goal was taken on, not that the window opened: the methods called here can still
// return early, and openNormal then does nothing further.
bool GUIAuction::applyGoal_() {
    std::string const& subType = goal_.getSubType();
    if (subType == "buyInAuction") {
        openWithItemTplFinding(goal_.getId());
        return true;
    }
    if (subType == "createLot") {
        // The goal names an article, while the lot form wants the id of a concrete bag item.
        // Without such an item the id stays empty, and only the player's lots page is shown.
        ItemData const* item =
            World::sharedInstance().user().getBag().getItemByArticleId(goal_.getId(), "bag");
        openWithLotCreation(item ? item->getId() : std::string(), goalBuyoutPrice_, true);
        return true;
    }
    return false;
}

void GUIAuction::openNormal() {
    buildIfNeeded_();
    if (applyGoal_()) return;
    open();
}

void GUIAuction::openWithItemTplFinding(int itemTplId) {
    buildIfNeeded_();
    // An unknown template ends the call before any page is switched or the window opened.
    if (!World::sharedInstance().getItemTplById(itemTplId)) return;
    // Loading before the search clears the load flag, so onOpen does not load the sheet again over
    // the search just started.
    loadIfNeeded_();
    propertySheet_->selectPage(searchPage_);
    searchPage_->searchByItem(itemTplId);
    open();
}

void GUIAuction::openWithLotCreation(std::string const& itemId, int buyoutPrice, bool showPointer) {
    World& world = World::sharedInstance();
    // Only an item with an expiry time above 0 is checked; an item not found in the bag passes on
    // as well. With a minimum of 3600, 3599 seconds left are refused and exactly 3600 accepted.
    if (ItemData const* item = world.user().getBag().getItem(itemId);
        item && item->getExpireTime() > 0) {
        int const minimum = world.getSettings().get<"minExpireTimeForAuction">();
        double const left = item->getExpireTime() - Morvik::Network::Default::getTime();
        if (left < double(minimum)) {
            if (auto screen = ScreenPort::current())
                screen->showAlert(
                    Morvik::translate("Аукцион"),
                    Morvik::format(Morvik::translate("Нельзя создать лот для предмета время "
                                                     "жизни которого меньше %s"),
                                   Utils::secondsToStr(minimum, false, 2)),
                    {}, false, true, nullptr);
            return;
        }
    }
    buildIfNeeded_();
    loadIfNeeded_();
    propertySheet_->selectPage(myLotsPage_);
    // An empty id leaves the page as it is, so this method can also serve to show just the
    // player's lots.
    if (!itemId.empty()) myLotsPage_->switchToCreateMode(itemId, buyoutPrice, showPointer);
    open();
}

int GUIAuction::goalBuyoutPriceOf(std::string const& clientData) {
    if (clientData.empty() || auValue(clientData, "type:") != "customAuction") return 0;
    std::string const buyout = auValue(clientData, "buyoutPrice:");
    // The leading decimal integer, as atoi reads it, but held to the int
    // range rather than wrapped.
    long long const value = std::strtoll(buyout.c_str(), nullptr, 10);
    // "5000000000" becomes 2147483647 here, and text without leading digits has already been read
    // as 0, the same value as no prescribed buyout.
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void GUIAuction::setGoalHilight(TargetObjectVO const& target, std::string const& clientData) {
    // The price is stored before the goal is applied, because applyGoal_ passes it to the lot
    // form. While the window is closed both are only kept for the next openNormal.
    goalBuyoutPrice_ = goalBuyoutPriceOf(clientData);
    goal_ = target;
    if (isOpen()) applyGoal_();
}

void GUIAuction::removeGoalHilight() {
    goal_ = TargetObjectVO();
    goalBuyoutPrice_ = 0;
    // A goal can be removed before the window was ever built, when there is no lots page yet.
    if (myLotsPage_) myLotsPage_->removeHilight();
}

// Building and loading are repeated here for openings that did not come through the methods above;
// after those, both calls do nothing.
void GUIAuction::onOpen() {
    buildIfNeeded_();
    loadIfNeeded_();
    GUIWindow2::onOpen();
    if (moneyLabel_) moneyLabel_->startListeningEvents();
}

void GUIAuction::onClose() {
    if (moneyLabel_) moneyLabel_->stopListeningEvents();
    GUIWindow2::onClose();
    // The main GUI closes the window once at its creation, before anything
    // was built or could have opened the number pad.
    if (!propertySheet_) return;
    propertySheet_->unload();
    if (searchPage_) searchPage_->clearBasePage();
    // The pages stay built but were just unloaded, so the next opening has to load them again.
    needsLoad_ = true;
    if (auto screen = ScreenPort::current()) screen->detachCurrentWithIME();
    scheduleCloseModule("numpad");
}

void GUIAuction::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // A help press with a tutorial step pending first brings the search page forward; the base
    // class still receives this and every other action afterwards.
    if (evt == EvtWidgetPush && eventId == kHelpEventId && !getHelpTutorialStep().empty() &&
        propertySheet_)
        propertySheet_->selectPage(searchPage_);
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
