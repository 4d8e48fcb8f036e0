/*
 * Turns the world's JSON records into AMF values, filling in variables on the way, and reads what
 * a client sends: encoded pairs, AMF bytes and whole numbers. Unusable numbers read as 0 and
 * undecodable bytes give false, so callers need no exception handling for them; a records file
 * that cannot be read or parsed throws. The functions share no state.
 */
#include "tools/localworld/Records.h"

#include "amf/Strap.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace localworld {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' without two hex digits after it is kept as it stands: "%41" becomes "A", while "100%" is
// unchanged.
std::string urlDecode(std::string const& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string fill(std::string text, Variables const& variables) {
    for (auto const& [name, value] : variables) {
        // The search goes on behind the inserted value, so a value that contains its own mark
        // cannot loop forever.
        std::string const mark = "{" + name + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

} // namespace

core::Amf toAmf(nlohmann::json const& value, Variables const& variables) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return core::Amf(core::Amf::TypeNull);
    case nlohmann::json::value_t::boolean:
        return core::Amf(value.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: {
        // Unsigned values are tested first, because the largest of them do not fit the signed type
        // read below. 3000000000 is beyond an int and goes as a double.
        if (value.is_number_unsigned() && value.get<unsigned long long>() > INT_MAX)
            return core::Amf(value.get<double>());
        long long const whole = value.get<long long>();
        if (whole < INT_MIN || whole > INT_MAX) return core::Amf(static_cast<double>(whole));
        return core::Amf(static_cast<int>(whole));
    }
    case nlohmann::json::value_t::number_float:
        return core::Amf(value.get<double>());
    case nlohmann::json::value_t::string: {
        std::string const text = value.get<std::string>();
        // "{name}" alone, for a variable that holds a number, is that number.
        if (text.size() > 2 && text.front() == '{' && text.back() == '}') {
            // With "level" as "12", "{level}" gives the integer 12 but "level {level}" gives a
            // string. At most nine digits are taken, so std::stoi cannot overflow; an empty or
            // signed value stays text.
            auto found = variables.find(text.substr(1, text.size() - 2));
            if (found != variables.end() && !found->second.empty() && found->second.size() < 10 &&
                found->second.find_first_not_of("0123456789") == std::string::npos)
                return core::Amf(std::stoi(found->second));
        }
        return core::Amf(fill(text, variables));
    }
    case nlohmann::json::value_t::array: {
        core::Amf::Vec dense;
        for (auto const& element : value) dense.push_back(toAmf(element, variables));
        return core::Amf(dense);
    }
    case nlohmann::json::value_t::object: {
        core::Amf::Map keyed;
        for (auto const& [key, element] : value.items())
            keyed.emplace(fill(key, variables), toAmf(element, variables));
        return core::Amf(keyed);
    }
    default:
        return core::Amf();
    }
}

nlohmann::json readRecords(std::filesystem::path const& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("local world: no records file " + file.string());
    // Parsing with exceptions off marks bad input as discarded, so the error thrown below can name
    // the file.
    nlohmann::json records = nlohmann::json::parse(in, nullptr, false);
    if (records.is_discarded())
        throw std::runtime_error("local world: malformed records file " + file.string());
    return records;
}

std::map<std::string, std::string> parsePairs(std::string const& text, char separator) {
    std::map<std::string, std::string> pairs;
    std::size_t start = 0;
    // The text is cut before it is decoded, so an encoded separator inside a value ("%26" for '&')
    // does not split it. Items without '=' are skipped, and a repeated name keeps its last value.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        std::size_t first = text.find_first_not_of(' ', start);
        // Leading spaces are dropped, as in "a=1; b=2" cut at ';'. The start is held at the item's
        // end, or the length below would wrap around for a blank item.
        if (first == std::string::npos || first > end) first = end;
        std::string const item = text.substr(first, end - first);
        std::size_t const equals = item.find('=');
        if (equals != std::string::npos)
            pairs[urlDecode(item.substr(0, equals))] = urlDecode(item.substr(equals + 1));
        start = end + 1;
    }
    return pairs;
}

std::string encode(core::Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
    if (!bytes.empty()) strap.output(bytes.data());
    return bytes;
}

bool decode(std::string const& bytes, core::Amf& value) {
    // The decoder takes its length as an int, so longer input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return false;
    // Every byte must be used: a valid value with bytes left over behind it fails.
    return value.decode(bytes.data(), static_cast<int>(bytes.size())) ==
           static_cast<int>(bytes.size());
}

namespace {

int digitsOf(std::string const& text) {
    // Nine digits at most fit an int whatever they are; "", "-5" and "1234567890" all give 0.
    bool const digits = !text.empty() && text.size() < 10 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    return digits ? std::stoi(text) : 0;
}

} // namespace

// A missing field and a real 0 look the same here. A caller that must tell them apart has to use
// find() itself, as the quest conversation does for "subpointId".
int wholeIn(core::Amf const& message, char const* field) {
    core::Amf const* value = message.isArray() ? message.find(field) : nullptr;
    if (!value) return 0;
    if (value->type() == core::Amf::TypeInteger || value->type() == core::Amf::TypeDouble)
        return static_cast<int>(*value);
    if (value->type() != core::Amf::TypeString) return 0;
    return digitsOf(static_cast<std::string>(*value));
}

// Strings are read too because JSON object keys are strings, such as the item numbers of a bag. A
// fraction gives 0.
int wholeOf(nlohmann::json const& value) {
    if (value.is_number_integer()) return value.get<int>();
    return value.is_string() ? digitsOf(value.get<std::string>()) : 0;
}

bool isUtf8(std::string const& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char const lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The sequence's length and the range its second byte must fall in.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xbf;
        // The leads 0xc0 and 0xc1 are left out because they could only begin overlong forms of
        // ASCII.
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            // The narrower second byte keeps out overlong forms after 0xe0 and 0xf0, surrogates
            // after 0xed, and anything above U+10FFFF after 0xf4. So e2 82 ac passes and ed a0 80
            // does not.
            if (lead == 0xe0) low = 0xa0;
            if (lead == 0xed) high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0) low = 0x90;
            if (lead == 0xf4) high = 0x8f;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            unsigned char const next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf)) return false;
        }
        i += length;
    }
    return true;
}

// Each byte gives two lower-case digits, high half first, with its leading zero kept: 10 becomes
// "0a".
std::string hex(unsigned char const* data, std::size_t size) {
    static char const digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

} // namespace localworld
