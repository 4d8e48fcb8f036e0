// How the client sees other players, and a few small records of the player's
// own state: the reply to "getUserPubData" (a player's public record), User
// (a public record with the worn items) and UserFullPubData (the full record
// the profile window shows), a player's dragon (DragonData), the reply to
// "healInfo" (another player's injuries with the heal ranks), the player's
// running action (Action) and money bonus (UserMoneyBonus). Built by
// EventFactory and the player state, read on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/BaseUser.h"
#include "messages/UserLooks.h"
#include "messages/records/FightRecords.h"
#include "messages/records/ItemRecords.h"

#include <boost/optional.hpp>

#include <string>

#define MORVIK_USER_PUB_DATA_REPLY_PROPS(P) P(BaseUser, User, nullptr)

class UserPubDataReply : public BaseEvent {
public:
    static constexpr Type kType{164};

    UserPubDataReply() : BaseEvent(core::Amf(), kType) {}
    explicit UserPubDataReply(core::Amf const& message) : BaseEvent(message, kType) {
        setUser(BaseUser(message));
    }

    MORVIK_PROPS(MORVIK_USER_PUB_DATA_REPLY_PROPS)
};

#define MORVIK_HEAL_INFO_REPLY_PROPS(P)                                                            \
    P(AmfLongMap<Injury>, Injuries, "injuries")                                                    \
    P(int, HealMult, "healMult")                                                                   \
    P(int, HealRank, "healRank")                                                                   \
    P(int, MyHealRank, "myHealRank")

class HealInfoReply : public BaseEvent {
public:
    static constexpr Type kType{55};

    HealInfoReply() : BaseEvent(core::Amf(), kType) {}
    explicit HealInfoReply(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_HEAL_INFO_REPLY_PROPS)
};

#define MORVIK_USER_PROPS(P) P(AmfMap<ItemData>, Items, "items")

// A public player record with the items the player wears.
class User : public BaseUser {
public:
    User() = default;
    explicit User(core::Amf const& amf) : BaseUser(amf) { readProps_(amf); }

    MORVIK_PROPS(MORVIK_USER_PROPS)
};

// Every field optional: a dragon record says only what it carries.
#define MORVIK_DRAGON_DATA_FIELDS(F)                                                               \
    F(0, "nick", boost::optional<std::string>)                                                     \
    F(1, "botTplId", boost::optional<int>)                                                         \
    F(2, "trend", boost::optional<int>)                                                            \
    F(3, "hpT0", boost::optional<double>)                                                          \
    F(4, "hpT1", boost::optional<double>)                                                          \
    F(5, "skills", boost::optional<AmfMap<double>>)                                                \
    F(6, "buffs", boost::optional<AmfLongMap<BuffData>>)                                           \
    F(7, "talents", boost::optional<AmfLongMap<int>>)

MORVIK_FIELD_RECORD_DECL(DragonData, MORVIK_DRAGON_DATA_FIELDS)

// Outward is never set from the message (the looks are decoded from it);
// Looks comes from "outward" or, for a player shown as a bot, from the bot
// template; MountTplId from the first buff whose item template is a mount.
#define MORVIK_USER_FULL_PUB_DATA_PROPS(P)                                                         \
    P(core::Amf, Outward, nullptr)                                                                 \
    P(bool, Ghost, "ghost")                                                                        \
    P(AmfLongMap<BuffData>, Buffs, "buffs")                                                        \
    P(AmfLongMap<int>, Parts, "parts")                                                             \
    P(int, Honor, "honor")                                                                         \
    P(double, RegisterTime, "registerTime")                                                        \
    P(double, LastLoginTime, "lastLoginTime")                                                      \
    P(int, BotTplId, "botTplId")                                                                   \
    P(BaseUser, Married, "married")                                                                \
    P(AmfMap<double>, Skills, "skills")                                                            \
    P(bool, Punished, "punished")                                                                  \
    P(bool, Prisoner, "prisoner")                                                                  \
    P(int, Langs, "langs")                                                                         \
    P(DragonData, Dragon, "dragon")                                                                \
    P(UserLooks, Looks, nullptr)                                                                   \
    P(AmfLongMap<int>, Mounts, "mounts")                                                           \
    P(int, MountTplId, nullptr)

// The full public record of a player, as the profile window shows it.
class UserFullPubData : public User {
public:
    UserFullPubData() = default;
    // Unlike a plain BaseUser, the collections field is always present.
    explicit UserFullPubData(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_USER_FULL_PUB_DATA_PROPS)
};

// Active only when the message names the action ("title").
#define MORVIK_ACTION_PROPS(P)                                                                     \
    P(std::string, Title, nullptr)                                                                 \
    P(double, FinishTime, nullptr)                                                                 \
    P(bool, UserInterrupt, nullptr)                                                                \
    P(bool, Active, nullptr)

// The player's running action, with its title and finish time.
class Action {
public:
    Action() = default;
    explicit Action(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_ACTION_PROPS)
};

// Filled by the player state; no message carries it as such.
#define MORVIK_USER_MONEY_BONUS_PROPS(P)                                                           \
    P(int, Bonus, nullptr)                                                                         \
    P(double, ExpireTime, nullptr)                                                                 \
    P(int, Limit, nullptr)

class UserMoneyBonus {
public:
    UserMoneyBonus() = default;

    MORVIK_PROPS(MORVIK_USER_MONEY_BONUS_PROPS)
};

#define MORVIK_PLAYER_REPLY_NAMES(N)                                                               \
    N("getUserPubData", UserPubDataReply)                                                          \
    N("healInfo", HealInfoReply)
