// A self-contained resolver of one static Java method: finds the class and the
// method for the calling thread, attaching the thread to the VM for its own
// lifetime when it was not attached. Kept for callers that want the raw JNI
// handles; lives on the thread that created it.
#pragma once

#include <jni.h>

#include <atomic>
#include <string>

class JavaCallHelper {
public:
    // Stored when the library is loaded.
    static void setJavaVM(JavaVM* vm);

    // On any failure the helper holds nothing and has detached again.
    JavaCallHelper(std::string const& className, char const* methodName, char const* signature);
    ~JavaCallHelper();

    JavaCallHelper(JavaCallHelper const&) = delete;
    JavaCallHelper& operator=(JavaCallHelper const&) = delete;

    explicit operator bool() const { return env_ != nullptr; }
    JNIEnv* env() const { return env_; }
    jclass getClass() const { return class_; }
    jmethodID method() const { return method_; }

private:
    void release();

    static std::atomic<JavaVM*> vm_;

    JavaVM* attachedTo_ = nullptr; // set when this helper attached the thread
    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};
