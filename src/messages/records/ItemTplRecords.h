// Item templates and the small tables that group and show items: ItemTpl, one
// kind of item (title, pictures, prices, weight, durability, the skills it
// grants, the spell it casts and how that spell is animated), rows of the data
// table "itemTpls"; and the lookup rows of "itemTypes" (ItemType),
// "itemSubtypes" (ItemSubType), "itemCategories" (ItemCategory), "slots"
// (Slot), "parts" (Part), "qualities" (Quality) and "repairTypes"
// (RepairType). Built on the loader's worker thread, then owned by World and
// read on the GL thread by the bag, the stores, the windows and the battle
// view.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"
#include "app/text/HtmlColor.h"
#include "expressions/ExpressionTree.h"

#include <list>
#include <string>

class Npc;

// The keys as the data spell them, "recomendedTrend" included.
#define MORVIK_ITEM_TPL_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "noParty", bool)                                                                          \
    F(3, "noAssault", bool)                                                                        \
    F(4, "noTeleport", bool)                                                                       \
    F(5, "maxCharge", int)                                                                         \
    F(6, "autoUseGroupId", int)                                                                    \
    F(7, "denyDrop", bool)                                                                         \
    F(8, "description", std::string)                                                               \
    F(9, "dropPrice", int)                                                                         \
    F(10, "durability", int)                                                                       \
    F(11, "fightUsable", bool)                                                                     \
    F(12, "haveSpell", bool)                                                                       \
    F(13, "hidePrice", bool)                                                                       \
    F(14, "spellDragon", bool)                                                                     \
    F(15, "kindId", int)                                                                           \
    F(16, "level", int)                                                                            \
    F(17, "maxDurability", int)                                                                    \
    F(18, "maxLevel", int)                                                                         \
    F(19, "morok", bool)                                                                           \
    F(20, "noWeight", bool)                                                                        \
    F(21, "picture", std::string)                                                                  \
    F(22, "wPicture", std::string)                                                                 \
    F(23, "pictureSpell", std::string)                                                             \
    F(24, "price", int)                                                                            \
    F(25, "quality", int)                                                                          \
    F(26, "realPrice", int)                                                                        \
    F(27, "skills", AmfMap<double>)                                                                \
    F(28, "spellAnim", std::string)                                                                \
    F(29, "spellChargable", int)                                                                   \
    F(30, "spellDmgType", int)                                                                     \
    F(31, "spellGroup", AmfLongMap<int>)                                                           \
    F(32, "spellManaCost", int)                                                                    \
    F(33, "spellMergeOnly", bool)                                                                  \
    F(34, "spellRestrict", ExpressionTree)                                                         \
    F(35, "spellTargetType", int)                                                                  \
    F(36, "spellView1Desktop", std::string)                                                        \
    F(37, "spellView2Desktop", std::string)                                                        \
    F(38, "spellView3Desktop", std::string)                                                        \
    F(39, "stacked", bool)                                                                         \
    F(40, "toBelt", bool)                                                                          \
    F(41, "tradable", bool)                                                                        \
    F(42, "usable", bool)                                                                          \
    F(43, "validity", double)                                                                      \
    F(44, "weaponType", int)                                                                       \
    F(45, "weight", int)                                                                           \
    F(46, "slotId", int)                                                                           \
    F(47, "trend", int)                                                                            \
    F(48, "recomendedTrend", int)                                                                  \
    F(49, "pureTrend", bool)                                                                       \
    F(50, "mountId", int)                                                                          \
    F(51, "mountGroupId", int)                                                                     \
    F(52, "canDestruct", bool)                                                                     \
    F(53, "enchantSlotGroupId", int)                                                               \
    F(54, "enchantSlot", std::string)                                                              \
    F(55, "enchantTrendMask", int)                                                                 \
    F(56, "enchantAttrRequirements", AmfMap<int>)                                                  \
    F(57, "effectDescription", std::string)                                                        \
    F(58, "pack", std::string)                                                                     \
    F(59, "fPack", std::string)                                                                    \
    F(60, "packMobile", std::string)                                                               \
    F(61, "fPackMobile", std::string)                                                              \
    F(62, "oppSpellAnim", std::string)                                                             \
    F(63, "packItemTplId", int)                                                                    \
    F(64, "uniqueItem", bool)                                                                      \
    F(65, "repairCost", int)                                                                       \
    F(66, "helmHair", bool)                                                                        \
    F(67, "spellFinishTurn", bool)                                                                 \
    F(68, "spells", AmfLongMap<int>)                                                               \
    F(69, "buffGroupId", int)                                                                      \
    F(70, "hideBag", bool)                                                                         \
    F(71, "coclanHelp", bool)                                                                      \
    F(72, "condAuction", ExpressionTree)                                                           \
    F(73, "dragonformActionPoints", int)

// The field map of an item template; windows read it by number.
MORVIK_FIELD_RECORD_DECL(ItemTplBase, MORVIK_ITEM_TPL_FIELDS)

// Derived from "spellAnim" ("label/view#label:delayMs/view"): the caster's
// and the target's animation, the views "spellView1" to "spellView3" replaced
// by the template's desktop views; the target label's delay in seconds.
#define MORVIK_ITEM_TPL_PROPS(P)                                                                   \
    P(std::string, ActorSpellAnim, nullptr)                                                        \
    P(std::string, ActorSpellLabel, nullptr)                                                       \
    P(std::string, ActorSpellView, nullptr)                                                        \
    P(std::string, TargetSpellAnim, nullptr)                                                       \
    P(std::string, TargetSpellLabel, nullptr)                                                      \
    P(std::string, TargetSpellView, nullptr)                                                       \
    P(float, TargetSpellLabelDelay, nullptr)

class ItemTpl final : public ItemTplBase {
public:
    ItemTpl() = default;
    // The field map, then the spell animation parsed from "spellAnim".
    explicit ItemTpl(core::Amf const& amf);
    // The same from a field map already read.
    explicit ItemTpl(ItemTplBase&& fields);

    MORVIK_PROPS(MORVIK_ITEM_TPL_PROPS)

    // The value of one skill of "skills"; 0 when absent.
    double getSkill(std::string const& name) const;
    // All values of "skills" added in key order.
    double getSkillsSum() const;
    // "spellTargetType" is the fight constant "opp" or "self" of the group
    // "spellTargetType" (a missing constant reads 0).
    bool isDirect() const;
    // The NPCs whose offers sell this template or its pack template, once per
    // offer and in offer order; none for a kind the settings list under
    // "questItemId". shopsOnly drops NPCs without a shop description (the
    // global store stays); skipGlobalStore drops the global store.
    std::list<Npc const*> getNpcsToBuyFrom(bool shopsOnly, bool skipGlobalStore) const;

private:
    void parseSpellAnim_();
};

#define MORVIK_ITEM_TYPE_PROPS(P)                                                                  \
    P(int, Id, "id")                                                                               \
    P(int, Order, "order")                                                                         \
    P(std::string, Title, "title")                                                                 \
    P(std::string, Picture, "bigPicture")

class ItemType final {
public:
    ItemType() = default;
    explicit ItemType(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_ITEM_TYPE_PROPS)
};

#define MORVIK_ITEM_SUB_TYPE_PROPS(P)                                                              \
    P(int, Id, "id")                                                                               \
    P(int, Order, "order")                                                                         \
    P(int, TypeId, "typeId")                                                                       \
    P(std::string, Title, "title")                                                                 \
    P(std::string, Picture, "bigPicture")

class ItemSubType final {
public:
    ItemSubType() = default;
    explicit ItemSubType(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_ITEM_SUB_TYPE_PROPS)
};

#define MORVIK_ITEM_CATEGORY_PROPS(P)                                                              \
    P(int, Id, "id")                                                                               \
    P(std::string, Title, "title")                                                                 \
    P(std::string, Picture, "bigPicture")

class ItemCategory final {
public:
    ItemCategory() = default;
    explicit ItemCategory(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_ITEM_CATEGORY_PROPS)
};

#define MORVIK_SLOT_PROPS(P)                                                                       \
    P(int, Id, "id")                                                                               \
    P(int, Mask, "mask")                                                                           \
    P(int, DragonMask, "dragonMask")                                                               \
    P(int, MountMask, "mountMask")                                                                 \
    P(int, ShipMask, "shipMask")                                                                   \
    P(int, DragonFormMask, "dragonFormMask")                                                       \
    P(int, Parts, "parts")                                                                         \
    P(int, Order, "order")                                                                         \
    P(std::string, Title, "title")                                                                 \
    P(std::string, EmptyDescr, "emptyDescr")                                                       \
    P(std::string, Picture, "picture")

class Slot final {
public:
    Slot() = default;
    explicit Slot(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_SLOT_PROPS)
};

#define MORVIK_PART_PROPS(P)                                                                       \
    P(int, Id, "id")                                                                               \
    P(int, Code, "code")                                                                           \
    P(bool, Above, "above")                                                                        \
    P(bool, Pair, "pair")                                                                          \
    P(bool, Replacement, "replacement")

class Part {
public:
    Part() = default;
    explicit Part(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_PART_PROPS)
};

// The colours are texts parsed as HTML colours; absent, they are 0.
#define MORVIK_QUALITY_PROPS(P)                                                                    \
    P(int, Id, "id")                                                                               \
    P(std::string, Title, "title")                                                                 \
    P(int, Code, "code")                                                                           \
    P(HtmlColor, Color, "color")                                                                   \
    P(HtmlColor, RepRankColor, "repRankColor")

class Quality final {
public:
    Quality() = default;
    explicit Quality(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_QUALITY_PROPS)
};

#define MORVIK_REPAIR_TYPE_PROPS(P)                                                                \
    P(double, CostRate, "costRate")                                                                \
    P(int, Id, "id")                                                                               \
    P(int, ItemDmg, "itemDmg")                                                                     \
    P(std::string, Title, "title")                                                                 \
    P(int, Type, "type")

class RepairType final {
public:
    RepairType() = default;
    explicit RepairType(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_REPAIR_TYPE_PROPS)
};
