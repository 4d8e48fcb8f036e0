#include "messages/records/NpcDialogRecords.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(NpcDialog, MORVIK_NPC_DIALOG_EVENT_NAMES, MORVIK_NPC_DIALOG_REPLY_NAMES);

MORVIK_FIELD_RECORD_CONSTRUCTOR(QuestDescription)
MORVIK_FIELD_RECORD_CONSTRUCTOR(NpcDialogData)
MORVIK_FIELD_RECORD_CONSTRUCTOR(GoalData)
MORVIK_FIELD_RECORD_CONSTRUCTOR(TaskData)
MORVIK_FIELD_RECORD_CONSTRUCTOR(QuestHistoryNode)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Subpoint)
MORVIK_FIELD_RECORD_CONSTRUCTOR(SimpleTaskGoal)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ProcessQuestData)

QuestAward::QuestAward(core::Amf const& amf) {
    readProps_(amf);
}
TaskType::TaskType(core::Amf const& amf) {
    readProps_(amf);
}
