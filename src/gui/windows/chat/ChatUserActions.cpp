// The buttons of the user menu: which of the actions 118 to 154 the rules
// allow on a player, and the predicates the execution shares.
#include "gui/windows/chat/ChatUserActions.h"

#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/UserInfoParts.h"
#include "templates/AreaTemplates.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "templates/TemplateRecords.h"
#include "user/ActiveEvents.h"
#include "user/ClanVO.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cstdlib>

namespace {

struct ButtonRow {
    int id;
    char const* text;
    char const* icon; // under static/data/gui/user_menu/
};

// The buttons' texts and icons; every colour is "standart" but 153's and 154's.
constexpr ButtonRow kButtons[] = {
    {118, "Посадить в тюрьму", "complain.png"},
    {119, "Наложить кляп", "complain.png"},
    {120, "Снять кляп", "complain.png"},
    {121, "Написать лично", "private_red.png"},
    {122, "Написать", "private.png"},
    {123, "Напасть", "attack.png"},
    {124, "Информация", "information.png"},
    {125, "Сравнить", "information.png"},
    {126, "Предложить дружбу", "inviteFriend.png"},
    {127, "Удалить из друзей", "removeFriend.png"},
    {128, "Создать рейд", "inviteRaid.png"},
    {129, "Расформировать рейд", "removeRaid.png"},
    {130, "Пригласить в рейд", "inviteRaid.png"},
    {131, "Выйти из рейда", "removeRaid.png"},
    {132, "Исключить из рейда", "removeRaid.png"},
    {133, "Передать лидерство (рейд)", "leader.png"},
    {134, "Создать группу", "inviteGroup.png"},
    {135, "Расформировать группу", "removeGroup.png"},
    {136, "Пригласить в группу", "inviteGroup.png"},
    {137, "Выйти из группы", "removeGroup.png"},
    {138, "Исключить из группы", "removeGroup.png"},
    {139, "Передать лидерство (группа)", "leader.png"},
    {140, "Пригласить на корабль", "inviteShip.png"},
    {141, "Назначить роль", "setRole.png"},
    {142, "Выгнать на берег", "teleport.png"},
    {143, "Обменять роли", "swapRoles.png"},
    {144, "Низложить капитана", "kickCaptain.png"},
    {145, "Информация о клане", "information.png"},
    {146, "Пригласить в клан", "inviteGuild.png"},
    {147, "Торговать", "trade.png"},
    {148, "Наложить порчу", "new_useraction_curse2.png"},
    {149, "Натравить машинойда", "new_useraction_curse2.png"},
    {150, "Лечить", "heal.png"},
    {151, "Подарок клану", "giftGuild.png"},
    {152, "Подарок", "sendGift.png"},
    {153, "Игнорировать", "ignore.png"},
    {154, "Перестать игнорировать", "unignore.png"},
};
constexpr int kFirstId = 118;
static_assert(std::size(kButtons) == 154 - kFirstId + 1, "one row per action id");

GUIChatUserExtension::Item button(int id) {
    ButtonRow const& row = kButtons[id - kFirstId];
    engine::Color3B colour = Gui::Default::Color("standart");
    if (id == 153) colour = Gui::Default::Color("sadar");
    if (id == 154) colour = engine::Color3B{0, 56, 0};
    return {Morvik::translate(row.text), std::string("static/data/gui/user_menu/") + row.icon,
            colour};
}

// The nearby players list of the chat panel knows the nick; false without a
// panel or a list.
bool nearbyListHas(std::string const& nick) {
    auto const panel = WindowsScreenPort::chatPanel();
    auto const list = panel ? panel->getChatTypeTab() : nullptr;
    return list && list->userExists(nick);
}

} // namespace

namespace ChatUserActions {

bool canAttackOnArea() {
    World& world = World::sharedInstance();
    Area const* area = world.getAreaById(world.user().getAreaId());
    return area != nullptr && !area->get<"noAssaults">();
}

bool isNoAssault() {
    return World::sharedInstance().user().isBuffsNoAssault();
}

bool hasMech() {
    return World::sharedInstance().user().hasMech();
}

bool isMyClan(BaseUser const* user) {
    int const clan = World::sharedInstance().user().getClan().getId();
    return user != nullptr && clan != 0 && user->get<"clan">().get<"id">() == clan;
}

bool isMyParty(BaseUser const* user) {
    PartyVO const& party = World::sharedInstance().user().getParty();
    if (user == nullptr || party.getId().empty()) return false;
    for (BaseUser const& member : party.getMembers())
        if (member.getNick() == user->getNick()) return true;
    return false;
}

std::map<int, GUIChatUserExtension::Item> getActionButtons(BaseUser const& user,
                                                           std::shared_ptr<GUIChatUser> /*line*/) {
    std::map<int, GUIChatUserExtension::Item> out;
    auto add = [&](int id) { out.emplace(id, button(id)); };
    World& world = World::sharedInstance();
    UserVO& me = world.user();
    std::string const& nick = user.getNick();
    bool const isMe = me.isMe(&user);
    bool const partyMember = me.isPartyMember(&user);
    bool const clanMember = me.isClanMember(&user);
    bool const isFriend = me.isFriend(user);
    bool const hidden = me.isHideNicks();
    int const myLevel = me.getLevel();
    int const myKind = me.getKind();
    bool const closed = isMe || hidden;
    int const clanId = user.get<"clan">().get<"id">();

    PartyVO const& party = me.getParty();
    PartyTpl const* partyTpl = world.getPartyTplById(party.getTplId());
    bool const inParty = !party.getId().empty();
    PartyRole const* myRole = inParty ? party.getRoleByNick(me.getNick()) : nullptr;
    PartyRole const* targetRole = inParty ? party.getRoleByNick(nick) : nullptr;
    bool const manual = inParty && partyTpl != nullptr && partyTpl->get<"manualMode">();
    bool const captain = myRole != nullptr && myRole->get<"code">() == 1;
    bool const sameParty = user.get<"partyId">() == party.getId();
    bool const crewParty = party.getTplId() == world.getSeaportSettings().get<"partyTplId">();

    // 1. Moderation, as far as the player's flags tell.
    if (!isMe) {
        AccessType const* access = me.getAccess();
        auto flag = [&](auto value) { return access != nullptr && value; };
        if (access) {
            if (flag(access->get<"gameModerator">()) || flag(access->get<"gameSuperModerator">()))
                add(119);
            if (flag(access->get<"guard">()) || flag(access->get<"superGuard">())) add(118);
            if (access->get<"gameSuperModerator">() && user.get<"gag">().get<"period">() >= 1)
                add(120);
        }
    }
    // 2. Information.
    if (!hidden) {
        add(124);
        if (!isMe) add(125);
    }
    // 3. The ship's crew.
    if (!me.isBgSeaFightPhase()) {
        DockVO const& dock = me.getDock();
        if (captain && !isMe && sameParty && crewParty && !party.getPartyRolesData(&user).empty())
            add(141);
        if (captain && !isMe && sameParty && crewParty && dock.getId() != 0) {
            ShipVO const* ship = dock.getShipById(party.getId());
            if (ship != nullptr && !ship->getSailing()) {
                for (AreaLink const* link : world.getAreaLinksByAreaId(ship->getAreaTplId()))
                    if (link != nullptr && link->getGroup() == "location") {
                        add(142);
                        break;
                    }
            }
        }
        if (captain && targetRole && sameParty && crewParty &&
            !party.getMembersWithRole(user).empty())
            add(143);
        if (me.getClan().getId() != 0 && inParty && myRole && myRole->get<"code">() != 1 &&
            targetRole && targetRole->get<"code">() == 1 &&
            me.getClan().getClanMember(nick) != nullptr &&
            me.getUserClanAccess(nick, "shipwright") && sameParty && crewParty && partyTpl &&
            partyTpl->get<"leadershipPrice">() >= 1)
            add(144);
        if (captain && !isMe && inParty && partyTpl && !manual && dock.getId() != 0 &&
            dock.canInviteOnBoard())
            add(140);
    }
    // 4. Writing.
    if (!closed) {
        add(122);
        add(121);
    }
    // 5. Attack, at most once.
    bool const inFight = FightModel::shared()->inFight();
    bool const clanAttack = me.canClanAttack(&user);
    bool const punished = me.isPunished();
    bool const busy = !user.get<"fightId">().empty();
    bool attackAdded = false;
    if (!isMe && !punished && canAttackOnArea()) {
        Area const* area = world.getAreaById(me.getAreaId());
        bool const duel = area != nullptr && area->get<"deathmatch">() &&
                          (!area->get<"kindDeathmatch">() || user.get<"kind">() != myKind);
        bool const assault = me.getEvents().checkAssaultByUserLevel(user.get<"level">());
        if (duel || assault) {
            add(123);
            attackAdded = true;
        }
    }
    if (!attackAdded && myLevel >= 4 && !isMe && !inFight && !busy &&
        (clanAttack || !user.get<"noAssaulted">()) && !partyMember && !clanMember &&
        !(isNoAssault() && !clanAttack) && nearbyListHas(nick) && !punished)
        add(123);
    // 6. Trade.
    if (!isMe && !inFight && !me.isTrading() && user.get<"online">() && !hidden) add(147);
    // 7. Friends and ignoring.
    if (!closed) {
        if (isFriend)
            add(127);
        else if (int(me.getFriends().size()) < world.getSettings().get<"friendListMaxSize">())
            add(126);
        add(me.isIgnored(nick) ? 154 : 153);
    }
    // 8. Clan information.
    if (clanId != 0 && !hidden) add(145);
    // 9. Gifts.
    if (!closed) {
        add(152);
        if (clanId != 0) add(151);
    }
    // 10–12. Curse, mechanoid, healing.
    if (!isMe && me.areCursesAtBag() && !inFight && !busy && !clanMember && !partyMember) add(148);
    if (me.areMechanoidsAtBag() && !isMe && !inFight && !clanMember && !partyMember && !hidden)
        add(149);
    if (auto const& buffs = user.get<"buffs">(); buffs && !hidden && !isMe) {
        for (auto const& [id, buff] : *buffs)
            if (buff.get<"injuryId">() != 0) {
                add(150);
                break;
            }
    }
    // 13. Raid.
    HeroRaid const& raid = me.getRaid();
    if (isMe && !hidden) {
        if (raid.isEmpty()) {
            if (!me.isNoParty()) add(128);
        } else if (me.isMeRaidLeader()) {
            add(129);
            if (raid.getMembers().size() >= 2) add(131);
        } else {
            add(131);
        }
    } else if (!isMe && !hidden && !raid.isEmpty() && me.isMeRaidLeader()) {
        if (me.isRaidMember(&user)) {
            add(132);
            add(133);
        } else if (user.get<"raidId">().empty()) {
            add(130);
        }
    }
    // 14. Party.
    int const partyMinLevel = world.getPartySettings().get<"minLevel">();
    if (isMe && !hidden) {
        if (!inParty) {
            if (myLevel >= partyMinLevel) add(134);
        } else if (manual) {
            if (me.isMePartyLeader()) {
                add(135);
                if (party.getMembers().size() >= 2) add(137);
            } else {
                add(137);
            }
        }
    } else if (!isMe && !hidden && inParty && me.isMePartyLeader() && manual) {
        if (partyMember) {
            add(138);
            add(139);
        } else {
            int const level = user.get<"level">();
            bool const levelFits = !partyTpl->get<"useLevelDiff">() ||
                                   std::abs(myLevel - level) <= partyTpl->get<"maxLevelDiff">();
            if (level >= partyMinLevel &&
                int(party.getMembers().size()) < partyTpl->get<"maxUserCnt">() && levelFits)
                add(136);
        }
    }
    // 15. Clan invitation.
    if (!isMe && (me.isMeClanLeader() || me.getClanAccess("accept")) && me.getClan().getId() != 0 &&
        !hidden && !clanMember && user.get<"kind">() == myKind && clanId == 0 &&
        user.get<"level">() >= world.getClanSettings().get<"minLevel">())
        add(146);
    return out;
}

} // namespace ChatUserActions

namespace Modules::Chat::Detail {

std::shared_ptr<GUILabel> createLabel(TextDecoration const& decoration, std::string const& text) {
    auto label = GUILabel::labelWithString(text, decoration.fontFace, 0, 0, false);
    label->setColor(decoration.color);
    return label;
}

} // namespace Modules::Chat::Detail
