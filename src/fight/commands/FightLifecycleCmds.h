// The battle's lifecycle from the server: its whole state at entry, its
// header, whose turn it is (with the time the mode waited), a new round, its
// end and its result. Built by ServEvt::createEvent. GL thread.
#pragma once

#include "battle/commands/ServEvt.h"
#include "messages/BaseEvent.h"

#include <memory>
#include <string>

// The battle's header changed ("fightInfo").
class FightInfoCmd : public ServEvt {
public:
    FightInfoCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// The whole state of a battle at entry or re-entry: played in every queue,
// and even when no battle runs yet (it is what starts one).
class FightStateCmd : public ServEvt {
public:
    FightStateCmd(std::string name, std::shared_ptr<BaseEvent> event);
    bool isActual() override { return true; }
    void start() override;
};

// A finished battle's result, kept for the results window: actual after the
// battle too, since it may arrive once the fight has ended.
class FightResultsCmd : public ServEvt {
public:
    FightResultsCmd(std::string name, std::shared_ptr<BaseEvent> event);
    bool isActual() override { return true; }
    void start() override;
};

// A new round: urgent, the round's deadline and cooldowns change at once.
class NewRoundCmd : public ServEvt {
public:
    NewRoundCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// The end of a battle: made while it runs, it also holds both pairs and
// puts the battle in its finishing phase at once.
class FightFinishCmd : public ServEvt {
public:
    FightFinishCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// "attackWait" and "attackNow", with every event of their server message.
// The player's own "attackWait" is urgent, his "attackNow" plays in his duel;
// another fighter's stays in "fight" and changes nothing. The time a mode
// waited before it played is taken off the round's remaining time.
class FightModeCmd : public ServEvt {
public:
    // Microseconds of the process's processor time; settable for tests.
    using Clock = long long (*)();
    static void setClock(Clock clock);
    static long long processorMicros();

    FightModeCmd(std::string name, std::shared_ptr<BaseEvent> event, BaseEvent::EventsPtr package);
    BaseEvent::EventsPtr const& getPackage() const { return package_; }
    // True without an event or when the event is about another fighter.
    bool isTrashEvent() const;
    // A "pairChange" with a new opponent follows the own "attackNow" in its
    // message: the pair mode stays quiet until it has played.
    bool getOppWaitFollows() const { return oppWaitFollows_; }
    void start() override;

private:
    BaseEvent::EventsPtr package_;
    long long createdClock_ = 0;
    bool oppWaitFollows_ = false;
    bool isAttackNow_ = false;
};

// Raised on the fight model.
inline constexpr Evt EvtFightFinishing = static_cast<Evt>(59);
inline constexpr Evt EvtFightStateLoading = static_cast<Evt>(68);
inline constexpr Evt EvtFightStateLoaded = static_cast<Evt>(73);
inline constexpr Evt EvtFightInfoChanged = static_cast<Evt>(74);
inline constexpr Evt EvtFightFinishedPose = static_cast<Evt>(35);
inline constexpr Evt EvtFightFinishShown = static_cast<Evt>(75);
inline constexpr Evt EvtFightResultsStored = static_cast<Evt>(76);
// Raised on Model when the battle leaves without the results window ({}).
inline constexpr Evt EvtFightAutoExit = static_cast<Evt>(365);
