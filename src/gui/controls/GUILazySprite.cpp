// GUILazySprite: the picture widget. GL thread only.
#include "gui/controls/GUILazySprite.h"

#include "app/platform/XY.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

std::shared_ptr<GUILazySprite> GUILazySprite::lazySprite(std::string const& name, float delay) {
    return Morvik::create<GUILazySprite>(name, delay);
}

GUILazySprite::GUILazySprite(std::string name, float delay)
    : name_(std::move(name)), delay_(delay) {}

void GUILazySprite::init_construct() {
    loadImage(name_, delay_);
}

void GUILazySprite::loadImage(std::string const& name, float) {
    name_ = name;
    if (sprite_) removeChild(sprite_);
    sprite_ = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite_)
        if (auto texture = engine::TextureCache::shared().textureForKey(name))
            sprite_ = engine::Sprite::createWithTexture(texture);
    if (!sprite_) return;
    float const scale = XY(2);
    sprite_->setScale(scale);
    sprite_->setAnchorPoint({0, 0});
    sprite_->setPosition({0, 0});
    sprite_->setColor(color_);
    sprite_->setOpacity(opacity_);
    addChild(sprite_);
    engine::Size const s = sprite_->getContentSize();
    setWidthAndHeight(int(s.width * scale), int(s.height * scale));
}

void GUILazySprite::setColor(engine::Color3B const& color) {
    GUIWidget::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void GUILazySprite::setOpacity(std::uint8_t opacity) {
    GUIWidget::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}
