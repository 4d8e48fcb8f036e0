#include "resources/io/RenderUtils.h"

#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <limits>

std::shared_ptr<engine::RenderTexture> RenderUtils::createRenderTarget(std::string const& name,
                                                                       engine::Size const& size,
                                                                       int pixelFormat) {
    // A size that is no number or does not fit an int makes no target,
    // never a cast of it.
    auto fits = [](float side) {
        return std::isfinite(side) && side > -1.0f &&
               side < static_cast<float>(std::numeric_limits<int>::max());
    };
    if (!fits(size.width) || !fits(size.height)) return nullptr;
    int const width = static_cast<int>(size.width);
    int const height = static_cast<int>(size.height);
    std::shared_ptr<engine::RenderTexture> target =
        engine::RenderTexture::create(name, width, height, pixelFormat, 0);
    if (!target) return nullptr;
    target->setAnchorPoint({0, 0});
    target->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    target->setPosition({0, 0});
    if (std::shared_ptr<engine::Sprite> const& sprite = target->getSprite()) {
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition({0, 0});
        sprite->setBlendFunc({GL_ONE, GL_ONE});
        if (sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
        sprite->setOpacity(255);
        sprite->setColor({255, 255, 255});
        sprite->setFlipY(true);
        sprite->setContentSize(size);
    }
    target->setIsVisible(false);
    return target;
}
