// What the rich-text benchmarks lay text out in: the headless view, the
// bench font under "normal.fnt" and "normal_bold.fnt" (ASCII and Cyrillic
// glyphs) in a package folder of this process, and a running scene; the
// fonts, textures and folder go on destruction. `ok` is false without a GL
// context. GL thread.
#pragma once

#include "support/BenchFont.h"
#include "support/BenchView.h"

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/TextureCache.h"
#include "platform/text/BitmapFont.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace bench_support {

struct BenchTextScene {
    std::filesystem::path package;
    std::shared_ptr<engine::Scene> scene;
    bool ok = false;

    explicit BenchTextScene(std::string const& name)
        : package(std::filesystem::temp_directory_path() /
                  ("morvik_bench_" + name + "_" + std::to_string(getpid()))) {
        if (!startBenchView(960, 640)) return;
        ok =
            writeBenchFont(package, {{33, 126}, {0x410, 0x44F}}, {"normal.fnt", "normal_bold.fnt"});
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
    }
    ~BenchTextScene() {
        engine::Director::shared().end();
        engine::BitmapFont::purgeCache();
        engine::TextureCache::shared().removeAllTextures();
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
};

// The piece again and again, cut to the size.
inline std::string repeatedTo(std::string const& piece, std::size_t size) {
    std::string text;
    while (text.size() < size) text += piece;
    text.resize(size);
    return text;
}

} // namespace bench_support
