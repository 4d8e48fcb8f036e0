// A template file parsed straight from its bytes, as the loader's worker does
// it: a table of records is decoded record by record (amf/FieldDecode.h),
// with the same table, the same refusals and the same throws as decoding the
// file whole and building the table from the value; a file of another shape
// is decoded whole and built. Any thread.
#pragma once

#include "amf/FieldDecode.h"
#include "templates/TemplateRecords.h"

#include <boost/any.hpp>

#include <climits>
#include <cstddef>
#include <memory>
#include <type_traits>

// The records of the template tables that are nothing but their field list
// (declared with MORVIK_FIELD_RECORD, no state or constructor of their own):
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
template <> struct FieldsOf<::ItemTpl> {
    using type = ::ItemTplBase;
};

} // namespace Morvik::MakeAmf::Detail

namespace Morvik::Templates {

// The table of a decoded template file, as T's constructor from it builds it.
template <class T> std::shared_ptr<T> buildTemplateTable(core::Amf const& value) {
    if constexpr (MakeAmf::Detail::DecodedInPlace<T>)
        return std::make_shared<T>(MakeAmf::Detail::buildTable(value, static_cast<T*>(nullptr)));
    else
        return std::make_shared<T>(value);
}

// The loader's parse step over a decoded file, as parseTemplateBytes.
template <class T> boost::any parseTemplateValue(core::Amf const& value) {
    try {
        return boost::any(buildTemplateTable<T>(value));
    } catch (...) {
        return boost::any();
    }
}

// The table of a template file, or null when the bytes do not decode (with
// `whole`, to their last byte). No bytes give the table of an undefined
// value, as for a download.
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

// The loader's parse step over bytes: the table as a boost::any of a
// std::shared_ptr<T>; none for bytes that do not decode or a record that
// throws (a failed file, never an escaped exception on the worker).
template <class T> boost::any parseTemplateBytes(char const* data, std::size_t size, bool whole) {
    try {
        if (auto table = parseTemplateFile<T>(data, size, whole)) return boost::any(std::move(table));
    } catch (...) {
    }
    return boost::any();
}

} // namespace Morvik::Templates
