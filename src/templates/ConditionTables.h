// The shared conditions and values of the game data ("userConditions",
// "userValues", "dropValues"): one expression per record, kept once and used
// by any number of other expressions through "cond.userCond",
// "value.userValue" and "value.dropValue", which look the record up by its
// table key and evaluate it in the caller's context. Built on the loader's
// worker thread, then owned by World and read on the GL thread.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"

#define MORVIK_USER_CONDITION_FIELDS(F)                                                            \
    F(0, "id", int)                                                                                \
    F(1, "cond", ExpressionTree)

MORVIK_FIELD_RECORD_DECL(UserCondition, MORVIK_USER_CONDITION_FIELDS)

#define MORVIK_USER_VALUE_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "value", ExpressionTree)

MORVIK_FIELD_RECORD_DECL(UserValue, MORVIK_USER_VALUE_FIELDS)

#define MORVIK_DROP_VALUE_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "value", ExpressionTree)

MORVIK_FIELD_RECORD_DECL(DropValue, MORVIK_DROP_VALUE_FIELDS)
