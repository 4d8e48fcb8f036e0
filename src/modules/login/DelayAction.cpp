#include "modules/login/DelayAction.h"

#include <utility>

namespace Modules::Login {
namespace Detail {
namespace {

struct Receiver {
    std::mutex mutex;
    LoadRequestCallBackFunction callback;
};

Receiver& receiver() {
    static Receiver r;
    return r;
}

LoadRequestCallBackFunction currentCallBack() {
    Receiver& r = receiver();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.callback;
}

} // namespace

void DelayActionHolder::addFunction(std::function<void()> const& function) {
    std::lock_guard<std::mutex> lock(mutex_);
    functions_.push_back(function);
}

void DelayActionHolder::applyFunctions() {
    std::vector<std::function<void()>> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        taken.swap(functions_);
    }
    for (auto& function : taken) function();
}

void DelayActionHolder::clearFunctions() {
    std::vector<std::function<void()>> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        taken.swap(functions_);
    }
}

DelayActionHolder& Default::getDelayActionHolder() {
    static DelayActionHolder holder;
    return holder;
}

void setLoadRequestCallBackFunction(LoadRequestCallBackFunction callback) {
    Receiver& r = receiver();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.callback = std::move(callback);
}

} // namespace Detail

void DelayAction::loginFramedoLoadRequestCallBackFunction(std::string const& url) {
    Detail::Default::getDelayActionHolder().addFunction([url] {
        // A copy: the callback may replace itself while it runs.
        Detail::LoadRequestCallBackFunction callback = Detail::currentCallBack();
        if (callback) callback(url);
    });
}

} // namespace Modules::Login
