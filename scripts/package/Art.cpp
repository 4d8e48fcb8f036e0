#include "Art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

std::uint32_t hashOf(std::string const& name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return hash;
}

// Hue in degrees, saturation and value in 0..1.
std::array<int, 3> hsv(double hue, double s, double v) {
    double const h = std::fmod(hue, 360.0) / 60.0;
    double const c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    switch (int(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return {int((r + m) * 255 + 0.5), int((g + m) * 255 + 0.5), int((b + m) * 255 + 0.5)};
}

bool has(std::string const& name, std::initializer_list<char const*> parts) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (char const* part : parts)
        if (lower.find(part) != std::string::npos) return true;
    return false;
}

// The file name without its folder and extension.
std::string stemOf(std::string const& name) {
    std::string s = name.substr(name.rfind('/') + 1);
    if (std::size_t dot = s.rfind('.'); dot != std::string::npos) s.resize(dot);
    return s;
}

struct Look {
    std::array<int, 3> fill, border;
};

// What a skin is, by its name: a button, an edit field, the fill of a bar, or
// a panel; each with its darker border.
Look skinLook(std::string const& skin) {
    double const hue = hashOf(skin) % 360;
    std::string const stem = stemOf(skin);
    if (has(stem, {"edit", "input"})) return {hsv(hue, 0.15, 0.07), hsv(hue, 0.15, 0.03)};
    if (has(stem, {"fill", "full"})) return {hsv(hue, 0.55, 0.62), hsv(hue, 0.55, 0.36)};
    // Skins the interface names light (and the login screen's window) carry
    // its dark brown texts: parchment.
    if (has(stem, {"light"}))
        return {hsv(hue, 0.2, 0.88), hsv(hue, 0.3, 0.5)};
    if (has(skin, {"btn", "button", "tabpanel", "pressed", "shadow", "select", "seek"})) {
        double const v = has(stem, {"pressed", "_select"}) ? 0.24 : 0.32;
        return {hsv(hue, 0.35, v), hsv(hue, 0.35, v / 2)};
    }
    return {hsv(hue, 0.25, 0.24), hsv(hue, 0.25, 0.12)};
}

void put(Canvas const& canvas, int x, int y, std::array<int, 3> c, int alpha = 255) {
    std::uint8_t* p = canvas.at(x, y);
    for (int k = 0; k < 3; ++k) p[k] = std::uint8_t(c[k]);
    p[3] = std::uint8_t(alpha);
}

} // namespace

bool isBackground(std::string const& name) {
    return has(stemOf(name), {"back", "bg", "panel", "frame", "cell", "tile", "shadow",
                              "separator", "body", "base", "slot", "bar", "ribbon", "wing",
                              "header"});
}

void drawSkinPiece(Canvas canvas, Box box, std::string const& skin, std::string const& piece) {
    Look const look = skinLook(skin);
    // A few pixels, less on a small piece.
    int const border = std::max(1, std::min({3, box.w / 3, box.h / 3}));
    bool const top = piece.front() == 'T', bottom = piece.front() == 'B';
    bool const left = piece.back() == 'L', right = piece.back() == 'R';
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            bool const edge = (top && y < border) || (bottom && y >= box.h - border) ||
                              (left && x < border) || (right && x >= box.w - border);
            put(canvas, box.x + x, box.y + y, edge ? look.border : look.fill);
        }
}

void drawPicture(Canvas canvas, Box box, std::string const& name, Writer const& write) {
    double const hue = hashOf(name) % 360;
    if (isBackground(name)) {
        std::array<int, 3> const from = hsv(hue, 0.3, 0.34), to = hsv(hue, 0.3, 0.16);
        for (int y = 0; y < box.h; ++y) {
            double const t = box.h > 1 ? double(y) / (box.h - 1) : 0;
            std::array<int, 3> c{};
            for (int k = 0; k < 3; ++k) c[k] = int(from[k] + (to[k] - from[k]) * t + 0.5);
            for (int x = 0; x < box.w; ++x) put(canvas, box.x + x, box.y + y, c);
        }
        return;
    }
    // A rounded square in the middle, clear around it.
    int const side = std::max(1, std::min(box.w, box.h) - 2);
    int const x0 = (box.w - side) / 2, y0 = (box.h - side) / 2;
    double const radius = side / 5.0;
    std::array<int, 3> const fill = hsv(hue, 0.5, 0.28), edge = hsv(hue, 0.5, 0.16);
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            int const sx = x - x0, sy = y - y0;
            double const cx = std::clamp(double(sx) + 0.5, radius, side - radius);
            double const cy = std::clamp(double(sy) + 0.5, radius, side - radius);
            double const d = std::hypot(sx + 0.5 - cx, sy + 0.5 - cy);
            if (sx < 0 || sy < 0 || sx >= side || sy >= side || d > radius) {
                put(canvas, box.x + x, box.y + y, {0, 0, 0}, 0);
                continue;
            }
            bool const rim = sx < 1 || sy < 1 || sx >= side - 1 || sy >= side - 1 || d > radius - 1;
            put(canvas, box.x + x, box.y + y, rim ? edge : fill);
        }
    // Its first two letters.
    std::string letters;
    for (char c : stemOf(name))
        if (std::isalpha(static_cast<unsigned char>(c)) && letters.size() < 2)
            letters += letters.empty() ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    if (letters.empty() || !write || side < 12) return;
    std::array<int, 3> const ink{240, 240, 240};
    int const width = write(letters, 0, 0, ink, false);
    write(letters, box.x + (box.w - width) / 2, box.y + box.h / 2 + side / 6, ink, true);
}

void extrude(Canvas canvas, Box box) {
    auto copy = [&](int fx, int fy, int tx, int ty) {
        std::uint8_t const* from = canvas.at(fx, fy);
        std::copy(from, from + 4, canvas.at(tx, ty));
    };
    for (int x = 0; x < box.w; ++x) {
        copy(box.x + x, box.y, box.x + x, box.y - 1);
        copy(box.x + x, box.y + box.h - 1, box.x + x, box.y + box.h);
    }
    for (int y = -1; y <= box.h; ++y) {
        copy(box.x, box.y + y, box.x - 1, box.y + y);
        copy(box.x + box.w - 1, box.y + y, box.x + box.w, box.y + y);
    }
}

} // namespace art
