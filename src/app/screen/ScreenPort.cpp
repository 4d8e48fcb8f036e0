#include "app/screen/ScreenPort.h"

#include <utility>

namespace {

std::weak_ptr<ScreenPort>& installed() {
    static std::weak_ptr<ScreenPort> screen;
    return screen;
}

} // namespace

std::shared_ptr<ScreenPort> ScreenPort::current() {
    return installed().lock();
}

void ScreenPort::install(std::weak_ptr<ScreenPort> screen) {
    installed() = std::move(screen);
}
