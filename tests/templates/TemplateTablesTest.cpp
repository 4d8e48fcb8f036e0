// The key table against the registered keys in their order, with the
// table and setter names World gives the irregular ones; the field lists of
// the item classification records; and every loaded record type built from
// missing, null and mistyped values without a throw or a sanitizer report.
#include "TemplateValues.h"
#include "messages/RecordTableRows.h"
#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <vector>

using core::Amf;
using Morvik::Templates::kTemplateKeys;
using Morvik::Templates::TemplateKind;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

// Pins the key table as a whole: which keys it has, the order they stand in, and that no key
// appears twice. The two checks are non-fatal, so a run with a wrong order still reports whether
// the keys are unique. The other tests of the key table look rows up by name or gather them into a
// set, so a changed order shows up only here.
TEST(TemplateKeyTableTest, KeysInRegistrationOrder) {
    // One key per entry, in table order, 182 in all. The comparison below is exact text, so
    // spellings such as "recomendedItems" must stay exactly as the table has them. A key added to
    // the table has to be added here at the same position, and the two counts of 182 in these
    // tests have to grow with it.
    std::vector<std::string> const expected = {"settings",
                                               "areaBots",
                                               "areas",
                                               "areaLinkConfirmations",
                                               "areaLinks",
                                               "achievements",
                                               "achievementsGroups",
                                               "achievementsSubGroups",
                                               "botTpls",
                                               "buffItems",
                                               "vipBuffGroups",
                                               "levels",
                                               "ranks",
                                               "ranks2",
                                               "itemTpls",
                                               "fightConst",
                                               "spells",
                                               "dmgTypes",
                                               "stands",
                                               "itemKinds",
                                               "itemSubtypes",
                                               "itemTypes",
                                               "itemCategories",
                                               "userConditions",
                                               "userValues",
                                               "dropValues",
                                               "slots",
                                               "skills",
                                               "skillGroups",
                                               "queueTpls",
                                               "parts",
                                               "enum",
                                               "personalSpells",
                                               "spellGroups",
                                               "dragonAttacks",
                                               "dragonRanks",
                                               "dragonTalentGroups",
                                               "dragonTalents",
                                               "taskTypes",
                                               "tasks",
                                               "taskGoals",
                                               "npcs",
                                               "npcActions",
                                               "areaObjects",
                                               "statues",
                                               "statueViews",
                                               "qualities",
                                               "events",
                                               "eventGroups",
                                               "eventCounters",
                                               "beltPlaces",
                                               "smiles",
                                               "trends",
                                               "assaults",
                                               "clanAssaults",
                                               "clanSettings",
                                               "partySettings",
                                               "reputations",
                                               "reputationRanks",
                                               "punishmentTypes",
                                               "punishmentTpls",
                                               "translation",
                                               "repairTypes",
                                               "collections",
                                               "collectionTypes",
                                               "instanceTpls",
                                               "queueTeams",
                                               "mountTpls",
                                               "notifications",
                                               "npcItemGroups",
                                               "mountEffectsOffset",
                                               "dragonformEffectsOffset",
                                               "spellRanks",
                                               "dailyBonuses",
                                               "levelsInfo",
                                               "urls",
                                               "profs",
                                               "recipes",
                                               "recipeGroups",
                                               "recipeIngredients",
                                               "subareas",
                                               "socnets",
                                               "itemGroups",
                                               "moneyTypes",
                                               "badges",
                                               "curses",
                                               "npcItems",
                                               "farms",
                                               "farmBots",
                                               "farmTools",
                                               "farmSeeds",
                                               "farmNets",
                                               "farmImproves",
                                               "farmResources",
                                               "farmPoints",
                                               "farmPointGroups",
                                               "farmPointTypes",
                                               "fightIcons",
                                               "dragonSettings",
                                               "dragonformSettings",
                                               "seaFightSettings",
                                               "fightSettings",
                                               "logConst",
                                               "injuries",
                                               "kinds",
                                               "healRanks",
                                               "shareBonuses",
                                               "enchantSlotGroups",
                                               "enchantSlots",
                                               "houses",
                                               "helpParts",
                                               "helpChapters",
                                               "chatChannels",
                                               "doubleHandUpgrades",
                                               "msgTypes",
                                               "maps",
                                               "catacombMaps",
                                               "catacombImages",
                                               "skeletons",
                                               "areaPreloaders",
                                               "looks",
                                               "lookGroups",
                                               "skinTints",
                                               "fashionBgTpls",
                                               "fashionTpls",
                                               "introVideos",
                                               "menuButtons",
                                               "paymentSettings",
                                               "chatPictures",
                                               "seaFightAmmo",
                                               "seaFightTpls",
                                               "attrs",
                                               "bgTpls",
                                               "bgRoles",
                                               "bgPhases",
                                               "partyRoles",
                                               "partyTpls",
                                               "itemUpgrades",
                                               "itemUpgradeIngredients",
                                               "partyDropModes",
                                               "fightGraphs",
                                               "fightGraphPoints",
                                               "fightGraphLinks",
                                               "clientTutorials",
                                               "clientTutorialTips",
                                               "labeledSteps",
                                               "langs",
                                               "giftTpls",
                                               "giftTypes",
                                               "recomendedItems",
                                               "mobilePayments",
                                               "smsCountries",
                                               "smsNumbers",
                                               "payTypes",
                                               "currencies",
                                               "fightSoundsMobile",
                                               "fightSoundsPackMobile",
                                               "mobileVersions",
                                               "clanLevels",
                                               "clanEmblems",
                                               "clanAccesses",
                                               "dockTpls",
                                               "shipCargo",
                                               "shipEquipment",
                                               "shipEquipmentKinds",
                                               "shipIngredients",
                                               "shipKinds",
                                               "shipSlots",
                                               "shipTpls",
                                               "seaportSettings",
                                               "clanConst",
                                               "userlogActCodes",
                                               "minigames",
                                               "diceTpls",
                                               "mentorAnswers",
                                               "gagPeriods",
                                               "gagReasons",
                                               "battleRatingAwards",
                                               "leaderboardsMobile",
                                               "achievementsMobile",
                                               "clientColors",
                                               "chests"};
    std::vector<std::string> got;
    // Copies each key into a std::string, in the order the table is walked, so the comparison that
    // follows looks at characters and not at pointers.
    for (auto const& row : kTemplateKeys) got.push_back(row.key);
    // Vector equality needs the same length and the same key at each position. If "areas" and
    // "areaBots" changed places, this would fail although the set of keys stayed the same, and a
    // missing key would shift all those after it.
    EXPECT_EQ(got, expected);
    // A set drops repeats, so a key listed twice would give 181 here with 182 rows. This still
    // catches a repeat that was put into both the table and the expected list, which the
    // comparison above would let through.
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(), 182u) << "keys are unique";
}

// Looks up chosen rows by key and checks their kind, table name and setter name. Order plays no
// part here, so rows may be listed in any sequence, and a key left out of the list is simply not
// checked by this test.
TEST(TemplateKeyTableTest, IrregularTableAndSetterNames) {
    // The expected half of the comparison. The member names match those read from a table row
    // below, apart from the key, which only serves to find that row and to label failures.
    struct Row {
        char const* key;
        TemplateKind kind;
        char const* table;
        char const* setter;
    };
    // The regular pattern is the key with a capital first letter as the table name, and "set"
    // before that as the setter, as in seaFightAmmo, SeaFightAmmo, setSeaFightAmmo. Many rows
    // break the first half, such as stands with FightStands. Only areaBots and areaLinks break the
    // second half, with initAreaBots and setAndReInitAreaLinks, so neither name can be worked out
    // from the key alone.
    Row const rows[] = {
        {"settings", TemplateKind::ONE, "Settings", "setSettings"},
        {"areaBots", TemplateKind::LONG, "AreaBots", "initAreaBots"},
        {"areaLinks", TemplateKind::LONG, "AreaLinks", "setAndReInitAreaLinks"},
        {"fightConst", TemplateKind::TEXT, "FightConsts", "setFightConsts"},
        {"stands", TemplateKind::LONG, "FightStands", "setFightStands"},
        {"itemSubtypes", TemplateKind::LONG, "ItemSubTypes", "setItemSubTypes"},
        {"enum", TemplateKind::TEXT, "Enums", "setEnums"},
        {"assaults", TemplateKind::LONG, "AssaultTpls", "setAssaultTpls"},
        {"reputationRanks", TemplateKind::ONE, "ReputationRanks", "setReputationRanks"},
        {"translation", TemplateKind::TEXT, "Translations", "setTranslations"},
        {"subareas", TemplateKind::LONG, "SubAreas", "setSubAreas"},
        {"skeletons", TemplateKind::LONG, "SkeletonsTpl", "setSkeletonsTpl"},
        {"clientTutorials", TemplateKind::TEXT, "Tutorials", "setTutorials"},
        {"clientTutorialTips", TemplateKind::TEXT, "TutorialTips", "setTutorialTips"},
        {"mobilePayments", TemplateKind::TEXT, "Payments", "setPayments"},
        {"clanConst", TemplateKind::TEXT, "ClanConsts", "setClanConsts"},
        {"minigames", TemplateKind::LONG, "MiniGames", "setMiniGames"},
        {"seaFightAmmo", TemplateKind::LONG, "SeaFightAmmo", "setSeaFightAmmo"},
        {"mountEffectsOffset", TemplateKind::LONG, "MountEffectsOffset", "setMountEffectsOffset"},
    };
    for (Row const& row : rows) {
        // A linear search from the front that yields a pointer to the first row with this key, or
        // the end pointer when there is none. One side is turned into a std::string so that ==
        // compares the text; two char pointers would compare by address, and equal literals need
        // not share one.
        auto const* found =
            std::find_if(std::begin(kTemplateKeys), std::end(kTemplateKeys),
                         [&](auto const& k) { return row.key == std::string(k.key); });
        // Fatal on purpose of the lines below: they read through found, and reading through the
        // end pointer is undefined. A missing key therefore ends the whole test, and the rows
        // after it go unchecked in that run.
        ASSERT_NE(found, std::end(kTemplateKeys)) << row.key;
        // From here on the checks are non-fatal, so one row can report a wrong kind, table and
        // setter together. Each carries the key, as the values alone would not tell which row of
        // the loop failed.
        EXPECT_EQ(found->kind, row.kind) << row.key;
        // The string form of the check compares characters. EXPECT_EQ on two char pointers would
        // compare addresses and could fail for equal names.
        EXPECT_STREQ(found->table, row.table) << row.key;
        EXPECT_STREQ(found->setter, row.setter) << row.key;
    }
}

// Gathers the keys of the enabled rows, then checks them in two ways: by name, so a failure says
// which key is off, and by number, so that no enabled row goes unnoticed.
TEST(TemplateKeyTableTest, TheRecordTypesOfThisClientAreLoaded) {
    // Holds std::string and not char pointers, so that the lookups below match by text. Being a
    // set, it also counts a key once however often it is inserted, which makes its size a count of
    // distinct enabled keys.
    std::set<std::string> enabled;
    for (auto const& row : kTemplateKeys)
        if (row.enabled) enabled.insert(row.key);
    // The order of this list has no meaning, as each name is only looked up in the set. It does
    // not name every key: userConditions, logConst and clanSettings, for example, are absent and
    // are held only by the total below. Each lookup gives 1 or 0, and a 0 is reported with its key
    // while the loop goes on.
    for (char const* key : {"itemTpls",
                            "itemKinds",
                            "itemSubtypes",
                            "itemTypes",
                            "itemCategories",
                            "slots",
                            "parts",
                            "qualities",
                            "repairTypes",
                            "beltPlaces",
                            "itemGroups",
                            "moneyTypes",
                            "settings",
                            "areaLinks",
                            "botTpls",
                            "fightConst",
                            "enum",
                            "clanConst",
                            "skills",
                            "skillGroups",
                            "taskTypes",
                            "npcs",
                            "events",
                            "eventGroups",
                            "reputationRanks",
                            "punishmentTpls",
                            "queueTeams",
                            "mountTpls",
                            "npcItemGroups",
                            "mountEffectsOffset",
                            "dragonformEffectsOffset",
                            "npcItems",
                            "enchantSlotGroups",
                            "houses",
                            "looks",
                            "lookGroups",
                            "partyRoles",
                            "clientTutorials",
                            "mobileVersions",
                            "seaportSettings",
                            "enchantSlots",
                            "doubleHandUpgrades",
                            "itemUpgrades",
                            "itemUpgradeIngredients",
                            "recomendedItems",
                            "giftTpls",
                            "giftTypes",
                            "spells",
                            "dmgTypes",
                            "stands",
                            "personalSpells",
                            "spellGroups",
                            "spellRanks",
                            "buffItems",
                            "vipBuffGroups",
                            "injuries",
                            "healRanks",
                            "curses",
                            "areaBots",
                            "areas",
                            "areaLinkConfirmations",
                            "areaObjects",
                            "statues",
                            "statueViews",
                            "subareas",
                            "areaPreloaders",
                            "chests",
                            "npcActions",
                            "levels",
                            "ranks",
                            "ranks2",
                            "levelsInfo",
                            "trends",
                            "kinds",
                            "attrs",
                            "badges",
                            "tasks",
                            "taskGoals",
                            "notifications",
                            "dailyBonuses",
                            "translation",
                            "introVideos",
                            "maps",
                            "catacombMaps",
                            "catacombImages",
                            "fightIcons",
                            "fightGraphs",
                            "fightGraphPoints",
                            "fightGraphLinks",
                            "fightSoundsMobile",
                            "fightSoundsPackMobile",
                            "battleRatingAwards",
                            "skeletons",
                            "skinTints",
                            "fashionBgTpls",
                            "fashionTpls",
                            "achievements",
                            "achievementsGroups",
                            "achievementsSubGroups",
                            "eventCounters",
                            "collections",
                            "collectionTypes",
                            "leaderboardsMobile",
                            "achievementsMobile",
                            "profs",
                            "recipes",
                            "recipeGroups",
                            "recipeIngredients",
                            "reputations",
                            "farms",
                            "farmBots",
                            "farmTools",
                            "farmSeeds",
                            "farmNets",
                            "farmImproves",
                            "farmResources",
                            "farmPoints",
                            "farmPointGroups",
                            "farmPointTypes",
                            "dragonAttacks",
                            "dragonRanks",
                            "dragonTalentGroups",
                            "dragonTalents",
                            "dockTpls",
                            "shipCargo",
                            "shipEquipment",
                            "shipEquipmentKinds",
                            "shipIngredients",
                            "shipKinds",
                            "shipSlots",
                            "shipTpls",
                            "seaFightAmmo",
                            "seaFightTpls",
                            "assaults",
                            "clanAssaults",
                            "clanLevels",
                            "clanEmblems",
                            "clanAccesses",
                            "partyTpls",
                            "partyDropModes",
                            "queueTpls",
                            "instanceTpls",
                            "bgTpls",
                            "bgRoles",
                            "bgPhases",
                            "smiles",
                            "msgTypes",
                            "chatPictures",
                            "punishmentTypes",
                            "chatChannels",
                            "userlogActCodes",
                            "mentorAnswers",
                            "gagPeriods",
                            "gagReasons",
                            "clientTutorialTips",
                            "labeledSteps",
                            "helpParts",
                            "helpChapters",
                            "minigames",
                            "diceTpls",
                            "langs",
                            "urls",
                            "socnets",
                            "clientColors",
                            "menuButtons",
                            "mobilePayments",
                            "smsCountries",
                            "smsNumbers",
                            "payTypes",
                            "currencies",
                            "shareBonuses"})
        EXPECT_EQ(enabled.count(key), 1u) << key;
    // With the 182 unique keys of the first test, this total means that no row is disabled.
    // Turning one off gives 181 and fails here even when the list above does not name its key; in
    // that case, the message does not say which one it was.
    EXPECT_EQ(enabled.size(), 182u) << "every key of the table loads";
}

using messages_test::FieldRow;

// Holds the expected data keys of four small record types in one array, so that one call checks
// them all. A field added to or removed from one of these records needs the same change in its
// row.
TEST(TemplateRecordTablesTest, ItemClassificationFields) {
    // Each row starts with the record type and goes on with its keys. The rows differ in length,
    // from three keys for ItemGroup to five for ItemKind, yet fit one array because each becomes a
    // FieldRow.
    FieldRow const rows[] = {
        FIELDS(ItemKind, "id", "title", "subtypeId", "categoryId", "groupId"),
        FIELDS(BeltPlace, "code", "id", "srcType", "place"),
        FIELDS(ItemGroup, "id", "title", "order"),
        FIELDS(MoneyType, "id", "title", "code"),
    };
    messages_test::expectFieldTables(rows);
}

// The same check for the condition and value records and for the settings records, which hold many
// unrelated fields. Long rows such as ClanSettings are where a slip in a key is hardest to see by
// eye.
TEST(TemplateRecordTablesTest, ConditionTablesAndFeatureSettingsFields) {
    // The names are keys of the incoming data and not C++ style names, so mixed forms such as
    // "iosURL" and "pwUrl", or "standartSums", are kept as they are. Tidying one here alone would
    // make the row differ from the record it describes.
    FieldRow const rows[] = {
        FIELDS(UserCondition, "id", "cond"),
        FIELDS(UserValue, "id", "value"),
        FIELDS(DropValue, "id", "value"),
        FIELDS(ClanSettings, "registerPrice", "registerItems", "registrationDescr",
               "registerActCode", "joinCost", "minLevel", "levelCap", "guardiansId", "guardiansIds",
               "minClanLevelWhenClanHallEnables", "allianceMinLevel", "taxAmount", "taxInterval",
               "clanHallAreaTplId", "clanAllianceMaxMemberCnt", "mainHouseId", "profHouseId",
               "clanAllianceEnterCooldown", "ledgerExpirationDays", "voteDuration", "voteCooldown",
               "voteMembershipAge", "minUndissolveableLevel", "clanLevelBarAlt", "limitsRealMoney",
               "minExchangeRate", "maxExchangeRate", "clanExchangerDescription",
               "clanWarDescription", "clanWarWantedDescription"),
        FIELDS(PartySettings, "minLevel", "maxUserCnt", "maxLevelDiff", "maxRaidUserCnt",
               "maxMentorsCnt", "mentorsTicketTTL"),
        FIELDS(DragonSettings, "groupId", "renamePrice", "changePrice", "normalAttack1",
               "normalAttack2", "normalAttack3", "minUserLevel", "description", "summonCond",
               "dragonTalentItemTplId", "upSkillItemId"),
        FIELDS(DragonformSettings, "attr", "slotMask", "weaponSlotMask", "spellPersonalId",
               "attack", "bite", "invisBotTplId", "condTransform"),
        FIELDS(SeaFightSettings, "roundDuration", "roundCount", "shipMaxHp", "boardingFightGraphId",
               "shipTplId"),
        FIELDS(FightSettings, "defaultFightGraphPoint", "percentLowHpAlert", "spellGroupHeal",
               "textDisabledManaButton"),
        FIELDS(LogConst, "actCode"),
        FIELDS(PaymentSettings, "discountCollection", "discountDescription", "discountValue",
               "bonusCollection", "bonusDescription", "bonusItemTplId", "minPayment", "fixPayments",
               "standartSums", "fixUserPayment", "chestMinLevel", "chestTimeSession", "pwUrl",
               "smsUrl"),
        FIELDS(MobileVersions, "iosMin", "iosCurrent", "androidMin", "androidCurrent", "amazonMin",
               "amazonCurrent", "iosURL", "amazonURL", "androidURL"),
    };
    messages_test::expectFieldTables(rows);
}

// ---- outside data never throws ----

std::vector<Amf> badValues() {
    // The list holds 24 values, made anew on each call. The lowest int is written as -2147483647 -
    // 1 because 2147483648 does not fit an int, so its negation would not be one either. 2.9 has a
    // fraction to lose, while 1e300, NaN and infinity have no int value: a bare cast of them to
    // int is undefined, which is what a sanitizer would report. Missing, null, date, byte and
    // container values cover wrong types.
    Amf date(Amf::TypeDate);
    return {Amf(),
            null(),
            Amf(false),
            Amf(true),
            Amf(0),
            Amf(-2147483647 - 1),
            Amf(2.9),
            Amf(1e300),
            Amf(-1e300),
            Amf(std::numeric_limits<double>::quiet_NaN()),
            Amf(std::numeric_limits<double>::infinity()),
            Amf(""),
            Amf("12abc"),
            Amf("99999999999999999999"),
            Amf("1e999"),
            Amf("#"),
            Amf("0x"),
            Amf("label/view#target:1e999/spellView9"),
            date,
            Amf(std::vector<char>{'\0', 'x'}),
            Amf(Amf::TypeArray),
            dense({Amf(1), null()}),
            object({{"func", "a.b"}, {"args", dense({Amf("x")})}}),
            object({{"1", object({{"2", Amf("3")}})}})};
}

// Feeds one type bad data at two levels: first the bad value stands in for the whole record, then
// a well-formed container holds the bad value under each key. It asserts nothing itself; a fault
// shows as an exception reaching the caller or as a sanitizer report. T must be constructible from
// an Amf, default constructible and copy assignable, or the test does not compile.
template <class T> void buildRecordFromBadData() {
    // The vector is a temporary, but the range-for keeps it alive until the loop ends, so the
    // reference to each value stays valid.
    for (Amf const& value : badValues()) {
        // Here the value takes the place of the record itself, so the constructor meets a number,
        // a string or null where it would look up keys. Strings such as "12abc" have digits
        // followed by other text, "99999999999999999999" is past the 64-bit range, and "1e999" is
        // past the largest double.
        T record(value);
        (void)record;
    }
    // Every key the record reads, each filled with one kind of bad value.
    std::vector<char const*> keys;
    // The test for kFields is made at compile time, and for a type without it the loop is dropped
    // instead of failing to compile. This check and the next are independent, so a type with both
    // lists has the keys of both collected.
    if constexpr (requires { T::kFields; })
        for (auto const& field : T::kFields) keys.push_back(field.key);
    // Props may carry a null key. Such an entry names nothing in the data, so it is left out;
    // otherwise the fill loop below would index the container with a null pointer.
    if constexpr (requires { T::kProps; })
        for (auto const& prop : T::kProps)
            if (prop.key != nullptr) keys.push_back(prop.key);
    // All keys get the same filler in one round, so a record of any size takes 24 rounds, and each
    // of its listed fields meets each kind of value once. Mixtures, such as a null beside an
    // infinity, are not tried. A type with neither list leaves keys empty and is built from an
    // empty container each time.
    for (Amf const& filler : badValues()) {
        Amf all(Amf::TypeArray);
        // A key found in both lists is just written twice with the same filler, so repeats in keys
        // do no harm.
        for (char const* key : keys) all[key] = filler;
        T record(all);
        // Default construction and assignment are kept as two steps so that the assignment
        // operator runs on a record read from bad data. Written as T copy = record, it would use
        // the copy constructor instead.
        T copy;
        copy = record;
        (void)copy;
    }
}

// Takes a loaded type from the key table and tries it as a record of its own, then, if it is a
// container, tries its element type and the container with bad elements. Calling this one function
// per key is enough to reach both types.
template <class Table> void buildTableFromBadData() {
    buildRecordFromBadData<Table>();
    // ElementOf names an element type only for some types. For the others this whole block is
    // discarded at compile time, so the first call above is all they get, and the alias below is
    // never formed from a missing type.
    if constexpr (requires { typename Morvik::Templates::ElementOf<Table>::type; }) {
        using Record = typename Morvik::Templates::ElementOf<Table>::type;
        // The elements need their own pass: the containers built below pass a filler as the whole
        // element, and so never fill the keys inside one.
        buildRecordFromBadData<Record>();
        for (Amf const& filler : badValues()) {
            // Puts the filler under "1", which reads as a number, and under "x", which does not. A
            // table that turns its keys into numbers thus has to cope with one that has no numeric
            // value, apart from the bad element itself.
            Table table(object({{"1", filler}, {"x", filler}}));
            // The same two elements without key names, as a dense array. The underscore matters: a
            // variable is in scope in its own initializer, so one called dense would hide the
            // helper of that name being called there.
            Table dense_(dense({filler, filler}));
            (void)table;
            (void)dense_;
        }
    }
}

// Covers the types listed by the key table itself, so a newly loaded key is tested here with no
// change to this function. It runs in a single test, and each type adds its own instantiation of
// the builders to this file.
TEST(TemplateRecordTablesTest, EveryLoadedTypeBuildsFromBadDataWithoutFailing) {
    // Each instantiation of the builder is a separate function, but all share the signature
    // void(), so plain function pointers let one array and one loop serve every type.
    struct Builder {
        char const* key;
        void (*build)();
    };
// Makes one array entry from a table row, using only the key, state and Type. The state is pasted
// onto the name of a helper macro, which receives the entry with its trailing comma, so a row that
// yields no entry leaves no stray comma either. The comma after the last entry is allowed in an
// initializer list.
#define TEMPLATES_TEST_BUILDER_(order, key, state, kind, Type, Table, Lookup, Setter)              \
    MORVIK_TPL_IF_##state(Builder{key, &buildTableFromBadData<Type>}, )
    // Taking the address of each instantiation is what makes the compiler build it. The array
    // length follows from the number of entries, so it needs no count to keep in step with the
    // table.
    Builder const builders[] = {MORVIK_TEMPLATE_KEYS(TEMPLATES_TEST_BUILDER_)};
#undef TEMPLATES_TEST_BUILDER_
    // Non-fatal, so a throw ends the build of that one type, skipping its remaining fillers, and
    // the loop goes on with the next. The key in the message tells which type threw, but not which
    // filler it was given.
    for (Builder const& builder : builders) EXPECT_NO_THROW(builder.build()) << builder.key;
}

} // namespace
