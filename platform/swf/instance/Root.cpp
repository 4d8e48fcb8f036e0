#include "platform/swf/instance/Root.h"

#include "platform/swf/Kit.h"
#include "platform/swf/raster/Display.h"

#include <algorithm>
#include <cmath>

namespace swf {

Root::Root(Ref<MovieDefinition> movie)
    : movie_(std::move(movie)),
      clip_(new SpriteInstance(movie_.get(), &movie_->getRootSprite(), 0)),
      frameRate_(movie_->getFrameRate()) {}

void Root::setViewport(int x, int y, int width, int height) {
    viewport_[0] = x;
    viewport_[1] = y;
    viewport_[2] = width;
    viewport_[3] = height;
}

void Root::advance(double dt, bool loop) {
    if (!(dt > 0) || !(frameRate_ > 0)) return; // also NaN
    int const most = movie_->getLongestTimeline();
    time_ += dt;
    // A hair of slack, so that a frame time of exactly 1/rate in floats
    // counts as one frame.
    double const frames = time_ * frameRate_ + 1e-6;
    int ticks = 0;
    if (!(frames < most)) {
        ticks = most;
        time_ = 0;
    } else {
        ticks = static_cast<int>(frames);
        time_ = std::max(0.0, time_ - ticks / static_cast<double>(frameRate_));
    }
    Ref<SpriteInstance> const clip = clip_;
    // The instances one advance may make are bounded, however often its
    // loops rebuild their lists; past that the rest of the step is cut.
    movie_->beginWork();
    for (int i = 0; i < ticks && movie_->hasWorkLeft(); ++i) clip->advanceFrame(loop);
}

void Root::display() const {
    RenderHandler* handler = getRenderHandler();
    if (!handler) return;
    Rect const& frame = movie_->getFrameRect();
    Rgba background = movie_->getBackgroundColor();
    background.a = static_cast<std::uint8_t>(std::clamp(backgroundAlpha_, 0.0f, 1.0f) * 255.0f);
    int const width = viewport_[2] > 0 ? viewport_[2] : static_cast<int>(getStageWidth());
    int const height = viewport_[3] > 0 ? viewport_[3] : static_cast<int>(getStageHeight());
    handler->begin_display(background, viewport_[0], viewport_[1], width, height, frame.xMin,
                           frame.xMax, frame.yMin, frame.yMax);
    DisplayContext context(*handler, movie_->getWorkBudget());
    clip_->display(context, clip_->getMatrix(), clip_->getCxForm());
    handler->end_display();
}

} // namespace swf
