// UserVO's settings kept on the server: each local record is saved whole
// under its key as Base64 of one AMF3 value, and rebuilt from the entries the
// full user information carries back. The entries are server data: the text
// must be strict Base64 and the bytes one AMF3 value the bounded decoder
// accepts, else the entry changes nothing. GL thread only.
#include "user/UserVO.h"

#include "amf/Strap.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/text/Base64.h"
#include "network/commands/GameCommands.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"
#include "user/UserVOImpl.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace {

// Takes the event code as a plain number and casts it to Evt; a call without data schedules an
// event with an empty payload.
void schedule(int code, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
}

// The decimal number of a key; 0 for a key that is no number.
int keyNumber(std::string const& key) {
    int value = 0;
    auto const [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size()) return 0;
    return value;
}

// A list saved as {"0": v, "1": v, ...}, read back by numeric index: the
// keyed part is kept in text order, which would put cell 10 before cell 2.
std::vector<int> readCellList(core::Amf const& value) {
    std::vector<std::pair<int, int>> cells;
    int index = 0;
    for (auto it = value.beginDense(); it != value.endDense(); ++it)
        cells.emplace_back(index++, static_cast<int>(*it));
    for (auto const& [key, cell] : value)
        cells.emplace_back(keyNumber(key), static_cast<int>(cell));
    // The sort has to be stable so that entries with equal numbers keep their reading order, a
    // dense entry before a keyed one.
    std::stable_sort(cells.begin(), cells.end(),
                     [](auto const& a, auto const& b) { return a.first < b.first; });
    std::vector<int> out;
    out.reserve(cells.size());
    for (auto const& cell : cells) out.push_back(cell.second);
    return out;
}

// Flags by name; the dense entries of an array count under "0", "1", ...
std::map<std::string, bool> readFlags(core::Amf const& value) {
    std::map<std::string, bool> flags;
    int index = 0;
    for (auto it = value.beginDense(); it != value.endDense(); ++it)
        flags[std::to_string(index++)] = static_cast<bool>(*it);
    // Runs after the dense loop, so a keyed entry replaces a dense one of the same name.
    for (auto const& [key, flag] : value) flags[key] = static_cast<bool>(flag);
    return flags;
}

// Flags that are false are written too, so a choice switched off survives the round trip through
// readFlags.
core::Amf writeFlags(std::map<std::string, bool> const& flags) {
    core::Amf out(core::Amf::TypeArray);
    for (auto const& [key, flag] : flags) out[key] = flag;
    return out;
}

// A name that was never stored reads as false, and asking for it does not add it to the map.
bool readFlag(std::map<std::string, bool> const& flags, std::string const& name) {
    auto it = flags.find(name);
    return it != flags.end() && it->second;
}

// Cuts the "Articles" ending to get the index into cells: "linked2Articles" gives "linked2",
// "moroksBeltArticles" gives "moroksBelt". The key must end in that word, as the ones
// loadCustomData passes do; a key shorter than the ending would make the length wrap around.
std::string beltOfKey(std::string const& key) {
    return key.substr(0, key.size() - std::string("Articles").size());
}

} // namespace

// Only encodes and sends. The local record is not touched, so a caller whose getters must show the
// new value sets it in impl_ itself.
void UserVO::saveCustomData(core::Amf const& value, std::string const& key) {
    core::Strap strap;
    value.encode(strap);
    std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
    if (!bytes.empty()) strap.output(bytes.data());
    Morvik::Network::Default::Request::storeCustomData(key, Base64::encode(bytes));
}

void UserVO::clearCustomData() {
    Morvik::Network::Default::Request::clearCustomData();
    // Of the local records only the tutorials are emptied here; the others keep their values until
    // they are loaded or set again.
    impl_->tutorials = core::Amf();
}

// Decodes first, then picks the record by key and replaces it whole, except for the store
// favorites, which are appended. Records with their own listeners schedule their event inside the
// branch, and event 115 follows for every entry that decoded.
void UserVO::loadCustomData(std::string const& key, std::string const& text) {
    std::optional<std::string> const bytes = Base64::decode(text);
    if (!bytes) return;
    // Decoded into a local value, so a text or byte sequence that fails either check returns
    // before any record has changed and before any event is scheduled.
    core::Amf value;
    if (!value.decodeWhole(bytes->data(), bytes->size())) return;

    Detail::UserVOImpl& s = *impl_;
    Settings const& settings = Morvik::Templates::getLoadedSettings();
    if (key == "linkedArticles" || key == "linked2Articles") {
        s.cells[beltOfKey(key)] = readCellList(value);
        schedule(113);
    } else if (key == "beltArticles" || key == "belt2Articles" || key == "moroksBeltArticles") {
        s.cells[beltOfKey(key)] = readCellList(value);
        schedule(114);
    } else if (key == "bagClient") {
        // The three lists are filled by push_back below, so they are emptied first; otherwise a
        // second load would add to the old filter.
        s.bagAllItemTypes.clear();
        s.bagSelectItemTypes.clear();
        s.filterQualities.clear();
        // One map carries both lists: each key is a known type, and its flag says whether the type
        // is selected as well. This is the reverse of what saveBagFilter writes.
        for (auto const& [type, selected] : value["types"]) {
            s.bagAllItemTypes.push_back(keyNumber(type));
            if (static_cast<bool>(selected)) s.bagSelectItemTypes.push_back(keyNumber(type));
        }
        // Kept in the record's own key order, as the filter window expects.
        for (auto const& [index, quality] : value["quality"])
            s.filterQualities.push_back(static_cast<int>(quality));
        s.bagMinLevel = static_cast<int>(value["minLevel"]);
        s.bagMaxLevel = static_cast<int>(value["maxLevel"]);
    } else if (key == "storeFavorites") {
        // Appended: a second load in one game lists them twice.
        if (core::Amf const* ids = value.find(std::to_string(settings.get<"globalStoreNpc">()))) {
            std::vector<int> const more = readCellList(*ids);
            s.storeFavorites.insert(s.storeFavorites.end(), more.begin(), more.end());
        }
        schedule(160);
    } else if (key == "ignoreList") {
        s.ignoreList = readFlags(value);
    } else if (key == "mapSettingsMobile") {
        s.mapSettings = readFlags(value);
    } else if (key == "socShareSelectedNets") {
        s.bonusNetworks = readFlags(value);
    } else if (key == "storeSettingsMobile") {
        s.storeSettings = value;
    } else if (key == "bottomPanelSettingsMobile") {
        s.bottomPanelSettings = value;
    } else if (key == "chat") {
        s.chatTabs = value;
    } else if (key == "slots_mobile") {
        s.slotsSeen = value;
    } else if (key == "fightlistSettings") {
        s.fightListSettings = value;
    } else if (key == "playersTabsFilters") {
        s.playersTabsFilters = value;
        for (char const* tab : {"all", "clan"}) {
            // Checked before the access by name, so a tab missing from the record stays missing
            // and gets no filter made up for it.
            if (!s.playersTabsFilters.isset(tab)) continue;
            core::Amf& filter = s.playersTabsFilters[tab];
            // An upper level below 1 is replaced by the level cap: 0 becomes the cap, 5 stays 5.
            // The change is made in the local copy only and is not sent back from here.
            if (static_cast<int>(filter["levelTo"]) < 1)
                filter["levelTo"] = settings.get<"levelCap">();
        }
    } else if (key == "myshowDeadCheck") {
        s.myShowDeads = static_cast<bool>(value);
    } else if (key == "oppshowDeadCheck") {
        s.oppShowDeads = static_cast<bool>(value);
    } else if (key == "chatState") {
        s.chatState = static_cast<bool>(value);
    } else if (key == "globalSettings") {
        s.globalSettings = value;
        // The default must be in place before the next call, because saveIntroMusicState does
        // nothing when soundEnabled is missing.
        if (!s.globalSettings.isset("soundEnabled")) s.globalSettings["soundEnabled"] = true;
        saveIntroMusicState();
    } else if (key == "tutorials") {
        s.tutorials = value;
    } else if (key == "fight_spells_disabled") {
        s.fightSpellsDisabled = value;
    } else if (key == "collectionsWindowFilterSettings") {
        s.collectionsFilter = value;
    } else if (key == "eventTasks") {
        s.eventTasks = value;
        // Minus infinity means the first end is unknown, so the next checkEventTasksWasShown goes
        // through the new marks instead of returning early.
        s.eventTasksFirstEnd = -std::numeric_limits<double>::infinity();
    } else if (key == "targetTaskGoalId") {
        setFollowGoal(static_cast<int>(value), false);
    }
    // Scheduled after the branches so that listeners find the new values in place. A key that
    // matches no branch changes no record but is still announced.
    schedule(115, {{"key", key}, {"reinitProcess", s.reinitProcess}});
}

// An unknown belt gives a shared empty list, so the returned reference is valid either way and the
// lookup adds no entry to cells.
std::vector<int> const& UserVO::getCells(std::string const& belt) const {
    static std::vector<int> const none;
    auto it = impl_->cells.find(belt);
    return it == impl_->cells.end() ? none : it->second;
}

std::vector<int> const& UserVO::getStoreFavorites() const {
    return impl_->storeFavorites;
}

void UserVO::addIgnore(std::string const& nick) {
    impl_->ignoreList[nick] = true;
    saveCustomData(writeFlags(impl_->ignoreList), "ignoreList");
}

// The entry is erased rather than set to false because isIgnored goes by the presence of the nick,
// not by its flag. The whole remaining list is then sent.
void UserVO::removeIgnore(std::string const& nick) {
    impl_->ignoreList.erase(nick);
    saveCustomData(writeFlags(impl_->ignoreList), "ignoreList");
}

bool UserVO::isIgnored(std::string const& nick) const {
    return impl_->ignoreList.count(nick) > 0;
}

// With save false the change stays local, so several settings can be changed and sent once: the
// next call with save true writes the whole map, earlier unsent changes included.
void UserVO::addMapSettings(std::string const& name, bool on, bool save) {
    impl_->mapSettings[name] = on;
    if (save) saveCustomData(writeFlags(impl_->mapSettings), "mapSettingsMobile");
}

bool UserVO::getMapSettings(std::string const& name) const {
    return readFlag(impl_->mapSettings, name);
}

void UserVO::addBonusNetworksSettings(std::string const& name, bool on) {
    impl_->bonusNetworks[name] = on;
    saveCustomData(writeFlags(impl_->bonusNetworks), "socShareSelectedNets");
}

bool UserVO::getBonusNetworksSettings(std::string const& name) const {
    return readFlag(impl_->bonusNetworks, name);
}

void UserVO::setChatState(bool open) {
    impl_->chatState = open;
    saveCustomData(core::Amf(open), "chatState");
}

bool UserVO::getChatState() const {
    return impl_->chatState;
}

// Any name other than "my" reads the opponents' flag.
bool UserVO::getShowDeads(std::string const& which) const {
    return which == "my" ? impl_->myShowDeads : impl_->oppShowDeads;
}

void UserVO::saveShowDeads(bool show, std::string const& prefix) {
    // The stored choice is read back at every fight state: keep it in step,
    // or the box would reset to the value of the last login.
    (prefix == "my" ? impl_->myShowDeads : impl_->oppShowDeads) = show;
    // The prefix becomes part of the key: "my" gives "myshowDeadCheck" and "opp" gives
    // "oppshowDeadCheck", the two spellings loadCustomData knows. Another prefix would set the
    // opponents' flag but be stored under a key no branch reads.
    saveCustomData(core::Amf(show), prefix + "showDeadCheck");
}

void UserVO::setTutorialDone(std::string const& name) {
    setTutorialFlag(name, true);
}

void UserVO::setTutorialFlag(std::string const& name, bool done) {
    impl_->tutorials[name] = done;
    saveCustomData(impl_->tutorials, "tutorials");
}

// Despite the name this writes into the players' tabs filters, not into the "chat" record that
// getChatTabs returns. One entry is replaced and the whole record is sent.
void UserVO::setChatSettings(std::string const& name, core::Amf const& value) {
    impl_->playersTabsFilters[name] = value;
    saveCustomData(impl_->playersTabsFilters, "playersTabsFilters");
}

core::Amf const& UserVO::getTutorials() const {
    return impl_->tutorials;
}
core::Amf const& UserVO::getGlobalSettings() const {
    return impl_->globalSettings;
}
core::Amf const& UserVO::getPlayersTabsFilters() const {
    return impl_->playersTabsFilters;
}
// Hands out the same record as getPlayersTabsFilters, but writable. Changes made through the
// reference stay local until the record is sent, for example by the next setChatSettings.
core::Amf& UserVO::getChatSettings() {
    return impl_->playersTabsFilters;
}
core::Amf const& UserVO::getStoreSettings() const {
    return impl_->storeSettings;
}
core::Amf const& UserVO::getBottomPanelSettings() const {
    return impl_->bottomPanelSettings;
}
core::Amf const& UserVO::getChatTabs() const {
    return impl_->chatTabs;
}
core::Amf const& UserVO::getSlotsSeen() const {
    return impl_->slotsSeen;
}
core::Amf const& UserVO::getFightListSettings() const {
    return impl_->fightListSettings;
}
core::Amf const& UserVO::getEventTasks() const {
    return impl_->eventTasks;
}
core::Amf const& UserVO::getFightSpellsDisabled() const {
    return impl_->fightSpellsDisabled;
}
core::Amf const& UserVO::getCollectionsWindowFilterSettings() const {
    return impl_->collectionsFilter;
}
std::vector<int> const& UserVO::getBagAllItemType() const {
    return impl_->bagAllItemTypes;
}
std::vector<int> const& UserVO::getBagSelectItemType() const {
    return impl_->bagSelectItemTypes;
}
std::vector<int> const& UserVO::getFilterQualities() const {
    return impl_->filterQualities;
}
int UserVO::getBagMinLevel() const {
    return impl_->bagMinLevel;
}
int UserVO::getBagMaxLevel() const {
    return impl_->bagMaxLevel;
}

// ---- Savers of the windows' settings ----------------------------------------

namespace {

// Keys are the positions as text, so {30, 41} becomes {"0": 30, "1": 41}, the form readCellList
// puts back in order.
core::Amf writeList(std::vector<int> const& values) {
    core::Amf out(core::Amf::TypeArray);
    for (std::size_t i = 0; i < values.size(); ++i) out[std::to_string(i)] = values[i];
    return out;
}

} // namespace

// Wraps the list under the store NPC's number, where loadCustomData looks for it: with NPC 7 and
// favorites 30 and 41 the record is {"7": {"0": 30, "1": 41}}.
void UserVO::saveStoreFavorites() {
    core::Amf record(core::Amf::TypeArray);
    int const npc = Morvik::Templates::getLoadedSettings().get<"globalStoreNpc">();
    record[std::to_string(npc)] = writeList(impl_->storeFavorites);
    saveCustomData(record, "storeFavorites");
}

void UserVO::saveBagFilter(std::vector<int> const& allTypes, std::vector<int> const& selectedTypes,
                           std::vector<int> const& qualities, int minLevel, int maxLevel) {
    Detail::UserVOImpl& s = *impl_;
    s.bagAllItemTypes = allTypes;
    s.bagSelectItemTypes = selectedTypes;
    s.filterQualities = qualities;
    s.bagMinLevel = minLevel;
    s.bagMaxLevel = maxLevel;
    core::Amf types(core::Amf::TypeArray);
    // Stores every known type with its selected flag: all types {3, 5, 8} with {5} selected give
    // {"3": false, "5": true, "8": false}. A selected type that is not among all types is not
    // saved.
    for (int type : s.bagAllItemTypes)
        types[std::to_string(type)] =
            std::find(s.bagSelectItemTypes.begin(), s.bagSelectItemTypes.end(), type) !=
            s.bagSelectItemTypes.end();
    core::Amf record(core::Amf::TypeArray);
    record["types"] = types;
    record["quality"] = writeList(s.filterQualities);
    record["minLevel"] = minLevel;
    record["maxLevel"] = maxLevel;
    saveCustomData(record, "bagClient");
}

// The tabs are wrapped under "tabs", so after a load getChatTabs returns the wrapper, not the bare
// tabs. The local copy is not changed here.
void UserVO::saveChatParams(core::Amf const& tabs) {
    core::Amf record(core::Amf::TypeArray);
    record["tabs"] = tabs;
    saveCustomData(record, "chat");
}

void UserVO::saveSlidersSettings(int left, int right) {
    core::Amf& panel = impl_->bottomPanelSettings;
    // A record that was never loaded, or came as a plain value, is turned into an array before
    // keys are set. An existing array is kept, so its other entries are sent along with the two
    // slider positions.
    if (!panel.isArray()) panel = core::Amf(core::Amf::TypeArray);
    panel["sliderLeftX"] = left;
    panel["sliderRightX"] = right;
    saveCustomData(panel, "bottomPanelSettingsMobile");
}

// Builds the record afresh, so entries other than these three are dropped, both locally and in
// what is sent.
void UserVO::saveStoreSettings(bool hide, int trend, bool basket) {
    core::Amf record(core::Amf::TypeArray);
    record["hide"] = hide;
    record["trend"] = trend;
    record["basket"] = basket;
    impl_->storeSettings = record;
    saveCustomData(record, "storeSettingsMobile");
}

void UserVO::saveFightListSettings(std::string const& name, bool on) {
    core::Amf& record = impl_->fightListSettings;
    if (!record.isArray()) record = core::Amf(core::Amf::TypeArray);
    record[name] = on;
    saveCustomData(record, "fightlistSettings");
}

void UserVO::saveEventTaskWasShown(int eventTaskId, double until) {
    core::Amf& record = impl_->eventTasks;
    if (!record.isArray()) record = core::Amf(core::Amf::TypeArray);
    record[std::to_string(eventTaskId)] = until;
    // The new mark may end before the remembered first end. With 500 remembered and a mark until
    // 300, the check would otherwise skip its work until 500.
    impl_->eventTasksFirstEnd = -std::numeric_limits<double>::infinity();
    saveCustomData(record, "eventTasks");
}

// Drops marks whose end has come, in the local record only; nothing is sent from here, and the
// next saveEventTaskWasShown sends the shortened record.
void UserVO::checkEventTasksWasShown() {
    core::Amf& record = impl_->eventTasks;
    if (!record.isArray()) return;
    double const now = Morvik::Network::Default::getTime();
    // Asked every frame: nothing to drop before the first mark runs out.
    if (now < impl_->eventTasksFirstEnd) return;
    core::Amf kept(core::Amf::TypeArray);
    // Stays at infinity when no mark is kept, so later calls return early until a load or a new
    // mark resets it.
    double firstEnd = std::numeric_limits<double>::infinity();
    for (auto const& [id, until] : record) {
        double const end = static_cast<double>(until);
        // A mark ending exactly now is dropped, in step with the early return above. At time 100,
        // ends 90 and 100 go, 250 stays, and the next pass over the marks waits for 250.
        if (end > now) {
            kept[id] = until;
            firstEnd = std::min(firstEnd, end);
        }
    }
    record = kept;
    impl_->eventTasksFirstEnd = firstEnd;
}

void UserVO::setHideFightHints(bool hide) {
    core::Amf& record = impl_->globalSettings;
    if (!record.isArray()) record = core::Amf(core::Amf::TypeArray);
    record["hideFightHintsMobile"] = hide;
    saveGlobalSettings();
}

// Changes the local record only; unlike setLockChat and setHideFightHints it does not send, so the
// change reaches the server with the next saveGlobalSettings.
void UserVO::setGlobalSetting(std::string const& key, core::Amf const& value) {
    core::Amf& record = impl_->globalSettings;
    if (!record.isArray()) record = core::Amf(core::Amf::TypeArray);
    record[key] = value;
}

void UserVO::setLockChat(bool lock) {
    core::Amf& record = impl_->globalSettings;
    if (!record.isArray()) record = core::Amf(core::Amf::TypeArray);
    record["lockChat"] = lock;
    saveGlobalSettings();
}

bool UserVO::getHideFightHints() const {
    // Uses find because the method is const and the entry may be missing; a missing one counts as
    // false.
    core::Amf const* hide = impl_->globalSettings.find("hideFightHintsMobile");
    return hide && static_cast<bool>(*hide);
}

void UserVO::saveGlobalSettings() {
    saveCustomData(impl_->globalSettings, "globalSettings");
    saveIntroMusicState();
}

// Brings the platform's intro music flag in line with soundEnabled. Without that entry the
// platform flag is left as it is.
void UserVO::saveIntroMusicState() {
    core::Amf const* sound = impl_->globalSettings.find("soundEnabled");
    if (!sound) return;
    bool const enabled = static_cast<bool>(*sound);
    // The two flags have opposite meanings, so being equal means they disagree: sound enabled and
    // music disabled both true leads to disabled being set to false. When they already agree
    // nothing is written.
    if (enabled == MorvikPlatforms::getIntroMusicDisabled())
        MorvikPlatforms::setIntroMusicDisabled(!enabled);
}

void UserVO::saveFightSpellsDisabled(int spellId, bool disabled) {
    core::Amf& record = impl_->fightSpellsDisabled;
    if (!record.isArray()) record = core::Amf(core::Amf::TypeArray);
    record[std::to_string(spellId)] = disabled;
    saveCustomData(record, "fight_spells_disabled");
    // Scheduled after the record is updated, so a listener that asks getIsFightSpellsDisabled gets
    // the new state.
    schedule(116, {{"spellId", spellId}, {"disabled", disabled}});
}

// The id is looked up as decimal text, as saveFightSpellsDisabled writes it; a spell without an
// entry is not disabled.
bool UserVO::getIsFightSpellsDisabled(int spellId) const {
    core::Amf const* disabled = impl_->fightSpellsDisabled.find(std::to_string(spellId));
    return disabled && static_cast<bool>(*disabled);
}

void UserVO::saveCollectionsWindowFilterSettings(core::Amf const& value) {
    impl_->collectionsFilter = value;
    saveCustomData(value, "collectionsWindowFilterSettings");
}

bool UserVO::isMapSettingsEmpty() const {
    return impl_->mapSettings.empty();
}

// Clears the local map without sending anything. If addMapSettings saves afterwards, only the
// settings added since then are in the record it sends.
void UserVO::resetMapSettings() {
    impl_->mapSettings.clear();
}
