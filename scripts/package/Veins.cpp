/*
 * Paints a boulder in three states of ore and packs the pictures into one Flash movie. Each state
 * takes the same steps: its picture becomes a bitmap, then a shape filled with it, then a sprite
 * whose id is kept for the labelled frames built afterwards. Ids come from one rising counter, and
 * each definition is written before anything that places it.
 */
#include "Veins.h"
#include "Pack.h"
#include "Paint.h"

#include "support/SwfWriter.h"

#include <string>
#include <vector>

namespace package {

namespace {

constexpr int kWidth = 132, kHeight = 96;

// A boulder seen from the side, its flat base along the bottom, with
// `specks` of the ore's share of its face showing ore (0 none) and a gem
// when `gem`.
Canvas boulder(float specks, bool gem) {
    return painted(kWidth, kHeight, [&](float u, float v) {
        float const bottom = float(kHeight) / float(kWidth);
        // The smallest of three ellipse distances joins them into one outline, negative inside.
        // The max below cuts it flat just above the bottom edge, at v = 96 / 132 - 0.02, about
        // 0.71.
        float const rock = std::min({std::hypot(u / 0.92f, (v - 0.22f) / 0.5f) - 1,
                                     std::hypot((u + 0.35f) / 0.45f, (v - 0.05f) / 0.5f) - 1,
                                     std::hypot((u - 0.4f) / 0.4f, (v - 0.2f) / 0.42f) - 1}) *
                           0.4f;
        Ink ink = shaded({118, 112, 104}, u, v, std::max(rock, v - bottom + 0.02f));
        float const grain = noise(u * 7 + 3, v * 7 + 3, 91);
        ink.colour = scaled(ink.colour, 0.85f + 0.3f * grain);
        float const ore = noise(u * 11 + 1, v * 11 + 1, 93);
        // Specks keep off the rim and brighten from their threshold up: with specks at 0.32 the
        // ore starts at 0.68, and a noise of 0.84 gives (0.84 - 1 + 0.32) / 0.32 = 0.5, halfway
        // between the two colours.
        if (rock < -0.04f && ore > 1 - specks)
            ink.colour = mix({200, 110, 40}, {250, 190, 80}, (ore - 1 + specks) / specks);
        if (gem) {
            float const d = std::abs(u - 0.18f) * 1.1f + std::abs(v + 0.05f) - 0.16f;
            if (d < 0) ink.colour = scaled({170, 80, 230}, u > 0.18f ? 1.25f : 0.8f);
        }
        return ink;
    });
}

} // namespace

void writeVeins(std::filesystem::path const& data) {
    using namespace swftest;
    struct State {
        char const* label;
        float specks;
        bool gem;
    };
    State const states[] = {{"empty", 0, false}, {"grow", 0.12f, false}, {"ready", 0.32f, true}};
    Bytes tags;
    int next = 1;
    std::vector<int> pictures;
    for (State const& state : states) {
        Canvas const c = boulder(state.specks, state.gem);
        int const bitmap = next++, shapeId = next++;
        append(tags, lossless(bitmap, c.w, c.h, premultipliedArgb(c), true));
        // Twenty twips make a pixel, so the shape runs from -1320 to 1320 across and from -1920 to
        // 0 down, which puts the middle of its base on the origin.
        int const w = c.w * 20, h = c.h * 20;
        ShapeBuilder shape;
        int const fill = shape.addBitmapFill(bitmap, matrix(20, 0, 0, 20, -w / 2, -h), true);
        shape.rectangle(-w / 2, -h, w / 2, 0, fill);
        append(tags, shape.build(shapeId, -w / 2, w / 2, -h, 0));
        pictures.push_back(next);
        append(tags, defineSprite(next++, {placeAt(1, shapeId)}));
    }
    // A frame a label, its two children put in place of the frame before's.
    std::vector<Bytes> frames;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Bytes frame = frameLabel(states[i].label);
        if (i > 0) {
            append(frame, removeObject2(1));
            append(frame, removeObject2(2));
        }
        append(frame, placeAt(1, pictures[i], {}, "obj"));
        append(frame, placeAt(2, pictures[i], {}, "selector"));
        frames.push_back(frame);
    }
    int const object = next++;
    append(tags, defineSprite(object, frames));
    append(tags, exportAssets({{object, "object"}}));
    Bytes const bytes = movie(tags, 'F', kWidth, kHeight);
    writeFile(data / "areas/vein.swf", std::string(bytes.begin(), bytes.end()));
}

} // namespace package
