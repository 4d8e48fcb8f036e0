// The script's quest, played as a player plays it: "quest" opens the
// location's people ("Персонажи") and taps the NPC listed, whose dialog
// (module "npcDialog") offers the quest; it taps the quest and the answer
// that takes it, leaves the dialog, and taps the task in the task list,
// which opens the task window (module "taskWindow") with the goal at 0;
// then it attacks a wolf and wins the fight as the "monster", "fight" and
// "results" steps do, opens the task window again with the goal met, goes
// back to the NPC, hands the quest in by the conversation's answer and,
// the award given, says goodbye, which closes the dialog.
#include "host/Script.h"
#include "host/ScriptWidgets.h"

#include "area/links/GUIAreaLinks.h"
#include "area/links/GUILinkButton.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/quests/GUIDialogSlots.h"
#include "gui/windows/quests/GUINpcDialog.h"
#include "gui/windows/quests/GUITaskList.h"
#include "gui/windows/quests/GUITaskWindow.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/NpcDialogRecords.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"

#include <cstdio>
#include <string>

namespace host {

using namespace widgets;

namespace {

// The quest's road, in order.
enum Phase {
    OpenDialog,
    PickQuest,
    Take,
    Leave,
    OpenTask,
    LookAtTask,
    Monster,
    Fight,
    Results,
    OpenMetTask,
    LookAtMetTask,
    OpenDialogAgain,
    PickQuestAgain,
    HandIn,
    Goodbye,
    Done
};

GUINpcDialog* npcDialog() {
    return findOnScreen<GUINpcDialog>([](GUINpcDialog const& dialog) { return dialog.isOpen(); });
}

// The answer shown with the subpoint of that key at the conversation's
// point; the key "" is the quest list's leave answer.
GUIAnswerSlot* answer(std::string const& key) {
    GUINpcDialog* const dialog = npcDialog();
    if (dialog == nullptr) return nullptr;
    int subpointId = 0;
    if (!key.empty()) {
        for (auto const& [id, subpoint] :
             World::sharedInstance().user().getCurrentQuestProcess().get<"subpoints">())
            if (subpoint.get<"key">() == key) subpointId = subpoint.get<"subpointId">();
        if (subpointId == 0) return nullptr;
    }
    return findShown<GUIAnswerSlot>(
        dialog, [&](GUIAnswerSlot const& slot) { return slot.getSubpointId() == subpointId; });
}

// The first task of the player's list that is not closed; 0 for none.
int openTask() {
    for (auto const& [id, task] : World::sharedInstance().user().getTasksVO())
        if (!task.getFinished()) return id;
    return 0;
}

void say(long frame, std::string const& what, double now) {
    std::printf("morvik-host: frame %ld, %s, at %.0f ms\n", frame, what.c_str(), now);
    std::fflush(stdout);
}

} // namespace

bool Script::quest_(long frame) {
    bool const may =
        taps_ < kWindowMostTaps && (lastTap_ < 0 || frame - lastTap_ >= kWindowTapInterval);
    long const since = lastOpen_ < 0 ? 0 : frame - lastOpen_;
    auto const advance = [&](int phase) {
        enterPhase_(phase, frame);
        closing_.clear();
    };
    auto const tapIf = [&](GUIWidget* widget, char const* what) {
        if (widget == nullptr || !shown(widget) || !may) return false;
        tap(*widget);
        tapped_(frame, what);
        return true;
    };
    UserVO const& user = World::sharedInstance().user();
    switch (phase_) {
    case OpenDialog:
    case OpenDialogAgain: {
        if (npcDialog() != nullptr) {
            say(frame,
                "the dialog of npc " + std::to_string(user.getCurrentNpc().get<"npcId">()) +
                    " offers " + std::to_string(user.getCurrentNpc().get<"quests">().size()) +
                    " quests",
                now_());
            advance(phase_ + 1);
            return false;
        }
        if (guiState() != 4) return false;
        // The NPC's row when the location's people are listed, else the
        // button that lists them.
        auto* const row = findOnScreen<GUILinkButton>([](GUILinkButton const& button) {
            AreaLink const* link = World::sharedInstance().getAreaLinkById(button.getId());
            return link && link->getGroup() == "npc";
        });
        if (tapIf(row, "talks to the npc")) return false;
        std::shared_ptr<MainGUI> const gui = mainGui();
        auto* const links =
            gui ? dynamic_cast<GUIAreaLinks*>(gui->getSlots().areaLinks.get()) : nullptr;
        if (links != nullptr && (lastOpen_ < 0 || since >= kWindowTapInterval) &&
            tapIf(links->getNpcButton().get(), "lists the location's people"))
            lastOpen_ = frame;
        return false;
    }
    case PickQuest:
    case PickQuestAgain:
        if (since < kWindowLookFrames) return false;
        if (tapIf(findShown<GUIDialogSlot>(npcDialog(), any), "picks the quest"))
            advance(phase_ + 1);
        return false;
    case Take:
        // The NPC's offer is read before it is taken.
        if (answer("take") == nullptr || since < kWindowLookFrames) return false;
        look_("dialog");
        if (tapIf(answer("take"), "takes the quest")) advance(Leave);
        return false;
    case Leave:
        // Taken: the task is the player's, and the dialog lists the quests again.
        if (openTask() == 0) return false;
        if (tapIf(answer(""), "leaves the dialog")) advance(OpenTask);
        return false;
    case OpenTask:
    case OpenMetTask: {
        if (moduleOpen("taskWindow")) {
            advance(phase_ + 1);
            return false;
        }
        if (npcDialog() != nullptr || guiState() != 4) return false;
        int const taskId = openTask();
        auto* const item = findOnScreen<GUITaskListItem>(
            [&](GUITaskListItem const& shownItem) { return shownItem.getTaskId() == taskId; });
        tapIf(item, "opens the task from the task list");
        return false;
    }
    case LookAtTask:
    case LookAtMetTask: {
        auto* const window = findOnScreen<GUITaskWindow>(
            [](GUITaskWindow const& shownWindow) { return shownWindow.isOpen(); });
        // Looked at long enough for its goals to be read.
        if (window == nullptr || since < 2 * kWindowLookFrames) return false;
        if (taps_ == 0) {
            look_(phase_ == LookAtTask ? "task" : "task-met");
            TaskVO const* task = user.getTaskVOById(window->getShownTaskId());
            std::string goals;
            if (task != nullptr)
                for (auto const& [id, goal] : task->getGoals())
                    goals += " goal " + std::to_string(id) + " at " +
                             std::to_string(goal.getCount()) + (goal.getReached() ? " (met)" : "");
            say(frame,
                "the task window shows task " + std::to_string(window->getShownTaskId()) + ":" +
                    goals + (task && task->getFinish() ? ", ready to hand in" : ""),
                now_());
        }
        if (tapIf(window->getCloseButton().get(), "closes the task window"))
            advance(phase_ == LookAtTask ? Monster : OpenDialogAgain);
        return false;
    }
    case Monster:
        if (moduleOpen("taskWindow") || !monster_(frame)) return false;
        advance(Fight);
        return false;
    case Fight:
        if (fight_(frame)) advance(Results);
        return false;
    case Results: {
        if (!results_(frame)) return false;
        TaskVO const* task = user.getTaskVOById(openTask());
        if (task == nullptr || !task->getFinish()) return false;
        advance(OpenMetTask);
        return false;
    }
    case HandIn:
        if (answer("handIn") == nullptr || since < kWindowLookFrames) return false;
        if (tapIf(answer("handIn"), "hands the quest in")) advance(Goodbye);
        return false;
    case Goodbye:
        // The NPC's thanks, with the award, are read before the goodbye.
        if (answer("bye") == nullptr || since < kWindowLookFrames) return false;
        if (taps_ == 0) look_("dialog-thanks");
        if (taps_ == 0)
            say(frame,
                "the quest is handed in: " + std::to_string(user.getExp()) + " experience, " +
                    std::to_string(user.getMoneyWithType(1)) + " money",
                now_());
        if (tapIf(answer("bye"), "says goodbye")) advance(Done);
        return false;
    default:
        return npcDialog() == nullptr && !moduleOpen("npcDialog");
    }
}

} // namespace host
