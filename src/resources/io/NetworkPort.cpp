#include "network/ResourcesPort.h"

#include "resources/io/ResourceManager.h"
#include "resources/io/URI.h"

namespace Morvik::Network::Detail {

std::string versionOfAddress(std::string const& address) {
    return URI(address).version;
}

void readCrossShard(std::string const& address) {
    ResourceManager::sharedInstance().readCrossShard(address);
}

void resetResources() {
    if (ResourceManager* manager = ResourceManager::getInstanceIfCreated()) manager->reset();
}

} // namespace Morvik::Network::Detail
