#include "JavaVmEnvironment.h"

#include "app/bus/Model.h"
#include "app/jni/JniHelper.h"
#include "shell/JniEntry.h"
#include "shell/MainLayer.h"
#include "app/thread/Dispatcher.h"
#include "network/NetworkManager.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "support/TempDir.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>

namespace {

// The renderer's report that the GL surface was created, made through Java
// as the device's renderer makes it.
void surfaceCreated(int width, int height) {
    JNIEnv* e = testjvm::env();
    ASSERT_NE(e, nullptr);
    jclass cls = e->FindClass("com/tavrinel/emberholtandroid/MorvikRenderer");
    ASSERT_NE(cls, nullptr);
    jmethodID id = e->GetStaticMethodID(cls, "surfaceCreated", "(II)V");
    ASSERT_NE(id, nullptr);
    e->CallStaticVoidMethod(cls, id, jint{width}, jint{height});
    bool const thrown = e->ExceptionCheck();
    if (thrown) {
        e->ExceptionDescribe();
        e->ExceptionClear();
    }
    e->DeleteLocalRef(cls);
    EXPECT_FALSE(thrown);
}

// Counts the events of one code delivered on Model.
struct Counter : EventListener {
    explicit Counter(Evt evt) { Model::sharedInstance()->addEventListener(evt, this); }
    void onEvent(Evt, EventDispatcher*, EventData const&) override { ++count; }
    int count = 0;
};

// Each test starts from an application that was never launched.
class ShellStart : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::shared().end();
        engine::GLView::shared().reset();
        engine::FileUtils::shared().setWritablePath(dir.str());
    }
    void TearDown() override {
        Model::sharedInstance()->clear();
        engine::Director::shared().end();
        engine::GLView::shared().reset();
    }

    testing_support::TempDir dir;
};

TEST_F(ShellStart, LoadHookAsksForJni16) {
    EXPECT_EQ(JNI_OnLoad(testjvm::vm(), nullptr), 0x10006);
    EXPECT_EQ(JNI::JniHelper::Instance().getJavaVM(), testjvm::vm());
}

// A VM that has no 1.6 environment to give.
jint refuseEnv(JavaVM*, void** env, jint) {
    *env = nullptr;
    return JNI_EVERSION;
}

TEST_F(ShellStart, LoadHookRefusesAVmWithoutJni16) {
    JNIInvokeInterface_ functions{};
    functions.GetEnv = refuseEnv;
    JavaVM refusing{&functions};
    EXPECT_EQ(JNI_OnLoad(&refusing, nullptr), -1);
    EXPECT_EQ(JNI_OnLoad(nullptr, nullptr), -1);
    // Back to the real VM for the tests that follow in this process.
    EXPECT_EQ(JNI_OnLoad(testjvm::vm(), nullptr), JNI::JniHelper::kJniVersion);
}

TEST_F(ShellStart, FirstNativeInitLaunchesTheApplication) {
    surfaceCreated(1136, 640);

    engine::Director& director = engine::Director::shared();
    ASSERT_TRUE(director.hasOpenGLView());
    EXPECT_EQ(engine::GLView::shared().getFrameSize(), engine::Size(1136, 640));
    EXPECT_TRUE(director.isHighResolution());
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 30);
    EXPECT_TRUE(Morvik::Thread::Dispatcher::getInstance().isMainThread());

    // The root scene runs and the world keeps it.
    auto scene = std::dynamic_pointer_cast<MainLayer>(director.getRunningScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(World::sharedInstance().getMainLayer(), scene);
    EXPECT_EQ(scene->getContentSize(), engine::Size(1136, 640));

    // The platform step wrote the screen scale; the network worker runs.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings" / "settings.amf"));
    EXPECT_TRUE(Morvik::Network::NetworkManager::getInstance().isRunning());

    // The scene receives the back key.
    Counter back(EvtBackKey);
    director.handleKeyBackClicked();
    EXPECT_EQ(back.count, 1);
}

TEST_F(ShellStart, SecondNativeInitOnlyRestoresTheGlState) {
    surfaceCreated(1136, 640);
    engine::Director& director = engine::Director::shared();
    auto const scene = director.getRunningScene();
    int const restored = director.getGLDefaultsRestoreCount();

    surfaceCreated(800, 600);

    EXPECT_EQ(director.getGLDefaultsRestoreCount(), restored + 1);
    // No second launch: the same scene, the first surface's size.
    EXPECT_EQ(director.getRunningScene(), scene);
    EXPECT_EQ(World::sharedInstance().getMainLayer(), scene);
    EXPECT_EQ(engine::GLView::shared().getFrameSize(), engine::Size(1136, 640));
}

TEST_F(ShellStart, AnEventPostedByAWorkerArrivesInTheNextFrame) {
    surfaceCreated(1136, 640);
    Counter posted(EvtVideo);

    std::thread worker([] { Morvik::Thread::Dispatcher::getInstance().postEvent(EvtVideo, {}); });
    worker.join();
    EXPECT_EQ(posted.count, 0);

    engine::Director::shared().mainLoop(1.0f / 30);
    EXPECT_EQ(posted.count, 1);
    engine::Director::shared().mainLoop(1.0f / 30);
    EXPECT_EQ(posted.count, 1);
}

} // namespace
