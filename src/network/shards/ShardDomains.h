// The values every request tells the servers about the client: for now the
// "mobile" parameter of the game's "enter" command and of the account
// service's requests. Any thread.
#pragma once

#include "app/platform/MorvikPlatforms.h"

#include <string>

namespace Morvik::Network::Logic::Detail {

// The platform name.
inline std::string getMobileParameterMapped() {
    return MorvikPlatforms::getPlatformName();
}

} // namespace Morvik::Network::Logic::Detail
