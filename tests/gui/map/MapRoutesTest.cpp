// Sea routes: the route table read from a map's JSON text, routes and curves
// read from their AMF values, and reversal.
#include "gui/windows/map/MapPathData.h"

#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::dense;
using testing_support::object;
using engine::Point;

// The one route the game once built for every sea map, now read as data.
constexpr char const* kWerRoute =
    R"({"wer": {"title": "wer", "id": 0, "pathCollection": [{"startPoint": {"x": 97, "y": 101},)"
    R"( "finishPoint": {"x": 477, "y": 253}, "curvePoints": [{"x": 151, "y": 181},)"
    R"( {"x": 391, "y": 130}]}]}})";

// Coordinates go in as doubles, so the points built here pass through the reader's conversion to
// whole numbers.
core::Amf point(double x, double y) {
    return object({{"x", x}, {"y", y}});
}

// The first half checks one good text field by field, the second only which keys survive. A JSON
// array is keyed by position: in [{"title": "a"}, 5, {"title": "b"}] the 5 still takes index 1, so
// the keys are "0" and "2".
TEST(MapRoutesTest, TheRouteTextLoadsItsRoutesAndBadTextNone) {
    MapPathData table;
    table.setData(kWerRoute);
    ASSERT_EQ(table.getRoutes().size(), 1u);
    BezierCL const wer(table.getRoutes().at("wer"));
    EXPECT_EQ(wer.getTitle(), "wer");
    ASSERT_EQ(wer.getPathes().size(), 1u);
    auto const& curve = wer.getPathes()[0];
    EXPECT_EQ(curve.getStartPoint(), Point(97, 101));
    EXPECT_EQ(curve.getFinishPoint(), Point(477, 253));
    EXPECT_EQ(curve.getCurvePoints(), (std::vector<Point>{{151, 181}, {391, 130}}));

    struct Case {
        std::string text;
        std::vector<std::string> keys;
    } const cases[] = {
        {R"([{"title": "a"}, 5, {"title": "b"}])", {"0", "2"}},
        {R"({"title": "alone", "pathCollection": []})", {"alone"}},
        {R"({"wer": {"title": "wer",)", {}},
        {"", {}},
        {"not json", {}},
        {std::string(40, '[') + std::string(40, ']'), {}},
        // Only objects are routes, an empty one too; the last of a repeated
        // key counts; a route of its own with a title that is no text.
        {R"([{}, [], {"title": "c"}])", {"0", "2"}},
        {R"({"a": {}, "b": [], "c": 5, "d": {"x": 1}, "d": 7})", {"a"}},
        {R"({"title": null, "id": 3})", {""}},
        {"[1] trailing", {}},
        // The deepest value read lies within 16 arrays and objects.
        {R"({"r": {"title": "r", "deep": )" + std::string(14, '[') + "1" + std::string(14, ']') +
             "}}",
         {"r"}},
        {R"({"r": {"title": "r", "deep": )" + std::string(15, '[') + "1" + std::string(15, ']') +
             "}}",
         {}},
        {"{\"r\": {\"title\": \"" + std::string(MapPathData::kMaxTextSize, 'x') + "\"}}", {}},
    };
    // For the two nesting cases, the outer object and the route object count as two levels: 14
    // arrays make 16 and the route loads, 15 make 17 and the whole table stays empty.
    for (Case const& c : cases) {
        // The trace is cut to 40 characters because the last case is longer than kMaxTextSize.
        SCOPED_TRACE(c.text.substr(0, 40));
        // A good route is loaded first, so an expected empty list proves that a rejected text
        // clears the old table instead of leaving "wer" in it.
        table.setData(kWerRoute);
        table.setData(c.text);
        std::vector<std::string> keys;
        for (auto const& [key, value] : table.getRoutes()) keys.push_back(key);
        EXPECT_EQ(keys, c.keys);
    }
}

// Reading is lenient: 97.9 becomes 97 by truncation, not 98 by rounding, and an absent coordinate
// or a whole absent point becomes 0.
TEST(MapRoutesTest, ReadingTruncatesDoublesDefaultsMissingKeysAndAppendsCurves) {
    BezierCurveVO const partial(object({{"startPoint", object({{"x", 97.9}})},
                                        {"curvePoints", dense({object({{"y", 3}})})}}));
    EXPECT_EQ(partial.getStartPoint(), Point(97, 0));
    EXPECT_EQ(partial.getFinishPoint(), Point(0, 0));
    EXPECT_EQ(partial.getCurvePoints(), std::vector<Point>{Point(0, 3)});
    EXPECT_TRUE(BezierCurveVO(object({})).getCurvePoints().empty());

    core::Amf const one = object(
        {{"id", 4}, {"color", 7.5}, {"title", "R"},
         {"pathCollection", dense({object({{"startPoint", point(1, 2)}})})}});
    BezierCL route(one);
    EXPECT_EQ(route.getId(), 4);
    EXPECT_EQ(route.getColor(), 7);
    // The constructor has already read one curve and deserialize() adds the same one again, giving
    // 1 + 1 = 2. Code that wants a clean route must start from a new object.
    route.deserialize(one);
    EXPECT_EQ(route.getPathes().size(), 2u) << "reading again appends";
    EXPECT_TRUE(BezierCL(object({{"pathCollection", dense({})}})).getPathes().empty());
}

// Reversal works on three levels: the order of the curves, the two ends of a curve, and the order
// of its control points. The chain 1 to 2, 3 to 4 becomes 4 to 3, 2 to 1.
TEST(MapRoutesTest, ReversingTurnsTheChainAndItsPointsAndTwiceIsTheIdentity) {
    core::Amf const value = object(
        {{"pathCollection",
          dense({object({{"startPoint", point(1, 1)},
                         {"finishPoint", point(2, 2)},
                         {"curvePoints", dense({point(10, 10), point(11, 11)})}}),
                 object({{"startPoint", point(3, 3)},
                         {"finishPoint", point(4, 4)},
                         {"curvePoints", dense({point(12, 12)})}})})}});
    BezierCL route(value);
    route.reverseRoute();
    EXPECT_TRUE(route.getIsReverse());
    ASSERT_EQ(route.getPathes().size(), 2u);
    // The names follow the original order, so b, the second curve, is now at index 0.
    auto const& b = route.getPathes()[0];
    auto const& a = route.getPathes()[1];
    EXPECT_EQ(b.getStartPoint(), Point(4, 4));
    EXPECT_EQ(b.getFinishPoint(), Point(3, 3));
    EXPECT_EQ(b.getCurvePoints(), std::vector<Point>{Point(12, 12)});
    EXPECT_EQ(a.getStartPoint(), Point(2, 2));
    EXPECT_EQ(a.getCurvePoints(), (std::vector<Point>{{11, 11}, {10, 10}}));
    route.reverseRoute();
    EXPECT_FALSE(route.getIsReverse());
    // The curves are fetched again rather than read through a and b, which were bound to list
    // positions before the second reversal.
    EXPECT_EQ(route.getPathes()[0].getStartPoint(), Point(1, 1));
    EXPECT_EQ(route.getPathes()[0].getCurvePoints(), (std::vector<Point>{{10, 10}, {11, 11}}));
    // The flag flips even when there are no curves to turn, so it counts calls and says nothing
    // about the content.
    BezierCL empty;
    empty.reverseRoute();
    EXPECT_TRUE(empty.getIsReverse());
}

} // namespace
