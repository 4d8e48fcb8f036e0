#include "messages/records/PartyRecords.h"

#include "messages/EventFactory.h"
#include "messages/PartyRole.h"
#include "messages/RecordLookups.h"

#include <utility>

namespace {

// A role held by more members than this is no longer offered.
constexpr int kMaxMembersPerRole = 2;
// The captain's role: never offered, and seen only by clan shipwrights.
constexpr int kCaptainCode = 1;

std::shared_ptr<PartyVO::Player const>& installedPlayer() {
    static std::shared_ptr<PartyVO::Player const> player;
    return player;
}

std::string playerNick() {
    auto const& player = installedPlayer();
    return player ? player->getNick() : std::string();
}

bool clanMemberAccess(std::string const& nick, std::string const& permission) {
    auto const& player = installedPlayer();
    return player && player->getClanMemberAccess(nick, permission);
}

int seaportPartyTplId() {
    return Morvik::Messages::Detail::getSeaportPartyTplId();
}

} // namespace

void PartyVO::setPlayer(std::shared_ptr<Player const> player) {
    installedPlayer() = std::move(player);
}

void PartyVO::clear() {
    setId(std::string());
    setTplId(0);
    setLevel(0);
    setDropMode(0);
    setInstance(false);
    Members_.clear();
    Items_.clear();
}

BaseUser const* PartyVO::getLeader() const {
    for (BaseUser const& member : Members_)
        if (member.getLeader()) return &member;
    return nullptr;
}

int PartyVO::getRoleCntMembers(int roleId) const {
    int count = 0;
    for (BaseUser const& member : Members_)
        if (member.getRoleId() == roleId) ++count;
    return count;
}

PartyRole const* PartyVO::getRoleByNick(std::string const& nick) const {
    for (BaseUser const& member : Members_) {
        if (member.getNick() != nick) continue;
        int const roleId = member.getRoleId();
        return roleId == 0 ? nullptr : Morvik::Messages::Detail::findPartyRole(roleId);
    }
    return nullptr;
}

std::vector<std::reference_wrapper<PartyRole const>>
PartyVO::getPartyRolesData(BaseUser const* member) const {
    std::vector<std::reference_wrapper<PartyRole const>> roles;
    PartyRole const* current = getRoleByNick(member ? member->getNick() : playerNick());
    int const crewTplId = seaportPartyTplId();
    for (auto const& [id, role] : Morvik::Messages::Detail::getPartyRoles()) {
        if (role.get<"partyTplId">() != crewTplId) continue;
        if (current != nullptr && role.get<"id">() == current->get<"id">()) continue;
        if (role.get<"code">() == kCaptainCode) continue;
        if (getRoleCntMembers(role.get<"id">()) > kMaxMembersPerRole) continue;
        roles.emplace_back(role);
    }
    return roles;
}

std::vector<std::reference_wrapper<BaseUser const>>
PartyVO::getMembersWithRole(BaseUser const& user) const {
    std::vector<std::reference_wrapper<BaseUser const>> members;
    if (getTplId() != seaportPartyTplId()) return members;
    for (BaseUser const& member : Members_) {
        if (member.getNick() == user.getNick()) continue;
        PartyRole const* role = getRoleByNick(member.getNick());
        if (role == nullptr) continue;
        if (role->get<"code">() != kCaptainCode || clanMemberAccess(user.getNick(), "shipwright"))
            members.emplace_back(member);
    }
    return members;
}

MORVIK_REGISTER_EVENTS(Party, MORVIK_PARTY_EVENT_NAMES, MORVIK_NO_NAMES);

MORVIK_FIELD_RECORD_CONSTRUCTOR(PartyData)
MORVIK_FIELD_RECORD_CONSTRUCTOR(MentorsData)
MORVIK_FIELD_RECORD_CONSTRUCTOR(TicketData)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ComplaintData)
