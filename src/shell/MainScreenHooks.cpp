/*
 * Connects the battle screens and the player model's notices to concrete windows of the main GUI.
 * The battle calls receive a plain GUIWidget and find the real window type by dynamic_cast; the
 * prison notice goes to whichever GUI World holds at that time.
 */
#include "shell/MainScreenHooks.h"

#include "fight/gui/location/GUIAttackUserDialog.h"
#include "fight/gui/location/GUICurseUserDialog.h"
#include "fight/gui/results/GUIFightResults.h"
#include "gui/main/MainGUI.h"
#include "modules/notifications/MainScreenCards.h"
#include "user/NoticePorts.h"
#include "world/World.h"

#include <memory>
#include <utility>

namespace Morvik::Shell {

namespace {

// Asks World for the GUI at each call: the GUI is replaced at every entry
// into the game.
class MainGuiNotices : public Morvik::User::NoticeScreens {
public:
    void refreshPrisonWindow() override {
        if (auto gui = World::sharedInstance().gui()) gui->refreshPrisonWindow();
    }
};

} // namespace

// Fills in four calls on the makers passed by value and returns them; the other members keep what
// the caller set.
BattleScreenPort::Makers completeBattleScreens(BattleScreenPort::Makers makers) {
    makers.refreshUserDialog = [](GUIWidget& dialog) {
        // A dialog of neither type is left alone.
        if (auto* attack = dynamic_cast<GUIAttackUserDialog*>(&dialog)) attack->refresh();
        if (auto* curse = dynamic_cast<GUICurseUserDialog*>(&dialog)) curse->refresh();
    };
    makers.openFightResults = [](GUIWidget& window, FightResultVO const& result, float delay) {
        if (auto* results = dynamic_cast<GUIFightResults*>(&window))
            results->openWithResults(result, delay);
    };
    makers.isItemInDamagedList = [](GUIWidget& window, std::string const& itemId) {
        auto* results = dynamic_cast<GUIFightResults*>(&window);
        // A window that is not the results window answers false.
        return results && results->isItemInDamagedList(itemId);
    };
    makers.closeFightResult = [](GUIWidget& window) {
        if (auto* results = dynamic_cast<GUIFightResults*>(&window))
            results->closeFightResult();
        else
            window.close();
    };
    return makers;
}

void installMainScreenHooks() {
    Modules::Notifications::installToastCards();
    Morvik::User::setNoticeScreens(std::make_shared<MainGuiNotices>());
}

} // namespace Morvik::Shell
