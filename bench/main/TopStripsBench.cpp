// The top panel's smaller parts on this machine's GL: the player's buffs
// rebuilt on their change event with 40 buffs, against emptying the row
// alone; and one frame of a battle button waiting (blinking), against one of
// an idle button, each alone on a scene.
#include "app/bus/Model.h"
#include "bench/gui/GuiBenchSetUp.h"
#include "gui/main/hud/GUIBattleButton.h"
#include "gui/main/hud/GUITopBuffsPanel.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/UserInfoRecords.h"
#include "platform/engine/Scene.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kBuffs = 40;

void withBuffs(benchmark::State& state, bool rebuild) {
    if (!GuiBench::setUp()) return state.SkipWithError("no GL context");
    core::Amf templates(core::Amf::TypeArray), buffs(core::Amf::TypeArray);
    for (int i = 1; i <= kBuffs; ++i) {
        core::Amf tpl(core::Amf::TypeArray);
        tpl["id"] = i;
        tpl["picture"] = std::string("skinC.png");
        templates[std::to_string(i)] = tpl;
        core::Amf buff(core::Amf::TypeArray);
        buff["id"] = i;
        buff["itemTplId"] = i;
        buffs[std::to_string(i)] = buff;
    }
    World& world = World::sharedInstance();
    world.setItemTpls(AmfLongMap<ItemTpl>(templates));
    core::Amf info(core::Amf::TypeArray);
    info["evt"] = std::string("userInfo");
    info["buffs"] = buffs;
    world.user().onServerMessageEventUserInfo(std::make_shared<UserInfo>(info));
    auto strip = GUITopBuffs::topBuffs(true);
    auto const& model = Model::sharedInstance();
    model->update(0);
    for (auto _ : state) {
        if (rebuild)
            model->dispatchEvent(Evt(153), {});
        else
            strip->getBuffRow()->clearBuffs();
        strip->getBuffRow()->refresh();
    }
    strip.reset();
    world.user().reset("bench");
    world.setItemTpls(AmfLongMap<ItemTpl>());
    GuiBench::tearDown();
}
void BM_ClearBuffRow(benchmark::State& state) {
    withBuffs(state, false);
}
void BM_BuffsEvent40(benchmark::State& state) {
    withBuffs(state, true);
}
BENCHMARK(BM_ClearBuffRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuffsEvent40)->Unit(benchmark::kMicrosecond);

void buttonFrames(benchmark::State& state, bool waiting) {
    if (!GuiBench::setUp()) return state.SkipWithError("no GL context");
    auto scene = engine::Scene::create();
    auto button = GUIBattleButton::createBattleButton();
    button->setSeaJourneyMode(false);
    if (waiting) {
        button->setQueueLabel("ARENA");
        button->setTimer("0:15");
        button->showTimer();
    }
    scene->addChild(button);
    engine::Director& director = engine::Director::shared();
    director.runWithScene(scene);
    // A frame of half a second, so every frame blinks.
    for (auto _ : state) director.mainLoop(0.5f);
    GuiBench::tearDown();
}
void BM_IdleButtonFrame(benchmark::State& state) {
    buttonFrames(state, false);
}
void BM_WaitingButtonFrame(benchmark::State& state) {
    buttonFrames(state, true);
}
BENCHMARK(BM_IdleButtonFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaitingButtonFrame)->Unit(benchmark::kMicrosecond);

} // namespace
