#include "messages/records/SkillRecords.h"

#include "app/text/Utils.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The step value after `key`, trimmed.
std::string stepValue(std::string const& text, char const* key) {
    std::string value = Utils::parseString(text, key, ",{}");
    return Utils::trim(value);
}

// A double beyond the float range becomes an infinity of its sign, as the
// hardware conversion would give; casting it directly is undefined.
float toFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isfinite(value) && std::fabs(value) > kMax)
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace

Money::operator core::Amf() const {
    core::Amf amf(core::Amf::TypeArray);
    amf["gameCoins"] = getGameCoins();
    amf["realCoins"] = getRealCoins();
    return amf;
}

void ModuleAction::setData(std::string const& text) {
    setInitial(stepValue(text, "initial:"));
    setTarget(stepValue(text, "target:"));
    setAction(stepValue(text, "action:"));
    setModule(stepValue(text, "module:"));
    setState(stepValue(text, "state:"));
    std::string delay = stepValue(text, "delay:");
    if (!delay.empty()) setDelay(toFloat(std::atof(delay.c_str())));
}

Tutorial::Tutorial(core::Amf const& amf) : TutorialBase(amf) {
    std::string const whole = get<21>();
    for (std::string_view params = whole; !params.empty();) {
        std::string piece = Utils::cutLine(params, '}');
        params = Utils::trimmed(params);
        Utils::trim(piece);
        moduleActions_.emplace_back(piece);
    }
}

MORVIK_FIELD_RECORD_CONSTRUCTOR(TutorialBase)

QueueTeam::QueueTeam(core::Amf const& amf) {
    readProps_(amf);
}
SkillGroup::SkillGroup(core::Amf const& amf) {
    readProps_(amf);
}
Skill::Skill(core::Amf const& amf) {
    readProps_(amf);
}
