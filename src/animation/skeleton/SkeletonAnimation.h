// SkeletonAnimation: the parsed "actions.baf" of a skeleton pack, the motion
// of one kind of figure. Each action ("idle", "attack_1" ...) is a sequence
// of time steps; at each step every visible layer of the figure is placed by
// one frame record (position, skew, scale, opacity, picture, key-frame flags).
//
// The name tables are read when the animation is made; the actions are read
// one per time tick (Evt 0 on Updater), so a large file never stalls a frame.
// Nothing may read the frames, actions or layers before getReady(). Skeletons
// copy a ready animation and dress the copies (Skeleton.h); the cache
// SkeletonAnimationManager shares animations by pack name. GL thread only.
#pragma once

#include "animation/skeleton/ByteStreamBAF.h"
#include "app/bus/EventDispatcher.h"
#include "platform/engine/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class SpriteFrame;
} // namespace engine

// The key-frame flags of a record; the character sprite acts on them.
enum : std::uint8_t {
    FRAME_CONTACT = 0x02,       // the blow lands
    FRAME_CENTER_MOVE = 0x08,   // the figure's centre moves to (-x, 0)
    FRAME_CHARGE_ANCHOR = 0x10, // this layer carries the charge overlay
    FRAME_EFFECT = 0x20,        // a spell or effect starts
    FRAME_UI_ONLY = 0x40,       // shown only in interface skeletons
    FRAME_APOGEE = 0x80,        // top of a jump
};

// One picture dressing a step, with how it is tinted.
struct SpriteFrameInfo {
    enum ColorKind { Untinted = 0, SkinTint = 1, HairTint = 2 };

    std::shared_ptr<engine::SpriteFrame> frame;
    int colorKind = Untinted;
};

struct readyFrame : structFrame {
    enum anchorTypes : std::uint8_t { left_top = 0, centred = 1 };

    static constexpr engine::Point centred_point{0.5f, 0.5f};
    static constexpr engine::Point left_top_point{0.0f, 1.0f};
    static engine::Point convertAnchorType(std::uint8_t type) {
        return type == centred ? centred_point : left_top_point;
    }

    std::uint8_t anchorType = left_top;
    std::vector<SpriteFrameInfo> pictures;
};

// The records of one action by time step: indexes into the frame list.
class readyAction {
public:
    static std::vector<std::int32_t> const m_emptyIndexes;

    void addFrameIndex(std::int16_t frameNumber, std::int32_t index) {
        std::vector<std::int32_t>& step = steps_[frameNumber];
        step.push_back(index);
        layerCount_ = std::max(layerCount_, static_cast<int>(step.size()));
    }
    std::vector<std::int32_t> const& getFrameIndexes(std::int16_t frameNumber) const;
    // Distinct steps.
    int getFramesCount() const { return static_cast<int>(steps_.size()); }
    // The largest number of records at any one step, kept as they are added:
    // a sprite asks at every play, and an action may hold thousands of steps.
    int getLayerCount() const { return layerCount_; }
    std::map<std::int16_t, std::vector<std::int32_t>> const& getSteps() const { return steps_; }

private:
    std::map<std::int16_t, std::vector<std::int32_t>> steps_;
    int layerCount_ = 0;
};

// Every record of one layer, over all actions, in file order.
class readyLayer {
public:
    void addFrameIndex(std::int32_t index) { indexes_.push_back(index); }
    std::vector<std::int32_t> const& getFrameIndexes() const { return indexes_; }

    // Set once a skeleton has dressed the layer with its own pictures.
    bool dressed = false;

private:
    std::vector<std::int32_t> indexes_;
};

class SkeletonAnimation : public EventListener {
public:
    static std::string const m_emptyString;

    // Over the whole file; registers for the time tick.
    static std::shared_ptr<SkeletonAnimation>
    skeletonAnimation(std::shared_ptr<engine::Data const> data);
    explicit SkeletonAnimation(std::shared_ptr<engine::Data const> data);
    ~SkeletonAnimation() override;

    // -1 when absent.
    short getActionIDByName(std::string const& name) const;
    short getLayerIDbyName(std::string const& name) const;
    // "" when absent.
    std::string getLayerNamebyID(short id) const;
    std::string const& getFramePictureName(short id) const;
    std::unordered_map<std::string, short> const& getActionIds() const { return actionIds_; }

    bool getReady() const { return ready_; }
    std::vector<readyFrame> const& getFrames() const { return frames_; }
    std::map<short, readyAction> const& getActions() const { return actions_; }
    std::map<short, readyLayer> const& getLayers() const { return layers_; }

    // The time tick: parses one action.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void parseNextAction();

private:
    void finish();

    std::unordered_map<std::string, short> actionIds_;
    std::unordered_map<std::string, short> layerIds_;
    std::unordered_map<short, std::string> pictureNames_;
    std::vector<readyFrame> frames_;
    std::map<short, readyAction> actions_;
    std::map<short, readyLayer> layers_;
    std::unique_ptr<ByteStreamBAF> reader_;
    short parsed_ = 0;
    short actionCount_ = 0;
    bool ready_ = false;
};

// The process-wide cache of animations by pack name; a name present keeps
// its first animation.
class SkeletonAnimationManager {
public:
    static std::shared_ptr<SkeletonAnimationManager> const& sharedInstance();

    void addSkeletonAnimation(std::string const& name,
                              std::shared_ptr<SkeletonAnimation> animation);
    std::shared_ptr<SkeletonAnimation> getSkeletonAnimation(std::string const& name) const;
    // Erases the animations only the cache holds.
    void removeUnusedAnimations();
    void clear() { animations_.clear(); }
    std::size_t size() const { return animations_.size(); }

private:
    std::map<std::string, std::shared_ptr<SkeletonAnimation>> animations_;
};
