// The window registry: every long-lived window, dialog, pad and panel of the
// main screen, one row per widget in its fixed order, built once per widgets
// holder on entering play or a battle and closed until it is wanted.
#include "gui/main/AreaPort.h"
#include "gui/main/BattleScreenPort.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/main/WidgetsHolder.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "templates/Settings.h"
#include "world/World.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace {

using Slots = MainGUI::Slots;

// The state of one setupWidgets run, handed to each row in turn. It holds references to the GUI
// and its slots, so it must not be kept beyond the run.
struct Ctx {
    MainGUI& gui;
    Slots& s;
    Modules::MainWindow::WidgetsHolder* holder;
    bool fight;
    // Starts false on each run and is set by row 26; rows 27 and 28 read it, so they must come
    // after that row.
    bool topPanelMade = false;
};

// A window is closed once made and on every later run, but outside a battle
// not when it waits to open after the battle; a panel is made once and then
// left as it is.
enum class Kind { Window, Panel };

using After = void (*)(Ctx&, bool made);

struct Row {
    // The key that getRegistryWidget searches by. It is compared with the field, not used as an
    // index into the table.
    int number;
    // The module name its widget carries, the one the game's events and
    // menus send; empty for a panel nothing opens by name.
    char const* module;
    // The entry itself; true when it made its widget on this run.
    std::function<bool(Ctx&)> run;
    // Steps after the entry, on every run.
    After after;
    // The entry's widget in its slot, or null.
    std::function<GUIWidget*(Slots&)> widget;
};

// The identity wrapper keeps the maker out of template deduction, so T comes from the slot alone.
// A maker must return exactly a shared_ptr of the slot's type: function pointers with another
// return type do not convert, even where the shared pointers would.
template <class T> using Make = std::type_identity_t<std::shared_ptr<T> (*)(Ctx&)>;

// Makes the slot's widget or, when the slot is already filled, only settles whether it is closed
// again. Whether an entry has been made is read from the slot alone, so a row whose maker gave
// nothing is tried again on the next run. The result is true just on the run that filled the slot.
template <class T>
bool runEntry(Ctx& c, std::shared_ptr<T>& slot, Kind kind, float z, Make<T> make) {
    if (slot) {
        // For a window made earlier, a battle closes it even if it is waiting to open afterwards.
        // Outside a battle the waiting window is spared, since closing it here could undo that
        // wait. z and the maker play no part once the slot is filled.
        if (kind == Kind::Window && (c.fight || !slot->getDelaydOpenAfterFight())) slot->close();
        return false;
    }
    // Without a holder there is nothing to own a new widget, so the slot stays empty and the row's
    // further steps must cope with that.
    if (!c.holder) return false;
    // The holder gets the slot and a maker to call. The lambda refers to this call's own c and
    // make, so it is valid only until runEntry returns.
    c.holder->addWidget(
        slot, [&] { return make(c); }, z);
    // A maker can come back empty, so the slot is checked before it is used; the row then counts
    // as not made.
    if (!slot) return false;
    // A window made before this GUI became the widgets' root still reports
    // its close button here.
    if (auto* window = dynamic_cast<GUIWindow2*>(static_cast<GUIWidget*>(slot.get())))
        if (auto const& button = window->getCloseButton())
            button->setDelegate(&c.gui, GUIWindow2::kCloseEventId);
    // The new window is closed without asking about a delayed opening. A panel keeps the state its
    // maker left it in.
    if (kind == Kind::Window) slot->close();
    return true;
}

// One row: the entry's number, module name, slot, maker, kind and drawing
// order, and its further steps.
template <class T>
Row row(int number, char const* module, std::shared_ptr<T> Slots::*slot, Make<T> make,
        Kind kind = Kind::Window, float z = 0, After after = nullptr) {
    // The lambdas hold a pointer to the slot's member, not a slot. One table can therefore serve
    // whichever Slots object the run or the lookup passes in.
    return {number, module,
            [slot, make, kind, z](Ctx& c) { return runEntry(c, c.s.*slot, kind, z, make); }, after,
            [slot](Slots& s) -> GUIWidget* { return (s.*slot).get(); }};
}
constexpr Kind W = Kind::Window;

template <class T> std::shared_ptr<T> made(Ctx&) {
    return Morvik::create<T>();
}
// The result is a plain GUIWidget pointer, so the slots filled through here, and through battle
// below, must be declared with that type.
std::shared_ptr<GUIWidget> area(AreaPort::Maker AreaPort::Makers::*maker) {
    return AreaPort::make(maker);
}
std::shared_ptr<GUIWidget> battle(BattleScreenPort::Maker BattleScreenPort::Makers::*maker) {
    return BattleScreenPort::make(maker);
}

int frameWidth(Ctx& c) {
    return c.gui.getWidth();
}

// Runs after the row on every run, so the icon is placed again for the current width and closed
// again, although its row is a panel. If XY(200) gives 200, a GUI 1000 wide puts it at x 800, on
// top of the bottom panel. Row 30 must come earlier, or the height would count as 0 on the first
// run.
void placeChestIcon(Ctx& c, bool) {
    if (!c.s.chestBonusIcon) return;
    int const bottom = c.s.bottomPanel ? c.s.bottomPanel->getHeight() : 0;
    c.s.chestBonusIcon->setPosition(int(float(frameWidth(c)) - XY(200)), bottom,
                                    AnchorRight | AnchorBottom);
    c.s.chestBonusIcon->close();
}

// The button panel's width is kept free on both sides, the area links' height below and the top
// panel's height above. With XY giving its argument back, a button panel 60 wide, links 50 high
// and a top panel 80 high, the margins are 64, 50, 64 and 120. A missing widget counts as 0. Hung
// on row 39, by which time all three have had their turn.
void setMainMargins(Ctx& c, bool) {
    int const side = int(XY(4) + float(c.s.buttonPanel ? c.s.buttonPanel->getWidth() : 0));
    int const bottom = c.s.areaLinks ? c.s.areaLinks->getHeight() : 0;
    int const top = int(XY(40) + float(c.s.topPanel ? c.s.topPanel->getHeight() : 0));
    c.gui.setClientMargin(side, bottom, side, top);
}

// Read again on each run, so a changed setting takes effect the next time the registry runs.
bool clanWindowWanted() {
    return Content::Settings::isNeedShowClanWindowInsteadWebViewWithClanPage(
        World::sharedInstance().getSettings());
}

// The table's shorthand: S::x is the slot x, MAKE(e) a maker returning e
// (with the run's context as c), P a panel entry and W a window entry.
#define S &Slots
// The plus turns the captureless lambda into the plain function pointer that Make asks for. The
// expression is evaluated when the row makes its widget, not when the table is built. A comma
// outside parentheses, as in a template argument list, would split the macro's argument.
#define MAKE(expr)                                                                                 \
    +[](Ctx& c) {                                                                                  \
        (void)c;                                                                                   \
        return expr;                                                                               \
    }
constexpr Kind P = Kind::Panel;

// Built once, on first use, and shared by every caller; building it makes no widgets. The order of
// the rows is the order in which they run, and several depend on earlier ones: 27 and 28 on 26, 32
// on 30, 39 on 26, 30 and 31, and 58 on 40. A new row must come after the ones whose slots it
// reads.
std::vector<Row> const& rows() {
    static std::vector<Row> const table = {
        row(1, "webWindow", S::webWindow, MAKE(Morvik::create<GUIWebWindow>(Morvik::translate("Портал")))),
        row(2, "attackUserDialog", S::attackUserDialog, MAKE(battle(&BattleScreenPort::Makers::attackUser))),
        row(3, "healerDialog", S::healerDialog, MAKE(GUIHealerDialog::healerDialog())),
        row(4, "partyLootDialog", S::partyLootDialog, MAKE(GUIPartyLootDialog::createPartyLootDialog())),
        row(5, "lootDistrWindow", S::lootDistribution, MAKE(GUILootDistribution::createLootDistribution())),
        row(6, "areaFightsDialog", S::areaFightsDialog, MAKE(area(&AreaPort::Makers::areaFightsDialog))),
        row(7, "curseUserDialog", S::curseUserDialog, MAKE(battle(&BattleScreenPort::Makers::curseUser))),
        row(8, "", S::popupManager, MAKE(GUIPopupManager::popupManager()), P),
        row(9, "numpad", S::numpad, MAKE(GUINumpad::createNumpad()), W, 0, [](Ctx& c, bool) { if (c.s.numpad) c.s.numpad->setIsForeground(true); }),
        row(10, "lootPopup", S::lootPopup, MAKE(GUILootPopup::create())),
        row(11, "tradeDialogWindow", S::tradeDialog, MAKE(GUITradeDialog::create())),
        row(12, "areaLinkDialog", S::areaLinkDialog, MAKE(area(&AreaPort::Makers::areaLinkDialog))),
        row(13, "itemInfoWindow", S::itemInfo, MAKE(GUIItemInfo::itemInfo())),
        row(14, "medalInfoWindow", S::medalInfo, MAKE(GUIMedalInfo::medalInfo())),
        row(15, "ammoPanel", S::ammoPanel, MAKE(GUIAmmoPanel::ammoPanel())),
        row(16, "battles", S::arenaWindow, MAKE(GUIArenaWindow::createArenaWindow())),
        row(17, "arenaReminder", S::arenaReminder, MAKE(GUIArenaReminder::create())),
        row(18, "taskslog", S::questsWindow, MAKE(GUIQuestsWindow::createQuestsWindow())),
        row(19, "taskWindow", S::taskWindow, MAKE(GUITaskWindow::taskWindow())),
        row(20, "npcDialog", S::npcDialog, MAKE(GUINpcDialog::createNpcDialog())),
        row(21, "profAlt", S::profAlt, MAKE(GUIProfAlt::profAlt())),
        row(22, "", S::mapHintFrame, MAKE(GUIFrame::frameAuto()), W, 0, [](Ctx& c, bool) {
            // These settings are made in the row's step rather than in its maker, so they are
            // applied again on every run, also to a frame made before.
            if (auto& hint = c.s.mapHintFrame) {
                hint->setUseEffect(true);
                hint->setIsMovable(true);
                hint->setIsMoveTopSelected(true);
                hint->setIsTransparent(false);
            }
        }),
        row(23, "", S::expirableItemsManager, MAKE(ExpirableItemsManager::createExpirableItemsManager())),
        row(24, "settings", S::globalSettings, MAKE(GUIGlobalSettings::createGlobalSettings())),
        row(25, "guestRegistrationWindow", S::guestRegistrationWindow, MAKE(LoginScreenPort::makeGuestRegistrationWindow())),
        row(26, "", S::topPanel, MAKE(GUITopPanel::topPanel()), P, 2,
            [](Ctx& c, bool made) { c.topPanelMade = made; }),
        // 27 and 28: the top panel owns the two character panels; their
        // slots are filled only by the run that made it.
        {27, "my_panel",
         [](Ctx& c) {
             // The flag is true only if row 26 has just filled its slot, so topPanel can be used
             // below without a check of its own. On later runs the flag is false and the slot
             // keeps the panel it has.
             if (!c.topPanelMade || !c.holder) return false;
             c.holder->addWidgetWithoutRemove(c.s.persPanel,
                                              [&] { return c.s.topPanel->getPersPanel(); });
             return true;
         },
         nullptr, [](Slots& s) -> GUIWidget* { return s.persPanel.get(); }},
        {28, "opp_panel",
         [](Ctx& c) {
             // Under the same condition as row 27: it must follow row 26 within the same run.
             if (!c.topPanelMade || !c.holder) return false;
             c.holder->addWidgetWithoutRemove(c.s.oppPanel,
                                              [&] { return c.s.topPanel->getOppPanel(); });
             return true;
         },
         nullptr, [](Slots& s) -> GUIWidget* { return s.oppPanel.get(); }},
        row(29, "chat", S::chatPanel, MAKE(Morvik::create<GUIChatPanel>(frameWidth(c), 0)), P, 10),
        row(30, "", S::bottomPanel, MAKE(GUIBottomPanel::bottomPanel()), P, 9),
        row(31, "areaLinks", S::areaLinks, MAKE(area(&AreaPort::Makers::areaLinks)), P, 8, [](Ctx& c, bool) {
            // runEntry does not close panels, so the links are closed by this step, on the run
            // that makes them and on each later one.
            if (c.s.areaLinks) AreaPort::closeLinks(*c.s.areaLinks, true);
        }),
        row(32, "chestBonusIcon", S::chestBonusIcon, MAKE(GUIChestBonusIcon::create()), P, 7, placeChestIcon),
        row(33, "bonusInfoWindow", S::bonusInfoWindow0, MAKE(GUIBonusInfoWindow::createBonusInfo(0))),
        row(34, "bonusInfoWindow", S::bonusInfoWindow1, MAKE(GUIBonusInfoWindow::createBonusInfo(1))),
        row(35, "uniqueItemBuyWindow", S::uniqueItemBuyWindow, MAKE(GUIUniqueItemBuyWindow::createUniqueItemBuyWindow())),
        row(36, "", S::notifications, MAKE(Gui::Notification::ItemsFrame::create(5)), W, 0, [](Ctx& c, bool) {
            // Closed as a window, then opened: the toasts stay on screen.
            if (c.s.notifications) c.s.notifications->open();
        }),
        row(37, "eventsPad", S::eventsPad, MAKE(GUIEventsPad::eventsPad()), P),
        row(38, "taskList", S::taskList, MAKE(GUITaskList::createTaskList()), P),
        row(39, "", S::buttonPanel, MAKE([](Ctx& c) {
            // The panel is placed once, when it is made; only the margins step after it is
            // repeated. With a width of 1000, a bottom panel height of 90 and XY(40) giving 40,
            // its lower right corner goes to 1000, 130. The bottom panel comes from row 30, which
            // has run by then.
            auto panel = GUIButtonPanel::buttonPanel();
            panel->setPosition(frameWidth(c),
                               int(XY(40) + float(c.gui.getBottomPanelHeight(false, true))),
                               AnchorRight | AnchorBottom);
            return panel;
        }(c)), P, 1, setMainMargins),
        row(40, "", S::mainAreaFrame, MAKE(area(&AreaPort::Makers::mainAreaFrame)), P, -1),
        row(41, "fight", S::fightWidgets, MAKE(battle(&BattleScreenPort::Makers::fightWidgets)), P, -1),
        row(42, "bag", S::persWindow, MAKE(GUIPersWindow::persWindow())),
        row(43, "store", S::store, MAKE(GUIStore::createStore())),
        row(44, "auction", S::auction, MAKE(GUIAuction::createAuctionWindow())),
        row(45, "book", S::book, MAKE(made<Gui::Book::Window>(c))),
        row(46, "reputations", S::reputations, MAKE(made<Gui::Reputations::Window>(c))),
        row(47, "repairWindow", S::repairWindow, MAKE(GUIRepairWindow::createRepairWindow())),
        row(48, "collections", S::collections, MAKE(made<Modules::Collections::Window>(c))),
        row(49, "professions", S::professions, MAKE(made<Gui::Professions::Window>(c))),
        row(50, "achievements", S::achievements, MAKE(GUIAchievementsWindow::achievementsWindow())),
        row(51, "selectclass", S::selectClass, MAKE(GUISelectClass::selectClass())),
        row(52, "mentors", S::mentors, MAKE(GUIMentors::createMentorsWindow())),
        row(53, "mentors_support", S::mentorsSupport, MAKE(GUIMentorsSupport::createMentorsSupportWindow())),
        row(54, "admin", S::admin, MAKE(GUIAdmin::createAdminWindow())),
        // 55 runs (also for a window made before) only while the settings
        // want the clan window instead of the clan's web page.
        {55, "clans",
         [](Ctx& c) {
             // The setting is tested first, so while it is off the row neither makes the window
             // nor closes one that an earlier run made. An empty slot is what sends the "clans"
             // module to the web page.
             return clanWindowWanted() &&
                    runEntry<GUIClanInfoWindow>(c, c.s.clanInfoWindow, Kind::Window, 0, [](Ctx&) {
                        return GUIClanInfoWindow::createClanInfoWindow();
                    });
         },
         nullptr, [](Slots& s) -> GUIWidget* { return s.clanInfoWindow.get(); }},
        row(56, "miniGameWindow", S::miniGameWindow, MAKE(GUIMiniGameWindow::miniGameWindow())),
        row(57, "diceWindow", S::diceWnd, MAKE(GUIDiceWnd::diceWnd())),
        // Over the area map of the location scene, which may be missing.
        row(58, "subAreaWindow", S::subAreaWindow, MAKE(AreaPort::makeSubAreaWindow(
                                  c.s.mainAreaFrame ? AreaPort::mainAreaOf(*c.s.mainAreaFrame).get()
                                                    : nullptr))),
        row(59, "teleportDialog", S::teleportDialog, MAKE(area(&AreaPort::Makers::teleportDialog))),
        row(60, "teleportItemBuyDialog", S::teleportItemBuyDialog, MAKE(area(&AreaPort::Makers::teleportItemBuyDialog))),
        row(61, "recItemsWindow", S::recommendedItemsWindow, MAKE(GUIRecommendedItemsWindow::createRecommendedWindow())),
        row(62, "recEnchantWindow", S::recommendedEnchantsWindow, MAKE(GUIRecommendedEnchantsWindow::createRecommendedEnchantsWindow())),
        row(63, "linkConfirmWindow", S::areaLinkConfirmWindow, MAKE(area(&AreaPort::Makers::areaLinkConfirmWindow))),
        row(64, "enchants", S::enchants, MAKE(GUIEnchants::enchantsWindow())),
        row(65, "farmSeedWindow", S::farmSeedWindow, MAKE(GUIFarmSeedWindow::farmSeedWindow())),
        row(66, "netWindow", S::netWindow, MAKE(GUINetWindow::netWindow())),
        row(67, "areaItemsWindow", S::areaItemsWindow, MAKE(area(&AreaPort::Makers::areaItemsWindow))),
        row(68, "minerWindow", S::minerWindow, MAKE(GUIMinerWindow::minerWindow())),
        row(69, "bagBoostWindow", S::bagBoostWindow, MAKE(area(&AreaPort::Makers::bagBoostWindow))),
        // Centred, modal and closed before it is stored; never closed again
        // by the registry.
        row(70, "main_gear", S::loader, MAKE([](Ctx& c) {
            // The place is worked out from the GUI's size at this moment and is not renewed on
            // later runs. The delegate is set after close(), so the GUI is not yet the loader's
            // delegate during that first close. As a panel entry it also survives a registry run
            // while it is being shown.
            auto loader = GUILoader::loader("main_gear");
            loader->setPosition(c.gui.getWidth() / 2, c.gui.getHeight() / 2, AnchorCenterX | AnchorCenterY);
            loader->setIsModal(true);
            loader->close();
            loader->setDelegate(&c.gui, 0);
            return loader;
        }(c)), P),
        row(71, "fightresults", S::fightResults, MAKE(battle(&BattleScreenPort::Makers::fightResults)), Kind::Window, 2),
        row(72, "map", S::map, MAKE(GUIMap::createMap())),
        row(73, "bank", S::bank, MAKE(GUIBank::createBank())),
        row(74, "helpInfo", S::helpWindow, MAKE(GUIHelpWindow::helpWindow())),
        row(75, "bonusOfferWindow", S::offerWindow, MAKE(made<Modules::Bonus::OfferWindow>(c))),
        row(76, "dailyBonusWindow", S::dailyBonusWindow, MAKE(made<Modules::Bonus::DailyBonusWindow>(c))),
        row(77, "levelUp", S::levelUp, MAKE(made<Gui::Levelup::Window>(c))),
        row(78, "upgradeWindow", S::reputationRankUp, MAKE(made<Modules::Upgrade::ReputationRank::Window>(c))),
        row(79, "upgradeWindow", S::rankUp, MAKE(made<Modules::Upgrade::Rank::Window>(c))),
        row(80, "upgradeWindow", S::rank2Up, MAKE(made<Modules::Upgrade::Rank2::Window>(c))),
        row(81, "processResultWindow", S::processResults, MAKE(GUIProcessResults::createGuiProcessResults())),
        row(82, "collectionReadyWindow", S::collectionReadyWindow, MAKE(GUICollectionReadyWindow::createCollectionReadyWindow())),
        row(83, "collectionBuyWindow", S::collectionBuyWnd, MAKE(GUICollectionBuyWnd::collectionBuyWnd())),
        row(84, "dragonRenameWindow", S::dragonRenameWindow, MAKE(GUIDragonRenameWindow::dragonRenameWindow())),
        row(85, "presetWindow", S::presetRenameWindow, MAKE(GUIPresetRenameWindow::presetRenameWindow())),
        row(86, "renameWindow", S::renameWindow, MAKE(GUIRenameWindow::create())),
        row(87, "shipRenameWindow", S::shipRenameWindow, MAKE(GUIShipRenameWindow::shipRenameWindow())),
        row(88, "shipBuffsWindow", S::shipBuffs, MAKE(GUIShipBuffs::shipBuffs())),
        row(89, "detectShipsWindow", S::detectedShipsWindow, MAKE(GUIDetectedShipsWindow::detectedShipsWindow())),
        row(90, "shipInfoWindow", S::shipInfo, MAKE(GUIShipInfo::shipInfo())),
        row(91, "chest", S::chest, MAKE(GUIChest::chest())),
        row(92, "dressroom", S::dressRoom, MAKE(GUIDressRoom::dressRoom())),
        row(93, "seaDockWindow", S::seaDock, MAKE(GUISeaDock::seaDock())),
        row(94, "giftsWindow", S::giftsWindow, MAKE(GUIGiftsWindow::giftsWindow())),
        row(95, "msgWindow", S::msgWindow, MAKE(Gui::Message::Window::createGuiMessageWindow())),
        row(96, "chatMessageWindow", S::chatMessageWindow, MAKE(GUIChatMessageWindow::chatMessageWindow())),
        row(97, "changeRoleDialog", S::changeRoleDialog, MAKE(GUIChangeRoleDialog::changeRoleDialog())),
        row(98, "clanListWindow", S::clanGenericListWindow, MAKE(GUIClanGenericListWindow::clanGenericListWindow())),
        row(99, "infoWindow", S::infoWindow, MAKE(Gui::Message::InfoWindow::create())),
        row(100, "healRequestedWindow", S::healRequested, MAKE(GUIHealRequested::healerRequestedDialog())),
        row(101, "editTextWindow", S::editTextWindow, MAKE(Gui::Message::GUIEditTextWnd::createGuiEditTextWnd())),
        row(102, "actionDialog", S::actionDialog, MAKE(area(&AreaPort::Makers::actionDialog))),
        row(103, "userExtInfoWindow", S::userInfoExt, MAKE(GUIUserInfoExt::userInfoExt())),
        row(104, "userCompare", S::userCompare, MAKE(GUIUserCompare::userCompare())),
        row(105, "areaPreloader", S::areaPreloaderWnd, MAKE(area(&AreaPort::Makers::areaPreloaderWnd))),
        row(106, "prisonWindow", S::prisonWindow, MAKE(GUIPrisonWindow::prisonWindow())),
        row(107, "", S::botPanel, MAKE(battle(&BattleScreenPort::Makers::botPanel))),
        row(108, "", S::attackPanel, MAKE(battle(&BattleScreenPort::Makers::attackPanel))),
        row(109, "quickBuyEffect", S::quickBuyingEffects, MAKE(GUIQuickBuyingEffects::quickBuyingEffects())),
        row(110, "npcActionWindow", S::npcActionWindow, MAKE(GUINpcActionWindow::createNpcActionWindow())),
        row(111, "clanexchanger", S::clanExchanger, MAKE(GUIClanExchanger::createClanExchanger())),
        row(112, "seaFightStatus", S::seaFightStatus, MAKE(GUISeaFightStatus::seaFightStatus()), P),
        row(113, "seaJourneyStatus", S::seaJourneyStatus, MAKE(GUISeaJourneyStatus::seaJourneyStatus()), P),
        row(114, "captureTheFlagStatus", S::captureTheFlagStatus, MAKE(GUICaptureTheFlagStatus::captureTheFlagStatus()), P),
        row(115, "sloughStatus", S::sloughStatus, MAKE(GUISloughStatus::sloughStatus()), P),
        row(116, "nearUserPanel", S::nearUserPanel, MAKE(GUINearUserPanel::nearUserPanel()), P),
        row(117, "seaFightWidgets", S::seaFightWidgets, MAKE(GUISeaFightWidgets::seaFightWidgets()), P, 4000),
        row(118, "tutorialPad", S::tutorialPad, MAKE(GUITutorialPad::tutorialPad()), P, 99999),
        row(119, "statueWindow", S::statueWindow, MAKE(made<Modules::Statue::Window>(c))),
        row(120, "", S::buffsList, MAKE([] {
            // The lambda called on the spot lets a maker of several statements stand as the single
            // expression MAKE takes. The battle maker may give null, hence the check. Unlike row
            // 22, the flag is set only when the list is made.
            auto list = battle(&BattleScreenPort::Makers::buffsList);
            if (list) list->setIsMoveTopSelected(true);
            return list;
        }())),
        row(121, "", S::altManager, MAKE(GUIAltManager::altManager()), P),
    };
    return table;
}

#undef MAKE
#undef S

} // namespace

// Runs the whole table in order and may be called again: filled slots keep their widgets, windows
// are closed again as their rows say, and missing widgets get another try. The steps after a row
// run whether or not it made something, so each of them must check the slots it touches.
void MainGUI::setupWidgets() {
    // The battle flag is taken from state_ once, so the state must already be the new one when
    // this is called; all rows then see the same answer.
    Ctx c{*this, *slots_, holder_.get(), state_ == StateFight};
    for (Row const& entry : rows()) {
        bool const made = entry.run(c);
        if (entry.after) entry.after(c, made);
    }
    // The sea fight widgets are a panel entry, which the rows leave as they are, so they are
    // hidden here after every run.
    hideSeaFightWidgets();
    auto const& chat = slots_->chatPanel;
    // Comes after the loop because the chat is made in it. An open chat 300 high reports 300; a
    // closed or missing one reports 0, so no space stays reserved for it.
    onChatHeightChanged(chat && chat->isOpen() ? chat->getHeight() : 0);
}

// Counts the rows of the table, not the widgets made; rows whose slot is still empty are included.
int MainGUI::getRegistrySize() {
    return int(rows().size());
}

// Needs no GUI and makes no widgets, so the table can be listed before play is entered. Rows
// without a module name are listed too, with an empty one.
std::vector<MainGUI::RegistryRow> MainGUI::getRegistryRows() {
    std::vector<RegistryRow> out;
    for (Row const& entry : rows()) out.push_back({entry.number, entry.module});
    return out;
}

// Null has two meanings: no row has this number, as with 0, or the row's slot is still empty, as
// with 55 while the clan window has not been made. The pointer is borrowed; the slot keeps the
// ownership.
GUIWidget* MainGUI::getRegistryWidget(int number) const {
    for (Row const& entry : rows())
        if (entry.number == number) return entry.widget(*slots_);
    return nullptr;
}
