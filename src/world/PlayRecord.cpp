/*
 * Keeps a small record on the device by reading the whole file, changing one part and writing the
 * whole file back. Readers check the kind of each level before they go deeper, while writers
 * replace a level of the wrong kind with an empty one, so a damaged record is mended by the next
 * write. Each setter starts from a fresh load, which keeps the keys it does not touch.
 */
#include "world/PlayRecord.h"

#include "amf/Amf.h"
#include "app/files/FileUtils.h"
#include "platform/base/FileUtils.h"

namespace {

// The record as it is on the device; undefined when there is none or it is
// not one AMF value.
core::Amf loadRecord() {
    core::Amf record;
    // A failed load gives back a new value, whatever the attempt left in record.
    if (!record.load(Detail::getLogFilePath())) return core::Amf();
    return record;
}

void saveRecord(core::Amf const& record) {
    std::string const path = Detail::getLogFilePath();
    std::string const folder = Utils::getFolderName(path);
    // The folder may not exist before the first save, so it is made first.
    if (!folder.empty()) mkpath(folder.c_str(), 0755);
    record.save(path);
}

// The object under `key`, made (or replacing a value of another kind) so
// that it can be written into.
core::Amf& objectAt(core::Amf& parent, char const* key) {
    if (!parent.isArray()) parent = core::Amf(core::Amf::TypeArray);
    // The reference points into parent, so writing to the result changes the record that is saved
    // later.
    core::Amf& child = parent[key];
    if (!child.isArray()) child = core::Amf(core::Amf::TypeArray);
    return child;
}

} // namespace

namespace Detail {

std::string getLogFilePath() {
    return engine::FileUtils::shared().getWritablePath() + "settings/log.amf";
}

std::string getShardPlusUid(std::string const& shard, std::int64_t uid) {
    return "[" + shard + ", " + std::to_string(uid) + "]";
}

int getGameLoadCount() {
    core::Amf record = loadRecord();
    if (!record.isArray()) return 0;
    // A record without a version is read as version 0; any other version gives count 0.
    if (core::Amf const* version = record.find("version"))
        if (static_cast<int>(*version) != 0) return 0;
    core::Amf const* data = record.find("data");
    if (data == nullptr || !data->isArray()) return 0;
    // The older key wins over "gameLoadCount" when both are present.
    if (core::Amf const* first = data->find("isFirstGameLoad")) {
        // The older layout: a first load is count 0, any other 1.
        bool const isFirst = static_cast<bool>(*first);
        // The lookups above gave const pointers, so "data" is fetched again for writing. isFirst
        // was copied beforehand because unset removes the entry that first points to.
        core::Amf& writable = record["data"];
        writable["gameLoadCount"] = isFirst ? 0 : 1;
        writable.unset("isFirstGameLoad");
        saveRecord(record);
        return isFirst ? 0 : 1;
    }
    core::Amf const* count = data->find("gameLoadCount");
    return count ? static_cast<int>(*count) : 0;
}

// World passes the result of getGameLoadCount in here when it starts, so a device without a file
// gets a record with count 0 at once.
void setGameLoadCount(int count) {
    core::Amf record = loadRecord();
    if (!record.isArray()) record = core::Amf(core::Amf::TypeArray);
    record["version"] = 0;
    core::Amf& data = objectAt(record, "data");
    data["gameLoadCount"] = count;
    // If the older key stayed, the next getGameLoadCount would answer 0 or 1 from it and overwrite
    // the count just stored.
    data.unset("isFirstGameLoad");
    saveRecord(record);
}

bool getIsNeedPlayPromo(std::string const& shard, std::int64_t uid) {
    core::Amf const record = loadRecord();
    if (!record.isArray()) return false;
    core::Amf const* data = record.find("data");
    core::Amf const* promo = data && data->isArray() ? data->find("promo") : nullptr;
    core::Amf const* entry =
        promo && promo->isArray() ? promo->find(getShardPlusUid(shard, uid)) : nullptr;
    // A missing "data", "promo" or entry ends up here as null and means the video is due; only a
    // record that is no array at all answers false above.
    return entry ? static_cast<bool>(*entry) : true;
}

void setIsNeedPlayPromo(bool isNeed, std::string const& shard, std::int64_t uid) {
    core::Amf record = loadRecord();
    if (!record.isArray()) record = core::Amf(core::Amf::TypeArray);
    // The inner call makes "data" if needed and the outer one makes "promo" inside it, so other
    // users' entries stay.
    core::Amf& promo = objectAt(objectAt(record, "data"), "promo");
    promo[getShardPlusUid(shard, uid)] = isNeed;
    saveRecord(record);
}

} // namespace Detail
