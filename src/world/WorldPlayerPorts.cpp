// The expression host and the farming situation over World's player. Each
// is one object for the process, pointed at the current player while World
// has one.
#include "world/WorldPlayerPorts.h"

#include "battle/FightModel.h"
#include "expressions/ExpressionSubjects.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "user/Bag.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <memory>

namespace {

// The template functions' player and the land battle's model.
class PlayerHost : public ExpressionHost {
public:
    ExpressionPlayer* getUser() const override { return user; }
    ExpressionFight const* getFightModel() const override { return FightModel::shared().get(); }

    UserVO* user = nullptr;
};

// The farming commands' view of the player; once the player is gone (the
// situation is taken back, but a caller may still hold it), nobody: no tool,
// no item, no point, no money.
class PlayerFarmingSituation : public FarmingSituation {
public:
    int getToolItemTplId() const override {
        ItemData const* tool = user ? user->getBag().getToolItem() : nullptr;
        ItemTpl const* article = tool ? tool->getArticle() : nullptr;
        return article ? article->get<"id">() : 0;
    }
    bool hasItemOfTemplate(int itemTplId) const override {
        return user && user->getBag().getItemByArticleId(itemTplId, "") != nullptr;
    }
    bool getUserFarmPoint(int farmPointId, UserFarmPointState& out) const override {
        std::shared_ptr<UserFarmPointVO> const point =
            user ? user->getUserFarmPointById(farmPointId) : nullptr;
        if (!point) return false;
        out.state = point->getState();
        out.improveTime = point->getImproveTime();
        return true;
    }
    ExpressionObject* getUserObject() const override { return user; }
    int getKind() const override { return user ? user->getKind() : 0; }
    int getAreaId() const override { return user ? user->getAreaId() : 0; }
    int getMyKindAreaId() const override { return user ? user->getMyKindAreaId() : 0; }
    int getSkill(std::string const& code) const override { return user ? user->getSkill(code) : 0; }
    int getMoney() const override { return user ? user->getMoney() : 0; }
    int costAmountPath(int fromAreaId, int toAreaId, int kind, std::list<int>& path) override {
        return World::sharedInstance().costAmountPath(fromAreaId, toAreaId, kind, path);
    }

    UserVO* user = nullptr;
};

PlayerHost& host() {
    static PlayerHost instance;
    return instance;
}

std::shared_ptr<PlayerFarmingSituation> const& situation() {
    static auto const instance = std::make_shared<PlayerFarmingSituation>();
    return instance;
}

} // namespace

namespace Morvik::Detail {

void installPlayerPorts(UserVO& user) {
    host().user = &user;
    ExpressionHost::setShared(&host());
    situation()->user = &user;
    setFarmingSituation(situation());
}

void removePlayerPorts() {
    host().user = nullptr;
    if (&ExpressionHost::shared() == &host()) ExpressionHost::setShared(nullptr);
    situation()->user = nullptr;
    if (getFarmingSituation() == situation().get()) setFarmingSituation(nullptr);
}

} // namespace Morvik::Detail
