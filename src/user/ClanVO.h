// ClanVO: the player's own clan as the client knows it: identity and
// progress, leader, members and exactions (matched by nick), ranks, the clan
// chest, houses, money, farm points, instance attributes, the leader vote,
// the clan at war with it, its allies and the alliance requests both ways.
// The player model holds one (UserVO::getClan, never absent; id 0 outside a
// clan), fills it from the full user info (setClan) and keeps it current
// from the clan messages; the clan windows, the chat lists and the attack
// dialog read it, often taking a copy (a copy shares the farm point objects).
// It is also the clan template expressions ask ("context.clan"). It raises
// no events: whoever changes it does. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "expressions/ExpressionSubjects.h"
#include "messages/BaseUser.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/SkillRecords.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ClanItemDropEvent;
class ItemInfo;
class UserFarmPointVO;

class ClanVO : public ExpressionClan {
public:
    // How another clan stands to the player's clan; getIconByWarRelation
    // names the icon shown beside a player of that clan.
    enum ClanWarRelation {
        RelationNone = 0,
        RelationOwn = 1,
        RelationEnemy = 2,
        RelationAlly = 3,
        RelationEnemyAlliance = 4,
        RelationAlliesEnemy = 5,
        RelationCounterAlliance = 6,
    };

    using FarmPoints = std::map<int, std::shared_ptr<UserFarmPointVO>>;

    // The empty clan: every number 0, every text and container empty.
    ClanVO();
    ClanVO(ClanVO const&) = default;
    ClanVO& operator=(ClanVO const&) = default;
    ~ClanVO() override;

    // Replaces the whole model by the record's content.
    void setClan(ClanType const& clan);

    // Expression answers.
    int getLevel() const override { return level_; }
    int getId() const override { return id_; }
    int getKind() const override { return kind_; }
    int getClanInWar() const override { return clanInWar_ ? 1 : 0; }
    // The instance attribute; 0 when absent.
    double getAttr(std::string const& name) const override;
    int getReal() const override { return money_.getRealCoins(); }
    int getMoney() const override { return money_.getGameCoins(); }
    ExpressionObject* getClanPtr() override { return this; }
    int getClanId() const override { return getId(); }
    std::string const& getNick() const override { return title_; }
    // The clan chest and the leader, never null.
    AmfMap<ItemData> const* getItems() const override { return &items_; }
    BaseUser const* getLeader() const override { return &leader_; }

    virtual void setClanInWar(bool inWar) { clanInWar_ = inWar; }
    virtual void setId(int id) { id_ = id; }
    virtual std::string const& getTitle() const { return title_; }
    virtual void setTitle(std::string const& title) { title_ = title; }
    virtual Limits const& getLimits() const { return limits_; }
    virtual void setLimits(Limits const& limits) { limits_ = limits; }
    virtual double getCreateTime() const { return createTime_; }
    virtual void setCreateTime(double time) { createTime_ = time; }
    virtual void setLevel(int level) { level_ = level; }
    virtual void setKind(int kind) { kind_ = kind; }
    virtual int getExp() const { return exp_; }
    virtual void setExp(int exp) { exp_ = exp; }
    virtual int getEmblemId() const { return emblemId_; }
    virtual void setEmblemId(int id) { emblemId_ = id; }
    virtual double getClanWarWanted() const { return clanWarWanted_; }
    virtual void setClanWarWanted(double wanted) { clanWarWanted_ = wanted; }
    virtual bool getDeclaredWar() const { return declaredWar_; }
    virtual void setDeclaredWar(bool declared) { declaredWar_ = declared; }
    virtual void setLeader(BaseUser const& leader) { leader_ = leader; }
    virtual AmfMap<ClanRole> const& getRoles() const { return roles_; }
    virtual void setRoles(AmfMap<ClanRole> const& roles) { roles_ = roles; }
    virtual double getDissolveTime() const { return dissolveTime_; }
    virtual void setDissolveTime(double time) { dissolveTime_ = time; }
    virtual int getClanChestSize() const { return clanChestSize_; }
    virtual void setClanChestSize(int size) { clanChestSize_ = size; }
    virtual Money const& getClanMoney() const { return money_; }
    virtual void setClanMoney(Money const& money);
    virtual AmfLongMap<int> const& getClanWars() const { return clanWars_; }
    virtual void setClanWars(AmfLongMap<int> const& wars) { clanWars_ = wars; }
    virtual int getClanDuels() const { return clanDuels_; }
    virtual void setClanDuels(int duels) { clanDuels_ = duels; }
    virtual int getScore() const { return score_; }
    virtual void setScore(int score) { score_ = score; }
    virtual double getClanWarStartTime() const { return clanWarStartTime_; }
    virtual void setClanWarStartTime(double time) { clanWarStartTime_ = time; }
    virtual double getClanWarFinishTime() const { return clanWarFinishTime_; }
    virtual void setClanWarFinishTime(double time) { clanWarFinishTime_ = time; }
    virtual std::string const& getClanAllianceId() const { return clanAllianceId_; }
    virtual void setClanAllianceId(std::string const& id) { clanAllianceId_ = id; }
    virtual bool getClanAllianceAssault() const { return clanAllianceAssault_; }
    virtual void setClanAllianceAssault(bool assault) { clanAllianceAssault_ = assault; }
    virtual AllianceRequests const& getClanAllianceRequests() const { return allianceRequests_; }
    virtual void setClanAllianceRequests(AllianceRequests const& requests) {
        allianceRequests_ = requests;
    }
    virtual double getClanAllianceEnterTime() const { return clanAllianceEnterTime_; }
    virtual void setClanAllianceEnterTime(double time) { clanAllianceEnterTime_ = time; }
    virtual bool getLeaderVoteStarted() const { return leaderVoteStarted_; }
    virtual void setLeaderVoteStarted(bool started) { leaderVoteStarted_ = started; }
    virtual double getLeaderVoteStartTime() const { return leaderVoteStartTime_; }
    virtual void setLeaderVoteStartTime(double time) { leaderVoteStartTime_ = time; }
    virtual int getFashionId() const { return fashionId_; }
    virtual void setFashionId(int id) { fashionId_ = id; }
    virtual void setItems(AmfMap<ItemData> const& items) { items_ = items; }
    virtual AmfLongMap<UserHouse> const& getHouses() const { return houses_; }
    virtual void setHouses(AmfLongMap<UserHouse> const& houses) { houses_ = houses; }
    virtual AmfMap<double> const& getInstanceAttrs() const { return instanceAttrs_; }
    virtual void setInstanceAttrs(AmfMap<double> const& attrs) { instanceAttrs_ = attrs; }
    virtual int getMaxMemberCnt() const { return maxMemberCnt_; }
    virtual void setMaxMemberCnt(int count) { maxMemberCnt_ = count; }
    virtual int getMemberCnt() const { return memberCnt_; }
    virtual void setMemberCnt(int count) { memberCnt_ = count; }
    virtual double getRemoveTime() const { return removeTime_; }
    virtual void setRemoveTime(double time) { removeTime_ = time; }
    virtual std::string const& getDescription() const { return description_; }
    virtual void setDescription(std::string const& text) { description_ = text; }
    virtual bool getHideClanInfo() const { return hideClanInfo_; }
    virtual void setHideClanInfo(bool hide) { hideClanInfo_ = hide; }
    virtual double getExchangeRate() const { return exchangeRate_; }
    virtual void setExchangeRate(double rate) { exchangeRate_ = rate; }
    virtual ClanExchangeInfo const& getClanExchangeInfo() const { return exchangeInfo_; }
    virtual void setClanExchangeInfo(ClanExchangeInfo const& info) { exchangeInfo_ = info; }

    // The clan at war with this one (id 0 when none).
    OppClanType const& getOppClan() const { return oppClan_; }
    OppClanType& getOppClan() { return oppClan_; }
    void setOppClan(OppClanType const& clan) { oppClan_ = clan; }

    // Members, in the order received; the first of a nick counts. Adding
    // does not check for a member of the same nick.
    std::vector<BaseUser> const& getClanMembers() const { return members_; }
    void addClanMember(BaseUser const& member);
    // True when one was removed.
    bool removeClanMember(std::string const& nick);
    BaseUser* getClanMember(std::string const& nick);
    BaseUser const* getClanMember(std::string const& nick) const;

    // Exactions: the records in ascending key order; adding a nick already
    // held changes nothing.
    void setClanExactions(AmfLongMap<BaseUser> const& exactions);
    std::vector<BaseUser> const& getClanExactions() const { return exactions_; }
    BaseUser const* getClanExaction(std::string const& nick) const;
    void addClanExaction(BaseUser const& user);
    void removeClanExaction(std::string const& nick);

    // A rank under its id (replacing one of the same id), and its removal.
    void addClanRole(ClanRole const& role);
    void removeClanRole(std::string const& id);

    FarmPoints const& getFarmPoints() const { return farmPoints_; }
    FarmPoints& getFarmPoints() { return farmPoints_; }
    FarmPoints const& getAreaFarmPoints() const { return areaFarmPoints_; }
    FarmPoints& getAreaFarmPoints() { return areaFarmPoints_; }
    // Null when none is stored under the id.
    std::shared_ptr<UserFarmPointVO> getFarmPointById(int id) const;
    std::shared_ptr<UserFarmPointVO> getAreaFarmPointById(int id) const;

    // The clan chest: an item info adds the item of a new id or updates the
    // stored one; a drop removes it (nothing when absent).
    void onClanItemInfo(std::shared_ptr<ItemInfo> const& info);
    void onClanItemDrop(std::shared_ptr<ClanItemDropEvent> const& drop);

    // Adds the gain to the attribute (an absent one counts as 0) and gives
    // the new value truncated toward zero.
    int addInstanceAttr(std::string const& name, int delta);
    // Every member's vote and vote authority back to none.
    void resetVotingData();

    // Wars and alliances. Allies are walked in ascending key order; an ally
    // whose "inWar" has id 0 is at war with nobody.
    AmfLongMap<Alliancer> const& getAllianceClans() const { return alliance_; }
    // Replaces the allies; a non-empty map also sets the alliance id to
    // that of its first ally, an empty one leaves the id.
    void setAllianceClans(AmfLongMap<Alliancer> const& allies);
    // Replaces the allies and nothing else.
    void replaceAllianceClans(AmfLongMap<Alliancer> const& allies) { alliance_ = allies; }
    Alliancer const* getAlliancerByClanId(int clanId) const;
    // In the ally of that clan id, the first member with the nick; null when
    // there is no such ally or member.
    BaseUser* getAllianceMember(std::string const& nick, int clanId);
    bool anyAlliancersInWarMode() const;
    bool clanIsMyAlliancersEnemy(int clanId) const;
    bool isCounterAlliancer(std::string const& allianceId) const;
    // The ally of that clan id is at war with nobody any more.
    void removeInWarForAlliancer(int clanId);
    ClanWarRelation getRelationsWithClan(int clanId, std::string const& allianceId) const;
    static std::string getIconByWarRelation(ClanWarRelation relation);

    // Alliance requests sent ("my") and received ("toMe"). A new request
    // goes under the largest key + 1 (0 for the first), so none is lost
    // after a removal from the middle; a removal takes the first request of
    // the record's clan id and renumbers nothing.
    void addMyAllianceRequest(ClanChatData const& request);
    void addToMeAllianceRequest(ClanChatData const& request);
    void removeMyAllianceRequest(ClanChatData const& request);
    void removeToMeAllianceRequest(ClanChatData const& request);

private:
    FarmPoints farmPoints_;
    FarmPoints areaFarmPoints_;
    bool clanInWar_ = false;
    int id_ = 0;
    std::string title_;
    Limits limits_;
    double createTime_ = 0;
    int level_ = 0;
    int kind_ = 0;
    int exp_ = 0;
    int emblemId_ = 0;
    double clanWarWanted_ = 0;
    bool declaredWar_ = false;
    BaseUser leader_;
    AmfMap<ClanRole> roles_;
    std::vector<BaseUser> members_;
    double dissolveTime_ = 0;
    int clanChestSize_ = 0;
    Money money_;
    AmfLongMap<int> clanWars_;
    int clanDuels_ = 0;
    int score_ = 0;
    double clanWarStartTime_ = 0;
    double clanWarFinishTime_ = 0;
    OppClanType oppClan_;
    std::string clanAllianceId_;
    bool clanAllianceAssault_ = false;
    AllianceRequests allianceRequests_;
    double clanAllianceEnterTime_ = 0;
    bool leaderVoteStarted_ = false;
    double leaderVoteStartTime_ = 0;
    int fashionId_ = 0;
    AmfLongMap<Alliancer> alliance_;
    AmfMap<ItemData> items_;
    AmfLongMap<UserHouse> houses_;
    AmfMap<double> instanceAttrs_;
    int maxMemberCnt_ = 0;
    int memberCnt_ = 0;
    double removeTime_ = 0;
    std::string description_;
    bool hideClanInfo_ = false;
    double exchangeRate_ = 0;
    ClanExchangeInfo exchangeInfo_;
    std::vector<BaseUser> exactions_;
};
