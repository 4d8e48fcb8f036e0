// The rules of a version-1 mini-game script: settings, objects, actions,
// functions and setters, states with their targets and handlers, conditions,
// random draws, arithmetic and the end of the game.
#include "gui/windows/minigames/script/MiniGameController.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/WindowsScreenPort.h"
#include "platform/swf/instance/SpriteInstance.h"

#include "amf/Amf.h"

namespace {

std::optional<std::string> miniGameKeyText(MiniGameObject const& object, std::string const& key) {
    return getObjectValue<std::string>(object, key);
}

} // namespace

void MiniGameControllerV1::reset() {
    gameOver_ = false;
    MiniGameController::reset();
}

void MiniGameControllerV1::setGlobal(MiniGameFunc const& call, std::string const&) {
    auto pair = [](std::string const& key) { return MiniGameText{key, key}; };
    for (MiniGameBrick const& argument : call.arguments) {
        auto const* object = std::get_if<MiniGameObject>(&argument.value);
        if (argument.type != MiniGameBrick::Object || !object) continue;
        if (auto const k = miniGameKeyText(*object, "winTextId")) globals_.winText = pair(*k);
        if (auto const k = miniGameKeyText(*object, "defeatTextId")) globals_.defeatText = pair(*k);
        if (auto const d = getObjectValue<int>(*object, "gameOverTimeOut"))
            globals_.gameOverDelay = *d;
        // A button without a text key keeps the text it had (the replay
        // button its default title).
        if (MiniGameObject const* exit = getSubObject(*object, "exitBtn"))
            if (auto const k = miniGameKeyText(*exit, "textId")) globals_.exitText = pair(*k);
        if (MiniGameObject const* replay = getSubObject(*object, "replayBtn")) {
            if (auto const k = miniGameKeyText(*replay, "textId")) globals_.replayText = pair(*k);
            globals_.replayOnWin = getObjectValue<bool>(*replay, "onWin").value_or(false);
            globals_.replayOnDefeat = getObjectValue<bool>(*replay, "onDefeat").value_or(false);
        }
    }
}

void MiniGameControllerV1::setObject(MiniGameFunc& call) {
    auto const [name, object] = extractKeyAndValue(call);
    if (name.empty() || !object) return;
    auto const initLabel = miniGameKeyText(*object, "initLabel");
    if (!initLabel) return;
    auto visual = createObject(name);
    if (!visual) return;
    objects_.emplace(name, visual); // an earlier object of the name stays
    visual->setInitialState(*initLabel);
    visual->getPlayer()->GetAnimation()->JumpToObjectLabel(*initLabel);
    visual->setCurrentLabel(*initLabel);
    if (MiniGameBrick const* complete = field(*object, "onAnimComplete"))
        visual->setOnAnimComplete(*complete);
    visual->getPlayer()->Play("", true, false);
    if (visual->update())
        if (auto const stopFrame = getObjectValue<int>(*object, "autoStopFrame")) {
            visual->getPlayer()->GetAnimation()->GoToFrame(*stopFrame - 1);
            visual->getPlayer()->GetAnimation()->SetStopState();
        }
}

void MiniGameControllerV1::addRandomizer(MiniGameFunc const& call) {
    std::string const name =
        !call.arguments.empty() && call.arguments[0].type == MiniGameBrick::String
            ? call.arguments[0].getString()
            : "";
    randomizers_[name] = call.arguments.size() > 1 ? call.arguments[1].getArray() : MiniGameArray{};
}

void MiniGameControllerV1::doAction(std::string const& contextName, std::string const& actionName) {
    ChainStep const step(*this, 1, true);
    if (step.stopped()) return;
    auto const found = actions_.find(actionName);
    if (found == actions_.end()) return;
    MiniGameObject const& action = *found->second;

    if (auto const objectName = miniGameKeyText(action, "obj")) {
        std::string const targetName = *objectName == "_ctx" ? contextName : *objectName;
        auto const target = getVisualObject(targetName);
        if (auto const func = miniGameKeyText(action, "func"))
            performFunc(*func, action, contextName, target.get());
        if (auto const setter = miniGameKeyText(action, "setter"))
            performSetter(*setter, action, contextName, target.get());
        if (MiniGameObject const* click = getSubObject(action, "regClick"))
            updateRegClick(targetName, click);
        if (MiniGameBrick const* complete = field(action, "onAnimComplete"))
            if (target) target->setOnAnimComplete(*complete);
    }
    if (MiniGameBrick const* more = field(action, "actions"))
        parseActions(contextName, more->getArray());
    if (auto const random = miniGameKeyText(action, "random")) {
        std::string const configName = miniGameKeyText(action, "randomCfg").value_or(contextName);
        auto const config = randomConfigs_.find(configName);
        if (config != randomConfigs_.end()) performRandom(*config->second, getRandom(*random));
    }
    MiniGameObject const* ifBlock = getSubObject(action, "ifBlock");
    MiniGameObject const* thenBlock = getSubObject(action, "thenBlock");
    if (ifBlock && thenBlock)
        performIf(contextName, *ifBlock, *thenBlock, getSubObject(action, "elseBlock"));
}

void MiniGameControllerV1::performFunc(std::string const& func, MiniGameObject const& action,
                                       std::string const& contextName,
                                       MiniGameVisualObject* target) {
    MiniGameBrick first, second;
    auto const useMath = miniGameKeyText(action, "useMath");
    if (getObjectValue<int>(action, "useCtx")) {
        first = MiniGameBrick(contextName, MiniGameBrick::String);
    } else if (auto const stateName = miniGameKeyText(action, "useState")) {
        auto const state = states_.find(*stateName);
        if (state != states_.end()) {
            std::string text = std::visit(miniGameVisitor, getState(*stateName).value);
            if (auto const format = miniGameKeyText(action, "format"))
                text = Morvik::format(*format, text);
            first = MiniGameBrick(text, MiniGameBrick::String);
        }
    } else if (!field(action, "value")) {
        if (useMath) first = MiniGameBrick(getMathResult(*useMath), MiniGameBrick::Integer);
    } else {
        first = *field(action, "value");
        if (useMath) {
            second = MiniGameBrick(getMathResult(*useMath), MiniGameBrick::Integer);
        } else if (auto const labelFrom = miniGameKeyText(action, "useLabelFrom")) {
            auto const other = objects_.find(*labelFrom);
            if (other != objects_.end())
                second = MiniGameBrick(other->second->getCurrentLabel(), MiniGameBrick::String);
        } else if (MiniGameBrick const* arg = field(action, "arg")) {
            second = *arg;
        }
    }
    callFunc(func, first, second, target);
}

MiniGameBrick MiniGameControllerV1::callFunc(std::string const& func, MiniGameBrick const& first,
                                             MiniGameBrick const& second,
                                             MiniGameVisualObject* target) {
    if (func == "setState" || func == "getState") {
        auto const* name = std::get_if<std::string>(&first.value);
        if (target || !name) return {};
        if (func == "getState") return getState(*name);
        setState(*name, second);
        return {};
    }
    if ((func != "gotoAndStop" && func != "nextFrame") || !target || !target->getPlayer())
        return {};
    swf::SpriteInstance* clip = MiniGameVisualObject::clipOf(*target->getPlayer());
    if (!clip) return {};
    if (func == "gotoAndStop") {
        gotoAndStop(*target, first);
        return {};
    }
    int const frame = clip->getCurrentFrame();
    clip->goToFrame(frame + 1 >= clip->getFrameCount() ? 0 : frame + 1);
    clip->stop();
    target->update();
    return {};
}

void MiniGameControllerV1::gotoAndStop(MiniGameVisualObject& object, MiniGameBrick const& target) {
    swf::SpriteInstance* clip =
        object.getPlayer() ? MiniGameVisualObject::clipOf(*object.getPlayer()) : nullptr;
    if (!clip) return;
    if (auto const* label = std::get_if<std::string>(&target.value)) {
        if (object.getInitAfterComplete() && *label != object.getInitialState())
            object.setInited(false);
        clip->goToLabel(*label);
        clip->stop();
        object.update();
    } else if (auto const* frame = std::get_if<int>(&target.value)) {
        clip->goToFrame(*frame - 1);
        clip->stop();
    }
}

void MiniGameControllerV1::performSetter(std::string const& setter, MiniGameObject const& action,
                                         std::string const& contextName,
                                         MiniGameVisualObject* target) {
    MiniGameBrick value;
    if (getObjectValue<int>(action, "useCtx"))
        value = MiniGameBrick(contextName, MiniGameBrick::String);
    else if (MiniGameBrick const* v = field(action, "value"))
        value = *v;
    callSetter(setter, value, target);
}

void MiniGameControllerV1::callSetter(std::string const& setter, MiniGameBrick const& value,
                                      MiniGameVisualObject* target) {
    auto const* on = std::get_if<bool>(&value.value);
    if (!target || !on) return;
    if (setter == "visible" && target->getPlayer())
        target->getPlayer()->setIsVisible(*on);
    else if (setter == "enabled")
        target->setEnabled(*on);
}

std::shared_ptr<MiniGameVisualObject>
MiniGameControllerV1::getVisualObject(std::string const& name) {
    auto const found = objects_.find(name);
    if (found != objects_.end()) return found->second;
    if (name == "_root") return nullptr;
    auto object = createObject(name);
    if (object) addVisualObject(object);
    return object;
}

void MiniGameControllerV1::gotoInitialState(MiniGameVisualObject& object) {
    ChainStep const step(*this, 1, true);
    if (step.stopped()) return;
    auto const keep = object.shared_from_this();
    gotoAndStop(object, MiniGameBrick(object.getInitialState(), MiniGameBrick::String));
    auto const handler = onInitHandlers_.find(object.getName());
    if (handler == onInitHandlers_.end()) return;
    std::string const name = object.getName();
    MiniGameObject const& entries = *handler->second;
    runEntryActions(name, field(entries, "always"));
    bool const won = getWin(), lost = getDefeat();
    if (!won && !lost)
        runEntryActions(name, field(entries, "usual"));
    else if (won)
        runEntryActions(name, field(entries, "win"));
}

void MiniGameControllerV1::runEntryActions(std::string const& contextName,
                                           MiniGameBrick const* entry) {
    if (!entry) return;
    if (MiniGameBrick const* actions = entry->getObjectBrick("actions"))
        parseActions(contextName, actions->getArray());
}

MiniGameBrick MiniGameControllerV1::getState(std::string const& name) const {
    auto const state = states_.find(name);
    if (state == states_.end()) return {};
    MiniGameBrick const* value = field(*state->second.config, "value");
    return value ? *value : MiniGameBrick();
}

void MiniGameControllerV1::setState(std::string const& name, MiniGameBrick const& value) {
    ChainStep const step(*this, 1, true);
    if (step.stopped() || gameOver_) return;
    auto const state = states_.find(name);
    if (state == states_.end()) return;
    MiniGameObject& config = *state->second.config;
    auto const stored = config.find("value");
    if (stored == config.end()) return;
    stored->second.value = value.value; // the declared type stays
    bool reached = false;
    if (MiniGameBrick const* targets = field(config, "targets"))
        for (MiniGameBrick const& target : targets->getArray())
            if (std::visit(MiniGameBooleanVisitor{&value.value}, target.value)) {
                reached = true;
                break;
            }
    state->second.reached = reached;
    handleSetState(name);
    gameOver_ = getWin();
    if (gameOver_) {
        onWin();
        return;
    }
    gameOver_ = getDefeat();
    if (gameOver_) onDefeat();
}

void MiniGameControllerV1::handleSetState(std::string const& name) {
    auto const handler = stateChangeHandlers_.find(name);
    auto const state = states_.find(name);
    if (handler != stateChangeHandlers_.end() && state != states_.end() && state->second.reached)
        runEntryActions("state", field(*handler->second, "onTarget"));
    if (!anyStateChangeHandler_) return;
    // The handler lives in the calls, which actions never change.
    for (auto const& [key, entry] : *anyStateChangeHandler_) {
        bool holds = false;
        if (key == "always")
            holds = true;
        else if (key == "usual")
            holds = !getWin() && !getDefeat();
        else if (key == "win")
            holds = getWin();
        else if (key == "defeat")
            holds = getDefeat();
        if (holds) runEntryActions("state", &entry);
    }
}

bool MiniGameControllerV1::getWin() const {
    for (auto const& [name, state] : states_)
        if (getObjectValue<bool>(*state.config, "winOnTarget").value_or(false) && !state.reached)
            return false;
    return true;
}

bool MiniGameControllerV1::getDefeat() const {
    bool marked = false, allReached = true;
    for (auto const& [name, state] : states_) {
        if (getObjectValue<bool>(*state.config, "attemps").value_or(false) && state.reached)
            return true;
        if (getObjectValue<bool>(*state.config, "defeatOnTarget").value_or(false)) {
            marked = true;
            allReached = allReached && state.reached;
        }
    }
    return marked && allReached;
}

void MiniGameControllerV1::performIf(std::string const& contextName, MiniGameObject const& ifBlock,
                                     MiniGameObject const& thenBlock,
                                     MiniGameObject const* elseBlock) {
    MiniGameBrick left(false, MiniGameBrick::Null), right(false, MiniGameBrick::Null);
    if (auto const stateName = miniGameKeyText(ifBlock, "state")) {
        if (MiniGameBrick const* value = field(ifBlock, "value")) {
            left = getState(*stateName);
            right = *value;
        }
    } else {
        left = getState(miniGameKeyText(ifBlock, "state1").value_or(""));
        right = getState(miniGameKeyText(ifBlock, "state2").value_or(""));
    }
    bool const equal = std::visit(MiniGameBooleanVisitor{&left.value}, right.value);
    bool const less = std::visit(MiniGameLessVisitor{&left.value}, right.value);
    std::string const operation = miniGameKeyText(ifBlock, "operation").value_or("");
    bool then = false;
    if (operation == "==")
        then = equal;
    else if (operation == "<")
        then = less;
    else if (operation == ">")
        then = !less && !equal;
    else if (operation == "<=")
        then = less || equal;
    else if (operation == ">=")
        then = !less;
    else if (operation == "!=")
        then = !equal;
    MiniGameObject const* branch = then ? &thenBlock : elseBlock;
    if (!branch) return;
    if (MiniGameBrick const* actions = field(*branch, "actions"))
        parseActions(contextName, actions->getArray());
}

std::string MiniGameControllerV1::getRandom(std::string const& name) const {
    auto const found = randomizers_.find(name);
    if (found == randomizers_.end() || found->second.empty()) return {};
    int const last = static_cast<int>(found->second.size()) - 1;
    MiniGameBrick const& drawn = found->second[static_cast<std::size_t>(Utils::getRandom(0, last))];
    return drawn.type == MiniGameBrick::String ? drawn.getString() : std::string();
}

void MiniGameControllerV1::performRandom(MiniGameObject const& configuration,
                                         std::string const& outcome) {
    auto outcomeRuns = [&](char const* key) {
        MiniGameObject const* entry = getSubObject(configuration, key);
        if (!entry || miniGameKeyText(*entry, "value") != outcome || !field(*entry, "actions"))
            return false;
        parseActions(outcome, field(*entry, "actions")->getArray());
        return true;
    };
    if (!outcomeRuns("success")) outcomeRuns("failure");
    MiniGameBrick const* actions = field(configuration, "actions");
    if (!actions) return;
    auto const winContext = miniGameKeyText(configuration, "winCtx");
    parseActions(winContext && getWin() ? *winContext : outcome, actions->getArray());
}

double MiniGameControllerV1::getMathResult(std::string const& name) {
    auto const found = arithmetics_.find(name);
    if (found == arithmetics_.end()) return 0;
    auto const operation = miniGameKeyText(*found->second, "operation");
    MiniGameBrick const* operands = field(*found->second, "operands");
    if (!operation || !operands) return 0;
    return MiniGameMath::perform(*operation, parseOperands(operands->getArray()));
}

std::vector<double>
MiniGameControllerV1::parseOperands(std::vector<MiniGameBrick> const& operands) {
    std::vector<double> values;
    for (MiniGameBrick const& brick : operands) {
        auto const* name = std::get_if<std::string>(&brick.value);
        auto const found = name ? operands_.find(*name) : operands_.end();
        if (found == operands_.end()) continue;
        MiniGameObject const& operand = *found->second;
        if (auto const d = getObjectValue<double>(operand, "value")) {
            values.push_back(*d);
        } else if (auto const i = getObjectValue<int>(operand, "value")) {
            values.push_back(*i);
        } else if (auto const func = miniGameKeyText(operand, "func")) {
            MiniGameBrick const* arg = field(operand, "arg");
            auto const src = miniGameKeyText(operand, "src");
            auto const target = src ? getVisualObject(*src) : nullptr;
            MiniGameBrick const result =
                callFunc(*func, arg ? *arg : MiniGameBrick(), {}, target.get());
            if (auto const* d = std::get_if<double>(&result.value))
                values.push_back(*d);
            else if (auto const* n = std::get_if<int>(&result.value))
                values.push_back(*n);
        }
    }
    return values;
}

void MiniGameControllerV1::onWin() {
    onGameOver(true, globals_.winText ? globals_.winText->text : Morvik::translate("Победа!"));
}

void MiniGameControllerV1::onDefeat() {
    onGameOver(false,
               globals_.defeatText ? globals_.defeatText->text : Morvik::translate("Поражение"));
}

void MiniGameControllerV1::onGameOver(bool win, std::string const& text) {
    if (!globals_.gameOverDelay) {
        doGameOver(win, text);
        return;
    }
    std::weak_ptr<MiniGameController> self = weak_from_this();
    gameOverTimer_.init(Morvik::ServerTime::now() + *globals_.gameOverDelay / 1000.0);
    gameOverTimer_.setOnCompleteTimerFunction([self, win, text] {
        if (auto controller = std::static_pointer_cast<MiniGameControllerV1>(self.lock()))
            controller->doGameOver(win, text);
    });
}

void MiniGameControllerV1::doGameOver(bool win, std::string const& text) {
    auto screen = ScreenPort::current();
    if (!screen) return;
    std::weak_ptr<MiniGameController> self = weak_from_this();
    std::list<GUIAlertButtonWithTag> buttons;
    if (globals_.exitText) {
        int const link = win ? winAreaLink_ : 0;
        buttons.emplace_back(
            Morvik::translate(globals_.exitText->text), "Red", -255, boost::none, [self, link] {
                auto controller = self.lock();
                if (!controller) return;
                // The link's reward is the server's to grant: it checks the game.
                if (link != 0)
                    WindowsScreenPort::currentOrNone()->processAreaLink(link, core::Amf());
                if (GUIFrame* window = controller->getWindow()) window->close();
            });
    }
    if (win ? globals_.replayOnWin : globals_.replayOnDefeat) {
        std::string const title =
            globals_.replayText ? globals_.replayText->text : "Сыграть еще раз";
        buttons.emplace_back(Morvik::translate(title), "Green", 0, boost::none, [self] {
            if (auto controller = self.lock()) controller->replay();
        });
    }
    screen->showAlert(Morvik::translate("Сообщение"), text, buttons, false, true, nullptr);
}
