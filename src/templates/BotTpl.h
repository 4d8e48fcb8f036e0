// BotTpl: the template of a bot, one row of the data table "botTpls": the
// monsters on locations and in battles and the dragons' growth stages. Built on
// the loader's worker thread, then owned by World and read on the GL thread by
// the location scene, the battle engine and the windows.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_BOT_TPL_FIELDS(F)                                                                   \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "hideLevel", bool)                                                                        \
    F(3, "hideFightLevel", bool)                                                                   \
    F(4, "level", int)                                                                             \
    F(5, "fightSoundsPackMobile", int)                                                             \
    F(6, "fightSwfMobile", std::string)                                                            \
    F(7, "areaSwf", std::string)                                                                   \
    F(8, "areaSwfMobile", boost::optional<std::string>)                                            \
    F(9, "areaSwfStyle", std::string)                                                              \
    F(10, "speed", double)                                                                         \
    F(11, "animSpeed", boost::optional<double>)                                                    \
    F(12, "avatar", std::string)                                                                   \
    F(13, "fightPreloader", std::string)                                                           \
    F(14, "gender", int)                                                                           \
    F(15, "faceId", int)                                                                           \
    F(16, "hairId", int)                                                                           \
    F(17, "skinId", int)                                                                           \
    F(18, "ghost", bool)                                                                           \
    F(19, "skills", AmfMap<double>)                                                                \
    F(20, "dmgType", int)                                                                          \
    F(21, "looks", AmfLongMap<int>)                                                                \
    F(22, "hairColor", std::string)                                                                \
    F(23, "skinTint", int)                                                                         \
    F(24, "noDefaultBody", bool)                                                                   \
    F(25, "groupId", int)                                                                          \
    F(26, "fightSwfScale", double)                                                                 \
    F(27, "noRespawn", bool)                                                                       \
    F(28, "ghostTint", std::string)                                                                \
    F(29, "tint", std::string)                                                                     \
    F(30, "kind", int)                                                                             \
    F(31, "instantKill", bool)                                                                     \
    F(32, "infoLink", std::string)

class BotTpl : public Morvik::MakeAmf::Detail::FieldMap {
    MORVIK_FIELD_RECORD_MEMBERS_DECL(BotTpl, MORVIK_BOT_TPL_FIELDS)

    // The value of one skill of "skills"; 0.0 when the bot lacks it.
    double getSkill(std::string const& name) const;
    // The bot's looks in the shape of a player's: "looks" (look ids by the
    // decimal text of their key, undefined when the bot has none),
    // "hairColor" and "skinTint".
    core::Amf getOutward() const;
};
