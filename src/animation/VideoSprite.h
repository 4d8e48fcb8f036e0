// VideoSprite: a frame-sequence video node, as the map objects play a
// spell's effect over themselves. A recording stand-in until videos decode:
// it keeps what it was asked to load and play, and a video "plays" until the
// test or the owner ends it with finishPlaying(), which runs the end
// callback. GL thread only.
#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VideoSprite : public engine::Node {
public:
    static std::shared_ptr<VideoSprite> videoSprite() { return std::make_shared<VideoSprite>(); }

    void setOriginPosition(engine::Point const& point) { origin_ = point; }
    engine::Point getOriginPosition() const { return origin_; }
    void loadVideoExt(std::string const& name, bool flag);
    bool isVideoPlaying() const { return playing_; }
    void playVideo(bool loop, int start);
    void setOnEndPlayingFunction(std::function<void()> callback) { onEnd_ = std::move(callback); }
    // The video reached its end: stops and runs the end callback.
    void finishPlaying();

    std::string const& getVideoName() const { return name_; }
    // "loadVideoExt(name, flag)", "playVideo(loop, start)", in call order.
    std::vector<std::string> const& getCalls() const { return calls_; }

private:
    engine::Point origin_;
    std::string name_;
    bool playing_ = false;
    std::function<void()> onEnd_;
    std::vector<std::string> calls_;
};
