#include "gui/controls/GUIRect.h"

#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLState.h"

#include <algorithm>
#include <cstdint>

namespace Gui::Rect::Detail {

std::uint8_t byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void drawFill(int width, int height, FillColor const& color) {
    if (width <= 0 || height <= 0) return;
    // The fill blends whatever the blending was, and leaves it as it found it
    // for what is drawn next.
    bool const blending = engine::GLState::isBlendEnabled();
    engine::BlendFunc const pair = engine::GLState::getBlendFunc();
    engine::GLState::setBlendEnabled(true);
    engine::GLState::blendFunc(engine::kBlendAlpha);
    engine::DrawPrimitives::setDrawColor4B(byte(color.r), byte(color.g), byte(color.b),
                                           byte(color.a));
    engine::DrawPrimitives::drawSolidRect({0, 0}, {float(width), float(height)});
    engine::GLState::blendFunc(pair);
    engine::GLState::setBlendEnabled(blending);
}

} // namespace Gui::Rect::Detail
