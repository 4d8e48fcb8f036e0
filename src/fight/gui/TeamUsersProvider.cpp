// TeamUsersProvider. GL thread only.
#include "fight/gui/TeamUsersProvider.h"

#include "battle/FightModel.h"
#include "fight/gui/GUITeamUser.h"

#include <algorithm>
#include <utility>

namespace {

// The order of the groups: own fighter, own dragon, owned fighters, others.
int groupOf(FightModel const& model, FightUserVO const& fighter) {
    // The first match wins, so a dragon whose owner is also the player ranks 1 here, not 2.
    if (fighter.isMe()) return 0;
    if (fighter.isMyDragon()) return 1;
    if (model.isMyId(fighter.getOwnerId())) return 2;
    return 3;
}

// The player's dragon and the fighters he owns stand indented.
bool narrowRow(FightModel const& model, FightUserVO const& fighter) {
    return fighter.isMyDragon() || model.isMyId(fighter.getOwnerId());
}

} // namespace

int teamNumberOf(std::string const& teamKey) {
    FightUserVO const* self = FightModel::shared()->getSelfInfo();
    if (!self) return 0;
    return teamKey == "my" ? self->getTeam() : self->getOppTeam();
}

TeamUsersProvider::TeamUsersProvider(std::string teamKey) : teamKey_(std::move(teamKey)) {}

std::string TeamUsersProvider::getNick(FightUserVO const* fighter) {
    return fighter ? fighterDisplay(*fighter).name : std::string();
}

void TeamUsersProvider::refresh() {
    ++refreshCount_;
    items_.clear();
    FightModel const& model = *FightModel::shared();
    if (!model.getSelfInfo()) return;
    // The side is looked up again on each rebuild, because the fighters below are matched against
    // this number and not against the key.
    team_ = teamNumberOf(teamKey_);
    std::vector<std::pair<int, int>> ranked; // group, id
    for (auto const& [id, fighter] : model.getUsers().collection()) {
        if (!fighter || fighter->getTeam() != team_) continue;
        if (!showDead_ && fighter->getDead() != 0) continue;
        // Byte-exact and case-sensitive, as the player typed it.
        if (!filter_.empty() && getNick(fighter.get()).find(filter_) == std::string::npos) continue;
        ranked.emplace_back(groupOf(model, *fighter), id);
    }
    // Only the group is compared, and the stable sort keeps the collection's order inside a group.
    // Ids 4, 7, 9 with groups 3, 0, 3 come out as 7, 4, 9.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](auto const& a, auto const& b) { return a.first < b.first; });
    items_.reserve(ranked.size());
    for (auto const& entry : ranked) items_.push_back(entry.second);
    reportReset_();
}

void TeamUsersProvider::showDead(bool show) {
    if (show == showDead_) return;
    showDead_ = show;
    refresh();
}

void TeamUsersProvider::setFilter(std::string const& filter) {
    if (filter == filter_) return;
    filter_ = filter;
    refresh();
}

// Sizes are applied only when get() builds a row, so a change has to go through refresh(), whose
// reset report tells the list about it.
void TeamUsersProvider::setItemSize(int fullWidth, int narrowWidth, int rowHeight) {
    if (fullWidth == fullWidth_ && narrowWidth == narrowWidth_ && rowHeight == rowHeight_) return;
    fullWidth_ = fullWidth;
    narrowWidth_ = narrowWidth;
    rowHeight_ = rowHeight;
    refresh();
}

void TeamUsersProvider::setUsers(std::vector<int> ids) {
    items_ = std::move(ids);
    refresh();
}

// The id is not read: a full rebuild finds the new fighter in the battle and puts him in his
// group.
void TeamUsersProvider::addUser(int) {
    refresh();
}

// onClear() empties the items silently, so the reset is reported here. The filter and the dead
// switch stay, and the next refresh() fills the list by them again.
void TeamUsersProvider::clearItems() {
    onClear();
    reportReset_();
}

std::shared_ptr<GUIWidget> TeamUsersProvider::get(int const& index) const {
    FightModel const& model = *FightModel::shared();
    auto const& all = model.getUsers().collection();
    if (index < 0 || index >= int(all.size()) || index >= int(items_.size())) return nullptr;
    int const id = items_[std::size_t(index)];
    auto const fighter = model.getUsers().getUser(id);
    // items_ is a snapshot from the last refresh, and its fighter may have left the battle since.
    // A row needs its fighter present, so this check comes before building it.
    if (!fighter) return nullptr;
    auto row = GUITeamUser::teamUser(id, true, true, true, rowHeight_);
    row->resizeWidth(narrowRow(model, *fighter) ? narrowWidth_ : fullWidth_);
    // A fighter who died after the last rebuild is still listed; with dead ones switched off, this
    // keeps his new row hidden.
    row->checkDead(showDead_);
    return row;
}
