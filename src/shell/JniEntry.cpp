/*
 * Carries the Java side's calls into the engine and owns the application object. The load hook
 * stores the VM in both JNI helpers; native init then either launches the application or, when the
 * director already has a view, restores the GL state. Surface changes reach the application once
 * it exists.
 */
#include "shell/JniEntry.h"

#include "app/jni/JavaCallHelper.h"
#include "app/jni/JavaCallbacks.h"
#include "app/jni/JniHelper.h"
#include "shell/AppDelegate.h"
#include "app/thread/Dispatcher.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"

#include <memory>

namespace {

std::unique_ptr<AppDelegate>& application() {
    static std::unique_ptr<AppDelegate> delegate;
    return delegate;
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    if (vm == nullptr) return -1;
    JNI::JniHelper::Instance().setJavaVM(vm);
    JavaCallHelper::setJavaVM(vm);
    JNIEnv* env = nullptr;
    // Only tests that the version is supported; env is not used afterwards.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI::JniHelper::kJniVersion) != JNI_OK)
        return -1;
    return JNI::JniHelper::kJniVersion;
}

JNIEXPORT void JNICALL Java_com_tavrinel_emberholtandroid_MorvikRenderer_nativeInit(JNIEnv*,
                                                                                    jobject,
                                                                                    jint width,
                                                                                    jint height) {
    JNI::guardJavaCallback("nativeInit", [&] {
        // Runs at every init, also after a lost context, so the dispatcher's main thread is the
        // one calling now.
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::Director& director = engine::Director::shared();
        if (director.hasOpenGLView()) {
            director.restoreGLDefaults();
            if (application()) application()->applicationDidRecreateGLContext();
            return;
        }
        engine::GLView& view = engine::GLView::shared();
        // The frame size is set before the launch because MainLayer::init lays itself out from the
        // director's window size.
        view.setFrameSize(static_cast<float>(width), static_cast<float>(height));
        director.setOpenGLView(&view);
        application() = std::make_unique<AppDelegate>();
        application()->run();
    });
}

JNIEXPORT void JNICALL Java_com_tavrinel_emberholtandroid_MorvikRenderer_nativeOnSurfaceChanged(
    JNIEnv*, jobject, jint width, jint height) {
    JNI::guardJavaCallback("nativeOnSurfaceChanged", [&] {
        if (application()) application()->applicationDidChangeFrameSize(width, height);
    });
}
}
