// UserVO's plain records from the user info (access, loan, gifts, bonuses,
// houses, spells, recipes, buffs, calendar, gag, money bonus,
// mode) and the chest tests built on them. GL thread only.
#include "user/UserVO.h"

#include "network/commands/GameCommands.h"
#include "templates/LoadedTemplates.h"
#include "templates/Npc.h"
#include "user/UserVOImpl.h"

// Hands out the stored records as references or pointers into impl_, so a caller sees later
// changes and must not keep them longer than the UserVO. Only the online bonus time and the set of
// own houses are changed here. The chest tests join two sources: the online bonus time, and the
// player's attributes compared with the network clock.
AccessType const* UserVO::getAccess() const {
    return impl_->access.get_ptr();
}
Loan const& UserVO::getLoan() const {
    return impl_->loan;
}
int UserVO::getMaxLoan() const {
    return impl_->maxLoan;
}
bool UserVO::checkGiftAvailable(int giftId) const {
    return impl_->availableGifts.count(giftId) != 0;
}
bool UserVO::checkSmileAvailable(std::string const& smile) const {
    // The names are the map's values, not its keys, so they have to be walked.
    for (auto const& [key, name] : impl_->availableSmiles)
        if (name == smile) return true;
    return false;
}
// Null while no partner is stored.
BaseUser const* UserVO::getMarried() const {
    return impl_->married.get_ptr();
}
std::map<int, BaseUserGift> const& UserVO::getGifts() const {
    return impl_->gifts;
}
Bonus const& UserVO::getDailyBonus() const {
    return impl_->dailyBonus;
}
OnlineBonus const& UserVO::getOnlineBonus() const {
    return impl_->onlineBonus;
}
// isChestBonusVisible reads this same field, so a time of 0 or less hides the bonus.
void UserVO::setOnlineBonusTime(double time) {
    impl_->onlineBonus.set<0>(time); // "time"
}
std::map<int, UserHouse> const& UserVO::getHouses() const {
    return impl_->houses;
}
std::set<int> const& UserVO::getMyHouses() const {
    return impl_->myHouses;
}
void UserVO::removeMyHouse(int houseId) {
    impl_->myHouses.erase(houseId);
}
std::vector<int> const& UserVO::getSpellIds() const {
    return impl_->spellIds;
}
std::map<int, FollowedQuestType> const& UserVO::getFollowedQuests() const {
    return impl_->followedQuests;
}
std::map<int, UserInfoRecipe> const& UserVO::getRecipes() const {
    return impl_->recipes;
}
UserInfoRecipe const* UserVO::getRecipeById(int id) const {
    auto it = impl_->recipes.find(id);
    return it == impl_->recipes.end() ? nullptr : &it->second;
}
std::map<int, BuffData> const& UserVO::getBuffs() const {
    return impl_->buffs;
}
std::map<int, CalendarItem> const& UserVO::getCalendar() const {
    return impl_->calendar;
}
GagSet const& UserVO::getGagSet() const {
    return impl_->gag;
}
// Points at a plain member, so unlike getAccess and getMarried it is never null.
UserMoneyBonus const* UserVO::getMoneyBonus() const {
    return &impl_->moneyBonus;
}
bool UserVO::checkMentor() const {
    return impl_->isMentor;
}
Mode const& UserVO::getMode() const {
    return impl_->mode;
}
int UserVO::getLangsMask() const {
    return impl_->mode.get<"langs">();
}

bool UserVO::isChestBonusVisible() const {
    return impl_->onlineBonus.get<"time">() > 0;
}

bool UserVO::isChestNeedToBeOpen() const {
    return isChestBonusVisible() || getNpcActionIdVipChest() != 0;
}

// Returns the first action whose finish attribute still lies ahead, or 0 for none, which
// isChestNeedToBeOpen takes as no chest.
int UserVO::getNpcActionIdVipChest() const {
    double const now = Morvik::Network::Default::getTime();
    // The table is keyed by id, so the walk is in ascending id order.
    for (auto const& [key, action] : Morvik::Templates::getLoadedNpcActions()) {
        // The attribute holds the end time on the same clock as now: with 1000 stored, the action
        // counts at 990 and no longer at 1000. An attribute the player lacks skips the action.
        auto found = impl_->attrs.find(action.get<"attrActionFinish">());
        if (found != impl_->attrs.end() && found->second - now > 0) return action.get<"id">();
    }
    return 0;
}
