// VideoSprite: a sprite that plays a short video of numbered frames packed,
// with their atlas and its frame list, in a tar whose name ends in
// "_flv.tar". It has the pack read through the resource manager (Evt 292),
// registers the frames and shows one after another at a fixed rate, once or
// in a loop, after an optional start delay; a run that does not loop ends
// with its callback and Evt 296 {"sender"} on Model. Its position is an
// origin the caller picks plus an offset the pack may carry. The charge
// overlay of the character sprites, the arena's spell effects, map objects
// and the map's flags play them. GL thread only.
#pragma once

#include "platform/render/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// {"sender": std::shared_ptr<VideoSprite>}
inline constexpr Evt EvtVideoEnded = static_cast<Evt>(296);

class VideoSprite : public engine::Sprite {
public:
    enum State { Stopped = 0, Playing = 1, Paused = 2 };

    // The offsets of every pack loaded so far, by pack path.
    static std::map<std::string, engine::Point> m_offsets;

    static std::shared_ptr<VideoSprite> videoSprite();
    VideoSprite();
    ~VideoSprite() override;

    // Reads the pack (a resource name); the same pack twice does nothing.
    virtual void loadVideoExt(std::string const& path, bool pngAtlas);
    // Frames a second; a rate that is not positive stops the stepping.
    virtual VideoSprite* setFrameRate(float fps);

    // A negative delay waits for the pack; frame and gathered time stay.
    void playVideo(bool loop, float delay);
    void pauseVideo();
    void stopVideo();
    bool isVideoPlaying() const { return m_state == Playing; }
    bool isVideoPaused() const { return m_state == Paused; }
    bool isVideoStopped() const { return m_state == Stopped; }
    void setOnEndPlayingFunction(std::function<void()> callback) {
        m_onEndPlaying = std::move(callback);
    }

    // The node sits at (origin x + offset x, origin y − offset y).
    void setOriginPosition(engine::Point const& point);
    engine::Point getOriginPosition() const { return m_origin; }
    void refreshOriginPosition();
    static void addOffset(std::string const& path, std::string const& text);

    std::string getVideoFrameName(int index) const;
    bool setVideoFrame(int index);
    std::string ImageName() const { return m_pngAtlas ? "atlas.PNG" : "atlas.pvr.ccz"; }
    void freeVideo();
    std::shared_ptr<VideoSprite> this_video_sprite();
    void onLoadComplette(bool success);

    bool isLoaded() const { return m_loaded; }
    int getFrameIndex() const { return m_frameIndex; }
    float getElapsed() const { return m_elapsed; }
    std::string const& getFramePrefix() const { return m_framePrefix; }
    std::string const& getAtlasName() const { return m_atlasName; }
    std::string const& getPendingPath() const { return m_pendingPath; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    std::string atlasKey(std::string const& path) const;
    void readPack(EventData const& data);

    std::function<void()> m_onEndPlaying;
    int m_state = Stopped;
    float m_frameTime = 1.0f / 24;
    float m_elapsed = 0;
    int m_frameIndex = 0;
    bool m_loop = false;
    engine::Point m_origin;
    engine::Point m_offset;
    bool m_loaded = false;
    bool m_pngAtlas = false;
    float m_delay = 0;
    std::string m_framePrefix;
    std::string m_atlasName;
    std::string m_pendingPath;
};
