#include "Art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <tuple>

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
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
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

// Whether a skin carries the interface's dark brown texts: the skins it
// names light or yellow, a light button's pressed look, the gradient buttons,
// a window's body and title bar (not its super title, whose heading is
// light), the tabs of a tab panel and the panels windows lay their contents
// on; the main screen's bars, cells and buttons carry light texts.
bool carriesDarkText(std::string const& skin) {
    std::string const stem = stemOf(skin);
    if (has(stem, {"light", "yellow", "pressed", "gradient"})) return true;
    if (has(skin, {"tilesets/windows/"})) return !has(stem, {"super_title"});
    if (has(skin, {"tilesets/tabpanel/"})) return true;
    return has(stem, {"panel", "listframe"}) && !has(stem, {"bar"});
}

// What a skin is, by its name: a button, an edit field, the fill of a bar, or
// a panel; each with its darker border.
Look skinLook(std::string const& skin) {
    double const hue = hashOf(skin) % 360;
    std::string const stem = stemOf(skin);
    // Edit fields carry the interface's dark texts (its brown, its olive, the
    // inverted font's digits of number fields): a light field.
    if (has(stem, {"edit", "input"})) return {hsv(hue, 0.06, 0.96), hsv(hue, 0.3, 0.5)};
    if (has(stem, {"fill", "full"})) return {hsv(hue, 0.55, 0.62), hsv(hue, 0.55, 0.36)};
    // Parchment, light enough for the red, green and olive texts too; a
    // pressed or selected look a shade deeper.
    if (carriesDarkText(skin)) {
        bool const deeper = has(stem, {"pressed", "_select"});
        return {hsv(hue, deeper ? 0.1 : 0.06, deeper ? 0.9 : 0.98), hsv(hue, 0.3, 0.5)};
    }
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

char const* nameOf(Drawn drawn) {
    switch (drawn) {
    case Drawn::Piece:
        return "piece";
    case Drawn::Line:
        return "line";
    case Drawn::Branch:
        return "branch";
    case Drawn::Outline:
        return "outline";
    case Drawn::Panel:
        return "panel";
    case Drawn::Ornament:
        return "ornament";
    case Drawn::Gradient:
        return "gradient";
    case Drawn::Arrow:
        return "arrow";
    case Drawn::Star:
        return "star";
    case Drawn::Icon:
        break;
    }
    return "icon";
}

Drawn drawnAs(std::string const& name) {
    std::string const stem = stemOf(name);
    // "defaultH", "defaultV": an edge named by its direction.
    bool const edge = stem.size() > 1 && (stem.back() == 'H' || stem.back() == 'V') &&
                      std::islower(static_cast<unsigned char>(stem[stem.size() - 2]));
    // A list tree's connector ("auction_connecter").
    if (has(stem, {"connecter"})) return Drawn::Branch;
    // A separator's folder says what it is.
    if (edge || has(name, {"separator"}) ||
        has(stem, {"dash", "dotted", "connect", "border", "cut"}))
        return Drawn::Line;
    if (has(stem, {"decor", "glow", "wing", "ornament"})) return Drawn::Ornament;
    if (has(stem, {"frame"})) return Drawn::Outline;
    if (has(stem, {"panel", "cell", "ribbon", "header", "slot", "button"})) return Drawn::Panel;
    if (has(stem, {"arrow", "scroll_left", "scroll_right", "scroll_up", "scroll_down"}))
        return Drawn::Arrow;
    if (has(stem, {"star"}) && !has(stem, {"start"})) return Drawn::Star;
    // "Bg" ends a word ("checkboxBg"), "bg" begins one.
    bool const bg = stem.find("Bg") != std::string::npos || has(stem.substr(0, 2), {"bg"});
    if (bg || has(stem, {"back", "tile", "shadow", "body", "base", "bar", "hall"}))
        return Drawn::Gradient;
    return Drawn::Icon;
}

namespace {

bool isVertical(std::string const& name) {
    std::string const stem = stemOf(name);
    return has(stem, {"vertical", "border", "cut"}) || (!stem.empty() && stem.back() == 'V');
}

// The hue a name asks for by its colour word, else one taken from it.
double hueOf(std::string const& name) {
    std::string const stem = stemOf(name);
    if (has(stem, {"yellow", "gold"})) return 45;
    if (has(stem, {"red"})) return 2;
    if (has(stem, {"green"})) return 120;
    if (has(stem, {"blue"})) return 215;
    if (has(stem, {"violet", "purple"})) return 280;
    return hashOf(name) % 360;
}

// A line along the box: a bright middle with darker, half-clear edges;
// dotted and dashed lines leave gaps that tile along the length.
void drawLine(Canvas const& canvas, Box box, std::string const& name) {
    bool const vertical = isVertical(name);
    std::string const stem = stemOf(name);
    double const hue = hueOf(name);
    std::array<int, 3> const bright = hsv(hue, 0.45, 0.85), dark = hsv(hue, 0.45, 0.35);
    int const across = vertical ? box.w : box.h;
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            int const along = vertical ? y : x, at = vertical ? x : y;
            bool gap = false;
            if (has(stem, {"dotted"}))
                gap = (along / 2) % 2 == 1;
            else if (has(stem, {"dash"}))
                gap = along % 8 >= 5;
            bool const middle = at == across / 2;
            if (gap)
                put(canvas, box.x + x, box.y + y, {0, 0, 0}, 0);
            else
                put(canvas, box.x + x, box.y + y, middle ? bright : dark, middle ? 255 : 110);
        }
}

// A connector of a list tree: down the middle (to halfway on the last row's,
// "…_end"), then right to the row.
void drawBranch(Canvas const& canvas, Box box, std::string const& name) {
    std::array<int, 3> const bright = hsv(hueOf(name), 0.45, 0.85);
    bool const last = has(stemOf(name), {"end"});
    int const mx = box.w / 2, my = box.h / 2;
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            bool const drawn = (x == mx && (!last || y <= my)) || (y == my && x >= mx);
            put(canvas, box.x + x, box.y + y, bright, drawn ? 255 : 0);
        }
}

// A panel: a fill in the name's hue with a darker border; an outline keeps
// only the border; a ribbon's ends are notched.
void drawPanel(Canvas const& canvas, Box box, std::string const& name, bool outline) {
    double const hue = hueOf(name);
    bool const ribbon = has(stemOf(name), {"ribbon"});
    double const saturation = ribbon ? 0.6 : 0.3;
    std::array<int, 3> const fill = hsv(hue, saturation, ribbon ? 0.55 : 0.26),
                             border = hsv(hue, saturation, ribbon ? 0.3 : 0.5);
    int const width = std::max(1, std::min({2, box.w / 4, box.h / 4}));
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            int const fromEnd = std::min(x, box.w - 1 - x);
            int const fromMiddle = std::abs(2 * y - (box.h - 1)) / 2;
            if (ribbon && fromEnd < box.h / 2 - fromMiddle) {
                put(canvas, box.x + x, box.y + y, {0, 0, 0}, 0);
                continue;
            }
            bool const rim = (!ribbon && fromEnd < width) || y < width || y >= box.h - width;
            if (outline && !rim)
                put(canvas, box.x + x, box.y + y, {0, 0, 0}, 0);
            else
                put(canvas, box.x + x, box.y + y, rim ? border : fill);
        }
}

// An ornament: a soft diamond of light fading to clear.
void drawOrnament(Canvas const& canvas, Box box, std::string const& name) {
    std::array<int, 3> const colour = hsv(hueOf(name), 0.5, 0.9);
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            double const u = (x + 0.5) / box.w * 2 - 1, v = (y + 0.5) / box.h * 2 - 1;
            double const strength = std::clamp(1 - (std::fabs(u) + std::fabs(v)), 0.0, 1.0);
            put(canvas, box.x + x, box.y + y, colour, int(255 * strength * strength));
        }
}

// An arrow: a head as wide as the picture's middle two thirds and a shaft
// half as thick, pointing the way its name says; light with a dark rim, so
// it reads on a dark button and on a light panel.
void drawArrow(Canvas const& canvas, Box box, std::string const& name) {
    std::string lower = stemOf(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // The first direction the name says.
    int dx = 1, dy = 0;
    std::size_t first = std::string::npos;
    for (auto const& [word, x, y] : {std::tuple{"left", -1, 0}, std::tuple{"right", 1, 0},
                                     std::tuple{"up", 0, -1}, std::tuple{"down", 0, 1}})
        if (std::size_t const at = lower.find(word); at < first) first = at, dx = x, dy = y;
    std::array<int, 3> const fill = hsv(45, 0.45, 0.95), rim = hsv(30, 0.6, 0.3);
    double const half = std::min(box.w, box.h) / 2.0 - 1;
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            // Along the arrow (towards its tip) and across it, in units of half its size.
            double const u = (x + 0.5 - box.w / 2.0) / half, v = (y + 0.5 - box.h / 2.0) / half;
            double const along = u * dx + v * dy, across = std::fabs(u * dy - v * dx);
            // Signed distances in pixels (negative inside) of the head, a
            // triangle from its base at -0.15 to its tip at 0.9, and of the shaft.
            double const head = std::max(across - (0.9 - along) * 0.75, -0.15 - along) * half;
            double const shaft = std::max({across - 0.28, along + 0.1, -0.9 - along}) * half;
            double const inside = std::min(head, shaft);
            if (inside > 0)
                put(canvas, box.x + x, box.y + y, {0, 0, 0}, 0);
            else
                put(canvas, box.x + x, box.y + y, inside > -1.5 ? rim : fill);
        }
}

// A five-pointed star filling the box's height, point up, with a darker rim.
void drawStar(Canvas const& canvas, Box box, std::string const& name) {
    bool const grey = has(stemOf(name), {"gray", "grey"});
    std::array<int, 3> const fill = grey ? hsv(0, 0, 0.8) : hsv(45, 0.45, 0.98);
    std::array<int, 3> const rim = grey ? hsv(0, 0, 0.45) : hsv(35, 0.7, 0.6);
    double const radius = std::min(box.w, box.h) / 2.0 - 0.5, inner = radius * 0.45;
    double const pi = std::acos(-1.0);
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            double const dx = x + 0.5 - box.w / 2.0, dy = y + 0.5 - box.h / 2.0;
            // The star's edge at this angle, between its points and its notches.
            double const angle = std::atan2(dx, -dy), step = 2 * pi / 10;
            double const t = std::fabs(std::remainder(angle, 2 * step)) / step;
            double const edge = radius * inner / (inner + (radius - inner) * t);
            double const d = std::hypot(dx, dy);
            if (d > edge)
                put(canvas, box.x + x, box.y + y, {0, 0, 0}, 0);
            else
                put(canvas, box.x + x, box.y + y, d > edge - 1.5 ? rim : fill);
        }
}

void drawGradient(Canvas const& canvas, Box box, std::string const& name) {
    double const hue = hashOf(name) % 360;
    std::array<int, 3> const from = hsv(hue, 0.3, 0.34), to = hsv(hue, 0.3, 0.16);
    for (int y = 0; y < box.h; ++y) {
        double const t = box.h > 1 ? double(y) / (box.h - 1) : 0;
        std::array<int, 3> c{};
        for (int k = 0; k < 3; ++k) c[k] = int(from[k] + (to[k] - from[k]) * t + 0.5);
        for (int x = 0; x < box.w; ++x) put(canvas, box.x + x, box.y + y, c);
    }
}

} // namespace

Box sizeOf(std::string const& name) {
    Drawn const drawn = drawnAs(name);
    // The list makes each row as tall as its connector.
    if (drawn == Drawn::Branch) return {0, 0, 16, 32};
    if (drawn == Drawn::Arrow) return {0, 0, 32, 32};
    if (drawn != Drawn::Line) return {0, 0, 48, 32};
    return isVertical(name) ? Box{0, 0, 3, 16} : Box{0, 0, 16, 3};
}

void drawSkinPiece(Canvas canvas, Box box, std::string const& skin, std::string const& piece) {
    Look const look = skinLook(skin);
    // A frame's skin ("locFrame", around the location's map) borders what it
    // holds: its middle stays clear.
    std::string const stem = stemOf(skin);
    if (piece == "C" && stem.size() >= 5 && stem.compare(stem.size() - 5, 5, "Frame") == 0) {
        for (int y = 0; y < box.h; ++y)
            for (int x = 0; x < box.w; ++x) put(canvas, box.x + x, box.y + y, {0, 0, 0}, 0);
        return;
    }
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
    switch (drawnAs(name)) {
    case Drawn::Line:
        return drawLine(canvas, box, name);
    case Drawn::Branch:
        return drawBranch(canvas, box, name);
    case Drawn::Outline:
        return drawPanel(canvas, box, name, true);
    case Drawn::Panel:
        return drawPanel(canvas, box, name, false);
    case Drawn::Ornament:
        return drawOrnament(canvas, box, name);
    case Drawn::Gradient:
        return drawGradient(canvas, box, name);
    case Drawn::Arrow:
        return drawArrow(canvas, box, name);
    case Drawn::Star:
        return drawStar(canvas, box, name);
    case Drawn::Piece:
    case Drawn::Icon:
        break;
    }
    double const hue = hashOf(name) % 360;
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
