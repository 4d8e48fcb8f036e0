#include "GameArt.h"

#include "support/SwfWriter.h"
#include "support/TarWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace package {

namespace {

namespace fs = std::filesystem;

using Rgb = std::array<float, 3>;

// Premultiplied-free RGBA pixels, rows from the top.
struct Canvas {
    int w, h;
    std::vector<std::uint8_t> rgba;
    Canvas(int width, int height) : w(width), h(height), rgba(std::size_t(w) * h * 4, 0) {}
    void put(int x, int y, Rgb c, float alpha = 1) {
        if (x < 0 || y < 0 || x >= w || y >= h || alpha <= 0) return;
        std::uint8_t* p = &rgba[(std::size_t(y) * w + x) * 4];
        float const a = std::min(alpha, 1.0f), keep = 1 - a;
        float const old = p[3] / 255.0f;
        for (int k = 0; k < 3; ++k)
            p[k] = std::uint8_t(std::clamp(c[k] * a + p[k] * keep, 0.0f, 255.0f));
        p[3] = std::uint8_t(std::clamp((a + old * keep) * 255, 0.0f, 255.0f));
    }
};

// Smooth value noise in [0, 1] from a hashed lattice, summed over octaves.
float lattice(int x, int y, int seed) {
    std::uint32_t n = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(seed) * 2246822519u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return float((n ^ (n >> 16)) & 0xffff) / 65535.0f;
}

float noise(float x, float y, int seed) {
    int const x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float const fx = x - float(x0), fy = y - float(y0);
    float const sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float const a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
    float const c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

float fbm(float x, float y, int seed) {
    float sum = 0, amplitude = 0.5f, total = 0;
    for (int octave = 0; octave < 4; ++octave) {
        sum += noise(x, y, seed + octave) * amplitude;
        total += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

Rgb mix(Rgb a, Rgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

Rgb scaled(Rgb c, float f) {
    return {c[0] * f, c[1] * f, c[2] * f};
}

constexpr float kDimmed = 0.78f;

struct Palette {
    Rgb skyTop, skyLow, hills, ground, groundDark, road, water, leaves, trunk, stone;
};

// A location seen from above at an angle: sky and far hills at the top, a
// meadow with a winding road, a stream, trees and stones.
Canvas landscape(int w, int h, Palette const& p, int seed) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float const fx = float(x), fy = float(y);
            float const horizon = float(h) * 0.2f + 50 * fbm(fx / 260, 0.5f, seed);
            float const hills = float(h) * 0.33f + 70 * fbm(fx / 180, 3.5f, seed + 9);
            Rgb colour;
            if (fy < horizon) {
                colour = mix(p.skyTop, p.skyLow, fy / horizon);
                float const cloud = fbm(fx / 120, fy / 50, seed + 3);
                if (cloud > 0.55f) colour = mix(colour, {250, 250, 252}, (cloud - 0.55f) * 3);
            } else if (fy < hills) {
                colour = scaled(p.hills, 0.75f + 0.4f * fbm(fx / 40, fy / 40, seed + 5));
            } else {
                float const meadow = fbm(fx / 90, fy / 90, seed + 7);
                colour = mix(p.groundDark, p.ground, meadow * 1.4f - 0.2f);
                colour = scaled(colour, 0.9f + 0.2f * noise(fx / 3, fy / 3, seed + 11));
                float const roadX = float(w) * 0.5f + float(w) * 0.18f * std::sin(fy / 170);
                float const toRoad = std::abs(fx - roadX);
                if (toRoad < 38) {
                    Rgb const road = scaled(p.road, 0.85f + 0.3f * noise(fx / 4, fy / 4, seed + 13));
                    colour = mix(road, colour, (toRoad - 30) / 8);
                }
                float const streamY = float(h) * 0.72f + 35 * std::sin(fx / 140);
                float const toStream = std::abs(fy - streamY);
                if (toStream < 22) {
                    float const ripple = 0.5f + 0.5f * std::sin(fx / 9 + fy / 3);
                    Rgb const water = mix(p.water, scaled(p.water, 1.35f), ripple * 0.5f);
                    colour = mix(water, colour, (toStream - 16) / 6);
                }
            }
            // Dimmed, so the interface's light texts read over the ground.
            c.put(x, y, scaled(colour, kDimmed));
        }
    // Trees and stones, nearer ones lower and larger.
    for (int i = 0; i < 70; ++i) {
        float const x = lattice(i, 1, seed) * float(w);
        float const y = float(h) * 0.36f + lattice(i, 2, seed) * float(h) * 0.62f;
        float const roadX = float(w) * 0.5f + float(w) * 0.18f * std::sin(y / 170);
        if (std::abs(x - roadX) < 70) continue;
        float const size = 10 + 26 * (y / float(h)) * (0.6f + 0.4f * lattice(i, 3, seed));
        bool const stone = i % 5 == 0;
        if (!stone)
            for (int ty = 0; ty < int(size); ++ty)
                for (int tx = -int(size / 6); tx <= int(size / 6); ++tx)
                    c.put(int(x) + tx, int(y) + ty, scaled(p.trunk, 0.8f + 0.05f * float(tx)));
        float const r = stone ? size * 0.5f : size;
        float const cy = stone ? y + size * 0.6f : y - size * 0.2f;
        for (int dy = -int(r); dy <= int(r); ++dy)
            for (int dx = -int(r); dx <= int(r); ++dx) {
                float const d = std::sqrt(float(dx * dx) + float(dy * dy) * (stone ? 2.2f : 1.0f));
                if (d > r) continue;
                float const light = 0.7f + 0.5f * (1 - (float(dy) + r) / (2 * r)) -
                                    0.15f * noise(float(dx) / 3, float(dy) / 3, seed + i);
                c.put(int(x) + dx, int(cy) + dy, scaled(stone ? p.stone : p.leaves, light),
                      std::min(1.0f, (r - d) / 1.5f));
            }
    }
    return c;
}

// A picture's pixels as the SWF bitmap wants them: premultiplied A, R, G, B.
swftest::Bytes argbOf(Canvas const& c) {
    swftest::Bytes argb;
    argb.reserve(c.rgba.size());
    for (std::size_t i = 0; i < c.rgba.size(); i += 4) {
        unsigned const a = c.rgba[i + 3];
        argb.insert(argb.end(), {std::uint8_t(a), std::uint8_t(c.rgba[i] * a / 255),
                                 std::uint8_t(c.rgba[i + 1] * a / 255),
                                 std::uint8_t(c.rgba[i + 2] * a / 255)});
    }
    return argb;
}

void writeBytes(fs::path const& file, swftest::Bytes const& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<char const*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The location's back movie: the clip "Loc" holding the picture as "back",
// one picture pixel to one movie pixel.
void writeBackMovie(fs::path const& file, Canvas const& picture) {
    using namespace swftest;
    Bytes tags = lossless(1, picture.w, picture.h, argbOf(picture), true);
    ShapeBuilder shape;
    int const fill = shape.addBitmapFill(1, matrix(20, 0, 0, 20, 0, 0), true);
    shape.rectangle(0, 0, picture.w * 20, picture.h * 20, fill);
    append(tags, shape.build(2, 0, picture.w * 20, 0, picture.h * 20));
    append(tags, defineSprite(3, {placeAt(1, 2)}));
    append(tags, defineSprite(4, {placeAt(1, 3, {}, "back")}));
    append(tags, exportAssets({{4, "Loc"}}));
    writeBytes(file, movie(tags, 'F', picture.w, picture.h));
}

// A monster's movie: the clip "Bot" holding the figure under each name the
// map plays ("idledown", "idleup", "movedown", "moveup") and its selector,
// the figure standing on the clip's origin, one picture pixel to one movie
// pixel.
void writeBotMovie(fs::path const& file, Canvas const& figure) {
    using namespace swftest;
    int const w = figure.w * 20, h = figure.h * 20;
    Bytes tags = lossless(1, figure.w, figure.h, argbOf(figure), true);
    ShapeBuilder shape;
    int const fill = shape.addBitmapFill(1, matrix(20, 0, 0, 20, -w / 2, -h), true);
    shape.rectangle(-w / 2, -h, w / 2, 0, fill);
    append(tags, shape.build(2, -w / 2, w / 2, -h, 0));
    append(tags, defineSprite(3, {placeAt(1, 2)}));
    int depth = 1;
    std::vector<Bytes> places;
    for (char const* name : {"idledown", "idleup", "movedown", "moveup", "selector"})
        places.push_back(placeAt(depth++, 3, {}, name));
    Bytes frame;
    for (Bytes const& place : places) append(frame, place);
    append(tags, defineSprite(4, {frame}));
    append(tags, exportAssets({{4, "Bot"}}));
    writeBytes(file, movie(tags, 'F', figure.w, figure.h));
}

// The arena of a location's fights: a tar of its atlas (a PVR v3 texture of
// premultiplied RGBA, compressed as ccz), the atlas's frame list and the
// layout, which stacks the backdrop ("sky") over the ground ("floor"), each
// placed by its top edge measured down from the arena's top.
void writeArena(fs::path const& file, Canvas const& view) {
    constexpr int kArenaWidth = 1060, kArenaHeight = 374, kAtlas = 1024;
    int const skyH = view.h / 2, floorH = view.h - skyH;
    swftest::Bytes pvr(52, 0);
    auto put32 = [&pvr](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) pvr[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    put32(0, 0x03525650);                        // version 3
    put32(4, 0x02);                              // premultiplied
    put32(8, 'r' | 'g' << 8 | 'b' << 16 | unsigned('a') << 24);
    put32(12, 8 | 8 << 8 | 8 << 16 | 8u << 24); // 8 bits a channel
    put32(24, kAtlas);                           // height
    put32(28, kAtlas);                           // width
    put32(32, 1);
    put32(36, 1);
    put32(40, 1);
    put32(44, 1);
    pvr.resize(52 + std::size_t(kAtlas) * kAtlas * 4, 0);
    for (int y = 0; y < view.h && y < kAtlas; ++y)
        for (int x = 0; x < view.w && x < kAtlas; ++x) {
            std::uint8_t const* p = &view.rgba[(std::size_t(y) * view.w + x) * 4];
            std::uint8_t* q = &pvr[52 + (std::size_t(y) * kAtlas + x) * 4];
            for (int k = 0; k < 3; ++k) q[k] = std::uint8_t(p[k] * p[3] / 255);
            q[3] = p[3];
        }
    uLongf size = compressBound(uLong(pvr.size()));
    swftest::Bytes z(size);
    compress2(z.data(), &size, pvr.data(), uLong(pvr.size()), 9);
    z.resize(size);
    std::string ccz = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    for (int i = 3; i >= 0; --i) ccz += char(std::uint8_t(pvr.size() >> (8 * i)));
    ccz.append(z.begin(), z.end());

    auto frame = [](char const* name, int y, int w, int h) {
        std::string const sz = "{" + std::to_string(w) + "," + std::to_string(h) + "}";
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>{{0," +
               std::to_string(y) + "}," + sz + "}</string><key>offset</key><string>{0,0}" +
               "</string><key>rotated</key><false/><key>sourceSize</key><string>" + sz +
               "</string></dict>";
    };
    std::string const frames =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" +
        frame("arena_sky.png", 0, view.w, skyH) + frame("arena_floor.png", skyH, view.w, floorH) +
        "</dict></dict></plist>";
    auto layer = [](char const* name, char const* type, int top) {
        return std::string("<Layer file=\"") + name + "\" type=\"" + type + "\" x=\"0\" y=\"" +
               std::to_string(top) + "\" anchorX=\"0\" anchorY=\"0\"/>";
    };
    std::string const layout = "<Arena width=\"" + std::to_string(kArenaWidth) + "\" height=\"" +
                               std::to_string(kArenaHeight) + "\">" +
                               layer("arena_sky.png", "sky", 0) +
                               layer("arena_floor.png", "floor", kArenaHeight - floorH) +
                               "</Arena>";
    std::string const tar = testing_support::tarOf({{"arena.c4bpp.pvr.ccz", ccz},
                                                    {"arena.c4bpp.pvr.plist", frames},
                                                    {"arena.xml", layout}});
    writeBytes(file, swftest::Bytes(tar.begin(), tar.end()));
}

// An icon drawn by a shape test: `paint(u, v)` for u, v in [-1, 1] (v down)
// gives the colour and coverage at that point.
template <class Paint> Canvas icon(int size, Paint paint) {
    Canvas c(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float const u = (float(x) + 0.5f) / float(size) * 2 - 1;
            float const v = (float(y) + 0.5f) / float(size) * 2 - 1;
            auto const [colour, alpha] = paint(u, v);
            c.put(x, y, colour, alpha);
        }
    return c;
}

struct Ink {
    Rgb colour;
    float alpha;
};

// Coverage of a soft edge at signed distance d (negative inside), in icon units.
float inside(float d) {
    return std::clamp(0.5f - d * 24, 0.0f, 1.0f);
}

Ink shaded(Rgb base, float u, float v, float d) {
    float const light = 1.15f - 0.35f * (u + v) * 0.5f - 0.25f * std::max(0.0f, d + 0.15f) * 4;
    return {scaled(base, std::clamp(light, 0.5f, 1.4f)), inside(d)};
}

Ink over(Ink top, Ink under) {
    if (top.alpha >= 1 || under.alpha <= 0) return top;
    float const a = top.alpha + under.alpha * (1 - top.alpha);
    return {mix(under.colour, top.colour, top.alpha / std::max(a, 1e-3f)), a};
}

float box(float u, float v, float cx, float cy, float hw, float hh) {
    return std::max(std::abs(u - cx) - hw, std::abs(v - cy) - hh);
}

float disc(float u, float v, float cx, float cy, float r) {
    return std::hypot(u - cx, v - cy) - r;
}

Ink potion(float u, float v, Rgb liquid) {
    float const bottle = std::min(disc(u, v, 0, 0.25f, 0.6f), box(u, v, 0, -0.5f, 0.18f, 0.3f));
    Ink glass = shaded({190, 210, 225}, u, v, bottle);
    glass.alpha *= 0.55f;
    Ink fill = shaded(liquid, u, v, std::max(disc(u, v, 0, 0.25f, 0.52f), 0.05f - v));
    Ink cork = shaded({140, 95, 55}, u, v, box(u, v, 0, -0.82f, 0.16f, 0.1f));
    Ink shine = {{255, 255, 255}, 0.7f * inside(disc(u, v, -0.25f, 0.05f, 0.09f))};
    return over(shine, over(cork, over(fill, glass)));
}

struct ItemArt {
    char const* name;
    Ink (*paint)(float u, float v);
};

ItemArt const kItems[] = {
    {"sword",
     [](float u, float v) {
         float const a = (u + v) * 0.7071f, b = (u - v) * 0.7071f; // along and across the blade
         Ink blade = shaded({205, 212, 222}, a, b, std::max(std::abs(b) - 0.09f, a - 0.85f));
         blade.alpha *= a > -0.35f ? 1.0f : 0.0f;
         Ink guard = shaded({215, 170, 60}, u, v, box(a, b, -0.4f, 0, 0.06f, 0.34f));
         Ink grip = shaded({110, 70, 40}, u, v, box(a, b, -0.65f, 0, 0.2f, 0.07f));
         Ink pommel = shaded({215, 170, 60}, u, v, disc(a, b, -0.9f, 0, 0.1f));
         return over(pommel, over(guard, over(grip, blade)));
     }},
    {"helmet",
     [](float u, float v) {
         float const dome = std::max(disc(u, v, 0, 0.2f, 0.75f), v - 0.35f);
         Ink metal = shaded({150, 155, 165}, u, v, dome);
         Ink rim = shaded({185, 140, 70}, u, v, box(u, v, 0, 0.35f, 0.8f, 0.1f));
         Ink slit = {{30, 30, 35}, inside(box(u, v, 0, 0.08f, 0.45f, 0.05f))};
         return over(slit, over(rim, metal));
     }},
    {"armour",
     [](float u, float v) {
         float const body = std::max(box(u, v, 0, 0.1f, 0.55f - 0.15f * v, 0.8f),
                                     -disc(u, v, 0, -0.95f, 0.3f));
         Ink mail = shaded({135, 140, 150}, u, v, body);
         float const ring = std::abs(std::sin(u * 40) * std::sin(v * 40));
         mail.colour = scaled(mail.colour, 0.75f + 0.35f * ring);
         return mail;
     }},
    {"shield",
     [](float u, float v) {
         Ink wood = shaded({150, 95, 50}, u, v, disc(u, v, 0, 0, 0.85f));
         wood.colour = scaled(wood.colour, 0.85f + 0.2f * std::sin(u * 30));
         Ink rim = shaded({170, 170, 180}, u, v, std::abs(disc(u, v, 0, 0, 0.8f)) - 0.07f);
         Ink boss = shaded({200, 200, 210}, u, v, disc(u, v, 0, 0, 0.2f));
         return over(boss, over(rim, wood));
     }},
    {"potion_red", [](float u, float v) { return potion(u, v, {200, 30, 40}); }},
    {"potion_blue", [](float u, float v) { return potion(u, v, {40, 80, 210}); }},
    {"scroll",
     [](float u, float v) {
         Ink paper = shaded({235, 215, 170}, u, v, box(u, v, 0, 0, 0.55f, 0.7f));
         float const line = std::abs(std::fmod(v + 2, 0.25f) - 0.125f);
         if (std::abs(u) < 0.4f && std::abs(v) < 0.55f && line < 0.02f)
             paper.colour = {170, 40, 30};
         Ink ends = shaded({200, 170, 120}, u, v,
                           std::min(box(u, v, 0, -0.75f, 0.65f, 0.1f),
                                    box(u, v, 0, 0.75f, 0.65f, 0.1f)));
         return over(ends, paper);
     }},
    {"ore",
     [](float u, float v) {
         float const lump = std::min({disc(u, v, -0.25f, 0.2f, 0.45f), disc(u, v, 0.3f, 0.1f, 0.4f),
                                      disc(u, v, 0.0f, -0.25f, 0.38f)});
         Ink rock = shaded({110, 105, 100}, u, v, lump);
         float const speck = noise(u * 9 + 5, v * 9 + 5, 77);
         if (speck > 0.72f) rock.colour = mix(rock.colour, {215, 120, 50}, (speck - 0.72f) * 5);
         return rock;
     }},
    {"gem",
     [](float u, float v) {
         float const d = std::abs(u) * 0.9f + std::abs(v + 0.1f) - 0.75f;
         Ink gem = shaded({150, 60, 210}, u, v, d);
         float const facet = u > 0 ? (v < -0.1f ? 1.3f : 0.8f) : (v < -0.1f ? 1.1f : 0.65f);
         gem.colour = scaled(gem.colour, facet);
         return gem;
     }},
    {"bread",
     [](float u, float v) {
         float const loaf = std::hypot(u / 0.85f, (v - 0.05f) / 0.55f) - 1;
         Ink crust = shaded({200, 140, 70}, u, v, loaf * 0.6f);
         float const cut = std::abs(std::fmod(u - v * 0.5f + 2, 0.4f) - 0.2f);
         if (loaf < -0.2f && cut < 0.03f) crust.colour = {245, 215, 150};
         return crust;
     }},
};

// A round portrait: a face-like blob of `skin` on a tinted ground.
Ink portrait(float u, float v, Rgb ground, Rgb skin, bool ears) {
    Ink back = shaded(ground, u, v, disc(u, v, 0, 0, 0.95f));
    float head = disc(u, v, 0, 0.05f, 0.55f);
    if (ears) head = std::min({head, disc(u, v, -0.45f, -0.45f, 0.18f), disc(u, v, 0.45f, -0.45f, 0.18f)});
    Ink face = shaded(skin, u, v, head);
    Ink eyes = {{20, 20, 20}, inside(std::min(disc(u, v, -0.2f, -0.02f, 0.07f),
                                              disc(u, v, 0.2f, -0.02f, 0.07f)))};
    return over(eyes, over(face, back));
}

// A monster seen from the side: a body, a head with ears or legs, in `fur`,
// shaded from above, on a clear ground; `legs` legs under the body.
Canvas creature(int w, int h, Rgb fur, int legs, bool ears) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float const u = (float(x) + 0.5f) / float(w) * 2 - 1;
            float const v = (float(y) + 0.5f) / float(h) * 2 - 1;
            float body = std::hypot(u / 0.62f, (v - 0.15f) / 0.32f) - 1;
            float const head = std::hypot((u - 0.62f) / 0.26f, (v + 0.2f) / 0.26f) - 1;
            body = std::min(body * 0.3f, head * 0.15f);
            if (ears) body = std::min(body, disc(u, v, 0.7f, -0.5f, 0.1f));
            for (int i = 0; i < legs; ++i) {
                float const lx = -0.45f + 0.9f * float(i) / float(std::max(legs - 1, 1));
                float const leg = std::max(std::abs(u - lx) - 0.06f, std::abs(v - 0.62f) - 0.3f);
                body = std::min(body, leg);
            }
            Ink ink = shaded(fur, u, v, body);
            float const eye = disc(u, v, 0.72f, -0.24f, 0.05f);
            if (eye < 0) ink.colour = {240, 210, 60};
            c.put(x, y, ink.colour, ink.alpha);
        }
    return c;
}

} // namespace

void writeGameArt(fs::path const& data, WritePng const& png) {
    fs::create_directories(data / "areas");
    Palette const valley{{70, 130, 210}, {185, 215, 240}, {60, 100, 75},  {95, 160, 70},
                         {50, 105, 45},  {175, 150, 105}, {55, 110, 185}, {40, 110, 45},
                         {95, 65, 40},   {140, 140, 135}};
    Palette const road{{120, 140, 170}, {215, 222, 232}, {140, 150, 165}, {225, 230, 236},
                       {175, 185, 200}, {150, 135, 120}, {100, 140, 180}, {40, 80, 60},
                       {80, 60, 45},    {120, 125, 135}};
    writeBackMovie(data / "areas/valley_back.swf", landscape(1600, 1000, valley, 11));
    writeBackMovie(data / "areas/road_back.swf", landscape(1600, 1000, road, 23));
    fs::create_directories(data / "arena");
    writeArena(data / "arena/valley.tar", landscape(1024, 480, valley, 37));

    fs::create_directories(data / "items");
    for (ItemArt const& item : kItems) {
        Canvas const c = icon(64, item.paint);
        png(data / "items" / (std::string(item.name) + ".png"), c.w, c.h, c.rgba);
    }
    fs::create_directories(data / "effects");
    Canvas const burn = icon(32, [](float u, float v) {
        float const flame = std::hypot(u / 0.6f, (v - 0.2f) / 0.8f) - 1 + 0.3f * (v + 1) * 0.5f;
        return shaded(mix({255, 220, 80}, {220, 60, 20}, (v + 1) / 2), u, v, flame * 0.5f);
    });
    png(data / "effects/burn.png", burn.w, burn.h, burn.rgba);
    Canvas const shield = icon(32, [](float u, float v) {
        return shaded({80, 160, 230}, u, v, std::max(std::abs(u) - 0.7f, std::hypot(u, v + 0.2f) - 0.85f));
    });
    png(data / "effects/shield.png", shield.w, shield.h, shield.rgba);

    fs::create_directories(data / "bots");
    writeBotMovie(data / "bots/wolf.swf", creature(150, 100, {125, 125, 132}, 4, true));
    writeBotMovie(data / "bots/spider.swf", creature(150, 90, {70, 55, 45}, 6, false));

    struct Figure {
        char const* file;
        int size;
        Rgb ground, skin;
        bool ears;
    };
    Figure const figures[] = {
        {"npcs/elder.png", 128, {90, 70, 120}, {225, 185, 150}, false},
        {"npcs/elder_icon.png", 48, {90, 70, 120}, {225, 185, 150}, false},
        {"npcs/trader.png", 128, {150, 100, 40}, {235, 195, 165}, false},
        {"npcs/trader_icon.png", 48, {150, 100, 40}, {235, 195, 165}, false},
        {"bots/wolf_avatar.png", 96, {60, 80, 60}, {130, 130, 135}, true},
        {"bots/spider_avatar.png", 96, {50, 40, 60}, {60, 50, 45}, false},
    };
    for (Figure const& figure : figures) {
        fs::create_directories((data / figure.file).parent_path());
        Canvas const c = icon(figure.size, [&](float u, float v) {
            return portrait(u, v, figure.ground, figure.skin, figure.ears);
        });
        png(data / figure.file, c.w, c.h, c.rgba);
    }
}

} // namespace package
