// The template loader: after login it fetches one AMF file per template key
// (templates/TemplateKeys.h), parses each into its table on the worker that
// read or downloaded it, and hands the finished table to its World setter on
// the GL thread. When every file is in it checks the application's version
// against the one the server requires.
//
// AmfLoaderBase is a load item (LoadItemInterface) that keeps the registered
// files by name (the parse and apply steps of each); a LoadController asks
// for them and hands it the results. Registration, results and the apply
// steps run on the GL thread; a parse step runs on a worker and touches only
// the AMF value it is given.
//
// A file that fails keeps its registration: World keeps the key's old table
// until a retry (tryReinitErrorFiles) brings the file in. A table replaced by
// a newly applied one leaves its file's result at once, even while the
// resource layer still holds that result; it is freed on the background
// worker rather than on the GL thread, once no file of the load is still
// being parsed (every file in or failed, or the load waiting on a retry, or
// the loader gone): its records' frees would otherwise contend with the
// parse of the next files for the allocator's locks.
//
// The template loader (AmfLoader) parses its files on two workers of its own,
// fed from one queue, the largest waiting file first: the resource layer's
// thread (the IO thread for a cached file, the network worker for a
// download) only copies the file's bytes, and the parsed table comes back as
// the file's result (event 293) on the GL thread. A file whose bytes do not
// parse is treated as the resource layer treats it: a cached copy is
// forgotten and the file asked for again, a download fails.
#pragma once

#include "app/thread/LargestFirstQueue.h"
#include "resources/io/URI.h"
#include "resources/loading/LoadItemInterface.h"
#include "world/World.h"

#include <boost/any.hpp>
#include <boost/optional.hpp>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

class AmfLoaderBase : public LoadItemInterface {
public:
    // A file registered and not yet applied: what the resource layer is to
    // return for it (the AMF choice carrying the parse step) and the apply
    // step, which answers false when the value is not the parsed table.
    struct LoadInfo {
        ResourcesNeedData needData;
        std::function<bool(boost::any const& value, std::string const& fileName)> onLoad;
    };

    explicit AmfLoaderBase(std::string loadText);
    ~AmfLoaderBase() override;

    // ---- Registration ----
    // The file name of a key: "settings"."pathAmfObjects" of the configuration
    // + key + ".amf?ux=" + the key's "mtime" under "templates"; none when the
    // entry is absent, undefined or null or its mtime is 0, unless `force`.
    static boost::optional<std::string> getAmfFileName(std::string const& key, bool force);
    // Registers a file; an absent name registers nothing, and a name already
    // registered keeps its first registration.
    void addAmfFromFileName(boost::optional<std::string> const& fileName,
                            ResourcesNeedData::Amf parse, decltype(LoadInfo::onLoad) onLoad);
    // Registers a file parsed into a shared T and applied as
    // apply(T&&, fileName). With `fromBytes` (a parse step over the file's
    // bytes giving the same shared T) the file is parsed from its bytes.
    using FromBytes = decltype(ResourcesNeedData::Amf::fromBytes);
    template <class T, class Apply>
    void addAmfFromFileName_NEW_1(boost::optional<std::string> const& fileName, Apply apply,
                                  FromBytes fromBytes = {});
    // The same with a parse step of its own over the decoded file, which
    // gives a boost::any of a shared T or none for a failed file.
    template <class T, class Apply>
    void addAmfParsed(boost::optional<std::string> const& fileName, Apply apply,
                      ResourcesNeedData::Amf parse);
    template <class T, class Apply> void addAmf_NEW_1(std::string const& key, Apply apply) {
        addAmfFromFileName_NEW_1<T>(getAmfFileName(key, false), std::move(apply));
    }

    // ---- The load item ----
    // Lists every registered file, read as AMF, with the totals.
    void initLoad() override;
    // A file's value arrived: applies it and forgets the registration. A
    // value that is not the parsed table is a failed file.
    void onFileReceived(std::string const& fileName, FileData const& data,
                        std::optional<std::uint64_t> size) override;
    // A failed file. With `isSkipOnDebug` it leaves the list as failed (not
    // received), so the load can complete; otherwise event 279 goes out once
    // until the next retry. The registration stays either way.
    void onFileError(std::error_condition const& condition, std::string const& fileName,
                     bool isSkipOnDebug, std::optional<LoadFileInfo> const& fileInfo) override;
    // False when nothing is registered; else lists every registered file
    // again with the counters cleared.
    bool tryReinitErrorFiles() override;

    // ---- State ----
    // Registered files in name order.
    std::vector<std::string> getPendingFileNames() const;
    bool isPending(std::string const& fileName) const { return pending_.count(fileName) > 0; }
    bool hasPending() const { return !pending_.empty(); }
    // Files that failed this round, in order.
    std::vector<std::string> const& getFailedFiles() const { return failedFiles_; }

protected:
    // Leaves a failed file of this round out of the list, logged.
    void dropFailed_(std::string const& fileName, std::string const& why);
    // Keeps a table an apply step replaced until no file is being parsed;
    // `table` must be its only owner.
    void retire_(std::shared_ptr<void> table);
    // What a registered file is read with; null for a file not registered.
    ResourcesNeedData const* needDataOf_(std::string const& fileName) const;

private:
    // The file list becomes every registered file; the total follows.
    void listPending_();
    // Hands the retired tables to the background worker to free.
    void releaseRetired_();

    std::unordered_map<std::string, LoadInfo> pending_;
    std::vector<std::string> failedFiles_;
    std::vector<std::shared_ptr<void>> retired_;
};

// The 182 template keys, each bound to its World setter.
class AmfLoader : public AmfLoaderBase {
public:
    // Load text: the translation of "Мир обновляется".
    AmfLoader();
    ~AmfLoader() override;

    // Registers every loaded key of the key table in table order, then holds
    // the game back (World::setIsNeedDelayStartGame) until finishLoad.
    void initLoad() override;
    // The version check, with the application's own version.
    void finishLoad() override;
    // A file's bytes still to parse (Detail::DeferredTemplateParse) go to the
    // loader's workers, once a file; every other result is the base's.
    void onFileReceived(std::string const& fileName, FileData const& data,
                        std::optional<std::uint64_t> size) override;
    // The version check for an application of version `actual`: an empty one
    // lets the game start; one below "androidMin" shows the forced update
    // alert and keeps the game from starting; one below "androidCurrent"
    // offers the update with a cancel that lets the game start.
    void checkVersion(std::string const& actual);

    // Registers a key of the key table, parsed from its file's bytes and
    // handed to its World setter (defined in world/AmfLoaderKeys.h for the
    // registrations).
    template <class T> void detail_addAmf(std::string const& key, void (World::*setter)(T&&));
    template <class T>
    void detail_addAmf(std::string const& key,
                       void (World::*setter)(T&&, std::string const& fileName));

    // Parse workers: how many the loader keeps busy.
    static constexpr std::size_t kParseWorkers = 2;

private:
    // The key table's registrations, in its order: a list each
    // (world/AmfLoaderKeys*.cpp).
    void addKeys1_();
    void addKeys2_();
    void addKeys3_();
    // On the GL thread: a file's parse is over (`table` empty when it failed).
    void parsed_(std::string const& fileName, boost::any table, bool whole);

    // Files queued or being parsed.
    std::unordered_set<std::string> parsing_;
    // Parse results reach the loader only while it lives.
    std::shared_ptr<AmfLoader*> self_;
    // Last: joined before the members above go.
    LargestFirstQueue workers_{kParseWorkers};
};

// Version texts: "1.2.3" is {1, 2, 3}; empty pieces and pieces that do not
// start with a decimal number (or overflow an int) are left out.
std::vector<int> getVersionParts(std::string const& text);
// True when `actual` is not lower than `required`, the shorter list read
// with zeros for its missing parts (so 1.2 is lower than 1.2.5).
bool checkVersion(std::string const& actual, std::string const& required);
bool versionIsCorrect(std::vector<int> const& actualParts, std::vector<int> const& requiredParts);

namespace Detail {
// What the template loader's parse step over bytes gives the resource layer's
// thread: a copy of the file's bytes, parsed later on the loader's workers.
struct DeferredTemplateParse {
    std::vector<char> bytes;
    bool whole = false;
    boost::any (*parse)(char const* data, std::size_t size, bool whole) = nullptr;
    // The parse step's result: the shared table, or none for a failed file.
    boost::any run() const {
        return parse ? parse(bytes.data(), bytes.size(), whole) : boost::any();
    }
};
// Frees a table the loader replaced on the background worker, so the GL
// thread does not spend a frame or more freeing a large table's records.
// `table` must be its only owner.
void releaseOnWorker(std::shared_ptr<void> table);
// The address of an animation file the configuration lists under "swf"
// (path segments split at "/"): the session's "swf_path" + path + "?ux=" +
// its "mtime" (0 when not listed).
std::string getSwfFilePathFromConfig(std::string const& path);
// An update address the platform may open: the store's own scheme
// ("market://"), or https on one of the game's hosts.
bool isStorePageAddress(std::string const& url);
} // namespace Detail

// ---- templates ----

template <class T, class Apply>
void AmfLoaderBase::addAmfFromFileName_NEW_1(boost::optional<std::string> const& fileName,
                                             Apply apply, FromBytes fromBytes) {
    ResourcesNeedData::Amf parse{[](core::Amf const& amf) -> boost::any {
                                     // Runs on a worker: builds only new objects. A throw from a
                                     // record constructor (allocation, an expression) must not
                                     // escape into the worker; no value is a failed file.
                                     try {
                                         return boost::any(std::make_shared<T>(amf));
                                     } catch (...) {
                                         return boost::any();
                                     }
                                 },
                                 std::move(fromBytes)};
    addAmfParsed<T>(fileName, std::move(apply), std::move(parse));
}

template <class T, class Apply>
void AmfLoaderBase::addAmfParsed(boost::optional<std::string> const& fileName, Apply apply,
                                 ResourcesNeedData::Amf parse) {
    if (!fileName) return;
    addAmfFromFileName(
        fileName, std::move(parse),
        [this, apply = std::move(apply)](boost::any const& value, std::string const& name) -> bool {
            auto const* shared = boost::any_cast<std::shared_ptr<T>>(&value);
            if (shared == nullptr || !*shared) return false;
            apply(std::move(**shared), name);
            // The setter swapped the old table into the result, which the
            // resource layer's event and operation still hold: it leaves them
            // now, to be freed on the worker once the parse is over.
            retire_(std::make_shared<T>(std::move(**shared)));
            return true;
        });
}
