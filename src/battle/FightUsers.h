// FightUsers: every fighter of the current battle by id, with the number of
// fighters and of dead fighters per team. Turns fighter records into
// fighters: a record naming an unknown id makes one, later records merge
// into it. The fight model owns one (FightModel::getUsers); the battle
// commands, the team lists and the spell bar read it. It raises Evt 63, 57
// and 58 on the fight model. GL thread.
#pragma once

#include "amf/Amf.h"
#include "app/bus/EventDispatcher.h"

#include <map>
#include <memory>
#include <set>

class BaseEvent;
class FightUserVO;

class FightUsers : public EventListener {
public:
    using Users = std::map<int, std::shared_ptr<FightUserVO>>;

    FightUsers();
    ~FightUsers() override;
    FightUsers(FightUsers const&) = delete;
    FightUsers& operator=(FightUsers const&) = delete;

    // Rebuilds the users from the battle's "persList"; the team counts of
    // teams 1 and 2 start again from 0. The fighters held before are let go
    // without an event.
    void init(core::Amf const& list);
    // Puts a fighter in (an older one of its id out first); Evt 63.
    std::shared_ptr<FightUserVO> addUser(std::shared_ptr<FightUserVO> const& user);
    // Merges a record into the fighter of its "id", made when unknown.
    std::shared_ptr<FightUserVO> setUser(std::shared_ptr<BaseEvent> const& record);
    std::shared_ptr<FightUserVO> getUser(int id) const;
    // Takes a fighter out; Evt 57.
    void removeUser(int id);
    // Empties the users; the counts stay until the next init.
    void clear();

    Users const& collection() const { return users_; }
    int getUserCntByTeam(int team) const;
    int getUserDeadCntByTeam(int team) const;
    std::map<int, std::set<int>> const& getUsersByOwnerId() const { return usersByOwner_; }

    // Whether another player fights on the player's side.
    bool checkTeamBattle() const;
    // Whether a spell on the whole opposing team has a target.
    bool checkOppTeamMass() const;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    // Lets every held fighter go: its opponent links broken, its mount's
    // included (two fighters that face each other would otherwise keep each
    // other alive) and this collection no longer listening.
    void releaseAll();

    Users users_;
    std::map<int, int> teamCounts_;
    std::map<int, int> deadCounts_;
    std::map<int, std::set<int>> usersByOwner_;
};
