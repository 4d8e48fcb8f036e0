/*
 * Follows a load report from a Java thread through the library's native method into the shared
 * delay queue, and from there to the callback of the login frame's web window. The fixture builds
 * the GUI and login state which that path needs, collects the delivered URLs and the log lines,
 * and restores the shared state afterwards. The tests drain the queue themselves in place of a
 * frame, so they can look at both sides of the hand-over.
 */
#include "JavaVmEnvironment.h"

#include "app/bus/Model.h"
#include "app/jni/JavaCallbacks.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIWebWindow.h"
#include "modules/login/DelayAction.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/LoginScreen.h"
#include "network/shards/CrossShard.h"
#include "platform/base/AndroidLog.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Modules::Login::Detail::Default::getDelayActionHolder;

char const kEntry[] =
    "Java_com_tavrinel_emberholtandroid_MorvikActivity_doLoadRequestCallBackFunction";

struct LogLine {
    int priority;
    std::string tag;
    std::string text;
};

class JavaCallbacksTest : public ::testing::Test {
protected:
    // The reports reach the web window of the main GUI's login screen.
    void SetUp() override {
        getDelayActionHolder().clearFunctions();
        // The installed GUI belongs to the whole process, so it is kept here for TearDown to put
        // back.
        previousGui_ = World::sharedInstance().gui();
        gui_ = MainGUI::create();
        MainGUI::install(gui_);
        // The shard data outlives a single test, so the event with an empty map is scheduled only
        // when there is none yet. The one update of 1/30 s gives it a chance to be handled before
        // the login screen is installed.
        if (!CrossShard::sharedInstance().getAmf()) {
            Model::sharedInstance()->scheduleEvent(
                EvtResourceAmf,
                EventData{{"url", CrossShard::getNormalAddress()},
                          {"success", true},
                          {"amfData", std::make_shared<core::Amf>(core::Amf::Map{})}});
            World::sharedInstance().debugInfoUpdate(1.0f / 30);
        }
        Modules::Login::installLoginScreen();
        // The login state makes its screen at once only on the first try
        // of the process; later tries ask for the shard list again first.
        loginTried_ = CrossShard::sharedInstance().getLoginTried();
        CrossShard::sharedInstance().setLoginTried(false);
        gui_->setGuiState(2);
        auto frame =
            std::dynamic_pointer_cast<Modules::Login::Frame>(gui_->getLoginFrameIntrusivePtr());
        // The cast gives null for a missing frame or one of another type. A failed assertion here
        // skips the test body, but GoogleTest still runs TearDown.
        ASSERT_TRUE(frame && frame->getWebWindow());
        frame->getWebWindow()->open();
        frame->getWebWindow()->setLoadRequestCallBackFunction(
            [this](std::string const& url) { delivered.push_back(url); });
        android::setLogSink([this](int priority, std::string const& tag, std::string const& text) {
            log.push_back({priority, tag, text});
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be gone before the object is
        // destroyed, or the next logged line would be written into a dead vector.
        android::setLogSink({});
        gui_->setGuiState(0);
        Modules::Login::uninstallLoginScreen();
        gui_.reset();
        MainGUI::install(previousGui_);
        // Closures left by a test that never drained the queue would otherwise run in the next
        // test's pass.
        getDelayActionHolder().clearFunctions();
        Model::sharedInstance()->clear();
        CrossShard::sharedInstance().setLoginTried(loginTried_);
    }

    std::shared_ptr<MainGUI> gui_, previousGui_;
    bool loginTried_ = false;

    std::vector<std::string> delivered;
    std::vector<LogLine> log;
};

TEST_F(JavaCallbacksTest, LoadRequestFromAJavaThreadIsQueuedForTheGlThread) {
    // U+1F600 as its surrogate pair: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. It has to come out
    // as the four UTF-8 bytes F0 9F 98 80.
    std::u16string const withSmile =
        u"https://login.test/ok?x=" + std::u16string{char16_t(0xD83D), char16_t(0xDE00)};
    EXPECT_TRUE(testjvm::reportLoadRequestFromJavaThread(withSmile));
    EXPECT_TRUE(testjvm::reportLoadRequestFromJavaThread(u"https://login.test/second"));
    // A null Java string is still a report: it takes its place in the queue and is delivered as an
    // empty URL.
    EXPECT_TRUE(testjvm::reportLoadRequestFromJavaThread(std::nullopt));
    EXPECT_TRUE(delivered.empty()) << "delivered before the frame ran the queue";

    getDelayActionHolder().applyFunctions();
    EXPECT_EQ(delivered, (std::vector<std::string>{"https://login.test/ok?x=\xF0\x9F\x98\x80",
                                                   "https://login.test/second", ""}));
    EXPECT_TRUE(log.empty());
}

TEST_F(JavaCallbacksTest, AResetBeforeTheNextFrameDropsTheReports) {
    EXPECT_TRUE(testjvm::reportLoadRequestFromJavaThread(u"https://login.test/a"));
    EXPECT_TRUE(testjvm::reportLoadRequestFromJavaThread(u"https://login.test/b"));
    // The reset has to empty the delay queue, so that the pass after it finds neither report.
    World::sharedInstance().reset();
    getDelayActionHolder().applyFunctions();
    EXPECT_TRUE(delivered.empty());
}

TEST_F(JavaCallbacksTest, ExceptionsAreLoggedAndSwallowed) {
    JNI::guardJavaCallback(kEntry, [] { throw std::runtime_error("queue failed"); });
    // An int has no what() to print, so this takes the path for unknown exceptions. Neither
    // exception may leave the guard, because a C++ exception must not unwind into Java frames.
    JNI::guardJavaCallback(kEntry, [] { throw 42; });

    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].priority, 6);
    EXPECT_EQ(log[0].tag, "Morvik");
    // The text of typeid names depends on the compiler, so the expected line is built at run time.
    EXPECT_EQ(log[0].text, std::string(kEntry) +
                               " exception.what() = queue failed, typeid(exception).name() = " +
                               typeid(std::runtime_error).name());
    EXPECT_EQ(log[1].priority, 6);
    EXPECT_EQ(log[1].tag, "Morvik");
    EXPECT_EQ(log[1].text, std::string(kEntry) + " unknown exception");
}

TEST_F(JavaCallbacksTest, KeyboardClosedReportIsBoundAndDoesNothing) {
    // The JVM throws UnsatisfiedLinkError for a native it cannot bind; if that leaves the Java
    // call, the helper turns it into a test failure.
    testjvm::reportKeyboardClosed();
    getDelayActionHolder().applyFunctions();
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(log.empty());
}

} // namespace
