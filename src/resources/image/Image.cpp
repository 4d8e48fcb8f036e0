#include "resources/image/Image.h"

#include "platform/engine/GLView.h"
#include "platform/gl/GLState.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<engine::Rect>& clipStack() {
    static std::vector<engine::Rect> stack;
    return stack;
}

// The screen is never turned on this platform (Director::getOrientation is
// 0), so the rectangle goes to the scissor box as it is.
void applyScissor(engine::Rect const& rect) {
    engine::GLView::shared().setScissorInPoints(rect.origin.x, rect.origin.y, rect.size.width,
                                                rect.size.height);
    engine::GLState::setScissorEnabled(true);
}

} // namespace

std::shared_ptr<engine::Texture> Image::getTexture(std::string const& key) {
    return engine::TextureCache::shared().textureForKey(key);
}

void Image::pushClipRect(engine::Rect const& rect) {
    auto& stack = clipStack();
    engine::Rect clip = rect;
    if (!stack.empty()) {
        engine::Rect const& top = stack.back();
        float const x0 = std::max(clip.getMinX(), top.getMinX());
        float const y0 = std::max(clip.getMinY(), top.getMinY());
        float const x1 = std::min(clip.getMaxX(), top.getMaxX());
        float const y1 = std::min(clip.getMaxY(), top.getMaxY());
        clip = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
    }
    stack.push_back(clip);
    applyScissor(clip);
}

void Image::popClipRect() {
    auto& stack = clipStack();
    if (stack.empty()) return;
    stack.pop_back();
    if (stack.empty())
        engine::GLState::setScissorEnabled(false);
    else
        applyScissor(stack.back());
}

int Image::getClipDepth() {
    return static_cast<int>(clipStack().size());
}
