// The widget tests' fixture: the GL test scene (64 × 64), a view scale at
// which XY(2) is 1 (atlas pixels drawn one to one), a flat-coloured test
// atlas "static/data/atlas_gui.png" with the nine pieces "skin" + "BL.png" …
// "TR.png" (16 px each) and the body "static/data/gui/fight/tile2.png", and
// touches given in GL coordinates.
#pragma once

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "gl/GLTestSupport.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"

#include <array>
#include <string>

namespace guitest {

// Piece i (1 to 9) is drawn in this colour.
inline std::array<int, 3> pieceColor(int i) {
    return {20 * i + 40, 250 - 20 * i, (i * 67) % 256};
}

class GuiTest : public gltest::GLTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Built once for the whole test program, in GuiTestSupport.cpp.
    static void makeAtlas();
    // An opaque atlas whose texels differ from pixel to pixel in place of the
    // flat one (every texture and frame dropped first), its nine pieces
    // `prefix` + "BL.png" … "TR.png"; false when GL refuses it.
    static bool makeTexturedAtlas(std::string const& prefix);

    // XY(1) becomes `scale`. TearDown puts back the scale SetUp found, so
    // what a test chose does not reach the tests after it.
    static void setViewScale(float scale);

    // One touch at a GL point.
    static engine::TouchSet at(float x, float y, float pressure = 0) {
        return {std::make_shared<engine::Touch>(1, engine::Point{x, float(gltest::kFrame) - y},
                                                pressure)};
    }

    // Frames of `dt` seconds; a test that waits out minutes of a card's
    // life takes longer frames, every frame drawing the whole main GUI.
    void step(int frames = 1, float dt = 1.0f / 30) {
        for (int i = 0; i < frames; ++i) {
            director.mainLoop(dt);
            ++frameNo;
        }
    }

    int frameNo = 0;

private:
    float oldScale_ = 0;
};

// What a tree of widgets shows: each shown node's kind, place and size, a
// label's text, colour and opacity, a widget's hint and module name,
// children in any order; of a hidden one its kind alone (a hidden part
// keeps the place it last had), of a bare frame with nothing in it nothing.
// Two trees that show the same compare equal.
std::string lookOf(engine::Node const& node);

} // namespace guitest
