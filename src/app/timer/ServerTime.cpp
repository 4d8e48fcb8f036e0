#include "app/timer/ServerTime.h"

#include <chrono>

namespace Morvik::ServerTime {
namespace {

Source& source() {
    static Source installed;
    return installed;
}

} // namespace

void setSource(Source s) {
    source() = std::move(s);
}

double now() {
    if (auto const& s = source()) return s();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace Morvik::ServerTime
