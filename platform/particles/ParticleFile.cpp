/*
 * Turns one line of text into a Definition: a name, then key=value settings separated by blanks.
 * readDefinition splits the line and records each setting, and apply converts the value and stores
 * it in the field for its key. The helpers report failure with an empty result instead of an
 * error, so a bad value leaves the default in place and the rest of the line is still read.
 */
#include "platform/particles/ParticleFile.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace engine::particles {

namespace {

// Holds the carriage return, so lines ending in CR LF parse alike once the caller has split at the
// line feed.
constexpr std::string_view kBlanks = " \t\r\v\f";

// The whole text must be used up: "10x", "+5" and an empty text all fail. The finite check is
// needed because from_chars accepts "inf" and "nan" for floating-point types.
template <typename T> std::optional<T> number(std::string_view text) {
    T value{};
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Sets `field` when `text` reads as a T within [low, high].
template <typename T, typename F> void inRange(std::string_view text, T low, T high, F& field) {
    // Both bounds are allowed values, and on failure the field is not touched.
    if (std::optional<T> const value = number<T>(text); value && *value >= low && *value <= high)
        field = static_cast<F>(*value);
}

// The comma-separated parts of a value, at most `most` of them (more: none).
std::vector<std::string_view> parts(std::string_view text, std::size_t most) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        std::size_t const comma = text.find(',', start);
        // With no comma left, the length is huge and substr cuts it to the end. "8," gives "8" and
        // an empty part, and an empty text gives one empty part.
        out.push_back(text.substr(start, comma - start));
        if (out.size() > most) return {};
        if (comma == std::string_view::npos) return out;
        start = comma + 1;
    }
}

// Reads hex digits as red, green, blue and an optional alpha. "ff8000" becomes ff8000ff after the
// shift: 255, 128, 0 and opaque.
std::optional<Rgba> color(std::string_view text) {
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 6) value = value << 8 | 0xff;
    return Rgba{std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
                std::uint8_t(value)};
}

// A file name, never a path: the device turns it into a package path.
bool plainFileName(std::string_view name) {
    return !name.empty() && name.size() <= 255 && name.find_first_of("/\\") == name.npos &&
           name != "." && name != "..";
}

void apply(std::string_view key, std::string_view value, int atlasWidth, int atlasHeight,
           Definition& d) {
    if (key == "rate")
        inRange(value, 0.0, 10000.0, d.rate);
    else if (key == "life") {
        // Zero must be refused, as the emitter divides by the life; inRange would let its lower
        // bound through.
        if (auto const life = number<double>(value); life && *life > 0 && *life <= 60)
            d.life = *life;
    } else if (key == "duration")
        inRange(value, 0.0, 3600.0, d.duration);
    else if (key == "max")
        inRange(value, 1, kMaxParticles, d.max);
    else if (key == "speed")
        inRange(value, 0.0f, 10000.0f, d.speed);
    else if (key == "angle")
        inRange(value, -3600.0f, 3600.0f, d.angle);
    else if (key == "spread")
        inRange(value, 0.0f, 360.0f, d.spread);
    else if (key == "blend")
        inRange(value, 0, 2, d.blend);
    else if (key == "size") {
        // One number serves for both birth and death: "8" stays at 8, "8,2" shrinks. If either
        // part fails, neither field changes, so "8," keeps both defaults.
        std::vector<std::string_view> const sizes = parts(value, 2);
        std::optional<float> start, end;
        if (!sizes.empty()) start = number<float>(sizes[0]);
        end = sizes.size() == 2 ? number<float>(sizes[1]) : start;
        if (start && end && *start >= 0 && *start <= 1024 && *end >= 0 && *end <= 1024)
            d.sizeStart = *start, d.sizeEnd = *end;
    } else if (key == "color") {
        std::vector<std::string_view> const colors = parts(value, 2);
        std::optional<Rgba> start, end;
        if (!colors.empty()) start = color(colors[0]);
        end = colors.size() == 2 ? color(colors[1]) : start;
        if (start && end) d.colorStart = *start, d.colorEnd = *end;
    } else if (key == "atlas") {
        if (plainFileName(value)) d.atlas = std::string(value);
    } else if (key == "frame") {
        std::vector<std::string_view> const numbers = parts(value, 4);
        // The four numbers are gathered before the frame is set, so a bad one cannot leave it half
        // changed.
        if (numbers.size() != 4) return;
        int v[4];
        for (int i = 0; i < 4; ++i) {
            std::optional<int> const n = number<int>(numbers[i]);
            if (!n) return;
            v[i] = *n;
        }
        // Compared as differences, so that no sum can overflow.
        if (v[0] >= 0 && v[1] >= 0 && v[2] > 0 && v[3] > 0 && v[0] <= atlasWidth - v[2] &&
            v[1] <= atlasHeight - v[3])
            d.frame = {v[0], v[1], v[2], v[3]};
    }
}

} // namespace

// `out` is left as it was when the result is false.
bool readDefinition(std::string_view line, int atlasWidth, int atlasHeight, Definition& out) {
    if (line.size() > kMaxLine) return false;
    std::size_t at = line.find_first_not_of(kBlanks);
    if (at == line.npos || line[at] == '#') return false;
    // Returns the word at `at` and moves `at` to the next word, or to npos after the last, which
    // ends the loop below.
    auto word = [&]() {
        std::size_t const end = std::min(line.find_first_of(kBlanks, at), line.size());
        std::string_view const w = line.substr(at, end - at);
        at = line.find_first_not_of(kBlanks, end);
        return w;
    };
    // Clears what an earlier line left, since a caller may pass the same object for line after
    // line.
    out = Definition{};
    out.name = std::string(word());
    while (at != line.npos) {
        std::string_view const setting = word();
        std::size_t const eq = setting.find('=');
        // Words without "=" or without a key are dropped and do not reach the settings. A value
        // may itself contain "=", as the split is at the first one.
        if (eq == setting.npos || eq == 0) continue;
        std::string_view const key = setting.substr(0, eq), value = setting.substr(eq + 1);
        // The first use of a key wins, even if its value was refused: "rate=-1 rate=5" keeps the
        // default rate. Unknown keys are stored but change no field.
        if (out.settings.emplace(std::string(key), std::string(value)).second)
            apply(key, value, atlasWidth, atlasHeight, out);
    }
    return true;
}

} // namespace engine::particles
