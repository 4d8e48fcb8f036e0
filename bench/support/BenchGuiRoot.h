// The main GUI as the widget toolkit asks for it, for the benchmarks that
// build widgets without one: a plain frame of the screen's size as the root
// frame, no battle, no hints. Installed with GUIRoot::install. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/core/GUIRoot.h"

#include <memory>

namespace bench_support {

struct BenchGuiRoot : GUIRoot {
    BenchGuiRoot(int width, int height) : frame(GUIFrame::frame(width, height)) {}
    GUIFrame* rootFrame() override { return frame.get(); }
    bool isFightMode() const override { return false; }
    int showAltForWidget(GUIWidget*, EventData const&) override { return 0; }
    void hideAltForWidget(int) override {}

    std::shared_ptr<GUIFrame> frame;
};

} // namespace bench_support
