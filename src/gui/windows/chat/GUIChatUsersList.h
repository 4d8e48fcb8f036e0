// GUIChatUsersList: the window of one players list: the chat panel's users
// tabs (nearby, friends, raid, party, clan, clan war), the world map's clan
// popup, the capture-the-flag popup and the request cards' member popups.
// A virtualised list of player lines fed by its ChatUsersProvider, a frame
// of action buttons under it (invite, leave, dissolve, loot, clan tax;
// GUIChatUsersListButtons.cpp), a hint, an allies caption and the totals by
// tab type. It follows the player's groups through the event bus and the
// player model's calls (ChatUsersListPort), colours the war list by clan
// relation, holds the nearby list's changes back while the player fights
// outside a battleground, and opens the user menu of a selected line.
// GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/core/GUIFrame.h"
#include "messages/BaseUser.h"
#include "user/ChatPanelPort.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ChatUsersProvider;
class GUIChatUser;
class GUICustomRichTextView;
class GUILabel;
class GUIVirtualizedListPanel;

class GUIChatUsersList : public GUIFrame, public ChatUsersListPort {
public:
    enum TabType {
        Nearby = 0,
        Friends = 1,
        Raid = 2,
        Party = 3,
        Clan = 4,
        MapClan = 5,
        CaptureTheFlag = 6,
        RaidRequest = 7,
        Request = 8,
        War = 9
    };
    // Popup kinds the window closes or opens.
    static constexpr int kListPopup = 3;
    static constexpr int kUserMenuPopup = 17;

    static std::shared_ptr<GUIChatUsersList> usersListView(int type) {
        return Morvik::create<GUIChatUsersList>(type);
    }
    explicit GUIChatUsersList(int type);
    ~GUIChatUsersList() override;
    void init_construct() override;

    int getTabType() const { return type_; }

    // ---- Filters ----
    // A tab's stored filter: its key in "playersTabsFilters" (null for the
    // tab types that store none) and its values, the defaults where the
    // record or a field is missing; a saved record missing a field gets the
    // default written into it (in memory only).
    struct Filters {
        int levelFrom = 0;
        int levelTo = 0;
        bool injuredOnly = false;
        bool offline = true;
    };
    static char const* filterKey(int type);
    static Filters readFilters(int type);
    // The defaults: levels 0 to the game's "levelCap", not only injured,
    // offline players shown.
    static Filters defaultFilters();
    // The saved filters of the tab ("playersTabsFilters"); a missing field
    // of a saved record gets its default in memory.
    void setFilterSettings();
    void filteredByLevelsAndInjured(int from, int to, bool injuredOnly);
    void filteredByOffline(bool showOffline);
    void filteredByLevelsAndInjuredAndOffline(int from, int to, bool injuredOnly, bool showOffline);

    // ---- Clan ----
    void onClanInfo(int areaId);
    void onClanMemberInfo(BaseUser const& user);
    void onClanMemberRemoved(std::string const& nick);
    void onClanMemberOnOff(std::string const& nick, bool online);
    void onClanMemberUpdated(std::string const& nick, int areaId);

    // ---- Party, raid, friends (ChatUsersListPort) ----
    void onPartyInfo();
    void onPartyDissolved() override;
    void onPartyMemberInfo(BaseUser const& user) override;
    void onPartyMemberRemoved(std::string const& nick) override;
    void onPartyMemberOnOff(std::string const& nick, bool online) override;
    void onPartyLeaderChanged(std::string const& nick) override;
    void onRaidInfo() override;
    void onRaidDissolved() override;
    void onRaidMemberInfo(BaseUser const& user) override;
    void onRaidMemberRemoved(std::string const& nick) override;
    void onRaidMemberOnOff(std::string const& nick, bool online) override;
    void onRaidLeaderChanged(std::string const& nick) override;
    void onFriendsList() override;
    void onFriendAdded(BaseUser const& user) override;
    void onFriendRemoved(std::string const& nick) override;
    void onFriendOnOff(std::string const& nick, bool online) override;

    // ---- Battleground and popups ----
    void refreshBgUserList();
    void setAreaIdForMap(int areaId);
    void setStaffMembers(AmfLongMap<BaseUser> const& users);

    bool userExists(std::string const& nick) const;
    // None, or the selected line: the selection is cleared. Another line is
    // selected and its player's user menu opens at it; closing the menu
    // clears the selection.
    virtual void selectUser(std::shared_ptr<GUIChatUser> const& line);
    virtual void clear();
    std::string const& getSelectedNick() const;

    // Empties the button row and fills it from the player's state.
    void updateButtonsFrame();
    void onSizeChanged();
    void setWidthAndHeight(int width, int height) override;
    void clientUpdate(float dt) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // ---- War list admission and colours ----
    bool filterUser(BaseUser const& user) const;
    static std::string getChatColorByUserWarrior(BaseUser const& user);
    bool isBgExist() const;

    // ---- Parts ----
    std::shared_ptr<ChatUsersProvider> const& getProvider() const { return provider_; }
    std::shared_ptr<GUIVirtualizedListPanel> const& getListView() const { return listView_; }
    std::shared_ptr<GUIFrame> const& getButtonsFrame() const { return buttonsFrame_; }
    std::shared_ptr<GUILabel> const& getHintLabel() const { return hintLabel_; }
    std::shared_ptr<GUIFrame> const& getAlliesFrame() const { return alliesFrame_; }
    std::shared_ptr<GUICustomRichTextView> const& getTotalsText() const { return totalsText_; }
    // The last totals line written; empty before the first.
    std::string const& getTotals() const { return totals_; }
    std::vector<int> const& getBattleOutIds() const { return battleOutIds_; }
    std::vector<BaseUser> const& getBattleInUsers() const { return battleInUsers_; }
    int getAreaId() const { return areaId_; }

private:
    void resizeListViewForClan_();
    void reportChatUserListUpdated_();
    void addWarUser_(BaseUser user);
    void addUserToBattleIn_(BaseUser const& user);
    bool removeUserFromBattleIn_(int id);
    void addUserToBattleOut_(int id);
    bool removeUserFromBattleOut_(int id);
    void onUsersList_(AmfLongMap<BaseUser> const& users);
    void onUsersDiff_(AmfLongMap<BaseUser> const& in, AmfLongMap<int> const& out);
    void writeTotals_();
    void addButton_(std::string const& title, std::function<void()> action);
    void fillFriendsButtons_();
    void fillRaidButtons_();
    void fillPartyButtons_();
    void fillClanTax_();

    int areaId_ = 0;
    int type_;
    std::shared_ptr<GUILabel> hintLabel_;
    std::shared_ptr<ChatUsersProvider> provider_;
    std::shared_ptr<GUIVirtualizedListPanel> listView_;
    std::shared_ptr<GUIFrame> buttonsFrame_;
    std::shared_ptr<GUIFrame> alliesFrame_;
    std::shared_ptr<GUICustomRichTextView> totalsText_;
    std::shared_ptr<GUIChatUser> selectedUser_;
    float totalsTimer_ = 0;
    bool bgOrder_ = false;
    std::vector<int> battleOutIds_;
    std::vector<BaseUser> battleInUsers_;
    std::string totals_;
    // The list's height that a members popup of a few members keeps through
    // every later sizing of the window; none when the list takes the room left.
    std::optional<int> staffListHeight_;
    bool sizing_ = false;
    // The width the hint was last wrapped at.
    int hintWidth_ = -1;
};
