// The chat and moderation records of the game data, plain field maps: Smile
// ("smiles", keyed by the smile's text in parentheses); MsgType, a kind of
// chat message ("msgTypes", by code); ChatPicture, a picture for rich text,
// store cells and the world map ("chatPictures", by name; "userCondition" a
// condition tree); PunishmentType ("punishmentTypes", no "id": field 0 is
// "code"); ChatChannel ("chatChannels"); UserlogActCode, a kind of clan
// ledger line ("userlogActCodes", no "id": field 0 is "title");
// MentorAnswer, a canned answer of mentors ("mentorAnswers"); GagPeriod, a
// length of a chat gag ("gagPeriods", "period" a double); GagReason
// ("gagReasons", "period" an int: the id of a GagPeriod). The punishment
// templates are PunishmentTpl of the messages. Built on the loader's worker
// thread, then owned by World and read on the GL thread by the chat panel
// and its tab settings, the rich-text view, the world map, the stores, the
// moderators' and mentors' pages and the clan ledger.
//
// UserlogActCode "text" comes from data: its "%s" is replaced as plain text
// by the house title, never used as a printf format.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"

#include <string>

#define MORVIK_SMILE_FIELDS(F)                                                                     \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "code", std::string)                                                                      \
    F(3, "order", int)                                                                             \
    F(4, "personal", bool)                                                                         \
    F(5, "pictureMobile", std::string)

MORVIK_FIELD_RECORD_DECL(Smile, MORVIK_SMILE_FIELDS)

#define MORVIK_MSG_TYPE_FIELDS(F)                                                                  \
    F(0, "code", std::string)                                                                      \
    F(1, "title", std::string)                                                                     \
    F(2, "order", double)                                                                          \
    F(3, "important", bool)

MORVIK_FIELD_RECORD_DECL(MsgType, MORVIK_MSG_TYPE_FIELDS)

#define MORVIK_CHAT_PICTURE_FIELDS(F)                                                              \
    F(0, "code", std::string)                                                                      \
    F(1, "urlMobile", std::string)                                                                 \
    F(2, "width", int)                                                                             \
    F(3, "height", int)                                                                            \
    F(4, "userCondition", ExpressionTree)                                                          \
    F(5, "clientData", std::string)

MORVIK_FIELD_RECORD_DECL(ChatPicture, MORVIK_CHAT_PICTURE_FIELDS)

#define MORVIK_PUNISHMENT_TYPE_FIELDS(F)                                                           \
    F(0, "code", int)                                                                              \
    F(1, "icon", std::string)                                                                      \
    F(2, "title", std::string)

MORVIK_FIELD_RECORD_DECL(PunishmentType, MORVIK_PUNISHMENT_TYPE_FIELDS)

#define MORVIK_CHAT_CHANNEL_FIELDS(F)                                                              \
    F(0, "title", std::string)                                                                     \
    F(1, "channel", int)                                                                           \
    F(2, "bit", int)                                                                               \
    F(3, "textColor", std::string)                                                                 \
    F(4, "iconType", int)                                                                          \
    F(5, "hideInInput", bool)                                                                      \
    F(6, "hideInSettings", bool)                                                                   \
    F(7, "checkFunction", std::string)                                                             \
    F(8, "langDepend", bool)

MORVIK_FIELD_RECORD_DECL(ChatChannel, MORVIK_CHAT_CHANNEL_FIELDS)

#define MORVIK_USERLOG_ACT_CODE_FIELDS(F)                                                          \
    F(0, "title", std::string)                                                                     \
    F(1, "text", std::string)                                                                      \
    F(2, "color", int)                                                                             \
    F(3, "code", int)

MORVIK_FIELD_RECORD_DECL(UserlogActCode, MORVIK_USERLOG_ACT_CODE_FIELDS)

#define MORVIK_MENTOR_ANSWER_FIELDS(F)                                                             \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "answer", std::string)

MORVIK_FIELD_RECORD_DECL(MentorAnswer, MORVIK_MENTOR_ANSWER_FIELDS)

#define MORVIK_GAG_PERIOD_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "period", double)

MORVIK_FIELD_RECORD_DECL(GagPeriod, MORVIK_GAG_PERIOD_FIELDS)

#define MORVIK_GAG_REASON_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "period", int)

MORVIK_FIELD_RECORD_DECL(GagReason, MORVIK_GAG_REASON_FIELDS)
