#include "shell/ItemMessageScreens.h"

#include "gui/main/MainGUI.h"
#include "modules/notifications/InfoCards.h"
#include "user/ItemMessagePorts.h"
#include "world/World.h"

#include <memory>

namespace Morvik::Shell {

namespace {

// Asks World for the GUI at each call: the GUI is replaced at every entry
// into the game. The expiring-items announcer has no screen part yet, so
// that call shows nothing.
class MainGuiItemScreens : public Morvik::User::ItemMessageScreens {
public:
    bool isFightMode() const override {
        auto gui = World::sharedInstance().gui();
        return gui && gui->isFightMode();
    }
    void updateDice(DiceInfo const& info) override {
        if (auto gui = World::sharedInstance().gui()) gui->updateDice(info);
    }
    void showAchievement(int achievementId, std::string const& picture) override {
        if (auto gui = World::sharedInstance().gui())
            gui->addNotificationItem(Morvik::create<Modules::Notifications::Achievement::ItemFrame>(
                achievementId, picture));
    }
    void expirableItemChange(ItemData const&, bool) override {}
};

} // namespace

void installItemMessageScreens() {
    Morvik::User::setItemMessageScreens(std::make_shared<MainGuiItemScreens>());
}

} // namespace Morvik::Shell
