// Item events with their nested records, and the mount templates.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/MountRecords.h"

#include <gtest/gtest.h>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

ItemInfo const& asItemInfo(std::shared_ptr<BaseEvent> const& event) {
    return dynamic_cast<ItemInfo const&>(*event);
}

TEST(ItemInfoTest, TradableIsOptional) {
    auto without = EventFactory::construct(object({{"evt", Amf("itemInfo")}}));
    EXPECT_FALSE(asItemInfo(without).get<14>().has_value());
    auto with = EventFactory::construct(object({{"evt", Amf("itemInfo")}, {"tradable", false}}));
    ASSERT_TRUE(asItemInfo(with).get<14>().has_value());
    EXPECT_FALSE(*asItemInfo(with).get<14>());
}

TEST(ItemInfoTest, NestedRecordsApplyThePresenceTestToTheirKeys) {
    ItemInfo info(object({{"target", object({{"nick", Amf("x")}, {"level", Amf(5)}})},
                          {"enchantsInfo", object({{"quality", Amf(2)}})},
                          {"place", null()}}));
    ASSERT_TRUE(info.get<13>().has_value());
    ItemTarget const& target = *info.get<13>();
    EXPECT_EQ(target.count(0), 1u);
    EXPECT_EQ(target.count(1), 1u);
    EXPECT_EQ(target.count(2), 0u);
    EXPECT_EQ(target.get<0>(), "x");
    EXPECT_EQ(info.get<11>().size(), 1u);
    EXPECT_EQ(info.get<11>().get<2>(), 2);
    EXPECT_EQ(info.count(3), 0u);
    EXPECT_EQ(info.get<3>().size(), 0u);

    ItemInfo bare;
    EXPECT_EQ(bare.getType(), 52);
    EXPECT_TRUE(bare.getAmf().isUndef());
    EXPECT_TRUE(bare.get<11>().empty());
}

TEST(ItemInfoTest, PlaceCountsOrTheBareName) {
    ItemPlaceType counts(object({{"bag", Amf(3)}, {"chest1", Amf(2)}}));
    EXPECT_TRUE(counts.isStockable());
    EXPECT_EQ(counts, (AmfMap<int>{{"bag", 3}, {"chest1", 2}}));

    ItemPlaceType single(Amf("bag"));
    EXPECT_FALSE(single.isStockable());
    EXPECT_EQ(single, (AmfMap<int>{{"bag", 1}}));

    ItemPlaceType absent{Amf()};
    EXPECT_FALSE(absent.isStockable());
    EXPECT_EQ(absent, (AmfMap<int>{{"", 1}}));
}

TEST(MountRecordsTest, SkillsOfAMount) {
    MountTpl mount(object({{"id", Amf(1)}, {"skills", object({{"speed", Amf(5.5)}})}}));
    EXPECT_EQ(mount.getSkill("speed"), 5.5);
    EXPECT_EQ(mount.getSkill("other"), 0.0);
    EXPECT_EQ(MountTpl(object({})).getSkill("speed"), 0.0);

    AmfMap<double> skills{{"x", 1.0}};
    mount.setSkills(skills);
    skills["x"] = 2.0;
    EXPECT_EQ(mount.getSkill("x"), 1.0);
}

TEST(MountRecordsTest, DragonformOffsetHasNoGender) {
    DragonformEffectOffset offset(
        object({{"animLabel", Amf("hit")}, {"gender", Amf(2)}, {"dx", Amf(4)}, {"dy", Amf(-3)}}));
    EXPECT_EQ(offset.getAnimLabel(), "hit");
    EXPECT_EQ(offset.getDx(), 4);
    EXPECT_EQ(offset.getDy(), -3);
}

} // namespace
