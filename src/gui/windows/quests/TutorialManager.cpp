/*
 * Runs one tutorial at a time and carries its chain forward across clock ticks. current_ names the
 * running tutorial and next_ the one waiting to follow; timeout_ and conditionsMet_ describe that
 * wait. showTutorial sets current_ and opens the pad. tutorialDone empties it, sets next_ and
 * either goes on at once or listens for EvtTimeTick, on which onEvent tests the conditions, counts
 * the delay down and calls showNextTutorial. Only names are kept between events; the records are
 * looked up in World again at each step.
 */
#include "gui/windows/quests/TutorialManager.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/quests/tutorial/GUITutorialPad.h"
#include "messages/records/SkillRecords.h"
#include "network/BattleCommandsPort.h"
#include "network/commands/GameCommands.h"
#include "templates/TutorialTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr Evt kEvtModuleEvent = static_cast<Evt>(298);     // {"action": ModuleAction}
constexpr Evt kEvtTutorialBlockUI = static_cast<Evt>(379); // {"blockUI": bool}

// Reaching the pointer through this function lets clearTutorial see whether a manager exists
// without making one, which sharedInstance would do.
std::shared_ptr<TutorialManager>& tutorialInstance() {
    static std::shared_ptr<TutorialManager> manager;
    return manager;
}

GUIFrame* tutorialRoot() {
    auto root = GUIRoot::current();
    return root ? root->rootFrame() : nullptr;
}

// The battle test of one action: the own fighter or its opponent.
bool fighterCondition(std::string const& module, std::string const& state) {
    FightUserVO const* user = FightModel::shared()->getSelfInfo();
    // The opponent is reached through the own fighter, so without an own fighter both modules fail
    // whatever the state.
    if (user && module == "fightuser_opp") user = user->getOppUser().get();
    if (!user) return false;
    if (state == "lowhp") return user->getHpRate() < 51;
    if (state == "haveMana") return user->getMp() > 71;
    if (state == "noOpp") return !user->getOppUser();
    return false;
}

} // namespace

TutorialManager& TutorialManager::sharedInstance() {
    auto& manager = tutorialInstance();
    if (!manager) {
        manager = std::make_shared<TutorialManager>();
        // Every new instance is installed, including one made after resetSharedInstance; otherwise
        // the port would not learn of it.
        TutorialPort::install(manager);
    }
    return *manager;
}

void TutorialManager::resetSharedInstance() {
    tutorialInstance().reset();
}

TutorialManager::TutorialManager() {
    Model::sharedInstance()->addEventListener(EvtReset, this);
}

TutorialManager::~TutorialManager() = default;

// ---- Starting ---------------------------------------------------------------

bool TutorialManager::outOfRange_(Tutorial const& tutorial) {
    int const level = World::sharedInstance().user().getLevel();
    int const maxLevel = tutorial.get<"maxLevel">();
    int const minLevel = tutorial.get<"minLevel">();
    // A bound of 0 is no bound, and both bounds are inclusive. With minLevel 5 and maxLevel 10,
    // levels 5 and 10 pass while 4 and 11 are out; with maxLevel 0, level 50 passes too.
    return (maxLevel != 0 && maxLevel < level) || (minLevel != 0 && minLevel > level);
}

bool TutorialManager::skipCurTutorial(Tutorial const* tutorial) const {
    return tutorial && tutorial->get<"admin">() && !World::sharedInstance().user().getIsAdmin();
}

bool TutorialManager::isTutorialShowed(std::string const& name) {
    core::Amf const& shown = World::sharedInstance().user().getTutorials();
    // A stored entry that converts to false counts as not shown, the same as a missing one.
    return shown.isset(name) && static_cast<bool>(shown[name]);
}

void TutorialManager::markShown_(Tutorial const& tutorial) {
    Morvik::Network::Default::Request::storeSteps(tutorial.get<"steps">());
    // The mark goes under current_, not under a name taken from the record, so callers must set
    // current_ first.
    World::sharedInstance().user().setTutorialDone(current_);
}

void TutorialManager::showTutorial(std::string const& name, bool force) {
    // A waiting chain is dropped and its block lifted before any test, so this happens even when
    // the requested tutorial then turns out not to start.
    clearNextTutorial();
    Tutorial const* tutorial = World::sharedInstance().getTutorialByName(name);
    if (!tutorial) return;
    if (force) {
        current_ = name;
        openTutorialPad();
        return;
    }
    // The record is kept under the tutorial's name while the test reads its
    // code: a mark under either counts, so a tutorial whose code differs is
    // not shown and stored again on every start.
    if (outOfRange_(*tutorial) || isTutorialShowed(tutorial->get<"code">()) ||
        isTutorialShowed(name) || skipCurTutorial(tutorial))
        return;
    current_ = name;
    // Stored at the start, not at completion, so a tutorial broken off midway still counts as
    // shown. tutorialDone stores the finished steps separately.
    markShown_(*tutorial);
    openTutorialPad();
}

GUITutorialPad* TutorialManager::pad_() {
    GUIFrame* root = tutorialRoot();
    GUIWidget* pad =
        root ? root->getModuleByName(GUITutorialPad::kModuleName, false, false) : nullptr;
    // The result is null without a root, without the module, or when the module is of another
    // class; callers have to test it.
    return dynamic_cast<GUITutorialPad*>(pad);
}

bool tipsSortFunc(TutorialTip const* a, TutorialTip const* b) {
    return a && b && a->get<"order">() < b->get<"order">();
}

void TutorialManager::openTutorialPad() {
    World const& world = World::sharedInstance();
    Tutorial const* tutorial = world.getTutorialByName(current_);
    if (!tutorial) return;
    doModulesActions(tutorial->getModuleActions(), "initial");
    GUITutorialPad* pad = pad_();
    if (!pad) return;
    pad->showMainWindow(tutorial);
    std::list<TutorialTip const*> const found = world.getTipsByTutorialId(current_);
    std::vector<TutorialTip const*> tips(found.begin(), found.end());
    // Tips with equal "order" keep the sequence in which World returned them.
    std::stable_sort(tips.begin(), tips.end(), tipsSortFunc);
    for (TutorialTip const* tip : tips) pad->showTip(tip);
}

void TutorialManager::doModulesActions(std::list<ModuleAction> const& actions,
                                       std::string const& pass) {
    auto const& model = Model::sharedInstance();
    for (ModuleAction const& action : actions) {
        // One action can name a different window for each pass: an "open" action with initial "a"
        // and target "b" opens "a" when the tutorial starts and "b" when it is done.
        std::string const module = pass == "initial"  ? action.getInitial()
                                   : pass == "target" ? action.getTarget()
                                                      : std::string();
        if (action.getAction() == "open") model->scheduleEvent(EvtOpenModule, {{"module", module}});
        if (action.getAction() == "close")
            model->scheduleEvent(EvtCloseModule, {{"module", module}});
        if (action.getAction() == "event" && !action.getInitial().empty())
            model->scheduleEvent(kEvtModuleEvent, {{"action", action}});
    }
}

// ---- Completing and chaining ------------------------------------------------

void TutorialManager::blockUI_(bool block) {
    Model::sharedInstance()->scheduleEvent(kEvtTutorialBlockUI, {{"blockUI", block}});
}

void TutorialManager::tutorialDone() {
    if (GUITutorialPad* pad = pad_()) pad->removeAll();
    next_.clear();
    Tutorial const* tutorial = World::sharedInstance().getTutorialByName(current_);
    if (!tutorial) return;
    doModulesActions(tutorial->getModuleActions(), "target");
    Morvik::Network::Default::Request::storeSteps(tutorial->get<"finishedSteps">());
    std::string const& nextId = tutorial->get<"nextTutorialId">();
    if (tutorial->get<"nextStepDisable">() || nextId.empty()) {
        clearNextTutorial();
        current_.clear();
        return;
    }
    next_ = nextId;
    // Must be empty before checkModulesCondition below, which refuses everything while a tutorial
    // runs; the next one could then never start in this call.
    current_.clear();
    timeout_ = getTimeout(next_);
    // The block starts before the conditions are tested, so with a delay it covers the wait for
    // the conditions as well. Without a delay the interface stays free while they are awaited.
    if (timeout_ > 0) blockUI_(true);
    conditionsMet_ = checkModulesCondition(next_);
    if (conditionsMet_ && !(timeout_ > 0))
        showNextTutorial();
    else
        Updater::sharedInstance()->addEventListener(EvtTimeTick, this);
}

void TutorialManager::showNextTutorial() {
    Tutorial const* tutorial = World::sharedInstance().getTutorialByName(next_);
    // The level range and the administrator flag apply to chained tutorials too. A failure ends
    // the chain, and clearNextTutorial also lifts the block that the delay may have set.
    if (!tutorial || outOfRange_(*tutorial) || skipCurTutorial(tutorial)) {
        clearNextTutorial();
        return;
    }
    // A chained tutorial is shown (and stored) again even when marked.
    current_ = next_;
    markShown_(*tutorial);
    openTutorialPad();
    timeout_ = 0;
    blockUI_(false);
    conditionsMet_ = false;
    next_.clear();
}

void TutorialManager::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt == EvtReset) {
        clear();
        return;
    }
    if (evt != EvtTimeTick || next_.empty()) return;
    if (!conditionsMet_) {
        conditionsMet_ = checkModulesCondition(next_);
        // The delay counts only once the conditions hold.
        if (!conditionsMet_) return;
    }
    if (timeout_ > 0) {
        // With timeout_ at 2.5 and ticks of 1 it goes to 1.5, 0.5 and -0.5; the third tick sets it
        // to 0, lifts the block and starts the tutorial in the same call. The tick on which the
        // conditions first hold already counts.
        timeout_ -= getEventData<float>(data, "time", 0);
        if (timeout_ <= 0) {
            timeout_ = 0;
            blockUI_(false);
        }
    }
    if (conditionsMet_ && !(timeout_ > 0)) showNextTutorial();
}

float TutorialManager::getTimeout(std::string const& name) const {
    Tutorial const* tutorial = World::sharedInstance().getTutorialByName(name);
    // Starting from 0 means that an unknown tutorial, or one with only negative delays, gives no
    // wait. Delays of 1, 3 and 2 give 3.
    float timeout = 0;
    if (tutorial)
        for (ModuleAction const& action : tutorial->getModuleActions())
            timeout = std::max(timeout, action.getDelay());
    return timeout;
}

// ---- Conditions ---------------------------------------------------------------

bool TutorialManager::checkModulesCondition(std::string const& name) {
    if (!current_.empty()) return false;
    Tutorial const* tutorial = World::sharedInstance().getTutorialByName(name);
    // A name without a record counts as ready, so tutorialDone or the next tick reaches
    // showNextTutorial, which finds no record and ends the wait instead of leaving it pending
    // forever.
    if (!tutorial) return true;
    GUIFrame* root = tutorialRoot();
    for (ModuleAction const& action : tutorial->getModuleActions()) {
        std::string const& module = action.getModule();
        std::string const& state = action.getState();
        // An action lacking either text sets no condition; it is there only to be run.
        if (module.empty() || state.empty()) continue;
        if ((module == "fightuser_me" || module == "fightuser_opp") &&
            FightModel::shared()->inFight())
            return fighterCondition(module, state);
        GUIWidget* widget = root ? root->getModuleByNameOrAlias(module, true, false) : nullptr;
        // A module that the lookup does not find fails the check for every state, "close"
        // included.
        if (!widget) return false;
        if (state == "open" && !widget->isOpen()) return false;
        if (state == "visible" && !widget->getIsVisible()) return false;
        if (state == "close" && widget->isOpen()) return false;
        if (state == "enable" && !widget->getIsEnabled()) return false;
    }
    return true;
}

// ---- Stopping -----------------------------------------------------------------

void TutorialManager::stopWaiting_() {
    Updater::sharedInstance()->removeEventListener(EvtTimeTick, this);
    timeout_ = 0;
    // Sent whether or not a block was set, so callers need not know how far the wait had come.
    blockUI_(false);
    conditionsMet_ = false;
    next_.clear();
}

void TutorialManager::clear() {
    stopWaiting_();
    current_.clear();
    if (GUITutorialPad* pad = pad_()) pad->removeAll();
}

void TutorialManager::clearNextTutorial() {
    stopWaiting_();
}

void TutorialManager::clearTutorialForModule(std::string const& module) {
    if (current_.empty()) return;
    GUIFrame* root = tutorialRoot();
    GUIWidget* widget = root ? root->getModuleByName(module, false, false) : nullptr;
    if (!widget) return;
    std::string step = Utils::parseString(widget->getTutorial(), "tutorialStep:", ",{}\n");
    if (!isTutorialStepEqualOrInChain(current_, Utils::trim(step))) return;
    clearNextTutorial();
    clear();
}

bool TutorialManager::isTutorialStepEqualOrInChain(std::string const& code,
                                                   std::string const& name) const {
    // The chain comes from data and may loop: each tutorial is visited once.
    std::set<std::string> visited;
    World const& world = World::sharedInstance();
    // insert() reports false for a name already seen, which ends the loop. With A leading to B and
    // B back to A, a search from A tests A and B, refuses the second A and returns false unless
    // one of the two matched.
    for (std::string at = name; visited.insert(at).second;) {
        Tutorial const* tutorial = world.getTutorialByName(at);
        if (!tutorial) return false;
        if (tutorial->get<"code">() == code) return true;
        at = tutorial->get<"nextTutorialId">();
    }
    return false;
}

// ---- The main screen ----------------------------------------------------------

bool TutorialManager::tutorialOnScreen() const {
    GUITutorialPad* pad = pad_();
    return pad && pad->isOpen();
}

namespace Morvik::Network::Detail {

void clearTutorial() {
    // A session without a tutorial leaves none made.
    if (auto const& manager = tutorialInstance()) manager->clear();
}

} // namespace Morvik::Network::Detail
