#include "gui/windows/chat/ChatScreenPort.h"

namespace {

std::weak_ptr<ChatScreenPort>& installed() {
    static std::weak_ptr<ChatScreenPort> screen;
    return screen;
}

} // namespace

std::shared_ptr<ChatScreenPort> ChatScreenPort::current() {
    return installed().lock();
}

void ChatScreenPort::install(std::weak_ptr<ChatScreenPort> screen) {
    installed() = std::move(screen);
}

std::shared_ptr<GUIChatPanel> ChatScreenPort::chatPanel() {
    auto const screen = current();
    return screen ? screen->getChatPanel() : nullptr;
}
