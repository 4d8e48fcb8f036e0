// Installs a screen port's makers (AreaPort, BattleScreenPort) for a scope
// and leaves the port with nothing installed after it, as the fixtures that
// use it start: for tests whose main GUI opens a location or battle window
// through the port.
#pragma once

#include <utility>

namespace testing_support {

template <class Port> class ScopedPortMakers {
public:
    explicit ScopedPortMakers(typename Port::Makers makers) { Port::install(std::move(makers)); }
    ~ScopedPortMakers() { Port::install({}); }
    ScopedPortMakers(ScopedPortMakers const&) = delete;
    ScopedPortMakers& operator=(ScopedPortMakers const&) = delete;
};

} // namespace testing_support
