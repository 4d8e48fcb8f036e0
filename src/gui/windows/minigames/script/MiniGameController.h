// MiniGameController: runs one mini-game inside the mini-game window. Given
// the loaded movie, the game's client data and its size, it reads the script
// of the movie's content class, registers its declarations in tables,
// builds the visual objects under the window's game node, resolves the texts
// the client data supplies and starts the hints of hidden-object games; then
// it advances the objects every frame, turns taps into the click actions of
// the object hit and can start the same game again. MiniGameControllerV1
// gives the declarations their meaning (the rules).
//
// Every table entry points into the arguments of a call of `calls`, a deque
// that never moves them; nothing is copied. Actions run at once and to the
// end; a chain of actions, handlers and state changes stops at
// kMiniGameMaxDepth levels, so a downloaded script that calls itself cannot
// exhaust the stack, and at the budget of its run (one start of the game,
// one tap or one frame, with all it chains), so one whose actions each run
// several others, or that runs many of them at its start, cannot take
// forever. The end conditions are counts kept as states reach their
// targets, so a state change costs the same however many states there are.
// GL thread.
#pragma once

#include "gui/windows/minigames/script/MiniGameFunc.h"
#include "gui/windows/minigames/script/MiniGameVisualObject.h"

#include "app/timer/CustomTimer.h"
#include "platform/engine/Geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class GUIFrame;
class GameTypeController;
class TSWFDefinition;

namespace engine {
class Node;
}

struct MiniGameState {
    MiniGameObject* config = nullptr;
    bool reached = false;
    // The state's marks, read once when it is registered: a script changes
    // only the "value" of a state object.
    bool winOnTarget = false;
    bool defeatOnTarget = false;
    bool attemps = false;
};

// How many registered states carry each mark and how many of those are on
// their target: the end conditions without walking the states.
struct MiniGameStateCounts {
    std::size_t winMarked = 0;
    std::size_t winReached = 0;
    std::size_t defeatMarked = 0;
    std::size_t defeatReached = 0;
    std::size_t attempsReached = 0;
};

// A text of the game: its client-data key and, once resolved, its text.
struct MiniGameText {
    std::string key;
    std::string text;
};

struct MiniGameGlobal {
    std::optional<MiniGameText> exitText;
    std::optional<MiniGameText> replayText;
    bool replayOnWin = false;
    bool replayOnDefeat = false;
    std::optional<MiniGameText> winText;
    std::optional<MiniGameText> defeatText;
    std::optional<int> gameOverDelay; // milliseconds

    void reset() { *this = MiniGameGlobal{}; }
};

class MiniGameController : public std::enable_shared_from_this<MiniGameController> {
public:
    using ObjectTable = std::map<std::string, MiniGameObject*>;
    using Objects = std::map<std::string, std::shared_ptr<MiniGameVisualObject>>;

    MiniGameController(GUIFrame* window, engine::Node* gameNode);
    virtual ~MiniGameController();
    MiniGameController(MiniGameController const&) = delete;
    MiniGameController& operator=(MiniGameController const&) = delete;

    void initiate(std::shared_ptr<TSWFDefinition> definition, std::string const& clientData,
                  engine::Size size);
    void replay();
    // Forgets the game: every object off the game node, every table empty.
    virtual void reset();
    // The per-frame step; the frame time is not used.
    void update(float dt);
    // A tap at a point of the game node.
    void selectObject(engine::Point point);
    // The object of the movie's symbol for that name, in a holder node on the
    // game node; null when the movie has no such symbol.
    std::shared_ptr<MiniGameVisualObject> createObject(std::string const& name);

    // What one run of the rules may do: one initiate (every declaration and
    // every action the script runs at its start), one tap, one frame (the
    // animations that complete in it, the game-over timer, the hints), or
    // one call from outside them, each with everything it chains:
    // kMinActions and kActionsPerToken more per token of the script. Every
    // step (an action, a state change, a return to an initial state) spends
    // one, every list it walks (actions run or registered, a state's
    // targets, operands) its length, every value it copies all the values
    // the copy makes, and every text it makes (a context name, a state's
    // text, a format's result) one per kTextBytesPerAction of it. A step or
    // copy that costs more than is left is refused, and the run stops
    // there: nothing after it is done, logged once a game.
    static constexpr std::size_t kMinActions = std::size_t{1} << 12;
    static constexpr std::size_t kActionsPerToken = 4;
    static constexpr std::size_t kTextBytesPerAction = 64;
    std::size_t getActionBudget() const { return actionBudget_; }

    std::string getLinkagePath() const;
    virtual std::string getVersionStr() const = 0;
    static std::string getClientDataValue(std::string const& clientData, std::string const& key);
    // Argument 0 when a string (else empty), argument 1's object (else null).
    static std::pair<std::string, MiniGameObject*> extractKeyAndValue(MiniGameFunc& call);
    static void addToObjectsMap(MiniGameFunc& call, ObjectTable& table);
    // The brick under the key, or null.
    static MiniGameBrick const* field(MiniGameObject const& object, std::string_view key);
    // doAction(contextName, element) for every string element, in order.
    void parseActions(std::string const& contextName, std::vector<MiniGameBrick> const& actions);

    virtual void setGlobal(MiniGameFunc const& call, std::string const& clientData) = 0;
    virtual void addState(MiniGameFunc& call);
    virtual void addRandomizer(MiniGameFunc const& call) = 0;
    virtual void addRandomCfg(MiniGameFunc& call);
    virtual void addAction(MiniGameFunc& call);
    virtual void addOnInitHandler(MiniGameFunc& call);
    virtual void setObject(MiniGameFunc& call) = 0;
    virtual void regClick(MiniGameFunc& call);
    virtual void updateRegClick(std::string const& name, MiniGameObject const* object);
    virtual void doActionFunc(MiniGameFunc const& call);
    virtual void doAction(std::string const& contextName, std::string const& actionName) = 0;
    virtual bool getWin() const = 0;
    virtual bool getDefeat() const = 0;
    virtual void setState(std::string const& name, MiniGameBrick const& value) = 0;
    virtual MiniGameBrick getState(std::string const& name) const = 0;
    virtual void addOnAnyStateChange(MiniGameFunc& call);
    virtual std::shared_ptr<MiniGameVisualObject> getVisualObject(std::string const& name) = 0;
    virtual void gotoInitialState(MiniGameVisualObject& object) = 0;

    GUIFrame* getWindow() const { return window_; }
    engine::Node* getGameNode() const { return gameNode_; }
    std::shared_ptr<TSWFDefinition> const& getDefinition() const { return definition_; }
    engine::Size getSize() const { return size_; }
    MiniGameGlobal const& getGlobals() const { return globals_; }
    MiniGameCalls const& getCalls() const { return calls_; }
    Objects const& getObjects() const { return objects_; }
    std::map<std::string, MiniGameState> const& getStates() const { return states_; }
    std::map<std::string, std::vector<MiniGameBrick>> const& getClickActions() const {
        return clickActions_;
    }
    int getWinAreaLink() const { return winAreaLink_; }
    std::shared_ptr<GameTypeController> const& getGameType() const { return gameType_; }
    CustomTimer const& getGameOverTimer() const { return gameOverTimer_; }

protected:
    // A run of the rules, for as long as it lasts: the outermost one fills
    // the budget, those opened inside it share what is left.
    class Run {
    public:
        explicit Run(MiniGameController& controller);
        ~Run();
        Run(Run const&) = delete;
        Run& operator=(Run const&) = delete;

    private:
        MiniGameController& controller_;
        bool outermost_;
    };

    // One step of a run, for as long as it lasts: it spends `cost` of the
    // run's budget (opening a run when none is open) and, when it is a level
    // of the chain, counts towards kMiniGameMaxDepth.
    class ChainStep {
    public:
        ChainStep(MiniGameController& controller, std::size_t cost, bool level);
        ~ChainStep();
        ChainStep(ChainStep const&) = delete;
        ChainStep& operator=(ChainStep const&) = delete;
        // Too deep or over the budget: the step does nothing.
        bool stopped() const { return stopped_; }

    private:
        Run run_;
        MiniGameController& controller_;
        bool level_;
        bool stopped_;
    };

    // The state on its target or not, the counts kept.
    void setReached(MiniGameState& state, bool reached);
    MiniGameStateCounts const& getStateCounts() const { return stateCounts_; }

    void dispatch(MiniGameFunc& call);
    // The object playing from its current clip, placed, in the table.
    void addVisualObject(std::shared_ptr<MiniGameVisualObject> const& object);

    MiniGameCalls calls_;
    engine::Size size_;
    std::string clientData_;
    CustomTimer gameOverTimer_;
    MiniGameMath math_;
    engine::Node* gameNode_;
    GUIFrame* window_;
    std::shared_ptr<TSWFDefinition> definition_;
    MiniGameGlobal globals_;
    std::map<std::string, MiniGameState> states_;
    MiniGameStateCounts stateCounts_;
    ObjectTable actions_;
    ObjectTable randomConfigs_;
    ObjectTable onInitHandlers_;
    ObjectTable stateChangeHandlers_;
    ObjectTable operands_;
    ObjectTable arithmetics_;
    std::map<std::string, std::vector<MiniGameBrick>> clickActions_;
    std::map<std::string, std::vector<MiniGameBrick>> randomizers_;
    Objects objects_;
    MiniGameObject* anyStateChangeHandler_ = nullptr;
    int winAreaLink_ = 0;
    std::shared_ptr<GameTypeController> gameType_;
    int chainDepth_ = 0;
    bool runOpen_ = false;
    bool runStopped_ = false;
    std::size_t actionBudget_ = kMinActions;
    std::size_t actionsLeft_ = 0;
    bool budgetLogged_ = false;
};

class MiniGameControllerV1 : public MiniGameController {
public:
    MiniGameControllerV1(GUIFrame* window, engine::Node* gameNode)
        : MiniGameController(window, gameNode) {}

    std::string getVersionStr() const override { return "version1.MiniGameUnit_v1"; }
    void reset() override;

    void setGlobal(MiniGameFunc const& call, std::string const& clientData) override;
    void setObject(MiniGameFunc& call) override;
    void addRandomizer(MiniGameFunc const& call) override;
    void doAction(std::string const& contextName, std::string const& actionName) override;
    bool getWin() const override;
    bool getDefeat() const override;
    void setState(std::string const& name, MiniGameBrick const& value) override;
    MiniGameBrick getState(std::string const& name) const override;
    // The state's value where it is kept, or null.
    MiniGameBrick const* findStateValue(std::string const& name) const;
    std::shared_ptr<MiniGameVisualObject> getVisualObject(std::string const& name) override;
    void gotoInitialState(MiniGameVisualObject& object) override;

    void performFunc(std::string const& func, MiniGameObject const& action,
                     std::string const& contextName, MiniGameVisualObject* target);
    MiniGameBrick callFunc(std::string const& func, MiniGameBrick const& first,
                           MiniGameBrick const& second, MiniGameVisualObject* target);
    void performSetter(std::string const& setter, MiniGameObject const& action,
                       std::string const& contextName, MiniGameVisualObject* target);
    void callSetter(std::string const& setter, MiniGameBrick const& value,
                    MiniGameVisualObject* target);
    void gotoAndStop(MiniGameVisualObject& object, MiniGameBrick const& target);
    void gotoAndStopAtLabel(MiniGameVisualObject& object, std::string const& label);
    void handleSetState(std::string const& name);
    void performIf(std::string const& contextName, MiniGameObject const& ifBlock,
                   MiniGameObject const& thenBlock, MiniGameObject const* elseBlock);
    std::string getRandom(std::string const& name) const;
    void performRandom(MiniGameObject const& configuration, std::string const& outcome);
    double getMathResult(std::string const& name);
    std::vector<double> parseOperands(std::vector<MiniGameBrick> const& operands);
    void onWin();
    void onDefeat();
    void onGameOver(bool win, std::string const& text);
    void doGameOver(bool win, std::string const& text);

    bool isGameOver() const { return gameOver_; }

private:
    // Runs an entry's "actions" (an object holding them) with the context.
    void runEntryActions(std::string const& contextName, MiniGameBrick const* entry);
    // Runs a list of actions where it is kept; a lone string as a list of one.
    void runActions(std::string const& contextName, MiniGameBrick const& actions);
    // Spends from the open run; false past its budget (the run then stops).
    bool spend(std::size_t cost);
    // Spends what a copy of the brick costs: every value it makes.
    bool spendCopy(MiniGameBrick const* brick);

    bool gameOver_ = false;
};
