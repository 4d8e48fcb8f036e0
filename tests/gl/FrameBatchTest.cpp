// Sprite frames from a frame list, sprites shown from frames, corner
// colours, named shaders and batches, probed in real GL pixels.
#include "GLTestSupport.h"

#include "platform/gl/ShaderCache.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/SpriteFrameCache.h"

#include <cmath>

using engine::PropertyDict;
using engine::Sprite;
using engine::SpriteBatch;
using engine::SpriteFrameCache;
using gltest::Bytes;
using gltest::kBlack;
using gltest::kBlue;
using gltest::kGreen;
using gltest::kRed;
using gltest::pixelIs;
using gltest::Rgba;

namespace {

// 16 × 16 atlas, image rows top first: top left red, top right green, bottom
// left blue, bottom right white.
std::shared_ptr<engine::Texture> atlas() {
    Bytes rgba;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            Bytes px = y < 8 ? (x < 8 ? Bytes{255, 0, 0, 255} : Bytes{0, 255, 0, 255})
                             : (x < 8 ? Bytes{0, 0, 255, 255} : Bytes{255, 255, 255, 255});
            rgba.insert(rgba.end(), px.begin(), px.end());
        }
    engine::RasterImage image;
    image.initWithImageData(rgba.data(), rgba.size(), engine::RasterImage::Format::RawData, 16, 16);
    auto texture = engine::TextureCache::shared().addImage(image, "static/atlas.png");
    texture->setAliasTexParameters();
    return texture;
}

std::shared_ptr<PropertyDict> frameDict(std::map<std::string, std::string> texts) {
    auto d = std::make_shared<PropertyDict>();
    d->texts = std::move(texts);
    return d;
}

PropertyDict frameList(std::map<std::string, std::shared_ptr<PropertyDict>> frames) {
    PropertyDict list;
    auto all = std::make_shared<PropertyDict>();
    all->dicts = std::move(frames);
    list.dicts["frames"] = all;
    return list;
}

struct FrameBatchTest : gltest::GLTest {
    void SetUp() override {
        gltest::GLTest::SetUp();
        if (IsSkipped()) return;
        texture = atlas();
        PropertyDict list = frameList({
            {"red.png",
             frameDict({{"frame", "{{0,0},{8,8}}"}, {"offset", "{0,0}"}, {"sourceSize", "{8,8}"}})},
            {"green.png", frameDict({{"frame", "{{8,0},{8,8}}"},
                                     {"rotated", "0"},
                                     {"sourceSize", "{8,8}"},
                                     {"aliases", "grass"}})},
            // 4 × 4 of green, trimmed out of a 12 × 12 picture, 2 right and 2 down.
            {"trimmed.png", frameDict({{"textureRect", "{{8,0},{4,4}}"},
                                       {"spriteOffset", "{2,-2}"},
                                       {"spriteSourceSize", "{12,12}"}})},
            {"plain.png", frameDict({{"x", "0"}, {"y", "8"}, {"width", "8"}, {"height", "8"}})},
        });
        ASSERT_EQ(SpriteFrameCache::shared().addSpriteFramesWithDictionary(list, texture), 4);
    }
    void TearDown() override {
        SpriteFrameCache::shared().removeSpriteFrames();
        gltest::GLTest::TearDown();
    }
    std::shared_ptr<Sprite> cornerSprite(std::string const& frame, engine::Point at) {
        auto sprite = Sprite::createWithSpriteFrameName(frame);
        EXPECT_TRUE(sprite);
        if (!sprite) return Sprite::create();
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(at);
        return sprite;
    }
    std::shared_ptr<engine::Texture> texture;
};

} // namespace

TEST_F(FrameBatchTest, AFrameFromTheAtlasDrawsItsRectangle) {
    scene->addChild(cornerSprite("green.png", {0, 0}));
    scene->addChild(cornerSprite("plain.png", {20, 0}));
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 0, 0, kGreen));
    EXPECT_TRUE(pixelIs(f, 7, 7, kGreen));
    EXPECT_TRUE(pixelIs(f, 8, 3, kBlack));
    EXPECT_TRUE(pixelIs(f, 3, 8, kBlack));
    EXPECT_TRUE(pixelIs(f, 23, 3, kBlue));
    // By alias too.
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("grass"),
              SpriteFrameCache::shared().spriteFrameByName("green.png"));
}

TEST_F(FrameBatchTest, ATrimmedFrameKeepsItsUntrimmedSizeAndPlacesThePictureByItsOffset) {
    auto sprite = cornerSprite("trimmed.png", {0, 0});
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{12, 12}));
    scene->addChild(sprite);
    auto f = frame();
    // (12 − 4) / 2 + 2 = 6 across, (12 − 4) / 2 − 2 = 2 up.
    EXPECT_TRUE(pixelIs(f, 6, 2, kGreen));
    EXPECT_TRUE(pixelIs(f, 9, 5, kGreen));
    EXPECT_TRUE(pixelIs(f, 5, 2, kBlack));
    EXPECT_TRUE(pixelIs(f, 6, 1, kBlack));
    EXPECT_TRUE(pixelIs(f, 10, 5, kBlack));
    EXPECT_TRUE(pixelIs(f, 9, 6, kBlack));
}

TEST_F(FrameBatchTest, FramesOutsideTheTextureOrWithBadNumbersAreLeftOut) {
    struct Case {
        char const* key;
        char const* value;
    } const bad[] = {
        {"frame", "{{12,0},{8,8}}"},     // past the right edge
        {"frame", "{{0,12},{8,8}}"},     // past the bottom
        {"frame", "{{-1,0},{4,4}}"},     // before the left edge
        {"frame", "{{0,0},{0,4}}"},      // empty
        {"frame", "{{0,0},{1e-300,4}}"}, // empty once stored in single precision
        {"frame", "{{0,0},{nan,4}}"},    // not a number
        {"frame", "{{0,0},{1e30,4}}"},   // out of range
        {"frame", "{{0,0},{4}}"},        // too few numbers
        {"frame", "{{0,0},{4,4},{4}}"},  // too many
        {"frame", "{{0,0},{4x,4}}"},     // garbage
        {"textureRect", "{{0,0},{17,1}}"},
    };
    for (Case const& c : bad) {
        SCOPED_TRACE(c.value);
        PropertyDict list = frameList({{"bad.png", frameDict({{c.key, c.value}})}});
        EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithDictionary(list, texture), 0);
        EXPECT_FALSE(SpriteFrameCache::shared().spriteFrameByName("bad.png"));
    }
    // A rotated frame lies across: 4 wide and 12 high on the texture fits
    // only as 12 × 4 turned.
    PropertyDict turned =
        frameList({{"turned.png", frameDict({{"frame", "{{0,0},{12,4}}"}, {"rotated", "1"}})},
                   {"tooTall.png", frameDict({{"frame", "{{0,0},{17,4}}"}, {"rotated", "1"}})}});
    EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithDictionary(turned, texture), 1);
    auto frameOf = SpriteFrameCache::shared().spriteFrameByName("turned.png");
    ASSERT_TRUE(frameOf);
    EXPECT_EQ(frameOf->getRect(), (engine::Rect{0, 0, 4, 12}));
    EXPECT_EQ(Sprite::createWithSpriteFrame(frameOf)->getContentSize(), (engine::Size{12, 4}));
    EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithDictionary(turned, nullptr), 0);
}

TEST(SpriteFrameListTest, TheTextureFileIsAPlainNameInTheListsFolder) {
    auto listWith = [](char const* name) {
        PropertyDict list;
        auto meta = std::make_shared<PropertyDict>();
        if (name) meta->texts["textureFileName"] = name;
        list.dicts["metadata"] = meta;
        return list;
    };
    struct Case {
        char const* name;
        char const* key;
    } const cases[] = {
        {"atlas_gui.png", "static/data/atlas_gui.png"},
        {nullptr, "static/data/atlas_gui.plist"},
        {"", "static/data/atlas_gui.plist"},
        {"../secret.png", ""},
        {"sub/atlas.png", ""},
        {"/etc/passwd", ""},
        {"..", ""},
        {"a\\b.png", ""},
        {"a\nb.png", ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(none)");
        EXPECT_EQ(SpriteFrameCache::textureKeyFor(listWith(c.name), "static/data/atlas_gui.plist"),
                  c.key);
    }
    EXPECT_EQ(SpriteFrameCache::textureKeyFor(listWith("a.png"), "atlas.plist"), "a.png");
}

TEST(SpriteFrameListTest, TheVideoOffsetIsTwoNumbersSeparatedByASemicolon) {
    auto listWith = [](char const* offset) {
        PropertyDict list;
        auto meta = std::make_shared<PropertyDict>();
        meta->texts["offset"] = offset;
        list.dicts["metadata"] = meta;
        return list;
    };
    engine::Point p{9, 9};
    EXPECT_TRUE(SpriteFrameCache::metadataOffset(listWith("3.5;-4"), p));
    EXPECT_EQ(p, (engine::Point{3.5f, -4}));
    for (char const* bad : {"3", "3;", "a;b", "1;2;3", "inf;1", ""}) {
        engine::Point q{9, 9};
        EXPECT_FALSE(SpriteFrameCache::metadataOffset(listWith(bad), q)) << bad;
        EXPECT_EQ(q, (engine::Point{9, 9}));
    }
    engine::Point q;
    EXPECT_FALSE(SpriteFrameCache::metadataOffset(PropertyDict{}, q));
}

TEST_F(FrameBatchTest, CornerColoursShadeTheQuadUntilTheNextColour) {
    // The atlas's white quarter.
    auto sprite = Sprite::createWithTexture(texture, {8, 8, 8, 8});
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(4); // 32 × 32
    sprite->setCornerColor(Sprite::kBottomLeft, {255, 0, 0, 255});
    sprite->setCornerColor(Sprite::kBottomRight, {0, 255, 0, 255});
    sprite->setCornerColor(Sprite::kTopRight, {0, 0, 255, 255});
    sprite->setCornerColor(Sprite::kTopLeft, {255, 255, 255, 255});
    scene->addChild(sprite);
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 0, 0, kRed, 12));
    EXPECT_TRUE(pixelIs(f, 31, 0, kGreen, 12));
    EXPECT_TRUE(pixelIs(f, 31, 31, kBlue, 12));
    EXPECT_TRUE(pixelIs(f, 0, 31, {255, 255, 255, 255}, 12));
    sprite->setColor({255, 255, 255});
    EXPECT_TRUE(pixelIs(frame(), 0, 0, {255, 255, 255, 255}));
}

TEST_F(FrameBatchTest, ANamedShaderDrawsWithItsUniforms) {
    auto program = engine::ShaderCache::shared().addProgram("flat_test", R"(
attribute vec4 vPosition;
uniform mat4 uMVPMatrix;
void main() { gl_Position = uMVPMatrix * vPosition; }
)",
                                                            R"(
precision mediump float;
uniform vec4 uFlat;
void main() { gl_FragColor = uFlat; }
)");
    ASSERT_TRUE(program);
    auto sprite = cornerSprite("red.png", {0, 0});
    sprite->setShaderName("flat_test");
    engine::ShaderUniform flat;
    flat.kind = 3;
    flat.values[0] = 0;
    flat.values[1] = 0;
    flat.values[2] = 1;
    flat.values[3] = 1;
    sprite->setShaderUniforms({{"uFlat", flat}, {"uMissing", flat}});
    scene->addChild(sprite);
    EXPECT_TRUE(pixelIs(frame(), 3, 3, kBlue));
    // A name that does not build falls back to the sprite program.
    sprite->setShaderName("no_such_shader");
    EXPECT_TRUE(pixelIs(frame(), 3, 3, kRed));
    engine::ShaderCache::shared().clear();
}

TEST_F(FrameBatchTest, AQuadInsertedAtZeroDrawsUnderTheOthers) {
    auto batch = SpriteBatch::createWithTexture(texture, 1);
    scene->addChild(batch);
    // Red at (0, 0) and green at (4, 0) overlap on x 4..7.
    auto red = cornerSprite("red.png", {0, 0});
    auto green = cornerSprite("green.png", {4, 0});
    EXPECT_TRUE(batch->insertQuadFromSprite(green.get(), -1));
    EXPECT_TRUE(batch->insertQuadFromSprite(red.get(), 0));
    EXPECT_EQ(batch->getQuadCount(), 2u);
    EXPECT_GE(batch->getCapacity(), 2u);
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 2, 2, kRed));
    EXPECT_TRUE(pixelIs(f, 5, 2, kGreen));
    EXPECT_TRUE(pixelIs(f, 10, 2, kGreen));

    batch->removeAllQuads();
    EXPECT_TRUE(batch->insertQuadFromSprite(green.get(), -1));
    EXPECT_TRUE(batch->insertQuadFromSprite(red.get(), -1));
    EXPECT_TRUE(pixelIs(frame(), 5, 2, kRed));

    // Another texture, no sprite, an index below −1: nothing goes in.
    gltest::Bytes white(4 * 4 * 4, 255);
    engine::RasterImage image;
    image.initWithImageData(white.data(), white.size(), engine::RasterImage::Format::RawData, 4, 4);
    auto other = Sprite::createWithTexture(engine::TextureCache::shared().addImage(image, "w"));
    EXPECT_FALSE(batch->insertQuadFromSprite(other.get(), -1));
    EXPECT_FALSE(batch->insertQuadFromSprite(nullptr, -1));
    EXPECT_FALSE(batch->insertQuadFromSprite(red.get(), -2));
    EXPECT_FALSE(SpriteBatch().insertQuadFromSprite(red.get(), -1));
    EXPECT_EQ(batch->getQuadCount(), 2u);
}

TEST_F(FrameBatchTest, BatchColourScalesByOpacityOnPremultipliedDataUnlessKept) {
    gltest::Bytes white(4 * 4 * 4, 255);
    gltest::Bytes file =
        gltest::pvrV3(gltest::chars4("rgba"), gltest::bits4(8, 8, 8, 8), 0x02, 4, 4, white);
    auto premultiplied =
        engine::TextureCache::shared().addPVRData("white.pvr", file.data(), file.size());
    ASSERT_TRUE(premultiplied && premultiplied->hasPremultipliedAlpha());
    struct Case {
        std::shared_ptr<engine::Texture> texture;
        bool keep;
        Rgba rgba;
    } const cases[] = {
        {premultiplied, false, {128, 64, 0, 128}},
        {premultiplied, true, {255, 128, 0, 128}},
        {texture, false, {255, 128, 0, 128}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.keep);
        auto batch = SpriteBatch::createWithTexture(c.texture);
        EXPECT_EQ(batch->getBlendFunc(), c.texture->hasPremultipliedAlpha()
                                             ? engine::kBlendPremultiplied
                                             : engine::kBlendAlpha);
        auto sprite = Sprite::createWithTexture(c.texture);
        ASSERT_TRUE(batch->insertQuadFromSprite(sprite.get()));
        batch->updateColor({255, 128, 0}, 128, c.keep);
        auto const& v = batch->getQuads()[0].tr;
        EXPECT_EQ((Rgba{v.rgba[0], v.rgba[1], v.rgba[2], v.rgba[3]}), c.rgba);
    }
}

TEST_F(FrameBatchTest, QuadsLieInTheBatchSpaceThroughTheSpritesTransform) {
    auto batch = SpriteBatch::createWithTexture(texture);
    batch->setPosition({32, 32});
    scene->addChild(batch);
    auto sprite = cornerSprite("green.png", {0, 0});
    sprite->setScaleX(2); // 16 × 8
    ASSERT_TRUE(batch->insertQuadFromSprite(sprite.get()));
    sprite.reset(); // the quad stays
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 32, 32, kGreen));
    EXPECT_TRUE(pixelIs(f, 47, 39, kGreen));
    EXPECT_TRUE(pixelIs(f, 48, 35, kBlack));
    EXPECT_TRUE(pixelIs(f, 31, 35, kBlack));
}

TEST_F(FrameBatchTest, QuadsEditedAfterADrawReachTheNextOne) {
    auto batch = SpriteBatch::createWithTexture(texture, 2);
    scene->addChild(batch);
    auto red = cornerSprite("red.png", {0, 0});
    auto green = cornerSprite("green.png", {16, 0});
    ASSERT_TRUE(batch->insertQuadFromSprite(red.get()));
    ASSERT_TRUE(batch->insertQuadFromSprite(green.get()));
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 2, 2, kRed));
    EXPECT_TRUE(pixelIs(f, 18, 2, kGreen));

    batch->moveQuads(1, 8, 0);
    f = frame();
    EXPECT_TRUE(pixelIs(f, 18, 2, kBlack)) << "moved away";
    EXPECT_TRUE(pixelIs(f, 26, 2, kGreen));

    batch->updateColor({0, 0, 0}, 255, false, 0, 1);
    f = frame();
    EXPECT_TRUE(pixelIs(f, 2, 2, kBlack)) << "the first quad's colour";
    EXPECT_TRUE(pixelIs(f, 26, 2, kGreen));

    // Past what the batch held when last drawn: its quads are taken anew.
    for (int i = 0; i < 40; ++i) {
        auto more = cornerSprite("red.png", {float(i % 8) * 8, 16 + float(i / 8) * 8});
        ASSERT_TRUE(batch->insertQuadFromSprite(more.get(), i == 39 ? 0 : -1));
    }
    f = frame();
    EXPECT_TRUE(pixelIs(f, 2, 2, kBlack)) << "the first quad moved up one";
    EXPECT_TRUE(pixelIs(f, 26, 2, kGreen));
    EXPECT_TRUE(pixelIs(f, 2, 18, kRed));
    EXPECT_TRUE(pixelIs(f, 58, 50, kRed)) << "the last, put in under the others";

    // Made anew for draws running (a skin re-laid out each frame), then left
    // as it is, then edited.
    for (float x : {32.0f, 40.0f}) {
        batch->removeAllQuads();
        auto one = cornerSprite("green.png", {x, 0});
        ASSERT_TRUE(batch->insertQuadFromSprite(one.get()));
        f = frame();
        EXPECT_TRUE(pixelIs(f, int(x) + 2, 2, kGreen)) << x;
        EXPECT_TRUE(pixelIs(f, 26, 2, kBlack)) << x;
    }
    f = frame();
    EXPECT_TRUE(pixelIs(f, 42, 2, kGreen)) << "left as it is";
    EXPECT_TRUE(pixelIs(f, 2, 18, kBlack));
    batch->moveQuads(0, 8, 0);
    f = frame();
    EXPECT_TRUE(pixelIs(f, 50, 2, kGreen));
    EXPECT_TRUE(pixelIs(f, 42, 2, kBlack));
}
