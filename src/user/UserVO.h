// UserVO: the logged-in player's state. World owns one (World::user) and
// makes a fresh one at every entry into the game, carrying the player's kind
// over. It answers template expressions as the player, hears the store's
// finished transactions (286), the world reset (297) and the server's events
// (18) on Model, and schedules on Model the event codes the screens listen
// for whenever a shown value changes. The server-message handlers write into
// it through onMessage and the setters; windows read it through the getters.
// The larger concerns declare their operations in parts of their own
// (UserVOQuests.h, UserVOFarmPoints.h, UserVOBelts.h, UserVOMembership.h,
// UserVOGroups.h); a new operation of a concern goes there. GL thread only.
#pragma once

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/bus/EventDispatcher.h"
#include "expressions/ExpressionSubjects.h"
#include "user/DragonVO.h"
#include "user/UserVOBelts.h"
#include "user/UserVOFarmPoints.h"
#include "user/UserVOGroups.h"
#include "user/UserVOMembership.h"
#include "user/UserVOQuests.h"
#include "user/UserVOTypes.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Detail {
// Marks the player model for the code that tells kinds of object apart.
struct UserVOTraits {};
struct UserVOImpl;
} // namespace Detail

// The operations of the larger concerns are declared in their parts
// (UserVOPart.h): quests, farm points, belts, membership, social groups.
class UserVO : public Detail::UserVOTraits,
               public ExpressionPlayer,
               EventListener,
               public UserVOQuests,
               public UserVOFarmPoints,
               public UserVOBelts,
               public UserVOMembership,
               public UserVOGroups {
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
    Detail::UserVOImpl const& getImpl() const { return *impl_; }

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
    // The players lists' filters ("playersTabsFilters"), one record per list
    // key; a list fills a missing field in memory, setChatSettings stores.
    core::Amf& getChatSettings();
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
    // Stores one value of the global settings locally; saveGlobalSettings
    // sends them.
    void setGlobalSetting(std::string const& key, core::Amf const& value);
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
    // The online chest collected (0) or moved; no event.
    void setOnlineBonusTime(double time);
    std::map<int, UserHouse> const& getHouses() const;
    // Ids of the rented houses whose rent end the chest panel watches.
    std::set<int> const& getMyHouses() const;
    // The chest panel has reminded the player of that room: it leaves the set.
    void removeMyHouse(int houseId);
    std::vector<int> const& getSpellIds() const;
    std::map<int, FollowedQuestType> const& getFollowedQuests() const;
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

    // Expression answers: whether the player has the quest (the goal), and
    // whether it is finished (reached).
    boost::optional<bool> isTaskFinished(int taskId) const override;
    boost::optional<bool> isGoalReached(int goalId) const override;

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
    // The pursuits reordered in place, soonest "finishTime" first (ties in
    // no set order); what the map's pursuit page lists them by.
    void sortUserTrackingsByFinishTime();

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

    // ---- Membership, rights and moderation (UserMembership.cpp; the rest
    // in UserVOMembership.h) ----
    // The player by nick, compared byte for byte (beside isMe of a record,
    // which it would hide from a part).
    bool isMe(std::string const& nick) const;
    // Clan rights: the leader has every right, another member those his
    // "clanRoleId" role lists; a right listed as false still counts (the
    // server enforces the flag). False outside the clan.
    bool getClanAccess(std::string const& right) const override;
    bool isPunished() const override;
    // A punishment of the type "prison" (enum "punishmentType").
    bool isImprisoned() const override;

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
    // The mount the player rides: walking the buffs in id order, the
    // "mountId" of the first buff whose item template has one; 0 when none.
    int getMountTplId() const;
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

namespace Detail {

template <class Part> UserVO& UserVOPart<Part>::self() {
    return static_cast<UserVO&>(static_cast<Part&>(*this));
}

template <class Part> UserVO const& UserVOPart<Part>::self() const {
    return static_cast<UserVO const&>(static_cast<Part const&>(*this));
}

template <class Part> UserVOImpl& UserVOPart<Part>::impl() {
    return self().getImpl();
}

template <class Part> UserVOImpl const& UserVOPart<Part>::impl() const {
    return self().getImpl();
}

} // namespace Detail
