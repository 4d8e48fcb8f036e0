// Statues of a location and their histories. A history is an AmfLongMap of
// StatueData entries (player, look, time); the entry with the lowest key is
// the statue's current one, the others are earlier entries. StatuesInfo
// ("statuesInfo") carries every statue of the location, StatueUpdated
// ("statueUpdated") the new history of one statue, which names its statue
// only through the look of its current entry; a history may be empty. The
// player state passes both on to the location scene and the statue window.
// Built by EventFactory on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/BaseUser.h"

// "viewId" is the statue view that gives the look and names the statue.
#define MORVIK_STATUE_DATA_FIELDS(F)                                                               \
    F(0, "createTime", double)                                                                     \
    F(1, "viewId", int)                                                                            \
    F(2, "chatData", BaseUser)

MORVIK_FIELD_RECORD_DECL(StatueData, MORVIK_STATUE_DATA_FIELDS)

#define MORVIK_STATUES_INFO_FIELDS(F) F(0, "statues", AmfLongMap<AmfLongMap<StatueData>>)

class StatuesInfo : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{58};

    explicit StatuesInfo(core::Amf const& message) : BaseEvent(message, kType) {
        readFields_(message);
    }

    MORVIK_FIELDS(MORVIK_STATUES_INFO_FIELDS)
};

#define MORVIK_STATUE_UPDATED_FIELDS(F) F(0, "data", AmfLongMap<StatueData>)

class StatueUpdated : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{59};

    explicit StatueUpdated(core::Amf const& message) : BaseEvent(message, kType) {
        readFields_(message);
    }

    MORVIK_FIELDS(MORVIK_STATUE_UPDATED_FIELDS)
};

#define MORVIK_STATUE_EVENT_NAMES(N)                                                               \
    N("statuesInfo", StatuesInfo)                                                                  \
    N("statueUpdated", StatueUpdated)
