// UserVOBelts: the shortcut bars, the belts, the items used automatically
// and the global store's favourites, a part of UserVO (UserVOPart.h); each
// kept on the server as custom data. Defined in UserBelts.cpp; called
// through UserVO by the bottom panel, the belt windows, the bag and the
// store. GL thread only.
#pragma once

#include "user/UserVOPart.h"
#include "user/UserVOTypes.h"

class UserVOBelts : public Detail::UserVOPart<UserVOBelts> {
public:
    // Bars: "linked" is the first bar, any other name the second. Adding an
    // id already there or removing one that is not changes nothing; else the
    // bar is saved ("linkedArticles", "linked2Articles") and 113 raised.
    std::vector<int> const& getLinkedArticles(std::string const& name) const;
    std::vector<int>& getLinkedArticles(std::string const& name);
    // The first cell holding the id; -1 when none.
    int getShortcutIndex(int id, std::string const& name) const;
    void addShortcut(int id, std::string const& name);
    void removeShortcut(int id, std::string const& name);
    // "linked" becomes "linked2", anything else "linked"; 162 {"place"};
    // saves "bottomPanelSettingsMobile" with "linked".
    void switchLinked();
    // Nothing for the active or an empty name; else takes it unchecked,
    // raises 162 {"place"} and saves only when asked.
    void setActiveLinked(std::string const& name, bool save);
    // Belts: getBeltArticles reads "belt", "belt2" and, for any other name,
    // "moroksBelt"; the others act on the three belts only (index -1 and
    // nothing done for another name, save for addToBelt's 114). Adding and
    // removing save the belt and raise 114; justAddToBelt neither.
    std::vector<int> const& getBeltArticles(std::string const& name) const;
    int getBeltArticleIndx(int id, std::string const& name) const;
    void justAddToBelt(int id, std::string const& name);
    void addToBelt(int id, std::string const& name);
    void removeFromBelt(int id, std::string const& name);
    // The belt holding the template: the active belt, then "moroksBelt",
    // then a cell whose template comes in the pack `id` (written to
    // cellItemTplId) on the active belt, then on "moroksBelt"; "" when none.
    std::string inWhichBelt(int id, int& cellItemTplId) const;
    // "belt" becomes "belt2", anything else "belt"; 161 {"belt"}; saves.
    void switchBelt();
    // As setActiveLinked, with 161 {"belt"}.
    void setActiveBelt(std::string const& name, bool save);
    // Used weights from the bag; the free ones from the skills "beltSize"
    // and "moroksBeltSize", never below 0.
    int getCurrentBeltWeight() const;
    int getCurrentBeltAvailableWeight() const;
    int getMorokWeight() const;
    int getMorokBeltAvailableWeight() const;
    // Auto-use: enabling sends "setAutoUse" (the set follows the server);
    // disabling drops it at once, raises 159 and sends "unsetAutoUse".
    bool getIsAutocharge(int id) const;
    void enableAutocharge(int id);
    void disableAutocharge(int id);
    // Some auto-use item is of the settings' "foodAutoUseGroupId".
    bool foodInAutoUse() const;
    // Low health (below "lowHpWarningPercent") at a level up to
    // "lowHpWarningLevelCap", with no food set for automatic use; never at
    // a maximum health of 0.
    bool shouldShowAttackWarning() const;
    // Favourite offers of the global store; a change saves "storeFavorites"
    // and raises 160.
    bool isLikeNpcItem(int npcItemId) const;
    void setLikeNpcItem(int npcItemId, bool like);
    std::vector<int> getFavorites() const;

protected:
    UserVOBelts() = default;
    ~UserVOBelts() = default;
};
