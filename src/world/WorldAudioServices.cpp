#include "world/WorldAudioServices.h"

#include "resources/io/ResourceManager.h"
#include "world/World.h"

namespace Detail {

std::string WorldAudioServices::getLocalPathToFileInCache(std::string const& url) {
    return ResourceManager::sharedInstance().getLocalPathToFileInCache(url);
}

void WorldAudioServices::readFile(std::string const& url) {
    // Presence and path only (Evt 294): the sound engine reads the file itself.
    ResourceManager::sharedInstance().readFile(url, ResourcesNeedData(ResourcesNeedData::No{}));
}

std::optional<std::string> WorldAudioServices::getFightSoundFile(std::string const& title) {
    return World::sharedInstance().getFightSoundFileByTitle(title);
}

} // namespace Detail
