/*
 * Holds the table that leads from an event type to the function building its command, and puts it
 * into ServEvt, which makes the commands later. Most rows use plain(); the other makers exist
 * where a constructor needs more than the name and the event. install() and uninstall() walk the
 * same table, so a row added to routes() is both set and cleared.
 */
#include "fight/commands/FightCommands.h"

#include "fight/commands/EventCommands.h"
#include "messages/PlainEvents.h"
#include "messages/records/FightRecords.h"

#include <initializer_list>

namespace Morvik::Fight {

namespace {

using Event = std::shared_ptr<BaseEvent>;
using Package = BaseEvent::EventsPtr;

// Fits a class whose constructor takes just the name and the event; the rest of the message is
// ignored. It constructs directly, so a class's own create() is not run.
template <class Cmd> ServEvt::Maker plain() {
    return [](std::string const& name, Event const& event, Package const&) {
        return std::make_shared<Cmd>(name, event);
    };
}

// Shared by damage and heal. The true makes the command asynchronous, and DamageCmd waits for a
// death only then.
ServEvt::Maker damage() {
    return [](std::string const& name, Event const& event, Package const&) {
        return std::make_shared<DamageCmd>(name, event, true);
    };
}

// Takes the rest of its message: it drops the later effects of the same
// fighter with its own.
ServEvt::Maker effDrop() {
    return [](std::string const& name, Event const& event, Package const& package) {
        return std::make_shared<EffDropCmd>(name, event, package);
    };
}

// Both mode events share this command, which tells them apart by type. It needs the package to
// look for a pair change behind an "attackNow".
ServEvt::Maker fightMode() {
    return [](std::string const& name, Event const& event, Package const& package) {
        return std::make_shared<FightModeCmd>(name, event, package);
    };
}

// One row: the event type and the function that builds its command.
struct Route {
    BaseEvent::Type type;
    ServEvt::Maker maker;
};

// The routing of pushed events to their commands, by event type. Types not
// listed ("oppWait", "bgPhaseFinished", "addAttr", the item and gift events
// among them) are left to the other listeners of the server's events.
std::vector<Route> routes() {
    // The names on the two sides need not match: PersListRemove builds PersUnboundCmd, while
    // Damage and Heal both build DamageCmd.
    return {
        {FightState::kType, plain<FightStateCmd>()},
        {DragonformChange::kType, plain<DragonformChangeCmd>()},
        {DragonformActionPoints::kType, plain<DragonformActionPointsCmd>()},
        {Rage::kType, plain<RageCmd>()},
        {ChangeStand::kType, plain<ChangeStandCmd>()},
        {FightCast::kType, plain<CastCmd>()},
        {Damage::kType, damage()},
        {FightFinish::kType, plain<FightFinishCmd>()},
        {AttackWait::kType, fightMode()},
        {AttackNow::kType, fightMode()},
        {Mana::kType, plain<ManaCmd>()},
        {OppNew::kType, plain<OppNewCmd>()},
        {PairChange::kType, plain<PairChangeCmd>()},
        {ObsNew::kType, plain<ObsNewCmd>()},
        {TrgNew::kType, plain<TrgNewCmd>()},
        {ViewChange::kType, plain<ViewChangeCmd>()},
        {BgInfo::kType, plain<BgInfoCmd>()},
        {BgFinish::kType, plain<BgFinishCmd>()},
        {BgPhaseStarted::kType, plain<BgPhaseStartedCmd>()},
        {BgAddScore::kType, plain<BgAddScoreCmd>()},
        {BgMemberUpdated::kType, plain<BgMemberUpdatedCmd>()},
        {BgAddAttr::kType, plain<BgAddAttrCmd>()},
        {BgLeave::kType, plain<BgLeaveCmd>()},
        {AddAnim::kType, plain<AddAnimCmd>()},
        {PersListChange::kType, plain<PersListChangeCmd>()},
        {PersListState::kType, plain<PersListStateCmd>()},
        {PersList::kType, plain<PersListCmd>()},
        {PersListRemove::kType, plain<PersUnboundCmd>()},
        {Resurrect::kType, plain<ResurrectCmd>()},
        {FightResults::kType, plain<FightResultsCmd>()},
        {Heal::kType, damage()},
        {EffAdd::kType, plain<EffAddCmd>()},
        {EffDrop::kType, effDrop()},
        {FightInfo::kType, plain<FightInfoCmd>()},
        {SpellCost::kType, plain<SpellCostCmd>()},
        {NewRound::kType, plain<NewRoundCmd>()},
        {SpellCountChange::kType, plain<SpellCountChangeCmd>()},
        {PersDragonInfo::kType, plain<PersDragonInfoCmd>()},
        {SeaFightState::kType, plain<SeaFightStateCmd>()},
        {SeaFightNewRound::kType, plain<SeaFightNewRoundCmd>()},
        {SeaFightRepaired::kType, plain<SeaFightRepairedCmd>()},
        {SeaFightRecommendation::kType, plain<SeaFightRecommendationCmd>()},
    };
}

} // namespace

void install() {
    // routes() builds a new table on each call, so moving the makers out takes nothing from a
    // later install() or uninstall().
    for (auto& route : routes()) ServEvt::setMaker(route.type, std::move(route.maker));
}

// Sets an empty maker for each listed type, whoever set the present one; a maker that was there
// before install() does not come back.
void uninstall() {
    for (auto const& route : routes()) ServEvt::setMaker(route.type, {});
}

} // namespace Morvik::Fight
