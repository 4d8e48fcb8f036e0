// The badge: its picture and yellow count, and the empty frame of an unknown
// badge or a negative count.
#include "amf/AmfLongMap.h"
#include "gui/GuiTestSupport.h"
#include "gui/controls/GUIBadge.h"
#include "gui/core/Defaults.h"
#include "support/AmfValues.h"
#include "templates/ProgressionTemplates.h"
#include "world/World.h"

namespace {

using testing_support::object;

// Puts a single badge, id 4 with a small and a big picture, into the shared World before each test
// and swaps in an empty map afterwards. The World outlives the fixture, so without that swap the
// badge would still be there for later tests. Id 4 is therefore a known badge, and another id such
// as 5 an unknown one.
class BadgeTest : public guitest::GuiTest {
protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be checked
        // again here.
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
    // Zero is a real count: it still gives a picture and a label reading "0".
    auto badge = GUIBadge::createBadge(4, 0, false);
    ASSERT_EQ(badge->getWidgetCount(), 2);
    ASSERT_TRUE(badge->getCountLabel());
    EXPECT_EQ(badge->getCountLabel()->getString(), "0");
    // Full green with no blue is what tells yellow from white here.
    EXPECT_EQ(badge->getCountLabel()->getColor().b, 0);
    EXPECT_EQ(badge->getCountLabel()->getColor().g, 255);
    badge->setCount(12);
    EXPECT_EQ(badge->getCountLabel()->getString(), "12");
    EXPECT_GT(badge->getWidth(), 0);

    // Either cause alone is enough: badge 4 is known but has count -1, badge 5 has a good count
    // but no entry. A later setCount(3) must not bring the frame to life.
    for (auto empty : {GUIBadge::createBadge(4, -1, false), GUIBadge::createBadge(5, 3, true)}) {
        EXPECT_EQ(empty->getWidgetCount(), 0);
        EXPECT_FALSE(empty->getCountLabel());
        empty->setCount(3);
        EXPECT_EQ(empty->getWidth(), 0);
    }
}

TEST_F(BadgeTest, ExperienceAndHonourShowTheirIconsAndAmounts) {
    auto exp = GUIExp::createExp(true);
    ASSERT_TRUE(exp->getValueLabel());
    EXPECT_EQ(exp->getValueLabel()->getFontFile(), "static/data/font/large_bold.fnt");
    // The label exists before any amount is set, and stays empty until setExp.
    EXPECT_EQ(exp->getValueLabel()->getString(), "");
    EXPECT_EQ(exp->getWidgetCount(), 2);
    exp->setExp(-5);
    EXPECT_EQ(exp->getValueLabel()->getString(), "-5");
    EXPECT_EQ(GUIExp::createExp(false)->getValueLabel()->getFontFile(),
              "static/data/font/normal_bold.fnt");

    auto honor = GUIHonor::createHonor(false, true);
    EXPECT_TRUE(honor->getDecoration().bold);
    EXPECT_EQ(honor->getDecoration().fontFace, "static/data/font/normal_bold.fnt");
    EXPECT_EQ(honor->getValueLabel()->getColor(), Gui::Default::Color("standart"));
    // The amount is shown as plain digits, with no grouping.
    honor->setHonor(1234567);
    EXPECT_EQ(honor->getValueLabel()->getString(), "1234567");
}

} // namespace
