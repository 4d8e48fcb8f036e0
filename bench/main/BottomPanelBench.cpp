// The bottom strip on this machine's GL: a slider drag move (the whole strip
// re-laid out round the slider, without snapping or storing) against one
// list panel's layout, and the belts' rebuild with auto-add (refreshBelt(true))
// over the 120 cells of the two belts and the linked bar and a 500-item bag,
// in the same run. No frame is drawn.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "bench/main/MainScreenSetUp.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/main/hud/GUIBottomPanel.h"
#include "messages/records/ItemTplRecords.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kItems = 500;

core::Amf object(std::initializer_list<std::pair<std::string const, core::Amf>> keyed) {
    core::Amf out(core::Amf::TypeArray);
    for (auto const& [key, value] : keyed) out[key] = value;
    return out;
}

// A 32 px cell, so the strip divides into whole cells.
bool addCellImage() {
    engine::RasterImage image;
    if (!image.initWithPixels(32, 32, 4, std::vector<std::uint8_t>(32 * 32 * 4, 128))) return false;
    return engine::TextureCache::shared().addImage(image, GUIBottomPanel::kCellImage) != nullptr;
}

// 500 templates and items; every fifth lies on the belt, every seventh on
// the morok belt.
void fillBag() {
    core::Amf tpls, items;
    for (int i = 1; i <= kItems; ++i) {
        std::string const id = std::to_string(i);
        tpls[id] = object({{"id", i}, {"weight", 1 + i % 4}});
        core::Amf place;
        place["bag"] = 1 + i % 3;
        if (i % 5 == 0) place["belt"] = 1;
        if (i % 7 == 0) place["moroksBelt"] = 1;
        items["it" + id] = object({{"id", "it" + id}, {"itemTplId", i}, {"place", place}});
    }
    World& world = World::sharedInstance();
    world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
    world.user().getBag().setItems(AmfMap<ItemData>(items));
}

void BM_OneListLayout(benchmark::State& state) {
    if (!GuiBench::setUp()) return state.SkipWithError("no GL context");
    auto list = GUIListPanel::listPanel(true);
    list->addListItem(GUIFrame::frame(32 * 32, 32));
    int width = 300;
    for (auto _ : state) {
        width = width == 300 ? 332 : 300;
        list->setWidthAndHeight(width, 32);
        list->setPosition(40, 16, AnchorLeft | AnchorCenterY);
    }
    list.reset();
    GuiBench::tearDown();
}
BENCHMARK(BM_OneListLayout)->Unit(benchmark::kMicrosecond);

void BM_SliderDragMove(benchmark::State& state) {
    if (!GuiBench::setUp() || !addCellImage()) return state.SkipWithError("no GL context");
    GuiBench::MainScreen s = GuiBench::makeMainScreen();
    GUIBottomPanel& panel = *s.gui->getSlots().bottomPanel;
    GUISpriteButton& left = *panel.getLeftSlider();
    int x = 300;
    for (auto _ : state) {
        x = x == 300 ? 345 : 300;
        left.setPosition(x, left.getBottom());
        panel.onWidgetAction(&left, GUIBottomPanel::kLeftSliderTag, EvtWidgetDrag, {});
    }
    GuiBench::dropMainScreen(s);
    GuiBench::tearDown();
}
BENCHMARK(BM_SliderDragMove)->Unit(benchmark::kMicrosecond);

void BM_RefreshBeltsOverA500ItemBag(benchmark::State& state) {
    if (!GuiBench::setUp() || !addCellImage()) return state.SkipWithError("no GL context");
    fillBag();
    GuiBench::MainScreen s = GuiBench::makeMainScreen();
    GUIBottomPanel& panel = *s.gui->getSlots().bottomPanel;
    for (auto _ : state) panel.refreshBelt(true);
    GuiBench::dropMainScreen(s);
    World::sharedInstance().user().reset("init");
    World::sharedInstance().setItemTpls({});
    GuiBench::tearDown();
}
BENCHMARK(BM_RefreshBeltsOverA500ItemBag)->Unit(benchmark::kMillisecond);

} // namespace
