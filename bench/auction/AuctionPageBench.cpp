// A query reply of 50 lots taken into the auction's search page (the list
// emptied, the global store's 200 goods searched for the typed name, the NPC
// lot and the 50 lot rows built and added, the selection restored), beside
// 51 plain labels built in the same run (support/LabelBaseline.h). Thread
// CPU per reply: the same reply again (its rows taken back), replies of lots
// never shown, and the same lots with their time changed. The query goes to a game server peer on
// loopback; its reply is handed to the page as the player state raises it.
// No frame is drawn.
#include "amf/AmfLongMap.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/windows/trade/auction/GUIAuctionBasePage.h"
#include "messages/records/AuctionRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "platform/base/FileUtils.h"
#include "support/BenchScene.h"
#include "support/LabelBaseline.h"
#include "templates/ItemClassRecords.h"
#include "templates/Npc.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using bench_support::object;

constexpr int kLots = 50;
constexpr int kGoods = 200;
constexpr int kStoreNpc = 9;

struct Bench : bench_support::BenchScene {
    Bench()
        : BenchScene("auction", 1400, 800, {{' ', '~'}},
                     {"normal.fnt", "normal_bold.fnt", "invert.fnt", "large.fnt",
                      "small_outlined.fnt", "small_bold.fnt"}) {
        if (!ok) return;
        fillWorld();
        writable = package / "writable/";
        std::filesystem::create_directories(writable);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::FileUtils::shared().setWritablePath(writable.string());
        MorvikPlatforms::setHttpEnabled(true);
        core::Amf descriptor;
        descriptor["http"] = peer.url();
        descriptor["key"] = "bench";
        MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(descriptor));
        MorvikServer::shared()->enter();
        page = GUIAuctionBasePage::auctionBasePage({1200, 700}, "");
        scene->addChild(page);
    }
    ~Bench() {
        if (page) scene->removeChild(page, true);
        page.reset();
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        World& world = World::sharedInstance();
        world.setNpcItems({});
        world.setNpcs({});
        world.setItemTpls({});
        world.setItemKinds({});
        world.setItemSubTypes({});
    }

    // 250 templates: the lots' 50, then the store's 200, one of them titled
    // as the search; the global store NPC and its goods.
    void fillWorld() {
        World& world = World::sharedInstance();
        world.setSettings(Settings(object({{"globalStoreNpc", kStoreNpc}, {"levelCap", 80}})));
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", 1}, {"real", 2}})}})));
        world.setItemSubTypes(
            AmfLongMap<ItemSubType>(object({{"1", object({{"id", 1}, {"typeId", 1}})}})));
        world.setItemKinds(
            AmfLongMap<ItemKind>(object({{"1", object({{"id", 1}, {"subtypeId", 1}})}})));
        world.setNpcs(AmfLongMap<Npc>(
            object({{std::to_string(kStoreNpc), object({{"id", kStoreNpc}, {"title", "NPC"}})}})));
        core::Amf tpls, offers;
        for (int i = 1; i <= kLots + kGoods; ++i) {
            std::string const id = std::to_string(i);
            bool const wanted = i == kLots + kGoods / 2;
            tpls[id] = object({{"id", i},
                               {"kindId", 1},
                               {"level", i % 40},
                               {"title", wanted ? std::string("POTION") : "ITEM " + id}});
            if (i > kLots)
                offers[id] = object({{"id", i},
                                     {"npcId", kStoreNpc},
                                     {"itemTplId", i},
                                     {"price", 100 + i},
                                     {"moneyType", 1}});
        }
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.setNpcItems(AmfLongMap<NpcItem>(offers));
        lots = lotsOf(0, 0);
    }

    // The 50 lots, their ids from `firstId` + 1, their hours later by
    // `later`.
    static AmfLongMap<Lot> lotsOf(int firstId, double later) {
        core::Amf lotTable;
        for (int i = 1; i <= kLots; ++i) {
            std::string const id = std::to_string(firstId + i);
            lotTable[id] = object({{"id", firstId + i},
                                   {"user", object({{"nick", "SELLER " + id}})},
                                   {"item", object({{"id", "i" + id},
                                                    {"itemTplId", i},
                                                    {"place", object({{"auction", i * 40}})}})},
                                   {"price", 1000 * i},
                                   {"buyout", i % 3 == 0 ? 0 : 3000 * i},
                                   {"time", 0.5 * i + later},
                                   {"bid", i % 7 == 0}});
        }
        return AmfLongMap<Lot>(lotTable);
    }

    std::filesystem::path writable;
    peers::HttpGamePeer peer;
    std::shared_ptr<GUIAuctionBasePage> page;
    AmfLongMap<Lot> lots;
};

// The page's query sent; the reply event its answers raise, `replies`
// taken in turn, each state.iterations() / size times.
void takeReplies(benchmark::State& state, Bench& bench,
                 std::vector<AmfLongMap<Lot>> const& replies) {
    double const labelSeconds = bench_support::plainLabelsSeconds(kLots + 1);
    GUIAuctionBasePage& page = *bench.page;
    // The query goes out; its reply is the event the player state raises.
    page.auctionSearch("potion", 0, 0, 0, 0, {}, {});
    if (page.getPendingSeq() <= 0) {
        state.SkipWithError("the query was not sent");
        return;
    }
    std::vector<EventData> events;
    for (auto const& lots : replies)
        events.push_back({{"seq", page.getPendingSeq()}, {"lots", lots}, {"overflow", false}});
    page.onEvent(static_cast<Evt>(204), nullptr, events.back());
    std::size_t next = 0;
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        page.onEvent(static_cast<Evt>(204), nullptr, events[next]);
        next = (next + 1) % events.size();
    }
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["rows"] = double(page.getLotsList()->getListSize());
    bench_support::reportAgainstLabels(state, seconds, labelSeconds, kLots + 1);
}

// The same reply again: the rows are taken back.
void BM_QueryReplyOfFiftyLotsAndTheNpcLot(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    takeReplies(state, bench, {bench.lots});
}

// Two replies of 50 other lots each in turn: every lot's row is new (the NPC
// lot's is taken back).
void BM_QueryReplyOfFiftyLotsNeverShown(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    takeReplies(state, bench, {Bench::lotsOf(0, 0), Bench::lotsOf(1000, 0)});
}

// The same 50 lots, their time two hours on or back in turn, as a later
// query's reply carries them.
void BM_QueryReplyOfFiftyLotsTheirTimeChanged(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    takeReplies(state, bench, {Bench::lotsOf(0, 0), Bench::lotsOf(0, 2)});
}

} // namespace

BENCHMARK(BM_QueryReplyOfFiftyLotsAndTheNpcLot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryReplyOfFiftyLotsNeverShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryReplyOfFiftyLotsTheirTimeChanged)->Unit(benchmark::kMillisecond);
