// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/LookTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(SkeletonTpl)
MORVIK_FIELD_RECORD_CONSTRUCTOR(SkinTint)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FashionBgTpl)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FashionTpl)
