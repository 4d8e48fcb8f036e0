/*
 * Builds file names from the configuration, keeps an entry with a parse and an apply step for a
 * file still wanted, and carries it from request to applied table. Bytes go from the result
 * handler to a parse queue; the parsed value is posted back to the GL thread and re-enters as an
 * ordinary resource event, whose handler applies it and drops the entry. An entry outlives a
 * failure, so a retry just lists what remains. Replaced tables gather in a list that is handed
 * over for freeing when a round ends or stalls. The version functions at the end decide whether
 * the game may start.
 */
#include "world/AmfLoader.h"

#include "amf/Amf.h"
#include "amf/AmfConvert.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/diagnostics/DiagnosticEvent.h"
#include "app/diagnostics/EventRegistry.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "app/thread/BackgroundTasks.h"
#include "app/thread/Dispatcher.h"
#include "network/core/NetworkErrors.h"
#include "network/game/MorvikServer.h"
#include "network/shards/Shards.h"
#include "resources/io/ResourceManager.h"
#include "templates/TemplateDecode.h"
#include "templates/TemplateRecords.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

// Raised when a file of the load fails; the login screen offers the retry.

void logFailure(std::string const& message) {
    Morvik::diagnostics::EventRegistry::getInstance().writeEvent(Morvik::diagnostics::Event(
        message, Morvik::diagnostics::Event::error, "templates", "AmfLoader"));
}

// Holds a replaced table until the worker frees it.
class ReleaseTask : public BackgroundTasks::RunnableTask {
public:
    explicit ReleaseTask(std::shared_ptr<void> table) : table_(std::move(table)) {}
    // The reset must happen here: left to the destructor, the table would be freed on whichever
    // thread drops the task last.
    void run() override { table_.reset(); }
    void onTaskDone() override {}

private:
    std::shared_ptr<void> table_;
};

} // namespace

void Detail::releaseOnWorker(std::shared_ptr<void> table) {
    if (!table) return;
    // With no task runner the parameter still owns the table, which is then freed on the calling
    // thread when this function returns.
    if (auto tasks = BackgroundTasks::sharedInstance())
        tasks->addTask(std::make_shared<ReleaseTask>(std::move(table)));
}

bool Detail::isStorePageAddress(std::string const& url) {
    static std::string const store = "market://";
    static std::string const https = "https://";
    // The bare scheme, 9 characters with nothing after it, is refused. Both prefix tests are
    // case-sensitive.
    if (url.rfind(store, 0) == 0) return url.size() > store.size();
    if (url.rfind(https, 0) != 0) return false;
    // The host runs to the first slash, question mark or hash, or to the end of the text. A port
    // or a user name before the host stays in the piece that is checked.
    std::size_t const end = url.find_first_of("/?#", https.size());
    std::string const host =
        url.substr(https.size(), end == std::string::npos ? std::string::npos : end - https.size());
    return !host.empty() && Morvik::Shard::isGameHost(host);
}

std::string Detail::getSwfFilePathFromConfig(std::string const& path) {
    using Morvik::MakeAmf::Detail::findKey;
    core::Amf const* node = findKey(World::sharedInstance().getConfig(), "swf");
    std::size_t start = 0;
    // Walks one configuration level per path segment. For "a/b.swf" (7 characters) it looks up
    // "a", then "b.swf", and start becomes 8, past the size, which ends the loop. A missing
    // segment makes the node null and stops the walk, leaving mtime at 0.
    while (node != nullptr && start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        node = findKey(*node, path.substr(start, end - start));
        start = end + 1;
    }
    int mtime = 0;
    if (node != nullptr)
        if (core::Amf const* value = findKey(*node, "mtime")) mtime = static_cast<int>(*value);
    SessionDescriptor const* session = MorvikServer::shared()->getSession();
    // Without a session the prefix is empty and the result begins with the path itself.
    std::string const swfPath = session ? session->get<SessionDescriptor::SwfPath>() : "";
    return swfPath + path + "?ux=" + std::to_string(mtime);
}

// ---- AmfLoaderBase ----

AmfLoaderBase::AmfLoaderBase(std::string loadText) : LoadItemInterface(std::move(loadText), false) {
    pending_.max_load_factor(1.0f);
}

AmfLoaderBase::~AmfLoaderBase() {
    releaseRetired_();
}

void AmfLoaderBase::retire_(std::shared_ptr<void> table) {
    if (table) retired_.push_back(std::move(table));
}

// The pointer leads into the map's own entry. It survives later registrations, since a rehash does
// not move elements, but dangles once the entry is erased.
ResourcesNeedData const* AmfLoaderBase::needDataOf_(std::string const& fileName) const {
    auto const entry = pending_.find(fileName);
    return entry == pending_.end() ? nullptr : &entry->second.needData;
}

void AmfLoaderBase::releaseRetired_() {
    // Each pointer is moved out, so the clear below drops only empty ones and frees no table on
    // this thread.
    for (auto& table : retired_) Detail::releaseOnWorker(std::move(table));
    retired_.clear();
}

// With the folder "amf/", key "items" and mtime 7 the result is "amf/items.amf?ux=7". Forced
// without an entry it is "amf/items.amf?ux=0".
boost::optional<std::string> AmfLoaderBase::getAmfFileName(std::string const& key, bool force) {
    using Morvik::MakeAmf::Detail::findKey;
    using Morvik::MakeAmf::Detail::findPresent;
    core::Amf const& config = World::sharedInstance().getConfig();
    std::string folder;
    if (core::Amf const* settings = findKey(config, "settings"))
        if (core::Amf const* path = findKey(*settings, "pathAmfObjects"))
            folder = static_cast<std::string>(*path);
    core::Amf const* templates = findKey(config, "templates");
    core::Amf const* entry = templates ? findPresent(*templates, key) : nullptr;
    if (entry == nullptr && !force) return boost::none;
    int mtime = 0;
    if (entry != nullptr)
        if (core::Amf const* value = findKey(*entry, "mtime")) mtime = static_cast<int>(*value);
    if (mtime == 0 && !force) return boost::none;
    return folder + key + ".amf?ux=" + std::to_string(mtime);
}

void AmfLoaderBase::addAmfFromFileName(boost::optional<std::string> const& fileName,
                                       ResourcesNeedData::Amf parse,
                                       decltype(LoadInfo::onLoad) onLoad) {
    if (!fileName) return;
    // The entry is built before the name is looked up, so the parse and apply steps are used up
    // even when the name is already taken.
    pending_.try_emplace(*fileName,
                         LoadInfo{ResourcesNeedData(std::move(parse)), std::move(onLoad)});
}

void AmfLoaderBase::initLoad() {
    listPending_();
}

void AmfLoaderBase::listPending_() {
    // Clearing first lets a retry call this again without listing a file twice. The order is the
    // hash map's, not that of registration, and the total is computed once after the loop because
    // the additions skip it.
    clearFileInfos_();
    for (auto const& [fileName, info] : pending_)
        addFileInfoWithoutUpdateTotal(LoadFileInfo(fileName, info.needData), false);
    updateTotalValues();
}

void AmfLoaderBase::onFileReceived(std::string const& fileName, FileData const& data,
                                   std::optional<std::uint64_t> size) {
    // Stays empty when the result holds neither kind of value; the apply step of a template then
    // finds no table in it and answers false.
    boost::any value;
    if (auto const* any = std::get_if<boost::any>(&data))
        value = *any;
    else if (auto const* bytes = std::get_if<std::shared_ptr<engine::Data>>(&data))
        value = *bytes;
    // The iterator is used again after the apply step has run, so an apply step must not register
    // or remove files: a rehash would invalidate it.
    auto entry = pending_.find(fileName);
    if (entry != pending_.end()) {
        if (!entry->second.onLoad(value, fileName)) {
            // Not the parsed table: the parse failed on its worker. The old
            // table stays and the file can be asked for again.
            if (inFileNames(fileName)) dropFailed_(fileName, "it could not be parsed");
            if (getIsAllFilesReceived()) releaseRetired_();
            return;
        }
        pending_.erase(entry);
    }
    LoadItemInterface::onFileReceived(fileName, data, size);
    if (getIsAllFilesReceived()) releaseRetired_();
}

void AmfLoaderBase::onFileError(std::error_condition const& condition, std::string const& fileName,
                                bool isSkipOnDebug, std::optional<LoadFileInfo> const& fileInfo) {
    // A skipped failure can be the one that completes the round, so this path also checks whether
    // the retired tables can go. The list check keeps a file that has already left the list from
    // being counted as failed again.
    if (isSkipOnDebug) {
        if (inFileNames(fileName))
            dropFailed_(fileName, condition ? condition.message() : "it failed");
        if (getIsAllFilesReceived()) releaseRetired_();
        return;
    }
    logFailure("template file " + fileName + " failed to load: " + condition.message());
    LoadItemInterface::onFileError(condition, fileName, false, fileInfo);
    // The load waits on a retry: what was retired so far is freed now.
    releaseRetired_();
}

void AmfLoaderBase::dropFailed_(std::string const& fileName, std::string const& why) {
    // The registration map is left alone here, which is what lets a later retry find the file.
    countFailed_(fileName);
    failedFiles_.push_back(fileName);
    logFailure("template file " + fileName + " left out, its table unchanged: " + why);
}

bool AmfLoaderBase::tryReinitErrorFiles() {
    if (pending_.empty()) return false;
    // The failure flag, counters and failed names belong to the previous round and are cleared
    // before the new list is built. Applied files have left the map, so only those that failed or
    // never arrived are asked for again.
    resetIsFailScheduled();
    resetCounter();
    failedFiles_.clear();
    listPending_();
    return true;
}

std::vector<std::string> AmfLoaderBase::getPendingFileNames() const {
    std::vector<std::string> names;
    for (auto const& [name, info] : pending_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// ---- AmfLoader ----

AmfLoader::AmfLoader()
    : AmfLoaderBase(Morvik::translate("Мир обновляется")),
      self_(std::make_shared<AmfLoader*>(this)) {}

// Once the workers are joined and self_ is gone, a result already posted to the dispatcher but not
// yet run finds its weak pointer expired and is dropped without touching the loader.
AmfLoader::~AmfLoader() = default;

void AmfLoader::onFileReceived(std::string const& fileName, FileData const& data,
                               std::optional<std::uint64_t> size) {
    auto const* any = std::get_if<boost::any>(&data);
    // The pointer form of the cast gives null for another type instead of throwing, so a finished
    // table, raw bytes or an empty value falls through to the base class.
    auto const* deferred =
        any ? boost::any_cast<std::shared_ptr<Detail::DeferredTemplateParse>>(any) : nullptr;
    if (deferred == nullptr || !*deferred) {
        AmfLoaderBase::onFileReceived(fileName, data, size);
        return;
    }
    // Counted once its table is back. A file asked for again while its
    // first copy is still parsing waits for that one.
    if (needDataOf_(fileName) == nullptr || !parsing_.insert(fileName).second) return;
    // Here, on the GL thread, before a worker can be the first to ask: the
    // dispatcher's main thread is the one that asked first.
    auto& dispatcher = Morvik::Thread::Dispatcher::getInstance();
    std::shared_ptr<Detail::DeferredTemplateParse> job = *deferred;
    // Read before the call below: the job is moved into the lambda there, and the order in which
    // arguments are evaluated is not fixed. The size is what ranks the file in the queue.
    std::size_t const bytes = job->bytes.size();
    std::weak_ptr<AmfLoader*> weak = self_;
    workers_.push(bytes, [job = std::move(job), weak, fileName, &dispatcher]() mutable {
        boost::any table = job->run();
        // Copied out while the job still exists, since the posted task needs it after the job is
        // released.
        bool const whole = job->whole;
        job.reset(); // the bytes go with the parse, on the worker
        dispatcher.postTask([weak, fileName, table = std::move(table), whole]() mutable {
            if (auto self = weak.lock()) (*self)->parsed_(fileName, std::move(table), whole);
        });
    });
}

void AmfLoader::parsed_(std::string const& fileName, boost::any table, bool whole) {
    // Must come before the file is asked for again below: while the name is still in the set, the
    // new copy's bytes would be turned away as a duplicate.
    parsing_.erase(fileName);
    ResourcesNeedData const* needData = needDataOf_(fileName);
    // The file was applied or forgotten while this copy was parsing, so its result is dropped.
    if (needData == nullptr) return;
    auto const model = Model::sharedInstance();
    if (!table.empty()) {
        // The event brings the table back to onFileReceived, this time as a parsed value, so it
        // takes the base class path that applies and counts it.
        model->scheduleEvent(EvtResourceAmf,
                             {{"url", fileName}, {"success", true}, {"amfData", std::move(table)}});
        return;
    }
    URI const uri(fileName);
    if (whole && !uri.isLocal()) {
        // A cached copy that does not parse: forgotten, and the file asked
        // for again (from the server).
        ResourceManager& manager = ResourceManager::sharedInstance();
        // Removed before the read, which could otherwise be served the same unparsable copy again.
        manager.removeFileFromFileCache(uri);
        manager.readFile(fileName, *needData);
        return;
    }
    // A download's bytes fail with no condition, a local file's as unread.
    std::error_condition const condition =
        whole ? Morvik::Network::Error::make_error_condition(Morvik::Network::Error::ReadFileError)
              : std::error_condition();
    model->scheduleEvent(EvtResourceAmf,
                         {{"url", fileName}, {"success", false}, {"error_condition", condition}});
}

void AmfLoader::initLoad() {
    // Registration comes first: both the pending check and the base class listing below work from
    // the entries these calls add.
    addKeys1_();
    addKeys2_();
    addKeys3_();
    // With nothing to load the controller passes over the item and
    // finishLoad never runs: a delay set here would hold the game forever.
    if (hasPending()) World::sharedInstance().setIsNeedDelayStartGame(true);
    AmfLoaderBase::initLoad();
}

void AmfLoader::finishLoad() {
    checkVersion(MorvikPlatforms::getBundleVersion());
}

void AmfLoader::checkVersion(std::string const& actual) {
    World& world = World::sharedInstance();
    std::shared_ptr<ScreenPort> screen = ScreenPort::current();
    if (!screen) return;
    if (actual.empty()) {
        world.setIsNeedDelayStartGame(false);
        return;
    }
    MobileVersions const& versions = world.getMobileVersions();
    std::string const& min = versions.get<2>();
    std::string const& current = versions.get<3>();
    // Copied, not referenced, because the button's handler runs after this function has returned.
    std::string const url = versions.get<8>();
    Settings const& settings = world.getSettings();

    std::string text;
    bool canCancel = false;
    // The minimum is tested first, so a version below both limits gets the forced update. With
    // minimum 1.3 and current 1.5, version 1.2 is forced, 1.4 is offered the update and 1.5
    // starts. The leading colons pick the free function, which this method's name hides.
    if (!min.empty() && !::checkVersion(actual, min)) {
        text = Morvik::translate(settings.getTextUpdateNeed());
    } else if (!current.empty() && !::checkVersion(actual, current)) {
        text = Morvik::translate(settings.getTextUpdateMay());
        canCancel = true;
    } else {
        world.setIsNeedDelayStartGame(false);
        return;
    }

    // Set again here because the load sets it only when files were registered, and this method can
    // also be called on its own.
    world.setIsNeedDelayStartGame(true);
    std::list<GUIAlertButtonWithTag> buttons;
    // Pressing this button leaves the delay in place; of the two buttons only the cancel one lifts
    // it.
    buttons.emplace_back(Morvik::translate("Обновить"), "Green", 0, false, [url] {
        // The address comes from the server's data: only the store's own
        // scheme or https on one of the game's hosts is opened.
        if (Detail::isStorePageAddress(url)) MorvikPlatforms::rateTheGame(url);
    });
    if (canCancel)
        buttons.emplace_back(Morvik::translate("Отмена"), "Red", 0, boost::none,
                             [] { World::sharedInstance().setIsNeedDelayStartGame(false); });
    screen->showAlert(Morvik::translate("Информация"), text, buttons, true, true, nullptr);
}

// ---- versions ----

std::vector<int> getVersionParts(std::string const& text) {
    // "1..x.4b" splits into "1", "", "x" and "4b" and gives {1, 4}: a skipped piece leaves no zero
    // behind, so later numbers move up a place.
    std::vector<int> parts;
    std::size_t start = 0;
    // The test includes the size itself so that the last piece is read even when it is empty; an
    // empty text is one empty piece and gives an empty list.
    while (start <= text.size()) {
        std::size_t end = text.find('.', start);
        if (end == std::string::npos) end = text.size();
        std::string const piece = text.substr(start, end - start);
        start = end + 1;
        // A leading decimal number: blanks, an optional sign, digits.
        std::size_t pos = 0;
        while (pos < piece.size() && std::isspace(static_cast<unsigned char>(piece[pos]))) ++pos;
        bool negative = false;
        if (pos < piece.size() && (piece[pos] == '+' || piece[pos] == '-'))
            negative = piece[pos++] == '-';
        long long value = 0;
        std::size_t digits = 0;
        bool overflow = false;
        for (; pos < piece.size() && piece[pos] >= '0' && piece[pos] <= '9'; ++pos, ++digits) {
            value = value * 10 + (piece[pos] - '0');
            // Checked after each digit, so the value is at most ten times the int limit plus nine
            // and fits a long long. 2147483647 is kept and 2147483648 is dropped; the sign is
            // applied later, so -2147483648 is dropped too.
            if (value > std::numeric_limits<int>::max()) overflow = true;
            if (overflow) break;
        }
        if (digits == 0 || overflow) continue;
        parts.push_back(static_cast<int>(negative ? -value : value));
    }
    return parts;
}

bool versionIsCorrect(std::vector<int> const& actualParts, std::vector<int> const& requiredParts) {
    std::size_t const length = std::max(actualParts.size(), requiredParts.size());
    for (std::size_t i = 0; i < length; ++i) {
        int const actual = i < actualParts.size() ? actualParts[i] : 0;
        int const required = i < requiredParts.size() ? requiredParts[i] : 0;
        // The first differing part decides and later ones are not read. Parts compare as numbers:
        // 1.10 against 1.9 passes because 10 is above 9, while 1.2 against 1.2.5 fails on 0
        // against 5.
        if (actual != required) return actual > required;
    }
    return true;
}

bool checkVersion(std::string const& actual, std::string const& required) {
    return versionIsCorrect(getVersionParts(actual), getVersionParts(required));
}
