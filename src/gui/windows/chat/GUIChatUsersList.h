// GUIChatUsersList: the players list of one players tab of the chat panel
// (nearby, friends, raid, party, clan, clan war). A placeholder until its
// feature is built: it keeps the calls made of it (Gui::Windows::CallRecord),
// the player model's reports included, and shows its title. It holds the
// player lines added to it and keeps the one selected: selecting a line
// opens that player's user menu at it. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "user/ChatPanelPort.h"

#include <memory>
#include <string>
#include <vector>

class GUIChatUser;

class GUIChatUsersList : public Gui::Windows::PlaceholderPanel, public ChatUsersListPort {
public:
    enum TabType { Nearby = 0, Friends = 1, Raid = 2, Party = 3, Clan = 4, ClanWar = 9 };

    static std::shared_ptr<GUIChatUsersList> usersListView(int type) {
        return Morvik::create<GUIChatUsersList>(type);
    }
    explicit GUIChatUsersList(int type)
        : PlaceholderPanel("", "GUIChatUsersList", 10, 10), type_(type) {}

    int getTabType() const { return type_; }
    void setFilterSettings() { record_("setFilterSettings"); }
    void onPartyInfo() { record_("onPartyInfo"); }
    void onClanInfo(int id) { record_("onClanInfo", id); }
    // Adds the line (then its onLoad); removing calls its onUnload first.
    void addItem(std::shared_ptr<GUIChatUser> const& line);
    void removeItem(std::shared_ptr<GUIChatUser> const& line);
    bool userExists(std::string const& nick) const;
    // None, or the selected line: the selection is cleared. Another line is
    // selected and its player's user menu opens at it.
    virtual void selectUser(std::shared_ptr<GUIChatUser> const& line);
    std::string const& getSelectedNick() const { return selectedNick_; }

    void onFriendsList() override { record_("onFriendsList"); }
    void onFriendAdded(BaseUser const&) override { record_("onFriendAdded"); }
    void onFriendRemoved(std::string const& nick) override { record_("onFriendRemoved", nick); }
    void onFriendOnOff(std::string const& nick, bool online) override {
        record_("onFriendOnOff", nick, online);
    }
    void onRaidInfo() override { record_("onRaidInfo"); }
    void onRaidMemberInfo(BaseUser const&) override { record_("onRaidMemberInfo"); }
    void onRaidMemberRemoved(std::string const& nick) override {
        record_("onRaidMemberRemoved", nick);
    }
    void onRaidMemberOnOff(std::string const& nick, bool online) override {
        record_("onRaidMemberOnOff", nick, online);
    }
    void onRaidLeaderChanged(std::string const& nick) override {
        record_("onRaidLeaderChanged", nick);
    }
    void onRaidDissolved() override { record_("onRaidDissolved"); }
    void onPartyMemberInfo(BaseUser const&) override { record_("onPartyMemberInfo"); }
    void onPartyMemberRemoved(std::string const& nick) override {
        record_("onPartyMemberRemoved", nick);
    }
    void onPartyMemberOnOff(std::string const& nick, bool online) override {
        record_("onPartyMemberOnOff", nick, online);
    }
    void onPartyLeaderChanged(std::string const& nick) override {
        record_("onPartyLeaderChanged", nick);
    }
    void onPartyDissolved() override { record_("onPartyDissolved"); }

private:
    int type_;
    std::vector<std::shared_ptr<GUIChatUser>> lines_;
    std::weak_ptr<GUIChatUser> selected_;
    std::string selectedNick_;
};
