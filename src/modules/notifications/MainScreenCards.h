// The cards the main screen raises itself: a fight's results, a ship's
// arrival, a ship invitation and its end, a unique or broken item, a
// finished recipe, an attack on a farm point, an item about to expire. Each
// shows one line of text built from its arguments; the invitation, attack
// and expiry cards carry the key the stack finds them by. installToastCards
// hands their makers to the main GUI (ToastCardsPort). GL thread only.
#pragma once

#include "gui/toolkit/Notifications.h"
#include "messages/records/FightRecords.h"

#include <memory>
#include <string>

class BaseUser;
class GUILabel;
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
// An item of the bag broke: its cell, name and "Починить и надеть", which
// opens the repair window for it (to be put on after the repair) and leaves
// the card. An item gone from the bag gives an empty card.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(std::string const& itemId);
    void init_construct() override;
    std::string const& getItemId() const { return itemId_; }
    std::shared_ptr<GUIWidget> const& getRepairButton() const { return repairButton_; }

private:
    std::string itemId_;
    std::shared_ptr<GUIWidget> repairButton_;
};
} // namespace BrokenItem

namespace FinishRecipe {
class ItemFrame : public LineCard {
public:
    explicit ItemFrame(Recipe const& recipe);
};
} // namespace FinishRecipe

namespace MinerAttack {
// Another player attacks the player's workers or lighthouse: the attacker,
// the place and, when the player is elsewhere, the travel cost with
// "Защитить", which defends at once in the point's area and opens the
// teleport dialog from anywhere else.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame(int farmPointId, BaseUser const& attacker);
    void init_construct() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    // The travel cost C after the player's "teleportCostMult" skill: the
    // whole part of skill/100 × C in single precision for a skill of at
    // least 1, else C.
    static int travelCost(int routeCost, int skill);
    int getFarmPointId() const { return farmPointId_; }
    int getFarmPointAreaId() const { return farmPointAreaId_; }
    // The travel line's text; empty without a cost.
    std::string const& getTravelText() const { return travelText_; }
    std::shared_ptr<GUIWidget> const& getDefendButton() const { return defendButton_; }

private:
    int farmPointId_;
    int farmPointAreaId_ = 0;
    std::unique_ptr<BaseUser> attacker_;
    std::string travelText_;
    std::shared_ptr<GUIWidget> defendButton_;
};
} // namespace MinerAttack

namespace ExpiredItem {
// An item's life is ending (or over): the time is the seconds the item has
// left, which the main GUI may raise. While time is left the card counts it
// down once a second, starting one second after it was made.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame(int itemTplId, double time);
    void init_construct() override;
    void clientUpdate(float dt) override;
    double getTime() const { return time_; }
    void setTime(double time) { time_ = time; }
    // The count-down line's text; empty for an expired item.
    std::string getTimeLeftText() const;

private:
    int itemTplId_;
    double time_;
    double tickTimer_ = 1;
    std::shared_ptr<GUILabel> timeLeftLabel_;
};
} // namespace ExpiredItem

// Installs the makers above as the main GUI's toast cards.
void installToastCards();

} // namespace Modules::Notifications
