#include "Ships.h"
#include "Pack.h"

#include "support/SwfWriter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace package {

namespace {

namespace fs = std::filesystem;
using swftest::Bytes;

constexpr float kPi = 3.14159265f;
// What each movie's stage measures; the pieces are drawn around their own
// origins, so the stage only sets the players' scale.
constexpr int kShipStage = 400;

// A placement at (x, y) pixels.
Bytes at(float x, float y) {
    return swftest::matrix(1, 0, 0, 1, int(std::lround(x * 20)), int(std::lround(y * 20)));
}

// A child of a clip's frame: a character at (x, y) pixels, under a name.
struct Child {
    int id;
    std::string name;
    float x = 0, y = 0;
};

// A movie being written: its tags and the next free character id.
class MovieWriter {
public:
    // The picture as a sprite whose origin is the picture's point (ax, ay).
    int picture(Canvas const& c, float ax, float ay) {
        using namespace swftest;
        int const bitmap = next_++;
        append(tags_, lossless(bitmap, c.w, c.h, premultipliedArgb(c), true));
        int const x0 = int(std::lround(-ax * 20)), y0 = int(std::lround(-ay * 20));
        int const x1 = x0 + c.w * 20, y1 = y0 + c.h * 20;
        ShapeBuilder shape;
        int const fill = shape.addBitmapFill(bitmap, matrix(20, 0, 0, 20, x0, y0), true);
        shape.rectangle(x0, y0, x1, y1, fill);
        int const id = next_++;
        append(tags_, shape.build(id, x0, x1, y0, y1));
        return sprite({placeAt(1, id)});
    }
    // The picture around its middle.
    int centred(Canvas const& c) { return picture(c, float(c.w) / 2, float(c.h) / 2); }

    // A sprite of these frames, each the control tags it runs.
    int sprite(std::vector<Bytes> const& frames) {
        int const id = next_++;
        swftest::append(tags_, swftest::defineSprite(id, frames));
        return id;
    }
    int empty() { return sprite({Bytes{}}); }

    // A clip of one frame holding the children, each at its own depth.
    int holder(std::vector<Child> const& children) {
        Bytes frame;
        int depth = 1;
        for (Child const& child : children)
            swftest::append(frame,
                            swftest::placeAt(depth++, child.id, at(child.x, child.y), child.name));
        return sprite({frame});
    }

    // A clip that shows each picture for `hold` frames in turn.
    int flipbook(std::vector<int> const& pictures, int hold) {
        std::vector<Bytes> frames;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            Bytes frame;
            if (i > 0) swftest::append(frame, swftest::removeObject2(1));
            swftest::append(frame, swftest::placeAt(1, pictures[i]));
            frames.push_back(frame);
            for (int k = 1; k < hold; ++k) frames.emplace_back();
        }
        return sprite(frames);
    }

    // A clip of one picture placed by each matrix in turn, a frame each.
    int moving(int picture, std::vector<Bytes> const& matrices) {
        std::vector<Bytes> frames;
        for (std::size_t i = 0; i < matrices.size(); ++i) {
            swftest::Place place;
            place.depth = 1;
            place.matrix = matrices[i];
            if (i == 0)
                place.id = picture;
            else
                place.move = true;
            frames.push_back(swftest::placeObject2(place));
        }
        return sprite(frames);
    }

    // A clip of one frame a label, each frame holding its label's children
    // (those of the frame before taken away first).
    int labelled(std::vector<std::pair<std::string, std::vector<Child>>> const& labels) {
        std::vector<Bytes> frames;
        std::size_t before = 0;
        for (auto const& [label, children] : labels) {
            Bytes frame = swftest::frameLabel(label);
            for (std::size_t d = 1; d <= before; ++d)
                swftest::append(frame, swftest::removeObject2(int(d)));
            int depth = 1;
            for (Child const& child : children)
                swftest::append(
                    frame, swftest::placeAt(depth++, child.id, at(child.x, child.y), child.name));
            before = children.size();
            frames.push_back(frame);
        }
        return sprite(frames);
    }

    void write(fs::path const& file, std::vector<std::pair<int, std::string>> const& exports, int w,
               int h) {
        Bytes tags = tags_;
        swftest::append(tags, swftest::exportAssets(exports));
        Bytes const bytes = swftest::movie(tags, 'F', w, h);
        writeFile(file, std::string(bytes.begin(), bytes.end()));
    }

private:
    Bytes tags_;
    int next_ = 1;
};

// ---- pictures ----

struct ShipLook {
    Rgb hull, trim, sail, flag;
};

// A ship from the side, its bow to the right (or the left): a hull of
// planks with a row of gun ports, a main mast and a foremast with their
// square sails, a pennant on the main mast. Its waterline is 88% down.
Canvas shipPicture(int w, int h, ShipLook const& look, bool bowLeft) {
    Canvas c(w, h);
    float const W = float(w), H = float(h);
    struct Mast {
        float t, half, top, bottom;
    };
    Mast const masts[] = {{0.42f, 0.17f, 0.14f, 0.52f}, {0.71f, 0.11f, 0.24f, 0.54f}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float const t = ((bowLeft ? W - 1 - float(x) : float(x)) + 0.5f) / W;
            float const s = (float(y) + 0.5f) / H;
            // The deck rises to the stern's castle and to the bow.
            float const deck = 0.66f - 0.07f * float(t < 0.18f) -
                               0.1f * std::pow(std::max(0.0f, t - 0.8f) / 0.2f, 2.0f);
            float const keel = 0.95f - 0.25f * std::pow(std::abs(t - 0.48f) / 0.5f, 3.0f);
            bool const hull = t > 0.03f && t < 0.99f && s > deck && s < keel;
            if (hull) {
                Rgb colour = look.hull;
                if (std::fmod(float(y), 9.0f) < 1.3f) colour = scaled(colour, 0.7f);
                if (s < deck + 0.025f) colour = look.trim;
                bool const port = s > 0.72f && s < 0.77f && t > 0.2f && t < 0.86f &&
                                  std::fmod(t - 0.2f, 0.11f) < 0.035f;
                if (port) colour = {25, 20, 18};
                c.put(x, y, scaled(colour, 0.85f + 0.3f * (1 - s)));
                continue;
            }
            for (Mast const& m : masts) {
                float const across = std::abs(t - m.t) * W;
                if (across < 0.014f * W && s > m.top - 0.09f && s < deck + 0.01f)
                    c.put(x, y, {90, 60, 35});
                // The sail, bellied: widest at its middle, shaded across.
                float const along = (s - m.top) / (m.bottom - m.top);
                float const half = m.half * (0.88f + 0.12f * std::sin(kPi * along));
                if (along > 0 && along < 1 && std::abs(t - m.t) < half && across >= 0.014f * W) {
                    float const light =
                        0.8f + 0.25f * std::sin(kPi * along) - 0.15f * std::abs(t - m.t) / m.half;
                    c.put(x, y, scaled(look.sail, light));
                }
                // The yard above the sail.
                if (std::abs(s - m.top) < 0.008f && std::abs(t - m.t) < m.half + 0.02f)
                    c.put(x, y, {80, 55, 30});
            }
            // The pennant, streaming back from the main mast's top.
            float const back = (masts[0].t - t) / 0.13f;
            float const wave = 0.012f * std::sin(back * 7);
            if (back > 0 && back < 1 && std::abs(s - (0.06f + wave)) < 0.022f * (1 - back * 0.6f))
                c.put(x, y, look.flag);
        }
    return c;
}

// A burnt hole of radius r (pixels), with flames of `flame` height when
// it burns, on a clear ground.
Canvas holePicture(int r, float flame, int phase, Rgb edge) {
    int const w = r * 4, h = r * 4 + int(flame);
    return painted(w, h, [&](float u, float v) {
        float const unit = float(w) / 2;
        float const py = v * unit + float(h) / 2 - float(h - r * 2), px = u * unit;
        float const jag = 0.25f * float(r) * noise(std::atan2(py, px) * 3 + 5, 0.5f, r);
        float const d = std::hypot(px, py) - float(r) + jag;
        Ink hole{{20, 14, 12}, std::clamp(0.5f - d, 0.0f, 1.0f)};
        Ink rim{edge, std::clamp(0.5f - (std::abs(d - 2) - 2), 0.0f, 1.0f) * 0.9f};
        Ink ink = over(rim, hole);
        if (flame > 0) {
            float const above = -py / flame;
            float const sway = 0.3f * std::sin(above * 6 + float(phase) * 2.1f);
            float const spread = float(r) * 1.3f * (1 - above) * (1 + 0.2f * sway);
            float const f = std::abs(px - sway * float(r)) - spread;
            if (above > -0.2f && above < 1 && f < 0) {
                Rgb const hot = mix({255, 230, 110}, {230, 70, 20}, above + 0.3f);
                ink = over({hot, std::clamp(-f / 3, 0.0f, 0.95f)}, ink);
            }
        }
        return ink;
    });
}

// A wet dark patch where a hole was stopped.
Canvas dampPicture(int r) {
    return icon(r * 2, [](float u, float v) {
        float const d = std::hypot(u, v * 1.3f) - 0.8f + 0.15f * noise(u * 3 + 4, v * 3 + 4, 3);
        return Ink{{40, 45, 60}, 0.6f * inside(d * 0.3f)};
    });
}

// A flash of a shot: a ball of fire growing to `size` pixels, fading.
Canvas blastPicture(int size, float fade) {
    return icon(size, [&](float u, float v) {
        float const d = std::hypot(u, v) - 0.85f + 0.25f * noise(u * 4 + 9, v * 4 + 9, size);
        Rgb const colour = mix({255, 245, 170}, {220, 60, 10}, std::hypot(u, v));
        return Ink{colour, inside(d * 0.3f) * fade};
    });
}

// A cannon's barrel on its carriage, the muzzle to the right (or left).
Canvas cannonPicture(bool muzzleLeft, Rgb glow) {
    return painted(60, 30, [&](float u, float v) {
        float const a = muzzleLeft ? -u : u;
        float const barrel = box(a, v, 0.1f, -0.1f, 0.75f, 0.13f - 0.05f * a);
        float const wheel = disc(a, v, -0.35f, 0.22f, 0.18f);
        Ink ink = shaded({60, 62, 70}, a, v, barrel);
        Ink spoke = shaded({110, 75, 40}, a, v, wheel);
        Ink halo{glow, glow[0] > 0 ? 0.45f * inside((std::abs(barrel) - 0.12f) * 0.5f) : 0};
        return over(ink, over(spoke, halo));
    });
}

Canvas smokePicture(int size, float fade) {
    return icon(size, [&](float u, float v) {
        float const puff = std::min({disc(u, v, -0.3f, 0.1f, 0.45f), disc(u, v, 0.2f, -0.1f, 0.5f),
                                     disc(u, v, 0.35f, 0.3f, 0.35f)});
        return Ink{{215, 215, 210}, 0.8f * fade * inside(puff * 0.4f)};
    });
}

Canvas targetPicture() {
    return icon(52, [](float u, float v) {
        float const r = std::hypot(u, v);
        float const ring = std::min(std::abs(r - 0.75f) - 0.07f, std::abs(r - 0.35f) - 0.05f);
        float const cross = std::max(std::min(std::abs(u), std::abs(v)) - 0.05f, r - 0.95f);
        return Ink{{235, 40, 35}, inside(std::min(ring, cross) * 0.5f)};
    });
}

Canvas shieldDome(float strength) {
    return painted(90, 90, [&](float u, float v) {
        float const r = std::hypot(u, v);
        float const edge = std::abs(r - 0.85f) - 0.06f;
        Ink rim{{150, 220, 255}, strength * inside(edge * 0.5f)};
        Ink glass{{90, 170, 240}, strength * 0.28f * inside((r - 0.85f) * 0.5f)};
        return over(rim, glass);
    });
}

Canvas shieldBadge() {
    return icon(44, [](float u, float v) {
        float const outline = std::max(std::abs(u) - 0.7f, std::hypot(u, v + 0.25f) - 0.9f);
        Ink face = shaded({70, 130, 210}, u, v, outline);
        Ink rim = shaded({225, 225, 235}, u, v, std::abs(outline + 0.06f) - 0.06f);
        Ink boss = shaded({240, 200, 80}, u, v, disc(u, v, 0, -0.05f, 0.18f));
        return over(boss, over(rim, face));
    });
}

// The ship's wheel: a rim, eight spokes with their handles, a hub.
Canvas wheelPicture(int size) {
    return icon(size, [](float u, float v) {
        float const r = std::hypot(u, v);
        float const a = std::atan2(v, u);
        float const spoke = std::abs(std::sin(a * 4)) * r - 0.05f;
        float d = std::min({std::abs(r - 0.62f) - 0.09f, std::max(spoke, r - 0.95f), r - 0.16f});
        Ink wood = shaded({150, 95, 45}, u, v, d * 0.5f);
        Ink hub = shaded({220, 180, 70}, u, v, disc(u, v, 0, 0, 0.1f));
        return over(hub, wood);
    });
}

Canvas arrowPicture(bool left) {
    return icon(46, [&](float u, float v) {
        float const a = left ? -u : u;
        float const head = std::max({-a - 0.1f, a + std::abs(v) - 0.7f});
        float const shaft = box(a, v, -0.35f, 0, 0.35f, 0.14f);
        Ink back = shaded({60, 70, 90}, u, v, disc(u, v, 0, 0, 0.95f));
        Ink arrow{{245, 235, 200}, inside(std::min(head, shaft) * 0.5f)};
        return over(arrow, back);
    });
}

// The crew's emblem: a pennant with a star.
Canvas emblemPicture() {
    return painted(56, 40, [](float u, float v) {
        float const cloth =
            std::max({std::abs(v) - 0.55f + 0.3f * (u + 1) * 0.5f, std::abs(u) - 0.95f});
        Ink flag = shaded({200, 170, 60}, u, v, cloth * 0.6f);
        float const a = std::atan2(v, u + 0.3f), r = std::hypot(u + 0.3f, v);
        float const star = r - 0.28f * (0.6f + 0.4f * std::cos(a * 5));
        Ink mark{{140, 30, 30}, inside(star * 0.5f)};
        return over(mark, flag);
    });
}

// A blinking spanner over a hole that may be repaired.
Canvas repairPicture(float alpha) {
    return icon(30, [&](float u, float v) {
        float const a = (u + v) * 0.7071f, b = (u - v) * 0.7071f;
        float const handle = box(a, b, 0.1f, 0, 0.6f, 0.12f);
        float const jaw = std::max(disc(a, b, -0.6f, 0, 0.35f), -disc(a, b, -0.8f, 0, 0.18f));
        return Ink{{250, 240, 160}, alpha * inside(std::min(handle, jaw) * 0.5f)};
    });
}

// ---- the layout ----

// A ship as laid on the sea location: its picture's size and where its
// waterline's middle stands, the bow to the right for the player's.
struct ShipPlace {
    int w, h;
    float x, y;
    bool bowLeft;
    // The location's point of the picture's (t, s), as parts of its width
    // from the stern and of its height from the top.
    std::pair<float, float> point(float t, float s) const {
        float const left = x - float(w) * 0.5f, top = y - float(h) * 0.88f;
        return {left + (bowLeft ? 1 - t : t) * float(w), top + s * float(h)};
    }
};

ShipPlace const kPlayer{400, 340, 330, 590, false};
ShipPlace const kEnemy{300, 255, 820, 420, true};

constexpr int kHoles = 30, kHullHoles = 20, kGuns = 3, kBlows = 9;
// The three parts a gun aims at, stern to bow, as parts of the width.
constexpr float kParts[] = {0.22f, 0.5f, 0.78f};

std::pair<float, float> holePoint(ShipPlace const& ship, int hole) {
    if (hole <= kHullHoles) {
        int const i = hole - 1;
        return ship.point(0.12f + 0.76f * float(i % 10) / 9, 0.72f + 0.1f * float(i / 10));
    }
    int const j = hole - kHullHoles - 1;
    if (j < 6) return ship.point(0.32f + 0.1f * float(j % 3), 0.24f + 0.14f * float(j / 3));
    int const k = j - 6;
    return ship.point(0.67f + 0.08f * float(k % 2), 0.32f + 0.12f * float(k / 2));
}

// Gun i on the ship's deck.
std::pair<float, float> gunPoint(ShipPlace const& ship, int gun) {
    return ship.point(0.3f + 0.2f * float(gun - 1), 0.63f);
}

std::pair<float, float> blowPoint(ShipPlace const& ship, int blow) {
    int const part = (blow - 1) / 3, k = (blow - 1) % 3;
    return ship.point(kParts[part] + 0.07f * float(k - 1), 0.45f + 0.15f * float(k));
}

std::string numbered(char const* name, int n) {
    return std::string(name) + "_" + std::to_string(n);
}

// The labels a gun plays: standing, ready to fire, and each shot's end.
std::vector<std::string> gunLabels() {
    std::vector<std::string> labels = {"idle", "active"};
    for (char const* shot : {"impact", "undershot", "overflight"})
        for (int n = 1; n <= 3; ++n) labels.push_back(numbered(shot, n));
    return labels;
}

// A gun's clip: its label's "obj" standing, glowing when ready, firing
// (the recoil or a puff of smoke) at each shot.
int gunClip(MovieWriter& m, int idle, int active, int shot) {
    std::vector<std::pair<std::string, std::vector<Child>>> labels;
    for (std::string const& label : gunLabels()) {
        int const obj = label == "idle" ? idle : label == "active" ? active : shot;
        labels.push_back({label, {{obj, "obj"}}});
    }
    return m.labelled(labels);
}

// The recoil of a cannon: pushed back from its place and rolled forward.
int recoil(MovieWriter& m, int cannon, float back) {
    std::vector<Bytes> matrices;
    for (int i = 0; i < 16; ++i) matrices.push_back(at(back * (1 - float(i) / 15), 0));
    return m.moving(cannon, matrices);
}

// A growing, fading flash, played once.
int flash(MovieWriter& m, int size) {
    std::vector<int> pictures;
    for (int i = 1; i <= 5; ++i)
        pictures.push_back(m.centred(blastPicture(size * i / 5, 1.2f - 0.2f * float(i))));
    return m.flipbook(pictures, 3);
}

void writeShipMovie(fs::path const& file, ShipPlace const& place, ShipLook const& look) {
    MovieWriter m;
    int const picture = m.picture(shipPicture(place.w, place.h, look, place.bowLeft),
                                  float(place.w) * 0.5f, float(place.h) * 0.88f);
    // The ship rocks on the waves, a few pixels up and down.
    std::vector<Bytes> matrices;
    for (int i = 0; i < 62; ++i) matrices.push_back(at(0, 3 * std::sin(float(i) * 2 * kPi / 62)));
    int const rocking = m.moving(picture, matrices);
    int const object = m.holder({{rocking, "obj", place.x, place.y}});
    m.write(file, {{object, "object"}}, kShipStage, kShipStage);
}

void writeWheelMovie(fs::path const& file) {
    MovieWriter m;
    int const wheel = m.centred(wheelPicture(72));
    int const object = m.holder({{wheel, "selector"}});
    m.write(file, {{object, "object"}}, kShipStage, kShipStage);
}

void writeFrontMovie(fs::path const& file) {
    MovieWriter m;
    // The holes' fires, by the hole's state: each "obj" drawn, each
    // "selector" the area a touch finds it by.
    auto fireClip = [&](Rgb edge, float flame) {
        int const selector = m.centred(icon(44, [](float u, float v) {
            return Ink{{255, 255, 255}, inside(disc(u, v, 0, 0, 0.9f))};
        }));
        std::vector<std::pair<std::string, std::vector<Child>>> labels;
        labels.push_back({"damp", {{m.centred(dampPicture(12)), "obj"}, {selector, "selector"}}});
        int r = 5;
        for (char const* size : {"small", "medium", "large"}) {
            std::vector<int> phases;
            for (int phase = 0; phase < 3; ++phase) {
                Canvas const c = holePicture(r, flame * float(r), phase, edge);
                phases.push_back(m.picture(c, float(c.w) / 2, float(c.h - r * 2)));
            }
            labels.push_back({size, {{m.flipbook(phases, 4), "obj"}, {selector, "selector"}}});
            r += 3;
        }
        labels.push_back({"empty", {{m.empty(), "obj"}, {selector, "selector"}}});
        return m.labelled(labels);
    };
    int const fireShip = fireClip({90, 60, 35}, 3.0f);
    int const fireSail = fireClip({200, 190, 160}, 2.0f);
    // A hole: where its fire is shown, "dummy1" on the hull, "dummy2" on a
    // sail, under each of the states.
    auto holeClip = [&](char const* marker) {
        int const dummy = m.empty();
        std::vector<std::pair<std::string, std::vector<Child>>> labels;
        for (char const* state : {"damp", "small", "medium", "large", "empty"})
            labels.push_back({state, {{dummy, marker}}});
        return m.labelled(labels);
    };
    int const hullHole = holeClip("dummy1");
    int const sailHole = holeClip("dummy2");
    auto addHoles = [&](std::vector<Child>& layer, ShipPlace const& ship, char const* name) {
        for (int i = 1; i <= kHoles; ++i) {
            auto [x, y] = holePoint(ship, i);
            layer.push_back({i <= kHullHoles ? hullHole : sailHole, numbered(name, i), x, y});
        }
    };

    std::vector<int> blinking;
    for (int i = 0; i < 8; ++i)
        blinking.push_back(
            m.centred(repairPicture(0.4f + 0.6f * std::abs(std::sin(float(i) * kPi / 8)))));
    int const repairHint = m.flipbook(blinking, 3);

    int const emblem = m.centred(emblemPicture());
    int const logo = m.labelled({{"sadar", {{emblem, "emblem"}}}, {"valor", {{emblem, "emblem"}}}});

    // The guns: the upper half (the cannon) over the player's ship, the
    // lower (the smoke of its shot) under it; the enemy's cannons point left.
    int const cannon = m.picture(cannonPicture(false, {0, 0, 0}), 18, 15);
    int const ready = m.picture(cannonPicture(false, {255, 220, 90}), 18, 15);
    int const playerGun = gunClip(m, cannon, ready, recoil(m, cannon, -8));
    std::vector<int> puffs;
    for (int i = 1; i <= 5; ++i)
        puffs.push_back(
            m.picture(smokePicture(20 + 8 * i, 1.1f - 0.2f * float(i)), -30, 14.0f + 4 * float(i)));
    int const smoke = m.flipbook(puffs, 3);
    int const noSmoke = m.empty();
    int const playerGunLower = gunClip(m, noSmoke, noSmoke, smoke);
    int const enemyCannon = m.picture(cannonPicture(true, {0, 0, 0}), 42, 15);
    int const enemyGun = gunClip(m, enemyCannon, enemyCannon, recoil(m, enemyCannon, 8));

    int const target = m.centred(targetPicture());
    int const shieldButton = m.centred(shieldBadge());
    int const dome = m.centred(shieldDome(1));
    std::vector<int> glints;
    for (int i = 0; i < 4; ++i) glints.push_back(m.centred(shieldDome(1.0f - 0.2f * float(i))));
    int const reflect = m.flipbook(glints, 3);
    int const shield = m.labelled({{"active", {{dome, "obj"}}},
                                   {"empty", {{m.empty(), "obj"}}},
                                   {"reflect", {{reflect, "obj"}}}});
    int const enemyShield = m.flipbook(glints, 4);
    int const blow = flash(m, 70);

    // The steering control: the wheel between its two turns, each part
    // drawn at its own place around the control's origin.
    int const controlWheel = m.centred(wheelPicture(80));
    std::vector<Bytes> turnLeft, turnRight;
    for (int i = 0; i < 20; ++i) {
        float const a = float(i) / 19 * kPi / 2;
        turnLeft.push_back(swftest::matrix(std::cos(a), std::sin(a), -std::sin(a), std::cos(a)));
        turnRight.push_back(swftest::matrix(std::cos(a), -std::sin(a), std::sin(a), std::cos(a)));
    }
    int const left = m.picture(arrowPicture(true), 23 + 70, 23);
    int const right = m.picture(arrowPicture(false), 23 - 70, 23);
    int const shipControl = m.labelled(
        {{"idle", {{controlWheel, "wheel"}, {left, "button_left"}, {right, "button_right"}}},
         {"left", {{m.moving(controlWheel, turnLeft), "wheel"}}},
         {"right", {{m.moving(controlWheel, turnRight), "wheel"}}}});

    // Over the player's ship.
    std::vector<Child> bg = {{fireShip, "fire_ship"},
                             {fireSail, "fire_parus"},
                             {repairHint, "repair_hint"},
                             {shipControl, "ship_control"}};
    auto [logoX, logoY] = kPlayer.point(0.42f, 0.33f);
    bg.push_back({logo, "player_logo", logoX, logoY});
    addHoles(bg, kPlayer, "player_hole");
    for (int i = 1; i <= kGuns; ++i) {
        auto [x, y] = gunPoint(kPlayer, i);
        bg.push_back({playerGun, numbered("player_gun", i), x, y});
        auto [bx, by] = kPlayer.point(kParts[i - 1], 0.0f);
        bg.push_back({shieldButton, numbered("player_shield_button", i), bx, by - 20});
    }
    // Over the enemy's ship, under the player's.
    std::vector<Child> bottom;
    std::tie(logoX, logoY) = kEnemy.point(0.42f, 0.33f);
    bottom.push_back({logo, "enemy_logo", logoX, logoY});
    addHoles(bottom, kEnemy, "enemy_hole");
    for (int i = 1; i <= kGuns; ++i) {
        auto [gx, gy] = gunPoint(kPlayer, i);
        bottom.push_back({playerGunLower, numbered("player_gun", i), gx + 42, gy});
        auto [ex, ey] = gunPoint(kEnemy, i);
        bottom.push_back({enemyGun, numbered("enemy_gun", i), ex, ey});
        auto [tx, ty] = kEnemy.point(kParts[i - 1], 0.55f);
        bottom.push_back({target, numbered("target", i), tx, ty});
        auto [sx, sy] = kPlayer.point(kParts[i - 1], 0.6f);
        bottom.push_back({shield, numbered("player_shield", i), sx, sy});
        auto [ox, oy] = kEnemy.point(kParts[i - 1], 0.6f);
        bottom.push_back({enemyShield, numbered("enemy_shield", i), ox, oy});
    }
    for (int i = 1; i <= kBlows; ++i) {
        auto [px, py] = blowPoint(kPlayer, i);
        bottom.push_back({blow, numbered("player_blow", i), px, py});
        auto [ex, ey] = blowPoint(kEnemy, i);
        bottom.push_back({blow, numbered("enemy_blow", i), ex, ey});
    }
    int const loc = m.holder({{m.holder(bg), "bg"}, {m.holder(bottom), "bg_bottom"}});
    m.write(file, {{loc, "Loc"}}, kSeaWidth, kSeaHeight);
}

} // namespace

Canvas seaScene(int w, int h) {
    Canvas c(w, h);
    float const W = float(w), H = float(h), horizon = H * 0.36f, sunX = W * 0.68f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float const fx = float(x), fy = float(y);
            Rgb colour;
            if (fy < horizon) {
                float const t = fy / horizon;
                colour = mix({40, 70, 130}, {240, 180, 120}, t * t);
                float const cloud = noise(fx / 90, fy / 25, 5) * noise(fx / 40, fy / 12, 6);
                if (cloud > 0.3f) colour = mix(colour, {250, 215, 190}, (cloud - 0.3f) * 1.5f);
            } else {
                float const t = (fy - horizon) / (H - horizon);
                float const wave = std::sin(fx / (8 + 30 * t) + std::sin(fy / (3 + 6 * t)) * 2 +
                                            noise(fx / 60, fy / 20, 7) * 6);
                colour = mix({70, 110, 150}, {18, 45, 80}, t);
                colour = scaled(colour, 0.9f + 0.14f * wave);
                float const track = std::abs(fx - sunX) / (30 + 140 * t);
                if (track < 1 && wave > 0.4f)
                    colour = mix(colour, {250, 210, 150}, (1 - track) * (wave - 0.4f));
            }
            c.put(x, y, colour);
        }
    return c;
}

void writeShips(fs::path const& data) {
    fs::create_directories(data / "ships");
    writeShipMovie(data / "ships/player_ship.swf", kPlayer,
                   {{150, 95, 50}, {215, 170, 70}, {240, 232, 210}, {200, 40, 40}});
    writeShipMovie(data / "ships/enemy_ship.swf", kEnemy,
                   {{60, 45, 40}, {150, 40, 35}, {170, 50, 45}, {20, 20, 24}});
    writeWheelMovie(data / "ships/wheel.swf");
    writeFrontMovie(data / "areas/sea_front.swf");
}

} // namespace package
