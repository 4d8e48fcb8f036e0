#include "messages/records/SocialEvents.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Social, MORVIK_SOCIAL_EVENT_NAMES, MORVIK_NO_NAMES);
