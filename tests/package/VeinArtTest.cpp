// The package's ore vein read as the client reads it: the generated movie
// parsed by the client's SWF loader under the name its area object gives,
// and a farm point of the location drawn from it. Each state the local
// world serves plays its own label, and the vein answers a tap where it is
// drawn, standing on its point.
#include "Veins.h"

#include "area/AreaTestSupport.h"
#include "area/objects/FarmObjects.h"
#include "messages/records/FarmRecords.h"
#include "support/TempDir.h"
#include "user/UserFarmPointVO.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

using namespace areatest;

constexpr char kVein[] = "static/data/areas/vein.swf";

class VeinArtTest : public AreaTest {
protected:
    enum State { Grow = 2, Ready = 3 };

    void SetUp() override {
        AreaTest::SetUp();
        if (IsSkipped()) return;
        package::writeVeins(dir.path() / "static/data");
        std::ifstream in(dir.path() / kVein, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        auto& movies = TAnimationsManager::GetSharedInstance();
        movies.removeDefinition(movies.getDefinitionByName(kVein));
        movies.addDefinition(std::move(bytes), kVein)->PrepareTextures();
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"farmPointState", object({{"free", 0}, {"grow", Grow}, {"ready", Ready}})},
                    {"farm", object({{"farmer", 1}, {"clanWar", 4}})}})));
        world.setAreaObjects(testing_support_table<AreaObject>({{3, object({{"swf", kVein}})}}));
        world.setFarms(testing_support_table<Farm>({{1, object({{"id", 1}, {"code", 1}})}}));
        world.setFarmPoints(
            testing_support_table<FarmPoint>({{1, object({{"id", 1}, {"farmId", 1}})}}));
        map = AreaMap::areaMap();
        map->initLayerWithAreaId(1);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            map.reset();
            World::sharedInstance().user().removeUserFarmPoint(1);
        }
        AreaTest::TearDown();
    }

    testing_support::TempDir dir;
    std::shared_ptr<AreaMap> map;
};

TEST_F(VeinArtTest, EachStatePlaysItsLabelAndTheVeinTakesATapOnItsPoint) {
    UserVO& user = World::sharedInstance().user();
    user.addUserFarmPoint(1, "");
    user.getUserFarmPointById(1)->setState(Ready);
    map->createFarmObjects({{1, "{type:swf,src:3,x:0,y:0}"}});
    tick(*map);
    ASSERT_EQ(map->getFarmObjects().size(), 1u);
    auto const vein = std::dynamic_pointer_cast<FarmPointObject>(map->getFarmObjects().front());
    ASSERT_TRUE(vein && vein->getBodyPlayer());
    EXPECT_EQ(vein->getPlayedLabel(), "ready");
    // The boulder stands on the point: just above it is the vein, below it
    // and far above it not.
    EXPECT_TRUE(vein->isIntersect(vein->convertToWorldSpace({0, 30})));
    EXPECT_FALSE(vein->isIntersect(vein->convertToWorldSpace({0, -10})));
    EXPECT_FALSE(vein->isIntersect(vein->convertToWorldSpace({0, 200})));

    user.getUserFarmPointById(1)->setState(Grow);
    vein->onEvent(Evt(141), nullptr, {{"id", 1}});
    EXPECT_EQ(vein->getPlayedLabel(), "grow");
    user.removeUserFarmPoint(1);
    vein->onEvent(Evt(140), nullptr, {});
    EXPECT_EQ(vein->getPlayedLabel(), "empty");
}

} // namespace
