// The farming commands that check the player's situation before they send:
// start work on a farm point, improve it, gather its yield, and the offer of
// a paid teleport home when a clan-war point needs an item the player lacks.
// And the three collectors of what a farm point yields, which bots guard it
// and which nets fit it. Called by the profession windows, the location
// scene and the clan-war map. A refusal reaches the player as an alert
// ("Сообщение") and sends nothing. The farm tables are World's
// (messages/RecordLookups.h); the player's state comes through
// FarmingSituation (messages/records/FarmRecords.h), without which the
// player holds no tool and no item. GL thread.
#pragma once

#include "messages/records/FarmRecords.h"

#include <map>
#include <set>
#include <string>
#include <utility>

class ItemTpl;

// Whether the tool the player holds fits the point's farm (its "toolFarmId",
// else its own); the last tool row of the tool's template decides.
bool checkUserToolByFarmPoint(FarmPoint const& point);
void StartFarmingCmd(int farmPointId, int seedId, int seedCnt, bool attack);
// The command's sequence number, or -1 when refused.
int improveFarmPointCmd(int farmPointId, int improveId);
void gatherFarmPointCmd(int farmPointId, bool cleanup);
// The text with one button that teleports the player home for money.
void showAlertWithTeleport(std::string const& text);

// (quality, title) pairs, each once, ordered by quality and then title.
using FarmQualityTitles = std::set<std::pair<int, std::string>>;

// Adds what the point yields, as its item templates' (quality, title): the
// point's fixed resource unless it is a clan-war point, else every resource
// (with `seeds`, every seed's yield) of the point's farm's "resourceFarmId"
// (its own farm when 0) whose point type is 0 or the point's. A resource,
// seed or item template that is missing is skipped, and so is the whole
// list when the point's farm is missing.
void getResourceItemsByFarmPoint(FarmPoint const& point, FarmQualityTitles& items, bool seeds);
// Adds the monsters hunted at the point (World::getBotsByFarmPoint) as
// (farm bot quality, "title [level]"); one without its bot template is
// skipped.
void getBotsStringsByFarmPoint(FarmPoint const& point, FarmQualityTitles& bots);
// Replaces the content by the nets of the point's own farm whose point type
// is 0 or the point's: item template quality to the item template, equal
// qualities kept; a net whose item template is missing is skipped. The
// pointers point into the item templates: use them at once, before the
// next load of the tables.
void getNetItemsByFarmPoint(FarmPoint const& point, std::multimap<int, ItemTpl const*>& nets);
