// The HUD's shared reads.
#include "gui/main/hud/HudReads.h"

#include "battle/BattleEvents.h"
#include "battle/FightModel.h"

#include "messages/BaseUser.h"
#include "messages/records/ItemTplRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Morvik::Hud {

int mountTplIdOf(UserVO const& user) {
    World const& world = World::sharedInstance();
    for (auto const& [id, buff] : user.getBuffs())
        if (ItemTpl const* tpl = world.getItemTplById(buff.get<"itemTplId">()))
            if (int const mount = tpl->get<"mountId">(); mount != 0) return mount;
    return 0;
}

int followFighter(EventListener* panel, int followedId,
                  std::shared_ptr<GUIFightEffects> const& effects,
                  std::shared_ptr<FightUserVO> const& fighter) {
    if (auto old = FightModel::shared()->getUsers().getUser(followedId)) {
        old->setAvatarEffIcons(nullptr);
        old->removeEventListener(EvtFighterChanged, panel);
    }
    if (!fighter) return 0;
    fighter->setAvatarEffIcons(effects);
    fighter->updateEffects();
    fighter->addEventListener(EvtFighterChanged, panel);
    return fighter->getId();
}

} // namespace Morvik::Hud
