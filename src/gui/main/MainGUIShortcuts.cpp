// The main GUI's window shortcuts: one call opens a long-lived window with
// data, with the few rules of the main frame (whether the player may use
// the interface now, which window gives way, where a small window goes).
// Each does nothing while its window is missing. GL thread only.
#include "gui/main/MainGUI.h"

#include "gui/main/AreaPort.h"
#include "gui/main/BattleScreenPort.h"
#include "gui/main/MainGuiSlots.h"

#include "app/bus/Model.h"
#include "app/text/Translate.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/ShipDiceEvents.h"
#include "templates/ItemClassRecords.h"
#include "templates/Settings.h"
#include "user/FightResultsCL.h"
#include "user/QuestTargets.h"
#include "gui/windows/profiles/GUIPersWindow.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <memory>

namespace {

// Holds the GUI weakly: the list outlives a replaced GUI.
class MainGuiResultsScreen : public FightResultsCL::Screen {
public:
    explicit MainGuiResultsScreen(std::weak_ptr<MainGUI> gui) : gui_(std::move(gui)) {}
    bool isFightMode() const override {
        // lock() gives an owning pointer for the length of the call, so the GUI cannot be
        // destroyed between the test and the use. Once it is gone, the list is told that no fight
        // is on.
        auto gui = gui_.lock();
        return gui && gui->isFightMode();
    }
    void showFightResult(FightResultVO const& result, float delay) override {
        if (auto gui = gui_.lock()) gui->showFightResult(result, delay);
    }

private:
    std::weak_ptr<MainGUI> gui_;
};

// A true answer also means the pointer is not null, so callers dereference the window right after
// it. The test covers opening only; visibility is a separate question, see isDiceActive.
template <class T> bool shownNow(std::shared_ptr<T> const& window) {
    return window && window->isOpen();
}

} // namespace

// A null gui installs a null screen, which detaches the list. Otherwise a new adapter is made at
// each call, and it takes the pointer as a weak one, so installing it does not prolong the GUI's
// life.
void MainGUI::installFightResultsScreen(std::shared_ptr<MainGUI> const& gui) {
    FightResultsCL::setScreen(gui ? std::make_shared<MainGuiResultsScreen>(gui) : nullptr);
}

void MainGUI::showFightResult(FightResultVO const& result, float delay) {
    if (slots_->fightResults)
        BattleScreenPort::openFightResults(*slots_->fightResults, result, delay);
}

// Answers false while the results window is closed, even if it still holds the list of an earlier
// fight.
bool MainGUI::isItemInDamagedListInFightResultsWindow(std::string const& itemId) const {
    return shownNow(slots_->fightResults) &&
           BattleScreenPort::isItemInDamagedList(*slots_->fightResults, itemId);
}

void MainGUI::closeItemInfo() {
    if (slots_->itemInfo) slots_->itemInfo->close();
}

void MainGUI::openCustomInfo(EventData const& payload) {
    if (!slots_->medalInfo) return;
    slots_->medalInfo->openWithData(payload);
    // Raised after opening, so that the information lies above the windows already shown.
    moveWidgetOnTop(slots_->medalInfo.get());
}

void MainGUI::refreshPrisonWindow() {
    if (slots_->prisonWindow) slots_->prisonWindow->refreshView();
}

void MainGUI::showCollectionWindowOnCollectionTypePage(int typeId) {
    // The last argument is the NPC through which the interface is reached; 0 stands for none.
    // openStoreWithNpcId is the one shortcut here that passes a real id.
    if (!isInterfaceAvailable("collections", Morvik::translate("Коллекции"), 0)) return;
    if (slots_->collections) slots_->collections->showOnCollectionTypePage(typeId);
}

void MainGUI::showCollectionWindowUsingItemTplId(int itemTplId) {
    if (!isInterfaceAvailable("collections", Morvik::translate("Коллекции"), 0)) return;
    // The set has no order of its own: the smallest id is the one shown, so
    // the same item always opens the same collection.
    auto const ids = World::sharedInstance().getCollectionIdSetByItemTplId(itemTplId);
    // The emptiness test comes first because min_element returns end() for an empty range, which
    // must not be dereferenced. The ids {12, 5, 9} give 5; an item of no collection gives 0, and
    // the window is still called with it.
    int const id = ids.empty() ? 0 : *std::min_element(ids.begin(), ids.end());
    if (slots_->collections) slots_->collections->showUsingCollectionId(id, false);
}

void MainGUI::showCollectionWindowUsingCollectionId(int collectionId) {
    if (!isInterfaceAvailable("collections", Morvik::translate("Коллекции"), 0)) return;
    if (slots_->collections) slots_->collections->showUsingCollectionId(collectionId, false);
}

void MainGUI::showCollectionBuyWnd(std::shared_ptr<CollectionBuyController> const& controller) {
    if (slots_->collectionBuyWnd) slots_->collectionBuyWnd->openWithController(controller);
}

void MainGUI::openStoreWithNpcId(int npcId, int itemTplId) {
    // The auction gives way before the store is checked, so it closes even when the store is
    // missing or the player may not use it now.
    closeModule("auction");
    auto const& store = slots_->store;
    if (!store || !isInterfaceAvailable("store", Morvik::translate("Магазин"), npcId)) return;
    // Item 0 means no particular item: the NPC's store opens without a filter.
    if (itemTplId == 0) {
        store->openWithNpcId(npcId);
        return;
    }
    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(itemTplId);
    // The filter needs both records: the template gives the kind and the slot, the kind gives the
    // subtype. If either lookup finds nothing, the store is not opened.
    ItemKind const* kind = tpl ? world.getItemKindById(tpl->get<"kindId">()) : nullptr;
    if (tpl && kind)
        store->openWithFilter(npcId, kind->get<"subtypeId">(), tpl->get<"kindId">(),
                              tpl->get<"slotId">());
}

void MainGUI::openStoreForBuyMore(std::vector<int> const& itemTplIds) {
    auto const& store = slots_->store;
    if (!store || !isInterfaceAvailable("store", Morvik::translate("Магазин"), 0)) return;
    // No NPC is given here, so the store is that of the NPC named in the settings. It is opened
    // first and then receives the wanted templates as its target.
    store->openWithNpcId(World::sharedInstance().getSettings().get<"globalStoreNpc">());
    TargetObjectVO target;
    target.setIds(itemTplIds);
    store->setForBuyMore(target);
}

void MainGUI::createAuctionLot(std::string const& itemId) {
    auto const& auction = slots_->auction;
    if (!auction || !isInterfaceAvailable("auction", Morvik::translate("Аукцион"), 0)) return;
    auction->openWithLotCreation(itemId, 0, false);
    moveWidgetOnTop(auction.get());
}

void MainGUI::auctionWithItemTplFinding(int itemTplId) {
    auto const& auction = slots_->auction;
    if (!auction || !isInterfaceAvailable("auction", Morvik::translate("Аукцион"), 0)) return;
    auction->openWithItemTplFinding(itemTplId);
    moveWidgetOnTop(auction.get());
}

void MainGUI::showCraftRecipeByItemTplId(int itemTplId) {
    if (!isInterfaceAvailable("professions", Morvik::translate("Профессия"), 0)) return;
    if (slots_->professions) slots_->professions->showCraftRecipeByItemTplId(itemTplId);
}

void MainGUI::openReputationWindowOnCurrentReputationRank(int id) {
    auto const& window = slots_->reputations;
    if (!window || !isInterfaceAvailable("reputations", Morvik::translate("Репутации"), 0)) return;
    window->openOnCurrentReputationRank(id);
}

void MainGUI::updateDice(DiceInfo const& info) {
    if (slots_->diceWnd) slots_->diceWnd->updateDice(info);
}

bool MainGUI::isDiceActive() const {
    auto const& dice = slots_->diceWnd;
    // An open dice window that is hidden at the moment counts as inactive.
    return dice && dice->isOpen() && dice->getIsVisible();
}

int MainGUI::getSelectedMountId() const {
    auto const& pers = slots_->persWindow;
    // 0 means that no mount can be read: the character window or its inner information page does
    // not exist.
    return pers && pers->getUserInfoWindow() ? pers->getUserInfoWindow()->getSelectedMountId() : 0;
}

std::string MainGUI::getSelectedShipId() const {
    // A closed dock gives an empty id, so a selection left from its last showing is not reported.
    return shownNow(slots_->seaDock) ? slots_->seaDock->getSelectedShipId() : std::string();
}

void MainGUI::openDelayedProcessResults() {
    auto const& results = slots_->processResults;
    // Opens nothing unless results are waiting, so callers may ask at any time without bringing up
    // an empty window.
    if (results && results->hasPendingResults()) results->openDelayed();
}

void MainGUI::checkMinLevelForDailyBonus() {
    World& world = World::sharedInstance();
    // The test is for equality: with a setting of 5 the bonus is triggered at level 5, and not at
    // 4 or 6.
    if (world.user().getLevel() == world.getSettings().get<"minDailyBonusLevel">()) onDailyBonus();
}

// The three map hints share one frame and differ only in kind (0, 1 or 2), which selects the farm
// points. A new hint therefore replaces the shown one, and its old content has to be removed
// first.
void MainGUI::showMapAlt_(int areaId, int kind) {
    Slots& s = *slots_;
    auto const& frame = s.mapHintFrame;
    if (!frame) return;
    frame->removeAllWidgets();
    // The frame's id is the area it describes; closeMapProfAltByAreaId relies on this to recognise
    // its hint.
    frame->setId(areaId);
    frame->setPosition(getWidth() / 2, getHeight() / 2, 3);
    // Without a map the list is empty, and the frame is still built and opened.
    std::vector<int> const ids = s.map ? s.map->getFarmPointIds(areaId, kind) : std::vector<int>();
    GUIProfAlt::createAltFrame(frame.get(), ids);
    frame->open();
}

void MainGUI::showMapProfAlt(int areaId) {
    showMapAlt_(areaId, 0);
}
void MainGUI::showMapClanAlt(int areaId) {
    showMapAlt_(areaId, 1);
}
void MainGUI::showMapSidianAlt(int areaId) {
    showMapAlt_(areaId, 2);
}

void MainGUI::closeMapProfAltByAreaId(int areaId) {
    auto const& frame = slots_->mapHintFrame;
    // Closes the hint only if it still belongs to this area. If area 7 showed its hint and area 9
    // then replaced it, a late close for 7 leaves the hint of 9 alone. The kind is not compared.
    if (frame && frame->isOpen() && frame->getId() == areaId) frame->close();
}

void MainGUI::showArenaTimer() {
    if (slots_->topPanel) slots_->topPanel->showArenaTimer();
}
void MainGUI::hideArenaTimer() {
    if (slots_->topPanel) slots_->topPanel->hideArenaTimer();
}
void MainGUI::setArenaTimer(std::string const& text) {
    if (slots_->topPanel) slots_->topPanel->setArenaTimer(text);
}
void MainGUI::setQueueLabel(std::string const& text) {
    if (slots_->topPanel) slots_->topPanel->setQueueLabel(text);
}

void MainGUI::onUserInfoClick(int mode) {
    if (!isInterfaceAvailable("bag", Morvik::translate("Персонаж"), 0)) return;
    auto const& window = slots_->persWindow;
    if (!window) return;
    // The character window keeps the page to show on its next opening.
    window->setUserInfoMode(mode);
    // An open window has just received its mode, so nothing more is scheduled for it.
    if (window->isOpen()) return;
    // Reached only when the window is closed: an opening in mode 4 starts from mount 0 and not
    // from an earlier selection.
    if (mode == 4) window->selectMount(0);
    scheduleOpenModule("bag", EventData{});
}
