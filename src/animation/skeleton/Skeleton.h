// Skeleton: one figure ready to be drawn, a parsed SkeletonAnimation whose
// own copies of the frame records are dressed with pictures by its
// decorations. The pack manager gives it an animation and decorations and
// starts the dressing; it then waits on the time tick (Evt 0) for the
// animation, dresses one decoration a tick in queue order and posts Evt 291
// {"skid", "success": true} on Model when done. The character sprite plays
// it. GL thread only.
#pragma once

#include "animation/skeleton/SkeletonAnimation.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class SkeletonDecoration;

// {"skid": int, the skeleton's id; "success": bool}
inline constexpr Evt EvtSkeletonReady = static_cast<Evt>(291);

class Skeleton : public EventListener, public std::enable_shared_from_this<Skeleton> {
public:
    enum State { Idle = 0, WaitingAnimation = 1, Dressing = 2, Ready = 3 };

    static int SK_UDID;
    static std::shared_ptr<readyFrame const> const m_emptyFrame;

    static std::shared_ptr<Skeleton> skeleton();
    Skeleton();
    ~Skeleton() override;

    int getId() const { return id_; }
    void setFemale(bool female) { female_ = female; }
    bool isFemale() const { return female_; }

    void setupAnimation(std::shared_ptr<SkeletonAnimation> animation);
    void addDecoration(std::shared_ptr<SkeletonDecoration> decoration);
    void startDecorate();
    // Forgets the animation and decorations and leaves the pack manager;
    // `notify` posts Evt 291 with "success" false.
    void clear(bool notify);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void update(float dt);
    void decorateProcess(float dt);

    int getState() const { return state_; }
    bool isSkeletonReady() const { return state_ == Ready; }
    std::shared_ptr<SkeletonAnimation> const& getAnimation() const { return animation_; }
    std::vector<std::shared_ptr<SkeletonDecoration>> const& getDecorations() const {
        return decorations_;
    }
    std::unordered_map<std::string, short> getAllActions() const;
    // Null when the name or the action is missing.
    readyAction const* getAction(std::string const& name) const;
    readyAction const* getAction(short id) const;
    readyFrame const& getFrameByIndex(int index) const;
    std::size_t getFramesCount() const { return frames_.size(); }
    std::map<short, readyLayer> const& getLayers() const { return layers_; }

    // For the decorations that dress it.
    std::vector<readyFrame>& frames() { return frames_; }
    std::map<short, readyLayer>& layers() { return layers_; }

private:
    void registerTick();
    void unregisterTick();

    int id_;
    bool female_ = false;
    int state_ = Idle;
    std::shared_ptr<SkeletonAnimation> animation_;
    std::vector<std::shared_ptr<SkeletonDecoration>> decorations_;
    std::list<std::shared_ptr<SkeletonDecoration>> queue_;
    std::vector<readyFrame> frames_;
    std::map<short, readyAction> actions_;
    std::map<short, readyLayer> layers_;
};
