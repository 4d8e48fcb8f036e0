// The GL set-up the toolkit benchmarks share: a 960 × 640 offscreen frame on
// this machine's GL (Mesa's software renderer here), the view scale of a
// 1136 × 704 design as the game sets it, then that frame as the design size,
// and a 48 × 48 skin atlas; and the tear-down that ends the director and
// drops the frames and textures. Called at the start and end of each
// benchmark, on its one (GL) thread.
#pragma once

#include "support/BenchView.h"
#include "app/platform/MorvikPlatforms.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/gl/GLContext.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GuiBench {

constexpr int kWidth = 960, kHeight = 640;

// A 48 × 48 atlas "static/data/atlas_gui.png" of nine 16 px pieces, filed
// as the frames "skinBL.png" … "skinTR.png" (the shape of the real atlas's
// skins: corners kept, edges and body repeated).
inline bool makeAtlas() {
    constexpr int kPiece = 16, kSide = 48;
    std::vector<std::uint8_t> pixels(kSide * kSide * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : (i * 13) % 251);
    engine::RasterImage image;
    if (!image.initWithPixels(kSide, kSide, 4, pixels)) return false;
    auto texture = engine::TextureCache::shared().addImage(image, "static/data/atlas_gui.png");
    if (!texture) return false;
    static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                          "R.png",  "TL.png", "T.png",  "TR.png"};
    for (int i = 1; i <= 9; ++i) {
        int const col = (i - 1) % 3, rowFromTop = 2 - (i - 1) / 3;
        engine::Rect const rect{float(col * kPiece), float(rowFromTop * kPiece), kPiece, kPiece};
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::SpriteFrame::create(texture, rect), std::string("skin") + suffix[i - 1]);
    }
    return true;
}

// The GL context and a view scale at which XY(2) is 1, so atlas pixels are
// drawn one to one (the view scale of a 1136 × 704 screen); false when no GL
// context can be made (the benchmark then skips).
inline bool setUp() {
    return bench_support::startBenchView(kWidth, kHeight) && makeAtlas();
}

inline void tearDown() {
    engine::Director::shared().end();
    engine::SpriteFrameCache::shared().removeSpriteFrames();
    engine::TextureCache::shared().removeAllTextures();
}

} // namespace GuiBench
