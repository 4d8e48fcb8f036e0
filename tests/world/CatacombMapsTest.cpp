// Catacomb maps read as cell grids: the stamp loses its "\r\n" pairs, cells
// are read row by row, neighbours off the grid never connect, reads outside
// the stamp give 0, an unknown map changes nothing.
#include "support/AmfValues.h"

#include "templates/MapTemplates.h"
#include "templates/TemplateRecords.h"
#include "world/CatacombMapsVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <climits>

using core::Amf;
using testing_support::object;

namespace {

TEST(CatacombMapsTest, StampsReadAsGrids) {
    Amf maps(Amf::TypeArray);
    maps["4"] = object({{"id", 4},
                        {"mapAttribute", 2},
                        {"width", 2},
                        {"height", 2},
                        {"eventId", 7},
                        {"mapStamp", "01\r\n10"}});
    maps["5"] = object({{"id", 5}, {"width", 3}, {"height", 1}, {"mapStamp", "1\r0\n"}});
    World::sharedInstance().setCatacombMaps(AmfLongMap<CatacombMap>(maps));

    CatacombMapsVO map(4);
    EXPECT_EQ(map.getMapStamp(), "0110");
    EXPECT_EQ(map.getEventId(), 7);
    EXPECT_EQ(map.getMapAttribute(), 2);
    EXPECT_FALSE(map.getCellPassability(0, 0));
    EXPECT_TRUE(map.getCellPassability(1, 0));
    EXPECT_TRUE(map.getRightNeighbors(0, 0));
    EXPECT_FALSE(map.getBottomNeighbors(1, 0));
    EXPECT_EQ(map.getElement(2, 0), map.getElement(0, 1)) << "past the row's end: the next row";
    EXPECT_EQ(map.getElement(2, 0), '1');
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(map.getLeftNeighbors(0, i));
        EXPECT_FALSE(map.getTopNeighbors(i, 0));
    }
    // Outside the stamp, in any direction and at the ends of the int range.
    EXPECT_EQ(map.getElement(-1, 0), 0);
    EXPECT_EQ(map.getElement(0, 2), 0);
    EXPECT_EQ(map.getElement(INT_MAX, INT_MAX), 0);
    EXPECT_EQ(map.getElement(INT_MIN, 1), 0);
    EXPECT_FALSE(map.getNeighbors(INT_MAX, 0, 1, 0));

    EXPECT_EQ(CatacombMapsVO(5).getMapStamp(), "1\r0\n") << "lone ends stay";

    map.deserialize(99);
    EXPECT_EQ(map.getId(), 4) << "an unknown map changes nothing";
    CatacombMapsVO none(99);
    EXPECT_EQ(none.getWidth(), 0);
    EXPECT_FALSE(none.getRightNeighbors(0, 0));
    World::sharedInstance().setCatacombMaps(AmfLongMap<CatacombMap>());
}

} // namespace
