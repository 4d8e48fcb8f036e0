// The fighter controls and their buttons: hints and the tutorial pointer,
// the stands' source ids, which buttons show and are usable while shown,
// hidden or stunned, the bars and the gained mana and rage, the cost of a
// spell, and the summon and dragon-form buttons' own checks.
#include "fight/FightControlsTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/text/Markup.h"
#include "battle/effects/FightEffects.h"
#include "expressions/ExpressionTree.h"
#include "gui/controls/GUIActionPointsBar.h"
#include "fight/gui/GUIFightStands.h"
#include "fight/gui/controls/GUIDragonButtons.h"
#include "fight/gui/controls/GUIFightAttackButton.h"
#include "fight/gui/controls/GUIFighterControls.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/pages/GUIDragonAvatar.h"
#include "templates/DragonTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/ProgressionTemplates.h"

#include <gtest/gtest.h>

namespace {

using namespace fightcontrols_test;

// Builds one node of an expression tree in its AMF form: the function name goes under "func" and
// the arguments under "a.0", "a.1" and so on, in the order given. Arguments may be nodes
// themselves, so calls nest: fn("value.const", {0.0}) is a map holding "func" and "a.0".
core::Amf fn(std::string const& name, std::initializer_list<core::Amf> args = {}) {
    core::Amf::Map keyed{{"func", core::Amf(name)}};
    int index = 0;
    for (core::Amf const& a : args) keyed.emplace("a." + std::to_string(index++), a);
    return core::Amf(keyed);
}

// Fixture for the control tests. The stand and level tables go into the one shared World, where
// several tests replace them again, while the fighter and the fight model come from the base
// fixture. Controls are built by each test after this data is in place.
class FighterControlsTest : public FightControlsTest {
protected:
    void SetUp() override {
        FightControlsTest::SetUp();
        // A skip inside the base set-up returns only from that function, so without this check the
        // lines below would run on a fixture that was never finished.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // One stand of each type. The buttons are not ordered by type: index 0 (defend) takes type
        // 2, index 1 (attack) type 1 and index 2 (magic) type 3. The bonus "{b}" contains markup
        // braces so the hint test can tell raw text from escaped text.
        world.setFightStands(AmfLongMap<FightStand>(object({
            {"21", object({{"id", 21}, {"type", 1}, {"bonus", "+5"}})},
            {"22", object({{"id", 22}, {"type", 2}, {"bonus", "{b}"}})},
            {"23", object({{"id", 23}, {"type", 3}})},
        })));
        // The price of 50 is what the rage tests reckon with: 20 rage fills the bar to 40, and the
        // dragon-form switch needs at least 50.
        world.setLevels(AmfLongMap<Level>(object(
            {{"1",
              object({{"level", 1}, {"dragonformPrice", 50}, {"dragonformActionPoints", 4}})}})));
        self->setLevel(1);
    }
    // googletest calls this even when SetUp skipped the test, so nothing here may depend on the
    // world data or the fighter's level set above.
    void TearDown() override {
        Model::sharedInstance()->clear();
        FightControlsTest::TearDown();
    }

    // The cast to a reference throws std::bad_cast when the button is of another class, which
    // fails the test at the call. The reference owns nothing, so the control has to stay alive
    // while it is used.
    static GUIPersAttackButton& pers(GUIFightBaseControl& control, int index) {
        return dynamic_cast<GUIPersAttackButton&>(*control.getAttackButton(index));
    }
    // Adds or drops effect 77; both branches must name the same id or the stun would stay on. Only
    // the effect list is changed here, so a test still has to dispatch EvtFightOwnStun or call
    // show() before the control's buttons follow.
    static void stun(FightUserVO& user, bool on) {
        if (on)
            user.getFightEffects().addEffect(object({{"id", 77}, {"type", "stuns"}}));
        else
            user.getFightEffects().dropEffect(
                *BaseEvent::construct(object({{"id", 77}}), BaseEvent::Type{61}));
    }
    // Which of the control's buttons are visible and usable, in order:
    // attack buttons 1 to 3, then the turn frame ("v" visible, "e" enabled).
    static std::string states(GUIFightBaseControl& control) {
        // Three pairs, each followed by a space, then one mark for the turn frame: "ve ve ve -" is
        // three usable buttons and no turn frame. Each flag is the button's own, so a button can
        // read "v" while the control around it is hidden.
        std::string out;
        for (int i = 0; i < 3; ++i) {
            auto const& b = control.getAttackButton(i);
            out +=
                std::string(b->getIsVisible() ? "v" : "-") + (b->getIsEnabled() ? "e" : "-") + " ";
        }
        return out + (control.getTurnFrame()->getIsVisible() ? "T" : "-");
    }
};

TEST_F(FighterControlsTest, HintsSitWhereTheirPositionSaysAndFillTheLongPressText) {
    auto none = GUIFightTurnButton::fightTurnButton(GUIFightAttackButton::HintNone);
    EXPECT_FALSE(none->getHintFrame());
    // With HintNone there is no frame to hide, so the call has to cope with its absence. The
    // long-press text does not depend on the frame and is still filled.
    none->setHintsVisible(false);
    EXPECT_EQ(getEventData<std::string>(none->getAltData(), "text", ""), "Завершить ход");

    auto top = GUIFightTurnButton::fightTurnButton(GUIFightAttackButton::HintTop);
    EXPECT_EQ(top->getModuleName(), "pers_endturn");
    ASSERT_TRUE(top->getHintFrame());
    EXPECT_TRUE(top->getTitleLabel()->getIsVisible());
    EXPECT_FALSE(top->getTextLabel()->getIsVisible()) << "an empty second line stays hidden";
    // Both lines reach the long-press text joined by a line break, so "A" and "B" become "A\nB".
    top->setHintText("A", "B");
    EXPECT_EQ(getEventData<std::string>(top->getAltData(), "text", ""), "A\nB");
    EXPECT_EQ(top->getHintFrame()->getAnchor(), 33);
    top->setHintsVisible(false);
    EXPECT_FALSE(top->getHintFrame()->getIsVisible());

    top->showPointer(true);
    auto const first = top->getPointer();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getDirection(), ActionPointer::Down);
    // Showing and hiding may each be repeated: a second show keeps the same pointer object, and a
    // second hide finds nothing left to remove.
    top->showPointer(true);
    EXPECT_EQ(top->getPointer(), first) << "one pointer at most";
    top->showPointer(false);
    top->showPointer(false);
    EXPECT_FALSE(top->getPointer());
}

TEST_F(FighterControlsTest, StandButtonsTakeTheirArtNamesAndAnEscapedBonus) {
    auto control = GUIFightPersControl::fightPersControl(600, 260);
    struct Case {
        int index;
        char const* module;
        char const* image;
    };
    // The button's index alone fixes its module name and picture; the order is defend, attack,
    // magic.
    for (Case const c : {Case{0, "pers_defend", "static/data/gui/fight/buttons/btn_defend.png"},
                         Case{1, "pers_attack", "static/data/gui/fight/buttons/btn_attack.png"},
                         Case{2, "pers_magic", "static/data/gui/fight/buttons/btn_magic.png"}}) {
        EXPECT_EQ(pers(*control, c.index).getModuleName(), c.module);
        EXPECT_EQ(pers(*control, c.index).getImageName(), c.image);
    }
    EXPECT_EQ(pers(*control, 0).getTextLabel()->getString(), "{b}") << "shown as written";
    // The label shows plain text but the long-press text is read as markup, so the bonus is
    // escaped there and the braces survive as characters. The title and the bonus are joined by a
    // line break.
    EXPECT_EQ(getEventData<std::string>(pers(*control, 0).getAltData(), "text", ""),
              "УДАР\n" + Utils::escapeMarkup("{b}"));
    // Wide: left, above, right; the switch has no hint.
    EXPECT_EQ(pers(*control, 1).getHintPosition(), GUIFightAttackButton::HintTop);
    EXPECT_EQ(pers(*control, 2).getHintPosition(), GUIFightAttackButton::HintRight);
    ASSERT_TRUE(control->getDFSwitcher());
    EXPECT_FALSE(control->getDFSwitcher()->getHintFrame());

    // A size of 0 by 0 gives the compact layout: every hint moves to the left, and the switch,
    // which has none in the wide layout, gets one too.
    auto compact = GUIFightPersControl::fightPersControl(0, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pers(*compact, i).getHintPosition(), GUIFightAttackButton::HintLeft);
    EXPECT_EQ(compact->getDFSwitcher()->getHintPosition(), GUIFightAttackButton::HintLeft);

    // The title carries a markup sequence on purpose. As with the stand bonus, the label must show
    // it literally and the long-press text must hold the escaped form.
    World::sharedInstance().setDragonAttacks(AmfLongMap<DragonAttack>(
        object({{"12", object({{"id", 12}, {"title", "Укус{sys 1, red}"}})}})));
    auto dragon = GUIFightDragonControl::fightDragonControl(600, 260);
    EXPECT_EQ(getEventData<std::string>(dragon->getAttackButton(1)->getAltData(), "text", ""),
              Utils::escapeMarkup("Укус{sys 1, red}"));
    EXPECT_EQ(dragon->getAttackButton(1)->getTitleLabel()->getString(), "Укус{sys 1, red}");
    EXPECT_FALSE(dragon->getDFSwitcher());
    EXPECT_FALSE(dragon->getDragonButon());
    EXPECT_EQ(dragon->getAttackButton(1)->getModuleName(), "dragon_bite");
    EXPECT_EQ(dragon->getAttackButton(1)->getSrcId(), 12);
}

TEST_F(FighterControlsTest, NextStandsGiveEachStandTheLastKeyNamingIt) {
    auto control = GUIFightPersControl::fightPersControl(600, 260);
    // A value set by hand shows that a stand no entry names keeps its source id instead of being
    // reset to 0.
    pers(*control, 1).setSrcId(40);
    // The key is the source id and the value is the stand id. Stand 22 is named by 5 and then by
    // 9, so the defend button ends with 9; stand 23 is named once, which gives magic 7.
    model().setNextStands(AmfLongMap<int>(object({{"5", 22}, {"9", 22}, {"7", 23}})));
    control->setNextStands();
    EXPECT_EQ(pers(*control, 0).getSrcId(), 9) << "defend: ascending keys, the larger wins";
    EXPECT_EQ(pers(*control, 1).getSrcId(), 40) << "attack is named by no entry";
    EXPECT_EQ(pers(*control, 2).getSrcId(), 7);
    EXPECT_TRUE(pers(*control, 2).getIsEnabled()) << "magic with mana";

    // Only the magic button looks at mana. With the maximum at 0 it becomes unusable once it is
    // given source 3, while defend, given source 4 under the same conditions, stays usable.
    self->setMaxMp(0, 9, 0, true);
    pers(*control, 2).setSrcId(3);
    EXPECT_FALSE(pers(*control, 2).getIsEnabled()) << "magic without mana";
    pers(*control, 0).setSrcId(4);
    EXPECT_TRUE(pers(*control, 0).getIsEnabled());

    // A stand type without a template leaves its button without a stand.
    World::sharedInstance().setFightStands(AmfLongMap<FightStand>(object({})));
    auto bare = GUIFightPersControl::fightPersControl(600, 260);
    // The model still holds the entries for stands 22 and 23, but their templates are gone. The
    // pass over the entries must therefore accept a button whose stand is null and leave its
    // source id at 0.
    bare->setNextStands();
    EXPECT_EQ(pers(*bare, 0).getStand(), nullptr);
    EXPECT_EQ(pers(*bare, 0).getSrcId(), 0);
}

TEST_F(FighterControlsTest, TheTutorialPointsAtDefendForALevelOnePlayerOnly) {
    UserVO& player = World::sharedInstance().user();
    // Level 2 runs first as the negative case and leaves through the continue below; the tap and
    // the clearing are tried only at level 1, where there is a pointer to remove.
    for (int level : {2, 1}) {
        player.setLevel(level);
        auto control = GUIFightPersControl::fightPersControl(600, 260);
        // A scheduled event waits in the queue, so the update(0) that follows is what delivers it.
        // Without that call the pointer check would look too early.
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(100),
                                               {{"code", std::string("fight2")}});
        Model::sharedInstance()->update(0);
        EXPECT_EQ(bool(control->getAttackButton(0)->getPointer()), level == 1) << level;
        if (level != 1) continue;
        // The control is given its fighter before the tap, which goes through the control's own
        // action handler just as a real press would.
        control->followUser(self, nullptr, nullptr, nullptr);
        control->onWidgetAction(control->getAttackButton(0).get(), 0, EvtWidgetPush, {});
        EXPECT_FALSE(control->getAttackButton(0)->getPointer()) << "a tap takes it off";
        // After clear() the same event is sent once more. A pointer appearing now would mean that
        // the control was still listening.
        control->clear();
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(100),
                                               {{"code", std::string("fight2")}});
        Model::sharedInstance()->update(0);
        EXPECT_FALSE(control->getAttackButton(0)->getPointer()) << "not heard after clear";
    }
}

TEST_F(FighterControlsTest, ShownHiddenAndStunnedDecideWhichButtonsAreUsable) {
    auto control = GUIFightPersControl::fightPersControl(600, 260);
    control->followUser(self, nullptr, nullptr, nullptr);
    // Starting from the hidden state makes the "ve" that follows the result of show() and not of
    // how the control was built.
    control->setIsVisible(false);
    EXPECT_EQ(states(*control), "v- v- v- -");
    control->show();
    EXPECT_EQ(states(*control), "ve ve ve -");
    stun(*self, true);
    // The effect alone changes nothing on screen; this event makes the control read the fighter's
    // stun again. The buttons then lose visibility but keep their enabled flag, which is why the
    // string says "-e".
    model().dispatchEvent(EvtFightOwnStun, {});
    EXPECT_EQ(states(*control), "-e -e -e T") << "a stunned fighter can only end his turn";
    stun(*self, false);
    model().dispatchEvent(EvtFightOwnStun, {});
    EXPECT_EQ(states(*control), "ve ve ve -");
    control->hide();
    EXPECT_EQ(states(*control), "v- v- v- -") << "hidden: on screen but unusable";
    stun(*self, true);
    model().dispatchEvent(EvtFightOwnStun, {});
    EXPECT_EQ(states(*control), "v- v- v- -") << "not shown: the stun changes nothing";
    // show() reads the stun for itself, so the event ignored while hidden is not lost. The buttons
    // were disabled by hide() and a stunned show does not enable them, hence "--" here against
    // "-e" above.
    control->show();
    EXPECT_EQ(states(*control), "-- -- -- T");

    // The summon button: only for a living player with an unsummoned dragon.
    self->setHaveDragon(true);
    control->show();
    EXPECT_TRUE(control->getDragonButon()->getIsVisible());
    self->setSummonedDragonId(9);
    control->show();
    EXPECT_FALSE(control->getDragonButon()->getIsVisible());
}

TEST_F(FighterControlsTest, GainedManaAndRageAreRaisedAndTheBarsFollow) {
    auto stands = GUIFightStands::fightStands();
    auto control = GUIFightPersControl::fightPersControl(600, 260);
    Heard heard(model(), {69, 70});
    // The mana is set before the control follows the fighter, so the whole 10 counts as the first
    // gain and is raised as event 69.
    self->setMp(10, 1, 0, true);
    control->followUser(self, stands->getMpBar(), stands->getRageBar(),
                        stands->getActionPointBar());
    EXPECT_EQ(stands->getMpBar()->getProgress(), 50);
    ASSERT_EQ(heard.codes, (std::vector<int>{69}));
    EXPECT_EQ(heard.intAt(0, "mp"), 10);
    EXPECT_FALSE(stands->getRageBar()->getIsVisible()) << "no dragon-form record";

    struct Case {
        int mana;
        bool prepareFinish;
        std::vector<int> codes;
    };
    // Rises with each reading, starting above the 1 used for the first mana, so a later value
    // always carries a later stamp. The mana and its maximum share one stamp per round.
    int stamp = 2;
    // The control compares each mana with the one before it, starting from 10. 25 is a gain and
    // raises 69; 20 is a loss and raises nothing. 30 comes while the fight finishes, so it is
    // silent but still remembered, and 31 is therefore a gain of 1, not of 11.
    for (Case const& c :
         {Case{25, false, {69}}, Case{20, false, {}}, Case{30, true, {}}, Case{31, false, {69}}}) {
        heard.codes.clear();
        heard.payloads.clear();
        model().setPrepareFinish(c.prepareFinish);
        self->setMaxMp(40, stamp, 0, true);
        self->setMp(c.mana, stamp++, 0, true);
        self->calcHpMpRate();
        EXPECT_EQ(heard.codes, c.codes) << c.mana;
    }
    EXPECT_EQ(heard.intAt(0, "mp"), 1) << "the last mana moved while finishing";
    model().setPrepareFinish(false);

    // Mana whose hundredfold leaves the int range.
    self->setMaxMp(40000000, stamp, 0, true);
    // 30000000 times 100 is 3000000000, more than a 32-bit int can hold, so the percentage has to
    // be worked out in a wider type to reach 75.
    self->setMp(30000000, stamp++, 0, true);
    self->calcHpMpRate();
    EXPECT_EQ(stands->getMpBar()->getProgress(), 75);

    // Rage against the level's price, and a price of 0.
    auto form = std::make_shared<DragonformVO>();
    // 20 rage against the level's price of 50 fills the bar to 40, and as the first rage seen it
    // raises event 70 once.
    form->deserialize(object({{"rage", 20}}));
    self->setDragonformVO(form);
    heard.codes.clear();
    control->updateFightUserHandler({});
    EXPECT_EQ(stands->getRageBar()->getProgress(), 40);
    EXPECT_EQ(heard.codes, (std::vector<int>{70}));
    // With a price of 0 there is nothing to divide by, so the bar stays at 0 even though the rage
    // has grown to 30. The new price counts at the next update because the level is looked up
    // again.
    World::sharedInstance().setLevels(
        AmfLongMap<Level>(object({{"1", object({{"level", 1}, {"dragonformPrice", 0}})}})));
    form->deserialize(object({{"rage", 30}}));
    control->updateFightUserHandler({});
    EXPECT_EQ(stands->getRageBar()->getProgress(), 0);
}

TEST_F(FighterControlsTest, ASpellCostsItsManaTimesItsGroupsFactorsRoundedHalfAway) {
    itemTpls(
        {object({{"id", 1}, {"spellManaCost", 10}, {"spellGroup", object({{"3", 1}, {"5", 1}})}}),
         object({{"id", 2}, {"spellManaCost", 5}, {"spellGroup", object({{"3", 1}})}}),
         object({{"id", 3}, {"spellManaCost", 7}})});
    // Only group 3 has a factor. Group 5 of the first item has no entry and counts as 1, so that
    // item costs 10 * 0.5 = 5. The second comes to 2.5, which rounds to 3 where rounding to even
    // would give 2; the third has no group and keeps its 7.
    self->setSpellCosts(AmfLongMap<double>(object({{"3", 0.5}})));
    World const& world = World::sharedInstance();
    EXPECT_EQ(GUIFightBaseControl::manaCostByItem(world.getItemTplById(1)), 5);
    EXPECT_EQ(GUIFightBaseControl::manaCostByItem(world.getItemTplById(2)), 3);
    EXPECT_EQ(GUIFightBaseControl::manaCostByItem(world.getItemTplById(3)), 7);
    // A missing item answers -1, which keeps it apart from a spell that costs nothing.
    EXPECT_EQ(GUIFightBaseControl::manaCostByItem(nullptr), -1);
}

TEST_F(FighterControlsTest, ADragonFormAttackNeedsTheFormItsPointsAndItsMana) {
    // The button finds its price by a chain: the name "attack" gives spell id 31, the fighter's
    // spells under kDragonformSrc give item 300 for it, and that item asks for 3 action points and
    // 4 mana. A break anywhere in this data leaves the button without a price.
    World::sharedInstance().setDragonformSettings(DragonformSettings(
        object({{"spellPersonalId", object({{"attack", 31}, {"bite", 32}, {"magic", 33}})}})));
    itemTpls({object({{"id", 300}, {"dragonformActionPoints", 3}, {"spellManaCost", 4}})});
    self->setSpells(FighterSpells(object(
        {{std::to_string(kDragonformSrc), object({{"31", object({{"itemTplId", 300}})}})}})));
    auto form = std::make_shared<DragonformVO>();
    self->setDragonformVO(form);
    auto control = GUIDragonformControl::dragonformControl(600, 260);
    auto& button = dynamic_cast<GUIDragonformAttackButton&>(*control->getAttackButton(0));
    EXPECT_EQ(button.getAttackName(), "attack");
    EXPECT_EQ(button.getModuleName(), "dragonform_attack");
    struct Case {
        int botTplId, points, mana;
        bool enabled;
    };
    int stamp = 1;
    // 2 points are short of 3; exactly 3 are enough; 3 mana is short of 4. In the last case points
    // and mana would do, but a botTplId of 0 means the fighter is not in the form.
    for (Case const c : {Case{9, 2, 20, false}, Case{9, 3, 20, true}, Case{9, 3, 3, false},
                         Case{0, 5, 20, false}}) {
        form->deserialize(object({{"botTplId", c.botTplId}, {"actionPoints", c.points}}));
        self->setMp(c.mana, stamp++, 0, true);
        // The form record is rewritten in place, so the fighter has to announce a change before
        // the button weighs its points and mana again.
        self->dispatchChange({});
        EXPECT_EQ(button.getIsEnabled(), c.enabled) << c.points << " points, " << c.mana;
    }
}

TEST_F(FighterControlsTest, ASummonTheConditionRefusesTellsWhyAndSendsNothing) {
    struct Case {
        core::Amf condition;
        std::string text;
    };
    // Without a condition the general refusal is shown. In the second case the condition is a
    // constant 0, so "cond.err" refuses with its own second argument as the text.
    for (Case const& c :
         {Case{core::Amf(), "Невозможно призвать дракона"},
          Case{fn("cond.err", {fn("value.const", {core::Amf(0.0)}), core::Amf("Нет дракона")}),
               "Нет дракона"}}) {
        World::sharedInstance().setDragonSettings(
            DragonSettings(object({{"summonCond", c.condition}})));
        screen->alerts.clear();
        auto button = GUIDragonButton::dragonButton();
        button->setData(0);
        // The press is handed over as coming from the portrait, the part of the button that is
        // tapped to summon.
        button->onWidgetAction(button->getPortrait().get(), 0, EvtWidgetPush, {});
        ASSERT_EQ(screen->alerts.size(), 1u);
        EXPECT_EQ(screen->alerts[0].title, "Дракон");
        EXPECT_EQ(screen->alerts[0].text, c.text);
        ASSERT_EQ(screen->alerts[0].buttons.size(), 1u);
        EXPECT_EQ(screen->alerts[0].buttons.front().getTitle(), "Закрыть");
        EXPECT_TRUE(button->getIsVisible());
    }
    // The settings still hold the refusing condition of the last case. That no alert appears shows
    // that the finishing fight is checked before the condition is asked.
    model().setPrepareFinish(true);
    screen->alerts.clear();
    auto button = GUIDragonButton::dragonButton();
    EXPECT_FALSE(button->trySummonDragon());
    EXPECT_TRUE(screen->alerts.empty()) << "nothing while the fight finishes";
}

TEST_F(FighterControlsTest, TheSwitchCountsItsCooldownAndWantsRageEnough) {
    itemTpls({object({{"id", 400}, {"spellGroup", object({{"4", 1}})}, {"usable", true}})});
    World::sharedInstance().setSpellGroups(AmfLongMap<SpellGroup>(object({{"4", object({})}})));
    model().initSpellGroup();
    // Group 4, to which item 400 belongs, becomes free in round 5. The world's groups and the
    // model's own are set up before the round is noted.
    model().setSpellGroupRound(4, 5);
    World::sharedInstance().user().setLevel(1);
    auto form = std::make_shared<DragonformVO>();
    self->setDragonformVO(form);
    auto button = GUIDragonformButton::dragonformButton(GUIFightAttackButton::HintNone);
    EXPECT_FALSE(button->getIsVisible());
    EXPECT_FALSE(button->getIsEnabled());
    button->setData(400);
    EXPECT_TRUE(button->getIsVisible());
    struct Case {
        int round, rage;
        char const* label;
        bool enabled;
    };
    // In round 3 two rounds remain, so the label reads "2" and the button is blocked though 60
    // rage covers the price of 50. In round 5 the label is empty and hidden and rage alone
    // decides: 60 is enough, 40 is not.
    for (Case const c : {Case{3, 60, "2", false}, Case{5, 60, "", true}, Case{5, 40, "", false}}) {
        self->setRound(c.round);
        form->deserialize(object({{"rage", c.rage}}));
        model().dispatchEvent(EvtFightItemsStatus, {});
        EXPECT_EQ(button->getCooldownLabel()->getString(), c.label) << c.round;
        EXPECT_EQ(button->getCooldownLabel()->getIsVisible(), *c.label != 0) << c.round;
        EXPECT_EQ(button->getIsEnabled(), c.enabled) << c.round << " rage " << c.rage;
    }
    button->clear();
    // The last case left the button disabled for want of rage. Now rage and round would both allow
    // it, so staying disabled proves that the event no longer reaches it.
    form->deserialize(object({{"rage", 60}}));
    model().dispatchEvent(EvtFightItemsStatus, {});
    EXPECT_FALSE(button->getIsEnabled()) << "no checks after clear";
    button->setData(0);
    EXPECT_TRUE(button->getIsVisible());
    model().dispatchEvent(EvtFightItemsStatus, {});
    EXPECT_FALSE(button->getIsEnabled()) << "no item: no checks";
}

} // namespace
