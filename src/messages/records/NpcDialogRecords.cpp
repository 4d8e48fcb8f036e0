#include "messages/records/NpcDialogRecords.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(NpcDialog, MORVIK_NPC_DIALOG_EVENT_NAMES, MORVIK_NPC_DIALOG_REPLY_NAMES);
