// UserVO: the logged-in player's state. World owns one (World::user) and
// makes a fresh one at every entry into the game, carrying the player's kind
// over. It answers template expressions as the player, hears the store's
// finished transactions (286), the world reset (297) and the server's events
// (18) on Model, and schedules on Model the event codes the screens listen
// for whenever a shown value changes. The server-message handlers write into
// it through onMessage and the setters; windows read it through the getters.
// GL thread only.
#pragma once

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/bus/EventDispatcher.h"
#include "expressions/ExpressionSubjects.h"
#include "user/DragonVO.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class AccessType;
class BaseEvent;
class BaseUser;
class BaseUserGift;
class Bag;
class Bonus;
class BuffData;
class CalendarItem;
class GagSet;
class Loan;
class Mode;
class OnlineBonus;
class UserHouse;
class UserInfoRecipe;
class UserTracking;
class ChatVO;
class BgVO;
class DockVO;
class FightResultsCL;
class PartyVO;
class PartyItem;
class CpyItemsCL;
class ItemData;
class Money;
class QueueData;
class UserInfo;
class UserQueue;
class UserLooks;
class UserSlots;
class TaskVO;
class GoalVO;
class TaskData;
class GoalData;
class NpcDialog;
class NpcDialogData;
class ProcessQuestReply;
class ProcessQuestData;
class Farm;
class FarmPoint;
class Reputation;
class ClanChatData;
class ClanRequestEvent;
class ClanType;
class ClanVO;
class UserFarmPointVO;
class EnterReply;
class UserFullPubData;
class NpcItem;
class ActiveEvents;
class HeroRaid;
class PunishmentTpl;
class RaidType;
class TicketData;
class ComplaintData;
class Preset;
class NotificationEvent;
class Slot;
class Area;
class FriendRequest;
class GuestExceeded;
class HealRequested;
class MentorsRequest;
class NotificationEvent;
class PartyData;
class PartyRequestEvent;
class QueueRequest;
class RaidRequestEvent;
class Reset;

namespace Detail {
// Marks the player model for the code that tells kinds of object apart.
struct UserVOTraits {};
struct UserVOImpl;
} // namespace Detail

class UserVO : public Detail::UserVOTraits, public ExpressionPlayer, EventListener {
public:
    // Builds a cleared state (reset "init") and listens on Model for 286, 297
    // and 18, in that order.
    UserVO();
    UserVO(UserVO const&) = delete;
    UserVO& operator=(UserVO const&) = delete;
    ~UserVO() override;

    // Who shows the player a money-income card (amount, real money or
    // game money). The main GUI installs it; null shows nothing.
    using MoneyIncomeSink = std::function<void(int amount, bool isReal)>;
    static void setMoneyIncomeSink(MoneyIncomeSink sink);

    // Clears the state. "reset" also clears the fight results and raises 98;
    // "userState" raises 98 then 99; any other text raises nothing.
    void reset(std::string const& why);

    void onEvent(Evt evt, EventDispatcher* from, EventData const& data) override;
    // The server-message door: every server event (event 18) comes here.
    void onMessage(std::shared_ptr<BaseEvent> const& event);

    Detail::UserVOImpl& getImpl() { return *impl_; }

    // Expression answers.
    int getLevel() const override;
    int getId() const override;
    int getBotTplId() const override;
    int getKind() const override;
    int getAreaId() const override;
    int getGender() const override;
    int getTrend() const override;
    double getAttr(std::string const& name) const override;
    int getRank() const override;
    int getRank2() const override;
    // The stored amounts, a negative (unknown) one read as 0.
    int getReal() const override;
    int getMoney() const override;
    std::string const& getNick() const override;
    bool hasAchievement(int id) const override;
    bool getIsAdmin() const override;
    int getActiveFarmProf() const override;

    // Progress. Each setter stores and schedules its event on Model.
    void setExp(int exp);       // 104 {"exp"}
    void setKind(int kind);     // 105 {"kind"}
    void setLevel(int level);   // 106 {"level", "levelUp"} for a new non-zero level
    void setHonor(int honor);   // 107 {"honor"}
    void setHonor2(int honor2); // 108 {"honor2"}
    void setRank(int rank);     // 109 {"rank", "rankUp"} for a change after a first rank
    void setRank2(int rank2);   // 110 {"rank2", "rank2Up"} likewise
    void setTrend(int trend);   // 111 {"trend"}
    void setArea(int areaId);   // 169 {"areaId"}; empties the area's items
    void setGender(int gender);
    void setNick(std::string const& nick);
    void setBotTplId(int botTplId);
    void setInvis(bool invis);
    void setFashionId(int fashionId);
    void setFashionBgId(int fashionBgId);
    int getExp() const;
    int getHonor() const;
    int getHonor2() const;
    int getRepRankId() const;
    int getProfChangeCnt() const;
    int getFashionId() const;
    int getFashionBgId() const;
    bool getInvis() const;

    // Money: the game amount is stored as sent, the real one only when it is
    // known (>= 0) and changed; a rise of known real money shows an income
    // card. Raises 112 every time.
    void setMoney(Money const& money);
    // Shows the money-income card.
    void onMoneyIncome(int amount, bool isReal);
    // getReal for the template's "real" money type, else getMoney.
    int getMoneyWithType(int moneyType) const;

    // Skills (no event); getSkill truncates toward zero, 0 when absent.
    void setSkills(AmfMap<double> const& skills);
    AmfMap<double> const& getSkills() const;
    int getSkill(std::string const& name) const;
    // Attribute points (no event); setAttrs keeps the names it does not list.
    void setAttribute(std::string const& name, int value);
    void setAttrs(std::map<std::string, int> const& attrs);
    std::map<std::string, int> const& getAttrs() const;
    // Raises 248.
    void setAchievements(AmfLongMap<double> const& achievements);

    // Bought fashions, in the order received.
    void setFashionIds(AmfLongMap<int> const& ids);
    void setFashionBgIds(AmfLongMap<int> const& ids);
    std::vector<int> const& getFashionIds() const;
    std::vector<int> const& getFashionBgIds() const;
    bool isFashionAllreadyBought(int id) const;
    bool isFashionBgAllreadyBought(int id) const;
    // Sends "setFashion" and remembers the pair with the command's sequence
    // number for the reply; a command that was not sent remembers nothing.
    void setFashionCmd(int imageId, int backgroundId);
    // The pair last requested and its sequence number (0 when none).
    int getFashionCmdImageId() const;
    int getFashionCmdBgId() const;
    int getFashionCmdSeq() const;

    // Items.
    Bag& getBag();
    // The worn slots (created by the first server message); the looks worn
    // and the looks being tried on at the barber's.
    UserSlots const& getUserSlots() const;
    UserLooks const& getLooks() const;
    UserLooks& getLooksTemp();
    CpyItemsCL& getAreaItems();
    std::map<int, int> const& getParts() const;

    // The active belt and shortcut bar ("belt", "linked" after a reset).
    std::string const& getCurrentBelt() const;
    std::string const& getCurrentLinked() const;

    // Applies a full or partial user info (type 9): "userState" resets the
    // player first; each present field replaces or merges into its part and
    // raises its event; 102 always comes last.
    void onServerMessageEventUserInfo(std::shared_ptr<UserInfo> const& info);

    // Merges the server's record of a queue into the player's entry (true
    // when the queue was known); `mine` marks it as joined by the player.
    bool updateQueueInfo(QueueData const& data, bool mine);
    UserQueue const* getQueueById(int queueId) const;
    std::map<int, UserQueue> const& getQueueList() const;

    // Asks the server for that player's extended public data, remembering
    // the nick and the compare flag the profile window reads back from the
    // reply's 215; the reply replaces getExtUser.
    void getUserFullPubData(std::string const& nick, bool compare);
    UserFullPubData const& getExtUser() const;
    // The enter reply's flags: "guestExceeded" opens the guest registration
    // window, then "reset" the re-login alert with its cancel button.
    void onServerMessageEventEnterReply(std::shared_ptr<EnterReply> const& reply);

    // Timed values as the server sends them.
    double getAgilT0() const;
    double getAgilT1() const;
    double getHpT0() const;
    double getHpT1() const;
    double getInstAgilT0() const;
    double getInstAgilT1() const;
    double getInstantKillTime() const;
    void setInstantKillTime(double time);
    bool getFreegoldStatus() const;
    std::map<int, int> const& getAreaLinks() const;
    std::map<int, int> const& getMounts() const;
    std::map<int, int> const& getAutoUseItems() const;
    std::map<int, int> const& getNpcItemGroupsCount() const;
    std::map<int, double> const& getNpcItemExpiration() const;
    // The player's own farm points and those of the current area, by farm
    // point id; the records are shared with the windows that show them.
    using FarmPointMap = std::map<int, std::shared_ptr<UserFarmPointVO>>;
    FarmPointMap const& getUserFarmPoints() const;
    FarmPointMap const& getAreaFarmPoints() const;

    // Settings kept on the server: each entry is one AMF3 value in Base64
    // under its key. saveCustomData sends {"cmd": "storeCustomData", "key",
    // "val"}; loadCustomData rebuilds the local record of a key, raising 113
    // (bars), 114 (belts) or 160 (favourites) first and 115 {"key",
    // "reinitProcess"} after every key; text that is not strict Base64 of
    // one AMF3 value changes nothing and raises nothing.
    void saveCustomData(core::Amf const& value, std::string const& key);
    void loadCustomData(std::string const& key, std::string const& text);
    // Sends "clearCustomData" and empties the local tutorials record, the one
    // record the server clears, whether the command went out or not.
    void clearCustomData();
    // The cells of a belt or bar ("linked", "linked2", "belt", "belt2",
    // "moroksBelt"), template ids in cell order.
    std::vector<int> const& getCells(std::string const& belt) const;
    std::vector<int> const& getStoreFavorites() const;
    void addIgnore(std::string const& nick);
    void removeIgnore(std::string const& nick);
    bool isIgnored(std::string const& nick) const;
    void addMapSettings(std::string const& name, bool on, bool save);
    bool getMapSettings(std::string const& name) const;
    void addBonusNetworksSettings(std::string const& name, bool on);
    bool getBonusNetworksSettings(std::string const& name) const;
    void setChatState(bool open);
    bool getChatState() const;
    // "my" for the own team, else the opposing one.
    bool getShowDeads(std::string const& which) const;
    void saveShowDeads(bool show, std::string const& prefix);
    void setTutorialDone(std::string const& name);
    // The tutorial's entry set to `done`, saved like setTutorialDone.
    void setTutorialFlag(std::string const& name, bool done);
    void setChatSettings(std::string const& name, core::Amf const& value);
    core::Amf const& getTutorials() const;
    core::Amf const& getGlobalSettings() const;
    core::Amf const& getPlayersTabsFilters() const;
    core::Amf const& getStoreSettings() const;
    core::Amf const& getBottomPanelSettings() const;
    core::Amf const& getChatTabs() const;
    core::Amf const& getSlotsSeen() const;
    core::Amf const& getFightListSettings() const;
    core::Amf const& getEventTasks() const;
    core::Amf const& getFightSpellsDisabled() const;
    core::Amf const& getCollectionsWindowFilterSettings() const;
    // Savers of the windows' settings: each stores locally as its key's
    // loader would and saves the record whole.
    void saveStoreFavorites();
    void saveBagFilter(std::vector<int> const& allTypes, std::vector<int> const& selectedTypes,
                       std::vector<int> const& qualities, int minLevel, int maxLevel);
    // Saves {"tabs": tabs} under "chat"; the local tabs change on the next load.
    void saveChatParams(core::Amf const& tabs);
    void saveSlidersSettings(int left, int right);
    void saveStoreSettings(bool hide, int trend, bool basket);
    void saveFightListSettings(std::string const& name, bool on);
    void saveEventTaskWasShown(int eventTaskId, double until);
    // Drops, locally, the event-task marks not after the server time.
    void checkEventTasksWasShown();
    void setHideFightHints(bool hide);
    // The chat keeps its recipients after sending ("lockChat"); saved at once.
    void setLockChat(bool lock);
    bool getHideFightHints() const;
    void saveGlobalSettings();
    // Brings the device's intro-music flag in line with "soundEnabled".
    void saveIntroMusicState();
    // Raises 116 {"spellId", "disabled"}.
    void saveFightSpellsDisabled(int spellId, bool disabled);
    bool getIsFightSpellsDisabled(int spellId) const;
    void saveCollectionsWindowFilterSettings(core::Amf const& value);
    bool isMapSettingsEmpty() const;
    // Empties the map flags locally, without saving.
    void resetMapSettings();
    std::vector<int> const& getBagAllItemType() const;
    std::vector<int> const& getBagSelectItemType() const;
    std::vector<int> const& getFilterQualities() const;
    int getBagMinLevel() const;
    int getBagMaxLevel() const;

    // The records the user info copies as they come (the access record, the
    // loan, the gift and smile permissions are kept by a reset).
    AccessType const* getAccess() const override;
    Loan const& getLoan() const;
    int getMaxLoan() const;
    bool checkGiftAvailable(int giftId) const;
    bool checkSmileAvailable(std::string const& smile) const;
    BaseUser const* getMarried() const override;
    std::map<int, BaseUserGift> const& getGifts() const;
    Bonus const& getDailyBonus() const;
    OnlineBonus const& getOnlineBonus() const;
    std::map<int, UserHouse> const& getHouses() const;
    // Ids of the rented houses whose rent end the chest panel watches.
    std::set<int> const& getMyHouses() const;
    std::vector<int> const& getSpellIds() const;
    std::map<int, UserInfoRecipe> const& getRecipes() const;
    UserInfoRecipe const* getRecipeById(int id) const;
    std::map<int, BuffData> const& getBuffs() const;
    std::map<int, CalendarItem> const& getCalendar() const;
    GagSet const& getGagSet() const;
    UserMoneyBonus const* getMoneyBonus() const override;
    bool checkMentor() const;
    Mode const& getMode() const;
    int getLangsMask() const;

    // The online-time chest: shown while its bonus time is above 0; to be
    // opened then or while a VIP chest action runs.
    bool isChestBonusVisible() const;
    bool isChestNeedToBeOpen() const;
    // The lowest NPC action id whose finish attribute lies in the future on
    // the server clock; 0 when none.
    int getNpcActionIdVipChest() const;

    // True while a user info carrying a whole new player state is applied.
    bool getReinitProcess() const;
    void setReinitProcess(bool applying);

    // ---- Quests (UserQuests.cpp) ----
    // Quests by task id. The followed goal is the followGoal of the first
    // quest (in id order) that has one; 118 {"taskId"} is raised for every
    // quest whose flags change, scheduled on Model.
    // Creates or refreshes a quest; a new auto-follow quest, or a refreshed
    // new one while nothing is followed, takes the pointer (saved). True.
    bool updateTask(TaskData const& data);
    // Refreshes one goal, follows the quest's next goal when nothing is
    // followed, and sends "finishTask" for a queue quest whose goals are all
    // reached.
    void updateGoal(GoalData const& data);
    int getFollowGoal() const;
    // Follows goalId (0 stops following); saves "targetTaskGoalId" when
    // asked and something changed.
    void setFollowGoal(int goalId, bool save);
    // Follows the next goal of the quest of the lowest id; its id, or 0.
    int getFirstTaskIdAndActivateFollow();
    // Follows a new auto-follow quest when nothing is followed, then raises
    // 249 {"module", "line"} for each "showTutorial" entry of the unreached
    // goals of unfinished quests.
    void checkAutoFollow();
    void setTaskNew(int taskId, bool value);
    void setTaskWasShown(int taskId, bool value);
    void setTaskWasShownOnFinish(int taskId, bool value);
    void setTaskProgressState(int taskId, bool value);
    TaskVO const* getTaskVOById(int taskId) const;
    std::map<int, TaskVO> const& getTasksVO() const;
    // The goal through its template's quest; null when either is absent.
    GoalVO const* getGoalVOById(int taskGoalId) const;
    // The NPC the player talks to and the conversation step in progress.
    void updateCurrentNpc(std::shared_ptr<NpcDialog> const& dialog);
    void updateQuestProcess(std::shared_ptr<ProcessQuestReply> const& reply);
    NpcDialogData const& getCurrentNpc() const;
    ProcessQuestData const& getCurrentQuestProcess() const;
    // Opens a quest of the current NPC, or answers in the conversation:
    // "processQuest" with "npcId", "questId", "pointId" (when not 0), the
    // subpoint id, "key" and "history". Nothing for a quest or subpoint the
    // NPC or the step does not list.
    void processQuest(int questId);
    void processQuestSubpoint(int questId, int subpointId);
    // Expression answers: whether the player has the quest (the goal), and
    // whether it is finished (reached).
    boost::optional<bool> isTaskFinished(int taskId) const override;
    boost::optional<bool> isGoalReached(int goalId) const override;

    // Reputation points still missing for the rank of the farm point's
    // quality in its profession's reputation; 0 or more, 0 for null.
    int getRepAttrRemainedByFarmPoint(FarmPoint const* point) const;
    // ---- Reputation needs of farm points (UserFarmReputation.cpp) ----
    // A null template argument answers 0 (false). The quality of a point
    // comes from its first bot on a farm with "farmBots", else from its
    // point type; the reputation is that of the point's farm's profession.
    //
    // Whether the active profession allows one more used point.
    bool checkNewFarmPointsAvailable() const;
    int getQualityByFarmPoint(FarmPoint const* point) const;
    // Points of the reputation's attribute still missing for its rank of
    // that quality; 0 or more, 0 without such a rank.
    int getRepAttrRemained(Reputation const* reputation, int quality) const;
    int getRepAttrRemainedByFarmPointAndQuality(FarmPoint const* point, int quality) const;
    // Nothing is missing for the point's own quality.
    bool checkFarmPointAvailable(FarmPoint const* point) const;
    // The quality of the player's current rank in the farm's reputation;
    // -1 without one.
    int getCurQualityByFarm(Farm const* farm) const;
    // The reputation missing for the quality of the point's resource, not
    // clamped: negative above that rank; 0 without the resource or rank.
    int getReputationDeficit(FarmPoint const* point) const;

    // ---- Farm points of the player and his clan (UserFarmPoints.cpp) ----
    // A point is active when it needs an action or has a fight; a point
    // without its template is in no grouping and no count. Nothing here
    // sends or raises anything.
    std::shared_ptr<UserFarmPointVO> getUserFarmPointById(int id) const;
    std::shared_ptr<UserFarmPointVO> getAreaFarmPointById(int id) const;
    // The first clan point (clan area point) of that farm point id.
    std::shared_ptr<UserFarmPointVO> getClanUserFarmPointById(int id) const;
    std::shared_ptr<UserFarmPointVO> getClanFarmPointById(int id) const;
    // Area id to farm point id to the active point; a later point of the
    // same farm point id and area replaces the earlier one (for the clan,
    // the clan area points come after the clan points).
    using FarmPointsByArea = std::map<int, FarmPointMap>;
    FarmPointsByArea getActiveUserFarmPointsByAreas() const;
    FarmPointsByArea getClanActiveFarmPointsByAreas() const;
    // Of the ids, the active clan points (clan area points) by farm point
    // id; the flags are only ever set: a fight with a defender, with a
    // pretender, with neither, a point that needs an action.
    std::map<int, UserFarmPointVO*>
    getActiveClanUserFarmPoints(std::vector<int> const& ids, bool& anyDefender, bool& anyPretender,
                                bool& anyUnteamed, bool& anyNeedAction) const;
    std::map<int, UserFarmPointVO*> getActiveClanFarmPoints(std::vector<int> const& ids,
                                                            bool& anyDefender, bool& anyPretender,
                                                            bool& anyUnteamed,
                                                            bool& anyNeedAction) const;
    // The areas holding a point of the player on that farm in the state
    // "grow" (enum "farmPointState").
    std::set<int> getGrowingUserFarmPointsByAreas(int farmId) const;
    // Distinct farm point ids of the used points of the player (of the
    // clan's sidian points).
    int getUsedUserFarmPointsCount() const;
    int getUsedUserSidianPointsCount() const;
    // The player's clan is at war with its opponent now.
    bool isClanWar() const;
    // In a clan war, the clan-war points the clan uses: its used points in
    // state 1, and the used area points whose clan point is held (state 1
    // or more) but not used and whose process time is still ahead.
    int getClanWarUsedUserFarmPointsCount() const;
    // A clan point of that farm point id in a state above 0.
    bool isMyClanPoint(int farmPointId) const;
    // The active points shown for the player: the clan's in a clan war.
    int getActiveUserFarmPointsCount() const;
    // The points on that map (by their area's "mapId") that pass the test.
    int getActionsCntByMapId(
        FarmPointMap const& points, int mapId,
        std::function<bool(std::shared_ptr<UserFarmPointVO> const&)> const& test) const;
    // The world map button's count for that map under the map window's
    // filters: the main map and the seaport map count, any other is 0.
    int getFilteredActiveFarmPoints(int mapId) const;
    // Whether the item template is the resource of a clan-war (sidian)
    // farm point template.
    bool isClanWarPointByTplId(int itemTplId) const;
    bool isSidianPointByTplId(int itemTplId) const;
    // The player's own point between two server reports: added when none is
    // stored under the id (a stored one keeps its state), then given the net
    // (the improvement and the template).
    void addUserFarmPoint(int farmPointId, std::string const& netItemId);
    void addUserFarmPoint(int farmPointId, int improveId, double improveTime);
    void removeUserFarmPoint(int farmPointId);
    // The first area, in id order, of the player's kind with both map
    // positions set (his home city); 0 when none.
    int getMyKindAreaId() const;
    // The filters of the world map window, which its button counts by. The
    // map window installs the reader; without one every filter is off.
    struct MapFilters {
        bool proff = false;
        bool clan = false;
        bool sidian = false;
        bool clanBattle = false;
        bool otherBattle = false;
    };
    using MapFiltersReader = std::function<MapFilters()>;
    static void setMapFilters(MapFiltersReader reader);

    // The clan: always present, id 0 outside a clan; the player's clan is
    // what the expressions of "context.clan" ask.
    ClanVO& getClan();
    ClanVO const& getClan() const;
    ExpressionObject* getClanPtr() override;
    int getClanId() const override;
    // 1 inside a clan that is at war.
    int getClanInWar() const override;
    // The player left the clan: a fresh empty one takes its place.
    void dissolveClan();
    // A clan's invitation: unless its leader is ignored, the invitation
    // card of that clan (by the id of the leader's clan) replaces any
    // earlier one of that clan.
    void onServerMessageEventClanRequestEvent(std::shared_ptr<ClanRequestEvent> const& event);
    // Whether the farm point template of that id is of the farm kind
    // "clanWar", "sidians" or "lighthouse" (enum "farm"); false without one.
    bool isClanWarPoint(int farmPointId) const;
    bool isSidianPoint(int farmPointId) const;
    bool isLighthousePoint(int farmPointId) const;
    // Whether a trade with another player is open.
    bool isTrading() const;
    // The players the player pursues, one record per target nick.
    std::vector<UserTracking> const& getUserTrackings() const;

    // Who shows the clan's cards: an alliance request another clan sent, and
    // a clan's invitation, whose earlier card of that clan goes first. The
    // main GUI installs it; without one nothing is shown.
    class ClanCards {
    public:
        virtual ~ClanCards() = default;
        virtual void addAllianceRequestCard(ClanChatData const& from) = 0;
        virtual void removeClanInviteCard(int clanId) = 0;
        virtual void addClanInviteCard(int clanId, BaseUser const& leader) = 0;
    };
    // Not owned; null uninstalls.
    static void setClanCards(ClanCards* cards);
    // The chat model: the chat's users, message routing and mark-up.
    ChatVO const& getChatVO() const;
    ChatVO& getChatVO();
    // The clan's sea dock: always present, a new empty one after a reset;
    // the dock and ship events (205 to 218) go to it.
    DockVO& getDock();
    DockVO const& getDock() const;
    int getDockId() const override;
    int getDockTplId() const override;
    int getDockState() const override;
    // The player's party (the crew of a ship among them).
    PartyVO& getParty();
    PartyVO const& getParty() const;
    // A loot item of the party while the player is in one; null otherwise.
    PartyItem const* getPartyItemById(std::string const& id) const;
    // Whether the record is the player's own (by nick); false for null.
    bool isMe(BaseUser const* user) const;

    // The battleground: replaced whole by setBg, kept by resets.
    void setBg(BgVO const& bg);
    BgVO& getBg();
    BgVO const& getBg() const;
    // The current phase's panel is "wellFightPanel", "seaFightPanel" or
    // "ancientCapitalPanel"; false without a running battleground.
    bool isBgWellPhase() const;
    bool isBgSeaFightPhase() const;
    bool isBgCaptureTheFlag() const;
    bool isBgDenySellItems() const;
    int getBgTplId() const override;
    bool getBgFinished() const override;
    boost::optional<int> getBgRoleByNick(std::string const& nick) const override;

    // The fight results waiting to be shown; emptied by reset("reset").
    FightResultsCL& getMutableFightResults();

    // ---- Item messages and the loan pay-off (UserItemMessages.cpp) ----
    // Sends "payOffLoan" when the stored real money covers the loan's amount
    // and keeps its sequence number until its reply; true when sent. Too
    // little money, or a command that was not sent, keeps nothing.
    bool payOffLoan();
    // The pending pay-off's sequence number; 0 when none.
    int getLoanPayOffSeq() const;
    // The counts of a belt ("belt", "belt2", "moroksBelt") still to be bought
    // back, by template id; empty for an unknown belt.
    std::map<int, int> const& getAutoBuyCounts(std::string const& belt) const;
    // Copies of the bag items dropped during a fight.
    std::vector<ItemData> const& getDropItemsData() const;
    // ---- NPC store purchases (UserNpcStore.cpp) ----
    // Buys from an NPC store: refuses with an alert (and false) when the
    // item's group limit is used up, a line is restricted, or money or a
    // badge currency falls short; else asks "Да"/"Нет" first when
    // confirmText is given, or sends "processStore" at once, and remembers
    // the lines under the command's sequence number (nothing when the
    // command was not sent, which returns false). Items bought for a belt
    // place go to no belt during a battle.
    bool buyNpcItem(NpcItem const& item, int count, std::string const& beltPlace);
    bool buyNpcItems(std::list<std::pair<NpcItem const*, int>> const& items,
                     std::string const& confirmText, std::string const& beltPlace);
    // The server's reply (146): counts a successful purchase against its
    // groups with 121 {"npcItemId", "count", "result"} per line, warns when
    // belt goods did not fit; a reply of no pending purchase raises 122
    // {"seq", "items"}.
    void onNpcItemResult(int seq, bool ok, AmfLongMap<NpcItem> const& items);
    // Bought count of the item's group (0 when none); the time until which
    // it cannot be bought (0 when none); what may still be bought: -1 for an
    // unknown group (no limit), else its maximum minus the bought count.
    int getNpcItemGroupsCount(NpcItem const& item) const;
    void setNpcItemGroupsCount(NpcItem const& item, int count);
    double getNpcItemExpiration(NpcItem const& item) const;
    int getNpcItemMaxCount(NpcItem const& item) const;
    int getNpcGroupMaxCount(int groupId) const;
    // The global store's offer of the template's pack, when the player can
    // pay for it in game or real money; else null.
    NpcItem const* getPackNpcItemByItemTplId(int itemTplId) const;
    // The player's dragon: always present, with no template while the
    // player has none; cleared by every reset. getDragon is 1 while it has
    // a template.
    DragonVO* getDragonVO() override;
    DragonVO const* getDragonVO() const;
    int getDragon() const override;
    // ---- Membership, rights and moderation (UserMembership.cpp) ----
    // Players are told apart by nick, compared byte for byte; a null user is
    // nobody. Membership asks first whether the group exists: a left raid
    // keeps its old member list but has no members.
    bool isMe(std::string const& nick) const;
    bool isRaidMember(BaseUser const* user) const;
    bool isRaidLeader(BaseUser const* user) const;
    bool isMeRaidLeader() const;
    bool isPartyMember(BaseUser const* user) const;
    bool isMePartyLeader() const;
    bool isClanMember(BaseUser const* user) const;
    bool isMeClanLeader() const;
    bool isFriend(BaseUser const& user) const;
    // A copy of the friends, in the server's order.
    std::vector<BaseUser> getFriends() const;
    // Removes the first friend of that nick and tells the chat's friends
    // list; nothing for a nick that is no friend.
    void removeFriend(std::string const& nick);
    HeroRaid const& getRaid() const;
    std::vector<BaseUser> const& getMentors() const;
    // Takes the raid's id and its members in key order; raises 138.
    void setRaid(RaidType const& raid);
    // Clan rights: the leader has every right, another member those his
    // "clanRoleId" role lists; a right listed as false still counts (the
    // server enforces the flag). False outside the clan.
    bool getClanAccess(std::string const& right) const override;
    bool getUserClanAccess(std::string const& nick, std::string const& right) const;
    // Punishments by id, replaced whole by the server.
    AmfLongMap<PunishmentTpl> const& getPunishments() const;
    void setPunishments(AmfLongMap<PunishmentTpl> const& punishments);
    bool isPunished() const override;
    // A punishment of the type "prison" (enum "punishmentType").
    bool isImprisoned() const override;
    AmfLongMap<TicketData> const& getTickets() const;
    AmfMap<ComplaintData> const& getComplaints() const;
    // Tickets and complaints newer (strictly) than the last reset, which
    // takes the server time and raises 134 (tickets) or 213 (complaints).
    int getUnreadTicketCount() const;
    void resetUnreadTicketCount();
    int getUnreadComplainCount() const;
    void resetUnreadComplainCount();
    // Level tests for the trade ("tradeMinLevel") and party-search
    // ("minLevel" of the party settings) channels: equal with exact, at
    // least without.
    bool checkTrade(bool exact) const;
    bool checkPartySearch(bool exact) const;
    bool checkClan() const;
    bool checkParty() const;
    bool checkRaid() const;

    // ---- Derived values (UserDerived.cpp) ----
    // Health and agilities restore linearly from t0 (0) to t1 (the
    // maximum) on the server clock (Network::Default::getTime).
    int getHp() const override;
    // Skill "maxHp" truncated; 0 when absent.
    int getMaxHp() const override;
    double getAgil() const;
    double getInstAgil() const;
    // The current area's "kind" (not 0) equals, or differs from, the
    // player's kind.
    int getAllyArea() const override;
    int getEnemyArea() const override;
    int haveBuff(int itemTplId) const override;
    bool hasRecipe(int recipeId) const override;
    // The first buff, in buff id order, of that item template; null when none.
    BuffData const* getBuffWithItemTplId(int itemTplId) const;
    bool getClanWarDeclared() const;
    // Whether the player's clan may attack the user's clan: at war with it,
    // or the alliance is at war with it and assaults; never during a world
    // assault event, never the own clan (by title).
    bool canClanAttack(BaseUser const* user) const;
    // The capture-the-flag team: the battleground's team, and that of another
    // player (the own team when he is listed in the battleground, else the
    // other one).
    int getCTFTeam() const;
    int getUserCTFTeam(BaseUser const& user) const;
    // The world events as the player sees them.
    ActiveEvents const& getEvents() const;
    ActiveEvents& getEvents();

    // ---- Shortcut bars, belts, auto-use and favourites (UserBelts.cpp) ----
    // Bars: "linked" is the first bar, any other name the second. Adding an
    // id already there or removing one that is not changes nothing; else the
    // bar is saved ("linkedArticles", "linked2Articles") and 113 raised.
    std::vector<int> const& getLinkedArticles(std::string const& name) const;
    std::vector<int>& getLinkedArticles(std::string const& name);
    // The first cell holding the id; -1 when none.
    int getShortcutIndex(int id, std::string const& name) const;
    void addShortcut(int id, std::string const& name);
    void removeShortcut(int id, std::string const& name);
    // "linked" becomes "linked2", anything else "linked"; 162 {"place"};
    // saves "bottomPanelSettingsMobile" with "linked".
    void switchLinked();
    // Nothing for the active or an empty name; else takes it unchecked,
    // raises 162 {"place"} and saves only when asked.
    void setActiveLinked(std::string const& name, bool save);
    // Belts: getBeltArticles reads "belt", "belt2" and, for any other name,
    // "moroksBelt"; the others act on the three belts only (index -1 and
    // nothing done for another name, save for addToBelt's 114). Adding and
    // removing save the belt and raise 114; justAddToBelt neither.
    std::vector<int> const& getBeltArticles(std::string const& name) const;
    int getBeltArticleIndx(int id, std::string const& name) const;
    void justAddToBelt(int id, std::string const& name);
    void addToBelt(int id, std::string const& name);
    void removeFromBelt(int id, std::string const& name);
    // The belt holding the template: the active belt, then "moroksBelt",
    // then a cell whose template comes in the pack `id` (written to
    // cellItemTplId) on the active belt, then on "moroksBelt"; "" when none.
    std::string inWhichBelt(int id, int& cellItemTplId) const;
    // "belt" becomes "belt2", anything else "belt"; 161 {"belt"}; saves.
    void switchBelt();
    // As setActiveLinked, with 161 {"belt"}.
    void setActiveBelt(std::string const& name, bool save);
    // Used weights from the bag; the free ones from the skills "beltSize"
    // and "moroksBeltSize", never below 0.
    int getCurrentBeltWeight() const;
    int getCurrentBeltAvailableWeight() const;
    int getMorokWeight() const;
    int getMorokBeltAvailableWeight() const;
    // Auto-use: enabling sends "setAutoUse" (the set follows the server);
    // disabling drops it at once, raises 159 and sends "unsetAutoUse".
    bool getIsAutocharge(int id) const;
    void enableAutocharge(int id);
    void disableAutocharge(int id);
    // Some auto-use item is of the settings' "foodAutoUseGroupId".
    bool foodInAutoUse() const;
    // Low health (below "lowHpWarningPercent") at a level up to
    // "lowHpWarningLevelCap", with no food set for automatic use; never at
    // a maximum health of 0.
    bool shouldShowAttackWarning() const;
    // Favourite offers of the global store; a change saves "storeFavorites"
    // and raises 160.
    bool isLikeNpcItem(int npcItemId) const;
    void setLikeNpcItem(int npcItemId, bool like);
    std::vector<int> getFavorites() const;

    // ---- Items in slots, cells and badges (UserItemSlots.cpp) ----
    // The first of the items (in id order) worn in a slot of the kind of
    // slotId, lying in `place` unless it is empty; an empty item when none.
    ItemData getItemInSlotWithPlace(int slotId, std::string const& place,
                                    AmfMap<ItemData> const& items) const;
    // What the player wears there: on the selected mount for a mount slot;
    // nothing for a ship slot while no ship is selected.
    ItemData getEquipedItemForSlot(int slotId) const;
    // Swaps the template's first cell with the one before (direction < 0)
    // or after (>= 1) it in a bar or belt; false when nothing moved. Saves
    // nothing.
    bool moveItem(int itemTplId, std::string const& barName, int direction);
    // Saves a bar's or belt's cells as name + "Articles" {"0": id, ...};
    // nothing for another name.
    void saveBeltsCells(std::string const& barName);
    // The bottom panel's "belt" := beltName; saves "bottomPanelSettingsMobile".
    void saveBeltSettings(std::string const& beltName);
    // True until that item key is marked seen in that slot ("slots_mobile").
    bool isSlotWithQuestionMark(std::string const& slotName, std::string const& itemKey) const;
    void saveSlotWithoutQuestionMark(std::string const& slotName, std::string const& itemKey);
    // The "bag" count of the first bag item of the badge's template; 0 for
    // an unknown badge or item.
    int getBadges(int badgeId) const;
    // ---- Equipment presets (UserPresets.cpp) ----
    // The presets as the server last sent them, by preset id.
    std::map<int, Preset> const& getPresets() const;
    // Replaces the presets, each under its own "id" (a later one of the same
    // id wins); raises 226.
    void setPresets(AmfLongMap<Preset> const& presets);
    // One preset command at a time: each returns false and sends nothing
    // while another one waits for its reply; equip and remove also refuse a
    // preset with id 0 (not stored yet). A command the session refused
    // (its send gave -1) leaves nothing waiting and returns false. The
    // reply is matched by the sequence number its command carried.
    bool savePreset(Preset const& preset, bool renameOnly);
    bool equipPreset(Preset const& preset);
    bool removePreset(Preset const& preset);
    // The end of the waiting command: saved (229 {"id"}), equipped (230
    // {"id"}), removed (228 {"id"}), or refused by the server (231
    // {"process": "save", "equip" or "remove"}); a new command may start.
    void onSavePreset();
    void onEquipPreset();
    void onRemovePreset();
    void presetProcessFailed(std::string const& process);
    // The sequence number of the preset command waiting for its reply; 0
    // when none.
    int getPresetCmdSeq() const;

    // ---- The very first login (UserFirstLogin.cpp) ----
    // Decides from the stored custom data and the progress whether this is
    // the player's very first time in the game; then, once per player
    // model, puts the items of the settings' "forceLinkedItemTpls" that the
    // player owns on the bar "linked" (saved, 113). A stored value that does
    // not decode leaves the flag false and rewrites nothing.
    void checkVeryFirstLogin(AmfMap<std::string> const& customData);
    bool getVeryFirstLogin() const;

    // ---- Out-of-item and curse cards (UserCards.cpp) ----
    // The card offering to buy again an item that ran out, when the
    // player's "dropAutoUseItem" setting asks for it and the global store
    // sells it; an older card of that template goes first.
    void checkForOutOfItemNotification(ItemData const* item);
    // The curse card of a new buff whose injury sits in the curse slot.
    void showCurseNotification(BuffData const& buff);
    // ---- Notices (UserNoticeMessages.cpp) ----
    // A timed action of the player runs (the server's "userAction"); kept by
    // a reset. The command refusals read it.
    bool isInAction() const override;
    // Expressions: a world event with counters of that id is listed.
    bool isEventActive(int eventId) const override;
    // ---- Equipping items (UserEquip.cpp) ----
    // The item information window's put-on button: puts a bag item on the
    // character, the dragon, the dragon form, the mount selected on the
    // mount page or the ship selected in the sea dock window. A rule that
    // forbids it shows one alert and sends nothing; else one command goes
    // out ("itemToSlots", "mountId" only for a mount; "equipShip" for a ship
    // part) and the bag changes with the server's item events. Nothing for
    // an empty item, an item whose template or slot is unknown, or a ship or
    // mount that cannot be found.
    void equipItem(ItemData const& item);
    // Exactly one worn item ("dragonform" for a dragon-form slot, else
    // "slots") has a class, and its slot shares a bit with the slot's mask.
    // False for null.
    bool findSingleTrendItemInSlots(Slot const* slot) const;
    // The "trend" of the first item in the place "dragonform", in id order,
    // whose template has one; 0 when none.
    int getDragonformTrend() const override;

    // ---- Checks, modes and small services (UserModes.cpp) ----
    // The area the event window points the player to (0 at start); the
    // setter dispatches 299 on Model at once, before it returns.
    void setTargetEventAreaId(int areaId);
    int getTargetEventAreaId() const;
    bool getIsMountsExist(int mountId) const override;
    // A running buff whose item template has that non-zero "buffGroupId";
    // a buff whose template is unknown counts for no group.
    bool haveBuffOfGroup(int groupId) const override;
    // A running buff whose item template forbids assaults ("noAssault").
    bool isBuffsNoAssault() const;
    // A running buff whose "injuryId" names an injury template.
    bool haveInjury() const override;
    // Store the mode and send "setMode" ("toggle" an int for "langs" and
    // "pushFilter", a flag for "hideClanInfo"); a command that was not sent
    // puts the old mode back.
    void setLangsMask(int mask);
    void setPushFilter(int filter);
    void setHideClanInfo(bool hide);
    // The ship the player sails: his party is the seaport's crew party and
    // the dock holds the ship of the party's id; "" otherwise.
    std::string getCurrentShipId() const;
    // The template is marked for buying more on its belt ("moroksBelt" for a
    // morok item, else the current belt).
    bool isNeedToBuyMoreByItemTplId(int itemTplId) const;
    // The bag holds an item in the "slotMask" "mech" slot whose template is
    // of the settings' "healerItemKindId".
    bool hasMech() const;
    // The attribute "hideInterfaceAndMorokForBG" is not 0.
    bool isHideNicks() const;
    // A running buff whose item template forbids parties ("noParty"); a buff
    // whose template is unknown does not count.
    bool isNoParty() const;
    // The bag holds a curse item (its template is the "itemTplId" of a
    // "curses" row) of a kind that is, or is not, one of the settings'
    // "mechanoidKinds".
    bool areCursesAtBag() const;
    bool areMechanoidsAtBag() const;
    // The item kind is one of the settings' "mechanoidKinds".
    static bool isMechanoidKindId(int kindId);
    // The rent state of a house chest: 0 not usable (no template, a clan
    // house, not rented), 1 the rent ran out, 2 rented (or a rent of 0),
    // 3 always available or bought. With showAlert, states 0 and 1 of a
    // room the player may rent show the "Сундук" alert.
    int checkRent(int houseId, bool showAlert) const;
    // Adds each skill of `add` into `total`.
    static void addSkills(AmfMap<double>& total, AmfMap<double> const& add);
    // Fills `parts` (emptied first) with the dragon-form mask of each worn
    // dragon-form item's slot, by item template id; true when one of those
    // masks shares a bit with the settings' "weaponSlotMask".
    bool getDragonformParts(AmfLongMap<int>& parts) const;
    // The template of the player's current area; null without one.
    Area const* getArea() const;
    // ---- Social groups and the requests of other players (UserGroups.cpp) ----
    // The re-login alert without its cancel button; the guest registration
    // window.
    void onServerMessageEventReset(std::shared_ptr<Reset> const& event);
    void onServerMessageEventGuestExceeded(std::shared_ptr<GuestExceeded> const& event);
    // Invitations into the keepers, a raid or a party: none from an ignored
    // inviter or one missing from the members; the card replaces the pending
    // one of the keepers, of that raid id or of that party id. A friend's
    // request replaces the pending card of that nick. Heal offers, queue
    // places and quest notices always add a card; a quest notice whose
    // template names a preloader shows that instead, one without a template
    // nothing. Nothing changes in the player model.
    void onServerMessageEventMentorsRequest(std::shared_ptr<MentorsRequest> const& event);
    void onServerMessageEventRaidRequestEvent(std::shared_ptr<RaidRequestEvent> const& event);
    void onServerMessageEventPartyRequestEvent(std::shared_ptr<PartyRequestEvent> const& event);
    void onServerMessageEventFriendRequest(std::shared_ptr<FriendRequest> const& event);
    void onServerMessageEventHealRequest(std::shared_ptr<HealRequested> const& event);
    void onServerMessageEventQueueRequest(std::shared_ptr<QueueRequest> const& event);
    void onServerMessageEventQuestNotification(std::shared_ptr<NotificationEvent> const& event);
    // Stores the friend as online, in place of a listed friend of that nick
    // (else at the end), and tells the friends list.
    void addFriend(BaseUser const& user);
    // Takes the party the server reports: "instance" true sticks until the
    // party is dissolved; an empty id changes nothing else; else the id,
    // template, level, drop mode and loot are taken, the members too unless
    // none came; raises 127.
    void setParty(PartyData const& data);
    // Clears the party, tells the party list; raises 128.
    void dissolveParty();
    // Leaves the raid (its id emptied, the members kept), tells the raid list.
    void dissolveRaid();
    // The keepers in key order; raises 132 {"type": "mentorsInfo"}.
    void setMentors(AmfLongMap<BaseUser> const& members);
    // Empties the keepers; raises 133.
    void dissolveMentors();
    // Drops the ticket of that id, if any; raises 136 {"id"} either way.
    void removeTicket(int id);

private:
    // The three parts of the message door after its own slots and cases;
    // each returns whether it handled the event.
    bool onMessageInternal1(std::shared_ptr<BaseEvent> const& event);
    bool onMessageInternal2(std::shared_ptr<BaseEvent> const& event);
    bool onMessageInternal3(std::shared_ptr<BaseEvent> const& event);
    // The first handler's own parts: the social groups (friends, raid,
    // party, keepers) and their requests (UserGroupMessages.cpp); gags, chat,
    // complaints, punishments, notices, calendar and timed actions
    // (UserNoticeMessages.cpp); the preset replies (UserPresets.cpp).
    bool onGroupMessage(std::shared_ptr<BaseEvent> const& event);
    bool onNoticeMessage(std::shared_ptr<BaseEvent> const& event);
    bool onPresetReply(std::shared_ptr<BaseEvent> const& event);
    // The "tasks" of a full user info: the quests rebuilt from the active
    // and finished ones, complete queue quests finished, then checkAutoFollow.
    void applyUserInfoTasks(AmfLongMap<TaskData> const& active,
                            AmfLongMap<TaskData> const& finished);
    // The replies and area events passed on to the windows as their own
    // events (the area's items kept up to date); false for a type it does
    // not pass on or an event that is not of its type's class.
    bool forwardReply(std::shared_ptr<BaseEvent> const& event);
    // The clan of a user info: the whole clan, the cards of the alliance
    // requests it received, 180.
    void applyUserInfoClan_(ClanType const& clan);
    // The refusals of the game commands read the player through a view that
    // the newest player registers and takes back when it goes.
    void registerStateView_();
    void unregisterStateView_();

    std::unique_ptr<Detail::UserVOImpl> impl_;
};
