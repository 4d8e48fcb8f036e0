// The farming commands that check the player's situation before they send:
// start work on a farm point, improve it, gather its yield, and the offer of
// a paid teleport home when a clan-war point needs an item the player lacks.
// Called by the profession windows, the location scene and the clan-war map.
// A refusal reaches the player as an alert ("Сообщение") and sends nothing.
// Tables and player state come through FarmingSituation
// (messages/records/FarmRecords.h); without one nothing is found. GL thread.
#pragma once

#include "messages/records/FarmRecords.h"

#include <string>

// Whether the tool the player holds fits the point's farm (its "toolFarmId",
// else its own); the last tool row of the tool's template decides.
bool checkUserToolByFarmPoint(FarmPoint const& point);
void StartFarmingCmd(int farmPointId, int seedId, int seedCnt, bool attack);
// The command's sequence number, or -1 when refused.
int improveFarmPointCmd(int farmPointId, int improveId);
void gatherFarmPointCmd(int farmPointId, bool cleanup);
// The text with one button that teleports the player home for money.
void showAlertWithTeleport(std::string const& text);
