// The least chat panel the chat model routes into, for the tests: channel
// tabs with their settings and node identifier that keep every message they
// are given, a text edit, the hint about messages addressed to the player,
// the channel selected for sending, the bottom panel's chat exclamation
// (with how often it was set), the rich text's taps, and users lists of the
// users tabs that write down every call they get. It installs itself as the
// chat panel while it lives. GL thread.
#pragma once

#include "messages/records/ChatRecords.h"
#include "user/ChatPanelPort.h"
#include "user/ChatTabData.h"

#include "messages/BaseUser.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace chat_test {

class LeastChatTab : public ChatChannelTabPort {
public:
    LeastChatTab(int id, std::shared_ptr<ChatTabData> data) : id_(id), data_(std::move(data)) {}

    int getTabId() const override { return id_; }
    ChatTabData const* getTabData() const override { return data_.get(); }
    void addMessage(std::shared_ptr<ChatMessage> const& message) override {
        messages.push_back(message);
    }

    std::vector<std::shared_ptr<ChatMessage>> messages;

private:
    int id_;
    std::shared_ptr<ChatTabData> data_;
};

// A users list that writes each call as one line: the operation, then its
// nick ("nick" of a user) and "1"/"0" for online.
class LeastUsersList : public ChatUsersListPort {
public:
    void onFriendsList() override { note("friendsList"); }
    void onFriendAdded(BaseUser const& user) override { note("friendAdded " + user.getNick()); }
    void onFriendRemoved(std::string const& nick) override { note("friendRemoved " + nick); }
    void onFriendOnOff(std::string const& nick, bool online) override {
        note("friendOnOff " + nick + (online ? " 1" : " 0"));
    }
    void onRaidInfo() override { note("raidInfo"); }
    void onRaidMemberInfo(BaseUser const& user) override {
        note("raidMemberInfo " + user.getNick());
    }
    void onRaidMemberRemoved(std::string const& nick) override {
        note("raidMemberRemoved " + nick);
    }
    void onRaidMemberOnOff(std::string const& nick, bool online) override {
        note("raidMemberOnOff " + nick + (online ? " 1" : " 0"));
    }
    void onRaidLeaderChanged(std::string const& nick) override {
        note("raidLeaderChanged " + nick);
    }
    void onRaidDissolved() override { note("raidDissolved"); }
    void onPartyMemberInfo(BaseUser const& user) override {
        note("partyMemberInfo " + user.getNick());
    }
    void onPartyMemberRemoved(std::string const& nick) override {
        note("partyMemberRemoved " + nick);
    }
    void onPartyMemberOnOff(std::string const& nick, bool online) override {
        note("partyMemberOnOff " + nick + (online ? " 1" : " 0"));
    }
    void onPartyLeaderChanged(std::string const& nick) override {
        note("partyLeaderChanged " + nick);
    }
    void onPartyDissolved() override { note("partyDissolved"); }

    // The calls since the last take, and none kept.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;

private:
    void note(std::string line) { calls.push_back(std::move(line)); }
};

class LeastChatPanel : public ChatPanelPort {
public:
    // A panel with no tabs, closed, its edit empty, installed.
    static std::shared_ptr<LeastChatPanel> install() {
        auto panel = std::make_shared<LeastChatPanel>();
        ChatPanelPort::install(panel);
        return panel;
    }
    ~LeastChatPanel() override { ChatPanelPort::install({}); }

    // A tab of that identifier showing the channels of `mask`, hiding the
    // system names `sysOff`.
    std::shared_ptr<LeastChatTab> addTab(int id, int mask,
                                         std::vector<std::string> const& sysOff = {}) {
        auto data = std::make_shared<ChatTabData>();
        data->setId(std::to_string(id));
        data->setMask(mask);
        data->setSysOff(sysOff);
        auto tab = std::make_shared<LeastChatTab>(id, std::move(data));
        tabs.push_back(tab);
        return tab;
    }

    // The users list of users tab `tab` (1 friends, 2 raid, 3 party).
    std::shared_ptr<LeastUsersList> addUsersList(int tab) {
        auto list = std::make_shared<LeastUsersList>();
        usersLists[tab] = list;
        return list;
    }
    std::shared_ptr<ChatUsersListPort> getTabsView(int tab) const override {
        auto found = usersLists.find(tab);
        return found == usersLists.end() ? nullptr : found->second;
    }

    std::vector<std::shared_ptr<ChatChannelTabPort>> getChatChannelTabs() const override {
        return {tabs.begin(), tabs.end()};
    }
    bool isOpen() const override { return open; }
    bool isEditEmpty() const override { return edit.empty(); }
    void setEditString(std::string const& text) override { edit = text; }
    void setMessagesToMeHint(std::string const& text) override { hint = text; }
    void setExclamationChatValue(int value) override {
        exclamation = value;
        ++exclamationSets;
    }

    int getSelectedChannelOfCurrentTab() const override { return selectedChannel; }

    // The rich text's taps, one line each: the call and its arguments.
    void appendToEdit(std::string const& text) override { taps.push_back("append " + text); }
    void addMessageToUser(std::string const& nick) override { taps.push_back("user " + nick); }
    void addPrivateMessageNick(std::string const& nick, int state) override {
        taps.push_back("private " + nick + " " + std::to_string(state));
    }
    void addMessageNicks(std::set<std::string> const& nicks, bool isPrivate) override {
        std::string line = isPrivate ? "nicks private" : "nicks";
        for (std::string const& nick : nicks) line += " " + nick;
        taps.push_back(line);
    }
    std::vector<std::string> taps;

    std::vector<std::shared_ptr<LeastChatTab>> tabs;
    int selectedChannel = 0;
    std::map<int, std::shared_ptr<LeastUsersList>> usersLists;
    bool open = false;
    std::string edit;
    std::string hint;
    int exclamation = 0;
    int exclamationSets = 0;
};

} // namespace chat_test
