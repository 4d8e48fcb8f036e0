// Morvik::FormatDate: a point in time (seconds since 1970-01-01 00:00:00,
// no time zone applied) written with a strftime-style format whose month and
// weekday names are the Russian ones passed through the translation tables
// (once per table: a new table makes them again). Windows and lists call it for clan chest records,
// battle history rows, ship journal records and punishments; callers that show a server time add
// World::getTimeZoneOffset() first. GL thread (the translation tables are the GL thread's).
#pragma once

#include <string>

namespace Morvik::FormatDate {

// `seconds` is truncated toward zero. NaN, an infinity or a time outside the
// years 1400 to 9999 gives "".
std::string toString(std::string const& format, double seconds);
// The same in the device's time zone: shifted by the zone's offset at that
// moment. The calendar is 64-bit whatever the C library's time_t; a moment
// its time_t cannot hold takes the offset of the nearest one it can.
std::string toLocalString(std::string const& format, double seconds);
// `text` read with `inputFormat` and written with `outputFormat`; a text that
// does not match the input format gives "".
std::string toString(std::string const& inputFormat, std::string const& outputFormat,
                     std::string const& text);

} // namespace Morvik::FormatDate
