// ItemInfoPort. GL thread only.
#include "gui/toolkit/ItemInfoPort.h"

namespace {

// Held weakly: the installer keeps ownership, and once it is destroyed current() returns null
// without an uninstall step.
std::weak_ptr<ItemInfoPort>& installedPort() {
    static std::weak_ptr<ItemInfoPort> port;
    return port;
}

} // namespace

std::shared_ptr<ItemInfoPort> ItemInfoPort::current() {
    return installedPort().lock();
}

void ItemInfoPort::install(std::weak_ptr<ItemInfoPort> port) {
    installedPort() = std::move(port);
}
