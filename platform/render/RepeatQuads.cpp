#include "platform/render/RepeatQuads.h"

#include "platform/render/SpriteBatch.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// A run of pieces being merged, or one quad that stays as it is.
struct Run {
    Quad first;           // the quad it started from
    float x0, y0, x1, y1; // its bounds
    float pw, ph;         // one piece's size
    int nx = 1, ny = 1;   // pieces across and up
    bool plain = false;   // axis-aligned, one colour, unrotated: may merge
};

bool sameColor(QuadVertex const& a, QuadVertex const& b) {
    return std::memcmp(a.rgba, b.rgba, sizeof a.rgba) == 0;
}

bool inTexture(QuadVertex const& v) {
    return v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1;
}

Run runOf(Quad const& q) {
    Run r;
    r.first = q;
    r.x0 = std::min(std::min(q.bl.x, q.br.x), std::min(q.tl.x, q.tr.x));
    r.x1 = std::max(std::max(q.bl.x, q.br.x), std::max(q.tl.x, q.tr.x));
    r.y0 = std::min(std::min(q.bl.y, q.br.y), std::min(q.tl.y, q.tr.y));
    r.y1 = std::max(std::max(q.bl.y, q.br.y), std::max(q.tl.y, q.tr.y));
    r.pw = r.x1 - r.x0;
    r.ph = r.y1 - r.y0;
    r.plain = q.bl.x == q.tl.x && q.br.x == q.tr.x && q.bl.y == q.br.y && q.tl.y == q.tr.y &&
              q.bl.x < q.br.x && q.bl.y < q.tl.y && q.bl.u == q.tl.u && q.br.u == q.tr.u &&
              q.bl.v == q.br.v && q.tl.v == q.tr.v && sameColor(q.bl, q.br) &&
              sameColor(q.bl, q.tl) && sameColor(q.bl, q.tr);
    return r;
}

// `b` taken into `a` when they are the same piece in the same colour and
// together make a rectangle of whole pieces; `a` and `b` never share a
// pixel, so which of them comes first does not matter.
bool merge(Run& a, Run const& b) {
    if (!a.plain || !b.plain || a.pw != b.pw || a.ph != b.ph) return false;
    Quad const &p = a.first, &q = b.first;
    if (p.bl.u != q.bl.u || p.br.u != q.br.u || p.bl.v != q.bl.v || p.tl.v != q.tl.v ||
        !sameColor(p.bl, q.bl))
        return false;
    if (a.y0 == b.y0 && a.y1 == b.y1 && a.ny == b.ny && (a.x1 == b.x0 || b.x1 == a.x0)) {
        a.x0 = std::min(a.x0, b.x0);
        a.x1 = std::max(a.x1, b.x1);
        a.nx += b.nx;
        return true;
    }
    if (a.x0 == b.x0 && a.x1 == b.x1 && a.nx == b.nx && (a.y1 == b.y0 || b.y1 == a.y0)) {
        a.y0 = std::min(a.y0, b.y0);
        a.y1 = std::max(a.y1, b.y1);
        a.ny += b.ny;
        return true;
    }
    return false;
}

// Pixels are sampled at their centres, so bounds that only touch share none.
bool apart(Run const& a, Run const& b) {
    return a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
}

RepeatVertex vertex(float x, float y, float s, float t, float const (&rect)[4],
                    std::uint8_t const (&rgba)[4]) {
    RepeatVertex v{x, y, s, t, rect[0], rect[1], rect[2], rect[3], {}};
    std::memcpy(v.rgba, rgba, sizeof v.rgba);
    return v;
}

RepeatQuad quadOf(Run const& r) {
    Quad const& q = r.first;
    if (r.nx == 1 && r.ny == 1) {
        // As drawn by the sprite program: its own coordinates, which the
        // whole texture as the rectangle leaves as they are.
        float const whole[4] = {0, 0, 1, 1};
        auto pass = [&whole](QuadVertex const& v) {
            return vertex(v.x, v.y, v.u, v.v, whole, v.rgba);
        };
        return {pass(q.bl), pass(q.br), pass(q.tl), pass(q.tr)};
    }
    float const rect[4] = {q.bl.u, q.bl.v, q.br.u - q.bl.u, q.tl.v - q.bl.v};
    auto const s = static_cast<float>(r.nx), t = static_cast<float>(r.ny);
    return {vertex(r.x0, r.y0, 0, 0, rect, q.bl.rgba), vertex(r.x1, r.y0, s, 0, rect, q.bl.rgba),
            vertex(r.x0, r.y1, 0, t, rect, q.bl.rgba), vertex(r.x1, r.y1, s, t, rect, q.bl.rgba)};
}

} // namespace

bool mergeRepeatedQuads(QuadList const& quads, std::vector<RepeatQuad>& out) {
    out.clear();
    // Kept between calls: a batch's quads are merged again at every change.
    static std::vector<Run> runs;
    runs.clear();
    for (Quad const& q : quads) {
        if (!inTexture(q.bl) || !inTexture(q.br) || !inTexture(q.tl) || !inTexture(q.tr))
            return false;
        Run const r = runOf(q);
        if (!runs.empty() && merge(runs.back(), r)) continue;
        // A run the next quad does not continue is finished: it may stack
        // onto the one before it (a body's rows).
        if (runs.size() >= 2 && merge(runs[runs.size() - 2], runs.back())) {
            runs.pop_back();
            if (merge(runs.back(), r)) continue;
        }
        // The run before the last, when this quad may be drawn before the
        // last (a body's cut pieces between its rows).
        if (runs.size() >= 2 && apart(r, runs.back()) && merge(runs[runs.size() - 2], r)) continue;
        runs.push_back(r);
    }
    if (runs.size() >= 2 && merge(runs[runs.size() - 2], runs.back())) runs.pop_back();
    if (runs.size() * 2 > quads.size()) return false;
    out.reserve(runs.size());
    for (Run const& r : runs) out.push_back(quadOf(r));
    return true;
}

} // namespace engine
