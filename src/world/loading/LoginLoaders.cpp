/*
 * Builds the queue of load items for login and passes results from one item to the next.
 * ConfigLoader stores the configuration in World, and the addresses of the data-file lists are
 * taken from it. Two DataFilesLoader items each fill a shared vector, and CompareDataFilesLoader
 * holds the same two vectors, so it must run after both. Its destructor gives what is left over to
 * BackgroundDownloader. Parse steps wrap their value in a boost::any, and apply steps return false
 * when the value is missing.
 */
#include "world/loading/LoginLoaders.h"

#include "amf/Amf.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/text/Translate.h"
#include "network/game/MorvikServer.h"
#include "resources/io/ResourceManager.h"
#include "templates/Settings.h"
#include "world/PlayRecord.h"
#include "world/World.h"
#include "world/loading/BackgroundDownloader.h"
#include "world/loading/Preloaders.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

std::string sessionConfig() {
    SessionDescriptor const* session = MorvikServer::shared()->getSession();
    return session ? session->get<SessionDescriptor::Config>() : std::string();
}

} // namespace

// ---- ConfigLoader ----

ConfigLoader::ConfigLoader() : AmfLoaderBase(Morvik::translate("Отступает Изначальный Хаос")) {}

void ConfigLoader::initLoad() {
    std::string const fileName = sessionConfig();
    // The value reaches the apply step as a const boost::any. Holding it by shared pointer lets
    // that step move the Amf out instead of copying it again.
    ResourcesNeedData::Amf parse{[](core::Amf const& amf) -> boost::any {
        return boost::any(std::make_shared<core::Amf>(amf));
    }};
    if (fileName.empty()) {
        // Nothing to read and nothing would ever answer: fail the item now,
        // so the login screen hears of it instead of waiting forever.
        LoadFileInfo const missing(fileName, ResourcesNeedData(parse));
        addFileInfo(missing, false, CalculateTotalCount::Update);
        onFileError(std::make_error_condition(std::errc::invalid_argument), fileName, false,
                    missing);
        return;
    }
    addAmfFromFileName(fileName, std::move(parse), [](boost::any const& value, std::string const&) {
        auto const* config = boost::any_cast<std::shared_ptr<core::Amf>>(&value);
        if (config == nullptr || !*config) return false;
        World::sharedInstance().setConfig(std::move(**config));
        return true;
    });
    AmfLoaderBase::initLoad();
}

bool ConfigLoader::tryReinitErrorFiles() {
    // Without a name a retry has nothing to read, so the failure from initLoad stands.
    if (sessionConfig().empty()) return false;
    return AmfLoaderBase::tryReinitErrorFiles();
}

// ---- SettingsLoader ----

SettingsLoader::SettingsLoader(std::shared_ptr<LoadItemInterface> comparison)
    : AmfLoaderBase(Morvik::translate("Разгораются светила")), comparison_(std::move(comparison)) {}

void SettingsLoader::initLoad() {
    addAmf_NEW_1<Settings>("settings", [](Settings&& settings, std::string const&) {
        World::sharedInstance().setSettings(std::move(settings));
    });
    AmfLoaderBase::initLoad();
}

void SettingsLoader::onFileReceived(std::string const& fileName, FileData const& data,
                                    std::optional<std::uint64_t> size) {
    // The base goes first: it has the received settings applied to World, and the counter below
    // must come from them.
    AmfLoaderBase::onFileReceived(fileName, data, size);
    int const count = Detail::getGameLoadCount();
    boost::optional<int> const counter =
        World::sharedInstance().getSettings().get<"downloadAllCounterAndroid">();
    // With a counter of 3, load counts 0 and 1 give true and 2 gives false. A counter of 0 or less
    // gives true at any count; without a counter only a count of 0 or less does. Testing for 0
    // first also keeps the subtraction from overflowing.
    bool const immediate =
        (!counter && count <= 0) || (counter && (*counter <= 0 || count < *counter - 1));
    if (comparison_) comparison_->setIsNeedSkipImmediately(immediate);
}

// ---- DataFilesLoader ----

DataFilesLoader::DataFilesLoader(std::string loadText, std::function<std::string()> uriGetter,
                                 std::shared_ptr<LoadFileInfos> result)
    : AmfLoaderBase(std::move(loadText)), uriGetter_(std::move(uriGetter)),
      result_(std::move(result)) {}

std::string const& DataFilesLoader::getDataFilesKey() {
    static std::string const key = "dataFiles";
    return key;
}

URI DataFilesLoader::getDataFilesUriFromConfig() {
    boost::optional<std::string> const name = getAmfFileName(getDataFilesKey(), true);
    return URI(name ? *name : std::string());
}

LoadFileInfos DataFilesLoader::parseDataFiles(core::Amf const& list) {
    LoadFileInfos infos;
    // A value of the wrong shape gives an empty list, which the apply step in initLoad accepts
    // like any other.
    if (!list.isArray()) return infos;
    core::Amf const* files = list.find("files");
    if (files == nullptr || !files->isArray()) return infos;
    infos.reserve(static_cast<std::size_t>(files->assocSize()));
    for (auto const& [name, value] : *files) {
        std::optional<std::uint64_t> size;
        // AMF3 integers end at 2^28 - 1, so a larger size can only come as a double. An entry of
        // neither type is still listed, without a size.
        if (value.type() == core::Amf::TypeInteger) {
            int const bytes = static_cast<int>(value);
            if (bytes >= 0) size = static_cast<std::uint64_t>(bytes);
        } else if (value.type() == core::Amf::TypeDouble) {
            double const bytes = static_cast<double>(value);
            // A double out of range (or NaN) gives no size, never a cast of it.
            if (bytes >= 0.0 && bytes < 1.8e19) size = static_cast<std::uint64_t>(bytes);
        }
        infos.emplace_back(name, ResourcesNeedData::No{}, size);
    }
    return infos;
}

void DataFilesLoader::initLoad() {
    // The getter is called here and not in the constructor, because the login queue is built
    // before ConfigLoader has stored the configuration the getter reads.
    std::string const url = uriGetter_ ? uriGetter_() : std::string();
    if (!url.empty()) {
        ResourcesNeedData::Amf parse{[](core::Amf const& amf) -> boost::any {
            try {
                return boost::any(std::make_shared<LoadFileInfos>(parseDataFiles(amf)));
            } catch (...) {
                // An exception becomes an empty any, which the apply step answers with false.
                return boost::any();
            }
        }};
        // The callback captures the shared vector and not this, so it keeps the vector alive and
        // does not depend on the loader.
        std::shared_ptr<LoadFileInfos> result = result_;
        addAmfFromFileName(
            url, std::move(parse), [result](boost::any const& value, std::string const&) {
                auto const* list = boost::any_cast<std::shared_ptr<LoadFileInfos>>(&value);
                if (list == nullptr || !*list) return false;
                // Assigns into the existing vector, because the comparison holds the same one.
                if (result) *result = std::move(**list);
                return true;
            });
    }
    AmfLoaderBase::initLoad();
}

// ---- CompareDataFilesLoader ----

CompareDataFilesLoader::CompareDataFilesLoader(std::shared_ptr<LoadFileInfos> previousList,
                                               std::shared_ptr<LoadFileInfos> currentList)
    : LoadItemInterface(Morvik::translate("Раскрываются небеса"), true, std::nullopt, std::nullopt,
                        true),
      previousList_(previousList ? std::move(previousList) : std::make_shared<LoadFileInfos>()),
      currentList_(currentList ? std::move(currentList) : std::make_shared<LoadFileInfos>()) {}

CompareDataFilesLoader::~CompareDataFilesLoader() {
    // Covers an item released before initLoad ran; otherwise prepared_ makes this do nothing.
    // Without it the missing files would go unlisted and the downloader could be switched off.
    prepareInitLoad();
    LoadFileInfos left = failedFiles_;
    for (LoadFileInfo const& info : getFileInfos()) left.push_back(info);
    auto& downloader = Morvik::Network::BackgroundDownloader::getInstance();
    if (!left.empty() && MorvikPlatforms::getIsBackgroundDownloaderEnabled())
        downloader.addFiles(left);
    else
        downloader.setDisabled(true);
}

void CompareDataFilesLoader::initLoad() {
    prepareInitLoad();
    LoadItemInterface::initLoad();
}

void CompareDataFilesLoader::prepareInitLoad() {
    if (prepared_) return;
    prepared_ = true;
    ResourceManager& manager = ResourceManager::sharedInstance();
    auto cached = [&](LoadFileInfo const& info) {
        return manager.getIsFileExistInFileCache(info.fileName, true);
    };
    LoadFileInfos& previous = *previousList_;
    LoadFileInfos& current = *currentList_;
    if (previous.empty() && current.empty()) return;
    // Only one list is filled: the new one when nothing was cached, or the cached one when its
    // version is current. With nothing to compare, no file is evicted and just the missing ones
    // are listed.
    if (previous.empty() || current.empty()) {
        for (LoadFileInfo const& info : previous.empty() ? current : previous)
            if (!cached(info)) addFileInfoWithoutUpdateTotal(info, false);
        updateTotalValues();
        return;
    }
    // binary_search needs both lists sorted. With previous {a, b, c} and current {b, c, d}, a is
    // evicted, d is listed if not cached, then b and c if their files have gone from the cache.
    std::sort(previous.begin(), previous.end());
    std::sort(current.begin(), current.end());
    auto contains = [](LoadFileInfos const& list, LoadFileInfo const& info) {
        return std::binary_search(list.begin(), list.end(), info);
    };
    for (LoadFileInfo const& info : previous)
        if (!contains(current, info)) manager.removeFileFromFileCache(URI(info.fileName));
    for (LoadFileInfo const& info : current)
        if (!contains(previous, info) && !cached(info)) addFileInfoWithoutUpdateTotal(info, false);
    for (LoadFileInfo const& info : previous)
        if (contains(current, info) && !cached(info)) addFileInfoWithoutUpdateTotal(info, false);
    updateTotalValues();
}

void CompareDataFilesLoader::onFileError(std::error_condition const& condition,
                                         std::string const& fileName, bool isSkipOnDebug,
                                         std::optional<LoadFileInfo> const& fileInfo) {
    // Kept for the destructor, which passes it on for another try in the background.
    if (fileInfo) failedFiles_.push_back(*fileInfo);
    LoadItemInterface::onFileError(condition, fileName, isSkipOnDebug, fileInfo);
}

// ---- the login sequence ----

namespace {

// The configured list and the version of its cached copy, if any.
struct DataFilesVersions {
    URI configured;
    std::optional<std::string> cachedVersion;
};

DataFilesVersions dataFilesVersions() {
    DataFilesVersions versions{DataFilesLoader::getDataFilesUriFromConfig(), std::nullopt};
    // Looked up without a version, as the cached copy may have another one than the configuration
    // names.
    URI const local = ResourceManager::sharedInstance().getLocalUriInFileCache(
        versions.configured.withoutVersion());
    if (!local.isEmpty()) versions.cachedVersion = URI::extractVersion(local.filename, true);
    return versions;
}

} // namespace

// With version 8 configured and 7 cached, this gives the address of 7 and
// getCurrentDataFilesUriText that of 8. With 8 cached, this gives 8 and the other an empty string.
std::string Detail::getPreviousDataFilesUriText() {
    DataFilesVersions const versions = dataFilesVersions();
    if (!versions.cachedVersion) return std::string();
    URI cached = versions.configured;
    cached.version = *versions.cachedVersion;
    return cached.url();
}

std::string Detail::getCurrentDataFilesUriText() {
    DataFilesVersions const versions = dataFilesVersions();
    // The empty address leaves the current list empty, and the comparison then works from the
    // cached list alone.
    if (versions.cachedVersion && *versions.cachedVersion == versions.configured.version)
        return std::string();
    return versions.configured.url();
}

LoadController::Items Detail::makeLoginLoadItems(LoginLoadOptions const& options) {
    LoadController::Items items;
    if (!options.particlesLoaded) items.push_back(std::make_shared<GuiParticlesPreloader>());
    auto previous = std::make_shared<LoadFileInfos>();
    auto current = std::make_shared<LoadFileInfos>();
    // Created early because SettingsLoader needs it, yet queued after the lists. SettingsLoader
    // keeps its own reference, so the destructor's hand-over waits until that item is released
    // too.
    auto comparison = std::make_shared<CompareDataFilesLoader>(previous, current);
    items.push_back(std::make_shared<ConfigLoader>());
    items.push_back(std::make_shared<SettingsLoader>(comparison));
    items.push_back(std::make_shared<DataFilesLoader>(Morvik::translate("Образуется твердь"),
                                                      &getPreviousDataFilesUriText, previous));
    items.push_back(std::make_shared<DataFilesLoader>(Morvik::translate("Появляется вода"),
                                                      &getCurrentDataFilesUriText, current));
    items.push_back(comparison);
    items.push_back(std::make_shared<AmfLoader>());
    if (options.playPromoVideo) items.push_back(std::make_shared<ForegroundFilesLoader>());
    if (options.newLocaleLanguage)
        items.push_back(std::make_shared<LocaleAtlasPreloader>(*options.newLocaleLanguage));
    return items;
}
