// What the records and value objects of the messages ask of World's template
// tables: a look, a look group, an item template, a crew role, the farm
// tables and the few settings they read. Kept in one place so messages/ needs no include of
// templates/ or world/; World defines these (world/TemplatePorts.cpp). GL
// thread.
#pragma once

#include "amf/AmfLongMap.h"

#include <list>
#include <string>

namespace core {
class Amf;
} // namespace core

class Farm;
class FarmBot;
class FarmNet;
class FarmPoint;
class FarmResource;
class FarmSeed;
class FarmTool;
class ItemTpl;
class Look;
class LookGroup;
class Npc;
class PartyRole;
class SkinTint;

namespace Morvik::Messages::Detail {

// The record under that id of "looks", "lookGroups", "itemTpls" or
// "partyRoles"; null when the table has none.
Look const* findLook(int id);
LookGroup const* findLookGroup(int id);
// The "skinTints" record of that colour; null when none has it.
SkinTint const* findSkinTintByColor(int color);
ItemTpl const* findItemTpl(int id);
PartyRole const* findPartyRole(int id);
// The whole "partyRoles" table, in id order.
AmfLongMap<PartyRole> const& getPartyRoles();

// Field 12 "partyTplId" of the seaport settings: the party template of a crew.
int getSeaportPartyTplId();
// Field 3 "brokenItemMult" of the game settings.
double getBrokenItemMult();
// World::getFightConstValue: 0 when the group or the name is missing.
int getFightConstValue(std::string const& group, std::string const& name);
// The gender (field 14) and the looks data (BotTpl::getOutward) of the bot
// template under that id; false, leaving both, when there is none.
bool findBotLooks(int botTplId, int& gender, core::Amf& outward);
// ItemTpl::getNpcsToBuyFrom: the NPCs that offer the item or its pack.
std::list<Npc const*> getNpcsToBuyFrom(ItemTpl const& item, bool shopsOnly, bool skipGlobalStore);

// The farm tables: a record by id (null when the table has none) and the
// whole tables the farming commands walk, in id order. A pointer stays valid
// until its table is loaded again: use it at once.
Farm const* findFarm(int id);
FarmPoint const* findFarmPoint(int id);
FarmResource const* findFarmResource(int id);
AmfLongMap<FarmTool> const& getFarmTools();
AmfLongMap<FarmSeed> const& getFarmSeeds();
AmfLongMap<FarmResource> const& getFarmResources();
AmfLongMap<FarmNet> const& getFarmNets();
// The id of World::getSkinTintByColor; 0 when no tint has that colour.
int findSkinTintIdByColor(int color);
// Fields 62 "hairColorPrice" and 63 "skinTintPrice" of the game settings.
int getHairColorPrice();
int getSkinTintPrice();
// World::getEnum: 0 when the group or the name is missing.
int getEnum(std::string const& group, std::string const& name);
// World::getEnum by value: the first name in byte order with that value of
// the group; empty when none.
std::string getEnumName(std::string const& group, int value);
// World::getBotsByFarmPoint: appends the monsters hunted at the point.
void getBotsByFarmPoint(FarmPoint const& point, std::list<FarmBot>& bots);
// The title (field 1) and level (field 4) of the bot template under that
// id; false, leaving both, when there is none.
bool findBotTitleAndLevel(int botTplId, std::string& title, int& level);

} // namespace Morvik::Messages::Detail
