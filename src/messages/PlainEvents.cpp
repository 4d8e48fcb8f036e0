#include "messages/PlainEvents.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Plain, MORVIK_PLAIN_EVENT_NAMES, MORVIK_PLAIN_REPLY_NAMES);
