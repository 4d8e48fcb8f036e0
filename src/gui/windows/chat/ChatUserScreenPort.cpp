/*
 * Holds the one installed port as a weak reference, so `current` gives null before installation
 * and after the port's owner has released it.
 */
#include "gui/windows/chat/ChatUserScreenPort.h"

namespace {

std::weak_ptr<ChatUserScreenPort>& installed() {
    static std::weak_ptr<ChatUserScreenPort> screen;
    return screen;
}

} // namespace

std::shared_ptr<ChatUserScreenPort> ChatUserScreenPort::current() {
    return installed().lock();
}

void ChatUserScreenPort::install(std::weak_ptr<ChatUserScreenPort> screen) {
    installed() = std::move(screen);
}
