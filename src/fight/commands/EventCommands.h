// The commands of the server's pushed fight, battleground and sea-battle
// events, as ServEvt::createEvent builds them. Stand-ins so far: each takes
// the queues and flags its event plays with and, when its turn comes, ends
// at once. The fight state, fight info and fighters-list commands load the
// battle model; the sea-battle state command asks for the sea battle's view
// first.
// GL thread.
#pragma once

#include "battle/commands/ServEvt.h"
#include "fight/commands/BgCommands.h"
#include "fight/commands/CastCmd.h"
#include "fight/commands/DamageCmd.h"

// The fight events: queue "fight", actual while a battle runs.
#define MORVIK_FIGHT_EVENT_CLASSES(C)                                                              \
    C(DragonformChangeCmd)                                                                         \
    C(DragonformActionPointsCmd)                                                                   \
    C(RageCmd)                                                                                     \
    C(ChangeStandCmd)                                                                              \
    C(ManaCmd)                                                                                     \
    C(OppNewCmd)                                                                                   \
    C(PairChangeCmd)                                                                               \
    C(ObsNewCmd)                                                                                   \
    C(TrgNewCmd)                                                                                   \
    C(ViewChangeCmd)                                                                               \
    C(PersListChangeCmd)                                                                           \
    C(PersListStateCmd)                                                                            \
    C(PersUnboundCmd)                                                                              \
    C(ResurrectCmd)                                                                                \
    C(EffAddCmd)                                                                                   \
    C(EffDropCmd)                                                                                  \
    C(SpellCostCmd)                                                                                \
    C(SpellCountChangeCmd)                                                                         \
    C(PersDragonInfoCmd)

// The sea-battle events: queue "seafight".
#define MORVIK_SEA_EVENT_CLASSES(C)                                                                \
    C(SeaFightNewRoundCmd)                                                                         \
    C(SeaFightRepairedCmd)                                                                         \
    C(SeaFightRecommendationCmd)

#define MORVIK_DECLARE_FIGHT_EVENT_(Class)                                                         \
    class Class : public ServEvt {                                                                 \
    public:                                                                                        \
        using ServEvt::ServEvt;                                                                    \
        void start() override { result(); }                                                        \
    };
MORVIK_FIGHT_EVENT_CLASSES(MORVIK_DECLARE_FIGHT_EVENT_)
#undef MORVIK_DECLARE_FIGHT_EVENT_

class SeaFightEventCmd : public BaseCmd {
public:
    SeaFightEventCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override { result(); }
};

#define MORVIK_DECLARE_SEA_EVENT_(Class)                                                           \
    class Class : public SeaFightEventCmd {                                                        \
    public:                                                                                        \
        using SeaFightEventCmd::SeaFightEventCmd;                                                  \
    };
MORVIK_SEA_EVENT_CLASSES(MORVIK_DECLARE_SEA_EVENT_)
#undef MORVIK_DECLARE_SEA_EVENT_

// Raised on Model: the location screen prepares the sea battle's view ({}).
inline constexpr Evt EvtSeaFightPrepareView = static_cast<Evt>(90);

class SeaFightStateCmd : public SeaFightEventCmd {
public:
    using SeaFightEventCmd::SeaFightEventCmd;
    void start() override;
};

// The battle's header changed ("fightInfo").
class FightInfoCmd : public ServEvt {
public:
    FightInfoCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// The battle's fighters restated: the collection is rebuilt from the
// record's "persList".
class PersListCmd : public ServEvt {
public:
    using ServEvt::ServEvt;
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

// "addAnim": a template's effect on one fighter, played in the queue of the
// fighter's duel.
class AddAnimCmd : public ServEvt {
public:
    AddAnimCmd(std::string name, std::shared_ptr<BaseEvent> event);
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
