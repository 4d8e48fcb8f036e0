/*
 * Holds the state of one sea battle, applies the server's records to it, and turns the scene's
 * events into server commands or into opening the ammunition panel. deserialize merges a record
 * into the fields; viewPrepare and updateRoleControls then show the state through the mediator
 * according to the player's role. That role is not stored but looked up in the battleground data
 * whenever it is asked for. Scene events come back through onEvent, where the captain's clicks on
 * shields and targets become recommendations and other players' clicks their own actions.
 */
#include "battle/sea/SeaFightModel.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "battle/BattleWorldPorts.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/ServCmd.h"
#include "battle/sea/GUIAmmoPanelMode.h"
#include "battle/sea/SeaFightMediator.h"
#include "network/BattleCommandsPort.h"
#include "templates/QueueTemplates.h"
#include "templates/ShipTemplates.h"
#include "user/Bag.h"
#include "user/BgVO.h"
#include "user/UserVO.h"
#include "user/ValueObjectPorts.h"

namespace {

std::shared_ptr<SeaFightModel>& modelInstance() {
    static std::shared_ptr<SeaFightModel> model;
    return model;
}

// Each code here needs its case in onEvent, and a case there is reached only if its code is listed
// here.
constexpr int kListened[] = {265, 266, 267, 268, 270};

constexpr Evt kEvtOpenModule = static_cast<Evt>(318);

SeaFightMediator& sceneMediator() {
    return *SeaFightMediator::shared();
}

// Adds to what out already holds, and leaves it alone when the value is not an array.
void appendInts(core::Amf const& list, std::list<int>& out) {
    if (!list.isArray()) return;
    for (auto it = list.beginDense(); it != list.endDense(); ++it) out.push_back(int(*it));
}

void queueUrgent(std::shared_ptr<ServCmd> const& cmd) {
    core::Amf flags(core::Amf::Map{});
    flags["urgent"] = true;
    CommandsManager::shared()->addSyncCmd(cmd, flags, {});
}

void openAmmoPanel(GUIAmmoPanelMode mode, int part) {
    EventData data;
    data["module"] = std::string("ammoPanel");
    data["mode"] = mode;
    data["part"] = part;
    Model::sharedInstance()->scheduleEvent(kEvtOpenModule, data);
}

} // namespace

// Creating the model also registers it for the scene's events. The reference is to the slot, so it
// reads null after resetSharedInstance.
std::shared_ptr<SeaFightModel> const& SeaFightModel::shared() {
    auto& model = modelInstance();
    if (!model) model = std::make_shared<SeaFightModel>();
    return model;
}

void SeaFightModel::resetSharedInstance() {
    modelInstance().reset();
}

SeaFightModel::SeaFightModel() {
    for (int code : kListened) Model::sharedInstance()->addEventListener(Evt(code), this);
}

SeaFightModel::~SeaFightModel() = default;

// Resets the object in place, so it stays registered for its events. Recommended ids use -1 for
// none, and lowering ammoInitialized_ lets the next deserialize set up the ammunition counts
// again.
void SeaFightModel::clear() {
    Id_ = TplId_ = Started_ = Finished_ = 0;
    LastRound_ = false;
    Round_ = 0;
    NewRoundTime_ = 0.0;
    Team_ = PhaseId_ = TurnWay_ = RoleIndex_ = 0;
    CaptainRoleId_ = GunnerRoleId_ = DefenderRoleId_ = EngeneerRoleId_ = ShipMaxHp_ = 0;
    viewPrepared_ = false;
    holes_ = Holes();
    shipHp_ = AmfLongMap<int>();
    gunnerAmmo_ = 0;
    recommendedAmmoId_ = recommendedPartId_ = -1;
    ammo_.clear();
    usedAmmoItemCnt_.clear();
    ammoInitialized_ = false;
}

// Merges a state record: a key it lacks leaves its field as it was.
void SeaFightModel::deserialize(core::Amf const& state) {
#define MORVIK_SEA_FIGHT_READ_(T, Name, key, initial)                                              \
    if (core::Amf const* value = state.find(key)) Name##_ = static_cast<T>(*value);
    // The scalars are read before the lists because later steps rely on them: updateViewShips
    // compares with Team_, and the ammunition step needs the template and role ids.
    MORVIK_SEA_FIGHT_SCALARS(MORVIK_SEA_FIGHT_READ_)
#undef MORVIK_SEA_FIGHT_READ_
    if (core::Amf const* v = state.find("recommendations"))
        setRecommendations(AmfLongMap<Recommendation>(*v));
    if (core::Amf const* v = state.find("teammates")) setTeammates(AmfLongMap<Teammate>(*v));
    if (core::Amf const* v = state.find("ships")) {
        setShips(AmfLongMap<SeaFightShip>(*v));
        updateViewShips();
    }
    if (core::Amf const* v = state.find("holes")) setHoles(Holes(*v));
    if (core::Amf const* v = state.find("ammo")) setAmmo(Holes(*v));
    if (core::Amf const* v = state.find("shipHp")) setShipHp(AmfLongMap<int>(*v));
    if (core::Amf const* v = state.find("fireParts")) appendInts(*v, fireParts_);
    if (core::Amf const* v = state.find("shieldParts")) appendInts(*v, shieldParts_);
    // Done once until the next clear, because initUsedAmmoItemCnt changes the bag it computes
    // from. It comes after "ammo" is read, as it needs those amounts.
    if (!ammoInitialized_) {
        if (getTrueAmmo() && imGunner())
            initUsedAmmoItemCnt();
        else
            usedAmmoItemCnt_.clear();
        ammoInitialized_ = true;
    }
}

// The ship of Team_ is the player's and the other one the enemy's. A side with no ship, or with
// template 0, gets the common fallback template.
void SeaFightModel::updateViewShips() {
    int player = 0, enemy = 0;
    for (auto const& [team, ship] : ships_) {
        if (team == Team_)
            player = ship.get<"tplId">();
        else
            enemy = ship.get<"tplId">();
    }
    int const fallback = Morvik::Battle::getSeaFightShipTplId();
    if (player == 0) player = fallback;
    if (enemy == 0) enemy = fallback;
    sceneMediator().setShips(player, enemy);
}

// Brings a scene that has just become ready up to the state already received. Evt 269 goes out
// last, when the holes and the role's controls are in place.
void SeaFightModel::viewPrepare() {
    viewPrepared_ = true;
    sceneMediator().setHoles(holes_);
    sceneMediator().holesEnable(imEngeneer());
    updateRoleControls();
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(269), EventData{});
}

void SeaFightModel::updateRoleControls() {
    SeaFightMediator& scene = sceneMediator();
    if (imGunner()) {
        // A gunner can pick a target only while no fire part is recorded: with fireParts_ holding
        // 2, the targets are hidden. The defender's shields follow the same rule with
        // shieldParts_.
        scene.targetsVisible(fireParts_.empty());
        scene.shieldsVisible(false);
    }
    if (imDefender()) {
        scene.shieldsVisible(shieldParts_.empty());
        scene.targetsVisible(false);
    }
    if (imEngeneer()) {
        scene.shieldsVisible(false);
        scene.targetsVisible(false);
    }
    bool const captain = imCaptain();
    if (captain) {
        scene.shieldsVisible(false);
        scene.targetsVisible(false);
        // For the captain the recommendations are keyed by teammate id and tell who already has an
        // order. Those are taken out of a fresh copy, so roundTeammates_ is left with the crew
        // still to be ordered.
        roundTeammates_ = teammates_;
        for (auto const& [id, order] : recommendations_) removeTeammateById(id);
        recommendations_.clear();
        updateRecommendationTarget();
    } else {
        if (!imEngeneer()) {
            // For gunners and defenders each recommendation marks a part. With several, all the
            // parts are marked, but recommendedPartId_ and recommendedAmmoId_ keep the last one.
            for (auto const& [key, order] : recommendations_) {
                int const part = order.get<"part">();
                if (imGunner() && fireParts_.empty()) {
                    // Ammunition 0 means none was recommended; the target is still marked.
                    if (int const ammo = order.get<"ammo">(); ammo != 0) {
                        recommendedAmmoId_ = ammo;
                        scheduleRecommendedAmmo_(recommendedAmmoId_);
                    }
                    scene.setRecommendTarget(part);
                    recommendedPartId_ = part;
                }
                if (imDefender() && shieldParts_.empty()) {
                    scene.setRecommendShield(part);
                }
            }
        }
        // Cleared once applied, so a later call does not mark the same parts again.
        recommendations_.clear();
    }
    // The wheel is usable only by the captain and only while TurnWay_ is 0; in other cases this
    // call also hides the ship control.
    scene.wheelEnable(TurnWay_ == 0 && imCaptain());
    if (!shieldParts_.empty()) scene.setActiveShields(shieldParts_);
    if (imGunner()) scene.showGun(RoleIndex_);
}

// Finds the role by the player's nick on each call, so a changed role list takes effect at once.
// Gives 0 without a player or without a role for that nick.
int SeaFightModel::getMyBgRoleId() const {
    UserVO* player = Morvik::User::findPlayer();
    if (player == nullptr) return 0;
    BgRole const* role = player->getBg().getRoleByNick(player->getNick());
    return role ? role->get<"id">() : 0;
}

bool SeaFightModel::imCaptain() const {
    return getMyBgRoleId() == CaptainRoleId_;
}

bool SeaFightModel::imGunner() const {
    return getMyBgRoleId() == GunnerRoleId_;
}

bool SeaFightModel::imDefender() const {
    return getMyBgRoleId() == DefenderRoleId_;
}

bool SeaFightModel::imEngeneer() const {
    return getMyBgRoleId() == EngeneerRoleId_;
}

// An unknown fight template counts as false, so deserialize then just empties the used counts.
bool SeaFightModel::getTrueAmmo() const {
    SeaFightTpl const* tpl = Morvik::Battle::findSeaFightTpl(TplId_);
    return tpl != nullptr && tpl->get<"trueAmmo">();
}

// Works out how much of each ammunition is already used and brings the bag down to what is left.
// With 10 in the bag and 7 left, the used count is 3 and changeItemCount gets -3. A second run
// would find 7 in the bag and compute 0, so it must not be repeated within a battle.
void SeaFightModel::initUsedAmmoItemCnt() {
    usedAmmoItemCnt_.clear();
    auto const mine = ammo_.find(Id_);
    if (mine == ammo_.end()) return;
    UserVO* player = Morvik::User::findPlayer();
    for (auto const& [ammoId, left] : mine->second) {
        SeaFightAmmoItem const* row = Morvik::Battle::findSeaFightAmmoItem(ammoId);
        if (row == nullptr) continue;
        int const tplId = row->get<"itemTplId">();
        int const inBag = player ? player->getBag().getItemsCountByArticleId(tplId, "bag") : 0;
        usedAmmoItemCnt_[tplId] = inBag - left;
        if (player == nullptr) continue;
        if (ItemData const* item = player->getBag().getItemByArticleId(tplId, "bag"))
            player->getBag().changeItemCount(item->getId(), "bag", left - inBag);
    }
}

// Searches roundTeammates_, the captain's list of crew without an order, not the full teammates_.
std::list<Teammate> SeaFightModel::getTeammatesByRole(int role) const {
    std::list<Teammate> out;
    for (auto const& [id, mate] : roundTeammates_)
        if (mate.get<"role">() == role) out.push_back(mate);
    return out;
}

void SeaFightModel::removeTeammateById(int id) {
    roundTeammates_.erase(id);
}

// Targets stay visible while some gunner has no order, shields while some defender has none. With
// two gunners and one of them ordered, the targets are still shown.
void SeaFightModel::updateRecommendationTarget() {
    sceneMediator().targetsVisible(!getTeammatesByRole(GunnerRoleId_).empty());
    sceneMediator().shieldsVisible(!getTeammatesByRole(DefenderRoleId_).empty());
}

void SeaFightModel::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    // The scene always sends its keys; an event without one is dropped
    // rather than thrown out of the Model drain.
    auto const read = [&data](char const* key) { return findEventData<int>(data, key); };
    // The keys are tested as pointers, so a value of 0 is passed on and only a missing key drops
    // the event.
    switch (int(evt)) {
    case 265:
        if (int const* hole = read("holeId")) queueUrgent(ServCmd::createSeaFightRepairCmd(*hole));
        break;
    case 266:
        if (int const* shield = read("shieldId")) {
            // The captain only recommends a shield, so he gets the panel; for anyone else the
            // click sets the shield directly.
            if (imCaptain())
                openAmmoPanel(GUIAmmoPanelModeRecommendShield, *shield);
            else
                queueUrgent(ServCmd::createSeaFightSetShieldCmd(*shield));
        }
        break;
    case 267:
        // A target opens the panel for every role, and only the mode tells a recommendation from
        // the player's own shot.
        if (int const* target = read("targetId"))
            openAmmoPanel(imCaptain() ? GUIAmmoPanelModeRecommendAmmo : GUIAmmoPanelModeUseAmmo,
                          *target);
        break;
    case 268:
        if (int const* way = read("way")) queueUrgent(ServCmd::createSeaFightSetTurnCmd(*way));
        break;
    case 270:
        // Applies the same wheel rule as updateRoleControls, without touching the other controls.
        sceneMediator().wheelEnable(TurnWay_ == 0 && imCaptain());
        break;
    default:
        break;
    }
}

namespace Morvik::Network::Detail {

// Goes through shared, so a model is created, and starts listening, if there was none; an existing
// one is reset rather than replaced.
void clearSeaFight() {
    SeaFightModel::shared()->clear();
}

} // namespace Morvik::Network::Detail
