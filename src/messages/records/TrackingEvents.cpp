#include "messages/records/TrackingEvents.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Tracking, MORVIK_TRACKING_EVENT_NAMES, MORVIK_NO_NAMES);
