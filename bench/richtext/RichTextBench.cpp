// Laying out rich text: setText of a 2 KB chat text (nicks in tags, bold,
// colour words, line breaks, words of Latin and Cyrillic letters) in a game
// mark-up view 400 points wide, forced so every iteration builds its words
// and lines again, beside one wrapped GUILabel of the same text as the
// baseline ("per_layout", seconds). Then hitTest over 200 active areas, a
// point that misses them all, so every area is measured ("touches", per
// second). Then 40 chat rows, each its own view, with a player's tag, a
// reply arrow and three smiles from the smile table, beside 40 rows of plain
// words of the same length ("per_row", seconds). Then a chat history of
// 200, 2,000 and 20,000 lines in one view beside FreeType measuring the same
// glyphs (each character's advance loaded from DejaVu Sans), so the view's
// cost per line shows whether it stays linear ("per_line", seconds), and
// 16 KB of mark-up made to be the worst case (lone "(", unclosed "{sys <")
// beside 16 KB of plain words, each laid out in a view never used before
// ("labels", the words it made). No frame is drawn.
#include "amf/AmfMap.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GLContext.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"
#include "platform/text/BitmapFont.h"
#include "support/BenchTextScene.h"
#include "templates/ChatTemplates.h"
#include "world/World.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr char const* kFont = "static/data/font/normal.fnt";

struct Bench : bench_support::BenchTextScene {
    Bench() : BenchTextScene("richtext") {}
};

// Chat lines until the text holds 2 KB.
std::string chatText() {
    std::string const line = "<b>{user bob,0,0x7E3B30}</b>: *#ff0000Hello there</b> every one, "
                             "Северо-запад today at ten\n";
    std::string text;
    while (text.size() < 2048) text += line;
    return text;
}

void perLayout(benchmark::State& state) {
    state.counters["per_layout"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RichTextSetTextOfAChatText(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or fonts");
        return;
    }
    auto view = GUICustomRichTextView::customRichText({400, 0});
    bench.scene->addChild(view);
    std::string const text = chatText();
    for (auto _ : state) view->setText(text, 0, true);
    perLayout(state);
    state.counters["lines"] = double(view->getContentFrame()->getWidgetCount());
    state.counters["bytes"] = double(text.size());
}

void BM_OneLabelOfTheChatText(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or fonts");
        return;
    }
    std::string const text = chatText();
    for (auto _ : state) {
        auto label = GUILabel::labelWithString(text, kFont, 400, 0, false);
        benchmark::DoNotOptimize(label.get());
    }
    perLayout(state);
}

void BM_HitTestOver200Areas(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or fonts");
        return;
    }
    auto view = GUICustomRichTextView::customRichText({400, 0});
    view->setText(chatText(), 0, true);
    auto const& words = view->getContentFrame()->getWidgets();
    // Areas over the words of the lines, as item and player tags leave them.
    for (int i = 0; i < 200; ++i) {
        auto const* line =
            dynamic_cast<GUIFrame const*>(words[std::size_t(i) % words.size()].get());
        auto const& inLine = line->getWidgets();
        view->addActiveArea(RichTextActiveArea(inLine[std::size_t(i) % inLine.size()],
                                               {{"tag", std::string("x")}}));
    }
    engine::Point const miss{-10, -10};
    for (auto _ : state) benchmark::DoNotOptimize(view->hitTest(miss));
    state.counters["touches"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

constexpr int kRows = 40;

// Lays out the rows again, each forced, and counts seconds per row.
void layOutRows(benchmark::State& state, std::string const& row) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or fonts");
        return;
    }
    core::Amf::Map smiles;
    for (char const* code : {"(a)", "(b)", "(c)"})
        smiles[code] = core::Amf(core::Amf::Map{{"code", core::Amf(code)},
                                                {"title", core::Amf("Smile")},
                                                {"pictureMobile", core::Amf("smiles/a.png")}});
    World::sharedInstance().setSmiles(AmfMap<Smile>(core::Amf(smiles)));
    std::vector<std::shared_ptr<GUICustomRichTextView>> rows;
    for (int i = 0; i < kRows; ++i) {
        rows.push_back(GUICustomRichTextView::customRichText({400, 0}));
        rows.back()->setDispatchSmileEvent(true);
        bench.scene->addChild(rows.back());
    }
    for (auto _ : state)
        for (auto const& view : rows) view->setText(row, 0, true);
    state.counters["per_row"] =
        benchmark::Counter(double(state.iterations()) * kRows,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes"] = double(row.size());
    World::sharedInstance().setSmiles(AmfMap<Smile>());
}

void BM_FortyChatRowsWithUserTagsAndSmiles(benchmark::State& state) {
    layOutRows(state, "{users bob,eve}<b>{user bob,0,1}</b>: (a) Hello there (b) every one, "
                      "Северо-запад (c) today");
}

void BM_FortyPlainRows(benchmark::State& state) {
    layOutRows(state, "users bob eve bob: a Hello there b every one, Северо-запад c today "
                      "at ten o'clock in the evening");
}

// A chat history: `lines` lines of a nick tag, bold and words.
std::string history(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "<b>{user bob,0,1}</b>: line " + std::to_string(i) + " of Северо-запад today\n";
    return text;
}

void perLine(benchmark::State& state, int lines) {
    state.counters["per_line"] =
        benchmark::Counter(double(state.iterations()) * lines,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RichTextHistory(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or fonts");
        return;
    }
    int const lines = static_cast<int>(state.range(0));
    auto view = GUICustomRichTextView::customRichText({400, 0});
    std::string const text = history(lines);
    for (auto _ : state) view->setText(text, 0, true);
    perLine(state, lines);
    state.counters["bytes"] = double(text.size());
}

// The same characters measured by FreeType one by one, as a label of a
// TrueType font would: the floor of what laying the text out can cost.
void BM_FreeTypeMeasuresTheHistory(benchmark::State& state) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 ||
        FT_New_Face(library, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, &face) != 0) {
        state.SkipWithError("no FreeType or DejaVu Sans");
        if (library) FT_Done_FreeType(library);
        return;
    }
    FT_Set_Pixel_Sizes(face, 0, 16);
    int const lines = static_cast<int>(state.range(0));
    std::wstring const text = Utils::utf8ToUtf16(history(lines));
    for (auto _ : state) {
        long width = 0;
        for (wchar_t c : text)
            if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_DEFAULT) == 0)
                width += face->glyph->advance.x;
        benchmark::DoNotOptimize(width);
    }
    perLine(state, lines);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

void layOutMarkup(benchmark::State& state, std::string const& piece) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or fonts");
        return;
    }
    std::string const text = bench_support::repeatedTo(piece, 16 * 1024);
    std::size_t labels = 0;
    for (auto _ : state) {
        auto view = GUICustomRichTextView::customRichText({400, 0});
        view->setText(text, 0, true);
        state.PauseTiming();
        labels = 0;
        for (auto const& line : view->getContentFrame()->getWidgets())
            labels += static_cast<GUIFrame const&>(*line).getWidgetCount();
        view.reset();
        state.ResumeTiming();
    }
    perLayout(state);
    state.counters["labels"] = double(labels);
}

void BM_SixteenKilobytesOfPlainWords(benchmark::State& state) {
    layOutMarkup(state, "Hello there every one, today at ten o'clock in the evening ");
}

void BM_SixteenKilobytesOfLoneParentheses(benchmark::State& state) {
    layOutMarkup(state, "(");
}

void BM_SixteenKilobytesOfUnclosedSysTags(benchmark::State& state) {
    layOutMarkup(state, "{sys <");
}

} // namespace

BENCHMARK(BM_RichTextHistory)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FreeTypeMeasuresTheHistory)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SixteenKilobytesOfPlainWords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SixteenKilobytesOfLoneParentheses)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SixteenKilobytesOfUnclosedSysTags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FortyChatRowsWithUserTagsAndSmiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FortyPlainRows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RichTextSetTextOfAChatText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneLabelOfTheChatText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HitTestOver200Areas)->Unit(benchmark::kMicrosecond)->UseRealTime();
