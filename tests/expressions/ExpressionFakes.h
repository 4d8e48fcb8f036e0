// Small stand-ins for the game objects the expression functions ask about,
// and builders for the AMF descriptions of trees.
#pragma once

#include "amf/Amf.h"
#include "expressions/ExpressionSubjects.h"
#include "expressions/ExpressionTree.h"
#include "support/AmfValues.h"

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

namespace expressions_test {

using testing_support::dense;
using testing_support::object;

// A function object whose arguments come in the order given ("a.0", "a.1", ...).
inline core::Amf fn(std::string const& name, std::initializer_list<core::Amf> args = {}) {
    core::Amf::Map keyed{{"func", core::Amf(name)}};
    int index = 0;
    for (core::Amf const& a : args) keyed.emplace("a." + std::to_string(index++), a);
    return core::Amf(keyed);
}

// A constant that takes part in arithmetic.
inline core::Amf c(double value) {
    return fn("value.const", {core::Amf(value)});
}

// What every fake answers through ExpressionObject.
struct Answers {
    int level = 0, hp = 0, maxHp = 0, mp = 0, active = 0, unbound = 0, stun = 0, dead = 0, team = 0,
        id = 0, bot = 0, botTplId = 0, allyArea = 0, enemyArea = 0, dragon = 0, kind = 0,
        opponentId = 0, pvp = 0, tournament = 0, areaId = 0, gender = 0, trend = 0, assaultId = 0,
        clanInWar = 0, rank = 0, rank2 = 0, real = 0, money = 0, notClosableFight = 0, clanId = 0,
        activeMountWeapon = 0;
    double attr = 0.0;
    std::string attrName;
    std::string nick;
    ExpressionObject* clan = nullptr;
    bool event = false;
    // Echoes of the arguments the object was asked with.
    mutable int lastGroup = 0, lastCount = 0, lastId = 0, lastSrcType = 0;
    mutable int stunAsked = 0;
};

template <class Base> class Fake : public Base {
public:
    Answers a;

    int getLevel() const override { return a.level; }
    int getHp() const override { return a.hp; }
    int getMaxHp() const override { return a.maxHp; }
    int getMp() const override { return a.mp; }
    int getActive() const override { return a.active; }
    int getUnbound() const override { return a.unbound; }
    int getStun() const override { return ++a.stunAsked, a.stun; }
    int getDead() const override { return a.dead; }
    int getTeam() const override { return a.team; }
    int getId() const override { return a.id; }
    int findEffect(int group, int count) const override {
        a.lastGroup = group;
        a.lastCount = count;
        return 2;
    }
    int getBot() const override { return a.bot; }
    int getBotTplId() const override { return a.botTplId; }
    int getAllyArea() const override { return a.allyArea; }
    int getEnemyArea() const override { return a.enemyArea; }
    int spellCountByItemTplId(int id) const override { return a.lastId = id, 3; }
    int spellUsedCountByTplId(int id) const override { return a.lastId = id, 4; }
    int checkBotGroupId(int id) const override { return a.lastId = id, 5; }
    int checkActiveMountWeapon() const override { return a.activeMountWeapon; }
    int checkActiveMountGroupId(int id) const override { return id == 7 ? 1 : 0; }
    int getDragon() const override { return a.dragon; }
    int getKind() const override { return a.kind; }
    int getOpponentId() const override { return a.opponentId; }
    int getPvP() const override { return a.pvp; }
    int getTournament() const override { return a.tournament; }
    int getAreaId() const override { return a.areaId; }
    int persBotTplIdInTeam(int x, int y, int z) const override { return x * 100 + y * 10 + z; }
    int getGender() const override { return a.gender; }
    int getTrend() const override { return a.trend; }
    int checkVar(std::string const& name) const override { return name == "hits" ? 6 : 0; }
    int getAssaultId() const override { return a.assaultId; }
    int getClanInWar() const override { return a.clanInWar; }
    double getAttr(std::string const& name) const override {
        return name == a.attrName ? a.attr : 0.0;
    }
    int getRank() const override { return a.rank; }
    int getRank2() const override { return a.rank2; }
    int getReal() const override { return a.real; }
    int getMoney() const override { return a.money; }
    int getNotClosableFight() const override { return a.notClosableFight; }
    ExpressionObject* getClanPtr() override { return a.clan; }
    int getClanId() const override { return a.clanId; }
    int haveBuff(int id) const override { return id == 9 ? 3 : 0; }
    bool eventIsActive() override { return a.event; }
    int persSpell(int id, int srcType) const override {
        a.lastId = id;
        a.lastSrcType = srcType;
        return 8;
    }
    std::string const& getNick() const override { return a.nick; }
};

using FakeObject = Fake<ExpressionObject>;

class FakeDragon : public Fake<ExpressionDragon> {
public:
    BotTpl const* article = nullptr;
    int buffGroup = 0;

    BotTpl const* getArticle() const override { return article; }
    bool haveBuffOfGroup(int group) const override { return group != 0 && group == buffGroup; }
};

class FakePlayer : public Fake<ExpressionPlayer> {
public:
    int bgTplId = 0;
    bool bgFinished = false;
    std::string bgRoleNick;
    int bgRole = 0;
    std::set<int> achievements, spells, mounts, recipes, events;
    BaseUser const* married = nullptr;
    bool inAction = false;
    int dragonformTrend = 0;
    int buffGroup = 0;
    ItemData const* bagItem = nullptr;
    int bagItemTplId = 0;
    UserMoneyBonus const* moneyBonus = nullptr;
    int taskId = 0;
    bool taskFinished = false;
    int goalId = 0;
    bool goalReached = false;
    bool admin = false;
    int dockId = 0, dockTplId = 0, dockState = 0;
    AccessType const* access = nullptr;
    bool imprisoned = false, punished = false, injury = false;
    std::string clanAccess;
    int farmProf = 0;
    FakeDragon* dragonVO = nullptr;

    int getBgTplId() const override { return bgTplId; }
    bool getBgFinished() const override { return bgFinished; }
    boost::optional<int> getBgRoleByNick(std::string const& nick) const override {
        if (nick != bgRoleNick) return boost::none;
        return bgRole;
    }
    bool hasAchievement(int id) const override { return achievements.count(id) != 0; }
    bool hasSpellId(int id) const override { return spells.count(id) != 0; }
    BaseUser const* getMarried() const override { return married; }
    bool isInAction() const override { return inAction; }
    int getDragonformTrend() const override { return dragonformTrend; }
    bool haveBuffOfGroup(int group) const override { return group != 0 && group == buffGroup; }
    ItemData const* getBagItemByArticleId(int id) const override {
        return id == bagItemTplId ? bagItem : nullptr;
    }
    UserMoneyBonus const* getMoneyBonus() const override { return moneyBonus; }
    boost::optional<bool> isTaskFinished(int id) const override {
        if (id == 0 || id != taskId) return boost::none;
        return taskFinished;
    }
    boost::optional<bool> isGoalReached(int id) const override {
        if (id == 0 || id != goalId) return boost::none;
        return goalReached;
    }
    bool getIsAdmin() const override { return admin; }
    bool getIsMountsExist(int id) const override { return mounts.count(id) != 0; }
    bool hasRecipe(int id) const override { return recipes.count(id) != 0; }
    int getDockId() const override { return dockId; }
    int getDockTplId() const override { return dockTplId; }
    int getDockState() const override { return dockState; }
    AccessType const* getAccess() const override { return access; }
    bool isImprisoned() const override { return imprisoned; }
    bool isPunished() const override { return punished; }
    bool haveInjury() const override { return injury; }
    bool getClanAccess(std::string const& name) const override {
        return !name.empty() && name == clanAccess;
    }
    int getActiveFarmProf() const override { return farmProf; }
    bool isEventActive(int id) const override { return events.count(id) != 0; }
    ExpressionDragon* getDragonVO() override { return dragonVO; }
};

class FakeFighter : public Fake<ExpressionFighter> {
public:
    int summonedDragonId = 0;
    bool dragonForm = false;
    bool hasDragonform = false;
    int dragonformBotTplId = 0;
    bool dragonformSummoned = false;
    int bowTplId = 0;

    int getSummonedDragonId() const override { return summonedDragonId; }
    bool inDragonForm() const override { return dragonForm; }
    bool hasDragonformVO() const override { return hasDragonform; }
    int getDragonformBotTplId() const override { return dragonformBotTplId; }
    bool getDragonformSummoned() const override { return dragonformSummoned; }
    int getBowTplId() const override { return bowTplId; }
};

class FakeClan : public Fake<ExpressionClan> {
public:
    AmfMap<ItemData> const* items = nullptr;
    BaseUser const* leader = nullptr;

    AmfMap<ItemData> const* getItems() const override { return items; }
    BaseUser const* getLeader() const override { return leader; }
};

class FakeFight : public ExpressionFight {
public:
    bool running = false;
    int level = 0;
    bool freeAssault = false;
    ExpressionFighter const* self = nullptr;

    bool inFight() const override { return running; }
    int getLevel() const override { return level; }
    bool getFreeAssault() const override { return freeAssault; }
    ExpressionFighter const* getSelfInfo() const override { return self; }
};

// Installs itself as the host for its lifetime.
class FakeHost : public ExpressionHost {
public:
    FakeHost() { ExpressionHost::setShared(this); }
    ~FakeHost() override { ExpressionHost::setShared(nullptr); }
    FakeHost(FakeHost const&) = delete;
    FakeHost& operator=(FakeHost const&) = delete;

    ExpressionPlayer* user = nullptr;
    ExpressionFight const* fightModel = nullptr;

    ExpressionPlayer* getUser() const override { return user; }
    ExpressionFight const* getFightModel() const override { return fightModel; }
};

// Builds the tree and evaluates it once in the context.
inline double run(core::Amf const& description, ExpressionContext& context) {
    return ExpressionTree(description).apply(context);
}

inline double run(core::Amf const& description) {
    ExpressionContext context(nullptr, nullptr, nullptr);
    return run(description, context);
}

} // namespace expressions_test
