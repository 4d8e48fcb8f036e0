#include "messages/records/FarmRecords.h"

#include <utility>

namespace {

std::shared_ptr<FarmingSituation>& situation_() {
    static std::shared_ptr<FarmingSituation> situation;
    return situation;
}

bool farmCodeIs(FarmPoint const& point, char const* name) {
    FarmingSituation* situation = getFarmingSituation();
    if (!situation) return false;
    Farm const* farm = situation->getFarmById(point.get<1>());
    return farm && farm->get<3>() == situation->getEnum("farm", name);
}

} // namespace

void setFarmingSituation(std::shared_ptr<FarmingSituation> situation) {
    situation_() = std::move(situation);
}

FarmingSituation* getFarmingSituation() {
    return situation_().get();
}

bool FarmPoint::isClanWar() const {
    return farmCodeIs(*this, "clanWar");
}

bool FarmPoint::isSidians() const {
    return farmCodeIs(*this, "sidians");
}

bool FarmPoint::isLighthouse() const {
    return farmCodeIs(*this, "lighthouse");
}

int Prof::maxActivePoints() const {
    FarmingSituation* situation = getFarmingSituation();
    Farm const* farm = situation ? situation->getFarmById(get<1>()) : nullptr;
    return farm ? farm->get<4>() : 0;
}
