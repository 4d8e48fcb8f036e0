// PartyRole: a post of a ship's crew, one row of the data table
// "partyRoles": its name and icon in the role dialogs, the party template it
// belongs to, its kind (code 1 is the captain's) and its sort order. Built on
// the loader's worker thread, then owned by World and read on the GL thread
// by the party model and the crew dialogs.
// A pure record, kept with the messages: the party model reads its fields.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_PARTY_ROLE_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "partyTplId", int)                                                                        \
    F(3, "code", int)                                                                              \
    F(4, "iconMobile", std::string)                                                                \
    F(5, "order", int)

MORVIK_FIELD_RECORD(PartyRole, MORVIK_PARTY_ROLE_FIELDS)
