// The player records read from a value, compiled here once for every file
// that builds one.
#include "messages/BaseUser.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(BaseUserGift)
MORVIK_FIELD_RECORD_CONSTRUCTOR(BuffData)
MORVIK_FIELD_RECORD_CONSTRUCTOR(AchievementData)
BaseUser::Gag::Gag(core::Amf const& amf) {
    readFields_(amf);
}
BaseUser::Clan::Clan(core::Amf const& amf) {
    readFields_(amf);
}
BaseUser::Vote::Vote(core::Amf const& amf) {
    readFields_(amf);
}
BaseUser::UserFight::UserFight(core::Amf const& amf) {
    readFields_(amf);
}
MORVIK_FIELD_RECORD_CONSTRUCTOR(BaseUser)
