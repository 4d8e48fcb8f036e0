/*
 * Turns a parsed script into live objects and taps into actions. initiate is the hub: it empties
 * everything through reset, parses the calls, sizes the budget and lets dispatch hand the calls in
 * order to handlers, then creates the objects still absent and resolves the texts those handlers
 * left as keys. Tables filled through addToObjectsMap keep raw pointers into calls_, so calls_ may
 * be cleared only together with them. Run and ChainStep are scope guards around this work: update
 * and selectObject each open a run, and parseActions spends from it before it passes names to
 * doAction, which a derived class supplies.
 */
#include "gui/windows/minigames/script/MiniGameController.h"

#include "gui/windows/minigames/script/GameTypeController.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/text/Utils.h"
#include "platform/base/AndroidLog.h"
#include "platform/engine/Node.h"
#include "platform/swf/instance/SpriteInstance.h"

#include <cstdlib>
#include <set>

MiniGameController::MiniGameController(GUIFrame* window, engine::Node* gameNode)
    : gameNode_(gameNode), window_(window) {}

MiniGameController::~MiniGameController() = default;

// outermost_ is read from runOpen_ before the body sets it, so a Run built inside another one sees
// true and leaves the counters alone.
MiniGameController::Run::Run(MiniGameController& controller)
    : controller_(controller), outermost_(!controller.runOpen_) {
    if (!outermost_) return;
    controller_.runOpen_ = true;
    controller_.runStopped_ = false;
    controller_.actionsLeft_ = controller_.actionBudget_;
}

MiniGameController::Run::~Run() {
    // If an inner run cleared the flag, the next step would count as outermost and refill the
    // budget in the middle of the run.
    if (outermost_) controller_.runOpen_ = false;
}

// run_ is the first member, so a step taken outside any run opens one before the budget is read
// here, and closes it only after the destructor has lowered the depth.
MiniGameController::ChainStep::ChainStep(MiniGameController& controller, std::size_t cost,
                                         bool level)
    : run_(controller), controller_(controller), level_(level) {
    MiniGameController& c = controller_;
    // Raised even for a step that is then refused, because the destructor lowers it for every
    // level step.
    if (level_) ++c.chainDepth_;
    // Once a step is refused the run is over: nothing after it is free,
    // not even a step that costs nothing.
    bool const affordable = !c.runStopped_ && c.actionsLeft_ >= cost;
    // With 10 left, a cost of 10 passes and leaves 0, after which a step of cost 0 still passes; a
    // cost of 12 leaves 0 and stops the run.
    c.actionsLeft_ = affordable ? c.actionsLeft_ - cost : 0;
    c.runStopped_ = !affordable;
    if (!affordable && !c.budgetLogged_) {
        c.budgetLogged_ = true;
        android::logWrite(android::LogWarn, "MiniGame",
                          "a run of the rules passed its " + std::to_string(c.actionBudget_) +
                              " actions and was stopped there");
    }
    // Being too deep refuses this step alone: runStopped_ stays as it was, so shallower steps of
    // the same run can go on.
    stopped_ = !affordable || c.chainDepth_ > kMiniGameMaxDepth;
}

MiniGameController::ChainStep::~ChainStep() {
    if (level_) --controller_.chainDepth_;
}

// The controller must already be owned by a shared_ptr, since shared_from_this is used below. A
// null definition leaves an emptied game that holds just the client data and the size.
void MiniGameController::initiate(std::shared_ptr<TSWFDefinition> definition,
                                  std::string const& clientData, engine::Size size) {
    reset();
    clientData_ = clientData;
    definition_ = std::move(definition);
    size_ = size;
    if (!definition_) return;
    if (swf::AbcBlock const* block = definition_->GetMiniGameBlock()) {
        MiniGameTokens const& tokens = block->tokens;
        parseMiniGameCalls(tokens, calls_);
        // A script of 1000 tokens gets 4096 + 4 * 1000 = 8096 actions.
        actionBudget_ = kMinActions + kActionsPerToken * tokens.size();
    }
    // The whole start is one run: the actions the script runs at its start
    // share one budget, however many "doAction" calls it makes, and a
    // start made within another run begins whole.
    Run const run(*this);
    // Inside an open run the Run above changes nothing, so the counters are filled here by hand,
    // and with the new game's budget.
    actionsLeft_ = actionBudget_;
    runStopped_ = false;
    // Declarations take effect in script order; appending never happens
    // here, so the walk and the pointers into the calls stay valid.
    for (MiniGameFunc& call : calls_) dispatch(call);

    std::set<std::string> names;
    definition_->GetObjectsSet(getLinkagePath(), names);
    for (std::string const& name : names) {
        // An object that a declaration has already put in the table is kept, not built a second
        // time.
        if (objects_.count(name)) continue;
        if (auto object = createObject(name)) addVisualObject(object);
    }

    for (auto* text :
         {&globals_.exitText, &globals_.replayText, &globals_.winText, &globals_.defeatText})
        if (*text) (*text)->text = getClientDataValue(clientData_, (*text)->key);
    std::string const link = getClientDataValue(clientData_, "winAreaLink");
    // Text that does not begin with a number reads as 0, the same as no link.
    if (!link.empty()) winAreaLink_ = std::atoi(link.c_str());
    std::string const hintTime = getClientDataValue(clientData_, "hiddenHintTime");
    if (!hintTime.empty() && std::atoi(hintTime.c_str()) > 0)
        gameType_ =
            std::make_shared<HiddenController>(shared_from_this(), std::atoi(hintTime.c_str()));
    if (gameType_) gameType_->onGameInitiated();
}

// Runs after clientData_ is set, because setGlobal receives it. A name that matches no branch is
// ignored.
void MiniGameController::dispatch(MiniGameFunc& call) {
    std::string const& n = call.name;
    if (n == "setGlobal")
        setGlobal(call, clientData_);
    else if (n == "addState")
        addState(call);
    else if (n == "setObject")
        setObject(call);
    else if (n == "addAction")
        addAction(call);
    else if (n == "regClick")
        regClick(call);
    else if (n == "randomizer")
        addRandomizer(call);
    else if (n == "randomCfg")
        addRandomCfg(call);
    else if (n == "doAction")
        doActionFunc(call);
    else if (n == "onAnyStateChange")
        addOnAnyStateChange(call);
    else if (n == "onInit")
        addOnInitHandler(call);
    else if (n == "onStateChange")
        addToObjectsMap(call, stateChangeHandlers_);
    else if (n == "setOperand")
        addToObjectsMap(call, operands_);
    else if (n == "addArithmetic")
        addToObjectsMap(call, arithmetics_);
}

void MiniGameController::replay() {
    // Copies: initiate resets the members first.
    auto definition = definition_;
    // initiate takes this text by reference, so clientData_ itself would arrive already emptied by
    // reset.
    std::string const clientData = clientData_;
    engine::Size const size = size_;
    initiate(std::move(definition), clientData, size);
}

// chainDepth_, runOpen_ and the actions left are not touched: a reset can happen inside an open
// run, whose guards still have to undo their own changes.
void MiniGameController::reset() {
    if (gameNode_) gameNode_->removeAllChildren();
    clientData_.clear();
    winAreaLink_ = 0;
    size_ = {0, 0};
    definition_.reset();
    globals_.reset();
    states_.clear();
    stateCounts_ = {};
    actions_.clear();
    randomConfigs_.clear();
    onInitHandlers_.clear();
    stateChangeHandlers_.clear();
    operands_.clear();
    arithmetics_.clear();
    clickActions_.clear();
    randomizers_.clear();
    objects_.clear();
    anyStateChangeHandler_ = nullptr;
    calls_.clear();
    actionBudget_ = kMinActions;
    budgetLogged_ = false;
    gameType_.reset();
    // A message box of the game left behind would open over the next one.
    gameOverTimer_.stop();
    gameOverTimer_.setOnCompleteTimerFunction(nullptr);
}

void MiniGameController::update(float) {
    Run const run(*this);
    // Each player advances by the same 1.0f per call, so animation speed follows the frame rate
    // and not the elapsed time.
    for (auto const& [name, object] : objects_)
        if (object->getPlayer()) object->getPlayer()->update(1.0f);
    gameOverTimer_.update();
    if (gameType_) gameType_->update();
}

void MiniGameController::selectObject(engine::Point point) {
    Run const run(*this);
    // SWF coordinates are in twips, 20 to a pixel: a tap at (10, 5) is tested at (200, 100).
    float const x = point.x * 20, y = point.y * 20;
    MiniGameVisualObject* winner = nullptr;
    for (auto const& [name, object] : objects_) {
        auto const actions = clickActions_.find(name);
        // An object without click actions is passed over and does not shield one that has them.
        if (actions == clickActions_.end() || actions->second.empty()) continue;
        if (!object->getPlayer() || !object->getPlayer()->getIsVisible() || !object->getEnabled())
            continue;
        swf::DisplayObject* clip = object->getTapClip();
        if (!clip) continue;
        // The game matrix places the clip in the game node, whose y axis
        // points up, while the clip's own y axis points down.
        swf::Matrix hit = object->getGMatrix();
        hit.m[1][0] = -hit.m[1][0];
        hit.m[1][1] = -hit.m[1][1];
        if (!clip->hitTest(x, y, hit)) continue;
        // The lowest depth wins, so 3 beats 7; on a tie the object whose name sorts first stays
        // the winner.
        if (!winner || object->getDepth() < winner->getDepth()) winner = object.get();
    }
    if (!winner) return;
    // Held as a separate string because the actions may drop the object, while the name is still
    // needed for gameType_ afterwards.
    std::string const name = winner->getName();
    parseActions(name, clickActions_[name]);
    if (gameType_) gameType_->onObjectClick(name);
}

// The result is on the game node but not in objects_; addVisualObject does that. The object is
// given a weak pointer back, as the controller owns its objects and a strong one could keep both
// alive.
std::shared_ptr<MiniGameVisualObject> MiniGameController::createObject(std::string const& name) {
    auto player = TSWFPlayer::swfPlayer(definition_, getLinkagePath() + "." + name);
    if (!player) return nullptr;
    auto const& animation = player->GetAnimation();
    auto object = std::make_shared<MiniGameVisualObject>(
        name, player, animation->GetDepth(), animation->GetAbsoluteOrigin(), weak_from_this());
    auto holder = engine::Node::create();
    holder->setAnchorPoint({0, 1});
    holder->addChild(player, 255);
    if (gameNode_) gameNode_->addChild(holder, static_cast<float>(object->getDepth()));
    return object;
}

void MiniGameController::addVisualObject(std::shared_ptr<MiniGameVisualObject> const& object) {
    object->getPlayer()->Play("", true, false);
    object->update();
    // emplace does not replace: if the name is already in the table, the earlier object stays
    // there.
    objects_.emplace(object->getName(), object);
}

std::string MiniGameController::getLinkagePath() const {
    return "ru.vorlund.modules.minigames.content." + getVersionStr();
}

std::string MiniGameController::getClientDataValue(std::string const& clientData,
                                                   std::string const& key) {
    return Utils::parseString(clientData, key + ":", ",{}\n");
}

// The object pointer leads into the call's own arguments, so it lasts only as long as the call
// does, and writing through it changes the script's value in place.
std::pair<std::string, MiniGameObject*> MiniGameController::extractKeyAndValue(MiniGameFunc& call) {
    std::pair<std::string, MiniGameObject*> out;
    if (!call.arguments.empty() && call.arguments[0].type == MiniGameBrick::String)
        out.first = call.arguments[0].getString();
    if (call.arguments.size() > 1)
        out.second = std::get_if<MiniGameObject>(&call.arguments[1].value);
    return out;
}

void MiniGameController::addToObjectsMap(MiniGameFunc& call, ObjectTable& table) {
    auto const [key, object] = extractKeyAndValue(call);
    if (key.empty() || !object) return;
    // A later declaration with the same key takes the place of the earlier one.
    table[key] = object;
}

MiniGameBrick const* MiniGameController::field(MiniGameObject const& object, std::string_view key) {
    auto const found = object.find(key);
    return found == object.end() ? nullptr : &found->second;
}

void MiniGameController::parseActions(std::string const& contextName,
                                      std::vector<MiniGameBrick> const& actions) {
    // The list is walked and the context copied: a long context name (any
    // text of the script) costs by its length.
    ChainStep const step(*this, actions.size() + contextName.size() / kTextBytesPerAction, false);
    if (step.stopped()) return;
    // Only the names are kept, each sharing the script's text, since an
    // action may replace the list it came from (a click action registering
    // new click actions for its own object); whatever else the list holds
    // is never copied.
    std::vector<MiniGameString> names;
    for (MiniGameBrick const& action : actions)
        if (action.type == MiniGameBrick::String) {
            auto const* name = std::get_if<MiniGameString>(&action.value);
            // An element still typed as a string but now holding another kind keeps its place as
            // an empty name.
            names.push_back(name ? *name : MiniGameString());
        }
    // The reference may point at text that one of the actions destroys, so every action gets this
    // copy.
    std::string const context = contextName;
    for (MiniGameString const& name : names) doAction(context, name.str());
}

void MiniGameController::addState(MiniGameFunc& call) {
    auto const [key, object] = extractKeyAndValue(call);
    if (key.empty() || !object) return;
    // A new key yields a default state with all flags false, so the subtractions below take away
    // nothing.
    MiniGameState& state = states_[key];
    // A state declared again leaves the counts of its earlier object.
    setReached(state, false);
    stateCounts_.winMarked -= state.winOnTarget;
    stateCounts_.defeatMarked -= state.defeatOnTarget;
    MiniGameObject const& config = *object;
    auto const mark = [&config](char const* name) {
        // A mark that is missing or is not a bool counts as false.
        return getObjectValue<bool>(config, name).value_or(false);
    };
    state =
        MiniGameState{object, false, mark("winOnTarget"), mark("defeatOnTarget"), mark("attemps")};
    stateCounts_.winMarked += state.winOnTarget;
    stateCounts_.defeatMarked += state.defeatOnTarget;
}

void MiniGameController::setReached(MiniGameState& state, bool reached) {
    // Without this exit a repeated call would count a state twice, or take an unsigned count below
    // zero and wrap it. The marks must not change while a state is reached, or the counts would
    // drift.
    if (state.reached == reached) return;
    state.reached = reached;
    auto const move = [reached](std::size_t& count, bool marked) {
        if (marked) reached ? ++count : --count;
    };
    move(stateCounts_.winReached, state.winOnTarget);
    move(stateCounts_.defeatReached, state.defeatOnTarget);
    move(stateCounts_.attempsReached, state.attemps);
}

void MiniGameController::addRandomCfg(MiniGameFunc& call) {
    addToObjectsMap(call, randomConfigs_);
}

void MiniGameController::addAction(MiniGameFunc& call) {
    addToObjectsMap(call, actions_);
}

void MiniGameController::addOnInitHandler(MiniGameFunc& call) {
    addToObjectsMap(call, onInitHandlers_);
}

void MiniGameController::regClick(MiniGameFunc& call) {
    auto const [key, object] = extractKeyAndValue(call);
    updateRegClick(key, object);
}

void MiniGameController::updateRegClick(std::string const& name, MiniGameObject const* object) {
    if (name.empty()) return;
    auto visual = getVisualObject(name);
    if (!object || !visual) return;
    // The selector is built once, and only if the movie has a "sens" symbol under the current
    // label: for object "door" at label "open" the path ends in "door.open.sens".
    if (!visual->hasSelector() && definition_ &&
        definition_->GetObjectInfo(getLinkagePath() + "." + name + "." + visual->getCurrentLabel() +
                                   ".sens"))
        visual->updateSelector(definition_);
    if (MiniGameBrick const* actions = field(*object, "actions"))
        clickActions_[name] = actions->getArray();
}

// Argument 0 is the context and argument 1 the action; one that is absent or holds no string is
// passed on as empty text.
void MiniGameController::doActionFunc(MiniGameFunc const& call) {
    auto text = [&](std::size_t i) -> std::string {
        return i < call.arguments.size() ? call.arguments[i].getString() : std::string();
    };
    doAction(text(0), text(1));
}

void MiniGameController::addOnAnyStateChange(MiniGameFunc& call) {
    // Any other number of arguments keeps the earlier handler, while a single argument that is not
    // an object clears it.
    if (call.arguments.size() != 1) return;
    anyStateChangeHandler_ = std::get_if<MiniGameObject>(&call.arguments[0].value);
}
