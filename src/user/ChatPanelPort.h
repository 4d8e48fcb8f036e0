// ChatPanelPort: what the chat model (ChatVO) asks of the chat panel, which
// lives in the screens above it: the channel tabs in display order, whether
// the panel is open, its text edit, the hint about messages addressed to the
// player, the chat exclamation of the main bottom panel, the users lists
// of its friends, raid and party tabs, and its clan tabs. The chat panel
// implements it and installs itself when it is built; until one is
// installed routing does nothing. The named colours of the widget toolkit
// come through a second hook that the main GUI installs. GL thread.
#pragma once

#include "platform/base/Color.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class BaseUser;
class ChatMessage;
class ChatTabData;

// One channel tab of the chat panel.
class ChatChannelTabPort {
public:
    virtual ~ChatChannelTabPort() = default;

    // The tab's engine node identifier: −1 marks a tab that receives no
    // routed messages, −100 the tab of log messages.
    virtual int getTabId() const = 0;
    // The tab's settings; null when it has none.
    virtual ChatTabData const* getTabData() const = 0;
    // Stores and shows the message in the tab.
    virtual void addMessage(std::shared_ptr<ChatMessage> const& message) = 0;
};

// The users list of one users tab of the chat panel: the player model tells
// it what changed in its group, and it redraws from the player model. Every
// call does nothing unless the list takes it.
class ChatUsersListPort {
public:
    virtual ~ChatUsersListPort() = default;

    virtual void onFriendsList() {}
    virtual void onFriendAdded(BaseUser const& /*user*/) {}
    virtual void onFriendRemoved(std::string const& /*nick*/) {}
    virtual void onFriendOnOff(std::string const& /*nick*/, bool /*online*/) {}
    virtual void onRaidInfo() {}
    virtual void onRaidMemberInfo(BaseUser const& /*user*/) {}
    virtual void onRaidMemberRemoved(std::string const& /*nick*/) {}
    virtual void onRaidMemberOnOff(std::string const& /*nick*/, bool /*online*/) {}
    virtual void onRaidLeaderChanged(std::string const& /*nick*/) {}
    virtual void onRaidDissolved() {}
    virtual void onPartyMemberInfo(BaseUser const& /*user*/) {}
    virtual void onPartyMemberRemoved(std::string const& /*nick*/) {}
    virtual void onPartyMemberOnOff(std::string const& /*nick*/, bool /*online*/) {}
    virtual void onPartyLeaderChanged(std::string const& /*nick*/) {}
    virtual void onPartyDissolved() {}
};

class ChatPanelPort {
public:
    virtual ~ChatPanelPort() = default;

    // The installed panel, or null. The port does not own it.
    static std::shared_ptr<ChatPanelPort> current();
    static void install(std::weak_ptr<ChatPanelPort> panel);
    // The installed panel's users list of that tab; null without a panel or
    // without the tab.
    static std::shared_ptr<ChatUsersListPort> usersList(int tab);

    // The toolkit's colour of that name (Gui::Default::Color); white for
    // every name until one is installed.
    using NamedColor = std::function<engine::Color3B(std::string const& name)>;
    static void setNamedColor(NamedColor lookup);
    static engine::Color3B namedColor(std::string const& name);

    virtual std::vector<std::shared_ptr<ChatChannelTabPort>> getChatChannelTabs() const = 0;
    virtual bool isOpen() const = 0;
    // True when the text edit holds no character.
    virtual bool isEditEmpty() const = 0;
    virtual void setEditString(std::string const& text) = 0;
    // Keeps the text of the hint now shown in the edit.
    virtual void setMessagesToMeHint(std::string const& text) = 0;
    // The main bottom panel's chat exclamation.
    virtual void setExclamationChatValue(int value) = 0;
    // The chat channel selected for sending in the current tab; 0 or less
    // when that tab has none (panels without channel tabs).
    virtual int getSelectedChannelOfCurrentTab() const { return 0; }
    // The friends list of the panel drops the friend of that nick; panels
    // without one ignore it.
    virtual void onFriendRemoved(std::string const& nick);
    // The clan tab and the clan-war tab follow the player's clan: shown
    // while he is in a clan (at war), gone when he is not. Panels without
    // users tabs ignore them.
    virtual void checkClanTab() {}
    virtual void checkClanWarTab() {}

    // The users list of a users tab (1 friends, 2 raid, 3 party); null when
    // the panel has no such tab.
    virtual std::shared_ptr<ChatUsersListPort> getTabsView(int /*tab*/) const { return {}; }

    // Taps on the rich text of chat lines (each does nothing unless the
    // panel takes it): a smile's "(code)" appended to the edit; a name box
    // for the nick among the edit's recipients unless one is there; every
    // box set to the visual state (1: private) and one added for the nick;
    // the recipients replaced by a box per nick.
    virtual void appendToEdit(std::string const& /*text*/) {}
    virtual void addMessageToUser(std::string const& /*nick*/) {}
    virtual void addPrivateMessageNick(std::string const& /*nick*/, int /*visualState*/) {}
    virtual void addMessageNicks(std::set<std::string> const& /*nicks*/, bool /*isPrivate*/) {}
};
