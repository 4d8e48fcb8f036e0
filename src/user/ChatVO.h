// ChatVO: the chat side of the player model. It keeps the players known to
// the chat (their public records by id), routes every chat message to the
// channel tabs of the chat panel that take it, and turns a message into the
// mark-up the chat shows and into the plain line copied to the clipboard. It
// keeps no messages: the tabs do.
//
// The player model owns one (UserVO), empties its users on reset and hands
// it the chat's user lists; chat messages reach it as event 117 {"chatMessage"}
// on Model. The chat panel, its tabs and the lists of players ask it for
// text building, message kinds and flagman status.
//
// Outside text (a sender's message, every nick and recipient) enters the
// mark-up escaped (Utils::escapeMarkup), so no player forges a tag, a link
// or a system line; the text of a message without sender (the server's own
// notices) keeps its mark-up. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "app/bus/EventDispatcher.h"
#include "messages/BaseUser.h"
#include "platform/base/Color.h"

#include <memory>
#include <set>
#include <string>

class ChatChannelTabPort;
class ChatMessage;
class UserVO;

class ChatVO : public EventListener {
public:
    // The faction colours: 0x7E3B30 (kind 1, also the system sender) and
    // 0x42567D.
    static engine::Color3B redColorS;
    static engine::Color3B blueColorS;

    // Listens on Model for 117. The newest chat model is the one whose
    // player's nick the static operations read.
    ChatVO();
    ~ChatVO() override;
    ChatVO(ChatVO const&) = delete;
    ChatVO& operator=(ChatVO const&) = delete;

    // The player whose nick decides what is addressed to the player and
    // what the player sent; the player model sets itself.
    void setPlayer(UserVO const* player) { player_ = player; }

    // Users: empty after clear; setUsers replaces them all, modifyUsers
    // erases the ids of `removed` first, then stores `added`. Records are
    // stored under their own "id", a later one of the same id winning.
    void clear();
    AmfLongMap<BaseUser> const& getUsers() const { return users_; }
    void setUsers(AmfLongMap<BaseUser> const& users);
    void modifyUsers(AmfLongMap<BaseUser> const& added, AmfLongMap<int> const& removed);
    // The user's "chatColor" is one of the settings' "flagmanChatColors".
    bool isFlagman(BaseUser const& user) const;
    // The first user, in id order, of that nick; null when none.
    BaseUser const* getUserByNick(std::string const& nick) const;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    // Hands the message to every tab of the chat panel that takes it (but
    // the tab −1); a message to the player while the panel is closed and its
    // edit empty puts the translated hint into the edit and raises the
    // bottom panel's chat exclamation.
    void addMessage(std::shared_ptr<ChatMessage> const& message);
    // A tab takes a message of the "user" channel or of a channel whose bit
    // its mask holds, unless its system name is hidden there; the log tab
    // (−100) takes every log message.
    bool canAddMessageToChat(std::shared_ptr<ChatChannelTabPort> const& tab,
                             std::shared_ptr<ChatMessage> const& message) const;

    // Some recipient text holds the player's nick anywhere in it (so "anna:1"
    // is to "ann"); with no nick, any recipient counts.
    static bool isMsgToMe(AmfLongMap<std::string> const& to);
    // "0x7E3B30" for kind 1, else "0x42567D".
    static std::string kindToHtmlColor(int kind);
    static bool isSystemMsg(ChatMessage const& message);
    static bool isPrivateMsg(ChatMessage const& message);
    // The text in a font colour: the channel's, a "*#RRGGBB" prefix's, red
    // for a "*" prefix (which marks the message red) or a red message,
    // #B10000 and bold for a ban notice. Takes the star prefix off the
    // message's text.
    static std::string coloredText(ChatMessage& message);
    // "HH:MM" of the message's time in the server's zone, the sender (or the
    // system's name), "»" and the recipients' names, ": " and the text.
    static std::string getCopyMessageText(ChatMessage const& message, std::string const& text);
    // The head of a message line (sender and recipients as chat tags), ": "
    // and the coloured text; `nicks` gets the nicks a reply addresses and
    // `isPrivate` whether the message is private.
    static std::string getMsgTextString(ChatMessage& message, std::set<std::string>& nicks,
                                        bool& isPrivate);

    // The nick of the newest chat model's player; "" when none.
    static std::string const& playerNick();

private:
    AmfLongMap<BaseUser> users_;
    UserVO const* player_ = nullptr;
};

// The recipients as chat tags joined by ", ": private ones in the "red"
// colour, the player in the own colour 0x003800, others in "sadar" when the
// recipient text ends in '1', else "valor" (an empty text among them).
std::string joinUsers(AmfLongMap<std::string> const& to, bool isPrivate);
