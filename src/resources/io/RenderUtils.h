// Off-screen render targets set up for drawing masks: a render texture,
// hidden, anchored at its lower left corner, whose sprite adds what it shows
// (GL_ONE, GL_ONE), flipped vertically, with nearest-neighbour sampling. The
// tutorial pad makes its mask with it. GL thread only.
#pragma once

#include "platform/engine/Geometry.h"

#include <memory>
#include <string>

namespace engine {
class RenderTexture;
} // namespace engine

namespace RenderUtils {
// A render texture of `size` truncated to whole pixels (its sprite keeps
// the exact size), under `name` in the texture cache; null when the engine
// cannot make it.
std::shared_ptr<engine::RenderTexture>
createRenderTarget(std::string const& name, engine::Size const& size, int pixelFormat);
} // namespace RenderUtils
