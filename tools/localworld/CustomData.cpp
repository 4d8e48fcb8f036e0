/*
 * Stores each character's keys and values in a JSON file and holds one record in memory. The
 * public methods check the uid and take mutex_ before they call recordOf_ and save_, which do no
 * locking themselves. A change reaches the disk first and memory second, so a failed write leaves
 * the held record as it was.
 */
#include "tools/localworld/CustomData.h"

#include "tools/localworld/Records.h"

#include <fstream>
#include <stdexcept>

namespace localworld {

namespace fs = std::filesystem;

namespace {

// A character's uid names its file: digits only, so it stays in the folder.
bool isUid(std::string const& uid) {
    return !uid.empty() && uid.size() <= 12 &&
           uid.find_first_not_of("0123456789") == std::string::npos;
}

// Counts the bytes of keys and string values without JSON punctuation: {"ab": "xyz"} is 5.
std::size_t sizeOf(nlohmann::json const& record) {
    std::size_t size = 0;
    for (auto const& [key, value] : record.items())
        size += key.size() + (value.is_string() ? value.get_ref<std::string const&>().size() : 0);
    return size;
}

} // namespace

CustomData::CustomData(fs::path const& state) : folder_(state / "customdata") {
    fs::create_directories(folder_);
    fs::path const older = state / "customdata.json";
    std::error_code error;
    if (!fs::exists(older, error)) return;
    std::ifstream in(older);
    nlohmann::json const all = nlohmann::json::parse(in, nullptr, false);
    if (!all.is_object())
        throw std::runtime_error("local world: " + older.string() + " is not a JSON object");
    // A character that has its own file keeps it, so a move that was cut short can be repeated
    // without overwriting newer data.
    for (auto const& [uid, record] : all.items())
        if (isUid(uid) && record.is_object() && !fs::exists(fileOf_(uid), error))
            save_(uid, record);
    // Removed last: if a save throws, the old file is still there for the next start.
    fs::remove(older);
}

fs::path CustomData::fileOf_(std::string const& uid) const {
    return folder_ / (uid + ".json");
}

// The caller must hold mutex_. The reference points at the single held record, so a call for
// another uid replaces what it refers to.
nlohmann::json& CustomData::recordOf_(std::string const& uid) const {
    // heldUid_ starts out empty, and callers refuse an empty uid through isUid, so this cannot
    // match before a record is loaded.
    if (uid == heldUid_) return held_;
    held_ = nlohmann::json::object();
    heldUid_ = uid;
    std::error_code error;
    if (fs::exists(fileOf_(uid), error)) {
        std::ifstream in(fileOf_(uid));
        held_ = nlohmann::json::parse(in, nullptr, false);
        if (!held_.is_object()) held_ = nlohmann::json::object();
    }
    return held_;
}

std::string CustomData::store(std::string const& uid, std::string const& key,
                              std::string const& value) {
    if (!isUid(uid)) return "Not in the game";
    if (key.empty()) return "Nothing to keep";
    if (key.size() > kMaxKey || value.size() > kMaxValue) return "Too long to keep";
    if (!isUtf8(key) || !isUtf8(value)) return "Not UTF-8 text";
    std::lock_guard<std::mutex> lock(mutex_);
    nlohmann::json& record = recordOf_(uid);
    // The change is made on a copy, so neither the size refusal nor a throwing save_ touches the
    // held record. The size is taken after the key is set: replacing 60 KB by 1 KB counts just the
    // 1 KB.
    nlohmann::json after = record;
    after[key] = value;
    if (sizeOf(after) > kMaxPerPlayer) return "Too much kept already";
    save_(uid, after);
    record = std::move(after);
    return {};
}

bool CustomData::clear(std::string const& uid) {
    if (!isUid(uid)) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    std::error_code error;
    // Removing a file that does not exist is no error, so clearing a character with nothing stored
    // succeeds.
    fs::remove(fileOf_(uid), error);
    if (error) return false;
    // The held record is emptied after the file is gone; otherwise of() would go on returning the
    // old keys.
    heldUid_ = uid;
    held_ = nlohmann::json::object();
    return true;
}

std::optional<core::Amf> CustomData::of(std::string const& uid) const {
    if (!isUid(uid)) return std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    nlohmann::json const& record = recordOf_(uid);
    if (record.empty()) return std::nullopt;
    core::Amf out(core::Amf::TypeArray);
    for (auto const& [key, value] : record.items())
        if (value.is_string()) out[key] = core::Amf(value.get<std::string>());
    return out;
}

// Written whole beside the file and moved over it, so a stop half-way
// leaves the older copy. A byte that is not UTF-8 (from a file an older run
// wrote) is written replaced, so it never stops a later store.
void CustomData::save_(std::string const& uid, nlohmann::json const& record) const {
    fs::path const file = fileOf_(uid);
    fs::path const temporary = file.string() + ".new";
    {
        // The inner block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(temporary, std::ios::trunc);
        out << record.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!out) throw std::runtime_error("local world: cannot store " + file.string());
    }
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces the old file in one step on POSIX.
    fs::rename(temporary, file);
}

} // namespace localworld
