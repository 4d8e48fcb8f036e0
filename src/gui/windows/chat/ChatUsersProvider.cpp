/*
 * Keeps the players of one chat tab and feeds their lines to the list widget. The records live in
 * `users_`, indexed by nick and by id through stored iterators, while `visible_` holds copies of
 * those that pass the filters, in the order of `compare_`. A change goes to the record first, then
 * to its visible copy, and then to the view as a report. New users wait unsorted behind the first
 * `sortedCount_` entries until a reader or an in-place change calls sortVisible_. `get` turns a
 * position into a line widget and adds role, clan war and assault icons, the last drawn from the
 * world events kept here.
 */
#include "gui/windows/chat/ChatUsersProvider.h"

#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "messages/PartyRole.h"
#include "messages/records/QueueRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/QueueTemplates.h"
#include "user/BgVO.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr char kProviderLineFont[] = "static/data/font/large_bold.fnt";

// Folds a to z only: 'b' (98) becomes 98 - 97 + 65 = 66, 'B'. Other bytes pass unchanged, so
// letters outside ASCII stay case-sensitive. The unsigned type puts bytes above 127 after ASCII
// instead of making them negative.
unsigned char upperAscii(char c) {
    auto const u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

// A role order key: the users with a role first, by the role's order, then
// the level-and-nick order; two users without a role are equal.
template <class Role>
bool roleOrderLess(Role const* a, Role const* b, BaseUser const& x, BaseUser const& y) {
    if (!a || !b) return a && !b;
    int const ao = a->template get<"order">(), bo = b->template get<"order">();
    // The smaller order value comes first: a role of order 1 stands above one of order 3, whatever
    // the levels.
    if (ao != bo) return ao < bo;
    return ChatUsersProvider::levelAndNickLess(x, y);
}

// The event's "minLevel" and "maxLevel" attributes; 0 stands for no bound.
bool eventLevelWithin(EventInfo const& info, int level) {
    // Missing or empty attributes admit every level, and an absent key reads as 0. With "minLevel"
    // 10 and no "maxLevel", level 12 passes and level 9 does not.
    auto const& attrs = info.get<"attrs">();
    if (!attrs || attrs->empty()) return true;
    auto read = [&](char const* key) {
        auto it = attrs->find(key);
        return it == attrs->end() ? 0 : it->second;
    };
    int const low = read("minLevel"), high = read("maxLevel");
    return (low == 0 || level >= low) && (high == 0 || level <= high);
}

} // namespace

bool ChatUsersProvider::nickEqual(std::string const& a, std::string const& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

// Compares case-folded bytes, and a prefix goes first: "Bob" stands before "bobby". Two nicks of
// which neither is less are exactly those nickEqual accepts; addToVisible_ relies on that
// agreement.
bool ChatUsersProvider::nickLess(std::string const& a, std::string const& b) {
    std::size_t const n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char const x = upperAscii(a[i]), y = upperAscii(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

bool ChatUsersProvider::levelAndNickLess(BaseUser const& a, BaseUser const& b) {
    int const la = a.get<"level">(), lb = b.get<"level">();
    // Higher levels come first: level 12 stands above level 10, and only equal levels are ordered
    // by nick.
    if (la != lb) return la > lb;
    return nickLess(a.getNick(), b.getNick());
}

// An order is set at once because sorting needs a `compare_` that can be called. `list` is kept as
// a plain pointer and may be null; `get` then returns no lines.
ChatUsersProvider::ChatUsersProvider(GUIChatUsersList* list) : list_(list) {
    sortByNick();
}

// ---- Orders -----------------------------------------------------------------

void ChatUsersProvider::setOrder_(Compare compare) {
    compare_ = std::move(compare);
    // A full rebuild, since the sorted part of `visible_` follows the former order and merging
    // into it under a new one would give a wrong result.
    rebuildVisible_();
}

void ChatUsersProvider::sortByNick() {
    setOrder_(&levelAndNickLess);
}

void ChatUsersProvider::sortByRaidRole() {
    // The leader goes to the top, the rest by level and nick. The flag is part of the key, which
    // is why setLeader ends in a rebuild.
    setOrder_([](BaseUser const& a, BaseUser const& b) {
        bool const la = a.getLeader(), lb = b.getLeader();
        if (la != lb) return la;
        return levelAndNickLess(a, b);
    });
}

void ChatUsersProvider::sortByClanRankAndNick() {
    sortByRaidRole();
}

void ChatUsersProvider::sortByBgRoleAndNick() {
    // Roles are looked up in the world at each comparison and not stored with the user, so a role
    // change by itself moves no line: it takes a rebuild.
    setOrder_([](BaseUser const& a, BaseUser const& b) {
        BgVO const& bg = World::sharedInstance().user().getBg();
        return roleOrderLess(bg.getRoleByNick(a.getNick()), bg.getRoleByNick(b.getNick()), a, b);
    });
}

void ChatUsersProvider::sortByPartyRole() {
    setOrder_([](BaseUser const& a, BaseUser const& b) {
        World const& world = World::sharedInstance();
        return roleOrderLess(world.getPartyRoleById(a.getRoleId()),
                             world.getPartyRoleById(b.getRoleId()), a, b);
    });
}

// ---- Filters ----------------------------------------------------------------

void ChatUsersProvider::setFilter(int minLevel, int maxLevel, bool injuredOnly) {
    minLevel_ = minLevel;
    maxLevel_ = maxLevel;
    injuredOnly_ = injuredOnly;
    rebuildVisible_();
}

// Sets all four values before one rebuild, so the view gets a single report. The area filter keeps
// its value, as it does in setFilter.
void ChatUsersProvider::setFilterAndOffline(int minLevel, int maxLevel, bool injuredOnly,
                                            bool show) {
    minLevel_ = minLevel;
    maxLevel_ = maxLevel;
    injuredOnly_ = injuredOnly;
    showOffline_ = show;
    rebuildVisible_();
}

void ChatUsersProvider::showOffline(bool show) {
    showOffline_ = show;
    rebuildVisible_();
}

void ChatUsersProvider::setAreaFilter(int areaId) {
    // An unchanged area returns early, which spares the sort and the refill of the view.
    if (areaId == areaFilter_) return;
    areaFilter_ = areaId;
    rebuildVisible_();
}

bool ChatUsersProvider::isVisible_(BaseUser const& user) const {
    int const level = user.get<"level">();
    // Both bounds are inclusive: with 5 and 10, levels 5 and 10 are shown, 4 and 11 are not. An
    // area filter of 0 admits every area.
    if (level < minLevel_ || level > maxLevel_) return false;
    if (injuredOnly_ && !user.get<"injured">()) return false;
    if (!showOffline_ && !user.get<"online">()) return false;
    return areaFilter_ == 0 || user.get<"areaId">() == areaFilter_;
}

// Filters and sorts everything anew from the records, so waiting users are taken in as well and
// `sortedCount_` covers the whole list.
void ChatUsersProvider::rebuildVisible_() {
    visible_.clear();
    visible_.reserve(users_.size());
    for (auto const& entry : users_)
        if (isVisible_(entry.user)) visible_.push_back(entry.user);
    if (visible_.size() >= 2) std::sort(visible_.begin(), visible_.end(), compare_);
    sortedCount_ = visible_.size();
    reportRefill_();
}

// Places the waiting users as one binary-search insertion each, in their
// order, would have: ahead of the users they tie with, the later added first.
void ChatUsersProvider::sortVisible_() const {
    if (sortedCount_ == visible_.size()) return;
    auto const waiting = visible_.begin() + static_cast<std::ptrdiff_t>(sortedCount_);
    // Reversing before a stable sort puts the later added first among equals. With [a, c] sorted
    // and b, then c2 (equal to c) waiting, the tail becomes [c2, b] and then [b, c2].
    std::reverse(waiting, visible_.end());
    std::stable_sort(waiting, visible_.end(), compare_);
    std::vector<BaseUser> merged;
    merged.reserve(visible_.size());
    // std::merge takes from its first range on a tie, so the waiting users must be that range: the
    // example gives a, b, c2, c. Comparisons only look at an element; it is moved when it is
    // taken.
    std::merge(std::make_move_iterator(waiting), std::make_move_iterator(visible_.end()),
               std::make_move_iterator(visible_.begin()), std::make_move_iterator(waiting),
               std::back_inserter(merged), compare_);
    visible_ = std::move(merged);
    sortedCount_ = visible_.size();
}

// Returns the users that pass the filters, in display order; getStoredUsers gives the whole store.
// The reference shows later changes, so copy the list before changing users while walking it.
std::vector<BaseUser> const& ChatUsersProvider::getAllUsers() const {
    sortVisible_();
    return visible_;
}

// ---- The visible list -------------------------------------------------------

void ChatUsersProvider::addToVisible_(BaseUser const& user) {
    // The binary search below needs the whole range in order, so waiting users are merged first.
    sortVisible_();
    auto const at = std::lower_bound(visible_.begin(), visible_.end(), user, compare_);
    // Replaces a copy with the same nick only where the search lands. A copy whose level has
    // changed lies elsewhere and would stay as a duplicate, so updateUser removes the old one
    // before it calls this.
    if (at != visible_.end() && nickEqual(at->getNick(), user.getNick()))
        *at = user;
    else
        visible_.insert(at, user);
    sortedCount_ = visible_.size();
    reportRefill_();
}

// Searches one by one, since the list is not ordered by nick alone. With `report` false the caller
// must report afterwards.
void ChatUsersProvider::removeFromVisible_(std::string const& nick, bool report) {
    sortVisible_();
    auto const it = std::find_if(visible_.begin(), visible_.end(),
                                 [&](BaseUser const& u) { return nickEqual(u.getNick(), nick); });
    if (it == visible_.end()) return;
    visible_.erase(it);
    sortedCount_ = visible_.size();
    if (report) reportRefill_();
}

// Overwrites the copy where it stands, without moving it. This suits changes outside the sort key;
// after a change of level, leader or role the caller must reinsert the user or rebuild. A user who
// is not visible is skipped.
void ChatUsersProvider::onUserUpdated_(BaseUser const& user, bool report) {
    sortVisible_();
    auto const it = std::find_if(visible_.begin(), visible_.end(), [&](BaseUser const& u) {
        return nickEqual(u.getNick(), user.getNick());
    });
    if (it == visible_.end()) return;
    *it = user;
    if (report) reportItemUpdated_(static_cast<int>(it - visible_.begin()));
}

// ---- Users ------------------------------------------------------------------

void ChatUsersProvider::addUser(BaseUser const& user) {
    std::string const& nick = user.getNick();
    if (nick.empty()) return;
    users_.push_back({user, 0});
    auto const it = std::prev(users_.end());
    bool const inserted = isVisible_(user);
    // Appended without sorting, so a long series of additions costs one sort at the next read
    // instead of a search and a shift for each.
    if (inserted) visible_.push_back(user);
    usersByNick_.emplace(nick, it);
    // An id of 0 means none and is not indexed. If the id is already taken, the earlier record
    // keeps it; `idKey` is set only on the record that owns the entry, so erase_ knows what to
    // clear.
    if (int const id = user.getId(); id != 0 && usersById_.emplace(id, it).second) it->idKey = id;
    if (user.getLeader()) leaderNick_ = nick;
    if (inserted) reportRefill_();
}

// Replaces a known record or adds an unknown one. Visibility is judged before and after the
// overwrite: a user who drops out is removed, one who comes in is inserted, and one hidden both
// times changes only in the store.
void ChatUsersProvider::updateUser(BaseUser const& user) {
    auto const found = usersByNick_.find(user.getNick());
    if (found == usersByNick_.end()) {
        addUser(user);
        return;
    }
    BaseUser& stored = found->second->user;
    bool const was = isVisible_(stored);
    stored = user;
    bool const is = isVisible_(stored);
    if (was && !is) {
        removeFromVisible_(stored.getNick(), true);
    } else if (!was && is) {
        addToVisible_(stored);
    } else if (was && is) {
        // Removed and inserted again because the new data can change the place: going from level
        // 10 to 11 moves the user up. The removal is silent, so the view gets one report for both
        // steps.
        removeFromVisible_(stored.getNick(), false);
        addToVisible_(stored);
    }
}

void ChatUsersProvider::setUserOnline(std::string const& nick, bool online) {
    auto const found = usersByNick_.find(nick);
    // A nick the list does not hold is ignored: no record is made up for it.
    if (found == usersByNick_.end()) return;
    // The change is made on a copy, because updateUser must still find the old state in the store
    // to tell whether the user was visible.
    BaseUser stored = found->second->user;
    stored.set<16>(online);
    updateUser(stored);
}

void ChatUsersProvider::setLeader(std::string const& nick) {
    // The old flag is cleared before the new one is set, so naming the same leader again leaves
    // the flag on. Neither step reports; the rebuild at the end moves both users and reports once.
    if (auto it = usersByNick_.find(leaderNick_); it != usersByNick_.end()) {
        it->second->user.set<15>(false);
        onUserUpdated_(it->second->user, false);
    }
    if (auto it = usersByNick_.find(nick); it != usersByNick_.end()) {
        it->second->user.set<15>(true);
        onUserUpdated_(it->second->user, false);
    }
    // Kept even when the list has no such user; a later call then finds no record to clear.
    leaderNick_ = nick;
    rebuildVisible_();
}

void ChatUsersProvider::setClanMemberArea(std::string const& nick, int areaId) {
    auto const found = usersByNick_.find(nick);
    if (found == usersByNick_.end()) return;
    BaseUser& stored = found->second->user;
    bool const was = isVisible_(stored);
    // The area can decide visibility but is no part of the orders set here, so a user who stays
    // visible is updated in place.
    stored.set<18>(areaId);
    bool const is = isVisible_(stored);
    if (was && !is)
        removeFromVisible_(nick, true);
    else if (!was && is)
        addToVisible_(stored);
    else
        onUserUpdated_(stored, true);
}

// Erases the record with its own nick and id entries, those that point at
// it: the record found by id may carry another nick than the one asked for,
// and an entry left on an erased record would be read later.
void ChatUsersProvider::erase_(Users::iterator it) {
    // A copy, since the nick is still needed while the record's entries are removed, one after
    // another.
    std::string const nick = it->user.getNick();
    // Noted before the copy goes, so that removing a hidden user does not refill the view.
    bool const hadCopy = std::any_of(visible_.begin(), visible_.end(), [&](BaseUser const& u) {
        return nickEqual(u.getNick(), nick);
    });
    removeFromVisible_(nick, false);
    if (auto n = usersByNick_.find(nick); n != usersByNick_.end() && n->second == it)
        usersByNick_.erase(n);
    // Uses the key noted at insertion and not the user's present id, which updateUser may have
    // overwritten.
    if (it->idKey != 0)
        if (auto i = usersById_.find(it->idKey); i != usersById_.end() && i->second == it)
            usersById_.erase(i);
    users_.erase(it);
    if (hadCopy) reportRefill_();
}

// A nonzero id decides alone: if it is unknown nothing is removed, even when the nick is in the
// list. The nick serves only for users without an id.
void ChatUsersProvider::removeUser(BaseUser const& user) {
    if (int const id = user.getId(); id != 0) {
        auto const found = usersById_.find(id);
        if (found != usersById_.end()) erase_(found->second);
        return;
    }
    removeUser(user.getNick());
}

void ChatUsersProvider::removeUser(std::string const& nick) {
    auto const found = usersByNick_.find(nick);
    if (found != usersByNick_.end()) erase_(found->second);
}

void ChatUsersProvider::removeUser(int id) {
    if (id == 0 || !list_) return;
    auto const found = usersById_.find(id);
    if (found == usersById_.end()) return;
    // On the Nearby tab an attack dialog open against the leaving player is closed too. This comes
    // before the erasure because the opponent's nick is compared with the record's.
    if (tabType_() == GUIChatUsersList::Nearby) {
        auto const screen = WindowsScreenPort::currentOrNone();
        std::string const opponent = screen->getAttackUserOppNick();
        if (!opponent.empty() && opponent == found->second->user.getNick())
            screen->closeAttackUserDialog();
    }
    erase_(found->second);
}

bool ChatUsersProvider::userExists(std::string const& nick) const {
    return usersByNick_.count(nick) != 0;
}

// The pointer leads into the store: it shows later updates and must not be kept past the record's
// removal or onClear.
BaseUser const* ChatUsersProvider::findUser(std::string const& nick) const {
    auto const found = usersByNick_.find(nick);
    return found == usersByNick_.end() ? nullptr : &found->second->user;
}

// Copies of all records in the order they were added, whatever the filters say.
std::vector<BaseUser> ChatUsersProvider::getStoredUsers() const {
    std::vector<BaseUser> out;
    out.reserve(users_.size());
    for (auto const& entry : users_) out.push_back(entry.user);
    return out;
}

int ChatUsersProvider::getCount() const {
    return static_cast<int>(users_.size());
}

// Counts the online users of the filtered area. The level and injury filters do not apply, so the
// number can exceed the visible lines.
int ChatUsersProvider::getOnlineCount() const {
    return static_cast<int>(std::count_if(users_.begin(), users_.end(), [&](Entry const& e) {
        return e.user.get<"online">() &&
               (areaFilter_ == 0 || e.user.get<"areaId">() == areaFilter_);
    }));
}

// The indexes hold iterators into `users_`, so they are emptied before it. `sortedCount_` must
// fall to 0 with the list, or sortVisible_ would start beyond its end. Filters, order, selection
// and events stay, and nothing is reported.
void ChatUsersProvider::onClear() {
    visible_.clear();
    sortedCount_ = 0;
    usersByNick_.clear();
    usersById_.clear();
    users_.clear();
}

// The nick is kept even if no visible user has it, so its line appears selected once it comes into
// view. The position is -1 for an empty or hidden nick, and is taken after sorting so that it
// matches the indices of `get`.
void ChatUsersProvider::setSelectedUser(std::string const& nick) {
    selectedNick_ = nick;
    int position = -1;
    sortVisible_();
    if (!nick.empty())
        for (std::size_t i = 0; i < visible_.size(); ++i)
            if (nickEqual(visible_[i].getNick(), nick)) {
                position = static_cast<int>(i);
                break;
            }
    reportSelect_(position);
}

// ---- Lines ------------------------------------------------------------------

int ChatUsersProvider::tabType_() const {
    return list_ ? list_->getTabType() : -1;
}

bool ChatUsersProvider::isBg_() const {
    BgVO const& bg = World::sharedInstance().user().getBg();
    return bg.isValid() && !bg.getFinished();
}

// Builds the line at a visible position, or returns null for an index out of range, a missing list
// or an empty nick. The role, clan war and assault icons are set afresh on each call, because a
// reused line comes back from line_ without them.
std::shared_ptr<GUIWidget> ChatUsersProvider::get(int const& index) const {
    if (index < 0 || index >= getVisibleCount() || !list_) return nullptr;
    sortVisible_();
    BaseUser const& user = visible_[static_cast<std::size_t>(index)];
    if (user.getNick().empty()) return nullptr;
    auto line = line_(user);
    line->setId(-1);
    line->setDelegate(list_, 0);
    line->setParentList(list_);
    if (user.getNick() == selectedNick_) line->setVisualState(GUIChatUser::Selected, false);
    int const type = tabType_();
    if (type == GUIChatUsersList::Nearby && isBg_()) {
        if (BgRole const* role =
                World::sharedInstance().user().getBg().getRoleByNick(user.getNick()))
            line->addIconRole(role->get<"icon">());
    } else if (type == GUIChatUsersList::War) {
        updateIconClanWar_(*line);
    } else if (type == GUIChatUsersList::Party) {
        if (PartyRole const* role = World::sharedInstance().getPartyRoleById(user.getRoleId()))
            line->addIconRole(role->get<"iconMobile">());
    }
    checkFreeAssaultForUser_(*line);
    return line;
}

std::shared_ptr<GUIChatUser> ChatUsersProvider::line_(BaseUser const& user) const {
    int const width = list_->getClientWidth();
    // Returns true once an existing line has been refreshed for the user, and false if it must be
    // left alone: the line is selected, awaits public data, or was laid out for another width.
    auto const bringUp = [&](GUIChatUser& line) {
        // A line waiting for the player's public data still acts on it.
        if (user.getNick() == selectedNick_ || line.getPubDataSeq() != 0 ||
            line.getWidth() != width)
            return false;
        // The icons and the menu button a line keeps over its refresh.
        line.removeIconClanWar();
        line.removeIconRole();
        line.removeIconFight();
        line.setIsMenuButton(false);
        line.refresh(user, false);
        // A reused line may have been shown as selected, so it returns to normal; `get` marks the
        // selected one afterwards.
        line.setVisualState(GUIChatUser::Normal, false);
        return true;
    };
    return lines_.get(user.getNick(), bringUp, [&] {
        return GUIChatUser::chatUser(user, GUIChatUser::WithTilesets, kProviderLineFont, width,
                                     false);
    });
}

void ChatUsersProvider::reportRefill_() const {
    // The line store is told before the view, so lines requested in response to the reset already
    // fall under the refill.
    lines_.refill();
    reportReset_();
}

// Changes only the look of the line; `selectedNick_` is set through setSelectedUser. Widgets of
// another type are ignored.
void ChatUsersProvider::setSelected(std::shared_ptr<GUIWidget> const& widget) {
    if (auto line = std::dynamic_pointer_cast<GUIChatUser>(widget))
        line->setVisualState(GUIChatUser::Selected, false);
}

void ChatUsersProvider::unsetSelected(std::shared_ptr<GUIWidget> const& widget) {
    if (auto line = std::dynamic_pointer_cast<GUIChatUser>(widget))
        line->setVisualState(GUIChatUser::Normal, false);
}

void ChatUsersProvider::updateIconClanWar_(GUIChatUser& line) const {
    UserVO const& me = World::sharedInstance().user();
    BaseUser const& user = line.getData();
    if (me.isMe(&user)) return;
    auto const clan = user.get<"clan">();
    auto const relation =
        me.getClan().getRelationsWithClan(clan.get<"id">(), clan.get<"clanAllianceId">());
    // An empty icon name means the relation has no mark, so an icon left on the line is taken off.
    std::string const icon = ClanVO::getIconByWarRelation(relation);
    if (icon.empty())
        line.removeIconClanWar();
    else
        line.addIconClanWar(icon);
}

void ChatUsersProvider::checkFreeAssaultForUser_(GUIChatUser& line) const {
    int const type = tabType_();
    if (list_ && type != GUIChatUsersList::Nearby && type != GUIChatUsersList::War) return;
    UserVO const& me = World::sharedInstance().user();
    BaseUser const& user = line.getData();
    if (user.getNick() == me.getNick()) return;
    bool show = false;
    Area const* area = me.getArea();
    // In a deathmatch area events play no part. Capture the flag goes by team; otherwise everyone
    // is marked, or only other kinds when "kindDeathmatch" is set.
    if (area && area->get<"deathmatch">()) {
        if (me.isBgCaptureTheFlag())
            show = me.getUserCTFTeam(user) != me.getCTFTeam();
        else
            show = !area->get<"kindDeathmatch">() || user.get<"kind">() != me.getKind();
    } else {
        // Elsewhere a mark needs a player of another kind and a running event with free assaults
        // that admits the player's level. The cheap tests come first, so the events are searched
        // only when one can match.
        show = user.get<"kind">() != me.getKind() && !events_.empty() && hasFreeAssault_ &&
               checkAssaultByUser_(user);
    }
    if (show)
        line.addIconFight();
    else
        line.removeIconFight();
}

// Tests the other player's level; checkEventAssault_ has already tested our own when it recorded
// the event. Ids missing from `events_` are skipped, since setEvents also records events without
// counters.
bool ChatUsersProvider::checkAssaultByUser_(BaseUser const& user) const {
    for (auto const& [id, free] : assaultEvents_) {
        if (!free) continue;
        auto const event = events_.find(id);
        if (event == events_.end()) continue;
        if (eventLevelWithin(event->second, user.get<"level">())) return true;
    }
    return false;
}

// ---- World events -----------------------------------------------------------

bool ChatUsersProvider::isEventEmpty_(EventInfo const& info) {
    return World::sharedInstance().getEventCountersByEventId(info.get<"id">()).empty();
}

void ChatUsersProvider::checkEventAssault_(EventInfo const& info, bool remove) {
    int const id = info.get<"id">();
    Event const* event = World::sharedInstance().getEventById(id);
    if (!event) return;
    // An event that does not admit the player's own level is not recorded, so it cannot mark
    // anyone.
    if (!eventLevelWithin(info, World::sharedInstance().user().getLevel())) return;
    if (remove)
        assaultEvents_.erase(id);
    else
        assaultEvents_[id] = event->getFreeAssaults();
    // Worked out over all entries: when one free event goes, another may still allow assaults.
    hasFreeAssault_ = std::any_of(assaultEvents_.begin(), assaultEvents_.end(),
                                  [](auto const& entry) { return entry.second; });
}

void ChatUsersProvider::setEvents(AmfLongMap<EventInfo> const& events) {
    events_.clear();
    assaultEvents_.clear();
    hasFreeAssault_ = false;
    World const& world = World::sharedInstance();
    for (auto const& [key, info] : events) {
        // Events the world has no entry for are skipped. Those without counters stay out of
        // `events_`, though their assault flag is still recorded below.
        if (!world.getEventById(info.get<"id">())) continue;
        if (!isEventEmpty_(info)) events_[info.get<"id">()] = info;
        checkEventAssault_(info, false);
    }
    reportRefill_();
}

void ChatUsersProvider::updateEvent(EventInfo const& info) {
    int const id = info.get<"id">();
    auto const& active = info.get<"active">();
    // When no event is held and an active one arrives, assault flags left from events without
    // counters are dropped, so they do not count beside the new one.
    if (events_.empty() && active && *active) {
        assaultEvents_.clear();
        hasFreeAssault_ = false;
    }
    if (auto it = events_.find(id); it != events_.end()) {
        // Only an explicit false ends an event; an unset `active` leaves it running.
        if (active && !*active) {
            checkEventAssault_(info, true);
            events_.erase(id);
        }
    } else if (!isEventEmpty_(info)) {
        // An event unknown to the world changes no line, so this returns without a refill.
        if (!World::sharedInstance().getEventById(id)) return;
        events_[id] = info;
        checkEventAssault_(info, false);
    }
    reportRefill_();
}

void ChatUsersProvider::clearEvents() {
    events_.clear();
    assaultEvents_.clear();
    hasFreeAssault_ = false;
    // The assault icons depend on the events just dropped, so the lines must be brought up again.
    reportRefill_();
}
