// The values every request tells the servers about the client: for now the
// "mobile" parameter of the game's "enter" command and of the account
// service's requests. Any thread.
#pragma once

#include "app/platform/MorvikPlatforms.h"

#include <string>
#include <unordered_map>

namespace Morvik::Network::Logic::Detail {

// The platform name.
inline std::string getMobileParameterMapped() {
    return MorvikPlatforms::getPlatformName();
}

// Adds "mobile" with the platform name to an account request's parameters,
// unless they hold a "mobile" of their own already.
inline void insertMobileParametersPair(std::unordered_map<std::string, std::string>& parameters) {
    parameters.emplace("mobile", getMobileParameterMapped());
}

} // namespace Morvik::Network::Logic::Detail
