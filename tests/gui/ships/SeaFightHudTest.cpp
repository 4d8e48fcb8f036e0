// The sea battle's strip (rounds, hit points, the next round's time) and the
// HUD's popups, on a main GUI with the sea battle model the tests fill.
#include "gui/GuiTestSupport.h"
#include "gui/ships/ShipsTestSupport.h"
#include "gui/windows/ships/GUISeaFightWidgets.h"
#include "gui/windows/ships/GUIShipsProgressBar.h"

#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressIndicator.h"
#include "gui/controls/GUISprite.h"
#include "gui/windows/chat/GUIChatPanel.h"

#include <gtest/gtest.h>

namespace {

using namespace ships_test;

class SeaFightHudTest : public ShipsTest {
protected:
    GUISeaFightWidgets& hud() { return *slots().seaFightWidgets; }
    GUIShipsProgressBar& strip() { return *hud().getProgressBar(); }
    // The battle running in `round`, the new round `left` seconds ahead.
    void battle(int round, int ownHp, double left = 30) {
        sea.model().deserialize(
            sea_test::SeaWorld::state({{"round", round},
                                       {"newRoundTime", now + left},
                                       {"shipHp", object({{"1", ownHp}, {"2", 1000}})}}));
    }
};

TEST_F(SeaFightHudTest, KindsBarFillsGrowFromBothEndsBySegment) {
    struct Case {
        int count, width, value;
        int segment, left, right, cuts;
    } const cases[] = {
        {5, 500, 0, 50, 2, 2, 8},      // round 1: only the XY(2) start of each fill
        {5, 500, 2, 50, 102, 102, 8},  // two segments a side
        {5, 500, 5, 50, 252, 250, 8},  // full: the left keeps its XY(2), the right is exact
        {5, 500, 9, 50, 252, 250, 8},  // clamped to the count
        {0, 500, 1, 250, 252, 250, 0}, // a count of 0 is one segment, no marks
        {-3, 500, 0, 250, 2, 2, 0},
    };
    for (Case const& c : cases) {
        auto bar = GUIKindsProgressBar::kindsProgressBar(c.width, c.count, "Sadar", "Valor");
        bar->setLeftValue(c.value);
        bar->setRightValue(c.value);
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", value " << c.value);
        EXPECT_EQ(bar->getSegmentWidth(), c.segment);
        EXPECT_EQ(bar->getCutCount(), c.cuts);
        EXPECT_EQ(bar->getLeftFill()->getWidth(), c.left);
        EXPECT_EQ(bar->getRightFill()->getWidth(), c.right);
        // The ends ride on the inner ends of the fills.
        EXPECT_EQ(bar->getLeftBorder()->getLeft(), c.left - 2);
        EXPECT_EQ(bar->getRightBorder()->getLeft(), bar->getRightFill()->getLeft());
    }
}

TEST_F(SeaFightHudTest, TheStripShowsRoundsHitPointsAndTime) {
    World::sharedInstance().setSeaFightSettings(SeaFightSettings(object({{"roundCount", 5}})));
    // Before the battle starts: the gauges' resting places and "0000".
    strip().setData();
    EXPECT_FLOAT_EQ(strip().getOwnGauge()->getProgress(), 0.4f);
    EXPECT_FLOAT_EQ(strip().getEnemyGauge()->getProgress(), 0.8f);
    EXPECT_EQ(strip().getOwnLabel()->getString(), "0000");
    EXPECT_EQ(strip().getTimeLabel()->getString(), "0000");
    EXPECT_FALSE(strip().getTimePanel()->getIsHidden());

    battle(3, 700, 65);
    strip().setData();
    EXPECT_EQ(strip().getKindsBar()->getLeftValue(), 2);
    EXPECT_EQ(strip().getKindsBar()->getRightValue(), 2);
    EXPECT_EQ(strip().getOwnLabel()->getString(), "700/1000");
    EXPECT_EQ(strip().getEnemyLabel()->getString(), "1000/1000");
    EXPECT_FLOAT_EQ(strip().getOwnGauge()->getProgress(), 0.7f);
    EXPECT_EQ(strip().getTimeLabel()->getString(), Utils::secondsToStr(65, false, 2));

    // Once a second of frames the time is written again.
    now += 1;
    frames(15);
    EXPECT_EQ(strip().getTimeLabel()->getString(), Utils::secondsToStr(65, false, 2));
    frames(16);
    EXPECT_EQ(strip().getTimeLabel()->getString(), Utils::secondsToStr(64, false, 2));

    // A hit below zero empties the gauge, never turns it backwards.
    sea.model().updateShipHp(1, 900, false);
    EXPECT_EQ(strip().getOwnLabel()->getString(), "-200/1000");
    EXPECT_FLOAT_EQ(strip().getOwnGauge()->getProgress(), 0.0f);

    // A new round hides the time until its results are played; a passed
    // time reads zero.
    battle(4, 500, -5);
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(92), {});
    EXPECT_TRUE(strip().getTimePanel()->getIsHidden());
    EXPECT_EQ(strip().getKindsBar()->getLeftValue(), 3);
    EXPECT_EQ(strip().getTimeLabel()->getString(), Utils::secondsToStr(0, false, 2));
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(96), {});
    EXPECT_FALSE(strip().getTimePanel()->getIsHidden());

    strip().clearData();
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(92), {});
    EXPECT_FALSE(strip().getTimePanel()->getIsHidden()) << "cleared: no longer listening";
    EXPECT_EQ(strip().getTick(), 0);
}

TEST_F(SeaFightHudTest, ViewPreparedOpensTheHudOverTheTopPads) {
    ASSERT_FALSE(hud().isOpen());
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(269), {});
    drain();
    EXPECT_TRUE(hud().isOpen());
    EXPECT_TRUE(strip().getKindsBar()) << "the strip is built on opening";
    EXPECT_FALSE(slots().seaJourneyStatus->isOpen());
    EXPECT_FALSE(slots().seaFightStatus->isOpen());

    // A chat as tall as the screen covers the battle: the HUD steps aside.
    auto const chat = gui->getChatPanel();
    if (!chat) GTEST_SKIP() << "no chat panel";
    int const height = chat->getHeight();
    chat->open();
    chat->setHeight(gui->getHeight());
    frames();
    EXPECT_TRUE(hud().getIsHidden());
    chat->setHeight(height);
    frames();
    EXPECT_FALSE(hud().getIsHidden());
}

TEST_F(SeaFightHudTest, ARoundPopupShowsPictureCaptionAndDigitsAndGoesInTime) {
    gui->showSeaFightMessage(
        object({{"picture", "round"}, {"digits", "3"}, {"x", 800}, {"y", 500}}));
    auto const& layer = hud().getPopupLayer();
    ASSERT_EQ(layer->getWidgetCount(), 1);
    auto popup = std::dynamic_pointer_cast<GUIDamage>(layer->getWidget(0));
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->getWidgetCount(), 3);
    auto picture = std::dynamic_pointer_cast<GUIBatchSprite>(popup->getWidget(0));
    ASSERT_TRUE(picture) << "the round picture is a batch sprite";
    auto caption = std::dynamic_pointer_cast<GUISprite>(popup->getWidget(1));
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->getIsPined());
    auto digit = std::dynamic_pointer_cast<GUISprite>(popup->getWidget(2));
    ASSERT_TRUE(digit);
    EXPECT_TRUE(digit->getIsPined());
    EXPECT_GT(digit->getWidth(), 0) << "the yellow 3 is drawn";
    EXPECT_EQ(digit->getAnchor(), AnchorLeft | AnchorCenterY);
    // Invisible until the first frame, at the origin.
    EXPECT_EQ(caption->getOpacity(), 0);
    EXPECT_EQ(popup->getY(), 500);

    frames();
    EXPECT_EQ(popup->getFrameIndex(), 1);
    EXPECT_EQ(caption->getOpacity(), int(0.35f * 255));
    EXPECT_EQ(popup->getY(), 508) << "it rises by the curve, unscaled";

    // At 30 frames a second the 42 keyframes of 1/26 s take about 1.6 s.
    int frame = 1;
    while (!popup->isDone() && frame < 200) {
        frames();
        ++frame;
    }
    EXPECT_GE(frame, 45);
    EXPECT_LE(frame, 51) << "done within 1.7 s";
    frames();
    EXPECT_EQ(layer->getWidgetCount(), 0);
}

TEST_F(SeaFightHudTest, NumberPopupsReadMinusDigitsAndIcon) {
    struct Case {
        char const* what;
        Amf data;
        std::vector<std::string> icons;
        engine::Color3B tint;
    } const cases[] = {
        {"a hit of another gun", object({{"dmg", 45}}), {"canon.png"}, {255, 255, 255}},
        {"a hit of the player's gun",
         object({{"dmg", 7}, {"colorize", true}}),
         {"canon.png"},
         {254, 189, 82}},
        {"burning", object({{"dmg", 120}, {"dot", true}}), {"fire.png"}, {255, 255, 255}},
    };
    auto const& layer = hud().getPopupLayer();
    for (Case const& c : cases) {
        gui->showSeaFightDamage(c.data);
        auto popup =
            std::dynamic_pointer_cast<GUIDamage>(layer->getWidget(layer->getWidgetCount() - 1));
        ASSERT_TRUE(popup) << c.what;
        int const digits =
            int(Utils::itoa(int(c.data.find("dmg") ? int(*c.data.find("dmg")) : 0)).size());
        EXPECT_EQ(popup->getWidgetCount(), digits + 2) << c.what;
        auto icon = std::dynamic_pointer_cast<GUISprite>(popup->getWidget(digits + 1));
        ASSERT_TRUE(icon) << c.what;
        EXPECT_EQ(icon->getColor(), c.tint) << c.what;
    }
    // Two popups done on the same frame both go: removing one skips none.
    EXPECT_EQ(layer->getWidgetCount(), 3);
    frames(60);
    EXPECT_EQ(layer->getWidgetCount(), 0);
}

TEST_F(SeaFightHudTest, MissingOrMistypedKeysReadAsDefaults) {
    gui->showSeaFightMessage(object({{"picture", "right"}, {"x", "far"}, {"dmg", "lots"}}));
    auto const& layer = hud().getPopupLayer();
    ASSERT_EQ(layer->getWidgetCount(), 1);
    auto popup = std::dynamic_pointer_cast<GUIDamage>(layer->getWidget(0));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getX(), 0);
    auto mirrored = std::dynamic_pointer_cast<GUISprite>(popup->getWidget(0));
    ASSERT_TRUE(mirrored) << "\"right\" is the left picture, mirrored";
    EXPECT_EQ(popup->getWidgetCount(), 2) << "no digits";
}

} // namespace
