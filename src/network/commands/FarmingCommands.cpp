#include "network/commands/FarmingCommands.h"

#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/thread/Dispatcher.h"
#include "expressions/ExpressionObject.h"
#include "network/commands/GameCommands.h"

#include <list>

namespace {

namespace Request = Morvik::Network::Default::Request;

void showMessage(std::string const& text, std::list<GUIAlertButtonWithTag> const& buttons = {}) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Сообщение"), text, buttons, false, true, nullptr);
}

} // namespace

bool checkUserToolByFarmPoint(FarmPoint const& point) {
    FarmingSituation* situation = getFarmingSituation();
    if (!situation) return false;
    int const toolTplId = situation->getToolItemTplId();
    if (toolTplId == 0) return false;
    Farm const* farm = situation->getFarmById(point.get<1>());
    int fittingFarm = farm ? farm->get<2>() : 0;
    if (fittingFarm == 0) fittingFarm = point.get<1>();
    bool fits = false;
    for (auto const& [id, tool] : situation->getFarmTools())
        if (tool.get<2>() == toolTplId) fits = tool.get<1>() == fittingFarm;
    return fits;
}

void StartFarmingCmd(int farmPointId, int seedId, int seedCnt, bool attack) {
    FarmingSituation* situation = getFarmingSituation();
    FarmPoint const* point = situation ? situation->getFarmPointById(farmPointId) : nullptr;
    if (!point) return;
    if (Farm const* farm = situation->getFarmById(point->get<1>())) {
        std::string error;
        ExpressionTree const& condition = farm->get<11>();
        if (condition.nodeType != ExpressionTree::None) {
            ExpressionObject* user = situation->getUserObject();
            ExpressionContext context(user, user, nullptr);
            if (condition.apply(context) == 0.0) error = context.getCondErr();
        }
        if (!error.empty()) {
            showMessage(error);
            return;
        }
        if (farm->get<5>() && !checkUserToolByFarmPoint(*point)) {
            showMessage(farm->get<8>());
            return;
        }
    }
    Request::startFarming(farmPointId, seedId, seedCnt, attack);
}

int improveFarmPointCmd(int farmPointId, int improveId) {
    FarmingSituation* situation = getFarmingSituation();
    UserFarmPointState own;
    if (situation && situation->getUserFarmPoint(farmPointId, own) && own.state == 0 &&
        own.improveTime > Morvik::Network::Default::getTime()) {
        showMessage(Morvik::translate("Точка уже удобрена"));
        return -1;
    }
    int const seq = Morvik::Network::Default::getSeq();
    // The builder's own result tells a refused send; the caller matches the
    // reply by the number the command carried.
    return Request::improveFarmPoint(farmPointId, improveId) == -1 ? -1 : seq;
}

void gatherFarmPointCmd(int farmPointId, bool cleanup) {
    FarmingSituation* situation = getFarmingSituation();
    FarmPoint const* point = situation ? situation->getFarmPointById(farmPointId) : nullptr;
    Farm const* farm = point ? situation->getFarmById(point->get<1>()) : nullptr;
    if (!farm) return;
    if (farm->get<6>() && !checkUserToolByFarmPoint(*point)) {
        showMessage(farm->get<9>());
        return;
    }
    int const needItemTplId = farm->get<7>();
    if (needItemTplId != 0 && !situation->hasItemOfTemplate(needItemTplId)) {
        if (point->isClanWar())
            showAlertWithTeleport(farm->get<10>());
        else
            showMessage(farm->get<10>());
        return;
    }
    Request::gatherFarmPoint(farmPointId, cleanup);
}

void showAlertWithTeleport(std::string const& text) {
    FarmingSituation* situation = getFarmingSituation();
    if (!situation) return;
    int const kind = situation->getKind();
    int const homeAreaId = situation->getMyKindAreaId();
    std::list<int> path;
    int cost = situation->costAmountPath(situation->getAreaId(), homeAreaId, kind, path);
    int const mult = situation->getSkill("teleportCostMult");
    if (mult > 0)
        cost = static_cast<int>(static_cast<float>(mult) / 100.0f * static_cast<float>(cost));

    auto onPress = [homeAreaId, cost, path] {
        // After the alert has handled the press.
        Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread([homeAreaId, cost, path] {
            FarmingSituation* now = getFarmingSituation();
            if (now && now->getMoney() >= cost) {
                Request::teleport(homeAreaId, cost, path);
                return;
            }
            showMessage(Morvik::translate("Недостаточно денег для перемещения. Воспользуйтесь "
                                          "банком для пополнения своего счета."),
                        {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63),
                         GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)});
        });
    };
    std::string const title =
        Morvik::translate("Переместиться") + Morvik::format(" {MONEY %ld}", cost);
    showMessage(text, {GUIAlertButtonWithTag(title, "Green", 0, boost::none, onPress)});
}
