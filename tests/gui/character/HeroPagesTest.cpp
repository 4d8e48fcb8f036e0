// The hero tab against a game server peer on loopback: the paper doll's 27
// cells, its hands and its two groups spread over the doll's height, the
// ring and the spouse it fetches, another player's buffs; the statistics
// table's columns and comparison; the page's options, taking off (refused
// in a battle, sent only on "Снять"), the sets and the comparison events.
#include "gui/character/CharacterWindowsTestSupport.h"

#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/toolkit/GUIPageSwitcher.h"
#include "gui/windows/character/HeroSlotCell.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "gui/windows/pages/GUIHeroView.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "gui/windows/profiles/GUIPersWindow.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "messages/records/PlayerRecords.h"
#include "network/commands/GameCommands.h"
#include "support/HeardEvents.h"
#include "user/UserVOImpl.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using namespace charactertest;

// Exercises the hero tab at three levels: the paper doll, the statistics table, and the page that
// switches between them and reports its mode to a host. Player state is written straight into the
// World's user, and a widget picks it up on load or refresh, so each change is followed by one of
// these calls before anything is checked. Button pushes are simulated by calling onWidgetAction
// with the button as sender. Their effect is read from the recorded alerts, the commands at the
// peer, the recorded host modes or the events heard.
struct HeroHost : GUIUserInfoInterface {
    void setMode(int mode, bool keep, bool stats) override { modes.push_back({mode, keep, stats}); }
    std::vector<std::tuple<int, bool, bool>> modes;
};

// Adds a player and item setup of its own to the character windows' fixture, with helpers that
// find cells, positions and labels inside a built widget tree.
class HeroPagesTest : public CharacterWindowsTest {
protected:
    void SetUp() override {
        CharacterWindowsTest::SetUp();
        if (IsSkipped()) return;
        World::sharedInstance().setEnums(AmfMap<AmfMap<int>>(
            object({{"slotMask",
                     object({{"leftHand", 1}, {"rightHand", 2}, {"neck", 4}, {"head", 5}})}})));
        // The one item template has slot 7, the same number as the mask of the long two-handed
        // cell, so an item made from it occupies that cell.
        setTemplates({object({{"id", 1}, {"slotId", 7}, {"picture", inventorytest::kIcon}})});
    }
    void TearDown() override {
        // The fight state is shared by the whole process; a battle left started would make later
        // tests refuse to take items off.
        FightModel::resetSharedInstance();
        user().extUser = UserFullPubData();
        CharacterWindowsTest::TearDown();
    }
    static Detail::UserVOImpl& user() { return World::sharedInstance().user().getImpl(); }
    // The flag ext selects the other player's doll instead of our own, and compare marks the view
    // as one of two panes side by side. The view comes back loaded, and callers that keep it
    // unload it when they are done.
    static std::shared_ptr<GUIHeroView> loadedView(bool ext, bool compare) {
        auto view = GUIHeroView::heroView(ext, compare, 820, 804);
        view->load();
        return view;
    }
    // The key alone is not enough for "leftHand", which two cells share with masks 1 and 7; a
    // negative mask takes the first cell with the key. The pointer stays owned by the view and is
    // null when nothing matches.
    static HeroSlotCell* cell(GUIHeroView const& view, std::string const& key, int mask = -1) {
        for (auto const& c : view.getCells())
            if (c->getSlot() == key && (mask < 0 || c->getMask() == mask)) return c.get();
        return nullptr;
    }
    // The top edge of a widget in the view's own units.
    static int topInView(GUIWidget const& widget, GUIWidget const& view) {
        int top = widget.getTop();
        for (GUIFrame* up = widget.getParentFrame(); up && up != &view; up = up->getParentFrame())
            top += up->getBottom();
        return top;
    }
    // Tries all four option places and skips the empty ones, so a page with two options gives two
    // titles.
    static std::vector<std::string> titles(GUIUserPage const& page) {
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i)
            if (auto const& item = page.getItem(i)) out.push_back(item->getTitle());
        return out;
    }
    static std::vector<std::string> texts(GUIWidget* root) {
        std::vector<std::string> out;
        for (auto* label : all<GUILabel>(root)) out.push_back(label->getString());
        return out;
    }
};

TEST_F(HeroPagesTest, TheDollLaysOutItsCellsAndTheHandsFollowATwoHandedItem) {
    auto view = loadedView(false, false);
    ASSERT_EQ(view->getCells().size(), 27u);
    HeroSlotCell* right = cell(*view, "rightHand");
    HeroSlotCell* left = cell(*view, "leftHand", 1);
    HeroSlotCell* dual = cell(*view, "leftHand", 7);
    ASSERT_TRUE(right && left && dual);
    EXPECT_EQ(dual->getCellType(), HeroSlotCell::CellLong);
    // The hands row reads right hand, left hand, two hands.
    GUIFrame* hands = right->getParentFrame();
    ASSERT_EQ(hands->getWidgets().size(), 3u);
    EXPECT_EQ(hands->getWidgets()[0].get(), right);
    EXPECT_EQ(hands->getWidgets()[1].get(), left);
    EXPECT_EQ(hands->getWidgets()[2].get(), dual);
    EXPECT_FALSE(dual->getIsVisible());

    // Both groups span the doll: their top rows end level, at its top.
    int const leftTop = topInView(*cell(*view, "ring1"), *view);
    int const rightTop = topInView(*cell(*view, "ear1"), *view);
    EXPECT_EQ(leftTop, rightTop);
    // With the origin at the bottom, the doll's top edge is its height; one unit is allowed for
    // rounding when the rows are spread.
    EXPECT_NEAR(leftTop, view->getHeight(), 1);

    // The item is both of slot 7 and placed in the slots, that is, worn; refresh then swaps the
    // two single cells for the long one.
    setBag({object(
        {{"id", "sword"}, {"itemTplId", 1}, {"slot", 7}, {"place", object({{"slots", 1}})}})});
    view->refresh();
    EXPECT_TRUE(dual->getIsVisible());
    EXPECT_FALSE(left->getIsVisible());
    EXPECT_FALSE(right->getIsVisible());
    // Emptying the bag checks the way back, so the swap is not a one-way change.
    setBag({});
    view->refresh();
    EXPECT_FALSE(dual->getIsVisible());
    EXPECT_TRUE(left->getIsVisible() && right->getIsVisible());
    view->unload();
}

TEST_F(HeroPagesTest, TheRingShowsWhileMarriedAndFetchesASpouseNotShownOpposite) {
    auto view = loadedView(false, false);
    EXPECT_FALSE(view->getRingButton()->getIsVisible());
    // The marriage is written into the user directly, so the button appears only once the view is
    // refreshed.
    user().married = BaseUser(object({{"nick", "Марья"}}));
    view->refresh();
    EXPECT_TRUE(view->getRingButton()->getIsVisible());
    markCommands();
    view->onWidgetAction(view->getRingButton().get(), 0, EvtWidgetPush, {});
    auto sent = commandsAfterEnter(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), "getUserFullPubData");
    EXPECT_EQ(static_cast<std::string>(sent[0]["nick"]), "Марья");
    view->unload();

    // The other pane shows a player married to us: his ring fetches nothing.
    user().nick = "Иван";
    user().extUser =
        UserFullPubData(object({{"nick", "Марья"}, {"married", object({{"nick", "Иван"}})}}));
    auto other = loadedView(true, true);
    EXPECT_TRUE(other->getRingButton()->getIsVisible());
    markCommands();
    other->onWidgetAction(other->getRingButton().get(), 0, EvtWidgetPush, {});
    // A command would arrive late or not at all, so the test has to wait before it can claim that
    // none was sent.
    EXPECT_TRUE(commandsAfterAWhile().empty());
    // Our own pane's spouse is the player opposite: nothing either.
    auto ownPane = loadedView(false, true);
    ownPane->onWidgetAction(ownPane->getRingButton().get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(commandsAfterAWhile().empty());
    other->unload();
    ownPane->unload();
}

TEST_F(HeroPagesTest, AnotherPlayersBuffsLeaveOutThoseUnderASecond) {
    // The expiry times are set against the network clock, the one the buffs are measured by, so
    // the half second left does not depend on the local time.
    double const now = Morvik::Network::Default::getTime();
    auto buff = [](int id, double expire) {
        return object({{"id", id}, {"itemTplId", 1}, {"expireTime", expire}});
    };
    user().extUser = UserFullPubData(object(
        {{"nick", "Гость"},
         {"buffs",
          object({{"1", buff(1, 0)}, {"2", buff(2, now + 0.5)}, {"3", buff(3, now + 100)}})}}));
    auto view = loadedView(true, false);
    ASSERT_TRUE(view->getBuffFrame());
    std::vector<int> shown;
    for (auto const& [key, data] : view->getBuffFrame()->getBuffs()) shown.push_back(data.getId());
    // Sorted so that the check does not depend on the order in which the frame keeps its buffs.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{1, 3}));
    view->unload();
    EXPECT_FALSE(loadedView(false, false)->getBuffFrame()) << "the own doll has no strip";
}

TEST_F(HeroPagesTest, TheStatisticsTableSplitsItsWidthAndComparesThePanes) {
    // We have 5 in "str" and no "agi"; the other player has 3 and 2. That covers one skill present
    // on both sides and one present only opposite.
    World::sharedInstance().user().setSkills(AmfMap<double>(object({{"str", 5.0}})));
    user().extUser = UserFullPubData(object({{"skills", object({{"str", 3.0}, {"agi", 2.0}})}}));
    auto stats = GUIHeroStats::heroStats(false, false);
    // The difference between outer and client width is the frame's share, so adding it gives a
    // client width of exactly 401. This odd width shows the rounding: three quarters is 300.75 and
    // one quarter 100.25, and both are cut down, to 300 and 100.
    stats->refresh(401 + stats->getWidth() - stats->getClientWidth(), 300);
    ASSERT_EQ(stats->getClientWidth(), 401);
    auto* table = first<StatsViewImmutable>(stats.get());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getColumnSizes(), (std::vector<unsigned>{300, 100}));

    auto compared = GUIHeroStats::heroStats(false, true);
    compared->refresh(400, 300);
    auto const shown = texts(compared.get());
    // The bracket holds our value minus the other's: 5 - 3 gives +2, and 0 - 2 gives -2. The
    // second row shows that a skill only the other player has is still listed, with our value as
    // 0.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "5(+2)"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "0(-2)"), shown.end());
}

TEST_F(HeroPagesTest, TakingOffIsRefusedInABattleAndSentOnlyOnTakeOff) {
    // Declared before the page, so it is destroyed after it; the page holds only a pointer to its
    // host.
    HeroHost host;
    auto page = GUIUserPage::userPage(&host, false, false);
    page->setWidthAndHeight(900, 700);
    // If this early call took effect, the page would open on the statistics and the recorded mode
    // would end in true instead of false.
    page->setStatMode(true); // before the first load: nothing
    page->load();
    EXPECT_EQ(titles(*page),
              (std::vector<std::string>{"Экипировка", "Характеристики", "Снять все", "Комплекты"}));
    EXPECT_EQ(page->getSwitcher()->getCurrentPage(), page->getInfoPage());
    EXPECT_EQ(host.modes.back(), std::make_tuple(1, true, false));

    // Set before the refused push, so the single command expected at the end also shows that
    // neither the refusal nor "Оставить" sent one.
    markCommands();
    // The battle is checked before the question is asked: the alert has a single button to close
    // it and no way to go on.
    FightModel::shared()->setStarted(true);
    page->onWidgetAction(page->getItem(2).get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts.back().title, "Персонаж");
    EXPECT_EQ(screen->alerts.back().text, "Невозможно выполнить данное действие, находясь в бою");
    ASSERT_EQ(screen->alerts.back().buttons.size(), 1u);
    EXPECT_EQ(screen->alerts.back().buttons.front().getTitle(), "Закрыть");

    FightModel::shared()->setStarted(false);
    page->onWidgetAction(page->getItem(2).get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(screen->alerts.size(), 2u);
    EXPECT_EQ(screen->alerts.back().text, "Вы уверены, что хотите снять вещи?");
    EXPECT_EQ(screen->button("Снять").getColor(), "Red");
    EXPECT_EQ(screen->button("Оставить").getColor(), "Green");
    // Tag 0 carries no action, so passing it to the main GUI below does nothing.
    EXPECT_EQ(screen->button("Оставить").getTag(), 0);
    // The main GUI, the alert's delegate, runs the pushed button's tag.
    gui->onWidgetAction(nullptr, screen->button("Оставить").getTag(), EvtWidgetAction, {});
    EXPECT_TRUE(commandsAfterAWhile().empty());
    // The tag is read from the recorded button instead of being written as a number, so the test
    // follows whatever tag the page registered for its action.
    gui->onWidgetAction(nullptr, screen->button("Снять").getTag(), EvtWidgetAction, {});
    auto sent = commandsAfterEnter(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), "undress");
    EXPECT_EQ(static_cast<std::string>(sent[0]["place"]), "slots");

    // The same call that was ignored before the load now changes both the page and the selected
    // option, which have to stay in step.
    page->setStatMode(true);
    EXPECT_EQ(page->getSwitcher()->getCurrentPage(), page->getStatsPage());
    EXPECT_EQ(page->getOptions()->getSelectedItem(), page->getItem(1));
    page->unload();
}

TEST_F(HeroPagesTest, TheSetsEnterThePresetsAndAReloadStartsOnTheEquipment) {
    // The main GUI's character window this time.
    struct WithPersWindow : RecordingWindows {
        std::shared_ptr<GUIPersWindow> getPersWindow() const override { return pers; }
        void setPresetsMode(bool on, std::string const& place) override {
            if (pers) pers->setPresetsMode(on, place);
        }
        std::shared_ptr<GUIPersWindow> pers;
    };
    auto port = std::make_shared<WithPersWindow>();
    port->pers = gui->getPersWindow();
    auto const& pers = port->pers;
    ASSERT_TRUE(pers);
    // Installed before the page is built, so that the page's push on the sets reaches the real
    // character window through this port.
    WindowsScreenPort::install(port);
    auto page = GUIUserPage::userPage(nullptr, false, false);
    page->setWidthAndHeight(900, 700);
    page->load();
    // The sets option is selected but has no page of its own: the equipment stays in view while
    // the window is in its presets mode.
    page->onWidgetAction(page->getItem(3).get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(pers->getPresetsMode());
    EXPECT_EQ(page->getOptions()->getSelectedItem(), page->getItem(3));
    EXPECT_EQ(page->getSwitcher()->getCurrentPage(), page->getInfoPage());
    page->unload();
    // The option chosen before the unload must not survive it; otherwise the page would come back
    // with the sets marked over plain equipment.
    page->load();
    EXPECT_EQ(page->getOptions()->getSelectedItem(), page->getItem(0));
    EXPECT_EQ(page->getSwitcher()->getCurrentPage(), page->getInfoPage());

    // Enters the presets again, so that the next push has a mode to leave.
    page->onWidgetAction(page->getItem(3).get(), 0, EvtWidgetPush, {});
    page->onWidgetAction(page->getItem(1).get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(pers->getPresetsMode()) << "the statistics leave the presets";
    EXPECT_EQ(page->getSwitcher()->getCurrentPage(), page->getStatsPage());
    page->unload();
}

TEST_F(HeroPagesTest, ComparisonPanesListTwoOptionsAndAnnounceTheirPages) {
    testing_support::HeardEvents heard({372});
    std::vector<std::string> announced;
    // Turns each payload into one short string. The default "?" for the page makes an event
    // without that key show up in the failed comparison instead of passing unnoticed.
    auto record = [&] {
        heard.drain();
        for (auto const& payload : heard.payloads)
            announced.push_back(getEventData<std::string>(payload, "page", "?") +
                                (getEventData<bool>(payload, "stats", false) ? " stats" : " info") +
                                (getEventData<bool>(payload, "ext", false) ? " ext" : " own"));
    };
    // The first pair is another player's page on its own: it has the two short options but is no
    // comparison, so it must stay silent. The other two are the own and the opposite pane.
    for (auto [ext, compare] :
         {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        SCOPED_TRACE(std::to_string(ext) + std::to_string(compare));
        announced.clear();
        auto page = GUIUserPage::userPage(nullptr, ext, compare);
        page->setWidthAndHeight(900, 700);
        page->load();
        EXPECT_EQ(titles(*page), (std::vector<std::string>{"Экипировка", "Характеристики"}));
        page->onWidgetAction(page->getItem(1).get(), 0, EvtWidgetPush, {});
        // One collection after the push picks up both events in order: the equipment page
        // announced by the load, then the statistics announced by the push.
        record();
        std::string const side = ext ? " ext" : " own";
        if (compare)
            EXPECT_EQ(announced,
                      (std::vector<std::string>{"user info" + side, "user stats" + side}));
        else
            EXPECT_TRUE(announced.empty());
        page->unload();
    }
}

} // namespace
