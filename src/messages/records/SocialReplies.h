// Replies to the clan and social commands: the clan war history, a complaint
// about a player, a player's full public data, the clan list, a clan's public
// information and description, the clan ledger, an exaction sent to another
// clan, a player's punishments. The window that sent the command reads the
// fields by number; whether the command succeeded is the reply's status.
// Built by EventFactory on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/BaseUser.h"
#include "messages/FieldEvent.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/SocialEvents.h"

#include <boost/optional.hpp>

#include <string>

// One past clan war; "winner": the player's clan won.
#define MORVIK_HISTORY_FIELDS(F)                                                                   \
    F(0, "oppClan", ClanChatData)                                                                  \
    F(1, "winner", bool)                                                                           \
    F(2, "started", double)                                                                        \
    F(3, "finished", double)                                                                       \
    F(4, "clanWarId", boost::optional<std::string>)

MORVIK_FIELD_RECORD_DECL(History, MORVIK_HISTORY_FIELDS)

#define MORVIK_CLAN_WAR_HISTORY_REPLY_FIELDS(F) F(0, "history", AmfLongMap<History>)
MORVIK_FIELD_EVENT_DECL(ClanWarHistoryReply, 138, MORVIK_CLAN_WAR_HISTORY_REPLY_FIELDS)

// The reply object is itself the player's full public record.
#define MORVIK_USER_FULL_PUB_DATA_REPLY_PROPS(P) P(UserFullPubData, User, nullptr)

class UserFullPubDataReply : public BaseEvent {
public:
    static constexpr Type kType{165};

    explicit UserFullPubDataReply(core::Amf const& message) : BaseEvent(message, kType) {
        setUser(UserFullPubData(message));
    }

    MORVIK_PROPS(MORVIK_USER_FULL_PUB_DATA_REPLY_PROPS)
};

#define MORVIK_CLAN_LIST_REPLY_FIELDS(F)                                                           \
    F(0, "clans", AmfLongMap<ClanType>)                                                            \
    F(1, "clanExactions", AmfLongMap<int>)
MORVIK_FIELD_EVENT_DECL(ClanListReply, 111, MORVIK_CLAN_LIST_REPLY_FIELDS)

#define MORVIK_CLAN_PUB_INFO_REPLY_FIELDS(F) F(0, "clan", ClanType)
MORVIK_FIELD_EVENT_DECL(ClanPubInfoReply, 112, MORVIK_CLAN_PUB_INFO_REPLY_FIELDS)

// One ledger line: who moved what ("actCode" the kind of action).
#define MORVIK_CLAN_LEDGER_RECORD_FIELDS(F)                                                        \
    F(0, "time", double)                                                                           \
    F(1, "uid", int)                                                                               \
    F(2, "nick", std::string)                                                                      \
    F(3, "normNick", std::string)                                                                  \
    F(4, "registerLang", int)                                                                      \
    F(5, "actCode", int)                                                                           \
    F(6, "moneyType", int)                                                                         \
    F(7, "itemTplId", int)                                                                         \
    F(8, "amount", int)                                                                            \
    F(9, "areaId", int)                                                                            \
    F(10, "houseId", int)

MORVIK_FIELD_RECORD_DECL(ClanLedgerRecord, MORVIK_CLAN_LEDGER_RECORD_FIELDS)

#define MORVIK_CLAN_LEDGER_REPLY_FIELDS(F)                                                         \
    F(0, "clanLedger", AmfLongMap<ClanLedgerRecord>)                                               \
    F(1, "clanMembers", AmfLongMap<BaseUser>)
MORVIK_FIELD_EVENT_DECL(ClanLedgerReply, 115, MORVIK_CLAN_LEDGER_REPLY_FIELDS)

// One punishment of a player, with who gave it and when.
#define MORVIK_PUNISHMENT_DATA_FIELDS(F)                                                           \
    F(0, "id", int)                                                                                \
    F(1, "author", std::string)                                                                    \
    F(2, "time", double)                                                                           \
    F(3, "type", int)                                                                              \
    F(4, "reason", std::string)                                                                    \
    F(5, "buyout", int)                                                                            \
    F(6, "moneyType", int)

MORVIK_FIELD_RECORD_DECL(PunishmentData, MORVIK_PUNISHMENT_DATA_FIELDS)

#define MORVIK_PUNISHMENTS_FIELDS(F) F(0, "punishments", AmfLongMap<PunishmentData>)
MORVIK_FIELD_EVENT_DECL(Punishments, 108, MORVIK_PUNISHMENTS_FIELDS)

MORVIK_FIELD_EVENT_DECL(ComplainReply, 154, MORVIK_SOCIAL_DUMMY_FIELDS)
MORVIK_FIELD_EVENT_DECL(ClanSendExactionReply, 136, MORVIK_SOCIAL_DUMMY_FIELDS)

#define MORVIK_CLAN_DESCRIPTION_FIELDS(F) F(0, "clanDescription", std::string)
MORVIK_FIELD_EVENT_DECL(ClanGetDescriptionReply, 114, MORVIK_CLAN_DESCRIPTION_FIELDS)
// The description as stored.
MORVIK_FIELD_EVENT_DECL(ClanSetDescriptionReply, 113, MORVIK_CLAN_DESCRIPTION_FIELDS)

#define MORVIK_SOCIAL_REPLY_NAMES(N)                                                               \
    N("getClanWarHistory", ClanWarHistoryReply)                                                    \
    N("complain", ComplainReply)                                                                   \
    N("getUserFullPubData", UserFullPubDataReply)                                                  \
    N("getClanList", ClanListReply)                                                                \
    N("getClanPubInfo", ClanPubInfoReply)                                                          \
    N("getClanDescription", ClanGetDescriptionReply)                                               \
    N("setClanDescription", ClanSetDescriptionReply)                                               \
    N("getClanLedger", ClanLedgerReply)                                                            \
    N("sendClanExaction", ClanSendExactionReply)                                                   \
    N("getPunishments", Punishments)
