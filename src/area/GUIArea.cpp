#include "area/GUIArea.h"

#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "area/dialogs/GUITeleportDialog.h"
#include "area/map/AreaMap.h"
#include "area/map/MapStrings.h"
#include "area/map/SwfObject2.h"
#include "area/objects/BotObject2.h"
#include "area/objects/FarmObjects.h"
#include "fight/gui/location/AttackBotRoutine.h"
#include "gui/main/MainGUI.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/NoticeEvents.h"
#include "network/commands/GameCommands.h"
#include "templates/TaskTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Request = Morvik::Network::Default::Request;

namespace {

// A flag of the request data: absent is false; a number counts when not 0.
bool flag(core::Amf const& data, char const* key) {
    core::Amf const* value = data.find(key);
    if (!value) return false;
    switch (value->type()) {
    case core::Amf::TypeTrue:
        return true;
    case core::Amf::TypeInteger:
    case core::Amf::TypeDouble:
        return double(*value) != 0;
    default:
        return false;
    }
}

std::string linkValue(AreaLink const& link, char const* key) {
    std::string value = Utils::parseString(link.getClientData(), key, ",{}\n");
    return Utils::trim(value);
}

// The task goal that targets this link: the last match over every goal of
// every task of the player; 0 when none.
int goalTargeting(int linkId) {
    int goalId = 0;
    for (auto const& [taskId, task] : World::sharedInstance().user().getTasksVO())
        for (auto const& [id, goal] : task.getGoals())
            for (TargetObjectVO const& target : goal.getTargetAreaLinks())
                if (target.getSrc() == linkId) {
                    TaskGoal const* article = goal.getArticle();
                    goalId = article ? article->get<"id">() : 0;
                }
    return goalId;
}

core::Amf monsterData(BotObject2 const& monster) {
    core::Amf data;
    data["bot"] = true;
    data["npc"] = monster.getNpc();
    return data;
}

// The monster's home: its link's location when the link exists, else the
// location its template places it on.
int monsterHome(BotObject2 const& monster) {
    if (AreaLink const* link = World::sharedInstance().getAreaLinkById(monster.getAreaLinkId()))
        return link->getFromId();
    return monster.getAreaId();
}

} // namespace

GUIArea::GUIArea(std::shared_ptr<AreaMap> map) : map_(std::move(map)) {}

GUIArea::~GUIArea() = default;

bool GUIArea::processAreaLink(int id, core::Amf const& data) {
    bool const ignoreConfirm = flag(data, "ignoreConfirm");
    bool const ignoreDuration = flag(data, "ignoreActionDuration");
    bool const npc = flag(data, "npc");
    bool const bot = flag(data, "bot");

    World& world = World::sharedInstance();
    AreaLink const* link = world.getAreaLinkById(id);
    if (!link) return false;
    UserVO& user = world.user();
    if (link->getFromId() != 0 && link->getFromId() != user.getAreaId()) return true;
    auto gui = world.gui();

    if (!ignoreConfirm && !ignoreDuration && link->getActionDuration() != 0 && !bot) {
        if (gui) {
            // The loader outlives nothing it points at: the view is held
            // weakly and the data copied, so a late time-out is harmless.
            std::weak_ptr<GUIFrame> view = this_frame();
            core::Amf copy = data;
            gui->showLoader(
                Morvik::translate("Выполнение действия"),
                Morvik::Network::Default::getTime() + link->getActionDuration(), false,
                [view, id, copy]() mutable {
                    auto self = std::static_pointer_cast<GUIArea>(view.lock());
                    if (!self) return;
                    copy["ignoreActionDuration"] = true;
                    self->processAreaLink(id, copy);
                },
                true);
        }
        return true;
    }
    if (!ignoreConfirm && link->getAreaLinkConfirmationId() != 0) {
        if (gui) gui->openAreaLinkConfirmWindow(id, ActionDialogData());
        return true;
    }
    if (link->getHouseId() != 0) {
        if (gui) gui->openChest(link->getHouseId(), false);
        return true;
    }
    if (link->getMiniGameId() != 0) {
        if (gui) gui->openMiniGame(link->getMiniGameId());
        return true;
    }

    std::string const module = linkValue(*link, "module:");
    bool moduleOpened = true;
    if (module == "dressroom") {
        scheduleOpenModule("dressroom", EventData{});
        return true;
    } else if (module == "seadock") {
        if (gui) gui->openSeaDock(SeadDockMode::List, "");
    } else if (module == "clanexchanger" || module == "selectclass") {
        scheduleOpenModule(module, EventData{});
    } else {
        moduleOpened = false;
    }
    if (!moduleOpened && link->getSubAreaId() != 0) {
        if (gui) gui->openSubAreaWindow(link->getSubAreaId(), goalTargeting(id));
        return true;
    }

    std::string const component = linkValue(*link, "component:");
    if (!component.empty()) {
        processComponent(component);
        return true;
    }

    int const bagSize = user.getSkill("bagSize");
    int const weight = user.getBag().getTotalCellWeight("bag");
    int const mult = user.getSkill("agilCostMult");
    long long const need = (long long)link->getAgilAmount() * mult / 100;
    long long const vigour = (long long)user.getAgil();
    bool const vigourShort = need > vigour;
    bool const overloaded = bagSize < weight;
    if ((vigourShort || overloaded) && link->getToId() != 0) {
        if (!gui) return true;
        if (link->getCost() != 0)
            gui->openTeleportItemBuyDialog(id, false, GUITeleportDialog::hasTeleportItem(),
                                           overloaded, vigourShort);
        else if (overloaded)
            gui->showBagBoostWindow(id);
        else
            gui->showAlert(Morvik::translate("Сообщение"),
                           Morvik::translate("Перемещение невозможно") + "\n" +
                               Morvik::translate("Недостаточно бодрости"),
                           {}, false, true, {});
        return true;
    }

    if (ignoreConfirm || link->getConfirmText().empty()) {
        if (bot && !npc) return false;
        Request::processLink(id, false);
        return true;
    }
    if (gui) gui->showAreaLinkDialog(id);
    return true;
}

void GUIArea::processComponent(std::string const& component) {
    if (component != "areaItems") return;
    if (auto gui = World::sharedInstance().gui()) gui->showAreaItemsWindow();
}

void GUIArea::selectObject(std::shared_ptr<MapObject> const& object, bool attack) {
    if (!map_ || !object) return;
    auto gui = World::sharedInstance().gui();
    switch (object->getType()) {
    case MapObjectsType::Farm:
        if (auto* farm = dynamic_cast<CommonFarmObject*>(object.get()))
            farm->selectObject(map_->convertToWorldSpace(object->getPosition()));
        return;
    case MapObjectsType::Bot: {
        auto* monster = dynamic_cast<BotObject2*>(object.get());
        if (!monster) return;
        int const linkId = monster->getAreaLinkId();
        if (linkId != 0 && processAreaLink(linkId, monsterData(*monster))) return;
        if (attack) {
            if (gui && monsterHome(*monster) == gui->getMainAreaId())
                AttackBotRoutine::performAttack(monster->getFightId(), monster->getBotId(), linkId);
        } else if (gui) {
            gui->showBotPanel(object, map_->convertToGUISpace(object->getPosition()));
        }
        return;
    }
    default:
        break;
    }
    if (processAreaLink(object->getAreaLinkId(), core::Amf())) return;
    auto* swf = dynamic_cast<SwfObject2*>(object.get());
    if (!swf || !gui) return;
    if (swf->getCtfFightUser().getId() != 0)
        gui->showAttackPanel(swf->getCtfFightUser(), map_->convertToGUISpace(object->getPosition()),
                             swf->getMovieSize());
    else if (!swf->getCtfFightId().empty())
        scheduleOpenModule("areaFightsDialog", EventData{});
}

void GUIArea::useObject(std::shared_ptr<MapObject> const& object) {
    if (!map_ || !object) return;
    if (object->getType() == MapObjectsType::Swf) {
        auto* swf = dynamic_cast<SwfObject2*>(object.get());
        if (!swf) return;
        if (swf->getCtfFightUser().getId() != 0)
            Request::attackUser(swf->getCtfFightUser().getNick());
        else if (!swf->getCtfFightId().empty())
            Request::attack(swf->getCtfFightId(), 0, 0);
        return;
    }
    if (object->getType() != MapObjectsType::Bot) return;
    auto* monster = dynamic_cast<BotObject2*>(object.get());
    if (!monster) return;
    auto gui = World::sharedInstance().gui();
    if (!gui || monsterHome(*monster) != gui->getMainAreaId()) return;
    int const linkId = monster->getAreaLinkId();
    if (linkId != 0 && processAreaLink(linkId, monsterData(*monster))) return;
    AttackBotRoutine::performAttack(monster->getFightId(), monster->getBotId(), linkId);
}
