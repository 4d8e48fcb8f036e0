#include "gui/controls/GUIRect.h"

#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLState.h"

#include <algorithm>
#include <cstdint>

namespace Gui::Rect::Detail {

namespace {
std::uint8_t byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

void drawFill(int width, int height, FillColor const& color) {
    if (width <= 0 || height <= 0) return;
    engine::GLState::blendFunc(engine::kBlendAlpha);
    engine::DrawPrimitives::setDrawColor4B(byte(color.r), byte(color.g), byte(color.b),
                                           byte(color.a));
    engine::DrawPrimitives::drawSolidRect({0, 0}, {float(width), float(height)});
}

} // namespace Gui::Rect::Detail
