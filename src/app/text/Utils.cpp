#include "app/text/Utils.h"

#include "app/text/Format.h"
#include "app/text/FormatDate.h"
#include "app/text/TextViews.h"
#include "app/text/Translate.h"
#include "platform/base/Utf.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

namespace Utils {

namespace {

// Each letter of kLowerLetters turns into the letter at the same position of
// kUpperLetters; every other character is left as it is.
constexpr wchar_t kLowerLetters[] = L"abcdefghijklmnopqrstuvwxyzäöü"
                                    L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
                                    L"ñçàâãæéèêëîïôõœùûÿ"
                                    L"áčďěňóřšťúůýžąćęłńśźżğıíş";
constexpr wchar_t kUpperLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"
                                    L"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                    L"ÑÇÀÂÃÆÉÈÊËÎÏÔÕŒÙÛŸ"
                                    L"ÁČĎĚŇÓŘŠŤÚŮÝŽĄĆĘŁŃŚŹŻĞİÍŞ";
static_assert(std::size(kLowerLetters) == std::size(kUpperLetters));
static_assert(std::size(kLowerLetters) - 1 == 105);

std::map<wchar_t, wchar_t> const& upperCaseTable() {
    static std::map<wchar_t, wchar_t> const table = [] {
        std::map<wchar_t, wchar_t> t;
        for (std::size_t i = 0; i + 1 < std::size(kLowerLetters); ++i) {
            t.emplace(kLowerLetters[i], kUpperLetters[i]);
        }
        return t;
    }();
    return table;
}

template <class Char> bool isWhite(Char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}

template <class Str> Str& ltrimImpl(Str& text) {
    auto const first = std::find_if(text.begin(), text.end(), [](auto c) { return !isWhite(c); });
    text.erase(text.begin(), first);
    return text;
}

template <class Str> Str& rtrimImpl(Str& text) {
    auto const last = std::find_if(text.rbegin(), text.rend(), [](auto c) { return !isWhite(c); });
    text.erase(last.base(), text.end());
    return text;
}

std::vector<std::string>& splitInto(std::string const& text, char separator,
                                    std::vector<std::string>& out, std::string_view suffix) {
    // The pieces are counted first, so the list is made once at its size.
    out.reserve(out.size() +
                static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    for (std::string_view const piece : pieces(text, separator)) {
        std::string& kept = out.emplace_back(piece);
        if (!suffix.empty()) kept += suffix;
    }
    return out;
}

template <class Str> Str parseImpl(Str const& text, Str const& key, Str const& stops) {
    using Char = typename Str::value_type;
    static constexpr Char kGroupOpen[] = {'[', '(', 0};
    static constexpr Char kGroupClose[] = {')', ']', 0};

    std::size_t start = 0;
    if (!key.empty()) {
        std::size_t const found = text.find(key);
        if (found == Str::npos) return Str();
        start = found + key.size();
    }
    if (start >= text.size()) return Str();

    std::size_t const stop = text.find_first_of(stops, start);
    Str const value = text.substr(start, stop == Str::npos ? Str::npos : stop - start);

    // A group belongs to a key's value; without a key a stop (the blank
    // after a tag's name) always ends what is read.
    if (key.empty()) return value;
    std::size_t const open = value.find(kGroupOpen);
    if (open == Str::npos) return value;
    std::size_t const close = value.find(kGroupClose, open + 2);
    if (close != Str::npos) return value.substr(open + 2, close - open - 2);

    // A stop character inside the group cut the value short: take the group
    // from the whole text.
    std::size_t const from = text.find_first_of(kGroupOpen, start);
    std::size_t const to = text.find_first_of(kGroupClose, start);
    if (from == Str::npos || to == Str::npos || to < from) return value;
    if (to < from + 2) return Str();
    return text.substr(from + 2, to - from - 2);
}

} // namespace

std::string itoa(int value) {
    // The same digits as "%i", without a format run for each number.
    return std::to_string(value);
}

std::string ftoa(double value, int decimals) {
    return Morvik::format(Morvik::format("%s.%if", "%", decimals), value);
}

int toIntClamped(double value) {
    if (std::isnan(value)) return 0;
    if (value <= double(INT_MIN)) return INT_MIN;
    if (value >= double(INT_MAX)) return INT_MAX;
    return int(value);
}

int addClamped(int a, int b) {
    long long const sum = static_cast<long long>(a) + b;
    if (sum <= INT_MIN) return INT_MIN;
    if (sum >= INT_MAX) return INT_MAX;
    return static_cast<int>(sum);
}

std::string intToHexStr(int value) {
    return Morvik::format("0x%|06X|", value);
}

std::string secondsToStr(int seconds, bool compact, int maxParts) {
    // The labels are user texts: each goes through the translation tables.
    if (seconds <= 0)
        return compact ? std::string("0") + Morvik::translate("с")
                       : std::string("0 ") + Morvik::translate("сек");

    static constexpr int kUnits[] = {86400, 3600, 60, 1};
    static constexpr char const* kCompactLabels[] = {"д", "ч", "м", "с"};
    static constexpr char const* kLabels[] = {"д.", "ч.", "мин.", "сек."};
    std::string const separator = compact ? "" : " ";

    // Each unit once counting began, written or not (a zero count is not),
    // uses up a part and is followed by the separator unless the parts ran
    // out: "1 ч. 1 мин." but "1 ч. " for 3601 seconds in two parts.
    std::string result;
    int partsLeft = maxParts;
    for (std::size_t i = 0; i < std::size(kUnits); ++i) {
        int const count = seconds / kUnits[i];
        if (count >= 1)
            result += std::to_string(count) + separator +
                      Morvik::translate((compact ? kCompactLabels : kLabels)[i]);
        if (!result.empty()) {
            if (--partsLeft == 0) break;
            result += separator;
        }
        seconds %= kUnits[i];
    }
    return result;
}

std::string withBlank(std::string text, std::string_view next) {
    bool const ends = !text.empty() && text.back() == ' ';
    bool const starts = !next.empty() && next.front() == ' ';
    if (ends && starts) next.remove_prefix(1);
    if (!ends && !starts) text += ' ';
    text += next;
    return text;
}

std::vector<int> secondsToDate(int seconds) {
    std::vector<int> parts(4, 0);
    if (seconds <= 0) return parts;
    static constexpr int kUnits[] = {86400, 3600, 60, 1};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i] = seconds / kUnits[i];
        seconds %= kUnits[i];
    }
    return parts;
}

std::string getStringByUnixTime(std::int64_t time) {
    return Morvik::FormatDate::toLocalString("%d_%m_%y", static_cast<double>(time));
}

int colorFromString(std::string const& name) {
    struct Named {
        std::string_view name;
        int value;
    };
    static constexpr Named kColors[] = {
        {"white", 0xFFFFFF},  {"red", 0x0000FF},     {"green", 0x00FF00}, {"blue", 0xFF0000},
        {"yellow", 0x00FFFF}, {"magenta", 0xFF00FF}, {"cyan", 0xFFFF00},  {"grey", 0x808080},
    };
    std::string const lower = strlwr(name);
    for (Named const& c : kColors) {
        if (c.name == lower) return c.value;
    }
    return 0;
}

std::string& ltrim(std::string& text) {
    return ltrimImpl(text);
}
std::string& rtrim(std::string& text) {
    return rtrimImpl(text);
}
std::string& trim(std::string& text) {
    return ltrimImpl(rtrimImpl(text));
}
std::wstring& ltrimw(std::wstring& text) {
    return ltrimImpl(text);
}
std::wstring& rtrimw(std::wstring& text) {
    return rtrimImpl(text);
}
std::wstring& trimw(std::wstring& text) {
    return ltrimImpl(rtrimImpl(text));
}

std::wstring& eatspace(std::wstring& text) {
    trimw(text);
    // Collapsing every run at once ends where replacing the first pair of
    // spaces, over and over, ends.
    auto const end = std::unique(text.begin(), text.end(),
                                 [](wchar_t a, wchar_t b) { return a == L' ' && b == L' '; });
    text.erase(end, text.end());
    return text;
}

std::string strlwr(std::string const& text) {
    std::string out = text;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string strupr(std::string const& text) {
    std::string out = text;
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::wstring to_upper_copy(std::wstring const& text) {
    auto const& table = upperCaseTable();
    std::wstring out = text;
    for (wchar_t& c : out) {
        auto const found = table.find(c);
        if (found != table.end()) c = found->second;
    }
    return out;
}

std::string to_upper_copy(std::string const& text) {
    std::u32string points;
    if (!engine::utf8ToUtf32(text, points)) return text;
    // The letters changed in place, as the wide form does, without copies.
    auto const& table = upperCaseTable();
    for (char32_t& c : points) {
        auto const found = table.find(static_cast<wchar_t>(c));
        if (found != table.end()) c = static_cast<char32_t>(found->second);
    }
    std::string out;
    if (!engine::utf32ToUtf8(points, out)) return text;
    return out;
}

void Pieces::iterator::next() {
    if (rest_.empty()) {
        done_ = true;
        return;
    }
    // Most pieces are short: a few bytes are looked at in place before the
    // rest is searched, so a text of one-byte pieces pays no call per piece.
    constexpr std::size_t kInPlace = 16;
    std::size_t const size = rest_.size();
    std::size_t end = 0;
    while (end < size && end < kInPlace && rest_[end] != separator_) ++end;
    if (end == kInPlace && end < size) {
        void const* const found = std::memchr(rest_.data() + end, separator_, size - end);
        end =
            found ? static_cast<std::size_t>(static_cast<char const*>(found) - rest_.data()) : size;
    }
    piece_ = rest_.substr(0, end);
    rest_ = end < size ? rest_.substr(end + 1) : std::string_view();
}

std::vector<std::string> split(std::string const& text, char separator) {
    std::vector<std::string> out;
    return splitInto(text, separator, out, "");
}

std::vector<std::string>& split(std::string const& text, char separator,
                                std::vector<std::string>& out) {
    return splitInto(text, separator, out, "");
}

std::vector<std::string> split2(std::string const& text, char separator) {
    std::vector<std::string> out;
    return splitInto(text, separator, out, " ");
}

std::vector<std::string>& split2(std::string const& text, char separator,
                                 std::vector<std::string>& out) {
    return splitInto(text, separator, out, " ");
}

std::vector<std::wstring> wsplit(std::wstring const& text,
                                 std::vector<std::wstring> const& separators) {
    std::vector<std::wstring> out;
    // Each separator's next place at or after pos, found again only once pos
    // has passed it: a separator missing from the rest of the text is looked
    // for once, not once per piece, and the whole split stays linear.
    std::vector<std::size_t> next;
    next.reserve(separators.size());
    for (std::wstring const& separator : separators) next.push_back(text.find(separator));
    std::size_t pos = 0;
    for (;;) {
        std::size_t found = std::wstring::npos;
        std::size_t length = 0;
        for (std::size_t i = 0; i < separators.size(); ++i) {
            if (separators[i].empty()) continue; // would match everywhere and never advance
            if (next[i] != std::wstring::npos && next[i] < pos)
                next[i] = text.find(separators[i], pos);
            if (next[i] != std::wstring::npos) {
                found = next[i];
                length = separators[i].size();
                break;
            }
        }
        if (found == std::wstring::npos) {
            out.push_back(text.substr(pos));
            return out;
        }
        out.push_back(text.substr(pos, found - pos));
        pos = found + length;
        if (pos >= text.size()) return out;
    }
}

std::wstring getWord(std::wstring const& text, int start) {
    if (start < 0) return {};
    std::wstring word;
    for (std::size_t i = static_cast<std::size_t>(start); i < text.size() && text[i] > L' '; ++i) {
        word += text[i];
        if (text[i] == L'-') break;
    }
    return word;
}

std::vector<std::wstring> split2(std::wstring const& text) {
    std::vector<std::wstring> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::wstring word = getWord(text, static_cast<int>(pos));
        if (word.empty()) {
            ++pos;
        } else {
            pos += word.size();
            words.push_back(std::move(word));
        }
    }
    return words;
}

std::string join(std::list<std::string> const& pieces, std::string const& separator) {
    std::string out;
    for (std::string const& piece : pieces) {
        if (!out.empty()) out += separator;
        out += piece;
    }
    return out;
}

std::string cutLine(std::string& text, char separator) {
    std::size_t const found = text.find(separator);
    std::string head;
    if (found == std::string::npos) {
        head.swap(text);
    } else {
        head = text.substr(0, found);
        text.erase(0, found + 1);
    }
    return head;
}

std::string cutLine(std::string_view& text, char separator) {
    std::size_t const found = text.find(separator);
    std::string head(text.substr(0, found));
    text = found == std::string_view::npos ? std::string_view() : text.substr(found + 1);
    return head;
}

std::string_view trimmed(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && isWhite(text[first])) ++first;
    while (last > first && isWhite(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string replaceString(std::string const& text, std::string const& from, std::string const& to) {
    if (from.empty()) return text;
    std::string out;
    std::size_t pos = 0;
    for (std::size_t found; (found = text.find(from, pos)) != std::string::npos;
         pos = found + from.size()) {
        out.append(text, pos, found - pos);
        out += to;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string displayName(std::string const& name) {
    std::size_t const dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string parseString(std::string const& text, std::string const& key, std::string const& stops) {
    return std::string(parseView(text, key, stops));
}

std::string_view parseView(std::string_view text, std::string_view key, std::string_view stops) {
    return parseImpl(text, key, stops);
}

std::wstring parseWString(std::wstring const& text, std::wstring const& key,
                          std::wstring const& stops) {
    return std::wstring(
        parseImpl(std::wstring_view(text), std::wstring_view(key), std::wstring_view(stops)));
}

std::wstring utf8ToUtf16(std::string const& text) {
    std::u16string units;
    if (!engine::utf8ToUtf16(text, units)) return {};
    return std::wstring(units.begin(), units.end());
}

std::u16string utf8ToUtf16U16string(std::string const& text) {
    std::u16string units;
    if (!engine::utf8ToUtf16(text, units)) return {};
    return units;
}

std::string utf16ToUtf8(std::wstring const& units) {
    std::u16string narrow;
    narrow.reserve(units.size());
    for (wchar_t unit : units) {
        auto const value = static_cast<std::uint32_t>(unit);
        if (value > 0xFFFF) return {}; // not a UTF-16 code unit
        narrow.push_back(static_cast<char16_t>(value));
    }
    std::string out;
    if (!engine::utf16ToUtf8(narrow, out)) return {};
    return out;
}

int getRandom(int min, int max) {
    // Widened, so that the span of the whole int range neither overflows nor,
    // for max < min, divides by zero.
    long long const span = static_cast<long long>(max) - min + 1;
    if (span <= 0) return min;
    return static_cast<int>(min + std::rand() % span);
}

float mathRandom() {
    return static_cast<float>(std::rand()) * (1.0f / 2147483648.0f);
}

float interpolate(float from, float to, float elapsed, float total) {
    if (total == 0) return to;
    return (to * elapsed + (total - elapsed) * from) / total;
}

std::vector<int> isBitVal(int mask) {
    std::vector<int> values;
    for (int bit = 0; bit < 31 && mask > 0; ++bit) {
        if (mask & (1 << bit)) values.push_back(1 << bit);
    }
    return values;
}

std::uint32_t jenkinsHash(char const* data, unsigned long length) {
    std::uint32_t h = 0;
    for (unsigned long i = 0; i < length; ++i) {
        h += static_cast<unsigned char>(data[i]);
        h += h << 10;
        h ^= h >> 6;
    }
    h += h << 3;
    h ^= h >> 11;
    h += h << 15;
    return h;
}

std::uint32_t hash(std::string const& text) {
    return jenkinsHash(text.data(), text.size());
}

} // namespace Utils
