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

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BaseEvent;
class Bag;
class BaseUser;
class BgVO;
class DockVO;
class FightResultsCL;
class PartyVO;
class CpyItemsCL;
class Money;
class QueueData;
class UserInfo;
class UserQueue;
class UserLooks;
class UserSlots;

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
    std::vector<int> const& getBagAllItemType() const;
    std::vector<int> const& getBagSelectItemType() const;
    std::vector<int> const& getFilterQualities() const;
    int getBagMinLevel() const;
    int getBagMaxLevel() const;

    // True while a user info carrying a whole new player state is applied.
    bool getReinitProcess() const;
    void setReinitProcess(bool applying);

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

private:
    // The three parts of the message door after its own slots and cases;
    // each returns whether it handled the event.
    bool onMessageInternal1(std::shared_ptr<BaseEvent> const& event);
    bool onMessageInternal2(std::shared_ptr<BaseEvent> const& event);
    bool onMessageInternal3(std::shared_ptr<BaseEvent> const& event);

    std::unique_ptr<Detail::UserVOImpl> impl_;
};
