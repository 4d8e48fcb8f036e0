// The bag's pictures the character window shares with it. Any thread.
#pragma once

#include <string>

namespace Modules::Bag::Detail {

// The gear button's picture.
inline std::string const& getGearIcon() {
    static std::string const icon = "static/data/gui/icons/gear_normal.png";
    return icon;
}

} // namespace Modules::Bag::Detail
