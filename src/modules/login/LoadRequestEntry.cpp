// The web view's load-request report from the Java side (declared with the
// other Java callbacks in app/jni/JavaCallbacks.h): queued for the GL thread.
#include "app/jni/JavaCallbacks.h"
#include "app/jni/JavaObject.h"
#include "modules/login/DelayAction.h"

#include <string>

namespace {
char const kLoadRequestEntry[] =
    "Java_com_tavrinel_emberholtandroid_MorvikActivity_doLoadRequestCallBackFunction";
} // namespace

extern "C" {

JNIEXPORT void JNICALL
Java_com_tavrinel_emberholtandroid_MorvikActivity_doLoadRequestCallBackFunction(JNIEnv* env,
                                                                                jobject,
                                                                                jstring text) {
    JNI::guardJavaCallback(kLoadRequestEntry, [&] {
        JNI::JavaString string(env, text);
        std::string url = string.text();
        Modules::Login::DelayAction::loginFramedoLoadRequestCallBackFunction(url);
    });
}
}
