// World's setter of the "introVideos" table: the table is kept, and the
// names of its videos go to the device for the next start, which plays one
// of them before the login (ResourceManager::getSavedIntroVideoPaths reads
// them back). GL thread.
#include "world/World.h"

#include "amf/Amf.h"
#include "app/diagnostics/DiagnosticEvent.h"
#include "app/diagnostics/EventRegistry.h"
#include "app/files/FileUtils.h"
#include "resources/io/ResourceManager.h"
#include "world/WorldTemplateStore.h"

#include <utility>

void World::setIntroVideos(AmfLongMap<IntroVideo>&& table) {
    using std::swap;
    swap(templates_().IntroVideos_, table);
    // One AMF array of the "video" names in id order. The file is written
    // beside and renamed over the old one (core::Amf::save), so a failed
    // write leaves the previous list whole.
    core::Amf names;
    names.array();
    for (auto const& [id, video] : getIntroVideos()) names.add(core::Amf(video.get<"video">()));
    std::string const path = Detail::getIntroVideosAmfPath();
    std::string const folder = Utils::getFolderName(path);
    bool const saved = (folder.empty() || mkpath(folder.c_str(), 0755) == 0) && names.save(path);
    if (!saved)
        Morvik::diagnostics::EventRegistry::getInstance().writeEvent(
            Morvik::diagnostics::Event("the intro video list could not be written to " + path,
                                       Morvik::diagnostics::Event::error, "templates", "World"));
}
