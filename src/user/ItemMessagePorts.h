// What the player model's item, buff, dice and achievement messages ask of
// the parts above it: the screens (the main GUI: fight mode, the dice game,
// the achievement card, the expiring items) and the land battle (the
// player's own fighter). The main GUI and the fight area install their faces;
// without one the messages still update the player model, and the screens
// show nothing and no battle runs. The curse and out-of-item cards are the
// player model's own decision (UserCards.cpp, PlayerCardsPort.h).
// GL thread only.
#pragma once

#include <memory>
#include <string>

class DiceInfo;
class ItemData;

namespace Morvik::User {

class ItemMessageScreens {
public:
    virtual ~ItemMessageScreens() = default;
    virtual bool isFightMode() const = 0;
    virtual void updateDice(DiceInfo const& info) = 0;
    // The achievement card of that achievement and picture.
    virtual void showAchievement(int achievementId, std::string const& picture) = 0;
    // An item with an expiry time entered or changed (true) or left (false)
    // the bag.
    virtual void expirableItemChange(ItemData const& item, bool present) = 0;
};

class ItemMessageBattle {
public:
    virtual ~ItemMessageBattle() = default;
    virtual bool inFight() const = 0;
    // Whether the battle model holds the player's own fighter.
    virtual bool hasOwnFighter() const = 0;
    // Items of that template the own fighter has used; 0 without one.
    virtual int itemUsedCountByTplId(int tplId) const = 0;
    // The battle screen leaves by itself once the battle has finished.
    virtual void setAutoExitAfterFinish(bool /*autoExit*/) {}
};

// Null uninstalls.
void setItemMessageScreens(std::shared_ptr<ItemMessageScreens> screens);
void setItemMessageBattle(std::shared_ptr<ItemMessageBattle> battle);
// The installed faces; null when none.
ItemMessageScreens* getItemMessageScreens();
ItemMessageBattle* getItemMessageBattle();

} // namespace Morvik::User
