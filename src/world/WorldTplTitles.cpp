// The titles of game-data elements that server and data texts refer to by
// table name and id (an object tag of the rich-text mark-up): one row per
// table that may be named. GL thread.
#include "world/World.h"

#include "templates/TemplateRecords.h"

#include <utility>

namespace {

// A record's title: its property where it has one, else its "title" field.
template <class Record> std::string titleOf(Record const& record) {
    if constexpr (requires { record.getTitle(); })
        return record.getTitle();
    else
        return record.template get<"title">();
}

} // namespace

// clang-format off
//  T("table name",       lookup in World)
#define MORVIK_TPL_TITLE_TABLES(T)                                                                 \
    T("tasks",            getTaskById)                                                             \
    T("taskGoals",        getTaskGoalById)                                                         \
    T("areas",            getAreaById)                                                             \
    T("areaLinks",        getAreaLinkById)                                                         \
    T("botTpls",          getBotTplById)                                                           \
    T("levels",           getLevelById)                                                            \
    T("ranks",            getRankById)                                                             \
    T("ranks2",           getRank2ById)                                                            \
    T("itemTpls",         getItemTplById)                                                          \
    T("spells",           getSpellById)                                                            \
    T("dmgTypes",         getDmgTypeById)                                                          \
    T("stands",           getFightStandById)                                                       \
    T("itemKinds",        getItemKindById)                                                         \
    T("itemSubtypes",     getItemSubTypeById)                                                      \
    T("itemTypes",        getItemTypeById)                                                         \
    T("itemCategories",   getItemCategoryById)                                                     \
    T("skillGroups",      getSkillGroupById)                                                       \
    T("queueTpls",        getQueueTplById)                                                         \
    T("personalSpells",   getPersonalSpellById)                                                    \
    T("spellGroups",      getSpellGroupById)                                                       \
    T("taskTypes",        getTaskTypeById)                                                         \
    T("npcs",             getNpcById)                                                              \
    T("areaObjects",      getAreaObjectById)                                                       \
    T("qualities",        getQualityById)                                                          \
    T("events",           getEventById)                                                            \
    T("eventGroups",      getEventGroupById)                                                       \
    T("eventCounters",    getEventCounterById)                                                     \
    T("trends",           getTrendById)                                                            \
    T("reputations",      getReputationById)                                                       \
    T("reputationRanks",  getReputationRankById)                                                   \
    T("repairTypes",      getRepairTypeById)                                                       \
    T("collections",      getCollectionById)                                                       \
    T("collectionTypes",  getCollectionTypeById)                                                   \
    T("queueTeams",       getQueueTeamById)                                                        \
    T("mountTpls",        getMountTplById)                                                         \
    T("npcItemGroups",    getNpcItemGroupById)                                                     \
    T("profs",            getProfById)                                                             \
    T("recipes",          getRecipeById)                                                           \
    T("recipeGroups",     getRecipeGroupById)                                                      \
    T("subareas",         getSubAreaById)                                                          \
    T("itemGroups",       getItemGroupById)                                                        \
    T("moneyTypes",       getMoneyTypeById)                                                        \
    T("farmPointGroups",  getFarmPointGroupById)                                                   \
    T("farmPointTypes",   getFarmPointTypeById)                                                    \
    T("kinds",            getKindById)                                                             \
    T("houses",           getHouseById)                                                            \
    T("helpParts",        getHelpPartById)                                                         \
    T("helpChapters",     getHelpChapterById)                                                      \
    T("punishmentTypes",  getPunishmentTypeById)                                                   \
    T("partyDropModes",   getPartyDropModeById)                                                    \
    T("giftTpls",         getGiftTplById)                                                          \
    T("instanceTpls",     getInstanceTplById)
// clang-format on

std::string World::getTplElementTitle(std::string const& tableName, int id) const {
#define MORVIK_TPL_TITLE_ROW(name, lookup)                                                         \
    if (tableName == name) {                                                                       \
        if (auto const* record = lookup(id)) return titleOf(*record);                              \
        return "InvalidTemplate: " + tableName;                                                    \
    }
    MORVIK_TPL_TITLE_TABLES(MORVIK_TPL_TITLE_ROW)
#undef MORVIK_TPL_TITLE_ROW
    return "InvalidTemplate: " + tableName;
}
