// The names World's template store needs to declare its getters, setters and
// lookups without including every record: the two table types, the record
// classes of the loaded keys (templates/TemplateKeys.h) and ElementOf, the
// record type of a table. A key that is switched on adds its record here.
// Any thread.
#pragma once

#include <string>

template <class T> class AmfLongMap;
template <class T> class AmfMap;

// Records of the server messages.
class AreaLink;
class DragonformEffectOffset;
class Event;
class EventGroup;
class Farm;
class FarmBot;
class FarmImprove;
class FarmNet;
class FarmPoint;
class FarmPointGroup;
class FarmPointType;
class FarmResource;
class FarmSeed;
class FarmTool;
class ItemCategory;
class ItemSubType;
class ItemTpl;
class ItemType;
class MountEffectOffset;
class MountTpl;
class NpcItem;
class NpcItemGroup;
class Part;
class Prof;
class PunishmentTpl;
class Quality;
class QueueTeam;
class RepairType;
class ReputationRank;
class ReputationRanks;
class Skill;
class SkillGroup;
class Slot;
class TaskType;
class Tutorial;

// Records of the templates.
class Achievement;
class AchievementMobile;
class AchievementsGroup;
class AchievementsSubGroup;
class BattleRatingAward;
class CatacombImage;
class CatacombMap;
class DragonAttack;
class DragonRank;
class DragonTalent;
class DragonTalentGroup;
class EventCounter;
class FashionBgTpl;
class FashionTpl;
class FightGraph;
class FightGraphLink;
class FightGraphPoint;
class FightIcon;
class FightSoundMobile;
class FightSoundPackMobile;
class LeaderboardMobile;
class Map;
class Recipe;
class RecipeGroup;
class RecipeIngredient;
class Reputation;
class SkeletonTpl;
class SkinTint;
class Area;
class AreaBot;
class AreaLinkConfirmation;
class AreaObject;
class AreaPreloader;
class Attr;
class Badge;
class BeltPlace;
class BgPhase;
class BgRole;
class BgTpl;
class BotTpl;
class BuffItem;
class ChatChannel;
class ChatPicture;
class Chest;
class ClanEmblem;
class ClanLevel;
class ClanRoleAccess;
class ClientColor;
class Currency;
class Curse;
class DailyBonus;
class DiceTpl;
class DmgType;
class DockTpl;
class DoubleHandUpgrade;
class EnchantSlot;
class EnchantSlotGroup;
class FightStand;
class GagPeriod;
class GagReason;
class GiftTpl;
class GiftType;
class HealRank;
class HelpChapter;
class HelpPart;
class House;
class InstanceTpl;
class IntroVideo;
class ItemGroup;
class ItemKind;
class ItemUpgrade;
class ItemUpgradeIngredient;
class LabeledStep;
class Lang;
class Level;
class LevelInfo;
class Look;
class LookGroup;
class MentorAnswer;
class MenuButton;
class MiniGame;
class MobileVersions;
class MoneyType;
class MsgType;
class Notification;
class Npc;
class NpcAction;
class PartyDropMode;
class PartyRole;
class PartyTpl;
class PayType;
class Payment;
class PersonalSpell;
class PunishmentType;
class QueueTpl;
class Rank;
class Rank2;
class RecomendedItem;
class SeaFightAmmoItem;
class SeaFightTpl;
class SeaportSettings;
class Settings;
class ShareBonus;
class ShipCargoItem;
class ShipEquipmentItem;
class ShipEquipmentKind;
class ShipIngredient;
class ShipKind;
class ShipSlot;
class ShipTpl;
class Smile;
class SmsCountry;
class SmsNumber;
class Socnet;
class Spell;
class SpellGroup;
class SpellRank;
class Statue;
class StatueView;
class SubArea;
class Task;
class TaskGoal;
class Trend;
class TutorialTip;
class Url;
class UserlogActCode;
class ClanSettings;
class DragonSettings;
class DragonformSettings;
class DropValue;
class FightSettings;
class LogConst;
class PartySettings;
class PaymentSettings;
class SeaFightSettings;
class UserCondition;
class UserValue;
class VipBuffGroup;

namespace Template {
class Collection;
class CollectionType;
class AssaultTpl;
class ClanAssault;
class InjuryTpl;
class Kind;
} // namespace Template

namespace Morvik::Templates {

// ElementOf<AmfLongMap<T>>::type and ElementOf<AmfMap<T>>::type are T; the
// tables need not be complete.
template <class Table> struct ElementOf;
template <class T> struct ElementOf<AmfLongMap<T>> { using type = T; };
template <class T> struct ElementOf<AmfMap<T>> { using type = T; };

} // namespace Morvik::Templates
