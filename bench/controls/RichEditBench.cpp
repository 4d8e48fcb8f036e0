// Typing into the text inputs: keystrokes on the keyboard stand-in into a
// multi-line rich edit of automatic height (words wrap at 400 points, so the
// text runs to many lines), into the rich chat line (one line that scrolls
// to keep the cursor in sight, Evt 305 on every key) and into the single-
// line text field in chat mode (the engine's text field), each keystroke
// followed by the drain of the Model queue. The argument is the number of
// characters already in the input; an empty input is each one's baseline,
// so the ratio at 500 and 4,000 characters shows whether a key costs more
// as the text grows. The multi-line edit is also typed into at the middle
// of its text. Reported per keystroke ("per_key", seconds); no frame is
// drawn.
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUIRichChatEdit.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GLContext.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/IMEDispatcher.h"
#include "platform/text/SoftKeyboard.h"
#include "support/BenchFont.h"
#include "support/BenchView.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kKeys = 200;
constexpr char const* kFont = "static/data/font/normal.fnt";

// A package with "normal.fnt": glyphs 'A' to 'Z' and the space, 6 × 8 white
// blocks on one page; the interface atlas for the skins.
bool makeArt(std::filesystem::path const& package) {
    engine::RasterImage image;
    if (!image.initWithPixels(16, 16, 4, std::vector<std::uint8_t>(16 * 16 * 4, 255))) return false;
    if (!engine::TextureCache::shared().addImage(image, "static/data/atlas_gui.png")) return false;
    return bench_support::writeBenchFont(package, {{'A', 'Z'}});
}

struct Bench {
    std::filesystem::path package = std::filesystem::temp_directory_path() /
                                    ("morvik_bench_richedit_" + std::to_string(getpid()));
    std::shared_ptr<engine::Scene> scene;
    bool ok = false;

    Bench() {
        if (!bench_support::startBenchView(960, 640)) return;
        ok = makeArt(package);
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
    }
    ~Bench() {
        engine::IMEDispatcher::shared().detachCurrent();
        Model::sharedInstance()->clear();
        engine::Director::shared().end();
        engine::BitmapFont::purgeCache();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::TextureCache::shared().removeAllTextures();
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
};

// Words of five letters and a space: the multi-line text wraps.
std::string keyAt(int i) {
    return i % 6 == 5 ? std::string(" ") : std::string(1, char('A' + i % 26));
}

std::string textOf(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += keyAt(i);
    return text;
}

// Types kKeys keys per iteration into a field given its starting text
// (untimed) first; `prepare` attaches the keyboard and places the cursor.
void typeInto(benchmark::State& state, std::shared_ptr<engine::Node> const& node,
              std::function<bool()> const& prepare,
              std::function<void(std::string const&)> const& fill) {
    std::string const start = textOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        fill(start);
        Model::sharedInstance()->clear();
        if (!prepare()) {
            state.SkipWithError("the field took no keyboard");
            break;
        }
        Model::sharedInstance()->update(0);
        state.ResumeTiming();
        for (int i = 0; i < kKeys; ++i) {
            engine::SoftKeyboard::type(keyAt(i));
            Model::sharedInstance()->update(0);
        }
    }
    benchmark::DoNotOptimize(node.get());
    state.counters["per_key"] =
        benchmark::Counter(double(state.iterations()) * kKeys,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void richEdit(benchmark::State& state, bool middle) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    auto edit = GUIRichTextEdit::textEdit(kFont, 400, 0);
    edit->setDefaults();
    bench.scene->addChild(edit);
    auto prepare = [&] {
        if (!edit->attachWithIME()) return false;
        // The cursor keys walk it back to the middle.
        if (middle)
            for (std::size_t i = edit->getWString().size() / 2; i > 0; --i)
                edit->onEvent(EvtKeyDown, nullptr, {{"keyCode", 80}});
        return true;
    };
    typeInto(state, edit, prepare, [&](std::string const& text) { edit->setString(text); });
    if (edit->getString().size() != std::size_t(kKeys + state.range(0)))
        state.SkipWithError("keys were lost");
    state.counters["height"] = double(edit->getHeight());
}

void BM_KeystrokesIntoMultiLineRichEdit(benchmark::State& state) {
    richEdit(state, false);
}
void BM_KeystrokesIntoMiddleOfMultiLineRichEdit(benchmark::State& state) {
    richEdit(state, true);
}

void BM_KeystrokesIntoRichChatLine(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    auto chat = GUIRichChatEdit::textEdit({600, 40}, false, TextDecoration(), false);
    bench.scene->addChild(chat);
    typeInto(
        state, chat, [&] { return chat->attachWithIME(); },
        [&](std::string const& text) { chat->setString(text); });
    if (chat->getString().size() != std::size_t(kKeys + state.range(0)))
        state.SkipWithError("keys were lost");
}

void BM_KeystrokesIntoTextFieldChatLine(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    auto field = GUITextEdit::textEdit({600, 40}, false, TextDecoration(), true);
    field->setChatMode(true);
    bench.scene->addChild(field);
    typeInto(
        state, field, [&] { return field->attachWithIME(); },
        [&](std::string const& text) { field->setString(text); });
    if (field->getString().size() != std::size_t(kKeys + state.range(0)))
        state.SkipWithError("keys were lost");
}

} // namespace

// Characters already in the input: the empty one is the baseline.
#define MORVIK_TYPING(bench)                                                                       \
    BENCHMARK(bench)->Arg(0)->Arg(500)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime()
MORVIK_TYPING(BM_KeystrokesIntoMultiLineRichEdit);
MORVIK_TYPING(BM_KeystrokesIntoMiddleOfMultiLineRichEdit);
MORVIK_TYPING(BM_KeystrokesIntoRichChatLine);
MORVIK_TYPING(BM_KeystrokesIntoTextFieldChatLine);
