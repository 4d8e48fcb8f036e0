// FightUserVO: one fighter of the current land battle (a character, a bot,
// a summoned dragon, or a mount under its rider) as the client knows it. Made
// from the server's fighter record and merged with every later record about
// it (setUser): hit points and mana keep the batch stamp of their last
// accepted value, so an older batch never overwrites a newer one. It raises
// Evt 39 and 33 on itself when it changes; the fighters collection
// (FightUsers) keeps it, the battle commands change it, the arena figures,
// the battle screens and the template expressions read it. GL thread.
#pragma once

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/bus/EventDispatcher.h"
#include "battle/effects/FightEffects.h"
#include "expressions/ExpressionSubjects.h"
#include "messages/UserLooks.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class ArenaChar;
class BaseEvent;
class BotTpl;
class FightModel;
class FightMountVO;
class FightStand;
class GUIFightEffects;

// A spell as one source (the belt, the bag, the book, ...) offers it.
class SpellSrc {
public:
    SpellSrc() = default;
    explicit SpellSrc(core::Amf const& record);
    virtual ~SpellSrc() = default;

    virtual int getSrcType() const { return srcType_; }
    virtual void setSrcType(int type) { srcType_ = type; }
    virtual int getSrcId() const { return srcId_; }
    virtual void setSrcId(int id) { srcId_ = id; }
    virtual int getItemTplId() const { return itemTplId_; }
    virtual void setItemTplId(int id) { itemTplId_ = id; }
    virtual int getCnt() const { return cnt_; }
    virtual void setCnt(int cnt) { cnt_ = cnt; }

private:
    int srcType_ = 0;
    int srcId_ = 0;
    int itemTplId_ = 0;
    int cnt_ = 0;
};

// A source's spells by key: a dense list gives the keys "0", "1", ...
class SpellSrcMap : public AmfMap<SpellSrc> {
public:
    SpellSrcMap() = default;
    explicit SpellSrcMap(core::Amf const& value);
};
// The fighter's spells by source type.
using FighterSpells = AmfLongMap<SpellSrcMap>;

// The fields with a plain getter and setter: type, accessor name, whether an
// expression interface declares the getter. Getters of the first list return
// by value, of the second by const reference.
#define MORVIK_FIGHTER_VALUE_FIELDS(F)                                                             \
    F(int, Id, override)                                                                           \
    F(int, Kind, override)                                                                         \
    F(int, Level, override)                                                                        \
    F(int, Gender, override)                                                                       \
    F(int, Hp, override)                                                                           \
    F(int, MaxHp, override)                                                                        \
    F(int, Mp, override)                                                                           \
    F(int, MaxMp, )                                                                                \
    F(int, Rank, override)                                                                         \
    F(int, Rank2, override)                                                                        \
    F(int, Honor2, )                                                                               \
    F(int, Trend, override)                                                                        \
    F(int, Team, override)                                                                         \
    F(int, BotTplId, override)                                                                     \
    F(int, SummonedDragonId, override)                                                             \
    F(int, OwnerId, )                                                                              \
    F(int, FightGraphPointId, )                                                                    \
    F(int, ResurrectItemTplId, )                                                                   \
    F(bool, Gost, )                                                                                \
    F(bool, Invis, )                                                                               \
    F(bool, Injured, )                                                                             \
    F(bool, Init, )                                                                                \
    F(bool, NoAssaulted, )                                                                         \
    F(bool, Humanoid, )                                                                            \
    F(bool, Ready, )                                                                               \
    F(int, Active, override)                                                                       \
    F(bool, SwitchedToDragon, )                                                                    \
    F(int, Unbound, override)                                                                      \
    F(bool, HaveDragon, )                                                                          \
    F(int, Dragon, override)                                                                       \
    F(int, Bot, override)                                                                          \
    F(bool, NeedEnter, )                                                                           \
    F(bool, NeedDlt, )                                                                             \
    F(bool, BodyRest, )                                                                            \
    F(bool, InAttack, )                                                                            \
    F(bool, InReaction, )                                                                          \
    F(bool, UrgentCutOff, )                                                                        \
    F(bool, DefaultBody, )                                                                         \
    F(int, BowTplId, override)                                                                     \
    F(int, DragonformItemTplId, )                                                                  \
    F(double, LastHpMpUpdateTime, )                                                                \
    F(BotTpl const*, BotArticle, )

#define MORVIK_FIGHTER_REF_FIELDS(F)                                                               \
    F(std::string, Nick, override)                                                                 \
    F(std::string, Skel, )                                                                         \
    F(std::string, FightId, )                                                                      \
    F(std::string, SkelFile, )                                                                     \
    F(core::Amf, Clan, )                                                                           \
    F(core::Amf, Parts, )                                                                          \
    F(UserLooks, Outward, )                                                                        \
    F(core::Amf, Sounds, )                                                                         \
    F(core::Amf, PairState, )                                                                      \
    F(core::Amf, SpellUsedCnt, )                                                                   \
    F(core::Amf, Mount, )                                                                          \
    F(std::shared_ptr<ArenaChar>, Char, )                                                          \
    F(FighterSpells, Spells, )                                                                     \
    F(std::shared_ptr<FightUserVO>, OppUser, )                                                     \
    F(std::shared_ptr<BaseEvent>, Data, )                                                          \
    F(std::shared_ptr<BaseEvent>, StateOppData, )                                                  \
    F(std::shared_ptr<FightMountVO>, MountVO, )                                                    \
    F(std::shared_ptr<DragonformVO>, DragonformVO, )                                               \
    F(AmfLongMap<double>, SpellCosts, )                                                            \
    F(std::shared_ptr<GUIFightEffects>, AvatarEffIcons, )                                          \
    F(std::shared_ptr<GUIFightEffects>, TrgEffIcons, )

class FightUserVO : public EventDispatcher,
                    public std::enable_shared_from_this<FightUserVO>,
                    public ExpressionFighter {
public:
    // A fighter merged from the record (setUser).
    static std::shared_ptr<FightUserVO> createFightUserVO(std::shared_ptr<BaseEvent> const& record);

    FightUserVO();
    ~FightUserVO() override;

#define MORVIK_FIGHTER_VALUE_(Type, Name, Over)                                                    \
    virtual Type get##Name() const Over { return Name##_; }                                        \
    virtual void set##Name(Type value) { Name##_ = value; }
#define MORVIK_FIGHTER_REF_(Type, Name, Over)                                                      \
    virtual Type const& get##Name() const Over { return Name##_; }                                 \
    virtual void set##Name(Type const& value) { Name##_ = value; }
    MORVIK_FIGHTER_VALUE_FIELDS(MORVIK_FIGHTER_VALUE_)
    MORVIK_FIGHTER_REF_FIELDS(MORVIK_FIGHTER_REF_)
#undef MORVIK_FIGHTER_VALUE_
#undef MORVIK_FIGHTER_REF_

    // The setters that do more than store.
    // Percentages for the gauges: whatever the server sends, 0 to 100.
    virtual int getHpRate() const { return HpRate_; }
    virtual void setHpRate(int rate) { HpRate_ = clampRate(rate); }
    virtual int getMpRate() const { return MpRate_; }
    virtual void setMpRate(int rate) { MpRate_ = clampRate(rate); }
    static int clampRate(int rate) { return rate < 0 ? 0 : rate > 100 ? 100 : rate; }
    int getDead() const override { return dead_; }
    // A death: hp and its rate 0, a living mount gone, the target of its
    // team cleared; then Evt 39 {} and Evt 33 {"persId"}.
    virtual void setDead(int dead);
    int getRound() const override { return round_; }
    // Both effect-icon sinks count the new round.
    virtual void setRound(int round);
    virtual int getActiveBeltSrcType() const { return activeBeltSrcType_; }
    // The fight model raises Evt 40 {"activeBeltSrcType"}.
    virtual void setActiveBeltSrcType(int type);

    // ---- Merging server data ----
    // Merges a fighter record key by key; see FightUserVO.cpp for the order.
    virtual void setUser(std::shared_ptr<BaseEvent> const& record);
    // Guarded updates: taken when the stamp is older than (time, id) or
    // equal in time with a position at most id; `store` advances the stamp.
    void setHp(int value, double time, int id, bool store);
    void setMaxHp(int value, double time, int id, bool store);
    void setMp(int value, double time, int id, bool store);
    void setMaxMp(int value, double time, int id, bool store);
    // Changed maxima of an effect record, hit points and mana cut to them.
    void updateHpMpValues(core::Amf const& record, double time, int id);
    // Percentages of the values known for real; Evt 39 {} unless dead.
    void calcHpMpRate();
    // Evt 39 with the payload.
    void dispatchChange(EventData const& payload);
    // Whether a record stamped (time, id) is newer than what cut older data
    // off.
    bool actualData(double time, int id) const;

    FightStand const* getCurStand() const { return curStand_; }
    void setCurStand(int id);

    // ---- Effects ----
    FightEffects& getFightEffects() { return fightEffects_; }
    FightEffects const& getFightEffects() const { return fightEffects_; }
    // An "effAdd" record.
    void addEffect(std::shared_ptr<BaseEvent> const& record);
    // "effDrop" records; keepMount spares the mount.
    void dropEffects(FightEffects::Drops const& records, bool keepMount);
    // Both bound sinks get all effects, clearing first (updateEffects) or
    // adding (addEffectsIndices).
    void updateEffects();
    void addEffectsIndices();
    int getStun() const override { return fightEffects_.getStuns() > 0 ? 1 : 0; }
    int findEffect(int group, int count) const override;

    // ---- Opponents ----
    void applyStateOppData();
    void setOppDataById(int id, std::shared_ptr<BaseEvent> record);
    void deleteOppDataById(int id);
    std::shared_ptr<BaseEvent> getOppDataById(int id) const;
    void applyOppDataById(int id);
    // Lets the opponent go (its avatar sink unbound).
    void destroyOpponent();
    // Lets go of every fighter this one holds: its opponent and its mount's
    // (a mount merges a fighter record too, pair state included, and may
    // name its own rider). The collection calls it on a fighter it lets go,
    // so that no two fighters keep each other alive once out of the battle.
    void releaseOpponents();

    // ---- Mount ----
    bool aliveMount() const;
    void clearMount();
    void playMountDie(std::function<void()> done);

    // ---- Counters, costs, dragon form ----
    void incSpellUsedCountByTplId(int tplId);
    int spellUsedCountByTplId(int tplId) const override;
    // Uses per item template in this battle; a record's "spellUsedCnt" only
    // adds to it, never removes.
    AmfMap<int> const& getItemsUsedCnt() const { return itemsUsedCnt_; }
    void incItemsUsedCountByTplId(int tplId);
    int itemUsedCountByTplId(int tplId) const;
    void changeSpellCost(int groupId, double cost);
    void addSpellCooldown(std::string const& /*name*/) {}
    bool inDragonForm() const override;
    bool hasDragonformVO() const override { return DragonformVO_ != nullptr; }
    int getDragonformBotTplId() const override;
    bool getDragonformSummoned() const override;
    void addRage(int n);
    void addActionPoints(int n);
    bool checkDFSrcId(int tplId) const;

    // ---- Relations to the player ----
    bool isMe() const;
    bool isFriend() const;
    int getOppTeam() const { return 3 - Team_; }
    bool isOwner() const;
    bool isCurEnemy() const;
    bool isMyDragon() const;
    bool isObserved() const;
    bool isObsOpponent() const;
    bool inTarget() const;
    bool fromNearPair() const;
    bool fromDistantPair() const;
    bool persWithRealHp() const;
    bool isMyClan() const;

    // ---- Sounds and names ----
    // The "gender" enumeration's name of the fighter's gender ("" unknown).
    std::string getGenderName() const;
    std::string getBodySound() const;
    std::string getLeftHandSound() const;
    std::string getRightHandSound() const;

    // ---- Expression answers built on the battle ----
    int getOpponentId() const override { return OppUser_ ? OppUser_->getId() : 0; }
    int getPvP() const override;
    int getTournament() const override;
    int getAreaId() const override;
    int persBotTplIdInTeam(int tplId, int opposite, int aliveOnly) const override;
    int checkVar(std::string const& name) const override;
    int getAssaultId() const override;
    int getNotClosableFight() const override;
    int getClanId() const override;
    int checkActiveMountWeapon() const override;
    int checkActiveMountGroupId(int groupId) const override;
    // Whether the battle's area is of the fighter's kind, or of another;
    // both 0 in an area of kind 0 or an unknown one.
    int getAllyArea() const override;
    int getEnemyArea() const override;
    // The player's own bag and attributes, whichever fighter is asked.
    int spellCountByItemTplId(int itemTplId) const override;
    double getAttr(std::string const& name) const override;
    int checkBotGroupId(int groupId) const override;

    static FightModel& getFightMod();

private:
    // The batch time and position of the last accepted value.
    struct Stamp {
        double time = -1.0;
        int id = -1;
    };
    static bool takeStamp(Stamp& stamp, double time, int id, bool store);
    void mergeBotTpl(core::Amf const& amf);
    void mergePlainKeys(core::Amf const& amf);
    void mergePairState(core::Amf const& amf, BaseEvent const& record);
    void mergeMount(core::Amf const& amf, BaseEvent const& record);

    AmfMap<int> itemsUsedCnt_;
    Stamp hpStamp_, maxHpStamp_, mpStamp_, maxMpStamp_;
    FightStand const* curStand_ = nullptr;
#define MORVIK_FIGHTER_MEMBER_(Type, Name, Over) Type Name##_{};
    MORVIK_FIGHTER_VALUE_FIELDS(MORVIK_FIGHTER_MEMBER_)
    MORVIK_FIGHTER_REF_FIELDS(MORVIK_FIGHTER_MEMBER_)
#undef MORVIK_FIGHTER_MEMBER_
    int HpRate_ = 0;
    int MpRate_ = 0;
    int dead_ = 0;
    int round_ = 0;
    int activeBeltSrcType_ = 0;
    std::map<int, std::shared_ptr<BaseEvent>> oppDataById_;
    FightEffects fightEffects_;
};
