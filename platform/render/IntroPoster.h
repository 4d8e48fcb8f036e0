// A still picture of the package in place of the intro video, for a view
// with no video decoder behind it: while the GL view shows an intro, the
// picture covers the window under the scene, centred, scaled to the larger
// of the two ratios so that it is cut at one pair of edges (as the splash
// screen is). The program that stands for the device installs it on the GL
// view (GLView::setIntroSurface). A file that is missing or does not decode
// shows nothing. GL thread only.
#pragma once

#include "platform/engine/GLView.h"

#include <memory>
#include <string>

namespace engine {

class Sprite;

class IntroPoster final : public IntroSurface {
public:
    // A package path, "static/...": PNG or JPEG.
    explicit IntroPoster(std::string file);
    ~IntroPoster() override;

    void draw(Size const& points) override;

private:
    std::string file_;
    std::shared_ptr<Sprite> sprite_;
    bool loaded_ = false;
};

} // namespace engine
