// The HUD's shared reads.
#include "gui/main/hud/HudReads.h"

#include "battle/BattleEvents.h"
#include "battle/FightModel.h"

#include "messages/BaseUser.h"

namespace Morvik::Hud {

// The old fighter is released before the new one is attached, so following the same fighter again
// first clears its effect row and listener and then restores both; a followed id no longer among
// the users is skipped.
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
