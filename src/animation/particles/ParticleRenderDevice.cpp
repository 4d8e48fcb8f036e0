/*
 * Draws the particle kit's emitters with OpenGL. The device makes the kit's atlases, emitters,
 * buffers and shaders, and SetRenderState passes the kit's render states to handlers through a
 * table. The atlas and address modes chosen for a stage are kept in a shared table that
 * BeginDrawEmitter clears, while an atlas remembers the wrap modes last set on its texture, so a
 * repeated mode costs no GL call. SaveAttributes and RestoreAttributes go around a pass, so that
 * its changes to arrays, textures and program do not leak into other drawing.
 */
#include "animation/particles/ParticleRenderDevice.h"

#include "animation/MagicEmitter.h"
#include "animation/particles/ParticleShaders.h"
#include "platform/engine/MatrixStack.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLState.h"
#include "platform/particles/ParticleKit.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace particles = engine::particles;
using engine::GLState;

namespace {

// The guard that lets the callers below return before they touch GL when the context is not valid.
bool live() {
    return engine::GLContext::shared().isValid();
}

// The smallest power of two not below v: 100 gives 128, 128 stays 128, and 1 or less gives 1. The
// cap at 1 << 30 keeps the shift from overflowing an int.
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v && p < (1 << 30)) p <<= 1;
    return p;
}

bool npotTextures() {
    // A null string counts as no support, which leads to the rounded sizes that work either way.
    char const* const extensions = reinterpret_cast<char const*>(glGetString(GL_EXTENSIONS));
    return extensions && (std::strstr(extensions, "GL_OES_texture_npot") ||
                          std::strstr(extensions, "GL_ARB_texture_non_power_of_two"));
}

// Unit 0's binding, put back after an atlas works on its own texture.
struct KeepBinding {
    // Read when the object is made, so it has to be declared before the first bind; the destructor
    // then covers early returns too.
    GLuint bound = GLState::getBoundTexture2D(0);
    ~KeepBinding() { GLState::bindTexture2DN(0, bound); }
};

// Indexed by the kit's address mode; 2 and 3 both clamp to the edge.
constexpr GLint kWrap[] = {GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};

} // namespace

// --- saved state ------------------------------------------------------------

void SAVED_ATTRIBUTES::Save(particles::VertexFormat const& format, int textures) {
    if (!live()) return;
    // Read before the loop below switches units, or the caller's active unit would be lost.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
    attributeCount = 1 + (format.color ? 1 : 0) + std::max(0, format.textureSets);
    if (attributeCount > kMaxAttributes) attributeCount = kMaxAttributes;
    for (int i = 0; i < attributeCount; ++i) {
        SAVED_BUFFER_ATTRIBUTES& a = buffers[i];
        a.index = static_cast<GLuint>(i);
        glGetVertexAttribPointerv(a.index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &a.pointer);
        glGetVertexAttribiv(a.index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &a.enabled);
        glGetVertexAttribiv(a.index, GL_VERTEX_ATTRIB_ARRAY_SIZE, &a.size);
        glGetVertexAttribiv(a.index, GL_VERTEX_ATTRIB_ARRAY_TYPE, &a.type);
        glGetVertexAttribiv(a.index, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &a.normalized);
        glGetVertexAttribiv(a.index, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &a.stride);
    }
    // A negative count saves no units, and one above kMaxTextures is cut to it.
    textureCount = std::clamp(textures, 0, kMaxTextures);
    for (int unit = 0; unit < textureCount; ++unit) {
        SAVED_ATTRIBUTES_TEX& t = tex[unit];
        // The binding and parameter queries answer for the active unit, so it is switched first.
        // Wrap and filter belong to the bound texture, not to the unit.
        GLState::activeTexture(unit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &t.texture);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &t.wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &t.wrapT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &t.magFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &t.minFilter);
    }
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
}

void SAVED_ATTRIBUTES::Restore() {
    if (!live()) return;
    for (int i = 0; i < attributeCount; ++i) {
        SAVED_BUFFER_ATTRIBUTES const& a = buffers[i];
        a.enabled ? glEnableVertexAttribArray(a.index) : glDisableVertexAttribArray(a.index);
        glVertexAttribPointer(a.index, a.size, static_cast<GLenum>(a.type),
                              a.normalized ? GL_TRUE : GL_FALSE, a.stride, a.pointer);
    }
    for (int unit = 0; unit < textureCount; ++unit) {
        SAVED_ATTRIBUTES_TEX const& t = tex[unit];
        // The saved texture has to be bound before its parameters are written, or they would land
        // on the texture the pass left here.
        GLState::bindTexture2DN(unit, static_cast<GLuint>(t.texture));
        GLState::activeTexture(unit);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, t.wrapS);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, t.wrapT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.magFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t.minFilter);
    }
    // Save read the GL enum, while GLState takes a unit number: GL_TEXTURE2 becomes 2.
    GLState::activeTexture(activeTexture - GL_TEXTURE0);
    GLState::useProgram(static_cast<GLuint>(program));
    // Save does not read the blend state. Blending is left on with kBlendAlpha, whatever was set
    // before the pass.
    GLState::setBlendEnabled(true);
    GLState::blendFunc(engine::kBlendAlpha);
}

// --- atlas ------------------------------------------------------------------

ParticleAtlas::ParticleAtlas(int width, int height, std::string const& fileName)
    : Atlas(width, height, fileName) {
    KeepBinding const keep;
    // A named atlas takes its texture from the cache, and width and height play no part in that;
    // an unnamed one gets a new texture of the given size below.
    if (!fileName.empty()) {
        restoreFileName = kFolder + fileName;
        texture = engine::TextureCache::shared().textureForKey(restoreFileName);
        return;
    }
    // The texture then stays null: loadTexture and cleanRectangle do nothing, and getTexture falls
    // back to userTexture.
    if (width <= 0 || height <= 0 || !live()) return;
    int w = width, h = height;
    // Without support for other sizes both sides are rounded up, so 100 by 60 becomes 128 by 64.
    if (!npotTextures()) {
        w = nextPowerOfTwo(width);
        h = nextPowerOfTwo(height);
    }
    auto made = std::make_shared<engine::Texture>();
    if (made->initWithData(nullptr, engine::PixelFormat::RGBA8888, w, h)) texture = std::move(made);
}

ParticleAtlas::~ParticleAtlas() = default;

void ParticleAtlas::destroy() {
    // Gives up this atlas's share only; a texture with other owners lives on. getTexture returns
    // userTexture from here on.
    texture.reset();
}

GLuint ParticleAtlas::getTexture() const {
    return texture ? texture->getName() : userTexture;
}

void ParticleAtlas::upload(particles::AtlasRect const& rect, void const* pixels) {
    // Expects RGBA rows for the whole rectangle. The callers have checked the texture and the
    // context, as the texture is used here without a test.
    KeepBinding const keep;
    GLState::bindTexture2DN(0, texture->getName());
    GLState::activeTexture(0);
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // The rows carry no padding. Under an alignment of 8, a row of 3 pixels, 12 bytes long, would
    // be read as 16. The earlier value is put back for other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.width, rect.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void ParticleAtlas::loadTexture(particles::AtlasChange const& change) {
    // Forgets the remembered wrap modes, even when nothing is uploaded below, so the next state
    // that names a mode sets it on the texture again.
    wrapS = wrapT = -1;
    if (!texture || !live() || change.data.empty()) return;
    particles::AtlasRect const& r = change.rect;
    if (r.width <= 0 || r.height <= 0) return;
    engine::RasterImage image;
    // 0x89 and 'P' open a PNG signature; other data goes to the JPEG decoder. The size test comes
    // first so that short data is not read past its end.
    bool const png = change.data.size() >= 8 && change.data[0] == 0x89 && change.data[1] == 'P';
    if (!image.initWithImageData(change.data.data(), change.data.size(),
                                 png ? engine::RasterImage::Format::PNG
                                     : engine::RasterImage::Format::JPEG))
        return;
    int const iw = image.getWidth(), ih = image.getHeight(), channels = image.getChannels();
    std::vector<std::uint8_t> const& source = image.getPixels();
    if (iw <= 0 || ih <= 0 || (channels != 3 && channels != 4)) return;
    // Pixels that already fit in size and channels are uploaded without a copy.
    if (iw == r.width && ih == r.height && channels == 4) {
        upload(r, source.data());
        return;
    }
    // Nearest neighbour into the rectangle, and to four channels.
    std::vector<std::uint8_t> scaled(std::size_t(r.width) * std::size_t(r.height) * 4);
    // Source pixels for each target pixel: an image 64 wide in a rectangle 32 wide gives 2, so
    // target column 5 reads source column 10.
    float const sx = static_cast<float>(iw) / static_cast<float>(r.width);
    float const sy = static_cast<float>(ih) / static_cast<float>(r.height);
    for (int j = 0; j < r.height; ++j) {
        // The minimum keeps a rounded-up product from reaching past the last row; the column below
        // is held the same way.
        int const y = std::min(ih - 1, static_cast<int>(static_cast<float>(j) * sy));
        for (int i = 0; i < r.width; ++i) {
            int const x = std::min(iw - 1, static_cast<int>(static_cast<float>(i) * sx));
            std::uint8_t const* from = &source[(std::size_t(y) * iw + x) * channels];
            std::uint8_t* to = &scaled[(std::size_t(j) * r.width + i) * 4];
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            // An image without alpha becomes fully opaque.
            to[3] = channels == 4 ? from[3] : 255;
        }
    }
    upload(r, scaled.data());
}

void ParticleAtlas::cleanRectangle(particles::AtlasChange const& change) {
    wrapS = wrapT = -1;
    if (!texture || !live() || change.rect.width <= 0 || change.rect.height <= 0) return;
    // Four zero bytes for each pixel, which is transparent black.
    std::vector<std::uint8_t> const zeros(
        std::size_t(change.rect.width) * std::size_t(change.rect.height) * 4, 0);
    upload(change.rect, zeros.data());
}

// --- vertices ---------------------------------------------------------------

void ParticleVertexBuffer::Set(particles::VertexFormat const& format, int stride,
                               particles::Device&) {
    if (!live()) return;
    // GL is handed addresses inside this buffer, so its data must stay in place until the draw
    // call has read it.
    std::uint8_t const* const bytes = data();
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, bytes);
    if (format.color) {
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, bytes + 8);
    }
    // Position takes bytes 0 to 7 and colour, if present, 8 to 11. Texture coordinates follow in
    // pairs of 8 bytes: with colour the first set starts at 12 and the second at 20.
    int const first = format.color ? 12 : 8;
    for (int i = 0; i < format.textureSets && i < particles::kMaxTextures; ++i) {
        GLuint const index = static_cast<GLuint>(i + 2);
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 2, GL_FLOAT, GL_FALSE, stride, bytes + first + 8 * i);
    }
}

// --- device -----------------------------------------------------------------

std::array<ParticleRenderDevice::Handler, particles::kKinds> const
    ParticleRenderDevice::renderStates = {
        &ParticleRenderDevice::SetRenderBlending,
        &ParticleRenderDevice::SetRenderTextureCount,
        &ParticleRenderDevice::SetRenderTexture,
        &ParticleRenderDevice::SetRenderAddressU,
        &ParticleRenderDevice::SetRenderAddressV,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        &ParticleRenderDevice::SetRenderZEnable,
        &ParticleRenderDevice::SetRenderZWrite,
        nullptr,
        nullptr,
};

std::array<ParticleRenderDevice::Stage, ParticleRenderDevice::kStages>&
ParticleRenderDevice::stages() {
    // One table for all devices, made on the first call. What one device selects for a stage is
    // seen by the others.
    static std::array<Stage, kStages> table;
    return table;
}

GLint ParticleRenderDevice::wrapFor(int addressMode) {
    // A mode outside 0 to 3 clamps to the edge instead of reading past kWrap.
    return addressMode >= 0 && addressMode < 4 ? kWrap[addressMode] : GL_CLAMP_TO_EDGE;
}

void ParticleRenderDevice::Destroy() {
    Device::Destroy();
}

void ParticleRenderDevice::BeginDrawEmitter(particles::Emitter&) {
    // The emitter sets up its arrays and program straight on GL.
    GLState::drawQueued();
    // Neither the atlas nor the address modes of the emitter drawn before carry over to this one.
    stages().fill(Stage{});
}

std::shared_ptr<particles::Atlas> ParticleRenderDevice::NewAtlas(int width, int height,
                                                                 std::string const& fileName) {
    return std::make_shared<ParticleAtlas>(width, height, fileName);
}

std::shared_ptr<particles::Emitter> ParticleRenderDevice::NewEmitter(int id,
                                                                     engine::ParticleKit& manager) {
    // It has to be a ParticleEmitter: MagicEmitter::checkEmitter casts the kit's emitters to that
    // type and does not bind when the cast fails.
    return std::make_shared<ParticleEmitter>(id, manager);
}

std::unique_ptr<particles::VertexBuffer> ParticleRenderDevice::NewVertexBuffer() {
    return std::make_unique<ParticleVertexBuffer>();
}

std::unique_ptr<particles::VertexShader> ParticleRenderDevice::NewVertexShader() {
    return std::make_unique<ParticleVertexShader>();
}

std::unique_ptr<particles::PixelShader> ParticleRenderDevice::NewPixelShader() {
    return std::make_unique<ParticlePixelShader>();
}

std::unique_ptr<particles::Technique> ParticleRenderDevice::NewTechnique() {
    return std::make_unique<ParticleTechnique>();
}

void ParticleRenderDevice::SaveAttributes(particles::Pass const& pass) {
    // There is one saved set for the device, so passes cannot nest: a second save before the
    // restore would overwrite the first.
    attributes.Save(pass.format, pass.textureCount);
}

void ParticleRenderDevice::RestoreAttributes(particles::Pass const&) {
    attributes.Restore();
}

void ParticleRenderDevice::SetVertexFormat(particles::Pass const& pass) {
    if (!live()) return;
    int const units = std::clamp(pass.textureCount, 0, SAVED_ATTRIBUTES::kMaxTextures);
    for (int unit = 0; unit < units; ++unit) {
        // The filters go to whatever texture is bound to the unit at this moment.
        GLState::activeTexture(unit);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    // ParticleVertexBuffer::Set turns on again the arrays its format uses. Without this, a colour
    // array left on by an earlier format would stay on for one without colour.
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
}

void ParticleRenderDevice::SetRenderState(particles::RenderState const& state) {
    if (state.kind < 0 || state.kind >= particles::kKinds) return;
    // A null entry marks a kind that needs no GL work here, and the state is dropped.
    if (Handler const handler = renderStates[static_cast<std::size_t>(state.kind)])
        (this->*handler)(state);
}

void ParticleRenderDevice::SetRenderBlending(particles::RenderState const& state) {
    // 0 blends by alpha, 1 adds the alpha-weighted source to what is there, and 2 draws without
    // blending. Other values leave the blend state as it was.
    switch (state.value) {
    case 0:
        GLState::setBlendEnabled(true);
        GLState::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case 1:
        GLState::setBlendEnabled(true);
        GLState::blendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case 2:
        GLState::setBlendEnabled(false);
        break;
    default:
        break;
    }
}

ParticleAtlas* ParticleRenderDevice::atlas(int index) const {
    // Null also when the kit's atlas is of another type, so callers must test the result.
    return dynamic_cast<ParticleAtlas*>(engine::ParticleKit::shared().getAtlas(index));
}

void ParticleRenderDevice::SetRenderTexture(particles::RenderState const& state) {
    if (state.stage < 0 || state.stage >= kStages || !live()) return;
    ParticleAtlas* const a = atlas(state.value);
    if (!a) return;
    Stage& stage = stages()[static_cast<std::size_t>(state.stage)];
    // Remembered so that a later address change on this stage can find the texture it applies to.
    stage.atlas = state.value;
    GLState::bindTexture2DN(state.stage, a->getTexture());
    GLState::activeTexture(state.stage);
    // Applies an address mode that was set before the texture; -1 means none was. With stage mode
    // 2 and an atlas at -1, the wrap is set to GL_CLAMP_TO_EDGE and 2 is remembered, so the next
    // use with mode 2 makes no call.
    if (stage.addressU != -1 && stage.addressU != a->wrapS) {
        a->wrapS = stage.addressU;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapFor(stage.addressU));
    }
    if (stage.addressV != -1 && stage.addressV != a->wrapT) {
        a->wrapT = stage.addressV;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapFor(stage.addressV));
    }
}

void ParticleRenderDevice::setAddress(particles::RenderState const& state, bool u) {
    if (state.stage < 0 || state.stage >= kStages) return;
    Stage& stage = stages()[static_cast<std::size_t>(state.stage)];
    // Address and texture may come in either order. Without an atlas the mode is just stored in
    // the stage, and SetRenderTexture applies it later.
    ParticleAtlas* const a = stage.atlas >= 0 ? atlas(stage.atlas) : nullptr;
    // The atlas's record changes only together with the GL call; updated without a context, it
    // would claim a mode the texture never got, and later calls would be skipped.
    if (a && (u ? a->wrapS : a->wrapT) != state.value && live()) {
        (u ? a->wrapS : a->wrapT) = state.value;
        GLState::bindTexture2DN(state.stage, a->getTexture());
        GLState::activeTexture(state.stage);
        glTexParameteri(GL_TEXTURE_2D, u ? GL_TEXTURE_WRAP_S : GL_TEXTURE_WRAP_T,
                        wrapFor(state.value));
    }
    (u ? stage.addressU : stage.addressV) = state.value;
}

void ParticleRenderDevice::SetRenderAddressU(particles::RenderState const& state) {
    setAddress(state, true);
}

void ParticleRenderDevice::SetRenderAddressV(particles::RenderState const& state) {
    setAddress(state, false);
}

void ParticleRenderDevice::SetRenderMaterial(int index) {
    particles::Material const* const material = getMaterial(index);
    if (!material || !live()) return;
    auto const* technique = dynamic_cast<ParticleTechnique*>(getTechnique(material->technique));
    // Program 0 is no usable program, so the current one is kept.
    if (!technique || technique->program == 0) return;
    // Must come before the uniforms, since glUniform calls write to the program in use.
    GLState::useProgram(technique->program);
    // Taken at this moment, so the particles follow the transform now on the stack;
    // MagicEmitter::visit loads identity there to draw in world space.
    engine::Matrix4 const mvp = engine::MatrixStack::modelViewProjection();
    glUniformMatrix4fv(technique->mvpLocation, 1, GL_FALSE, mvp.m);
    int const textures = static_cast<int>(material->stages.size());
    // Sampler t reads unit t, which matches SetRenderTexture binding a stage's atlas to the unit
    // of the same number.
    for (int t = 0; t < textures && t < technique->textureLocationCount; ++t)
        glUniform1i(technique->textureLocations[t], t);
}

void ParticleRenderDevice::DrawVertices(int start, int count, int) {
    particles::IndexBuffer* const indices = getIndexBuffer();
    if (!indices || !live() || start < 0 || count <= 0) return;
    std::size_t const size = indices->indices.size();
    // The first test keeps size - start from wrapping below zero. With 12 indices and start 6, a
    // count of up to 6 is drawn and 7 draws nothing.
    if (static_cast<std::size_t>(start) > size || static_cast<std::size_t>(count) > size - start)
        return;
    // The indices are read straight from the vector, and start counts indices, not bytes.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, indices->indices.data() + start);
}

std::unique_ptr<particles::Device> makeParticleRenderDevice(int width, int height) {
    return std::make_unique<ParticleRenderDevice>(width, height);
}
