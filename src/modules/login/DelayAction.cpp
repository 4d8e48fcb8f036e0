#include "modules/login/DelayAction.h"

#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIWebWindow.h"
#include "modules/login/LoginFrame.h"
#include "world/World.h"

#include <utility>

namespace Modules::Login {
namespace Detail {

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

} // namespace Detail

void DelayAction::loginFramedoLoadRequestCallBackFunction(std::string const& url) {
    Detail::Default::getDelayActionHolder().addFunction([url] {
        std::shared_ptr<MainGUI> gui = World::sharedInstance().gui();
        if (!gui) return;
        auto frame = std::dynamic_pointer_cast<Frame>(gui->getLoginFrameIntrusivePtr());
        if (!frame || !frame->getWebWindow()) return;
        // A copy: the callback may replace itself while it runs.
        auto callback = frame->getWebWindow()->getLoadRequestCallBackFunction();
        if (callback) callback(url);
    });
}

} // namespace Modules::Login
