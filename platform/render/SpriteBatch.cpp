#include "platform/render/SpriteBatch.h"

#include "platform/gl/ShaderCache.h"

#include <algorithm>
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

std::shared_ptr<SpriteBatch> SpriteBatch::createWithTexture(std::shared_ptr<Texture> texture,
                                                            std::size_t capacity) {
    if (!texture) return nullptr;
    auto batch = std::make_shared<SpriteBatch>();
    batch->initWithTexture(std::move(texture), capacity);
    return batch;
}

void SpriteBatch::initWithTexture(std::shared_ptr<Texture> texture, std::size_t capacity) {
    texture_ = std::move(texture);
    quads_.clear();
    quads_.reserve(std::min(capacity, kQuadsPerDraw));
    if (!blendSet_)
        blend_ = texture_ && texture_->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendAlpha;
}

bool SpriteBatch::insertQuadFromSprite(Sprite const* sprite, int index) {
    if (!sprite || !texture_ || index < -1) return false;
    auto const& theirs = sprite->getTexture();
    if (!theirs || theirs != texture_ || theirs->getName() != texture_->getName()) return false;
    return insertQuad(sprite->getQuad(true), index);
}

bool SpriteBatch::insertQuad(Quad const& quad, int index) {
    if (index < -1) return false;
    if (index == -1 || static_cast<std::size_t>(index) >= quads_.size())
        quads_.push_back(quad);
    else
        quads_.insert(quads_.begin() + index, quad);
    return true;
}

Quad* SpriteBatch::spliceQuads(std::size_t first, std::size_t count, std::size_t newCount) {
    first = std::min(first, quads_.size());
    count = std::min(count, quads_.size() - first);
    auto const at = quads_.begin() + static_cast<std::ptrdiff_t>(first + count);
    if (newCount > count)
        quads_.insert(at, newCount - count, Quad{});
    else
        quads_.erase(at - static_cast<std::ptrdiff_t>(count - newCount), at);
    return quads_.data() + first;
}

void SpriteBatch::moveQuadsToFront(std::size_t first) {
    if (first >= quads_.size()) return;
    auto const from = quads_.begin() + static_cast<std::ptrdiff_t>(first);
    std::reverse(from, quads_.end());
    std::rotate(quads_.begin(), from, quads_.end());
}

void SpriteBatch::moveQuads(std::size_t first, float dx, float dy) {
    for (std::size_t i = first; i < quads_.size(); ++i)
        for (QuadVertex* v : {&quads_[i].bl, &quads_[i].br, &quads_[i].tl, &quads_[i].tr}) {
            v->x += dx;
            v->y += dy;
        }
}

void SpriteBatch::updateColor(Color3B const& color, std::uint8_t opacity, bool keepColor,
                              std::size_t first, std::size_t last) {
    std::uint8_t r = color.r, g = color.g, b = color.b;
    if (!keepColor && texture_ && texture_->hasPremultipliedAlpha()) {
        r = static_cast<std::uint8_t>(r * opacity / 255);
        g = static_cast<std::uint8_t>(g * opacity / 255);
        b = static_cast<std::uint8_t>(b * opacity / 255);
    }
    last = std::min(last, quads_.size());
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
    std::shared_ptr<ShaderProgram> program;
    if (!shaderName_.empty()) program = ShaderCache::shared().getProgram(shaderName_);
    if (!program) program = ShaderCache::shared().getProgram(ShaderCache::kSprite);
    if (!program || !program->use()) return;
    program->loadMVP();

    std::size_t perDraw = std::min(quads_.size(), kQuadsPerDraw);
    if (indices_.size() < perDraw * 6) {
        std::size_t have = indices_.size() / 6;
        indices_.resize(perDraw * 6);
        for (std::size_t i = have; i < perDraw; ++i) {
            auto v = static_cast<std::uint16_t>(i * 4);
            std::uint16_t* out = &indices_[i * 6];
            out[0] = v;
            out[1] = static_cast<std::uint16_t>(v + 1);
            out[2] = static_cast<std::uint16_t>(v + 2);
            out[3] = static_cast<std::uint16_t>(v + 3);
            out[4] = static_cast<std::uint16_t>(v + 2);
            out[5] = static_cast<std::uint16_t>(v + 1);
        }
    }

    texture_->bind(0);
    GLState::setBlendEnabled(true);
    GLState::blendFunc(blend_);
    GLState::enableVertexAttribs(kAttribFlagPosition | kAttribFlagTexCoord | kAttribFlagColor);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    for (std::size_t first = 0; first < quads_.size(); first += kQuadsPerDraw) {
        std::size_t count = std::min(kQuadsPerDraw, quads_.size() - first);
        auto const* base = reinterpret_cast<std::uint8_t const*>(&quads_[first]);
        glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), base);
        glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                              base + offsetof(QuadVertex, u));
        glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                              base + offsetof(QuadVertex, rgba));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT,
                       indices_.data());
    }
}

} // namespace engine
