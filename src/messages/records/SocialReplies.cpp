#include "messages/records/SocialReplies.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(SocialReply, MORVIK_NO_NAMES, MORVIK_SOCIAL_REPLY_NAMES);
