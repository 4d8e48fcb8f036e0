/*
 * Keeps a local copy of the dice game and turns the server's messages into timed play on screen.
 * updateInfo merges a state message into that copy and triggers the loading of the movie, from
 * which onLoadSwf builds the table and opens the window. Rolls reach onRoll, which updates the
 * player's record at once but queues the animation, and the score line follows when the turn ends.
 * The time tick drives the loader, both queues, the animations and the countdown. The score list,
 * the nick index and the queued turns hold raw pointers into the copy's players, so they must be
 * emptied whenever that copy is replaced.
 */
#include "gui/windows/minigames/dice/DiceController.h"

#include "gui/windows/minigames/GUIDiceWnd.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/ShipDiceEvents.h"
#include "platform/engine/Node.h"
#include "platform/swf/instance/SpriteInstance.h"
#include "templates/TutorialTemplates.h"
#include "user/UserVO.h"
#include "world/AmfLoader.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

// A roll of the dice game ({"nick", "score", "looser", "roll"}), raised by
// the player state for every "diceRollInfo".
constexpr Evt kEvtDiceRoll = static_cast<Evt>(390);
constexpr char kDiceMovie[] = "modules/graphics/dice_graphics.swf";
constexpr double kTurnSeconds = 2.5;
// A side has three dice.
constexpr std::size_t kSideDice = 3;

std::string const& ownNick() {
    return World::sharedInstance().user().getNick();
}

DiceTpl const* diceTemplate(int id) {
    return World::sharedInstance().getDiceTplById(id);
}

} // namespace

// ---- DiceTurnsController ----

DiceTurnsController::DiceTurnsController(DiceController* controller, bool own)
    : controller_(controller), own_(own) {}

// The player must not be null here, because a null player is what marks a turn as the finish
// marker; an empty list of values is fine.
void DiceTurnsController::addRolls(std::list<int> values, DicePlayer* player) {
    turns_.emplace_back(std::move(values), player);
}

void DiceTurnsController::addFinish() {
    turns_.emplace_back(std::list<int>(), nullptr);
}

// A new turn starts only while the timer is idle, so turns of one side never overlap, whereas the
// two sides run independently of each other.
void DiceTurnsController::update() {
    if (!turns_.empty() && !timer_.isActive()) playFront();
    timer_.update();
}

// Starts the front turn but leaves it in the queue until onTurnComplete removes it. The queue
// therefore counts as non-empty while its last turn still plays, and updateFinished relies on
// that.
void DiceTurnsController::playFront() {
    if (turns_.empty()) return;
    Turn const& turn = turns_.front();
    if (turn.second) {
        // Each value goes to a randomly chosen die of the side, and no die is used twice. With own
        // values 5 and 2, picking index 1 of {1, 2, 3} gives die 2 the 5; picking index 0 of the
        // remaining {1, 3} gives die 1 the 2, and die 3 gets no value.
        std::vector<int> free = own_ ? std::vector<int>{1, 2, 3} : std::vector<int>{4, 5, 6};
        std::list<std::pair<int, int>> pairs;
        for (int value : turn.first) {
            // A side has three dice: values past the third have no die.
            if (free.empty()) break;
            int const pick = Utils::getRandom(0, static_cast<int>(free.size()) - 1);
            pairs.emplace_back(free[static_cast<std::size_t>(pick)], value);
            free.erase(free.begin() + pick);
        }
        controller_->playRolls(pairs, own_);
        controller_->initVisualEffect(turn.second);
    }
    timer_.init(Morvik::ServerTime::now() + kTurnSeconds);
    // A strong pointer here would make the queue own itself through its own timer and never be
    // freed. The lock inside the callback keeps the queue alive until onTurnComplete returns.
    std::weak_ptr<DiceTurnsController> weak = weak_from_this();
    timer_.setOnCompleteTimerFunction([weak] {
        if (auto self = weak.lock()) self->onTurnComplete();
    });
    if (own_) controller_->setCanRoll(false);
}

// The order matters: the score step needs the front turn's player, and the turn must be gone
// before updateFinished asks whether both queues are empty.
void DiceTurnsController::onTurnComplete() {
    if (own_) controller_->setCanRoll(true);
    if (turns_.empty()) return;
    DicePlayer* const player = turns_.front().second;
    if (player) controller_->updateVisualScore(player);
    // The score step may have emptied the queue (a closing window).
    if (!turns_.empty()) turns_.pop_front();
    controller_->updateFinished();
}

// Stopping the timer along with the queue keeps the dropped turn's remaining time from delaying
// the next one.
void DiceTurnsController::clear() {
    turns_.clear();
    timer_.stop();
}

// ---- DiceController ----

DiceController::DiceController(GUIDiceWnd* window)
    : window_(window), container_(engine::Node::create()),
      ownTurns_(std::make_shared<DiceTurnsController>(this, true)),
      othersTurns_(std::make_shared<DiceTurnsController>(this, false)) {
    if (window_) window_->addChild(container_, 0);
}

// Both dispatchers were given this object's plain address, so the registrations must not outlive
// it.
DiceController::~DiceController() {
    Updater::sharedInstance()->removeEventListener(EvtTimeTick, this);
    Model::sharedInstance()->removeEventListener(kEvtDiceRoll, this);
}

// Runs when updateInfo meets a template id other than the current one. A template that isn't found
// leaves the title and the score limit as they were, but the movie is loaded all the same.
void DiceController::init() {
    if (DiceTpl const* tpl = diceTemplate(state_.tplId)) {
        if (window_) window_->setSuperTitle(tpl->get<"title">());
        scoreLimit_ = tpl->get<"maxRoundScore">();
    }
    // A movie already at hand may be handed over by the start itself;
    // otherwise, with nothing pending, the step runs here.
    loader_.setOnLoadCompleteFunc([this] {
        handedOver_ = true;
        onLoadSwf();
    });
    // Must be reset before startLoad, which may run the callback before it returns; reset
    // afterwards, the flag would be lost and onLoadSwf would run a second time.
    handedOver_ = false;
    bool const pending = loader_.startLoad(Detail::getSwfFilePathFromConfig(kDiceMovie));
    if (!pending && !handedOver_) onLoadSwf();
    Model::sharedInstance()->addEventListener(kEvtDiceRoll, this);
}

// Builds the table and decides whether the game is shown at all. It may be called repeatedly:
// while a state is being applied it only notes that it is due, and updateInfo calls it again at
// the end.
void DiceController::onLoadSwf() {
    if (applying_) {
        stepPending_ = true;
        return;
    }
    // Without a loaded movie there is no table to build; an open window
    // keeps its table, dice and turns.
    auto const& definition = loader_.getDefinition();
    if (!definition || !definition->IsPrepared()) return;
    if (window_ && window_->isOpen()) return;
    definition_ = definition;
    auto table = TSWFPlayer::swfPlayer(definition_, "object.bg");
    if (!table) return;
    table->Play("", true, false);
    engine::Size const size = table->GetAnimation()->GetSize();
    if (!window_) return;

    int const w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    // The left border is counted twice, once for each side. A 600 by 400 table with borders of 20
    // left, 50 top and 30 bottom makes a window of 640 by 480.
    window_->setWidthAndHeight(w + 2 * window_->getClientLeft(),
                               h + window_->getClientTop() + window_->getClientBottom());
    window_->updateGui();
    // Nodes of an earlier table may still hang in the container; they have to leave before their
    // entries in objects_ are overwritten.
    for (auto const& [name, object] : objects_) container_->removeChild(object);
    objects_["bg"] = table;
    // The window's y runs upwards, so the client area's top edge lies at table height plus bottom
    // border: 400 + 30 = 430 in a window 480 high with a top border of 50.
    container_->setPosition({static_cast<float>(window_->getClientLeft()),
                             static_cast<float>(h + window_->getClientBottom())});
    container_->addChild(table, 0);
    for (int slot = 1; slot <= 6; ++slot) createVisualObject(Morvik::format("d%d", slot));
    setCanRoll(true);
    // A "finished" of 0 counts as still running. A game that has no start or is over is closed
    // instead of opened, and its state and movie are dropped.
    if (state_.started && !isFinished()) {
        window_->open();
    } else {
        stopGame();
        clear();
    }
}

// Optional fields missing from the message leave the stored ones untouched. The tick listener is
// removed first and added again near the end, only if the game has a start time.
void DiceController::updateInfo(std::shared_ptr<DiceInfo> const& info) {
    if (!info) return;
    Updater::sharedInstance()->removeEventListener(EvtTimeTick, this);
    applying_ = true;
    stepPending_ = false;

    if (auto const& finished = info->get<"finished">()) {
        state_.finished = *finished;
        // The marker lets the rolls already queued play out. It is also needed when nothing is
        // queued, since the closing check in updateFinished runs only at the end of a turn.
        if (*finished != 0) ownTurns_->addFinish();
    }
    if (state_.tplId == info->get<"tplId">()) {
        onLoadSwf();
    } else {
        state_.id = info->get<"id">();
        state_.tplId = info->get<"tplId">();
        init();
    }
    if (auto const& started = info->get<"started">()) {
        state_.started = *started;
        DiceTpl const* tpl = diceTemplate(state_.tplId);
        // A running countdown is left alone when "started" is sent again. The timer takes a moment
        // in server time, not a span: a start at 1000 with a duration of 300 ends at 1300, so a
        // client that joins at 1100 has 200 seconds left.
        if (tpl && !endTimer_.isActive()) {
            endTimer_.init(*started + tpl->get<"duration">());
            endTimer_.setOnTimerFunction([this](int seconds) {
                if (window_) window_->updateTimeUntilEnd(seconds);
            });
            endTimer_.setOnCompleteTimerFunction([this] { stopGame(); });
        }
    }
    if (auto const& fund = info->get<"fund">()) {
        state_.fund = *fund;
        if (window_) window_->setFund(*fund);
    }
    if (auto const& players = info->get<"players">()) {
        if (state_.players && !state_.players->empty()) {
            // The standing records are updated in place, because assigning the new map would leave
            // the pointers in the score list, the nick index and the queues dangling. Nicks
            // unknown from the first list are ignored.
            for (auto const& [id, player] : *players) updatePlayer(player);
        } else {
            // The copy comes first and the index after it, so that the pointers aim at the stored
            // records and not at those of the message.
            state_.players = *players;
            playersByNick_.clear();
            for (auto& [id, player] : *state_.players)
                playersByNick_[player.getNick()].push_back(&player);
            for (auto& [id, player] : *state_.players) tryToAddPlayer(&player);
        }
    }

    // A state without "started" (a fund or a finish of the running game)
    // keeps a started game ticking.
    if (state_.started && *state_.started > 0)
        Updater::sharedInstance()->addEventListener(EvtTimeTick, this);
    applying_ = false;
    // The postponed step comes after the players are stored, as setCanRoll looks at them, and
    // after the tick listener is added, as the step may end in clear, which has to remove that
    // listener again.
    if (stepPending_) {
        stepPending_ = false;
        onLoadSwf();
    }
}

void DiceController::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt == EvtTimeTick)
        update();
    else if (evt == kEvtDiceRoll)
        onRoll(data);
}

// A roll by an unknown nick is dropped; a missing score reads as 0 and a missing "looser" as
// false. The record changes at once, so setCanRoll already judges by the new values when the turn
// ends.
void DiceController::onRoll(EventData const& data) {
    DicePlayer* player = getPlayerByNick(getEventData<std::string>(data, "nick", ""));
    if (!player) return;
    player->setScore(getEventData<int>(data, "score", 0));
    player->setLooser(getEventData<bool>(data, "looser", false));
    // A roll without "roll" still takes its turn (the score follows it) but
    // moves no die.
    std::list<int> values;
    if (auto const* roll = findEventData<AmfLongMap<int>>(data, "roll"))
        for (auto const& [index, value] : *roll) values.push_back(value);
    if (player->getNick() == ownNick())
        ownTurns_->addRolls(std::move(values), player);
    else
        othersTurns_->addRolls(std::move(values), player);
}

void DiceController::update() {
    // The callbacks below may close the game and drop this controller's
    // last owner: keep it alive to the end of the step.
    auto const keep = weak_from_this().lock();
    loader_.update();
    // Rolls that arrive before the table is built stay queued, since without objects no turn is
    // started and no turn time runs.
    if (!objects_.empty()) {
        ownTurns_->update();
        othersTurns_->update();
    }
    // A copy: a step may clear the objects.
    auto const objects = objects_;
    for (auto const& [name, object] : objects) object->update(1);
    endTimer_.update();
}

// Replaces an object of the same name. If the movie lacks the symbol, nothing is stored and
// playRolls passes over that die.
void DiceController::createVisualObject(std::string const& name) {
    if (!definition_) return;
    std::string const key = Morvik::format("object.%s", name);
    auto player = TSWFPlayer::swfPlayer(definition_, key);
    if (!player) return;
    auto const found = objects_.find(name);
    if (found != objects_.end()) container_->removeChild(found->second);
    objects_[name] = player;
    // The container sits at the client area's top left corner; the movie's
    // y runs downwards from there.
    engine::Point const origin = player->GetAnimation()->GetAbsoluteOrigin();
    // The sign of y is flipped for the node tree: an origin of (120, 80) in the movie becomes the
    // position (120, -80).
    player->setPosition({origin.x, -origin.y});
    container_->addChild(player, static_cast<float>(player->GetAnimation()->GetDepth()));
}

// All three dice of the side are stopped first, so a die without a value in this roll stands still
// instead of continuing an earlier animation.
void DiceController::playRolls(std::list<std::pair<int, int>> const& rolls, bool own) {
    int const first = own ? 1 : 4;
    for (int slot = first; slot < first + static_cast<int>(kSideDice); ++slot) {
        auto const found = objects_.find(Morvik::format("d%d", slot));
        if (found != objects_.end()) found->second->Stop();
    }
    for (auto const& [slot, value] : rolls) {
        auto const found = objects_.find(Morvik::format("d%d", slot));
        if (found == objects_.end()) continue;
        TSWFPlayer& die = *found->second;
        auto const& animation = die.GetAnimation();
        animation->SetCharacter(Morvik::format("object.d%d", slot));
        // The face is chosen by a frame label, "v5" for a 5; if the movie has no such label, the
        // die stays stopped.
        if (!animation->JumpToObjectLabel(Morvik::format("v%d", value))) continue;
        animation->SetSubObject("obj", true);
        animation->SetPlayState();
        die.SetPlayState();
        // The animation plays once and holds its last frame, which keeps the rolled face in view.
        die.SetLoop(false);
        if (swf::DisplayObject* object = animation->GetObject())
            if (swf::SpriteInstance* clip = object->asSprite()) clip->setStayOnLastFrame(true);
    }
}

// A false flag always hides the roll button, while a true one is only a request: it is refused if
// the player's own record has won, lost or reached the score limit. With a limit of 21, a score of
// 21 already refuses; a limit of 0 means there is none.
void DiceController::setCanRoll(bool flag) {
    bool allowed = flag;
    if (allowed && state_.players) {
        std::string const& nick = ownNick();
        for (auto const& [id, player] : *state_.players) {
            if (player.getNick() != nick) continue;
            if (player.getWinner() || player.getLooser() ||
                (scoreLimit_ != 0 && player.getScore() >= scoreLimit_))
                allowed = false;
            break;
        }
    }
    if (window_) window_->setRollButtonFrameVisible(allowed);
}

// Of several records with the same nick, the first is returned. The list under a nick is never
// empty, because entries are only created by adding a record to them.
DicePlayer* DiceController::getPlayerByNick(std::string const& nick) {
    if (!state_.players) return nullptr;
    auto const found = playersByNick_.find(nick);
    return found == playersByNick_.end() ? nullptr : found->second.front();
}

void DiceController::tryToAddPlayer(DicePlayer* player) {
    if (!player) return;
    // One line per nick. The players are passed in map order, so the line belongs to the first
    // record of a doubled nick, the same one that getPlayerByNick returns and that
    // updateVisualScore later looks up by its address.
    if (!scoredNicks_.insert(player->getNick()).second) return;
    auto frame = GUIDiceScoreFrame::diceScoreFrame(static_cast<int>(XY(380)));
    frame->setPlayerName(player->getNick().empty() ? Morvik::translate("Кок") : player->getNick());
    scores_.emplace_back(frame, player);
    if (window_) window_->addPlayerScore(frame);
}

// Takes over the winner and loser flags but not the score, which comes with the rolls.
void DiceController::updatePlayer(DicePlayer const& fresh) {
    if (!state_.players) return;
    auto const found = playersByNick_.find(fresh.getNick());
    if (found == playersByNick_.end()) return;
    bool const isMe = fresh.getNick() == ownNick();
    for (DicePlayer* each : found->second) {
        DicePlayer& player = *each;
        player.setWinner(fresh.getWinner());
        if (isMe && fresh.getWinner()) setCanRoll(false);
        player.setLooser(fresh.getLooser());
        // For the player's own record, a finished game with no dice left to roll closes at once,
        // without waiting for the queues. This works because updateInfo stores "finished" before
        // it handles the players.
        if (isMe && isFinished() && !fresh.getNextRollDices()) {
            stopGame();
            return;
        }
    }
}

// Lowest score first: 12, 7 and 9 are listed as 7, 9, 12.
bool DiceController::comparePlayers(DiceScoreList::value_type const& a,
                                    DiceScoreList::value_type const& b) {
    return a.second->getScore() < b.second->getScore();
}

// The player must not be null. One without a score line changes nothing in the list, but the loser
// check below still applies.
void DiceController::updateVisualScore(DicePlayer* player) {
    auto const found = std::find_if(scores_.begin(), scores_.end(),
                                    [player](auto const& entry) { return entry.second == player; });
    if (found != scores_.end()) {
        found->first->setScore(player->getScore());
        scores_.sort(comparePlayers); // stable: equal scores keep their order
        if (window_) window_->reorderScoreList(scores_);
    }
    if (player->getLooser() && player->getNick() == ownNick() && window_) window_->setLooser();
}

void DiceController::initVisualEffect(DicePlayer* player) {
    for (auto const& entry : scores_)
        if (entry.second == player) {
            entry.first->initVisualEffect();
            return;
        }
}

// Both queues must have run dry, so a finish waits for the other side's rolls as well as for the
// player's own.
void DiceController::updateFinished() {
    if (isFinished() && ownTurns_->empty() && othersTurns_->empty()) stopGame();
}

// Only requests the closing and leaves the stored state alone; emptying that is up to clear or
// clearInfo.
void DiceController::stopGame() {
    if (window_) scheduleCloseModule(window_->getModuleName());
}

// Forgets the game but keeps the movie and the table. Everything that points into the players is
// emptied together with them.
void DiceController::clearInfo() {
    state_ = State();
    playersByNick_.clear();
    scores_.clear();
    scoredNicks_.clear();
    ownTurns_->clear();
    othersTurns_->clear();
    // The countdown belongs to the game forgotten: left running, it would
    // not let the next game start its own and would end that game at this
    // one's end.
    endTimer_.stop();
    Updater::sharedInstance()->removeEventListener(EvtTimeTick, this);
}

// Also drops the movie and the table. The template id falls back to 0, so the next state with a
// real template goes through init and loads again; the empty container stays attached to the
// window for it.
void DiceController::clear() {
    if (window_) window_->setRollButtonFrameVisible(false);
    clearInfo();
    objects_.clear();
    loader_.reset();
    definition_.reset();
    ownTurns_->clear();
    othersTurns_->clear();
    endTimer_.stop();
    container_->removeAllChildren();
    scores_.clear();
    scoredNicks_.clear();
    scoreLimit_ = 0;
}
