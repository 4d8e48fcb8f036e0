// The render device the particle kit draws through, on OpenGL ES 2 and the
// engine's cached GL state. It has each material's shaders generated
// (ParticleShaders.h), keeps the kit's atlases as engine textures, maps the
// kit's render states (blending, texture, address modes) to GL, draws
// indexed triangles from the kit's buffers in memory, and saves and restores
// what it touches around each emitter so that the engine's own drawing goes
// on undisturbed. The world makes one when the first scene starts and makes
// it anew with a new GL context; none of its GL objects survives a lost
// context. GL thread only.
#pragma once

#include "platform/gl/GL.h"
#include "platform/particles/Atlas.h"
#include "platform/particles/Device.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

// The GL state the device changes while it draws one emitter: the active
// unit, per texture unit its binding, wrap modes and filters, the vertex
// attributes the pass uses, and the program.
struct SAVED_ATTRIBUTES_TEX {
    GLint texture = 0;
    GLint wrapS = 0, wrapT = 0;
    GLint magFilter = 0, minFilter = 0;
};

struct SAVED_BUFFER_ATTRIBUTES {
    GLuint index = 0;
    void* pointer = nullptr;
    GLint enabled = 0;
    GLint size = 4;
    GLint type = GL_FLOAT;
    GLint normalized = 0;
    GLint stride = 0;
};

struct SAVED_ATTRIBUTES {
    static constexpr int kMaxTextures = 16; // the units the engine's cache tracks
    static constexpr int kMaxAttributes = 2 + engine::particles::kMaxTextures;

    void Save(engine::particles::VertexFormat const& format, int textures);
    void Restore();

    GLint activeTexture = GL_TEXTURE0;
    int textureCount = 0;
    std::array<SAVED_ATTRIBUTES_TEX, kMaxTextures> tex{};
    int attributeCount = 0;
    std::array<SAVED_BUFFER_ATTRIBUTES, kMaxAttributes> buffers{};
    GLint program = 0;
};

// A kit atlas on an engine texture: the effect picture of the texture cache
// for an atlas made from a file, else an empty RGBA texture the kit loads
// rectangles into. The wrap modes last set on the texture are cached (-1
// unknown) so that repeated address states cost no GL call.
class ParticleAtlas : public engine::particles::Atlas {
public:
    static constexpr char const* kFolder = "static/data/particles/";

    ParticleAtlas(int width, int height, std::string const& fileName);
    ~ParticleAtlas() override;

    std::string getRestoreFileName() const override { return restoreFileName; }
    void destroy() override;
    // Decodes the change's picture (PNG or JPEG) and uploads it into the
    // rectangle, scaled by nearest neighbour when its size differs.
    void loadTexture(engine::particles::AtlasChange const& change) override;
    void cleanRectangle(engine::particles::AtlasChange const& change) override;

    void setUserTexture(GLuint name) { userTexture = name; }
    GLuint getTexture() const;

    std::shared_ptr<engine::Texture> texture;
    std::string restoreFileName;
    GLuint userTexture = 0;
    int wrapS = -1;
    int wrapT = -1;

private:
    void upload(engine::particles::AtlasRect const& rect, void const* pixels);
};

class ParticleVertexBuffer : public engine::particles::VertexBuffer {
public:
    // Points attributes 0 (position), 1 (colour) and 2 + i (texture set i)
    // at the buffer's bytes.
    void Set(engine::particles::VertexFormat const& format, int stride,
             engine::particles::Device& device) override;
};

class ParticleRenderDevice : public engine::particles::Device {
public:
    // Texture stages a render state may name, and the GL units they use.
    static constexpr int kStages = engine::particles::kMaxStages;
    static constexpr int kUnits = 32;

    ParticleRenderDevice(int width, int height) : Device(width, height) {}

    void Destroy() override;
    void BeginScene() override {}
    void EndScene() override {}
    void BeginDrawEmitter(engine::particles::Emitter& emitter) override;
    void EndDrawEmitter(engine::particles::Emitter&) override {}

    std::shared_ptr<engine::particles::Atlas> NewAtlas(int width, int height,
                                                       std::string const& fileName) override;
    std::shared_ptr<engine::particles::Emitter> NewEmitter(int id,
                                                           engine::ParticleKit& manager) override;
    std::unique_ptr<engine::particles::VertexBuffer> NewVertexBuffer() override;

    void SetVertexFormat(engine::particles::Pass const& pass) override;
    void SetRenderState(engine::particles::RenderState const& state) override;
    void SetRenderMaterial(int index) override;
    void DrawVertices(int start, int count, int vertices) override;
    int GetColorMode() override { return 1; }

    std::unique_ptr<engine::particles::VertexShader> NewVertexShader() override;
    std::unique_ptr<engine::particles::PixelShader> NewPixelShader() override;
    std::unique_ptr<engine::particles::Technique> NewTechnique() override;
    void SaveAttributes(engine::particles::Pass const& pass) override;
    void RestoreAttributes(engine::particles::Pass const& pass) override;

    // Per stage: the atlas bound there, address modes U and V (-1 unset).
    // Shared by every emitter, valid while one is drawn.
    struct Stage {
        int atlas = -1;
        int addressU = -1;
        int addressV = -1;
    };
    static std::array<Stage, kStages>& stages();
    // GL wrap mode of a kit address mode (GL_CLAMP_TO_EDGE for unknown ones).
    static GLint wrapFor(int addressMode);

    SAVED_ATTRIBUTES attributes;

private:
    using Handler = void (ParticleRenderDevice::*)(engine::particles::RenderState const&);
    static std::array<Handler, engine::particles::kKinds> const renderStates;

    void SetRenderBlending(engine::particles::RenderState const& state);
    void SetRenderTextureCount(engine::particles::RenderState const&) {}
    void SetRenderTexture(engine::particles::RenderState const& state);
    void SetRenderAddressU(engine::particles::RenderState const& state);
    void SetRenderAddressV(engine::particles::RenderState const& state);
    void SetRenderZEnable(engine::particles::RenderState const&) {}
    void SetRenderZWrite(engine::particles::RenderState const&) {}
    void setAddress(engine::particles::RenderState const& state, bool u);
    ParticleAtlas* atlas(int index) const;
};

// The engine's default make of the world's device.
std::unique_ptr<engine::particles::Device> makeParticleRenderDevice(int width, int height);
