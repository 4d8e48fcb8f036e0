// 100 request cards (friend, party and clan requests in turn: the player's
// line, the bold request text, the buttons) made and laid out in the
// notifications strip, against 100 rich-text views of their request texts
// in the same run. Items are cards, so the time per item is the time per
// card; no frame is drawn.
#include "amf/AmfLongMap.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/Notifications.h"
#include "messages/BaseUser.h"
#include "modules/notifications/RequestCards.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/text/BitmapFont.h"
#include "support/BenchFont.h"
#include "support/BenchView.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using core::Amf;

constexpr int kCards = 100;

Amf object(std::initializer_list<std::pair<char const*, Amf>> entries) {
    Amf out(Amf::TypeArray);
    for (auto const& [key, value] : entries) out[key] = value;
    return out;
}

struct Bench {
    std::filesystem::path package = std::filesystem::temp_directory_path() /
                                    ("morvik_bench_request_cards_" + std::to_string(getpid()));
    std::vector<BaseUser> users;
    AmfLongMap<BaseUser> members;
    bool ok = false;

    Bench() {
        if (!bench_support::startBenchView(1024, 768)) return;
        // Every face the cards ask for: a missing one is looked for again by
        // every label.
        ok = bench_support::writeBenchFont(
            package, {{'0', '9'}, {'A', 'z'}, {' ', ' '}},
            {"normal.fnt", "normal_bold.fnt", "large_bold.fnt", "normal_outlined.fnt"});
        bench_support::useOwnWritableFolder(package);
        engine::Director::shared().runWithScene(engine::Scene::create());
        for (int i = 0; i < kCards; ++i)
            users.emplace_back(object({{"nick", "Player" + std::to_string(i)},
                                       {"level", 10 + i % 40},
                                       {"online", true},
                                       {"clan", object({{"id", 9}, {"title", "Clan"}})}}));
        for (int i = 0; i < 3; ++i) members.emplace(i, users[std::size_t(i)]);
    }
    ~Bench() {
        bench_support::restoreWritableFolder();
        engine::Director::shared().end();
        engine::BitmapFont::purgeCache();
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
};

void BM_RichTextViewsOfTheTexts(benchmark::State& state) {
    // One view per benchmark, ended with it: the program's other benchmarks
    // start views of their own.
    Bench b;
    if (!b.ok) return state.SkipWithError("no GL context");
    TextDecoration const look(true, "static/data/font/normal.fnt", Gui::Default::Color("standart"));
    for (auto _ : state) {
        std::vector<std::shared_ptr<GUICustomRichTextView>> views;
        views.reserve(kCards);
        for (int i = 0; i < kCards; ++i) {
            auto view = GUICustomRichTextView::customRichText(engine::Size(600, 0));
            view->pushDecoration(look);
            view->setText(b.users[std::size_t(i)].getNick() + " invites you", 0, false);
            views.push_back(std::move(view));
        }
        benchmark::DoNotOptimize(views.data());
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_RichTextViewsOfTheTexts)->Unit(benchmark::kMicrosecond);

void BM_RequestCardsInTheStrip(benchmark::State& state) {
    // One view per benchmark, ended with it: the program's other benchmarks
    // start views of their own.
    Bench b;
    if (!b.ok) return state.SkipWithError("no GL context");
    namespace Request = Modules::Notifications::Request;
    for (auto _ : state) {
        auto strip = Gui::Notification::ItemsFrame::create(kCards);
        for (int i = 0; i < kCards; ++i) {
            BaseUser const& user = b.users[std::size_t(i)];
            std::shared_ptr<Gui::Notification::Item::Frame> card;
            switch (i % 3) {
            case 0:
                card = Morvik::create<Request::Friend::ItemFrame>(user);
                break;
            case 1:
                card = Morvik::create<Request::Party::ItemFrame>("p" + std::to_string(i), user,
                                                                 b.members, 60.0);
                break;
            default:
                card = Morvik::create<Request::Clan::ItemFrame>(i, user);
                break;
            }
            strip->addNotificationItem(card);
        }
        benchmark::DoNotOptimize(strip.get());
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_RequestCardsInTheStrip)->Unit(benchmark::kMicrosecond);

} // namespace
