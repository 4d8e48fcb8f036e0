// The chat's pushed events: ChatUsers (the whole list of players the chat
// shows), ChatUsersDiff (players who came in, with their records, and who went
// out, by id) and ChatMessage (one message with sender, recipients, time,
// kind, channel and flags; the player state and the chat panel also make
// empty ones and fill them for messages the client shows itself). Built by
// EventFactory on the GL thread.
#pragma once

#include "messages/BaseEvent.h"
#include "amf/MemberRecord.h"
#include "amf/AmfLongMap.h"
#include "messages/BaseUser.h"

#include <string>

#define MORVIK_CHAT_USERS_PROPS(P) P(AmfLongMap<BaseUser>, Users, "users")

class ChatUsers : public BaseEvent {
public:
    static constexpr Type kType{142};

    explicit ChatUsers(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_CHAT_USERS_PROPS)
};

#define MORVIK_CHAT_USERS_DIFF_PROPS(P)                                                            \
    P(AmfLongMap<BaseUser>, UsersIn, "usersIn")                                                    \
    P(AmfLongMap<int>, UsersOut, "usersOut")

class ChatUsersDiff : public BaseEvent {
public:
    static constexpr Type kType{143};

    explicit ChatUsersDiff(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_CHAT_USERS_DIFF_PROPS)
};

// MorokBan and Log never come from the server; only the client sets them.
#define MORVIK_CHAT_MESSAGE_PROPS(P)                                                               \
    P(std::string, Msg, "msg")                                                                     \
    P(double, MsgTime, "msgTime")                                                                  \
    P(std::string, From, "from")                                                                   \
    P(int, Kind, "kind")                                                                           \
    P(AmfLongMap<std::string>, To, "to")                                                           \
    P(std::string, System, "system")                                                               \
    P(bool, Red, "red")                                                                            \
    P(int, Channel, "channel")                                                                     \
    P(std::string, Key, "key")                                                                     \
    P(std::string, Lang, "lang")                                                                   \
    P(bool, MorokBan, nullptr)                                                                     \
    P(bool, Log, nullptr)

class ChatMessage : public BaseEvent {
public:
    static constexpr Type kType{144};

    ChatMessage() : BaseEvent(core::Amf(), kType) {}
    explicit ChatMessage(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_CHAT_MESSAGE_PROPS)
};

#define MORVIK_CHAT_EVENT_NAMES(N)                                                                 \
    N("chatUsers", ChatUsers)                                                                      \
    N("chatUsersDiff", ChatUsersDiff)                                                              \
    N("chatMessage", ChatMessage)
