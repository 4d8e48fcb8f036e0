#include "platform/gl/GLRenderer.h"

#include "platform/engine/GLView.h"
#include "platform/engine/MatrixStack.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLState.h"
#include "platform/gl/ShaderCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Node z is not used for depth; the box only has to hold z = 0.
constexpr float kDepthRange = 1024;

// Points per pixel of the frame on each axis (the design size against the
// frame size); 1 where either is unset.
void pointScale(float& sx, float& sy) {
    GLView& view = GLView::shared();
    Size frame = view.getFrameSize();
    Size design = view.getDesignSize();
    sx = frame.width > 0 && design.width > 0 ? frame.width / design.width : 1;
    sy = frame.height > 0 && design.height > 0 ? frame.height / design.height : 1;
}

Size windowInPoints() {
    GLContext& context = GLContext::shared();
    Size design = GLView::shared().getDesignSize();
    if (design.width > 0 && design.height > 0) return design;
    return {static_cast<float>(context.getWidth()), static_cast<float>(context.getHeight())};
}

GLint clampToInt(double v) {
    return static_cast<GLint>(std::clamp(v, -1.0e9, 1.0e9));
}

} // namespace

GLRenderer& GLRenderer::shared() {
    static GLRenderer* instance = new GLRenderer;
    return *instance;
}

void GLRenderer::setClearColor(float r, float g, float b, float a) {
    clear_[0] = r;
    clear_[1] = g;
    clear_[2] = b;
    clear_[3] = a;
}

void GLRenderer::beginFrame() {
    GLContext& context = GLContext::shared();
    if (!context.isValid()) return;
    GLState::drawQueued();
    Size frame = GLView::shared().getFrameSize();
    if (frame.width >= 1 && frame.height >= 1)
        context.resize(static_cast<int>(frame.width), static_cast<int>(frame.height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, context.getWidth(), context.getHeight());
    // A clip left on by the last frame would cut the clear.
    GLState::setScissorEnabled(false);
    glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    GLState::setDefaultStates(true);

    Size window = windowInPoints();
    MatrixStack::reset(MatrixMode::Projection);
    MatrixStack::load(MatrixMode::Projection,
                      Matrix4::ortho(0, window.width, 0, window.height, -kDepthRange, kDepthRange));
    MatrixStack::reset(MatrixMode::ModelView);
    MatrixStack::select(MatrixMode::ModelView);
    // The frame's sprite batches go to GL by kind, as few draws as keep the
    // picture the same.
    GLState::setDrawsQueued(true);
}

void GLRenderer::endFrame() {
    GLState::drawQueued();
    GLState::setDrawsQueued(false);
    if (GLContext::shared().isValid()) glFlush();
}

void GLRenderer::applyScissor(Rect const& points) {
    if (!GLContext::shared().isValid()) return;
    GLState::drawQueued();
    float sx, sy;
    pointScale(sx, sy);
    // The pixels the box touches: its start rounded down, its end up.
    double x0 = std::floor(static_cast<double>(points.origin.x) * sx);
    double y0 = std::floor(static_cast<double>(points.origin.y) * sy);
    double x1 = std::ceil(static_cast<double>(points.getMaxX()) * sx);
    double y1 = std::ceil(static_cast<double>(points.getMaxY()) * sy);
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    glScissor(clampToInt(x0), clampToInt(y0), clampToInt(std::max(x1 - x0, 0.0)),
              clampToInt(std::max(y1 - y0, 0.0)));
}

void GLRenderer::restoreDefaults() {
    if (!GLContext::shared().isValid()) return;
    GLState::drawQueued();
    GLState::invalidate();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    GLState::setScissorEnabled(false);
    GLState::setDefaultStates(true);
    GLState::bindTexture2D(0);
    GLState::useProgram(0);
    MatrixStack::resetAll();
    ShaderCache::shared().reloadAll();
}

} // namespace engine
