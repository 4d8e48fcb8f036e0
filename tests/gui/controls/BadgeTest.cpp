// The badge: its picture and yellow count, and the empty frame of an unknown
// badge or a negative count.
#include "amf/AmfLongMap.h"
#include "gui/GuiTestSupport.h"
#include "gui/controls/GUIBadge.h"
#include "support/AmfValues.h"
#include "templates/ProgressionTemplates.h"
#include "world/World.h"

namespace {

using testing_support::object;

class BadgeTest : public guitest::GuiTest {
protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        if (IsSkipped()) return;
        World::sharedInstance().setBadges(
            AmfLongMap<Badge>(object({{"4", object({{"id", 4},
                                                    {"pictureMobile", "skinC.png"},
                                                    {"pictureBigMobile", "skinT.png"}})}})));
    }
    void TearDown() override {
        World::sharedInstance().setBadges(AmfLongMap<Badge>());
        guitest::GuiTest::TearDown();
    }
};

TEST_F(BadgeTest, PictureAndCountOrAnEmptyFrame) {
    auto badge = GUIBadge::createBadge(4, 0, false);
    ASSERT_EQ(badge->getWidgetCount(), 2);
    ASSERT_TRUE(badge->getCountLabel());
    EXPECT_EQ(badge->getCountLabel()->getString(), "0");
    EXPECT_EQ(badge->getCountLabel()->getColor().b, 0);
    EXPECT_EQ(badge->getCountLabel()->getColor().g, 255);
    badge->setCount(12);
    EXPECT_EQ(badge->getCountLabel()->getString(), "12");
    EXPECT_GT(badge->getWidth(), 0);

    for (auto empty : {GUIBadge::createBadge(4, -1, false), GUIBadge::createBadge(5, 3, true)}) {
        EXPECT_EQ(empty->getWidgetCount(), 0);
        EXPECT_FALSE(empty->getCountLabel());
        empty->setCount(3);
        EXPECT_EQ(empty->getWidth(), 0);
    }
}

} // namespace
