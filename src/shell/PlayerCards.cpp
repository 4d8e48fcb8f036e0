#include "shell/PlayerCards.h"

#include "gui/main/MainGUI.h"
#include "modules/notifications/StateCards.h"
#include "user/PlayerCardsPort.h"
#include "world/World.h"

#include <memory>

namespace Morvik::Shell {

namespace {

// Asks World for the GUI at each call: the GUI is replaced at every entry
// into the game; without one no card is shown.
void addCard(std::shared_ptr<Gui::Notification::Item::Frame> const& card) {
    if (auto gui = World::sharedInstance().gui()) gui->addNotificationItem(card);
}

class MainGuiPlayerCards : public Morvik::User::PlayerCards {
public:
    void removeOutForItemCard(int itemTplId) override {
        if (auto gui = World::sharedInstance().gui()) gui->removeOutForNotificationItem(itemTplId);
    }
    void addOutForItemCard(ItemData const& item, bool beltItem, bool inStorage) override {
        addCard(Morvik::create<Modules::Notifications::OutForItem::ItemFrame>(item, beltItem,
                                                                              inStorage));
    }
    void addCurseCard(int injuryId) override {
        addCard(Morvik::create<Modules::Notifications::Curse::ItemFrame>(injuryId));
    }
};

} // namespace

void installPlayerCards() {
    Morvik::User::setPlayerCards(std::make_shared<MainGuiPlayerCards>());
}

} // namespace Morvik::Shell
