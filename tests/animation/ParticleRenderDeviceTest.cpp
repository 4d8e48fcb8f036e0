// The particle device on the GL of this machine: an effect node drawn at its
// place through the generated shaders, the GL state it leaves as it found
// it, the blending modes, wrap modes cached per atlas texture, atlas
// rectangles loaded (scaled by nearest neighbour) and cleaned, and the
// world making the device anew with a new context.
#include "animation/particles/ParticleRenderDevice.h"
#include "animation/MagicEmitter.h"
#include "app/bus/Model.h"
#include "gl/GLTestSupport.h"
#include "platform/particles/ParticleKit.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Texture.h"
#include "world/World.h"

#include <string>
#include <vector>

namespace {

namespace particles = engine::particles;
using gltest::Bytes;
using gltest::readTexture;
using gltest::kFrame;

engine::ParticleKit& kit() {
    return engine::ParticleKit::shared();
}

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// The binding goes through GLState so that its record matches GL. Unit 0 is then made active
// because glGetTexParameteriv reads the texture of the active unit. The texture stays bound
// afterwards.
GLint texParameter(GLuint texture, GLenum name) {
    engine::GLState::bindTexture2DN(0, texture);
    engine::GLState::activeTexture(0);
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

class ParticleRenderDeviceTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // A skip in the base only returns from the base's SetUp, so it has to be checked here
        // before the device makes GL calls.
        if (IsSkipped()) return;
        kit().reset();
        ASSERT_TRUE(device.Create());
        kit().init(&device, {});
    }
    // GoogleTest runs this after a skipped SetUp too. The kit lets go of the device before the
    // device is destroyed, and the base comes last because the device's GL objects belong to its
    // context.
    void TearDown() override {
        kit().reset();
        device.Destroy();
        Model::sharedInstance()->clear();
        GLTest::TearDown();
    }
    // The effect picture the preloader leaves in the texture cache, white.
    static void whitePicture() {
        // 4 × 4 pixels of 4 bytes are the 64 values given. White leaves the particle's own colour
        // unchanged when the two are multiplied, so the tests can expect the colour written in the
        // definition.
        engine::RasterImage image;
        ASSERT_TRUE(image.initWithPixels(4, 4, 4, std::vector<std::uint8_t>(64, 255)));
        ASSERT_TRUE(
            engine::TextureCache::shared().addImage(image, "static/data/particles/emb_fx.png"));
    }
    void load(std::string const& file) {
        ASSERT_GT(
            kit().loadEmittersFromMemory(engine::Data(std::vector<char>(file.begin(), file.end()))),
            0);
    }

    // The device has the size of the test frame, so node positions and the pixels read back use
    // the same scale.
    ParticleRenderDevice device{kFrame, kFrame};
};

TEST_F(ParticleRenderDeviceTest, AnEffectDrawsAtItsNodeAndLeavesTheGLStateAsItFoundIt) {
    whitePicture();
    // In 0.1 s a rate of 100 gives ten particles, which neither move nor die during the test. Each
    // adds green 0x20 = 32, so ten would give 320, which saturates at 255; a single one, or
    // ordinary blending, would not reach full green. Size 12 spans 26 to 38 around 32, which
    // leaves row 40 black.
    load("dot rate=100 life=10 speed=0 size=12 color=ff2000 blend=1\n");
    // The before and after values start out different, so the comparisons fail if either probe
    // node is not drawn.
    GLint programBefore = -1, programAfter = -2, srcAfter = 0, dstAfter = 0;
    GLint textureBefore = -1, textureAfter = -2, arrayBefore = -1, arrayAfter = -2;
    // The probes sit at orders -1 and 1 around the effect at 0, so they read the GL state just
    // before and just after it draws.
    addDrawNode(
        [&] {
            programBefore = integer(GL_CURRENT_PROGRAM);
            textureBefore = integer(GL_TEXTURE_BINDING_2D);
            // Slot 1 is the one the particle shaders use for the vertex colour, so an array left
            // enabled by the effect would show here.
            glGetVertexAttribiv(1, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &arrayBefore);
        },
        -1);
    auto const node = MagicEmitter::magicEmitter("dot", 0, 0);
    ASSERT_TRUE(node->isBound());
    node->setPosition({32, 32});
    node->setState(MagicEmitter::Playing, true);
    node->update(0.1f);
    scene->addChild(node, 0);
    addDrawNode(
        [&] {
            programAfter = integer(GL_CURRENT_PROGRAM);
            srcAfter = integer(GL_BLEND_SRC_RGB);
            dstAfter = integer(GL_BLEND_DST_RGB);
            textureAfter = integer(GL_TEXTURE_BINDING_2D);
            glGetVertexAttribiv(1, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &arrayAfter);
        },
        1);

    auto const f = frame();
    EXPECT_TRUE(gltest::rgbIs(f, 32, 32, {255, 255, 0, 255}, 3))
        << "ten particles on one spot add up in green";
    EXPECT_TRUE(gltest::rgbIs(f, 32, 40, {0, 0, 0, 255})) << "past the square's edge";
    EXPECT_TRUE(gltest::rgbIs(f, 5, 5, {0, 0, 0, 255}));
    EXPECT_EQ(programAfter, programBefore);
    EXPECT_EQ(textureAfter, textureBefore);
    EXPECT_EQ(arrayAfter, arrayBefore);
    EXPECT_EQ(srcAfter, GL_SRC_ALPHA) << "additive blending ends with the emitter";
    EXPECT_EQ(dstAfter, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ParticleRenderDeviceTest, InWorldSpaceAnInvisibleNodeDrawsNothing) {
    whitePicture();
    load("dot rate=100 life=10 speed=0 size=8 color=00ff00\n");
    // The holder's scale of 2 applies both to the node's offset and to the particle. The size of 8
    // becomes 16, spanning x from 22 to 38 around 30; without the scale the square would end at 34
    // and miss the check at 37.
    auto const holder = engine::Node::create();
    holder->setPosition({20, 10});
    holder->setScale(2);
    auto const node = MagicEmitter::magicEmitter("dot", 0, 0);
    node->setUseWorldTransform(true);
    node->setPosition({5, 5});
    node->setState(MagicEmitter::Playing, false);
    node->update(0.1f);
    holder->addChild(node);
    scene->addChild(holder);

    auto const f = frame();
    EXPECT_TRUE(gltest::rgbIs(f, 30, 20, {0, 255, 0, 255}, 3)) << "(20 + 2·5, 10 + 2·5)";
    EXPECT_TRUE(gltest::rgbIs(f, 37, 20, {0, 255, 0, 255}, 3)) << "drawn at the world scale, 16 px";
    EXPECT_FLOAT_EQ(node->getEmitter()->GetScale(), 2);
    // The ten particles are still alive, with a life of 10 s, so a black pixel can only come from
    // the node being hidden.
    node->setIsVisible(false);
    EXPECT_TRUE(gltest::rgbIs(frame(), 30, 20, {0, 0, 0, 255}));
}

TEST_F(ParticleRenderDeviceTest, BlendingModesMapToGL) {
    struct Case {
        int mode;
        // When `on` is false the blend factors are not checked, so the `dst` of mode 2 is just a
        // filler.
        bool on;
        GLint dst;
    };
    for (Case const c :
         {Case{1, true, GL_ONE}, Case{0, true, GL_ONE_MINUS_SRC_ALPHA}, Case{2, false, 0}}) {
        SCOPED_TRACE(c.mode);
        device.SetRenderState({particles::StateBlending, c.mode, 0});
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.on);
        if (c.on) {
            EXPECT_EQ(integer(GL_BLEND_SRC_RGB), GL_SRC_ALPHA);
            EXPECT_EQ(integer(GL_BLEND_DST_RGB), c.dst);
        }
    }
    // The last case left blending switched off, so this shows that restoring turns it on again as
    // well as resetting the factors.
    device.RestoreAttributes({});
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(integer(GL_BLEND_DST_RGB), GL_ONE_MINUS_SRC_ALPHA);
    // 99 is no known state kind and 40 is past the stages; both calls must leave GL without an
    // error.
    device.SetRenderState({99, 1, 0});
    device.SetRenderState({particles::StateTexture, 0, 40});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "unknown kinds and stages ignored";
}

TEST_F(ParticleRenderDeviceTest, WrapModesAreCachedPerAtlasTexture) {
    load("dot atlas=plain.png\n");
    // The atlas is looked up only after the changes that loading queued have been carried out.
    kit().processAtlasChanges();
    auto* atlas = dynamic_cast<ParticleAtlas*>(kit().getAtlas(0));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getRestoreFileName(), "static/data/particles/plain.png");
    EXPECT_FALSE(atlas->texture) << "not in the texture cache";
    // The picture is not in the cache, so a blank texture is put in by hand to give the wrap modes
    // something to apply to.
    auto texture = std::make_shared<engine::Texture>();
    ASSERT_TRUE(texture->initWithData(nullptr, engine::PixelFormat::RGBA8888, 8, 8));
    atlas->texture = texture;

    struct Case {
        int mode;
        GLint wrap;
    };
    // Modes 2 and 3 both end as GL_CLAMP_TO_EDGE, but they are cached as different numbers, so
    // wrapS and wrapT are compared with the mode and not with the GL value.
    for (Case const c : {Case{0, GL_REPEAT}, Case{1, GL_MIRRORED_REPEAT}, Case{2, GL_CLAMP_TO_EDGE},
                         Case{3, GL_CLAMP_TO_EDGE}}) {
        SCOPED_TRACE(c.mode);
        device.BeginDrawEmitter(*kit().getLoadedEmitter("dot"));
        // U is set before the texture and V after it, so both orders are covered: a mode waits for
        // the stage's texture, or goes straight to the one already set.
        device.SetRenderState({particles::StateAddressU, c.mode, 1});
        device.SetRenderState({particles::StateTexture, 0, 1});
        EXPECT_EQ(atlas->wrapS, c.mode) << "a mode set before the texture applies with it";
        device.SetRenderState({particles::StateAddressV, c.mode, 1});
        EXPECT_EQ(atlas->wrapT, c.mode);
        EXPECT_EQ(texParameter(texture->getName(), GL_TEXTURE_WRAP_S), c.wrap);
        EXPECT_EQ(texParameter(texture->getName(), GL_TEXTURE_WRAP_T), c.wrap);
    }
    // A mode the texture has already is not set again: GL changed behind the
    // cache's back keeps its value.
    engine::GLState::bindTexture2DN(0, texture->getName());
    engine::GLState::activeTexture(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    // The loop ended with mode 3, set through stage 1. Asking for 3 through stage 0 changes
    // nothing, because the cached mode belongs to the atlas and not to the stage.
    device.SetRenderState({particles::StateAddressU, 3, 0});
    device.SetRenderState({particles::StateTexture, 0, 0});
    EXPECT_EQ(texParameter(texture->getName(), GL_TEXTURE_WRAP_S), GL_REPEAT);
    // Cleaning sets the cache to -1, which equals no mode. Stage 0 still holds mode 3 from above,
    // so setting its texture again now reaches GL and replaces GL_REPEAT.
    atlas->cleanRectangle({particles::AtlasChange::Clean, 0, {0, 0, 8, 8}, "", {}});
    EXPECT_EQ(atlas->wrapS, -1) << "a cleaned rectangle forgets the cached modes";
    device.SetRenderState({particles::StateTexture, 0, 0});
    EXPECT_EQ(texParameter(texture->getName(), GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
}

TEST_F(ParticleRenderDeviceTest, AtlasRectanglesLoadScaledAndClean) {
    // Without a file name the atlas makes its own 32 × 32 texture at once, whereas the named atlas
    // above had none until one was given to it.
    ParticleAtlas atlas(32, 32, "");
    ASSERT_TRUE(atlas.texture);
    EXPECT_EQ(atlas.getRestoreFileName(), "");
    // A 64 × 64 picture whose pixel (x, y) is (4x, 4y, 7, 255).
    Bytes pixels(64 * 64 * 4);
    // The largest value is 63 · 4 = 252, so the position fits in a byte and each pixel tells where
    // it came from.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &pixels[(std::size_t(y) * 64 + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 4);
            p[1] = static_cast<std::uint8_t>(y * 4);
            p[2] = 7;
            p[3] = 255;
        }
    // Any value but -1 will do here; it shows that loading a rectangle forgets the cached mode, as
    // cleaning does.
    atlas.wrapS = 2;
    particles::AtlasChange change{
        particles::AtlasChange::Load, 0, {0, 0, 32, 32}, "", gltest::encodePng(64, 64, 4, pixels)};
    atlas.loadTexture(change);
    EXPECT_EQ(atlas.wrapS, -1);
    Bytes got = readTexture(atlas.getTexture(), 32, 32);
    // Halving 64 to 32 makes target pixel i take source pixel 2i, whose red is 4 · 2i = 8i; at 31
    // that is 248. Averaging neighbours would give 8i + 2 instead, so the exact comparison also
    // rules out smoothing.
    for (int j : {0, 5, 31})
        for (int i : {0, 9, 31}) {
            SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
            std::uint8_t const* p = &got[(std::size_t(j) * 32 + i) * 4];
            EXPECT_EQ(p[0], 8 * i) << "every second pixel";
            EXPECT_EQ(p[1], 8 * j) << "of every second row";
            EXPECT_EQ(p[2], 7);
        }

    // The rectangle covers 8 to 11 both ways. Pixel (9, 9) is therefore inside, and (12, 12) is
    // the first one past its corner, still holding red 8 · 12 = 96.
    atlas.cleanRectangle({particles::AtlasChange::Clean, 0, {8, 8, 4, 4}, "", {}});
    change.data = {1, 2, 3};
    atlas.loadTexture(change); // not a picture: nothing uploaded
    got = readTexture(atlas.getTexture(), 32, 32);
    EXPECT_EQ(got[(std::size_t(9) * 32 + 9) * 4 + 3], 0) << "cleaned";
    EXPECT_EQ(got[(std::size_t(12) * 32 + 12) * 4 + 0], 96) << "outside the cleaned rectangle";
    EXPECT_EQ(engine::GLState::getBoundTexture2D(0), 0u) << "the binding put back";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ParticleRenderDeviceTest, TheWorldMakesTheDeviceAnewWithANewContext) {
    // The fixture's device is taken out of the kit first, so that the one found below is made by
    // the world through its maker.
    kit().reset();
    World& world = World::sharedInstance();
    world.setParticleDeviceMaker(makeParticleRenderDevice);
    world.initParticles();
    auto const* first = dynamic_cast<ParticleRenderDevice const*>(kit().getDevice());
    ASSERT_TRUE(first);
    world.onGLContext();
    auto const* second = dynamic_cast<ParticleRenderDevice const*>(kit().getDevice());
    ASSERT_TRUE(second);
    EXPECT_TRUE(world.areParticlesUp());
    // The world is shared like the kit, so its particles and its maker are removed here; a later
    // test would otherwise start with them in place.
    world.destroyParticles();
    world.setParticleDeviceMaker(nullptr);
    EXPECT_EQ(kit().getDevice(), nullptr);
}

} // namespace
