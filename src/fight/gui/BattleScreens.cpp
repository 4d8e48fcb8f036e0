/*
 * Binds the port's function slots to the concrete fight screens, so code that uses the port needs
 * only the base widget types. The first slots create screens; the later ones take a base reference
 * back, cast it down to the expected class and forward the call. A widget of another class makes
 * the cast null, and the call then does nothing or returns an empty value.
 */
#include "fight/gui/BattleScreens.h"

#include "fight/gui/GUIEffectsList.h"
#include "fight/gui/results/GUIFightResults.h"
#include "fight/gui/GUIFightWidgets.h"
#include "fight/gui/location/GUIAttackPanel.h"
#include "fight/gui/location/GUIAttackUserDialog.h"
#include "fight/gui/location/GUIBotPanel.h"
#include "fight/gui/location/GUIBuffsList.h"
#include "fight/gui/location/GUICurseUserDialog.h"

namespace Morvik::Fight {

// The lambdas capture nothing, so the returned set depends on no local state and may be copied or
// kept freely.
BattleScreenPort::Makers battleScreenMakers() {
    BattleScreenPort::Makers m;
    m.attackUser = [] { return GUIAttackUserDialog::attackUser(); };
    m.curseUser = [] { return GUICurseUserDialog::curseUser(); };
    m.fightWidgets = [] { return GUIFightWidgets::fightWidgets(); };
    m.fightResults = [] { return GUIFightResults::fightResults(); };
    m.botPanel = [] { return GUIBotPanel::botPanel(); };
    m.attackPanel = [] { return GUIAttackPanel::attackPanel(); };
    m.buffsList = [] { return GUIBuffsList::buffsList(); };
    m.stopFight = [](GUIWidget& widgets) {
        if (auto* screen = dynamic_cast<GUIFightWidgets*>(&widgets)) screen->stopFight();
    };
    // The new list works on the very frame passed in, sharing its ownership.
    m.effectsList = [](std::shared_ptr<GUIBuffFrame> const& frame) {
        return GUIEffectsList::effectsList(frame);
    };
    m.clearEffects = [](GUIFightEffects& list) {
        if (auto* effects = dynamic_cast<GUIEffectsList*>(&list)) effects->clearEffects();
    };
    m.openAttackPanel = [](GUIWidget& panel, BaseUser const& user, engine::Point const& at,
                           engine::Size const& size) {
        if (auto* attack = dynamic_cast<GUIAttackPanel*>(&panel))
            attack->openWithUser(user, at, size);
    };
    // The user may be passed as null here, unlike in the curse dialog's slot; the pointer is
    // forwarded unchecked. The callback is moved on, so it is handed over once per call.
    m.openAttackUserDialog = [](GUIWidget& dialog, BaseUser const* user,
                                std::function<void(int)> callback) {
        if (auto* attack = dynamic_cast<GUIAttackUserDialog*>(&dialog))
            attack->openWithData(user, std::move(callback));
    };
    // A dialog of another class yields an empty nick.
    m.getOppNick = [](GUIWidget& dialog) {
        auto* attack = dynamic_cast<GUIAttackUserDialog*>(&dialog);
        return attack ? attack->getOppNick() : std::string();
    };
    // One slot serves both dialogs: each cast is tried in turn, and the one that fits is
    // refreshed.
    m.refreshUserDialog = [](GUIWidget& dialog) {
        if (auto* attack = dynamic_cast<GUIAttackUserDialog*>(&dialog)) attack->refresh();
        if (auto* curse = dynamic_cast<GUICurseUserDialog*>(&dialog)) curse->refresh();
    };
    // The reference guarantees a user, though openWithData takes a pointer.
    m.openCurseUserDialog = [](GUIWidget& dialog, BaseUser const& user, bool mechanoids) {
        if (auto* curse = dynamic_cast<GUICurseUserDialog*>(&dialog))
            curse->openWithData(&user, mechanoids);
    };
    m.openBotPanel = [](GUIWidget& panel, std::shared_ptr<engine::Node> const& monster,
                        engine::Point const& at) {
        auto* bot = dynamic_cast<GUIBotPanel*>(&panel);
        if (!bot) return;
        // No monster, or a node that describeMonster cannot describe, gives an empty optional, and
        // the panel is then opened with null info at the same point. The pointer passed on refers
        // to this local, so it is valid only during the openWithBotInfo call.
        auto const info = monster ? AreaPort::describeMonster(*monster) : std::nullopt;
        bot->openWithBotInfo(info ? &*info : nullptr, at);
    };
    m.showBuffList = [](GUIWidget& list, std::map<int, GUIBuffData> const& buffs,
                        bool allowPunishmentRows, int fighterId) {
        if (auto* buffsList = dynamic_cast<GUIBuffsList*>(&list))
            buffsList->show(buffs, allowPunishmentRows, fighterId);
    };
    return m;
}

} // namespace Morvik::Fight
