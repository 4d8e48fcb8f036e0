// SeaportSettings: the one record of the data file "seaportSettings": the
// sea map, the dock, the dock and ship states, prices of ship work, and the
// party template of a ship's crew (the only party with roles). Built on the
// loader's worker thread, then owned by World and read on the GL thread by
// the dock, ship and crew windows and the party model.
#pragma once

#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#define MORVIK_SEAPORT_SETTINGS_FIELDS(F)                                                          \
    F(0, "mapId", int)                                                                             \
    F(1, "dockArea", int)                                                                          \
    F(2, "dockStates", AmfMap<int>)                                                                \
    F(3, "shipKinds", AmfMap<int>)                                                                 \
    F(4, "shipStates", AmfMap<int>)                                                                \
    F(5, "shipSlots", AmfMap<int>)                                                                 \
    F(6, "actCode", AmfMap<int>)                                                                   \
    F(7, "shipRenamePrice", int)                                                                   \
    F(8, "speedupPrice", int)                                                                      \
    F(9, "summonPrice", int)                                                                       \
    F(10, "defaultAreaTplId", int)                                                                 \
    F(11, "defaultPrevAreaTplId", int)                                                             \
    F(12, "partyTplId", int)                                                                       \
    F(13, "buffGroupId", int)                                                                      \
    F(14, "shipDismantlePercent", int)                                                             \
    F(15, "trapDuration", int)                                                                     \
    F(16, "arealinkToKraken", int)

MORVIK_FIELD_RECORD_DECL(SeaportSettings, MORVIK_SEAPORT_SETTINGS_FIELDS)
