#include "network/game/ConnectionKeeper.h"

void ConnectionKeeper::onConnectionError(std::error_condition const& condition,
                                         std::string const& url) {
    reportedErrors_.push_back({condition, url});
}
