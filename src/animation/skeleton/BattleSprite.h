// BattleSprite: the node that shows one skeletal figure (a fighter or monster
// in battle, the hero, a dragon or mount in the character window, the dress
// room's figure). It has the pack manager compose its Skeleton, waits for
// Evt 291 and plays the skeleton's actions at 26 steps a second: every step
// rebuilds one node per layer slot from the step's records, and key frames
// (centre move, effect, apogee, contact) and the end of an action reach the
// delegate as calls queued for the next update. It draws on screen at
// (x + 512, y), or into a surface at (x + 576, y + 64), and carries a charge
// video that follows a marked layer. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "animation/skeleton/SkeletonAnimation.h"
#include "messages/UserLooks.h"
#include "platform/base/Color.h"
#include "platform/engine/Node.h"
#include "platform/gl/GLState.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class RenderTexture;
} // namespace engine

class BattleSprite;
class Skeleton;
class VideoSprite;

class BattleSpriteDelegate {
public:
    virtual ~BattleSpriteDelegate() = default;
    virtual void onContact(std::shared_ptr<BattleSprite> sprite) = 0;
    virtual void onEffect(std::shared_ptr<BattleSprite> sprite) = 0;
    virtual void onLoad(std::shared_ptr<BattleSprite> sprite, bool success) = 0;
    virtual void onLoop(std::shared_ptr<BattleSprite> sprite) = 0;
    virtual void onCenterMove(std::shared_ptr<BattleSprite> sprite, engine::Point point) = 0;
};

class BattleSprite : public engine::Node {
public:
    enum LoadState { Empty = 0, LoadFailed = 1, Loaded = 2 };

    static constexpr float FIGHT_FRAME_TIME = 1.0f / 26;

    static std::shared_ptr<BattleSprite> battleSprite();
    BattleSprite();
    ~BattleSprite() override;

    // 0 unchanged, 1 composed from the caches (dressing has begun), 2 packs
    // requested; Evt 291 tells the outcome of 1 and 2.
    int initFromSkeletonName(int gender, UserLooks const& looks, AmfLongMap<int> const& parts,
                             std::string const& skeletonName,
                             std::shared_ptr<engine::RenderTexture> surface);
    int initFromSkeletonName(int botTemplateId, AmfLongMap<int> const& parts,
                             std::shared_ptr<engine::RenderTexture> surface);
    int initFromSkeletonName(std::string const& name,
                             std::shared_ptr<engine::RenderTexture> surface);
    static bool isEqualLooks(UserLooks const& a, UserLooks const& b);
    static bool isEqualParts(AmfLongMap<int> const& a, AmfLongMap<int> const& b);

    // False when it cannot play now (remembered until the figure is ready)
    // or has no such action; "attack_2" and "attack_3" fall back to "attack_1".
    bool playAnim(std::string const& name, int startStep, int endOffset);
    bool playRandomAnim() { return playAnim(getRandomActionName(), 0, 0); }
    // Stops, showing step 0 of the named action when the name is not empty.
    void stopAnim(std::string const& name);
    void setAnimationByName(std::string const& name);
    void setFrame(int step, bool keyFrames, bool rebuild);
    void nextFrame(bool rebuild);
    bool isAnimationEnded() const { return currentStep_ >= stepCount_ - endOffset_; }

    readyAction const* getActionByName(std::string const& name) const;
    bool isAnimationExist(std::string const& name) const {
        return getActionByName(name) != nullptr;
    }
    std::vector<std::string> getActionNames() const;
    std::string getRandomActionName() const;
    // The first step of the action (the current one for "") at which a
    // record has a flag of the mask; -1 when none.
    int getKeyFrame(int mask, std::string const& name) const;

    void playCharge(std::string const& videoName, engine::Color3B colour, bool followInterface);
    void resetCharge();
    void setSurface(std::shared_ptr<engine::RenderTexture> surface) {
        surface_ = std::move(surface);
    }
    std::shared_ptr<engine::RenderTexture> const& getSurface() const { return surface_; }
    void setFramesOffset(int x, int y) { offsetX_ = x, offsetY_ = y; }
    // Held weakly: a delegate that goes is simply no longer called.
    void setDelegate(std::weak_ptr<BattleSpriteDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    void clear();

    int getLoadState() const { return loadState_; }
    int getCurrentStep() const { return currentStep_; }
    int getStepCount() const { return stepCount_; }
    float getElapsed() const { return elapsed_; }
    std::shared_ptr<Skeleton> const& getSkeleton() const { return skeleton_; }
    std::vector<std::shared_ptr<engine::Node>> const& getSlots() const { return slots_; }
    std::shared_ptr<VideoSprite> const& getCharge() const { return charge_; }
    engine::Color3B getHairColor() const { return hairColor_; }
    // What the figure was last composed from: a character's gender and
    // skeleton (the mount ridden), or a plain skeleton by name.
    int getGender() const { return gender_; }
    std::string const& getSkeletonName() const { return skeletonName_; }
    std::string const& getPlainName() const { return plainName_; }
    std::shared_ptr<BattleSprite> this_battle_sprite();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }

    void onContact();
    void onEffect();
    void onLoop();
    void onApogee() {}
    void onCenterMove(engine::Point point);
    void onLoad(bool success);

private:
    void clearState(int state);
    void updateTexture();
    void visitSlots();
    void updateNodeFromTransformation(engine::Node& node, readyFrame const& record);
    void placeCharge(engine::Node& node, engine::Point position);
    int begin(std::shared_ptr<engine::RenderTexture> surface);
    int composed(bool cached) { return cached ? 1 : 2; }

    int loadState_ = Empty;
    int offsetX_ = 0;
    int offsetY_ = 0;
    int currentStep_ = 0;
    int endOffset_ = 0;
    int stepCount_ = 0;
    float elapsed_ = 0;
    float stepTime_ = FIGHT_FRAME_TIME;
    engine::Point centre_;
    bool chargeFollowsInterface_ = false;
    bool pendingPlay_ = false;
    std::string actionName_;
    std::shared_ptr<engine::RenderTexture> surface_;
    std::shared_ptr<Skeleton> skeleton_;
    readyAction const* action_ = nullptr;
    std::vector<std::shared_ptr<engine::Node>> slots_;
    engine::BlendFunc blend_{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    std::shared_ptr<VideoSprite> charge_;
    std::string plainName_;
    std::string skeletonName_;
    int botTplId_ = 0;
    AmfLongMap<int> parts_;
    UserLooks looks_;
    int gender_ = 0;
    bool interface_ = false;
    engine::Color3B hairColor_{93, 93, 93};
    engine::Color3B skinColor_{255, 255, 255};
    std::weak_ptr<BattleSpriteDelegate> delegate_;
    std::vector<std::pair<float, std::function<void()>>> delayed_;
};
