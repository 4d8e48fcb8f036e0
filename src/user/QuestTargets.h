// The places where a quest goal can be worked on, as the goal's template
// describes them in a short text of groups "{type:bot,src:77,id:3}":
// TargetObjectVO is one target (a monster, an area link, a farm seed, a farm
// item or an interface element) with the free words the screens act on;
// TargetShopAreaLinkVO reads a "buyInNonGlobalStore" group as the area link
// of the shop's NPC; TaskGoalAdditionalInfoVO holds the three strings of the
// goal's "additionalParams". The texts are game data from the server: a
// number that does not read whole, or does not fit, counts as malformed.
// Built by GoalVO (user/TaskVO.h), read by the quest windows, the HUD and the
// map. GL thread.
#pragma once

#include "amf/MemberRecord.h"

#include <string>
#include <vector>

class FarmSeed;

#define MORVIK_TARGET_OBJECT_PROPS(P)                                                              \
    P(int, Id, nullptr)                                                                            \
    P(int, Src, nullptr)                                                                           \
    P(float, IconX, nullptr)                                                                       \
    P(float, IconY, nullptr)                                                                       \
    P(std::string, Action, nullptr)                                                                \
    P(std::string, Type, nullptr)                                                                  \
    P(std::string, SubType, nullptr)                                                               \
    P(std::string, Status, nullptr)                                                                \
    P(std::vector<int>, Ids, nullptr)

class TargetObjectVO {
public:
    TargetObjectVO() = default;
    // Virtual: a shop target is a target. Copied and moved as before.
    virtual ~TargetObjectVO() = default;
    TargetObjectVO(TargetObjectVO const&) = default;
    TargetObjectVO(TargetObjectVO&&) = default;
    TargetObjectVO& operator=(TargetObjectVO const&) = default;
    TargetObjectVO& operator=(TargetObjectVO&&) = default;

    // Reads one group's entries ("type:", "subType:", "status:", "action:",
    // "src:", "iconX:", "iconY:", "id:" with ids separated by "/"). A
    // "buyInNonGlobalStore" target's action becomes "buy". A malformed
    // "src:" or icon keeps the previous value; a malformed id piece counts
    // as 0, an empty one is skipped; `id` is the only id, else unchanged.
    virtual void setData(std::string const& text);

    MORVIK_PROPS(MORVIK_TARGET_OBJECT_PROPS)

    // The seed under `src` in World's table; null when absent.
    FarmSeed const* getFarmSeed() const;
};

// The shop's side of a "buyInNonGlobalStore" group: an area link to use.
class TargetShopAreaLinkVO : public TargetObjectVO {
public:
    // As the plain target, then type "areaLink", status "use" and `src` from
    // "npcAreaLinkId:" when that reads as an integer.
    void setData(std::string const& text) override;
};

#define MORVIK_TASK_GOAL_ADDITIONAL_INFO_PROPS(P)                                                  \
    P(std::string, Action, nullptr)                                                                \
    P(std::string, Capton, nullptr)                                                                \
    P(std::string, Code, nullptr)

class TaskGoalAdditionalInfoVO {
public:
    TaskGoalAdditionalInfoVO() = default;

    MORVIK_PROPS(MORVIK_TASK_GOAL_ADDITIONAL_INFO_PROPS)

    // "action:", "caption:" (kept as `capton`) and "code:".
    void setData(std::string const& text);
};

namespace Morvik::Quests {

// The targets of a goal's text, by kind, in the order of the text.
struct GoalTargets {
    std::vector<TargetObjectVO> bots, areaLinks, farmSeeds, farmTplIds, interfaces;
};

// Cuts the text into groups at each "}" and files each target by its type
// ("bot", "areaLink", "farmSeed", "farmTplId", "interface"; others are
// dropped); a "buyInNonGlobalStore" group adds its shop link to the area
// links as well.
GoalTargets readGoalTargets(std::string const& text);

// The whole trimmed text as a decimal integer or a finite float; false,
// leaving `out`, when it does not read whole or does not fit.
bool readWholeInt(std::string const& text, int& out);
bool readWholeFloat(std::string const& text, float& out);

} // namespace Morvik::Quests
