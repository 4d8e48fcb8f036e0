// The outline of a sprite (TrueType labels with an outlined font): a render
// texture holding a ring of `width` pixels in `color` around what the sprite
// draws, its inside left clear so that the sprite stays visible beneath or
// above it. The render texture is placed (position, scale, its sprite
// flipped upright, with `opacity`) so that, added beside the sprite in the
// same parent, the ring lies around it. Null for a null or empty sprite or
// when no render texture can be made. GL thread only.
#pragma once

#include "platform/base/Color.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"

#include <cstdint>
#include <memory>

namespace engine {

std::shared_ptr<RenderTexture> createOutline(std::shared_ptr<Sprite> const& sprite, float width,
                                             Color3B const& color, std::uint8_t opacity);

} // namespace engine
