#include "app/jni/JniHelper.h"

namespace JNI {
namespace {

// Detaches, at thread exit, a thread this helper attached: the VM keeps a
// Java thread object and its local references for every attached thread until
// it is detached, and a native worker that comes and goes would leak them.
struct AttachedThread {
    JavaVM* vm = nullptr;

    ~AttachedThread() {
        if (vm == nullptr) return;
        JNIEnv* env = nullptr;
        if (vm->GetEnv(reinterpret_cast<void**>(&env), JniHelper::kJniVersion) == JNI_OK)
            vm->DetachCurrentThread();
    }
};

thread_local AttachedThread attachedThread;

} // namespace

JniHelper& JniHelper::Instance() {
    static JniHelper instance;
    return instance;
}

void JniHelper::setJavaVM(JavaVM* vm) {
    vm_.store(vm);
}

JavaVM* JniHelper::getJavaVM() const {
    return vm_.load();
}

JNIEnv* JniHelper::getJNIEnv() {
    JavaVM* vm = vm_.load();
    if (vm == nullptr) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) return nullptr;

    JavaVMAttachArgs args{kJniVersion, const_cast<char*>(""), nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    attachedThread.vm = vm;
    return env;
}

} // namespace JNI
