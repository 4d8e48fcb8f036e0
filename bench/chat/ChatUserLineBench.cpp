// 200 player lines of the players list built (framed rows with emblem,
// ranks, level, class and a menu button, every other one offline), against
// 200 plain labels of the same nicks in the same run. Items are lines, so
// the time per item is the time per line; no frame is drawn.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "gui/controls/GUILabel.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/BaseUser.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/text/BitmapFont.h"
#include "support/BenchFont.h"
#include "support/BenchView.h"
#include "templates/TemplateRecords.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using core::Amf;

constexpr int kLines = 200;
constexpr char const* kFont = "static/data/font/large_bold.fnt";

Amf object(std::initializer_list<std::pair<char const*, Amf>> entries) {
    Amf out(Amf::TypeArray);
    for (auto const& [key, value] : entries) out[key] = value;
    return out;
}

struct Bench {
    std::filesystem::path package = std::filesystem::temp_directory_path() /
                                    ("morvik_bench_chat_user_" + std::to_string(getpid()));
    std::vector<BaseUser> users;
    bool ok = false;

    Bench() {
        if (!bench_support::startBenchView(1024, 768)) return;
        ok = bench_support::writeBenchFont(package, {{'0', '9'}, {'A', 'z'}, {' ', ' '}},
                                           {"normal.fnt", "large_bold.fnt"});
        engine::Director::shared().runWithScene(engine::Scene::create());
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"kind", object({{"sadar", 1}, {"valor", 2}})},
                    {"punishmentType", object({{"prison", 1}, {"poverty", 2}})}})));
        world.setRanks(AmfLongMap<Rank>(
            object({{"5", object({{"id", 5}, {"bigIcon", "static/data/gui/ranks/r5.png"}})}})));
        world.setClanEmblems(AmfLongMap<ClanEmblem>(
            object({{"2", object({{"id", 2}, {"icon", "static/data/gui/clans/e2.png"}})}})));
        world.setTrends(AmfLongMap<Trend>(object({{"3", object({{"id", 3}, {"code", 3}, {"title", "Mage"}})}})));
        for (int i = 0; i < kLines; ++i)
            users.emplace_back(object({{"nick", "Player" + std::to_string(i)},
                                       {"level", 10 + i % 40},
                                       {"rank", 5},
                                       {"kind", 1 + i % 2},
                                       {"trend", 3},
                                       {"online", i % 2 == 0},
                                       {"clan", object({{"id", 9}, {"emblemId", 2}})}}));
    }
    ~Bench() {
        engine::Director::shared().end();
        engine::BitmapFont::purgeCache();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::TextureCache::shared().removeAllTextures();
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
};

Bench& bench() {
    static Bench b;
    return b;
}

void BM_PlainLabels(benchmark::State& state) {
    Bench& b = bench();
    if (!b.ok) return state.SkipWithError("no GL context");
    for (auto _ : state) {
        std::vector<std::shared_ptr<GUILabel>> labels;
        labels.reserve(kLines);
        for (BaseUser const& user : b.users)
            labels.push_back(GUILabel::labelWithString(user.getNick(), kFont, 0, 0, false));
        benchmark::DoNotOptimize(labels.data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PlainLabels)->Unit(benchmark::kMicrosecond);

void BM_FramedPlayerLines(benchmark::State& state) {
    Bench& b = bench();
    if (!b.ok) return state.SkipWithError("no GL context");
    for (auto _ : state) {
        std::vector<std::shared_ptr<GUIChatUser>> lines;
        lines.reserve(kLines);
        for (BaseUser const& user : b.users) {
            auto line = GUIChatUser::chatUser(user, GUIChatUser::WithTilesets, kFont, 600, false);
            line->setIsMenuButton(true);
            lines.push_back(std::move(line));
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_FramedPlayerLines)->Unit(benchmark::kMicrosecond);

} // namespace
