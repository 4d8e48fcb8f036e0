// The signs that rise over a hit fighter: the pictures a hit record names,
// their 42 steps, the crowd of signs over one target, and the small counter
// sign.
#include "fight/scene/FlightSymbols.h"

#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <cstdlib>

using testing_support::object;

namespace {

// One clientUpdate() of this length moves a sign on by exactly one step, so the tests count calls
// as steps: 41 calls leave getStep() at 41.
constexpr float kStep = 1.0f / 26;

// Turns short picture names into full paths and keeps their order, because the images are compared
// as an ordered list: "s_w5" becomes "static/data/gui/fight/nums/s_w5.png".
std::vector<std::string> nums(std::vector<std::string> const& names) {
    std::vector<std::string> out;
    for (auto const& name : names) out.push_back("static/data/gui/fight/nums/" + name + ".png");
    return out;
}

TEST(FlightSymbolsTest, AHitRecordNamesItsPictures) {
    struct Case {
        char const* name;
        core::Amf record;
        std::vector<std::string> images;
    };
    // The sign picture comes first, then one picture per decimal digit, so hp -57 gives minus, 5,
    // 7. A mount hit puts its icon ahead of both, and hp 0 gives no picture at all, not even a
    // "0".
    Case const cases[] = {
        {"damage", object({{"evt", "damage"}, {"hp", -57}}), nums({"s_wminus", "s_w5", "s_w7"})},
        {"in a cast", object({{"evt", "damage"}, {"hp", -3}, {"inCast", true}}),
         nums({"wminus", "w3"})},
        {"heal", object({{"evt", "heal"}, {"hp", 30}}), nums({"gplus", "g3", "g0"})},
        {"critical on armour", object({{"evt", "damage"}, {"hp", -2}, {"crit", 1}, {"armor", 1}}),
         nums({"s_cminus", "s_c2"})},
        {"mount",
         object({{"evt", "damage"}, {"hp", -4}, {"mountHp", 1}}),
         {"static/data/gui/fight/mount_damage.png", nums({"s_wminus"})[0], nums({"s_w4"})[0]}},
        {"nothing", object({{"evt", "damage"}, {"hp", 0}}), {}},
    };
    for (Case const& c : cases) {
        auto sign = FlightSymbols::flightSymbols(c.record, 1, 200);
        EXPECT_EQ(sign->getImageNames(), c.images) << c.name;
    }
    // This record has no "evt", yet its positive hp still makes a drifting sign. The second x is
    // checked as a range, from 10 up to but not including 80.
    auto heal = FlightSymbols::flightSymbols(object({{"hp", 30}}), 1, 200);
    EXPECT_GE(heal->getTargetX(), 10) << "a heal drifts to its second x";
    EXPECT_LT(heal->getTargetX(), 80);

    auto dodge = FlightSymbols::flightSymbols(object({{"dodge", 1}}), -1, 200);
    ASSERT_EQ(dodge->getImageNames().size(), 1u);
    EXPECT_NE(dodge->getImageNames()[0].find("dodge.png"), std::string::npos);
    EXPECT_FLOAT_EQ(dodge->getTargetX(), 0) << "an icon does not drift";
    EXPECT_FLOAT_EQ(dodge->getIntensity(), 1);
}

TEST(FlightSymbolsTest, ASignRisesFortyTwoStepsAndLetsItsTargetGo) {
    auto sign = FlightSymbols::flightSymbols(object({{"hp", -5}, {"targetId", 3}}), 1, 200);
    // The counts per target are static and shared by the signs of the whole process, so the tests
    // that read them use different target ids, 3 here and 9 below.
    EXPECT_EQ(FlightSymbols::getCntByTargetId().at(3), 1);
    EXPECT_EQ(sign->getY(), 200);
    // Stops one step short of the end, where the rise is already complete but the sign still
    // counts. With an intensity of 1.5 the expected y would be 200 + 105 = 305; the cast cuts off
    // any fraction.
    for (int i = 0; i < 41; ++i) sign->clientUpdate(kStep);
    EXPECT_FALSE(sign->isDone());
    EXPECT_EQ(sign->getStep(), 41);
    EXPECT_EQ(sign->getY(), static_cast<int>(200 + 70 * sign->getIntensity()));
    sign->clientUpdate(kStep);
    EXPECT_TRUE(sign->isDone());
    // The entry itself must be gone when the last sign ends, not merely stand at zero, hence
    // count() and not at().
    EXPECT_EQ(FlightSymbols::getCntByTargetId().count(3), 0u);
    // Destroying a finished sign must not release its target a second time. A second decrement
    // that put the key back would show up here as a count of 1.
    sign.reset();
    EXPECT_EQ(FlightSymbols::getCntByTargetId().count(3), 0u) << "counted once";
}

TEST(FlightSymbolsTest, ACrowdOverOneTargetSpreadsAndASignTakenAwayLeavesIt) {
    std::vector<std::shared_ptr<FlightSymbols>> signs;
    // The same seed is set again right before the sixth sign, so both signs draw the same random
    // numbers and their intensities can be compared. Another rand() call between a seed and its
    // sign would break the comparison.
    std::srand(7);
    signs.push_back(FlightSymbols::flightSymbols(object({{"hp", -1}, {"targetId", 9}}), -1, 200));
    float const base = signs[0]->getIntensity();
    for (int i = 0; i < 4; ++i)
        signs.push_back(
            FlightSymbols::flightSymbols(object({{"hp", -1}, {"targetId", 9}}), -1, 200));
    std::srand(7);
    // Five signs already stand over target 9 when this one is made, which stretches its intensity
    // to 2.4 times that of the first: a base of 1 would give 2.4.
    auto sixth = FlightSymbols::flightSymbols(object({{"hp", -1}, {"targetId", 9}}), -1, 200);
    EXPECT_FLOAT_EQ(sixth->getTargetX(), -20);
    EXPECT_FLOAT_EQ(sixth->getIntensity(), base * 2.4f);

    // Signs dropped before their end (a character reset) stop crowding.
    signs.clear();
    // The sixth sign is held outside the vector, so it needs its own reset before the count for
    // target 9 can disappear.
    sixth.reset();
    EXPECT_EQ(FlightSymbols::getCntByTargetId().count(9), 0u);
    auto fresh = FlightSymbols::flightSymbols(object({{"hp", -1}, {"targetId", 9}}), 1, 200);
    EXPECT_EQ(FlightSymbols::getCntByTargetId().at(9), 1);
}

TEST(FlightSymbolsTest, TheSmallSignShowsItsValueInTheCounterColour) {
    auto rage = FlightSymbolSmall::flightSymbolSmall(5, true);
    EXPECT_EQ(rage->getLabel()->getString(), "+5");
    EXPECT_TRUE(rage->isRage());
    auto const red = Gui::Default::Color("red");
    EXPECT_EQ(rage->getLabel()->getColor().r, red.r);
    // The small sign runs for the same 42 steps as the large one.
    for (int i = 0; i < 42; ++i) rage->clientUpdate(kStep);
    EXPECT_TRUE(rage->isDone());
}

} // namespace
