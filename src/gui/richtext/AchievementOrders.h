// The orders of an achievement's tasks and sub-achievements in its hint and
// in the achievements window: tasks by "level", then id; achievements by
// "order", then id. A pair with a missing record is not ordered, so the
// sorted lists put ids without a record last (in their map order) and sort
// the others, which keeps the sort a strict weak order. The composed
// description of an achievement's cell is shared by the hint and the
// window. GL thread (reads World).
#pragma once

#include "amf/AmfLongMap.h"

#include <string>
#include <vector>

class Achievement;

namespace RichText {

bool tasksIdsSortFunc(int a, int b);
bool achievementsIdsSortFunc(int a, int b);

// The map's values in key order, sorted (stable) by the function above.
std::vector<int> sortedTaskIds(AmfLongMap<int> const& ids);
std::vector<int> sortedAchievementIds(AmfLongMap<int> const& ids);

// The "description", then, unless the achievement is "chained", a line
// "<b>title</b>" per task and then per sub-achievement that has a record;
// the titles are escaped, the description stays mark-up.
std::string achievementCellDescription(Achievement const& achievement);

} // namespace RichText
