// Date formatting over the calendar and time facets of Boost.Date_Time, with
// the month and weekday names translated. GL thread.
#include "app/text/FormatDate.h"

#include "app/text/Translate.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <vector>

namespace {

namespace pt = boost::posix_time;

char const* const kLongMonths[] = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                                   "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
char const* const kShortMonths[] = {"янв",  "февр", "март", "апр", "май",  "июнь",
                                    "июль", "авг",  "сент", "окт", "нояб", "дек"};
// The facets count weekdays from Sunday.
char const* const kLongWeekdays[] = {"воскресенье", "понедельник", "вторник", "среда",
                                     "четверг",     "пятница",     "суббота"};
char const* const kShortWeekdays[] = {"вс", "пн", "вт", "ср", "чт", "пт", "сб"};

template <std::size_t N> std::vector<std::string> translated(char const* const (&names)[N]) {
    std::vector<std::string> out;
    out.reserve(N);
    for (char const* name : names) out.push_back(Morvik::translate(std::string(name)));
    return out;
}

// The names as the current translations give them, translated once per
// translation table rather than once per date.
struct Names {
    std::vector<std::string> shortMonths, longMonths, shortWeekdays, longWeekdays;
};

Names const& names() {
    thread_local std::optional<unsigned> version;
    thread_local Names held;
    if (version != Morvik::translationsVersion()) {
        held = {translated(kShortMonths), translated(kLongMonths), translated(kShortWeekdays),
                translated(kLongWeekdays)};
        version = Morvik::translationsVersion();
    }
    return held;
}

pt::ptime const& epoch() {
    static pt::ptime const start(boost::gregorian::date(1970, 1, 1));
    return start;
}

// The seconds from the epoch to the first and past the last moment the
// calendar holds (1400-01-01 and 10000-01-01).
constexpr double kFirstSecond = -17987443200.0;
constexpr double kPastLastSecond = 253402300800.0;

// The device zone's offset from UTC at `seconds`, in seconds east. A moment
// the C library's time_t cannot hold (past 2038 with 32 bits) is asked at the
// same place of a year 28 years nearer: weekdays and leap years repeat every
// 28 years from 1901 to 2099, and with them the days summer time starts.
std::int64_t localOffset(std::int64_t seconds) {
    using Limits = std::numeric_limits<std::time_t>;
    constexpr std::int64_t kCycle = INT64_C(10227) * 86400; // 28 years
    std::int64_t const first = std::int64_t(Limits::min()), last = std::int64_t(Limits::max());
    if (seconds > last) seconds -= ((seconds - last) / kCycle + 1) * kCycle;
    if (seconds < first) seconds += ((first - seconds) / kCycle + 1) * kCycle;
    std::time_t const time = static_cast<std::time_t>(std::clamp(seconds, first, last));
    std::tm local{};
    if (!localtime_r(&time, &local)) return 0;
    return local.tm_gmtoff;
}

// The numbers of a date and time, 0-padded as the facet writes them: a
// format of only %Y, %m, %d, %H, %M and %S among its text is written here
// without the facet, its locale and its stream, which cost some 30 times the
// text (chat lines and lists write a clock per row). Any other format, or a
// year outside 1000-9999, is left to the facet (nullopt).
std::optional<std::string> numericString(std::string const& format, std::int64_t seconds) {
    std::int64_t const days = (seconds >= 0 ? seconds : seconds - 86399) / 86400;
    std::int64_t const inDay = seconds - days * 86400;
    // Days to the civil date (proleptic Gregorian, eras of 400 years).
    std::int64_t const z = days + 719468;
    std::int64_t const era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t const dayOfEra = z - era * 146097;
    std::int64_t const yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t const dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t const mp = (5 * dayOfYear + 2) / 153;
    std::int64_t const day = dayOfYear - (153 * mp + 2) / 5 + 1;
    std::int64_t const month = mp < 10 ? mp + 3 : mp - 9;
    std::int64_t const year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 1000 || year > 9999) return std::nullopt;
    std::string out;
    out.reserve(format.size() + 8);
    auto const put = [&out](std::int64_t value, int digits) {
        char text[4];
        for (int i = digits - 1; i >= 0; --i, value /= 10) text[i] = char('0' + value % 10);
        out.append(text, std::size_t(digits));
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (++i == format.size()) return std::nullopt;
        switch (format[i]) {
        case 'Y':
            put(year, 4);
            break;
        case 'm':
            put(month, 2);
            break;
        case 'd':
            put(day, 2);
            break;
        case 'H':
            put(inDay / 3600, 2);
            break;
        case 'M':
            put(inDay / 60 % 60, 2);
            break;
        case 'S':
            put(inDay % 60, 2);
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

namespace Morvik::FormatDate {

std::string toString(std::string const& format, double seconds) {
    double const whole = std::trunc(seconds);
    if (!std::isfinite(whole) || whole < kFirstSecond || whole >= kPastLastSecond) return {};
    if (auto numeric = numericString(format, static_cast<std::int64_t>(whole)))
        return *std::move(numeric);
    pt::ptime const time =
        epoch() + pt::microseconds(static_cast<std::int64_t>(whole) * INT64_C(1000000));

    // The locale owns the facet and deletes it with itself.
    auto* facet = new pt::time_facet(format.c_str());
    Names const& named = names();
    facet->short_month_names(named.shortMonths);
    facet->long_month_names(named.longMonths);
    facet->short_weekday_names(named.shortWeekdays);
    facet->long_weekday_names(named.longWeekdays);
    std::ostringstream out;
    out.imbue(std::locale(std::locale::classic(), facet));
    out << time;
    return out.str();
}

std::string toLocalString(std::string const& format, double seconds) {
    double const whole = std::trunc(seconds);
    if (!std::isfinite(whole) || whole < kFirstSecond || whole >= kPastLastSecond) return {};
    auto const at = static_cast<std::int64_t>(whole);
    return toString(format, whole + static_cast<double>(localOffset(at)));
}

std::string toString(std::string const& inputFormat, std::string const& outputFormat,
                     std::string const& text) {
    pt::ptime time(boost::date_time::not_a_date_time);
    try {
        std::istringstream in(text);
        in.imbue(std::locale(std::locale::classic(), new pt::time_input_facet(inputFormat)));
        in >> time;
        if (in.fail()) return {};
    } catch (std::exception const&) {
        // A day or month out of its range.
        return {};
    }
    if (time.is_special()) return {};
    std::int64_t const micros = (time - epoch()).total_microseconds();
    return toString(outputFormat, static_cast<double>(micros / 1000000));
}

} // namespace Morvik::FormatDate
