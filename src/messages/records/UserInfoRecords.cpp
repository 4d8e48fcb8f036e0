#include "messages/records/UserInfoRecords.h"

#include "messages/EventFactory.h"

#include <cmath>
#include <limits>

namespace Morvik {

double restoringValue(double t0, double t1, double maximum, double now) {
    if (!(now > t0)) return 0.0;
    if (!(now < t1)) return maximum;
    // Here t0 < now < t1, so the span is above 0; the fraction is kept
    // within [0, 1] for spans too wide to subtract exactly.
    double fraction = (now - t0) / (t1 - t0);
    if (!(fraction > 0.0)) fraction = 0.0;
    if (fraction > 1.0) fraction = 1.0;
    return maximum * fraction;
}

int restoringIntValue(double t0, double t1, double maximum, double now) {
    double const value = std::trunc(restoringValue(t0, t1, maximum, now));
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

} // namespace Morvik

MORVIK_REGISTER_EVENTS(UserInfo, MORVIK_USER_INFO_EVENT_NAMES, MORVIK_NO_NAMES);

UserInfo::UserInfo(core::Amf const& message) : BaseEvent(message, kType) {
    readFields_(message);
}
UserInfo::Tasks::Tasks(core::Amf const& amf) {
    readFields_(amf);
}
