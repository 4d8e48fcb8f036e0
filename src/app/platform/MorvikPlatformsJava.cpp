// The Java bridge half of the platform class and its fixed answers.

#include "app/platform/MorvikPlatforms.h"

#include "app/jni/JavaObject.h"
#include "app/jni/JniHelper.h"
#include "platform/base/Language.h"

#include <limits>
#include <utility>

namespace {

char const kPlatformClass[] = "com.tavrinel.emberholtandroid.MorvikPlatforms";
char const kActivityClass[] = "com.tavrinel.emberholtandroid.MorvikActivity";

// One static Java method, called on this thread's environment; every local
// reference is gone when it returns.
template <typename R, typename... Args>
R callStatic(char const* className, char const* method, char const* signature, Args&&... args) {
    JNIEnv* env = JNI::JniHelper::Instance().getJNIEnv();
    JNI::JavaClass cls = JNI::JavaClass::GetClass(env, className);
    JNI::JavaStaticMethod staticMethod = cls.GetStaticMethod(method, signature);
    return staticMethod.Call<R>(std::forward<Args>(args)...);
}

char const kStringResult[] = "()Ljava/lang/String;";

} // namespace

// --- Java bridge -------------------------------------------------------------

bool MorvikPlatforms::isFirstEnterOnLine() {
    return callStatic<int>(kActivityClass, "isFirstEnterOnLine", "()I") == 1;
}

bool MorvikPlatforms::getIsWifiInternet() {
    return callStatic<bool>(kPlatformClass, "isWifiInternet", "()Z");
}

void MorvikPlatforms::enterOnline() {
    callStatic<void>(kPlatformClass, "enterOnline", "()V");
}

std::string MorvikPlatforms::getRawToken() {
    static std::string const token =
        callStatic<std::string>(kPlatformClass, "getRawToken", kStringResult);
    return token;
}

std::string MorvikPlatforms::getIdfv() {
    static std::string const idfv =
        callStatic<std::string>(kPlatformClass, "getAdvertisingId", kStringResult);
    return idfv;
}

std::string MorvikPlatforms::getBundleVersion() {
    static std::string const version =
        callStatic<std::string>(kActivityClass, "getVersion", kStringResult);
    return version;
}

std::string MorvikPlatforms::getDeviceInfo() {
    static std::string const info =
        callStatic<std::string>(kPlatformClass, "getDeviceInfo", kStringResult);
    return info;
}

void MorvikPlatforms::rateTheGame(std::string const& url) {
    callStatic<void>(kPlatformClass, "rateTheGame", "(Ljava/lang/String;)V", url);
}

int MorvikPlatforms::getVisibleWidth() {
    return callStatic<int>(kPlatformClass, "getVisibleWidth", "()I");
}

int MorvikPlatforms::getVisibleHeight() {
    return callStatic<int>(kPlatformClass, "getVisibleHeight", "()I");
}

void MorvikPlatforms::setAndroidInGameWebViewCookie(std::string const& domain,
                                                    std::string const& name,
                                                    std::string const& value) {
    callStatic<void>(kPlatformClass, "setAndroidInGameWebViewCookie",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", domain, name,
                     value);
}

std::string MorvikPlatforms::getClipboardText() {
    return callStatic<std::string>(kPlatformClass, "getClipboardText", kStringResult);
}

void MorvikPlatforms::setClipboardText(std::string const& text) {
    callStatic<void>(kPlatformClass, "setClipboardText", "(Ljava/lang/String;)V", text);
}

int MorvikPlatforms::getLaunchesCount() {
    return callStatic<int>(kPlatformClass, "getLaunchesCount", "()I");
}

void MorvikPlatforms::incLaunchesCount() {
    callStatic<void>(kPlatformClass, "incLaunchesCount", "()V");
}

// --- Platform answers without a Java method of the platform class ------------

std::string MorvikPlatforms::getMacAddress() {
    return "000000000000";
}

std::string MorvikPlatforms::getPreferredLanguage() {
    return engine::currentLanguage();
}

bool MorvikPlatforms::useTtfFonts() {
    return engine::isCurrentLanguage({"ko", "ja", "ch"});
}

std::string MorvikPlatforms::getPlatformName() {
    return "android";
}

bool MorvikPlatforms::addSkipBackupAttributeToItemAtURL(std::string const&) {
    return true;
}

std::size_t MorvikPlatforms::getApplicationResidentMemory() {
    return std::numeric_limits<std::size_t>::max();
}

void MorvikPlatforms::setHandCursor(int) {}

void MorvikPlatforms::exitFromGame() {
    callStatic<void>(kActivityClass, "terminateProcess", "()V");
}
