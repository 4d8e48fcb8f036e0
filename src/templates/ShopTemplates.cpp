// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/ShopTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(EnchantSlot)
MORVIK_FIELD_RECORD_CONSTRUCTOR(DoubleHandUpgrade)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ItemUpgrade)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ItemUpgradeIngredient)
MORVIK_FIELD_RECORD_CONSTRUCTOR(RecomendedItem)
MORVIK_FIELD_RECORD_CONSTRUCTOR(GiftTpl)
MORVIK_FIELD_RECORD_CONSTRUCTOR(GiftType)
