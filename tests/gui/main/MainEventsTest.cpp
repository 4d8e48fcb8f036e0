// The main GUI as the listener of the game's events: each code's calls on
// the windows it holds, the open-module list, the clan codes falling through
// to the reputations, another player's data, the request errors, the
// fight-result and broken-item toasts, and payloads whose values are missing
// or of another type, which drop the event.
#include "gui/main/MainScreenTestSupport.h"

#include "amf/Strap.h"
#include "app/platform/XY.h"
#include "app/text/Base64.h"
#include "app/text/Markup.h"
#include "battle/FightModel.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/ToastCardsPort.h"
#include "gui/main/hud/GUIBeltSwitcher.h"
#include "gui/main/hud/GUIButtonPanelItem.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/inventory/GUIQualityFilters.h"
#include "gui/windows/profiles/GUIPartyLootDialog.h"
#include "gui/windows/profiles/GUIPartyLootPages.h"
#include "messages/records/FightRecords.h"
#include "modules/notifications/MainScreenCards.h"
#include "support/AmfValues.h"
#include "user/Bag.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"

#include <string>
#include <vector>

namespace {

using testing_support::object;
using Calls = std::vector<std::string>;

// Builds a main GUI for each test over stubbed area makers and feeds it events by three routes.
// send() calls the GUI's onEvent directly, so effects are checked at once; events scheduled on the
// Model wait for drain(); fight results are dispatched on FightModel. Results are read back from
// the windows in slots(), from areaCalls and from the cards on the notification stack. World and
// its user are shared singletons, so a test prepares their values before the event and the values
// that would leak are put back afterwards.
class MainEventsTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the set-up would go on over a base that is not ready.
        if (IsSkipped()) return;
        Modules::Notifications::installToastCards();
        // Starts from the real set of makers and replaces three, so the other area screens keep
        // their own makers. The stubs must be installed before makeGui() to be in place while the
        // GUI is built.
        auto makers = Morvik::Area::areaScreenMakers();
        makers.mainArea = [this](GUIWidget&) { return mainArea; };
        makers.initFarmProfObjects = [this](GUIWidget&) {
            areaCalls.push_back("initFarmProfObjects");
        };
        makers.refreshTask = [this](GUIWidget&, int taskId) {
            areaCalls.push_back("refreshTask(" + std::to_string(taskId) + ")");
        };
        AreaPort::install(makers);
        makeGui();
        gui->setState(MainGUI::StateNormal);
    }
    // Runs even after a skipped or failed set-up. The toast port and the user's bag outlive the
    // fixture, so both are emptied before the base takes its own parts down.
    void TearDown() override {
        ToastCardsPort::install({});
        World::sharedInstance().user().getBag().clear();
        MainScreenTest::TearDown();
    }
    // Gives a value the form loadCustomData() is fed here: AMF bytes written to a strap, copied
    // out into a string of the same size, then Base64.
    static std::string base64Of(core::Amf const& value) {
        core::Strap strap;
        value.encode(strap);
        std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
        if (!bytes.empty()) strap.output(bytes.data());
        return Base64::encode(bytes);
    }
    // Delivers the event synchronously, past the Model's queue, with the Model passed as its
    // source. Without a second argument the payload is empty, which suits the codes that carry no
    // values.
    void send(int code, EventData const& data = {}) {
        gui->onEvent(static_cast<Evt>(code), Model::sharedInstance().get(), data);
    }
    // The closed reputations window's pending requests, dropped.
    void clearReputationRequests() {
        auto const& reputations = slots().reputations;
        reputations->updateIfIsOpen();
        // Lowered after the update call, so the flag starts false whatever that call did to it,
        // and a later true can only come from the event under test.
        reputations->setIsUpdateRequested(false);
    }
    // The cards of that class on the toast stack, in its order.
    template <class Card> std::vector<Card*> cards() {
        // The pointers are borrowed from the stack. Once an event withdraws a card, its old
        // pointer may be compared but not followed.
        std::vector<Card*> out;
        for (auto const& child : gui->getNotifications()->getWidgets())
            if (auto* card = dynamic_cast<Card*>(child.get())) out.push_back(card);
        return out;
    }

    std::shared_ptr<GUIWidget> mainArea = GUIFrame::frame(4, 4);
    // Calls in order, with arguments written out. Tests clear it just before the event they check,
    // so calls made while the GUI was built do not count.
    Calls areaCalls;
};

TEST_F(MainEventsTest, ThePartyCodesReachTheLootDialog) {
    auto const& loot = slots().partyLootDialog;
    PartyVO& party = World::sharedInstance().user().getParty();
    // Drop modes count from 1 and the option boxes from 0: mode 3 checks box 2, and mode 1 further
    // down checks box 0.
    party.setDropMode(3);
    party.setItems(AmfMap<PartyItem>(object(
        {{"i9", object({{"id", "i9"}, {"itemTplId", 4}, {"place", object({{"3", 1}})}})}})));
    send(127);
    EXPECT_EQ(loot->getLootPage()->getRows().size(), 1u);
    EXPECT_TRUE(loot->getOptionPage()->getOptions().at(2)->isChecked());
    // Names a single item by its id; it was the only row, so the page ends up empty.
    send(131, {{"itemId", std::string("i9")}});
    EXPECT_TRUE(loot->getLootPage()->getRows().empty());
    party.setDropMode(1);
    send(129);
    EXPECT_TRUE(loot->getOptionPage()->getOptions().at(0)->isChecked());
    party.clear();
    // The party was cleared first, so this event has to uncheck the box that 129 had just checked.
    send(128);
    EXPECT_FALSE(loot->getOptionPage()->getOptions().at(0)->isChecked());
}

TEST_F(MainEventsTest, AValueMissingOrOfAnotherTypeDropsTheEvent) {
    areaCalls.clear();
    send(118, {{"taskId", 5}});
    // With no taskId there is nothing to pass on. Were a default used instead, a second entry such
    // as refreshTask(0) would show up in the list.
    send(118, {});
    EXPECT_EQ(areaCalls, Calls{"refreshTask(5)"});
}

TEST_F(MainEventsTest, ALevelChangeCapsTheStoresLevelFilter) {
    auto const& store = slots().store;
    // Opened first so that the level change meets a store already on screen; both the store and
    // its filter must then take the 7.
    store->openWithNpcId(5);
    send(106, {{"level", 7}, {"levelUp", false}});
    EXPECT_EQ(store->getMaxLevel(), 7);
    EXPECT_EQ(store->getLevelFilter()->getMaxLevel(), 7);
    // The text reads as a number on purpose: if it were converted, the maximum would move from 7
    // to 8.
    send(106, {{"level", std::string("8")}, {"levelUp", false}});
    EXPECT_EQ(store->getMaxLevel(), 7) << "a level of another type drops the event";
    store->close();
}

TEST_F(MainEventsTest, ClanNewsRefreshesTheFarmsAndThePadsThenFallsThroughToTheReputations) {
    MainGUI::Slots& s = slots();
    ClanVO& clan = World::sharedInstance().user().getClan();
    // A declared war shows its card on the pad once the pad refreshes.
    clan.setId(7);
    for (int code : {180, 188, 190, 191}) {
        SCOPED_TRACE(code);
        // Opened in each pass so that the event has something to close.
        s.profAlt->open();
        clan.setId(7);
        clan.setClanWarStartTime(1);
        s.eventsPad->refresh();
        ASSERT_TRUE(s.eventsPad->getListItemById(-1));
        // The war is taken back without refreshing the pad, which leaves a stale card on it. The
        // card can then vanish only if the event itself refreshes the pad.
        clan.setClanWarStartTime(0);
        clearReputationRequests();
        areaCalls.clear();
        send(code);
        EXPECT_FALSE(s.profAlt->isOpen());
        EXPECT_EQ(areaCalls, Calls{"initFarmProfObjects"});
        EXPECT_FALSE(s.eventsPad->getListItemById(-1)) << "refreshed: the war card went";
        EXPECT_TRUE(s.reputations->getIsUpdateRequested());
        EXPECT_TRUE(s.reputations->getIsNeedReloadReputations()) << "a clan change";
    }
    // The same stale card is used the other way round: 385 must leave it standing while still
    // asking the reputations to reload.
    clan.setId(7);
    clan.setClanWarStartTime(1);
    s.eventsPad->refresh();
    clan.setClanWarStartTime(0);
    clearReputationRequests();
    send(385);
    EXPECT_TRUE(s.eventsPad->getListItemById(-1)) << "no refresh";
    EXPECT_TRUE(s.reputations->getIsNeedReloadReputations());
    // The clan belongs to the shared user, so the id goes back to 0 and the pad is refreshed to
    // match.
    clan.setId(0);
    s.eventsPad->refresh();
}

TEST_F(MainEventsTest, TheBeltAndTheBarFollowTheirEvents) {
    GUIBottomPanel& bottom = *slots().bottomPanel;
    send(113);
    EXPECT_EQ(bottom.getLinkSwitcher()->getPlace(), bottom.getLinkedCells()->getPlace())
        << "the shortcuts were refreshed";
    // The place is taken from the payload as a string; the number sent next must leave belt2 as it
    // is.
    send(161, {{"belt", std::string("belt2")}});
    EXPECT_EQ(bottom.getBeltCells()->getPlace(), "belt2");
    send(161, {{"belt", 2}});
    EXPECT_EQ(bottom.getBeltCells()->getPlace(), "belt2") << "a number is no belt name";
}

TEST_F(MainEventsTest, TheOpenModuleListFollowsTheReportsOnTheBus) {
    // Unlike send(), this goes through the Model's queue, so it also proves that the GUI listens
    // there for both codes.
    auto report = [&](int code, std::string const& module) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), {{"module", module}});
        drain();
    };
    // The clans button is refused while nicks are hidden; a recolour greys it.
    UserVO& user = World::sharedInstance().user();
    user.setAttrs({{"hideInterfaceAndMorokForBG", 1}});
    GUISprite& clans = *slots().buttonPanel->getItemByCode("clans")->getBackground();
    // Enabled by hand, so a disabled background later on can only be the work of a recolour.
    clans.setIsEnabled(true);
    // The list need not be empty once the GUI is built, so later checks are made relative to this
    // copy.
    std::list<std::string> const before = gui->getOpenModules();
    report(315, "");
    EXPECT_EQ(gui->getOpenModules(), before);
    EXPECT_TRUE(clans.getIsEnabled()) << "an empty name recolours nothing";
    report(315, "bag");
    EXPECT_FALSE(clans.getIsEnabled()) << "a window opening recolours the menu";
    // Together with the earlier bag this makes three additions: bag, map, bag. The repeated name
    // is not merged with the first.
    report(315, "map");
    report(315, "bag");
    EXPECT_EQ(gui->getOpenModules().size(), before.size() + 3) << "a listed name is appended";
    // One closing report removes both bag entries, leaving the copy plus map.
    report(316, "bag");
    std::list<std::string> expected = before;
    expected.push_back("map");
    EXPECT_EQ(gui->getOpenModules(), expected) << "every equal entry goes";
    user.setAttrs({{"hideInterfaceAndMorokForBG", 0}});
}

TEST_F(MainEventsTest, ANpcDialogOpensTheStoreOfATraderElseTheDialog) {
    MainGUI::Slots& s = slots();
    // Opened beforehand to show that the store's opening closes it.
    s.auction->open();
    send(155, {{"items", true}, {"npcId", 9}});
    EXPECT_TRUE(s.store->isOpen());
    EXPECT_EQ(s.store->getNpcId(), 9);
    EXPECT_FALSE(s.auction->isOpen()) << "the store never shares the screen with the auction";
    s.store->close();
    send(155, {{"items", false}, {"npcId", 9}});
    EXPECT_TRUE(s.npcDialog->isOpen());
    EXPECT_FALSE(s.store->isOpen());
    s.npcDialog->close();
    // The items flag alone asks for a store, but without npcId the event is dropped and the store
    // closed above stays closed.
    send(155, {{"items", true}});
    EXPECT_FALSE(s.store->isOpen()) << "a trader without an id";
}

TEST_F(MainEventsTest, RequestErrorsShowUnderInformationAsPlainText) {
    std::size_t const before = gui->getShownAlerts().size();
    // These two exact texts are swallowed without an alert, hence the unchanged count after both.
    send(273, {{"error", std::string("Request error")}});
    send(273, {{"error", std::string("Undefined error message")}});
    EXPECT_EQ(gui->getShownAlerts().size(), before);
    // The braces would be read as markup if shown raw, so the alert must hold the escaped text.
    send(273, {{"error", std::string("Нет {money 5}")}});
    ASSERT_EQ(gui->getShownAlerts().size(), before + 1);
    EXPECT_EQ(gui->getShownAlerts().back().title, "Информация");
    EXPECT_EQ(gui->getShownAlerts().back().text, Utils::escapeMarkup("Нет {money 5}"));
    // The expected text above comes from the same escaping function, so an escape that lost
    // everything would still match; this makes sure the words survive.
    EXPECT_NE(gui->getShownAlerts().back().text.find("Нет"), std::string::npos);
}

TEST_F(MainEventsTest, AnotherPlayersDataReopensItsWindowOrFallsBackToTheWebPage) {
    MainGUI::Slots& s = slots();
    s.userCompare->open();
    // The compare flag picks the window, and the other one is closed. The comparison was opened
    // first so that its closing can be seen.
    send(215, {{"status", true}, {"compare", false}});
    EXPECT_FALSE(s.userCompare->isOpen());
    EXPECT_TRUE(s.userInfoExt->isOpen());
    send(215, {{"status", true}, {"compare", true}});
    EXPECT_TRUE(s.userCompare->isOpen());
    EXPECT_FALSE(s.userInfoExt->isOpen());
    // A false status closes both windows, whichever was showing.
    send(215, {{"status", false}});
    EXPECT_FALSE(s.userCompare->isOpen());
    EXPECT_FALSE(s.userInfoExt->isOpen());

    struct Case {
        char const* domain;
        char const* expected;
    };
    Case const cases[] = {
        {"example.org", "https://example.org/game/user.php?nick=%D0%92%D0%B0%D1%81%D1%8F%261"},
        {"example.org/", "https://example.org/game/user.php?nick=%D0%92%D0%B0%D1%81%D1%8F%261"},
        {"http://example.org",
         "http://example.org/game/user.php?nick=%D0%92%D0%B0%D1%81%D1%8F%261"},
        // A scheme elsewhere in the value is no scheme.
        {"example.org/?u=https://x",
         "https://example.org/?u=https://x/game/user.php?nick=%D0%92%D0%B0%D1%81%D1%8F%261"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(MainGUI::userPageAddress(c.domain, "Вася&1"), c.expected) << c.domain;
}

TEST_F(MainEventsTest, AFightResultOnTheBattleModelBecomesACard) {
    auto const& fight = FightModel::shared();
    // Each of these two events breaks one condition: the first has a result but another type, the
    // second the right type but no result. Neither may add a card.
    fight->dispatchEvent(static_cast<Evt>(67),
                         {{"type", std::string("other")}, {"vo", FightResultVO()}});
    fight->dispatchEvent(static_cast<Evt>(67), {{"type", std::string("fightresults")}});
    EXPECT_TRUE(cards<Modules::Notifications::FightResults::ItemFrame>().empty());
    FightResultVO result(object({{"fightId", "f1"}}));
    // Checked without drain(), since dispatchEvent() calls the listeners directly.
    fight->dispatchEvent(static_cast<Evt>(67),
                         {{"type", std::string("fightresults")}, {"vo", result}});
    auto const shown = cards<Modules::Notifications::FightResults::ItemFrame>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getResult().getFightId(), "f1");
}

TEST_F(MainEventsTest, ASecondBrokenItemCardOrphansTheFirst) {
    using Broken = Modules::Notifications::BrokenItem::ItemFrame;
    EventData broken{{"itemId", std::string("i1")},
                     {"oldCountInBag", 0},
                     {"showBrokenNotification", true},
                     {"isRemovedFromAuctionHint", false}};
    // Two cards for the same item are stacked, not merged, and the GUI keeps hold of the latest
    // only.
    send(144, broken);
    send(144, broken);
    auto const both = cards<Broken>();
    ASSERT_EQ(both.size(), 2u);
    broken["showBrokenNotification"] = false;
    send(144, broken);
    auto const left = cards<Broken>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], both[0]) << "only the newer card is withdrawn";
    // The held card is already gone, so a second withdrawal finds nothing and the orphan stays.
    send(144, broken);
    EXPECT_EQ(cards<Broken>().size(), 1u);
}

TEST_F(MainEventsTest, SavedBottomPanelSettingsComeBackSaturated) {
    UserVO& user = World::sharedInstance().user();
    GUIBottomPanel& bottom = *slots().bottomPanel;
    GUIWidget& left = *bottom.getLeftSlider();
    // The stored value saturates at the int range before scaling, and the
    // strip keeps the slider inside it.
    user.loadCustomData("bottomPanelSettingsMobile", base64Of(object({{"sliderLeftX", 1e12},
                                                                      {"sliderRightX", 10},
                                                                      {"belt", "belt"},
                                                                      {"linked", "linked"}})));
    drain();
    EXPECT_LE(left.getLeft() + left.getWidth(), bottom.getWidth());
    // Without both sliders only the belt and the bar are applied.
    left.setPosition(7, left.getBottom());
    user.loadCustomData("bottomPanelSettingsMobile", base64Of(object({{"sliderLeftX", 3}})));
    drain();
    EXPECT_EQ(left.getLeft(), 7);
    // Settings without a single key only have to get through the drain; no expectation follows.
    user.loadCustomData("bottomPanelSettingsMobile", base64Of(object({})));
    drain();
}

} // namespace
