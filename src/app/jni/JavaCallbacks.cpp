#include "app/jni/JavaCallbacks.h"

// The load-request entry belongs to the login module, which defines it
// (modules/login/LoadRequestEntry.cpp).

extern "C" {

JNIEXPORT void JNICALL
Java_com_tavrinel_emberholtandroid_MorvikGLSurfaceView_nativeOnKeyboardClosed(JNIEnv*, jobject) {}
}
