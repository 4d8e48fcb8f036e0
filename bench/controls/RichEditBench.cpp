// Typing into the text inputs: 1,000 keystrokes on the keyboard stand-in
// into an empty multi-line rich edit of automatic height (words wrap at
// 400 points, so the text grows to many lines) and into the rich chat line
// (one line that scrolls to keep the cursor in sight, Evt 305 on every
// key), each keystroke followed by the drain of the Model queue; the single-
// line text field in chat mode (the engine's text field) is the baseline.
// Reported per keystroke ("per_key", seconds); no frame is drawn.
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

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kKeys = 1000;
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
        engine::Director::shared().end();
        engine::GLView::shared().reset();
        engine::GLView::shared().setFrameSize(960, 640);
        engine::Director::shared().setOpenGLView(&engine::GLView::shared());
        if (!engine::GLContext::shared().create(960, 640)) return;
        // XY(2) is 1, as on the half-size reference screen.
        engine::GLView::shared().setDesignSize({1136, 704});
        MorvikPlatforms::initViewScale();
        engine::GLView::shared().setDesignSize({960, 640});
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

// Types kKeys keys per iteration into a field made empty (untimed) first.
void typeInto(benchmark::State& state, std::shared_ptr<engine::Node> const& node,
              std::function<bool()> const& attach, std::function<void()> const& empty) {
    for (auto _ : state) {
        state.PauseTiming();
        empty();
        Model::sharedInstance()->clear();
        if (!attach()) {
            state.SkipWithError("the field took no keyboard");
            break;
        }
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

void BM_KeystrokesIntoMultiLineRichEdit(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    auto edit = GUIRichTextEdit::textEdit(kFont, 400, 0);
    edit->setDefaults();
    bench.scene->addChild(edit);
    typeInto(
        state, edit, [&] { return edit->attachWithIME(); }, [&] { edit->setString(""); });
    if (edit->getString().size() != std::size_t(kKeys)) state.SkipWithError("keys were lost");
    state.counters["height"] = double(edit->getHeight());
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
        state, chat, [&] { return chat->attachWithIME(); }, [&] { chat->setString(""); });
    if (chat->getString().size() != std::size_t(kKeys)) state.SkipWithError("keys were lost");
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
        state, field, [&] { return field->attachWithIME(); }, [&] { field->setString(""); });
    if (field->getString().size() != std::size_t(kKeys)) state.SkipWithError("keys were lost");
}

} // namespace

BENCHMARK(BM_KeystrokesIntoMultiLineRichEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeystrokesIntoRichChatLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeystrokesIntoTextFieldChatLine)->Unit(benchmark::kMillisecond)->UseRealTime();
