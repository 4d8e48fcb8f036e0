// The farm tables of the game data and the profession that limits them:
// Farm, a gathering ground with its rules and texts ("farms"); FarmPoint, a
// place on a location where a player gathers; FarmPointGroup and
// FarmPointType; and what belongs to a farm: FarmBot (a hunted monster),
// FarmTool, FarmSeed, FarmNet, FarmImprove and FarmResource, each naming its
// farm, an item or bot template and a point type, with a quality. Prof is a
// profession ("profs"): it names the farm whose limit of active points
// applies to it. Built on the loader's worker thread, then owned by World
// and read on the GL thread by the farming commands and collectors
// (network/commands/FarmingCommands.h), the location scene and the farming
// windows.
//
// The tables are reached through World's lookups (messages/RecordLookups.h);
// the player's side (tool, bag, own farm points, money) through
// FarmingSituation, which the player state provides once it holds them;
// without one the player has no tool, no item and no money. GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"

#include <list>
#include <memory>
#include <string>

#define MORVIK_FARM_FIELDS(F)                                                                      \
    F(0, "id", int)                                                                                \
    F(1, "profId", int)                                                                            \
    F(2, "resourceFarmId", int)                                                                    \
    F(3, "toolFarmId", int)                                                                        \
    F(4, "mapIcon", std::string)                                                                   \
    F(5, "badIcon", std::string)                                                                   \
    F(6, "statusWindowCaption", std::string)                                                       \
    F(7, "code", int)                                                                              \
    F(8, "toolsCaption", std::string)                                                              \
    F(9, "seedsCaption", std::string)                                                              \
    F(10, "netsCaption", std::string)                                                              \
    F(11, "improvesCaption", std::string)                                                          \
    F(12, "resourcesCaption", std::string)                                                         \
    F(13, "onlyMeatCaption", std::string)                                                          \
    F(14, "maxActivePointsCnt", int)                                                               \
    F(15, "useCntCaption", std::string)                                                            \
    F(16, "farmBots", bool)                                                                        \
    F(17, "netStatusIcon", std::string)                                                            \
    F(18, "seedStatusIcon", std::string)                                                           \
    F(19, "waterStatusIcon", std::string)                                                          \
    F(20, "readyStatusIcon", std::string)                                                          \
    F(21, "deadStatusIcon", std::string)                                                           \
    F(22, "needNet", bool)                                                                         \
    F(23, "watering", bool)                                                                        \
    F(24, "needToolOnStart", bool)                                                                 \
    F(25, "needToolOnGather", bool)                                                                \
    F(26, "needItemTplId", int)                                                                    \
    F(27, "improvement", bool)                                                                     \
    F(28, "needToolOnStartMsg", std::string)                                                       \
    F(29, "needToolOnGatherMsg", std::string)                                                      \
    F(30, "needItemTplMsg", std::string)                                                           \
    F(31, "seedAltCaption", std::string)                                                           \
    F(32, "seedMouseAction", std::string)                                                          \
    F(33, "netAltCaption", std::string)                                                            \
    F(34, "netMouseAction", std::string)                                                           \
    F(35, "growAltCaption", std::string)                                                           \
    F(36, "seedName", std::string)                                                                 \
    F(37, "readyAltCaption", std::string)                                                          \
    F(38, "readyMouseAction", std::string)                                                         \
    F(39, "readyItemsCaption", std::string)                                                        \
    F(40, "deadAltCaption", std::string)                                                           \
    F(41, "deadMouseAction", std::string)                                                          \
    F(42, "deadDescription", std::string)                                                          \
    F(43, "blockAltCaption", std::string)                                                          \
    F(44, "seedItemsCaption", std::string)                                                         \
    F(45, "netWindowCaption", std::string)                                                         \
    F(46, "seedWindowCaption", std::string)                                                        \
    F(47, "seedIcon", std::string)                                                                 \
    F(48, "seedWindowDescription", std::string)                                                    \
    F(49, "improveWindowCaption", std::string)                                                     \
    F(50, "improveIcon", std::string)                                                              \
    F(51, "improveWindowDescription", std::string)                                                 \
    F(52, "currentImproveTitle", std::string)                                                      \
    F(53, "improvementDuration", double)                                                           \
    F(54, "attackBotTplId", int)                                                                   \
    F(55, "condStart", ExpressionTree)

#define MORVIK_FARM_BOT_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "farmId", int)                                                                            \
    F(2, "botTplId", int)                                                                          \
    F(3, "quality", int)                                                                           \
    F(4, "farmPointTypeId", int)                                                                   \
    F(5, "noHunter", bool)                                                                         \
    F(6, "comment", std::string)                                                                   \
    F(7, "corpseItemTplId", int)

#define MORVIK_FARM_TOOL_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "farmId", int)                                                                            \
    F(2, "itemTplId", int)                                                                         \
    F(3, "quality", int)                                                                           \
    F(4, "farmPointTypeId", int)

#define MORVIK_FARM_SEED_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "farmId", int)                                                                            \
    F(2, "itemTplId", int)                                                                         \
    F(3, "quality", int)                                                                           \
    F(4, "farmPointTypeId", int)                                                                   \
    F(5, "clientData", std::string)                                                                \
    F(6, "resourceTplId", int)                                                                     \
    F(7, "duration", double)

#define MORVIK_FARM_NET_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "farmId", int)                                                                            \
    F(2, "itemTplId", int)                                                                         \
    F(3, "quality", int)                                                                           \
    F(4, "farmPointTypeId", int)

#define MORVIK_FARM_IMPROVE_FIELDS(F)                                                              \
    F(0, "id", int)                                                                                \
    F(1, "farmId", int)                                                                            \
    F(2, "itemTplId", int)                                                                         \
    F(3, "quality", int)                                                                           \
    F(4, "farmPointTypeId", int)

#define MORVIK_FARM_RESOURCE_FIELDS(F)                                                             \
    F(0, "id", int)                                                                                \
    F(1, "farmId", int)                                                                            \
    F(2, "itemTplId", int)                                                                         \
    F(3, "quality", int)                                                                           \
    F(4, "farmPointTypeId", int)                                                                   \
    F(5, "farmResourceTypeId", std::string)                                                        \
    F(6, "mapIconType", std::string)

#define MORVIK_FARM_POINT_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "areaId", int)                                                                            \
    F(2, "farmId", int)                                                                            \
    F(3, "farmPointTypeId", int)                                                                   \
    F(4, "clientData", std::string)                                                                \
    F(5, "farmPointGroupId", int)                                                                  \
    F(6, "place", int)                                                                             \
    F(7, "resourceId", int)                                                                        \
    F(8, "concurrent", int)                                                                        \
    F(9, "eventId", int)                                                                           \
    F(10, "noShowCapacity", bool)

#define MORVIK_FARM_POINT_GROUP_FIELDS(F)                                                          \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "areaId", int)                                                                            \
    F(3, "farmId", int)                                                                            \
    F(4, "clientData", std::string)                                                                \
    F(5, "concurrent", bool)

#define MORVIK_FARM_POINT_TYPE_FIELDS(F)                                                           \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "icon", std::string)                                                                      \
    F(3, "quality", int)

#define MORVIK_PROF_FIELDS(F)                                                                      \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "type", std::string)                                                                      \
    F(3, "picture", std::string)                                                                   \
    F(4, "order", int)                                                                             \
    F(5, "reputationId", int)                                                                      \
    F(6, "maxActivePointsFarmId", int)                                                             \
    F(7, "activatorTitle", std::string)                                                            \
    F(8, "activeDescription", std::string)                                                         \
    F(9, "tabPicture", std::string)                                                                \
    F(10, "description", std::string)                                                              \
    F(11, "descriptionPicture", std::string)                                                       \
    F(12, "link", std::string)                                                                     \
    F(13, "collectionId", int)                                                                     \
    F(14, "admin", bool)                                                                           \
    F(15, "tabBigPicture", std::string)

// "code" is a value of the "farm" enum group ("farmer", "miner", "clanWar",
// "sidians", "lighthouse"); "resourceFarmId" and "toolFarmId" 0 mean the
// farm itself; "condStart" absent is no condition.
MORVIK_FIELD_RECORD_DECL(Farm, MORVIK_FARM_FIELDS)
// "farmPointTypeId" is matched exactly here: a hunted monster of type 0
// belongs only to points of type 0.
MORVIK_FIELD_RECORD_DECL(FarmBot, MORVIK_FARM_BOT_FIELDS)
MORVIK_FIELD_RECORD_DECL(FarmTool, MORVIK_FARM_TOOL_FIELDS)
// For seeds, nets, improvements and resources a "farmPointTypeId" of 0 fits
// every point type.
MORVIK_FIELD_RECORD_DECL(FarmSeed, MORVIK_FARM_SEED_FIELDS)
MORVIK_FIELD_RECORD_DECL(FarmNet, MORVIK_FARM_NET_FIELDS)
MORVIK_FIELD_RECORD_DECL(FarmImprove, MORVIK_FARM_IMPROVE_FIELDS)
MORVIK_FIELD_RECORD_DECL(FarmResource, MORVIK_FARM_RESOURCE_FIELDS)
MORVIK_FIELD_RECORD_DECL(FarmPointGroup, MORVIK_FARM_POINT_GROUP_FIELDS)
MORVIK_FIELD_RECORD_DECL(FarmPointType, MORVIK_FARM_POINT_TYPE_FIELDS)

// "resourceId" 0: the point yields whatever belongs to it.
class FarmPoint : public Morvik::MakeAmf::Detail::FieldMap {
    MORVIK_FIELD_RECORD_MEMBERS_DECL(FarmPoint, MORVIK_FARM_POINT_FIELDS)

    // The farm's "code" against the "farm" enum's "clanWar", "sidians" and
    // "lighthouse"; without the farm, false.
    bool isClanWar() const;
    bool isSidians() const;
    bool isLighthouse() const;
};

// "type" is "farm" (gathering) or "craft" (crafting).
class Prof : public Morvik::MakeAmf::Detail::FieldMap {
    MORVIK_FIELD_RECORD_MEMBERS_DECL(Prof, MORVIK_PROF_FIELDS)

    // The limiting farm's "maxActivePointsCnt"; 0 without that farm.
    int maxActivePoints() const;

    // The values of "type": the gathering professions and the crafting ones.
    struct Type {
        static std::string const& farm();
        static std::string const& craft();
    };
};

class ExpressionObject;

// The player's own record of a farm point.
struct UserFarmPointState {
    int state = 0;
    double improveTime = 0.0;
};

// What farming reads of the player.
class FarmingSituation {
public:
    virtual ~FarmingSituation() = default;

    // The template id of the tool the player holds; 0 without one.
    virtual int getToolItemTplId() const = 0;
    // Whether the bag holds an item of the template in any place.
    virtual bool hasItemOfTemplate(int itemTplId) const = 0;
    // The player's own record of the point; false when there is none.
    virtual bool getUserFarmPoint(int farmPointId, UserFarmPointState& out) const = 0;
    // The player as the subject of expressions; null when unknown.
    virtual ExpressionObject* getUserObject() const = 0;

    virtual int getKind() const = 0;
    virtual int getAreaId() const = 0;
    virtual int getMyKindAreaId() const = 0;
    virtual int getSkill(std::string const& code) const = 0;
    virtual int getMoney() const = 0;
    // Fills path with the cheapest route's link ids and returns its cost.
    virtual int costAmountPath(int fromAreaId, int toAreaId, int kind, std::list<int>& path) = 0;
};

void setFarmingSituation(std::shared_ptr<FarmingSituation> situation);
FarmingSituation* getFarmingSituation();
