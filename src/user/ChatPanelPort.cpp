// The installed chat panel and the toolkit's named colours. GL thread.
#include "user/ChatPanelPort.h"

#include <utility>

namespace {

// A weak pointer, so being installed does not keep the panel alive; once its owner lets go,
// current returns null.
std::weak_ptr<ChatPanelPort>& installed() {
    static std::weak_ptr<ChatPanelPort> panel;
    return panel;
}

ChatPanelPort::NamedColor& namedColors() {
    static ChatPanelPort::NamedColor lookup;
    return lookup;
}

} // namespace

std::shared_ptr<ChatPanelPort> ChatPanelPort::current() {
    return installed().lock();
}

std::shared_ptr<ChatUsersListPort> ChatPanelPort::usersList(int tab) {
    // The local shared pointer holds the panel for the length of the call.
    auto panel = current();
    return panel ? panel->getTabsView(tab) : nullptr;
}

void ChatPanelPort::install(std::weak_ptr<ChatPanelPort> panel) {
    installed() = std::move(panel);
}

void ChatPanelPort::setNamedColor(NamedColor lookup) {
    namedColors() = std::move(lookup);
}

engine::Color3B ChatPanelPort::namedColor(std::string const& name) {
    auto const& lookup = namedColors();
    // White when no lookup is installed.
    return lookup ? lookup(name) : engine::Color3B{255, 255, 255};
}

void ChatPanelPort::onFriendRemoved(std::string const& nick) {
    // Only the list of tab 1 is told, and nothing happens when that tab has none.
    if (auto list = getTabsView(1)) list->onFriendRemoved(nick);
}
