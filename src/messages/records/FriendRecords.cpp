#include "messages/records/FriendRecords.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Friend, MORVIK_FRIEND_EVENT_NAMES, MORVIK_NO_NAMES);
