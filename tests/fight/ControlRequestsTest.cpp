// What the fight controls send to a game server peer on loopback: the
// attack with its source id, the end of the turn, leaving the fight, taking
// over the dragon, summoning it and rising again.
#include "fight/FightControlsTestSupport.h"

#include "app/thread/Dispatcher.h"
#include "expressions/ExpressionTree.h"
#include "fight/gui/controls/GUIDragonButtons.h"
#include "fight/gui/controls/GUIFightAttackButton.h"
#include "fight/gui/controls/GUIFighterControls.h"
#include "fight/gui/controls/GUIStateButtonsPad.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/windows/pages/GUIDragonAvatar.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/TempDir.h"
#include "templates/FeatureSettings.h"
#include "templates/SpellTemplates.h"

#include <gtest/gtest.h>

namespace {

using namespace fightcontrols_test;

// Pushes the fight widgets through their own handlers and touches, then reads back the commands a
// loopback peer received. SetUp enters the game as the peer's first command, so sent() starts
// after it, and names() reduces the rest to their "cmd" strings. A test that expects a command
// pumps the network with awaitNames before looking. One that expects silence runs the network for
// 100 ms first, because an immediate check would pass before anything could arrive.
class ControlRequestsTest : public FightControlsTest {
protected:
    void SetUp() override {
        FightControlsTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be tested
        // again here. TearDown makes the same test, since oldWritable_ is filled in only past this
        // point.
        if (IsSkipped()) return;
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        // The old path is kept and the temporary directory put in place before the game is
        // entered, so whatever the client writes under its writable path from then on lands in
        // dir.
        oldWritable_ = engine::FileUtils::shared().getWritablePath();
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-17"));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The server object is shared by the whole process, so a session left open here would
            // carry over into the next test. It is reset while the temporary path is still set,
            // and only then does the old path return.
            MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
            engine::FileUtils::shared().setWritablePath(oldWritable_);
        }
        FightControlsTest::TearDown();
    }
    // The commands after "enter".
    std::vector<core::Amf> sent() const { return network_test::commandsBesidesPings(peer, 1); }
    // Arrival order is kept, so comparing the whole vector checks the order of commands as well as
    // their names.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto const& command : sent()) out.push_back(static_cast<std::string>(command["cmd"]));
        return out;
    }
    // Waits for at least count commands, not exactly that many. Tests follow it with an equality
    // check on names() where a surplus command should fail them.
    bool awaitNames(std::size_t count) {
        return network_test::runUntil([&] { return names().size() >= count; });
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;

private:
    std::string oldWritable_;
};

TEST_F(ControlRequestsTest, AnAttackWithoutASourceIdSendsOne) {
    auto control = GUIFightPersControl::fightPersControl(600, 260);
    control->followUser(self, nullptr, nullptr, nullptr);
    control->show();
    // The handler is called directly, so neither the button's size nor its place on the screen
    // matters here. The event data is empty: the source and the target have to come from the
    // control and its fighter.
    control->onWidgetAction(control->getAttackButton(1).get(), 0, EvtWidgetPush, {});
    ASSERT_TRUE(awaitNames(1));
    core::Amf const cast = sent()[0];
    EXPECT_EQ(static_cast<std::string>(cast["cmd"]), "castSpell");
    EXPECT_EQ(static_cast<int>(cast["srcType"]), kPersonal);
    EXPECT_EQ(static_cast<int>(cast["srcId"]), 1);
    // 2 is the id of the enemy that the fixture set as the player's opponent.
    EXPECT_EQ(static_cast<int>(cast["targetId"]), 2);
    EXPECT_FALSE(control->getIsShown());
}

TEST_F(ControlRequestsTest, ATouchOnAShownButtonReachesTheServer) {
    // The picture gives the button a real size. Without one there would be no area to touch, which
    // the check on the width below guards against.
    picture("static/data/gui/fight/buttons/btn_defend.png", 20, 20);
    World::sharedInstance().setFightStands(
        AmfLongMap<FightStand>(object({{"22", object({{"id", 22}, {"type", 2}})}})));
    auto control = GUIFightPersControl::fightPersControl(60, 60);
    scene->addChild(control);
    control->followUser(self, nullptr, nullptr, nullptr);
    control->show();
    auto const& button = control->getAttackButton(0);
    ASSERT_GT(button->getWidth(), 0);
    engine::Point const centre = button->getGUICenter();
    // The touch goes to the control and not to the button, so finding the button under the point
    // is part of what is tested.
    control->touchesBegan(at(centre.x, centre.y));
    control->touchesEnded(at(centre.x, centre.y));
    // Each poll runs one frame of a thirtieth of a second besides pumping the network, so work
    // that the release leaves for a later frame also gets done.
    bool const sentCast = network_test::runUntil([&] {
        director.mainLoop(1.0f / 30);
        return !names().empty();
    });
    // Removed before the assertion, because a failing ASSERT_TRUE leaves the test at once and the
    // control would stay in the scene.
    scene->removeChild(control);
    ASSERT_TRUE(sentCast);
    EXPECT_EQ(names(), (std::vector<std::string>{"castSpell"}));
}

TEST_F(ControlRequestsTest, NoAttackGoesOutWithoutAnActivePlayerOrAnEnemy) {
    auto control = GUIFightPersControl::fightPersControl(600, 260);
    control->followUser(self, nullptr, nullptr, nullptr);
    // Three refusals follow, each with one obstacle: an inactive player, a missing opponent, and a
    // button whose id is -1. The earlier obstacle is lifted before the next push, so no refusal
    // can hide behind another.
    self->setActive(0);
    control->show();
    control->onWidgetAction(control->getAttackButton(0).get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(control->getIsShown()) << "hidden all the same";
    self->setActive(1);
    self->setOppUser(nullptr);
    control->onWidgetAction(control->getAttackButton(0).get(), 0, EvtWidgetPush, {});
    control->getAttackButton(2)->setId(-1);
    self->setOppUser(enemy);
    control->onWidgetAction(control->getAttackButton(2).get(), 0, EvtWidgetPush, {});
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(names().empty());
}

TEST_F(ControlRequestsTest, TheTurnButtonCompletesTheTurn) {
    auto control = GUIFightPersControl::fightPersControl(600, 260);
    control->followUser(self, nullptr, nullptr, nullptr);
    control->onWidgetAction(control->getTurnButton().get(), 0, EvtWidgetPush, {});
    ASSERT_TRUE(awaitNames(1));
    EXPECT_EQ(names(), (std::vector<std::string>{"completeTurn"}));
}

TEST_F(ControlRequestsTest, LeavingWithALiveDragonIsRefusedAndWithADeadOneSent) {
    auto dragon = fighter(object({{"id", 3}, {"team", 1}}));
    // Ties the player to fighter 3. As long as that fighter is alive, the push on the exit button
    // raises an alert in place of a request.
    self->setSummonedDragonId(3);
    auto pad = GUIStateButtonsPad::stateButtonsPad(300);
    pad->exitFight();
    pad->onWidgetAction(pad->getExitButton().get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Бой");
    EXPECT_EQ(screen->alerts[0].text, "Невозможно оставить дракона в бою");
    EXPECT_FALSE(pad->getPadVisible());
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(names().empty());

    dragon->setDead(1);
    // The refusal hid the pad, so the exit offer is made again before the second push.
    pad->exitFight();
    pad->onWidgetAction(pad->getExitButton().get(), 0, EvtWidgetPush, {});
    ASSERT_TRUE(awaitNames(1));
    EXPECT_EQ(names(), (std::vector<std::string>{"fightUnbind"}));
    // Still the one alert from the refused attempt: the accepted one adds none.
    EXPECT_EQ(screen->alerts.size(), 1u);
}

TEST_F(ControlRequestsTest, TakingOverTheDragonEndsTheObservationFirst) {
    fighter(object({{"id", 3}, {"team", 1}}));
    auto pad = GUIStateButtonsPad::stateButtonsPad(300);
    pad->dragonControl(3);
    pad->onWidgetAction(pad->getDragonButton().get(), 0, EvtWidgetPush, {});
    // Checked before the network is pumped, so the flag is set by the push itself and does not
    // wait for an answer.
    EXPECT_TRUE(model().getWaitingSwitchedToDragon());
    ASSERT_TRUE(awaitNames(2));
    EXPECT_EQ(names(), (std::vector<std::string>{"fightSetObserve", "fightSwitchToDragon"}));
    // The observation is ended by naming person 0, and this command has to come before the switch.
    EXPECT_EQ(static_cast<int>(sent()[0]["persId"]), 0);
}

TEST_F(ControlRequestsTest, SummoningAndRisingAgainSendTheirRequests) {
    // The summoning condition is a constant expression of 1.0, so it holds whatever state the
    // fighters are in.
    World::sharedInstance().setDragonSettings(
        DragonSettings(object({{"summonCond", object({{"func", "value.const"}, {"a.0", 1.0}})}})));
    auto button = GUIDragonButton::dragonButton();
    button->setData(0);
    button->onWidgetAction(button->getPortrait().get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(button->getIsVisible()) << "hidden once sent";
    ASSERT_TRUE(awaitNames(1));
    EXPECT_EQ(names()[0], "summonDragon");

    auto pad = GUIStateButtonsPad::stateButtonsPad(300);
    // Shown first, so that the last check proves the push hid the pad and it was not hidden all
    // along.
    pad->setPadVisible(true);
    pad->onWidgetAction(pad->getResurrectButton().get(), 0, EvtWidgetPush, {});
    ASSERT_TRUE(awaitNames(2));
    core::Amf const cast = sent()[1];
    EXPECT_EQ(static_cast<std::string>(cast["cmd"]), "castSpell");
    EXPECT_EQ(static_cast<int>(cast["srcType"]), kPersonal);
    // 7 is the "resurrect" entry of the fixture's spellPersonalId constants, and the target 1 is
    // the player himself.
    EXPECT_EQ(static_cast<int>(cast["srcId"]), 7);
    EXPECT_EQ(static_cast<int>(cast["targetId"]), 1);
    EXPECT_FALSE(pad->getPadVisible());
}

} // namespace
