// The root scene's start-up splash: a packaged JPEG drawn as a sprite that
// covers the whole window, above everything else.
#include "GLTestSupport.h"

#include "app/platform/MorvikPlatforms.h"
#include "shell/MainLayer.h"
#include "platform/base/FileUtils.h"
#include "support/TempDir.h"

#include <fstream>

namespace {

// Points the process-wide FileUtils at an empty temporary package for the length of one test. The
// old path is put back in TearDown, because the singleton outlives the fixture and the directory
// does not.
struct SplashTest : gltest::GLTest {
    void SetUp() override {
        gltest::GLTest::SetUp();
        savedPackage = engine::FileUtils::shared().getPackagePath();
        engine::FileUtils::shared().setPackagePath(package.str());
    }
    void TearDown() override {
        engine::FileUtils::shared().setPackagePath(savedPackage);
        gltest::GLTest::TearDown();
    }
    testing_support::TempDir package;
    std::string savedPackage;
};

} // namespace

TEST_F(SplashTest, PackagedPictureCoversTheScene) {
    // A 32 × 16 orange picture on a 64 × 64 window: scaled by max(2, 4) = 4.
    gltest::Bytes rgb;
    for (int i = 0; i < 32 * 16; ++i) rgb.insert(rgb.end(), {255, 128, 0});
    auto jpeg = gltest::encodeJpeg(32, 16, rgb);
    MorvikPlatforms::setSplashId(1); // picture index 0
    package.write("assets/static/data/login/screen0.jpg", std::string(jpeg.begin(), jpeg.end()));

    // Id and picture are both in place before the layer is made, since the splash child is
    // expected as soon as init returns.
    auto layer = MainLayer::scene();
    ASSERT_TRUE(layer->init());
    ASSERT_EQ(layer->getChildren().size(), 1u);
    auto const& splash = layer->getChildren().front();
    EXPECT_EQ(splash->getZOrder(), 10000);
    EXPECT_FLOAT_EQ(splash->getScale(), 4.0f);
    // The sprite sits at the window's centre. At scale 4 the picture is 128 × 64, so it fits the
    // height exactly and runs 32 pixels past each side.
    EXPECT_EQ(splash->getPosition(), (engine::Point{32, 32}));

    scene->addChild(layer);
    // JPEG is lossy, so the orange is compared with a tolerance of 8.
    auto f = frame();
    for (auto [x, y] : {std::pair{0, 0}, {63, 63}, {32, 32}, {0, 63}})
        EXPECT_TRUE(gltest::rgbIs(f, x, y, {255, 128, 0, 255}, 8)) << x << "," << y;

    layer->removeBack();
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(SplashTest, MissingPictureShowsNoSplash) {
    // Nothing is written to this test's package, so id 3 has no picture to load. The layer must
    // still initialise, just without a child.
    MorvikPlatforms::setSplashId(3);
    auto layer = MainLayer::scene();
    ASSERT_TRUE(layer->init());
    EXPECT_TRUE(layer->getChildren().empty());
}
