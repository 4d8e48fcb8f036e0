// SeaFightModel: the client's one record of the sea battle the player's ship
// is fighting, for the process. It mirrors what the server pushes (the
// battle's state, each round's shots) and what the player's accepted
// requests change, and from the player's crew role (captain, gunner,
// defender, engineer: a battleground role) it decides which controls the
// scene offers, through SeaFightMediator. The location screen, the bag, the
// HUD and the ammunition panel read it; the world's and the session's resets
// clear it between battles. It listens on Model for the scene's touches
// (Evt 265 to 268) and for its wheel (270). GL thread.
#pragma once

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "app/bus/EventDispatcher.h"
#include "battle/sea/SeaFightRecords.h"

#include <list>
#include <memory>

class SeaFightAmmoItem;

// Scalar fields: type, name, wire key ("engeneerRoleId" as the server spells it).
#define MORVIK_SEA_FIGHT_SCALARS(P)                                                                \
    P(int, Id, "id", 0)                                                                            \
    P(int, TplId, "tplId", 0)                                                                      \
    P(int, Started, "started", 0)                                                                  \
    P(int, Finished, "finished", 0)                                                                \
    P(bool, LastRound, "lastRound", false)                                                         \
    P(int, Round, "round", 0)                                                                      \
    P(double, NewRoundTime, "newRoundTime", 0.0)                                                   \
    P(int, Team, "team", 0)                                                                        \
    P(int, PhaseId, "phaseId", 0)                                                                  \
    P(int, TurnWay, "turnWay", 0)                                                                  \
    P(int, RoleIndex, "roleIndex", 0)                                                              \
    P(int, CaptainRoleId, "captainRoleId", 0)                                                      \
    P(int, GunnerRoleId, "gunnerRoleId", 0)                                                        \
    P(int, DefenderRoleId, "defenderRoleId", 0)                                                    \
    P(int, EngeneerRoleId, "engeneerRoleId", 0)                                                    \
    P(int, ShipMaxHp, "shipMaxHp", 0)

class SeaFightModel : public EventDispatcher, public EventListener {
public:
    using Holes = AmfLongMap<AmfLongMap<int>>;
    using Parts = std::list<int>;

    // Made on first use; resetSharedInstance drops it.
    static std::shared_ptr<SeaFightModel> const& shared();
    static void resetSharedInstance();

    // Listens on Model for Evt 265, 266, 267, 268 and 270.
    SeaFightModel();
    ~SeaFightModel() override;

#define MORVIK_SEA_FIGHT_SCALAR_(T, Name, key, initial)                                            \
    virtual T get##Name() const { return Name##_; }                                                \
    virtual void set##Name(T value) { Name##_ = value; }
    MORVIK_SEA_FIGHT_SCALARS(MORVIK_SEA_FIGHT_SCALAR_)
#undef MORVIK_SEA_FIGHT_SCALAR_

    // What the captain recommended to this player this round; -1 none.
    virtual int getRecommendedAmmoId() const { return recommendedAmmoId_; }
    virtual void setRecommendedAmmoId(int id) { recommendedAmmoId_ = id; }
    virtual int getRecommendedPartId() const { return recommendedPartId_; }
    virtual void setRecommendedPartId(int id) { recommendedPartId_ = id; }
    // Key -> (ammunition id -> count left); the player's entry is under the battle's id.
    virtual Holes const& getAmmo() const { return ammo_; }
    virtual void setAmmo(Holes const& ammo) { ammo_ = ammo; }
    // Team -> (hole 1-30 -> 0 repaired, 1 small, 2 medium, 3 large, 4 none).
    virtual Holes const& getHoles() const { return holes_; }
    virtual void setHoles(Holes const& holes) { holes_ = holes; }
    // The holes this round's shots made, by the team whose ship has them.
    virtual Holes const& getNewHoles() const { return newHoles_; }
    virtual void setNewHoles(Holes const& holes) { newHoles_ = holes; }
    virtual AmfLongMap<int> const& getShipHp() const { return shipHp_; }
    virtual void setShipHp(AmfLongMap<int> const& hp) { shipHp_ = hp; }
    // Targets fired at and own parts shielded this round.
    virtual Parts const& getFireParts() const { return fireParts_; }
    virtual void setFireParts(Parts const& parts) { fireParts_ = parts; }
    virtual Parts const& getShieldParts() const { return shieldParts_; }
    virtual void setShieldParts(Parts const& parts) { shieldParts_ = parts; }
    virtual AmfLongMap<Recommendation> const& getRecommendations() const { return recommendations_; }
    virtual void setRecommendations(AmfLongMap<Recommendation> const& r) { recommendations_ = r; }
    // The crew by player id, and those the captain may still order this round.
    virtual AmfLongMap<Teammate> const& getTeammates() const { return teammates_; }
    virtual void setTeammates(AmfLongMap<Teammate> const& crew) { teammates_ = crew; }
    virtual AmfLongMap<Teammate> const& getRoundTeammates() const { return roundTeammates_; }
    virtual void setRoundTeammates(AmfLongMap<Teammate> const& crew) { roundTeammates_ = crew; }
    virtual AmfLongMap<SeaFightShip> const& getShips() const { return ships_; }
    virtual void setShips(AmfLongMap<SeaFightShip> const& ships) { ships_ = ships; }
    virtual bool getViewPrepared() const { return viewPrepared_; }
    virtual void setViewPrepared(bool prepared) { viewPrepared_ = prepared; }
    virtual bool getAmmoInitialized() const { return ammoInitialized_; }
    virtual void setAmmoInitialized(bool done) { ammoInitialized_ = done; }
    // Item template id -> items of it used in this battle.
    virtual AmfLongMap<int> const& getUsedAmmoItemCnt() const { return usedAmmoItemCnt_; }
    virtual void setUsedAmmoItemCnt(AmfLongMap<int> const& used) { usedAmmoItemCnt_ = used; }
    // The ammunition of the player's accepted shot this round; 0 none.
    virtual int getGunnerAmmo() const { return gunnerAmmo_; }
    virtual void setGunnerAmmo(int id) { gunnerAmmo_ = id; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // Empties the battle's state; the round's new holes, the parts fired at
    // and shielded, the orders, the crew and the ships stay. Raises nothing.
    void clear();
    // Merges a state object: each key present replaces its field or
    // collection; "fireParts" and "shieldParts" are appended to.
    void deserialize(core::Amf const& state);
    // The scene is built: shows the holes and the role's controls, then Evt 269.
    void viewPrepare();
    void updateRoleControls();
    void updateViewShips();

    // Field 0 of the player's role in his battleground; 0 for none.
    int getMyBgRoleId() const;
    bool imCaptain() const;
    bool imGunner() const;
    bool imDefender() const;
    bool imEngeneer() const;
    int getOppTeam() const { return 3 - Team_; }

    // Field 3 "trueAmmo" of the battle's template; false without one.
    bool getTrueAmmo() const;
    void initUsedAmmoItemCnt();
    void updateRecommendationTarget();
    void removeTeammateById(int id);
    std::list<Teammate> getTeammatesByRole(int role) const;

    // A round: state merged, the player's round reset, the shots of both
    // ships and the round's end queued in "seafight".
    void newRound(core::Amf const& round);
    void parseFires(AmfLongMap<core::Amf> const& shots, int team, AmfLongMap<int>& holes);
    // The old holes grow a step; the round's new holes join them.
    void updateNewHoles();
    static void incHoles(AmfLongMap<int>& holes);
    void setNewHoles(AmfLongMap<int> const& holes, int team);
    void repairHole(int team, int hole);
    // Evt 95 (at once) unless silent; never clamped at 0.
    void updateShipHp(int team, int damage, bool silent);
    void updateShipsHp(AmfLongMap<int> damages);
    int getShipHpByTeam(int team) const;
    int getMyShipHp() const { return getShipHpByTeam(Team_); }
    int getOppShipHp() const { return getShipHpByTeam(getOppTeam()); }
    // The round's number over the scene.
    void traceRound();
    void addFirePart(int part) { fireParts_.push_back(part); }
    void addShieldPart(int part) { shieldParts_.push_back(part); }

    bool isFreeAmmo(int ammoId) const;
    bool isAmmoInSeaFightArticle(int ammoId) const;
    // The battle's ammunition by "order", then "id".
    std::list<SeaFightAmmoItem> getAvailableAmmo(bool excludeFree) const;
    void updateAmmoUsedItemCnt();
    // 0 when none of that template was used.
    int getAmmoItemUsedCnt(int tplId) const;
    // A captain's order pushed to this player.
    void setRecommedationTraget(core::Amf const& event);

private:
    // Evt 347 {"ammoId"}: the ammunition pad marks the recommended one.
    static void scheduleRecommendedAmmo_(int ammoId);

#define MORVIK_SEA_FIGHT_FIELD_(T, Name, key, initial) T Name##_ = initial;
    MORVIK_SEA_FIGHT_SCALARS(MORVIK_SEA_FIGHT_FIELD_)
#undef MORVIK_SEA_FIGHT_FIELD_
    int recommendedAmmoId_ = -1;
    int recommendedPartId_ = -1;
    Holes ammo_, holes_, newHoles_;
    AmfLongMap<int> shipHp_;
    Parts fireParts_, shieldParts_;
    AmfLongMap<Recommendation> recommendations_;
    AmfLongMap<Teammate> teammates_, roundTeammates_;
    AmfLongMap<SeaFightShip> ships_;
    bool viewPrepared_ = false;
    bool ammoInitialized_ = false;
    AmfLongMap<int> usedAmmoItemCnt_;
    int gunnerAmmo_ = 0;
};

bool ammoSortFunc(SeaFightAmmoItem const& a, SeaFightAmmoItem const& b);
