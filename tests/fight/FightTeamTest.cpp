// A side's panel: its fighters listed in the side's order with the dragon's
// and owned fighters' rows narrower, the counts line, dead fighters hidden
// or shown, the nick filter, and every change of a frame costing one
// rebuild on the next.
#include "fight/FightScreensTestSupport.h"

#include "battle/BattleEvents.h"
#include "fight/gui/GUIFightTeam.h"
#include "fight/gui/GUIFightTopControls.h"
#include "fight/gui/GUITeamUser.h"
#include "fight/gui/TeamUsersProvider.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "templates/BotTpl.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace fightgui_test;

// Sent on the model by makePanel() and by the tests to make the panels take up the current fight
// state again.
constexpr Evt EvtFightStateApplied = static_cast<Evt>(73);

// Fixture for a side's panel. Tests put fighters into the model, name the player's own with
// controlled(), then call makePanel(); the helpers below it read the panel and need it to exist.
// Changes reach the list in two steps, an event that marks it dirty and a frame that rebuilds it,
// so tests choose when to run frames().
class FightTeamTest : public FightScreensTest {
protected:
    void SetUp() override {
        FightScreensTest::SetUp();
        if (IsSkipped()) return;
        // Template 8 gives a title to the bot fighter that has no nick of its own.
        World::sharedInstance().setBotTpls(
            AmfLongMap<BotTpl>(object({{"8", object({{"id", 8}, {"title", "WOLF"}})}})));
        // Differs on purpose from the nick in the player's fighter record, so the filter test can
        // tell which of the two is searched.
        World::sharedInstance().user().setNick("HERO");
        model().setStarted(true);
    }
    void TearDown() override {
        // The scene holds the panel too, so it is taken off there before the base fixture tears
        // down. It is null when a test never made one.
        if (panel) scene->removeChild(panel);
        panel.reset();
        // The nick and the saved choice belong to the shared World's user and not to the panel. A
        // choice left on would break the next test that expects the dead to start hidden.
        World::sharedInstance().user().setNick("");
        World::sharedInstance().user().saveShowDeads(false, "my");
        FightScreensTest::TearDown();
    }
    // The "my" panel on the scene, after a fight state.
    GUIFightTeam& makePanel() {
        panel = GUIFightTeam::fightTeam("my", 0, 0, 1300);
        panel->setWidthAndHeight(500, 1300);
        scene->addChild(panel);
        model().dispatchEvent(EvtFightStateApplied, {});
        // Lets the rebuild asked for by the fight state finish, so tests start from a clean dirty
        // flag and a steady refresh count.
        frames(2);
        return *panel;
    }
    TeamUsersProvider& provider() { return *panel->getUsersFrame()->getProvider(); }
    std::string counts() { return panel->getUsersFrame()->getCountsLabel()->getString(); }
    // The rows the list shows: fighter id and row width, top first.
    std::vector<std::pair<int, int>> rows() {
        std::vector<GUITeamUser*> shown;
        for (auto const& child : panel->getUsersFrame()->getList()->getItemFrame()->getWidgets())
            if (auto* row = dynamic_cast<GUITeamUser*>(child.get()); row && !row->getIsHidden())
                shown.push_back(row);
        // The vertical axis points up, so the row with the greatest bottom is the top one.
        std::sort(shown.begin(), shown.end(),
                  [](auto* a, auto* b) { return a->getBottom() > b->getBottom(); });
        std::vector<std::pair<int, int>> out;
        for (auto* row : shown) out.emplace_back(row->getFighterId(), row->getWidth());
        return out;
    }

    std::shared_ptr<GUIFightTeam> panel;
};

TEST_F(FightTeamTest, TheMySideListsThePlayerHisDragonHisOwnThenOthers) {
    fighter(object({{"id", 2}, {"team", 1}, {"nick", "ALLY"}}));
    fighter(object({{"id", 3}, {"team", 1}, {"nick", "PET"}, {"ownerId", 5}}));
    auto self = fighter(object({{"id", 5}, {"team", 1}, {"nick", "me"}, {"summonedDragonId", 9}}));
    fighter(object({{"id", 7}, {"team", 2}, {"nick", "ORC"}}));
    fighter(object({{"id", 9}, {"team", 1}, {"nick", "DRAKE"}, {"bot", 1}, {"dragon", 1}}));
    fighter(object({{"id", 11}, {"team", 1}, {"bot", 1}, {"botTplId", 8}}));
    controlled(self);
    makePanel();
    // Fighter 5 is the player, 9 his summoned dragon and 3 is owned by him; 2 and 11 follow as the
    // others. Fighter 7 is on team 2 and left out. The ids are not in ascending order here, so a
    // plain sort by id would fail.
    EXPECT_EQ(provider().getItems(), (std::vector<int>{5, 9, 3, 2, 11}));
    // The guard turns an empty list into a failed expectation below instead of a call to front()
    // on an empty vector.
    int const full = rows().empty() ? 0 : rows().front().second;
    EXPECT_GT(full, 0);
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{
                          {5, full}, {9, full - 32}, {3, full - 32}, {2, full}, {11, full}}))
        << "the dragon's and owned rows are narrower";

    struct Case {
        char const* filter;
        std::vector<int> ids;
    };
    // The match is case sensitive, as "al" finds nobody. WOL finds fighter 11 by its template's
    // title, and HER finds the player by the user's nick although his record says "me".
    for (Case const& c : {Case{"AL", {2}}, Case{"al", {}}, Case{"WOL", {11}}, Case{"HER", {5}}}) {
        panel->getSearchField()->setString(c.filter);
        // The filter is applied by the return event, not by the text changing. The items are right
        // at once, without a frame in between.
        panel->onWidgetAction(panel->getSearchField().get(), 0, EvtTextEditReturn, {});
        EXPECT_EQ(provider().getItems(), c.ids) << c.filter;
    }
    panel->onWidgetAction(panel->getClearButton().get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(panel->getSearchField()->getWString().empty());
    EXPECT_EQ(provider().getFilter(), "");
    EXPECT_EQ(provider().getItems().size(), 5u);
}

TEST_F(FightTeamTest, ADeathWithTheDeadHiddenShowsInTheNextFrameWithOneRebuild) {
    auto self = fighter(object({{"id", 1}, {"team", 1}}));
    auto ally = fighter(object({{"id", 2}, {"team", 1}}));
    fighter(object({{"id", 3}, {"team", 1}}));
    fighter(object({{"id", 4}, {"team", 2}}));
    controlled(self);
    makePanel();
    EXPECT_EQ(counts(), "Живых:3/Мертвых:0");
    EXPECT_FALSE(panel->getUsersFrame()->getShowDead());
    // Building the panel has already cost some rebuilds, so later counts are taken relative to
    // this one.
    int const before = provider().getRefreshCount();

    ally->setDead(1);
    EXPECT_EQ(provider().getRefreshCount(), before) << "no rebuild inside the event";
    // The counts line follows the event directly, while the list waits for the next frame.
    EXPECT_EQ(counts(), "Живых:2/Мертвых:1");
    frames(1);
    EXPECT_EQ(provider().getRefreshCount(), before + 1);
    EXPECT_EQ(provider().getItems(), (std::vector<int>{1, 3}));
    frames(2);
    EXPECT_EQ(provider().getRefreshCount(), before + 1);

    // Ten changes within a frame: one rebuild.
    for (int i = 0; i < 10; ++i) {
        model().dispatchEvent(EvtFightUserAdded, {{"persId", 3}});
        // Sent on the fighter itself, since the panel listens to its fighters as well as to the
        // model. The loop makes twenty events in all, still worth a single rebuild.
        ally->dispatchEvent(EvtFighterDeathChanged, {{"persId", 2}});
    }
    frames(1);
    EXPECT_EQ(provider().getRefreshCount(), before + 2);

    panel->getUsersFrame()->setShowDeadBoxChecked(true);
    EXPECT_TRUE(panel->getUsersFrame()->getShowDead());
    frames(1);
    EXPECT_EQ(provider().getItems(), (std::vector<int>{1, 2, 3}));
}

TEST_F(FightTeamTest, TheShowDeadChoiceSurvivesTheNextFightState) {
    auto self = fighter(object({{"id", 1}, {"team", 1}}));
    controlled(self);
    makePanel();
    panel->getUsersFrame()->setShowDeadBoxChecked(true);
    model().dispatchEvent(EvtFightStateApplied, {});
    // The panel, its check box and the provider each report the choice, and all three must agree
    // after the state is applied.
    EXPECT_TRUE(panel->getUsersFrame()->getShowDead()) << "mended: the saved choice is kept";
    EXPECT_TRUE(panel->getUsersFrame()->getShowDeadBoxChecked());
    EXPECT_TRUE(provider().getShowDead());
}

TEST_F(FightTeamTest, TheMySidesTopMarginMakesRoomForTheDragonPanel) {
    auto self = fighter(object({{"id", 1}, {"team", 1}}));
    controlled(self);
    makePanel();
    EXPECT_EQ(panel->getClientTop(), 0);
    World::sharedInstance().user().getDragonVO()->setArticle(8);
    // The margin is worked out when a fight state is applied, so each change of the dragon's
    // article is followed by this event.
    model().dispatchEvent(EvtFightStateApplied, {});
    EXPECT_EQ(panel->getClientTop(), 20) << "the player has a dragon";
    auto opp = GUIFightTeam::fightTeam("opp", 7, 0, 600);
    model().dispatchEvent(EvtFightStateApplied, {});
    EXPECT_EQ(opp->getClientTop(), 7) << "only the my side";
    // Also leaves the shared user without a dragon for later tests, as TearDown does not reset the
    // article.
    World::sharedInstance().user().getDragonVO()->setArticle(0);
    model().dispatchEvent(EvtFightStateApplied, {});
    EXPECT_EQ(panel->getClientTop(), 0);
}

TEST_F(FightTeamTest, FightersComingAndGoingOutsideTheBattleAreLeftToTheNextList) {
    auto self = fighter(object({{"id", 1}, {"team", 1}}));
    controlled(self);
    makePanel();
    EXPECT_EQ(counts(), "Живых:1/Мертвых:0");
    model().setFinished(true);
    auto late = fighter(object({{"id", 6}, {"team", 1}}));
    // The flag is read before any frame runs, because a frame would rebuild the list and hide that
    // it had been marked.
    EXPECT_FALSE(panel->getUsersFrame()->getDirty()) << "a join outside the battle is ignored";
    late->setDead(1);
    EXPECT_FALSE(panel->getUsersFrame()->getDirty()) << "not listened to";

    // Back in battle, so the two events below are turned down for their missing or unknown id and
    // not for the state of the fight.
    model().setFinished(false);
    model().dispatchEvent(EvtFightUserAdded, {});
    model().dispatchEvent(EvtFightUserAdded, {{"persId", 99}});
    EXPECT_FALSE(panel->getUsersFrame()->getDirty()) << "no or an unknown id";
    model().getUsers().removeUser(1);
    EXPECT_TRUE(panel->getUsersFrame()->getDirty());
    frames(1);
    EXPECT_TRUE(provider().getItems().empty()) << "without the player's fighter, nothing";
}

} // namespace
