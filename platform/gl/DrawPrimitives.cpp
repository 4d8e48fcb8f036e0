#include "platform/gl/DrawPrimitives.h"

#include "platform/gl/GLState.h"
#include "platform/gl/ShaderCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// More segments than this draw no rounder on any screen.
constexpr int kMaxSegments = 4096;

Color4F& drawColor() {
    static Color4F color;
    return color;
}

void drawFan(GLenum mode, float const* xy, int count) {
    ShaderProgram* program = DrawPrimitives::bindProgram(ShaderCache::kFill);
    if (!program) return;
    GLState::enableVertexAttribs(kAttribFlagPosition);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, xy);
    glDrawArrays(mode, 0, count);
}

} // namespace

void DrawPrimitives::setDrawColor4B(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                    std::uint8_t a) {
    drawColor() = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void DrawPrimitives::setDrawColor4F(float r, float g, float b, float a) {
    drawColor() = {r, g, b, a};
}

Color4F DrawPrimitives::getDrawColor() {
    return drawColor();
}

void DrawPrimitives::drawSolidRect(Point const& origin, Point const& destination) {
    float const xy[] = {origin.x, origin.y,      destination.x, origin.y,
                        origin.x, destination.y, destination.x, destination.y};
    drawFan(GL_TRIANGLE_STRIP, xy, 4);
}

void DrawPrimitives::drawSolidSector(Point const& center, float radius, int segments,
                                     float fromAngle, float toAngle) {
    if (segments < 1 || !std::isfinite(radius) || !std::isfinite(fromAngle) ||
        !std::isfinite(toAngle))
        return;
    segments = std::min(segments, kMaxSegments);
    std::vector<float> xy;
    xy.reserve(static_cast<std::size_t>(segments + 2) * 2);
    xy.push_back(center.x);
    xy.push_back(center.y);
    float step = (toAngle - fromAngle) / static_cast<float>(segments);
    for (int i = 0; i <= segments; ++i) {
        float a = fromAngle + static_cast<float>(i) * step;
        xy.push_back(center.x + radius * std::cos(a));
        xy.push_back(center.y + radius * std::sin(a));
    }
    drawFan(GL_TRIANGLE_FAN, xy.data(), segments + 2);
}

void DrawPrimitives::drawLine(Point const& from, Point const& to) {
    float const xy[] = {from.x, from.y, to.x, to.y};
    drawFan(GL_LINES, xy, 2);
}

ShaderProgram* DrawPrimitives::bindProgram(std::string const& name) {
    GLState::drawQueued();
    auto program = ShaderCache::shared().getProgram(name);
    if (!program || !program->use()) return nullptr;
    program->loadMVP();
    Color4F const& c = drawColor();
    float const rgba[] = {c.r, c.g, c.b, c.a};
    program->setUniform(ShaderProgram::kUniformColor, rgba, 4);
    // The cache keeps the program alive for as long as the caller draws.
    return program.get();
}

} // namespace engine
