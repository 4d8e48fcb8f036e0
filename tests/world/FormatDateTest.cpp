// Dates written with the translated month and weekday names: the epoch, the
// truncation toward zero, the names through the translation table, a date
// read in one format and written in another, and the empty text for
// seconds no calendar holds and for a text that does not match its format.
#include "support/AmfValues.h"

#include "amf/AmfMap.h"
#include "app/digest/Algorithm.h"
#include "app/text/FormatDate.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace {

using testing_support::object;
namespace FD = Morvik::FormatDate;

class FormatDateTest : public testing::Test {
protected:
    void SetUp() override {
        // The world installs itself as the translator.
        World::sharedInstance().setTranslations(
            AmfMap<std::string>(object({{Morvik::Algorithm::getMd5("воскресенье"), "Sunday"},
                                        {Morvik::Algorithm::getMd5("март"), "March"},
                                        {Morvik::Algorithm::getMd5("пн"), "Mo"}})));
    }
    void TearDown() override { World::sharedInstance().setTranslations(AmfMap<std::string>()); }
};

TEST_F(FormatDateTest, SecondsSince1970) {
    double const nan = std::numeric_limits<double>::quiet_NaN();
    double const inf = std::numeric_limits<double>::infinity();
    struct Case {
        char const* format;
        double seconds;
        char const* text;
    };
    Case const cases[] = {
        {"%d.%m.%Y %H:%M", 0, "01.01.1970 00:00"},
        {"%d.%m.%Y %H:%M:%S", 59.9, "01.01.1970 00:00:59"},
        {"%d.%m.%Y %H:%M:%S", -0.5, "01.01.1970 00:00:00"},
        {"%d.%m.%Y %H:%M:%S", -1.5, "31.12.1969 23:59:59"},
        {"%d.%m.%Y\n%H:%M", 1614902400 + 13 * 3600 + 5 * 60, "05.03.2021\n13:05"},
        {"%Y-%m-%d", 1614902400, "2021-03-05"},
        // 1970-01-04 was a Sunday, the 5th a Monday.
        {"%A", 3 * 86400, "Sunday"},
        {"%A %a", 4 * 86400, "понедельник Mo"},
        // "март" is the long and the short name at once.
        {"%B %b", 1614902400, "March March"},
        {"%B %b", 0, "январь янв"},
        {"%Y", -17987443200.0, "1400"},
        {"%Y", 253402300799.0, "9999"},
        {"%Y", 253402300800.0, ""},
        {"%Y", -17987443201.0, ""},
        {"%Y", nan, ""},
        {"%Y", inf, ""},
        {"%Y", -inf, ""},
        {"%Y", 1e300, ""},
    };
    for (Case const& c : cases)
        EXPECT_EQ(FD::toString(c.format, c.seconds), c.text) << c.format << " " << c.seconds;
}

// Local dates in zones given as rules, past the end of a 32-bit time_t
// too: a fixed offset, and summer time by its rule in 2040.
TEST_F(FormatDateTest, LocalDatesShiftByTheZonesOffsetAtThatMoment) {
    char const* const saved = std::getenv("TZ");
    std::string const savedTz = saved ? saved : "";
    struct Restore {
        char const* saved;
        std::string const& value;
        ~Restore() {
            if (saved)
                setenv("TZ", value.c_str(), 1);
            else
                unsetenv("TZ");
            tzset();
        }
    } const restore{saved, savedTz};
    struct Case {
        char const* zone;
        double seconds;
        char const* text;
    } const cases[] = {
        {"UTC0", 0, "01.01.1970 00:00"},
        {"UTC-3", 2208985200, "01.01.2040 02:00"},   // 2039-12-31 23:00 UTC
        {"UTC+5", 2208988800.9, "31.12.2039 19:00"}, // truncated toward zero
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2208988800, "01.01.2040 01:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2224756800, "01.07.2040 14:00"}, // summer
        {"UTC-3", 253402300800.0, ""},
        {"UTC-3", std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (Case const& c : cases) {
        setenv("TZ", c.zone, 1);
        tzset();
        EXPECT_EQ(FD::toLocalString("%d.%m.%Y %H:%M", c.seconds), c.text)
            << c.zone << " " << c.seconds;
    }
}

// The names are translated once per table: each new table (and the end of
// the translations) shows at the next date.
TEST_F(FormatDateTest, EveryNewTranslationTableRenamesTheMonths) {
    World& world = World::sharedInstance();
    EXPECT_EQ(FD::toString("%B %a", 1614902400), "March пт");
    EXPECT_EQ(FD::toString("%B %a", 1614902400), "March пт");
    world.setTranslations(AmfMap<std::string>(object(
        {{Morvik::Algorithm::getMd5("март"), "Mars"}, {Morvik::Algorithm::getMd5("пт"), "Fr"}})));
    EXPECT_EQ(FD::toString("%B %a", 1614902400), "Mars Fr");
    world.setTranslations(AmfMap<std::string>());
    EXPECT_EQ(FD::toString("%B %a", 1614902400), "март пт");
}

TEST_F(FormatDateTest, ADateReadInOneFormatAndWrittenInAnother) {
    struct Case {
        char const* in;
        char const* out;
        char const* text;
        char const* result;
    };
    Case const cases[] = {
        {"%d-%m-%Y", "%Y-%m-%d", "05-03-2021", "2021-03-05"},
        {"%d-%m-%Y", "%d.%m.%Y %A", "07-03-2021", "07.03.2021 Sunday"},
        {"%d-%m-%Y", "%Y-%m-%d", "01-01-1969", "1969-01-01"},
        {"%d-%m-%Y", "%Y-%m-%d", "2021-03-05", ""},
        {"%d-%m-%Y", "%Y-%m-%d", "32-01-2021", ""},
        {"%d-%m-%Y", "%Y-%m-%d", "05-13-2021", ""},
        {"%d-%m-%Y", "%Y-%m-%d", "", ""},
        {"%d-%m-%Y", "%Y-%m-%d", "tomorrow", ""},
    };
    for (Case const& c : cases) EXPECT_EQ(FD::toString(c.in, c.out, c.text), c.result) << c.text;
}

} // namespace
