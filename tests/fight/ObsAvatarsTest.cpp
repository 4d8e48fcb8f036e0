// The observed duel's panels: which side a fighter of the distant pair
// takes, the close button only on the observed one, the hint's name, and
// what unloading and clearing leave.
#include "fight/FightScreensTestSupport.h"

#include "app/bus/EventRead.h"
#include "fight/gui/GUIObsAvatar.h"
#include "fight/gui/GUITeamUser.h"
#include "gui/controls/GUISpriteButton.h"
#include "templates/BotTpl.h"

#include <gtest/gtest.h>

namespace {

using namespace fightgui_test;

class ObsAvatarsTest : public FightScreensTest {
protected:
    void SetUp() override {
        FightScreensTest::SetUp();
        if (IsSkipped()) return;
        World::sharedInstance().setBotTpls(
            AmfLongMap<BotTpl>(object({{"8", object({{"id", 8}, {"title", "WOLF"}})}})));
        controlled(fighter(object({{"id", 1}, {"team", 1}, {"nick", "me"}})));
        ally = fighter(object({{"id", 2}, {"team", 1}, {"nick", "ALLY"}}));
        wolf = fighter(object({{"id", 3}, {"team", 2}, {"bot", 1}, {"botTplId", 8}}));
        model().setObsInfo(ally);
        pad = GUIObsAvatarsPad::obsAvatarsPad();
        pad->setWidthAndHeight(900, 0);
        scene->addChild(pad);
    }
    void TearDown() override {
        if (pad) scene->removeChild(pad);
        pad.reset();
        FightScreensTest::TearDown();
    }
    static std::string nick(GUIWidget const& panel) {
        return getEventData<std::string>(panel.getAltData(), "nick", "?");
    }

    std::shared_ptr<FightUserVO> ally, wolf;
    std::shared_ptr<GUIObsAvatarsPad> pad;
};

TEST_F(ObsAvatarsTest, TheDuelsFightersTakeTheirSidesAndOnlyTheObservedOneCanBeLeft) {
    auto const& left = *pad->getAllyAvatar();
    auto const& right = *pad->getEnemyAvatar();
    EXPECT_FALSE(left.getIsVisible());
    EXPECT_FALSE(right.getIsVisible());

    pad->charLoading(2);
    pad->charLoading(3);
    pad->charLoading(99); // not in the fight
    frames(2);
    ASSERT_TRUE(left.getIsVisible());
    ASSERT_TRUE(right.getIsVisible());
    EXPECT_LT(left.getX(), right.getX());
    EXPECT_EQ(left.getFighterRow()->getFighterId(), 2);
    EXPECT_EQ(right.getFighterRow()->getFighterId(), 3);
    EXPECT_EQ(nick(left), "ALLY");
    EXPECT_EQ(nick(right), "WOLF"); // a monster without a nick
    EXPECT_EQ(getEventData<std::string>(right.getAltData(), "type", ""), "fightUser");
    EXPECT_EQ(getEventData<int>(right.getAltData(), "persId", 0), 3);
    EXPECT_TRUE(left.getCloseButton()->getIsVisible());
    EXPECT_FALSE(right.getCloseButton()->getIsVisible());
    EXPECT_EQ(ally->getAvatarEffIcons() != nullptr, true);

    // Outside a running fight, unloading leaves the panels as they are.
    pad->charUnloaded(3);
    EXPECT_TRUE(right.getIsVisible());
    model().setStarted(true);
    pad->charUnloaded(3);
    EXPECT_FALSE(right.getIsVisible());
    EXPECT_TRUE(right.getFighterRow()); // the content stays

    pad->clear();
    EXPECT_FALSE(left.getIsVisible());
    EXPECT_FALSE(left.getFighterRow());
    EXPECT_EQ(ally->getAvatarEffIcons(), nullptr);
}

} // namespace
