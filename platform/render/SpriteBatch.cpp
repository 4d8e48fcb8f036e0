#include "platform/render/SpriteBatch.h"

#include "platform/base/BlockPool.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/ShaderCache.h"
#include "platform/render/QuadQueue.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

static_assert(std::is_trivially_copyable_v<Quad>, "quads are moved as bytes");

QuadList::~QuadList() {
    if (data_ != room_) ::operator delete(data_);
}

void QuadList::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    auto* const grown = static_cast<Quad*>(::operator new(capacity * sizeof(Quad)));
    if (size_ != 0) std::memcpy(grown, data_, size_ * sizeof(Quad));
    if (data_ != room_) ::operator delete(data_);
    data_ = grown;
    capacity_ = capacity;
}

void QuadList::grow_(std::size_t size) {
    // Out of the room (or out of nothing) exactly as many as asked for: a
    // label's text makes all its glyphs at once.
    reserve(data_ == room_ ? size : std::max(size, 2 * capacity_));
}

void QuadList::push_back(Quad const& quad) {
    if (size_ == capacity_) {
        Quad const copy = quad; // it may stand in the array
        grow_(size_ + 1);
        data_[size_++] = copy;
        return;
    }
    data_[size_++] = quad;
}

Quad* QuadList::insert(Quad* at, std::size_t count, Quad const& quad) {
    auto const index = static_cast<std::size_t>(at - data_);
    if (count == 0) return at;
    Quad const copy = quad;
    if (size_ + count > capacity_) grow_(size_ + count);
    Quad* const first = data_ + index;
    std::memmove(first + count, first, (size_ - index) * sizeof(Quad));
    std::fill(first, first + count, copy);
    size_ += count;
    return first;
}

Quad* QuadList::erase(Quad* first, Quad* last) {
    if (first == last) return first;
    std::memmove(first, last, static_cast<std::size_t>(end() - last) * sizeof(Quad));
    size_ -= static_cast<std::size_t>(last - first);
    return first;
}

namespace {

// 16-bit indices reach 65,536 vertices: a draw takes at most this many quads.
constexpr std::size_t kQuadsPerDraw = 65536 / 4;

} // namespace

// The indices of every batch's quads (two triangles a quad, the same for
// each run of kQuadsPerDraw): one element buffer of the live context, grown
// to the most quads a draw has taken. Bound on return; false without it.
bool bindQuadIndices(std::size_t quads) {
    static GLuint name = 0;
    static std::size_t have = 0;
    static unsigned generation = 0;
    GLContext const& context = GLContext::shared();
    if (name != 0 && generation != context.getGeneration()) name = have = 0;
    if (name == 0) {
        glGenBuffers(1, &name);
        if (name == 0) return false;
        generation = context.getGeneration();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
    if (quads <= have) return true;
    have = std::max(quads, std::min(kQuadsPerDraw, std::max<std::size_t>(have * 2, 64)));
    std::vector<std::uint16_t> indices(have * 6);
    for (std::size_t i = 0; i < have; ++i) {
        auto v = static_cast<std::uint16_t>(i * 4);
        std::uint16_t* out = &indices[i * 6];
        out[0] = v;
        out[1] = static_cast<std::uint16_t>(v + 1);
        out[2] = static_cast<std::uint16_t>(v + 2);
        out[3] = static_cast<std::uint16_t>(v + 3);
        out[4] = static_cast<std::uint16_t>(v + 2);
        out[5] = static_cast<std::uint16_t>(v + 1);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    return true;
}

namespace {

// A buffer name of a dead context means nothing in the live one.
void deleteBuffer(GLuint name, unsigned generation) {
    GLContext const& context = GLContext::shared();
    if (name != 0 && context.isValid() && generation == context.getGeneration())
        glDeleteBuffers(1, &name);
}

// Points the engine's attribute slots at vertices of `Vertex` from `base`
// (an offset into the bound buffer, or an address in memory).
template <class Vertex> void pointAttribs(std::uintptr_t base) {
    auto const at = [base](std::size_t member) {
        return reinterpret_cast<void const*>(base + member);
    };
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(0));
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          at(offsetof(Vertex, rgba)));
}

} // namespace

SpriteBatch::Repeats::~Repeats() {
    deleteBuffer(buffer, generation);
}

SpriteBatch::~SpriteBatch() {
    deleteBuffer(buffer_, bufferGeneration_);
}

std::shared_ptr<SpriteBatch> SpriteBatch::createWithTexture(std::shared_ptr<Texture> texture,
                                                            std::size_t capacity) {
    if (!texture) return nullptr;
    auto batch = makePooled<SpriteBatch>();
    batch->initWithTexture(std::move(texture), capacity);
    return batch;
}

void SpriteBatch::initWithTexture(std::shared_ptr<Texture> texture, std::size_t capacity) {
    texture_ = std::move(texture);
    quadsStale_ = false;
    quads_.clear();
    reserveQuads(capacity);
    if (!blendSet_)
        blend_ = texture_ && texture_->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendAlpha;
}

void SpriteBatch::reserveQuads(std::size_t capacity) {
    quads_.reserve(std::min(capacity, kQuadsPerDraw));
}

void SpriteBatch::settleQuadsNow_() const {
    quadsStale_ = false;
    // Only ever marked on a batch of the subclass's own making, never on a
    // const one: making its quads is what reading them asks for.
    const_cast<SpriteBatch*>(this)->makeQuads();
}

bool SpriteBatch::insertQuadFromSprite(Sprite const* sprite, int index) {
    if (!sprite || !texture_ || index < -1) return false;
    auto const& theirs = sprite->getTexture();
    if (!theirs || theirs != texture_ || theirs->getName() != texture_->getName()) return false;
    return insertQuad(sprite->getQuad(true), index);
}

bool SpriteBatch::insertQuad(Quad const& quad, int index) {
    if (index < -1) return false;
    settleQuads();
    if (index == -1 || static_cast<std::size_t>(index) >= quads_.size())
        quads_.push_back(quad);
    else
        quads_.insert(quads_.begin() + index, quad);
    markChanged(index == -1 ? quads_.size() - 1 : std::min<std::size_t>(index, quads_.size() - 1));
    return true;
}

Quad* SpriteBatch::spliceQuads(std::size_t first, std::size_t count, std::size_t newCount) {
    settleQuads();
    first = std::min(first, quads_.size());
    count = std::min(count, quads_.size() - first);
    auto const at = quads_.begin() + static_cast<std::ptrdiff_t>(first + count);
    if (newCount > count)
        quads_.insert(at, newCount - count, Quad{});
    else
        quads_.erase(at - static_cast<std::ptrdiff_t>(count - newCount), at);
    markChanged(first, newCount == count ? first + count : SIZE_MAX);
    return quads_.data() + first;
}

void SpriteBatch::moveQuadsToFront(std::size_t first) {
    settleQuads();
    if (first >= quads_.size()) return;
    auto const from = quads_.begin() + static_cast<std::ptrdiff_t>(first);
    std::reverse(from, quads_.end());
    std::rotate(quads_.begin(), from, quads_.end());
    markChanged(0);
}

void SpriteBatch::moveQuads(std::size_t first, float dx, float dy) {
    settleQuads();
    markChanged(first);
    for (std::size_t i = first; i < quads_.size(); ++i)
        for (QuadVertex* v : {&quads_[i].bl, &quads_[i].br, &quads_[i].tl, &quads_[i].tr}) {
            v->x += dx;
            v->y += dy;
        }
}

void SpriteBatch::updateColor(Color3B const& color, std::uint8_t opacity, bool keepColor,
                              std::size_t first, std::size_t last) {
    settleQuads();
    std::uint8_t r = color.r, g = color.g, b = color.b;
    if (!keepColor && texture_ && texture_->hasPremultipliedAlpha()) {
        r = static_cast<std::uint8_t>(r * opacity / 255);
        g = static_cast<std::uint8_t>(g * opacity / 255);
        b = static_cast<std::uint8_t>(b * opacity / 255);
    }
    last = std::min(last, quads_.size());
    markChanged(first, last);
    for (std::size_t i = first; i < last; ++i)
        for (QuadVertex* v : {&quads_[i].bl, &quads_[i].br, &quads_[i].tl, &quads_[i].tr}) {
            v->rgba[0] = r;
            v->rgba[1] = g;
            v->rgba[2] = b;
            v->rgba[3] = opacity;
        }
}

void SpriteBatch::setBlendFunc(BlendFunc const& blend) {
    blend_ = blend;
    blendSet_ = true;
}

void SpriteBatch::draw() {
    if (quads_.empty() || !texture_ || !texture_->isUsable()) return;
    if (repeatsStale_) refreshRepeats();
    bool const sprite = shaderName_.empty() || shaderName_ == ShaderCache::kSprite;
    // Opaque texels at full opacity come out of either blend pair as they
    // went in: drawn without blending, the same pixels cost less.
    bool const blend = !(sprite && opaqueQuads_ && texture_->isOpaque() &&
                         (blend_ == kBlendAlpha || blend_ == kBlendPremultiplied));
    if (sprite && drawRepeats(blend)) return;
    std::shared_ptr<ShaderProgram> program;
    if (!shaderName_.empty()) program = ShaderCache::shared().getProgram(shaderName_);
    if (!program) program = ShaderCache::shared().getProgram(ShaderCache::kSprite);
    if (!program) return;
    // On the sprite program the quads wait to go with the next batches of
    // their texture.
    if (sprite && queueQuads(program, texture_, blend, blend_, quads_.data(), quads_.size()))
        return;
    GLState::drawQueued();
    if (!program->use()) return;
    program->loadMVP();

    // Quads all made anew since the last draw (a new batch, a skin laid out
    // again each frame) draw from memory: sent into the buffer they cost the
    // driver more. A batch that then stands still sends them once.
    std::uintptr_t base = 0;
    if (changedFrom_ == 0 && changedTo_ >= quads_.size()) {
        if (!bindQuadIndices(std::min(quads_.size(), kQuadsPerDraw))) return;
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        base = reinterpret_cast<std::uintptr_t>(quads_.data());
        changedFrom_ = SIZE_MAX;
        changedTo_ = 0;
        // The buffer is behind the quads: written whole at its next use.
        bufferQuads_ = 0;
    } else if (!upload()) {
        return;
    }
    texture_->bind(0);
    GLState::setBlendEnabled(blend);
    GLState::blendFunc(blend_);
    GLState::enableVertexAttribs(kAttribFlagPosition | kAttribFlagTexCoord | kAttribFlagColor);
    for (std::size_t first = 0; first < quads_.size(); first += kQuadsPerDraw) {
        std::size_t count = std::min(kQuadsPerDraw, quads_.size() - first);
        std::uintptr_t const from = base + first * sizeof(Quad);
        pointAttribs<QuadVertex>(from);
        glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                              reinterpret_cast<void const*>(from + offsetof(QuadVertex, u)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    finishDraw(blend);
}

void SpriteBatch::finishDraw(bool blended) {
    // Other drawing passes its vertices and indices from memory, and counts
    // on blending.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (!blended) GLState::setBlendEnabled(true);
}

void SpriteBatch::refreshRepeats() {
    repeatsStale_ = false;
    opaqueQuads_ = std::all_of(quads_.begin(), quads_.end(), [](Quad const& q) {
        return q.bl.rgba[3] == 255 && q.br.rgba[3] == 255 && q.tl.rgba[3] == 255 &&
               q.tr.rgba[3] == 255;
    });
    // One list reused across batches: most never merge.
    static std::vector<RepeatQuad> merged;
    if (mergeRepeatedQuads(quads_, merged) && merged.size() <= kQuadsPerDraw) {
        if (!repeats_) repeats_ = std::make_unique<Repeats>();
        repeats_->quads.swap(merged);
        repeats_->sent = false;
        repeats_->fresh = true;
    } else {
        repeats_.reset();
    }
}

bool SpriteBatch::drawRepeats(bool blend) {
    if (!repeats_) return false;
    GLState::drawQueued();
    auto const program = ShaderCache::shared().getProgram(ShaderCache::kSpriteRepeat);
    if (!program || !program->use()) return false;
    program->loadMVP();
    Repeats& r = *repeats_;
    if (!bindQuadIndices(r.quads.size())) return false;
    GLContext const& context = GLContext::shared();
    if (r.buffer != 0 && r.generation != context.getGeneration()) {
        r.buffer = 0;
        r.sent = false;
    }
    // As with the quads: merged anew, they draw from memory, and go into the
    // buffer only when they are drawn again unchanged.
    std::uintptr_t base = 0;
    if (!r.sent && r.fresh) {
        r.fresh = false;
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        base = reinterpret_cast<std::uintptr_t>(r.quads.data());
    } else {
        if (r.buffer == 0) {
            glGenBuffers(1, &r.buffer);
            if (r.buffer == 0) return false;
            r.generation = context.getGeneration();
        }
        glBindBuffer(GL_ARRAY_BUFFER, r.buffer);
        if (!r.sent) {
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(r.quads.size() * sizeof(RepeatQuad)),
                         r.quads.data(), GL_STATIC_DRAW);
            r.sent = true;
        }
    }
    texture_->bind(0);
    GLState::setBlendEnabled(blend);
    GLState::blendFunc(blend_);
    GLState::enableVertexAttribs(kAttribFlagPosition | kAttribFlagTexCoord | kAttribFlagColor |
                                 kAttribFlagTexRect);
    pointAttribs<RepeatVertex>(base);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(RepeatVertex),
                          reinterpret_cast<void const*>(base + offsetof(RepeatVertex, s)));
    glVertexAttribPointer(kAttribTexRect, 4, GL_FLOAT, GL_FALSE, sizeof(RepeatVertex),
                          reinterpret_cast<void const*>(base + offsetof(RepeatVertex, u)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.quads.size() * 6), GL_UNSIGNED_SHORT,
                   nullptr);
    finishDraw(blend);
    return true;
}

bool SpriteBatch::hashContent(ContentHash& hash) const {
    if (!Node::hashContent(hash)) return false;
    // Quads waiting to be made are what the next draw shows.
    settleQuads();
    hashTexture(hash, texture_.get());
    hash.add(quads_.size());
    hash.addBytes(quads_.data(), quads_.size() * sizeof(Quad));
    hash.add(blend_.src);
    hash.add(blend_.dst);
    hash.add(shaderName_);
    return true;
}

bool SpriteBatch::upload() {
    GLContext const& context = GLContext::shared();
    if (buffer_ != 0 && bufferGeneration_ != context.getGeneration()) buffer_ = 0;
    if (buffer_ == 0) {
        glGenBuffers(1, &buffer_);
        if (buffer_ == 0) return false;
        bufferGeneration_ = context.getGeneration();
        bufferQuads_ = 0;
    }
    if (!bindQuadIndices(std::min(quads_.size(), kQuadsPerDraw))) return false;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (quads_.size() > bufferQuads_) {
        // Room for the quads' storage as it stands, so growth reallocates
        // as rarely as the quads do.
        bufferQuads_ = quads_.capacity();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferQuads_ * sizeof(Quad)), nullptr,
                     GL_DYNAMIC_DRAW);
        changedFrom_ = 0;
        changedTo_ = SIZE_MAX;
    }
    std::size_t const to = std::min(changedTo_, quads_.size());
    if (changedFrom_ < to)
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(changedFrom_ * sizeof(Quad)),
                        static_cast<GLsizeiptr>((to - changedFrom_) * sizeof(Quad)),
                        quads_.data() + changedFrom_);
    changedFrom_ = SIZE_MAX;
    changedTo_ = 0;
    return true;
}

} // namespace engine
