/*
 * Keeps the fights in order of arrival and shows them through a separate list of positions, so a
 * changed switch or search text rebuilds the positions and leaves the records alone. Fighter names
 * are upper-cased once per fight id and kept for the search. Positions stay valid because records
 * are only appended or all cleared together. The second provider makes the lines of one team from
 * its own list of users and measures the first line when it is built.
 */
#include "area/fights/AreaBattleProviders.h"

#include "area/fights/GUIFightListItem.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

AreaBattlesProvider::AreaBattlesProvider(int rowWidth) : rowWidth_(rowWidth) {}

// The index counts visible fights, not stored ones: with visible_ holding 0 and 2, index 1 gives
// fights_[2]. The row is new at each call and takes its highlight from selectedId_, so the
// selection outlives the widgets.
std::shared_ptr<GUIWidget> AreaBattlesProvider::get(int const& index) const {
    if (index < 0 || index >= getCount()) return nullptr;
    AreaFight const& fight = fights_[visible_[std::size_t(index)]];
    auto row = GUIFightListItem::fightListItem(fight, rowWidth_);
    row->setId(-1);
    row->setIsSelected(fight.get<"id">() == selectedId_);
    return row;
}

void AreaBattlesProvider::setSelected(std::shared_ptr<GUIWidget> const& row) {
    if (row) row->setIsSelected(true);
}

void AreaBattlesProvider::unsetSelected(std::shared_ptr<GUIWidget> const& row) {
    if (row) row->setIsSelected(false);
}

void AreaBattlesProvider::onClear() {
    // Swapping with a temporary also gives back the memory, which clear() would keep. The filter,
    // the switches and the selected id survive, and no reset is reported here; clearFights adds
    // that.
    std::vector<std::size_t>().swap(visible_);
    fights_.clear();
    byId_.clear();
    names_.clear();
}

void AreaBattlesProvider::addFight(AreaFight const& fight) {
    std::size_t const position = fights_.size();
    fights_.push_back(fight);
    bool const visible = isVisible_(position);
    if (visible) visible_.push_back(position);
    std::string const& id = fight.get<"id">();
    // emplace leaves an existing entry alone: if an id comes twice, both records are kept, but the
    // lookup by id goes on returning the first.
    byId_.emplace(id, position);
    if (!names_.count(id)) {
        // Upper-cased here as the filter is in setFilter, so the search ignores case without
        // converting names at each test.
        std::vector<std::wstring> names;
        for (auto const& [key, fighter] : fight.get<"persList">())
            names.push_back(
                Utils::to_upper_copy(Utils::utf8ToUtf16(GUIFightListItem::fighterName(fighter))));
        names_.emplace(id, std::move(names));
    }
    // A fight that is not shown changes nothing in the list, so no reset is reported for it.
    if (visible) reportReset_();
}

bool AreaBattlesProvider::isVisible_(std::size_t position) const {
    AreaFight const& fight = fights_[position];
    bool const pvp = fight.get<"pvp">();
    // The switches are independent: a closed fight between players needs both showPvp_ and
    // showClosed_.
    if ((!showPve_ && !pvp) || (!showPvp_ && pvp) || (!showClosed_ && fight.get<"closed">()))
        return false;
    if (filter_.empty()) return true;
    auto const found = names_.find(fight.get<"id">());
    if (found == names_.end()) return false;
    // While nicks are hidden every fighter is "Морок" to the search too.
    if (World::sharedInstance().user().isHideNicks()) {
        // With nicks hidden the real names are not consulted: a filter "МОР" matches every fight
        // that has a fighter, a filter with a real nick matches none.
        if (found->second.empty()) return false;
        std::wstring const hidden =
            Utils::to_upper_copy(Utils::utf8ToUtf16(Morvik::translate("Морок")));
        return hidden.find(filter_) != std::wstring::npos;
    }
    return std::any_of(found->second.begin(), found->second.end(), [this](auto const& name) {
        return name.find(filter_) != std::wstring::npos;
    });
}

void AreaBattlesProvider::rebuild_() {
    visible_.clear();
    for (std::size_t i = 0; i < fights_.size(); ++i)
        if (isVisible_(i)) visible_.push_back(i);
    reportReset_();
}

bool AreaBattlesProvider::setFilter(std::wstring const& text) {
    std::wstring upper = Utils::to_upper_copy(text);
    // Compared after upper-casing, so "abc" following "ABC" returns false and rebuilds nothing.
    if (upper == filter_) return false;
    filter_ = std::move(upper);
    rebuild_();
    return true;
}

void AreaBattlesProvider::showPve(bool on) {
    if (on == showPve_) return;
    showPve_ = on;
    rebuild_();
}

void AreaBattlesProvider::showPvp(bool on) {
    if (on == showPvp_) return;
    showPvp_ = on;
    rebuild_();
}

void AreaBattlesProvider::showClosed(bool on) {
    if (on == showClosed_) return;
    showClosed_ = on;
    rebuild_();
}

void AreaBattlesProvider::setSelectedFight(std::string const& id) {
    // The id is kept even when its fight is filtered out and −1 is reported; get() marks the row
    // once the fight is visible again.
    selectedId_ = id;
    for (std::size_t i = 0; i < visible_.size(); ++i)
        if (fights_[visible_[i]].get<"id">() == id) return reportSelect_(int(i));
    reportSelect_(-1);
}

AreaFight AreaBattlesProvider::getFightDataById(std::string const& id) const {
    auto const found = byId_.find(id);
    return found == byId_.end() ? AreaFight() : fights_[found->second];
}

std::vector<AreaFight const*> AreaBattlesProvider::getVisibleFights() const {
    std::vector<AreaFight const*> out;
    out.reserve(visible_.size());
    // These point into fights_, so they hold only until the next addFight, which may move the
    // records, or a clear.
    for (std::size_t position : visible_) out.push_back(&fights_[position]);
    return out;
}

// ---- AreaBattleUsersProvider ----

AreaBattleUsersProvider::AreaBattleUsersProvider(std::vector<BaseUser> users, GUIWidget* delegate)
    : users_(std::move(users)), delegate_(delegate) {
    // An empty team has no line to measure, and the item sizes stay 0.
    if (users_.empty()) return;
    auto const first = get(0);
    lineWidth_ = first->getWidth();
    lineHeight_ = first->getHeight();
}

std::shared_ptr<GUIWidget> AreaBattleUsersProvider::get(int const& index) const {
    if (index < 0 || index >= getCount()) return nullptr;
    BaseUser const& user = users_[std::size_t(index)];
    auto line = GUIChatUser::chatUser(user, GUIChatUser::WithTilesets,
                                      "static/data/font/normal.fnt", int(XY(820)), false);
    // A player's line opens the player's menu; a monster's does nothing.
    bool const player = user.get<8>() != 0;
    if (player) line->setDelegate(delegate_, 0);
    line->setIsEnabled(player);
    return line;
}

void AreaBattleUsersProvider::sortByLevel() {
    // std::sort keeps no order among equals, so fighters of the same level may change places.
    std::sort(users_.begin(), users_.end(),
              [](BaseUser const& a, BaseUser const& b) { return a.get<4>() > b.get<4>(); });
    reportReset_();
}
