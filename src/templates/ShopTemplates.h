// The shop, upgrade and gift records of the game data, plain field maps:
// EnchantSlot, one row of "enchantSlots" (keyed by the slot's name, which
// item templates and enchant slot groups name); DoubleHandUpgrade, one row of
// "doubleHandUpgrades" (the upgrade paths of two-handed items the equipment
// advice weighs); ItemUpgrade and ItemUpgradeIngredient, the rows of
// "itemUpgrades" and "itemUpgradeIngredients" (what an upgrade turns an item
// into, its price, condition and ingredients); RecomendedItem, one row of
// "recomendedItems" (an item the equipment advice may propose; it has no id
// of its own); GiftTpl and GiftType, the rows of "giftTpls" and "giftTypes"
// (the gift shop's gifts and its tabs). Built on the loader's worker thread,
// then owned by World and read on the GL thread by the stores, the item and
// upgrade windows, the equipment advice and the gift windows.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"

#include <string>

#define MORVIK_ENCHANT_SLOT_FIELDS(F)                                                              \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "code", std::string)                                                                      \
    F(3, "order", int)                                                                             \
    F(4, "backPicture", std::string)                                                               \
    F(5, "backPictureBig", std::string)

MORVIK_FIELD_RECORD_DECL(EnchantSlot, MORVIK_ENCHANT_SLOT_FIELDS)

#define MORVIK_DOUBLE_HAND_UPGRADE_FIELDS(F)                                                       \
    F(0, "id", int)                                                                                \
    F(1, "upgrade", int)                                                                           \
    F(2, "from", int)                                                                              \
    F(3, "to", int)

MORVIK_FIELD_RECORD_DECL(DoubleHandUpgrade, MORVIK_DOUBLE_HAND_UPGRADE_FIELDS)

#define MORVIK_ITEM_UPGRADE_FIELDS(F)                                                              \
    F(0, "id", int)                                                                                \
    F(1, "itemTplId", int)                                                                         \
    F(2, "order", int)                                                                             \
    F(3, "toItemTplId", int)                                                                       \
    F(4, "price", int)                                                                             \
    F(5, "moneyType", int)                                                                         \
    F(6, "condCraft", ExpressionTree)                                                              \
    F(7, "bonusImpact", ExpressionTree)                                                            \
    F(8, "admin", bool)

MORVIK_FIELD_RECORD_DECL(ItemUpgrade, MORVIK_ITEM_UPGRADE_FIELDS)

#define MORVIK_ITEM_UPGRADE_INGREDIENT_FIELDS(F)                                                   \
    F(0, "id", int)                                                                                \
    F(1, "itemUpgradeId", int)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "itemTplId", int)                                                                         \
    F(4, "amount", int)

MORVIK_FIELD_RECORD_DECL(ItemUpgradeIngredient, MORVIK_ITEM_UPGRADE_INGREDIENT_FIELDS)

// No "id": the table key is the record's identity.
#define MORVIK_RECOMENDED_ITEM_FIELDS(F)                                                           \
    F(0, "itemTplId", int)                                                                         \
    F(1, "clientData", std::string)                                                                \
    F(2, "rightHandLevel", int)

MORVIK_FIELD_RECORD_DECL(RecomendedItem, MORVIK_RECOMENDED_ITEM_FIELDS)

#define MORVIK_GIFT_TPL_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "giftType", int)                                                                          \
    F(3, "description", std::string)                                                               \
    F(4, "picture", std::string)                                                                   \
    F(5, "quality", int)                                                                           \
    F(6, "price", int)                                                                             \
    F(7, "moneyType", int)                                                                         \
    F(8, "personal", bool)                                                                         \
    F(9, "forClan", bool)                                                                          \
    F(10, "validity", int)                                                                         \
    F(11, "anyKind", bool)                                                                         \
    F(12, "denyDrop", bool)                                                                        \
    F(13, "denyAnonym", bool)                                                                      \
    F(14, "inf", bool)                                                                             \
    F(15, "stacked", bool)

MORVIK_FIELD_RECORD_DECL(GiftTpl, MORVIK_GIFT_TPL_FIELDS)

#define MORVIK_GIFT_TYPE_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "picture", std::string)                                                                   \
    F(4, "bigPicture", std::string)                                                                \
    F(5, "emptyText", std::string)                                                                 \
    F(6, "hideInStore", bool)                                                                      \
    F(7, "clan", bool)

MORVIK_FIELD_RECORD_DECL(GiftType, MORVIK_GIFT_TYPE_FIELDS)
