// FightModel: the one land battle the player takes part in or watches: its
// header (id, title, area, flags), the fighter he controls and his own
// character, the observed fighter, his targets, the modes of his pair and
// of the observed pair, the round deadline, the spell groups' cooldowns and
// costs, his damage statistics and every fighter (FightUsers). The battle
// commands feed it from server events (setState at entry or re-entry,
// deserialize, the self, dragon, target and observed records, pair modes,
// new rounds); the battle screens listen on it (battle/BattleEvents.h); the
// fighters, the player's bag and the expressions read it. GL thread.
#pragma once

#include "battle/ArenaPort.h"
#include "battle/FightMountVO.h"
#include "battle/FightUsers.h"
#include "battle/FightUserVO.h"

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "battle/commands/CommandsQueue.h"
#include "app/bus/EventDispatcher.h"
#include "expressions/ExpressionSubjects.h"
#include "messages/BaseEvent.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ItemTpl;

// The fields with a plain getter and setter: type, name, whether the
// expression interface declares the getter. The first list returns by
// value, the second by const reference.
#define MORVIK_FIGHT_MODEL_VALUE_FIELDS(F)                                                         \
    F(BaseEvent::Type, NearPairMode, )                                                             \
    F(BaseEvent::Type, DistantPairMode, )                                                          \
    F(int, AreaId, )                                                                               \
    F(int, ArenaAreaId, )                                                                          \
    F(int, AssaultId, )                                                                            \
    F(int, Level, override)                                                                        \
    F(int, SelfUserId, )                                                                           \
    F(int, SelfUserTeam, )                                                                         \
    F(int, PairChangeProcessCnt, )                                                                 \
    F(int, NearPairChangeInProgress, )                                                             \
    F(int, Closed, )                                                                               \
    F(int, Wave, )                                                                                 \
    F(bool, NoUnbind, )                                                                            \
    F(bool, Finished, )                                                                            \
    F(bool, Started, )                                                                             \
    F(bool, Pvp, )                                                                                 \
    F(bool, FreeAssault, override)                                                                 \
    F(bool, NotClosable, )                                                                         \
    F(bool, NoDragonSwitch, )                                                                      \
    F(bool, Epic, )                                                                                \
    F(bool, TeamBattle, )                                                                          \
    F(bool, WaitingSwitchedToDragon, )                                                             \
    F(bool, PrepareFinish, )                                                                       \
    F(int, CastTpl, )                                                                              \
    F(bool, AutoExitAfterFinish, )                                                                 \
    F(float, AnimLag, )

#define MORVIK_FIGHT_MODEL_REF_FIELDS(F)                                                           \
    F(std::string, Id, )                                                                           \
    F(std::string, Title, )                                                                        \
    F(core::Amf, Vars, )                                                                           \
    F(core::Amf, BgInfo, )                                                                         \
    F(std::shared_ptr<FightUserVO>, OwnerInfo, )                                                   \
    F(std::shared_ptr<FightUserVO>, ObsInfo, )                                                     \
    F(std::shared_ptr<FightUserVO>, TrgAllyInfo, )                                                 \
    F(std::shared_ptr<FightUserVO>, TrgEnemyInfo, )                                                \
    F(AmfLongMap<int>, NextStands, )                                                               \
    F(AmfLongMap<int>, SpellCD, )

class FightModel : public EventDispatcher, public ExpressionFight {
public:
    // The cooldown and cost of one spell group: on cooldown while the
    // fighter's round is below `round`; `cost` scales its spells' mana.
    struct FightSpellGroup {
        int round = 0;
        double cost = 1.0;
    };

    // Made on first use; never null.
    static std::shared_ptr<FightModel> const& shared();
    // Drops the model; the next shared() makes a fresh one.
    static void resetSharedInstance();

    FightModel();
    // Out of line, so the model's type is emitted once, in the library.
    ~FightModel() override;

#define MORVIK_FIGHT_MODEL_VALUE_(Type, Name, Over)                                                \
    virtual Type get##Name() const Over { return Name##_; }                                        \
    virtual void set##Name(Type value) { Name##_ = value; }
#define MORVIK_FIGHT_MODEL_REF_(Type, Name, Over)                                                  \
    virtual Type const& get##Name() const Over { return Name##_; }                                 \
    virtual void set##Name(Type const& value) { Name##_ = value; }
    MORVIK_FIGHT_MODEL_VALUE_FIELDS(MORVIK_FIGHT_MODEL_VALUE_)
    MORVIK_FIGHT_MODEL_REF_FIELDS(MORVIK_FIGHT_MODEL_REF_)
#undef MORVIK_FIGHT_MODEL_VALUE_
#undef MORVIK_FIGHT_MODEL_REF_

    // The fighter the player controls: his character, or his dragon while
    // he fights as the dragon. The expressions see it as a plain fighter.
    FightUserVO const* getSelfInfo() const override { return selfInfo_.get(); }
    std::shared_ptr<FightUserVO> const& getSelfInfoShared() const { return selfInfo_; }
    virtual void setSelfInfo(std::shared_ptr<FightUserVO> const& info) { selfInfo_ = info; }
    double getRoundTime() const { return roundTime_; }
    // The round ends `remaining` seconds after the server time last received.
    void setRoundTime(double remaining);
    FightFinishVO const& getFightFinishVO() const { return fightFinishVO_; }
    // Takes the winning team; the battle has finished.
    void setFightFinishVO(FightFinishVO const& finish);

    // ---- Server data ----
    void setState(core::Amf const& state);
    void deserialize(core::Amf const& fight);
    void setPersList(core::Amf const& list) { users_.init(list); }
    void selfInfoData(core::Amf const& pers);
    void dragonInfoData(core::Amf const& dragon);
    void parseSelfPairStateTargets();
    void trgInfoData(core::Amf const& target, bool notify);
    void obsInfoData(core::Amf const& obs, bool byIdOnly);
    void checkPairState();
    // A pair-mode event ("attackWait" 26, "attackNow" 27) that waited
    // `elapsed` seconds in its queue.
    void modeData(std::shared_ptr<BaseEvent> const& event, double elapsed, bool quiet);
    void newRound(core::Amf const& record);
    void revertSelfInfo();

    // Statistics; each raises Evt 38.
    int getFullDamage() const { return fullDamage_; }
    int getKilledUsers() const { return killedUsers_; }
    void setStats(int damage, int killed);
    void setFullDamage(int damage);
    void setKilledUsers(int killed);

    // Resets after a battle: the header, the fighter references and the
    // fighters go; the ids, the round deadline, the statistics, the result
    // and `wave` stay for the next state to replace.
    void clear();
    void initSpellGroup();

    // ---- Spell groups ----
    // Only groups the templates list; the round only grows.
    void setSpellGroupRound(int group, int round);
    int getSpellGroupRound(int group) const;
    void setSpellGroupCost(int group, double cost);
    double getSpellGroupCost(int group) const;
    std::map<int, FightSpellGroup> const& getSpellGroups() const { return spellGroups_; }
    std::map<std::string, bool> const& getSpellMap() const { return spellMap_; }
    std::map<int, std::string> const& getSpellItemByTpl() const { return spellItemByTpl_; }

    // ---- Queries ----
    bool inFight() const override { return Started_ && !Finished_; }
    bool isContest() const;
    // "tournament" is 1; with `always` false, also a round above 0 has begun.
    bool isTournament(bool always) const;
    bool canSkipAnim() const { return AnimLag_ > 500.0f; }
    // The opponents of the controlled and of the observed fighter; null when
    // either is missing.
    std::shared_ptr<FightUserVO> getEnemyInfo() const;
    std::shared_ptr<FightUserVO> getObsOppInfo() const;
    // 0 is no fighter's id: with the player's id unset, nobody is the player.
    bool isMyId(int id) const { return id != 0 && id == SelfUserId_; }
    bool isCurEnemyId(int id) const;
    bool isObsId(int id) const;
    bool isObsOppId(int id) const;
    FightUsers& getUsers() { return users_; }
    FightUsers const& getUsers() const { return users_; }
    FightUserVO const* getUser(int fighterId) const override;
    double checkVar(std::string const& name) const;

    // Whether the player may use the item (or the book's spell) now, from
    // the source named `place` ("book", "personal", "dragonform", a belt,
    // "bag" ...), and on whom. Unless checkOnly, a yes also sends the cast
    // ahead of everything else, except while the battle prepares to finish.
    bool useItem(std::string const& itemId, ItemTpl const* tpl, std::string const& place,
                 bool checkOnly);
    // Queues the command that makes the battle items refresh (Evt 51).
    static void queueItemStatus();
    // Asks for the fighter as the player's target, or releases it when it is
    // one already; the model's targets change when the reply arrives. The
    // names of the fighters asked for are kept in order.
    void setTargetCommand(FightUserVO const& user);
    std::vector<std::string> const& getTargetCommands() const { return targetCommands_; }

    // ---- The player's usable spell items ----
    bool hasSpell(std::string const& itemId) const { return spellMap_.count(itemId) != 0; }
    void addSpellToMap(std::string const& itemId);
    // By its item id, else by the item of its template; the battle items
    // refresh when one went.
    void removeSpellFromMap(std::string const& itemId, int itemTplId);

    // ---- The two duels on the arena ----
    // Weak: the arena owns its pairs; clear() destroys them.
    void setPairs(std::shared_ptr<ArenaPair> const& nearPair,
                  std::shared_ptr<ArenaPair> const& distantPair);
    std::shared_ptr<ArenaPair> getNearPair() const { return nearPair_.lock(); }
    std::shared_ptr<ArenaPair> getDistantPair() const { return distantPair_.lock(); }
    // The distant pair's character on the fighter's side.
    std::shared_ptr<ArenaChar> getDistantChar(FightUserVO const& user) const;
    // Whether b is about to become a's opponent.
    static bool oppInFuture(FightUserVO const* a, FightUserVO const* b);
    bool fromNearPairId(int id) const;
    bool fromDistantPairId(int id) const;
    // "fpair1" for a fighter of the near pair, "fpair2" for one of the
    // distant pair, else the caller's default: each duel animates in its
    // own queue.
    CommandsQueue::Names getQueuesByUserId(int id, CommandsQueue::Names const& defaults) const;

private:
    void applyBelts();

    int fullDamage_ = 0;
    int killedUsers_ = 0;
#define MORVIK_FIGHT_MODEL_MEMBER_(Type, Name, Over) Type Name##_{};
    MORVIK_FIGHT_MODEL_VALUE_FIELDS(MORVIK_FIGHT_MODEL_MEMBER_)
    MORVIK_FIGHT_MODEL_REF_FIELDS(MORVIK_FIGHT_MODEL_MEMBER_)
#undef MORVIK_FIGHT_MODEL_MEMBER_
    double roundTime_ = 0.0;
    std::shared_ptr<FightUserVO> selfInfo_;
    FightFinishVO fightFinishVO_;
    std::map<int, FightSpellGroup> spellGroups_;
    FightUsers users_;
    std::map<std::string, bool> spellMap_;
    std::map<int, std::string> spellItemByTpl_;
    std::vector<std::string> targetCommands_;
    std::weak_ptr<ArenaPair> nearPair_;
    std::weak_ptr<ArenaPair> distantPair_;
};
