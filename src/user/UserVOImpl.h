// The private record of UserVO: every value of the player as a plain member.
// Only UserVO's own files include it. GL thread only.
#pragma once

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "messages/BaseUser.h"
#include "messages/UserLooks.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/NpcDialogRecords.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/UserInfoParts.h"
#include "user/ActiveEvents.h"
#include "user/Bag.h"
#include "user/BgVO.h"
#include "user/ChatVO.h"
#include "user/ClanVO.h"
#include "user/DockVO.h"
#include "user/DragonVO.h"
#include "user/FightResultsCL.h"
#include "user/TaskVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserNpcStore.h"
#include "user/UserSlots.h"

#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class UserVO;

namespace Detail {

// Every value of the player; UserVO::reset gives the starting values.
struct UserVOImpl {
    std::string nick;
    int id = 0;
    int level = 0;
    int exp = 0;
    int gender = 0;
    int honor = 0;
    int honor2 = 0;
    bool isAdmin = false;
    int activeFarmProf = 0;
    int profChangeCnt = 0;
    int rank = 0;
    int rank2 = 0;
    int repRankId = 0;
    int areaId = 0;
    int money = 0;
    int real = 0;
    int kind = 0;
    int trend = 0;
    int botTplId = 0;
    int fashionId = 0;
    int fashionBgId = 0;
    int fashionCmdImageId = 0;
    int fashionCmdBgId = 0;
    int fashionCmdSeq = 0;
    bool invis = false;
    std::string currentBelt;
    std::string currentLinked;
    std::map<int, int> parts;
    AmfMap<double> skills;
    std::map<std::string, int> attrs;
    std::vector<int> fashionIds;
    std::vector<int> fashionBgIds;
    Bag bag;
    CpyItemsCL areaItems; // kept by a reset, emptied by setArea
    AmfLongMap<double> achievements;
    bool reinitProcess = false; // kept by a reset
    std::map<int, UserQueue> queues;
    double agilT0 = 0, agilT1 = 0, hpT0 = 0, hpT1 = 0, instAgilT0 = 0, instAgilT1 = 0;
    double instantKillTime = 0;
    UserSlots userSlots; // kept by a reset
    UserLooks looks;
    UserLooks looksTemp; // kept by a reset

    // Settings kept on the server (custom data).
    std::map<std::string, std::vector<int>> cells; // belt or bar name -> template ids
    std::vector<int> storeFavorites;
    std::map<std::string, bool> ignoreList;
    std::map<std::string, bool> mapSettings;
    std::map<std::string, bool> bonusNetworks;
    core::Amf storeSettings, bottomPanelSettings, chatTabs, slotsSeen, fightListSettings,
        playersTabsFilters, tutorials, eventTasks, globalSettings;
    // Before this time no mark of eventTasks runs out; below every time
    // when the marks changed since they were last looked through.
    double eventTasksFirstEnd = -std::numeric_limits<double>::infinity();
    // Kept by a reset.
    core::Amf fightSpellsDisabled, collectionsFilter;
    std::vector<int> bagAllItemTypes, bagSelectItemTypes, filterQualities;
    int bagMinLevel = 0, bagMaxLevel = 0;
    bool chatState = false, myShowDeads = false, oppShowDeads = false;
    bool freegoldStatus = false;
    std::map<int, int> areaLinks;
    std::map<int, int> mounts;
    std::map<int, int> autoUseItems;
    std::map<int, int> npcItemGroups;
    std::map<int, double> npcItemExpiration;
    // Quests.
    std::map<int, TaskVO> tasks;
    NpcDialogData currentNpc;
    ProcessQuestData questProcess;
    // Store transactions already taken in: the store announces a transaction
    // at every change of state, and announcements drained after it completed
    // must not credit it twice. Kept by a reset.
    std::set<std::string> creditedTransactions;
    ClanVO clan;
    bool trading = false;
    // Own farm points; the farm points of the current area.
    std::map<int, std::shared_ptr<UserFarmPointVO>> userFarmPoints;
    std::map<int, std::shared_ptr<UserFarmPointVO>> areaFarmPoints;

    // Records the user info copies as they come.
    boost::optional<AccessType> access;      // kept by a reset
    Loan loan;                               // kept by a reset
    int maxLoan = 0;                         // kept by a reset
    std::set<int> availableGifts;            // kept by a reset
    AmfLongMap<std::string> availableSmiles; // kept by a reset
    boost::optional<BaseUser> married;
    std::map<int, BaseUserGift> gifts;
    Bonus dailyBonus;
    OnlineBonus onlineBonus;
    std::map<int, UserHouse> houses;
    std::set<int> myHouses; // house ids whose rent the chest panel watches
    std::vector<int> spellIds;
    std::map<int, FollowedQuestType> followedQuests;
    std::map<int, UserInfoRecipe> recipes;
    std::map<int, BuffData> buffs;
    std::map<int, CalendarItem> calendar;
    std::vector<UserTracking> userTrackings;
    GagSet gag;
    UserMoneyBonus moneyBonus;
    bool isMentor = false;
    Mode mode;
    bool veryFirstLogin = false; // set by the very-first-login check
    ChatVO chat;                 // its users emptied by a reset
    DockVO dock;
    PartyVO party;
    BgVO bg;                     // kept by a reset
    FightResultsCL fightResults; // emptied only by reset("reset")
    // The extended public data of the last player asked for, and the pending
    // request (compare flag, nick) its reply is raised with.
    UserFullPubData extUser;
    bool pubDataCompare = false;
    std::string pubDataNick;
    // The item messages and the loan pay-off.
    int loanPayOffSeq = 0; // the pending "payOffLoan"
    // Per belt name, the counts still to restock by template id.
    std::map<std::string, std::map<int, int>> autoBuyCounts;
    std::vector<ItemData> dropItemsData; // dropped in a fight, for automatic use; kept by a reset
    // NPC store purchases waiting for their reply, by command sequence
    // number; the sequence number of the last one sent with a belt place
    // (0 when none); alive while the player is, for the confirmation's
    // button.
    std::map<int, std::vector<NpcItemResult>> npcPurchases;
    int npcBeltPurchaseSeq = 0;
    std::shared_ptr<int> npcStoreLife = std::make_shared<int>(0);
    DragonVO dragon;
    // Membership and moderation.
    std::vector<BaseUser> friends;
    HeroRaid raid; // a reset clears its id and leaves its members
    // Kept by a reset: the keepers and what was opened to them come back only
    // with their own events.
    std::vector<BaseUser> mentors;
    AmfLongMap<PunishmentTpl> punishments;
    AmfLongMap<TicketData> tickets;
    AmfMap<ComplaintData> complaints;
    double ticketsReadTime = 0, complaintsReadTime = 0; // server times
    ActiveEvents events;
    bool inAction = false; // the timed-action flag; kept by a reset
    // The player the command refusals' view reads; emptied when he goes, so
    // a view still registered then answers as nobody.
    std::shared_ptr<UserVO*> stateViewUser;
    // Equipment presets by id; the command waiting for its reply: its
    // sequence number (0 when none) and a copy of its preset.
    std::map<int, Preset> presets;
    Preset presetInProcess;
    int presetCmdSeq = 0;
    // The forced bar items were placed for this player model (one login).
    bool forcedLinkedPlaced = false;
    // The event window's target area; 0 at start and after a reset.
    int targetEventAreaId = 0;
};

} // namespace Detail
