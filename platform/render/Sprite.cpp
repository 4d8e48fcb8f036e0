/*
 * Turns a texture, a rectangle or frame, and colours into one quad, which draw sends to GL at once
 * and batches can copy. The texture and frame setters fill rect_, rotated_, offset_ and the
 * content size, the colour setters fill corners_, and getQuad combines them all. Order matters:
 * setTexture resets the rectangle, the frame and the corner colours, so those are set after it.
 * hashContent covers the same state, so that a change in what would be drawn shows in the hash.
 */
#include "platform/render/Sprite.h"

#include "platform/base/BlockPool.h"
#include "platform/gl/ShaderCache.h"
#include "platform/render/SpriteFrameCache.h"

#include <cstddef>
#include <utility>

namespace engine {

namespace {

// Returns a bare pointer, so it relies on the cache keeping its programs alive.
ShaderProgram* programFor(std::string const& name) {
    // The cache rebuilds its programs in place, so the pointer stays good.
    static std::shared_ptr<ShaderProgram> sprite;
    if (!name.empty()) {
        if (auto program = ShaderCache::shared().getProgram(name)) return program.get();
    }
    // Looked up until it is found once; a failed lookup leaves the pointer null and is tried again
    // at the next draw.
    if (!sprite) sprite = ShaderCache::shared().getProgram(ShaderCache::kSprite);
    return sprite.get();
}

} // namespace

std::shared_ptr<Sprite> Sprite::create() {
    return makePooled<Sprite>();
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
    // Comes second because setTexture selects the whole texture.
    sprite->setTextureRect(rect);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    if (!frame) return nullptr;
    auto sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(std::string const& name) {
    // A name the cache does not know arrives as a null frame and comes back as a null sprite.
    return createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
    resetCorners();
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    frame_.reset();
    if (!blendSet_)
        blend_ = texture_ && texture_->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendAlpha;
    // Whether the colour is scaled by the opacity depends on the texture's alpha, so the corners
    // are worked out again; colours from setCornerColor are lost here.
    resetCorners();
    setTextureRect(texture_ ? Rect{Point{}, texture_->getContentSize()} : Rect{});
}

// frame_ is left set, which is why isFrameDisplayed compares the rectangle as well as the pointer.
void Sprite::setTextureRect(Rect const& rect) {
    rect_ = rect;
    rotated_ = false;
    offset_ = {};
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(std::shared_ptr<SpriteFrame> const& frame) {
    if (!frame) return;
    // Has to come first, since setTexture overwrites the rectangle and drops frame_. Skipping it
    // for the same texture keeps single corner colours while an animation steps through one atlas.
    if (texture_ != frame->getTexture()) setTexture(frame->getTexture());
    frame_ = frame;
    rect_ = frame->getRect();
    rotated_ = frame->isRotated();
    offset_ = frame->getOffset();
    setContentSize(frame->getOriginalSize());
}

bool Sprite::isFrameDisplayed(std::shared_ptr<SpriteFrame> const& frame) const {
    return frame && frame_ == frame && rect_ == frame->getRect();
}

void Sprite::resetCorners() {
    std::uint8_t r = color_.r, g = color_.g, b = color_.b;
    if (texture_ && texture_->hasPremultipliedAlpha()) {
        // With premultiplied alpha, a red of 200 at opacity 128 becomes 200 * 128 / 255 = 100, and
        // alpha stays 128.
        r = static_cast<std::uint8_t>(r * opacity_ / 255);
        g = static_cast<std::uint8_t>(g * opacity_ / 255);
        b = static_cast<std::uint8_t>(b * opacity_ / 255);
    }
    corners_.fill({r, g, b, opacity_});
}

void Sprite::setColor(Color3B const& color) {
    color_ = color;
    resetCorners();
}

void Sprite::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    resetCorners();
}

void Sprite::setCornerColor(Corner corner, Color4B const& color) {
    // The range check guards the array index. The colour is stored as given, so for a
    // premultiplied texture the caller scales it by its alpha.
    if (corner >= kBottomLeft && corner <= kTopLeft) corners_[corner] = color;
}

void Sprite::setBlendFunc(BlendFunc const& blend) {
    blend_ = blend;
    // Nothing sets this back, so later textures no longer change the blend pair.
    blendSet_ = true;
}

Quad Sprite::getQuad(bool inParent) const {
    Quad q{};
    // Without a texture the divisor is 1, which avoids dividing by zero.
    float texW = texture_ ? static_cast<float>(texture_->getPixelsWide()) : 1;
    float texH = texture_ ? static_cast<float>(texture_->getPixelsHigh()) : 1;
    // Row 0 of a picture is its top, and GL keeps it at t = 0.
    float left = rect_.getMinX() / texW, right = rect_.getMaxX() / texW;
    // Pixels become fractions of the texture: in one 256 high, a rectangle from 64 to 96 gives
    // 0.25 to 0.375.
    float top = rect_.getMinY() / texH, bottom = rect_.getMaxY() / texH;

    // The picture's own size: a rotated frame lies across its rectangle.
    float w = rotated_ ? rect_.size.height : rect_.size.width;
    // A rotated rectangle of 20 by 50 holds a picture 50 wide and 20 high.
    float h = rotated_ ? rect_.size.width : rect_.size.height;
    Size content = getContentSize();
    // The trimmed picture is centred in the content size, then moved by the offset: content 64,
    // picture 40 and offset 3 give 12 + 3 = 15, so it spans 15 to 55.
    float x0 = (content.width - w) / 2 + offset_.x;
    float y0 = (content.height - h) / 2 + offset_.y;
    float x1 = x0 + w, y1 = y0 + h;
    // Swapping positions mirrors the picture and its corner colours together, in place; the offset
    // is not mirrored. After a flip, q.bl is no longer the lower left corner on screen.
    if (flipX_) std::swap(x0, x1);
    if (flipY_) std::swap(y0, y1);

    auto set = [](QuadVertex& v, float x, float y, float s, float t, Color4B const& c) {
        v = {x, y, s, t, {c.r, c.g, c.b, c.a}};
    };
    if (!rotated_) {
        set(q.bl, x0, y0, left, bottom, corners_[kBottomLeft]);
        set(q.br, x1, y0, right, bottom, corners_[kBottomRight]);
        set(q.tl, x0, y1, left, top, corners_[kTopLeft]);
        set(q.tr, x1, y1, right, top, corners_[kTopRight]);
    } else {
        // Stored a quarter turn clockwise: the picture's top runs down the
        // rectangle's right side.
        set(q.bl, x0, y0, left, top, corners_[kBottomLeft]);
        set(q.br, x1, y0, left, bottom, corners_[kBottomRight]);
        set(q.tl, x0, y1, right, top, corners_[kTopLeft]);
        set(q.tr, x1, y1, right, bottom, corners_[kTopRight]);
    }
    // For a batch the corners are moved on the CPU; draw leaves them in the sprite's own space and
    // lets the matrix from loadMVP place them.
    if (inParent) {
        AffineTransform t = nodeToParentTransform();
        for (QuadVertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
            Point p = t.apply(Point{v->x, v->y});
            v->x = p.x;
            v->y = p.y;
        }
    }
    return q;
}

void Sprite::draw() {
    if (!texture_ || !texture_->isUsable()) return;
    // This sprite draws at once, so whatever was queued before it has to go out first to stay
    // beneath it. Flushing before the program is chosen also keeps it from disturbing the state
    // set below.
    GLState::drawQueued();
    ShaderProgram* program = programFor(shaderName_);
    if (!program || !program->use()) return;
    program->loadMVP();
    // Uniforms go to the program in use, so this follows use(). Kind 2 sends three floats; a kind
    // outside 0 to 3 is skipped.
    for (auto const& [name, uniform] : uniforms_)
        if (uniform.kind >= 0 && uniform.kind <= 3)
            program->setUniform(name, uniform.values, uniform.kind + 1);

    Quad quad = getQuad();
    texture_->bind(0);
    GLState::setBlendEnabled(true);
    GLState::blendFunc(blend_);
    GLState::enableVertexAttribs(kAttribFlagPosition | kAttribFlagTexCoord | kAttribFlagColor);
    // With no buffer bound, the pointers below are read as addresses in memory, here the local
    // quad, which lives until glDrawArrays has read it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    auto const* base = reinterpret_cast<std::uint8_t const*>(&quad);
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), base);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          base + offsetof(QuadVertex, u));
    // GL_TRUE maps the bytes 0 to 255 onto 0 to 1 for the shader.
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                          base + offsetof(QuadVertex, rgba));
    // The strip follows the order of Quad's members: bl, br, tl make one triangle, and br, tl, tr
    // the other.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void hashTexture(ContentHash& hash, Texture const* texture) {
    hash.add(texture);
    if (texture) {
        // The pointer alone would stay the same when the GL object is made anew or the pixels are
        // rewritten.
        hash.add(texture->getName());
        hash.add(texture->getWrites());
    }
}

// A new field that changes what draw produces has to be added here too. frame_ is left out because
// its texture, rectangle, rotation and offset are already hashed.
bool Sprite::hashContent(ContentHash& hash) const {
    if (!Node::hashContent(hash)) return false;
    hashTexture(hash, texture_.get());
    for (float value : {rect_.origin.x, rect_.origin.y, rect_.size.width, rect_.size.height,
                        offset_.x, offset_.y})
        hash.add(value);
    hash.add(rotated_);
    hash.add(color_);
    hash.add(opacity_);
    hash.add(corners_);
    hash.add(flipX_);
    hash.add(flipY_);
    hash.add(blend_.src);
    hash.add(blend_.dst);
    hash.add(shaderName_);
    // The map is sorted by name, so equal uniforms give the same hash in whatever order they were
    // inserted.
    for (auto const& [name, uniform] : uniforms_) {
        hash.add(name);
        hash.add(uniform.kind);
        for (float value : uniform.values) hash.add(value);
    }
    return true;
}

} // namespace engine
