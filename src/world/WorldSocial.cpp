// World's tables of bot templates, looks and look groups, party roles and the
// seaport settings, with their lookups by id.
#include "world/World.h"

#include "templates/AmfLongMap.h"
#include "templates/BotTpl.h"
#include "templates/Look.h"
#include "templates/PartyRole.h"
#include "templates/SeaportSettings.h"

#include <utility>

namespace Detail {

struct WorldSocial {
    AmfLongMap<BotTpl> botTpls;
    AmfLongMap<Look> looks;
    AmfLongMap<LookGroup> lookGroups;
    AmfLongMap<PartyRole> partyRoles;
    SeaportSettings seaportSettings;
};

} // namespace Detail

namespace {

template <class T> T const* findById(AmfLongMap<T> const& table, int id) {
    auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

} // namespace

Detail::WorldSocial& World::social_() const {
    if (!socialTables_) socialTables_ = std::make_shared<Detail::WorldSocial>();
    return *socialTables_;
}

AmfLongMap<BotTpl> const& World::getBotTpls() const {
    return social_().botTpls;
}

void World::setBotTpls(AmfLongMap<BotTpl>&& bots) {
    social_().botTpls = std::move(bots);
}

BotTpl const* World::getBotTplById(int id) const {
    return findById(social_().botTpls, id);
}

AmfLongMap<Look> const& World::getLooks() const {
    return social_().looks;
}

void World::setLooks(AmfLongMap<Look>&& looks) {
    social_().looks = std::move(looks);
}

Look const* World::getLookById(int id) const {
    return findById(social_().looks, id);
}

AmfLongMap<LookGroup> const& World::getLookGroups() const {
    return social_().lookGroups;
}

void World::setLookGroups(AmfLongMap<LookGroup>&& groups) {
    social_().lookGroups = std::move(groups);
}

LookGroup const* World::getLookGroupById(int id) const {
    return findById(social_().lookGroups, id);
}

AmfLongMap<PartyRole> const& World::getPartyRoles() const {
    return social_().partyRoles;
}

void World::setPartyRoles(AmfLongMap<PartyRole>&& roles) {
    social_().partyRoles = std::move(roles);
}

PartyRole const* World::getPartyRoleById(int id) const {
    return findById(social_().partyRoles, id);
}

SeaportSettings const& World::getSeaportSettings() const {
    return social_().seaportSettings;
}

void World::setSeaportSettings(SeaportSettings&& settings) {
    social_().seaportSettings = std::move(settings);
}
