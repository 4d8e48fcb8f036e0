// One item-status event (Evt 51 on the fight model) as the fight controls
// hear it: two spells bars of 20 cells each re-checking every spell, the
// dragon-form switch and the state buttons pad; beside a bare dispatch of the
// same event to as many listeners that do nothing. Headless 1280 × 720 view.
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "fight/gui/controls/GUIDragonButtons.h"
#include "fight/gui/controls/GUIFightSpellsBar.h"
#include "fight/gui/controls/GUIFighterControls.h"
#include "fight/gui/controls/GUIStateButtonsPad.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "support/BenchView.h"
#include "templates/SpellTemplates.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

namespace {

using testing_support::object;

// kBook is both the "book" source type in the fight constants and the key under which the
// fighter's spells are stored, so the two uses have to stay equal.
constexpr int kBook = 5, kSelf = 2, kCellsPerBar = 20;

// 40 book spells, every other one ending the turn; the player's fighter
// in a started fight with mana for all of them.
std::shared_ptr<FightUserVO> setUpFight() {
    World& world = World::sharedInstance();
    // The constants go in before the templates and the fighter, which refer to these numbers:
    // kSelf as the spells' target type, kBook as their source.
    world.setFightConsts(AmfMap<AmfMap<int>>(
        object({{"spellSrcType", object({{"book", kBook}, {"personal", 4}, {"dragonform", 6}})},
                {"spellTargetType", object({{"opp", 1}, {"self", kSelf}})},
                {"standType", object({{"attack", 1}, {"defend", 2}, {"magic", 3}})}})));
    world.setSpellGroups(AmfLongMap<SpellGroup>(object({{"3", object({})}})));
    core::Amf tpls = object({}), spells = object({}), book = object({});
    // i runs from 1 to 40: i = 7 gives template 107, spell 7 and book entry "s107", costs 7 mana
    // and leaves the turn open, while i = 8 ends it. Each half has 20 spells, one bar's worth.
    for (int i = 1; i <= 2 * kCellsPerBar; ++i) {
        std::string const id = std::to_string(100 + i);
        tpls[id] = object({{"id", 100 + i},
                           {"title", "Spell"},
                           {"spellManaCost", i},
                           {"spellGroup", object({{"3", 1}})},
                           {"spellTargetType", kSelf},
                           {"spellFinishTurn", i % 2 == 0}});
        spells[std::to_string(i)] = object({{"id", i}, {"itemTplId", 100 + i}, {"order", i}});
        book["s" + id] = object({{"itemTplId", 100 + i}});
    }
    // This is not a book spell: the benchmark hands template 900 to the dragon-form switch.
    tpls["900"] = object({{"id", 900}, {"spellGroup", object({{"3", 1}})}});
    world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
    world.setSpells(AmfLongMap<Spell>(spells));
    // The reset comes before the reference is taken, so that model is the new instance, the one
    // the benchmark later reaches through shared() to dispatch its event.
    FightModel::resetSharedInstance();
    FightModel& model = *FightModel::shared();
    model.initSpellGroup();
    // With 500 mana against a highest cost of 40, no single spell is too dear.
    auto self = model.getUsers().setUser(BaseEvent::construct(
        object({{"id", 1}, {"team", 1}, {"mp", 500}, {"maxMp", 500}}), BaseEvent::Type{49}));
    self->setSpells(FighterSpells(object({{std::to_string(kBook), book}})));
    self->setReady(true);
    self->setDragonformVO(std::make_shared<DragonformVO>());
    // The id has to match the record made above, and the same fighter serves as both owner and
    // self.
    model.setSelfUserId(1);
    model.setOwnerInfo(self);
    model.setSelfInfo(self);
    model.setStarted(true);
    return self;
}

// Counting gives the otherwise empty handler a visible effect; the baseline passes one count to
// DoNotOptimize after its loop.
struct Quiet : EventListener {
    void onEvent(Evt, EventDispatcher*, EventData const&) override { ++heard; }
    int heard = 0;
};

void BM_ItemStatusOverTheControls(benchmark::State& state) {
    if (!bench_support::startBenchView(1280, 720)) return state.SkipWithError("no GL");
    auto self = setUpFight();
    auto left = GUIFightSpellsBar::fightSpellsBar();
    auto right = GUIFightSpellsBar::fightSpellsBar();
    left->fill(1);
    right->fill(-1);
    // The fixture has 40 spells for two bars of 20. A bar with fewer cells would make the event
    // look cheaper than it is, so the run stops with an error instead of reporting a time.
    if (left->getItemCount() != kCellsPerBar || right->getItemCount() != kCellsPerBar)
        return state.SkipWithError("the bars did not fill");
    auto control = GUIFightPersControl::fightPersControl(1200, 260);
    // The control gets its fighter and its dragon-form template before the pad is tied to it, and
    // all this set-up stays outside the timed loop.
    control->followUser(self, nullptr, nullptr, nullptr);
    control->getDFSwitcher()->setData(900);
    auto pad = GUIStateButtonsPad::stateButtonsPad(300);
    pad->setControl(control);
    for (auto _ : state) FightModel::shared()->dispatchEvent(EvtFightItemsStatus, {});
    // Written by hand: two bars, the switch and the pad. It has to agree with the size of the
    // listeners array in the bare dispatch, or the two timings no longer compare like with like.
    state.counters["listeners"] = 4;
    FightModel::resetSharedInstance();
}
BENCHMARK(BM_ItemStatusOverTheControls)->Unit(benchmark::kMicrosecond);

void BM_BareDispatchToAsManyListeners(benchmark::State& state) {
    EventDispatcher dispatcher;
    Quiet listeners[4];
    for (auto& listener : listeners) dispatcher.addEventListener(EvtFightItemsStatus, &listener);
    for (auto _ : state) dispatcher.dispatchEvent(EvtFightItemsStatus, {});
    benchmark::DoNotOptimize(listeners[0].heard);
    // The dispatcher was given plain pointers to array elements on this stack frame. The array is
    // destroyed before the dispatcher, as it was declared later, so the listeners are taken off
    // first.
    for (auto& listener : listeners) dispatcher.removeEventListener(EvtFightItemsStatus, &listener);
}
BENCHMARK(BM_BareDispatchToAsManyListeners)->Unit(benchmark::kMicrosecond);

} // namespace
