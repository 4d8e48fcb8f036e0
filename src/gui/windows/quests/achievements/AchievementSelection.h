// What the achievement screens share: Evt 377, the achievement selection
// {"groupId", "subgroupId": int, 0 none; "filter": the upper-cased search
// text, empty for none; "achievementId": int, the entry to open, 0 none},
// which the window, its info panel and the group and subgroup items all
// follow; g_filterAchievements, the matches of the window's search (the
// window is its only writer; it lives to the end of the program and each
// search empties it first); and the tests every count makes of a record.
// GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "templates/AchievementTemplates.h"

#include <map>
#include <string>
#include <vector>

class ExpressionContext;

inline constexpr Evt EvtAchievementSelect = static_cast<Evt>(377);
// The player's achievements changed (UserVO).
inline constexpr Evt EvtUserAchievements = static_cast<Evt>(248);

extern std::map<int, Achievement> g_filterAchievements;

namespace Gui::Achievements {

// The selection read from an Evt 377 payload, defaults for what is missing.
struct Selection {
    int groupId = 0;
    int subgroupId = 0;
    std::string filter;
    int achievementId = 0;
};
Selection readSelection(EventData const& data);

// False for an "admin" record while the player is no administrator.
bool adminAllows(bool admin);
// An empty condition holds; another holds when it evaluates to non-zero.
bool conditionHolds(ExpressionTree const& condition, ExpressionContext& context);
// The player as activator and object, no third object.
ExpressionContext playerContext();

// Over a list of records: how many count for progress (no "condAvailable",
// or one that holds for the player) and how many of those the player has.
struct Progress {
    int earned = 0;
    int total = 0;
};
Progress countProgress(std::vector<Achievement> const& achievements);

} // namespace Gui::Achievements
