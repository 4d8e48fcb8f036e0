// A root instance of a movie: the movie's main timeline on a stage of its
// own, with the clock that turns time into frames and the drawing of the
// whole stage through the render handler. Each animation of the client owns
// one, so several show different symbols of one movie at once. GL thread.
#pragma once

#include "platform/swf/instance/SpriteInstance.h"

namespace swf {

class Root : public RefCounted {
public:
    explicit Root(Ref<MovieDefinition> movie);

    MovieDefinition* getMovieDefinition() const { return movie_.get(); }
    SpriteInstance* getRootMovie() const { return clip_.get(); }
    float getStageWidth() const { return movie_->getWidthPixels(); }
    float getStageHeight() const { return movie_->getHeightPixels(); }

    // Frames a second; the movie's own until set.
    void setFrameRate(float rate) { frameRate_ = rate; }
    float getFrameRate() const { return frameRate_; }
    // 0–1; the background is drawn only when it is not 0.
    void setBackgroundAlpha(float alpha) { backgroundAlpha_ = alpha; }
    float getBackgroundAlpha() const { return backgroundAlpha_; }
    // Pixels; the stage size until set.
    void setViewport(int x, int y, int width, int height);

    // Steps every timeline by the whole frame periods in `dt` seconds (the
    // rest is kept for the next call), at most the longest timeline of the
    // movie at once. A dt that is not a positive number steps nothing. The
    // instances the steps make are bounded by the movie's work budget: past
    // it the steps that are left are skipped.
    void advance(double dt, bool loop);
    void display() const;

private:
    Ref<MovieDefinition> movie_;
    Ref<SpriteInstance> clip_;
    float frameRate_ = 0;
    float backgroundAlpha_ = 1;
    double time_ = 0;
    int viewport_[4] = {0, 0, 0, 0};
};

} // namespace swf
