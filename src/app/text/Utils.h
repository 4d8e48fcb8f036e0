// Utils: the shared text tools every screen builds its texts with: numbers,
// remaining times, colour names, white space and case (upper case for Russian
// and other European titles), splitting and cutting the short key-value
// strings that configure map objects and tutorial steps, Unicode conversions,
// random draws and a string hash. The file and archive functions of Utils live
// in their own header in the same namespace.
//
// Free of state but for the upper-case table, built once on first use. Any
// thread, the caller owning the strings passed; getRandom and mathRandom draw
// from the shared C generator and are called by the main thread.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

// Numbers
std::string itoa(int value);
// Fixed notation with `decimals` decimals.
std::string ftoa(double value, int decimals);
// "0x" and at least six upper-case hex digits.
std::string intToHexStr(int value);
// A server number truncated toward zero to int, clamped to the int range
// first; NaN gives 0.
int toIntClamped(double value);
// a + b held at the ends of the int range.
int addClamped(int a, int b);

// Times
// The remaining time in days, hours, minutes and seconds, at most maxParts
// units counted from the first non-zero one (no limit when maxParts <= 0);
// compact gives "1ч1м", the normal form "1 ч. 1 мин."; the normal form ends
// with a blank when a unit after the last one written is still within the
// parts ("1 ч. " for 3601 seconds in two parts, "59 сек. ").
std::string secondsToStr(int seconds, bool compact, int maxParts);
// `text`, one blank and `next`: a blank that ends text (as a duration's
// normal form may) or starts next is not doubled.
std::string withBlank(std::string text, std::string_view next);
// Days, hours, minutes and seconds; all 0 for seconds <= 0.
std::vector<int> secondsToDate(int seconds);
// The local date as day_month_two-digit-year; empty when it cannot be formed.
std::string getStringByUnixTime(std::int64_t time);

// Colour names ("white", "red", "green", "blue", "yellow", "magenta", "cyan",
// "grey", in any case) as 0xBBGGRR, red in the low byte; 0 for any other name.
int colorFromString(std::string const& name);

// White space and case. White space is the space and the characters 9 to 13.
std::string& ltrim(std::string& text);
std::string& rtrim(std::string& text);
std::string& trim(std::string& text);
std::wstring& ltrimw(std::wstring& text);
std::wstring& rtrimw(std::wstring& text);
std::wstring& trimw(std::wstring& text);
// trimw, then every run of spaces (U+0020 only) collapsed to one.
std::wstring& eatspace(std::wstring& text);
// ASCII letters only; every other byte unchanged.
std::string strlwr(std::string const& text);
std::string strupr(std::string const& text);
// Through the upper-case table of Latin, Cyrillic and other European letters;
// ß stays, the dotless ı becomes İ.
std::wstring to_upper_copy(std::wstring const& text);
// UTF-8 in and out; a text that is not valid UTF-8 comes back unchanged.
std::string to_upper_copy(std::string const& text);

// Splitting, joining and cutting
// The pieces between separators, as getline reads them: empty pieces between
// adjacent separators are kept, a separator at the end adds no empty piece.
std::vector<std::string> split(std::string const& text, char separator);
std::vector<std::string>& split(std::string const& text, char separator,
                                std::vector<std::string>& out);
// As split, each piece with one space appended.
std::vector<std::string> split2(std::string const& text, char separator);
std::vector<std::string>& split2(std::string const& text, char separator,
                                 std::vector<std::string>& out);
// Cuts at the first of the separators (in the order given, not the nearest)
// found at or after the current position; empty separators are ignored.
std::vector<std::wstring> wsplit(std::wstring const& text,
                                 std::vector<std::wstring> const& separators);
// The word at start: characters above the space, ending after a hyphen.
std::wstring getWord(std::wstring const& text, int start);
// Words for line breaking: "anti-hero" gives "anti-" and "hero".
std::vector<std::wstring> split2(std::wstring const& text);
// A separator goes before a piece only once the text built so far is not empty.
std::string join(std::list<std::string> const& pieces, std::string const& separator);
// Returns the text before the first separator and leaves what follows it; with
// no separator returns the whole text and leaves it empty.
std::string cutLine(std::string& text, char separator);
// The same on a view, which moves past the separator: a loop that cuts a long
// text piece by piece costs its length, not the length times the pieces.
std::string cutLine(std::string_view& text, char separator);
// The view without its leading and trailing white space.
std::string_view trimmed(std::string_view text);
// Every non-overlapping occurrence, left to right; an empty `from` changes nothing.
std::string replaceString(std::string const& text, std::string const& from, std::string const& to);
// The text before the last ".".
std::string displayName(std::string const& name);
// The value after key up to the first stop character; a value holding a
// "[(...)]" group gives what is inside the group, stop characters included.
// An empty key reads the text's first word (a tag name): it ends at the
// first stop character, whatever group it holds.
std::string parseString(std::string const& text, std::string const& key, std::string const& stops);
std::wstring parseWString(std::wstring const& text, std::wstring const& key,
                          std::wstring const& stops);

// Unicode; each gives the empty result for input that is not valid.
// UTF-16 code units, one per element (a character above U+FFFF as a surrogate pair).
std::wstring utf8ToUtf16(std::string const& text);
std::u16string utf8ToUtf16U16string(std::string const& text);
std::string utf16ToUtf8(std::wstring const& units);

// Random draws from the C generator. A value in [min, max]; min when max < min.
int getRandom(int min, int max);
// A value in [0, 1].
float mathRandom();

// from at elapsed 0, to at elapsed == total; to when total is 0.
float interpolate(float from, float to, float elapsed, float total);
// The values of the set bits, lowest first: 13 gives 1, 4, 8.
std::vector<int> isBitVal(int mask);

// Jenkins one-at-a-time hash of the bytes; 0 for none.
std::uint32_t jenkinsHash(char const* data, unsigned long length);
std::uint32_t hash(std::string const& text);

} // namespace Utils
