// The engine's renderer on OpenGL ES 2: what the director calls around each
// frame's draw pass and what the GL view's scissor box reaches. GLContext
// installs it when a context is made. Each frame it sizes the frame to the GL
// view's frame size, clears it, loads the projection of the window in points
// (origin bottom left) and the identity model-view, and flushes at the end.
// GL thread only.
#pragma once

#include "platform/engine/RenderBackend.h"

namespace engine {

class GLRenderer : public RenderBackend {
public:
    static GLRenderer& shared();

    // The clear colour of each frame; opaque black unless set.
    void setClearColor(float r, float g, float b, float a);

    void beginFrame() override;
    void endFrame() override;
    void applyScissor(Rect const& points) override;
    void restoreDefaults() override;

private:
    GLRenderer() = default;

    float clear_[4] = {0, 0, 0, 1};
};

} // namespace engine
