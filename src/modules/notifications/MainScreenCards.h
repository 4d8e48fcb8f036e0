// The cards the main screen raises itself: a fight's results, a ship's
// arrival, a room's rent ending within a day, a ship invitation and its end, a unique or broken item, a
// finished recipe, an attack on a farm point, an item about to expire. Each
// shows one line of text built from its arguments; the invitation, attack
// and expiry cards carry the key the stack finds them by. installToastCards
// hands their makers to the main GUI (ToastCardsPort). GL thread only.
#pragma once

#include "gui/toolkit/Notifications.h"
#include "messages/records/FightRecords.h"

#include <string>

class BaseUser;
class Recipe;
class ShipInviteData;

namespace Modules::Notifications {

// A card of one line of mark-up.
class LineCard : public Gui::Notification::Item::Frame {
public:
    LineCard(std::string icon, std::string markup);
    void init_construct() override;
    std::string const& getMarkup() const { return markup_; }

private:
    std::string markup_;
};

namespace FightResults {
class ItemFrame : public LineCard {
public:
    explicit ItemFrame(FightResultVO const& result);
    FightResultVO const& getResult() const { return result_; }

private:
    FightResultVO result_;
};
} // namespace FightResults

namespace Ship::Arrival {
class ItemFrame : public LineCard {
public:
    ItemFrame();
};
} // namespace Ship::Arrival

namespace HouseRentFinished {
// "Аренда комнаты заканчивается через сутки".
class ItemFrame : public LineCard {
public:
    ItemFrame();
};
} // namespace HouseRentFinished

namespace Ship::Invite {
class ItemFrame : public LineCard {
public:
    explicit ItemFrame(ShipInviteData const& invite);
};
} // namespace Ship::Invite

namespace Ship::Dead {
// (title, false): the invitation to that ship expired; (nick, true): that
// player declined it.
class ItemFrame : public LineCard {
public:
    ItemFrame(std::string const& text, bool declined);
};
} // namespace Ship::Dead

namespace UniqueItem {
class ItemFrame : public LineCard {
public:
    explicit ItemFrame(std::string const& itemId);
};
} // namespace UniqueItem

namespace BrokenItem {
class ItemFrame : public LineCard {
public:
    explicit ItemFrame(std::string const& itemId);
};
} // namespace BrokenItem

namespace FinishRecipe {
class ItemFrame : public LineCard {
public:
    explicit ItemFrame(Recipe const& recipe);
};
} // namespace FinishRecipe

namespace MinerAttack {
class ItemFrame : public LineCard {
public:
    ItemFrame(int farmPointId, BaseUser const& attacker);
};
} // namespace MinerAttack

namespace ExpiredItem {
// The time is the seconds the item has left; the main GUI may raise it.
class ItemFrame : public LineCard {
public:
    ItemFrame(int itemTplId, double time);
    double getTime() const { return time_; }
    void setTime(double time) { time_ = time; }

private:
    double time_;
};
} // namespace ExpiredItem

// Installs the makers above as the main GUI's toast cards.
void installToastCards();

} // namespace Modules::Notifications
