// ChatUsersProvider: the data behind one players list window
// (GUIChatUsersList): every user the window hands it, the visible ones under
// the window's filters (levels, injured only, offline, area) kept sorted in
// the current order, the selected nick and the leader, and the world events
// that allow free assaults, so that lines of players who may be attacked
// carry a fight icon. It builds the line of a visible position when the
// list panel asks for it.
//
// Nicks: the maps look a user up by the exact nick; searches among the
// visible users compare nicks upper-cased (ASCII letters only, byte by byte,
// so Cyrillic nicks compare as their bytes). Users added to the visible list
// wait at its end until it is next read, then are sorted and merged in once,
// so a list filled one user at a time costs one sort, not a shift a user;
// moves and removals keep it sorted; a full copy and sort happens only when
// a filter or the order changes. Reports go to the list panel: a reset on
// an insertion or move, one updated position on an area-only change, a
// selection (or -1). The lines built are kept by nick: after a report of a
// reset the list takes back the line of a user still listed, brought up to
// his record, unless it is the selected one (a tap on it selects it anew).
// GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/controls/ItemsProvider.h"
#include "gui/controls/KeptRows.h"
#include "messages/BaseUser.h"
#include "messages/records/NoticeEvents.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class GUIChatUser;
class GUIChatUsersList;
class GUIWidget;

class ChatUsersProvider : public ItemsProvider<int, std::shared_ptr<GUIWidget>> {
public:
    using Compare = std::function<bool(BaseUser const&, BaseUser const&)>;
    static constexpr int kMaxLevel = 10000000;

    // The list may be null (no icons by tab type, no lines).
    explicit ChatUsersProvider(GUIChatUsersList* list);

    // ---- Sort orders (each rebuilds the visible list) ----
    void sortByNick();
    void sortByRaidRole();
    void sortByClanRankAndNick();
    void sortByBgRoleAndNick();
    void sortByPartyRole();

    // ---- Filters (each rebuilds the visible list) ----
    void setFilter(int minLevel, int maxLevel, bool injuredOnly);
    void setFilterAndOffline(int minLevel, int maxLevel, bool injuredOnly, bool showOffline);
    void showOffline(bool show);
    // Nothing when the area is unchanged; 0 shows every area.
    void setAreaFilter(int areaId);

    // ---- Users ----
    // A user with an empty nick is ignored.
    void addUser(BaseUser const& user);
    // Replaces the stored user of that nick (or adds it).
    void updateUser(BaseUser const& user);
    // By id when the record's id is not 0, else by nick; nothing when unknown.
    void removeUser(BaseUser const& user);
    void removeUser(std::string const& nick);
    // Nothing for id 0, without a list or for an unknown id. On the nearby
    // list an open attack dialog against that player closes first.
    void removeUser(int id);
    void setUserOnline(std::string const& nick, bool online);
    void setLeader(std::string const& nick);
    void setClanMemberArea(std::string const& nick, int areaId);
    bool userExists(std::string const& nick) const;
    // The stored user of that nick, or null.
    BaseUser const* findUser(std::string const& nick) const;
    // Every stored user in the order they were added.
    std::vector<BaseUser> getStoredUsers() const;

    // Every stored user, visible or not (the totals and the buttons count it).
    int getCount() const override;
    // The list panel shows the visible users only.
    int getRowCount() const override { return getVisibleCount(); }
    int getVisibleCount() const { return static_cast<int>(visible_.size()); }
    // Online users, of the filtered area when there is one; the level and
    // injured filters do not apply.
    int getOnlineCount() const;
    // The visible users in display order.
    std::vector<BaseUser> const& getAllUsers() const;

    std::shared_ptr<GUIWidget> get(int const& index) const override;
    void setSelected(std::shared_ptr<GUIWidget> const& widget) override;
    void unsetSelected(std::shared_ptr<GUIWidget> const& widget) override;
    // Empties the users; filters, order, selected and leader nicks and the
    // events stay. Reports nothing.
    void onClear() override;
    // Tells the list panel that everything may have changed.
    void notifyReset() const { reportRefill_(); }
    // Reports the selection of the first visible position of that nick, or -1.
    void setSelectedUser(std::string const& nick);
    std::string const& getSelectedNick() const { return selectedNick_; }
    std::string const& getLeaderNick() const { return leaderNick_; }
    // The kept lines go with the list they were made for.
    void setList(GUIChatUsersList* list) {
        list_ = list;
        lines_.clear();
    }

    // ---- World events ----
    void setEvents(AmfLongMap<EventInfo> const& events);
    void updateEvent(EventInfo const& info);
    void clearEvents();
    bool getHasFreeAssault() const { return hasFreeAssault_; }

    int getMinLevel() const { return minLevel_; }
    int getMaxLevel() const { return maxLevel_; }
    bool getInjuredOnly() const { return injuredOnly_; }
    bool getShowOffline() const { return showOffline_; }
    int getAreaFilter() const { return areaFilter_; }

    // Nicks upper-cased (ASCII letters only) and compared byte by byte.
    static bool nickEqual(std::string const& a, std::string const& b);
    static bool nickLess(std::string const& a, std::string const& b);
    // The higher level first, then nickLess.
    static bool levelAndNickLess(BaseUser const& a, BaseUser const& b);

private:
    struct Entry {
        BaseUser user;
        // The id this record is registered under in usersById_; 0 for none.
        int idKey = 0;
    };
    using Users = std::list<Entry>;

    // Reports a reset; the lines handed out wait for the list to ask again.
    void reportRefill_() const;
    // The line of a visible user, new or taken back.
    std::shared_ptr<GUIChatUser> line_(BaseUser const& user) const;
    void rebuildVisible_();
    // Sorts the users added since the last read into the visible list.
    void sortVisible_() const;
    bool isVisible_(BaseUser const& user) const;
    void addToVisible_(BaseUser const& user);
    void removeFromVisible_(std::string const& nick, bool report);
    void onUserUpdated_(BaseUser const& user, bool report);
    void erase_(Users::iterator it);
    bool isBg_() const;
    int tabType_() const;
    void updateIconClanWar_(GUIChatUser& line) const;
    void checkFreeAssaultForUser_(GUIChatUser& line) const;
    bool checkAssaultByUser_(BaseUser const& user) const;
    void checkEventAssault_(EventInfo const& info, bool remove);
    static bool isEventEmpty_(EventInfo const& info);
    void setOrder_(Compare compare);

    GUIChatUsersList* list_;
    std::string selectedNick_;
    std::string leaderNick_;
    int minLevel_ = 0;
    int maxLevel_ = kMaxLevel;
    int areaFilter_ = 0;
    bool injuredOnly_ = false;
    bool showOffline_ = true;
    Users users_;
    // Sorted up to sortedCount_, then the users added since, in their order.
    mutable std::vector<BaseUser> visible_;
    mutable std::size_t sortedCount_ = 0;
    std::unordered_map<std::string, Users::iterator> usersByNick_;
    std::unordered_map<int, Users::iterator> usersById_;
    std::unordered_map<int, EventInfo> events_;
    std::unordered_map<int, bool> assaultEvents_;
    bool hasFreeAssault_ = false;
    Compare compare_;
    mutable KeptRows<std::string, GUIChatUser> lines_;
};
