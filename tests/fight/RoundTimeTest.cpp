// The round timer: the countdown in minutes and seconds from the fight
// model's round end, its opacity, the closed-fight note and the statistics
// in rich text, kills only in fights between players.
#include "fight/FightControlsTestSupport.h"

#include "fight/gui/controls/GUIRoundTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITimer.h"
#include "gui/richtext/GUICustomRichTextView.h"

#include <gtest/gtest.h>

namespace {

using namespace fightcontrols_test;

// Puts a fresh timer block into the scene for each test. The tests drive it through the fight
// model or its own calls and read the result back from its labels.
class RoundTimeTest : public FightControlsTest {
protected:
    void SetUp() override {
        FightControlsTest::SetUp();
        // The base class may skip the test, and then the block is never made. TearDown() still
        // runs after a skip, which is why it checks the pointer.
        if (IsSkipped()) return;
        block = GUIRoundTime::roundTime();
        scene->addChild(block);
    }
    void TearDown() override {
        // The block leaves the scene and is released before the base class takes down what it set
        // up.
        if (block) scene->removeChild(block);
        block.reset();
        FightControlsTest::TearDown();
    }
    std::string shown() const { return block->getTimer()->getLabel()->getString(); }
    int opacity() const { return block->getTimer()->getLabel()->getOpacity(); }

    std::shared_ptr<GUIRoundTime> block;
};

TEST_F(RoundTimeTest, TheCountdownReadsMinutesAndSecondsAndStopsAtZero) {
    EXPECT_EQ(opacity(), 0) << "idle until started";
    EXPECT_FALSE(block->getTimer()->getIsRunning());
    struct Case {
        double left;
        char const* text;
    };
    // 65 seconds are one minute and five, so "01:05"; both parts are padded to two digits. The
    // label is read straight after start() with no frame in between, so start() has to write the
    // text itself.
    for (Case const c : {Case{65, "01:05"}, Case{9, "00:09"}, Case{600, "10:00"}}) {
        model().setRoundTime(c.left);
        block->start(model().getRoundTime(), 1.0f);
        EXPECT_EQ(shown(), c.text) << c.left;
    }
    model().setRoundTime(-3);
    block->start(model().getRoundTime(), 1.0f);
    // Unlike the cases above, a frame runs before the label and the running state are read.
    frames(1);
    EXPECT_EQ(shown(), "00:00");
    EXPECT_FALSE(block->getTimer()->getIsRunning()) << "an end in the past stops at once";
}

TEST_F(RoundTimeTest, OpacityFollowsTheModeAndZeroKeepsCounting) {
    model().setRoundTime(30);
    block->start(model().getRoundTime(), 0.5f);
    // Half of 255 is 127.5, and the fraction is cut off, not rounded up.
    EXPECT_EQ(opacity(), 127);
    EXPECT_EQ(block->getTurnLabel()->getOpacity(), 127);
    // Zero alpha only hides the countdown. The timer goes on running, so raising alpha again shows
    // it without another start(); stop() further down both hides it and ends the count.
    block->setAlpha(0);
    EXPECT_EQ(opacity(), 0);
    EXPECT_TRUE(block->getTimer()->getIsRunning());
    block->setAlpha(1);
    EXPECT_EQ(opacity(), 255);
    block->stop();
    EXPECT_EQ(opacity(), 0);
    EXPECT_FALSE(block->getTimer()->getIsRunning());
}

TEST_F(RoundTimeTest, TheClosedNoteShowsOnlyForAClosedFightOffTheBattleground) {
    struct Case {
        int closed;
        core::Amf bgInfo;
        bool shown;
    };
    // A closed fight shows the note only while the battleground info is empty: the third case is
    // closed too, but its bgId keeps the note hidden.
    for (Case const& c : {Case{1, core::Amf(), true}, Case{0, core::Amf(), false},
                          Case{1, object({{"bgId", 3}}), false}}) {
        model().setClosed(c.closed);
        model().setBgInfo(c.bgInfo);
        // Event 74 goes out after both values are set, so the block judges them together.
        model().dispatchEvent(static_cast<Evt>(74), {});
        EXPECT_EQ(block->getClosedFrame()->getIsVisible(), c.shown) << c.closed;
    }
}

TEST_F(RoundTimeTest, TheRowsStandStatisticsOverTheTurnLabelOverTheCountdownOverTheClosedNote) {
    model().setClosed(1);
    model().setBgInfo(core::Amf());
    model().dispatchEvent(static_cast<Evt>(74), {});
    ASSERT_TRUE(block->getClosedFrame()->getIsVisible());
    // Positions are read only after the layout has been redone with the note visible and a frame
    // has run.
    block->updateLayout();
    frames(1);
    // Widgets with different parents can be compared only in world coordinates. Y grows upwards,
    // so a smaller value stands lower on the screen.
    auto worldY = [](GUIWidget const& widget) { return widget.convertToWorldSpace({0, 0}).y; };
    GUIWidget const* const stats = block->getDamageText()->getParentFrame();
    ASSERT_NE(stats, nullptr);
    float const closed = worldY(*block->getClosedFrame());
    float const timer = worldY(*block->getTimer());
    float const turn = worldY(*block->getTurnLabel());
    EXPECT_LT(closed, timer) << "the closed note at the foot";
    EXPECT_LT(timer, turn) << "\"до конца хода\" over the countdown";
    EXPECT_LT(turn, worldY(*stats)) << "the statistics on top";
}

TEST_F(RoundTimeTest, KillsAreCountedOnlyOnceTheFightIsBetweenPlayers) {
    model().setFullDamage(120);
    // The setter alone refreshes this text, with no event sent by the test. The number stands in a
    // sys tag that carries its colour.
    EXPECT_EQ(block->getDamageText()->getText(), "Урон: {sys 120, 0xFDA00A}");
    EXPECT_FALSE(block->getKillsText()->getIsVisible()) << "against monsters";
    model().setPvp(true);
    model().setKilledUsers(2);
    EXPECT_TRUE(block->getKillsText()->getIsVisible());
    EXPECT_EQ(block->getKillsText()->getText(), "Убито: {sys 2, 0xFDA00A}");
    model().setPvp(false);
    // After the switch back to a fight without players, event 74 is sent before the kills row is
    // expected to vanish.
    model().dispatchEvent(static_cast<Evt>(74), {});
    EXPECT_FALSE(block->getKillsText()->getIsVisible());
}

} // namespace
