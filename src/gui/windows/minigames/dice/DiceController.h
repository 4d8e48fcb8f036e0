// DiceController: the logic of the dice game's window. The server runs the
// game; the client shows it: the controller keeps its own copy of the game
// state ("diceInfo" merged field by field), loads the dice movie, plays the
// rolls ("diceRollInfo", Evt 390) one after another on the six dice (slots
// 1-3 the player's, 4-6 whoever else rolled) through two turn queues, keeps
// the score list ordered, decides whether the player may roll and closes the
// window when the game is over. GL thread.
#pragma once

#include "animation/swf/TSWFAnimations.h"
#include "app/bus/EventDispatcher.h"
#include "app/timer/CustomTimer.h"
#include "messages/records/DiceRecords.h"

#include <boost/optional.hpp>

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class DiceInfo;
class DiceController;
class GUIDiceScoreFrame;
class GUIDiceWnd;

namespace engine {
class Node;
} // namespace engine

// Score lines in display order; each points at its player in the game state.
using DiceScoreList = std::list<std::pair<std::shared_ptr<GUIDiceScoreFrame>, DicePlayer*>>;

// One side's queue of turns. A turn plays for 2.5 s of server time; the
// finish marker (no values, no player) takes its turn too, so the rolls
// queued before it play out first.
class DiceTurnsController : public std::enable_shared_from_this<DiceTurnsController> {
public:
    using Turn = std::pair<std::list<int>, DicePlayer*>;

    DiceTurnsController(DiceController* controller, bool own);

    void addRolls(std::list<int> values, DicePlayer* player);
    void addFinish();
    void update();
    void playFront();
    void onTurnComplete();
    void clear();

    bool empty() const { return turns_.empty(); }
    bool isPlaying() const { return timer_.isActive(); }
    std::deque<Turn> const& getTurns() const { return turns_; }

private:
    DiceController* controller_;
    bool own_;
    CustomTimer timer_;
    std::deque<Turn> turns_;
};

class DiceController : public EventListener, public std::enable_shared_from_this<DiceController> {
public:
    // The game state the controller keeps. Its players' records stay where
    // they are while the game lasts: the score list and the turns point at
    // them.
    struct State {
        int id = 0;
        int tplId = 0;
        boost::optional<double> started;
        boost::optional<double> finished;
        boost::optional<int> fund;
        boost::optional<AmfLongMap<DicePlayer>> players;
    };

    explicit DiceController(GUIDiceWnd* window);
    ~DiceController() override;

    void init();
    void onLoadSwf();
    void updateInfo(std::shared_ptr<DiceInfo> const& info);
    void onEvent(Evt evt, EventDispatcher* dispatcher, EventData const& data) override;
    void update();
    void createVisualObject(std::string const& name);
    // Each pair is (slot, face value).
    void playRolls(std::list<std::pair<int, int>> const& rolls, bool own);
    void setCanRoll(bool flag);
    DicePlayer* getPlayerByNick(std::string const& nick);
    void tryToAddPlayer(DicePlayer* player);
    void updatePlayer(DicePlayer const& player);
    void updateVisualScore(DicePlayer* player);
    void initVisualEffect(DicePlayer* player);
    void updateFinished();
    void stopGame();
    void clearInfo();
    void clear();

    State const& getState() const { return state_; }
    std::map<std::string, std::shared_ptr<TSWFPlayer>> const& getVisualObjects() const {
        return objects_;
    }
    std::shared_ptr<engine::Node> const& getContainer() const { return container_; }
    DiceScoreList const& getScoreList() const { return scores_; }
    DiceTurnsController const& getOwnTurns() const { return *ownTurns_; }
    DiceTurnsController const& getOthersTurns() const { return *othersTurns_; }
    CustomTimer const& getEndTimer() const { return endTimer_; }
    int getScoreLimit() const { return scoreLimit_; }

    static bool comparePlayers(DiceScoreList::value_type const& a,
                               DiceScoreList::value_type const& b);

private:
    bool isFinished() const { return state_.finished && *state_.finished != 0; }
    void onRoll(EventData const& data);

    GUIDiceWnd* window_;
    TSWFLoader loader_;
    std::shared_ptr<TSWFDefinition> definition_;
    State state_;
    std::map<std::string, std::shared_ptr<TSWFPlayer>> objects_;
    std::shared_ptr<engine::Node> container_;
    std::shared_ptr<DiceTurnsController> ownTurns_;
    std::shared_ptr<DiceTurnsController> othersTurns_;
    DiceScoreList scores_;
    // The state's players under their nick, in the order of their ids (a
    // nick may come twice), and the nicks the score list shows.
    std::unordered_map<std::string, std::vector<DicePlayer*>> playersByNick_;
    std::unordered_set<std::string> scoredNicks_;
    CustomTimer endTimer_;
    int scoreLimit_ = 0;
    // While a new state is applied the graphics step waits for its end, so
    // that it sees the state's "started" and "finished".
    bool applying_ = false;
    bool stepPending_ = false;
    bool handedOver_ = false;
};
