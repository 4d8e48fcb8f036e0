// The social groups of the first message handler: friends, raid, party and
// keepers of wisdom, and the requests of other players.
#include "user/UserVO.h"

#include "messages/BaseEvent.h"

bool UserVO::onGroupMessage(std::shared_ptr<BaseEvent> const& event) {
    (void)event;
    return false;
}
