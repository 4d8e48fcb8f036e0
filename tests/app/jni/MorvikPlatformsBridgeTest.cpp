/*
 * Runs MorvikPlatforms operations against a scripted Java VM. A test sets the answers with
 * testjvm, calls the operation, then compares the result, the number of Java calls or the last
 * arguments. Tests that count calls begin with testjvm::reset(), because the totals are compared
 * exactly. The last test uses no scripted answers: it switches the engine's current language,
 * which is shared state and has to be put back.
 */
#include "JavaVmEnvironment.h"

#include "app/platform/MorvikPlatforms.h"
#include "platform/base/Language.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

TEST(MorvikPlatformsBridgeTest, ValuesComeFromTheirJavaMethods) {
    testjvm::reset();
    testjvm::answerBool("isWifiInternet", true);
    testjvm::answerInt("getVisibleWidth", 2272);
    testjvm::answerInt("getVisibleHeight", 1408);
    testjvm::answerInt("isFirstEnterOnLine", 1);

    EXPECT_TRUE(MorvikPlatforms::getIsWifiInternet());
    EXPECT_EQ(MorvikPlatforms::getVisibleWidth(), 2272);
    EXPECT_EQ(MorvikPlatforms::getVisibleHeight(), 1408);
    EXPECT_TRUE(MorvikPlatforms::isFirstEnterOnLine());
    // Only exactly 1 means the first entry.
    testjvm::answerInt("isFirstEnterOnLine", 2);
    EXPECT_FALSE(MorvikPlatforms::isFirstEnterOnLine());
    // Two reads gave two Java calls, so this answer is asked for anew each time, unlike the
    // asked-once values below.
    EXPECT_EQ(testjvm::calls("isFirstEnterOnLine"), 2);
}

TEST(MorvikPlatformsBridgeTest, CommandsReachJavaWithTheirArguments) {
    testjvm::reset();
    MorvikPlatforms::enterOnline();
    MorvikPlatforms::rateTheGame("https://store.test/app?id=1");
    MorvikPlatforms::setAndroidInGameWebViewCookie("game.test", "session", "a=b; c");
    MorvikPlatforms::incLaunchesCount();
    MorvikPlatforms::incLaunchesCount();
    MorvikPlatforms::exitFromGame();

    EXPECT_EQ(testjvm::calls("enterOnline"), 1);
    // Arguments are compared as UTF-16 text, the form in which Java holds its strings.
    EXPECT_EQ(testjvm::lastArg("rateTheGame", 0), u"https://store.test/app?id=1");
    EXPECT_EQ(testjvm::lastArg("setAndroidInGameWebViewCookie", 0), u"game.test");
    EXPECT_EQ(testjvm::lastArg("setAndroidInGameWebViewCookie", 1), u"session");
    // The semicolon and the blank inside the value must arrive as they are; the bridge may not
    // split or trim a cookie.
    EXPECT_EQ(testjvm::lastArg("setAndroidInGameWebViewCookie", 2), u"a=b; c");
    EXPECT_EQ(MorvikPlatforms::getLaunchesCount(), 2);
    // The process is ended by the engine's Java side, never from here.
    EXPECT_EQ(testjvm::calls("terminateProcess"), 1);
}

// Pairs a Java method with the operation that should ask it. The two names can differ: getIdfv is
// answered by getAdvertisingId.
struct AskedOnceCase {
    char const* javaMethod;
    std::function<std::string()> operation;
};

TEST(MorvikPlatformsBridgeTest, AskedOnceValuesCallJavaOnlyOnce) {
    AskedOnceCase const cases[] = {
        {"getRawToken", MorvikPlatforms::getRawToken},
        {"getAdvertisingId", MorvikPlatforms::getIdfv},
        {"getVersion", MorvikPlatforms::getBundleVersion},
        {"getDeviceInfo", MorvikPlatforms::getDeviceInfo},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.javaMethod);
        testjvm::reset();
        testjvm::answerText(c.javaMethod, u"first");
        EXPECT_EQ(c.operation(), "first");
        // Changing the Java answer between the two reads exposes a repeated question: the second
        // read would then give "second" and the count would be 2.
        testjvm::answerText(c.javaMethod, u"second");
        EXPECT_EQ(c.operation(), "first");
        EXPECT_EQ(testjvm::calls(c.javaMethod), 1);
    }
}

TEST(MorvikPlatformsBridgeTest, FixedAnswers) {
    EXPECT_EQ(MorvikPlatforms::getMacAddress(), "000000000000");
    EXPECT_EQ(MorvikPlatforms::getPlatformName(), "android");
    EXPECT_TRUE(MorvikPlatforms::addSkipBackupAttributeToItemAtURL("/data/cache"));
    EXPECT_EQ(MorvikPlatforms::getApplicationResidentMemory(),
              std::numeric_limits<std::size_t>::max());
    // There is no result to compare; the test only requires that the call returns.
    MorvikPlatforms::setHandCursor(3);
}

TEST(MorvikPlatformsBridgeTest, TrueTypeFontsForExactlyKoJaCh) {
    struct Case {
        char const* language;
        bool ttf;
    } const cases[] = {
        {"ja", true},
        {"ko", true},
        {"ch", true},
        {"kor", false},
        {"", false},
        {"en", false},
        {"JA", false},
        {"j", false},
        // A longer code, then a short one again after it.
        {"ja_JP", false},
        {"ko", true},
        {"japanese", false},
        {"ja", true},
    };
    // The checks below are EXPECT, not ASSERT, so a failing case still reaches the line that
    // restores this language for later tests.
    std::string const saved = engine::currentLanguage();
    for (auto const& c : cases) {
        SCOPED_TRACE(c.language);
        engine::setCurrentLanguage(c.language);
        EXPECT_EQ(MorvikPlatforms::getPreferredLanguage(), c.language);
        EXPECT_EQ(MorvikPlatforms::useTtfFonts(), c.ttf);
        // The current code stands second in the list, so a match must not depend on the first
        // entry.
        EXPECT_TRUE(engine::isCurrentLanguage({"xx", c.language}));
        // One character more must not match: with "ja" current, "jax" is refused, and with an
        // empty language, "x" is refused.
        std::string const longer = std::string(c.language) + "x";
        EXPECT_FALSE(engine::isCurrentLanguage({longer, "xx"}));
    }
    engine::setCurrentLanguage(saved);
}

} // namespace
