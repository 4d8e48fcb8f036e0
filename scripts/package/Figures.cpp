/*
 * Draws small cartoon figures from signed-distance shapes, poses them step by step and packs the
 * result as tar files: an atlas plus, for a whole figure, an action table. A figure is a list of
 * layers, a function that turns a pose into one placement per layer, and actions that give a pose
 * for each step. bafOf runs the steps through both functions, and recordOf turns each placement
 * into a table record. Layers, placements and pictures are tied together by list order and exact
 * picture names, so a change to one must be followed in the others. Look packs hold an atlas
 * alone, with no action table.
 */
#include "Figures.h"

#include "Pack.h"
#include "Paint.h"

#include "support/BafWriter.h"
#include "support/TarWriter.h"

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace package {

namespace {

namespace fs = std::filesystem;
using testing_support::BafAction;
using testing_support::BafLayer;
using testing_support::BafRecord;
using testing_support::BafTable;

constexpr float kPi = 3.14159265f;
constexpr float kDegree = kPi / 180;

// The key-frame flags the character sprite acts on.
constexpr std::uint8_t kContact = 0x02, kChargeAnchor = 0x10, kEffect = 0x20, kApogee = 0x80;
// Written as the decorNumber of a layer that is not dressed; dressed layers carry 0 instead.
constexpr std::uint8_t kNoDressing = 255;

// ---- the pictures, in pixels (y down) ----

float cover(float d) {
    // Takes a signed distance in pixels, negative inside the shape, and gives its coverage over a
    // one-pixel soft edge: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Projects the point on the line from a to b and clamps t, so past either end the distance is to
// that end. Subtracting a radius from the result makes a round-ended limb. The two ends must
// differ, since equal ends divide by zero.
float segment(float x, float y, float ax, float ay, float bx, float by) {
    float const dx = bx - ax, dy = by - ay;
    float const t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// An approximate distance: the normalised radius scaled by the smaller half-axis. It is exact for
// a circle but falls short along the longer axis: with radii 52 and 19, a point 5.2 pixels past
// the long end gives 0.1 × 19 = 1.9. The soft edge is therefore wider there.
float ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
}

// A shape's ink: a dark rim two pixels wide around a fill lit from the
// upper left, so a figure reads over any ground.
Ink filled(Rgb colour, float d, float x, float y, float w, float h) {
    // From here outwards cover gives 0 anyway, so the shading is skipped for pixels the shape does
    // not touch.
    if (d > 0.5f) return {colour, 0};
    // The light depends on the place in the whole picture, not in the shape: about 1.12 at the top
    // left, down to 0.72 at the bottom right. Parts drawn with the same w and h are thus lit
    // alike.
    float const light = 1.12f - 0.28f * (x / w) - 0.12f * (y / h);
    Rgb const ink = d > -2 ? scaled(colour, 0.42f) : scaled(colour, light);
    return {ink, cover(d)};
}

// A w × h picture whose pixel (x, y) has the ink `paint(x + 0.5, y + 0.5)`.
template <class Paint> Canvas drawn(int w, int h, Paint paint) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampling at pixel centres keeps a shape centred on w / 2 symmetric: in a picture 44
            // wide the outermost samples are 0.5 and 43.5.
            Ink const ink = paint(float(x) + 0.5f, float(y) + 0.5f);
            c.put(x, y, ink.colour, ink.alpha);
        }
    return c;
}

// The colours one set of person drawings is made from. The skin colour also serves for the neck,
// forearms and hands, and the belt is passed to bodyPicture apart from the rest.
struct PersonLook {
    Rgb skin, hair, shirt, trousers, boots, belt;
    bool longHair;
};

PersonLook const kMan{{226, 182, 142}, {92, 60, 34}, {196, 184, 150}, {84, 78, 96}, {72, 48, 30},
                      {120, 80, 40},   false};
PersonLook const kWoman{
    {232, 190, 156}, {150, 82, 36}, {200, 190, 160}, {110, 70, 90}, {80, 52, 34},
    {120, 80, 40},   true};
PersonLook const kGhost{{190, 200, 214},
                        {160, 172, 190},
                        {176, 188, 204},
                        {150, 162, 180},
                        {140, 150, 168},
                        {150, 160, 176},
                        false};

// The sizes and pivots (where the part turns) of a person's pictures.
constexpr int kHeadW = 44, kHeadH = 52, kBodyW = 48, kBodyH = 76;
// placePerson's pivots are pixel positions in these pictures, and some drawings repeat the sizes
// as plain numbers, so a change here has to be carried through both.
constexpr int kArmW = 18, kArmH = 72, kLegW = 22, kLegH = 98;
constexpr int kHeldW = 64, kHeldH = 176; // a held thing, its grip at the centre

// Draws a head facing right, stacked from the neck up through skin, hair and mouth to the eye. The
// neck is centred on x 20 and runs to the bottom edge, where placePerson's pivot {20, 50} joins it
// to the body.
Canvas headPicture(PersonLook const& look) {
    return drawn(kHeadW, kHeadH, [&](float x, float y) {
        Ink neck = filled(scaled(look.skin, 0.85f),
                          std::max(std::abs(x - 20) - 6, std::abs(y - 45) - 7), x, y, 44, 52);
        float const face =
            std::min(std::hypot(x - 22, y - 27) - 17, std::hypot(x - 38, y - 30) - 4);
        Ink skin = filled(look.skin, face, x, y, 44, 52);
        // The max cuts the hair's circle off below a line: at y 36 behind x 14, but at y 20 in
        // front of it, which leaves the face bare. Long hair adds a box behind the head with a
        // min, which joins shapes.
        float hair = std::max(std::hypot(x - 19, y - 22) - 18, y - (x < 14 ? 36.0f : 20.0f));
        if (look.longHair)
            hair = std::min(hair, std::max(std::abs(x - 11) - 8, std::abs(y - 34) - 16));
        Ink locks = filled(look.hair, hair, x, y, 44, 52);
        Ink eye = {{30, 24, 20}, cover(std::hypot(x - 31, y - 25) - 2.4f)};
        Ink mouth = {{150, 70, 60}, cover(std::max(std::abs(x - 33) - 4, std::abs(y - 36) - 1))};
        return over(eye, over(mouth, over(locks, over(skin, neck))));
    });
}

// The trunk that a body layer shows, also used for the default clothes and as the base of the
// mail, so that they share one size and one pivot. The hip pivot {24, 72} lies 68 pixels below the
// collar's centre at y 4, the same 68 that placePerson puts between hip and neck.
Canvas bodyPicture(Rgb shirt, Rgb belt, bool skirt) {
    return drawn(kBodyW, kBodyH, [&](float x, float y) {
        // Half the width: about 18 at the shoulders, narrowing to 13 at the hem. A skirt flares
        // from y 56 on, adding 18 × 0.35 = 6.3 at y 74, which still fits the 24 pixels on either
        // side of the centre.
        float const half = 13 + 5 * (1 - y / kBodyH) + (skirt && y > 56 ? (y - 56) * 0.35f : 0);
        float const torso = std::max(std::abs(x - 24) - half, std::abs(y - 39) - 35);
        Ink cloth = filled(shirt, torso, x, y, kBodyW, kBodyH);
        // Multiplying by the cloth's alpha keeps the belt inside the torso's outline; the collar
        // below is trimmed in the same way.
        Ink band = {scaled(belt, 0.9f), cloth.alpha * (std::abs(y - 60) < 3 ? 1.0f : 0.0f)};
        Ink collar = {scaled(shirt, 0.6f), cover(std::abs(std::hypot(x - 26, y - 4) - 7) - 1)};
        collar.alpha *= y > 3 ? cloth.alpha : 0;
        return over(band, over(collar, cloth));
    });
}

// Draws one straight limb, sleeve above y 34 and bare skin below, hanging down from a pivot at {9,
// 6}. The hand's centre at y 62 is 56 pixels below that pivot, the arm length placePerson uses to
// place what the hand holds.
Canvas armPicture(PersonLook const& look, float shade) {
    return drawn(kArmW, kArmH, [&](float x, float y) {
        float const limb = segment(x, y, 9, 7, 9, 56) - 6.5f;
        Ink sleeve = filled(scaled(y < 34 ? look.shirt : look.skin, shade), limb, x, y, 18, 72);
        Ink hand = filled(scaled(look.skin, shade), std::hypot(x - 9, y - 62) - 7, x, y, 18, 72);
        return over(hand, sleeve);
    });
}

// Draws a leg hanging from a pivot at {11, 6}. The sole ends near y 96.5, some 90 pixels lower,
// which goes with the hip height of 92 in placePerson; a longer leg needs a higher hip.
Canvas legPicture(PersonLook const& look, float shade) {
    return drawn(kLegW, kLegH, [&](float x, float y) {
        Ink leg =
            filled(scaled(look.trousers, shade), segment(x, y, 11, 7, 11, 80) - 8, x, y, 22, 98);
        // The boot joins an upright box with a rounded toe that reaches to the right, the way the
        // figure faces.
        float const boot = std::min(std::max(std::abs(x - 11) - 8, std::abs(y - 84) - 6),
                                    segment(x, y, 10, 90, 18, 91) - 5.5f);
        return over(filled(scaled(look.boots, shade), boot, x, y, 22, 98), leg);
    });
}

// A sword, its blade up from the grip at the picture's centre.
Canvas swordPicture() {
    return drawn(kHeldW, kHeldH, [&](float x, float y) {
        float const cx = kHeldW / 2.0f, cy = kHeldH / 2.0f;
        // The half-width grows from 0 at y 6 to 3.5 at y 16, which gives the blade its point; from
        // there down it stays constant.
        float const blade = std::max(std::abs(x - cx) - 3.5f * std::min(1.0f, (y - 6) / 10),
                                     std::abs(y - (cy - 45)) - 41);
        Ink steel = filled({206, 212, 224}, blade, x, y, kHeldW, kHeldH);
        Ink guard =
            filled({214, 168, 60}, std::max(std::abs(x - cx) - 12, std::abs(y - cy + 3) - 2.5f), x,
                   y, kHeldW, kHeldH);
        Ink grip = filled({110, 70, 40}, std::max(std::abs(x - cx) - 3, std::abs(y - cy - 6) - 7),
                          x, y, kHeldW, kHeldH);
        Ink pommel =
            filled({214, 168, 60}, std::hypot(x - cx, y - cy - 15) - 4, x, y, kHeldW, kHeldH);
        return over(pommel, over(grip, over(guard, steel)));
    });
}

// A round wooden shield, its grip at the centre.
Canvas shieldPicture() {
    return drawn(kHeldW, kHeldH, [&](float x, float y) {
        float const cx = kHeldW / 2.0f, cy = kHeldH / 2.0f;
        float const r = std::hypot(x - cx, y - cy);
        Ink wood = filled({156, 100, 52}, r - 28, x, y, kHeldW, kHeldH);
        // Darkens a narrow upright groove every nine pixels, at x 3.5, 12.5 and so on, for the
        // joints between planks. The limit of 26 stops them where the dark outline of the 28-pixel
        // disc begins.
        if (r < 26 && std::abs(std::fmod(x + 100, 9.0f) - 4.5f) < 0.6f)
            wood.colour = scaled(wood.colour, 0.7f);
        Ink rim = {{170, 170, 182}, wood.alpha * cover(std::abs(r - 25) - 2)};
        Ink boss = filled({206, 206, 216}, r - 7, x, y, kHeldW, kHeldH);
        return over(boss, over(rim, wood));
    });
}

// Drawn on a canvas of the head picture's size and in its coordinates, so that it sits on the
// skull when it takes the head layer's place. The dome ends at y 24, with the nose guard reaching
// below it in front of the face.
Canvas helmetPicture() {
    return drawn(kHeadW, kHeadH, [&](float x, float y) {
        float const dome = std::max(std::hypot(x - 21, y - 22) - 19.5f, y - 24);
        Ink metal = filled({150, 156, 168}, dome, x, y, kHeadW, kHeadH);
        Ink guard = filled({150, 156, 168}, std::max(std::abs(x - 36) - 2.5f, std::abs(y - 28) - 6),
                           x, y, kHeadW, kHeadH);
        Ink rim = {{186, 140, 70}, metal.alpha * (y > 19 ? 1.0f : 0.0f)};
        return over(guard, over(rim, metal));
    });
}

Canvas mailPicture() {
    Canvas mail = bodyPicture({140, 146, 158}, {110, 74, 40}, false);
    for (int y = 0; y < mail.h; ++y)
        for (int x = 0; x < mail.w; ++x) {
            std::uint8_t* p = &mail.rgba[(std::size_t(y) * mail.w + x) * 4];
            // Darkens one pixel in four along a row and shifts the pattern by two every three
            // rows: x 0, 4, 8 for y 0 to 2, then x 2, 6, 10 for y 3 to 5. The alpha test leaves
            // the soft edge of the outline alone.
            if ((x + (y / 3) % 2 * 2) % 4 == 0 && p[3] > 200)
                for (int k = 0; k < 3; ++k) p[k] = std::uint8_t(p[k] * 0.7f);
        }
    return mail;
}

// A wolf's pictures, seen from the side, the head to the right.
constexpr int kWolfBodyW = 132, kWolfBodyH = 54, kWolfHeadW = 60, kWolfHeadH = 50;
constexpr int kWolfTailW = 60, kWolfTailH = 20, kWolfLegW = 16, kWolfLegH = 52;
Rgb const kFur{128, 128, 136};

Canvas wolfBody() {
    return drawn(kWolfBodyW, kWolfBodyH, [](float x, float y) {
        // The min of the three distances joins belly, chest and haunch into one outline, so the
        // dark rim runs round the whole body and not round each part.
        float const d = std::min({ellipse(x, y, 66, 28, 52, 19), std::hypot(x - 102, y - 27) - 21,
                                  std::hypot(x - 28, y - 26) - 19});
        Ink fur = filled(mix(scaled(kFur, 0.8f), {200, 196, 190}, (y - 14) / 36), d, x, y,
                         kWolfBodyW, kWolfBodyH);
        if (fur.alpha > 0 && noise(x / 3, y / 3, 5) > 0.7f) fur.colour = scaled(fur.colour, 0.85f);
        return fur;
    });
}

Canvas wolfHead() {
    return drawn(kWolfHeadW, kWolfHeadH, [](float x, float y) {
        float const skull =
            std::min(std::hypot(x - 18, y - 27) - 15, segment(x, y, 22, 31, 50, 34) - 8);
        // The max keeps only what lies within all four edges, a patch between y 2 and y 16; the
        // min with the skull below then joins it to the head under a single rim.
        float const ear =
            std::max({x - 24 - (y - 2) * 0.2f, 8 - x + (y - 2) * 0.5f, y - 16, 2 - y});
        Ink head = filled(kFur, std::min(skull, ear), x, y, kWolfHeadW, kWolfHeadH);
        Ink nose = {{30, 28, 30}, cover(std::hypot(x - 55, y - 32) - 4)};
        Ink eye = {{240, 206, 60}, cover(std::hypot(x - 28, y - 24) - 2.8f)};
        Ink mouth = {{60, 40, 40},
                     head.alpha * cover(std::abs(y - 39 + (x - 30) * 0.05f) - 0.8f) *
                         (x > 30 && x < 54 ? 1.0f : 0.0f)};
        return over(nose, over(eye, over(mouth, head)));
    });
}

Canvas wolfTail() {
    return drawn(kWolfTailW, kWolfTailH, [](float x, float y) {
        // Runs from 0 at the root (x 56, where the tail turns) to 1 near the tip (x 4). The radius
        // goes from 4 at the root to 8 at t 0.625 and back to about 6.4 at the tip, and the fur
        // pales with t squared, mostly towards the tip.
        float const t = std::clamp((56 - x) / 52, 0.0f, 1.0f);
        float const d = segment(x, y, 6, 14, 56, 9) - (4 + 4 * std::sin(t * kPi * 0.8f));
        return filled(mix(kFur, {210, 206, 200}, t * t), d, x, y, kWolfTailW, kWolfTailH);
    });
}

Canvas wolfLeg(float shade) {
    return drawn(kWolfLegW, kWolfLegH, [shade](float x, float y) {
        // The paw's lower edge is at y 51.5, or 45.5 below the pivot at {8, 6}. A near leg hung 14
        // below the body's centre height of 60 therefore ends half a unit above the ground.
        float const d =
            std::min(segment(x, y, 8, 6, 8, 43) - 5.5f, segment(x, y, 8, 47, 12, 47) - 4.5f);
        return filled(scaled(kFur, shade), d, x, y, kWolfLegW, kWolfLegH);
    });
}

// ---- the motion ----

struct Vec {
    float x, y;
};

Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}

Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}

// Turned counter-clockwise by `degrees` (y up).
Vec turned(float degrees, Vec v) {
    // A limb that hangs down swings forward for a positive angle: {0, -56} turned by 90 becomes
    // {56, 0}. An upright trunk does the reverse: a positive lean tips its top backward.
    float const c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Where one layer's picture is at one step, in the figure's units (y up,
// the ground at 0, the figure's centre at x 0, facing +x): the point it
// turns about, that point in the picture (pixels from its top-left) and
// the angle; a centred layer places its picture's centre there.
struct Placement {
    Vec at;
    // Counted down from the picture's top, while `at` counts up from the ground; recordOf flips
    // the sign. A centred layer ignores it.
    Vec pivot;
    float angle;
};

// A pose: the numbers a figure's placements are made of.
using Pose = std::array<float, 10>;

struct ActionSpec {
    std::string name;
    int steps;
    int facing; // 1 facing +x, -1 turned away
    // Called by bafOf for steps 0 to steps - 1, so keys past the last step are never reached.
    std::function<Pose(int step)> pose;
    // Flag bytes by step; bafOf puts them on the record of the first layer alone.
    std::map<int, std::uint8_t> flags;
};

struct LayerSpec {
    std::string name;
    std::string picture; // "" for a layer only a look dresses
    bool dressed;        // the looks and items dress it (dressing picture 00)
    bool centred;
};

struct FigureSpec {
    std::vector<LayerSpec> layers;
    // Must return one placement for each entry of `layers`, in the same order: bafOf indexes the
    // result by layer without checking its size.
    std::function<std::vector<Placement>(Pose const&)> place;
    std::vector<ActionSpec> actions;
};

// A pose between key poses, eased in and out; before the first and after
// the last the end poses hold.
std::function<Pose(int)> keyed(std::vector<std::pair<int, Pose>> keys) {
    // The returned function owns the keys. They must not be empty and must rise by step, as the
    // search takes the first key at or after the step asked for.
    return [keys = std::move(keys)](int step) {
        if (step <= keys.front().first) return keys.front().second;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            auto const& [s1, p1] = keys[i];
            if (step > s1) continue;
            auto const& [s0, p0] = keys[i - 1];
            float t = float(step - s0) / float(std::max(1, s1 - s0));
            // Eases the share of the way so that speed is zero at both keys. For step 2 between
            // keys 0 and 6, t is 1/3 and becomes about 0.26; a near arm going from 8 to 160 is
            // then at about 47. Two keys with the same pose make a hold.
            t = t * t * (3 - 2 * t);
            Pose p{};
            for (std::size_t k = 0; k < p.size(); ++k) p[k] = p0[k] + (p1[k] - p0[k]) * t;
            return p;
        }
        return keys.back().second;
    };
}

// The record of a placement: the picture's top-left corner (its centre when
// centred) and the turn as scale and skew, mirrored when turned away.
BafRecord recordOf(Placement place, bool centred, int facing) {
    // A quarter turn has no skew form: nudged by a degree.
    float const off = std::fmod(std::abs(place.angle), 180.0f);
    // At 90 degrees the cosine is zero, so both scales would vanish and the skews below would
    // divide by zero. This does occur: the lying person's head has 84 + 6 = 90 and is written as
    // 91.5. The nudge has to come before the cosine, the sine and the corner are worked out, so
    // that all three use the same angle.
    if (std::abs(off - 90) < 1) place.angle += 1.5f;
    float const c = std::cos(place.angle * kDegree), s = std::sin(place.angle * kDegree);
    float const f = float(facing);
    // Steps back from the turning point to the picture's corner along the turned axes. An upright
    // body with its hip at {0, 92} and pivot {24, 72} has its corner at {-24, 164}.
    Vec const at =
        centred ? place.at : place.at - turned(place.angle, {place.pivot.x, -place.pivot.y});
    BafRecord r;
    r.x = f * at.x;
    r.y = at.y;
    // The node's transform is [sx, sy·tan kx; sx·tan ky, sy]: the turn's
    // [f·c, -f·s; s, c] in that form.
    r.scaleX = f * c;
    r.scaleY = c;
    // The arc tangent covers only half a turn; beyond 90 degrees the negative scales carry the
    // rest. At 160 degrees, facing +x, both scales are about -0.94 and skewY is -20 degrees, and
    // -0.94 × tan(-20°) gives back the sine, 0.34.
    r.skewY = std::atan(s / (f * c)) / kDegree;
    r.skewX = std::atan(-f * s / c) / kDegree;
    r.opacity = 255;
    return r;
}

// The pack's "actions.baf" and its pictures' names by id.
std::string bafOf(FigureSpec const& figure, std::vector<std::string> const& pictures) {
    // Ids in all three tables are list positions counted from 1, and the records built below use
    // the same numbers. Reordering a figure's layers, actions or pictures therefore renumbers them
    // throughout the pack.
    BafTable actions, layers, names;
    for (std::size_t i = 0; i < figure.actions.size(); ++i)
        actions.emplace_back(std::int16_t(i + 1), figure.actions[i].name);
    for (std::size_t i = 0; i < figure.layers.size(); ++i)
        layers.emplace_back(std::int16_t(i + 1), figure.layers[i].name);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        names.emplace_back(std::int16_t(i + 1), pictures[i]);
    std::vector<BafAction> body;
    for (std::size_t a = 0; a < figure.actions.size(); ++a) {
        ActionSpec const& spec = figure.actions[a];
        BafAction action{std::int16_t(a + 1), {}};
        for (std::size_t l = 0; l < figure.layers.size(); ++l)
            action.layers.push_back({std::int16_t(l + 1), {}});
        for (int step = 0; step < spec.steps; ++step) {
            // One pose per step places all layers together, so the parts of a figure stay joined.
            std::vector<Placement> const placed = figure.place(spec.pose(step));
            auto const flag = spec.flags.find(step);
            for (std::size_t l = 0; l < figure.layers.size(); ++l) {
                LayerSpec const& layer = figure.layers[l];
                BafRecord r = recordOf(placed[l], layer.centred, spec.facing);
                r.frameNumber = std::int16_t(step);
                r.decorNumber = layer.dressed ? 0 : kNoDressing;
                // Looks up the picture's id by exact name; several layers may share one picture. A
                // layer with no picture, or a name that is not in the list, keeps the pictureId
                // the record was created with.
                for (std::size_t p = 0; p < pictures.size(); ++p)
                    if (!layer.picture.empty() && pictures[p] == layer.picture)
                        r.pictureId = std::int16_t(p + 1);
                // The assignment has to stay ahead of the anchor's |= below, which would otherwise
                // be lost in a figure whose first layer is its body. The layer name "body" is what
                // puts the anchor on a record, at every step.
                if (l == 0 && flag != spec.flags.end()) r.flags = flag->second;
                if (layer.name == "body") r.flags |= kChargeAnchor;
                action.layers[l].records.push_back(r);
            }
        }
        body.push_back(std::move(action));
    }
    return testing_support::bafFile(actions, layers, names, body);
}

using Pictures = std::vector<std::pair<std::string, Canvas>>;

// The order of `pictures` sets the picture ids, and the same names go to the atlas and the table;
// the figure's layers must use them letter for letter.
void writeSkeletonPack(fs::path const& file, FigureSpec const& figure, Pictures const& pictures) {
    std::vector<std::string> names;
    for (auto const& [name, picture] : pictures) names.push_back(name);
    Atlas const atlas = atlasOf(pictures);
    writeFile(file, testing_support::tarOf({{"actions.baf", bafOf(figure, names)},
                                            {"skin.pvr.ccz", atlas.ccz},
                                            {"skin.pvr.plist", atlas.plist}}));
}

void writeLookPack(fs::path const& file, Pictures const& pictures) {
    Atlas const atlas = atlasOf(pictures);
    writeFile(file, testing_support::tarOf(
                        {{"atlas.pvr.ccz", atlas.ccz}, {"atlas.pvr.plist", atlas.plist}}));
}

// ---- a person ----

enum PersonPart { pX, pY, pLean, pHead, pArmNear, pArmFar, pLegNear, pLegFar };

// Fills the pose in the order of PersonPart, which placePerson reads it by. The last two numbers
// are spare and stay 0.
Pose person(float x, float y, float lean, float head, float armNear, float armFar, float legNear,
            float legFar) {
    return {x, y, lean, head, armNear, armFar, legNear, legFar, 0, 0};
}

Pose const kStand = person(0, 0, -2, 0, 8, -8, 6, -6);

// Layers back to front, as BafAction lists them.
std::vector<Placement> placePerson(Pose const& p) {
    // Builds the joints up from the hip: with no lean and no offset the neck is at 160, the
    // shoulder at 151 and a hanging hand at 95. Arm and leg angles are measured from straight down
    // and do not add the lean, while the head's angle does.
    Vec const hip{p[pX], 92 + p[pY]};
    float const lean = p[pLean];
    Vec const neck = hip + turned(lean, {0, 68});
    Vec const shoulder = neck + turned(lean, {0, -9});
    // The distance of 56 leads to the hand's centre in armPicture. The held picture is centred
    // there and turned by the arm's angle less 80: at 8 degrees a sword, drawn upright, turns by
    // -72 and points forward, 18 degrees above level.
    auto hand = [&](float arm) { return shoulder + turned(arm, {0, -56}); };
    // A held thing turns with the hand, a little past a right angle forward.
    auto held = [&](float arm) { return Placement{hand(arm), {0, 0}, arm - 80}; };
    // The order here must match the layers in personFigure, as bafOf pairs the two by index.
    return {
        {shoulder + Vec{-3, 0}, {9, 6}, p[pArmFar]},               // leftHand
        held(p[pArmFar]),                                          // weapon2
        {hip + Vec{-3, 0}, {11, 6}, p[pLegFar]},                   // legl
        {hip + Vec{3, 0}, {11, 6}, p[pLegNear]},                   // legr
        {hip, {24, 72}, lean},                                     // body
        {neck + turned(lean, {0, -2}), {20, 50}, lean + p[pHead]}, // head
        held(p[pArmNear]),                                         // weapon1
        {shoulder + Vec{3, 0}, {9, 6}, p[pArmNear]},               // rightHand
    };
}

// A walk of `steps` steps a cycle, moving from x0 to x1 over `steps` steps.
std::function<Pose(int)> walking(int steps, float x0, float x1, int cycle) {
    return [=](int step) {
        float const phase = 2 * kPi * float(step) / float(cycle);
        float const swing = std::sin(phase);
        // Dividing by steps - 1 makes the last step land exactly on x1; the max keeps a one-step
        // walk from dividing by zero.
        float const x = x0 + (x1 - x0) * float(step) / float(std::max(1, steps - 1));
        // Each arm swings against the leg on its side. The body is highest, at +1, as the legs
        // pass each other and lowest, at -2, at full stride, so it bobs twice a cycle.
        return person(x, 3 * std::abs(std::cos(phase)) - 2, -4, 0, -22 * swing, 22 * swing,
                      28 * swing, -28 * swing);
    };
}

std::vector<ActionSpec> personActions() {
    // The poses the keyed actions move between. Negative leans bend forward, so the wind-up's 10
    // leans back and the strike's -16 goes into the blow.
    Pose const windUp = person(-6, -4, 10, -4, 160, -20, 0, -14);
    Pose const strike = person(56, -8, -16, 6, 30, -40, 34, -22);
    Pose const armsUp = person(0, 2, 6, -8, 150, 140, 8, -8);
    Pose const thrust = person(10, -2, -12, 4, 86, 80, 22, -16);
    Pose const guard = person(-4, -2, 6, -4, 96, 84, 14, -10);
    Pose const leap = person(-46, 10, 18, 6, 40, 30, 30, 10);
    Pose const hit = person(-16, -2, 16, 10, 34, 22, 10, -14);
    Pose const hard = person(-28, -6, 24, 14, 50, 40, 20, -6);
    Pose const falling = person(-10, -14, 34, 16, 70, 60, 24, 10);
    Pose const lying = person(-16, -56, 84, 6, 96, 100, 70, 62);
    auto idle = [](int step) {
        // The period equals the action's 26 steps, so the step after the last would match the
        // first and a repeat shows no jump.
        float const breath = std::sin(2 * kPi * float(step) / 26);
        Pose p = kStand;
        p[pY] += 1.5f * breath;
        p[pArmNear] += 3 * breath;
        p[pArmFar] -= 3 * breath;
        p[pHead] = breath;
        return p;
    };
    // Apart from "die" and "body_rest", the keyed actions start and end in the standing pose, with
    // their last key on the last step, so they join up with the idle. The contact flags sit on the
    // step where the strike or thrust is first fully reached. "die" reaches its last key at step
    // 20 and holds it to step 25, and "body_rest" is that same pose.
    return {
        {"idle", 26, 1, idle, {}},
        {"walk", 20, 1, walking(20, 0, 0, 20), {}},
        {"enter", 24, 1, walking(24, -240, 0, 12), {}},
        {"escape", 24, -1, walking(24, 0, -320, 12), {}},
        {"attack_1",
         22,
         1,
         keyed({{0, kStand}, {6, windUp}, {11, strike}, {15, strike}, {21, kStand}}),
         {{11, kContact}}},
        {"spell",
         26,
         1,
         keyed({{0, kStand}, {8, armsUp}, {12, armsUp}, {15, thrust}, {18, thrust}, {25, kStand}}),
         {{10, kEffect}, {15, kContact}}},
        {"block",
         12,
         1,
         keyed({{0, kStand}, {4, guard}, {8, guard}, {11, kStand}}),
         {{5, kApogee}}},
        {"dodge", 14, 1, keyed({{0, kStand}, {5, leap}, {7, leap}, {13, kStand}}), {{5, kApogee}}},
        {"wound_1", 12, 1, keyed({{0, kStand}, {3, hit}, {11, kStand}}), {}},
        {"wound_2", 14, 1, keyed({{0, kStand}, {4, hard}, {13, kStand}}), {}},
        {"die", 26, 1, keyed({{0, kStand}, {4, hard}, {10, falling}, {20, lying}}), {}},
        {"body_rest", 1, 1, keyed({{0, lying}}), {}},
    };
}

// The picture names are bare here; writePersonPack adds the prefix and the ending. The weapon
// layers have no picture of their own but still get a placement at every step, so a held item has
// a place to be shown.
FigureSpec personFigure() {
    return {{{"leftHand", "arm_far", true, false},
             {"weapon2", "", true, true},
             {"legl", "leg_far", false, false},
             {"legr", "leg_near", false, false},
             {"body", "body", true, false},
             {"head", "head", true, false},
             {"weapon1", "", true, true},
             {"rightHand", "arm_near", true, false}},
            placePerson,
            personActions()};
}

// A person's pack: its pictures named after it ("man_head.png").
void writePersonPack(fs::path const& file, PersonLook const& look, bool skirt) {
    std::string const base = file.stem().string() + "_";
    FigureSpec figure = personFigure();
    // Gives the layers the same full names as the pictures listed below, such as "man_head.png";
    // without this the id lookup in bafOf would find nothing.
    for (LayerSpec& layer : figure.layers)
        if (!layer.picture.empty()) layer.picture = base + layer.picture + ".png";
    // The far arm and leg are the near ones drawn darker, which tells the two sides apart as they
    // cross.
    writeSkeletonPack(file, figure,
                      {{base + "head.png", headPicture(look)},
                       {base + "body.png", bodyPicture(look.shirt, look.belt, skirt)},
                       {base + "arm_near.png", armPicture(look, 1)},
                       {base + "arm_far.png", armPicture(look, 0.72f)},
                       {base + "leg_near.png", legPicture(look, 1)},
                       {base + "leg_far.png", legPicture(look, 0.72f)}});
}

// ---- a wolf ----

enum WolfPart { wX, wY, wPitch, wHead, wTail, wBackFar, wFrontFar, wBackNear, wFrontNear };

// Fills the pose in WolfPart's order; the tenth number is unused by the wolf.
Pose wolf(float x, float y, float pitch, float head, float tail, float backFar, float frontFar,
          float backNear, float frontNear) {
    return {x, y, pitch, head, tail, backFar, frontFar, backNear, frontNear, 0};
}

Pose const kWolfStand = wolf(0, 0, 0, 0, 8, -4, 4, 4, -4);

std::vector<Placement> placeWolf(Pose const& p) {
    Vec const centre{p[wX], 60 + p[wY]};
    float const pitch = p[wPitch];
    // Hangs a joint on the body, so it follows the pitch. Unlike a person's limbs, the wolf's
    // legs, tail and head also add the pitch to their own angle: in the howl, -14 + 44 leaves the
    // head raised by 30.
    auto on = [&](Vec v) { return centre + turned(pitch, v); };
    // Listed in the order of writeWolfPack's layers. The body turns about the middle of its 132 ×
    // 54 picture.
    return {
        {on({-60, 12}), {56, 9}, pitch + p[wTail]},     // tail
        {on({-40, -12}), {8, 6}, pitch + p[wBackFar]},  // the far hind leg
        {on({44, -12}), {8, 6}, pitch + p[wFrontFar]},  // the far foreleg
        {centre, {66, 27}, pitch},                      // body
        {on({-46, -14}), {8, 6}, pitch + p[wBackNear]}, // the near hind leg
        {on({40, -14}), {8, 6}, pitch + p[wFrontNear]}, // the near foreleg
        {on({56, 12}), {10, 30}, pitch + p[wHead]},     // head
    };
}

std::function<Pose(int)> trotting(int steps, float x0, float x1, int cycle) {
    return [=](int step) {
        float const phase = 2 * kPi * float(step) / float(cycle);
        float const swing = 24 * std::sin(phase);
        float const x = x0 + (x1 - x0) * float(step) / float(std::max(1, steps - 1));
        // The legs move in diagonal pairs, the far hind with the near foreleg, as in a trot.
        return wolf(x, 2 * std::abs(std::cos(phase)), 0, 2 * std::sin(phase), 14, swing, -swing,
                    -swing, swing);
    };
}

std::vector<ActionSpec> wolfActions() {
    Pose const crouch = wolf(-10, -8, 6, -12, -6, 18, -16, 18, -16);
    Pose const lunge = wolf(110, 22, -12, 16, 20, -46, 50, -40, 44);
    Pose const howl = wolf(-4, 4, -14, 44, 24, 10, -6, 10, -6);
    Pose const jumpBack = wolf(-52, 18, 10, 8, 30, 30, -30, 30, -30);
    Pose const hit = wolf(-16, -2, 8, 14, -10, 10, -10, 10, -10);
    Pose const hard = wolf(-28, -4, 12, 22, -16, 16, -16, 16, -16);
    Pose const falling = wolf(-8, -16, 8, -10, -10, 40, 40, 40, 40);
    Pose const lying = wolf(-8, -34, 4, -26, -24, 74, 70, 78, 72);
    auto idle = [](int step) {
        float const breath = std::sin(2 * kPi * float(step) / 26);
        Pose p = kWolfStand;
        p[wY] += breath;
        // Two wags to each breath; both fit a whole number of times into 26 steps, so the loop
        // still closes.
        p[wTail] += 10 * std::sin(4 * kPi * float(step) / 26);
        p[wHead] = 2 * breath;
        return p;
    };
    // Built on the same plan as the person's list, with the same names in the same order. "die"
    // holds its last pose from step 20 to 23, and "body_rest" repeats it.
    return {
        {"idle", 26, 1, idle, {}},
        {"walk", 16, 1, trotting(16, 0, 0, 16), {}},
        {"enter", 24, 1, trotting(24, -240, 0, 12), {}},
        {"escape", 24, -1, trotting(24, 0, -320, 12), {}},
        {"attack_1",
         20,
         1,
         keyed({{0, kWolfStand}, {5, crouch}, {10, lunge}, {13, lunge}, {19, kWolfStand}}),
         {{10, kContact}}},
        {"spell",
         24,
         1,
         keyed({{0, kWolfStand}, {8, howl}, {16, howl}, {23, kWolfStand}}),
         {{10, kEffect}, {14, kContact}}},
        {"block",
         12,
         1,
         keyed({{0, kWolfStand}, {4, crouch}, {8, crouch}, {11, kWolfStand}}),
         {{4, kApogee}}},
        {"dodge",
         14,
         1,
         keyed({{0, kWolfStand}, {5, jumpBack}, {7, jumpBack}, {13, kWolfStand}}),
         {{5, kApogee}}},
        {"wound_1", 12, 1, keyed({{0, kWolfStand}, {3, hit}, {11, kWolfStand}}), {}},
        {"wound_2", 14, 1, keyed({{0, kWolfStand}, {4, hard}, {13, kWolfStand}}), {}},
        {"die", 24, 1, keyed({{0, kWolfStand}, {4, hard}, {12, falling}, {20, lying}}), {}},
        {"body_rest", 1, 1, keyed({{0, lying}}), {}},
    };
}

void writeWolfPack(fs::path const& file) {
    // No layer is dressed, so each record of the wolf carries kNoDressing. The two far legs share
    // one picture, as do the two near ones.
    FigureSpec const figure{{{"tail", "wolf_tail.png", false, false},
                             {"legbl", "wolf_leg_far.png", false, false},
                             {"legfl", "wolf_leg_far.png", false, false},
                             {"body", "wolf_body.png", false, false},
                             {"legbr", "wolf_leg_near.png", false, false},
                             {"legfr", "wolf_leg_near.png", false, false},
                             {"head", "wolf_head.png", false, false}},
                            placeWolf,
                            wolfActions()};
    writeSkeletonPack(file, figure,
                      {{"wolf_body.png", wolfBody()},
                       {"wolf_head.png", wolfHead()},
                       {"wolf_tail.png", wolfTail()},
                       {"wolf_leg_near.png", wolfLeg(1)},
                       {"wolf_leg_far.png", wolfLeg(0.7f)}});
}

} // namespace

// The names come from the person's actions alone. They also hold for the wolf as long as both
// lists keep the same names, so an action added to one belongs in the other too.
std::vector<std::string> figureActions() {
    std::vector<std::string> names;
    for (ActionSpec const& action : personActions()) names.push_back(action.name);
    return names;
}

void writeFigures(fs::path const& data) {
    fs::path const arena = data / "arena";
    writePersonPack(arena / "man.tar", kMan, false);
    writePersonPack(arena / "woman.tar", kWoman, true);
    // Both ghosts use the same colours and short hair; they differ in the skirt and in the names
    // of their pictures.
    writePersonPack(arena / "ghost_man.tar", kGhost, false);
    writePersonPack(arena / "ghost_woman.tar", kGhost, true);
    writeWolfPack(arena / "wolf.tar");

    // The bodies a figure wears without a body item, and the items' looks:
    // a picture per layer it dresses, "<pack>_<layer>_00.png".
    writeLookPack(
        arena / "male_default_body.tar",
        {{"male_default_body_body_00.png", bodyPicture({70, 96, 150}, {96, 64, 34}, false)}});
    writeLookPack(
        arena / "female_default_body.tar",
        {{"female_default_body_body_00.png", bodyPicture({74, 130, 92}, {96, 64, 34}, true)}});
    // An item's picture replaces a layer's without changing its placement, so it must keep that
    // layer's canvas size and pivot. Mail and helmet do so by using the body's and the head's
    // sizes.
    writeLookPack(arena / "items/armour.tar", {{"armour_body_00.png", mailPicture()}});
    writeLookPack(arena / "items/helmet.tar", {{"helmet_head_00.png", helmetPicture()}});
    // The same drawing goes in under both weapon layers, so the item can be shown in either hand;
    // the shield does likewise.
    writeLookPack(arena / "items/sword.tar", {{"sword_weapon1_00.png", swordPicture()},
                                              {"sword_weapon2_00.png", swordPicture()}});
    writeLookPack(arena / "items/shield.tar", {{"shield_weapon1_00.png", shieldPicture()},
                                               {"shield_weapon2_00.png", shieldPicture()}});
}

} // namespace package
