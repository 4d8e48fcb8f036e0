/*
 * Holds the one installed battle port beside a fallback object whose base-class answers mean out
 * of battle, and an event dispatcher that belongs to neither, so listeners stay connected across
 * installs.
 */
#include "gui/toolkit/ItemBattlePort.h"

namespace {

std::shared_ptr<ItemBattlePort>& installed() {
    static std::shared_ptr<ItemBattlePort> port;
    return port;
}

} // namespace

ItemBattlePort& ItemBattlePort::current() {
    static ItemBattlePort outOfBattle;
    auto const& port = installed();
    return port ? *port : outOfBattle;
}

void ItemBattlePort::install(std::shared_ptr<ItemBattlePort> port) {
    installed() = std::move(port);
}

EventDispatcher& ItemBattlePort::events() {
    // Never destroyed: windows may leave it while the process exits.
    static EventDispatcher* dispatcher = new EventDispatcher;
    return *dispatcher;
}
