#include "JavaVmEnvironment.h"

#include "app/jni/JavaCallHelper.h"
#include "app/jni/JavaObject.h"
#include "app/jni/JniHelper.h"
#include "app/platform/MorvikPlatforms.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

char const kPlatformsDotted[] = "com.tavrinel.emberholtandroid.MorvikPlatforms";
char const kPlatformsSlashed[] = "com/tavrinel/emberholtandroid/MorvikPlatforms";

bool currentThreadAttached() {
    // GetEnv never attaches a thread, so asking does not disturb the state under test.
    JNIEnv* env = nullptr;
    return testjvm::vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK;
}

TEST(JniHelperTest, GivesTheThreadsEnvironmentAtVersion16) {
    // The major version is in the upper 16 bits and the minor one in the lower: 0x10006 is 1.6.
    EXPECT_EQ(JNI::JniHelper::kJniVersion, 0x10006);
    EXPECT_EQ(JNI::JniHelper::Instance().getJavaVM(), testjvm::vm());
    JNIEnv* env = JNI::JniHelper::Instance().getJNIEnv();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env, testjvm::env());
    EXPECT_GE(env->GetVersion(), JNI_VERSION_1_6);
}

TEST(JniHelperTest, NativeThreadIsAttachedForTheCallAndDetachedWhenItEnds) {
    testjvm::reset();
    // Both flags start at the opposite of the expected value, so a worker that records nothing
    // fails the test.
    bool attachedBefore = true;
    bool attachedAfter = false;
    std::thread worker([&] {
        attachedBefore = currentThreadAttached();
        MorvikPlatforms::incLaunchesCount();
        // The attachment outlasts the bridge call and ends with the thread, so later calls on the
        // same thread can reuse it.
        attachedAfter = currentThreadAttached();
    });
    // The detach happens while the thread is exiting, so it is certain to be over only after the
    // join.
    worker.join();

    EXPECT_FALSE(attachedBefore);
    EXPECT_TRUE(attachedAfter);
    EXPECT_EQ(testjvm::calls("incLaunchesCount"), 1);
    // The Java thread object of a detached thread has terminated.
    EXPECT_FALSE(testjvm::lastThreadAlive("incLaunchesCount"));
}

TEST(JniHelperTest, ThreadAttachedBySomeoneElseStaysAttached) {
    testjvm::reset();
    bool attachedAfterCall = false;
    std::thread worker([&] {
        JNIEnv* env = nullptr;
        ASSERT_EQ(testjvm::vm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr),
                  JNI_OK);
        MorvikPlatforms::enterOnline();
        // Had the library detached the thread here, the environment held by the code that attached
        // it would have become invalid.
        attachedAfterCall = currentThreadAttached();
        testjvm::vm()->DetachCurrentThread();
    });
    worker.join();
    EXPECT_TRUE(attachedAfterCall);
    EXPECT_EQ(testjvm::calls("enterOnline"), 1);
}

TEST(JniHelperTest, WithoutAVmEveryBridgeCallGivesTheDefault) {
    testjvm::reset();
    // The prepared answers all differ from the defaults, so 0, false and an empty string cannot
    // have come from Java.
    testjvm::answerInt("getVisibleWidth", 1280);
    testjvm::answerBool("isWifiInternet", true);
    testjvm::answerText("getClipboardText", u"copied");
    // The pointer is shared by the whole process and has to be put back below. The checks in
    // between are EXPECT and not ASSERT, so a failed one does not skip that step.
    JNI::JniHelper::Instance().setJavaVM(nullptr);

    EXPECT_EQ(JNI::JniHelper::Instance().getJNIEnv(), nullptr);
    EXPECT_EQ(MorvikPlatforms::getVisibleWidth(), 0);
    EXPECT_FALSE(MorvikPlatforms::getIsWifiInternet());
    EXPECT_EQ(MorvikPlatforms::getClipboardText(), "");
    MorvikPlatforms::setClipboardText("lost");

    JNI::JniHelper::Instance().setJavaVM(testjvm::vm());
    // The testjvm helpers keep their own VM pointer and still work. A count of 0 shows that the
    // calls never reached Java.
    EXPECT_EQ(testjvm::calls("getVisibleWidth"), 0);
    EXPECT_EQ(testjvm::calls("setClipboardText"), 0);
}

TEST(JavaClassTest, DottedAndSlashedNamesFindTheSameClass) {
    JNIEnv* env = JNI::JniHelper::Instance().getJNIEnv();
    JNI::JavaClass dotted = JNI::JavaClass::GetClass(env, kPlatformsDotted);
    JNI::JavaClass slashed = JNI::JavaClass::GetClass(env, kPlatformsSlashed);
    ASSERT_TRUE(dotted);
    ASSERT_TRUE(slashed);
    // Two local references to one class may have different values, so comparing the pointers would
    // prove nothing.
    EXPECT_TRUE(env->IsSameObject(dotted.get(), slashed.get()));
    EXPECT_FALSE(JNI::JavaClass::GetClass(nullptr, kPlatformsDotted));
}

TEST(JavaClassTest, MissingClassMethodOrFieldGivesEmptyWrapperAndNoPendingException) {
    JNIEnv* env = JNI::JniHelper::Instance().getJNIEnv();

    EXPECT_FALSE(JNI::JavaClass::GetClass(env, "com.tavrinel.emberholtandroid.NoSuchClass"));
    // JNI reports a failed lookup by throwing. If that exception stayed pending, the next lookup
    // on this thread would not be allowed.
    EXPECT_FALSE(env->ExceptionCheck());

    JNI::JavaClass cls = JNI::JavaClass::GetClass(env, kPlatformsDotted);
    ASSERT_TRUE(cls);
    JNI::JavaStaticMethod missing = cls.GetStaticMethod("noSuchMethod", "()I");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(env->ExceptionCheck());
    // An empty method wrapper may still be called and gives the default of the requested type
    // without entering Java.
    EXPECT_EQ(missing.Call<int>(), 0);
    EXPECT_EQ(missing.Call<std::string>(), "");
    EXPECT_FALSE(missing.Call<bool>());

    EXPECT_FALSE(cls.GetStaticMethod("getVisibleWidth", "()Z")); // wrong signature
    EXPECT_FALSE(cls.GetMethod("noSuchMethod", "()V"));
    EXPECT_FALSE(cls.GetField("noSuchField", "I"));
    EXPECT_FALSE(cls.GetStaticField("noSuchField", "I"));
    EXPECT_FALSE(env->ExceptionCheck());

    // A wrapper without a class must refuse lookups by itself, since JNI does not accept a null
    // class.
    JNI::JavaClass none;
    EXPECT_FALSE(none.GetStaticMethod("getVisibleWidth", "()I"));
    EXPECT_FALSE(none.GetConstructor());
}

TEST(JavaClassTest, FoundIdentifiersAreUsable) {
    JNIEnv* env = JNI::JniHelper::Instance().getJNIEnv();
    JNI::JavaClass activity =
        JNI::JavaClass::GetClass(env, "com.tavrinel.emberholtandroid.MorvikActivity");
    ASSERT_TRUE(activity);
    EXPECT_TRUE(activity.GetConstructor());
    EXPECT_TRUE(activity.GetMethod("doLoadRequestCallBackFunction", "(Ljava/lang/String;)V"));

    JNI::JavaClass integer = JNI::JavaClass::GetClass(env, "java.lang.Integer");
    JNI::JavaStaticField maxValue = integer.GetStaticField("MAX_VALUE", "I");
    ASSERT_TRUE(maxValue);
    // Reads the constant with plain JNI from the wrapper's class and ID, which shows that they are
    // valid and not merely non-null.
    EXPECT_EQ(env->GetStaticIntField(maxValue.getClass(), maxValue.id()), 2147483647);
    // The field is private in Java, but JNI lookups do not enforce access.
    EXPECT_TRUE(integer.GetField("value", "I"));
}

TEST(JavaStaticMethodTest, JavaExceptionInTheCallGivesTheDefaultAndIsCleared) {
    testjvm::reset();
    // Answers of the wrong type make the Java getters throw ClassCastException.
    testjvm::answerText("getVisibleWidth", u"not a number");
    testjvm::answerInt("isWifiInternet", 1);
    testjvm::answerInt("getClipboardText", 7);
    JNIEnv* env = JNI::JniHelper::Instance().getJNIEnv();

    EXPECT_EQ(MorvikPlatforms::getVisibleWidth(), 0);
    EXPECT_FALSE(MorvikPlatforms::getIsWifiInternet());
    EXPECT_EQ(MorvikPlatforms::getClipboardText(), "");
    EXPECT_FALSE(env->ExceptionCheck());
    // One recorded call shows that the default came from an exception inside the Java method and
    // not from a failed lookup.
    EXPECT_EQ(testjvm::calls("getVisibleWidth"), 1);
}

TEST(JavaCallHelperTest, AttachesANativeThreadForItsLifetimeOnly) {
    testjvm::reset();
    testjvm::answerInt("getVisibleHeight", 720);
    bool resolved = false;
    bool attachedWhileAlive = false;
    int height = 0;
    bool missingResolved = true;
    bool attachedAfter = true;
    std::thread worker([&] {
        {
            // The attachment belongs to this helper's scope, unlike the one made by JniHelper,
            // which lasts until the thread ends.
            JavaCallHelper helper(kPlatformsDotted, "getVisibleHeight", "()I");
            resolved = static_cast<bool>(helper);
            attachedWhileAlive = currentThreadAttached();
            if (helper)
                height = helper.env()->CallStaticIntMethod(helper.getClass(), helper.method());
        }
        {
            // A helper that does not find its method must also leave the thread detached, which
            // the check after this scope covers.
            JavaCallHelper missing(kPlatformsDotted, "noSuchMethod", "()I");
            missingResolved = static_cast<bool>(missing);
        }
        attachedAfter = currentThreadAttached();
    });
    worker.join();

    EXPECT_TRUE(resolved);
    EXPECT_TRUE(attachedWhileAlive);
    EXPECT_EQ(height, 720);
    EXPECT_FALSE(missingResolved);
    EXPECT_FALSE(attachedAfter);
}

} // namespace
