// The controls tests' fixture on top of the toolkit fixture (package fonts,
// button skins): a view scale chosen by the test (1 and 1.25 draw one atlas
// pixel as 2 and 2.5 pixels), a white 8 × 8 picture in the texture cache
// ("static/data/gui/test/white.png", also an atlas frame of that name) and
// a flat white button skin with 5-pixel pieces under every button prefix, so
// borders are 10 pixels at scale 1.
#pragma once

#include "gui/toolkit/ToolkitTestSupport.h"

#include "app/thread/Dispatcher.h"
#include "platform/render/RasterImage.h"

namespace guitest {

class ControlsTest : public ToolkitTest {
protected:
    static constexpr char const* kWhite = "static/data/gui/test/white.png";

    void SetUp() override {
        ToolkitTest::SetUp();
        if (IsSkipped()) return;
        setViewScale(1);
        engine::RasterImage image;
        ASSERT_TRUE(image.initWithPixels(8, 8, 4, std::vector<std::uint8_t>(8 * 8 * 4, 255)));
        white_ = engine::TextureCache::shared().addImage(image, kWhite);
        ASSERT_TRUE(white_);
        addWhiteSkins();
    }

    // The atlas is made again 64 pixels wide, its pieces where they were and
    // white beyond them; white 5 × 5 pieces from there under every prefix.
    static void addWhiteSkins() {
        auto& frames = engine::SpriteFrameCache::shared();
        auto atlas = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
        ASSERT_TRUE(atlas);
        constexpr int kSide = 64;
        std::vector<std::uint8_t> pixels(kSide * kSide * 4, 255);
        for (int i = 1; i <= 9; ++i) {
            int const x0 = (i - 1) % 3 * 16, y0 = (2 - (i - 1) / 3) * 16;
            auto c = pieceColor(i);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    std::size_t const at = (std::size_t(y0 + y) * kSide + std::size_t(x0 + x)) * 4;
                    for (int k = 0; k < 3; ++k) pixels[at + k] = std::uint8_t(c[k]);
                }
        }
        engine::RasterImage image;
        ASSERT_TRUE(image.initWithPixels(kSide, kSide, 4, pixels));
        ASSERT_TRUE(atlas->initWithImage(image));
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        for (std::string const prefix :
             {"btn_light_green_shadow_h34_", "btn_light_yellow_shadow_h34_",
              "btn_light_red_shadow_h34_"})
            for (char const* s : suffix)
                frames.addSpriteFrame(engine::SpriteFrame::create(atlas, {50, 50, 5, 5}),
                                      "static/data/gui/tilesets/general/buttons/" + prefix + s);
    }

    // Runs what was posted to the main-thread dispatcher.
    static void drainTasks() { Morvik::Thread::Dispatcher::getInstance().update(); }

    std::shared_ptr<engine::Texture> white_;
};

} // namespace guitest
