#include "messages/BaseEvent.h"

#include "amf/AmfConvert.h"

using Morvik::MakeAmf::Detail::findKey;

BaseEvent::BaseEvent(core::Amf const& message, Type type) : message_(message), type_(type) {
    if (core::Amf const* name = findKey(message, "evt"))
        eventName_ = static_cast<std::string>(*name);
    if (core::Amf const* seq = findKey(message, "seq")) seq_ = static_cast<int>(*seq);
    if (core::Amf const* status = findKey(message, "status")) status_ = static_cast<bool>(*status);
}

BaseEvent::~BaseEvent() = default;

std::shared_ptr<BaseEvent> BaseEvent::construct(core::Amf const& message, Type type) {
    return std::make_shared<BaseEvent>(message, type);
}
