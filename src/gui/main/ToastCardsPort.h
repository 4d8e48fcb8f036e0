// ToastCardsPort: the makers of the toast cards the main GUI builds itself
// (the cards live in modules/notifications, above gui/main). The shell
// installs them at start-up; until then a maker gives no card and the toast
// is skipped. The expiring-item card keeps a time the main GUI may raise, so
// the port also reads and writes it. GL thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

class BaseUser;
class FightResultVO;
class Recipe;
class ShipInviteData;
namespace Gui::Notification {
class ItemsFrame;
namespace Item {
class Frame;
}
} // namespace Gui::Notification

class ToastCardsPort {
public:
    using Card = std::shared_ptr<Gui::Notification::Item::Frame>;
    struct Makers {
        std::function<Card(FightResultVO const&)> fightResults;
        std::function<Card()> shipArrival;
        // A rented room of the player's house has less than a day left.
        std::function<Card()> houseRentFinished;
        std::function<Card(ShipInviteData const&)> shipInvite;
        // (title, false) for an expired invitation, (nick, true) for a
        // declined one.
        std::function<Card(std::string const&, bool)> shipDead;
        std::function<Card(std::string const& itemId)> uniqueItem;
        std::function<Card(std::string const& itemId)> brokenItem;
        std::function<Card(Recipe const&)> finishRecipe;
        std::function<Card(int farmPointId, BaseUser const& attacker)> minerAttack;
        // Another player offers a trade.
        std::function<Card(BaseUser const& partner)> tradeRequest;
        std::function<Card(int itemTplId, double time)> expiredItem;
        // The time of an expiring-item card (0 for any other card).
        std::function<double(Gui::Notification::Item::Frame const&)> expiredTime;
        std::function<void(Gui::Notification::Item::Frame&, double)> setExpiredTime;
        // Adds or updates the cards of the collections the bag item's
        // template belongs to.
        std::function<void(Gui::Notification::ItemsFrame&, std::string const& itemId)> collections;
    };
    // Replaces the makers; empty makers uninstall.
    static void install(Makers makers) { makers_() = std::move(makers); }
    static Makers const& makers() { return makers_(); }

    // The card of that maker, or null when none is installed.
    template <class Maker, class... Args>
    static Card make(Maker Makers::*maker, Args const&... args) {
        auto const& call = makers_().*maker;
        return call ? call(args...) : nullptr;
    }

    static void addCollectionCards(Gui::Notification::ItemsFrame& stack,
                                   std::string const& itemId) {
        if (makers_().collections) makers_().collections(stack, itemId);
    }

private:
    static Makers& makers_() {
        static Makers makers;
        return makers;
    }
};
