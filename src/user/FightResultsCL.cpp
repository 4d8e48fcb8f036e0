/*
 * Holds each fight result for a short wait, then sends it once to the results window or to the
 * battle face. addResult starts the wait and joins the frame clock; onEvent passes the frame time
 * to onUpdate, which hands a due result to dispathResult, and that one picks the receiver and
 * removes the entry. The two installed faces are shared by all lists, while the results and timers
 * belong to each list. The clock is left once no timer remains.
 */
#include "user/FightResultsCL.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "network/commands/GameCommands.h"

#include <utility>

namespace {

std::shared_ptr<FightResultsCL::Screen>& screen() {
    static std::shared_ptr<FightResultsCL::Screen> installed;
    return installed;
}

std::shared_ptr<FightResultsCL::Battle>& battle() {
    static std::shared_ptr<FightResultsCL::Battle> installed;
    return installed;
}

constexpr Evt kTick = static_cast<Evt>(0);
constexpr int kTournamentLastRound = 7;

} // namespace

void FightResultsCL::setScreen(std::shared_ptr<Screen> installed) {
    screen() = std::move(installed);
}

void FightResultsCL::setBattle(std::shared_ptr<Battle> installed) {
    battle() = std::move(installed);
}

// listening_ keeps its default false, so copied timers stand still until addResult puts the copy
// on the clock.
FightResultsCL::FightResultsCL(FightResultsCL const& other)
    : EventListener(), skinnerFightId_(other.skinnerFightId_), results_(other.results_),
      timers_(other.timers_) {}

FightResultsCL& FightResultsCL::operator=(FightResultsCL const& other) {
    if (this == &other) return *this;
    skinnerFightId_ = other.skinnerFightId_;
    results_ = other.results_;
    timers_ = other.timers_;
    // Assignment can take this list off the clock but never puts it on.
    listen(!timers_.empty() && listening_);
    return *this;
}

void FightResultsCL::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        Updater::sharedInstance()->addEventListener(kTick, this);
    else
        Updater::sharedInstance()->removeEventListener(kTick, this);
}

void FightResultsCL::clear() {
    skinnerFightId_.clear();
    results_.clear();
    timers_.clear();
    listen(false);
}

void FightResultsCL::addResult(FightResultVO const& result) {
    std::string const id = result.getFightId();
    results_[id] = result;
    // A second result for the same fight starts the wait again.
    timers_[id] = 0.5;
    if (!result.getSkinnerProducts().empty()) skinnerFightId_ = id;
    listen(true);
}

FightResultVO const& FightResultsCL::getResult(std::string const& fightId) const {
    auto it = results_.find(fightId);
    return it == results_.end() ? emptyResult_ : it->second;
}

void FightResultsCL::removeResult(std::string const& fightId) {
    results_.erase(fightId);
    timers_.erase(fightId);
    if (timers_.empty()) listen(false);
}

void FightResultsCL::dispathResultByFightIdNow(std::string const& fightId) {
    FightResultVO const copy = getResult(fightId);
    dispathResult(copy, true);
}

void FightResultsCL::dispathResult(FightResultVO const& given, bool now) {
    // The result may live in this list: keep a copy past its removal.
    FightResultVO const result = given;
    // Null outside fight mode, even when a battle is installed.
    std::shared_ptr<Battle> const current =
        screen() && screen()->isFightMode() ? battle() : nullptr;
    bool const noFight = result.getFightId().empty();

    bool show = false;
    if (!current) {
        show = now || noFight;
    } else if (now) {
        show = true;
    } else if (result.getNextFightId().empty() && current->getId() == result.getFightId()) {
        core::Amf const vars = current->getVars();
        bool const varsAbsent = vars.isUndef() || vars.isNull();
        int const round = varsAbsent ? 0 : static_cast<int>(vars["round"]);
        // For a fight where both tournament checks hold, round 6 goes to the battle face and round
        // 7 opens the window.
        show = varsAbsent || !current->isTournament(false) ||
               (current->isTournament(true) && round == kTournamentLastRound);
    }

    if (show) {
        if (screen()) screen()->showFightResult(result, noFight ? 0.75f : 0.0f);
    } else if (battle()) {
        // Outside the battle screen too: the battle screens show it when
        // they open.
        battle()->forwardResult(result);
    }
    // Runs even if neither face took the result, so nothing is retried.
    removeResult(result.getFightId());
}

void FightResultsCL::onEvent(Evt evt, EventDispatcher* /*from*/, EventData const& data) {
    if (evt != kTick) return;
    onUpdate(getEventData<float>(data, "time", 0.0f));
}

void FightResultsCL::onUpdate(float seconds) {
    for (auto& [id, left] : timers_) {
        if (left <= 0) continue;
        left -= seconds;
        if (left > 0) continue;
        // The dispatch erases this timer, and id with it, so the name is copied and the loop must
        // end here. With ticks of 0.2 s, 0.5 falls to 0.3, 0.1, then below zero: due on the third.
        std::string const due = id;
        dispathResult(getResult(due), false);
        return;
    }
}

bool FightResultsCL::skinProductsExpired(FightResultVO const& result) const {
    double const until = result.getSkinnerProductsTime();
    // A time of 0 means no deadline.
    if (until != 0 && until <= Morvik::Network::Default::getTime()) return true;
    // removeResult leaves skinnerFightId_ alone, so the newest result with products still passes
    // after it was shown.
    return result.getFightId() != skinnerFightId_;
}
