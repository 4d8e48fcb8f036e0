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

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

// The text under the key where the script keeps it, or null: read in place,
// never copied.
std::string const* miniGameKeyText(MiniGameObject const& object, std::string_view key) {
    // The result points into the object and holds only while that entry is unchanged. A key whose
    // value is not text gives null, just like a missing key.
    auto const found = object.find(key);
    if (found == object.end()) return nullptr;
    auto const* text = std::get_if<MiniGameString>(&found->second.value);
    return text ? &text->str() : nullptr;
}

// The text a brick holds, or null.
std::string const* textOf(MiniGameBrick const* brick) {
    // A null brick is accepted, so a slot filled by miniGameFields can be passed in without a
    // test.
    auto const* text = brick ? std::get_if<MiniGameString>(&brick->value) : nullptr;
    return text ? &text->str() : nullptr;
}

MiniGameObject const* objectOf(MiniGameBrick const* brick) {
    return brick ? std::get_if<MiniGameObject>(&brick->value) : nullptr;
}

// The bricks of an object under these keys (null where absent). An action
// is read at every step of a run: a small object is walked once, each of its
// keys compared for equality, rather than searched once per key; a large
// one is searched.
template <std::size_t N>
std::array<MiniGameBrick const*, N> miniGameFields(MiniGameObject const& object,
                                                   std::array<std::string_view, N> const& keys) {
    std::array<MiniGameBrick const*, N> out{};
    // Both ways give the same result. For the 11 keys of doAction, an object of up to 22 entries
    // is walked once, and a larger one is searched 11 times.
    if (object.size() > 2 * N) {
        for (std::size_t i = 0; i < N; ++i) out[i] = MiniGameController::field(object, keys[i]);
        return out;
    }
    for (auto const& [key, brick] : object) {
        std::string_view const name = key.str();
        for (std::size_t i = 0; i < N; ++i)
            if (name == keys[i]) {
                // The slot points at the brick inside the object, so it must not outlive that
                // entry.
                out[i] = &brick;
                break;
            }
    }
    return out;
}

// The longest text of a value that is not a string: a double's 17
// significant digits with its sign, point and exponent.
constexpr std::size_t kNumberTextBytes = 24;

// The most bytes Morvik::format makes of the pattern with one argument of
// that many bytes, in one pass: the pattern, the argument at every '%', and
// every number the pattern writes counted as padding (a width or precision
// above the format's limit is refused, and the pattern comes back as it is).
std::size_t formattedBytesAtMost(std::string const& pattern, std::size_t argumentBytes) {
    // A negative limit counts as 0, which keeps the cast from turning it into a huge number.
    auto const limit = static_cast<std::size_t>(std::max(Morvik::getFormatSizeLimit(), 0));
    std::size_t bytes = pattern.size();
    std::size_t number = 0;
    auto const add = [&bytes](std::size_t more) {
        // Stops at SIZE_MAX instead of wrapping round, since a wrapped sum would look small and
        // make an enormous text seem cheap to performFunc.
        bytes = more > SIZE_MAX - bytes ? SIZE_MAX : bytes + more;
    };
    for (char const c : pattern) {
        if (c >= '0' && c <= '9') {
            // Capped at every digit, so a long run of digits cannot push the number past the
            // limit. For "%05d" and a 24-byte argument the total is 4 + 24 + 5 = 33, given a limit
            // of at least 5.
            number = std::min(number * 10 + static_cast<std::size_t>(c - '0'), limit);
            continue;
        }
        add(number);
        number = 0;
        if (c == '%') add(argumentBytes);
    }
    // A pattern that ends in digits leaves its last number pending, so it is added here.
    add(number);
    return bytes;
}

MiniGameBrick const& noValue() {
    // One null brick that lives until the program ends, so callers can hold pointers and
    // references to it where a value is missing.
    static MiniGameBrick const none;
    return none;
}

} // namespace

bool MiniGameControllerV1::spend(std::size_t cost) {
    // The step ends with this call, unlike the steps of doAction, setState and gotoInitialState,
    // which stay open around the work they cover. Callers ask before the work and drop it on
    // false.
    ChainStep const step(*this, cost, false);
    return !step.stopped();
}

// A null brick costs nothing and passes, so a lookup result can be handed over untested.
bool MiniGameControllerV1::spendCopy(MiniGameBrick const* brick) {
    // Weighed up to one more than is left: a heavier copy is refused.
    return !brick || spend(miniGameWeight(*brick, actionsLeft_ + 1));
}

// Both the declared type and the held value are tested because they can differ: setState replaces
// a brick's value and keeps its type. Null, number, boolean and object bricks run nothing.
void MiniGameControllerV1::runActions(std::string const& contextName,
                                      MiniGameBrick const& actions) {
    // A list is walked where the script keeps it; a lone value counts as a
    // list of one, and only a string names an action.
    if (actions.type == MiniGameBrick::Array)
        if (auto const* list = std::get_if<MiniGameArray>(&actions.value)) {
            parseActions(contextName, *list);
            return;
        }
    if (actions.type == MiniGameBrick::String) parseActions(contextName, MiniGameArray{actions});
}

void MiniGameControllerV1::reset() {
    // setState refuses every change while this flag is set, so it is cleared before the base class
    // starts its own reset.
    gameOver_ = false;
    MiniGameController::reset();
}

void MiniGameControllerV1::setGlobal(MiniGameFunc const& call, std::string const&) {
    auto pair = [](std::string const& key) { return MiniGameText{key, key}; };
    // Arguments are applied in order: a later one overwrites the settings it names and leaves the
    // rest as they were. Arguments that are not objects are skipped.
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
            // Unlike the button's text, both flags are written whenever a replayBtn object is
            // read, so a missing flag switches the button off for that outcome.
            globals_.replayOnWin = getObjectValue<bool>(*replay, "onWin").value_or(false);
            globals_.replayOnDefeat = getObjectValue<bool>(*replay, "onDefeat").value_or(false);
        }
    }
}

void MiniGameControllerV1::setObject(MiniGameFunc& call) {
    auto const [name, object] = extractKeyAndValue(call);
    // A call without a name, an object or an initLabel creates nothing here; getVisualObject can
    // still try to create the object when an action first names it.
    if (name.empty() || !object) return;
    auto const initLabel = miniGameKeyText(*object, "initLabel");
    if (!initLabel) return;
    auto visual = createObject(name);
    if (!visual) return;
    objects_.emplace(name, visual); // an earlier object of the name stays
    // The label is recorded as the initial state, to which gotoInitialState returns, and below as
    // the current label, which useLabelFrom reads.
    visual->setInitialState(*initLabel);
    visual->getPlayer()->GetAnimation()->JumpToObjectLabel(*initLabel);
    visual->setCurrentLabel(*initLabel);
    if (MiniGameBrick const* complete = field(*object, "onAnimComplete"))
        visual->setOnAnimComplete(*complete);
    visual->getPlayer()->Play("", true, false);
    if (visual->update())
        if (auto const stopFrame = getObjectValue<int>(*object, "autoStopFrame")) {
            // Frames in the script count from 1, so an autoStopFrame of 5 is passed on as 4.
            visual->getPlayer()->GetAnimation()->GoToFrame(*stopFrame - 1);
            visual->getPlayer()->GetAnimation()->SetStopState();
        }
}

void MiniGameControllerV1::addRandomizer(MiniGameFunc const& call) {
    std::string const name =
        !call.arguments.empty() && call.arguments[0].type == MiniGameBrick::String
            ? call.arguments[0].getString()
            : "";
    // A repeated name replaces the earlier list, whereas setObject keeps the first object. Without
    // a second argument the list is empty, and getRandom then gives an empty text.
    randomizers_[name] = call.arguments.size() > 1 ? call.arguments[1].getArray() : MiniGameArray{};
}

// Runs one action by name. Its known keys are fetched together, and those present are carried out
// in a fixed order: func, setter, regClick, onAnimComplete, actions, random and finally ifBlock. A
// later part therefore works with the states that earlier parts have changed. An unknown name does
// nothing.
void MiniGameControllerV1::doAction(std::string const& contextName, std::string const& actionName) {
    // Held until the function returns, so actions started from inside this one run while its step
    // is still open.
    ChainStep const step(*this, 1, true);
    if (step.stopped()) return;
    auto const found = actions_.find(actionName);
    if (found == actions_.end()) return;
    MiniGameObject const& action = *found->second;
    auto const [obj, func, setter, regClick, onAnimComplete, actions, random, randomCfg, ifBlock,
                thenBlock, elseBlock] =
        miniGameFields<11>(action,
                           {"obj", "func", "setter", "regClick", "onAnimComplete", "actions",
                            "random", "randomCfg", "ifBlock", "thenBlock", "elseBlock"});

    if (std::string const* objectName = textOf(obj)) {
        // "_ctx" stands for the context name, so one action can serve several objects: run with
        // the context "door", it addresses "door".
        std::string const& targetName = *objectName == "_ctx" ? contextName : *objectName;
        // Null for an unregistered "_root" and for a name that cannot be created. A null target is
        // also what callFunc requires for setState and getState. The shared pointer keeps the
        // object alive through the calls below.
        auto const target = getVisualObject(targetName);
        if (std::string const* name = textOf(func))
            performFunc(*name, action, contextName, target.get());
        if (std::string const* name = textOf(setter))
            performSetter(*name, action, contextName, target.get());
        // Both keep a copy of their list of actions, which the run pays for.
        if (MiniGameObject const* click = objectOf(regClick))
            if (spendCopy(field(*click, "actions"))) updateRegClick(targetName, click);
        if (onAnimComplete)
            if (target && spendCopy(onAnimComplete->getObjectBrick("actions")))
                target->setOnAnimComplete(*onAnimComplete);
    }
    if (actions) runActions(contextName, *actions);
    if (std::string const* randomizer = textOf(random)) {
        std::string const* configName = textOf(randomCfg);
        // Without a randomCfg text the configuration is looked up under the context name. The draw
        // is made only once a configuration is found.
        auto const config = randomConfigs_.find(configName ? *configName : contextName);
        if (config != randomConfigs_.end()) performRandom(*config->second, getRandom(*randomizer));
    }
    MiniGameObject const* condition = objectOf(ifBlock);
    MiniGameObject const* then = objectOf(thenBlock);
    // The condition and the thenBlock are both required; the elseBlock may be null.
    if (condition && then) performIf(contextName, *condition, *then, objectOf(elseBlock));
}

// Chooses the arguments for callFunc from the action's keys. The first source that applies wins:
// an integer useCtx gives the context name, then useState gives a state's value as text, then
// value is passed as it stands, then useMath gives a computed number. If the run cannot pay for a
// text, the function is not called at all.
void MiniGameControllerV1::performFunc(std::string const& func, MiniGameObject const& action,
                                       std::string const& contextName,
                                       MiniGameVisualObject* target) {
    // The values made here, or the script's own bricks passed as they stand.
    MiniGameBrick madeFirst, madeSecond;
    // Pointers let a script brick pass uncopied. Those to the made bricks stay good because both
    // live until callFunc has returned.
    MiniGameBrick const* first = &madeFirst;
    MiniGameBrick const* second = &madeSecond;
    auto const [useCtx, useState, format, value, useMathKey, useLabelFrom, arg] = miniGameFields<7>(
        action, {"useCtx", "useState", "format", "value", "useMath", "useLabelFrom", "arg"});
    std::string const* useMath = textOf(useMathKey);
    // The presence of an integer decides, not its amount, so a useCtx of 0 selects the context
    // too.
    if (useCtx && std::holds_alternative<int>(useCtx->value)) {
        if (!spend(contextName.size() / kTextBytesPerAction)) return;
        madeFirst = MiniGameBrick(contextName, MiniGameBrick::String);
    } else if (std::string const* stateName = textOf(useState)) {
        // An unknown state leaves the first argument null, and the function is still called.
        if (states_.count(*stateName)) {
            MiniGameBrick const* held = findStateValue(*stateName);
            MiniGameValue const& value = (held ? *held : noValue()).value;
            // The text and the format's result are paid for by their bytes
            // before either is made.
            auto const* text = std::get_if<MiniGameString>(&value);
            std::size_t const bytes = text ? text->str().size() : kNumberTextBytes;
            std::string const* pattern = textOf(format);
            // A number shown through "%s pts" is estimated at 6 + 24 = 30 bytes. Without a pattern
            // there is no second text to pay for.
            std::size_t const made = pattern ? formattedBytesAtMost(*pattern, bytes) : 0;
            // The divisions round down, so a text shorter than kTextBytesPerAction adds a cost of
            // 0.
            if (!spend(bytes / kTextBytesPerAction) || !spend(made / kTextBytesPerAction)) return;
            std::string shown = std::visit(miniGameVisitor, value);
            // The value has become text by now, so the pattern is given a string whatever type the
            // state holds.
            if (pattern) shown = Morvik::format(*pattern, shown);
            madeFirst = MiniGameBrick(std::move(shown), MiniGameBrick::String);
        }
    } else if (value) {
        first = value;
        // Beside a value the computed number is the second argument, which lets setState store it
        // under the name held in value; without a value it is the first. useMath goes before
        // useLabelFrom, and that before arg.
        if (useMath) {
            madeSecond = MiniGameBrick(getMathResult(*useMath), MiniGameBrick::Integer);
        } else if (std::string const* labelFrom = textOf(useLabelFrom)) {
            // Looked up without being created. An unknown object leaves the second argument null,
            // and arg is not tried in its place.
            auto const other = objects_.find(*labelFrom);
            if (other != objects_.end()) {
                std::string const& label = other->second->getCurrentLabel();
                if (!spend(label.size() / kTextBytesPerAction)) return;
                madeSecond = MiniGameBrick(label, MiniGameBrick::String);
            }
        } else if (arg) {
            second = arg;
        }
    } else if (useMath) {
        madeFirst = MiniGameBrick(getMathResult(*useMath), MiniGameBrick::Integer);
    }
    callFunc(func, *first, *second, target);
}

// Serves two groups of functions. setState and getState need a text as first argument and no
// target; gotoAndStop and nextFrame need a target with a player and a clip. Anything else, an
// unknown name included, changes nothing and returns null. Only getState returns a value, which
// parseOperands uses as a number.
MiniGameBrick MiniGameControllerV1::callFunc(std::string const& func, MiniGameBrick const& first,
                                             MiniGameBrick const& second,
                                             MiniGameVisualObject* target) {
    if (func == "setState" || func == "getState") {
        auto const* name = std::get_if<MiniGameString>(&first.value);
        if (target || !name) return {};
        if (func == "setState") {
            setState(*name, second);
            return {};
        }
        MiniGameBrick const* value = findStateValue(*name);
        // The copy is paid for first; when that is refused the caller gets null, the same as for
        // an unknown state.
        return value && spendCopy(value) ? *value : MiniGameBrick();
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
    // Frame indexes start at 0 and wrap after the last: in a clip of 10 frames, 3 moves to 4 and 9
    // goes back to 0.
    clip->goToFrame(frame + 1 >= clip->getFrameCount() ? 0 : frame + 1);
    clip->stop();
    target->update();
    return {};
}

// Text selects a label and an integer a frame; a target of another type leaves the clip where it
// is.
void MiniGameControllerV1::gotoAndStop(MiniGameVisualObject& object, MiniGameBrick const& target) {
    swf::SpriteInstance* clip =
        object.getPlayer() ? MiniGameVisualObject::clipOf(*object.getPlayer()) : nullptr;
    if (!clip) return;
    if (auto const* label = std::get_if<MiniGameString>(&target.value)) {
        gotoAndStopAtLabel(object, *label);
    } else if (auto const* frame = std::get_if<int>(&target.value)) {
        // The script counts frames from 1 and the clip from 0, so target 1 shows index 0.
        clip->goToFrame(*frame - 1);
        clip->stop();
    }
}

void MiniGameControllerV1::gotoAndStopAtLabel(MiniGameVisualObject& object,
                                              std::string const& label) {
    swf::SpriteInstance* clip =
        object.getPlayer() ? MiniGameVisualObject::clipOf(*object.getPlayer()) : nullptr;
    if (!clip) return;
    // Leaving the initial state takes back the inited mark of an object with getInitAfterComplete.
    // This comes before the update at the end, so that the update already runs with the mark
    // removed. A move to the initial label, as gotoInitialState makes, leaves the mark alone.
    if (object.getInitAfterComplete() && label != object.getInitialState()) object.setInited(false);
    clip->goToLabel(label);
    clip->stop();
    object.update();
}

void MiniGameControllerV1::performSetter(std::string const& setter, MiniGameObject const& action,
                                         std::string const& contextName,
                                         MiniGameVisualObject* target) {
    MiniGameBrick context;
    // Stays null when the action has no value, and callSetter then changes nothing because null is
    // not a boolean.
    MiniGameBrick const* value = &noValue();
    if (getObjectValue<int>(action, "useCtx")) {
        if (!spend(contextName.size() / kTextBytesPerAction)) return;
        context = MiniGameBrick(contextName, MiniGameBrick::String);
        value = &context;
    } else if (MiniGameBrick const* v = field(action, "value")) {
        value = v;
    }
    callSetter(setter, *value, target);
}

void MiniGameControllerV1::callSetter(std::string const& setter, MiniGameBrick const& value,
                                      MiniGameVisualObject* target) {
    // Only a held boolean counts: an integer 1 is ignored, as are a null target and an unknown
    // setter name.
    auto const* on = std::get_if<bool>(&value.value);
    if (!target || !on) return;
    if (setter == "visible" && target->getPlayer())
        target->getPlayer()->setIsVisible(*on);
    else if (setter == "enabled")
        target->setEnabled(*on);
}

std::shared_ptr<MiniGameVisualObject>
MiniGameControllerV1::getVisualObject(std::string const& name) {
    // Registered objects come first, so the "_root" test below matters only when no object has
    // that name. Other names are created and registered on first use, which means that a mere
    // lookup by an action or an operand can add an object.
    auto const found = objects_.find(name);
    if (found != objects_.end()) return found->second;
    if (name == "_root") return nullptr;
    auto object = createObject(name);
    if (object) addVisualObject(object);
    return object;
}

// Sends an object back to its initial label and then runs the entries its init handler holds for
// the present standing of the game.
void MiniGameControllerV1::gotoInitialState(MiniGameVisualObject& object) {
    ChainStep const step(*this, 1, true);
    if (step.stopped()) return;
    // The actions below may drop other references to the object, so this one keeps it alive to the
    // end. It requires that the object is already owned by a shared pointer.
    auto const keep = object.shared_from_this();
    gotoAndStopAtLabel(object, object.getInitialState());
    auto const handler = onInitHandlers_.find(object.getName());
    if (handler == onInitHandlers_.end()) return;
    std::string const name = object.getName();
    MiniGameObject const& entries = *handler->second;
    runEntryActions(name, field(entries, "always"));
    // Read after the "always" actions, so a state they change is taken into account. When both win
    // and defeat hold, the win entry is chosen.
    bool const won = getWin(), lost = getDefeat();
    if (!won && !lost)
        runEntryActions(name, field(entries, "usual"));
    else if (won)
        runEntryActions(name, field(entries, "win"));
}

void MiniGameControllerV1::runEntryActions(std::string const& contextName,
                                           MiniGameBrick const* entry) {
    // A missing entry is allowed, so callers can pass the result of field directly; an entry
    // without "actions" runs nothing.
    if (!entry) return;
    if (MiniGameBrick const* actions = entry->getObjectBrick("actions"))
        runActions(contextName, *actions);
}

MiniGameBrick MiniGameControllerV1::getState(std::string const& name) const {
    MiniGameBrick const* value = findStateValue(name);
    // Returns a copy without charging the run for it, unlike the getState branch of callFunc.
    return value ? *value : MiniGameBrick();
}

MiniGameBrick const* MiniGameControllerV1::findStateValue(std::string const& name) const {
    auto const state = states_.find(name);
    // Points into the state's own configuration, where setState writes, so nothing is copied. Null
    // means that the state is unknown or was declared without a "value".
    return state == states_.end() ? nullptr : field(*state->second.config, "value");
}

// Stores a state's value, works out whether it now matches one of the targets, runs the change
// handlers and then checks for the end of the game. Nothing happens once the game is over, for an
// unknown state, or for one declared without a "value".
void MiniGameControllerV1::setState(std::string const& name, MiniGameBrick const& value) {
    ChainStep const step(*this, 1, true);
    if (step.stopped() || gameOver_) return;
    auto const state = states_.find(name);
    if (state == states_.end()) return;
    MiniGameObject& config = *state->second.config;
    auto const stored = config.find("value");
    if (stored == config.end()) return;
    // The targets are walked where they are, a lone value as a list of one;
    // the walk and the value's copy are paid for before either is made.
    MiniGameBrick const* targets = field(config, "targets");
    MiniGameArray const* list = targets && targets->type == MiniGameBrick::Array
                                    ? std::get_if<MiniGameArray>(&targets->value)
                                    : nullptr;
    // The cost is the number of comparisons: a list of 3 targets costs 3, a lone target 1, and no
    // targets 0.
    std::size_t const walked = list ? list->size() : targets ? 1 : 0;
    if (!spend(walked) || !spendCopy(&value)) return;
    stored->second.value = value.value; // the declared type stays
    // One matching target is enough: with targets 3 and 5, the value 5 reaches and 4 does not. A
    // state without targets is never reached.
    auto const reaches = [&](MiniGameBrick const& target) {
        return std::visit(MiniGameBooleanVisitor{&value.value}, target.value);
    };
    bool reached = false;
    if (list)
        reached = std::any_of(list->begin(), list->end(), reaches);
    else if (targets)
        reached = reaches(*targets);
    // Must come before the handlers: handleSetState reads this mark for "onTarget", and getWin and
    // getDefeat work from the state counts.
    setReached(state->second, reached);
    handleSetState(name);
    // Evaluated after the handlers, whose actions may have changed further states. Win is tested
    // before defeat, so a change that brings about both ends as a win.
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
    // The state's own handler goes first, and only while the value is on a target. The handler for
    // any change follows, whether or not a target was reached.
    if (handler != stateChangeHandlers_.end() && state != states_.end() && state->second.reached)
        runEntryActions("state", field(*handler->second, "onTarget"));
    if (!anyStateChangeHandler_) return;
    // The handler lives in the calls, which actions never change. Only these
    // keys ever hold, so they are looked up, in key order, rather than every
    // key of the handler walked.
    for (char const* key : {"always", "defeat", "usual", "win"}) {
        MiniGameBrick const* entry = field(*anyStateChangeHandler_, key);
        if (!entry) continue;
        // The first letter tells the keys apart, and "always" keeps the initial true. Each
        // condition is evaluated just before its entry runs, so the actions of "always" can decide
        // whether "win" holds a moment later.
        bool holds = true;
        if (key[0] == 'd')
            holds = getDefeat();
        else if (key[0] == 'u')
            holds = !getWin() && !getDefeat();
        else if (key[0] == 'w')
            holds = getWin();
        if (holds) runEntryActions("state", entry);
    }
}

bool MiniGameControllerV1::getWin() const {
    MiniGameStateCounts const& counts = getStateCounts();
    // Two reached out of three marked is not yet a win. The comparison also holds at 0 and 0, when
    // no state is marked for winning.
    return counts.winReached == counts.winMarked;
}

bool MiniGameControllerV1::getDefeat() const {
    MiniGameStateCounts const& counts = getStateCounts();
    // One reached attempts state is enough for defeat, whereas the states marked for defeat must
    // all be reached. The test for more than 0 keeps a script that marks none from counting as
    // lost.
    return counts.attempsReached > 0 ||
           (counts.defeatMarked > 0 && counts.defeatReached == counts.defeatMarked);
}

// Compares a state with a fixed value (keys "state" and "value") or two states with each other
// ("state1" and "state2"), then runs the actions of the branch chosen, in the caller's context.
void MiniGameControllerV1::performIf(std::string const& contextName, MiniGameObject const& ifBlock,
                                     MiniGameObject const& thenBlock,
                                     MiniGameObject const* elseBlock) {
    // Read where they are kept; a missing state or value is false.
    auto const stateValue = [&](std::string const* name) -> MiniGameBrick const& {
        MiniGameBrick const* value = name ? findStateValue(*name) : nullptr;
        return value ? *value : noValue();
    };
    MiniGameBrick const* left = &noValue();
    MiniGameBrick const* right = &noValue();
    if (std::string const* stateName = miniGameKeyText(ifBlock, "state")) {
        // A "state" without a "value" leaves both sides null, so null is compared with null.
        if (MiniGameBrick const* value = field(ifBlock, "value")) {
            left = &stateValue(stateName);
            right = value;
        }
    } else {
        std::string const none;
        std::string const* first = miniGameKeyText(ifBlock, "state1");
        std::string const* second = miniGameKeyText(ifBlock, "state2");
        left = &stateValue(first ? first : &none);
        right = &stateValue(second ? second : &none);
    }
    // The left side travels in the visitor and the right side is visited, so `less` stands for
    // left < right. The other operators are built from these two results: for 5 against 3 both are
    // false, which makes ">", ">=" and "!=" true.
    bool const equal = std::visit(MiniGameBooleanVisitor{&left->value}, right->value);
    bool const less = std::visit(MiniGameLessVisitor{&left->value}, right->value);
    std::string const* named = miniGameKeyText(ifBlock, "operation");
    std::string const operation = named ? *named : std::string();
    // Stays false for a missing or unknown operation, which therefore takes the else branch.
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
    if (MiniGameBrick const* actions = field(*branch, "actions")) runActions(contextName, *actions);
}

std::string MiniGameControllerV1::getRandom(std::string const& name) const {
    auto const found = randomizers_.find(name);
    if (found == randomizers_.end() || found->second.empty()) return {};
    // The list is known to be non-empty here, so the last index is at least 0; three entries are
    // drawn with the bounds 0 and 2. An outcome listed twice occupies two indexes.
    int const last = static_cast<int>(found->second.size()) - 1;
    MiniGameBrick const& drawn = found->second[static_cast<std::size_t>(Utils::getRandom(0, last))];
    // A drawn entry that is not text counts as an empty outcome.
    return drawn.type == MiniGameBrick::String ? drawn.getString() : std::string();
}

// Runs the actions of the entry whose value equals the outcome, then the configuration's common
// actions. The outcome also serves as the context name, so "_ctx" in those actions addresses the
// object named by the draw.
void MiniGameControllerV1::performRandom(MiniGameObject const& configuration,
                                         std::string const& outcome) {
    auto outcomeRuns = [&](char const* key) {
        MiniGameObject const* entry = getSubObject(configuration, key);
        std::string const* value = entry ? miniGameKeyText(*entry, "value") : nullptr;
        MiniGameBrick const* actions = entry ? field(*entry, "actions") : nullptr;
        if (!value || *value != outcome || !actions) return false;
        runActions(outcome, *actions);
        return true;
    };
    // "failure" is tried only when "success" did not run, so an outcome that matches both entries
    // runs just the first. An outcome that matches neither still goes on to the common actions.
    if (!outcomeRuns("success")) outcomeRuns("failure");
    MiniGameBrick const* actions = field(configuration, "actions");
    if (!actions) return;
    std::string const* winContext = miniGameKeyText(configuration, "winCtx");
    // getWin is asked after the entry's actions, so a win they bring about already switches the
    // context to winCtx.
    runActions(winContext && getWin() ? *winContext : outcome, *actions);
}

// Looks up a named calculation, gathers its operands as numbers and applies the operation. The
// result is 0 when the name is unknown, a key is missing or the run cannot pay for the walk, so
// callers cannot tell these cases from a computed 0.
double MiniGameControllerV1::getMathResult(std::string const& name) {
    auto const found = arithmetics_.find(name);
    if (found == arithmetics_.end()) return 0;
    std::string const* operation = miniGameKeyText(*found->second, "operation");
    MiniGameBrick const* operands = field(*found->second, "operands");
    if (!operation || !operands) return 0;
    // The list is read where it is, a lone value as a list of one; the walk
    // is paid for by its length.
    MiniGameArray const* list = operands->type == MiniGameBrick::Array
                                    ? std::get_if<MiniGameArray>(&operands->value)
                                    : nullptr;
    if (!spend(list ? list->size() : 1)) return 0;
    return MiniGameMath::perform(*operation,
                                 parseOperands(list ? *list : MiniGameArray{*operands}));
}

// Turns operand names into numbers, in order. An operand that is unknown or yields no number is
// left out rather than counted as 0: if "a" is 2, "b" is 3 and "x" is unknown, the list a, x, b
// gives 2 and 3.
std::vector<double>
MiniGameControllerV1::parseOperands(std::vector<MiniGameBrick> const& operands) {
    std::vector<double> values;
    for (MiniGameBrick const& brick : operands) {
        auto const* name = std::get_if<MiniGameString>(&brick.value);
        auto const found = name ? operands_.find(*name) : operands_.end();
        if (found == operands_.end()) continue;
        MiniGameObject const& operand = *found->second;
        // A numeric "value" settles the operand, and its "func" is then not called.
        if (auto const d = getObjectValue<double>(operand, "value")) {
            values.push_back(*d);
        } else if (auto const i = getObjectValue<int>(operand, "value")) {
            values.push_back(*i);
        } else if (std::string const* func = miniGameKeyText(operand, "func")) {
            MiniGameBrick const* arg = field(operand, "arg");
            std::string const* src = miniGameKeyText(operand, "src");
            // Without a src the target is null, which is the case callFunc needs to read a state
            // through getState.
            auto const target = src ? getVisualObject(*src) : nullptr;
            MiniGameBrick const result =
                callFunc(*func, arg ? *arg : noValue(), noValue(), target.get());
            // Text, boolean and null results add nothing to the list.
            if (auto const* d = std::get_if<double>(&result.value))
                values.push_back(*d);
            else if (auto const* n = std::get_if<int>(&result.value))
                values.push_back(*n);
        }
    }
    return values;
}

void MiniGameControllerV1::onWin() {
    // The default is used only when setGlobal has stored no win text.
    onGameOver(true, globals_.winText ? globals_.winText->text : Morvik::translate("Победа!"));
}

void MiniGameControllerV1::onDefeat() {
    onGameOver(false,
               globals_.defeatText ? globals_.defeatText->text : Morvik::translate("Поражение"));
}

void MiniGameControllerV1::onGameOver(bool win, std::string const& text) {
    // The presence of a delay is tested, not its size, so a delay of 0 still goes through the
    // timer.
    if (!globals_.gameOverDelay) {
        doGameOver(win, text);
        return;
    }
    std::weak_ptr<MiniGameController> self = weak_from_this();
    // The script gives the delay in milliseconds and the timer takes an end time in seconds: 1500
    // becomes 1.5 seconds from now.
    gameOverTimer_.init(Morvik::ServerTime::now() + *globals_.gameOverDelay / 1000.0);
    // The weak pointer keeps the timer from prolonging the controller's life; if the controller is
    // gone by then, nothing is shown. The text is captured by copy because the caller's string may
    // no longer exist when the timer fires.
    gameOverTimer_.setOnCompleteTimerFunction([self, win, text] {
        if (auto controller = std::static_pointer_cast<MiniGameControllerV1>(self.lock()))
            controller->doGameOver(win, text);
    });
}

void MiniGameControllerV1::doGameOver(bool win, std::string const& text) {
    auto screen = ScreenPort::current();
    // Without a current screen there is nowhere to show the alert, and the function ends without
    // one.
    if (!screen) return;
    std::weak_ptr<MiniGameController> self = weak_from_this();
    std::list<GUIAlertButtonWithTag> buttons;
    if (globals_.exitText) {
        // The area link applies to a win only; 0 means that the button just closes the window.
        int const link = win ? winAreaLink_ : 0;
        buttons.emplace_back(
            Morvik::translate(globals_.exitText->text), "Red", -255, boost::none, [self, link] {
                // The alert can outlive the controller, so the button locks the weak pointer and
                // does nothing if the game is gone.
                auto controller = self.lock();
                if (!controller) return;
                // The link's reward is the server's to grant: it checks the game.
                if (link != 0)
                    WindowsScreenPort::currentOrNone()->processAreaLink(link, core::Amf());
                // Closing comes last, after the link has been handed over, and is left out when
                // the controller has no window.
                if (GUIFrame* window = controller->getWindow()) window->close();
            });
    }
    // The flag for the actual outcome decides, so a script can offer a replay after a defeat and
    // not after a win.
    if (win ? globals_.replayOnWin : globals_.replayOnDefeat) {
        // The default title stands in when the script named no text; either one is translated when
        // the button is built.
        std::string const title =
            globals_.replayText ? globals_.replayText->text : "Сыграть еще раз";
        buttons.emplace_back(Morvik::translate(title), "Green", 0, boost::none, [self] {
            if (auto controller = self.lock()) controller->replay();
        });
    }
    screen->showAlert(Morvik::translate("Сообщение"), text, buttons, false, true, nullptr);
}
