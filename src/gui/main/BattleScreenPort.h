// BattleScreenPort: the battle screens (fight/, above gui/main) as the main
// GUI sees them: the makers of their long-lived windows and panels, and
// ending the battle screen. The shell installs it at start-up; until then
// every maker returns null (the window registry leaves those slots empty).
// GL thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

class FightResultVO;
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
        // Morvik::create<GUIBuffsList>: it sizes itself from the main GUI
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

private:
    static Makers& makers_() {
        static Makers makers;
        return makers;
    }
};
