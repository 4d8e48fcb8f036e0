/*
 * Plays a sea-battle round as timed commands: shots that fire, land and linger, then a closing
 * step that settles the round. Each command keeps the server's raw object and reads it when its
 * moment comes, changing hit points and holes through the shared SeaFightModel and drawing through
 * SeaFightMediator. The round must be merged into the model before the commands are made, because
 * their constructors read the last-round flag to choose queues. The closing command must be queued
 * after the shots, since it grows the old holes and announces the next round or the battle's end.
 */
#include "battle/sea/SeaFightRoundCmds.h"

#include "amf/AmfLongMap.h"
#include "app/bus/Model.h"
#include "battle/commands/CommandsQueue.h"
#include "battle/sea/SeaFightMediator.h"
#include "battle/sea/SeaFightModel.h"

namespace {

constexpr float kDuration = 3.0f;
constexpr Evt kEvtViewPrepared = static_cast<Evt>(269);

int shotInt(core::Amf const& object, char const* key) {
    core::Amf const* value = object.find(key);
    return value ? int(*value) : 0;
}

// The last-round flag is read once, at construction; a later change in the model doesn't move a
// command already made.
void setQueuesOf(BaseCmd& cmd) {
    cmd.setDuration(kDuration);
    cmd.setQueues(CommandsQueue::SEAFIGHT);
    if (SeaFightModel::shared()->getLastRound()) cmd.addQueues(CommandsQueue::MAIN);
}


} // namespace

std::shared_ptr<SeaFightFireCmd> SeaFightFireCmd::create(core::Amf const& shot, int team) {
    return std::make_shared<SeaFightFireCmd>(shot, team);
}

SeaFightFireCmd::SeaFightFireCmd(core::Amf const& shot, int team)
    : GameCmd("seaFightFire"), shot_(shot), shooterTeam_(team) {
    setQueuesOf(*this);
}

// The dispatcher was given a bare pointer to this command, so it must be withdrawn before the
// object goes.
SeaFightFireCmd::~SeaFightFireCmd() {
    if (listening_) Model::sharedInstance()->removeEventListener(kEvtViewPrepared, this);
}

// A ready scene wins over a finished battle: the shot still plays if the view is prepared. Without
// a view, a finished battle ends the command at once, and otherwise it waits; listening_ keeps a
// second start from registering twice.
void SeaFightFireCmd::start() {
    auto const& model = SeaFightModel::shared();
    if (model->getViewPrepared()) {
        playRound();
    } else if (model->getFinished() != 0) {
        result();
    } else if (!listening_) {
        listening_ = true;
        Model::sharedInstance()->addEventListener(kEvtViewPrepared, this);
    }
}

void SeaFightFireCmd::onEvent(Evt evt, EventDispatcher*, EventData const&) {
    // The listener stays until the command goes: a later view of a later
    // battle must not play this shot again.
    if (evt != kEvtViewPrepared || playing_ || getResulted()) return;
    playRound();
}

// Setting playing_ is what lets update run its clock, so time spent waiting for the scene doesn't
// count towards the landing.
void SeaFightFireCmd::playRound() {
    playing_ = true;
    SeaFightMediator::shared()->fire(shooterTeam_, shotInt(shot_, "roleIndex"), shotInt(shot_, "part"));
}

// Two clocks run in turn, and the frame that completes the first only returns. With dt 0.25,
// delay_ reaches 0.5 on the second frame, the shot lands on the third, elapsed_ reaches 2.0 on the
// tenth and the eleventh ends the command. The base update runs first and may already have ended
// it, hence the check after it.
void SeaFightFireCmd::update(float dt) {
    GameCmd::update(dt);
    if (!playing_ || getResulted()) return;
    if (delay_ < kLandAfter) {
        delay_ += dt;
        return;
    }
    if (elapsed_ < kShownFor) {
        // elapsed_ is still 0 on the first pass here, so even a very long frame can't skip the
        // landing.
        if (!actionDone_) action();
    } else {
        result();
    }
    elapsed_ += dt;
}

void SeaFightFireCmd::playShootResultSound(std::string const& title) {
    SeaFightMediator::shared()->playSound(title);
}

// Damage decides first: non-zero is a hit. With no damage, a part other than 0 and 4 means a
// shield stopped the shot, and 0 or 4 is a miss.
void SeaFightFireCmd::action() {
    auto const& model = SeaFightModel::shared();
    SeaFightMediator& scene = *SeaFightMediator::shared();
    int const part = shotInt(shot_, "part");
    int const dmg = shotInt(shot_, "dmg");
    int const gun = shotInt(shot_, "roleIndex");
    // Teams are 1 and 2, so 3 minus one gives the other.
    int const target = 3 - shooterTeam_;
    if (dmg != 0) {
        playShootResultSound("seafight_hit");
        model->updateShipHp(target, dmg, false);
        // Gun numbers repeat across the two ships, so the team must match as well as the gun.
        bool const mine = model->imGunner() && gun == model->getRoleIndex() &&
                          shooterTeam_ == model->getTeam();
        scene.blow(target, part, dmg, mine);
        // These holes go only to the scene; the model's hull takes them from newHoles_ when the
        // round finishes.
        core::Amf const* holes = shot_.find("holes");
        AmfLongMap<int> const made = holes ? AmfLongMap<int>(*holes) : AmfLongMap<int>();
        if (!made.empty()) scene.updateHoles(target, made);
    } else if (part != 0 && part != 4) {
        playShootResultSound("seafight_shield");
        core::Amf const* destroyed = shot_.find("shieldDestroyed");
        scene.shield(target, part, destroyed && bool(*destroyed));
    } else {
        playShootResultSound("seafight_miss");
        // Red when the player's own side missed.
        EventData data;
        data["picture"] = std::string(shooterTeam_ == model->getTeam() ? "miss_red" : "miss_green");
        scene.showMessage(data, true);
    }
    actionDone_ = true;
}

std::shared_ptr<SeaFightRoundFinishCmd> SeaFightRoundFinishCmd::create(core::Amf const& round) {
    return std::make_shared<SeaFightRoundFinishCmd>(round);
}

SeaFightRoundFinishCmd::SeaFightRoundFinishCmd(core::Amf const& round)
    : GameCmd("seaFightRoundFinish"), roundData_(round) {
    setQueuesOf(*this);
}

SeaFightRoundFinishCmd::~SeaFightRoundFinishCmd() = default;

// "dots" maps a team to its damage over time; without it the map is empty and no hit points
// change. The holes are updated here, after the shots, so that growth happens once a round.
void SeaFightRoundFinishCmd::start() {
    core::Amf const* dots = roundData_.find("dots");
    AmfLongMap<int> const damages = dots ? AmfLongMap<int>(*dots) : AmfLongMap<int>();
    SeaFightMediator& scene = *SeaFightMediator::shared();
    scene.resetShields();
    scene.dots(damages);
    auto const& model = SeaFightModel::shared();
    model->updateShipsHp(damages);
    model->updateNewHoles();
    timer_ = kShowAfter;
}

void SeaFightRoundFinishCmd::update(float dt) {
    GameCmd::update(dt);
    // The timer is 0 before start and at or below 0 after action, so this check also keeps action
    // from running twice.
    if (getResulted() || timer_ <= 0.0f) return;
    timer_ -= dt;
    if (timer_ <= 0.0f) action();
}

void SeaFightRoundFinishCmd::action() {
    auto const& model = SeaFightModel::shared();
    if (model->getLastRound()) {
        // Set before Evt 97 is scheduled, so its listeners find the battle finished.
        model->setFinished(1);
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(97), EventData{});
    } else {
        model->traceRound();
        model->updateRoleControls();
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(96), EventData{});
    }
    result();
}
