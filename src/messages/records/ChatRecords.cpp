#include "messages/records/ChatRecords.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Chat, MORVIK_CHAT_EVENT_NAMES, MORVIK_NO_NAMES);
