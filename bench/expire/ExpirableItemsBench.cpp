// The watcher of expiring items, one frame's clientUpdate: 1,000 watched
// items far from their end (each frame counts every one down), 1,000 that
// came due after leaving the bag unreported (each frame also looks every
// one up in a bag of 1,000 other items and announces none), and the empty
// watcher as the baseline. No main GUI is installed, so nothing is shown.
#include "amf/Amf.h"
#include "gui/main/ExpirableItemsManager.h"
#include "messages/records/ItemRecords.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

using core::Amf;

namespace {

constexpr int kItems = 1000;
constexpr float kFrameTime = 1.0f / 30;

ItemData item(std::string const& id, double expireTime) {
    Amf fields(Amf::TypeArray);
    fields["id"] = id;
    fields["itemTplId"] = 1;
    fields["expireTime"] = expireTime;
    return ItemData(fields);
}

std::string idOf(char const* prefix, int i) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%04d", prefix, i);
    return text;
}

// A watcher of kItems items with `left` seconds left, rescanned from the
// bag; with `unreported`, they then leave the bag without a report and
// kItems other items take their place.
std::shared_ptr<ExpirableItemsManager> watcher(double left, bool unreported) {
    Bag& bag = World::sharedInstance().user().getBag();
    bag.clear();
    for (int i = 0; i < kItems; ++i) bag.addNewItem(item(idOf("watched", i), left));
    auto manager = ExpirableItemsManager::createExpirableItemsManager();
    manager->onItemsInfo();
    if (unreported) {
        bag.clear();
        for (int i = 0; i < kItems; ++i) bag.addNewItem(item(idOf("other", i), 0));
    }
    // Past the hold, so every frame measured is a steady one.
    for (int i = 0; i < 20; ++i) manager->clientUpdate(kFrameTime);
    return manager;
}

void BM_EmptyWatcher(benchmark::State& state) {
    World::sharedInstance().user().getBag().clear();
    auto manager = ExpirableItemsManager::createExpirableItemsManager();
    for (auto _ : state) manager->clientUpdate(kFrameTime);
}
BENCHMARK(BM_EmptyWatcher);

void BM_ThousandWatchedFarFromTheirEnd(benchmark::State& state) {
    auto manager = watcher(1e12, false);
    for (auto _ : state) manager->clientUpdate(kFrameTime);
    state.counters["watched"] = double(manager->getWatched().size());
}
BENCHMARK(BM_ThousandWatchedFarFromTheirEnd);

void BM_ThousandDueButGoneFromTheBag(benchmark::State& state) {
    // 11 s left against the 10 s warning: all due within the set-up frames.
    auto manager = watcher(11, true);
    for (int i = 0; i < 60; ++i) manager->clientUpdate(kFrameTime);
    for (auto _ : state) manager->clientUpdate(kFrameTime);
    state.counters["watched"] = double(manager->getWatched().size());
}
BENCHMARK(BM_ThousandDueButGoneFromTheBag);

} // namespace
