// "pairChange": the server paired fighters anew. In the escape phase the
// fighters leaving the near pair (the player's duel) and the distant pair
// (the observed duel) run off the arena; in the enter phase the new ones are
// loaded into the freed places. The steps of a phase play together, outside
// the queues; the next phase starts when all have ended. It holds the duels
// that change until it results, or for 8.5 s at most. GL thread.
#pragma once

#include "battle/commands/ServEvt.h"

#include <memory>
#include <string>
#include <vector>

// Raised on the fight model.
inline constexpr Evt EvtFightPairChangedActive = static_cast<Evt>(52); // {}
inline constexpr Evt EvtFightOppWait = static_cast<Evt>(53);           // {}

class PairChangeCmd : public ServEvt, public EventListener {
public:
    using Steps = std::vector<std::shared_ptr<BaseCmd>>;
    static constexpr float kDuration = 8.5f;

    PairChangeCmd(std::string name, std::shared_ptr<BaseEvent> event);

    int getOppId() const { return oppId_; }
    int getObsOppId() const { return obsOppId_; }

    void start() override;
    void finish() override;
    void onEvent(Evt evt, EventDispatcher* from, EventData const& data) override;

    void escapePhase();
    void enterPhase();
    void checkCompletion();
    // The player is left without an opponent: he waits (mode 33, Evt 53).
    void nearPairOppWait();
    // Starts every step at once. Takes the list: a step that ends inside
    // may start the next phase, which gathers steps of its own.
    void addCommands(Steps steps);
    void changePairChangeProcessCnt(int n);
    void addNearPairChangeProcessCnt(int n);

private:
    void addStep(std::shared_ptr<BaseCmd> const& step, EventData completeData);
    void runSteps();

    int oppId_ = 0;
    int obsOppId_ = 0;
    bool enemyWasObserved_ = false;
    int pendingSteps_ = 0;
    bool escapeStarted_ = false;
    bool enterStarted_ = false;
    Steps steps_;
};
