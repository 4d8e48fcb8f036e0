// The installed watcher of expiring items. GL thread.
#include "user/ExpirableItemsPort.h"

#include <utility>

namespace {

std::shared_ptr<ExpirableItemsPort>& installed() {
    static std::shared_ptr<ExpirableItemsPort> port;
    return port;
}

} // namespace

std::shared_ptr<ExpirableItemsPort> ExpirableItemsPort::current() {
    return installed();
}

void ExpirableItemsPort::install(std::shared_ptr<ExpirableItemsPort> port) {
    installed() = std::move(port);
}
