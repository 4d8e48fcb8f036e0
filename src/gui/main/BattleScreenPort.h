// BattleScreenPort: the battle screens (fight/, above gui/main) as the main
// GUI sees them: the makers of their long-lived windows and panels, and
// ending the battle screen. The shell installs it at start-up; until then
// every maker returns null (the window registry leaves those slots empty).
// GL thread.
#pragma once

#include "platform/engine/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class Node;
}

class BaseUser;
class FightResultVO;
class GUIBuffData;
class GUIBuffFrame;
class GUIFightEffects;
class GUIWidget;

class BattleScreenPort {
public:
    using Maker = std::function<std::shared_ptr<GUIWidget>()>;
    struct Makers {
        Maker attackUser;   // GUIAttackUserDialog::attackUser
        Maker curseUser;    // GUICurseUserDialog::curseUser
        Maker fightWidgets; // GUIFightWidgets::fightWidgets
        Maker fightResults; // GUIFightResults::fightResults
        Maker botPanel;     // GUIBotPanel::botPanel
        Maker attackPanel;  // GUIAttackPanel::attackPanel
        // GUIBuffsList::buffsList: it sizes itself from the main GUI
        // and its top panel, so it is made after them.
        Maker buffsList;
        // GUIFightWidgets::stopFight.
        std::function<void(GUIWidget& fightWidgets)> stopFight;
        // GUIAttackUserDialog::refresh, GUICurseUserDialog::refresh.
        std::function<void(GUIWidget& dialog)> refreshUserDialog;
        // GUIFightResults::openWithResults and isItemInDamagedList.
        std::function<void(GUIWidget& window, FightResultVO const& result, float delay)>
            openFightResults;
        std::function<bool(GUIWidget& window, std::string const& itemId)> isItemInDamagedList;
        // GUIFightResults::closeFightResult: warns first while carcasses are
        // left to skin.
        std::function<void(GUIWidget& window)> closeFightResult;
        // GUIEffectsList::effectsList: a fighter's effects shown in the
        // frame, handed to the fighter as its effect-icon sink; and its
        // clearEffects.
        std::function<std::shared_ptr<GUIFightEffects>(std::shared_ptr<GUIBuffFrame> const&)>
            effectsList;
        std::function<void(GUIFightEffects& list)> clearEffects;
        // The location's attack windows: GUIAttackPanel::openWithUser,
        // GUIBotPanel::openWithBotInfo (the monster as the location
        // describes it), GUIAttackUserDialog::openWithData and getOppNick,
        // GUICurseUserDialog::openWithData.
        std::function<void(GUIWidget& panel, BaseUser const& user, engine::Point const& at,
                           engine::Size const& objectSize)>
            openAttackPanel;
        std::function<void(GUIWidget& panel, std::shared_ptr<engine::Node> const& monster,
                           engine::Point const& at)>
            openBotPanel;
        std::function<void(GUIWidget& dialog, BaseUser const* user,
                           std::function<void(int assaultId)> callback)>
            openAttackUserDialog;
        std::function<std::string(GUIWidget& dialog)> getOppNick;
        std::function<void(GUIWidget& dialog, BaseUser const& user, bool mechanoids)>
            openCurseUserDialog;
        // GUIBuffsList::show.
        std::function<void(GUIWidget& list, std::map<int, GUIBuffData> const& buffs,
                           bool allowPunishmentRows, int fighterId)>
            showBuffList;
    };
    // Replaces the makers; empty makers uninstall.
    static void install(Makers makers) { makers_() = std::move(makers); }

    static std::shared_ptr<GUIWidget> make(Maker Makers::*maker) {
        auto const& call = makers_().*maker;
        return call ? call() : nullptr;
    }
    static void stopFight(GUIWidget& fightWidgets) {
        if (makers_().stopFight) makers_().stopFight(fightWidgets);
    }

    static void refreshUserDialog(GUIWidget& dialog) {
        if (makers_().refreshUserDialog) makers_().refreshUserDialog(dialog);
    }
    static void openFightResults(GUIWidget& window, FightResultVO const& result, float delay) {
        if (makers_().openFightResults) makers_().openFightResults(window, result, delay);
    }
    static bool isItemInDamagedList(GUIWidget& window, std::string const& itemId) {
        return makers_().isItemInDamagedList && makers_().isItemInDamagedList(window, itemId);
    }

    // False without the battle screens installed: the caller closes it.
    static bool closeFightResult(GUIWidget& window) {
        if (!makers_().closeFightResult) return false;
        makers_().closeFightResult(window);
        return true;
    }

    static std::shared_ptr<GUIFightEffects>
    makeEffectsList(std::shared_ptr<GUIBuffFrame> const& frame) {
        return makers_().effectsList ? makers_().effectsList(frame) : nullptr;
    }
    static void clearEffects(GUIFightEffects& list) {
        if (makers_().clearEffects) makers_().clearEffects(list);
    }

    static void openAttackPanel(GUIWidget& panel, BaseUser const& user, engine::Point const& at,
                                engine::Size const& objectSize) {
        if (makers_().openAttackPanel) makers_().openAttackPanel(panel, user, at, objectSize);
    }
    static void openBotPanel(GUIWidget& panel, std::shared_ptr<engine::Node> const& monster,
                             engine::Point const& at) {
        if (makers_().openBotPanel) makers_().openBotPanel(panel, monster, at);
    }
    static void openAttackUserDialog(GUIWidget& dialog, BaseUser const* user,
                                     std::function<void(int)> callback) {
        if (makers_().openAttackUserDialog)
            makers_().openAttackUserDialog(dialog, user, std::move(callback));
    }
    static std::string getOppNick(GUIWidget& dialog) {
        return makers_().getOppNick ? makers_().getOppNick(dialog) : std::string();
    }
    static void openCurseUserDialog(GUIWidget& dialog, BaseUser const& user, bool mechanoids) {
        if (makers_().openCurseUserDialog) makers_().openCurseUserDialog(dialog, user, mechanoids);
    }
    static void showBuffList(GUIWidget& list, std::map<int, GUIBuffData> const& buffs,
                             bool allowPunishmentRows, int fighterId) {
        if (makers_().showBuffList)
            makers_().showBuffList(list, buffs, allowPunishmentRows, fighterId);
    }

private:
    static Makers& makers_() {
        static Makers makers;
        return makers;
    }
};
