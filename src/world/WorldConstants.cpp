// World's lookups over the tables of named constants ("enum", "fightConst",
// "clanConst") and the clan ledger's action codes, through the generated
// getters: the tables are replaced whole at every login, so nothing here
// keeps a pointer into one. GL thread.
#include "world/World.h"

#include "templates/FeatureSettings.h"
#include "templates/TemplateRecords.h"

namespace {

// Answered from the dragon-form settings, whatever the "enum" file says.
constexpr char kDragonformSlotMask[] = "dragonformSlotMask";

} // namespace

int World::getEnum(std::string const& group, std::string const& name) const {
    if (group == kDragonformSlotMask)
        return Morvik::Templates::getConstValue(getDragonformSettings().get<1>(), name);
    return Morvik::Templates::getConstValue(getEnums(), group, name);
}

std::string World::getEnum(std::string const& group, int value) const {
    if (group == kDragonformSlotMask)
        return Morvik::Templates::getConstKey(getDragonformSettings().get<1>(), value);
    return Morvik::Templates::getConstKey(getEnums(), group, value);
}

std::string World::getFightConstKey(std::string const& group, int value) const {
    return Morvik::Templates::getConstKey(getFightConsts(), group, value);
}

int World::getClanConstValue(std::string const& group, std::string const& name) const {
    return Morvik::Templates::getConstValue(getClanConsts(), group, name);
}

std::string World::getClanConstKey(std::string const& group, int value) const {
    return Morvik::Templates::getConstKey(getClanConsts(), group, value);
}

std::string World::getLogConstByCode(int code) const {
    return Morvik::Templates::getConstKey(getLogConst().get<0>(), code);
}
