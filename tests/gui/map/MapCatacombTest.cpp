// The catacomb map: the grid fitted to cover its area, cell pictures,
// bridges and marks by the cells' codes, the pad's icons with the event's
// elite, the same map kept when passed again, and grids without cells.
#include "gui/map/MapTestSupport.h"

#include "gui/controls/GUISprite.h"
#include "gui/windows/map/GUICatacombMap.h"
#include "messages/records/NoticeEvents.h"
#include "user/ActiveEvents.h"

#include <gtest/gtest.h>

namespace {

using namespace maptest;

// Exercises a catacomb map built from a small text stamp, checking the drawn grid and the icon pad
// laid over it. The fixture loads image records, two maps and the event into the shared World and
// only then creates the map widget; setData in a test turns those records into cells, marks and
// icon positions. Marks are told apart by the pixel width of their pictures, icons by their
// computed points.
class MapCatacombTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends just that function, so it is checked
        // here before the World is filled.
        if (IsSkipped() || HasFatalFailure()) return;
        World& world = World::sharedInstance();
        // Every picture code has a record; the marks and icons a picture of
        // their own size, to be counted.
        core::Amf images;
        for (char const* code :
             {"empty_cell", "cell_01", "cell_02", "cell_03", "cell_04", "cell_05", "cell_06",
              "cell_07", "cell_08", "cell_ub_01", "cell_ub_02", "cell_bl", "cell_br", "bridge_h",
              "bridge_v", "color_red", "color_blue", "icon_oasis", "icon_chest", "icon_ladderUp",
              "icon_elite"})
            images[code] = object({{"code", code}, {"picture", picture(code)}});
        world.setCatacombImages(AmfMap<CatacombImage>(images));
        makePicture(picture("color_red").c_str(), 3, 3);
        makePicture(picture("color_blue").c_str(), 4, 4);
        // Row 0: B 1 W 0; row 1: 1 S 0 V.
        world.setCatacombMaps(AmfLongMap<CatacombMap>(object({
            {"7", object({{"id", 7}, {"width", 4}, {"height", 2}, {"eventId", 50},
                          {"mapStamp", "B1W0\r\n1S0V"}})},
            {"8", object({{"id", 8}, {"width", 0}, {"height", 2}, {"mapStamp", "11"}})},
        })));
        world.user().getEvents().setEvents(AmfLongMap<EventInfo>(object(
            {{"50", object({{"id", 50}, {"attrs", object({{"eliteLocation", 1}})}})}})));
        catacomb = GUICatacombMap::catacombMap();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a skipped SetUp, when this pointer is still null.
        // The events are cleared because the World outlives the test.
        catacomb.reset();
        World::sharedInstance().user().getEvents().clear();
        MapTest::TearDown();
    }
    static std::string picture(std::string const& code) {
        return "static/data/gui/map/catacomb_" + code + ".png";
    }
    // Grid pictures of that drawn width in pixels.
    int countOfWidth(float width) const {
        int n = 0;
        for (auto const& child : catacomb->getWidgets())
            if (auto const* sprite = dynamic_cast<GUISprite const*>(child.get()))
                if (sprite->getSpriteWidth() == width) ++n;
        return n;
    }

    std::shared_ptr<GUICatacombMap> catacomb;
};

TEST_F(MapCatacombTest, TheGridCoversItsAreaWithMarksAndThePadItsIcons) {
    catacomb->setData(7, 1000, 300);
    // Covering takes the larger fit: 1000 / 4 columns = 250 against 300 / 2 rows = 150. Cells are
    // therefore 250 and the grid 1000 by 500, taller than the 300 passed in.
    EXPECT_FLOAT_EQ(catacomb->getMapScale(), 0.9765625f);
    EXPECT_FLOAT_EQ(catacomb->getCellSize(), 250.0f);
    EXPECT_EQ(catacomb->getWidth(), 1000);
    EXPECT_EQ(catacomb->getHeight(), 500);
    EXPECT_EQ(countOfWidth(3), 2) << "red marks on B and S";
    EXPECT_EQ(countOfWidth(4), 1) << "a blue mark on V";
    auto const& pad = catacomb->getPad();
    ASSERT_TRUE(pad);
    auto const& icons = pad->getIconPositions();
    using engine::Point;
    // y grows upwards with row 0 on top: B in column 0 centres on x = 125, y = 500 - 125 = 375,
    // and S in column 1 of row 1 on (375, 125).
    EXPECT_EQ(icons.at("chest"), std::vector<Point>{Point(125, 375)});
    EXPECT_EQ(icons.at("well"), std::vector<Point>{Point(625, 375)});
    EXPECT_EQ(icons.at("ladder"), (std::vector<Point>{{375, 125}, {875, 125}}));
    EXPECT_EQ(icons.at("elite"), std::vector<Point>{Point(125, 375)}) << "location 1: top left";
    EXPECT_EQ(pad->getWidgetCount(), 5);
}

TEST_F(MapCatacombTest, TheSameMapKeepsItsCellsAndRebuildsTheIcons) {
    catacomb->setData(7, 1000, 300);
    std::vector<GUIWidget*> before;
    for (auto const& child : catacomb->getWidgets()) before.push_back(child.get());
    World::sharedInstance().user().getEvents().setEvents(AmfLongMap<EventInfo>(object(
        {{"50", object({{"id", 50}, {"attrs", object({{"eliteLocation", 0}})}})}})));
    // A fresh fit would give max(400 / 4, 100 / 2) = 100, but map 7 is already laid out, so the
    // cell size stays 250. Location 0 means no elite; its entry remains, as an empty list.
    catacomb->setData(7, 400, 100);
    std::vector<GUIWidget*> after;
    for (auto const& child : catacomb->getWidgets()) after.push_back(child.get());
    EXPECT_EQ(after, before) << "no new random pictures";
    EXPECT_FLOAT_EQ(catacomb->getCellSize(), 250.0f);
    EXPECT_TRUE(catacomb->getPad()->getIconPositions().at("elite").empty());
}

TEST_F(MapCatacombTest, AGridWithoutColumnsDrawsNothing) {
    catacomb->setData(8, 1000, 300);
    EXPECT_EQ(catacomb->getWidgetCount(), 0);
    auto pad = GUICatacombPad::catacombPad();
    // With a width of 0 a cell id cannot be split into row and column, and the pad answers the
    // origin.
    pad->setData(8, 250);
    EXPECT_EQ(pad->getPositionByCellPosId(3), engine::Point(0, 0));
    EXPECT_EQ(pad->getWidgetCount(), 0);
}

} // namespace
