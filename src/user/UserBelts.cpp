// UserVO's shortcut bars and belts: the order of their cells, which bar and
// which belt the bottom panel shows, the belts' free weight, the items marked
// for automatic use in fights, the favourite offers of the global store and
// the low-health warning before an attack. Orders, active choices and
// favourites are saved on the server as custom data; what lies in a belt is
// the bag's business (item places), the lists here only order the cells.
// Called by the bottom panel, the item information window and the store
// windows, and by the custom-data loader. GL thread only.
#include "user/UserVO.h"

#include "app/bus/Model.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"
#include "user/SaturatingMath.h"
#include "user/UserVOImpl.h"

#include <algorithm>
#include <cstdint>

namespace {

void schedule(int code, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
}

// The two bars: "linked" is the first, every other name the second.
std::string barOf(std::string const& name) {
    return name == "linked" ? std::string("linked") : std::string("linked2");
}

// The three belts read by name: "belt" and "belt2" are themselves, every
// other name reads the morok belt.
std::string beltListOf(std::string const& name) {
    return name == "belt" || name == "belt2" ? name : std::string("moroksBelt");
}

bool isBelt(std::string const& name) {
    return name == "belt" || name == "belt2" || name == "moroksBelt";
}

int indexIn(std::vector<int> const& cells, int id) {
    auto const it = std::find(cells.begin(), cells.end(), id);
    return it == cells.end() ? -1 : static_cast<int>(it - cells.begin());
}

// The cell of `cells` whose template comes in the pack `packTplId`; 0 when none.
int cellOfPack(std::vector<int> const& cells, int packTplId) {
    for (int cell : cells) {
        ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(cell);
        if (tpl != nullptr && tpl->get<"packItemTplId">() == packTplId) return cell;
    }
    return 0;
}

// Saves the active bar in the bottom panel's record, with the rest of it.
void saveLinkedSettings(UserVO& user, Detail::UserVOImpl& s) {
    core::Amf& panel = s.bottomPanelSettings;
    if (!panel.isArray()) panel = core::Amf(core::Amf::TypeArray);
    panel["linked"] = s.currentLinked;
    user.saveCustomData(panel, "bottomPanelSettingsMobile");
}

int availableWeight(int capacity, int used) {
    return static_cast<int>(std::max<std::int64_t>(0, std::int64_t(capacity) - used));
}

} // namespace

// ---- Shortcut bars ----------------------------------------------------------

std::vector<int> const& UserVOBelts::getLinkedArticles(std::string const& name) const {
    return self().getCells(barOf(name));
}

std::vector<int>& UserVOBelts::getLinkedArticles(std::string const& name) {
    return impl().cells[barOf(name)];
}

int UserVOBelts::getShortcutIndex(int id, std::string const& name) const {
    return indexIn(getLinkedArticles(name), id);
}

void UserVOBelts::addShortcut(int id, std::string const& name) {
    if (getShortcutIndex(id, name) != -1) return;
    getLinkedArticles(name).push_back(id);
    // The list changed is the one saved, whatever name picked it.
    self().saveBeltsCells(barOf(name));
    schedule(113);
}

void UserVOBelts::removeShortcut(int id, std::string const& name) {
    int const index = getShortcutIndex(id, name);
    if (index == -1) return;
    std::vector<int>& bar = getLinkedArticles(name);
    bar.erase(bar.begin() + index);
    self().saveBeltsCells(barOf(name));
    schedule(113);
}

void UserVOBelts::switchLinked() {
    impl().currentLinked = impl().currentLinked == "linked" ? "linked2" : "linked";
    schedule(162, {{"place", impl().currentLinked}});
    saveLinkedSettings(self(), impl());
}

void UserVOBelts::setActiveLinked(std::string const& name, bool save) {
    if (name == impl().currentLinked || name.empty()) return;
    impl().currentLinked = name;
    schedule(162, {{"place", impl().currentLinked}});
    if (save) saveLinkedSettings(self(), impl());
}

// ---- Belts ------------------------------------------------------------------

std::vector<int> const& UserVOBelts::getBeltArticles(std::string const& name) const {
    return self().getCells(beltListOf(name));
}

int UserVOBelts::getBeltArticleIndx(int id, std::string const& name) const {
    if (!isBelt(name)) return -1;
    return indexIn(self().getCells(name), id);
}

void UserVOBelts::justAddToBelt(int id, std::string const& name) {
    if (!isBelt(name) || getBeltArticleIndx(id, name) != -1) return;
    impl().cells[name].push_back(id);
}

void UserVOBelts::addToBelt(int id, std::string const& name) {
    if (isBelt(name)) {
        if (getBeltArticleIndx(id, name) != -1) return;
        impl().cells[name].push_back(id);
        self().saveBeltsCells(name);
    }
    schedule(114);
}

void UserVOBelts::removeFromBelt(int id, std::string const& name) {
    int const index = getBeltArticleIndx(id, name);
    if (index == -1) return;
    std::vector<int>& belt = impl().cells[name];
    belt.erase(belt.begin() + index);
    self().saveBeltsCells(name);
    schedule(114);
}

std::string UserVOBelts::inWhichBelt(int id, int& cellItemTplId) const {
    // The active belt is one of the two; a name loaded from elsewhere counts
    // as the second, as switchBelt reads it.
    std::string const active = impl().currentBelt == "belt" ? "belt" : "belt2";
    if (getBeltArticleIndx(id, active) != -1) return active;
    if (getBeltArticleIndx(id, "moroksBelt") != -1) return "moroksBelt";
    if (int const cell = cellOfPack(self().getCells(active), id)) {
        cellItemTplId = cell;
        return active;
    }
    if (int const cell = cellOfPack(self().getCells("moroksBelt"), id)) {
        cellItemTplId = cell;
        return "moroksBelt";
    }
    return {};
}

void UserVOBelts::switchBelt() {
    impl().currentBelt = impl().currentBelt == "belt" ? "belt2" : "belt";
    schedule(161, {{"belt", impl().currentBelt}});
    self().saveBeltSettings(impl().currentBelt);
}

void UserVOBelts::setActiveBelt(std::string const& name, bool save) {
    if (name == impl().currentBelt || name.empty()) return;
    impl().currentBelt = name;
    schedule(161, {{"belt", impl().currentBelt}});
    if (save) self().saveBeltSettings(impl().currentBelt);
}

int UserVOBelts::getCurrentBeltWeight() const {
    return impl().bag.getBeltWeight(impl().currentBelt);
}

int UserVOBelts::getCurrentBeltAvailableWeight() const {
    return availableWeight(self().getSkill("beltSize"), getCurrentBeltWeight());
}

int UserVOBelts::getMorokWeight() const {
    return impl().bag.getBeltWeight("moroksBelt");
}

int UserVOBelts::getMorokBeltAvailableWeight() const {
    return availableWeight(self().getSkill("moroksBeltSize"), getMorokWeight());
}

// ---- Automatic use ----------------------------------------------------------

bool UserVOBelts::getIsAutocharge(int id) const {
    return impl().autoUseItems.count(id) > 0;
}

void UserVOBelts::enableAutocharge(int id) {
    // The set changes when the server reports it.
    if (getIsAutocharge(id)) return;
    Morvik::Network::Default::Request::cmdSetAutoUse(id);
}

void UserVOBelts::disableAutocharge(int id) {
    auto const it = impl().autoUseItems.find(id);
    if (it == impl().autoUseItems.end()) return;
    impl().autoUseItems.erase(it);
    schedule(159);
    Morvik::Network::Default::Request::cmdUnsetAutoUse(id);
}

bool UserVOBelts::foodInAutoUse() const {
    int const food = Morvik::Templates::getLoadedSettings().get<"foodAutoUseGroupId">();
    for (auto const& [id, count] : impl().autoUseItems) {
        ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(id);
        if (tpl != nullptr && tpl->get<"autoUseGroupId">() == food) return true;
    }
    return false;
}

bool UserVOBelts::shouldShowAttackWarning() const {
    Settings const& settings = Morvik::Templates::getLoadedSettings();
    int const levelCap = settings.get<"lowHpWarningLevelCap">();
    if (levelCap < 1 || self().getLevel() > levelCap) return false;
    int const percent = settings.get<"lowHpWarningPercent">();
    if (percent < 1) return false;
    // Without a known maximum there is no percentage to warn about.
    int const maxHp = self().getMaxHp();
    if (maxHp == 0) return false;
    float const ratio = static_cast<float>(self().getHp()) / static_cast<float>(maxHp);
    int const hpPercent = Morvik::User::saturateToInt(ratio * 100.0f + 0.5f);
    if (percent <= hpPercent) return false;
    return !foodInAutoUse();
}

// ---- Store favourites -------------------------------------------------------

bool UserVOBelts::isLikeNpcItem(int npcItemId) const {
    return indexIn(impl().storeFavorites, npcItemId) != -1;
}

void UserVOBelts::setLikeNpcItem(int npcItemId, bool like) {
    std::vector<int>& favourites = impl().storeFavorites;
    int const index = indexIn(favourites, npcItemId);
    if (like == (index != -1)) return;
    if (like)
        favourites.push_back(npcItemId);
    else
        favourites.erase(favourites.begin() + index);
    self().saveStoreFavorites();
    schedule(160);
}

std::vector<int> UserVOBelts::getFavorites() const {
    return impl().storeFavorites;
}
