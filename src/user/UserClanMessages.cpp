// The player's clan and what the server says about it, the player-to-player
// trade, the player's pursuits and the farm points of the current area (the
// clan's kinds of point go to the clan): the second part of the message door
// (onMessageInternal2), the clan of a user info, the clan invitation and the
// farm point kinds a clan holds. Each case writes the news into the player
// model, mostly into the clan, and then schedules on Model the events the
// windows wait for. GL thread only.
#include "user/UserVO.h"

#include "app/bus/Model.h"
#include "messages/BaseEvent.h"
#include "messages/RecordLookups.h"
#include "messages/records/ClanEventRecords.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ReputationRecords.h"
#include "messages/records/SocialEvents.h"
#include "messages/records/TrackingEvents.h"
#include "messages/records/TradeEvents.h"
#include "templates/LoadedTemplates.h"
#include "templates/ProfessionTemplates.h"
#include "user/ChatPanelPort.h"
#include "user/ClanVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVOImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Not owned: this file stores the pointer and never deletes it, so the object must outlive its use
// here or be withdrawn with setClanCards(nullptr). It starts null, and each use tests for that.
UserVO::ClanCards* clanCards = nullptr;

// The number is cast to Evt unchecked, so a mistyped code still compiles and reaches Model as
// another event.
void schedule(int code, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
}

// The chat's clan tab goes with a clan the player no longer has.
void checkChatClanTab() {
    // Both callers empty the clan with dissolveClan first, so the panel does its check against a
    // model that no longer has the old clan.
    if (auto panel = ChatPanelPort::current()) panel->checkClanTab();
}

// The event as the class its type number names; null when it is another.
template <class T> std::shared_ptr<T> as(std::shared_ptr<BaseEvent> const& event) {
    // The cast shares ownership with the event. A null result means the type number and the class
    // disagree; the cases below then return false and change nothing, as for an unknown message.
    return std::dynamic_pointer_cast<T>(event);
}

// Whether the farm point template of that id is of the kind (its farm's
// code); false without the template.
bool farmPointOfKind(int farmPointId, bool (FarmPoint::*ofKind)() const) {
    // The kind arrives as a pointer to a FarmPoint member function, so the three public kind tests
    // share one lookup and one null check.
    FarmPoint const* point = Morvik::Messages::Detail::findFarmPoint(farmPointId);
    return point != nullptr && (point->*ofKind)();
}

// The first clan reputation of that attribute, or null.
Reputation const* clanReputationOf(std::string const& attr) {
    // Walks the whole table and needs both conditions: a personal reputation with the same
    // attribute name is passed over. The result points into the loaded table, so use it at once
    // and do not keep it.
    for (auto const& [id, reputation] : Morvik::Templates::getLoadedReputations())
        if (reputation.get<"isClanReputation">() && reputation.get<"attr">() == attr)
            return &reputation;
    return nullptr;
}

// The rank a clan attribute of `total` stands at: the first of the ranks
// (ascending "attrValue") equal to it, else the last below it; none below
// every rank.
boost::optional<ReputationRank> rankReached(int reputationId, int total) {
    // The list is a local copy, which is why the rank is returned by value and not as a pointer
    // into it.
    std::list<ReputationRank> const ranks =
        Morvik::Templates::getLoadedReputationRanks().getRanksByRepId(reputationId);
    // With ranks at 100, 300 and 500, a total of 300 matches here, 450 falls through to the loop
    // below and gives the 300 rank, and 50 gives none.
    auto equal = std::find_if(ranks.begin(), ranks.end(), [&](ReputationRank const& rank) {
        return rank.get<"attrValue">() == total;
    });
    if (equal != ranks.end()) return *equal;
    boost::optional<ReputationRank> below;
    // Each rank below the total overwrites the one before, so the answer is the highest only
    // because the list ascends.
    for (ReputationRank const& rank : ranks)
        if (rank.get<"attrValue">() < total) below = rank;
    return below;
}

} // namespace

// Null switches the cards off: alliance requests are still recorded in the clan, but a clan
// invitation then leaves no trace.
void UserVO::setClanCards(ClanCards* cards) {
    clanCards = cards;
}

ClanVO& UserVO::getClan() {
    return impl_->clan;
}
ClanVO const& UserVO::getClan() const {
    return impl_->clan;
}
// Never null. The address stays the same when the clan is dissolved, because dissolveClan assigns
// an empty ClanVO into the same object.
ExpressionObject* UserVO::getClanPtr() {
    return &impl_->clan;
}
int UserVO::getClanId() const {
    return impl_->clan.getId();
}
int UserVO::getClanInWar() const {
    // A war needs an opponent: the war flag is also set by a war record that names none.
    return impl_->clan.getId() != 0 && impl_->clan.getOppClan().getId() != 0 ? 1 : 0;
}
// Set by TradeInfoEvent and cleared by TradeCloseEvent; the opponent's cancel message alone does
// not clear it.
bool UserVO::isTrading() const {
    return impl_->trading;
}
// The reference is to the live list. Sorting and the tracking messages move, add or erase its
// elements, so do not hold iterators or element references across them.
std::vector<UserTracking> const& UserVO::getUserTrackings() const {
    return impl_->userTrackings;
}

// The tracking messages replace a record in place or append it and do not sort, so the order made
// here lasts only until the next update. Records with equal times keep their relative order.
void UserVO::sortUserTrackingsByFinishTime() {
    // A NaN from the server sorts last, so the order stays a strict weak one.
    auto const key = [](UserTracking const& t) {
        double const time = t.get<"finishTime">();
        return std::isnan(time) ? std::numeric_limits<double>::infinity() : time;
    };
    // Finish times 30, NaN, 10 become 10, 30, NaN. Comparing the raw values would make NaN
    // equivalent to every time, which std::stable_sort does not allow.
    std::stable_sort(impl_->userTrackings.begin(), impl_->userTrackings.end(),
                     [&](UserTracking const& a, UserTracking const& b) { return key(a) < key(b); });
}

// Drops everything the clan object held, including its farm points and alliance requests. It
// schedules nothing: the callers send event 188 and have the chat tab checked themselves.
void UserVO::dissolveClan() {
    impl_->clan = ClanVO();
}

// This test and the next two together decide in the AreaFarmPointsInfoEvent case whether a point
// goes to the clan. An id without a template is of no kind and stays with the area's points.
bool UserVO::isClanWarPoint(int farmPointId) const {
    return farmPointOfKind(farmPointId, &FarmPoint::isClanWar);
}
bool UserVO::isSidianPoint(int farmPointId) const {
    return farmPointOfKind(farmPointId, &FarmPoint::isSidians);
}
bool UserVO::isLighthousePoint(int farmPointId) const {
    return farmPointOfKind(farmPointId, &FarmPoint::isLighthouse);
}

void UserVO::onServerMessageEventClanRequestEvent(std::shared_ptr<ClanRequestEvent> const& event) {
    if (!event) return;
    // A copy, because the leader flag is set on it and the event itself must stay unchanged.
    BaseUser leader = event->get<"leader">();
    leader.set<15>(true);
    if (isIgnored(leader.getNick())) return;
    int const clanId = leader.get<11>().get<"id">();
    // The invitation is not stored in the player model, so without cards there is nothing left to
    // do.
    if (clanCards == nullptr) return;
    // Removing first lets a repeated invitation from the same clan take the place of the earlier
    // card instead of standing beside it.
    clanCards->removeClanInviteCard(clanId);
    clanCards->addClanInviteCard(clanId, leader);
}

void UserVO::applyUserInfoClan_(ClanType const& record) {
    ClanVO& clan = impl_->clan;
    // Must come first: the cards and the event below are filled from the clan as this record
    // leaves it.
    clan.setClan(record);
    if (auto panel = ChatPanelPort::current()) {
        panel->checkClanTab();
        panel->checkClanWarTab();
    }
    // Requests that were already waiting when the record was sent get their cards here; those that
    // arrive later get theirs in the ClanAllianceRequestEvent case.
    if (clanCards != nullptr)
        for (auto const& [key, request] : clan.getClanAllianceRequests().get<"toMe">())
            clanCards->addAllianceRequestCard(request);
    // The flag "userInfo" tells listeners that the whole clan record was applied; ClanInfoEvent
    // sends the same event with false after a partial update.
    schedule(180, {{"userInfo", true}, {"leaderVoteStarted", clan.getLeaderVoteStarted()}});
}

namespace {

// A partial update: a field the message lacks keeps its value in the clan. The tests are for
// presence, not for value, so a present 0 or false is written; money of 0 really sets the clan's
// money to 0.
void applyClanInfo(ClanVO& clan, ClanInfoEvent const& info) {
    if (auto const& v = info.get<"clanChestSize">()) clan.setClanChestSize(*v);
    if (auto const& v = info.get<"clanAllianceAssault">()) clan.setClanAllianceAssault(*v);
    if (auto const& v = info.get<"dissolveTime">()) clan.setDissolveTime(*v);
    if (auto const& v = info.get<"money">()) clan.setClanMoney(*v);
    if (auto const& v = info.get<"houses">()) clan.setHouses(*v);
    if (auto const& v = info.get<"leaderVoteStarted">()) clan.setLeaderVoteStarted(*v);
    if (auto const& v = info.get<"leaderVoteStartTime">()) clan.setLeaderVoteStartTime(*v);
    if (auto const& v = info.get<"removeTime">()) clan.setRemoveTime(*v);
    if (auto const& v = info.get<"clanAllianceEnterTime">()) clan.setClanAllianceEnterTime(*v);
    if (auto const& v = info.get<"hideClanInfo">()) clan.setHideClanInfo(*v);
    if (auto const& v = info.get<"limits">()) clan.setLimits(*v);
    if (auto const& v = info.get<"exchangeRate">()) clan.setExchangeRate(*v);
    if (auto const& v = info.get<"moneyExchange">()) clan.setClanExchangeInfo(*v);
    if (auto const& v = info.get<"clanWarWanted">()) clan.setClanWarWanted(*v);
    if (auto const& v = info.get<"declaredWar">()) clan.setDeclaredWar(*v);

    // An absent alliance changes nothing, while a present but empty one means the clan is in none,
    // so its alliance id is cleared. With an id already known, only the list of clans is replaced.
    if (auto const& v = info.get<"alliance">()) {
        clan.replaceAllianceClans(*v);
        if (v->empty()) {
            clan.setClanAllianceId("");
        } else if (clan.getClanAllianceId().empty()) {
            // Joined an alliance: the request to its first clan is answered.
            Alliancer const& first = v->begin()->second;
            clan.setClanAllianceId(first.get<"clanAllianceId">());
            // Only the id is filled in; the other fields keep their defaults, as this record
            // serves just to name the request to remove.
            ClanChatData request;
            request.set<0>(first.get<"id">());
            clan.removeMyAllianceRequest(request);
        }
    }
}

// The member a clan message names: of the own clan, else of the ally of
// that clan id; null when neither has the nick.
BaseUser* memberOf(ClanVO& clan, std::string const& nick, int clanId) {
    // The clan id matters only for the ally lookup, since the own clan is searched by nick alone.
    // The pointer leads into the clan, so callers change the model through it.
    if (BaseUser* member = clan.getClanMember(nick)) return member;
    return clan.getAllianceMember(nick, clanId);
}

// The member of the record's nick, when there is one, becomes the record
// with the leader flag given.
void takeLeaderRecord(ClanVO& clan, BaseUser const& record, bool leader) {
    // The flag is set after the copy because the assignment replaces the whole record, including
    // its own leader flag. A nick that is not a member is skipped, not added.
    if (BaseUser* member = clan.getClanMember(record.getNick())) {
        *member = record;
        member->set<15>(leader);
    }
}

} // namespace

// The clan, war, alliance, trade and tracking messages.
bool UserVO::onMessageInternal2(std::shared_ptr<BaseEvent> const& event) {
    // The event must not be null, as its type is read straight away. True means the message was
    // dealt with, even if it changed nothing; false means the type is not one of these or its
    // class did not match.
    Detail::UserVOImpl& s = *impl_;
    ClanVO& clan = s.clan;
    switch (static_cast<int>(event->getType())) {
    case ClanInfoEvent::kType: {
        auto info = as<ClanInfoEvent>(event);
        if (!info) return false;
        applyClanInfo(clan, *info);
        schedule(180, {{"userInfo", false}, {"leaderVoteStarted", clan.getLeaderVoteStarted()}});
        return true;
    }
    case ClanDissolveEvent::kType:
        if (!as<ClanDissolveEvent>(event)) return false;
        // The clan is emptied before the tab check and the event, so neither is triggered while
        // the old clan is still in the model.
        dissolveClan();
        checkChatClanTab();
        schedule(188);
        return true;
    case ClanRequestEvent::kType: {
        auto request = as<ClanRequestEvent>(event);
        if (!request) return false;
        onServerMessageEventClanRequestEvent(request);
        return true;
    }
    case ClanRoleInfoEvent::kType: {
        auto info = as<ClanRoleInfoEvent>(event);
        if (!info) return false;
        ClanRole role;
        role.set<0>(info->get<"id">());
        role.set<1>(info->get<"title">());
        role.set<2>(info->get<"permissions">());
        clan.addClanRole(role);
        schedule(195, {{"id", info->get<"id">()},
                       {"title", info->get<"title">()},
                       {"permissions", info->get<"permissions">()}});
        return true;
    }
    case ClanRoleRemovedEvent::kType: {
        auto removed = as<ClanRoleRemovedEvent>(event);
        if (!removed) return false;
        clan.removeClanRole(removed->get<"id">());
        // Sent whether or not the clan knew the role, unlike event 184 for a removed member, which
        // needs a successful removal.
        schedule(196, {{"id", removed->get<"id">()}});
        return true;
    }
    case ClanMemberInfoEvent::kType: {
        auto info = as<ClanMemberInfoEvent>(event);
        if (!info) return false;
        BaseUser const& user = info->getUser();
        if (BaseUser* member = clan.getClanMember(user.getNick()))
            *member = user;
        else
            clan.addClanMember(user);
        // Someone who is now a member no longer has an open exaction, so the entry of that nick is
        // removed along with adding or updating the member.
        clan.removeClanExaction(user.getNick());
        schedule(183, {{"user", user}});
        return true;
    }
    case ClanMemberRemovedEvent::kType: {
        auto removed = as<ClanMemberRemovedEvent>(event);
        if (!removed) return false;
        std::string const nick = removed->getNick();
        // When the player is the one removed, the whole clan goes and not just one member, with
        // the same event 188 as a dissolved clan.
        if (nick == getNick()) {
            dissolveClan();
            schedule(188);
            checkChatClanTab();
        } else if (clan.removeClanMember(nick)) {
            schedule(184, {{"nick", nick}});
        }
        return true;
    }
    case ClanMemberOnlineEvent::kType: {
        auto online = as<ClanMemberOnlineEvent>(event);
        if (!online) return false;
        // An unknown nick changes nothing in the model, yet event 185 is still sent with the data
        // of the message.
        if (BaseUser* member = memberOf(clan, online->getNick(), online->getClanId())) {
            member->set<16>(true);
            member->set<18>(online->getAreaId());
        }
        schedule(185, {{"nick", online->getNick()},
                       {"clanId", online->getClanId()},
                       {"areaId", online->getAreaId()}});
        return true;
    }
    case ClanMemberOfflineEvent::kType: {
        auto offline = as<ClanMemberOfflineEvent>(event);
        if (!offline) return false;
        // Only the online flag, field 16, is cleared; field 18 keeps the last known area.
        if (BaseUser* member = memberOf(clan, offline->getNick(), offline->getClanId()))
            member->set<16>(false);
        schedule(186, {{"nick", offline->getNick()}, {"clanId", offline->getClanId()}});
        return true;
    }
    case ClanMemberUpdatedEvent::kType: {
        auto updated = as<ClanMemberUpdatedEvent>(event);
        if (!updated) return false;
        // These values go into the event unchanged when no member is found: area 0, an empty role
        // and authority 0.
        int areaId = 0;
        std::string clanRoleId;
        int voteAuthority = 0;
        if (BaseUser* member = memberOf(clan, updated->get<"nick">(), updated->get<"clanId">())) {
            if (auto const& v = updated->get<"areaId">()) member->set<18>(*v);
            if (auto const& v = updated->get<"clanRoleId">()) member->set<34>(*v);
            if (auto const& v = updated->get<"vote">()) member->set<35>(*v);
            if (auto const& v = updated->get<"voteAuthority">()) member->set<36>(*v);
            // Read back after the optional fields were written, so the event carries the member's
            // current state. An update with only "vote" still reports the stored area and role,
            // not zeros.
            areaId = member->get<18>();
            clanRoleId = member->get<34>();
            voteAuthority = member->get<36>();
        }
        schedule(187, {{"nick", updated->get<"nick">()},
                       {"clanId", updated->get<"clanId">()},
                       {"areaId", areaId},
                       {"clanRoleId", clanRoleId},
                       {"voteAuthority", voteAuthority}});
        return true;
    }
    case ClanItemInfoEvent::kType: {
        auto info = as<ClanItemInfoEvent>(event);
        if (!info) return false;
        clan.onClanItemInfo(info);
        schedule(181);
        return true;
    }
    case ClanItemDropEvent::kType: {
        auto drop = as<ClanItemDropEvent>(event);
        if (!drop) return false;
        clan.onClanItemDrop(drop);
        schedule(182);
        return true;
    }
    case ClanWarDeclared::kType: {
        auto declared = as<ClanWarDeclared>(event);
        if (!declared) return false;
        clan.setClanWarStartTime(declared->getClanWarStartTime());
        clan.setClanWarWanted(0);
        schedule(189);
        return true;
    }
    case ClanWarStarted::kType: {
        auto started = as<ClanWarStarted>(event);
        if (!started) return false;
        // An alliancer id of 0 means the player's own clan is at war. Any other id is an ally's
        // war, which must not touch the own opponent or war flags; only the alliance list is
        // taken.
        if (started->getAlliancerId() == 0) {
            clan.setOppClan(started->getOppClan());
            clan.setClanInWar(true);
            // Must follow setOppClan, so that the flag lands on the new opponent and not on the
            // one being replaced.
            clan.getOppClan().setIsWar(true);
            clan.setClanWarFinishTime(started->getClanWarFinishTime());
        }
        clan.setAllianceClans(started->getAlliance());
        schedule(190);
        return true;
    }
    case ClanWarFinished::kType: {
        auto finished = as<ClanWarFinished>(event);
        if (!finished) return false;
        if (int const ally = finished->getAlliancerId(); ally != 0) {
            clan.removeInWarForAlliancer(ally);
        } else {
            // getClanInWar goes by the opponent's id and not by the war flag, so clearing the flag
            // alone would not end the war for its callers.
            clan.getOppClan().clear();
            clan.getOppClan().setIsWar(false);
            clan.setClanInWar(false);
            clan.setClanWarStartTime(0);
            clan.setClanWarWanted(0);
        }
        schedule(191);
        return true;
    }
    case ClanWarScoreUpdated::kType: {
        auto scores = as<ClanWarScoreUpdated>(event);
        if (!scores) return false;
        // A score for a clan that is neither the own one nor the opponent is ignored; event 384
        // goes out in any case.
        for (auto const& [clanId, score] : scores->getScores()) {
            if (clanId == clan.getId())
                clan.setScore(score);
            else if (clanId == clan.getOppClan().getId())
                clan.getOppClan().setScore(score);
        }
        schedule(384);
        return true;
    }
    case ClanInstanceAddAttr::kType: {
        auto added = as<ClanInstanceAddAttr>(event);
        if (!added) return false;
        for (auto const& [name, gain] : added->getAddAttrs()) {
            // The gain is booked before any reputation is looked for, so an attribute without a
            // clan reputation still counts and merely announces no rank.
            int const total = clan.addInstanceAttr(name, gain);
            Reputation const* reputation = clanReputationOf(name);
            if (reputation == nullptr) continue;
            boost::optional<ReputationRank> const rank =
                rankReached(reputation->get<"id">(), total);
            if (!rank) continue;
            // The value before the gain, in a width that cannot overflow.
            long long const before = static_cast<long long>(total) - gain;
            // Announces a rank only when this gain crossed its threshold. With ranks at 100 and
            // 300, a gain of 50 to 320 starts from 270 and announces 300; a further 10 starts from
            // 320 and announces nothing. A gain that passes both ranks at once announces only the
            // higher.
            if (before < rank->get<"attrValue">())
                schedule(149, {{"repRankId", rank->get<"id">()}});
        }
        schedule(385);
        return true;
    }
    case ClanLeaderVoteStarted::kType: {
        auto started = as<ClanLeaderVoteStarted>(event);
        if (!started) return false;
        clan.setLeaderVoteStarted(started->get<"leaderVoteStarted">());
        clan.setLeaderVoteStartTime(started->get<"leaderVoteStartTime">());
        schedule(192);
        return true;
    }
    case ClanAllianceRequestEvent::kType: {
        auto request = as<ClanAllianceRequestEvent>(event);
        if (!request) return false;
        ClanChatData const& from = request->get<"from">();
        ClanChatData const& to = request->get<"to">();
        // A request from the own clan is recorded as outgoing and needs no card; any other is
        // taken as addressed to the clan and offered to the player.
        if (clan.getId() == from.get<"id">()) {
            clan.addMyAllianceRequest(to);
        } else {
            clan.addToMeAllianceRequest(from);
            if (clanCards != nullptr) clanCards->addAllianceRequestCard(from);
        }
        schedule(170, {{"to", to}, {"from", from}});
        return true;
    }
    case ClanAllianceRequestDeclinedEvent::kType: {
        auto declined = as<ClanAllianceRequestDeclinedEvent>(event);
        if (!declined) return false;
        ClanChatData const& from = declined->get<"from">();
        ClanChatData const& to = declined->get<"to">();
        // A refusal travels the opposite way to its request. If clan 7 asked clan 9, the refusal
        // comes from 9 to 7: clan 7 drops its own request to 9, and clan 9 drops the incoming one
        // of 7.
        if (clan.getId() == to.get<"id">())
            clan.removeMyAllianceRequest(from);
        else
            clan.removeToMeAllianceRequest(to);
        schedule(171, {{"to", to}, {"from", from}});
        return true;
    }
    case ClanExactionEvent::kType: {
        auto exaction = as<ClanExactionEvent>(event);
        if (!exaction) return false;
        clan.addClanExaction(exaction->getExactionUser());
        schedule(172, {{"exactionUser", exaction->getExactionUser()}});
        return true;
    }
    case ClanExactionDeclinedEvent::kType: {
        auto declined = as<ClanExactionDeclinedEvent>(event);
        if (!declined) return false;
        clan.removeClanExaction(declined->getExactionUser().getNick());
        schedule(173, {{"exactionUser", declined->getExactionUser()}});
        return true;
    }
    case ClanLeaderVoteResult::kType: {
        auto result = as<ClanLeaderVoteResult>(event);
        if (!result) return false;
        BaseUser const& newLeader = result->get<"newLeader">();
        clan.setLeader(newLeader);
        // The old leader is written before the new one, so if both records name the same member,
        // that member ends up with the leader flag set.
        takeLeaderRecord(clan, result->get<"oldLeader">(), false);
        takeLeaderRecord(clan, newLeader, true);
        clan.resetVotingData();
        clan.setLeaderVoteStarted(false);
        schedule(193);
        return true;
    }
    case TradeInfoEvent::kType: {
        auto trade = as<TradeInfoEvent>(event);
        if (!trade) return false;
        s.trading = true;
        schedule(257, {{"money", trade->get<"money">()},
                       {"note", trade->get<"note">()},
                       {"ready", trade->get<"ready">()},
                       {"confirm", trade->get<"confirm">()},
                       {"opp", trade->get<"opp">()}});
        return true;
    }
    case TradeOppItemInfoEvent::kType: {
        auto item = as<TradeOppItemInfoEvent>(event);
        if (!item) return false;
        // The opponent's items, money and note are not kept in the player model; the event is the
        // only place a trade window gets them from here.
        schedule(262, {{"item", item->getItem()}});
        return true;
    }
    case TradeOppItemDropEvent::kType: {
        auto drop = as<TradeOppItemDropEvent>(event);
        if (!drop) return false;
        schedule(261, {{"itemId", drop->get<"id">()}});
        return true;
    }
    case TradeOppMoneyEvent::kType: {
        auto money = as<TradeOppMoneyEvent>(event);
        if (!money) return false;
        schedule(263, {{"amount", money->get<"amount">()}});
        return true;
    }
    case TradeOppNoteEvent::kType: {
        auto note = as<TradeOppNoteEvent>(event);
        if (!note) return false;
        schedule(264, {{"text", note->get<"text">()}});
        return true;
    }
    case TradeOppConfirmEvent::kType:
        if (!as<TradeOppConfirmEvent>(event)) return false;
        schedule(260);
        return true;
    case TradeOppCancelEvent::kType:
        if (!as<TradeOppCancelEvent>(event)) return false;
        schedule(259);
        return true;
    case TradeCloseEvent::kType:
        if (!as<TradeCloseEvent>(event)) return false;
        s.trading = false;
        schedule(258);
        return true;
    case UserTrackingUpdatedEvent::kType: {
        auto updated = as<UserTrackingUpdatedEvent>(event);
        if (!updated) return false;
        UserTracking const& record = updated->getData();
        std::string const& nick = record.get<0>().getNick();
        // The nick is the key, which keeps one record per pursued user. A known one is replaced
        // where it stands, a new one goes to the end.
        auto it = std::find_if(s.userTrackings.begin(), s.userTrackings.end(),
                               [&](UserTracking const& t) { return t.get<0>().getNick() == nick; });
        if (it != s.userTrackings.end())
            *it = record;
        else
            s.userTrackings.push_back(record);
        schedule(221, {{"user", record}});
        return true;
    }
    case UserTrackingFinishedEvent::kType: {
        auto finished = as<UserTrackingFinishedEvent>(event);
        if (!finished) return false;
        std::string const nick = finished->get<"nick">();
        auto it = std::find_if(s.userTrackings.begin(), s.userTrackings.end(),
                               [&](UserTracking const& t) { return t.get<0>().getNick() == nick; });
        if (it != s.userTrackings.end()) s.userTrackings.erase(it);
        // Sent even when no record had that nick, so listeners must cope with a pursuit they do
        // not show.
        schedule(222, {{"nick", nick}});
        return true;
    }
    case AreaFarmPointsInfoEvent::kType: {
        auto info = as<AreaFarmPointsInfoEvent>(event);
        if (!info) return false;
        // The clan's points of the area stay: only their records change.
        s.areaFarmPoints.clear();
        ClanVO::FarmPoints& clanPoints = clan.getAreaFarmPoints();
        for (auto const& [id, record] : info->get<"farmPoints">()) {
            if (isClanWarPoint(id) || isSidianPoint(id) || isLighthousePoint(id)) {
                auto stored = clanPoints.find(id);
                // A known clan point is refreshed in its existing object, so whoever shares the
                // pointer sees the new record. The other points get new objects each time, and a
                // pointer held from before keeps the old data.
                if (stored != clanPoints.end())
                    stored->second->refreshFarmPoint(record);
                else
                    clanPoints.emplace(id, std::make_shared<UserFarmPointVO>(record, id));
            } else {
                s.areaFarmPoints[id] = std::make_shared<UserFarmPointVO>(record, id);
            }
        }
        // Nothing is scheduled for this message; the new points are simply there for the next
        // reader.
        return true;
    }
    default:
        return false;
    }
}
