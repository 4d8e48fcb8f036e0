// The notices of the first message handler: gags, chat messages,
// complaints, punishments, notifications, the calendar and timed actions.
#include "user/UserVO.h"

#include "messages/BaseEvent.h"

bool UserVO::onNoticeMessage(std::shared_ptr<BaseEvent> const& event) {
    (void)event;
    return false;
}
