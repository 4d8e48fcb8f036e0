// The target texts of quest goals and their additional info, as the game data
// hands them over: the first byte picks the reader (targets or additional
// info), the rest is the text. Reading never throws; every filed target has
// its list's type, a single id is the target's id, and marker positions are
// finite.

#include "FuzzSupport.h"

#include "user/QuestTargets.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

void checkTargets(std::vector<TargetObjectVO> const& targets, char const* type) {
    for (TargetObjectVO const& target : targets) {
        MORVIK_FUZZ_CHECK(target.getType() == type);
        if (target.getIds().size() == 1) MORVIK_FUZZ_CHECK(target.getId() == target.getIds()[0]);
        MORVIK_FUZZ_CHECK(std::isfinite(target.getIconX()) && std::isfinite(target.getIconY()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size == 0) return 0;
    std::string const text(reinterpret_cast<char const*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        Morvik::Quests::GoalTargets const targets = Morvik::Quests::readGoalTargets(text);
        checkTargets(targets.bots, "bot");
        checkTargets(targets.areaLinks, "areaLink");
        checkTargets(targets.farmSeeds, "farmSeed");
        checkTargets(targets.farmTplIds, "farmTplId");
        checkTargets(targets.interfaces, "interface");
    } else {
        TaskGoalAdditionalInfoVO info;
        info.setData(text);
        MORVIK_FUZZ_CHECK(info.getAction().size() <= text.size());
    }
    return 0;
}
