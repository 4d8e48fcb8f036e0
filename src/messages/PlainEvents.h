// The event and reply classes that add nothing to BaseEvent but their code:
// the battle, battleground and sea-battle steps, a few social events and three
// replies. Their consumers (the player state and the battle engine) read the
// stored message (getAmf, getFromAmf) and select their handling by the code.
// Built by EventFactory on the GL thread.
#pragma once

#include "messages/BaseEvent.h"

// C(Class, code)
#define MORVIK_PLAIN_EVENT_CLASSES(C)                                                              \
    C(NewLogin, 11)                                                                                \
    C(RaidDissolvedEvent, 86)                                                                      \
    C(PartyDissolvedEvent, 94)                                                                     \
    C(PersDragonInfo, 150)                                                                         \
    C(FightState, 18)                                                                              \
    C(Damage, 24)                                                                                  \
    C(FightCast, 23)                                                                               \
    C(FightInfo, 62)                                                                               \
    C(FightFinish, 25)                                                                             \
    C(AttackWait, 26)                                                                              \
    C(AttackNow, 27)                                                                               \
    C(Mana, 28)                                                                                    \
    C(OppNew, 29)                                                                                  \
    C(PairChange, 30)                                                                              \
    C(OppWait, 33)                                                                                 \
    C(ObsNew, 34)                                                                                  \
    C(TrgNew, 35)                                                                                  \
    C(PersListChange, 47)                                                                          \
    C(PersListState, 48)                                                                           \
    C(PersList, 49)                                                                                \
    C(PersListRemove, 50)                                                                          \
    C(Resurrect, 51)                                                                               \
    C(EffAdd, 60)                                                                                  \
    C(EffDrop, 61)                                                                                 \
    C(SpellCost, 65)                                                                               \
    C(NewRound, 66)                                                                                \
    C(SpellCountChange, 67)                                                                        \
    C(Heal, 54)                                                                                    \
    C(ViewChange, 36)                                                                              \
    C(AddAnim, 45)                                                                                 \
    C(DragonformChange, 19)                                                                        \
    C(DragonformActionPoints, 20)                                                                  \
    C(Rage, 21)                                                                                    \
    C(ChangeStand, 22)                                                                             \
    C(BgInfo, 37)                                                                                  \
    C(BgFinish, 38)                                                                                \
    C(BgPhaseStarted, 39)                                                                          \
    C(BgPhaseFinished, 40)                                                                         \
    C(BgAddAttr, 43)                                                                               \
    C(BgAddScore, 41)                                                                              \
    C(BgMemberUpdated, 42)                                                                         \
    C(BgLeave, 44)                                                                                 \
    C(SeaFightState, 196)                                                                          \
    C(SeaFightNewRound, 197)                                                                       \
    C(SeaFightRepaired, 198)                                                                       \
    C(SeaFightRecommendation, 199)                                                                 \
    C(CastSpellReply, 157)                                                                         \
    C(AuctionCmdReply, 160)                                                                        \
    C(SummonDragonReply, 158)

#define MORVIK_DECLARE_PLAIN_EVENT_(Class, code)                                                   \
    class Class : public BaseEvent {                                                               \
    public:                                                                                        \
        static constexpr Type kType{code};                                                         \
        explicit Class(core::Amf const& message) : BaseEvent(message, kType) {}                    \
    };
MORVIK_PLAIN_EVENT_CLASSES(MORVIK_DECLARE_PLAIN_EVENT_)
#undef MORVIK_DECLARE_PLAIN_EVENT_

// N("evt", Class)
#define MORVIK_PLAIN_EVENT_NAMES(N)                                                                \
    N("newLogin", NewLogin)                                                                        \
    N("raidDissolved", RaidDissolvedEvent)                                                         \
    N("partyDissolved", PartyDissolvedEvent)                                                       \
    N("persDragonInfo", PersDragonInfo)                                                            \
    N("dragon", PersDragonInfo)                                                                    \
    N("fightState", FightState)                                                                    \
    N("damage", Damage)                                                                            \
    N("cast", FightCast)                                                                           \
    N("fightInfo", FightInfo)                                                                      \
    N("fightFinish", FightFinish)                                                                  \
    N("attackWait", AttackWait)                                                                    \
    N("attackNow", AttackNow)                                                                      \
    N("mana", Mana)                                                                                \
    N("oppNew", OppNew)                                                                            \
    N("pairChange", PairChange)                                                                    \
    N("oppWait", OppWait)                                                                          \
    N("obsNew", ObsNew)                                                                            \
    N("trgNew", TrgNew)                                                                            \
    N("persListChange", PersListChange)                                                            \
    N("persListState", PersListState)                                                              \
    N("persList", PersList)                                                                        \
    N("persListRemove", PersListRemove)                                                            \
    N("resurrect", Resurrect)                                                                      \
    N("effAdd", EffAdd)                                                                            \
    N("effDrop", EffDrop)                                                                          \
    N("spellCost", SpellCost)                                                                      \
    N("newRound", NewRound)                                                                        \
    N("spellCountChange", SpellCountChange)                                                        \
    N("heal", Heal)                                                                                \
    N("viewChange", ViewChange)                                                                    \
    N("addAnim", AddAnim)                                                                          \
    N("dragonformChange", DragonformChange)                                                        \
    N("dragonformActionPoints", DragonformActionPoints)                                            \
    N("rage", Rage)                                                                                \
    N("changeStand", ChangeStand)                                                                  \
    N("bgInfo", BgInfo)                                                                            \
    N("bgFinish", BgFinish)                                                                        \
    N("bgPhaseStarted", BgPhaseStarted)                                                            \
    N("bgPhaseFinished", BgPhaseFinished)                                                          \
    N("bgAddAttr", BgAddAttr)                                                                      \
    N("bgAddScore", BgAddScore)                                                                    \
    N("bgMemberUpdated", BgMemberUpdated)                                                          \
    N("bgLeave", BgLeave)                                                                          \
    N("seaFightState", SeaFightState)                                                              \
    N("seaFightNewRound", SeaFightNewRound)                                                        \
    N("seaFightRepaired", SeaFightRepaired)                                                        \
    N("seaFightRecommendation", SeaFightRecommendation)

// N("cmd", Class)
#define MORVIK_PLAIN_REPLY_NAMES(N)                                                                \
    N("castSpell", CastSpellReply)                                                                 \
    N("auctionStart", AuctionCmdReply)                                                             \
    N("auctionBid", AuctionCmdReply)                                                               \
    N("auctionBuyout", AuctionCmdReply)                                                            \
    N("auctionCancel", AuctionCmdReply)                                                            \
    N("auctionGetItem", AuctionCmdReply)                                                           \
    N("auctionClean", AuctionCmdReply)                                                             \
    N("summonDragon", SummonDragonReply)
