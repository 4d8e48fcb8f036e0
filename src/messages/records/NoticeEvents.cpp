#include "messages/records/NoticeEvents.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Notice, MORVIK_NOTICE_EVENT_NAMES, MORVIK_NO_NAMES);
