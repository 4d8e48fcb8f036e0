// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/ClanTemplates.h"

namespace Template {

MORVIK_FIELD_RECORD_CONSTRUCTOR(AssaultTpl)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ClanAssault)

} // namespace Template

MORVIK_FIELD_RECORD_CONSTRUCTOR(ClanLevel)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ClanEmblem)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ClanRoleAccess)
MORVIK_FIELD_RECORD_CONSTRUCTOR(PartyTpl)
MORVIK_FIELD_RECORD_CONSTRUCTOR(PartyDropMode)
