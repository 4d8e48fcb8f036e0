// Every record type of the loaded template keys (templates/TemplateKeys.h),
// complete: for the code that builds, stores or walks the tables (World's
// store, the template loader, the tests). A key that is switched on adds its
// record's header here. Any thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "messages/Look.h"
#include "messages/PartyRole.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/MountRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/NpcDialogRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/ReputationRecords.h"
#include "messages/records/SkillRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/BotTpl.h"
#include "templates/ConditionTables.h"
#include "templates/EnchantSlotGroup.h"
#include "templates/FeatureSettings.h"
#include "templates/House.h"
#include "templates/ItemClassRecords.h"
#include "templates/Npc.h"
#include "templates/ProgressionTemplates.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "templates/ShopTemplates.h"
#include "templates/SpellTemplates.h"
#include "templates/TaskTemplates.h"
#include "templates/TemplateKeys.h"
