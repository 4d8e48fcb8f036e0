// Image on Mesa GL: the clip stack as GL_SCISSOR_BOX in every orientation,
// textures by key with the decoder the extension chooses, the purge and the
// textures kept alive, the restore after a lost context (only "static/" keys
// read again through the real resource manager, event 14 after the last),
// and the render target factory. Then the atlas, particle and intro-video
// items under a load controller, reading a package folder through the same
// resource manager: the frames of an atlas land in the frame cache on its
// texture, a property list without metadata adds none, the particle kit gets
// its emitters and stops, an empty intro video is passed over, and a missing
// atlas fails with 279.
#include "GLTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/thread/Dispatcher.h"
#include "platform/base/FileUtils.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "resources/cache/Image.h"
#include "resources/io/RenderUtils.h"
#include "resources/io/ResourceManager.h"
#include "support/TempDir.h"

#include "platform/particles/ParticleKit.h"
#include "platform/render/SpriteFrameCache.h"
#include "resources/loading/LoadController.h"
#include "world/loading/Preloaders.h"
#include <chrono>
#include <thread>

namespace {

using gltest::Bytes;

// Fixture for the tests that call Image directly. Image, Model and the director keep their state
// between tests, so TearDown has to empty them. A test must set window_ from director.getWinSize()
// once its frame size is final, because TearDown compares the clip rectangle with it.
class ImageTest : public gltest::GLTest {
protected:
    void TearDown() override {
        // Pops rectangles that a failed test left pushed. The stack counts as empty once the
        // current clip has the size of the whole window, so window_ must hold that size by now.
        while (Image::getClipRect().size.width != window_.width ||
               Image::getClipRect().size.height != window_.height)
            Image::popClipRect();
        // Textures go while the GL context still has its scene; the base TearDown comes last
        // because it ends the director and resets the view.
        Image::freeImage();
        director.setOrientation(0);
        Model::sharedInstance()->clear();
        GLTest::TearDown();
    }
    std::array<GLint, 4> scissorBox() const {
        // Reads the box back from GL itself, so a test sees what reached the driver and not what
        // Image believes it set.
        std::array<GLint, 4> box{};
        glGetIntegerv(GL_SCISSOR_BOX, box.data());
        return box;
    }
    // A valid 4 × 4 RGBA PNG in memory, so that a texture can be made under any key without a file
    // on disk.
    static std::shared_ptr<engine::Data> png() {
        Bytes const pixels(4 * 4 * 4, 200);
        Bytes const file = gltest::encodePng(4, 4, 4, pixels);
        return std::make_shared<engine::Data>(std::vector<char>(file.begin(), file.end()));
    }
    engine::Size window_;
};

TEST_F(ImageTest, ClipRectanglesTurnIntersectAndSetTheScissorBox) {
    // Replaces the 64 × 64 frame of SetUp before window_ is read. Unequal sides show whether a
    // turned rectangle was measured from the width or the height.
    engine::GLView::shared().setFrameSize(800, 480);
    window_ = director.getWinSize();
    ASSERT_EQ(window_.width, 800);
    struct Case {
        int orientation;
        engine::Rect pushed;
        std::array<GLint, 4> box;
    };
    // With a window of 800 × 480, 690 is 800 - 10 - 100 and 410 is 480 - 20 - 50. Orientation 1
    // measures both origins from the far edges, 2 and 3 swap the axes and measure one of them so,
    // and 0 only drops the fractions. Orientation 0 stands last so that the check after the loop
    // sees the unturned window.
    Case const cases[] = {
        {2, {10, 20, 100, 50}, {20, 690, 50, 100}},
        {1, {10, 20, 100, 50}, {690, 410, 100, 50}},
        {3, {10, 20, 100, 50}, {410, 10, 50, 100}},
        {0, {10.7f, 20.2f, 100.9f, 50.5f}, {10, 20, 100, 50}},
    };
    for (Case const& c : cases) {
        director.setOrientation(c.orientation);
        Image::pushClipRect(c.pushed.origin.x, c.pushed.origin.y, c.pushed.size.width,
                            c.pushed.size.height);
        EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST)) << c.orientation;
        EXPECT_EQ(scissorBox(), c.box) << c.orientation;
        Image::popClipRect();
        EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST)) << "the last pop disables it";
    }
    // With nothing pushed, the clip rectangle is the window itself; TearDown relies on this.
    EXPECT_EQ(Image::getClipRect().size.width, 800);

    // Orientation 0: the first rectangle is pushed unchanged, a disjoint one
    // intersects to an empty box at the larger origins, a pop restores.
    director.setOrientation(0);
    Image::pushClipRect(10.7f, 20.2f, 100.9f, 50.5f);
    EXPECT_FLOAT_EQ(Image::getClipRect().origin.x, 10.7f);
    EXPECT_FLOAT_EQ(Image::getClipRect().size.height, 50.5f);
    // The first rectangle spans x 10.7 to 111.6 and y 20.2 to 70.7, this one x 300 to 320 and y 10
    // to 30. The larger left edge is 300 and the smaller right edge 111.6, so the width is held at
    // 0 instead of going negative, which glScissor would reject. In y, 20.2 to 30 remain.
    Image::pushClipRect(300, 10, 20, 20);
    engine::Rect const empty = Image::getClipRect();
    EXPECT_FLOAT_EQ(empty.origin.x, 300);
    EXPECT_FLOAT_EQ(empty.origin.y, 20.2f);
    EXPECT_FLOAT_EQ(empty.size.width, 0);
    // The height left over is 30 - 20.2 = 9.8, cut to 9 for GL.
    EXPECT_EQ(scissorBox(), (std::array<GLint, 4>{300, 20, 0, 9}));
    Image::popClipRect();
    // One rectangle is still on the stack, so the test stays enabled and the box goes back to the
    // first rectangle.
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(scissorBox(), (std::array<GLint, 4>{10, 20, 100, 50}));
    Image::popClipRect();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(ImageTest, TexturesByKeyDecoderPurgeAndKeepAlive) {
    window_ = director.getWinSize();
    struct Case {
        char const* key;
        bool made;
    };
    // PNG bytes: only the keys that choose PNG make a texture.
    Case const cases[] = {{"a.png", true},     {"b.PNG", true},  {"c.Png", false},
                          {"d.png.pvr", true}, {"e.jpg", false}, {"f", false}};
    // The match takes "png" or "PNG" but not mixed case, and "d.png.pvr" still chooses PNG. The
    // last argument is false, so nothing holds these textures once the returned pointer is
    // dropped.
    for (Case const& c : cases)
        EXPECT_EQ(Image::createTexture(c.key, png(), false) != nullptr, c.made) << c.key;
    // Without data, only a key that already has a valid texture can give one.
    EXPECT_EQ(Image::createTexture("new.png", nullptr, true), nullptr);

    auto kept = Image::createTexture("kept.png", png(), true);
    ASSERT_NE(kept, nullptr);
    // Passing no data shows that the existing texture is returned without decoding anything.
    EXPECT_EQ(Image::createTexture("kept.png", nullptr, true), kept) << "the valid one, as it is";
    // Drops the test's own reference; otherwise the purge would spare the texture for that reason
    // alone.
    kept.reset();
    Image::purge();
    EXPECT_NE(Image::getTexture("kept.png"), nullptr) << "held alive";
    EXPECT_EQ(Image::getTexture("a.png"), nullptr) << "nothing held it";
    Image::freeImage();
    EXPECT_EQ(Image::getTexture("kept.png"), nullptr);
}

TEST_F(ImageTest, ARestoreReadsOnlyStaticKeysAndAnnouncesTheEnd) {
    window_ = director.getWinSize();
    testing_support::TempDir root;
    auto& files = engine::FileUtils::shared();
    // FileUtils is shared by the whole process, so the paths are kept here and put back at the end
    // of the test.
    std::string const savedPackage = files.getPackagePath();
    std::string const savedWritable = files.getWritablePath();
    std::filesystem::create_directories(root.path() / "writable");
    files.setPackagePath((root.path() / "package").string());
    files.setWritablePath((root.path() / "writable").string());
    Bytes const pngFile = gltest::encodePng(4, 4, 4, Bytes(64, 90));
    // Only this key has a file behind it. "static/data/gone.png" below has none, so its read must
    // fail.
    root.write("package/assets/static/data/a.png", std::string(pngFile.begin(), pngFile.end()));

    // Counts the announcements, to show that one restore sends exactly one however many keys it
    // reads.
    struct Restored : EventListener {
        Restored() { Model::sharedInstance()->addEventListener(EvtTexturesRestored, this); }
        void onEvent(Evt, EventDispatcher*, EventData const&) override { ++count; }
        int count = 0;
    } restored;
    auto const kept = Image::createTexture("static/data/a.png", png(), true);
    auto const other = Image::createTexture("cache/b.png", png(), true);
    auto const missing = Image::createTexture("static/data/gone.png", png(), true);
    Image::restoreGLTextures();
    // The texture object survives but its GL name is 0 until the file has been read again.
    EXPECT_EQ(kept->getName(), 0u);
    ASSERT_TRUE(Image::isRestoring());
    // The test never runs the director's loop here, so it steps the dispatcher, the resource
    // manager and the model by hand.
    auto frame = [] {
        Morvik::Thread::Dispatcher::getInstance().update();
        ResourceManager::sharedInstance().update(0);
        Model::sharedInstance()->update(0);
    };
    // The read finishes at no fixed frame, so the loop waits for the event, with 20 seconds as the
    // limit.
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (restored.count == 0 && std::chrono::steady_clock::now() < deadline) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(restored.count, 1) << "after the last key, the failed one included";
    EXPECT_NE(kept->getName(), 0u) << "read again and re-made";
    EXPECT_EQ(other->getName(), 0u) << "not a static key";
    EXPECT_EQ(missing->getName(), 0u);
    // The announcement alone is not relied on to end the restoring state; this call does.
    Image::onRestoreComplete();
    EXPECT_FALSE(Image::isRestoring());

    // No "static/" key: the restore is complete at once.
    Image::freeImage();
    // The freeImage above matters: the test still holds the "static/" textures, but Image no
    // longer lists them, so this key is the only one to restore.
    auto const lone = Image::createTexture("cache/c.png", png(), true);
    Image::restoreGLTextures();
    Model::sharedInstance()->update(0);
    // One model update delivers the event, with no dispatcher or resource manager step. The count
    // is 2 because the first restore already added 1.
    EXPECT_EQ(restored.count, 2);
    files.setPackagePath(savedPackage);
    files.setWritablePath(savedWritable);
}

// The target's pixels are whole numbers, 100.7 × 50.2 becoming 100 × 50, while its sprite keeps
// the fractional size and so is drawn at the size asked for.
TEST_F(ImageTest, RenderTargetTruncatesToPixelsAndKeepsTheSpriteSize) {
    window_ = director.getWinSize();
    auto target = RenderUtils::createRenderTarget("TutorialMask", {100.7f, 50.2f}, 0);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getWidth(), 100);
    EXPECT_EQ(target->getHeight(), 50);
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 100);
    EXPECT_FLOAT_EQ(target->getContentSize().width, 100);
    EXPECT_FLOAT_EQ(target->getContentSize().height, 50);
    EXPECT_FALSE(target->getIsVisible());
    // The target comes back hidden and without a parent; the caller has to place it in the scene.
    EXPECT_EQ(target->getParent(), nullptr);
    auto const& sprite = target->getSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 100.7f);
    EXPECT_FLOAT_EQ(sprite->getContentSize().height, 50.2f);
    // A picture rendered into a GL texture has its bottom row first, so the sprite is flipped to
    // show it upright.
    EXPECT_TRUE(sprite->isFlipY());
    EXPECT_EQ(sprite->getBlendFunc().src, static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(sprite->getBlendFunc().dst, static_cast<GLenum>(GL_ONE));
    EXPECT_FALSE(sprite->getTexture()->isAntiAliased());
    // A width of 0.5 truncates to 0 pixels, and no target is made.
    EXPECT_EQ(RenderUtils::createRenderTarget("none", {0.5f, 10}, 0), nullptr);
}

} // namespace

namespace {

// A sprite frame list with one 2 × 2 frame; plist() puts the metadata, or nothing, in place of
// %META%.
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
    return text.replace(text.find("%META%"), 6, meta);
}

// Fixture that builds a small package in a temporary folder and points FileUtils at it. Loading is
// asynchronous, so tests start a LoadController and then let run() step the frames.
class PreloaderTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // GTEST_SKIP in the base SetUp only returns from that function, so this one has to stop by
        // itself. The saved paths then stay empty, which tells TearDown there is nothing to put
        // back.
        if (IsSkipped()) return;
        auto& files = engine::FileUtils::shared();
        savedPackage_ = files.getPackagePath();
        savedWritable_ = files.getWritablePath();
        std::filesystem::create_directories(root_.path() / "writable");
        files.setPackagePath((root_.path() / "package").string());
        files.setWritablePath((root_.path() / "writable").string());
        gltest::Bytes const png = gltest::encodePng(4, 4, 4, gltest::Bytes(64, 120));
        std::string const pngText(png.begin(), png.end());
        put("static/data/atlas_gui.plist", plist(true));
        put("static/data/atlas_gui.png", pngText);
        // The locale list has the same frame but no metadata, so any frame found in the cache must
        // come from the GUI atlas.
        put("static/data/atlas_locale_ru.plist", plist(false));
        put("static/data/atlas_locale_ru.png", pngText);
        // Two emitters, one with a setting, and a note between them that must not count as a
        // third.
        put("static/data/particles/emb_fx.ptc", "spark rate=10\n# a note\nsmoke\n");
        put("static/data/particles/emb_fx.png", pngText);
        // The kit is shared by the process; emitters left from before would spoil the count.
        engine::ParticleKit::shared().reset();
    }
    void TearDown() override {
        Image::freeImage();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        Model::sharedInstance()->clear();
        if (!savedPackage_.empty()) {
            engine::FileUtils::shared().setPackagePath(savedPackage_);
            engine::FileUtils::shared().setWritablePath(savedWritable_);
        }
        GLTest::TearDown();
    }
    // A resource key such as "static/data/x.png" is found under assets/ in the package folder.
    void put(std::string const& name, std::string const& bytes) {
        root_.write("package/assets/" + name, bytes);
    }
    // Steps frames until done() holds, or returns false after 20 seconds. done() is asked before
    // each step, so a condition that already holds runs no frame.
    bool run(LoadController& controller, std::function<bool()> const& done) {
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Morvik::Thread::Dispatcher::getInstance().update();
            ResourceManager::sharedInstance().update(0);
            Model::sharedInstance()->update(0);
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
    controller.startLoad(
        {}, {std::make_shared<GuiAtlasPreloader>(), std::make_shared<LocaleAtlasPreloader>("ru"),
             std::make_shared<GuiParticlesPreloader>(), std::make_shared<ForegroundFilesLoader>()});
    ASSERT_TRUE(run(controller, [&] { return controller.isFinish(); }));
    auto const frame = engine::SpriteFrameCache::shared().spriteFrameByName("icon.png");
    ASSERT_NE(frame, nullptr);
    // The frame must use the very texture Image holds under the atlas key, not a second copy.
    EXPECT_EQ(frame->getTexture(), Image::getTexture("static/data/atlas_gui.png"));
    EXPECT_EQ(engine::SpriteFrameCache::shared().getNames().size(), 1u)
        << "the locale list has no metadata";
    // No frame refers to the locale texture, so it outlives the purge only if the loader asked for
    // it to be kept.
    Image::purge();
    EXPECT_NE(Image::getTexture("static/data/atlas_locale_ru.png"), nullptr) << "kept alive";
    engine::ParticleKit const& kit = engine::ParticleKit::shared();
    EXPECT_EQ(kit.emitterCount(), 2u);
    ASSERT_NE(kit.emitter("spark"), nullptr);
    // Settings are kept as text, not converted to numbers.
    EXPECT_EQ(kit.emitter("spark")->settings.at("rate"), "10");
    EXPECT_TRUE(kit.isStopped());
    EXPECT_EQ(kit.getOpenFiles(), 0);
}

TEST_F(PreloaderTest, AMissingAtlasStopsTheSequenceOnce) {
    // Collects the url of each failed load, so a repeated failure shows up as a second entry.
    struct Failures : EventListener {
        Failures() { Model::sharedInstance()->addEventListener(EvtLoadFileFailed, this); }
        void onEvent(Evt, EventDispatcher*, EventData const& data) override {
            urls.push_back(getEventData<std::string>(data, "url", ""));
        }
        std::vector<std::string> urls;
    } failures;
    LoadController controller;
    // The package has no atlas for "xx", so both its list and its picture are absent.
    controller.startLoad({}, {std::make_shared<LocaleAtlasPreloader>("xx")});
    ASSERT_TRUE(run(controller, [&] { return !failures.urls.empty(); }));
    int frames = 0;
    // Runs 20 more frames after the first failure: the counter passes 20 on the 21st question. A
    // retry or second report in that time would add to the list.
    run(controller, [&] { return ++frames > 20; });
    EXPECT_EQ(failures.urls.size(), 1u);
    EXPECT_FALSE(controller.isFinish());
    EXPECT_FALSE(controller.tryPause()) << "no retry for an atlas";
}

} // namespace
