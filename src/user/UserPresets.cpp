// Equipment presets: the preset commands, one at a time, and their replies.
#include "user/UserVO.h"

#include "messages/BaseEvent.h"

bool UserVO::onPresetReply(std::shared_ptr<BaseEvent> const& event) {
    (void)event;
    return false;
}
