// The location's attack panel: opened over a tapped player it sends
// "attackUser" on every push and stays open, flies to the bottom centre as
// it opens, shows nothing in the fight state; and the attack checks the
// attack dialog applies.
#include "location/LocationTestSupport.h"

#include "battle/FightModel.h"
#include "fight/gui/location/GUIAttackPanel.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/BaseUser.h"
#include "platform/render/RenderTexture.h"

namespace {

using namespace locationtest;

// Opens the attack panel through the main GUI, as a tap on a player would, and then works on the
// instance found in the GUI's slot. Pushes are handed to the panel's handler, and their effect is
// read from the commands sent or from the panel's state. The static attack checks depend instead
// on the World user and the shared FightModel, which the tests set before each check.
class AttackPanelTest : public LocationTest {
protected:
    GUIAttackPanel& panel() {
        // The slot is looked up on each call, so no reference is kept between steps. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        auto* found = dynamic_cast<GUIAttackPanel*>(slots().attackPanel.get());
        EXPECT_NE(found, nullptr);
        return *found;
    }
    void push(GUIWidget* sender, int tag) {
        panel().onWidgetAction(sender, tag, EvtWidgetPush, {});
    }
    BaseUser const bob{object({{"id", 7}, {"nick", "bob"}})};
};

TEST_F(AttackPanelTest, APushSendsAttackUserEveryTimeAndThePanelStaysOpen) {
    gui->showAttackPanel(bob, {100, 600}, {40, 40});
    ASSERT_TRUE(panel().isOpen());
    // bob is const and his record has no online field, so the flag must have been set on the user
    // the panel holds.
    EXPECT_TRUE(panel().getShownUser().get<"online">()) << "shown online";
    // Takes away what was sent up to now, so that the two commands counted below can only come
    // from the pushes.
    commands();
    push(panel().getAttackButton().get(), GUIAttackPanel::kAttackTag);
    push(panel().getAttackButton().get(), GUIAttackPanel::kAttackTag);
    auto const sent = commands(2);
    ASSERT_EQ(sent.size(), 2u);
    for (auto const& command : sent) {
        EXPECT_EQ(cmd(command), "attackUser");
        EXPECT_EQ(static_cast<std::string>(command["nick"]), "bob");
    }
    EXPECT_TRUE(panel().isOpen());
}

TEST_F(AttackPanelTest, ThePanelFliesFromTheTapToTheBottomCentreAsItFadesIn) {
    gui->showAttackPanel(bob, {100, 600}, {40, 40});
    engine::Point const target = panel().getTargetPoint();
    // The target is the place to land, 512 across, with its height given by the bottom panel the
    // attack panel must sit above.
    EXPECT_EQ(target.x, 512);
    EXPECT_EQ(target.y, gui->getBottomPanelHeight(true, true));
    auto const& surface = panel().getSurface();
    ASSERT_TRUE(surface && surface->getSprite()) << "opening draws through the surface";
    // Half way: x is 100 + (512 - 100) * 0.5 = 306, the opacity is 255 * 0.5 cut down to 127, and
    // the scale is 0.5. The y is cut to an integer in the same way.
    panel().updateEffect(0.5f);
    EXPECT_EQ(panel().getX(), 306);
    EXPECT_EQ(panel().getY(), int(600 + (target.y - 600) * 0.5f));
    EXPECT_EQ(panel().getAnchor(), AnchorCenterX | AnchorBottom);
    EXPECT_EQ(surface->getSprite()->getOpacity(), 127);
    EXPECT_FLOAT_EQ(surface->getScaleX(), 0.5f);
    panel().updateEffect(1);
    EXPECT_EQ(panel().getX(), 512);
    EXPECT_EQ(panel().getY(), int(target.y));
}

TEST_F(AttackPanelTest, InTheFightStateNoPanelOpens) {
    gui->setState(MainGUI::StateFight);
    // The change of state has to be worked through before the panel is asked for, or the check
    // could run against the old state.
    drain();
    gui->showAttackPanel(bob, {100, 600}, {40, 40});
    EXPECT_FALSE(panel().isOpen());
    commands();
    gui->setState(MainGUI::StateNormal);
    drain();
}

TEST_F(AttackPanelTest, TheUserLineOpensTheUserMenuUntilItsPopupCloses) {
    gui->showAttackPanel(bob, {100, 600}, {40, 40});
    push(panel().getUserLine().get(), 0);
    ASSERT_NE(panel().getUserMenu(), nullptr);
    EXPECT_EQ(panel().getUserLine()->getVisualState(), GUIChatUser::Selected);
    // The menu is not closed directly: closing the panel has to take it down too.
    panel().close();
    EXPECT_EQ(panel().getUserMenu(), nullptr);
}

TEST_F(AttackPanelTest, AttackChecks) {
    UserVO& me = World::sharedInstance().user();
    // Levels 3 and 4 pin the limit from both sides. "himself" is recognised by the nick alone, and
    // an empty nick passes even at level 1 and in a fight, so those rules are applied only when
    // there is a target.
    struct Case {
        char const* what;
        int level;
        bool inFight;
        char const* nick;
        bool canAssault;
    } const cases[] = {
        {"level 3", 3, false, "bob", false},         {"level 4", 4, false, "bob", true},
        {"in a fight", 10, true, "bob", false},      {"himself", 10, false, "me", false},
        {"no target at level 1", 1, true, "", true},
    };
    for (auto const& c : cases) {
        me.setLevel(c.level);
        FightModel::shared()->setStarted(c.inFight);
        BaseUser const target(object({{"nick", c.nick}}));
        EXPECT_EQ(GUIAttackPanel::canAssaults(&target), c.canAssault) << c.what;
    }
    // The last case leaves the fight started in the shared model; this takes it off before the
    // checks below and for the tests that follow.
    FightModel::shared()->clear();
    EXPECT_FALSE(GUIAttackPanel::canClanAttack(nullptr));
    EXPECT_FALSE(GUIAttackPanel::canClanAttack(&bob)) << "no clan";

    EXPECT_TRUE(GUIAttackPanel::canAttackOnArea());
    // The player's area decides: area 2 has a template that forbids assaults, while area 3 has
    // none and is refused as well.
    me.setArea(2);
    EXPECT_FALSE(GUIAttackPanel::canAttackOnArea()) << "noAssaults";
    me.setArea(3);
    EXPECT_FALSE(GUIAttackPanel::canAttackOnArea()) << "no template";
}

} // namespace
