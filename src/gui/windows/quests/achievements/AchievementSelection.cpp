/*
 * Turns selection events into plain values and tests achievement records against the current user
 * in World, so that the screens sharing these helpers judge a condition the same way.
 */
#include "gui/windows/quests/achievements/AchievementSelection.h"

#include "app/bus/EventRead.h"
#include "expressions/ExpressionTree.h"
#include "user/UserVO.h"
#include "world/World.h"

std::map<int, Achievement> g_filterAchievements;

namespace Gui::Achievements {

Selection readSelection(EventData const& data) {
    return {getEventData<int>(data, "groupId", 0), getEventData<int>(data, "subgroupId", 0),
            getEventData<std::string>(data, "filter", {}),
            getEventData<int>(data, "achievementId", 0)};
}

bool adminAllows(bool admin) {
    return !admin || World::sharedInstance().user().getIsAdmin();
}

bool conditionHolds(ExpressionTree const& condition, ExpressionContext& context) {
    // The node type is tested first, so an empty tree is not evaluated.
    return condition.nodeType == ExpressionTree::None || condition.apply(context) != 0.0;
}

ExpressionContext playerContext() {
    UserVO& user = World::sharedInstance().user();
    return ExpressionContext(&user, &user, nullptr);
}

Progress countProgress(std::vector<Achievement> const& achievements) {
    UserVO const& user = World::sharedInstance().user();
    ExpressionContext context = playerContext();
    Progress progress;
    for (Achievement const& achievement : achievements) {
        // An unavailable record is left out of both numbers even when the player has it, so earned
        // can't exceed total. With five records, one unavailable and two of the others owned, the
        // result is 2 of 4.
        if (!conditionHolds(achievement.get<"condAvailable">(), context)) continue;
        ++progress.total;
        if (user.hasAchievement(achievement.get<"id">())) ++progress.earned;
    }
    return progress;
}

} // namespace Gui::Achievements
