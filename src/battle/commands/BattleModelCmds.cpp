#include "battle/commands/ItemStatusDispatchCmd.h"
#include "battle/commands/MountDieCmd.h"

#include "battle/BattleEvents.h"
#include "battle/FightModel.h"

std::shared_ptr<ItemStatusDispatchCmd> ItemStatusDispatchCmd::create() {
    return std::make_shared<ItemStatusDispatchCmd>();
}

ItemStatusDispatchCmd::ItemStatusDispatchCmd() : BaseCmd("itemStatusDispatch") {
    setUrgent(true);
}

void ItemStatusDispatchCmd::start() {
    FightModel::shared()->dispatchEvent(EvtFightItemsStatus, EventData{});
    result();
}

std::shared_ptr<MountDieCmd> MountDieCmd::create(std::weak_ptr<FightUserVO> user) {
    return std::make_shared<MountDieCmd>(std::move(user));
}

MountDieCmd::MountDieCmd(std::weak_ptr<FightUserVO> user)
    : BaseCmd("mountDie"), user_(std::move(user)) {}

void MountDieCmd::start() {
    auto user = user_.lock();
    if (!user || !user->getChar()) {
        result();
        return;
    }
    // The figure calls back once the death has played; a step already ended
    // (cleared with its queues) ignores it.
    std::weak_ptr<BaseCmd> self = weak_from_this();
    user->playMountDie([self] {
        if (auto cmd = self.lock(); cmd && !cmd->getResulted()) cmd->result();
    });
}

void MountDieCmd::finish() {
    if (auto user = user_.lock()) user->clearMount();
}
