// The farm points of the player and his clan over World's real tables: the
// grouping by area, the counts, the world map button's count under the map
// window's filters, the clan-war and sidian resources, the player's own
// points between two server reports; the reputation a point needs; and the
// ports World puts in place over its player (the expression host and the
// farming situation), which follow the player World holds.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"
#include "user/UserTestValues.h"

#include "app/bus/Model.h"
#include "expressions/ExpressionTree.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FarmRecords.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "templates/TemplateRecords.h"
#include "user/ClanVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

using user_test::table;

// The "farm" kinds name these farm ids; farm 1 is a plain field.
constexpr int kField = 1, kClanWar = 5, kSidians = 6;
constexpr int kGrow = 1, kReady = 2;
// Areas 10 and 11 lie on the main map, 20 on the seaport map, 30 elsewhere.
constexpr int kMainMap = 100, kSeaMap = 200, kOtherMap = 300;

// A point of one of the player model's collections: its farm point id, then
// what it waits for and how it stands.
struct Point {
    Point(int id, bool waits = false, std::string fight = std::string(), bool isUsed = false,
          int pointState = 0)
        : farmPointId(id), needAction(waits), fightId(std::move(fight)), used(isUsed),
          state(pointState) {}

    int farmPointId;
    bool needAction;
    std::string fightId;
    bool used;
    int state;
};

class UserFarmPointsTest : public testing::Test {
protected:
    void SetUp() override {
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        MorvikServer::shared()->update(100000.0f);
        world.setEnums(AmfMap<AmfMap<int>>(object(
            {{"farm", object({{"clanWar", kClanWar}, {"sidians", kSidians}, {"lighthouse", 7}})},
             {"farmPointState", object({{"grow", kGrow}, {"ready", kReady}})}})));
        world.setSettings(Settings(object({{"mainMapId", kMainMap}})));
        world.setSeaportSettings(SeaportSettings(object({{"mapId", kSeaMap}})));
        world.setAreas(table<Area>({{10, object({{"mapId", kMainMap}})},
                                    {11, object({{"mapId", kMainMap}})},
                                    {20, object({{"mapId", kSeaMap}})},
                                    {30, object({{"mapId", kOtherMap}})}}));
        world.setFarms(table<Farm>({{kField, object({{"profId", 1}})},
                                    {kClanWar, object({{"code", kClanWar}})},
                                    {kSidians, object({{"code", kSidians}})}}));
        world.setFarmResources(table<FarmResource>(
            {{1, object({{"itemTplId", 500}})}, {2, object({{"itemTplId", 600}})}}));
        world.setFarmPoints(table<FarmPoint>(
            {{1, object({{"areaId", 10}, {"farmId", kField}})},
             {2, object({{"areaId", 11}, {"farmId", kField}})},
             {3, object({{"areaId", 30}, {"farmId", kField}})},
             {4, object({{"areaId", 10}, {"farmId", kClanWar}, {"resourceId", 1}})},
             {5, object({{"areaId", 20}, {"farmId", kSidians}, {"resourceId", 2}})},
             {6, object({{"areaId", 20}, {"farmId", kClanWar}})}}));
        now = Morvik::Network::Default::getTime();
    }
    void TearDown() override {
        UserVO::setMapFilters(nullptr);
        world.reset();
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
    }

    static std::shared_ptr<UserFarmPointVO> make(Point const& p) {
        auto point = std::make_shared<UserFarmPointVO>();
        point->setFarmPointId(p.farmPointId);
        point->setArticle(World::sharedInstance().getFarmPointById(p.farmPointId));
        point->setNeedAction(p.needAction);
        point->setFightId(p.fightId);
        point->setUsed(p.used);
        point->setState(p.state);
        return point;
    }
    // Fills a collection of the player's model by key.
    static void fill(UserVO::FarmPointMap& into,
                     std::initializer_list<std::pair<int, Point>> rows) {
        into.clear();
        for (auto const& [key, p] : rows) into[key] = make(p);
    }
    UserVO& user() { return world.user(); }
    UserVO::FarmPointMap& own() { return user().getImpl().userFarmPoints; }
    UserVO::FarmPointMap& clanPoints() { return user().getClan().getFarmPoints(); }
    UserVO::FarmPointMap& clanAreaPoints() { return user().getClan().getAreaFarmPoints(); }
    void startClanWar() {
        user().getClan().setId(3);
        OppClanType opponent;
        opponent.setId(4);
        opponent.setIsWar(true);
        user().getClan().setOppClan(opponent);
    }
    // Area id to the farm point ids grouped there.
    static std::map<int, std::vector<int>> ids(UserVO::FarmPointsByArea const& byArea) {
        std::map<int, std::vector<int>> out;
        for (auto const& [area, points] : byArea)
            for (auto const& [id, point] : points) out[area].push_back(id);
        return out;
    }

    World& world = World::sharedInstance();
    double now = 0;
};

TEST_F(UserFarmPointsTest, ActivePointsGroupByAreaAndCount) {
    fill(own(), {{1, {1, true}},
                 {2, {2, false, "fight"}},
                 {3, {1}},                   // idle: in no grouping
                 {4, {99, true}},            // no template: skipped
                 {5, {2, true, "", true}}}); // replaces key 2 in area 11
    UserVO::FarmPointsByArea const byArea = user().getActiveUserFarmPointsByAreas();
    EXPECT_EQ(ids(byArea), (std::map<int, std::vector<int>>{{10, {1}}, {11, {2}}}));
    EXPECT_EQ(byArea.at(11).at(2), own().at(5));
    EXPECT_EQ(user().getActiveUserFarmPointsCount(), 2);
    EXPECT_EQ(user().getUserFarmPointById(4), own().at(4));
    EXPECT_EQ(user().getUserFarmPointById(7), nullptr);

    // Two used points of one farm point count once.
    fill(own(), {{1, {1, false, "", true}}, {2, {1, false, "", true}}, {3, {2}}});
    EXPECT_EQ(user().getUsedUserFarmPointsCount(), 1);
}

TEST_F(UserFarmPointsTest, TheClanAreaPointReplacesTheClanPointAndCountsInAWar) {
    fill(own(), {{1, {1, true}}});
    fill(clanPoints(), {{1, {4, true}}, {2, {2, true}}, {3, {5, false, "", true}}});
    fill(clanAreaPoints(), {{7, {4, false, "f"}}});
    UserVO::FarmPointsByArea const byArea = user().getClanActiveFarmPointsByAreas();
    EXPECT_EQ(ids(byArea), (std::map<int, std::vector<int>>{{10, {4}}, {11, {2}}}));
    EXPECT_EQ(byArea.at(10).at(4), clanAreaPoints().at(7));
    EXPECT_EQ(user().getClanUserFarmPointById(4), clanPoints().at(1));
    EXPECT_EQ(user().getClanFarmPointById(4), clanAreaPoints().at(7));
    EXPECT_EQ(user().getClanFarmPointById(2), nullptr);

    // Outside a war the player's own points count; in a war the clan's.
    EXPECT_FALSE(user().isClanWar());
    EXPECT_EQ(user().getActiveUserFarmPointsCount(), 1);
    startClanWar();
    EXPECT_TRUE(user().isClanWar());
    EXPECT_EQ(user().getActiveUserFarmPointsCount(), 2);
    EXPECT_EQ(user().getUsedUserSidianPointsCount(), 1);

    // A clan point in state 0 is not the clan's.
    clanPoints().at(1)->setState(1);
    EXPECT_TRUE(user().isMyClanPoint(4));
    clanPoints().at(1)->setState(0);
    EXPECT_FALSE(user().isMyClanPoint(4));
    EXPECT_FALSE(user().isMyClanPoint(77));
}

TEST_F(UserFarmPointsTest, ActiveClanPointsOfTheIdsSetTheirFlags) {
    struct Case {
        Point point;
        std::optional<int> defender, pretender;
        bool active, anyDefender, anyPretender, anyUnteamed, anyNeedAction;
        char const* what;
    } const cases[] = {
        {{4}, {}, {}, false, false, false, false, false, "idle"},
        {{4, true}, {}, {}, true, false, false, false, true, "waiting"},
        {{4, false, "f"}, {}, {}, true, false, false, true, false, "fight, no team"},
        {{4, false, "f"}, 1, {}, true, true, false, false, false, "defended"},
        {{4, true, "f"}, {}, 2, true, false, true, false, true, "contested, waiting"},
        {{4, false, "f"}, 1, 2, true, true, true, false, false, "both teams"},
    };
    for (Case const& c : cases) {
        // The same point as a clan point and as a clan area point; id 9
        // has neither.
        fill(clanPoints(), {{1, c.point}});
        fill(clanAreaPoints(), {{1, c.point}});
        for (auto* points : {&clanPoints(), &clanAreaPoints()}) {
            points->at(1)->setTeamDefender(c.defender);
            points->at(1)->setTeamPretender(c.pretender);
        }
        for (bool area : {false, true}) {
            bool defender = false, pretender = false, unteamed = false, needAction = false;
            auto const active = area ? user().getActiveClanFarmPoints({9, 4}, defender, pretender,
                                                                      unteamed, needAction)
                                     : user().getActiveClanUserFarmPoints(
                                           {9, 4}, defender, pretender, unteamed, needAction);
            UserFarmPointVO* const expected = (area ? clanAreaPoints() : clanPoints()).at(1).get();
            EXPECT_EQ(active.size(), c.active ? 1u : 0u) << c.what;
            if (c.active && !active.empty()) {
                EXPECT_EQ(active.at(4), expected) << c.what;
            }
            EXPECT_EQ(defender, c.anyDefender) << c.what;
            EXPECT_EQ(pretender, c.anyPretender) << c.what;
            EXPECT_EQ(unteamed, c.anyUnteamed) << c.what;
            EXPECT_EQ(needAction, c.anyNeedAction) << c.what;
        }
    }
    // The flags are only ever set: one set before stays.
    fill(clanPoints(), {{1, {4}}});
    bool defender = true, pretender = true, unteamed = true, needAction = true;
    EXPECT_TRUE(
        user().getActiveClanUserFarmPoints({4}, defender, pretender, unteamed, needAction).empty());
    EXPECT_TRUE(defender && pretender && unteamed && needAction);
}

TEST_F(UserFarmPointsTest, TheMapButtonCountsByMapAndFilters) {
    fill(own(), {{1, {1, true}}, {2, {2, false, "f"}}, {3, {3, true}}, {4, {5, true}}});
    // Clan point 4 waits through its area point; clan point 2 has none and
    // counts itself; area point 5 waits for the sidian filter, 6 fights
    // with a team.
    fill(clanPoints(), {{1, {4, true}}, {2, {2, true}}, {3, {5, true}}});
    fill(clanAreaPoints(), {{1, {4}}, {2, {5}}, {3, {6, false, "f"}}});
    clanAreaPoints().at(3)->setTeamDefender(1);

    UserVO::MapFilters filters;
    UserVO::setMapFilters([&] { return filters; });
    struct Case {
        bool proff, clan, sidian, clanBattle, otherBattle;
        int main, sea;
    } const cases[] = {
        {false, false, false, false, false, 0, 0},
        {true, false, false, false, false, 2, 1}, // the player's own points only
        {true, true, false, false, false, 4, 1},  // + area point 4 and clan point 2
        {false, true, false, false, false, 2, 0},
        {false, false, true, false, false, 0, 1}, // area point 5
        {false, false, false, true, false, 0, 1}, // area point 6
        {false, false, false, false, true, 0, 0}, // 6 has a team
        {true, false, true, true, true, 2, 3},
    };
    for (Case const& c : cases) {
        filters = {c.proff, c.clan, c.sidian, c.clanBattle, c.otherBattle};
        EXPECT_EQ(user().getFilteredActiveFarmPoints(kMainMap), c.main)
            << c.proff << c.clan << c.sidian << c.clanBattle << c.otherBattle;
        EXPECT_EQ(user().getFilteredActiveFarmPoints(kSeaMap), c.sea)
            << c.proff << c.clan << c.sidian << c.clanBattle << c.otherBattle;
        // Another map counts nothing, whatever the filters.
        EXPECT_EQ(user().getFilteredActiveFarmPoints(kOtherMap), 0);
    }
    // Without a map window every filter is off.
    UserVO::setMapFilters(nullptr);
    EXPECT_EQ(user().getFilteredActiveFarmPoints(kMainMap), 0);
    EXPECT_EQ(user().getActionsCntByMapId(own(), kOtherMap, [](auto const&) { return true; }), 1);
}

TEST_F(UserFarmPointsTest, AClanWarCountsHeldPointsAndAreaPointsStillInProcess) {
    // Clan point 4 is used in state 1; clan point 6 is held but not used,
    // and its area point is used until its process time.
    fill(clanPoints(), {{1, {4, false, "", true, 1}}, {2, {6, false, "", false, 2}}});
    fill(clanAreaPoints(), {{1, {6, false, "", true}}});
    clanAreaPoints().at(1)->setProcessTime(static_cast<int>(now) + 60);
    EXPECT_EQ(user().getClanWarUsedUserFarmPointsCount(), 0); // no war
    startClanWar();
    EXPECT_EQ(user().getClanWarUsedUserFarmPointsCount(), 2);
    clanAreaPoints().at(1)->setProcessTime(static_cast<int>(now) - 1);
    EXPECT_EQ(user().getClanWarUsedUserFarmPointsCount(), 1);
    clanPoints().at(1)->setState(2); // state exactly 1 only
    EXPECT_EQ(user().getClanWarUsedUserFarmPointsCount(), 0);
}

TEST_F(UserFarmPointsTest, APointsKindIsItsFarmsCodeWhateverTheFarmsId) {
    // Farm 9 is of the clan-war kind; the farm whose id is the clan-war value
    // is a sidian one.
    constexpr int kIsle = 9;
    world.setFarms(table<Farm>(
        {{kIsle, object({{"code", kClanWar}})}, {kClanWar, object({{"code", kSidians}})}}));
    world.setFarmPoints(table<FarmPoint>({{7, object({{"areaId", 10}, {"farmId", kIsle}})},
                                          {8, object({{"areaId", 10}, {"farmId", kClanWar}})}}));
    EXPECT_TRUE(user().isClanWarPoint(7));
    EXPECT_FALSE(user().isSidianPoint(7));
    EXPECT_FALSE(user().isClanWarPoint(8));
    EXPECT_TRUE(user().isSidianPoint(8));
    EXPECT_FALSE(user().isLighthousePoint(7));
    EXPECT_FALSE(user().isClanWarPoint(42)) << "no such point";

    // The clan war counts the points of farm 9 only, held or in process.
    startClanWar();
    for (int const id : {7, 8}) {
        SCOPED_TRACE(id);
        int const expected = id == 7 ? 1 : 0;
        fill(clanPoints(), {{1, {id, false, "", true, 1}}});
        fill(clanAreaPoints(), {});
        EXPECT_EQ(user().getClanWarUsedUserFarmPointsCount(), expected) << "held";
        fill(clanPoints(), {{1, {id, false, "", false, 2}}});
        fill(clanAreaPoints(), {{1, {id, false, "", true}}});
        clanAreaPoints().at(1)->setProcessTime(static_cast<int>(now) + 60);
        EXPECT_EQ(user().getClanWarUsedUserFarmPointsCount(), expected) << "in process";
    }
}

TEST_F(UserFarmPointsTest, ResourcesGrowingAreasAndThePlayersOwnPoints) {
    EXPECT_TRUE(user().isClanWarPointByTplId(500));
    EXPECT_FALSE(user().isClanWarPointByTplId(600));
    EXPECT_TRUE(user().isSidianPointByTplId(600));
    EXPECT_FALSE(user().isSidianPointByTplId(501));

    fill(own(), {{1, {1, false, "", false, kGrow}},
                 {2, {2, false, "", false, kReady}},
                 {3, {3, false, "", false, kGrow}},
                 {4, {4, false, "", false, kGrow}}});
    EXPECT_EQ(user().getGrowingUserFarmPointsByAreas(kField), (std::set<int>{10, 30}));
    EXPECT_TRUE(user().getGrowingUserFarmPointsByAreas(kSidians).empty());

    // A stored point keeps its state; only its net (improvement) changes.
    user().addUserFarmPoint(1, "net-7");
    EXPECT_EQ(own().at(1)->getState(), kGrow);
    EXPECT_EQ(own().at(1)->getNetItemId(), "net-7");
    user().addUserFarmPoint(3, 8, 1234.5);
    EXPECT_EQ(own().at(3)->getState(), kGrow);
    EXPECT_EQ(own().at(3)->getImproveId(), 8);
    EXPECT_EQ(own().at(3)->getImproveTime(), 1234.5);
    // New points get the template.
    user().addUserFarmPoint(5, "net-8");
    user().addUserFarmPoint(6, 9, 10.0);
    ASSERT_NE(own().at(6)->getArticle(), nullptr);
    EXPECT_EQ(own().at(6)->getArticle()->get<"id">(), 6);
    EXPECT_EQ(own().at(5)->getFarmPointId(), 5);
    user().removeUserFarmPoint(5);
    user().removeUserFarmPoint(42);
    EXPECT_EQ(own().count(5), 0u);
    EXPECT_EQ(own().size(), 5u);

    // The kind is the farm's code, whatever the farm's own id.
    constexpr int kIsle = 9;
    world.setFarms(table<Farm>(
        {{kIsle, object({{"code", kSidians}})}, {kSidians, object({{"code", kClanWar}})}}));
    world.setFarmResources(table<FarmResource>(
        {{3, object({{"itemTplId", 700}})}, {4, object({{"itemTplId", 800}})}}));
    world.setFarmPoints(table<FarmPoint>({{7, object({{"farmId", kIsle}, {"resourceId", 3}})},
                                          {8, object({{"farmId", kSidians}, {"resourceId", 4}})}}));
    EXPECT_TRUE(user().isSidianPointByTplId(700));
    EXPECT_FALSE(user().isClanWarPointByTplId(700));
    EXPECT_TRUE(user().isClanWarPointByTplId(800));
    EXPECT_FALSE(user().isSidianPointByTplId(800));
}

TEST_F(UserFarmPointsTest, TheHomeCityIsTheFirstAreaOfTheKindOnTheMap) {
    world.setAreas(table<Area>({{3, object({{"kind", 2}, {"mapPosX", 5.0}})},
                                {4, object({{"kind", 1}, {"mapPosX", 5.0}, {"mapPosY", 5.0}})},
                                {7, object({{"kind", 2}, {"mapPosX", 1.0}, {"mapPosY", 2.0}})},
                                {8, object({{"kind", 2}, {"mapPosX", 1.0}, {"mapPosY", 2.0}})}}));
    user().setKind(2);
    EXPECT_EQ(user().getMyKindAreaId(), 7);
    user().setKind(3);
    EXPECT_EQ(user().getMyKindAreaId(), 0);
}

// ---- Reputation needs ----

class FarmReputationTest : public UserFarmPointsTest {
protected:
    void SetUp() override {
        UserFarmPointsTest::SetUp();
        // Farm 1 of profession 1 (limit of farm 1: 2 points) grows the
        // reputation "herbRep"; farm 2 takes its quality from its bots.
        world.setFarms(table<Farm>({{1, object({{"profId", 1}, {"maxActivePointsCnt", 2}})},
                                    {2, object({{"profId", 1}, {"farmBots", true}})},
                                    {3, object({{"profId", 2}})}}));
        world.setProfs(
            table<Prof>({{1, object({{"reputationId", 1}, {"maxActivePointsFarmId", 1}})},
                         {2, object({{"reputationId", 9}})}}));
        world.setReputations(table<Reputation>({{1, object({{"attr", "herbRep"}})}}));
        world.setReputationRanks(ReputationRanks(object(
            {{"1", object({{"id", 1}, {"reputationId", 1}, {"quality", 1}, {"attrValue", 0}})},
             {"2", object({{"id", 2}, {"reputationId", 1}, {"quality", 2}, {"attrValue", 100}})},
             {"3",
              object({{"id", 3}, {"reputationId", 1}, {"quality", 3}, {"attrValue", 250}})}})));
        world.setFarmPointTypes(table<FarmPointType>({{1, object({{"quality", 2}})}}));
        world.setFarmResources(table<FarmResource>({{1, object({{"quality", 3}})}}));
        world.setFarmPoints(table<FarmPoint>(
            {{1, object({{"farmId", 1}, {"farmPointTypeId", 1}, {"resourceId", 1}})},
             {2, object({{"farmId", 2}, {"farmPointTypeId", 1}})},
             {3, object({{"farmId", 3}, {"farmPointTypeId", 1}})},
             {4, object({{"farmId", 8}, {"farmPointTypeId", 1}})}}));
    }
    FarmPoint const* point(int id) { return world.getFarmPointById(id); }
};

TEST_F(FarmReputationTest, MissingReputationForThePointsRank) {
    ASSERT_NE(point(1), nullptr);
    EXPECT_EQ(user().getQualityByFarmPoint(point(1)), 2);
    // A farm of bots without a bot at the point: quality 0.
    EXPECT_EQ(user().getQualityByFarmPoint(point(2)), 0);
    struct Case {
        int attr, remained, deficit;
        bool available;
    } const cases[] = {
        {0, 100, 250, false},
        {99, 1, 151, false}, // one below the rank
        {100, 0, 150, true}, // at it
        {300, 0, -50, true}, // above every rank: the deficit goes negative
    };
    for (Case const& c : cases) {
        user().setAttribute("herbRep", c.attr);
        EXPECT_EQ(user().getRepAttrRemainedByFarmPoint(point(1)), c.remained) << c.attr;
        EXPECT_EQ(user().checkFarmPointAvailable(point(1)), c.available) << c.attr;
        EXPECT_EQ(user().getReputationDeficit(point(1)), c.deficit) << c.attr;
    }
    user().setAttribute("herbRep", 120);
    EXPECT_EQ(user().getRepAttrRemainedByFarmPointAndQuality(point(1), 3), 130);
    // No rank of that quality, no reputation, no farm, no point: nothing missing.
    EXPECT_EQ(user().getRepAttrRemainedByFarmPointAndQuality(point(1), 7), 0);
    EXPECT_EQ(user().getRepAttrRemainedByFarmPoint(point(3)), 0);
    EXPECT_EQ(user().getRepAttrRemainedByFarmPoint(point(4)), 0);
    EXPECT_EQ(user().getRepAttrRemainedByFarmPoint(nullptr), 0);
    EXPECT_FALSE(user().checkFarmPointAvailable(nullptr));
    EXPECT_EQ(user().getReputationDeficit(point(2)), 0);
}

TEST_F(FarmReputationTest, CurrentQualityAndTheActivePointLimit) {
    Farm const* farm = world.getFarmById(1);
    user().setAttribute("herbRep", -5);
    EXPECT_EQ(user().getCurQualityByFarm(farm), -1); // below the lowest rank
    user().setAttribute("herbRep", 100);
    EXPECT_EQ(user().getCurQualityByFarm(farm), 2);
    user().setAttribute("herbRep", 249);
    EXPECT_EQ(user().getCurQualityByFarm(farm), 2);
    EXPECT_EQ(user().getCurQualityByFarm(world.getFarmById(3)), -1);
    EXPECT_EQ(user().getCurQualityByFarm(nullptr), -1);

    EXPECT_FALSE(user().checkNewFarmPointsAvailable()); // no active profession
    user().getImpl().activeFarmProf = 1;
    fill(own(), {{1, {1, false, "", true}}, {2, {2}}});
    EXPECT_TRUE(user().checkNewFarmPointsAvailable());
    own().at(2)->setUsed(true);
    EXPECT_FALSE(user().checkNewFarmPointsAvailable()); // the limit reached
    user().getImpl().activeFarmProf = 2;                // no limit farm
    fill(own(), {});
    EXPECT_FALSE(user().checkNewFarmPointsAvailable());
}

// ---- World's ports over its player ----

TEST_F(UserFarmPointsTest, WorldsHostAndFarmingSituationReadItsPlayerUntilReset) {
    ExpressionTree const condition(object({{"func", "cond.activeFarmProf"}, {"a.0", 3}}));
    ExpressionContext context(nullptr, nullptr, nullptr);

    user().getImpl().activeFarmProf = 3;
    EXPECT_EQ(ExpressionHost::shared().getUser(), &user());
    EXPECT_EQ(condition.apply(context), 1.0);
    user().getImpl().activeFarmProf = 4;
    EXPECT_EQ(condition.apply(context), 0.0);

    FarmingSituation* situation = getFarmingSituation();
    ASSERT_NE(situation, nullptr);
    user().setKind(2);
    user().setArea(11);
    user().setSkills(AmfMap<double>(object({{"teleportCostMult", 150.9}})));
    fill(own(), {{1, {1, false, "", true, 0}}});
    own().at(1)->setImproveTime(77.5);
    EXPECT_EQ(situation->getUserObject(), &user());
    EXPECT_EQ(situation->getKind(), 2);
    EXPECT_EQ(situation->getAreaId(), 11);
    EXPECT_EQ(situation->getSkill("teleportCostMult"), 150);
    EXPECT_EQ(situation->getToolItemTplId(), 0);
    EXPECT_FALSE(situation->hasItemOfTemplate(500));
    UserFarmPointState state;
    ASSERT_TRUE(situation->getUserFarmPoint(1, state));
    EXPECT_EQ(state.improveTime, 77.5);
    EXPECT_FALSE(situation->getUserFarmPoint(2, state));

    // The reset takes both back; the next player brings them again.
    world.reset();
    EXPECT_EQ(ExpressionHost::shared().getUser(), nullptr);
    EXPECT_EQ(getFarmingSituation(), nullptr);
    EXPECT_EQ(condition.apply(context), 0.0);
    user().getImpl().activeFarmProf = 3;
    EXPECT_EQ(condition.apply(context), 1.0);
    EXPECT_EQ(getFarmingSituation()->getUserObject(), &user());
}

} // namespace
