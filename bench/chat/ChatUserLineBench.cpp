// 200 player lines of the players list built (framed rows in their skin,
// with emblem, rank, level, class and a menu button, every other one
// offline; the pictures in the atlas, as in the game's package), against 200
// plain labels of the same nicks in the same run. Items are lines, so the
// time per item is the time per line; no frame is drawn.
//
// Then the nearby players list refilled as a new list of the players around
// refills it (the same 200 players again, every line asked for again):
// thread CPU beside as many plain labels as the lines hold, in the same run.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/bus/Model.h"
#include "gui/controls/GUILabel.h"
#include "gui/windows/chat/ChatUsersProvider.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "messages/BaseUser.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/text/BitmapFont.h"
#include "support/BenchFont.h"
#include "support/BenchView.h"
#include "support/LabelBaseline.h"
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

// Times the building of player lines and the refilling of a players list, with plain labels as the
// measure. The first call of bench() sets up one Bench for the whole process: the view, the fonts,
// the atlas, the World tables and the 200 users that the benchmarks share. Each benchmark checks
// its ok flag first and reports an error instead of running without it. The refill benchmark does
// not build lines itself: it sends the users as a Model event and then asks the list's provider
// for its lines.
constexpr int kLines = 200;
constexpr char const* kFont = "static/data/font/large_bold.fnt";

// Nested calls give nested records. When a key is repeated, the later value replaces the earlier
// one.
Amf object(std::initializer_list<std::pair<char const*, Amf>> entries) {
    Amf out(Amf::TypeArray);
    for (auto const& [key, value] : entries) out[key] = value;
    return out;
}

// A 48 × 48 atlas: the two row skins' nine pieces and the line's pictures.
bool makeAtlas() {
    std::vector<std::uint8_t> rgba(48 * 48 * 4);
    // A varied pattern instead of one flat colour; the product wraps at 256, so byte 20 (260) is
    // stored as 4.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = std::uint8_t(i * 13);
    engine::RasterImage image;
    if (!image.initWithPixels(48, 48, 4, rgba)) return false;
    auto texture = engine::TextureCache::shared().addImage(image, "static/data/atlas_gui.png");
    if (!texture) return false;
    // In the order of the loop index below: the bottom row first, left to right, and the top row
    // last.
    static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                          "R.png",  "TL.png", "T.png",  "TR.png"};
    auto& frames = engine::SpriteFrameCache::shared();
    // Both skins are cut from the same pixels and differ only in their frame names, which gives 18
    // frames.
    for (char const* pattern : {"chatUserItem_", "chatUserSelected_"})
        for (int i = 0; i < 9; ++i) {
            // Rows are flipped because the names start at the bottom: BL (i = 0) is cut at x 0, y
            // 32 and TR (i = 8) at x 32, y 0.
            engine::Rect const r{float((i % 3) * 16), float((2 - i / 3) * 16), 16, 16};
            frames.addSpriteFrame(engine::SpriteFrame::create(texture, r),
                                  std::string("static/data/gui/tilesets/general/chat_users/") +
                                      pattern + suffix[i]);
        }
    // These three share the top left square with the TL pieces. The rank and emblem names must
    // stay equal to the paths put into World by Bench, or the lines would ask for pictures that
    // are not in the atlas.
    for (char const* name : {"static/data/gui/ranks/r5.png", "static/data/gui/clans/e2.png",
                             "static/data/gui/icons/info.png"})
        frames.addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 16, 16}), name);
    return true;
}

struct Bench {
    // The process id keeps two runs at the same time from writing to, or deleting, each other's
    // fonts.
    std::filesystem::path package = std::filesystem::temp_directory_path() /
                                    ("morvik_bench_chat_user_" + std::to_string(getpid()));
    std::vector<BaseUser> users;
    bool ok = false;

    Bench() {
        // Leaves ok false and users empty; the benchmarks then skip, and the destructor still runs
        // at exit.
        if (!bench_support::startBenchView(1024, 768)) return;
        // The atlas is made only once the fonts are written. A failure of either is kept in ok,
        // while the set-up below goes on.
        ok = bench_support::writeBenchFont(package, {{'0', '9'}, {'A', 'z'}, {' ', ' '}},
                                           {"normal.fnt", "large_bold.fnt"}) &&
             makeAtlas();
        engine::Director::shared().runWithScene(engine::Scene::create());
        World& world = World::sharedInstance();
        // The ids in these tables are the ones the users below refer to: kinds 1 and 2, rank 5,
        // emblem 2 and trend 3. Change them together.
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"kind", object({{"sadar", 1}, {"valor", 2}})},
                    {"punishmentType", object({{"prison", 1}, {"poverty", 2}})}})));
        world.setRanks(AmfLongMap<Rank>(
            object({{"5", object({{"id", 5}, {"bigIcon", "static/data/gui/ranks/r5.png"}})}})));
        world.setClanEmblems(AmfLongMap<ClanEmblem>(
            object({{"2", object({{"id", 2}, {"icon", "static/data/gui/clans/e2.png"}})}})));
        world.setTrends(AmfLongMap<Trend>(
            object({{"3", object({{"id", 3}, {"code", 3}, {"title", "Mage"}})}})));
        // Levels run from 10 to 49 and then repeat. Even players are online with kind 1, odd ones
        // offline with kind 2: player 41 has level 11, kind 2 and is offline.
        for (int i = 0; i < kLines; ++i)
            users.emplace_back(object({{"nick", "Player" + std::to_string(i)},
                                       {"level", 10 + i % 40},
                                       {"rank", 5},
                                       {"kind", 1 + i % 2},
                                       {"trend", 3},
                                       {"online", i % 2 == 0},
                                       {"clan", object({{"id", 9}, {"emblemId", 2}})}}));
    }
    // Runs at process exit, since the only Bench is a static. The sprite frames are dropped before
    // the textures they were cut from.
    ~Bench() {
        engine::Director::shared().end();
        engine::BitmapFont::purgeCache();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::TextureCache::shared().removeAllTextures();
        // With an error code remove_all reports a failure instead of throwing, which must not
        // happen in a destructor; a folder that was never made is no error.
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
};

// Built on the first call, so the set-up cost falls outside the timed loops and is paid once.
Bench& bench() {
    static Bench b;
    return b;
}

void BM_PlainLabels(benchmark::State& state) {
    Bench& b = bench();
    if (!b.ok) return state.SkipWithError("no GL context");
    for (auto _ : state) {
        // Lives inside the loop, so releasing the labels is timed as well as making them, just as
        // for the framed lines below.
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
            // Done for every line inside the loop, so the menu button is part of the measured
            // time.
            line->setIsMenuButton(true);
            lines.push_back(std::move(line));
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_FramedPlayerLines)->Unit(benchmark::kMicrosecond);

void BM_PlayersListRefillOf200(benchmark::State& state) {
    Bench& b = bench();
    if (!b.ok) return state.SkipWithError("no GL context");
    // Keyed from 1 to 200. The same map is sent with every refill, so the data never changes
    // between iterations.
    AmfLongMap<BaseUser> around;
    for (int i = 0; i < kLines; ++i) around[i + 1] = b.users[std::size_t(i)];
    auto const list = GUIChatUsersList::usersListView(GUIChatUsersList::Nearby);
    list->setWidthAndHeight(600, 1600);
    // Only a reference: list has to stay alive as long as refill is in use.
    ChatUsersProvider const& provider = *list->getProvider();
    // The lines are read straight after the event is dispatched, so the list has to take the users
    // during that call. Asking for every visible index gets the whole list, not just a screenful,
    // and an index without a line adds no labels.
    auto refill = [&] {
        Model::sharedInstance()->dispatchEvent(Evt(216), {{"users", around}});
        int labels = 0;
        for (int i = 0; i < provider.getVisibleCount(); ++i)
            if (auto line = provider.get(i)) labels += bench_support::labelsUnder(*line);
        return labels;
    };
    // One refill outside the timing gives the label count that sizes the baseline, and the timed
    // refills then start from a list that is already full.
    int const labels = refill();
    double const labelSeconds = bench_support::plainLabelsSeconds(labels);
    // Taken after the baseline has been measured, so that the labels' own time is not counted in
    // the refills.
    double const start = bench_support::threadSeconds();
    for (auto _ : state) benchmark::DoNotOptimize(refill());
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    bench_support::reportAgainstLabels(state, seconds, labelSeconds, labels);
}
BENCHMARK(BM_PlayersListRefillOf200)->Unit(benchmark::kMillisecond);

} // namespace
