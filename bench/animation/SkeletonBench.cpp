// The character sprite against a baseline in the same run:
// - 20 BattleSprites of three layers stepping one rebuilt step a frame,
//   beside 20 plain sprites of three pictures changing their frame and
//   placement as often (the time of one iteration is one frame of all 20);
// - the time ticks a figure needs from its pack's arrival (the animation
//   made from its bytes) to ready, for a figure of 12 actions, 8 layers and
//   four decorations (a counter, "ticks");
// - one play of an action of 16,000 records at step 0 and 16,000 steps
//   (the fuzz seed "wide-first-step"): its layer slots made and step 0
//   shown.
#include "animation/skeleton/BattleSprite.h"
#include "animation/skeleton/Skeleton.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "app/bus/Model.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/BafWriter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

constexpr int kSprites = 20;
constexpr int kLayers = 3;
constexpr int kSteps = 60;

std::shared_ptr<engine::Data const> dataOf(std::string const& bytes) {
    return std::make_shared<engine::Data>(std::vector<char>(bytes.begin(), bytes.end()));
}

void tick(int n = 1) {
    for (int i = 0; i < n; ++i) dispatchTimeTick(*Updater::sharedInstance(), 1.0f / 30);
}

// A figure of `actions` actions of kSteps steps over `layers` layers whose
// records are dressed by a weapon decoration's pictures (frames without a
// texture: nothing is drawn, everything else runs).
std::string figure(int actions, int layers) {
    BafTable actionNames, layerNames;
    std::vector<BafAction> body;
    for (int a = 0; a < actions; ++a) {
        actionNames.push_back(
            {static_cast<std::int16_t>(a + 1), a == 0 ? "idle" : "a" + std::to_string(a)});
        BafAction action{static_cast<std::int16_t>(a + 1), {}};
        for (int l = 0; l < layers; ++l) {
            BafLayer layer{static_cast<std::int16_t>(l + 1), {}};
            for (int s = 0; s < kSteps; ++s) {
                BafRecord r;
                r.frameNumber = static_cast<std::int16_t>(s);
                r.x = static_cast<float>(s), r.decorNumber = 1;
                layer.records.push_back(r);
            }
            action.layers.push_back(std::move(layer));
        }
        body.push_back(std::move(action));
    }
    for (int l = 0; l < layers; ++l)
        layerNames.push_back({static_cast<std::int16_t>(l + 1), "weapon_" + std::to_string(l)});
    return bafFile(actionNames, layerNames, {}, body);
}

std::shared_ptr<SkeletonDecoration> weapon() {
    for (int i = 0; i < 2; ++i)
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::SpriteFrame::create(nullptr, {{0, 0}, {8, 8}}),
            "w_weapon_0" + std::to_string(i) + ".png");
    structDecor decor;
    decor.type = SkeletonDecoration::decorWeapon;
    decor.name = "bench/w.tar";
    decor.layers = {{"weapon", "w", false, false, false}};
    return SkeletonDecoration::skeletonDecoration(decor);
}

void BM_BattleSprites(benchmark::State& state) {
    auto animation = SkeletonAnimation::skeletonAnimation(dataOf(figure(1, kLayers)));
    tick(2);
    SkeletonAnimationManager::sharedInstance()->addSkeletonAnimation("bench/figure", animation);
    SkeletonDecorationManager::sharedInstance()->addDecoration("bench/w.tar", weapon());
    std::vector<std::shared_ptr<BattleSprite>> sprites;
    for (int i = 0; i < kSprites; ++i) {
        auto sprite = BattleSprite::battleSprite();
        sprite->initFromSkeletonName("bench/figure", nullptr);
        sprite->getSkeleton()->addDecoration(
            SkeletonDecorationManager::sharedInstance()->getDecoration("bench/w.tar"));
        sprite->getSkeleton()->startDecorate();
        sprites.push_back(sprite);
    }
    for (int i = 0; i < 5; ++i) {
        tick();
        Model::sharedInstance()->update(0);
    }
    for (auto& sprite : sprites) sprite->playAnim("idle", 0, 0);
    for (auto _ : state) {
        for (auto& sprite : sprites) {
            if (sprite->isAnimationEnded()) sprite->playAnim("idle", 0, 0);
            sprite->clientUpdate(1.0f / 26);
        }
    }
    sprites.clear();
    SkeletonAnimationManager::sharedInstance()->clear();
    SkeletonDecorationManager::sharedInstance()->clear();
    Model::sharedInstance()->clear();
}
BENCHMARK(BM_BattleSprites)->Unit(benchmark::kMicrosecond);

void BM_PlainSprites(benchmark::State& state) {
    auto frame = engine::SpriteFrame::create(nullptr, {{0, 0}, {8, 8}});
    std::vector<std::shared_ptr<engine::Node>> sprites;
    for (int i = 0; i < kSprites; ++i) {
        auto node = engine::Node::create();
        for (int l = 0; l < kLayers; ++l)
            node->addChild(engine::Sprite::createWithSpriteFrame(frame));
        sprites.push_back(node);
    }
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % kSteps;
        for (auto& node : sprites) {
            for (auto const& child : node->getChildren()) {
                auto* sprite = static_cast<engine::Sprite*>(child.get());
                sprite->setDisplayFrame(frame);
                sprite->setPosition({static_cast<float>(step), 0});
                sprite->setOpacity(255);
            }
            node->update(1.0f / 26);
        }
    }
}
BENCHMARK(BM_PlainSprites)->Unit(benchmark::kMicrosecond);

void BM_TicksFromArrivalToReady(benchmark::State& state) {
    std::string const file = figure(12, 8);
    auto const decoration = weapon();
    int ticks = 0;
    for (auto _ : state) {
        auto animation = SkeletonAnimation::skeletonAnimation(dataOf(file));
        auto skeleton = Skeleton::skeleton();
        skeleton->setupAnimation(animation);
        for (int d = 0; d < 4; ++d) skeleton->addDecoration(decoration);
        skeleton->startDecorate();
        ticks = 0;
        while (!skeleton->isSkeletonReady()) {
            tick();
            ++ticks;
        }
        Model::sharedInstance()->clear();
    }
    state.counters["ticks"] = ticks;
}
BENCHMARK(BM_TicksFromArrivalToReady)->Unit(benchmark::kMillisecond);

void BM_PlayWideAction(benchmark::State& state) {
    auto animation = SkeletonAnimation::skeletonAnimation(dataOf(wideFirstStepBaf(16000, 16000)));
    tick(2);
    SkeletonAnimationManager::sharedInstance()->addSkeletonAnimation("bench/wide", animation);
    auto sprite = BattleSprite::battleSprite();
    sprite->initFromSkeletonName("bench/wide", nullptr);
    sprite->getSkeleton()->startDecorate();
    for (int i = 0; i < 5; ++i) {
        tick();
        Model::sharedInstance()->update(0);
    }
    for (auto _ : state) benchmark::DoNotOptimize(sprite->playAnim("idle", 0, 0));
    state.counters["slots"] = static_cast<double>(sprite->getSlots().size());
    sprite.reset();
    SkeletonAnimationManager::sharedInstance()->clear();
    Model::sharedInstance()->clear();
}
BENCHMARK(BM_PlayWideAction)->Unit(benchmark::kMillisecond);

} // namespace
