// The calls the application's Java side makes into the library besides the
// start-up entry points: the web view's load-request report for the login
// module (on a Java thread) and the GL surface view's keyboard-closed report.
// No C++ exception crosses back into Java.
#pragma once

#include <jni.h>

#include <exception>
#include <typeinfo>

#include "platform/base/AndroidLog.h"

namespace JNI {

// Runs `body` for the Java entry `entry`; an exception is written to the error
// log under "Morvik" and swallowed.
template <typename Body> void guardJavaCallback(char const* entry, Body&& body) {
    try {
        body();
    } catch (std::exception const& exception) {
        android::logPrint(android::LogError, "Morvik",
                          "%s exception.what() = %s, typeid(exception).name() = %s", entry,
                          exception.what(), typeid(exception).name());
    } catch (...) {
        android::logPrint(android::LogError, "Morvik", "%s unknown exception", entry);
    }
}

} // namespace JNI

extern "C" {

// Hands `text` (null gives "") to the login module, queued for the GL thread.
// Defined by the login module (modules/login/LoadRequestEntry.cpp).
JNIEXPORT void JNICALL
Java_com_tavrinel_emberholtandroid_MorvikActivity_doLoadRequestCallBackFunction(JNIEnv* env,
                                                                                jobject activity,
                                                                                jstring text);

// The soft keyboard was closed; the library has nothing to do then.
JNIEXPORT void JNICALL
Java_com_tavrinel_emberholtandroid_MorvikGLSurfaceView_nativeOnKeyboardClosed(JNIEnv* env,
                                                                              jobject view);
}
