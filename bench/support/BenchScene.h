// The GL scene the window benchmarks build their widgets in: the headless
// view (startBenchView), the bench font written into a package folder of its
// own under the temporary folder, and a running scene. `ok` is false when no
// GL context or font could be made; a benchmark then skips. The destructor
// ends the director and empties the font, frame and texture caches and the
// package folder; a benchmark that fills World derives from it and empties
// its tables in its own destructor, which runs first. `object` builds the
// AMF records they fill World with.
#pragma once

#include "amf/Amf.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/text/BitmapFont.h"
#include "support/BenchFont.h"
#include "support/BenchView.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace bench_support {

inline core::Amf object(std::initializer_list<std::pair<std::string const, core::Amf>> keyed) {
    core::Amf value;
    for (auto const& [key, member] : keyed) value[key] = member;
    return value;
}

struct BenchScene {
    // `name` names the package folder ("morvik_bench_<name>_<pid>").
    BenchScene(std::string const& name, int width, int height,
               std::initializer_list<std::pair<unsigned, unsigned>> glyphs,
               std::initializer_list<char const*> fonts = {"normal.fnt"})
        : package(std::filesystem::temp_directory_path() /
                  ("morvik_bench_" + name + "_" + std::to_string(getpid()))) {
        if (!startBenchView(width, height)) return;
        ok = writeBenchFont(package, glyphs, fonts);
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
    }
    ~BenchScene() {
        engine::Director::shared().end();
        engine::BitmapFont::purgeCache();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::TextureCache::shared().removeAllTextures();
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
    BenchScene(BenchScene const&) = delete;
    BenchScene& operator=(BenchScene const&) = delete;

    std::filesystem::path package;
    std::shared_ptr<engine::Scene> scene;
    bool ok = false;
};

} // namespace bench_support
