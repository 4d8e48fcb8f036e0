// The sea map's ships on their routes: where a sailing, paused, idle or
// repaired ship stands, which way it faces, which route and direction its
// areas' links give it, and its tap.
#include "gui/map/MapTestSupport.h"

#include "gui/windows/map/GUIShipAnimation.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"

#include <gtest/gtest.h>

namespace {

using namespace maptest;

enum : int { kIdle = 1, kSailing = 2, kRepairing = 3 };

// Two curves: rightwards along y 0 from 0 to 100, then leftwards back from
// 200 to 100; the map is 500 units high.
constexpr char const* kRoutes =
    R"({"wer": {"title": "wer", "pathCollection": [)"
    R"({"startPoint": {"x": 0, "y": 0}, "finishPoint": {"x": 100, "y": 0},)"
    R"( "curvePoints": [{"x": 50, "y": 0}]},)"
    R"({"startPoint": {"x": 200, "y": 0}, "finishPoint": {"x": 100, "y": 0},)"
    R"( "curvePoints": [{"x": 150, "y": 0}]}]}})";

class MapShipsTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        World& world = World::sharedInstance();
        world.setSeaportSettings(SeaportSettings(object(
            {{"mapId", 2},
             {"shipStates",
              object({{"Idle", kIdle}, {"Sailing", kSailing}, {"Repairing", kRepairing}})}})));
        world.setMaps(AmfLongMap<Map>(object({
            {"1", object({{"id", 1}, {"title", "LAND"}, {"publicMap", true}})},
            {"2", object({{"id", 2}, {"width", 600}, {"height", 500}, {"seaRoutesJson", kRoutes}})},
        })));
        // The ship sails from 12 to 13: both areas' links name "wer".
        world.setAndReInitAreaLinks(AmfLongMap<AreaLink>(object({
            {"6", object({{"id", 6}, {"fromId", 13}, {"toId", 12}, {"shipRoute", "wer"}})},
            {"7", object({{"id", 7}, {"fromId", 12}, {"toId", 13}, {"shipRoute", "wer"}})},
            {"8", object({{"id", 8}, {"fromId", 14}, {"toId", 12}, {"shipRoute", "other"}})},
        })));
        layer = GUIShipAnimation::shipAnimation();
    }
    void TearDown() override {
        layer.reset();
        World::sharedInstance().user().getDock().setShips({});
        MapTest::TearDown();
    }
    void setShip(int state, double start, double finish, double pause, int prevArea = 12) {
        ShipVO ship;
        ship.setId("s1");
        ship.setShipTplId(70);
        ship.setAreaTplId(13);
        ship.setPrevAreaTplId(prevArea);
        ship.setState(state);
        ship.setStateStart(start);
        ship.setStateFinish(finish);
        ship.setPauseTime(pause);
        AmfMap<ShipVO> ships;
        ships["s1"] = ship;
        World::sharedInstance().user().getDock().setShips(ships);
    }
    std::shared_ptr<GUIShipIcon> icon() const { return layer->getShipIcon("s1"); }
    // The icon's anchor: its bottom centre.
    engine::Point anchor() const {
        auto const i = icon();
        return {i->getX() + i->getWidth() / 2.0f, float(i->getY())};
    }

    std::shared_ptr<GUIShipAnimation> layer;
};

TEST_F(MapShipsTest, AShipStandsWhereItsProgressPutsItFacingItsWay) {
    struct Case {
        char const* what;
        int state;
        double pause;
        float x; // the curve's x in map units; y is 0, so 500 up
        bool flipped;
    } const cases[] = {
        {"halfway on two curves: the second's start", kSailing, 150, 200, true},
        {"paused at 130: progress 0.3", kSailing, 130, 60, false},
        {"idle: at 0.99, short of the end", kIdle, 150, 102, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        setShip(c.state, 100, 200, c.pause);
        layer->unloadRoutes();
        layer->loadRoutes(2, 1.0f);
        ASSERT_TRUE(icon());
        EXPECT_TRUE(icon()->getIsVisible());
        EXPECT_EQ(icon()->getSailing(), c.state == kSailing);
        // One map unit is XY(2) × the scale: 2.
        EXPECT_NEAR(anchor().x, 2 * c.x, 1.0f);
        EXPECT_NEAR(anchor().y, 1000.0f, 1.0f);
        EXPECT_EQ(icon()->getIsFlipped(), c.flipped);
    }
    EXPECT_EQ(layer->getWidth(), 1200);
    EXPECT_EQ(layer->getHeight(), 1000);
}

TEST_F(MapShipsTest, ARepairedOrRoutelessShipHidesAndTheStateEventMovesIt) {
    setShip(kRepairing, 100, 200, 150);
    layer->loadRoutes(2, 1.0f);
    ASSERT_TRUE(icon());
    EXPECT_FALSE(icon()->getIsVisible());
    // From 14 no link shares the route's name: hidden.
    setShip(kSailing, 100, 200, 150, 14);
    layer->onEvent(static_cast<Evt>(235), nullptr, {{"shipId", std::string("s1")}});
    EXPECT_FALSE(icon()->getIsVisible());
    setShip(kSailing, 100, 200, 150);
    layer->onEvent(static_cast<Evt>(235), nullptr, {{"shipId", std::string("s1")}});
    EXPECT_TRUE(icon()->getIsVisible());
    EXPECT_TRUE(icon()->getSailing());
}

TEST_F(MapShipsTest, ThePreviousAreasLinkTurnsTheRoute) {
    World::sharedInstance().setAndReInitAreaLinks(AmfLongMap<AreaLink>(object({
        {"6", object({{"id", 6}, {"fromId", 13}, {"toId", 12}, {"shipRoute", "wer"}})},
        {"7", object({{"id", 7},
                      {"fromId", 12},
                      {"toId", 13},
                      {"shipRoute", "wer"},
                      {"reverseRoute", true}})},
    })));
    setShip(kSailing, 100, 200, 100);
    layer->loadRoutes(2, 1.0f);
    ASSERT_TRUE(icon());
    EXPECT_TRUE(icon()->getRoute().getIsReverse());
    // At the start of the reversed route: the last curve's finish.
    EXPECT_NEAR(anchor().x, 200.0f, 1.0f);
    EXPECT_FALSE(icon()->getIsFlipped()) << "the reversed last curve runs rightwards";
}

TEST_F(MapShipsTest, TheCurveRunsThroughItsMidpointsAndWithoutControlsStraight) {
    std::vector<engine::Point> const two{{0, 100}, {100, 100}};
    // Two segments meet at the controls' midpoint (50, 100).
    engine::Point const mid = GUIShipIcon::getPoint(0, 0, 100, 0, 0.5f, two);
    EXPECT_NEAR(mid.x, 50, 1e-4);
    EXPECT_NEAR(mid.y, 100, 1e-4);
    engine::Point const end = GUIShipIcon::getPoint(0, 0, 100, 0, 0.999999f, two);
    EXPECT_NEAR(end.x, 100, 1e-2);
    engine::Point const line = GUIShipIcon::getPoint(0, 0, 100, 40, 0.25f, {});
    EXPECT_EQ(line, engine::Point(25, 10));
}

} // namespace
