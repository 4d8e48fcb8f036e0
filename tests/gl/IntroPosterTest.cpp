// The intro's still picture: drawn under the scene over the whole window
// from the intro's start until it is stopped, also after its clock has run
// out, and nothing for a picture the package lacks.
#include "GLTestSupport.h"

#include "platform/base/FileUtils.h"
#include "platform/render/IntroPoster.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "support/TempDir.h"

namespace {

using gltest::Bytes;

constexpr gltest::Rgba kOrange{255, 128, 0, 255};

// The fixture points the shared file utilities at an empty temporary package, so a picture exists
// only where a test writes one, and puts the old path back afterwards.
struct IntroPosterTest : gltest::GLTest {
    void SetUp() override {
        gltest::GLTest::SetUp();
        // A skipped test leaves savedPackage empty, which TearDown takes as the sign that there is
        // no path to put back.
        if (IsSkipped()) return;
        savedPackage = engine::FileUtils::shared().getPackagePath();
        engine::FileUtils::shared().setPackagePath(package.str());
    }
    void TearDown() override {
        // The poster is a local of the test body and is gone by now, so the view's pointer to it
        // is cleared before the base teardown runs.
        engine::GLView::shared().setIntroSurface(nullptr);
        if (!savedPackage.empty()) engine::FileUtils::shared().setPackagePath(savedPackage);
        gltest::GLTest::TearDown();
    }
    testing_support::TempDir package;
    std::string savedPackage;
};

} // namespace

TEST_F(IntroPosterTest, CoversTheWindowUnderTheSceneWhileTheIntroIsShown) {
    // 32 × 16 orange on the 64 × 64 window: scaled by max(2, 4), cut at the
    // sides; a green square of the scene lies over it.
    Bytes rgba;
    for (int i = 0; i < 32 * 16; ++i) rgba.insert(rgba.end(), {255, 128, 0, 255});
    auto const png = gltest::encodePng(32, 16, 4, rgba);
    package.write("assets/static/data/login/intro.png", std::string(png.begin(), png.end()));
    engine::IntroPoster poster("static/data/login/intro.png");
    engine::GLView& view = engine::GLView::shared();
    view.setIntroSurface(&poster);

    Bytes green;
    for (int i = 0; i < 16; ++i) green.insert(green.end(), {0, 255, 0, 255});
    engine::RasterImage image;
    image.initWithImageData(green.data(), green.size(), engine::RasterImage::Format::RawData, 4, 4);
    auto square =
        engine::Sprite::createWithTexture(engine::TextureCache::shared().addImage(image, "green"));
    square->setPosition({48, 32});
    scene->addChild(square);

    // The surface is set but not yet played, so this frame shows that setting alone draws nothing.
    auto const before = frame();
    EXPECT_FALSE(gltest::rgbIs(before, 2, 2, kOrange, 8)) << "no intro yet";

    view.playIntro(false, true);
    auto const shown = frame();
    for (auto [x, y] : {std::pair{0, 0}, {63, 63}, {10, 32}, {0, 63}})
        EXPECT_TRUE(gltest::rgbIs(shown, x, y, kOrange, 8)) << x << "," << y;
    // The 4 × 4 square is centred on (48, 32) and covers 46 to 50 across, so this pixel is well
    // inside it.
    EXPECT_TRUE(gltest::rgbIs(shown, 48, 32, {0, 255, 0, 255}, 8)) << "the scene over it";

    // Playing and shown are two states: the first ends with the clock, the second only with
    // stopIntro.
    EXPECT_FALSE(view.isIntroPlaying()) << "the clock of a 0 s video ran out";
    EXPECT_TRUE(view.isIntroShown());
    EXPECT_TRUE(gltest::rgbIs(frame(), 10, 32, kOrange, 8)) << "the last picture stays";

    view.stopIntro();
    EXPECT_FALSE(view.isIntroShown());
    EXPECT_FALSE(gltest::rgbIs(frame(), 10, 32, kOrange, 8));
}

TEST_F(IntroPosterTest, APictureThePackageLacksShowsNothing) {
    engine::IntroPoster poster("static/data/login/intro.png");
    engine::GLView::shared().setIntroSurface(&poster);
    engine::GLView::shared().playIntro(false, true);
    auto const f = frame();
    // With tolerance 0, two distant pixels of one frame must be equal, so the test need not know
    // the clear colour itself.
    EXPECT_TRUE(gltest::rgbIs(f, 10, 32, gltest::pixel(f, 50, 50), 0)) << "one clear colour";
}
