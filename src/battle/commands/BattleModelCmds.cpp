/*
 * Steps that work on the shared fight model: one announces item status at once, the other plays a
 * mount's death and then removes the mount. Their fight base supplies default queues and counts a
 * step as actual only while the battle is started.
 */
#include "battle/commands/FightCmd.h"
#include "battle/commands/ItemStatusDispatchCmd.h"
#include "battle/commands/MountDieCmd.h"

#include "app/text/Format.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsQueue.h"

FightCmd::FightCmd() {
    addQueues(CommandsQueue::FIGHT);
}

FightCmd::FightCmd(std::string name) : BaseCmd(std::move(name)) {
    addQueues(CommandsQueue::FIGHT);
}

FightCmd::FightCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : BaseCmd(std::move(name), std::move(event)) {
    addQueues(CommandsQueue::FIGHT);
}

bool FightCmd::isActual() {
    return FightModel::shared()->getStarted();
}

std::string FightCmd::fighterName(char const* label, std::shared_ptr<FightUserVO> const& user) {
    // Id 7 and level 12 give "mountDie (id=7 lvl=12)"; without a fighter the bare label remains.
    if (!user) return label;
    return Morvik::format(std::string(label) + " (id=%1% lvl=%2%)", user->getId(),
                          user->getLevel());
}

std::shared_ptr<ItemStatusDispatchCmd> ItemStatusDispatchCmd::create() {
    return std::make_shared<ItemStatusDispatchCmd>();
}

ItemStatusDispatchCmd::ItemStatusDispatchCmd() : BaseCmd("itemStatusDispatch") {
    // Makes the manager execute the step as it is added; start then results within that same call.
    setUrgent(true);
}

void ItemStatusDispatchCmd::start() {
    FightModel::shared()->dispatchEvent(EvtFightItemsStatus, EventData{});
    result();
}

std::shared_ptr<MountDieCmd> MountDieCmd::create(std::weak_ptr<FightUserVO> user) {
    return std::make_shared<MountDieCmd>(std::move(user));
}

MountDieCmd::MountDieCmd(std::weak_ptr<FightUserVO> user) : user_(std::move(user)) {
    // Outside a started battle the step stays unnamed and untimed, keeping the default queues.
    if (!isActual()) return;
    setDuration(kDuration);
    auto const fighter = user_.lock();
    setName(fighterName("mountDie", fighter));
    // Replaces the default fight queues with the model's answer for this fighter, which also
    // resets the pending count.
    if (fighter) setQueues(FightModel::shared()->getQueuesByUserId(fighter->getId(), getQueues()));
}

void MountDieCmd::start() {
    auto user = user_.lock();
    if (!user || !user->getChar()) {
        // Still goes through finish, so a fighter without a figure loses its mount too.
        result();
        return;
    }
    // The figure calls back once the death has played or when it is reset;
    // a step already ended (by its duration, or cleared) ignores it.
    std::weak_ptr<BaseCmd> self = weak_from_this();
    user->playMountDie([self] {
        if (auto cmd = self.lock(); cmd && !cmd->getResulted()) cmd->result();
    });
}

void MountDieCmd::finish() {
    // The fighter is held only weakly and may be gone by now; then no event is sent.
    auto const user = user_.lock();
    if (!user) return;
    user->clearMount();
    FightModel::shared()->dispatchEvent(EvtFightMountDied, EventData{{"persId", user->getId()}});
}
