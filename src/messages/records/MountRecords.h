// Template rows about mounts and effect positions: MountTpl (a mount of the
// table "mountTpls" with its movies, group, granting item and skill bonuses),
// MountEffectOffset (where an effect sits on a mounted fighter, by animation
// label and gender, "mountEffectsOffset") and DragonformEffectOffset (the same
// for a fighter in dragon form, "dragonformEffectsOffset"). Built on the
// loader's worker thread, then owned by World and read on the GL thread.
#pragma once

#include "amf/MemberRecord.h"
#include "amf/AmfMap.h"

#include <string>

#define MORVIK_MOUNT_TPL_PROPS(P)                                                                  \
    P(int, Id, "id")                                                                               \
    P(std::string, Title, "title")                                                                 \
    P(std::string, Picture, "picture")                                                             \
    P(int, Quality, "quality")                                                                     \
    P(std::string, MaleFightSwfMobile, "maleFightSwfMobile")                                       \
    P(std::string, MaleUISwfMobile, "maleUISwfMobile")                                             \
    P(std::string, FemaleFightSwfMobile, "femaleFightSwfMobile")                                   \
    P(std::string, FemaleUISwfMobile, "femaleUISwfMobile")                                         \
    P(int, GroupId, "groupId")                                                                     \
    P(AmfMap<double>, Skills, "skills")                                                            \
    P(int, ItemTplId, "itemTplId")                                                                 \
    P(std::string, Description, "description")

class MountTpl final {
public:
    MountTpl() = default;
    explicit MountTpl(core::Amf const& amf) { readProps_(amf); }
    MountTpl(MountTpl const&) = default;
    MountTpl(MountTpl&&) = default;
    MountTpl& operator=(MountTpl const&) = default;
    MountTpl& operator=(MountTpl&&) = default;

    // The bonus of one skill; 0.0 when the mount gives none.
    double getSkill(std::string const& name) const {
        auto it = Skills_.find(name);
        return it == Skills_.end() ? 0.0 : it->second;
    }

    MORVIK_PROPS(MORVIK_MOUNT_TPL_PROPS)
};

#define MORVIK_MOUNT_EFFECT_OFFSET_PROPS(P)                                                        \
    P(int, Id, "id")                                                                               \
    P(std::string, AnimLabel, "animLabel")                                                         \
    P(int, Gender, "gender")                                                                       \
    P(int, Dx, "dx")                                                                               \
    P(int, Dy, "dy")

class MountEffectOffset final {
public:
    MountEffectOffset() = default;
    explicit MountEffectOffset(core::Amf const& amf) { readProps_(amf); }

    MORVIK_PROPS(MORVIK_MOUNT_EFFECT_OFFSET_PROPS)
};

#define MORVIK_DRAGONFORM_EFFECT_OFFSET_PROPS(P)                                                   \
    P(int, Id, "id")                                                                               \
    P(std::string, AnimLabel, "animLabel")                                                         \
    P(int, Dx, "dx")                                                                               \
    P(int, Dy, "dy")

class DragonformEffectOffset final {
public:
    DragonformEffectOffset() = default;
    explicit DragonformEffectOffset(core::Amf const& amf) { readProps_(amf); }

    MORVIK_PROPS(MORVIK_DRAGONFORM_EFFECT_OFFSET_PROPS)
};
