#include "platform/render/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::shared_ptr<RenderTexture> createOutline(std::shared_ptr<Sprite> const& sprite, float width,
                                             Color3B const& color, std::uint8_t opacity) {
    if (!sprite || !sprite->getTexture() || !std::isfinite(width)) return nullptr;
    width = std::clamp(width, 0.0f, 64.0f);
    Size size = sprite->getContentSize();
    if (!(size.width >= 1) || !(size.height >= 1)) return nullptr;
    int w = static_cast<int>(std::ceil(size.width + 2 * width));
    int h = static_cast<int>(std::ceil(size.height + 2 * width));
    auto rt = RenderTexture::create("outline", w, h);
    if (!rt) return nullptr;

    // The sprite is drawn in the texture's space and put back as it was.
    Point position = sprite->getPosition(), anchor = sprite->getAnchorPoint();
    float scaleX = sprite->getScaleX(), scaleY = sprite->getScaleY();
    float rotation = sprite->getRotation();
    Color3B tint = sprite->getColor();
    std::uint8_t alpha = sprite->getOpacity();
    BlendFunc blend = sprite->getBlendFunc();
    bool visible = sprite->getIsVisible();

    sprite->setAnchorPoint({0, 0});
    sprite->setScaleX(1);
    sprite->setScaleY(1);
    sprite->setRotation(0);
    sprite->setIsVisible(true);
    sprite->setColor(color);
    sprite->setOpacity(255);
    if (rt->beginWithClear(0, 0, 0, 0)) {
        int steps = std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi * width)));
        sprite->setBlendFunc({GL_SRC_ALPHA, GL_ONE});
        for (int i = 0; i < steps; ++i) {
            double angle = 2 * std::numbers::pi * i / steps;
            sprite->setPosition({width + static_cast<float>(std::cos(angle)) * width,
                                 width + static_cast<float>(std::sin(angle)) * width});
            sprite->visit();
        }
        // Cut the inside out, where the sprite itself draws.
        sprite->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
        sprite->setPosition({width, width});
        sprite->visit();
        rt->end();
    }
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    sprite->setRotation(rotation);
    sprite->setColor(tint);
    sprite->setOpacity(alpha);
    sprite->setBlendFunc(blend);
    sprite->setIsVisible(visible);

    auto const& shown = rt->getSprite();
    shown->setAnchorPoint({0, 0});
    shown->setPosition({0, 0});
    shown->setFlipY(true);
    shown->setOpacity(opacity);
    Point anchorPoints = sprite->getAnchorPointInPoints();
    rt->setAnchorPoint({0, 0});
    rt->setScaleX(scaleX);
    rt->setScaleY(scaleY);
    rt->setPosition({position.x - (anchorPoints.x + width) * scaleX,
                     position.y - (anchorPoints.y + width) * scaleY});
    return rt;
}

} // namespace engine
