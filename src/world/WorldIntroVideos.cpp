// World's setter of the "introVideos" table: the table is kept, and the
// names of its videos go to the device for the next start, which plays one
// of them before the login (ResourceManager::getSavedIntroVideoPaths reads
// them back). The setter runs on the GL thread; the file is written on the
// background worker.
#include "world/World.h"

#include "amf/Amf.h"
#include "app/diagnostics/DiagnosticEvent.h"
#include "app/diagnostics/EventRegistry.h"
#include "app/files/FileUtils.h"
#include "app/thread/BackgroundTasks.h"
#include "platform/base/FileUtils.h"
#include "resources/io/ResourceManager.h"
#include "world/WorldTemplateStore.h"

#include <memory>
#include <utility>

namespace {

// Writes the list to its full path. The file is written beside and renamed
// over the old one (core::Amf::save), so a failed write leaves the previous
// list whole; the failure is logged.
bool saveList(core::Amf const& names, std::string const& path) {
    std::string const folder = Utils::getFolderName(path);
    return (folder.empty() || mkpath(folder.c_str(), 0755) == 0) && names.save(path);
}

void logFailure(std::string const& path) {
    Morvik::diagnostics::EventRegistry::getInstance().writeEvent(
        Morvik::diagnostics::Event("the intro video list could not be written to " + path,
                                   Morvik::diagnostics::Event::error, "templates", "World"));
}

// The write synced to disk can take a frame or several: it runs on the
// worker, in the order the tables arrived.
class SaveListTask : public BackgroundTasks::RunnableTask {
public:
    SaveListTask(core::Amf names, std::string path)
        : names_(std::move(names)), path_(std::move(path)) {}
    void run() override { saved_ = saveList(names_, path_); }
    void onTaskDone() override {
        if (!saved_) logFailure(path_);
    }

private:
    core::Amf names_;
    std::string path_;
    bool saved_ = false;
};

} // namespace

void World::setIntroVideos(AmfLongMap<IntroVideo>&& table) {
    using std::swap;
    swap(templates_().IntroVideos_, table);
    // One AMF array of the "video" names in id order, to the full path as
    // the writable folder is now.
    core::Amf names;
    names.array();
    for (auto const& [id, video] : getIntroVideos()) names.add(core::Amf(video.get<"video">()));
    std::string const path =
        engine::FileUtils::shared().fullPathForFilename(Detail::getIntroVideosAmfPath());
    if (auto tasks = BackgroundTasks::sharedInstance())
        tasks->addTask(std::make_shared<SaveListTask>(std::move(names), path));
    else if (!saveList(names, path))
        logFailure(path);
}
