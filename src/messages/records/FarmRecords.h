// Farm points and the farms they belong to, as the template tables give
// them: a farm point names its farm (the kind of work, its rules and texts)
// and its point type; tools, seeds, resources and nets name the farm they
// fit; a profession names the farm that limits how many points the player
// may work at once. Only the fields the farming logic reads are kept.
//
// The tables and the player's side (tool, bag, own farm points, money) are
// read through FarmingSituation, which the world and the player state
// provide once they hold them; without one nothing is found. GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"

#include <list>
#include <memory>
#include <string>

#define MORVIK_FARM_POINT_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "farmId", int)                                                                            \
    F(2, "farmPointTypeId", int)                                                                   \
    F(3, "resourceId", int)

#define MORVIK_FARM_FIELDS(F)                                                                      \
    F(0, "id", int)                                                                                \
    F(1, "resourceFarmId", int)                                                                    \
    F(2, "toolFarmId", int)                                                                        \
    F(3, "code", int)                                                                              \
    F(4, "maxActivePointsCnt", int)                                                                \
    F(5, "needToolOnStart", bool)                                                                  \
    F(6, "needToolOnGather", bool)                                                                 \
    F(7, "needItemTplId", int)                                                                     \
    F(8, "needToolOnStartMsg", std::string)                                                        \
    F(9, "needToolOnGatherMsg", std::string)                                                       \
    F(10, "needItemTplMsg", std::string)                                                           \
    F(11, "condStart", ExpressionTree)

#define MORVIK_PROF_FIELDS(F)                                                                      \
    F(0, "id", int)                                                                                \
    F(1, "maxActivePointsFarmId", int)

#define MORVIK_FARM_TOOL_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "farmId", int)                                                                            \
    F(2, "itemTplId", int)

class FarmPoint : public Morvik::MakeAmf::Detail::FieldMap {
    MORVIK_FIELD_RECORD_MEMBERS(FarmPoint, MORVIK_FARM_POINT_FIELDS)

    // The farm's "code" against the "farm" enum's "clanWar", "sidians" and
    // "lighthouse"; without the farm, false.
    bool isClanWar() const;
    bool isSidians() const;
    bool isLighthouse() const;
};

MORVIK_FIELD_RECORD(Farm, MORVIK_FARM_FIELDS)

class Prof : public Morvik::MakeAmf::Detail::FieldMap {
    MORVIK_FIELD_RECORD_MEMBERS(Prof, MORVIK_PROF_FIELDS)

    // The limiting farm's "maxActivePointsCnt"; 0 without that farm.
    int maxActivePoints() const;
};

MORVIK_FIELD_RECORD(FarmTool, MORVIK_FARM_TOOL_FIELDS)

class ExpressionObject;

// The player's own record of a farm point.
struct UserFarmPointState {
    int state = 0;
    double improveTime = 0.0;
};

// What farming reads of the template tables and of the player.
class FarmingSituation {
public:
    virtual ~FarmingSituation() = default;

    virtual FarmPoint const* getFarmPointById(int id) const = 0;
    virtual Farm const* getFarmById(int id) const = 0;
    virtual AmfLongMap<FarmTool> const& getFarmTools() const = 0;
    virtual int getEnum(std::string const& group, std::string const& name) const = 0;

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
