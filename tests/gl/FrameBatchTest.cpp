// Sprite frames from a frame list, sprites shown from frames, corner
// colours, named shaders and batches (and their quads merged into repeating
// ones), probed in real GL pixels.
#include "GLTestSupport.h"

#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/ShaderCache.h"
#include "platform/render/RasterImage.h"
#include "platform/render/RepeatQuads.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    // Rows are appended from the top of the picture, so a frame's y counts downwards while the
    // probed pixels count upwards from the bottom. The frame at y 8 is therefore the lower, blue
    // quarter.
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
    // Without filtering a probe at the very edge of a piece gives its pure colour; filtering could
    // mix in the neighbouring quarter of the atlas.
    texture->setAliasTexParameters();
    return texture;
}

// Numbers are given as text, so the tests also cover how the frame cache parses them.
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
        // The frames are described in three ways: a "frame" rectangle, a "textureRect" with sprite
        // offsets, and plain x, y, width and height. All of them have to be understood.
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
        // The result counts frames and not names: "grass" is a second name of green.png and does
        // not make it five.
        ASSERT_EQ(SpriteFrameCache::shared().addSpriteFramesWithDictionary(list, texture), 4);
    }
    void TearDown() override {
        // The frame cache is shared, so frames left in it would be found by name in later tests.
        // They go before the base takes its own setup down.
        SpriteFrameCache::shared().removeSpriteFrames();
        gltest::GLTest::TearDown();
    }
    std::shared_ptr<Sprite> cornerSprite(std::string const& frame, engine::Point at) {
        auto sprite = Sprite::createWithSpriteFrameName(frame);
        EXPECT_TRUE(sprite);
        // A gtest ASSERT cannot be used in a function that returns a value, so a missing frame is
        // recorded as a failure and an empty sprite keeps the caller from using null.
        if (!sprite) return Sprite::create();
        // With the anchor at the bottom left corner the position is the sprite's lowest, leftmost
        // pixel, so the probes can be worked out directly.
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
    // An 8 × 8 piece at the origin covers pixels 0 to 7, so 7 is still green and 8 is background
    // on either axis.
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
    // The size is that of the whole picture before trimming, so layout does not depend on how much
    // of it was cut away.
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{12, 12}));
    scene->addChild(sprite);
    auto f = frame();
    // (12 − 4) / 2 + 2 = 6 across, (12 − 4) / 2 − 2 = 2 up.
    EXPECT_TRUE(pixelIs(f, 6, 2, kGreen));
    // The 4 × 4 picture covers x 6 to 9 and y 2 to 5. The two green probes are its opposite
    // corners, and the four black ones lie one pixel outside each side.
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
        // Each bad rectangle gets a list of its own, so a count of 0 can only come from that
        // frame. The atlas is 16 × 16: a start of 12 and a width of 8 would reach 20.
        PropertyDict list = frameList({{"bad.png", frameDict({{c.key, c.value}})}});
        EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithDictionary(list, texture), 0);
        EXPECT_FALSE(SpriteFrameCache::shared().spriteFrameByName("bad.png"));
    }
    // A rotated frame lies across: 4 wide and 12 high on the texture fits
    // only as 12 × 4 turned.
    PropertyDict turned =
        frameList({{"turned.png", frameDict({{"frame", "{{0,0},{12,4}}"}, {"rotated", "1"}})},
                   {"tooTall.png", frameDict({{"frame", "{{0,0},{17,4}}"}, {"rotated", "1"}})}});
    // Turned, 12 × 4 takes 4 across and 12 down and fits, while 17 × 4 would need 17 down. The
    // count of 1 also shows that one bad frame does not spoil the rest of its list.
    EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithDictionary(turned, texture), 1);
    auto frameOf = SpriteFrameCache::shared().spriteFrameByName("turned.png");
    ASSERT_TRUE(frameOf);
    // The rectangle on the texture has its sides swapped, while the sprite made from it keeps the
    // upright 12 × 4.
    EXPECT_EQ(frameOf->getRect(), (engine::Rect{0, 0, 4, 12}));
    EXPECT_EQ(Sprite::createWithSpriteFrame(frameOf)->getContentSize(), (engine::Size{12, 4}));
    EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithDictionary(turned, nullptr), 0);
}

TEST(SpriteFrameListTest, TheTextureFileIsAPlainNameInTheListsFolder) {
    auto listWith = [](char const* name) {
        PropertyDict list;
        auto meta = std::make_shared<PropertyDict>();
        // A null name leaves the key out altogether, which is a different case from a key that is
        // present without text.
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
        // A plain name is joined to the list's folder and a missing one gives the list's own path.
        // A name with a separator, a step upwards or a line break gives no key at all instead of
        // falling back.
        EXPECT_EQ(SpriteFrameCache::textureKeyFor(listWith(c.name), "static/data/atlas_gui.plist"),
                  c.key);
    }
    // A list path without a folder gives the bare name, with no slash put in front.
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
    // The point starts with values that no case contains, so a result that was not written would
    // show.
    engine::Point p{9, 9};
    EXPECT_TRUE(SpriteFrameCache::metadataOffset(listWith("3.5;-4"), p));
    EXPECT_EQ(p, (engine::Point{3.5f, -4}));
    for (char const* bad : {"3", "3;", "a;b", "1;2;3", "inf;1", ""}) {
        engine::Point q{9, 9};
        EXPECT_FALSE(SpriteFrameCache::metadataOffset(listWith(bad), q)) << bad;
        // A refused text must leave the point untouched, even where its first number was readable,
        // as in "3;".
        EXPECT_EQ(q, (engine::Point{9, 9}));
    }
    engine::Point q;
    EXPECT_FALSE(SpriteFrameCache::metadataOffset(PropertyDict{}, q));
}

TEST_F(FrameBatchTest, CornerColoursShadeTheQuadUntilTheNextColour) {
    // The atlas's white quarter.
    auto sprite = Sprite::createWithTexture(texture, {8, 8, 8, 8});
    sprite->setAnchorPoint({0, 0});
    // The piece is 8 × 8, so four times its size puts the corner pixels at 0 and 31.
    sprite->setScale(4); // 32 × 32
    sprite->setCornerColor(Sprite::kBottomLeft, {255, 0, 0, 255});
    sprite->setCornerColor(Sprite::kBottomRight, {0, 255, 0, 255});
    sprite->setCornerColor(Sprite::kTopRight, {0, 0, 255, 255});
    sprite->setCornerColor(Sprite::kTopLeft, {255, 255, 255, 255});
    scene->addChild(sprite);
    auto f = frame();
    // The centre of a corner pixel lies half a pixel inside the quad, so about 3 percent of the
    // other corners' colours mix in. That is a difference of some 8 of 255, within the tolerance
    // of 12.
    EXPECT_TRUE(pixelIs(f, 0, 0, kRed, 12));
    EXPECT_TRUE(pixelIs(f, 31, 0, kGreen, 12));
    EXPECT_TRUE(pixelIs(f, 31, 31, kBlue, 12));
    EXPECT_TRUE(pixelIs(f, 0, 31, {255, 255, 255, 255}, 12));
    // One colour for the whole sprite replaces all four corner colours, so the red corner turns
    // white again.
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
    // The program has no uMissing; a uniform without a counterpart must be passed over and not
    // stop the drawing.
    sprite->setShaderUniforms({{"uFlat", flat}, {"uMissing", flat}});
    scene->addChild(sprite);
    // The frame itself is red, so blue can only come from the uniform and proves that the named
    // program drew it.
    EXPECT_TRUE(pixelIs(frame(), 3, 3, kBlue));
    // A name that does not build falls back to the sprite program.
    sprite->setShaderName("no_such_shader");
    EXPECT_TRUE(pixelIs(frame(), 3, 3, kRed));
    // The shader cache is shared, so the test's program is not left there for others.
    engine::ShaderCache::shared().clear();
}

TEST_F(FrameBatchTest, AQuadInsertedAtZeroDrawsUnderTheOthers) {
    // Room for one quad only, so the second insertion has to enlarge the batch and keep the quad
    // already in it.
    auto batch = SpriteBatch::createWithTexture(texture, 1);
    scene->addChild(batch);
    // Red at (0, 0) and green at (4, 0) overlap on x 4..7.
    auto red = cornerSprite("red.png", {0, 0});
    auto green = cornerSprite("green.png", {4, 0});
    EXPECT_TRUE(batch->insertQuadFromSprite(green.get(), -1));
    // An index of −1 appends and 0 inserts before the rest. Quads are drawn in index order, so red
    // goes underneath although it was added last.
    EXPECT_TRUE(batch->insertQuadFromSprite(red.get(), 0));
    EXPECT_EQ(batch->getQuadCount(), 2u);
    EXPECT_GE(batch->getCapacity(), 2u);
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 2, 2, kRed));
    EXPECT_TRUE(pixelIs(f, 5, 2, kGreen));
    EXPECT_TRUE(pixelIs(f, 10, 2, kGreen));

    batch->removeAllQuads();
    // The same two pieces, both appended: now red is drawn last and wins the overlap at x 5.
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
    // A batch without a texture takes no sprite, as there is nothing its texture could match.
    EXPECT_FALSE(SpriteBatch().insertQuadFromSprite(red.get(), -1));
    EXPECT_EQ(batch->getQuadCount(), 2u);
}

TEST_F(FrameBatchTest, BatchColourScalesByOpacityOnPremultipliedDataUnlessKept) {
    gltest::Bytes white(4 * 4 * 4, 255);
    gltest::Bytes file =
        gltest::pvrV3(gltest::chars4("rgba"), gltest::bits4(8, 8, 8, 8), 0x02, 4, 4, white);
    auto premultiplied =
        engine::TextureCache::shared().addPVRData("white.pvr", file.data(), file.size());
    // The cases below rely on this flag; if the file were read as plain alpha, the first
    // expectation would not apply.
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
        // With premultiplied data the colour is scaled by the opacity: 255 · 128 / 255 = 128 and
        // 128 · 128 / 255 is about 64. With keep set, or with plain alpha where blending does the
        // scaling, 255 and 128 stay.
        SCOPED_TRACE(c.keep);
        auto batch = SpriteBatch::createWithTexture(c.texture);
        // The blend function must follow the texture's kind of alpha, or the scaled and unscaled
        // colours above would be blended wrongly.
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
    // The sprite's own scale goes into the quad and the batch's position is added when drawing: 16
    // × 8 from (32, 32) covers x 32 to 47 and y 32 to 39.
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

    // Moves green, the quad at index 1, by 8 to the right: it covered x 16 to 23 and now covers 24
    // to 31. Red at index 0 stays.
    batch->moveQuads(1, 8, 0);
    f = frame();
    EXPECT_TRUE(pixelIs(f, 18, 2, kBlack)) << "moved away";
    EXPECT_TRUE(pixelIs(f, 26, 2, kGreen));

    // The last two numbers limit the colour to one quad from index 0, so green must keep its own.
    batch->updateColor({0, 0, 0}, 255, false, 0, 1);
    f = frame();
    EXPECT_TRUE(pixelIs(f, 2, 2, kBlack)) << "the first quad's colour";
    EXPECT_TRUE(pixelIs(f, 26, 2, kGreen));

    // Past what the batch held when last drawn: its quads are taken anew.
    for (int i = 0; i < 40; ++i) {
        // Eight pieces to a row from y 16 upwards. The last, i = 39, has column 7 and row 4 by
        // whole division, so it lies at x 56 and y 48 and is probed at (58, 50).
        auto more = cornerSprite("red.png", {float(i % 8) * 8, 16 + float(i / 8) * 8});
        ASSERT_TRUE(batch->insertQuadFromSprite(more.get(), i == 39 ? 0 : -1));
    }
    f = frame();
    // The last insertion at index 0 shifts the others by one, so the blackened quad must take its
    // colour along to index 1.
    EXPECT_TRUE(pixelIs(f, 2, 2, kBlack)) << "the first quad moved up one";
    EXPECT_TRUE(pixelIs(f, 26, 2, kGreen));
    EXPECT_TRUE(pixelIs(f, 2, 18, kRed));
    EXPECT_TRUE(pixelIs(f, 58, 50, kRed)) << "the last, put in under the others";

    // Made anew for draws running (a skin re-laid out each frame), then left
    // as it is, then edited.
    for (float x : {32.0f, 40.0f}) {
        // Emptied and filled again with one quad each time, so neither the count nor the capacity
        // tells that the content changed; the new position must still be drawn.
        batch->removeAllQuads();
        auto one = cornerSprite("green.png", {x, 0});
        ASSERT_TRUE(batch->insertQuadFromSprite(one.get()));
        f = frame();
        EXPECT_TRUE(pixelIs(f, int(x) + 2, 2, kGreen)) << x;
        EXPECT_TRUE(pixelIs(f, 26, 2, kBlack)) << x;
    }
    // Drawn twice without an edit in between, so the quads already handed over have to serve
    // again.
    f = frame();
    EXPECT_TRUE(pixelIs(f, 42, 2, kGreen)) << "left as it is";
    EXPECT_TRUE(pixelIs(f, 2, 18, kBlack));
    // The piece stood at x 40 and goes to 48, so 50 turns green and 42 is left empty. An edit
    // after an unchanged frame must not be missed.
    batch->moveQuads(0, 8, 0);
    f = frame();
    EXPECT_TRUE(pixelIs(f, 50, 2, kGreen));
    EXPECT_TRUE(pixelIs(f, 42, 2, kBlack));
}

// A skin's way of laying pieces (a row from the left, rows stacked, a body's
// rows from the right with a cut piece between them, a piece over the
// others) drawn in one batch, which merges the runs, and quad by quad in a
// batch each, which cannot: the same pixels, bit for bit where a texel falls
// on a pixel, within a step where the batch is scaled and filtered.
TEST_F(FrameBatchTest, RepeatedPiecesDrawTheSamePixelsMergedAsOneByOne) {
    Bytes rgba;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Red is x · 16 + y and so differs for each of the 256 texels; a merged piece that
            // reads the wrong texel changes the picture.
            Bytes px{std::uint8_t(x * 16 + y), std::uint8_t(y * 16), std::uint8_t(x * 5 + y * 9),
                     255};
            rgba.insert(rgba.end(), px.begin(), px.end());
        }
    engine::RasterImage image;
    image.initWithImageData(rgba.data(), rgba.size(), engine::RasterImage::Format::RawData, 16, 16);
    auto pattern = engine::TextureCache::shared().addImage(image, "static/pattern.png");
    ASSERT_TRUE(pattern);
    // Filtering makes the comparison stricter: at the edges of a scaled piece the neighbouring
    // texels count too, and a merged run has to treat them as single quads do.
    pattern->setAntiAliasTexParameters();
    auto piece = engine::SpriteFrame::create(pattern, {4, 4, 8, 8});
    // Starts at the same texel as the whole piece but is only 3 wide, so it must not be taken into
    // a run of whole ones.
    auto cut = engine::SpriteFrame::create(pattern, {4, 4, 3, 8});
    auto other = engine::SpriteFrame::create(pattern, {0, 0, 6, 6});
    auto sprite = [](std::shared_ptr<engine::SpriteFrame> const& f, float x, float y) {
        auto s = Sprite::createWithSpriteFrame(f);
        s->setAnchorPoint({0, 0});
        s->setPosition({x, y});
        return s;
    };
    std::vector<std::shared_ptr<Sprite>> laid;
    // The pieces start at x 2, 10, 18, 26 and 34 and meet without a gap, the last ending at 42,
    // where the cut piece of each body row begins.
    for (int i = 0; i < 5; ++i) laid.push_back(sprite(piece, 2 + 8.0f * i, 2));
    for (int row = 0; row < 3; ++row) {
        laid.push_back(sprite(cut, 42, 10 + 8.0f * row));
        // Laid from right to left, so a run must also be recognised when it grows towards smaller
        // x.
        for (int i = 4; i >= 0; --i) laid.push_back(sprite(piece, 2 + 8.0f * i, 10 + 8.0f * row));
    }
    // Lies over the body rows already laid. Merging must keep it above them, which the comparison
    // of pixels would show.
    laid.push_back(sprite(other, 20, 12));
    laid.push_back(sprite(piece, 30, 40));
    laid.push_back(sprite(piece, 38, 40));

    struct Case {
        float scale;
        int tolerance;
    } const cases[] = {{1, 0}, {1.5f, 2}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.scale);
        auto merged = SpriteBatch::createWithTexture(pattern);
        merged->setScale(c.scale);
        for (auto const& s : laid) ASSERT_TRUE(merged->insertQuadFromSprite(s.get()));
        std::vector<engine::RepeatQuad> quads;
        ASSERT_TRUE(engine::mergeRepeatedQuads(merged->getQuads(), quads));
        // The first row, the cut pieces, the rows stacked over it, the
        // piece over them and the last row.
        EXPECT_EQ(quads.size(), 5u);
        scene->addChild(merged);
        auto const want = frame();
        // Taken out before the single quads are added, or both versions would be in the second
        // picture and hide a difference.
        scene->removeChild(merged, true);
        for (auto const& s : laid) {
            // Merging works within one batch, so a batch for each quad leaves nothing to merge and
            // gives the picture to compare with.
            auto one = SpriteBatch::createWithTexture(pattern);
            one->setScale(c.scale);
            ASSERT_TRUE(one->insertQuadFromSprite(s.get()));
            scene->addChild(one);
        }
        auto const got = frame();
        scene->removeAllChildren();
        // Both pictures are read with one index below, so a difference in size has to end the test
        // first.
        ASSERT_EQ(got.rgba.size(), want.rgba.size());
        int worst = 0;
        for (std::size_t i = 0; i < got.rgba.size(); ++i)
            worst = std::max(worst, std::abs(int(got.rgba[i]) - int(want.rgba[i])));
        EXPECT_LE(worst, c.tolerance);
        // Two empty pictures would also be equal, so one pixel inside the first piece must show
        // something.
        EXPECT_FALSE(pixelIs(got, 4, 4, kBlack)) << "the pieces were drawn";
    }
}

// Quads whose coordinates leave the texture (a repeating texture's) keep
// the sprite program: folding them back into it would change them.
TEST_F(FrameBatchTest, QuadsOutsideTheTextureAreNotMerged) {
    auto batch = SpriteBatch::createWithTexture(texture);
    for (int i = 0; i < 4; ++i) {
        auto s = cornerSprite("red.png", {8.0f * i, 0});
        ASSERT_TRUE(batch->insertQuadFromSprite(s.get()));
    }
    std::vector<engine::RepeatQuad> quads;
    EXPECT_TRUE(engine::mergeRepeatedQuads(batch->getQuads(), quads));
    // Four equal pieces side by side at x 0, 8, 16 and 24 become a single repeated one. This is
    // the counterpart to the refusal below.
    EXPECT_EQ(quads.size(), 1u);
    engine::Quad wide = batch->getQuads()[0];
    // Coordinates within a texture run from 0 to 1, so a right edge at 2 asks for the texture to
    // repeat.
    wide.br.u = wide.tr.u = 2;
    batch->insertQuad(wide);
    // One such quad makes the whole batch refuse, including the four that merged before. The
    // output must be emptied too, so that the earlier result is not drawn by mistake.
    EXPECT_FALSE(engine::mergeRepeatedQuads(batch->getQuads(), quads));
    EXPECT_TRUE(quads.empty());
}

// Whether a texture's texels are all opaque, by format and by its pixels.
TEST(TextureOpacityTest, EveryTexelMustHaveFullAlpha) {
    std::uint8_t const rgbaFull[] = {9, 9, 9, 255, 1, 2, 3, 255};
    std::uint8_t const rgbaOneShort[] = {9, 9, 9, 255, 1, 2, 3, 254};
    // Three bytes a pixel leave no place for alpha, so this format is opaque whatever its values
    // are.
    std::uint8_t const rgb[] = {0, 0, 0, 5, 5, 5};
    // Alpha is the lowest four bits: 0x000F is black at full alpha and still opaque, while 0x000E
    // below is one step short.
    std::uint16_t const r4444[] = {0xFFFF, 0x000F};
    std::uint16_t const r4444Short[] = {0xFFFF, 0x000E};
    // Here alpha is the lowest bit alone, and the first pixel, 0xFFFE, has it clear.
    std::uint16_t const r5551Short[] = {0xFFFE, 0x0001};
    // Pairs of brightness and alpha: the first pixel is full and the second has alpha 0, so a
    // check that stopped at the first would be wrong.
    std::uint8_t const la[] = {7, 255, 0, 0};
    struct Case {
        void const* pixels;
        engine::PixelFormat format;
        bool opaque;
    } const cases[] = {
        {rgbaFull, engine::PixelFormat::RGBA8888, true},
        {rgbaOneShort, engine::PixelFormat::RGBA8888, false},
        {rgb, engine::PixelFormat::RGB888, true},
        {r4444, engine::PixelFormat::RGBA4444, true},
        {r4444Short, engine::PixelFormat::RGBA4444, false},
        {r5551Short, engine::PixelFormat::RGBA5551, false},
        {la, engine::PixelFormat::LA88, false},
        // A render target's: its pixels are drawn later.
        {nullptr, engine::PixelFormat::RGBA8888, false},
    };
    for (Case const& c : cases) {
        engine::Texture texture;
        ASSERT_TRUE(texture.initWithData(c.pixels, c.format, 2, 1));
        EXPECT_EQ(texture.isOpaque(), c.opaque) << int(c.format);
    }
}

// A batch of opaque texels at full opacity covers what is under it as a
// blended one would; below full opacity it still blends.
TEST_F(FrameBatchTest, AnOpaqueBatchCoversAndAFadedOneBlends) {
    // The test is about the way opaque texels are drawn, so it means nothing unless the atlas
    // counts as opaque.
    ASSERT_TRUE(texture->isOpaque());
    auto under = SpriteBatch::createWithTexture(texture);
    auto blue = cornerSprite("plain.png", {0, 0});
    // Blue covers 32 × 32 while red covers only 8 × 8, so a probe at x 12 shows blue beside the
    // red piece.
    blue->setScale(4);
    ASSERT_TRUE(under->insertQuadFromSprite(blue.get()));
    scene->addChild(under);
    auto over = SpriteBatch::createWithTexture(texture);
    auto red = cornerSprite("red.png", {0, 0});
    ASSERT_TRUE(over->insertQuadFromSprite(red.get()));
    scene->addChild(over);
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 2, 2, kRed));
    EXPECT_TRUE(pixelIs(f, 12, 2, kBlue)) << "outside the red piece";
    over->updateColor({255, 255, 255}, 128, false);
    f = frame();
    // Red at opacity 128 over blue gives 255 · 128 / 255 = 128 of red and the remaining 127 of
    // blue. Drawing without blending would leave no blue at all.
    EXPECT_TRUE(gltest::rgbIs(f, 2, 2, {128, 0, 127, 255}, 2));
    EXPECT_TRUE(engine::GLState::isBlendEnabled()) << "left on for other drawing";
}

TEST_F(FrameBatchTest, BatchesOfOneTextureAcrossNodesDrawInTheSceneOrder) {
    gltest::Bytes white(4 * 4 * 4, 255);
    engine::RasterImage image;
    image.initWithImageData(white.data(), white.size(), engine::RasterImage::Format::RawData, 4, 4);
    auto whiteTexture = engine::TextureCache::shared().addImage(image, "white");
    auto batchOf = [this](std::shared_ptr<engine::Texture> const& of,
                          std::shared_ptr<Sprite> const& piece, engine::Point at, float scale) {
        auto batch = SpriteBatch::createWithTexture(of);
        // The batch takes over the sprite's corners as a quad, so the temporary sprites passed in
        // may go when the call ends.
        EXPECT_TRUE(batch->insertQuadFromSprite(piece.get()));
        batch->setPosition(at);
        batch->setScale(scale);
        scene->addChild(batch);
        return batch;
    };
    auto whitePiece = Sprite::createWithTexture(whiteTexture);
    whitePiece->setAnchorPoint({0, 0});
    // Red on x 0..7, white over it on 4..11, green over that on 8..15, and
    // blue apart on 32..47, drawn in that order.
    batchOf(texture, cornerSprite("red.png", {0, 0}), {0, 0}, 1);
    batchOf(whiteTexture, whitePiece, {4, 0}, 2);
    // The same texture as the red batch, with another one between them. Joining the two by texture
    // would draw green before white, and the probe at x 10 would then be white.
    batchOf(texture, cornerSprite("green.png", {0, 0}), {8, 0}, 1);
    batchOf(texture, cornerSprite("plain.png", {0, 0}), {32, 0}, 2);
    // Drawing of another kind comes after the batches before it and under
    // those after it.
    auto fill = std::make_shared<gltest::DrawNode>();
    // Draws through other calls than the batches do, so batches still waiting must be drawn before
    // it to keep the order of the scene.
    fill->onDraw = [] {
        engine::DrawPrimitives::setDrawColor4B(0, 0, 255, 255);
        engine::DrawPrimitives::drawSolidRect({0, 20}, {16, 28});
    };
    scene->addChild(fill);
    batchOf(texture, cornerSprite("red.png", {0, 0}), {40, 20}, 1);
    batchOf(texture, cornerSprite("red.png", {0, 0}), {0, 16}, 1);

    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 2, 2, kRed));
    EXPECT_TRUE(pixelIs(f, 6, 2, {255, 255, 255, 255})) << "white over red";
    EXPECT_TRUE(pixelIs(f, 10, 2, kGreen)) << "green over white";
    EXPECT_TRUE(pixelIs(f, 14, 2, kGreen));
    EXPECT_TRUE(pixelIs(f, 36, 4, kBlue)) << "scaled twice";
    // Twice 8 is 16, so the blue piece ends at x 47 and y 15; this probe near its far corner shows
    // that each batch keeps its own scale.
    EXPECT_TRUE(pixelIs(f, 46, 14, kBlue));
    EXPECT_TRUE(pixelIs(f, 2, 18, kRed)) << "over the fill";
    EXPECT_TRUE(pixelIs(f, 2, 26, kBlue)) << "the fill";
    EXPECT_TRUE(pixelIs(f, 10, 22, kBlue));
    EXPECT_TRUE(pixelIs(f, 42, 22, kRed));
    EXPECT_TRUE(engine::GLState::isBlendEnabled()) << "left on for other drawing";
}
