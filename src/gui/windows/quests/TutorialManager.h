// TutorialManager: the process-wide state machine of the client tutorial.
// Widgets and windows ask it (through TutorialPort) whether their tutorial
// step may start and start it; it checks the tutorial's level range, its
// administrator flag, the player's record of shown tutorials and the state
// of named windows or of the battle, stores the progress on the server, runs
// the tutorial's module actions (windows opened and closed by module name,
// Evt 318 and 317, or Evt 298 with the action), opens the tutorial pad with
// the hero and the tips, and when the pad reports the tutorial done follows
// its chain: the next tutorial waits for its conditions and then for its
// delay, the battle HUD blocked meanwhile (Evt 379 {"blockUI"}).
// The main screen asks whether a tutorial runs (touches then dismiss
// nothing) and whether its pad is on screen (the back key then closes no
// window). Evt 297 (reset) clears it. GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "gui/core/GUIRoot.h"

#include <list>
#include <memory>
#include <string>

class GUITutorialPad;
class ModuleAction;
class Tutorial;
class TutorialTip;

class TutorialManager : public EventListener, public TutorialPort {
public:
    static TutorialManager& sharedInstance();
    // Drops the instance; the next sharedInstance() makes a fresh one.
    static void resetSharedInstance();

    TutorialManager();
    ~TutorialManager() override;

    // Starts the tutorial `name`; a forced start checks, stores and marks
    // nothing.
    void showTutorial(std::string const& name, bool force) override;
    bool isTutorialShowed(std::string const& name) override;
    // Whether the tutorial `name` may start now: never while one runs.
    bool checkModulesCondition(std::string const& name) override;
    // The current tutorial was completed: its closing actions and steps, then
    // the next one of its chain.
    void tutorialDone();
    void showNextTutorial();
    // The record is for administrators and the player is none.
    bool skipCurTutorial(Tutorial const* tutorial) const;
    void openTutorialPad();
    // Runs the actions of one pass, "initial" or "target".
    void doModulesActions(std::list<ModuleAction> const& actions, std::string const& pass);
    // The largest delay among the tutorial's actions, 0 for none.
    float getTimeout(std::string const& name) const;
    void clear();
    void clearNextTutorial();
    // Stops the current tutorial when it is the named window's step or in
    // that step's chain.
    void clearTutorialForModule(std::string const& module);
    // Whether a tutorial of the chain from `name` has the code `code`.
    bool isTutorialStepEqualOrInChain(std::string const& code, std::string const& name) const;

    bool tutorialInProgress() const { return !current_.empty(); }
    std::string const& getTutorialInProgress() const { return current_; }
    void setTutorialInProgress(std::string name) { current_ = std::move(name); }
    // The main screen's tutorial pad ("tutorialPad") exists and is open.
    bool tutorialOnScreen() const;
    // The tutorial waiting to follow the completed one; empty when none.
    std::string const& getNextTutorial() const { return next_; }
    float getTimeLeft() const { return timeout_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    static GUITutorialPad* pad_();
    static bool outOfRange_(Tutorial const& tutorial);
    void blockUI_(bool block);
    void markShown_(Tutorial const& tutorial);
    void stopWaiting_();

    std::string current_;
    std::string next_;
    float timeout_ = 0;
    bool conditionsMet_ = false;
};

// Tips in ascending "order"; false when either is null.
bool tipsSortFunc(TutorialTip const* a, TutorialTip const* b);
