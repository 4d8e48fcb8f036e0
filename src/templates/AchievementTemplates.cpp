// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/AchievementTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(Achievement)
MORVIK_FIELD_RECORD_CONSTRUCTOR(AchievementsGroup)
MORVIK_FIELD_RECORD_CONSTRUCTOR(AchievementsSubGroup)
MORVIK_FIELD_RECORD_CONSTRUCTOR(EventCounter)
namespace Template {

MORVIK_FIELD_RECORD_CONSTRUCTOR(Collection)
MORVIK_FIELD_RECORD_CONSTRUCTOR(CollectionType)

} // namespace Template

MORVIK_FIELD_RECORD_CONSTRUCTOR(LeaderboardMobile)
MORVIK_FIELD_RECORD_CONSTRUCTOR(AchievementMobile)
