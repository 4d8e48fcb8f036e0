// The two entry points through which the Java side starts the library: the
// VM's load hook (on the thread that loads the library) and the renderer's
// native init (on the GL thread, each time the GL surface is created). No C++
// exception crosses back into Java.
#pragma once

#include <jni.h>

extern "C" {

// Keeps the VM for every later JNI call; JNI 1.6, or -1 when the VM cannot
// give a 1.6 environment (it then refuses the library).
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// The GL surface was created, `width` x `height` pixels. The first call makes
// the calling thread the main thread and launches the application; a later
// one (the GL context was lost and re-created) only restores the GL state and
// lets the world rebuild what lived in the old context.
JNIEXPORT void JNICALL Java_com_tavrinel_emberholtandroid_MorvikRenderer_nativeInit(
    JNIEnv* env, jobject renderer, jint width, jint height);

// The GL surface took a new size (the device turned, a window was resized):
// the frame size and the layout of the root scene and the main GUI follow.
// Nothing before the application launched or for an unchanged size.
JNIEXPORT void JNICALL Java_com_tavrinel_emberholtandroid_MorvikRenderer_nativeOnSurfaceChanged(
    JNIEnv* env, jobject renderer, jint width, jint height);
}
