// The battle model on decoded values: the input decodes as one AMF3 value,
// which is loaded as a whole battle state (the fighters merged through the
// collection), merged as a fighter record of every kind the model tells
// apart, and added and dropped as an effect of each fighter; the model's
// answers must stay within their ranges and a reset must let every fighter
// go.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "fight/commands/FightCommands.h"

#include <climits>
#include <memory>
#include <vector>

namespace {

// The record kinds a fighter merges differently.
constexpr int kTypes[] = {10, 29, 31, 34, 35, 36, 47, 49, 145, 150};

void checkFighter(FightUserVO const& user) {
    MORVIK_FUZZ_CHECK(user.getHpRate() >= 0 && user.getHpRate() <= 100);
    MORVIK_FUZZ_CHECK(user.getMpRate() >= 0 && user.getMpRate() <= 100);
    MORVIK_FUZZ_CHECK(user.getDead() == 0 || user.getHp() == 0);
    MORVIK_FUZZ_CHECK(user.getFightEffects().getStuns() >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size > INT_MAX) return 0;
    core::Amf decoded;
    if (decoded.decode(reinterpret_cast<char const*>(data), static_cast<int>(size)) < 1) return 0;
    static bool const installed = (Morvik::Fight::install(), true);
    static_cast<void>(installed);

    FightModel& model = *FightModel::shared();
    model.clear();
    model.setState(decoded);
    model.checkPairState();
    for (int type : kTypes) {
        auto event = BaseEvent::construct(decoded, BaseEvent::Type{type});
        event->setEvtTime(static_cast<double>(type));
        auto user = model.getUsers().setUser(event);
        MORVIK_FUZZ_CHECK(user != nullptr);
        user->addEffect(event);
        user->dropEffects({event}, type % 2 == 0);
    }
    model.trgInfoData(decoded, true);
    model.obsInfoData(decoded, true);
    model.obsInfoData(decoded, false);
    model.modeData(BaseEvent::construct(decoded, BaseEvent::Type{27}), 0.5, false);
    model.newRound(decoded);

    std::vector<std::weak_ptr<FightUserVO>> held;
    for (auto const& [id, user] : model.getUsers().collection()) {
        checkFighter(*user);
        held.push_back(user);
    }
    static_cast<void>(model.getUsers().checkOppTeamMass());
    static_cast<void>(model.getUsers().checkTeamBattle());
    CommandsManager::shared()->clear();
    model.clear();
    for (auto const& user : held) MORVIK_FUZZ_CHECK(user.expired());
    return 0;
}
