// Particles drawn for real: a least device on one GL program (the atlas's
// texture times the vertex colour) under the kit, an emitter of speed 0 at
// (100, 100) in a node scaled by one half, and the pixels it leaves.
#include "GLTestSupport.h"

#include "platform/gl/ShaderProgram.h"
#include "platform/particles/ParticleKit.h"
#include "platform/render/Texture.h"

using namespace gltest;
namespace particles = engine::particles;

namespace {

// Only the position goes through the matrix, which brings in the node's scale; colour and texture
// place pass on as the vertex holds them.
char const* const kVertex = R"(
attribute vec4 vPosition;
attribute vec4 vColor;
attribute vec2 vTexCoord;
uniform mat4 uMVPMatrix;
varying vec4 color;
varying vec2 uv;
void main() {
    gl_Position = uMVPMatrix * vPosition;
    color = vColor;
    uv = vTexCoord;
}
)";
// A white texel leaves the vertex colour as it is, so a pixel shows the emitter's colour directly.
// The precision line is needed because OpenGL ES has no default float precision in fragment
// shaders.
char const* const kFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec4 color;
varying vec2 uv;
void main() { gl_FragColor = texture2D(uTexture, uv) * color; }
)";

// A white atlas of the size asked.
struct WhiteAtlas : particles::Atlas {
    WhiteAtlas(int w, int h, std::string const& name) : Atlas(w, h, name) {
        // With each texel white, it does not matter which part of the atlas a particle's texture
        // coordinates point to.
        std::vector<std::uint8_t> const white(std::size_t(w) * h * 4, 255);
        texture.initWithData(white.data(), engine::PixelFormat::RGBA8888, w, h);
    }
    void destroy() override { texture.releaseGLObject(); }
    // The picture is complete from the constructor on, so loading and clearing parts of it have
    // nothing to do.
    void loadTexture(particles::AtlasChange const&) override {}
    void cleanRectangle(particles::AtlasChange const&) override {}
    engine::Texture texture;
};

struct GLVertices : particles::VertexBuffer {
    void Set(particles::VertexFormat const&, int stride, particles::Device&) override {
        engine::GLState::enableVertexAttribs(
            engine::kAttribFlagPosition | engine::kAttribFlagColor | engine::kAttribFlagTexCoord);
        // A vertex is two floats of position at byte 0, four colour bytes at 8 and two floats of
        // texture place at 12, 20 bytes in use. The pointers lead into the buffer's own memory, so
        // it must stay put until the draw call has read it.
        glVertexAttribPointer(engine::kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride, data());
        // Normalising turns colour bytes into 0 to 1, so 255 arrives in the shader as 1.0.
        glVertexAttribPointer(engine::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              data() + 8);
        glVertexAttribPointer(engine::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride, data() + 12);
    }
};

// The kit asks for shaders and a technique, but the one program set in SetRenderMaterial does all
// the drawing, so these generate nothing.
struct NoShader : particles::VertexShader {
    void Generate(particles::Material const&, particles::Device&) override {}
};
struct NoPixelShader : particles::PixelShader {
    void Generate(particles::Material const&, particles::Device&) override {}
};
struct NoTechnique : particles::Technique {
    void Generate(particles::Material const&, particles::Device&) override {}
};

class GLParticleDevice : public particles::Device {
public:
    GLParticleDevice() : Device(kFrame, kFrame), program_("particles", kVertex, kFragment) {}

    void BeginDrawEmitter(particles::Emitter&) override {}
    void EndDrawEmitter(particles::Emitter&) override {}
    std::shared_ptr<particles::Atlas> NewAtlas(int w, int h, std::string const& name) override {
        return std::make_shared<WhiteAtlas>(w, h, name);
    }
    std::shared_ptr<particles::Emitter> NewEmitter(int id, engine::ParticleKit& kit) override {
        return std::make_shared<particles::Emitter>(id, kit);
    }
    std::unique_ptr<particles::VertexBuffer> NewVertexBuffer() override {
        return std::make_unique<GLVertices>();
    }
    void SetVertexFormat(particles::Pass const&) override {}
    // Only the texture state matters here. Its value is an atlas id, and the cast gives null for
    // an id without a white atlas, in which case nothing is bound.
    void SetRenderState(particles::RenderState const& state) override {
        if (state.kind == particles::StateTexture)
            if (auto* atlas =
                    dynamic_cast<WhiteAtlas*>(engine::ParticleKit::shared().getAtlas(state.value)))
                atlas->texture.bind(state.stage);
    }
    void SetRenderMaterial(int) override {
        // The program must be current before its uniforms are set. A failed assertion leaves only
        // this method, with the program's log as its message.
        ASSERT_TRUE(program_.use()) << program_.getLog();
        program_.loadMVP();
        program_.setUniformInt(engine::ShaderProgram::kUniformTexture, 0);
    }
    void DrawVertices(int start, int count, int) override {
        // The start counts indices, not bytes, because it is added to a typed pointer. Indices
        // have 16 bits, so one draw can reach vertices up to 65535.
        auto const* indices = getIndexBuffer()->indices.data() + start;
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, indices);
    }
    int GetColorMode() override { return 1; }
    std::unique_ptr<particles::VertexShader> NewVertexShader() override {
        return std::make_unique<NoShader>();
    }
    std::unique_ptr<particles::PixelShader> NewPixelShader() override {
        return std::make_unique<NoPixelShader>();
    }
    std::unique_ptr<particles::Technique> NewTechnique() override {
        return std::make_unique<NoTechnique>();
    }
    void SaveAttributes(particles::Pass const&) override {}
    void RestoreAttributes(particles::Pass const&) override {
        // Alpha blending is put back after a pass, so whatever is drawn next finds the usual
        // state.
        engine::GLState::setBlendEnabled(true);
        engine::GLState::blendFunc(engine::kBlendAlpha);
    }

private:
    engine::ShaderProgram program_;
};

class ParticleDrawTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // The kit is shared by the whole process, so it is emptied before and after each test to
        // keep emitters from carrying over.
        engine::ParticleKit::shared().reset();
    }
    void TearDown() override {
        engine::ParticleKit::shared().reset();
        GLTest::TearDown();
    }
};

} // namespace

TEST_F(ParticleDrawTest, AnEmitterLightsPixelsAtItsPositionOnly) {
    GLParticleDevice device;
    // The kit is given the device's address, so the device is created before init, and below the
    // kit is shut down before the device is destroyed.
    ASSERT_TRUE(device.Create());
    engine::ParticleKit& kit = engine::ParticleKit::shared();
    kit.init(&device, {});
    // Speed 0 keeps each particle on the emitter's spot, so together they make one square. The
    // colour ff2000 is 255, 32, 0.
    std::string const file = "dot rate=100 life=10 speed=0 size=12 color=ff2000\n";
    ASSERT_EQ(kit.loadEmittersFromMemory(engine::Data(std::vector<char>(file.begin(), file.end()))),
              1);
    // The loaded emitter serves as a pattern: duplicating it by id gives a new id, and that one is
    // looked up and run.
    auto const emitter = kit.getEmitter(kit.duplicateEmitter(kit.getLoadedEmitter("dot")->GetId()));
    emitter->SetPosition({100, 100});
    emitter->SetState(particles::Emitter::Running);
    // The update comes before drawing, because it is what brings the first particles into being.
    emitter->Update(100);

    auto const node = addDrawNode([&] { emitter->Render(); });
    node->setScale(0.5f);
    auto const f = frame();
    // Half scale puts the centre at (50, 50) and makes the size of 12 a square of 6, from 47 to
    // 53. So (48, 52) is inside, and (50, 58) lies 5 past the edge.
    EXPECT_TRUE(rgbIs(f, 50, 50, {255, 32, 0, 255}, 2)) << "(100, 100) at half scale";
    EXPECT_TRUE(rgbIs(f, 48, 52, {255, 32, 0, 255}, 2)) << "inside the square, 6 pixels on screen";
    EXPECT_TRUE(rgbIs(f, 5, 5, {0, 0, 0, 255})) << "(10, 10) stays dark";
    EXPECT_TRUE(rgbIs(f, 50, 58, {0, 0, 0, 255})) << "past the square's edge";
    // GL keeps an error until it is read, so this one look also covers the calls made while
    // drawing.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    kit.shutdown();
    device.Destroy();
}
