// The process's Java VM and the JNI environment of the calling thread. The VM
// is stored once, when the library is loaded; every bridge call then asks for
// its own thread's environment. Any thread.
#pragma once

#include <jni.h>

#include <atomic>

namespace JNI {

class JniHelper {
public:
    // The JNI version the library is written against (1.6).
    static constexpr jint kJniVersion = JNI_VERSION_1_6;

    static JniHelper& Instance();

    void setJavaVM(JavaVM* vm);
    JavaVM* getJavaVM() const;

    // The calling thread's environment, or null without a VM or when the VM
    // refuses. A native thread not yet known to the VM is attached; it is
    // detached again when it ends. Threads attached by anyone else are left
    // as they are.
    JNIEnv* getJNIEnv();

private:
    JniHelper() = default;

    std::atomic<JavaVM*> vm_{nullptr};
};

} // namespace JNI
