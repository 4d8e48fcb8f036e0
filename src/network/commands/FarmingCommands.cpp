/*
 * Checks a player's farming request against the farm tables and the player's state before it
 * becomes a game command, and lists what a farm point can yield, which bots it has and which nets
 * suit it. A command looks up the point and its farm, tests the farm's conditions one after
 * another and stops at the first that fails, so the player sees at most one alert and nothing is
 * sent. What passes goes on to the builders in Request, which may still refuse it. The list
 * functions send nothing and only fill the container the caller hands in. Nothing is cached here:
 * tables and player state are read afresh on each call.
 */
#include "network/commands/FarmingCommands.h"

#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/thread/Dispatcher.h"
#include "expressions/ExpressionObject.h"
#include "messages/RecordLookups.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"

#include <list>

namespace {

namespace Request = Morvik::Network::Default::Request;
namespace Lookup = Morvik::Messages::Detail;

// A seed, resource or net row of point type 0 fits every point type.
template <class Row> bool fitsPoint(Row const& row, int farmId, FarmPoint const& point) {
    // Row is a template parameter, so the word template is required before get; without it the
    // angle brackets would parse as comparisons.
    int const type = row.template get<"farmPointTypeId">();
    // The farm comes from the caller and not from the point, because resources and seeds may be
    // listed under another farm, while the type is compared with the point itself. For farm 3 and
    // a point of type 2, rows of farm 3 with type 0 or 2 pass and one with type 1 fails.
    return row.template get<"farmId">() == farmId &&
           (type == 0 || type == point.get<"farmPointTypeId">());
}

// Works on a set of pairs, so two rows leading to the same quality and title leave one entry.
void addItem(FarmQualityTitles& items, int itemTplId) {
    // A template that is not loaded adds nothing, so one missing item does not spoil the rest of
    // the list.
    if (ItemTpl const* item = Lookup::findItemTpl(itemTplId))
        items.emplace(item->get<"quality">(), item->get<"title">());
}

// Without a current screen the text is dropped silently; callers stop their command either way, so
// a refusal does not depend on the alert being shown.
void showMessage(std::string const& text, std::list<GUIAlertButtonWithTag> const& buttons = {}) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Сообщение"), text, buttons, false, true, nullptr);
}

} // namespace

// Compares farms, not points: the held tool's template is looked up in the tool table and that
// row's farm must equal the farm whose tools serve this point. Both StartFarmingCmd and
// gatherFarmPointCmd ask it, each under its own flag of the farm.
bool checkUserToolByFarmPoint(FarmPoint const& point) {
    FarmingSituation* situation = getFarmingSituation();
    if (!situation) return false;
    int const toolTplId = situation->getToolItemTplId();
    // 0 means no tool in hand; leaving here keeps it from being matched against the table.
    if (toolTplId == 0) return false;
    Farm const* farm = Lookup::findFarm(point.get<"farmId">());
    // A farm may borrow the tools of another. With farm 7 and toolFarmId 3 the tool must belong to
    // farm 3; with toolFarmId 0, or without a row for farm 7, it must belong to farm 7 itself.
    int fittingFarm = farm ? farm->get<"toolFarmId">() : 0;
    if (fittingFarm == 0) fittingFarm = point.get<"farmId">();
    bool fits = false;
    // The result is assigned and the loop runs on, so a later row of the same template overrides
    // an earlier one. With rows for farm 3 and then farm 5, the tool fits farm 5 alone.
    for (auto const& [id, tool] : Lookup::getFarmTools())
        if (tool.get<"itemTplId">() == toolTplId) fits = tool.get<"farmId">() == fittingFarm;
    return fits;
}

// The start condition comes first, then the tool, then the send. A point that is not in the tables
// ends the call without an alert, while a point whose farm is missing skips both checks and is
// still sent.
void StartFarmingCmd(int farmPointId, int seedId, int seedCnt, bool attack) {
    FarmPoint const* point = Lookup::findFarmPoint(farmPointId);
    if (!point) return;
    if (Farm const* farm = Lookup::findFarm(point->get<"farmId">())) {
        std::string error;
        ExpressionTree const& condition = farm->get<"condStart">();
        // An empty condition evaluates to 0, which would read as a refusal, so it is skipped and
        // such a farm has no start condition.
        if (condition.nodeType != ExpressionTree::None) {
            FarmingSituation* situation = getFarmingSituation();
            ExpressionObject* user = situation ? situation->getUserObject() : nullptr;
            ExpressionContext context(user, user, nullptr);
            if (condition.apply(context) == 0.0) error = context.getCondErr();
        }
        if (!error.empty()) {
            showMessage(error);
            return;
        }
        if (farm->get<"needToolOnStart">() && !checkUserToolByFarmPoint(*point)) {
            showMessage(farm->get<"needToolOnStartMsg">());
            return;
        }
    }
    // The result is discarded, so a caller cannot tell from this function whether the command went
    // out.
    Request::startFarming(farmPointId, seedId, seedCnt, attack);
}

// Refuses while the last improvement of the player's point still runs; otherwise it sends and
// returns the number by which the reply can be recognised.
int improveFarmPointCmd(int farmPointId, int improveId) {
    FarmingSituation* situation = getFarmingSituation();
    UserFarmPointState own;
    // The order of the tests matters: own is filled by getUserFarmPoint and is read only once that
    // has returned true. The time test is strict, so an improveTime of 1000 blocks at server time
    // 990 and no longer at 1000.
    if (situation && situation->getUserFarmPoint(farmPointId, own) && own.state == 0 &&
        own.improveTime > Morvik::Network::Default::getTime()) {
        showMessage(Morvik::translate("Точка уже удобрена"));
        // The same value as for a refused send, so callers see one kind of failure; here the
        // player has already been told why.
        return -1;
    }
    // Read before the send, because getSeq names the next command; asked afterwards it would name
    // the one following this.
    int const seq = Morvik::Network::Default::getSeq();
    // The builder's own result tells a refused send; the caller matches the
    // reply by the number the command carried.
    return Request::improveFarmPoint(farmPointId, improveId) == -1 ? -1 : seq;
}

// Unlike StartFarmingCmd this needs the farm row and does nothing without it. The checks are the
// same whether or not cleanup is set.
void gatherFarmPointCmd(int farmPointId, bool cleanup) {
    FarmPoint const* point = Lookup::findFarmPoint(farmPointId);
    Farm const* farm = point ? Lookup::findFarm(point->get<"farmId">()) : nullptr;
    if (!farm) return;
    if (farm->get<"needToolOnGather">() && !checkUserToolByFarmPoint(*point)) {
        showMessage(farm->get<"needToolOnGatherMsg">());
        return;
    }
    // 0 means the farm asks for no item, and the player's state is then not consulted. When an
    // item is needed, a missing situation counts as not having it.
    int const needItemTplId = farm->get<"needItemTplId">();
    FarmingSituation* situation = getFarmingSituation();
    if (needItemTplId != 0 && !(situation && situation->hasItemOfTemplate(needItemTplId))) {
        if (point->isClanWar())
            showAlertWithTeleport(farm->get<"needItemTplMsg">());
        else
            showMessage(farm->get<"needItemTplMsg">());
        // Leaves in both cases: even when the teleport is offered the gathering is not sent, and
        // the player has to ask again after arriving.
        return;
    }
    Request::gatherFarmPoint(farmPointId, cleanup);
}

// Works out route and price once, while building the alert, and sends the teleport only after the
// button is pressed. Without a situation there is no route to price, so no alert appears.
void showAlertWithTeleport(std::string const& text) {
    FarmingSituation* situation = getFarmingSituation();
    if (!situation) return;
    int const kind = situation->getKind();
    int const homeAreaId = situation->getMyKindAreaId();
    std::list<int> path;
    int cost = situation->costAmountPath(situation->getAreaId(), homeAreaId, kind, path);
    // A percentage of the price, applied only when above 0, so 0 leaves the full price. The
    // fraction is cut off: 50 percent of 25 gives 12.5 and so 12.
    int const mult = situation->getSkill("teleportCostMult");
    if (mult > 0)
        cost = static_cast<int>(static_cast<float>(mult) / 100.0f * static_cast<float>(cost));

    // Captures by value, because the press comes after this function has returned and its locals
    // are gone.
    auto onPress = [homeAreaId, cost, path] {
        // After the alert has handled the press.
        Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread([homeAreaId, cost, path] {
            // The situation is fetched again instead of captured, since the player's state may
            // have changed or gone while the alert was open. The money is current, but cost and
            // path are those the alert was built with.
            FarmingSituation* now = getFarmingSituation();
            if (now && now->getMoney() >= cost) {
                // Request::teleport runs its own condition and may still refuse with another
                // alert.
                Request::teleport(homeAreaId, cost, path);
                return;
            }
            showMessage(Morvik::translate("Недостаточно денег для перемещения. Воспользуйтесь "
                                          "банком для пополнения своего счета."),
                        {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63),
                         GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)});
        });
    };
    // Built after the multiplier was applied, so the button shows the same amount the command will
    // carry.
    std::string const title =
        Morvik::translate("Переместиться") + Morvik::format(" {MONEY %ld}", cost);
    showMessage(text, {GUIAlertButtonWithTag(title, "Green", 0, boost::none, onPress)});
}

// Adds to items without clearing it, so a caller can gather several points, or yields and seeds,
// into one set.
void getResourceItemsByFarmPoint(FarmPoint const& point, FarmQualityTitles& items, bool seeds) {
    if (!point.isClanWar() && point.get<"resourceId">() != 0) {
        if (FarmResource const* resource = Lookup::findFarmResource(point.get<"resourceId">()))
            addItem(items, resource->get<"itemTplId">());
        // Returns even when the fixed resource has no row: such a point does not fall back to the
        // farm's general list. The seeds flag plays no part on this path.
        return;
    }
    Farm const* farm = Lookup::findFarm(point.get<"farmId">());
    if (farm == nullptr) return;
    // The same borrowing as with tools: farm 7 with resourceFarmId 4 lists the rows of farm 4, and
    // with 0 its own.
    int resourceFarm = farm->get<"resourceFarmId">();
    if (resourceFarm == 0) resourceFarm = point.get<"farmId">();
    if (seeds) {
        for (auto const& [id, seed] : Lookup::getFarmSeeds())
            if (fitsPoint(seed, resourceFarm, point)) addItem(items, seed.get<"resourceTplId">());
    } else {
        for (auto const& [id, resource] : Lookup::getFarmResources())
            if (fitsPoint(resource, resourceFarm, point))
                addItem(items, resource.get<"itemTplId">());
    }
}

// The set merges bots that agree in quality, title and level. A bot titled Wolf at level 12 is
// listed as Wolf [12].
void getBotsStringsByFarmPoint(FarmPoint const& point, FarmQualityTitles& bots) {
    std::list<FarmBot> hunted;
    Lookup::getBotsByFarmPoint(point, hunted);
    for (FarmBot const& bot : hunted) {
        std::string title;
        int level = 0;
        if (!Lookup::findBotTitleAndLevel(bot.get<"botTplId">(), title, level)) continue;
        bots.emplace(bot.get<"quality">(),
                     Morvik::format("%s [%ld]", title, static_cast<long>(level)));
    }
}

// The only one of the three collectors that empties its container first. It matches the point's
// own farm and does not follow toolFarmId or resourceFarmId; nets of equal quality stay in table
// order.
void getNetItemsByFarmPoint(FarmPoint const& point, std::multimap<int, ItemTpl const*>& nets) {
    nets.clear();
    for (auto const& [id, net] : Lookup::getFarmNets()) {
        if (!fitsPoint(net, point.get<"farmId">(), point)) continue;
        if (ItemTpl const* item = Lookup::findItemTpl(net.get<"itemTplId">()))
            nets.emplace(item->get<"quality">(), item);
    }
}
