// The sea battle on decoded values: the input decodes as one AMF3 value,
// which is applied as the battle's state, played as a round (its shots and
// its end stepped at 1/30 s through the command manager), pushed as a
// captain's order and read as the scene's touches; every command of the
// round must end within its bounded time, and a reset must leave nothing
// queued.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "battle/commands/CommandsManager.h"
#include "battle/sea/SeaFightModel.h"
#include "templates/ShipTemplates.h"

#include <climits>

namespace {

constexpr float kFrame = 1.0f / 30;
// A command ends 3 s after its start at the latest; one frame of slack each.
constexpr int kFramesACommand = 91;

int intIn(core::Amf const& value, char const* key) {
    core::Amf const* found = value.find(key);
    return found ? int(*found) : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size > INT_MAX) return 0;
    core::Amf decoded;
    if (decoded.decode(reinterpret_cast<char const*>(data), static_cast<int>(size)) < 1) return 0;

    SeaFightModel& model = *SeaFightModel::shared();
    auto const& manager = CommandsManager::shared();
    model.clear();
    model.deserialize(decoded);
    model.viewPrepare();
    model.newRound(decoded);
    std::size_t const queued = manager->liveCount();
    for (std::size_t frame = 0; frame < queued * kFramesACommand && manager->liveCount() > 0;
         ++frame) {
        manager->update(kFrame);
        Model::sharedInstance()->update(0);
    }
    MORVIK_FUZZ_CHECK(manager->liveCount() == 0);
    model.setRecommedationTraget(decoded);
    model.repairHole(intIn(decoded, "team"), intIn(decoded, "hole"));
    static_cast<void>(model.getAvailableAmmo(true));
    for (int evt : {265, 266, 267, 268, 270}) {
        EventData touch{{"holeId", intIn(decoded, "hole")},
                        {"shieldId", intIn(decoded, "part")},
                        {"targetId", intIn(decoded, "part")},
                        {"way", intIn(decoded, "way")}};
        model.onEvent(Evt(evt), nullptr, touch);
    }
    Model::sharedInstance()->update(0);
    manager->clear();
    model.clear();
    MORVIK_FUZZ_CHECK(manager->liveCount() == 0);
    return 0;
}
