/*
 * Paints the game's still pictures pixel by pixel from formulas and writes them below one data
 * directory as PNGs, SWF movies and a tar for the arena. writeGameArt drives it all: scene
 * painters return a finished Canvas, which goes to the PNG callback or to a writer that wraps it
 * in a movie or an atlas. Icons and portraits are instead small functions of u and v that build a
 * shape from signed distances, negative inside, and stack inks with over. The scenes paint from
 * back to front, so the order of their blocks decides what hides what. The places on the world map
 * are passed in as a list, which mapPlacesOf can draw from the text of the area records.
 */
#include "GameArt.h"
#include "Pack.h"
#include "Paint.h"
#include "Ships.h"
#include "Veins.h"

#include "support/SwfWriter.h"
#include "support/TarWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace package {

namespace {

namespace fs = std::filesystem;

// Value noise summed over octaves.
float fbm(float x, float y, int seed) {
    // The amplitudes are 0.5, 0.25, 0.125 and 0.0625, which add up to 0.9375; dividing by that
    // total brings the result back to the range of a single noise call. The step of 2.03 instead
    // of 2 keeps the grids of the octaves from lining up.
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

// The ground is dimmed so the interface's light texts (the main menu's
// captions, the tabs beside the windows) read over it.
constexpr float kDimmed = 0.62f;

struct Palette {
    // Both palettes in writeGameArt fill these by position, so a colour added or moved here must
    // be added or moved there too, or the later ones shift without an error.
    Rgb skyTop, skyLow, hills, ground, groundDark, road, water, leaves, trunk, stone;
};

// A location seen from above at an angle: sky and far hills at the top, a
// meadow with a winding road, a stream, trees and stones.
Canvas landscape(int w, int h, Palette const& p, int seed) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float const fx = float(x), fy = float(y);
            // The second coordinate is constant, so each column has one height for the skyline and
            // one for the hills. With h at 1000 they start from rows 200 and 330 before the noise
            // pushes them down.
            float const horizon = float(h) * 0.2f + 50 * fbm(fx / 260, 0.5f, seed);
            float const hills = float(h) * 0.33f + 70 * fbm(fx / 180, 3.5f, seed + 9);
            Rgb colour;
            if (fy < horizon) {
                colour = mix(p.skyTop, p.skyLow, fy / horizon);
                float const cloud = fbm(fx / 120, fy / 50, seed + 3);
                // The weight starts at zero where the cloud value passes 0.55, so clouds fade in
                // without an edge; a value of 0.65 gives 0.3.
                if (cloud > 0.55f) colour = mix(colour, {250, 250, 252}, (cloud - 0.55f) * 3);
            } else if (fy < hills) {
                colour = scaled(p.hills, 0.75f + 0.4f * fbm(fx / 40, fy / 40, seed + 5));
            } else {
                float const meadow = fbm(fx / 90, fy / 90, seed + 7);
                // Stretches the noise about its middle for more contrast: 0.5 stays 0.5, while 0.3
                // becomes 0.22 and 0.7 becomes 0.78.
                colour = mix(p.groundDark, p.ground, meadow * 1.4f - 0.2f);
                colour = scaled(colour, 0.9f + 0.2f * noise(fx / 3, fy / 3, seed + 11));
                // The road swings 18% of the width to either side of the middle, 800 plus or minus
                // 288 at a width of 1600. The trees below repeat this formula to keep clear of it,
                // so the two must change together.
                float const roadX = float(w) * 0.5f + float(w) * 0.18f * std::sin(fy / 170);
                float const toRoad = std::abs(fx - roadX);
                if (toRoad < 38) {
                    Rgb const road =
                        scaled(p.road, 0.85f + 0.3f * noise(fx / 4, fy / 4, seed + 13));
                    // Blends the verge: 30 pixels from the middle the weight is 0 and the colour
                    // is all road, at 34 it is half, and at 38 it is all meadow, which meets the
                    // limit tested above.
                    colour = mix(road, colour, (toRoad - 30) / 8);
                }
                // Worked out after the road, so the water covers the road where they cross, and
                // its soft edge blends into whatever colour the pixel already has.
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
        // The index and a different second argument for lattice give each thing its own x, y and
        // size. Positions run over the full width, so crowns can reach past the canvas edge and
        // their pixels are left to put.
        float const x = lattice(i, 1, seed) * float(w);
        float const y = float(h) * 0.36f + lattice(i, 2, seed) * float(h) * 0.62f;
        float const roadX = float(w) * 0.5f + float(w) * 0.18f * std::sin(y / 170);
        // Measured from the road's middle, so a trunk stands at least 32 pixels off the verge.
        // Things that fall nearer are dropped, not moved, so fewer than 70 may appear.
        if (std::abs(x - roadX) < 70) continue;
        // Size grows with y because lower means nearer: halfway down, with a lattice value of 0.5,
        // it is 10 + 26 * 0.5 * 0.8, or 20.4 pixels.
        float const size = 10 + 26 * (y / float(h)) * (0.6f + 0.4f * lattice(i, 3, seed));
        bool const stone = i % 5 == 0;
        // The trunk runs from y down by the full size and is darker on its left side. The crown is
        // painted afterwards and reaches to y + 0.8 * size, so only about the lowest fifth of the
        // trunk stays in sight.
        if (!stone)
            for (int ty = 0; ty < int(size); ++ty)
                for (int tx = -int(size / 6); tx <= int(size / 6); ++tx)
                    c.put(int(x) + tx, int(y) + ty, scaled(p.trunk, 0.8f + 0.05f * float(tx)));
        float const r = stone ? size * 0.5f : size;
        float const cy = stone ? y + size * 0.6f : y - size * 0.2f;
        for (int dy = -int(r); dy <= int(r); ++dy)
            for (int dx = -int(r); dx <= int(r); ++dx) {
                // Weighting dy by 2.2 flattens a stone to about two thirds of its width in height,
                // while a crown stays round.
                float const d = std::sqrt(float(dx * dx) + float(dy * dy) * (stone ? 2.2f : 1.0f));
                if (d > r) continue;
                // Light falls from above: the first part is 1.2 at the top of the shape and 0.7 at
                // its foot, before the noise roughens it.
                float const light = 0.7f + 0.5f * (1 - (float(dy) + r) / (2 * r)) -
                                    0.15f * noise(float(dx) / 3, float(dy) / 3, seed + i);
                c.put(int(x) + dx, int(cy) + dy, scaled(stone ? p.stone : p.leaves, light),
                      std::min(1.0f, (r - d) / 1.5f));
            }
    }
    return c;
}

// The valley at dusk, as the intro opens on it: a sky from deep blue to the
// sunset's amber with stars and the moon, two ranges of mountains, a keep on
// a hill with lit windows, and the river winding down the dark meadow.
Canvas introScene(int w, int h) {
    Canvas c(w, h);
    float const W = float(w), H = float(h);
    float const horizon = H * 0.62f;
    // Rows count downwards, so a smaller result is a higher peak. At a height of 640 the far ridge
    // starts from row 216 and the near one from about 313, before the noise lowers them towards
    // the horizon at about 397.
    auto farRidge = [&](float x) { return H * 0.40f + 90 * fbm(x / 220, 1.5f, 51) - 40; };
    auto nearRidge = [&](float x) { return H * 0.52f + 70 * fbm(x / 140, 2.5f, 53) - 20; };
    // The hill the keep stands on, left of the middle.
    float const hillX = W * 0.34f, keepY = H * 0.47f;
    // A parabola with its top just under keepY. It drops by 12% of the height at 16% of the width
    // from the middle; at 1136 by 640 that is from row 314 to row 390, close to the horizon.
    auto hill = [&](float x) {
        float const t = (x - hillX) / (W * 0.16f);
        return keepY + H * 0.02f + H * 0.12f * t * t;
    };
    // Meant for rows from the horizon down, where t runs from 0 to 1 at the picture's foot.
    auto riverX = [&](float y) {
        float const t = (y - horizon) / (H - horizon);
        return W * 0.58f + W * 0.10f * std::sin(t * 4.2f) - W * 0.05f * t;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float const fx = float(x), fy = float(y);
            Rgb colour;
            if (fy < horizon) {
                float const t = fy / horizon;
                // Both halves of the gradient use the same colour at t = 0.6, so no seam shows
                // where they meet.
                colour = t < 0.6f ? mix({14, 20, 52}, {62, 54, 110}, t / 0.6f)
                                  : mix({62, 54, 110}, {236, 150, 80}, (t - 0.6f) / 0.4f);
                float const cloud = fbm(fx / 160, fy / 40, 57);
                if (cloud > 0.58f && t > 0.3f)
                    colour = mix(colour, {190, 110, 120}, (cloud - 0.58f) * 2.5f);
                // Stars are single pixels where lattice is very high. They stop at t = 0.55, above
                // the brighter band of the sunset, and the ridges and the hill tested below paint
                // over those behind them.
                if (t < 0.55f && lattice(x, y, 59) > 0.9975f)
                    colour = mix(colour, {255, 250, 230}, 0.9f);
            } else {
                // The meadow, darker towards the viewer.
                float const t = (fy - horizon) / (H - horizon);
                colour = mix({46, 62, 58}, {16, 26, 22}, t);
                colour = scaled(colour, 0.85f + 0.3f * fbm(fx / 50, fy / 25, 61));
                // The river widens towards the viewer, from 8 pixels either side at the horizon to
                // 78 at the bottom row; its outer 4 pixels blend into the meadow.
                float const half = 8 + 70 * t, toRiver = std::abs(fx - riverX(fy));
                if (toRiver < half) {
                    float const glint = fbm(fx / 24, fy / 5, 67);
                    Rgb const water = mix({52, 56, 104}, {200, 150, 120}, 0.15f + 0.35f * glint);
                    colour = mix(water, colour, (toRiver - half + 4) / 4);
                }
            }
            // This test and the two after it go from far to near, each overwriting the colour
            // before it. The near ridge and the hill reach 4 and 6 rows below the horizon, so they
            // hide the line where the meadow begins.
            if (fy > farRidge(fx) && fy < horizon)
                colour = mix({78, 70, 112}, {58, 56, 92}, (fy - farRidge(fx)) / 120);
            if (fy > nearRidge(fx) && fy < horizon + 4)
                colour = scaled({36, 40, 64}, 0.9f + 0.2f * fbm(fx / 30, fy / 30, 63));
            if (fy > hill(fx) && fy < horizon + 6) colour = {26, 30, 44};
            c.put(x, y, colour);
        }
    // The moon, with a halo.
    float const moonX = W * 0.12f, moonY = H * 0.15f, moonR = H * 0.05f;
    // The box spans three radii each way, as far as the halo goes: its opacity falls from 0.18 at
    // the moon's rim to 0 at three radii. The moon's middle lies three radii below the top edge,
    // so the halo just fits.
    for (int y = int(moonY - moonR * 3); y < int(moonY + moonR * 3); ++y)
        for (int x = int(moonX - moonR * 3); x < int(moonX + moonR * 3); ++x) {
            float const d = std::hypot(float(x) - moonX, float(y) - moonY);
            if (d < moonR)
                c.put(x, y, {245, 238, 210}, std::min(1.0f, moonR - d));
            else
                c.put(x, y, {200, 190, 220}, 0.18f * (1 - (d - moonR) / (moonR * 2)));
        }
    // The keep: a wall, three towers with pointed roofs, lit windows.
    Rgb const stone{22, 24, 36}, light{255, 200, 110};
    // The far edges are left out, so blocks that share an edge do not paint the same pixels twice.
    auto block = [&](float x0, float y0, float x1, float y1, Rgb colour) {
        for (int y = int(y0); y < int(y1); ++y)
            for (int x = int(x0); x < int(x1); ++x) c.put(x, y, colour);
    };
    // The keep is measured in this unit, 10 pixels at a height of 640, so it scales with the
    // picture: the wall is then 180 pixels wide.
    float const unit = H / 64;
    block(hillX - 9 * unit, keepY - 4 * unit, hillX + 9 * unit, keepY + 2 * unit, stone);
    for (float cx : {hillX - 9 * unit, hillX + 9 * unit, hillX}) {
        // The exact comparison of floats works because the list holds hillX itself, unchanged. The
        // middle tower is the taller one and comes last, so it stands in front of the wall.
        float const tall = cx == hillX ? 13 * unit : 8 * unit, half = 2.2f * unit;
        block(cx - half, keepY - tall, cx + half, keepY + 2 * unit, stone);
        for (int y = int(keepY - tall - 4 * unit); y < int(keepY - tall); ++y) {
            // The roof widens from a point to 1.3 times the tower's half width, so its eaves
            // overhang the walls.
            float const spread = half * 1.3f * (float(y) - (keepY - tall - 4 * unit)) / (4 * unit);
            for (int x = int(cx - spread); x < int(cx + spread); ++x) c.put(x, y, {40, 28, 40});
        }
        block(cx - 0.5f * unit, keepY - tall + 2 * unit, cx + 0.5f * unit,
              keepY - tall + 3.6f * unit, light);
    }
    // Painted after the towers because the windows at -2 and 2 units straddle the edges of the
    // middle tower, which reaches 2.2 units to each side and would otherwise cover most of them.
    for (float wx : {-5.0f, -2.0f, 2.0f, 5.0f})
        block(hillX + wx * unit - 0.4f * unit, keepY - 2 * unit, hillX + wx * unit + 0.4f * unit,
              keepY - 0.8f * unit, light);
    // Pines along the near ridge.
    for (int i = 0; i < 60; ++i) {
        float const x = lattice(i, 7, 65) * W;
        if (std::abs(x - hillX) < W * 0.08f) continue;
        // Taking the larger row puts a tree's foot at the ridge line or near the horizon,
        // whichever is lower in the picture, so no pine stands more than 4 pixels above the
        // horizon.
        float const base = std::max(nearRidge(x), horizon - 10) + 6;
        float const tall = (18 + 26 * lattice(i, 8, 65)) * H / 640;
        for (int y = int(base - tall); y < int(base); ++y) {
            float const spread = tall * 0.28f * (float(y) - (base - tall)) / tall;
            // The end is included, unlike in the keep's roof, so the tip of a pine still gets one
            // pixel where the spread is 0.
            for (int x2 = int(x - spread); x2 <= int(x + spread); ++x2) c.put(x2, y, {14, 24, 26});
        }
    }
    return c;
}

// The world map: a dark sea and land whose coast follows the places (land
// around the places on land, sea around those at sea), the places joined by
// a track, each marked by a ring, dark enough that the light area titles the
// map writes over it read.
Canvas worldMap(int w, int h, std::vector<MapPlace> const& places) {
    Canvas c(w, h);
    auto bump = [](float d, float r) { return std::max(0.0f, 1 - d / r); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float const fx = float(x), fy = float(y);
            // Noise about zero gives the coast its shape, and each place then lifts or sinks the
            // ground around it. The push is 0.7 at the place and fades evenly to 0 at 190 pixels,
            // so 95 pixels away it is 0.35. Pushes add up, so a sea place and a land place close
            // together weaken each other.
            float land = fbm(fx / 220, fy / 220, 71) - 0.5f;
            for (MapPlace const& place : places) {
                float const d = std::hypot(fx - float(place.x), fy - float(place.y));
                land += (place.sea ? -0.7f : 0.7f) * bump(d, 190);
            }
            Rgb colour;
            if (land > 0.015f) {
                // Height counts from the inner edge of the shore band and is full at a land value
                // of 0.415; depth below is full at -0.5.
                float const height = std::clamp((land - 0.015f) * 2.5f, 0.0f, 1.0f);
                colour = mix({44, 70, 40}, {78, 70, 52}, height);
                colour = scaled(colour, 0.85f + 0.3f * fbm(fx / 18, fy / 18, 73));
            } else if (land > 0.0f) {
                colour = {112, 100, 70}; // the shore
            } else {
                float const depth = std::clamp(-land * 2, 0.0f, 1.0f);
                colour = mix({34, 58, 92}, {16, 28, 56}, depth);
                colour = scaled(colour, 0.9f + 0.2f * noise(fx / 6 + fy / 20, fy / 6, 75));
            }
            c.put(x, y, colour);
        }
    // A dotted track from each place on land to the next.
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        // The order of the list decides the route: each place is joined to the one after it,
        // whether at sea or on land. Writing the loop test as i + 1 keeps an empty list from
        // wrapping round below zero.
        MapPlace const& a = places[i];
        MapPlace const& b = places[i + 1];
        float const length = std::hypot(float(b.x - a.x), float(b.y - a.y));
        // Walks the line one pixel at a time, painting six steps and leaving out six. Two places
        // on the same spot have a length of 0, so the loop does not run and the divisions by
        // length are not reached.
        for (float t = 0; t < length; t += 1) {
            if (int(t) % 12 >= 6) continue;
            float const px = float(a.x) + float(b.x - a.x) * t / length;
            float const py = float(a.y) + float(b.y - a.y) * t / length;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    c.put(int(px) + dx, int(py) + dy, {150, 130, 90}, 0.8f);
        }
    }
    // Each place: a ring in gold on land, in pale blue at sea, round a dark middle.
    for (MapPlace const& place : places) {
        // Drawn after the tracks so the marker covers their ends. Up to 6 pixels from the middle
        // is the dark centre, then the ring out to 9.5, with the last pixel fading out.
        Rgb const ring = place.sea ? Rgb{150, 190, 230} : Rgb{225, 180, 80};
        for (int dy = -10; dy <= 10; ++dy)
            for (int dx = -10; dx <= 10; ++dx) {
                float const d = std::hypot(float(dx), float(dy));
                if (d <= 9.5f)
                    c.put(place.x + dx, place.y + dy, d > 6 ? ring : Rgb{30, 26, 20},
                          std::min(1.0f, 9.5f - d));
            }
    }
    // The map's frame.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::min({x, y, w - 1 - x, h - 1 - y}) < 4) c.put(x, y, {96, 78, 48});
    return c;
}

// The value of `"key": number` at or after `from`, before `end`; 0 without one.
double numberAfter(std::string const& text, std::string const& key, std::size_t from,
                   std::size_t end) {
    // The quotes keep the key from matching inside a longer one, and a hit at or beyond end
    // belongs to the next record, so it counts as missing.
    std::size_t const at = text.find("\"" + key + "\"", from);
    if (at == std::string::npos || at >= end) return 0;
    std::size_t const colon = text.find(':', at);
    if (colon == std::string::npos || colon >= end) return 0;
    // strtod skips blanks and stops at the first character that is not part of a number, such as
    // the comma. It gives 0 when there is no number, and it can also give infinity or NaN, which
    // mapPlacesOf filters out.
    return std::strtod(text.c_str() + colon + 1, nullptr);
}

void writeBytes(fs::path const& file, swftest::Bytes const& bytes) {
    writeFile(file, std::string(bytes.begin(), bytes.end()));
}

// The location's back movie: the clip "Loc" holding the picture as "back",
// one picture pixel to one movie pixel.
void writeBackMovie(fs::path const& file, Canvas const& picture) {
    using namespace swftest;
    // The characters build on one another by number and must be defined in this order: picture 1
    // fills shape 2, clip 3 holds the shape, and clip 4 holds clip 3 under the name "back". The
    // shape is wrapped because only a clip can be reached by name from script.
    Bytes tags = lossless(1, picture.w, picture.h, premultipliedArgb(picture), true);
    ShapeBuilder shape;
    // SWF lengths are in twips, 20 to a pixel, so the fill is scaled by 20 and a picture 1600
    // pixels wide gives a shape of 32000.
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
    // Sizes in twips: a figure of 150 by 100 becomes 3000 by 2000. The fill and the rectangle are
    // both moved by half the width and the whole height, which puts the origin at the middle of
    // the feet; the two shifts must agree or the picture slides within its shape.
    int const w = figure.w * 20, h = figure.h * 20;
    Bytes tags = lossless(1, figure.w, figure.h, premultipliedArgb(figure), true);
    ShapeBuilder shape;
    int const fill = shape.addBitmapFill(1, matrix(20, 0, 0, 20, -w / 2, -h), true);
    shape.rectangle(-w / 2, -h, w / 2, 0, fill);
    append(tags, shape.build(2, -w / 2, w / 2, -h, 0));
    append(tags, defineSprite(3, {placeAt(1, 2)}));
    int depth = 1;
    std::vector<Bytes> places;
    // All five names show the same clip 3 in a single frame. Each takes its own depth, 1 to 5,
    // because a depth in a SWF display list holds only one character.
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
    // The upper half of the view becomes the sky and the rest the floor, which takes the spare row
    // of an odd height. A view of 480 gives 240 each, so the floor's top lands at 374 - 240 = 134
    // and overlaps the lower 106 rows of the sky. The view has to fit inside the atlas.
    int const skyH = view.h / 2, floorH = view.h - skyH;
    std::string const ccz = cczTexture(view, kAtlas);
    std::string const frames = frameList(
        {{"arena_sky.png", 0, 0, view.w, skyH}, {"arena_floor.png", 0, skyH, view.w, floorH}});
    auto layer = [](char const* name, char const* type, int top) {
        return std::string("<Layer file=\"") + name + "\" type=\"" + type + "\" x=\"0\" y=\"" +
               std::to_string(top) + "\" anchorX=\"0\" anchorY=\"0\"/>";
    };
    std::string const layout =
        "<Arena width=\"" + std::to_string(kArenaWidth) + "\" height=\"" +
        std::to_string(kArenaHeight) + "\">" + layer("arena_sky.png", "sky", 0) +
        layer("arena_floor.png", "floor", kArenaHeight - floorH) + "</Arena>";
    std::string const tar = testing_support::tarOf(
        {{"arena.c4bpp.pvr.ccz", ccz}, {"arena.c4bpp.pvr.plist", frames}, {"arena.xml", layout}});
    writeBytes(file, swftest::Bytes(tar.begin(), tar.end()));
}

// With distances negative inside, the smaller of two joins shapes and the larger keeps only what
// they share; the item painters below all rely on this. v grows downwards.
Ink potion(float u, float v, Rgb liquid) {
    float const bottle = std::min(disc(u, v, 0, 0.25f, 0.6f), box(u, v, 0, -0.5f, 0.18f, 0.3f));
    Ink glass = shaded({190, 210, 225}, u, v, bottle);
    glass.alpha *= 0.55f;
    // The term 0.05 - v is negative only below that level, so the larger of the two cuts the round
    // filling flat at the top, like a liquid's surface. Its smaller radius leaves a rim of glass
    // around it.
    Ink fill = shaded(liquid, u, v, std::max(disc(u, v, 0, 0.25f, 0.52f), 0.05f - v));
    Ink cork = shaded({140, 95, 55}, u, v, box(u, v, 0, -0.82f, 0.16f, 0.1f));
    Ink shine = {{255, 255, 255}, 0.7f * inside(disc(u, v, -0.25f, 0.05f, 0.09f))};
    return over(shine, over(cork, over(fill, glass)));
}

// The name becomes the file name under items/. The painter is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct ItemArt {
    char const* name;
    Ink (*paint)(float u, float v);
};

ItemArt const kItems[] = {
    {"sword",
     [](float u, float v) {
         // Turns the axes by 45 degrees; 0.7071 is one over the root of two and keeps lengths
         // unchanged, so the point (0.6, 0.6) lies about 0.85 along the blade and 0 across it.
         float const a = (u + v) * 0.7071f, b = (u - v) * 0.7071f; // along and across the blade
         Ink blade = shaded({205, 212, 222}, a, b, std::max(std::abs(b) - 0.09f, a - 0.85f));
         // Cuts the blade off behind the guard, which is centred at -0.4 and hides the hard edge.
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
         // The width depends on v: 0.625 at v = -0.5 for the shoulders and 0.475 at v = 0.5 for
         // the waist. Taking the larger with the negated disc cuts the neck out of the top.
         float const body =
             std::max(box(u, v, 0, 0.1f, 0.55f - 0.15f * v, 0.8f), -disc(u, v, 0, -0.95f, 0.3f));
         Ink mail = shaded({135, 140, 150}, u, v, body);
         float const ring = std::abs(std::sin(u * 40) * std::sin(v * 40));
         mail.colour = scaled(mail.colour, 0.75f + 0.35f * ring);
         return mail;
     }},
    {"shield",
     [](float u, float v) {
         Ink wood = shaded({150, 95, 50}, u, v, disc(u, v, 0, 0, 0.85f));
         wood.colour = scaled(wood.colour, 0.85f + 0.2f * std::sin(u * 30));
         // The absolute value turns the disc into a band around its edge, 0.07 to either side.
         Ink rim = shaded({170, 170, 180}, u, v, std::abs(disc(u, v, 0, 0, 0.8f)) - 0.07f);
         Ink boss = shaded({200, 200, 210}, u, v, disc(u, v, 0, 0, 0.2f));
         return over(boss, over(rim, wood));
     }},
    {"potion_red",
     [](float u, float v) {
         return potion(u, v, {200, 30, 40});
     }},
    {"potion_blue",
     [](float u, float v) {
         return potion(u, v, {40, 80, 210});
     }},
    {"scroll",
     [](float u, float v) {
         Ink paper = shaded({235, 215, 170}, u, v, box(u, v, 0, 0, 0.55f, 0.7f));
         // Adding 2 keeps the value positive, since fmod takes the sign of its first argument. The
         // lines repeat every 0.25 and sit where the remainder is 0.125, for example at v = 0.125.
         float const line = std::abs(std::fmod(v + 2, 0.25f) - 0.125f);
         if (std::abs(u) < 0.4f && std::abs(v) < 0.55f && line < 0.02f)
             paper.colour = {170, 40, 30};
         Ink ends =
             shaded({200, 170, 120}, u, v,
                    std::min(box(u, v, 0, -0.75f, 0.65f, 0.1f), box(u, v, 0, 0.75f, 0.65f, 0.1f)));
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
         // A sum of absolute values makes a diamond, here centred at v = -0.1, reaching from -0.85
         // to 0.65 in height. The facets are split through the same centre, so that offset appears
         // in both.
         float const d = std::abs(u) * 0.9f + std::abs(v + 0.1f) - 0.75f;
         Ink gem = shaded({150, 60, 210}, u, v, d);
         float const facet = u > 0 ? (v < -0.1f ? 1.3f : 0.8f) : (v < -0.1f ? 1.1f : 0.65f);
         gem.colour = scaled(gem.colour, facet);
         return gem;
     }},
    {"bread",
     [](float u, float v) {
         // This is 0 on the crust's edge and -1 at the middle, not a true distance, so it is
         // scaled before shading. The cuts stop at -0.2, which leaves a plain border of crust.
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
    // The ears join the head before it is shaded, so they form one outline in one colour.
    if (ears)
        head =
            std::min({head, disc(u, v, -0.45f, -0.45f, 0.18f), disc(u, v, 0.45f, -0.45f, 0.18f)});
    Ink face = shaded(skin, u, v, head);
    Ink eyes = {
        {20, 20, 20},
        inside(std::min(disc(u, v, -0.2f, -0.02f, 0.07f), disc(u, v, 0.2f, -0.02f, 0.07f)))};
    return over(eyes, over(face, back));
}

// A monster seen from the side: a body, a head with ears or legs, in `fur`,
// shaded from above, on a clear ground; `legs` legs under the body.
Canvas creature(int w, int h, Rgb fur, int legs, bool ears) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Takes the middle of each pixel into the range -1 to 1, so for a width of 150 the
            // first column is at -0.993. Each axis is scaled on its own, so round shapes come out
            // stretched on a canvas that is not square.
            float const u = (float(x) + 0.5f) / float(w) * 2 - 1;
            float const v = (float(y) + 0.5f) / float(h) * 2 - 1;
            float body = std::hypot(u / 0.62f, (v - 0.15f) / 0.32f) - 1;
            float const head = std::hypot((u - 0.62f) / 0.26f, (v + 0.2f) / 0.26f) - 1;
            // Both ellipses measure 0 at the edge and -1 at the middle whatever their size. The
            // factors bring them nearer to real distances so they can be joined with the ear and
            // the legs; the outline itself does not change.
            body = std::min(body * 0.3f, head * 0.15f);
            if (ears) body = std::min(body, disc(u, v, 0.7f, -0.5f, 0.1f));
            for (int i = 0; i < legs; ++i) {
                // Spreads the legs evenly, four of them at -0.45, -0.15, 0.15 and 0.45. The max
                // avoids dividing by zero for a single leg. Each leg starts at v = 0.32, inside
                // the body, so no gap shows.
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

// Searches the text for its keys and does not parse it, so it depends on the layout: "id" must
// come first in a record and must not appear again within it, since each one found starts a new
// record.
std::vector<MapPlace> mapPlacesOf(std::string const& areas) {
    std::vector<MapPlace> places;
    // Each area record runs from its "id" to the next record's.
    for (std::size_t start = areas.find("\"id\""); start != std::string::npos;) {
        std::size_t const next = areas.find("\"id\"", start + 4);
        std::size_t const end = next == std::string::npos ? areas.size() : next;
        double const x = numberAfter(areas, "mapPosX", start, end);
        double const y = numberAfter(areas, "mapPosY", start, end);
        // Out at sea when its back picture is the sea's.
        std::size_t const back = areas.find("\"areaBack\"", start);
        // A missing key gives npos, which is beyond end, so it counts as not at sea. The rest of
        // the line is searched for "sea", so the value has to be on the same line as its key and
        // other keys on other lines.
        bool const sea =
            back < end &&
            areas.substr(back, areas.find('\n', back) - back).find("sea") != std::string::npos;
        // Both coordinates at 0 stand for an area without a place on the map, as numberAfter gives
        // 0 for a missing key; a single 0 is kept. NaN would pass through clamp, and converting it
        // or a huge value to int is undefined, hence both guards.
        if ((x != 0 || y != 0) && std::isfinite(x) && std::isfinite(y))
            places.push_back(
                {int(std::clamp(x, 0.0, 4096.0)), int(std::clamp(y, 0.0, 4096.0)), sea});
        start = next;
    }
    return places;
}

// Each folder is created before the first file goes into it; create_directories accepts one that
// already exists, so a repeated run overwrites the pictures in place.
void writeGameArt(fs::path const& data, WritePng const& png, std::vector<MapPlace> const& places) {
    fs::create_directories(data / "areas");
    Palette const valley{{70, 130, 210}, {185, 215, 240}, {60, 100, 75},  {95, 160, 70},
                         {50, 105, 45},  {175, 150, 105}, {55, 110, 185}, {40, 110, 45},
                         {95, 65, 40},   {140, 140, 135}};
    // The northern road's snow at dusk: grey enough that the white labels of
    // the main menu read over it.
    Palette const road{{90, 105, 135},  {150, 160, 180}, {100, 108, 122}, {132, 138, 150},
                       {104, 112, 126}, {110, 100, 90},  {80, 110, 145},  {35, 70, 55},
                       {70, 52, 40},    {95, 100, 110}};
    writeBackMovie(data / "areas/valley_back.swf", landscape(1600, 1000, valley, 11));
    writeBackMovie(data / "areas/road_back.swf", landscape(1600, 1000, road, 23));
    writeBackMovie(data / "areas/sea_back.swf", seaScene(kSeaWidth, kSeaHeight));
    writeShips(data);
    writeVeins(data);
    fs::create_directories(data / "arena");
    // The view is exactly as wide as the arena's atlas, 1024 pixels, so a wider one would need a
    // larger atlas as well.
    writeArena(data / "arena/valley.tar", landscape(1024, 480, valley, 37));
    // What the intro shows behind the login screen where no video plays.
    fs::create_directories(data / "login");
    Canvas const intro = introScene(1136, 640);
    png(data / "login/intro.png", intro.w, intro.h, intro.rgba);

    // The world map's picture, as large as the local world's map record says.
    fs::create_directories(data / "maps");
    Canvas const map = worldMap(1024, 768, places);
    png(data / "maps/world.png", map.w, map.h, map.rgba);

    fs::create_directories(data / "items");
    for (ItemArt const& item : kItems) {
        Canvas const c = icon(64, item.paint);
        png(data / "items" / (std::string(item.name) + ".png"), c.w, c.h, c.rgba);
    }
    fs::create_directories(data / "effects");
    Canvas const burn = icon(32, [](float u, float v) {
        // An ellipse with an extra term that grows from 0 at the top to 0.3 at the bottom, which
        // narrows the lower end. The colour runs from yellow at the top to red at the foot.
        float const flame = std::hypot(u / 0.6f, (v - 0.2f) / 0.8f) - 1 + 0.3f * (v + 1) * 0.5f;
        return shaded(mix({255, 220, 80}, {220, 60, 20}, (v + 1) / 2), u, v, flame * 0.5f);
    });
    png(data / "effects/burn.png", burn.w, burn.h, burn.rgba);
    Canvas const shield = icon(32, [](float u, float v) {
        // Straight sides at 0.7 cut from a circle centred above the middle, so the shield rounds
        // off to its lowest point at v = 0.65.
        return shaded({80, 160, 230}, u, v,
                      std::max(std::abs(u) - 0.7f, std::hypot(u, v + 0.2f) - 0.85f));
    });
    png(data / "effects/shield.png", shield.w, shield.h, shield.rgba);

    fs::create_directories(data / "bots");
    writeBotMovie(data / "bots/wolf.swf", creature(150, 100, {125, 125, 132}, 4, true));
    writeBotMovie(data / "bots/spider.swf", creature(150, 90, {70, 55, 45}, 6, false));

    // The file is a path below data including its folder, which is why the loop creates the parent
    // of each one. An elder or trader has the same colours in both entries so that the portrait
    // and its icon show one face.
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
        // This lambda captures the figure, so icon has to accept any callable here and not just a
        // function pointer like those in kItems.
        Canvas const c = icon(figure.size, [&](float u, float v) {
            return portrait(u, v, figure.ground, figure.skin, figure.ears);
        });
        png(data / figure.file, c.w, c.h, c.rgba);
    }
}

} // namespace package
