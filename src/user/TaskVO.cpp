/*
 * Keeps the player's tasks and goals up to date from server records and picks the goal to follow
 * and the place to farm for it. A TaskVO owns its goals by id; refreshTask serves the first record
 * and later ones alike and hands each goal to refreshGoal, which creates or updates it. Optional
 * values missing from a record keep their old value, except the finished and reached flags, which
 * fall back to false. Templates are remembered by id and looked up on use, so getArticle can
 * return null.
 */
#include "user/TaskVO.h"

#include "messages/RecordLookups.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/NpcDialogRecords.h"
#include "templates/LoadedTemplates.h"
#include "templates/TaskTemplates.h"
#include "user/QuestLookups.h"
#include "user/UserVO.h"

#include <algorithm>
#include <climits>
#include <list>
#include <optional>
#include <utility>
#include <vector>

namespace {

// No route is this long; an order this high is never followed.
constexpr int kNoDistance = 9999;
constexpr int kNoOrder = 9999999;

} // namespace

GoalVO::GoalVO(GoalData const& data) {
    setTaskGoalId(data.get<"taskGoalId">());
    setArticle(Morvik::Quests::findTaskGoal(getTaskGoalId()));
    // Must come before refreshGoal, which measures progress against the previous count: a first
    // record with count 3 that is not reached already marks progress.
    setCount(0);
    refreshGoal(data);

    TaskGoal const* article = getArticle();
    if (article == nullptr) return;
    Morvik::Quests::GoalTargets targets =
        Morvik::Quests::readGoalTargets(article->get<"hilights">());
    setTargetBots(targets.bots);
    setTargetAreaLinks(targets.areaLinks);
    setTargetFarmSeeds(targets.farmSeeds);
    setTargetInterfaces(targets.interfaces);
    setTargetFarmTplIds(targets.farmTplIds);
    std::string const& additional = article->get<"additionalParams">();
    if (!additional.empty()) {
        TaskGoalAdditionalInfoVO info;
        info.setData(additional);
        setAdditionalInfo(info);
    }
}

TaskGoal const* GoalVO::getArticle() const {
    return articleId_ ? Morvik::Quests::findTaskGoal(*articleId_) : nullptr;
}

void GoalVO::setArticle(TaskGoal const* article) {
    articleId_ = article != nullptr ? boost::optional<int>(article->get<"id">()) : boost::none;
}

void GoalVO::refreshGoal(GoalData const& data) {
    // The old count and reached flag are saved before the record overwrites them. Progress means
    // newly reached, or a higher count on a goal still open: going from 2 to 3 sets it, a repeated
    // 3 clears it.
    int const oldCount = getCount();
    setProgress(false);
    setWasReached(getReached());
    setReached(false);
    if (auto const& count = data.get<"count">()) setCount(*count);
    if (auto const& reached = data.get<"reached">()) setReached(*reached);
    setProgress((getReached() && !getWasReached()) || (getCount() > oldCount && !getReached()));
}

// Item templates are searched first, then seeds, with one shared best distance: a seed's point
// takes over only when it is strictly nearer or lies in areaId. Distances are counted from the
// player's own area, which need not be areaId.
FarmPoint const* GoalVO::getNearestFarmPointVO(int areaId) const {
    if (getTargetFarmSeeds().empty() && getTargetFarmTplIds().empty()) return nullptr;
    UserVO const& player = Morvik::Quests::currentPlayer();
    int const from = player.getAreaId();
    int const kind = player.getKind();
    // Every point is measured from the same area: one search, made at the
    // first point that needs it, gives them all.
    std::optional<std::vector<std::pair<int, int>>> linkCounts;
    auto distance = [&](FarmPoint const& point) {
        if (!linkCounts) linkCounts = Morvik::Quests::agilPathLinkCounts(from, kind);
        int const area = point.get<"areaId">();
        // Relies on the list being sorted by area id. INT_MIN makes the search land on the area's
        // first pair whatever its link count. An area not in the list gives 0, and both loops pass
        // over points with 0 links.
        auto const found = std::lower_bound(linkCounts->begin(), linkCounts->end(),
                                            std::pair<int, int>(area, INT_MIN));
        return found == linkCounts->end() || found->first != area ? 0 : found->second;
    };

    int best = kNoDistance;
    int chosen = 0;
    for (TargetObjectVO const& target : getTargetFarmTplIds()) {
        int const itemTplId = target.getSrc();
        if (Morvik::Templates::findLoadedItemTpl(itemTplId) == nullptr) continue;
        std::list<FarmPoint const*> const all = Morvik::Quests::getFarmPointsByItemTplId(itemTplId);
        std::list<FarmPoint const*> free;
        for (FarmPoint const* point : all)
            if (point->get<"concurrent">() == 0) free.push_back(point);
        // Points with a non-zero concurrent value are a fallback for items only: with values 0 and
        // 2 just the first is considered, with 2 and 3 both are. The seed search below skips such
        // points outright.
        for (FarmPoint const* point : free.empty() ? all : free) {
            if (point->get<"areaId">() == areaId) {
                chosen = point->get<"id">();
                break;
            }
            int const links = distance(*point);
            if (links > 0 && links < best) {
                chosen = point->get<"id">();
                best = links;
            }
        }
    }

    for (TargetObjectVO const& target : getTargetFarmSeeds()) {
        FarmSeed const* seed = target.getFarmSeed();
        if (seed == nullptr) continue;
        int const seedFarm = seed->get<"farmId">();
        for (FarmPoint const& point :
             Morvik::Quests::getFarmPointsByTypeId(seed->get<"farmPointTypeId">())) {
            int const farmId = point.get<"farmId">();
            if (farmId == 0 || farmId != seedFarm || point.get<"concurrent">() != 0) continue;
            if (player.getRepAttrRemainedByFarmPoint(&point) > 0) continue;
            if (point.get<"areaId">() == areaId) {
                chosen = point.get<"id">();
                break;
            }
            int const links = distance(point);
            if (links <= 0 || links >= best) continue;
            // Looked up only after the distance test, so bots are fetched just for points that
            // would win. On a farm with farmBots the first bot must have quality 0; an empty list
            // rules the point out.
            Farm const* farm = Morvik::Messages::Detail::findFarm(farmId);
            if (farm != nullptr && farm->get<"farmBots">()) {
                std::list<FarmBot> bots;
                Morvik::Messages::Detail::getBotsByFarmPoint(point, bots);
                if (bots.empty() || bots.front().get<"quality">() != 0) continue;
            }
            chosen = point.get<"id">();
            best = links;
        }
    }
    // Only the id is carried through the search, with 0 for nothing found, so the returned pointer
    // does not depend on the lists walked above.
    return chosen == 0 ? nullptr : Morvik::Messages::Detail::findFarmPoint(chosen);
}

TaskVO::TaskVO(TaskData const& data) {
    setTaskId(data.get<"taskId">());
    setArticle(Morvik::Quests::findTask(getTaskId()));
    // Building a task from a record does not mark it as new; a caller that wants the mark passes
    // true in a later refresh.
    refreshTask(data, false);
}

Task const* TaskVO::getArticle() const {
    return articleId_ ? Morvik::Quests::findTask(*articleId_) : nullptr;
}

void TaskVO::setArticle(Task const* article) {
    articleId_ = article != nullptr ? boost::optional<int>(article->get<"id">()) : boost::none;
}

std::map<int, GoalVO> const& TaskVO::getGoals() const {
    return goals_;
}

void TaskVO::setGoals(std::map<int, GoalVO> const& goals) {
    goals_ = goals;
}

void TaskVO::refreshTask(TaskData const& data, bool markNew) {
    if (auto const& v = data.get<"finish">()) setFinish(*v);
    if (auto const& v = data.get<"assignTime">()) setAssignTime(*v);
    if (auto const& v = data.get<"expireTime">()) setExpireTime(*v);
    if (auto const& v = data.get<"notActual">()) setNotActual(*v);
    // Goals go before the finished flag because refreshing one can set the progress state to 1,
    // which a finished task must reset to 0.
    if (auto const& goals = data.get<"goals">())
        for (auto const& [key, goal] : *goals) refreshGoal(goal);
    setFinished(data.get<"finished">().value_or(false));
    if (getFinished()) {
        setFollowGoal(0);
        setFinish(false);
        setWasShownOnFinish(false);
        setNewTask(false);
        setProgressState(0);
    } else if (markNew) {
        setNewTask(true);
    }
}

void TaskVO::refreshGoal(GoalData const& data) {
    int const id = data.get<"taskGoalId">();
    auto found = goals_.find(id);
    if (found == goals_.end()) {
        // A goal seen for the first time is only stored; the follow goal and the task's progress
        // state stay as they are.
        goals_.emplace(id, GoalVO(data));
        return;
    }
    found->second.refreshGoal(data);
    // Reaching the followed goal ends the following instead of marking progress. Any other update
    // of a known goal sets the state to 1, even when its count did not change.
    if (getFollowGoal() == id && found->second.getReached())
        setFollowGoal(0);
    else
        setProgressState(1);
}

GoalVO const* TaskVO::getGoal(int taskGoalId) const {
    auto found = goals_.find(taskGoalId);
    // Points into the task's own map: adding goals leaves it valid, replacing them through
    // setGoals may not.
    return found == goals_.end() ? nullptr : &found->second;
}

int TaskVO::getNextFollowGoalId() const {
    int bestOrder = kNoOrder;
    int chosen = 0;
    for (auto const& [id, goal] : goals_) {
        if (goal.getReached()) continue;
        TaskGoal const* article = goal.getArticle();
        if (article == nullptr || article->get<"notAvailableMobile">()) continue;
        if (article->get<"hilights">().empty()) continue;
        // Goals are visited by ascending id and the comparison is strict, so a tie goes to the
        // lower id: orders 5, 2, 2 for goals 10, 11, 12 choose 11. When no goal qualifies the
        // result is 0.
        if (article->get<"order">() < bestOrder) {
            bestOrder = article->get<"order">();
            chosen = id;
        }
    }
    return chosen;
}
