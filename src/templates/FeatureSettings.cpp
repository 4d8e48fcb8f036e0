#include "templates/FeatureSettings.h"

namespace Morvik::Templates {

int getConstValue(AmfMap<int> const& group, std::string const& name) {
    auto it = group.find(name);
    return it == group.end() ? 0 : it->second;
}

std::string getConstKey(AmfMap<int> const& group, int value) {
    for (auto const& [name, stored] : group)
        if (stored == value) return name;
    return {};
}

AmfMap<int> const* getConstGroup(ConstTable const& table, std::string const& group) {
    auto it = table.find(group);
    return it == table.end() ? nullptr : &it->second;
}

int getConstValue(ConstTable const& table, std::string const& group, std::string const& name) {
    AmfMap<int> const* found = getConstGroup(table, group);
    return found == nullptr ? 0 : getConstValue(*found, name);
}

std::string getConstKey(ConstTable const& table, std::string const& group, int value) {
    AmfMap<int> const* found = getConstGroup(table, group);
    return found == nullptr ? std::string() : getConstKey(*found, value);
}

} // namespace Morvik::Templates

MORVIK_FIELD_RECORD_CONSTRUCTOR(ClanSettings)
MORVIK_FIELD_RECORD_CONSTRUCTOR(PartySettings)
MORVIK_FIELD_RECORD_CONSTRUCTOR(DragonSettings)
MORVIK_FIELD_RECORD_CONSTRUCTOR(DragonformSettings)
MORVIK_FIELD_RECORD_CONSTRUCTOR(SeaFightSettings)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FightSettings)
MORVIK_FIELD_RECORD_CONSTRUCTOR(LogConst)
MORVIK_FIELD_RECORD_CONSTRUCTOR(PaymentSettings)
MORVIK_FIELD_RECORD_CONSTRUCTOR(MobileVersions)
