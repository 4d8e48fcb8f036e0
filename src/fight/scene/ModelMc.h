// ModelMc: the animated body of one fighter on the arena, held by its
// character (Char). Two battle sprites show it: the real model, built from
// the fighter's looks, mount, dragon form or bot template, and a ghost
// placeholder standing in while the real model's pack is fetched. Both draw
// into one off-screen surface where the device supports it, so the whole
// figure can be faded, tinted or outlined. It plays one label at a time,
// optionally after a delay, then falls back to its loop label, plays spell
// effects as videos over the figure, and reports on its own dispatcher:
// Evt 19 {"animation"} the played label ended, 20 {"animation"} contact,
// 21 any loop, 22 {"centerPoint"} the centre moved, 32 {"animation"} an
// animation starts (only while sound effects are on). GL thread.
#pragma once

#include "animation/skeleton/BattleSprite.h"
#include "app/bus/EventDispatcher.h"
#include "platform/base/Color.h"
#include "platform/engine/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class RenderTexture;
}
class VideoSprite;

inline constexpr Evt EvtModelLabelEnded = static_cast<Evt>(19); // {"animation"}
inline constexpr Evt EvtModelContact = static_cast<Evt>(20);    // {"animation"}
inline constexpr Evt EvtModelLoop = static_cast<Evt>(21);       // {}
inline constexpr Evt EvtModelCenter = static_cast<Evt>(22);     // {"centerPoint"}
inline constexpr Evt EvtModelAnimStart = static_cast<Evt>(32);  // {"animation"}

class ModelMc : public engine::Node, public BattleSpriteDelegate, public EventDispatcher {
public:
    // 0 nothing shown, 1 placeholder loading, 2 placeholder shown, 3 real
    // model being set up, 4 real model shown.
    enum ModelMode { Cleared = 0, GhostLoading = 1, GhostShown = 2, RealLoading = 3, RealShown = 4 };

    static std::shared_ptr<ModelMc> modelMc();
    ModelMc();
    ~ModelMc() override;

    // True when the real model or its placeholder shows at once.
    bool loadModelForUser(int fightUserId);
    void clear(bool full);
    // The sprite every label query and animation goes to.
    std::shared_ptr<BattleSprite> const& getModel() const;
    std::shared_ptr<BattleSprite> const& getMainSprite() const { return mainSprite_; }
    std::shared_ptr<BattleSprite> const& getGhostSprite() const { return ghostSprite_; }

    // Plays label after delayFrames (now for 0), then loops loopLabel (kept
    // when empty). The seconds until it starts.
    float gotoLabel(std::string const& label, int delayFrames, std::string const& loopLabel);
    void stopAnim(std::string const& label);
    void setFirstFrame(int frame) { firstFrame_ = frame; }
    void setSkipFramesCnt(int count) { skipFramesCnt_ = count; }
    void setTimeout(float seconds) { timeout_ = seconds; }
    float getTimeout() const { return timeout_; }
    std::string const& getPlayLabel() const { return playLabel_; }
    std::string const& getLoopLabel() const { return loopLabel_; }

    bool getFrameLabelByName(std::string const& label) const;
    // Frames from the label's start to its first frame with a flag of the
    // mask; -1 when none.
    int getFramesToKey(int flags, std::string const& label) const;
    // Seconds to the label's effect frame; 0 without one.
    float getTimeToEffect(std::string const& label) const;

    void setEffect(std::string const& view);
    void playEffect();
    void playCharge(bool mountOrForm);
    void freeEffects();
    void endEffect(std::shared_ptr<VideoSprite> const& sprite);
    std::vector<std::shared_ptr<VideoSprite>> const& getEffects() const { return effects_; }

    void dispatchContact();
    void setModelMode(ModelMode mode);
    ModelMode getModelMode() const { return mode_; }
    bool isRealShown() const { return realShown_; }
    void setColor(engine::Color3B const& color);
    void setOpacity(int opacity);
    int getOpacity() const { return opacity_; }
    void setSurfaceBlendFunc(engine::BlendFunc const& blend);
    void createSurface();
    std::shared_ptr<engine::RenderTexture> const& getSurface() const { return surface_; }
    void onAnimFail(std::string const& label);

    static void getMountEffectOffset(std::string const& label, int gender, int& x, int& y);
    static void getDragonformEffectOffset(std::string const& label, int& x, int& y);

    void onContact(std::shared_ptr<BattleSprite> sprite) override;
    void onEffect(std::shared_ptr<BattleSprite> sprite) override;
    void onLoad(std::shared_ptr<BattleSprite> sprite, bool success) override;
    void onLoop(std::shared_ptr<BattleSprite> sprite) override;
    void onCenterMove(std::shared_ptr<BattleSprite> sprite, engine::Point point) override;

    void onEvent(Evt evt, ::EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    void doAnimation();
    // Plays a loop-boundary action: not found clears the surface, several
    // frames play from 0, one frame shows still.
    void playOrShow(BattleSprite& sprite, std::string const& name);
    void clearSurface();
    void dropUnusedPacks();

    std::shared_ptr<engine::RenderTexture> surface_;
    std::shared_ptr<BattleSprite> mainSprite_;
    std::shared_ptr<BattleSprite> ghostSprite_;
    std::vector<std::shared_ptr<VideoSprite>> effects_;
    int fightUserId_ = 0;
    bool realShown_ = false;
    bool realLoaded_ = false;
    std::string playLabel_;
    std::string loopLabel_;
    std::string effectView_;
    std::string chargeName_;
    int effectOffsetX_ = 0, effectOffsetY_ = 0;
    float frameTime_ = BattleSprite::FIGHT_FRAME_TIME;
    float timeout_ = 0;
    bool ghost_ = false;
    engine::Color3B outlineColor_{0, 0, 0};
    bool hasTint_ = false;
    engine::Color3B tintColor_{255, 255, 255};
    int firstFrame_ = 0;
    int skipFramesCnt_ = 0;
    int opacity_ = 255;
    engine::BlendFunc blendFunc_{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    ModelMode mode_ = Cleared;
};
