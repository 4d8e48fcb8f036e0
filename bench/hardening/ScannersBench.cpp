// Every scanner of server text mended to one pass, on a 4 MiB text built to
// be its worst case, beside a plain copy of the same bytes (the baseline:
// any scanner that is linear stays within a small multiple of it); the split
// both as strings and as views of the text. And the
// bounded dump of a kilobyte-sized reply whose "error" is one deep array
// referenced 400 times.
#include "support/AmfWriter.h"

#include "amf/Amf.h"
#include "amf/AmfDump.h"
#include "app/text/Markup.h"
#include "app/text/TextViews.h"
#include "app/text/Utils.h"
#include "gui/richtext/ChatTags.h"
#include "gui/richtext/GUIRichTextView.h"
#include "modules/notifications/QuestCard.h"
#include "user/QuestTargets.h"

#include <benchmark/benchmark.h>

#include <list>
#include <string>

namespace {

constexpr std::size_t kText = std::size_t{4} << 20;

std::string repeated(std::string const& piece) {
    std::string text;
    text.reserve(kText + piece.size());
    while (text.size() < kText) text += piece;
    return text;
}

void PlainCopy(benchmark::State& state) {
    std::string const text = repeated("{QUESTITEM 1,2} ");
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);

void QuestItemMacros(benchmark::State& state) {
    std::string const text = repeated("{QUESTITEM 1,2} ");
    for (auto _ : state) {
        std::list<std::string> macros;
        std::string shown = text;
        Modules::Notifications::Quests::ItemFrame::extractQuestItemMacroses(macros, shown);
        benchmark::DoNotOptimize(macros.size());
    }
}
BENCHMARK(QuestItemMacros)->Unit(benchmark::kMillisecond);

void QuestTargets(benchmark::State& state) {
    std::string const text = repeated("type:bot, id:1} ");
    for (auto _ : state) {
        auto targets = Morvik::Quests::readGoalTargets(text);
        benchmark::DoNotOptimize(targets.bots.size());
    }
}
BENCHMARK(QuestTargets)->Unit(benchmark::kMillisecond);

void ChatTags(benchmark::State& state) {
    std::string const text = repeated("{user a}");
    for (auto _ : state) benchmark::DoNotOptimize(RichText::chatTags(text).size());
}
BENCHMARK(ChatTags)->Unit(benchmark::kMillisecond);

// The same tags read one at a time into one record, as the view reads them.
void ChatTagsOneAtATime(benchmark::State& state) {
    std::string const text = repeated("{user a}");
    for (auto _ : state) {
        RichText::ChatTag tag;
        std::size_t tags = 0;
        for (std::size_t i = 0, end = 0; i < text.size(); i = end)
            if (RichText::readChatTag(text, i, tag, end))
                ++tags;
            else
                end = i + 1;
        benchmark::DoNotOptimize(tags);
    }
}
BENCHMARK(ChatTagsOneAtATime)->Unit(benchmark::kMillisecond);

void ChatPlainText(benchmark::State& state) {
    std::string const text = repeated("{user a}");
    for (auto _ : state) benchmark::DoNotOptimize(RichText::plainText(text).size());
}
BENCHMARK(ChatPlainText)->Unit(benchmark::kMillisecond);

void MarkupEscape(benchmark::State& state) {
    std::string const text = repeated("<b>,{}</b>");
    for (auto _ : state) benchmark::DoNotOptimize(Utils::escapeMarkup(text).size());
}
BENCHMARK(MarkupEscape)->Unit(benchmark::kMillisecond);

void MarkupEscapeBounded(benchmark::State& state) {
    std::string const text = repeated("<b>,{}</b>");
    for (auto _ : state)
        benchmark::DoNotOptimize(Utils::escapeMarkupBounded(text, 16 * 1024).size());
}
BENCHMARK(MarkupEscapeBounded)->Unit(benchmark::kMillisecond);

void LineCutter(benchmark::State& state) {
    std::string const text = repeated("a}");
    for (auto _ : state) {
        std::size_t pieces = 0;
        for (std::string_view rest = text; !rest.empty(); ++pieces) Utils::cutLine(rest, '}');
        benchmark::DoNotOptimize(pieces);
    }
}
BENCHMARK(LineCutter)->Unit(benchmark::kMillisecond);

void Split(benchmark::State& state) {
    std::string const text = repeated("a/");
    for (auto _ : state) benchmark::DoNotOptimize(Utils::split(text, '/').size());
}
BENCHMARK(Split)->Unit(benchmark::kMillisecond);

// The same pieces as views, one at a time, as the callers that only read
// them take them.
void SplitPieces(benchmark::State& state) {
    std::string const text = repeated("a/");
    for (auto _ : state) {
        std::size_t pieces = 0;
        for (std::string_view const piece : Utils::pieces(text, '/')) pieces += piece.size();
        benchmark::DoNotOptimize(pieces);
    }
}
BENCHMARK(SplitPieces)->Unit(benchmark::kMillisecond);

void BoundedDumpOfAFailedReply(benchmark::State& state) {
    std::string const bytes = testing_support::repeatedDeepArray();
    core::Amf error;
    error.decode(bytes.data(), static_cast<int>(bytes.size()));
    for (auto _ : state) benchmark::DoNotOptimize(core::dumpBounded(error, 16 * 1024).size());
    state.counters["reply_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BoundedDumpOfAFailedReply)->Unit(benchmark::kMicrosecond);

} // namespace
