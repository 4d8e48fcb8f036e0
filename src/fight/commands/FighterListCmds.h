// The server's changes to who fights: the whole fighter list, one changed
// or removed fighter, packed hp and mp rates of many, the player's switch to
// his dragon, a new observed fighter, a new opponent, a new target, a
// changed view and a changed stand. Built by ServEvt::createEvent; each acts
// in `start` and results there ("obsNew" and "oppNew" already change the
// fighter records when they arrive). GL thread.
#pragma once

#include "battle/commands/ServEvt.h"

#include <memory>
#include <string>

// Raised on the fight model.
inline constexpr Evt EvtFightPersListLoaded = static_cast<Evt>(50);   // {}
inline constexpr Evt EvtFightSwitchedToDragon = static_cast<Evt>(82); // {}
inline constexpr Evt EvtFightViewChanged = static_cast<Evt>(84);      // {"amf"}
inline constexpr Evt EvtFightPersList = static_cast<Evt>(85);         // {}
inline constexpr Evt EvtFightObserved = static_cast<Evt>(87);         // {"amf"}
inline constexpr Evt EvtFightUserUnbound = static_cast<Evt>(89);      // {}
// A stand of the near pair changed, or its new opponent is loading ({}).
inline constexpr Evt EvtFightNearPairLook = static_cast<Evt>(45);

// A fighter's hp rate (bits 0-6) and mp rate (bits 7-13) of one
// "persListState" value.
struct PackedRates {
    int hp = 0;
    int mp = 0;
};
PackedRates unpackRates(int value);

// The whole list again: the collection is rebuilt around the player's own
// fighter.
class PersListCmd : public ServEvt {
public:
    PersListCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// One fighter changed, or joined: it may make the battle a PvP or a team
// battle.
class PersListChangeCmd : public ServEvt {
public:
    using ServEvt::ServEvt;
    void start() override;
};

// The rates of the fighters whose real hp the client does not show.
class PersListStateCmd : public ServEvt {
public:
    using ServEvt::ServEvt;
    void start() override;
};

// A fighter left ("delete") or no longer takes part.
class PersUnboundCmd : public ServEvt {
public:
    PersUnboundCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// "persDragonInfo" and "dragon": the player now fights as his dragon. Urgent.
class PersDragonInfoCmd : public ServEvt {
public:
    PersDragonInfoCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

class ObsNewCmd : public ServEvt {
public:
    ObsNewCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// Stores the fighter's next opponent on arrival; the pair change applies it.
class OppNewCmd : public ServEvt {
public:
    OppNewCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override { result(); }
};

// Urgent.
class TrgNewCmd : public ServEvt {
public:
    TrgNewCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// Holds its duel while it plays.
class ViewChangeCmd : public ServEvt {
public:
    ViewChangeCmd(std::string name, std::shared_ptr<BaseEvent> event);
    virtual bool getNoDispathSrvEvent() const { return noDispathSrvEvent_; }
    virtual void setNoDispathSrvEvent(bool value) { noDispathSrvEvent_ = value; }
    void start() override;

private:
    bool noDispathSrvEvent_ = false;
};

class ChangeStandCmd : public ServEvt {
public:
    ChangeStandCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};
