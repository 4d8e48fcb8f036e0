// The cards the main screen raises itself: a fight's results, a ship's
// arrival, a room's rent ending within a day, a ship invitation and its end, a unique or broken item, a
// finished recipe, an attack on a farm point, an item about to expire. Each
// builds its content once from its arguments; the invitation, attack and
// expiry cards carry the key the stack finds them by. installToastCards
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

// A fight ended: won or lost, and a warning while carcasses wait to be
// skinned; "Подробнее" or a tap on the text opens the fight results and
// closes the card, which otherwise stays until closed.
namespace FightResults {
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(FightResultVO const& result);
    void init_construct() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    FightResultVO const& getResult() const { return result_; }
    bool getIsWin() const { return result_.getWinnerTeam() == result_.getTeam(); }
    std::shared_ptr<GUIWidget> const& getDetailsButton() const { return detailsButton_; }
    void showFightResults();

private:
    FightResultVO result_;
    std::shared_ptr<GUIWidget> detailsButton_;
};
} // namespace FightResults

// The player's own ship reached the shore.
namespace Ship::Arrival {
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame();
    void init_construct() override;
};
} // namespace Ship::Arrival

// An invitation onto another player's ship: its clan, name and place;
// accepting only dismisses the card, declining tells the server. The
// strip finds it by the ship id.
namespace Ship::Invite {
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(ShipInviteData const& invite);
    ~ItemFrame() override;
    void init_construct() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    std::string const& getShipId() const { return shipId_; }
    std::shared_ptr<GUIWidget> const& getAcceptButton() const { return acceptButton_; }
    std::shared_ptr<GUIWidget> const& getDeclineButton() const { return declineButton_; }

private:
    std::unique_ptr<ShipInviteData> invite_;
    std::string shipId_;
    std::shared_ptr<GUIWidget> acceptButton_;
    std::shared_ptr<GUIWidget> declineButton_;
};
} // namespace Ship::Invite

namespace Ship::Dead {
// (title, false): the invitation to that ship expired; (nick, true): that
// player declined it.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame(std::string const& text, bool declined);
    void init_construct() override;

private:
    std::string text_;
    bool declined_;
};
} // namespace Ship::Dead

namespace UniqueItem {
// A unique item fell into the bag: its cell, its name in its quality's
// colour, its life left (refreshed once a second) and "В рюкзак", which
// opens the character window on it and leaves the card. An item gone from
// the bag gives an empty card.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(std::string const& itemId);
    void init_construct() override;
    void clientUpdate(float dt) override;
    std::string const& getItemId() const { return itemId_; }
    // The life line's text; empty without an expiry.
    std::string getLifeText() const;
    std::shared_ptr<GUIWidget> const& getBagButton() const { return bagButton_; }

private:
    std::string itemId_;
    std::shared_ptr<GUILabel> lifeLabel_;
    float refreshCountdown_ = 1;
    std::shared_ptr<GUIWidget> bagButton_;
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

// A craft finished: "Получено: {item N} (C)"; stays until closed.
namespace FinishRecipe {
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(Recipe const& recipe);
    void init_construct() override;
    // The card's mark-up.
    static std::string text(Recipe const& recipe);

private:
    std::string text_;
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
