/*
 * Carries a request from its creator to its end. A creator builds the message and the matching
 * class; start numbers the request and passes it to CommandsManager; setReply then stores the
 * answer and picks result or fault, which subclasses override to add their effects. Both finish
 * through BaseCmd::result, so an override has to call its ServCmd version or the command would not
 * end.
 */
#include "battle/commands/ServCmd.h"

#include "battle/commands/FightRequests.h"

#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "messages/BaseEvent.h"
#include "network/commands/GameCommands.h"

#include <initializer_list>
#include <utility>

ServCmd::ServCmd(std::string name, core::Amf const& data)
    : BaseCmd(std::move(name)), sentData_(data) {}

void ServCmd::start() {
    // Taken at start, not at construction: a request still waiting in a queue keeps its initial 0.
    seq_ = Morvik::Network::Default::getSeq();
    // Read by the session for its trace and removed before the message goes.
    sentData_["urgent"] = getUrgent();
    sentData_["async"] = !getSynchro();
    // Needs the command to be owned by a shared_ptr, as the creators below arrange with
    // make_shared.
    auto self = std::static_pointer_cast<ServCmd>(shared_from_this());
    CommandsManager::shared()->sendCommand(self);
}

void ServCmd::result() {
    // ">> RESULT: <name> -seq=<seq>" for the trace; ended as any command.
    BaseCmd::result();
}

void ServCmd::fault() {
    // "FAULT: <name> -seq=<seq>" for the trace; ended as any command.
    BaseCmd::result();
}

void ServCmd::setReply(std::shared_ptr<BaseEvent> const& reply) {
    // Stored before the branch, because the overrides read the reply through getData.
    setData(reply);
    // No reply at all counts as a failure, like a false "status".
    bool const status = reply && static_cast<bool>(reply->getAmf()["status"]);
    if (status)
        result();
    else
        fault();
}

// The queue asks again when it reaches the command, so a request made during a fight that has
// since ended is skipped, not sent.
bool FightServCmd::isActual() {
    return FightModel::shared()->getStarted();
}

namespace {

using Args = std::initializer_list<std::pair<char const*, core::Amf>>;

core::Amf message(char const* name, Args args) {
    core::Amf out(core::Amf::Map{});
    out["cmd"] = name;
    // The arguments follow "cmd", so one with that key would replace the command name.
    for (auto const& [key, value] : args) out[key] = value;
    return out;
}

// The name serves twice, as the command's own name and as "cmd" in the message.
template <class Cmd> std::shared_ptr<ServCmd> make(char const* name, Args args = {}) {
    return std::make_shared<Cmd>(name, message(name, args));
}

} // namespace

std::shared_ptr<ServCmd> ServCmd::createCastSpell(int srcType, int srcId, int targetId) {
    return make<CastSpellCmd>("castSpell",
                              {{"srcType", srcType}, {"srcId", srcId}, {"targetId", targetId}});
}

// The id stays text in the message; CastSpellCmd reads both forms through textIn.
std::shared_ptr<ServCmd> ServCmd::createCastSpell(int srcType, std::string const& srcId,
                                                  int targetId) {
    return make<CastSpellCmd>("castSpell",
                              {{"srcType", srcType}, {"srcId", srcId}, {"targetId", targetId}});
}

std::shared_ptr<ServCmd> ServCmd::createDragonLevelUp(int level) {
    return make<DragonLevelUpCmd>("dragonLevelUp", {{"dragonLevelUp", level}});
}

std::shared_ptr<ServCmd> ServCmd::createFightSwitchToDragon() {
    return make<FightSwitchToDragonCmd>("fightSwitchToDragon");
}

std::shared_ptr<ServCmd> ServCmd::createFightUnbind() {
    return make<FightUnbindCmd>("fightUnbind");
}

std::shared_ptr<ServCmd> ServCmd::createCompleteTurn() {
    return make<CompleteTurnCmd>("completeTurn");
}

std::shared_ptr<ServCmd> ServCmd::createFightChangePoint(int linkId) {
    return make<FightChangePointCmd>("fightChangePoint", {{"fightGraphLinkId", linkId}});
}

std::shared_ptr<ServCmd> ServCmd::createFightReady() {
    return make<FightReadyCmd>("fightReady");
}

std::shared_ptr<ServCmd> ServCmd::createFightSetObserve(int persId) {
    return make<FightSetObserveCmd>("fightSetObserve", {{"persId", persId}});
}

std::shared_ptr<ServCmd> ServCmd::createFightSetTarget(int persId, int team) {
    return make<FightSetTargetCmd>("fightSetTarget", {{"persId", persId}, {"team", team}});
}

std::shared_ptr<ServCmd> ServCmd::createSummonDragon() {
    return make<SummonDragonCmd>("summonDragon");
}

// The sea requests derive from ServCmd directly, so the land battle's started check does not hold
// them back.
std::shared_ptr<ServCmd> ServCmd::createSeaFightSetFireCmd(int part, int ammo) {
    return make<SeaFightSetFireCmd>("seaFightSetFire", {{"part", part}, {"ammo", ammo}});
}

std::shared_ptr<ServCmd> ServCmd::createSeaFightSetShieldCmd(int part) {
    return make<SeaFightSetShieldCmd>("seaFightSetShield", {{"part", part}});
}

std::shared_ptr<ServCmd> ServCmd::createSeaFightSetTurnCmd(int way) {
    return make<SeaFightSetTurnCmd>("seaFightSetTurn", {{"way", way}});
}

std::shared_ptr<ServCmd> ServCmd::createSeaFightRecommendCmd(int id, int part, int ammo) {
    core::Amf sent = message("seaFightRecommend", {{"id", id}, {"part", part}});
    // An ammo below 1 is left out of the message instead of being sent as 0, which is why this
    // creator does not use make.
    if (ammo >= 1) sent["ammo"] = ammo;
    return std::make_shared<SeaFightRecommendCmd>("seaFightRecommend", sent);
}

std::shared_ptr<ServCmd> ServCmd::createSeaFightRepairCmd(int hole) {
    return make<SeaFightRepairCmd>("seaFightRepair", {{"hole", hole}});
}
