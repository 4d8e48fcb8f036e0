/*
 * Holds one replaceable answer function in a function-local static and calls it anew for each
 * query, caching nothing.
 */
#include "battle/BattleModelPort.h"

namespace Morvik::Battle {

namespace {
std::function<bool()>& started() {
    static std::function<bool()> answer;
    return answer;
}
} // namespace

bool fightStarted() {
    return started() && started()();
}

void installFightStarted(std::function<bool()> answer) {
    started() = std::move(answer);
}

} // namespace Morvik::Battle
