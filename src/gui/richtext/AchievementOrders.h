// The orders of an achievement's tasks and sub-achievements in its hint:
// tasks by "level", then id; achievements by "order", then id. A pair with
// a missing record is not ordered. GL thread (reads World).
#pragma once

namespace RichText {

bool tasksIdsSortFunc(int a, int b);
bool achievementsIdsSortFunc(int a, int b);

} // namespace RichText
