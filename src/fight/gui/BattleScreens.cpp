#include "fight/gui/BattleScreens.h"

#include "fight/gui/GUIAttackPanel.h"
#include "fight/gui/GUIAttackUserDialog.h"
#include "fight/gui/GUIBotPanel.h"
#include "fight/gui/GUIBuffsList.h"
#include "fight/gui/GUICurseUserDialog.h"
#include "fight/gui/GUIEffectsList.h"
#include "fight/gui/results/GUIFightResults.h"
#include "fight/gui/GUIFightWidgets.h"

namespace Morvik::Fight {

BattleScreenPort::Makers battleScreenMakers() {
    BattleScreenPort::Makers m;
    m.attackUser = [] { return GUIAttackUserDialog::attackUser(); };
    m.curseUser = [] { return GUICurseUserDialog::curseUser(); };
    m.fightWidgets = [] { return GUIFightWidgets::fightWidgets(); };
    m.fightResults = [] { return GUIFightResults::fightResults(); };
    m.botPanel = [] { return GUIBotPanel::botPanel(); };
    m.attackPanel = [] { return GUIAttackPanel::attackPanel(); };
    m.buffsList = [] { return Morvik::create<GUIBuffsList>(); };
    m.stopFight = [](GUIWidget& widgets) {
        if (auto* screen = dynamic_cast<GUIFightWidgets*>(&widgets)) screen->stopFight();
    };
    m.effectsList = [](std::shared_ptr<GUIBuffFrame> const& frame) {
        return GUIEffectsList::effectsList(frame);
    };
    m.clearEffects = [](GUIFightEffects& list) {
        if (auto* effects = dynamic_cast<GUIEffectsList*>(&list)) effects->clearEffects();
    };
    return m;
}

} // namespace Morvik::Fight
