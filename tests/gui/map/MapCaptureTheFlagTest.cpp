// The world map in a capture-the-flag battle: the flags' and fighters' icon
// groups over the areas, and the window's switch into its battle form and
// back.
#include "gui/map/MapTestSupport.h"

#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/windows/arena/GUICaptureTheFlagStatus.h"
#include "gui/windows/map/GUICaptureTheFlagIconsPad.h"
#include "templates/QueueTemplates.h"
#include "user/BgVO.h"

#include <gtest/gtest.h>

namespace {

using namespace maptest;

class MapCaptureTheFlagTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        World::sharedInstance().setBgPhases(AmfLongMap<BgPhase>(
            object({{"3", object({{"id", 3}, {"panelType", "ancientCapitalPanel"}})}})));
    }
    void TearDown() override {
        World::sharedInstance().user().getBg() = BgVO();
        MapTest::TearDown();
    }
    // In the battle: the player and a fighter, the red flag at area 12.
    static void enterBattle(double redFlag = 12.0) {
        World::sharedInstance().user().getBg() = BgVO(object(
            {{"phaseId", 3},
             {"users", object({{"1", object({{"nick", "Hero"}, {"areaId", 10}})},
                               {"2", object({{"nick", "Zed"}, {"areaId", 11}})}})},
             {"attrs", object({{"RedFlagSteal", redFlag}, {"BlueFlagSteal", 11.0}})}}));
    }
    std::vector<GUICaptureTheFlagIcon*> groups() const {
        std::vector<GUICaptureTheFlagIcon*> out;
        for (auto const& child : map->getCaptureTheFlagIconsPad()->getWidgets())
            if (auto* icon = dynamic_cast<GUICaptureTheFlagIcon*>(child.get())) out.push_back(icon);
        return out;
    }
};

TEST_F(MapCaptureTheFlagTest, FlagsAndFightersShowWhereTheBattlePutsThem) {
    // Outside a battle nothing hides the sprites.
    auto const idle = GUICaptureTheFlagIcon::captureTheFlagIcon(12);
    EXPECT_TRUE(idle->getRedFlag()->getIsVisible());
    EXPECT_TRUE(idle->getFighters()->getIsVisible());
    enterBattle();
    struct Case {
        int areaId;
        bool red, blue, fighters;
    } const cases[] = {
        {12, true, false, false},
        {11, false, true, true},
        {10, false, false, false}, // the player alone
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.areaId);
        auto const icon = GUICaptureTheFlagIcon::captureTheFlagIcon(c.areaId);
        EXPECT_EQ(icon->getRedFlag()->getIsVisible(), c.red);
        EXPECT_EQ(icon->getBlueFlag()->getIsVisible(), c.blue);
        EXPECT_EQ(icon->getFighters()->getIsVisible(), c.fighters);
    }
    // A fighter arriving (event 81) shows the fighters.
    auto const home = GUICaptureTheFlagIcon::captureTheFlagIcon(10);
    World::sharedInstance().user().getBg().setAreaByNick("Zed", 10);
    home->onEvent(static_cast<Evt>(81), nullptr, {});
    EXPECT_TRUE(home->getFighters()->getIsVisible());
}

TEST_F(MapCaptureTheFlagTest, TheBattleFormComesOnceAndGoesWithTheBattle) {
    map->open();
    ASSERT_TRUE(map->getFilterButton()->getIsVisible());
    enterBattle();
    map->checkCaptureTheFlag();
    map->checkCaptureTheFlag();
    EXPECT_FALSE(map->getFilterButton()->getIsVisible());
    EXPECT_FALSE(map->getEventsColumn()->getIsVisible());
    ASSERT_TRUE(map->getCaptureTheFlagStatus());
    int panels = 0;
    for (auto const& child : map->getWidgets())
        panels += dynamic_cast<GUICaptureTheFlagStatus*>(child.get()) != nullptr;
    EXPECT_EQ(panels, 1) << "two checks in battle: one status panel";
    // Areas 10 and 11 of the land map have positions; 14 has no x; 20 is on
    // the main map only through its empty map id.
    std::vector<int> areas;
    for (auto* group : groups()) areas.push_back(group->getAreaId());
    EXPECT_EQ(areas, (std::vector<int>{10, 11}));
    auto const* first = groups()[0];
    int const x = first->getX() + first->getWidth() / 2;
    EXPECT_EQ(x, int(XY(2 * 100) * map->getMapScale() + XY(28)));
    EXPECT_EQ(first->getY() + first->getHeight(), int(2 * XY(0 - 50) * map->getMapScale() - XY(28)))
        << "the map record has no height: the top edge at 2·XY(h − y)·scale − XY(28)";
    // The same map at another scale keeps the groups.
    auto const kept = groups();
    map->getCaptureTheFlagIconsPad()->setData(1, 2.0f);
    EXPECT_EQ(groups(), kept);
    World::sharedInstance().user().getBg() = BgVO();
    map->checkCaptureTheFlag();
    EXPECT_TRUE(map->getFilterButton()->getIsVisible());
    EXPECT_TRUE(map->getEventsColumn()->getIsVisible());
    EXPECT_FALSE(map->getCaptureTheFlagStatus());
    EXPECT_TRUE(groups().empty());
}

} // namespace
