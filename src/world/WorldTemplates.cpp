// World's template store: one table per loaded key of the key table
// (templates/TemplateKeys.h), with the getters, setters and lookups
// expanded from that list, and the loader's state (the configuration and
// the start delay). The hand-written searches over these tables are in
// WorldItems.cpp and WorldSocial.cpp.
#include "world/World.h"

#include "amf/Amf.h"
#include "world/WorldTemplateStore.h"

#include <utility>

namespace {

template <class Table, class Key>
typename Table::mapped_type const* findIn(Table const& table, Key const& key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

} // namespace

Detail::WorldTemplates& World::templates_() const {
    if (!templateTables_) templateTables_ = std::make_shared<Detail::WorldTemplates>();
    return *templateTables_;
}

#define MORVIK_WORLD_TPL_LOOKUP_DEF_ONE_(Type, Table, Lookup)
#define MORVIK_WORLD_TPL_LOOKUP_DEF_LONG_(Type, Table, Lookup)                                     \
    ::Morvik::Templates::ElementOf<Type>::type const* World::get##Lookup##ById(int id) const {     \
        return findIn(templates_().Table##_, id);                                                  \
    }
#define MORVIK_WORLD_TPL_LOOKUP_DEF_TEXT_(Type, Table, Lookup)                                     \
    ::Morvik::Templates::ElementOf<Type>::type const* World::get##Lookup##ByName(                  \
        std::string const& name) const {                                                           \
        return findIn(templates_().Table##_, name);                                                \
    }
// The setter swaps the table in: the records built on the loader's worker are
// neither copied nor rebuilt here, and the old table goes back to the caller
// in `table`, who decides where its records are freed (the loader frees a
// big one on the background worker).
#define MORVIK_WORLD_TPL_DEFINE_(order, key, state, kind, Type, Table, Lookup, Setter)             \
    MORVIK_TPL_IF_##state(Type const& World::get##Table() const { return templates_().Table##_; }) \
        MORVIK_TPL_SETTER_IF_##state(void World::set##Table(Type&& table) {                        \
            using std::swap;                                                                       \
            swap(templates_().Table##_, table);                                                    \
        }) MORVIK_TPL_IF_##state(MORVIK_WORLD_TPL_LOOKUP_DEF_##kind##_(Type, Table, Lookup))

MORVIK_TEMPLATE_KEYS(MORVIK_WORLD_TPL_DEFINE_)

void World::initAreaBots(AmfLongMap<AreaBot>&& bots) {
    setAreaBots(std::move(bots));
    auto& index = templates_().areaBotTplIds;
    for (auto const& [id, bot] : getAreaBots())
        index[bot.get<"areaId">()].insert(bot.get<"botTplId">());
}

std::map<int, std::set<int>> const& World::getAreaBotTplIds() const {
    return templates_().areaBotTplIds;
}

void World::resetTemplates() {
    Detail::WorldTemplates& store = templates_();
    store.Settings_ = Settings();
    store.DragonSettings_ = DragonSettings();
    store.SeaFightSettings_ = SeaFightSettings();
    store.FightSettings_ = FightSettings();
    store.config = core::Amf();
    store.configLangs.clear();
    store.timeZoneOffset = 0;
    store.areaSearchMap.clear();
    store.areaBotTplIds.clear();
    store.slotsByMask.clear();
}

core::Amf const& World::getConfig() const {
    return templates_().config;
}

void World::setConfig(core::Amf&& config) {
    Detail::WorldTemplates& store = templates_();
    store.config = std::move(config);
    // The zone offset belongs to the configuration in force: one without it
    // means the server's times need no shift, not the last one's shift.
    store.timeZoneOffset = 0;
    core::Amf const* settings = store.config.isArray() ? store.config.find("settings") : nullptr;
    if (settings == nullptr || !settings->isArray()) return;
    if (core::Amf const* offset = settings->find("timezoneOffset"))
        store.timeZoneOffset = static_cast<int>(*offset);
    if (core::Amf const* langs = settings->find("langs"))
        store.configLangs = AmfMap<std::string>(*langs);
}

int World::getTimeZoneOffset() const {
    return templates_().timeZoneOffset;
}

AmfMap<std::string> const& World::getConfigLangs() const {
    return templates_().configLangs;
}

bool World::getIsNeedDelayStartGame() const {
    return templates_().isNeedDelayStartGame;
}

void World::setIsNeedDelayStartGame(bool delay) {
    templates_().isNeedDelayStartGame = delay;
}
