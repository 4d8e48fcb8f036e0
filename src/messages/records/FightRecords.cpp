#include "messages/records/FightRecords.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Fight, MORVIK_FIGHT_EVENT_NAMES, MORVIK_NO_NAMES);

Injury::Injury(core::Amf const& amf) {
    readProps_(amf);
}
FightResultVO::FightResultVO(core::Amf const& amf) {
    readProps_(amf);
}
