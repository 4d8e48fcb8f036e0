#include "fight/commands/EventFields.h"

#include "amf/Amf.h"
#include "app/text/Utils.h"
#include "messages/BaseEvent.h"

#include <limits>

namespace Morvik::Fight {

core::Amf const& payloadOf(std::shared_ptr<BaseEvent> const& event) {
    static core::Amf const none{core::Amf::Map{}};
    return event ? event->getAmf() : none;
}

int intIn(core::Amf const& record, char const* key) {
    return Utils::toIntClamped(doubleIn(record, key));
}

double doubleIn(core::Amf const& record, char const* key) {
    core::Amf const* value = record.find(key);
    return value ? static_cast<double>(*value) : 0.0;
}

int saturatedSum(int a, int b) {
    long long const sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

} // namespace Morvik::Fight
