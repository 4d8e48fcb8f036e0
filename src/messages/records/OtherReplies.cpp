#include "messages/records/OtherReplies.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(OtherReplies, MORVIK_NO_NAMES, MORVIK_OTHER_REPLY_NAMES);
