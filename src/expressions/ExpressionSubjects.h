// The kinds of game object that some expression functions need beyond the
// ExpressionObject operations, and the hook through which the functions find
// the logged-in player and the current fight. The templates sit below the
// player state and the battle engine, so those subsystems implement these
// interfaces: the player state (UserVO) derives from ExpressionPlayer, a
// fighter (FightUserVO) from ExpressionFighter, a clan (ClanVO) from
// ExpressionClan, the player's dragon (DragonVO) from ExpressionDragon, the
// fight model (FightModel) from ExpressionFight, and whoever owns the player
// installs an ExpressionHost. A function that tests the object's kind tests
// for these interfaces. Every default answers "nothing" (0, false, null).
// GL thread only.
#pragma once

#include "expressions/ExpressionObject.h"

#include <boost/optional.hpp>

#include <string>

template <class T> class AmfMap;
class AccessType;
class BaseUser;
class BotTpl;
class ItemData;
class UserMoneyBonus;

class ExpressionDragon;

// The logged-in player (UserVO). As an ExpressionObject its getClanPtr is the
// player's clan, never null, whose getId is 0 outside a clan; getDragon is 1
// while the player has a dragon.
class ExpressionPlayer : public ExpressionObject {
public:
    // The battleground: its template id (0 when none), whether it is
    // finished, and the role id of a nick's role record (none without one).
    virtual int getBgTplId() const { return 0; }
    virtual bool getBgFinished() const { return false; }
    virtual boost::optional<int> getBgRoleByNick(std::string const& /*nick*/) const {
        return boost::none;
    }

    virtual bool hasAchievement(int /*id*/) const { return false; }
    // Whether the id is among the player's spell ids.
    virtual bool hasSpellId(int /*spellId*/) const { return false; }
    // The spouse's record; null when the player has none.
    virtual BaseUser const* getMarried() const { return nullptr; }
    virtual bool isInAction() const { return false; }
    // The trend of the first item in the place "dragonform" whose template
    // has one; 0 when none.
    virtual int getDragonformTrend() const { return 0; }
    virtual bool haveBuffOfGroup(int /*group*/) const { return false; }

    // The first item of the bag with that template, in any place, in the
    // bag's item order; null when none.
    virtual ItemData const* getBagItemByArticleId(int /*itemTplId*/) const { return nullptr; }
    virtual UserMoneyBonus const* getMoneyBonus() const { return nullptr; }
    // Whether the player has the task, and then whether it is finished.
    virtual boost::optional<bool> isTaskFinished(int /*taskId*/) const { return boost::none; }
    // Whether the player has the goal, and then whether it is reached.
    virtual boost::optional<bool> isGoalReached(int /*goalId*/) const { return boost::none; }
    virtual bool getIsAdmin() const { return false; }
    virtual bool getIsMountsExist(int /*mountId*/) const { return false; }
    // Whether the recipe is learned (UserVO::getRecipeById is not null).
    virtual bool hasRecipe(int /*recipeId*/) const { return false; }
    // The dock: its id (0 when the player has none), template and state.
    virtual int getDockId() const { return 0; }
    virtual int getDockTplId() const { return 0; }
    virtual int getDockState() const { return 0; }
    // The access record; null when the player has none.
    virtual AccessType const* getAccess() const { return nullptr; }
    virtual bool isImprisoned() const { return false; }
    virtual bool isPunished() const { return false; }
    virtual bool haveInjury() const { return false; }
    virtual bool getClanAccess(std::string const& /*name*/) const { return false; }
    virtual int getActiveFarmProf() const { return 0; }
    // Whether a world event with that id is active for the player.
    virtual bool isEventActive(int /*eventId*/) const { return false; }
    // The player's dragon; the player always has the object, with a null
    // template while there is no dragon.
    virtual ExpressionDragon* getDragonVO() { return nullptr; }
};

// A fighter of the current fight (FightUserVO).
class ExpressionFighter : public ExpressionObject {
public:
    virtual int getSummonedDragonId() const { return 0; }
    virtual bool inDragonForm() const { return false; }
    // The fighter's dragon-form record: whether there is one, its template id
    // and whether it has been summoned.
    virtual bool hasDragonformVO() const { return false; }
    virtual int getDragonformBotTplId() const { return 0; }
    virtual bool getDragonformSummoned() const { return false; }
    // 0 or less when the fighter has no bow.
    virtual int getBowTplId() const { return 0; }
    // The battle round the fighter is in.
    virtual int getRound() const { return 0; }
};

// A clan (ClanVO).
class ExpressionClan : public ExpressionObject {
public:
    // The clan's items; null when it has none.
    virtual AmfMap<ItemData> const* getItems() const { return nullptr; }
    // The leader's record; null when unknown.
    virtual BaseUser const* getLeader() const { return nullptr; }
};

// The player's dragon (DragonVO, through BaseDragonVO).
class ExpressionDragon : public ExpressionObject {
public:
    // The dragon's template; null while the player has no dragon.
    virtual BotTpl const* getArticle() const { return nullptr; }
    virtual bool haveBuffOfGroup(int /*group*/) const { return false; }
};

// The current fight (FightModel).
class ExpressionFight {
public:
    virtual ~ExpressionFight() = default;

    virtual bool inFight() const { return false; }
    virtual int getLevel() const { return 0; }
    virtual bool getFreeAssault() const { return false; }
    // The player's own fighter; null when there is none.
    virtual ExpressionFighter const* getSelfInfo() const { return nullptr; }
    // The fighter of that id; null when the fight has none.
    virtual ExpressionFighter const* getUser(int /*fighterId*/) const { return nullptr; }
};

// Where the functions find the logged-in player (World::user) and the fight
// model (FightModel::shared). Until a host is installed there is neither, and
// the functions that need them give 0.
class ExpressionHost {
public:
    virtual ~ExpressionHost() = default;

    virtual ExpressionPlayer* getUser() const { return nullptr; }
    virtual ExpressionFight const* getFightModel() const { return nullptr; }

    // The installed host, or one with neither. The host is not owned; null
    // uninstalls it.
    static ExpressionHost const& shared();
    static void setShared(ExpressionHost const* host);
};
