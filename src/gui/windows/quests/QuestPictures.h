// The quest screens' picture names built from data: a quest status's
// picture (the NPC dialog's entries and tabs) and a task's colour (the quest
// icon's frame and marks, one set of pictures per colour). A name from data
// enters a picture path only when it is a plain word of [A-Za-z0-9_]. GL
// thread only (reads World's tables).
#pragma once

#include <string>

class Task;

namespace Quests {

// Letters, digits and "_" only (the empty text too).
bool isPlainWord(std::string const& name);
// The status's name in the enum group "questStatus"; empty when it has none.
std::string questStatusName(int status);
// "static/data/gui/icons/" + name + ".png", "availableTalk" drawn as
// "availableReusable"; empty for a status without a plain name.
std::string questStatusPicture(int status);
// "Gold"; the colour of the task's type when the type exists (empty
// included); "Red" for an important tutorial task. A colour that is not a
// plain word gives "Gold".
std::string taskColor(Task const& task);

} // namespace Quests
