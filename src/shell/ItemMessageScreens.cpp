#include "shell/ItemMessageScreens.h"

#include "gui/main/MainGUI.h"
#include "user/ItemMessagePorts.h"
#include "world/World.h"

#include <memory>

namespace Morvik::Shell {

namespace {

// Asks World for the GUI at each call: the GUI is replaced at every entry
// into the game. The achievement card and the expiring-items announcer have
// no screen part yet, so those calls show nothing.
class MainGuiItemScreens : public Morvik::User::ItemMessageScreens {
public:
    bool isFightMode() const override {
        auto gui = World::sharedInstance().gui();
        return gui && gui->isFightMode();
    }
    void updateDice(DiceInfo const& info) override {
        if (auto gui = World::sharedInstance().gui()) gui->updateDice(info);
    }
    void showAchievement(int, std::string const&) override {}
    void expirableItemChange(ItemData const&, bool) override {}
};

} // namespace

void installItemMessageScreens() {
    Morvik::User::setItemMessageScreens(std::make_shared<MainGuiItemScreens>());
}

} // namespace Morvik::Shell
