/*
 * Records load and play requests as text and keeps a playing flag.
 */
#include "animation/VideoSprite.h"

void VideoSprite::loadVideoExt(std::string const& name, bool flag) {
    name_ = name;
    calls_.push_back("loadVideoExt(" + name + ", " + (flag ? "true" : "false") + ")");
}

void VideoSprite::playVideo(bool loop, int start) {
    playing_ = !name_.empty();
    calls_.push_back(std::string("playVideo(") + (loop ? "true" : "false") + ", " +
                     std::to_string(start) + ")");
}

void VideoSprite::finishPlaying() {
    if (!playing_) return;
    // Cleared before the callback, so a callback that calls playVideo again leaves the sprite
    // playing.
    playing_ = false;
    if (onEnd_) onEnd_();
}
