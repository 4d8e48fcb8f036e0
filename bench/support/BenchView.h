// The headless GL view the GUI benchmarks draw in: a fresh director on a
// width × height view, with the view scale of the half-size reference
// screen (XY(2) is 1, atlas pixels drawn one to one). False when no GL
// context can be made.
#pragma once

#include "app/platform/MorvikPlatforms.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/gl/GLContext.h"

namespace bench_support {

inline bool startBenchView(int width, int height) {
    engine::GLView& view = engine::GLView::shared();
    engine::Director::shared().end();
    view.reset();
    view.setFrameSize(width, height);
    engine::Director::shared().setOpenGLView(&view);
    if (!engine::GLContext::shared().create(width, height)) return false;
    view.setDesignSize({1136, 704});
    MorvikPlatforms::initViewScale();
    view.setDesignSize({static_cast<float>(width), static_cast<float>(height)});
    return true;
}

} // namespace bench_support
