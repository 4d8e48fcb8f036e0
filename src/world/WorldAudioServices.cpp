#include "world/WorldAudioServices.h"

#include "resources/io/ResourceManager.h"

namespace Detail {

std::string WorldAudioServices::getLocalPathToFileInCache(std::string const& url) {
    return ResourceManager::sharedInstance().getLocalPathToFileInCache(url);
}

void WorldAudioServices::readFile(std::string const& url) {
    ResourceManager::sharedInstance().readFile(url, ResourcesNeedData(ResourcesNeedData::No{}));
}

std::optional<std::string> WorldAudioServices::getFightSoundFile(std::string const&) {
    // The "fightSoundsMobile" table answers here once its key is loaded.
    return std::nullopt;
}

} // namespace Detail
