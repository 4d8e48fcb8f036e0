#include "messages/records/FarmRecords.h"

#include "messages/RecordLookups.h"

#include <utility>

namespace {

namespace Lookup = Morvik::Messages::Detail;

std::shared_ptr<FarmingSituation>& situation_() {
    static std::shared_ptr<FarmingSituation> situation;
    return situation;
}

bool farmCodeIs(FarmPoint const& point, char const* name) {
    Farm const* farm = Lookup::findFarm(point.get<"farmId">());
    return farm && farm->get<"code">() == Lookup::getEnum("farm", name);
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
    Farm const* farm = Lookup::findFarm(get<"maxActivePointsFarmId">());
    return farm ? farm->get<"maxActivePointsCnt">() : 0;
}

std::string const& Prof::Type::farm() {
    static std::string const value = "farm";
    return value;
}

std::string const& Prof::Type::craft() {
    static std::string const value = "craft";
    return value;
}

MORVIK_FIELD_RECORD_CONSTRUCTOR(Farm)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FarmBot)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FarmTool)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FarmSeed)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FarmNet)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FarmImprove)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FarmResource)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FarmPointGroup)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FarmPointType)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FarmPoint)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Prof)
