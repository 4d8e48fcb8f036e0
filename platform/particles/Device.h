// What the particle kit draws through: the render device the client derives
// from Device, and what the kit hands it. The kit makes no GL call: for each
// emitter it fills the device's vertex and index buffers in memory, names a
// material (textures with their combine operations, an alpha test, a vertex
// format) and sends render states, then asks for indexed triangles.
//
// One emitter is drawn in this order: GetColorMode, SaveAttributes,
// BeginDrawEmitter, the buffers filled, SetVertexFormat, Set on the vertex
// buffer then on the index buffer; per batch SetRenderState for each state
// change, SetRenderMaterial, DrawVertices; then EndDrawEmitter and
// RestoreAttributes.
//
// Materials, shaders and techniques are the device's lists, which the kit
// grows: a material it has not used yet gets the shaders and the technique
// of the lists that fit it, or new ones (NewVertexShader, NewPixelShader,
// NewTechnique) on which it calls Generate once. GL thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ParticleKit;
}

namespace engine::particles {

class Atlas;
class Device;
class Emitter;

// Render-state kinds; the device's handler tables have kKinds entries.
enum RenderStateKind {
    StateBlending = 0,     // value: 0 normal, 1 additive, 2 opaque
    StateTextureCount = 1, // value: textures of the pass
    StateTexture = 2,      // value: the atlas index bound at `stage`
    StateAddressU = 3,     // value: an address mode (below) at `stage`
    StateAddressV = 4,
    StateZEnable = 11,
    StateZWrite = 12,
    kKinds = 15
};

// Address modes: 0 repeat, 1 mirrored repeat, 2 and 3 clamp to the edge.
enum AddressMode { AddressRepeat = 0, AddressMirror = 1, AddressClamp = 2, AddressBorder = 3 };

inline constexpr int kMaxStages = 16;   // texture stages a state may name
inline constexpr int kMaxTextures = 32; // textures of one material

struct RenderState {
    int kind = 0;
    int value = 0;
    int stage = 0;
    bool operator==(RenderState const&) const = default;
};

struct VertexFormat {
    bool color = false;
    int textureSets = 0;
    bool operator==(VertexFormat const&) const = default;
};

// Bytes a vertex of `format` takes: two position floats, four colour bytes
// when it has a colour, two floats per texture-coordinate set.
inline int vertexStride(VertexFormat const& format) {
    return 8 + (format.color ? 4 : 0) + 8 * format.textureSets;
}

// How a texture stage combines, as eight ints. Arguments: 0 the colour so
// far, 1 the vertex colour, any other value the stage's texture. Operations:
// 0 argument 1, 1 add, 2 subtract, 3 modulate, 4 modulate twice, 5 and above
// modulate four times.
struct StageRecord {
    int addressU = AddressClamp;
    int addressV = AddressClamp;
    int colorOp = 0, colorArg1 = 0, colorArg2 = 0;
    int alphaOp = 0, alphaArg1 = 0, alphaArg2 = 0;
    bool operator==(StageRecord const&) const = default;
};

class Material {
public:
    virtual ~Material() = default;

    std::vector<StageRecord> stages; // one a texture, at most kMaxTextures
    bool alphaTest = false;
    VertexFormat format;
    int technique = -1; // in the device's list, set by the kit

    bool sameLook(Material const& o) const {
        return stages == o.stages && alphaTest == o.alphaTest && format == o.format;
    }
};

// What one emitter's drawing is set up with.
struct Pass {
    VertexFormat format;
    int textureCount = 0;
    int material = -1;
};

// A vertex or pixel shader as the kit knows it: the material it was made
// for and the source its Generate writes (empty at first).
class ShaderElement {
public:
    virtual ~ShaderElement() = default;
    virtual void Generate(Material const& material, Device& device) = 0;

    Material const& getMaterial() const { return material_; }
    std::string const& getSource() const { return source_; }
    void keep(Material const& material);

protected:
    std::string source_;

private:
    Material material_;
};

// Fits every material of the same vertex format.
class VertexShader : public ShaderElement {
public:
    bool fits(Material const& material) const { return getMaterial().format == material.format; }
};

// Fits every material with the same stages, vertex colour and alpha test.
class PixelShader : public ShaderElement {
public:
    bool fits(Material const& material) const { return getMaterial().sameLook(material); }
};

// A vertex shader and a pixel shader of the device's lists, joined.
class Technique {
public:
    virtual ~Technique() = default;
    virtual void Generate(Material const& material, Device& device) = 0;

    int getVertexShader() const { return vertexShader_; }
    int getPixelShader() const { return pixelShader_; }
    void join(int vertexShader, int pixelShader) {
        vertexShader_ = vertexShader;
        pixelShader_ = pixelShader;
    }

private:
    int vertexShader_ = -1;
    int pixelShader_ = -1;
};

// Vertices in memory, laid out as vertexStride says: position at 0, the
// colour's four bytes at 8, texture set i at 8 + 8i, or 12 + 8i with a colour.
class VertexBuffer {
public:
    virtual ~VertexBuffer() = default;
    // Points the device at the bytes.
    virtual void Set(VertexFormat const& format, int stride, Device& device) = 0;

    void resize(int vertices, VertexFormat const& format);
    std::uint8_t* data() { return bytes_.data(); }
    std::uint8_t const* data() const { return bytes_.data(); }
    int getVertexCount() const { return count_; }
    int getStride() const { return stride_; }
    VertexFormat const& getFormat() const { return format_; }

private:
    std::vector<std::uint8_t> bytes_;
    VertexFormat format_;
    int stride_ = 0;
    int count_ = 0;
};

// 16-bit indices in memory, three a triangle.
class IndexBuffer {
public:
    virtual ~IndexBuffer() = default;
    virtual void Set(Device&) {}

    std::vector<std::uint16_t> indices;
};

class Device {
public:
    Device(int width, int height) : width_(width), height_(height) {}
    virtual ~Device() = default;
    Device(Device const&) = delete;
    Device& operator=(Device const&) = delete;

    // Makes the buffers.
    bool Create();
    // Drops the buffers, materials, shaders and techniques.
    virtual void Destroy();
    // Bracket a frame for a device that wants them; the kit draws emitter
    // by emitter and does not call them.
    virtual void BeginScene() {}
    virtual void EndScene() {}
    virtual void BeginDrawEmitter(Emitter& emitter) = 0;
    virtual void EndDrawEmitter(Emitter& emitter) = 0;

    virtual std::shared_ptr<Atlas> NewAtlas(int width, int height, std::string const& fileName) = 0;
    virtual std::shared_ptr<Emitter> NewEmitter(int id, ParticleKit& manager) = 0;
    virtual std::unique_ptr<VertexBuffer> NewVertexBuffer() = 0;
    virtual std::unique_ptr<IndexBuffer> NewIndexBuffer();
    virtual std::unique_ptr<Material> NewMaterial();

    virtual void SetVertexFormat(Pass const& pass) = 0;
    virtual void SetRenderState(RenderState const& state) = 0;
    virtual void SetRenderMaterial(int index) = 0;
    // `count` indices from `start` on; `vertices` is how many the buffer
    // holds.
    virtual void DrawVertices(int start, int count, int vertices) = 0;
    // 1: a vertex colour's bytes are red, green, blue, alpha; any other
    // value: blue, green, red, alpha.
    virtual int GetColorMode() = 0;

    virtual std::unique_ptr<VertexShader> NewVertexShader() = 0;
    virtual std::unique_ptr<PixelShader> NewPixelShader() = 0;
    virtual std::unique_ptr<Technique> NewTechnique() = 0;
    virtual void SaveAttributes(Pass const& pass) = 0;
    virtual void RestoreAttributes(Pass const& pass) = 0;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    VertexBuffer* getVertexBuffer() { return vertexBuffer_.get(); }
    IndexBuffer* getIndexBuffer() { return indexBuffer_.get(); }

    // The index of the material that looks like `material`, added (with its
    // shaders and technique) when none does; -1 when it cannot be.
    int materialFor(Material const& material);
    int getMaterialCount() const { return static_cast<int>(materials_.size()); }
    Material* getMaterial(int index);
    VertexShader* getVertexShader(int index);
    PixelShader* getPixelShader(int index);
    Technique* getTechnique(int index);
    int getVertexShaderCount() const { return static_cast<int>(vertexShaders_.size()); }
    int getPixelShaderCount() const { return static_cast<int>(pixelShaders_.size()); }
    int getTechniqueCount() const { return static_cast<int>(techniques_.size()); }

private:
    int width_;
    int height_;
    std::unique_ptr<VertexBuffer> vertexBuffer_;
    std::unique_ptr<IndexBuffer> indexBuffer_;
    std::vector<std::unique_ptr<Material>> materials_;
    std::vector<std::unique_ptr<VertexShader>> vertexShaders_;
    std::vector<std::unique_ptr<PixelShader>> pixelShaders_;
    std::vector<std::unique_ptr<Technique>> techniques_;
};

} // namespace engine::particles
