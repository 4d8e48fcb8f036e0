// Price frames by money type.
#include "gui/toolkit/MoneyFrame.h"
#include "amf/AmfLongMap.h"
#include "app/bus/Model.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "support/AmfValues.h"
#include "world/World.h"

#include <string>
#include <vector>

namespace {

using testing_support::object;

// Registers three money types so that price frames can be built from World records, and clears
// them afterwards because the World is shared between tests.
class MoneyFrameTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        World::sharedInstance().setMoneyTypes(
            AmfLongMap<MoneyType>(object({{"1", object({{"id", 1}, {"code", 1}})},
                                          {"2", object({{"id", 2}, {"code", 2}})},
                                          {"3", object({{"id", 3}, {"code", 7}})}})));
    }
    void TearDown() override {
        World::sharedInstance().setMoneyTypes(AmfLongMap<MoneyType>());
        guitest::ToolkitTest::TearDown();
    }
    // The order gold, silver, bronze, real must match the `shown` lists in the cases.
    static std::vector<std::string> parts(GUIMoney const& money) {
        return {money.getPartText(GUIMoney::Gold), money.getPartText(GUIMoney::Silver),
                money.getPartText(GUIMoney::Bronze), money.getPartText(GUIMoney::Real)};
    }
};

TEST_F(MoneyFrameTest, TypesAndPricesShowTheirParts) {
    using Gui::Money::Frame;
    // The lookup takes the frame's own type value, not a record id: 2 finds nothing although a
    // money type with id 2 exists.
    ASSERT_TRUE(Frame::moneyTypeFromType(Frame::Gold));
    EXPECT_EQ(Frame::moneyTypeFromType(Frame::Gold)->get<"id">(), 1);
    EXPECT_EQ(Frame::moneyTypeFromType(Frame::Real)->get<"id">(), 2);
    EXPECT_FALSE(Frame::moneyTypeFromType(2));

    struct Case {
        int typeId, amount;
        std::vector<std::string> shown;
    };
    // Parts equal to zero stay empty, so 20000 shows only 2 gold, but a price of 0 still shows a
    // bronze "0". Type 2 shows hundredths without a trailing zero: 1250 becomes "12.5". Type 3 has
    // a code the frame shows no parts for, and id 0 has no record; both leave every part empty.
    Case const cases[] = {
        {1, 10203, {"1", "2", "3", ""}}, {1, 5, {"", "", "5", ""}},
        {1, 0, {"", "", "0", ""}},       {1, 20000, {"2", "", "", ""}},
        {2, 1250, {"", "", "", "12.5"}}, {3, 10203, {"", "", "", ""}},
        {0, 10203, {"", "", "", ""}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typeId << ": " << c.amount);
        auto frame =
            Morvik::create<Frame>(World::sharedInstance().getMoneyTypeById(c.typeId), c.amount);
        // The money widget exists even when no part has text, so the empty cases can be read the
        // same way.
        ASSERT_TRUE(frame->getMoney());
        EXPECT_EQ(parts(*frame->getMoney()), c.shown);
        EXPECT_TRUE(frame->getMoney()->getIsAutosize());
        EXPECT_TRUE(frame->getIsAutoWidth());
    }
}

} // namespace
