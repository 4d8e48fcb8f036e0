#include "gui/GuiTestSupport.h"

#include <cstdint>
#include <vector>

namespace guitest {

void GuiTest::SetUp() {
    gltest::GLTest::SetUp();
    if (IsSkipped()) return;
    oldScale_ = XY(1);
    // XY(2) becomes 1.
    setViewScale(0.5f);
    makeAtlas();
}

void GuiTest::TearDown() {
    engine::SpriteFrameCache::shared().removeSpriteFrames();
    if (oldScale_ > 0) setViewScale(oldScale_);
    gltest::GLTest::TearDown();
}

void GuiTest::setViewScale(float scale) {
    // The scale is the window's share of the 2272 × 1408 reference screen.
    auto& view = engine::GLView::shared();
    view.setDesignSize({2272 * scale, 1408 * scale});
    MorvikPlatforms::initViewScale();
    view.setDesignSize({gltest::kFrame, gltest::kFrame});
}

void GuiTest::makeAtlas() {
    constexpr int kPiece = 16, kSide = 48;
    std::vector<std::uint8_t> pixels(kSide * kSide * 4, 255);
    auto rectOf = [](int i) {
        int const col = (i - 1) % 3, rowFromTop = 2 - (i - 1) / 3;
        return engine::Rect{float(col * kPiece), float(rowFromTop * kPiece), kPiece, kPiece};
    };
    for (int i = 1; i <= 9; ++i) {
        engine::Rect const r = rectOf(i);
        auto c = pieceColor(i);
        for (int y = 0; y < kPiece; ++y)
            for (int x = 0; x < kPiece; ++x) {
                std::size_t const at =
                    ((std::size_t(r.origin.y) + y) * kSide + std::size_t(r.origin.x) + x) * 4;
                pixels[at] = std::uint8_t(c[0]);
                pixels[at + 1] = std::uint8_t(c[1]);
                pixels[at + 2] = std::uint8_t(c[2]);
            }
    }
    engine::RasterImage image;
    ASSERT_TRUE(image.initWithPixels(kSide, kSide, 4, pixels));
    auto texture = engine::TextureCache::shared().addImage(image, "static/data/atlas_gui.png");
    ASSERT_TRUE(texture);
    static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                          "R.png",  "TL.png", "T.png",  "TR.png"};
    auto& frames = engine::SpriteFrameCache::shared();
    for (int i = 1; i <= 9; ++i)
        frames.addSpriteFrame(engine::SpriteFrame::create(texture, rectOf(i)),
                              std::string("skin") + suffix[i - 1]);
    frames.addSpriteFrame(engine::SpriteFrame::create(texture, rectOf(5)),
                          "static/data/gui/fight/tile2.png");
}

} // namespace guitest
