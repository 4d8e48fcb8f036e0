#include "shell/Animation.h"

#include "animation/ParticlesEffects.h"
#include "animation/skeleton/BinaryBattleManager.h"
#include "animation/skeleton/SkeletonAnimation.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "animation/swf/TSWFAnimations.h"
#include "world/AnimationPort.h"
#include "world/World.h"

#include <memory>

namespace Morvik::Shell {
namespace {

class ShellAnimation final : public AnimationPort {
public:
    std::shared_ptr<EffectsLayer> makeEffectsLayer() override {
        return ParticlesEffects::particlesEffects();
    }
    void resetSkeletons() override {
        BinaryBattleManager::sharedInstance()->clear();
        SkeletonAnimationManager::sharedInstance()->clear();
        SkeletonDecorationManager::sharedInstance()->clear();
    }
    void updateMovies(float) override { TAnimationsManager::GetSharedInstance().update(); }
    void resetMovies() override {
        TAnimationsManager::GetSharedInstance().reset();
        TAnimationsManager::ResetSharedInstance();
    }
};

} // namespace

void installAnimation() {
    World::sharedInstance().setAnimationPort(std::make_shared<ShellAnimation>());
}

} // namespace Morvik::Shell
