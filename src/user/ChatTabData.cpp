/*
 * Reads saved chat tabs into an ordered list. The small helpers look up one field at a time and
 * give a default when it is absent or the record is no array. The reader builds a record from each
 * object entry, lets the caller's filter drop some, and then settles places through an ordered
 * map, which also sorts the result.
 */
#include "user/ChatTabData.h"

#include <map>

namespace {

// The value under `key` without inserting it: saved data is read, never
// changed, and may be shared with the player state.
core::Amf const* field(core::Amf const& record, char const* key) {
    return record.isArray() ? record.find(key) : nullptr;
}

// The fallback covers only an absent key; a stored empty string comes back empty, which is why the
// reader tests the id once more.
std::string text(core::Amf const& record, char const* key, std::string fallback = {}) {
    auto const* value = field(record, key);
    return value ? static_cast<std::string>(*value) : fallback;
}

std::vector<std::string> texts(core::Amf const& record, char const* key) {
    std::vector<std::string> out;
    auto const* value = field(record, key);
    if (!value || !value->isArray()) return out;
    for (auto it = value->beginDense(); it != value->endDense(); ++it)
        out.push_back(static_cast<std::string>(*it));
    return out;
}

} // namespace

std::vector<SavedChatTab> readSavedChatTabs(core::Amf const& saved,
                                            std::function<bool(ChatTabData const&)> const& keep) {
    std::vector<SavedChatTab> out;
    core::Amf const* tabs = field(saved, "tabs");
    if (!tabs) tabs = &saved;
    if (!tabs->isArray()) return out;
    for (auto const& [key, entry] : *tabs) {
        if (!entry.isArray()) continue;
        auto const* mask = field(entry, "mask");
        auto const* unread = field(entry, "showUnread");
        auto const* order = field(entry, "order");
        std::string id = text(entry, "id", key);
        if (id.empty()) id = key;
        SavedChatTab tab{ChatTabData(std::move(id), text(entry, "title"),
                                     mask ? static_cast<int>(*mask) : 0, texts(entry, "sysOff"), {},
                                     false, unread && static_cast<bool>(*unread)),
                         order ? static_cast<int>(*order) : 0};
        if (keep && !keep(tab.data)) continue;
        out.push_back(std::move(tab));
    }
    // One tab per place: of two entries with the same "order" the later in
    // key order stays.
    std::map<int, std::size_t> byOrder;
    // Orders 2, 0, 2 at indexes 0, 1, 2 give {0: 1, 2: 2}: entry 1 comes first, then entry 2, and
    // entry 0 is dropped.
    for (std::size_t i = 0; i < out.size(); ++i) byOrder[out[i].order] = i;
    std::vector<SavedChatTab> kept;
    kept.reserve(byOrder.size());
    // An index sits in the map at most once, so no record is moved from twice.
    for (auto const& [order, index] : byOrder) kept.push_back(std::move(out[index]));
    return kept;
}
