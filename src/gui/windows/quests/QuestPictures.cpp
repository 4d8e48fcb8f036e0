// Picture names of the quest screens. GL thread only.
#include "gui/windows/quests/QuestPictures.h"

#include "messages/records/NpcDialogRecords.h"
#include "templates/TaskTemplates.h"
#include "world/World.h"

#include <algorithm>

namespace Quests {

// Spelled-out ranges keep the answer independent of the locale, and a byte of a multibyte letter
// fails. With no characters nothing fails, so questStatusPicture tests for an empty name itself.
bool isPlainWord(std::string const& name) {
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

std::string questStatusName(int status) {
    return World::sharedInstance().getEnum("questStatus", status);
}

std::string questStatusPicture(int status) {
    std::string name = questStatusName(status);
    // A name such as "../x" fails on its dots and slash, so the data can't lead the path out of
    // the icons folder.
    if (name.empty() || !isPlainWord(name)) return {};
    if (name == "availableTalk") name = "availableReusable";
    return "static/data/gui/icons/" + name + ".png";
}

std::string taskColor(Task const& task) {
    std::string color = "Gold";
    if (TaskType const* type = World::sharedInstance().getTaskTypeById(task.get<"type">()))
        color = type->getColor();
    // Comes after the type's colour because it overrides it.
    if (task.get<"importantTutorial">()) color = "Red";
    return isPlainWord(color) ? color : "Gold";
}

} // namespace Quests
