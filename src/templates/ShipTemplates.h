// The ship and sea-fight records of the game data, plain field maps:
// ShipTpl, a type of ship ("shipTpls"; templates form upgrade lines through
// "prevTplId"); ShipKind, a kind of ship ("shipKinds", field 0 is "code" and
// field 1 "id", in that order); ShipIngredient, an item that building a ship
// of a template takes ("shipIngredients"); DockTpl, a dock ("dockTpls");
// ShipCargoItem, ShipEquipmentItem, ShipEquipmentKind and ShipSlot
// ("shipCargo", "shipEquipment", "shipEquipmentKinds", "shipSlots", loaded and
// kept, read by nothing yet); SeaFightAmmoItem, an ammunition of sea fights
// ("seaFightAmmo"); SeaFightTpl, a sea fight's rules ("seaFightTpls", no
// "id": field 0 is "roundDuration"). Built on the loader's worker thread,
// then owned by World and read on the GL thread by the sea dock, the ship
// building, information, repair and equipment screens and the sea fight.
//
// "prevTplId" comes from data and may loop: a reader that walks it (the next
// template, the dismantling) keeps the templates it has visited and stops
// at the first one seen again. The values of "ammoTplIds" are ammunition ids; the keys only
// order them.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"

#include <string>

// The list is a macro over a macro: each row calls F with a position, a data key and a C++ type,
// so it yields no code until a record macro supplies F. Positions run from 0 to 21 without gap or
// repeat, and a new row should keep that. Rows are joined by trailing backslashes before comments
// are stripped, so a line comment inside the list would swallow the rows after it. The
// preprocessor also splits arguments at commas within angle brackets: AmfMap<double> passes as one
// argument, while a bare type with two template parameters would break the row.
#define MORVIK_SHIP_TPL_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "minClanLevel", int)                                                                      \
    F(4, "prevTplId", int)                                                                         \
    F(5, "moneyType", int)                                                                         \
    F(6, "price", int)                                                                             \
    F(7, "buildCond", ExpressionTree)                                                              \
    F(8, "buildDuration", double)                                                                  \
    F(9, "kind", int)                                                                              \
    F(10, "quality", int)                                                                          \
    F(11, "skills", AmfMap<double>)                                                                \
    F(12, "repairMoneyType", int)                                                                  \
    F(13, "repairPrice", int)                                                                      \
    F(14, "repairDuration", double)                                                                \
    F(15, "backPictureMobile", std::string)                                                        \
    F(16, "picture", std::string)                                                                  \
    F(17, "seafightWheel", std::string)                                                            \
    F(18, "seafightWheelPositionX", int)                                                           \
    F(19, "seafightWheelPositionY", int)                                                           \
    F(20, "seafightPlayerShip", std::string)                                                       \
    F(21, "seafightEnemyShip", std::string)

// The list is passed by name alone, without parentheses, so the preprocessor leaves it unexpanded
// here and the record macro can apply it to an F of its own. The record stores a link to the
// previous template only, so going forward means searching for a template whose "prevTplId" equals
// this "id": with id 7 in hand, the next one is the record holding prevTplId 7. Nothing in the
// record stops two templates from naming the same predecessor. Ingredients are not held here
// either; ShipIngredient rows point back through "shipTplId".
MORVIK_FIELD_RECORD_DECL(ShipTpl, MORVIK_SHIP_TPL_FIELDS)

#define MORVIK_SHIP_KIND_FIELDS(F)                                                                 \
    F(0, "code", int)                                                                              \
    F(1, "id", int)                                                                                \
    F(2, "title", std::string)                                                                     \
    F(3, "order", int)                                                                             \
    F(4, "picture", std::string)                                                                   \
    F(5, "tabPicture", std::string)                                                                \
    F(6, "sectionsCnt", int)                                                                       \
    F(7, "slotsMask", int)

MORVIK_FIELD_RECORD_DECL(ShipKind, MORVIK_SHIP_KIND_FIELDS)

#define MORVIK_SHIP_INGREDIENT_FIELDS(F)                                                           \
    F(0, "id", int)                                                                                \
    F(1, "shipTplId", int)                                                                         \
    F(2, "order", int)                                                                             \
    F(3, "itemTplId", int)                                                                         \
    F(4, "amount", int)

MORVIK_FIELD_RECORD_DECL(ShipIngredient, MORVIK_SHIP_INGREDIENT_FIELDS)

#define MORVIK_DOCK_TPL_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "buildDuration", double)                                                                  \
    F(3, "maxShipsQuantity", int)                                                                  \
    F(4, "maxSectionsCnt", int)

MORVIK_FIELD_RECORD_DECL(DockTpl, MORVIK_DOCK_TPL_FIELDS)

#define MORVIK_SHIP_CARGO_ITEM_FIELDS(F)                                                           \
    F(0, "id", int)                                                                                \
    F(1, "itemTplId", int)                                                                         \
    F(2, "cargoTplId", int)

MORVIK_FIELD_RECORD_DECL(ShipCargoItem, MORVIK_SHIP_CARGO_ITEM_FIELDS)

#define MORVIK_SHIP_EQUIPMENT_ITEM_FIELDS(F)                                                       \
    F(0, "id", int)                                                                                \
    F(1, "kind", int)                                                                              \
    F(2, "quality", int)                                                                           \
    F(3, "moneyType", int)                                                                         \
    F(4, "price", int)                                                                             \
    F(5, "buildDuration", double)                                                                  \
    F(6, "skillModifier", double)

MORVIK_FIELD_RECORD_DECL(ShipEquipmentItem, MORVIK_SHIP_EQUIPMENT_ITEM_FIELDS)

#define MORVIK_SHIP_EQUIPMENT_KIND_FIELDS(F)                                                       \
    F(0, "id", int)                                                                                \
    F(1, "skills", AmfMap<double>)

MORVIK_FIELD_RECORD_DECL(ShipEquipmentKind, MORVIK_SHIP_EQUIPMENT_KIND_FIELDS)

#define MORVIK_SHIP_SLOT_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "equipmentKind", int)

MORVIK_FIELD_RECORD_DECL(ShipSlot, MORVIK_SHIP_SLOT_FIELDS)

#define MORVIK_SEA_FIGHT_AMMO_ITEM_FIELDS(F)                                                       \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "itemTplId", int)                                                                         \
    F(3, "order", int)                                                                             \
    F(4, "picture", std::string)                                                                   \
    F(5, "description", std::string)                                                               \
    F(6, "dmg", int)                                                                               \
    F(7, "injuryCnt", double)                                                                      \
    F(8, "holeCnt", double)                                                                        \
    F(9, "holeStrength", int)

MORVIK_FIELD_RECORD_DECL(SeaFightAmmoItem, MORVIK_SEA_FIGHT_AMMO_ITEM_FIELDS)

#define MORVIK_SEA_FIGHT_TPL_FIELDS(F)                                                             \
    F(0, "roundDuration", double)                                                                  \
    F(1, "firstRoundDuration", double)                                                             \
    F(2, "roundCount", int)                                                                        \
    F(3, "trueAmmo", bool)                                                                         \
    F(4, "defaultAmmo", int)                                                                       \
    F(5, "ammoTplIds", AmfLongMap<int>)

MORVIK_FIELD_RECORD_DECL(SeaFightTpl, MORVIK_SEA_FIGHT_TPL_FIELDS)
