// The drawing half of the engine as the director and the GL view see it. The
// GL layer installs one when it has made a context; without one (logic tests,
// a machine with no EGL) the director still steps and visits the scene and
// nothing is drawn. The engine core stays free of GL this way. GL thread only.
#pragma once

#include "platform/engine/Geometry.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Null uninstalls.
    static void install(RenderBackend* backend);
    static RenderBackend* installed();

    // Before the scene's draw pass: the frame made current, sized to the GL
    // view's frame, cleared, with the projection of the window in points.
    virtual void beginFrame() = 0;
    // After it: the frame handed over.
    virtual void endFrame() = 0;
    // The GL view's scissor box, in points, changed.
    virtual void applyScissor(Rect const& points) = 0;
    // After a lost context was re-created: cached GL state, matrices and
    // shader programs back to the engine's defaults.
    virtual void restoreDefaults() = 0;
};

} // namespace engine
