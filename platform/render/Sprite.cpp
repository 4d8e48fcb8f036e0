#include "platform/render/Sprite.h"

#include "platform/gl/ShaderCache.h"

#include <cstddef>
#include <utility>

namespace engine {

namespace {

struct Vertex {
    float x, y;
    float u, v;
    std::uint8_t rgba[4];
};

ShaderProgram* spriteProgram() {
    // The cache rebuilds its programs in place, so the pointer stays good.
    static std::shared_ptr<ShaderProgram> program;
    if (!program) program = ShaderCache::shared().getProgram(ShaderCache::kSprite);
    return program.get();
}

} // namespace

std::shared_ptr<Sprite> Sprite::create() {
    return std::make_shared<Sprite>();
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    auto sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture,
                                                  Rect const& rect) {
    auto sprite = create();
    sprite->setTexture(std::move(texture));
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    if (!blendSet_)
        blend_ = texture_ && texture_->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendAlpha;
    setTextureRect(texture_ ? Rect{Point{}, texture_->getContentSize()} : Rect{});
}

void Sprite::setTextureRect(Rect const& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setBlendFunc(BlendFunc const& blend) {
    blend_ = blend;
    blendSet_ = true;
}

void Sprite::draw() {
    if (!texture_ || !texture_->isUsable()) return;
    ShaderProgram* program = spriteProgram();
    if (!program || !program->use()) return;
    program->loadMVP();

    float texW = static_cast<float>(texture_->getPixelsWide());
    float texH = static_cast<float>(texture_->getPixelsHigh());
    // Row 0 of a picture is its top, and GL keeps it at t = 0.
    float left = rect_.getMinX() / texW, right = rect_.getMaxX() / texW;
    float top = rect_.getMinY() / texH, bottom = rect_.getMaxY() / texH;
    if (flipX_) std::swap(left, right);
    if (flipY_) std::swap(top, bottom);

    std::uint8_t r = color_.r, g = color_.g, b = color_.b;
    if (texture_->hasPremultipliedAlpha()) {
        r = static_cast<std::uint8_t>(r * opacity_ / 255);
        g = static_cast<std::uint8_t>(g * opacity_ / 255);
        b = static_cast<std::uint8_t>(b * opacity_ / 255);
    }
    Size size = getContentSize();
    Vertex const quad[4] = {
        {0, 0, left, bottom, {r, g, b, opacity_}},
        {size.width, 0, right, bottom, {r, g, b, opacity_}},
        {0, size.height, left, top, {r, g, b, opacity_}},
        {size.width, size.height, right, top, {r, g, b, opacity_}},
    };

    texture_->bind(0);
    GLState::setBlendEnabled(true);
    GLState::blendFunc(blend_);
    GLState::enableVertexAttribs(kAttribFlagPosition | kAttribFlagTexCoord | kAttribFlagColor);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    auto const* base = reinterpret_cast<std::uint8_t const*>(quad);
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          base + offsetof(Vertex, u));
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          base + offsetof(Vertex, rgba));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace engine
