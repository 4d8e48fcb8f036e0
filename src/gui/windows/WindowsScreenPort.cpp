/*
 * Keeps the installed screen as a weak pointer and locks it on each request, so the port does not
 * extend the screen's life between calls.
 */
#include "gui/windows/WindowsScreenPort.h"

namespace {

std::weak_ptr<WindowsScreenPort>& installed() {
    static std::weak_ptr<WindowsScreenPort> screen;
    return screen;
}

} // namespace

std::shared_ptr<WindowsScreenPort> WindowsScreenPort::current() {
    return installed().lock();
}

void WindowsScreenPort::install(std::weak_ptr<WindowsScreenPort> screen) {
    installed() = std::move(screen);
}

std::shared_ptr<WindowsScreenPort> WindowsScreenPort::currentOrNone() {
    if (auto screen = current()) return screen;
    // A plain base object, shared by all calls, whose default methods do nothing.
    static auto const none = std::make_shared<WindowsScreenPort>();
    return none;
}

std::shared_ptr<GUIChatPanel> WindowsScreenPort::chatPanel() {
    auto const screen = current();
    return screen ? screen->getChatPanel() : nullptr;
}
