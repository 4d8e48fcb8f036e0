#include "messages/records/QueueRecords.h"

#include "messages/EventFactory.h"

namespace {

// "info" counts when present, null included; each map is kept only when it
// has entries.
template <class OnById, class OnByName>
void readInfo(core::Amf const& amf, OnById&& byId, OnByName&& byName) {
    core::Amf const* info = Morvik::MakeAmf::Detail::findKey(amf, "info");
    if (info == nullptr) return;
    AmfLongMap<int> ids(*info);
    if (!ids.empty()) byId(std::move(ids));
    AmfMap<int> names(*info);
    if (!names.empty()) byName(std::move(names));
}

} // namespace

QueueData::QueueData(core::Amf const& amf) : QueueDataBase(amf) {
    readInfo(
        amf, [this](AmfLongMap<int>&& ids) { InfoOptional_ = std::move(ids); },
        [this](AmfMap<int>&& names) { StringInfoOptional_ = std::move(names); });
}

UserQueue::UserQueue(core::Amf const& amf) : UserQueueBase(amf) {
    readInfo(
        amf, [this](AmfLongMap<int>&& ids) { Info_ = std::move(ids); },
        [this](AmfMap<int>&& names) { StringInfo_ = std::move(names); });
}

MORVIK_REGISTER_EVENTS(Queue, MORVIK_QUEUE_EVENT_NAMES, MORVIK_QUEUE_REPLY_NAMES);

MORVIK_FIELD_RECORD_CONSTRUCTOR(QueueDataBase)
MORVIK_FIELD_RECORD_CONSTRUCTOR(UserQueueBase)

Event::Event(core::Amf const& amf) {
    readProps_(amf);
}
EventGroup::EventGroup(core::Amf const& amf) {
    readProps_(amf);
}
