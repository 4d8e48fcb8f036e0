// The resource strip of the fight controls: the segmented action points
// gauge, the stances at both ends, the two-row layout and the gained mana and
// rage floating up one number every 18 frames.
#include "fight/FightScreensTestSupport.h"

#include "app/platform/XY.h"
#include "gui/controls/GUIActionPointsBar.h"
#include "fight/gui/GUIFightStands.h"
#include "fight/scene/FlightSymbols.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "templates/SpellTemplates.h"

#include <gtest/gtest.h>

namespace {

using namespace fightgui_test;

// Fixture for the strip's tests. Its pictures give the layout known numbers, and segments() reads
// a drawn gauge back as counts. The tests then drive the real controls through their setters,
// model events and clientUpdate, with no need to add them to the scene.
class FightStandsTest : public FightScreensTest {
protected:
    void SetUp() override {
        FightScreensTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it is checked again
        // here before textures are made.
        if (IsSkipped()) return;
        // Drawn at twice its pixels this background is 200 wide, the width the gauge tests count
        // from. The mana background below becomes 600 by 30 in the same way, which is the size
        // expected of the whole strip.
        picture("static/data/gui/fight/actionPointsBg.png", 100, 10);
        picture("static/data/gui/fight/actionPoint.png", 5, 5);
        picture("static/data/gui/fight/fightPanelManaBg.png", 300, 15);
        for (char const* stance : {"stanceAttack", "stanceGuard", "stanceMagic"})
            picture(std::string("static/data/gui/fight/buttons/") + stance + ".png", 20, 20);
    }

    struct Segments {
        int lit = 0;
        int dimmed = 0;
        int lastRight = 0;
    };
    // Tells the segments apart by tint alone: red 64 together with opacity 192 is dimmed, and
    // every other child counts as lit.
    static Segments segments(GUIActionPointsBar const& bar) {
        Segments out;
        for (auto const& child : bar.getPointsFrame()->getWidgets()) {
            bool const dim = child->getColor().r == 64 && child->getOpacity() == 192;
            (dim ? out.dimmed : out.lit) += 1;
            // The maximum is taken over all children, so the result does not depend on their
            // order. It stays 0 for a gauge without segments.
            out.lastRight = std::max(out.lastRight, child->getLeft() + child->getWidth());
        }
        return out;
    }
};

TEST_F(FightStandsTest, TheGaugeLightsTheFirstSegmentsAndEndsAtTheMargin) {
    auto bar = GUIActionPointsBar::actionPointsBar();
    ASSERT_EQ(bar->getWidth(), 200);
    struct Case {
        int current, max, lit, dimmed;
    };
    // The cases share one bar, so going from 10 segments to 5 also proves that old ones are
    // dropped. 7 of 5 is capped at five lit segments and none dimmed.
    for (Case const c : {Case{3, 10, 3, 7}, Case{0, 5, 0, 5}, Case{7, 5, 5, 0}, Case{2, 7, 2, 5}}) {
        bar->setProgress(c.current, c.max);
        Segments const s = segments(*bar);
        EXPECT_EQ(s.lit, c.lit) << c.current << "/" << c.max;
        EXPECT_EQ(s.dimmed, c.dimmed) << c.current << "/" << c.max;
        // 190 is the width of 200 less a margin of 10. With 10 segments the truncated width of 16
        // and gaps of 2 take only 178 from the left margin, ending at 188, so the gauge has to
        // make up the last 2.
        EXPECT_EQ(s.lastRight, 190) << "the last segment reaches the right margin";
    }
    // The last case left seven segments, so ten are drawn again. The second one starts at 10 + 16
    // + 2 = 28.
    bar->setProgress(3, 10);
    auto const& points = bar->getPointsFrame()->getWidgets();
    EXPECT_EQ(points.front()->getLeft(), 10);
    EXPECT_EQ(points.front()->getWidth(), 16) << "(200 - 20 - 9 * 2) / 10, truncated";
    EXPECT_EQ(points[1]->getLeft(), 28);

    // The current value differs from the 3 drawn before, so a redraw that ignored the zero maximum
    // would change the counts below.
    bar->setProgress(4, 0);
    EXPECT_EQ(segments(*bar).lit, 3) << "max 0 keeps what was drawn";
    EXPECT_EQ(segments(*bar).dimmed, 7);
}

TEST_F(FightStandsTest, TheGaugeTextIsOneLabelThatAnEmptyTextRemoves) {
    auto bar = GUIActionPointsBar::actionPointsBar();
    bar->setText("FIFTY", "static/data/font/normal.fnt", {255, 0, 0});
    // This copy is compared with the label after the second setText, and still reaches it once the
    // bar has let go of it, to show that it was also taken out of its parent.
    auto const label = bar->getTextLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "FIFTY");
    bar->setText("SIXTY", "static/data/font/normal.fnt", {0, 255, 0});
    EXPECT_EQ(bar->getTextLabel(), label) << "the label is reused";
    EXPECT_EQ(label->getColor().g, 255);
    EXPECT_EQ(label->getColor().r, 0);
    bar->setText("", "static/data/font/normal.fnt", {0, 0, 0});
    EXPECT_EQ(bar->getTextLabel(), nullptr);
    EXPECT_EQ(label->getParentFrame(), nullptr);
}

TEST_F(FightStandsTest, StancesShowTheirKindsPictureAndTitle) {
    auto stands = GUIFightStands::fightStands();
    EXPECT_EQ(stands->getWidth(), 600);
    EXPECT_EQ(stands->getHeight(), 30);
    EXPECT_EQ(stands->getStateButtonSpace(), 60);
    auto stand = [](int type, char const* title) {
        return FightStand(object({{"id", type}, {"type", type}, {"title", title}}));
    };
    // Kinds 1 and 3 are the attack and magic values the base fixture puts into the fight
    // constants. 9 is none of the three defined there, which makes it the unknown kind.
    FightStand const attack = stand(1, "ATTACK"), magic = stand(3, "MAGIC"),
                     other = stand(9, "OTHER");
    stands->setMyStand(&attack);
    stands->setOppStand(&magic);
    EXPECT_EQ(stands->getMyStandTitle()->getString(), "ATTACK");
    EXPECT_EQ(stands->getOppStandTitle()->getString(), "MAGIC");
    // Compares the icon's frame with the one cached under the stance's name, so the names here
    // must match those registered in SetUp.
    auto shows = [](GUISprite const& icon, char const* stance) {
        return icon.getSprite()->isFrameDisplayed(
            engine::SpriteFrameCache::shared().spriteFrameByName(
                std::string("static/data/gui/fight/buttons/") + stance + ".png"));
    };
    EXPECT_TRUE(shows(*stands->getMyStandIcon(), "stanceAttack"));
    EXPECT_TRUE(shows(*stands->getOppStandIcon(), "stanceMagic"));
    stands->setMyStand(&other);
    EXPECT_EQ(stands->getMyStandTitle()->getString(), "OTHER");
    EXPECT_TRUE(shows(*stands->getMyStandIcon(), "stanceAttack"))
        << "an unknown kind keeps the icon";
    // A null stance is accepted and leaves the last title, OTHER, in place.
    stands->setMyStand(nullptr);
    EXPECT_EQ(stands->getMyStandTitle()->getString(), "OTHER");

    EXPECT_EQ(stands->getMyStandIcon()->getBottom(), 4);
    // The icons mirror each other, 16 outside either end of the strip: 0 - 16 on the left and 600
    // + 16 on the right.
    EXPECT_EQ(stands->getMyStandIcon()->getX(), -16);
    EXPECT_EQ(stands->getOppStandIcon()->getX(), 616);
    stands->setOppStandVisible(false);
    EXPECT_TRUE(stands->getOppStandIcon()->getIsHidden());
    EXPECT_TRUE(stands->getOppStandFrame()->getIsHidden());
}

TEST_F(FightStandsTest, ASecondBarDoublesTheStripAndLiftsTheStanceNames) {
    auto stands = GUIFightStands::fightStands();
    int const h = stands->getMpBar()->getHeight();
    // With the action points hidden only the mana row counts. Hiding a bar is followed by
    // repositionControls() before the layout is read.
    stands->getActionPointBar()->setIsHidden(true);
    stands->repositionControls();
    EXPECT_EQ(stands->getHeight(), 30);
    int const oneRow = stands->getMyStandFrame()->getBottom();
    EXPECT_EQ(oneRow, 8 + h + 4);

    stands->getRageBar()->setIsHidden(false);
    stands->repositionControls();
    EXPECT_EQ(stands->getHeight(), 60);
    // Bottoms in one row are 8 + h + 4, in two rows 8 + 2h. For a bar height of 20 that is 32 and
    // then 48, a rise of 16.
    EXPECT_EQ(stands->getMyStandFrame()->getBottom() - oneRow, h - 4);
    EXPECT_EQ(stands->getRageBar()->getBottom(), h);
    // The action points bar is still hidden, yet it is given the same second row position as the
    // rage bar.
    EXPECT_EQ(stands->getActionPointBar()->getBottom(), h);
    EXPECT_EQ(stands->getMpBar()->getBottom(), 4);
}

TEST_F(FightStandsTest, GainsQueuedTogetherFloatUpEighteenFramesApart) {
    auto stands = GUIFightStands::fightStands();
    // Half progress fixes where the numbers appear: 50 % of the 600 wide bar is the 300 checked
    // below.
    stands->getMpBar()->setProgress(50);
    for (int amount : {3, 4, 5}) model().dispatchEvent(EvtFightManaGained, {{"mp", amount}});
    model().dispatchEvent(EvtFightManaGained, {});
    model().dispatchEvent(EvtFightManaGained, {{"mp", std::string("7")}});
    ASSERT_EQ(stands->getPendingSymbols().size(), 3u) << "a missing or mistyped amount adds none";

    std::vector<int> starts;
    // Counts the started symbols on both sides of each update, so a frame is noted when that very
    // update started one. The third start falls on frame 36, which 40 frames just cover.
    for (int frame = 0; frame < 40; ++frame) {
        std::size_t before = 0;
        for (auto const& symbol : stands->getPendingSymbols()) before += symbol->getInited();
        stands->clientUpdate(1.0f / 30);
        std::size_t after = 0;
        for (auto const& symbol : stands->getPendingSymbols()) after += symbol->getInited();
        if (after > before) starts.push_back(frame);
    }
    EXPECT_EQ(starts, (std::vector<int>{0, 18, 36}));
    auto const& first = stands->getPendingSymbols().front();
    EXPECT_EQ(first->getParent(), stands->getMpBar().get());
    EXPECT_EQ(first->getX(), 300) << "50 % of the bar";

    model().dispatchEvent(EvtFightRageGained, {{"rage", 2}});
    // Held by value, unlike the reference above, because its parent is read after the pending list
    // has dropped it.
    auto const rage = stands->getPendingSymbols().back();
    bool onRageBar = false;
    for (int frame = 0; frame < 200; ++frame) {
        stands->clientUpdate(1.0f / 30);
        // Latched, since the number sits on the rage bar for only part of the run and has no
        // parent at the end.
        onRageBar = onRageBar || rage->getParent() == stands->getRageBar().get();
    }
    EXPECT_TRUE(onRageBar);
    EXPECT_TRUE(stands->getPendingSymbols().empty()) << "finished numbers go";
    EXPECT_EQ(rage->getParent(), nullptr);
}

} // namespace
