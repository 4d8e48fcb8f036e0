// The drawing kit of the package's game art (GameArt, Figures): RGBA
// canvases, value noise, colour mixing and the soft-edged shapes that icons
// and figure parts are painted with, each shape a signed distance (negative
// inside) in the picture's own units.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace package {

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

// Smooth value noise in [0, 1] from a hashed lattice.
inline float lattice(int x, int y, int seed) {
    std::uint32_t n = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(seed) * 2246822519u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return float((n ^ (n >> 16)) & 0xffff) / 65535.0f;
}

inline float noise(float x, float y, int seed) {
    int const x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float const fx = x - float(x0), fy = y - float(y0);
    float const sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float const a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
    float const c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

inline Rgb mix(Rgb a, Rgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

inline Rgb scaled(Rgb c, float f) {
    return {c[0] * f, c[1] * f, c[2] * f};
}

struct Ink {
    Rgb colour;
    float alpha;
};

// Coverage of a soft edge at signed distance d (negative inside), in icon units.
inline float inside(float d) {
    return std::clamp(0.5f - d * 24, 0.0f, 1.0f);
}

inline Ink shaded(Rgb base, float u, float v, float d) {
    float const light = 1.15f - 0.35f * (u + v) * 0.5f - 0.25f * std::max(0.0f, d + 0.15f) * 4;
    return {scaled(base, std::clamp(light, 0.5f, 1.4f)), inside(d)};
}

inline Ink over(Ink top, Ink under) {
    if (top.alpha >= 1 || under.alpha <= 0) return top;
    float const a = top.alpha + under.alpha * (1 - top.alpha);
    return {mix(under.colour, top.colour, top.alpha / std::max(a, 1e-3f)), a};
}

inline float box(float u, float v, float cx, float cy, float hw, float hh) {
    return std::max(std::abs(u - cx) - hw, std::abs(v - cy) - hh);
}

inline float disc(float u, float v, float cx, float cy, float r) {
    return std::hypot(u - cx, v - cy) - r;
}

// A w × h picture painted by `paint(u, v)`, u across in [-1, 1] and v down
// in [-h / w, h / w] (square units), giving the ink at that point.
template <class Paint> Canvas painted(int w, int h, Paint paint) {
    Canvas c(w, h);
    float const half = float(w) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float const u = (float(x) + 0.5f - half) / half;
            float const v = (float(y) + 0.5f - float(h) / 2) / half;
            Ink const ink = paint(u, v);
            c.put(x, y, ink.colour, ink.alpha);
        }
    return c;
}

// A picture's pixels as an SWF bitmap wants them: premultiplied A, R, G, B.
inline std::vector<std::uint8_t> premultipliedArgb(Canvas const& c) {
    std::vector<std::uint8_t> argb;
    argb.reserve(c.rgba.size());
    for (std::size_t i = 0; i < c.rgba.size(); i += 4) {
        unsigned const a = c.rgba[i + 3];
        argb.insert(argb.end(),
                    {std::uint8_t(a), std::uint8_t(c.rgba[i] * a / 255),
                     std::uint8_t(c.rgba[i + 1] * a / 255), std::uint8_t(c.rgba[i + 2] * a / 255)});
    }
    return argb;
}

// An icon drawn by a shape test: `paint(u, v)` for u, v in [-1, 1] (v down).
template <class Paint> Canvas icon(int size, Paint paint) {
    return painted(size, size, paint);
}

} // namespace package
