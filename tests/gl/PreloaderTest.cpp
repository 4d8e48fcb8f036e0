// The atlas, particle and intro-video items under a load controller, on the
// real resource manager reading a package folder, with Mesa GL textures: the
// frames of an atlas land in the frame cache on its texture, a property list
// without metadata adds none, the particle kit gets its emitters and stops,
// an empty intro video is passed over, and a missing atlas fails with 279.
#include "GLTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/thread/Dispatcher.h"
#include "platform/base/FileUtils.h"
#include "platform/particles/ParticleKit.h"
#include "platform/render/SpriteFrameCache.h"
#include "resources/cache/Image.h"
#include "resources/io/ResourceManager.h"
#include "resources/loading/LoadController.h"
#include "support/TempDir.h"
#include "world/loading/Preloaders.h"

#include <chrono>
#include <thread>

namespace {

// The one frame is the 2 × 2 corner of a 4 × 4 picture. The %META% mark is no part of the format
// and must be replaced before the text is parsed.
std::string const kPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>icon.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict>
</dict>
%META%
</dict></plist>)";

std::string plist(bool withMeta) {
    std::string text = kPlist;
    std::string const meta = withMeta ? "<key>metadata</key><dict><key>textureFileName</key>"
                                        "<string>atlas_gui.png</string></dict>"
                                      : "";
    // The 6 is the length of the mark. Without metadata it is replaced by nothing, which leaves a
    // valid list with frames but no texture name.
    return text.replace(text.find("%META%"), 6, meta);
}

class PreloaderTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // A skipped test saves no paths, and TearDown sees that from the empty savedPackage_.
        if (IsSkipped()) return;
        auto& files = engine::FileUtils::shared();
        savedPackage_ = files.getPackagePath();
        savedWritable_ = files.getWritablePath();
        std::filesystem::create_directories(root_.path() / "writable");
        // Both paths lead into the temporary folder, so the loaders find just the files put below
        // and write nowhere else.
        files.setPackagePath((root_.path() / "package").string());
        files.setWritablePath((root_.path() / "writable").string());
        gltest::Bytes const png = gltest::encodePng(4, 4, 4, gltest::Bytes(64, 120));
        std::string const pngText(png.begin(), png.end());
        put("static/data/atlas_gui.plist", plist(true));
        put("static/data/atlas_gui.png", pngText);
        put("static/data/atlas_locale_ru.plist", plist(false));
        put("static/data/atlas_locale_ru.png", pngText);
        // The file names two emitters, one with a setting and one without; the line between them
        // is a note and must not count as a third.
        put("static/data/particles/emb_fx.ptc", "spark rate=10\n# a note\nsmoke\n");
        put("static/data/particles/emb_fx.png", pngText);
        engine::ParticleKit::shared().reset();
    }
    void TearDown() override {
        // Images, frames and the model are shared by the process, so they are emptied here, before
        // the base teardown, and the next test starts without them.
        Image::freeImage();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        Model::sharedInstance()->clear();
        if (!savedPackage_.empty()) {
            engine::FileUtils::shared().setPackagePath(savedPackage_);
            engine::FileUtils::shared().setWritablePath(savedWritable_);
        }
        GLTest::TearDown();
    }
    void put(std::string const& name, std::string const& bytes) {
        root_.write("package/assets/" + name, bytes);
    }
    // This takes the place of the main loop: it turns the dispatcher, the resource manager and the
    // model until the condition holds. The condition is asked before each turn, so one already met
    // costs none. A load that hangs ends in false after 20 seconds.
    bool run(LoadController& controller, std::function<bool()> const& done) {
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Morvik::Thread::Dispatcher::getInstance().update();
            ResourceManager::sharedInstance().update(0);
            Model::sharedInstance()->update(0);
            // The pause gives loading threads time to work instead of spinning on this one.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        (void)controller;
        return true;
    }
    testing_support::TempDir root_;
    std::string savedPackage_, savedWritable_;
};

TEST_F(PreloaderTest, AtlasesParticlesAndAnEmptyVideo) {
    LoadController controller;
    // The package holds no intro video, so the last item has nothing to load and must still let
    // the sequence finish.
    controller.startLoad(
        {}, {std::make_shared<GuiAtlasPreloader>(), std::make_shared<LocaleAtlasPreloader>("ru"),
             std::make_shared<GuiParticlesPreloader>(), std::make_shared<ForegroundFilesLoader>()});
    ASSERT_TRUE(run(controller, [&] { return controller.isFinish(); }));
    auto const frame = engine::SpriteFrameCache::shared().spriteFrameByName("icon.png");
    ASSERT_NE(frame, nullptr);
    // The frame must use the very texture of the image cache, not a second copy of the same
    // picture.
    EXPECT_EQ(frame->getTexture(), Image::getTexture("static/data/atlas_gui.png"));
    EXPECT_EQ(engine::SpriteFrameCache::shared().getNames().size(), 1u)
        << "the locale list has no metadata";
    // The purge comes before the lookup, so the texture found next is one that outlived it.
    Image::purge();
    EXPECT_NE(Image::getTexture("static/data/atlas_locale_ru.png"), nullptr) << "kept alive";
    engine::ParticleKit const& kit = engine::ParticleKit::shared();
    EXPECT_EQ(kit.emitterCount(), 2u);
    ASSERT_NE(kit.emitter("spark"), nullptr);
    // Settings are kept as text, so the rate is compared with a string.
    EXPECT_EQ(kit.emitter("spark")->settings.at("rate"), "10");
    EXPECT_TRUE(kit.isStopped());
    EXPECT_EQ(kit.getOpenFiles(), 0);
}

TEST_F(PreloaderTest, AMissingAtlasStopsTheSequenceOnce) {
    struct Failures : EventListener {
        // The listener signs up in its constructor, before the load starts, so even a failure sent
        // at once is counted.
        Failures() { Model::sharedInstance()->addEventListener(EvtLoadFileFailed, this); }
        void onEvent(Evt, EventDispatcher*, EventData const& data) override {
            urls.push_back(getEventData<std::string>(data, "url", ""));
        }
        std::vector<std::string> urls;
    } failures;
    LoadController controller;
    // No files were put for "xx", so this atlas is missing from the package.
    controller.startLoad({}, {std::make_shared<LocaleAtlasPreloader>("xx")});
    ASSERT_TRUE(run(controller, [&] { return !failures.urls.empty(); }));
    int frames = 0;
    // The condition turns true at its 21st asking, after 20 more turns of the loop, which gives a
    // repeated failure time to show up. The result is not needed.
    run(controller, [&] { return ++frames > 20; });
    EXPECT_EQ(failures.urls.size(), 1u);
    EXPECT_FALSE(controller.isFinish());
    EXPECT_FALSE(controller.tryPause()) << "no retry for an atlas";
}

} // namespace
