// Skeleton animation files ("actions.baf") as a pack delivers them: parsing
// ends ready within a number of ticks bounded by the bytes, keeps at most one
// record per 31 bytes (plus one cut record per layer), every index of an
// action or a layer names a record of the frame list, and an action's layer
// count is the records of its widest step.

#include "FuzzSupport.h"

#include "animation/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    auto bytes = std::make_shared<engine::Data>(std::vector<char>(
        reinterpret_cast<char const*>(data), reinterpret_cast<char const*>(data) + size));
    SkeletonAnimation animation(bytes);
    std::size_t ticks = 0;
    while (!animation.getReady()) {
        animation.parseNextAction();
        MORVIK_FUZZ_CHECK(++ticks <= size / 4 + 1);
    }
    auto const frames = animation.getFrames().size();
    MORVIK_FUZZ_CHECK(frames <= size / 31 + size / 4 + 1);
    for (auto const& [id, action] : animation.getActions()) {
        std::size_t widest = 0;
        for (auto const& [step, indexes] : action.getSteps()) {
            widest = std::max(widest, indexes.size());
            for (auto index : indexes)
                MORVIK_FUZZ_CHECK(index >= 0 && static_cast<std::size_t>(index) < frames);
        }
        MORVIK_FUZZ_CHECK(static_cast<std::size_t>(action.getLayerCount()) == widest);
    }
    for (auto const& [id, layer] : animation.getLayers())
        for (auto index : layer.getFrameIndexes())
            MORVIK_FUZZ_CHECK(index >= 0 && static_cast<std::size_t>(index) < frames);
    return 0;
}
