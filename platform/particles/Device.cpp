/*
 * Turns a wanted material into the index of a shared one that has its shaders and technique.
 * materialFor() looks for an equal material first, then for fitting shaders, then for a technique
 * joining the two, and makes what is lacking through the New methods. Elements refer to each other
 * by index; the code here only appends to the lists until Destroy() empties them, so an index
 * keeps its meaning until then.
 */
#include "platform/particles/Device.h"

namespace engine::particles {

namespace {

template <typename T> T* at(std::vector<std::unique_ptr<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

// The index of the first element that fits, or of a new one made, kept and
// generated for the material; -1 when the device makes none.
template <typename T, typename Make>
int fitting(std::vector<std::unique_ptr<T>>& list, Material const& material, Device& device,
            Make make) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->fits(material)) return static_cast<int>(i);
    std::unique_ptr<T> made = make();
    if (!made) return -1;
    // The element gets its own copy of the look before Generate() runs, and joins the list only
    // afterwards.
    made->keep(material);
    made->Generate(material, device);
    list.push_back(std::move(made));
    return static_cast<int>(list.size()) - 1;
}

} // namespace

// The technique index is not copied: materialFor() settles it only after the shaders exist.
void ShaderElement::keep(Material const& material) {
    material_.stages = material.stages;
    material_.alphaTest = material.alphaTest;
    material_.format = material.format;
}

// For 100 vertices of stride 24 this holds 2400 bytes. Bytes already present are not converted to
// the new format, so the vertices need writing again when it changes.
void VertexBuffer::resize(int vertices, VertexFormat const& format) {
    format_ = format;
    stride_ = vertexStride(format);
    count_ = vertices;
    bytes_.resize(static_cast<std::size_t>(vertices) * static_cast<std::size_t>(stride_));
}

bool Device::Create() {
    vertexBuffer_ = NewVertexBuffer();
    indexBuffer_ = NewIndexBuffer();
    return vertexBuffer_ && indexBuffer_;
}

// Techniques go before the shaders whose indices they hold, and the buffers go last. Afterwards
// at() gives null for the old indices until new elements are added.
void Device::Destroy() {
    techniques_.clear();
    pixelShaders_.clear();
    vertexShaders_.clear();
    materials_.clear();
    indexBuffer_.reset();
    vertexBuffer_.reset();
}

std::unique_ptr<IndexBuffer> Device::NewIndexBuffer() {
    return std::make_unique<IndexBuffer>();
}

std::unique_ptr<Material> Device::NewMaterial() {
    return std::make_unique<Material>();
}

int Device::materialFor(Material const& wanted) {
    for (std::size_t i = 0; i < materials_.size(); ++i)
        if (materials_[i]->sameLook(wanted)) return static_cast<int>(i);
    if (wanted.stages.size() > static_cast<std::size_t>(kMaxTextures)) return -1;
    std::unique_ptr<Material> material = NewMaterial();
    if (!material) return -1;
    material->stages = wanted.stages;
    material->alphaTest = wanted.alphaTest;
    material->format = wanted.format;
    int const vertex =
        fitting(vertexShaders_, *material, *this, [this] { return NewVertexShader(); });
    int const pixel = fitting(pixelShaders_, *material, *this, [this] { return NewPixelShader(); });
    // A shader made before the other kind failed stays in its list and can serve a later material.
    if (vertex < 0 || pixel < 0) return -1;
    // A technique is added only when no pair matches, so at most one element fits here. Vertex
    // shader 0 with pixel shader 2 is a different technique from 0 with 1.
    for (std::size_t i = 0; i < techniques_.size(); ++i)
        if (techniques_[i]->getVertexShader() == vertex &&
            techniques_[i]->getPixelShader() == pixel)
            material->technique = static_cast<int>(i);
    if (material->technique < 0) {
        std::unique_ptr<Technique> technique = NewTechnique();
        if (!technique) return -1;
        technique->join(vertex, pixel);
        technique->Generate(*material, *this);
        techniques_.push_back(std::move(technique));
        material->technique = static_cast<int>(techniques_.size()) - 1;
    }
    materials_.push_back(std::move(material));
    return static_cast<int>(materials_.size()) - 1;
}

// The device keeps ownership. An index out of range, such as the -1 of a failed materialFor(),
// gives null.
Material* Device::getMaterial(int index) {
    return at(materials_, index);
}
VertexShader* Device::getVertexShader(int index) {
    return at(vertexShaders_, index);
}
PixelShader* Device::getPixelShader(int index) {
    return at(pixelShaders_, index);
}
Technique* Device::getTechnique(int index) {
    return at(techniques_, index);
}

} // namespace engine::particles
