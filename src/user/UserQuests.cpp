// UserVO's quests: the task map refreshed from the server's task and goal
// records, the goal the player follows (the quest pointer of the HUD and the
// map, kept on the server as custom data "targetTaskGoalId"), the flags the
// quest windows remember, the tutorial hints of followed goals, and the NPC
// conversation with its "processQuest" commands. Called by the message
// handlers, the quest windows, the NPC dialog and the tutorial manager. GL
// thread only.
#include "user/UserVO.h"

#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "messages/records/NpcDialogRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/TaskTemplates.h"
#include "user/QuestLookups.h"
#include "user/TaskVO.h"
#include "user/UserVOImpl.h"

namespace {

// Keeps the player's tasks in one map by task id and moves a single follow pointer among them: the
// followed goal's id sits inside its TaskVO, and 0 means none. Server records come in through
// applyUserInfoTasks, updateTask and updateGoal, which change the map first and then choose a goal
// through setFollowGoal. Changes go out as events on Model, finish and quest commands go to the
// network. The NPC half builds its commands from two stored records, the current dialog and the
// last quest process, so these must be updated first.
constexpr int kTaskChanged = 118;
constexpr int kTutorialHint = 249;

void schedule(int code, EventData const& data) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
}

void taskChanged(int taskId) {
    schedule(kTaskChanged, {{"taskId", taskId}});
}

// A task with an empty goal map passes, so both callers ask isQueueTask first.
bool allGoalsReached(TaskVO const& task) {
    for (auto const& [id, goal] : task.getGoals())
        if (!goal.getReached()) return false;
    return true;
}

// False without a template. applyUserInfoTasks relies on this: once it has returned true,
// getArticle() is dereferenced there with no test of its own.
bool isQueueTask(TaskVO const& task) {
    Task const* article = task.getArticle();
    return article != nullptr && article->get<"queueId">() > 0;
}

bool isAutoFollow(TaskVO const& task) {
    Task const* article = task.getArticle();
    return article != nullptr && article->get<"autoStartFollow">();
}

} // namespace

bool UserVOQuests::updateTask(TaskData const& data) {
    auto& tasks = impl().tasks;
    int const taskId = data.get<"taskId">();
    auto found = tasks.find(taskId);
    if (found == tasks.end()) {
        TaskVO task(data);
        task.setNewTask(true);
        // Stored before it is followed, because setFollowGoal looks the task up in the map. The
        // local task has been moved from by now, so held is the one to read.
        TaskVO& held = tasks.insert_or_assign(taskId, std::move(task)).first->second;
        // A new auto-follow task takes the pointer even from another task, while the refresh below
        // picks a goal only when none is followed.
        if (isAutoFollow(held)) setFollowGoal(held.getNextFollowGoalId(), true);
        return true;
    }
    found->second.refreshTask(data, true);
    if (found->second.getNewTask() && getFollowGoal() == 0)
        setFollowGoal(found->second.getNextFollowGoalId(), true);
    return true;
}

// The goal's template tells which task it belongs to; a goal without a template, or of a task not
// held, is dropped.
void UserVOQuests::updateGoal(GoalData const& data) {
    TaskGoal const* goalTpl = Morvik::Quests::findTaskGoal(data.get<"taskGoalId">());
    if (goalTpl == nullptr) return;
    int const taskId = goalTpl->get<"taskId">();
    auto found = impl().tasks.find(taskId);
    if (found == impl().tasks.end()) return;
    found->second.refreshGoal(data);
    if (getFollowGoal() == 0) setFollowGoal(found->second.getNextFollowGoalId(), true);
    // Tested after refreshGoal, so that a goal reached by this very record counts.
    if (isQueueTask(found->second) && allGoalsReached(found->second))
        Morvik::Network::Default::Request::cmdTaskFinish(taskId, 0, 0, false);
}

int UserVOQuests::getFollowGoal() const {
    for (auto const& [id, task] : impl().tasks)
        if (task.getFollowGoal() != 0) return task.getFollowGoal();
    return 0;
}

// Keeps at most one task with a followed goal. With task 5 following goal 51, a call for goal 82
// of task 8 clears task 5, then sets task 8, with one event for each. A call for goal 52 of task 5
// changes it in place with one event, and a call for 51 again returns with no event and no save.
void UserVOQuests::setFollowGoal(int goalId, bool save) {
    TaskGoal const* goalTpl = Morvik::Quests::findTaskGoal(goalId);
    int const goalTask = goalTpl == nullptr ? 0 : goalTpl->get<"taskId">();
    auto& tasks = impl().tasks;
    for (auto& [id, task] : tasks) {
        if (task.getFollowGoal() == 0) continue;
        if (id == goalTask) {
            if (task.getFollowGoal() == goalId) return;
            task.setFollowGoal(goalId);
            taskChanged(id);
            if (save) self().saveCustomData(core::Amf(getFollowGoal()), "targetTaskGoalId");
            return;
        }
        task.setFollowGoal(0);
        taskChanged(id);
        // Stopping here is enough, since no second task can be following.
        break;
    }
    if (auto found = tasks.find(goalTask); found != tasks.end()) {
        found->second.setFollowGoal(goalId);
        taskChanged(goalTask);
    }
    // Saves what is followed now and not goalId: when the goal's task is not held, nothing was set
    // above and 0 is stored.
    if (save) self().saveCustomData(core::Amf(getFollowGoal()), "targetTaskGoalId");
}

// Takes the task with the lowest id, the map's first; 0 means there are no tasks.
int UserVOQuests::getFirstTaskIdAndActivateFollow() {
    auto const& tasks = impl().tasks;
    if (tasks.empty()) return 0;
    auto const& [taskId, task] = *tasks.begin();
    int const id = taskId;
    setFollowGoal(task.getNextFollowGoalId(), true);
    return id;
}

void UserVOQuests::checkAutoFollow() {
    auto const& tasks = impl().tasks;
    if (getFollowGoal() == 0) {
        for (auto const& [id, task] : tasks) {
            if (task.getFinished() || !isAutoFollow(task) || !task.getNewTask()) continue;
            int const goal = task.getNextFollowGoalId();
            if (goal == 0) continue;
            // Followed but not saved to the server, unlike the choices made in updateTask and
            // updateGoal. The break lets the lowest fitting task id win.
            setFollowGoal(goal, false);
            break;
        }
    }
    constexpr char kStops[] = ",{}\n";
    // Hints do not depend on the follow pointer: each unreached goal of each unfinished task is
    // read, and every call schedules its hints again.
    for (auto const& [id, task] : tasks) {
        if (task.getFinished()) continue;
        for (auto const& [goalId, goal] : task.getGoals()) {
            if (goal.getReached()) continue;
            TaskGoal const* article = goal.getArticle();
            if (article == nullptr) continue;
            std::string const& data = article->get<"mobileClientData">();
            // The text is taken entry by entry up to '}', so
            // "{type:showTutorial,module:map}{type:other}" gives one hint, for module "map". The
            // loop ends only because cutLine shortens text, which is a view into the template's
            // own string.
            for (std::string_view text = data; !text.empty();) {
                std::string const entry = Utils::cutLine(text, '}');
                std::string type = Utils::parseString(entry, "type:", kStops);
                if (Utils::trim(type) != "showTutorial") continue;
                std::string module = Utils::parseString(entry, "module:", kStops);
                schedule(kTutorialHint, {{"module", Utils::trim(module)}, {"line", entry}});
            }
        }
    }
}

// The new flag also lets updateTask and checkAutoFollow pick this task's goal by themselves, so
// clearing it stops that too. An unchanged value raises no event.
void UserVOQuests::setTaskNew(int taskId, bool value) {
    auto found = impl().tasks.find(taskId);
    if (found == impl().tasks.end() || found->second.getNewTask() == value) return;
    found->second.setNewTask(value);
    taskChanged(taskId);
}

void UserVOQuests::setTaskWasShown(int taskId, bool value) {
    auto found = impl().tasks.find(taskId);
    if (found == impl().tasks.end() || found->second.getWasShown() == value) return;
    found->second.setWasShown(value);
    // The event carries 0 in place of the task's id, so a listener cannot tell from it which task
    // changed.
    taskChanged(0);
}

void UserVOQuests::setTaskWasShownOnFinish(int taskId, bool value) {
    auto found = impl().tasks.find(taskId);
    if (found == impl().tasks.end() || found->second.getWasShownOnFinish() == value) return;
    // Showing the finish also ends the task's time as new, whichever value is passed, but only
    // when the flag really changes.
    found->second.setNewTask(false);
    found->second.setWasShownOnFinish(value);
    taskChanged(taskId);
}

void UserVOQuests::setTaskProgressState(int taskId, bool value) {
    auto found = impl().tasks.find(taskId);
    if (found != impl().tasks.end()) found->second.setProgressState(value ? 1 : 0);
}

// The pointer leads into the task map, so it must not be kept across applyUserInfoTasks, which
// clears the map.
TaskVO const* UserVOQuests::getTaskVOById(int taskId) const {
    auto found = impl().tasks.find(taskId);
    return found == impl().tasks.end() ? nullptr : &found->second;
}

std::map<int, TaskVO> const& UserVOQuests::getTasksVO() const {
    return impl().tasks;
}

GoalVO const* UserVOQuests::getGoalVOById(int taskGoalId) const {
    TaskGoal const* goalTpl = Morvik::Quests::findTaskGoal(taskGoalId);
    if (goalTpl == nullptr) return nullptr;
    TaskVO const* task = getTaskVOById(goalTpl->get<"taskId">());
    return task == nullptr ? nullptr : task->getGoal(taskGoalId);
}

void UserVOQuests::updateCurrentNpc(std::shared_ptr<NpcDialog> const& dialog) {
    if (dialog) impl().currentNpc = dialog->getData();
}

void UserVOQuests::updateQuestProcess(std::shared_ptr<ProcessQuestReply> const& reply) {
    if (!reply) return;
    impl().questProcess = reply->getData();
    auto const& quests = impl().questProcess.get<"quests">();
    // An empty list leaves the dialog's quests as they were; a filled one replaces them whole, and
    // processQuest then finds its keys there.
    if (!quests.empty()) impl().currentNpc.set<1>(quests);
}

NpcDialogData const& UserVOQuests::getCurrentNpc() const {
    return impl().currentNpc;
}

ProcessQuestData const& UserVOQuests::getCurrentQuestProcess() const {
    return impl().questProcess;
}

// Sends nothing unless the current dialog offers the quest. The key comes from that offer, and a
// pointId of 0 is left out of the command.
void UserVOQuests::processQuest(int questId) {
    NpcDialogData const& npc = impl().currentNpc;
    auto const& quests = npc.get<"quests">();
    auto found = quests.find(questId);
    if (found == quests.end()) return;
    QuestDescription const& quest = found->second;
    core::Amf command;
    command["cmd"] = "processQuest";
    command["npcId"] = npc.get<"npcId">();
    command["questId"] = quest.get<"questId">();
    if (int const pointId = quest.get<"pointId">(); pointId != 0) command["pointId"] = pointId;
    command["key"] = quest.get<"key">();
    command["history"] = true;
    Morvik::Network::Default::Request::Detail::sendAmf(command, false);
}

// Here the quest must be in the dialog and the subpoint in the last quest process. The point and
// the key come from that process, not from the quest's offer as in processQuest.
void UserVOQuests::processQuestSubpoint(int questId, int subpointId) {
    NpcDialogData const& npc = impl().currentNpc;
    auto const& quests = npc.get<"quests">();
    auto quest = quests.find(questId);
    auto const& subpoints = impl().questProcess.get<"subpoints">();
    auto subpoint = subpoints.find(subpointId);
    if (quest == quests.end() || subpoint == subpoints.end()) return;
    core::Amf command;
    command["cmd"] = "processQuest";
    command["npcId"] = npc.get<"npcId">();
    command["questId"] = quest->second.get<"questId">();
    if (int const pointId = impl().questProcess.get<"pointId">(); pointId != 0)
        command["pointId"] = pointId;
    command["subpointId"] = subpointId;
    command["key"] = subpoint->second.get<"key">();
    command["history"] = false;
    Morvik::Network::Default::Request::Detail::sendAmf(command, false);
}

// None means the task is not held, which differs from false. Testing the optional itself tells
// only whether there is an answer.
boost::optional<bool> UserVO::isTaskFinished(int taskId) const {
    TaskVO const* task = getTaskVOById(taskId);
    if (task == nullptr) return boost::none;
    return task->getFinished();
}

boost::optional<bool> UserVO::isGoalReached(int goalId) const {
    GoalVO const* goal = getGoalVOById(goalId);
    if (goal == nullptr) return boost::none;
    return goal->getReached();
}

void UserVO::applyUserInfoTasks(AmfLongMap<TaskData> const& active,
                                AmfLongMap<TaskData> const& finished) {
    auto& tasks = impl_->tasks;
    // Followed goals live in the tasks, so this drops the old pointer as well.
    tasks.clear();
    for (auto const& [key, data] : active) tasks.insert_or_assign(key, TaskVO(data));
    // A queue quest whose goals are complete is finished at once; a quest
    // without goals counts as complete, one without a template never does.
    for (auto const& [key, task] : tasks)
        if (isQueueTask(task) && allGoalsReached(task))
            Morvik::Network::Default::Request::cmdTaskFinish(task.getArticle()->get<"id">(), 0, 0,
                                                             false);
    // Added after the finish commands, so that the loop above sees active tasks only. A key found
    // in both maps ends up finished.
    for (auto const& [key, data] : finished) {
        TaskVO& task = tasks.insert_or_assign(key, TaskVO(data)).first->second;
        task.setFinished(true);
    }
    // Must come last: it skips finished tasks by the flag set just above.
    checkAutoFollow();
}
