// The sea battle's records: a captain's order (Recommendation), a crew
// member (Teammate) and the ship a team sails (SeaFightShip). A missing key
// reads as 0 or an empty text.
#pragma once

#include "amf/RecordShell.h"

#include <string>

// For the captain the map's key is the crew member already ordered; for a
// gunner "part" is the target and "ammo" the ammunition (0 none); for a
// defender "part" is the ship part to shield.
#define MORVIK_SEA_RECOMMENDATION_FIELDS(F)                                                        \
    F(0, "id", int)                                                                                \
    F(1, "part", int)                                                                              \
    F(2, "ammo", int)

MORVIK_FIELD_RECORD_DECL(Recommendation, MORVIK_SEA_RECOMMENDATION_FIELDS)

// "role" is the battleground role id, "roleIndex" the gun number.
#define MORVIK_SEA_TEAMMATE_FIELDS(F)                                                              \
    F(0, "id", int)                                                                                \
    F(1, "role", int)                                                                              \
    F(2, "roleIndex", int)                                                                         \
    F(3, "nick", std::string)

MORVIK_FIELD_RECORD_DECL(Teammate, MORVIK_SEA_TEAMMATE_FIELDS)

#define MORVIK_SEA_SHIP_FIELDS(F) F(0, "tplId", int)

MORVIK_FIELD_RECORD_DECL(SeaFightShip, MORVIK_SEA_SHIP_FIELDS)
