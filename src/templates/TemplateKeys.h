// The template keys: the game-data tables the template loader fetches at
// every login, one AMF file per key, in the order they are registered. Each
// row names the key as the configuration spells it, whether the key is
// loaded yet, the kind of table, the type its file is parsed into, the name
// World gives the table (get<Table> / set<Table>), the name of its lookup
// (get<Lookup>ById for an id-keyed table, get<Lookup>ByName for a
// name-keyed one, none for a single record) and the World member function
// the loader hands the parsed table to.
//
// One row is one key; everything else is expanded from this list: World's
// table members, getters, setters and lookups (world/WorldTemplates.cpp), the
// loader's registrations (world/AmfLoader.cpp) and the table tests.
//
// State:
//   ON    loaded; World's getter, setter and lookup are generated.
//   HAND  loaded; the getter and lookup are generated, the setter
//         set<Table> is written by hand in World (it does more than store).
//   OFF   not loaded: nothing is generated and the loader skips the key.
//         No row is off any more (checked below).
// Kind: ONE a single record built from the whole file, LONG an
// AmfLongMap<record> (records by integer id), TEXT an AmfMap<record> (by
// text key).
//
// The Setter column is the member the loader registers; where it is not
// set<Table> (initAreaBots, setAndReInitAreaLinks, setTranslations, ...) the
// hand-written setter is declared in World next to the generated ones, and
// the plain set<Table> exists as well. Used on any thread (it is only a
// list); what it expands to says its own thread.
#pragma once

#include "templates/TemplateRecordsFwd.h"

#include <iterator>

// clang-format off
// Three lists, so that code built for every row can be split into three
// files (one file for all of them took over 3 GB to compile).
//  K(order, "key",                state, kind, loaded type,                              Table,                    Lookup,                 loader setter)
#define MORVIK_TEMPLATE_KEYS(K) MORVIK_TEMPLATE_KEYS_1(K) MORVIK_TEMPLATE_KEYS_2(K) MORVIK_TEMPLATE_KEYS_3(K)
// Rows 1 to 60. The parameter K is the name of a macro taking eight arguments; it is passed
// without parentheses, so it is not expanded until the rows are rescanned, and each row then
// becomes one call of it. Rows carry no separator of their own: a comma or semicolon between them
// has to come from K. Every row but the last ends in a backslash. Lines are joined before comments
// are stripped, so a // comment between rows would swallow all the rows after it.
#define MORVIK_TEMPLATE_KEYS_1(K)                                                                  \
    K(  1, "settings",               ON,  ONE,  Settings,                                 Settings,                 Settings,               setSettings)                \
    K(  2, "areaBots",               ON,  LONG, AmfLongMap<AreaBot>,                      AreaBots,                 AreaBot,                initAreaBots)               \
    K(  3, "areas",                  ON,  LONG, AmfLongMap<Area>,                         Areas,                    Area,                   setAreas)                   \
    K(  4, "areaLinkConfirmations",  ON,  LONG, AmfLongMap<AreaLinkConfirmation>,         AreaLinkConfirmations,    AreaLinkConfirmation,   setAreaLinkConfirmations)   \
    K(  5, "areaLinks",              ON,  LONG, AmfLongMap<AreaLink>,                     AreaLinks,                AreaLink,               setAndReInitAreaLinks)      \
    K(  6, "achievements",           ON,  LONG, AmfLongMap<Achievement>,                  Achievements,             Achievement,            setAchievements)            \
    K(  7, "achievementsGroups",     ON,  LONG, AmfLongMap<AchievementsGroup>,            AchievementsGroups,       AchievementsGroup,      setAchievementsGroups)      \
    K(  8, "achievementsSubGroups",  ON,  LONG, AmfLongMap<AchievementsSubGroup>,         AchievementsSubGroups,    AchievementsSubGroup,   setAchievementsSubGroups)   \
    K(  9, "botTpls",                ON,  LONG, AmfLongMap<BotTpl>,                       BotTpls,                  BotTpl,                 setBotTpls)                 \
    K( 10, "buffItems",              ON,  LONG, AmfLongMap<BuffItem>,                     BuffItems,                BuffItem,               setBuffItems)               \
    K( 11, "vipBuffGroups",          ON,  LONG, AmfLongMap<VipBuffGroup>,                 VipBuffGroups,            VipBuffGroup,           setVipBuffGroups)           \
    K( 12, "levels",                 ON,  LONG, AmfLongMap<Level>,                        Levels,                   Level,                  setLevels)                  \
    K( 13, "ranks",                  ON,  LONG, AmfLongMap<Rank>,                         Ranks,                    Rank,                   setRanks)                   \
    K( 14, "ranks2",                 ON,  LONG, AmfLongMap<Rank2>,                        Ranks2,                   Rank2,                  setRanks2)                  \
    K( 15, "itemTpls",               ON,  LONG, AmfLongMap<ItemTpl>,                      ItemTpls,                 ItemTpl,                setItemTpls)                \
    K( 16, "fightConst",             ON,  TEXT, AmfMap<AmfMap<int>>,                      FightConsts,              FightConst,             setFightConsts)             \
    K( 17, "spells",                 ON,  LONG, AmfLongMap<Spell>,                        Spells,                   Spell,                  setSpells)                  \
    K( 18, "dmgTypes",               ON,  LONG, AmfLongMap<DmgType>,                      DmgTypes,                 DmgType,                setDmgTypes)                \
    K( 19, "stands",                 ON,  LONG, AmfLongMap<FightStand>,                   FightStands,              FightStand,             setFightStands)             \
    K( 20, "itemKinds",              ON,  LONG, AmfLongMap<ItemKind>,                     ItemKinds,                ItemKind,               setItemKinds)               \
    K( 21, "itemSubtypes",           ON,  LONG, AmfLongMap<ItemSubType>,                  ItemSubTypes,             ItemSubType,            setItemSubTypes)            \
    K( 22, "itemTypes",              ON,  LONG, AmfLongMap<ItemType>,                     ItemTypes,                ItemType,               setItemTypes)               \
    K( 23, "itemCategories",         ON,  LONG, AmfLongMap<ItemCategory>,                 ItemCategories,           ItemCategory,           setItemCategories)          \
    K( 24, "userConditions",         ON,  LONG, AmfLongMap<UserCondition>,                UserConditions,           UserCondition,          setUserConditions)          \
    K( 25, "userValues",             ON,  LONG, AmfLongMap<UserValue>,                    UserValues,               UserValue,              setUserValues)              \
    K( 26, "dropValues",             ON,  LONG, AmfLongMap<DropValue>,                    DropValues,               DropValue,              setDropValues)              \
    K( 27, "slots",                  HAND, LONG, AmfLongMap<Slot>,                         Slots,                    Slot,                   setSlots)                   \
    K( 28, "skills",                 ON,  TEXT, AmfMap<Skill>,                            Skills,                   Skill,                  setSkills)                  \
    K( 29, "skillGroups",            ON,  LONG, AmfLongMap<SkillGroup>,                   SkillGroups,              SkillGroup,             setSkillGroups)             \
    K( 30, "queueTpls",              ON,  LONG, AmfLongMap<QueueTpl>,                     QueueTpls,                QueueTpl,               setQueueTpls)               \
    K( 31, "parts",                  ON,  LONG, AmfLongMap<Part>,                         Parts,                    Part,                   setParts)                   \
    K( 32, "enum",                   ON,  TEXT, AmfMap<AmfMap<int>>,                      Enums,                    EnumType,               setEnums)                   \
    K( 33, "personalSpells",         ON,  LONG, AmfLongMap<PersonalSpell>,                PersonalSpells,           PersonalSpell,          setPersonalSpells)          \
    K( 34, "spellGroups",            ON,  LONG, AmfLongMap<SpellGroup>,                   SpellGroups,              SpellGroup,             setSpellGroups)             \
    K( 35, "dragonAttacks",          ON,  LONG, AmfLongMap<DragonAttack>,                 DragonAttacks,            DragonAttack,           setDragonAttacks)           \
    K( 36, "dragonRanks",            ON,  LONG, AmfLongMap<DragonRank>,                   DragonRanks,              DragonRank,             setDragonRanks)             \
    K( 37, "dragonTalentGroups",     ON,  LONG, AmfLongMap<DragonTalentGroup>,            DragonTalentGroups,       DragonTalentGroup,      setDragonTalentGroups)      \
    K( 38, "dragonTalents",          ON,  LONG, AmfLongMap<DragonTalent>,                 DragonTalents,            DragonTalent,           setDragonTalents)           \
    K( 39, "taskTypes",              ON,  LONG, AmfLongMap<TaskType>,                     TaskTypes,                TaskType,               setTaskTypes)               \
    K( 40, "tasks",                  ON,  LONG, AmfLongMap<Task>,                         Tasks,                    Task,                   setTasks)                   \
    K( 41, "taskGoals",              ON,  LONG, AmfLongMap<TaskGoal>,                     TaskGoals,                TaskGoal,               setTaskGoals)               \
    K( 42, "npcs",                   ON,  LONG, AmfLongMap<Npc>,                          Npcs,                     Npc,                    setNpcs)                    \
    K( 43, "npcActions",             ON,  LONG, AmfLongMap<NpcAction>,                    NpcActions,               NpcAction,              setNpcActions)              \
    K( 44, "areaObjects",            ON,  LONG, AmfLongMap<AreaObject>,                   AreaObjects,              AreaObject,             setAreaObjects)             \
    K( 45, "statues",                ON,  LONG, AmfLongMap<Statue>,                       Statues,                  Statue,                 setStatues)                 \
    K( 46, "statueViews",            ON,  LONG, AmfLongMap<StatueView>,                   StatueViews,              StatueView,             setStatueViews)             \
    K( 47, "qualities",              ON,  LONG, AmfLongMap<Quality>,                      Qualities,                Quality,                setQualities)               \
    K( 48, "events",                 ON,  LONG, AmfLongMap<Event>,                        Events,                   Event,                  setEvents)                  \
    K( 49, "eventGroups",            ON,  LONG, AmfLongMap<EventGroup>,                   EventGroups,              EventGroup,             setEventGroups)             \
    K( 50, "eventCounters",          ON,  LONG, AmfLongMap<EventCounter>,                 EventCounters,            EventCounter,           setEventCounters)           \
    K( 51, "beltPlaces",             ON,  LONG, AmfLongMap<BeltPlace>,                    BeltPlaces,               BeltPlace,              setBeltPlaces)              \
    K( 52, "smiles",                 ON,  TEXT, AmfMap<Smile>,                            Smiles,                   Smile,                  setSmiles)                  \
    K( 53, "trends",                 ON,  LONG, AmfLongMap<Trend>,                        Trends,                   Trend,                  setTrends)                  \
    K( 54, "assaults",               ON,  LONG, AmfLongMap<Template::AssaultTpl>,         AssaultTpls,              AssaultTpl,             setAssaultTpls)             \
    K( 55, "clanAssaults",           ON,  LONG, AmfLongMap<Template::ClanAssault>,        ClanAssaults,             ClanAssault,            setClanAssaults)            \
    K( 56, "clanSettings",           ON,  ONE,  ClanSettings,                             ClanSettings,             ClanSettings,           setClanSettings)            \
    K( 57, "partySettings",          ON,  ONE,  PartySettings,                            PartySettings,            PartySettings,          setPartySettings)           \
    K( 58, "reputations",            ON,  LONG, AmfLongMap<Reputation>,                   Reputations,              Reputation,             setReputations)             \
    K( 59, "reputationRanks",        ON,  ONE,  ReputationRanks,                          ReputationRanks,          ReputationRanks,        setReputationRanks)         \
    K( 60, "punishmentTypes",        ON,  LONG, AmfLongMap<PunishmentType>,               PunishmentTypes,          PunishmentType,         setPunishmentTypes)
// Rows 61 to 121, which TemplateDecode2.cpp expands with MORVIK_TEMPLATE_PARSE_. Row 61 shows the
// path: the state ON selects MORVIK_TPL_IF_ON, MORVIK_TEMPLATE_LOADED_BEFORE_PunishmentTpls is no
// macro and so stays one token, the pick therefore yields MORVIK_TEMPLATE_PARSE_OF_, and the four
// parse functions are instantiated for AmfLongMap<PunishmentTpl>. Type names are looked up from
// the place of expansion, there inside Morvik::Templates, so they must be visible from that
// namespace. The hand-written setters here belong to "translation", "recipes" and "npcItems".
#define MORVIK_TEMPLATE_KEYS_2(K)                                                                                                                                       \
    K( 61, "punishmentTpls",         ON,  LONG, AmfLongMap<PunishmentTpl>,                PunishmentTpls,           PunishmentTpl,          setPunishmentTpls)          \
    K( 62, "translation",            HAND, TEXT, AmfMap<std::string>,                     Translations,             Translation,            setTranslations)            \
    K( 63, "repairTypes",            ON,  LONG, AmfLongMap<RepairType>,                   RepairTypes,              RepairType,             setRepairTypes)             \
    K( 64, "collections",            ON,  LONG, AmfLongMap<Template::Collection>,         Collections,              Collection,             setCollections)             \
    K( 65, "collectionTypes",        ON,  LONG, AmfLongMap<Template::CollectionType>,     CollectionTypes,          CollectionType,         setCollectionTypes)         \
    K( 66, "instanceTpls",           ON,  LONG, AmfLongMap<InstanceTpl>,                  InstanceTpls,             InstanceTpl,            setInstanceTpls)            \
    K( 67, "queueTeams",             ON,  LONG, AmfLongMap<QueueTeam>,                    QueueTeams,               QueueTeam,              setQueueTeams)              \
    K( 68, "mountTpls",              ON,  LONG, AmfLongMap<MountTpl>,                     MountTpls,                MountTpl,               setMountTpls)               \
    K( 69, "notifications",          ON,  LONG, AmfLongMap<Notification>,                 Notifications,            Notification,           setNotifications)           \
    K( 70, "npcItemGroups",          ON,  LONG, AmfLongMap<NpcItemGroup>,                 NpcItemGroups,            NpcItemGroup,           setNpcItemGroups)           \
    K( 71, "mountEffectsOffset",     ON,  LONG, AmfLongMap<MountEffectOffset>,            MountEffectsOffset,       MountEffectOffset,      setMountEffectsOffset)      \
    K( 72, "dragonformEffectsOffset",ON,  LONG, AmfLongMap<DragonformEffectOffset>,       DragonformEffectsOffset,  DragonformEffectOffset, setDragonformEffectsOffset) \
    K( 73, "spellRanks",             ON,  LONG, AmfLongMap<SpellRank>,                    SpellRanks,               SpellRank,              setSpellRanks)              \
    K( 74, "dailyBonuses",           ON,  LONG, AmfLongMap<DailyBonus>,                   DailyBonuses,             DailyBonus,             setDailyBonuses)            \
    K( 75, "levelsInfo",             ON,  LONG, AmfLongMap<LevelInfo>,                    LevelsInfo,               LevelInfo,              setLevelsInfo)              \
    K( 76, "urls",                   ON,  TEXT, AmfMap<Url>,                              Urls,                     Url,                    setUrls)                    \
    K( 77, "profs",                  ON,  LONG, AmfLongMap<Prof>,                         Profs,                    Prof,                   setProfs)                   \
    K( 78, "recipes",                HAND, LONG, AmfLongMap<Recipe>,                      Recipes,                  Recipe,                 setRecipes)                 \
    K( 79, "recipeGroups",           ON,  LONG, AmfLongMap<RecipeGroup>,                  RecipeGroups,             RecipeGroup,            setRecipeGroups)            \
    K( 80, "recipeIngredients",      ON,  LONG, AmfLongMap<RecipeIngredient>,             RecipeIngredients,        RecipeIngredient,       setRecipeIngredients)       \
    K( 81, "subareas",               ON,  LONG, AmfLongMap<SubArea>,                      SubAreas,                 SubArea,                setSubAreas)                \
    K( 82, "socnets",                ON,  TEXT, AmfMap<Socnet>,                           Socnets,                  Socnet,                 setSocnets)                 \
    K( 83, "itemGroups",             ON,  LONG, AmfLongMap<ItemGroup>,                    ItemGroups,               ItemGroup,              setItemGroups)              \
    K( 84, "moneyTypes",             ON,  LONG, AmfLongMap<MoneyType>,                    MoneyTypes,               MoneyType,              setMoneyTypes)              \
    K( 85, "badges",                 ON,  LONG, AmfLongMap<Badge>,                        Badges,                   Badge,                  setBadges)                  \
    K( 86, "curses",                 ON,  LONG, AmfLongMap<Curse>,                        Curses,                   Curse,                  setCurses)                  \
    K( 87, "npcItems",               HAND, LONG, AmfLongMap<NpcItem>,                     NpcItems,                 NpcItem,                setNpcItems)                \
    K( 88, "farms",                  ON,  LONG, AmfLongMap<Farm>,                         Farms,                    Farm,                   setFarms)                   \
    K( 89, "farmBots",               ON,  LONG, AmfLongMap<FarmBot>,                      FarmBots,                 FarmBot,                setFarmBots)                \
    K( 90, "farmTools",              ON,  LONG, AmfLongMap<FarmTool>,                     FarmTools,                FarmTool,               setFarmTools)               \
    K( 91, "farmSeeds",              ON,  LONG, AmfLongMap<FarmSeed>,                     FarmSeeds,                FarmSeed,               setFarmSeeds)               \
    K( 92, "farmNets",               ON,  LONG, AmfLongMap<FarmNet>,                      FarmNets,                 FarmNet,                setFarmNets)                \
    K( 93, "farmImproves",           ON,  LONG, AmfLongMap<FarmImprove>,                  FarmImproves,             FarmImprove,            setFarmImproves)            \
    K( 94, "farmResources",          ON,  LONG, AmfLongMap<FarmResource>,                 FarmResources,            FarmResource,           setFarmResources)           \
    K( 95, "farmPoints",             ON,  LONG, AmfLongMap<FarmPoint>,                    FarmPoints,               FarmPoint,              setFarmPoints)              \
    K( 96, "farmPointGroups",        ON,  LONG, AmfLongMap<FarmPointGroup>,               FarmPointGroups,          FarmPointGroup,         setFarmPointGroups)         \
    K( 97, "farmPointTypes",         ON,  LONG, AmfLongMap<FarmPointType>,                FarmPointTypes,           FarmPointType,          setFarmPointTypes)          \
    K( 98, "fightIcons",             ON,  LONG, AmfLongMap<FightIcon>,                    FightIcons,               FightIcon,              setFightIcons)              \
    K( 99, "dragonSettings",         ON,  ONE,  DragonSettings,                           DragonSettings,           DragonSettings,         setDragonSettings)          \
    K(100, "dragonformSettings",     ON,  ONE,  DragonformSettings,                       DragonformSettings,       DragonformSettings,     setDragonformSettings)      \
    K(101, "seaFightSettings",       ON,  ONE,  SeaFightSettings,                         SeaFightSettings,         SeaFightSettings,       setSeaFightSettings)        \
    K(102, "fightSettings",          ON,  ONE,  FightSettings,                            FightSettings,            FightSettings,          setFightSettings)           \
    K(103, "logConst",               ON,  ONE,  LogConst,                                 LogConst,                 LogConst,               setLogConst)                \
    K(104, "injuries",               ON,  LONG, AmfLongMap<Template::InjuryTpl>,          Injuries,                 InjuryTpl,              setInjuries)                \
    K(105, "kinds",                  ON,  LONG, AmfLongMap<Template::Kind>,               Kinds,                    Kind,                   setKinds)                   \
    K(106, "healRanks",              ON,  LONG, AmfLongMap<HealRank>,                     HealRanks,                HealRank,               setHealRanks)               \
    K(107, "shareBonuses",           ON,  TEXT, AmfMap<ShareBonus>,                       ShareBonuses,             ShareBonus,             setShareBonuses)            \
    K(108, "enchantSlotGroups",      ON,  LONG, AmfLongMap<EnchantSlotGroup>,             EnchantSlotGroups,        EnchantSlotGroup,       setEnchantSlotGroups)       \
    K(109, "enchantSlots",           ON,  TEXT, AmfMap<EnchantSlot>,                      EnchantSlots,             EnchantSlot,            setEnchantSlots)            \
    K(110, "houses",                 ON,  LONG, AmfLongMap<House>,                        Houses,                   House,                  setHouses)                  \
    K(111, "helpParts",              ON,  LONG, AmfLongMap<HelpPart>,                     HelpParts,                HelpPart,               setHelpParts)               \
    K(112, "helpChapters",           ON,  LONG, AmfLongMap<HelpChapter>,                  HelpChapters,             HelpChapter,            setHelpChapters)            \
    K(113, "chatChannels",           ON,  LONG, AmfLongMap<ChatChannel>,                  ChatChannels,             ChatChannel,            setChatChannels)            \
    K(114, "doubleHandUpgrades",     ON,  LONG, AmfLongMap<DoubleHandUpgrade>,            DoubleHandUpgrades,       DoubleHandUpgrade,      setDoubleHandUpgrades)      \
    K(115, "msgTypes",               ON,  TEXT, AmfMap<MsgType>,                          MsgTypes,                 MsgType,                setMsgTypes)                \
    K(116, "maps",                   ON,  LONG, AmfLongMap<Map>,                          Maps,                     Map,                    setMaps)                    \
    K(117, "catacombMaps",           ON,  LONG, AmfLongMap<CatacombMap>,                  CatacombMaps,             CatacombMap,            setCatacombMaps)            \
    K(118, "catacombImages",         ON,  TEXT, AmfMap<CatacombImage>,                    CatacombImages,           CatacombImage,          setCatacombImages)          \
    K(119, "skeletons",              ON,  LONG, AmfLongMap<SkeletonTpl>,                  SkeletonsTpl,             SkeletonTpl,            setSkeletonsTpl)            \
    K(120, "areaPreloaders",         ON,  LONG, AmfLongMap<AreaPreloader>,                AreaPreloaders,           AreaPreloader,          setAreaPreloaders)          \
    K(121, "looks",                  ON,  LONG, AmfLongMap<Look>,                         Looks,                    Look,                   setLooks)
// Rows 122 to 182. Row 171, "clanConst", has the same loaded type as rows 16 and 32,
// AmfMap<AmfMap<int>>, and an explicit instantiation may be defined only once in a program. Its
// Table name ClanConsts is therefore tied to MORVIK_TEMPLATE_LOADED_BEFORE_ClanConsts in
// TemplateDecodeImpl.h, as Enums of row 32 is to its own macro: rename the column and the macro
// together. A row added at the end takes number 183, needs a backslash after the "chests" row, and
// changes the totals asserted at the end of this header.
#define MORVIK_TEMPLATE_KEYS_3(K)                                                                                                                                       \
    K(122, "lookGroups",             ON,  LONG, AmfLongMap<LookGroup>,                    LookGroups,               LookGroup,              setLookGroups)              \
    K(123, "skinTints",              ON,  LONG, AmfLongMap<SkinTint>,                     SkinTints,                SkinTint,               setSkinTints)               \
    K(124, "fashionBgTpls",          ON,  LONG, AmfLongMap<FashionBgTpl>,                 FashionBgTpls,            FashionBgTpl,           setFashionBgTpls)           \
    K(125, "fashionTpls",            ON,  LONG, AmfLongMap<FashionTpl>,                   FashionTpls,              FashionTpl,             setFashionTpls)             \
    K(126, "introVideos",            HAND, LONG, AmfLongMap<IntroVideo>,                  IntroVideos,              IntroVideo,             setIntroVideos)             \
    K(127, "menuButtons",            ON,  TEXT, AmfMap<MenuButton>,                       MenuButtons,              MenuButton,             setMenuButtons)             \
    K(128, "paymentSettings",        ON,  ONE,  PaymentSettings,                          PaymentSettings,          PaymentSettings,        setPaymentSettings)         \
    K(129, "chatPictures",           ON,  TEXT, AmfMap<ChatPicture>,                      ChatPictures,             ChatPicture,            setChatPictures)            \
    K(130, "seaFightAmmo",           ON,  LONG, AmfLongMap<SeaFightAmmoItem>,             SeaFightAmmo,             SeaFightAmmoItem,       setSeaFightAmmo)            \
    K(131, "seaFightTpls",           ON,  LONG, AmfLongMap<SeaFightTpl>,                  SeaFightTpls,             SeaFightTpl,            setSeaFightTpls)            \
    K(132, "attrs",                  ON,  TEXT, AmfMap<Attr>,                             Attrs,                    Attr,                   setAttrs)                   \
    K(133, "bgTpls",                 ON,  LONG, AmfLongMap<BgTpl>,                        BgTpls,                   BgTpl,                  setBgTpls)                  \
    K(134, "bgRoles",                ON,  LONG, AmfLongMap<BgRole>,                       BgRoles,                  BgRole,                 setBgRoles)                 \
    K(135, "bgPhases",               ON,  LONG, AmfLongMap<BgPhase>,                      BgPhases,                 BgPhase,                setBgPhases)                \
    K(136, "partyRoles",             ON,  LONG, AmfLongMap<PartyRole>,                    PartyRoles,               PartyRole,              setPartyRoles)              \
    K(137, "partyTpls",              ON,  LONG, AmfLongMap<PartyTpl>,                     PartyTpls,                PartyTpl,               setPartyTpls)               \
    K(138, "itemUpgrades",           ON,  LONG, AmfLongMap<ItemUpgrade>,                  ItemUpgrades,             ItemUpgrade,            setItemUpgrades)            \
    K(139, "itemUpgradeIngredients", ON,  LONG, AmfLongMap<ItemUpgradeIngredient>,        ItemUpgradeIngredients,   ItemUpgradeIngredient,  setItemUpgradeIngredients)  \
    K(140, "partyDropModes",         ON,  LONG, AmfLongMap<PartyDropMode>,                PartyDropModes,           PartyDropMode,          setPartyDropModes)          \
    K(141, "fightGraphs",            ON,  LONG, AmfLongMap<FightGraph>,                   FightGraphs,              FightGraph,             setFightGraphs)             \
    K(142, "fightGraphPoints",       ON,  LONG, AmfLongMap<FightGraphPoint>,              FightGraphPoints,         FightGraphPoint,        setFightGraphPoints)        \
    K(143, "fightGraphLinks",        ON,  LONG, AmfLongMap<FightGraphLink>,               FightGraphLinks,          FightGraphLink,         setFightGraphLinks)         \
    K(144, "clientTutorials",        ON,  TEXT, AmfMap<Tutorial>,                         Tutorials,                Tutorial,               setTutorials)               \
    K(145, "clientTutorialTips",     ON,  TEXT, AmfMap<TutorialTip>,                      TutorialTips,             TutorialTip,            setTutorialTips)            \
    K(146, "labeledSteps",           ON,  TEXT, AmfMap<LabeledStep>,                      LabeledSteps,             LabeledStep,            setLabeledSteps)            \
    K(147, "langs",                  ON,  TEXT, AmfMap<Lang>,                             Langs,                    Lang,                   setLangs)                   \
    K(148, "giftTpls",               ON,  LONG, AmfLongMap<GiftTpl>,                      GiftTpls,                 GiftTpl,                setGiftTpls)                \
    K(149, "giftTypes",              ON,  LONG, AmfLongMap<GiftType>,                     GiftTypes,                GiftType,               setGiftTypes)               \
    K(150, "recomendedItems",        HAND, LONG, AmfLongMap<RecomendedItem>,              RecomendedItems,          RecomendedItem,         setRecomendedItems)         \
    K(151, "mobilePayments",         HAND, TEXT, AmfMap<Payment>,                          Payments,                 Payment,                setPayments)                \
    K(152, "smsCountries",           ON,  LONG, AmfLongMap<SmsCountry>,                   SmsCountries,             SmsCountry,             setSmsCountries)            \
    K(153, "smsNumbers",             ON,  LONG, AmfLongMap<SmsNumber>,                    SmsNumbers,               SmsNumber,              setSmsNumbers)              \
    K(154, "payTypes",               ON,  LONG, AmfLongMap<PayType>,                      PayTypes,                 PayType,                setPayTypes)                \
    K(155, "currencies",             ON,  LONG, AmfLongMap<Currency>,                     Currencies,               Currency,               setCurrencies)              \
    K(156, "fightSoundsMobile",      ON,  LONG, AmfLongMap<FightSoundMobile>,             FightSoundsMobile,        FightSoundMobile,       setFightSoundsMobile)       \
    K(157, "fightSoundsPackMobile",  ON,  LONG, AmfLongMap<FightSoundPackMobile>,         FightSoundsPackMobile,    FightSoundPackMobile,   setFightSoundsPackMobile)   \
    K(158, "mobileVersions",         ON,  ONE,  MobileVersions,                           MobileVersions,           MobileVersions,         setMobileVersions)          \
    K(159, "clanLevels",             ON,  LONG, AmfLongMap<ClanLevel>,                    ClanLevels,               ClanLevel,              setClanLevels)              \
    K(160, "clanEmblems",            ON,  LONG, AmfLongMap<ClanEmblem>,                   ClanEmblems,              ClanEmblem,             setClanEmblems)             \
    K(161, "clanAccesses",           ON,  LONG, AmfLongMap<ClanRoleAccess>,               ClanAccesses,             ClanRoleAccess,         setClanAccesses)            \
    K(162, "dockTpls",               ON,  LONG, AmfLongMap<DockTpl>,                      DockTpls,                 DockTpl,                setDockTpls)                \
    K(163, "shipCargo",              ON,  LONG, AmfLongMap<ShipCargoItem>,                ShipCargo,                ShipCargoItem,          setShipCargo)               \
    K(164, "shipEquipment",          ON,  LONG, AmfLongMap<ShipEquipmentItem>,            ShipEquipment,            ShipEquipmentItem,      setShipEquipment)           \
    K(165, "shipEquipmentKinds",     ON,  LONG, AmfLongMap<ShipEquipmentKind>,            ShipEquipmentKinds,       ShipEquipmentKind,      setShipEquipmentKinds)      \
    K(166, "shipIngredients",        ON,  LONG, AmfLongMap<ShipIngredient>,               ShipIngredients,          ShipIngredient,         setShipIngredients)         \
    K(167, "shipKinds",              ON,  LONG, AmfLongMap<ShipKind>,                     ShipKinds,                ShipKind,               setShipKinds)               \
    K(168, "shipSlots",              ON,  LONG, AmfLongMap<ShipSlot>,                     ShipSlots,                ShipSlot,               setShipSlots)               \
    K(169, "shipTpls",               ON,  LONG, AmfLongMap<ShipTpl>,                      ShipTpls,                 ShipTpl,                setShipTpls)                \
    K(170, "seaportSettings",        ON,  ONE,  SeaportSettings,                          SeaportSettings,          SeaportSettings,        setSeaportSettings)         \
    K(171, "clanConst",              ON,  TEXT, AmfMap<AmfMap<int>>,                      ClanConsts,               ClanConstType,          setClanConsts)              \
    K(172, "userlogActCodes",        ON,  LONG, AmfLongMap<UserlogActCode>,               UserlogActCodes,          UserlogActCode,         setUserlogActCodes)         \
    K(173, "minigames",              ON,  LONG, AmfLongMap<MiniGame>,                     MiniGames,                MiniGame,               setMiniGames)               \
    K(174, "diceTpls",               ON,  LONG, AmfLongMap<DiceTpl>,                      DiceTpls,                 DiceTpl,                setDiceTpls)                \
    K(175, "mentorAnswers",          ON,  LONG, AmfLongMap<MentorAnswer>,                 MentorAnswers,            MentorAnswer,           setMentorAnswers)           \
    K(176, "gagPeriods",             ON,  LONG, AmfLongMap<GagPeriod>,                    GagPeriods,               GagPeriod,              setGagPeriods)              \
    K(177, "gagReasons",             ON,  LONG, AmfLongMap<GagReason>,                    GagReasons,               GagReason,              setGagReasons)              \
    K(178, "battleRatingAwards",     ON,  LONG, AmfLongMap<BattleRatingAward>,            BattleRatingAwards,       BattleRatingAward,      setBattleRatingAwards)      \
    K(179, "leaderboardsMobile",     ON,  LONG, AmfLongMap<LeaderboardMobile>,            LeaderboardsMobile,       LeaderboardMobile,      setLeaderboardsMobile)      \
    K(180, "achievementsMobile",     ON,  LONG, AmfLongMap<AchievementMobile>,            AchievementsMobile,       AchievementMobile,      setAchievementsMobile)      \
    K(181, "clientColors",           ON,  TEXT, AmfMap<ClientColor>,                      ClientColors,             ClientColor,            setClientColors)            \
    K(182, "chests",                 ON,  LONG, AmfLongMap<Chest>,                        Chests,                   Chest,                  setChests)

// clang-format on

// Expansion helpers, by state.
#define MORVIK_TPL_IF_ON(...) __VA_ARGS__
// The same expansion as for ON, because a hand-written setter changes nothing about parsing or
// reading the table: row 27, "slots", still gets its parse functions instantiated. The difference
// between the two states shows only in the SETTER helpers below. The helpers are variadic so that
// wrapped code may contain commas outside parentheses, as template argument lists do.
#define MORVIK_TPL_IF_HAND(...) __VA_ARGS__
// Drops its argument whole. The state is pasted onto the prefix, so the choice is made by the
// preprocessor and the wrapped text never reaches the compiler: with MORVIK_TEMPLATE_PARSE_, a row
// in this state would not even name its loaded type in an instantiation. An #if could not do this,
// since a macro's expansion cannot contain directives.
#define MORVIK_TPL_IF_OFF(...)
// Second family of helpers, for code that defines the plain storing setter. It is separate from
// MORVIK_TPL_IF_ because ON and HAND part ways here: wrapped code is kept for "settings" (ON) and
// dropped for "slots" (HAND).
#define MORVIK_TPL_SETTER_IF_ON(...) __VA_ARGS__
// Empty on purpose: set<Table> of a HAND row has a body written in World, and a generated one with
// the same signature would be a second definition of the same member. Switching a row from HAND to
// ON therefore goes together with removing the written body, and switching from ON to HAND with
// adding one.
#define MORVIK_TPL_SETTER_IF_HAND(...)
// Needed although no row uses the state at present: without it, a row switched to OFF would paste
// a name that is no macro, and the wrapped code would be left in the output as the arguments of an
// unknown call.
#define MORVIK_TPL_SETTER_IF_OFF(...)
// Third family, without parameters: it turns the state into a boolean literal for
// TemplateKey::enabled. The three names must cover the same states as the two families above, so a
// new state needs an entry in each of them. A misspelt state pastes into an undeclared name here,
// and the build stops at kTemplateKeys.
#define MORVIK_TPL_ENABLED_ON true
// True as for ON: enabled says whether the key is loaded, not who wrote its setter. Seven rows
// take this value: slots, translation, recipes, npcItems, introVideos, recomendedItems and
// mobilePayments.
#define MORVIK_TPL_ENABLED_HAND true
// An OFF row still gets its entry in kTemplateKeys, with enabled false, because
// MORVIK_TPL_KEY_INFO_ is not wrapped in MORVIK_TPL_IF_. The numbering and the row count thus stay
// the same when a key is switched off, and it is the allEnabled check that refuses it.
#define MORVIK_TPL_ENABLED_OFF false

namespace Morvik::Templates {

// The enumerators are spelled exactly as the Kind column, since MORVIK_TPL_KEY_INFO_ writes
// TemplateKind:: in front of that column's word; renaming one means renaming it in the rows as
// well, and in the count check below. The kind is taken from its own column and not worked out
// from the loaded type, so a row that changes from AmfLongMap to AmfMap has to change from LONG to
// TEXT with it.
enum class TemplateKind { ONE, LONG, TEXT };

// One row of the key table, for the loader's diagnostics and the tests.
struct TemplateKey {
    // Counted from 1, so it is the row's index in kTemplateKeys plus one: "areaLinks" is at index
    // 4 and has order 5. orderedFromOne holds the array to this at compile time.
    int order;
    // The string literal of the row, so it lives as long as the program and is not to be freed. It
    // need not resemble the table name: "stands" fills FightStands, "mobilePayments" fills
    // Payments and "clientTutorials" fills Tutorials. Neither can be derived from the other.
    char const* key;
    // True for both ON and HAND, so this field cannot tell whether the setter is generated. It
    // keeps only the part of the state that decides whether the key is loaded.
    bool enabled;
    // How the loaded file is keyed: by integer id, by text, or not at all for a single record. The
    // C++ type itself is not kept in the row, so this is what code walking the array at run time
    // has to go by.
    TemplateKind kind;
    // The Table column turned into text, without a get or set prefix: "AreaBots" for the key
    // "areaBots", "SkeletonsTpl" for "skeletons". A stringized argument is not macro-expanded
    // first, so the text is the word as the row spells it, even if a macro of that name exists.
    char const* table;
    // The name of the World member as text, not a pointer to it, so it can be printed or compared
    // but not called. It is "set" followed by the table name except in two rows: "areaBots" has
    // initAreaBots and "areaLinks" has setAndReInitAreaLinks.
    char const* setter;
};

// Turns a row into one array element. The braces initialise TemplateKey by position, so this order
// must follow its members; table and setter are both char const*, and swapping them would still
// compile. Row 5 becomes {5, "areaLinks", true, TemplateKind::LONG, "AreaLinks",
// "setAndReInitAreaLinks"}. The comma after the element is the separator the lists lack, and the
// one after the last element is allowed in a braced list. Type and Lookup are left out, so the
// array needs no record type to be complete. Names are qualified from the global namespace, so the
// macro expands alike in any scope.
#define MORVIK_TPL_KEY_INFO_(order, key, state, kind, Type, Table, Lookup, Setter)                 \
    ::Morvik::Templates::TemplateKey{                                                              \
        order,  key,    MORVIK_TPL_ENABLED_##state, ::Morvik::Templates::TemplateKind::kind,       \
        #Table, #Setter},

// The three lists run together in order, so the index goes on across their borders: "settings" is
// at 0, "punishmentTpls" at 60, "lookGroups" at 121 and "chests" at 181. The size is deduced from
// the rows. Being constexpr lets the checks below read the array while compiling; being inline
// makes it one object shared by all files that include this header, where a plain constexpr array
// would be a separate copy in each.
inline constexpr TemplateKey kTemplateKeys[] = {MORVIK_TEMPLATE_KEYS(MORVIK_TPL_KEY_INFO_)};

namespace Detail {
// True when the orders read 1, 2, 3 and so on along the array. One comparison per row is enough to
// catch a gap, a duplicate, two swapped rows, or the three lists joined in the wrong order: with
// the second list first, the first order seen would be 61 instead of 1. It cannot see a row cut
// from the end, since 1 to 181 is also in order; the size check covers that.
constexpr bool orderedFromOne() {
    // Starts at 1 and not 0 because the rows are numbered from one, unlike the array's indexes.
    int expected = 1;
    // The comparison uses the value before the increment, so expected moves on by one for each row
    // looked at. With rows 61 and 62 swapped, the first 60 rows pass, then 62 is compared with 61
    // and the result is false.
    for (TemplateKey const& row : kTemplateKeys)
        if (row.order != expected++) return false;
    // Reached only when no row differed. An array without rows would also end here, which is one
    // reason the exact size is asserted beside this check.
    return true;
}
// True when no row has the state OFF. It reads the boolean already derived from the state, so ON
// and HAND rows pass alike. Like its neighbours it is constexpr, which makes it implicitly inline,
// so its definition may stand in a header that several files include.
constexpr bool allEnabled() {
    // Walks the finished array and not the macro lists, so it covers all three lists at once and a
    // row added to any of them is checked without further work.
    for (TemplateKey const& row : kTemplateKeys)
        if (!row.enabled) return false;
    // Here the rows have all been seen with enabled true. Switching a single key to OFF makes the
    // function return false earlier, and the build then fails at the assertion, not at login.
    return true;
}
// Number of rows of one kind. It does not look at enabled, so a row switched off would still be
// counted; the totals below equal the loaded tables because allEnabled holds as well. Both
// operands are TemplateKind, a scoped enum, so a plain integer passed by mistake does not compile.
constexpr int countKind(TemplateKind kind) {
    // Must be initialised: reading an uninitialised variable is not allowed in a constant
    // expression, and the assertions need this call to be one.
    int count = 0;
    // The conditional is evaluated first and its 1 or 0 is then added: == binds tighter than ?:,
    // and the assignment takes the whole conditional as its right side. No parentheses are needed.
    for (TemplateKey const& row : kTemplateKeys) count += row.kind == kind ? 1 : 0;
    // Zero for a kind no row has. The three kinds exclude each other, so their counts add up to
    // the number of rows: 12 + 149 + 21 = 182.
    return count;
}
} // namespace Detail

// The lists hold 60, 61 and 61 rows. The total is written out so that a row lost or added in an
// edit of these long macros does not go unnoticed; this is the check that sees a row missing at
// the end, where the numbering stays unbroken. The number is repeated in the message, so change
// both when a key is added.
static_assert(std::size(kTemplateKeys) == 182, "the loader registers 182 keys");
// A row inserted in the middle means renumbering all the rows after it, in the later lists too: a
// new row 100 turns the present 100 to 182 into 101 to 183. Appending at the end of the third list
// avoids this.
static_assert(Detail::orderedFromOne(), "rows are numbered from 1 in registration order");
// Every key loads: a login applies all of them, each to its World setter. A
// new key comes with its record type and its row on.
static_assert(Detail::allEnabled(), "no row of the key table is off");
// Catches a Kind edited by mistake, which the size and order checks would let through: turning one
// LONG row into TEXT gives 148 and 22. By list, the counts are 4, 5 and 3 single records, 52, 49
// and 48 keyed by id, and 4, 7 and 10 keyed by name. A new id-keyed row raises 149 to 150 here and
// 182 to 183 in the size check, and the numbers in the message change with them.
static_assert(Detail::countKind(TemplateKind::ONE) == 12 &&
                  Detail::countKind(TemplateKind::LONG) == 149 &&
                  Detail::countKind(TemplateKind::TEXT) == 21,
              "12 single records, 149 id-keyed and 21 name-keyed tables");

} // namespace Morvik::Templates
