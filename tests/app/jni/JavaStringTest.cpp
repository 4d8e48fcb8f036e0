#include "JavaVmEnvironment.h"

#include "app/jni/JavaObject.h"
#include "app/jni/JniHelper.h"
#include "app/platform/MorvikPlatforms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Prints UTF-16 units as hex, so a failure shows what arrived.
std::string units(std::u16string const& text) {
    std::string out;
    // Four hex digits, a space and the terminator need 6 bytes, as a unit is at most FFFF.
    char buffer[8];
    for (char16_t unit : text) {
        std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(unit));
        out += buffer;
    }
    return out;
}

struct ToJavaCase {
    char const* name;
    std::string utf8;
    std::u16string expected;
};

TEST(JavaStringTest, TextReachesJavaAsUtf16) {
    // The explicit length 3 keeps "a\0b" whole, where a bare literal would end at the NUL. C3
    // opens a two-byte sequence that 28 cannot finish, and the valid "ok" before it is dropped
    // too. ED A0 80 would decode to the surrogate D800, which UTF-8 does not allow.
    ToJavaCase const cases[] = {
        {"ascii", "hello", u"hello"},
        {"cyrillic", "\xD0\x92\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4", u"Выход"},
        {"beyond the basic plane is one surrogate pair", "a\xF0\x9F\x98\x80z",
         std::u16string{u'a', char16_t(0xD83D), char16_t(0xDE00), u'z'}},
        {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"empty", "", u""},
        {"invalid UTF-8 gives the empty string", "ok\xC3\x28", u""},
        {"encoded surrogate gives the empty string", "\xED\xA0\x80", u""},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        testjvm::reset();
        MorvikPlatforms::setClipboardText(c.utf8);
        auto arrived = testjvm::lastArg("setClipboardText", 0);
        // Keeps a null string apart from an empty one, which several cases expect.
        ASSERT_TRUE(arrived.has_value()) << "Java got a null string";
        EXPECT_EQ(*arrived, c.expected) << units(*arrived) << "instead of " << units(c.expected);
    }
}

struct FromJavaCase {
    char const* name;
    std::u16string java;
    std::string expected;
};

TEST(JavaStringTest, JavaTextArrivesAsUtf8) {
    FromJavaCase const cases[] = {
        {"ascii", u"hello", "hello"},
        {"surrogate pair", std::u16string{char16_t(0xD83D), char16_t(0xDE00)}, "\xF0\x9F\x98\x80"},
        {"embedded NUL", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"lone surrogate gives the empty string", std::u16string{u'a', char16_t(0xD800)}, ""},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        testjvm::reset();
        testjvm::answerText("getClipboardText", c.java);
        EXPECT_EQ(MorvikPlatforms::getClipboardText(), c.expected);
    }
}

TEST(JavaStringTest, NullJavaStringIsEmpty) {
    testjvm::reset();
    testjvm::answerNull("getClipboardText");
    EXPECT_EQ(MorvikPlatforms::getClipboardText(), "");
    // A wrapper around null tests false, yet its text can still be asked for.
    JNI::JavaString none(JNI::JniHelper::Instance().getJNIEnv(), jstring{nullptr});
    EXPECT_FALSE(none);
    EXPECT_EQ(none.text(), "");
}

TEST(JavaStringTest, NonBasicPlaneTextSurvivesTheClipboardRoundTrip) {
    testjvm::reset();
    // Both characters lie beyond the basic plane, each taking four bytes here and two units in
    // Java.
    std::string const text = "smile \xF0\x9F\x98\x80 \xF0\x90\x8D\x88";
    MorvikPlatforms::setClipboardText(text);
    EXPECT_EQ(MorvikPlatforms::getClipboardText(), text);
}

TEST(JavaStringTest, NewStringWrapsTextAndKnowsWhatJavaGot) {
    JNIEnv* env = JNI::JniHelper::Instance().getJNIEnv();
    JNI::JavaString good(env, std::string("\xF0\x9F\x98\x80"));
    ASSERT_TRUE(good);
    // One character counts as 2 UTF-16 units in Java but as 4 UTF-8 bytes in length().
    EXPECT_EQ(env->GetStringLength(good.get()), 2);
    EXPECT_EQ(good.text(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(good.length(), 4u);

    JNI::JavaString bad(env, std::string("\xFF"));
    // FF never occurs in UTF-8, yet the wrapper holds a real, empty Java string, and text()
    // reports that string and not the input.
    ASSERT_TRUE(bad);
    EXPECT_EQ(env->GetStringLength(bad.get()), 0);
    EXPECT_EQ(bad.text(), "");

    EXPECT_EQ(JNI::JavaString::NewStringUTF(nullptr, "x"), nullptr);
}

} // namespace
