#include "app/jni/JavaCallHelper.h"

#include "app/jni/JniHelper.h"

#include <algorithm>
#include <utility>

std::atomic<JavaVM*> JavaCallHelper::vm_{nullptr};

void JavaCallHelper::setJavaVM(JavaVM* vm) {
    vm_.store(vm);
}

JavaCallHelper::JavaCallHelper(std::string const& className, char const* methodName,
                               char const* signature) {
    JavaVM* vm = vm_.load();
    if (vm == nullptr) return;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env_), JNI::JniHelper::kJniVersion);
    if (status == JNI_EDETACHED) {
        JavaVMAttachArgs args{JNI::JniHelper::kJniVersion, const_cast<char*>(""), nullptr};
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env_), &args) == JNI_OK)
            attachedTo_ = vm;
        else
            env_ = nullptr;
    } else if (status != JNI_OK) {
        env_ = nullptr;
    }
    if (env_ == nullptr) return;

    std::string path = className;
    std::replace(path.begin(), path.end(), '.', '/');
    class_ = env_->FindClass(path.c_str());
    if (env_->ExceptionCheck()) {
        env_->ExceptionClear();
        class_ = nullptr;
    }
    if (class_ != nullptr) {
        method_ = env_->GetStaticMethodID(class_, methodName, signature);
        if (env_->ExceptionCheck()) {
            env_->ExceptionClear();
            method_ = nullptr;
        }
    }
    if (method_ == nullptr) release();
}

JavaCallHelper::~JavaCallHelper() {
    release();
}

void JavaCallHelper::release() {
    if (env_ != nullptr && class_ != nullptr) env_->DeleteLocalRef(class_);
    class_ = nullptr;
    method_ = nullptr;
    env_ = nullptr;
    if (attachedTo_ != nullptr) std::exchange(attachedTo_, nullptr)->DetachCurrentThread();
}
