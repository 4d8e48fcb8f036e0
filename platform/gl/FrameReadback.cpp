#include "platform/gl/FrameReadback.h"

#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLState.h"

#include <algorithm>
#include <cstring>

namespace engine {

std::uint8_t const* FramePixels::atGL(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || empty()) return nullptr;
    std::size_t row = static_cast<std::size_t>(height - 1 - y);
    return rgba.data() + (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

FramePixels readFramePixels() {
    GLContext& context = GLContext::shared();
    return readFramePixels(0, 0, context.getWidth(), context.getHeight());
}

FramePixels readFramePixels(int x, int y, int width, int height) {
    FramePixels out;
    GLContext& context = GLContext::shared();
    if (!context.isValid()) return out;
    GLState::drawQueued();
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + std::max(width, 0), context.getWidth());
    int y1 = std::min(y + std::max(height, 0), context.getHeight());
    if (x1 <= x0 || y1 <= y0) return out;
    out.width = x1 - x0;
    out.height = y1 - y0;
    std::size_t stride = static_cast<std::size_t>(out.width) * 4;
    std::vector<std::uint8_t> bottomUp(stride * static_cast<std::size_t>(out.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads from the bottom row up; pictures start at the top.
    out.rgba.resize(bottomUp.size());
    for (int row = 0; row < out.height; ++row)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(row) * stride,
                    bottomUp.data() + static_cast<std::size_t>(out.height - 1 - row) * stride,
                    stride);
    return out;
}

} // namespace engine
