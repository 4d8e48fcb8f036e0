// The picture widgets: GUISprite, GUIBatchSprite, GUISurfaceSprite and
// mergeSprites. GL thread only.
#include "gui/controls/GUISprite.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "platform/gl/ShaderCache.h"
#include "platform/render/SpriteFrameCache.h"
#include "resources/cache/Image.h"

#include <cmath>
#include <numbers>

namespace {

// Shows pictures as widgets: one sprite, a batch of mirrored or layered quads, or a snapshot of
// another widget. Scale, rotation, flip, colour and shader settings live in the widget, while the
// engine object underneath is replaced with each new picture. After a replacement, updateSize and
// updateColorAndOpacity copy the kept settings onto the new object, and most setters store a value
// and call one of the two. Both do nothing without a picture, so settings may be made before one
// is loaded.
engine::Color3B darkened(engine::Color3B const& c) {
    return {std::uint8_t(2 * c.r / 3), std::uint8_t(2 * c.g / 3), std::uint8_t(2 * c.b / 3)};
}

// A sprite scale back to an image scale; a view scale of 0 reads as 0.
float imageScaleOf(float spriteScale) {
    // Undoes the XY(2 * scale) of the image scale setters: with a master scale of 0.5, a sprite
    // scale of 1 reads as an image scale of 1.
    float const master = MorvikPlatforms::getMasterScale();
    return master != 0 ? spriteScale / (2 * master) : 0;
}

// Swings between half and full opacity: for 200 it gives 200 at time 0 and 100 at time pi/4.
std::uint8_t pulsedOpacity(float time, std::uint8_t opacity) {
    return std::uint8_t((std::fabs(std::cos(2 * time)) * 0.5f + 0.5f) * float(opacity));
}

float stepHilight(float time, float dt) {
    time += dt;
    // The pulse repeats every pi/2, so taking off pi keeps the time small without a visible jump.
    if (time > std::numbers::pi_v<float>) time -= std::numbers::pi_v<float>;
    return time;
}

} // namespace

// ---- GUISprite ----

std::shared_ptr<GUISprite> GUISprite::spriteWithName(std::string const& name, bool) {
    auto sprite = Morvik::create<GUISprite>();
    sprite->setSprite(name, false);
    return sprite;
}

std::shared_ptr<GUISprite>
GUISprite::spriteWithClientTexture(std::shared_ptr<engine::Texture> const& texture) {
    auto sprite = Morvik::create<GUISprite>();
    sprite->setSpriteWithTexture(texture, false);
    return sprite;
}

GUISprite::GUISprite() {
    GUIWidget::setColor({255, 255, 255});
    updateColorAndOpacity();
    GUIWidget::setOpacity(255);
    // XY(2) is what setImageScale(1) would store, so a new sprite starts at image scale 1.
    scaleX_ = scaleY_ = XY(2);
}

GUISprite::~GUISprite() = default;

void GUISprite::sendImageSet_(bool success) {
    // Most pictures have no listener at all: their payload is not built.
    if (listeners().empty()) return;
    dispatchEvent(EvtSpriteImageSet, {{"success", success}});
}

// Looks for the name among the atlas frames first and as an image of its own second. An empty name
// counts as success: it clears the picture and sends no event. On a miss the old picture is
// cleared, or with keepOnMiss left in place. Returns whether the request was met, not whether a
// picture is showing.
bool GUISprite::setSprite(std::string const& name, bool keepOnMiss) {
    bool found = false;
    if (name.empty()) {
        clearSprite();
        found = true;
    } else {
        if (auto frame = engine::SpriteFrameCache::shared().spriteFrameByName(name))
            found = applyFrame(frame);
        if (!found)
            if (auto texture = Image::getTexture(name)) found = applyTexture(texture);
        if (!found && !keepOnMiss) clearSprite();
    }
    updateSize();
    updateColorAndOpacity();
    // A miss that kept the old picture is silent, since nothing changed on screen; a miss that
    // cleared it reports failure.
    if (!name.empty() && (found || !keepOnMiss)) sendImageSet_(found);
    return found;
}

// A null texture clears the picture; the event, unless quiet, then reports failure.
bool GUISprite::setSpriteWithTexture(std::shared_ptr<engine::Texture> const& texture, bool quiet) {
    applyTexture(texture);
    updateSize();
    updateColorAndOpacity();
    if (!quiet) sendImageSet_(texture != nullptr);
    return sprite_ != nullptr;
}

// The widget's size is not touched here, and updateSize skips an absent sprite, so a cleared
// widget keeps the size of its last picture.
void GUISprite::clearSprite() {
    if (sprite_) removeChild(sprite_, false);
    sprite_.reset();
}

bool GUISprite::applyTexture(std::shared_ptr<engine::Texture> const& texture) {
    clearSprite();
    if (texture) sprite_ = engine::Sprite::createWithTexture(texture);
    if (sprite_) addChild(sprite_, 1);
    return sprite_ != nullptr;
}

bool GUISprite::applyFrame(std::shared_ptr<engine::SpriteFrame> const& frame) {
    clearSprite();
    sprite_ = engine::Sprite::createWithSpriteFrame(frame);
    if (sprite_) addChild(sprite_, 1);
    return sprite_ != nullptr;
}

void GUISprite::updateSize() {
    if (!sprite_) return;
    engine::Size const s = sprite_->getContentSize();
    // A negative scale mirrors the picture but must not give a negative size, hence the absolute
    // value. A picture 33 wide at scale -1.5 makes the widget 49 wide, with the fraction cut off.
    setWidthAndHeight(int(s.width * std::fabs(scaleX_)), int(s.height * std::fabs(scaleY_)));
    sprite_->setScaleX(scaleX_);
    sprite_->setScaleY(scaleY_);
    sprite_->setFlipX(flipX_);
    sprite_->setFlipY(flipY_);
    sprite_->setRotation(rotation_);
    // The centre anchor makes the picture turn and mirror in place; the widget's size takes no
    // account of the rotation.
    sprite_->setAnchorPoint({0.5f, 0.5f});
    sprite_->setPosition({float(getWidth() / 2), float(getHeight() / 2)});
}

void GUISprite::updateColorAndOpacity() {
    if (!sprite_) return;
    // Touch, pointer-over and the dark flag share one shade and do not add up: a channel of 255
    // drops to 170 whether one or all of them hold. Without colored_ none of them shows.
    bool const dim = colored_ && (getIsTouched() || getIsMouseOver() || dark_);
    sprite_->setColor(dim ? darkened(color_) : color_);
    // The grey shader of a disabled widget displaces the custom one only on the engine sprite.
    // shader_ and uniforms_ stay stored, so enabling the widget brings them back.
    if (colored_ && !getIsEnabled()) {
        sprite_->setShaderName(engine::ShaderCache::kBlackAndWhite);
        sprite_->setShaderUniforms({});
    } else {
        sprite_->setShaderName(shader_);
        sprite_->setShaderUniforms(shader_.empty() ? Uniforms{} : uniforms_);
    }
    // This also overwrites a running highlight pulse with the plain opacity; the next clientUpdate
    // puts the pulse back.
    sprite_->setOpacity(opacity_);
    sprite_->setBlendFunc(blend_);
}

void GUISprite::setImageScale(float scale) {
    setSpriteScale(XY(2 * scale));
}
void GUISprite::setImageScaleX(float scale) {
    setSpriteScaleX(XY(2 * scale));
}
void GUISprite::setImageScaleY(float scale) {
    setSpriteScaleY(XY(2 * scale));
}
float GUISprite::getImageScaleX() const {
    return imageScaleOf(scaleX_);
}
float GUISprite::getImageScaleY() const {
    return imageScaleOf(scaleY_);
}

void GUISprite::setSpriteScale(float scale) {
    scaleX_ = scaleY_ = scale;
    updateSize();
}
void GUISprite::setSpriteScaleX(float scale) {
    scaleX_ = scale;
    updateSize();
}
void GUISprite::setSpriteScaleY(float scale) {
    scaleY_ = scale;
    updateSize();
}
void GUISprite::setSpriteRotation(float degrees) {
    rotation_ = degrees;
    updateSize();
}
void GUISprite::setSpriteFlipX(bool flip) {
    flipX_ = flip;
    // A flip changes no size, so it goes straight to the sprite; the stored flag lets updateSize
    // repeat it on later pictures.
    if (sprite_) sprite_->setFlipX(flip);
}
void GUISprite::setSpriteFlipY(bool flip) {
    flipY_ = flip;
    if (sprite_) sprite_->setFlipY(flip);
}
void GUISprite::setSpriteBlendFunc(engine::BlendFunc const& blend) {
    blend_ = blend;
    updateColorAndOpacity();
}

float GUISprite::getSpriteWidth() const {
    return sprite_ ? sprite_->getContentSize().width : 0;
}
float GUISprite::getSpriteHeight() const {
    return sprite_ ? sprite_->getContentSize().height : 0;
}
std::shared_ptr<engine::Texture> GUISprite::getTexture() const {
    return sprite_ ? sprite_->getTexture() : nullptr;
}

// The four corner colours are not stored in the widget: they need a picture to be present, and
// must be set again after the picture is replaced.
void GUISprite::setBLColor(engine::Color4B const& color) {
    if (sprite_) sprite_->setCornerColor(engine::Sprite::kBottomLeft, color);
}
void GUISprite::setBRColor(engine::Color4B const& color) {
    if (sprite_) sprite_->setCornerColor(engine::Sprite::kBottomRight, color);
}
void GUISprite::setTRColor(engine::Color4B const& color) {
    if (sprite_) sprite_->setCornerColor(engine::Sprite::kTopRight, color);
}
void GUISprite::setTLColor(engine::Color4B const& color) {
    if (sprite_) sprite_->setCornerColor(engine::Sprite::kTopLeft, color);
}

void GUISprite::setIsColored(bool colored) {
    colored_ = colored;
    updateColorAndOpacity();
}
void GUISprite::setIsDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    updateColorAndOpacity();
}

void GUISprite::setCustomShader(std::string const& name) {
    shader_ = name;
    updateColorAndOpacity();
}
void GUISprite::setCustomUniform1f(std::string const& name, float a) {
    // The first field is one less than the number of values in use, from 0 here to 3 for
    // setCustomUniform4f; the unused places are zero. Uniforms reach the sprite only while a
    // custom shader is named, but are kept until then.
    uniforms_[name] = engine::ShaderUniform{0, {a, 0, 0, 0}};
    updateColorAndOpacity();
}
void GUISprite::setCustomUniform2f(std::string const& name, float a, float b) {
    uniforms_[name] = engine::ShaderUniform{1, {a, b, 0, 0}};
    updateColorAndOpacity();
}
void GUISprite::setCustomUniform3f(std::string const& name, float a, float b, float c) {
    uniforms_[name] = engine::ShaderUniform{2, {a, b, c, 0}};
    updateColorAndOpacity();
}
void GUISprite::setCustomUniform4f(std::string const& name, float a, float b, float c, float d) {
    uniforms_[name] = engine::ShaderUniform{3, {a, b, c, d}};
    updateColorAndOpacity();
}
void GUISprite::setCustomUniforms(Uniforms uniforms) {
    uniforms_ = std::move(uniforms);
    updateColorAndOpacity();
}
void GUISprite::removeCustomUniform(std::string const& name) {
    if (uniforms_.erase(name) != 0) updateColorAndOpacity();
}
void GUISprite::clearCustomUniforms() {
    uniforms_.clear();
    updateColorAndOpacity();
}

void GUISprite::setAnimHilight(bool on) {
    hilight_ = on;
    // Switching off in mid-pulse would leave the sprite half faded, so the plain opacity is
    // restored. The pulse time is kept, and a later start resumes from it.
    if (sprite_) sprite_->setOpacity(opacity_);
}

void GUISprite::clientUpdate(float dt) {
    if (hilight_ && sprite_) {
        hilightTime_ = stepHilight(hilightTime_, dt);
        // Written to the sprite alone: opacity_ has to stay the undimmed base, or each frame would
        // fade the result of the one before.
        sprite_->setOpacity(pulsedOpacity(hilightTime_, opacity_));
    }
    GUIWidget::clientUpdate(dt);
}

void GUISprite::setOpacity(std::uint8_t opacity) {
    // Here and in the setters below, the base stores the state first because updateColorAndOpacity
    // reads it.
    GUIWidget::setOpacity(opacity);
    updateColorAndOpacity();
}
void GUISprite::setColor(engine::Color3B const& color) {
    GUIWidget::setColor(color);
    updateColorAndOpacity();
}
void GUISprite::setIsEnabled(bool enabled) {
    GUIWidget::setIsEnabled(enabled);
    updateColorAndOpacity();
}
void GUISprite::setIsTouched(bool touched) {
    GUIWidget::setIsTouched(touched);
    updateColorAndOpacity();
}
void GUISprite::setIsMouseOver(bool over) {
    GUIWidget::setIsMouseOver(over);
    updateColorAndOpacity();
}

// Draws both widgets centred on a target of the base's size and returns its texture, or null when
// an input or the target is absent. Both are altered for the drawing, so everything changed is
// noted first and put back afterwards. The base keeps its own tint and blend, while the overlay is
// drawn untinted with the given blend.
std::shared_ptr<engine::Texture> GUISprite::mergeSprites(GUISprite* base, GUISprite* overlay,
                                                         engine::BlendFunc const& blend) {
    if (!base || !overlay) return nullptr;
    struct Noted {
        int x, y, anchor;
        bool visible;
        std::uint8_t opacity;
        engine::BlendFunc blend;
        engine::Color3B color;
    };
    auto note = [](GUISprite* s) {
        return Noted{s->getX(),         s->getY(),       s->getAnchor(),
                     s->getIsVisible(), s->getOpacity(), s->getSpriteBlendFunc(),
                     s->getColor()};
    };
    int const w = base->getWidth(), h = base->getHeight();
    Noted const b = note(base), o = note(overlay);
    auto target = engine::RenderTexture::create("MERGESPRITES", w, h, 0, 0);
    if (target && target->beginWithClear(0, 0, 0, 0)) {
        for (GUISprite* s : {base, overlay}) {
            s->setIsVisible(true);
            s->setOpacity(255);
            s->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
        }
        overlay->setSpriteBlendFunc(blend);
        overlay->setColor({255, 255, 255});
        // The base must be drawn first, as the overlay blends with what is already in the target.
        base->visit();
        overlay->visit();
        target->end();
    }
    // Runs even when the target could not be used; it then just writes the noted values back.
    for (auto [s, n] : {std::pair{base, b}, std::pair{overlay, o}}) {
        s->setPosition(n.x, n.y, n.anchor);
        s->setIsVisible(n.visible);
        s->setOpacity(n.opacity);
        s->setSpriteBlendFunc(n.blend);
        s->setColor(n.color);
    }
    if (!target || !target->getSprite()) return nullptr;
    return target->getSprite()->getTexture();
}

// ---- GUIBatchSprite ----

std::shared_ptr<GUIBatchSprite> GUIBatchSprite::batchSprite(std::string const& name, int mode) {
    return Morvik::create<GUIBatchSprite>(name, mode);
}

GUIBatchSprite::GUIBatchSprite(std::string name, int mode) : name_(std::move(name)), mode_(mode) {}

void GUIBatchSprite::init_construct() {
    GUIWidget::setColor({255, 255, 255});
    updateColorAndOpacity();
    scaleX_ = scaleY_ = XY(2);
    setSprite(name_, mode_);
}

// Mode 4 stacks three atlas frames named after the base: "a/b.png" gives "a/b_top.png",
// "a/b_left.png" and "a/b_right.png". In other modes bit 1 adds a mirrored copy to the right and
// bit 2 one above, so mode 3 makes four quads. If the first frame cannot be had, the widget is
// left without a batch and keeps its previous size.
void GUIBatchSprite::setSprite(std::string const& name, int mode) {
    name_ = name;
    mode_ = mode;
    if (batch_) removeChild(batch_, true);
    batch_.reset();
    auto& frames = engine::SpriteFrameCache::shared();
    // The caller passes the same sprite again with another place and scale, so each insertion has
    // to take the transform as it stands at that moment.
    auto addAt = [this](std::shared_ptr<engine::Sprite> const& sprite, engine::Point at, float sx,
                        float sy) {
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(at);
        sprite->setScaleX(sx);
        sprite->setScaleY(sy);
        batch_->insertQuadFromSprite(sprite.get());
    };
    auto start = [this](std::shared_ptr<engine::Sprite> const& sprite) {
        // The batch draws from the first sprite's texture, so the side parts of mode 4 must lie on
        // the same atlas page. Four quads are the most a mode needs.
        batch_ = engine::SpriteBatch::createWithTexture(sprite->getTexture(), 4);
        if (batch_) addChild(batch_, 1);
        return batch_ != nullptr;
    };
    if (mode == 4) {
        std::string const base = name.substr(0, name.rfind('.'));
        auto top =
            engine::Sprite::createWithSpriteFrame(frames.spriteFrameByName(base + "_top.png"));
        if (!top || !start(top)) return;
        engine::Size const s = top->getContentSize();
        batch_->setContentSize({float(int(s.width)), float(int(s.height))});
        addAt(top, {0, 0}, 1, 1);
        for (char const* part : {"_left.png", "_right.png"})
            if (auto sprite =
                    engine::Sprite::createWithSpriteFrame(frames.spriteFrameByName(base + part)))
                addAt(sprite, {0, 0}, 1, 1);
    } else {
        auto sprite = engine::Sprite::createWithSpriteFrame(frames.spriteFrameByName(name));
        if (!sprite || !start(sprite)) return;
        engine::Size const s = sprite->getContentSize();
        float const w = float(int(s.width)), h = float(int(s.height));
        // A frame 30 by 20 in mode 3 fills 60 by 40. The right copy is placed at x = 60 with scale
        // -1 and extends back to 30, where it meets the first.
        float const W = (mode & 1) ? 2 * w : w, H = (mode & 2) ? 2 * h : h;
        batch_->setContentSize({W, H});
        addAt(sprite, {0, 0}, 1, 1);
        if (mode & 1) addAt(sprite, {W, 0}, -1, 1);
        if (mode & 2) addAt(sprite, {0, H}, 1, -1);
        if ((mode & 3) == 3) addAt(sprite, {W, H}, -1, -1);
    }
    updateSize();
    updateColorAndOpacity();
}

void GUIBatchSprite::updateSize() {
    if (!batch_) return;
    engine::Size const s = batch_->getContentSize();
    // Here too the absolute scale keeps the size positive when the batch is mirrored.
    setWidthAndHeight(int(s.width * std::fabs(scaleX_)), int(s.height * std::fabs(scaleY_)));
    batch_->setScaleX(scaleX_);
    batch_->setScaleY(scaleY_);
    batch_->setRotation(rotation_);
    batch_->setAnchorPoint({0.5f, 0.5f});
    batch_->setPosition({float(getWidth() / 2), float(getHeight() / 2)});
}

void GUIBatchSprite::updateColorAndOpacity() {
    if (!batch_) return;
    batch_->setBlendFunc(blend_);
    batch_->updateColor(color_, opacity_, false);
}

void GUIBatchSprite::setImageScale(float scale) {
    setSpriteScale(XY(2 * scale));
}
void GUIBatchSprite::setImageScaleX(float scale) {
    setSpriteScaleX(XY(2 * scale));
}
void GUIBatchSprite::setImageScaleY(float scale) {
    setSpriteScaleY(XY(2 * scale));
}
float GUIBatchSprite::getImageScaleX() const {
    return imageScaleOf(scaleX_);
}
float GUIBatchSprite::getImageScaleY() const {
    return imageScaleOf(scaleY_);
}
void GUIBatchSprite::setSpriteScale(float scale) {
    scaleX_ = scaleY_ = scale;
    updateSize();
}
void GUIBatchSprite::setSpriteScaleX(float scale) {
    scaleX_ = scale;
    updateSize();
}
void GUIBatchSprite::setSpriteScaleY(float scale) {
    scaleY_ = scale;
    updateSize();
}
void GUIBatchSprite::setSpriteRotation(float degrees) {
    rotation_ = degrees;
    updateSize();
}
void GUIBatchSprite::setSpriteBlendFunc(engine::BlendFunc const& blend) {
    blend_ = blend;
    updateColorAndOpacity();
}
float GUIBatchSprite::getSpriteWidth() const {
    return batch_ ? batch_->getContentSize().width : 0;
}
float GUIBatchSprite::getSpriteHeight() const {
    return batch_ ? batch_->getContentSize().height : 0;
}
void GUIBatchSprite::setCustomShader(std::string const& name) {
    // Reaches only the present batch; setSprite builds a new one, so the shader has to be set
    // again after it.
    if (batch_) batch_->setShaderName(name);
}
void GUIBatchSprite::setOpacity(std::uint8_t opacity) {
    GUIWidget::setOpacity(opacity);
    updateColorAndOpacity();
}
void GUIBatchSprite::setColor(engine::Color3B const& color) {
    GUIWidget::setColor(color);
    updateColorAndOpacity();
}

// ---- GUISurfaceSprite ----

std::shared_ptr<GUISurfaceSprite> GUISurfaceSprite::surfaceSprite(bool stencil) {
    return Morvik::create<GUISurfaceSprite>(stencil);
}

// Renders the widget into a texture and shows that as this sprite's picture. rect receives the
// widget's rounded bounds; a null widget leaves it untouched. With no widget or an empty area the
// render texture is released, but the picture already shown is not cleared.
void GUISurfaceSprite::refreshWithContentOfWidget(GUIWidget* widget, engine::Rect& rect) {
    if (!widget) {
        surfaceTexture_.reset();
        return;
    }
    rect = widget->getRoundRect(true);
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        surfaceTexture_.reset();
        return;
    }
    if (surfaceTexture_) {
        engine::Size const s = surfaceTexture_->getSprite()->getContentSize();
        // The render texture is reused between refreshes while the size matches, and made anew
        // once it differs.
        if (s.width != rect.size.width || s.height != rect.size.height) surfaceTexture_.reset();
    }
    if (!surfaceTexture_)
        surfaceTexture_ = engine::RenderTexture::create("GUISurfaceSprite", int(rect.size.width),
                                                        int(rect.size.height), 0,
                                                        stencil_ ? GL_STENCIL_INDEX8 : 0);
    if (!surfaceTexture_) return;
    widget->contentToSurface(surfaceTexture_, rect);
    // This creates a new engine sprite and sends the image-set event on each refresh, not only
    // when the texture was remade.
    setSpriteWithTexture(surfaceTexture_->getSprite()->getTexture(), false);
    // The render texture holds its drawing upside down.
    setSpriteFlipY(true);
    engine::Size const s = surfaceTexture_->getSprite()->getContentSize();
    // The caller gets the texture's size where that is larger than the area asked for, so the
    // rectangle covers the whole picture.
    rect.size.width = std::max(rect.size.width, s.width);
    rect.size.height = std::max(rect.size.height, s.height);
}
