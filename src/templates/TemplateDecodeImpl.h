// The template parse steps of templates/TemplateDecode.h and the macro that
// instantiates them for a row of the key table. Included by the three files
// that instantiate them, one list of the key table each, and by nothing
// else: all of it in one file took over 3 GB to compile. The records of the
// tables that are nothing but their field list are filled field by field
// from the bytes (amf/FieldDecode.h).
#pragma once

#include "amf/FieldDecode.h"
#include "expressions/ExpressionTree.h"
#include "templates/TemplateDecode.h"
#include "templates/TemplateKeys.h"
#include "templates/TemplateRecords.h"

#include <climits>
#include <cstddef>
#include <memory>
#include <type_traits>

// The records of the template tables that are nothing but their field list
// (declared with MORVIK_FIELD_RECORD_DECL, no state or constructor of their
// own beyond the one from a value):
// they are filled field by field from the bytes. A record that gains a
// constructor of its own leaves this list.
// clang-format off
#define MORVIK_TEMPLATE_FIELD_RECORDS(X) \
    X(Achievement) \
    X(AchievementMobile) \
    X(AchievementsGroup) \
    X(AchievementsSubGroup) \
    X(Area) \
    X(AreaBot) \
    X(AreaLinkConfirmation) \
    X(AreaObject) \
    X(AreaPreloader) \
    X(Attr) \
    X(Badge) \
    X(BattleRatingAward) \
    X(BeltPlace) \
    X(BgPhase) \
    X(BgRole) \
    X(BgTpl) \
    X(BuffItem) \
    X(CatacombImage) \
    X(CatacombMap) \
    X(ChatChannel) \
    X(ChatPicture) \
    X(Chest) \
    X(ClanEmblem) \
    X(ClanLevel) \
    X(ClanRoleAccess) \
    X(ClientColor) \
    X(Currency) \
    X(Curse) \
    X(DailyBonus) \
    X(DiceTpl) \
    X(DmgType) \
    X(DockTpl) \
    X(DoubleHandUpgrade) \
    X(DragonAttack) \
    X(DragonRank) \
    X(DragonTalent) \
    X(DragonTalentGroup) \
    X(DropValue) \
    X(EnchantSlot) \
    X(EventCounter) \
    X(Farm) \
    X(FarmBot) \
    X(FarmImprove) \
    X(FarmNet) \
    X(FarmPointGroup) \
    X(FarmPointType) \
    X(FarmResource) \
    X(FarmSeed) \
    X(FarmTool) \
    X(FashionBgTpl) \
    X(FashionTpl) \
    X(FightGraph) \
    X(FightGraphLink) \
    X(FightGraphPoint) \
    X(FightIcon) \
    X(FightSoundMobile) \
    X(FightSoundPackMobile) \
    X(FightStand) \
    X(GagPeriod) \
    X(GagReason) \
    X(GiftTpl) \
    X(GiftType) \
    X(HealRank) \
    X(HelpChapter) \
    X(HelpPart) \
    X(House) \
    X(InstanceTpl) \
    X(IntroVideo) \
    X(ItemGroup) \
    X(ItemKind) \
    X(ItemUpgrade) \
    X(ItemUpgradeIngredient) \
    X(LabeledStep) \
    X(Lang) \
    X(LeaderboardMobile) \
    X(Level) \
    X(LevelInfo) \
    X(Look) \
    X(LookGroup) \
    X(Map) \
    X(MentorAnswer) \
    X(MenuButton) \
    X(MiniGame) \
    X(MoneyType) \
    X(MsgType) \
    X(Notification) \
    X(Npc) \
    X(NpcAction) \
    X(PartyDropMode) \
    X(PartyRole) \
    X(PartyTpl) \
    X(PayType) \
    X(PersonalSpell) \
    X(PunishmentTpl) \
    X(PunishmentType) \
    X(QueueTpl) \
    X(Rank) \
    X(Rank2) \
    X(Recipe) \
    X(RecipeGroup) \
    X(RecipeIngredient) \
    X(RecomendedItem) \
    X(Reputation) \
    X(SeaFightAmmoItem) \
    X(SeaFightTpl) \
    X(ShareBonus) \
    X(ShipCargoItem) \
    X(ShipEquipmentItem) \
    X(ShipEquipmentKind) \
    X(ShipIngredient) \
    X(ShipKind) \
    X(ShipSlot) \
    X(ShipTpl) \
    X(SkeletonTpl) \
    X(SkinTint) \
    X(Smile) \
    X(SmsCountry) \
    X(SmsNumber) \
    X(Socnet) \
    X(Spell) \
    X(SpellGroup) \
    X(SpellRank) \
    X(Statue) \
    X(StatueView) \
    X(SubArea) \
    X(Task) \
    X(TaskGoal) \
    X(Trend) \
    X(TutorialTip) \
    X(Url) \
    X(UserCondition) \
    X(UserValue) \
    X(UserlogActCode) \
    X(VipBuffGroup)
// clang-format on

namespace Morvik::MakeAmf::Detail {

template <class Record>
inline constexpr bool kOnlyFields = std::is_base_of_v<FieldMap, Record> &&
                                    sizeof(Record) == sizeof(FieldMap) &&
                                    !std::is_polymorphic_v<Record>;

#define MORVIK_TEMPLATE_FIELDS_OF_(Record)                                                         \
    template <> struct FieldsOf<::Record> {                                                        \
        static_assert(kOnlyFields<::Record>, #Record " holds more than its fields");               \
        using type = ::Record;                                                                     \
    };
MORVIK_TEMPLATE_FIELD_RECORDS(MORVIK_TEMPLATE_FIELDS_OF_)
#undef MORVIK_TEMPLATE_FIELDS_OF_

// An item template is its field map and what it derives from it.
template <> struct FieldsOf<::ItemTpl> { using type = ::ItemTplBase; };

// A condition's tree is built from its value alone, and many templates of a
// table share one (an item's spell restriction): each is built once per
// table and copied, its build splitting and looking up its function's name
// costing several times the copy.
template <> inline constexpr bool kBuiltOncePerBytes<ExpressionTree> = true;

} // namespace Morvik::MakeAmf::Detail

namespace Morvik::Templates {

namespace {

// The table of a decoded template file, as T's constructor from it builds it.
template <class T> std::shared_ptr<T> buildTemplateTable(core::Amf const& value) {
    if constexpr (MakeAmf::Detail::DecodedInPlace<T>)
        return std::make_shared<T>(MakeAmf::Detail::buildTable(value, static_cast<T*>(nullptr)));
    else
        return std::make_shared<T>(value);
}

} // namespace

template <class T> boost::any parseTemplateValue(core::Amf const& value) {
    try {
        return boost::any(buildTemplateTable<T>(value));
    } catch (...) {
        return boost::any();
    }
}

template <class T>
std::shared_ptr<T> parseTemplateFile(char const* data, std::size_t size, bool whole) {
    if (size > static_cast<std::size_t>(INT_MAX)) return nullptr;
    int const length = static_cast<int>(size);
    if constexpr (MakeAmf::Detail::DecodedInPlace<T>) {
        if (length > 0)
            if (auto made = MakeAmf::Detail::decodeTable(data, length, static_cast<T*>(nullptr))) {
                if (whole && made->used != length) return nullptr;
                return std::make_shared<T>(std::move(made->table));
            }
    }
    core::Amf value;
    if (length > 0) {
        int const used = value.decode(data, length);
        if (used < 0 || (whole && used != length)) return nullptr;
    }
    return buildTemplateTable<T>(value);
}

template <class T> boost::any parseTemplateBytes(char const* data, std::size_t size, bool whole) {
    try {
        if (auto table = parseTemplateFile<T>(data, size, whole))
            return boost::any(std::move(table));
    } catch (...) {
    }
    return boost::any();
}

template <class T> bool isReadRecordByRecord(char const* data, std::size_t size) {
    if constexpr (MakeAmf::Detail::DecodedInPlace<T>)
        return size <= static_cast<std::size_t>(INT_MAX) &&
               MakeAmf::Detail::decodeTable(data, static_cast<int>(size), static_cast<T*>(nullptr));
    else
        return false;
}

// Once here for every loaded type of the key table, so that no caller
// compiles the decode of every record again. A type several rows load
// ("fightConst", "enum", "clanConst") is instantiated at its first row only:
// a later row's Table names a macro that swallows it.
#define MORVIK_TEMPLATE_PARSE_OF_(Type)                                                            \
    template boost::any parseTemplateValue<Type>(core::Amf const&);                                \
    template std::shared_ptr<Type> parseTemplateFile<Type>(char const*, std::size_t, bool);        \
    template boost::any parseTemplateBytes<Type>(char const*, std::size_t, bool);                  \
    template bool isReadRecordByRecord<Type>(char const*, std::size_t);
#define MORVIK_TEMPLATE_LOADED_BEFORE_Enums ~, MORVIK_TEMPLATE_PARSE_NONE_
#define MORVIK_TEMPLATE_LOADED_BEFORE_ClanConsts ~, MORVIK_TEMPLATE_PARSE_NONE_
#define MORVIK_TEMPLATE_PARSE_NONE_(Type)
#define MORVIK_TEMPLATE_SECOND_(first, second, ...) second
#define MORVIK_TEMPLATE_PICK_(...) MORVIK_TEMPLATE_SECOND_(__VA_ARGS__)
#define MORVIK_TEMPLATE_PARSE_(order, key, state, kind, Type, Table, Lookup, Setter)               \
    MORVIK_TPL_IF_##state(MORVIK_TEMPLATE_PICK_(MORVIK_TEMPLATE_LOADED_BEFORE_##Table,             \
                                                MORVIK_TEMPLATE_PARSE_OF_, ~)(Type))

} // namespace Morvik::Templates
