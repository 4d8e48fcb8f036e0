// The load items that open the login sequence: the game configuration named
// by the session, the "settings" template (and with it the choice whether
// the data-file comparison runs in the foreground), the two data-file lists
// (the cached one and the server's new one) and the comparison of the two,
// which evicts files the new list dropped, fetches the missing ones as a
// skippable item and hands whatever it did not fetch to the background
// downloader when it is released. Also the file-name getters of the two
// lists and the builder of the login queue. GL thread, except the parse
// steps, which run where the resource manager converts a file.
#pragma once

#include "resources/io/URI.h"
#include "resources/loading/LoadController.h"
#include "world/AmfLoader.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using LoadFileInfos = std::vector<LoadFileInfo>;

class ConfigLoader : public AmfLoaderBase {
public:
    // Load text: the translation of "Отступает Изначальный Хаос".
    ConfigLoader();
    // Registers the session's "config" file, applied by World::setConfig.
    // A session without one fails the item at once with one event 279.
    void initLoad() override;
    // No retry while the session names no configuration.
    bool tryReinitErrorFiles() override;
};

class SettingsLoader : public AmfLoaderBase {
public:
    // Load text: the translation of "Разгораются светила". `comparison` is
    // the item whose immediate skip the new settings decide.
    explicit SettingsLoader(std::shared_ptr<LoadItemInterface> comparison);
    void initLoad() override;
    void onFileReceived(std::string const& fileName, FileData const& data,
                        std::optional<std::uint64_t> size) override;

private:
    std::shared_ptr<LoadItemInterface> comparison_;
};

class DataFilesLoader : public AmfLoaderBase {
public:
    DataFilesLoader(std::string loadText, std::function<std::string()> uriGetter,
                    std::shared_ptr<LoadFileInfos> result);
    // Registers the list the getter names; an empty name leaves the item
    // without files.
    void initLoad() override;

    static std::string const& getDataFilesKey(); // "dataFiles"
    // The data-file list of the configuration, named even when the
    // configuration lists no "dataFiles" (then with version 0).
    static URI getDataFilesUriFromConfig();
    // A list file {"files": {name: size}} as its entries in key order, each
    // read for presence only; a negative or non-numeric size gives none.
    static LoadFileInfos parseDataFiles(core::Amf const& list);

private:
    std::function<std::string()> uriGetter_;
    std::shared_ptr<LoadFileInfos> result_;
};

class CompareDataFilesLoader : public LoadItemInterface {
public:
    // Load text: the translation of "Раскрываются небеса"; skippable, a failed
    // file counted and dropped.
    CompareDataFilesLoader(std::shared_ptr<LoadFileInfos> previousList,
                           std::shared_ptr<LoadFileInfos> currentList);
    // Hands the files it failed or did not fetch to the background
    // downloader, or switches that downloader off when there are none or
    // background downloading is not allowed now.
    ~CompareDataFilesLoader() override;

    void initLoad() override;
    // Once: evicts what the new list dropped and lists what is not cached.
    void prepareInitLoad();
    void onFileError(std::error_condition const& condition, std::string const& fileName,
                     bool isSkipOnDebug, std::optional<LoadFileInfo> const& fileInfo) override;

private:
    LoadFileInfos failedFiles_;
    std::shared_ptr<LoadFileInfos> previousList_;
    std::shared_ptr<LoadFileInfos> currentList_;
    bool prepared_ = false;
};

namespace Detail {
// The cached data-file list, read from the file cache; "" when none is cached.
std::string getPreviousDataFilesUriText();
// The server's data-file list when nothing or another version is cached; else "".
std::string getCurrentDataFilesUriText();

struct LoginLoadOptions {
    bool particlesLoaded = true;                  // leaves the interface particles out
    bool playPromoVideo = false;                  // the intro video is due
    std::optional<std::string> newLocaleLanguage; // the locale atlas to load, if it changed
};
// The login sequence in queue order. The comparison is queued after the
// two lists it compares, so it runs (and is released) once both are filled.
LoadController::Items makeLoginLoadItems(LoginLoadOptions const& options);
} // namespace Detail
