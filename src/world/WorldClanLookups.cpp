// World's lookups of clan ranks for the clan lists: a member's rank id, a
// rank by its title, and the title a member is shown with. GL thread.
#include "world/World.h"

#include "messages/BaseUser.h"
#include "messages/records/ClanRecords.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"

std::string World::getClanRoleIdOf(BaseUser const* member) {
    return member == nullptr ? std::string() : member->get<"clanRoleId">();
}

std::string World::getClanRoleIdByName(AmfMap<ClanRole> const& roles, std::string const& title) {
    for (auto const& [id, role] : roles)
        if (role.get<"title">() == title) return role.get<"id">();
    return {};
}

std::string World::getClanRoleNameOf(AmfMap<ClanRole> const& roles, BaseUser const* member) const {
    if (member == nullptr) return {};
    // The leader is shown as such whatever rank he also holds.
    if (member->get<"leader">()) return translate("Глава клана");
    std::string const& roleId = member->get<"clanRoleId">();
    if (roleId.empty()) return translate("Новичок");
    for (auto const& [id, role] : roles)
        if (role.get<"id">() == roleId) return role.get<"title">();
    return {};
}

std::string World::getClanRoleIdByNick(std::string const& nick) {
    return getClanRoleIdOf(user().getClan().getClanMember(nick));
}

std::string World::getClanRoleIdByName(std::string const& title) {
    return getClanRoleIdByName(user().getClan().getRoles(), title);
}

std::string World::getClanRoleNameByNick(std::string const& nick) {
    ClanVO const& clan = user().getClan();
    return getClanRoleNameOf(clan.getRoles(), clan.getClanMember(nick));
}
