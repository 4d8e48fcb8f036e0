/*
 * Checks how the shared TextureCache keeps, drops and remakes textures, both by its list of keys
 * and by pixels drawn through sprites. A texture is added under a key from an image or PVR data,
 * and sprites hold the same Texture object as the cache. Entries therefore survive the loss of
 * their GL objects, and adding under the same key again fills the old object, so existing sprites
 * draw once more. Context loss is simulated and then restored in a fixed order: GL defaults first,
 * then releasing the old objects, then adding the pictures again.
 */
#include "GLTestSupport.h"

#include "platform/gl/ShaderCache.h"
#include "platform/render/PvrImage.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Sprite.h"

using engine::RasterImage;
using engine::Sprite;
using engine::TextureCache;
using gltest::Bytes;
using gltest::pixelIs;
using gltest::Rgba;

namespace {

// Makes a square image of one colour, side × side pixels of four bytes each.
RasterImage solid(Bytes px, int side = 4) {
    Bytes rgba;
    for (int i = 0; i < side * side; ++i) rgba.insert(rgba.end(), px.begin(), px.end());
    RasterImage image;
    image.initWithImageData(rgba.data(), rgba.size(), RasterImage::Format::RawData, side, side);
    return image;
}

struct TextureCacheTest : gltest::GLTest {
    // The cache is shared by the whole process, so tests that compare the full key list need it to
    // be empty when they start.
    TextureCache& cache = TextureCache::shared();
};

} // namespace

TEST_F(TextureCacheTest, PurgeKeepsAHeldTextureAndDropsAnUnheldOne) {
    auto held = cache.addImage(solid({1, 2, 3, 255}), "static/held.png");
    // The returned pointer is dropped, which leaves the cache as the only holder and makes this
    // entry the one to be purged.
    cache.addImage(solid({4, 5, 6, 255}), "static/unheld.png");
    // A lookup that finds nothing gives a null texture, from which a sprite can still be made. It
    // must not leave an entry either, as the key list below shows.
    auto sprite = Sprite::createWithTexture(cache.textureForKey("static/frame.png"));
    EXPECT_FALSE(sprite->getTexture()) << "looking up loads nothing";
    EXPECT_EQ(cache.getKeys(), (std::vector<std::string>{"static/held.png", "static/unheld.png"}));

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getKeys(), (std::vector<std::string>{"static/held.png"}));
    EXPECT_EQ(cache.textureForKey("static/held.png"), held);
    // Gives up the last reference outside the cache, so the same purge that kept this texture
    // before now drops it.
    held.reset();
    cache.removeUnusedTextures();
    EXPECT_TRUE(cache.getKeys().empty());
}

TEST_F(TextureCacheTest, AddingUnderAPresentKeyKeepsTheTexture) {
    auto first = cache.addImage(solid({255, 0, 0, 255}), "a");
    ASSERT_TRUE(first);
    GLuint name = first->getName();
    EXPECT_NE(name, 0u);
    // The first texture still has its GL object, so the green pixels are ignored: same pointer,
    // same GL name.
    EXPECT_EQ(cache.addImage(solid({0, 255, 0, 255}), "a"), first);
    EXPECT_EQ(first->getName(), name);
    EXPECT_FALSE(cache.addImage(RasterImage{}, "b")) << "no pixels, no texture";
    EXPECT_FALSE(cache.textureForKey("b"));

    cache.addImage(solid({0, 0, 255, 255}), "c");
    // Removal works by texture as well as by key, and in both cases leaves other entries alone.
    cache.removeTexture(first);
    EXPECT_EQ(cache.getKeys(), (std::vector<std::string>{"c"}));
    cache.removeTextureForKey("c");
    EXPECT_TRUE(cache.getKeys().empty());
}

TEST_F(TextureCacheTest, ReleasingGLObjectsKeepsTheEntriesAndReAddingRemakesInPlace) {
    auto texture = cache.addImage(solid({255, 0, 0, 255}), "static/a.png");
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setPosition({32, 32});
    scene->addChild(sprite);
    EXPECT_TRUE(pixelIs(frame(), 32, 32, {255, 0, 0, 255}));

    // Frees the GL objects but keeps the Texture objects and their keys. The sprite's pointer
    // stays valid and it draws nothing until the pixels come back.
    cache.releaseAllGLObjects();
    EXPECT_TRUE(texture->isLost());
    EXPECT_EQ(cache.getKeys(), (std::vector<std::string>{"static/a.png"}));
    EXPECT_TRUE(pixelIs(frame(), 32, 32, {0, 0, 0, 255}));

    // New pixels under the lost key: the sprite shows them.
    EXPECT_EQ(cache.addImage(solid({0, 0, 255, 255}), "static/a.png"), texture);
    // Unlike a live entry, a lost one takes the new pixels. The pointer is the same as before, so
    // the sprite turns blue without being touched.
    EXPECT_FALSE(texture->isLost());
    EXPECT_TRUE(pixelIs(frame(), 32, 32, {0, 0, 255, 255}));
}

TEST_F(TextureCacheTest, AfterAContextLossRestoringDrawsTheSamePixels) {
    RasterImage png = solid({255, 128, 0, 255});
    Bytes greenPvr(4 * 4 * 4, 0);
    // Sets the second and fourth byte of each pixel, which gives opaque green.
    for (std::size_t i = 1; i < greenPvr.size(); i += 4) greenPvr[i] = 255;
    for (std::size_t i = 3; i < greenPvr.size(); i += 4) greenPvr[i] = 255;
    Bytes pvr = gltest::cczOf(gltest::pvrV2(0x12 | 0x8000, 4, 4, greenPvr));

    auto a = cache.addImage(png, "static/a.png");
    auto b = cache.addPVRData("static/b.pvr.ccz", pvr.data(), pvr.size());
    ASSERT_TRUE(a && b);
    auto spriteA = Sprite::createWithTexture(a);
    auto spriteB = Sprite::createWithTexture(b);
    spriteA->setPosition({16, 16});
    spriteB->setPosition({48, 16});
    scene->addChild(spriteA);
    scene->addChild(spriteB);
    // Taken before the loss, to be compared byte for byte with the frame drawn after the restore.
    auto before = frame();
    EXPECT_TRUE(pixelIs(before, 16, 16, {255, 128, 0, 255}));
    EXPECT_TRUE(pixelIs(before, 48, 16, {0, 255, 0, 255}));

    unsigned generation = engine::GLContext::shared().getGeneration();
    ASSERT_TRUE(engine::GLContext::shared().simulateContextLoss());
    // The generation goes up by one with the loss, and textures made before it stop being usable
    // even before anyone releases them.
    EXPECT_EQ(engine::GLContext::shared().getGeneration(), generation + 1);
    EXPECT_FALSE(a->isUsable());
    // Nothing of the old context draws, and nothing breaks.
    EXPECT_TRUE(pixelIs(frame(), 16, 16, {0, 0, 0, 255}));

    // The restore, as the client runs it after a second native init.
    director.restoreGLDefaults();
    // Marks both textures lost, so that adding them below remakes them in place. The sprites are
    // never recreated and depend on getting the same objects back.
    cache.releaseAllGLObjects();
    EXPECT_TRUE(a->isLost());
    EXPECT_TRUE(b->isLost());
    EXPECT_EQ(cache.getKeys(), (std::vector<std::string>{"static/a.png", "static/b.pvr.ccz"}));
    EXPECT_EQ(cache.addImage(png, "static/a.png"), a);
    EXPECT_EQ(cache.addPVRData("static/b.pvr.ccz", pvr.data(), pvr.size()), b);

    auto after = frame();
    // Compares the whole frame, so a change in blending or position would show as well as a wrong
    // colour.
    EXPECT_EQ(after.rgba, before.rgba);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureCacheTest, ATextureOfADeadContextNeverDeletesANewOne) {
    // Made outside the cache, so this pointer is the only owner and the reset below destroys the
    // texture at a chosen moment.
    auto old = std::make_shared<engine::Texture>();
    old->initWithImage(solid({255, 0, 0, 255}));
    ASSERT_NE(old->getName(), 0u);
    ASSERT_TRUE(engine::GLContext::shared().simulateContextLoss());
    director.restoreGLDefaults();

    // The new context hands out names afresh, likely the same one.
    auto fresh = cache.addImage(solid({0, 255, 0, 255}), "fresh");
    // The destructor runs under the new context with a GL name from the old one. If it deleted by
    // name alone, it could take away the fresh texture's object.
    old.reset();
    EXPECT_TRUE(fresh->isUsable());
    auto sprite = Sprite::createWithTexture(fresh);
    sprite->setPosition({32, 32});
    scene->addChild(sprite);
    // Drawing proves that the GL object is really there; isUsable alone could not tell.
    EXPECT_TRUE(pixelIs(frame(), 32, 32, {0, 255, 0, 255}));
}

namespace {

// The state cache skips a binding a unit already has: a texture that takes
// new pixels or parameters while another unit is active must still reach
// its own GL object, not the one bound on the active unit.
TEST_F(TextureCacheTest, ATextureTakesItsPixelsAndParametersWhateverUnitIsActive) {
    auto a = cache.addImage(solid({255, 0, 0, 255}), "static/a.png");
    auto b = cache.addImage(solid({0, 255, 0, 255}), "static/b.png");
    ASSERT_TRUE(a && b);
    a->bind(0);
    // Leaves unit 3 active with b on it, while a stays bound to unit 0.
    b->bind(3);
    ASSERT_EQ(engine::GLState::getActiveTexture(), 3);
    // Unit 0 already has a, so a skipped bind that also left unit 3 active would send the
    // parameter, and the pixels after it, to b.
    a->setRepeat(true);
    ASSERT_TRUE(a->initWithImage(solid({0, 0, 255, 255})));

    // Asks GL itself for the wrap mode, with direct calls that the state cache does not see. Its
    // record of bindings is out of date afterwards, hence the invalidate before anything is drawn.
    auto wrapOf = [](GLuint name) {
        GLint wrap = 0;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, name);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
        return wrap;
    };
    EXPECT_EQ(wrapOf(a->getName()), GL_REPEAT);
    // b must still clamp: had the repeat mode gone to the active unit, it would show up here.
    EXPECT_EQ(wrapOf(b->getName()), GL_CLAMP_TO_EDGE);
    engine::GLState::invalidate(); // after the direct calls

    // Named after a's first colour, but a has held blue pixels since the second initWithImage, and
    // blue is what the check expects.
    auto red = Sprite::createWithTexture(a);
    red->setPosition({20, 20});
    scene->addChild(red);
    auto green = Sprite::createWithTexture(b);
    green->setPosition({44, 44});
    scene->addChild(green);
    auto const shot = frame();
    EXPECT_TRUE(pixelIs(shot, 20, 20, {0, 0, 255, 255})) << "the new pixels are a's";
    EXPECT_TRUE(pixelIs(shot, 44, 44, {0, 255, 0, 255})) << "b keeps its own";
}

} // namespace
