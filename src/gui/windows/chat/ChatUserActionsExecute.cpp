// What a tapped button of the user menu does: its checks and refusal, its
// confirmation, and the command it sends or the window it opens.
#include "gui/windows/chat/ChatUserActions.h"

#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/MessageWindows.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/PartyRecords.h"
#include "network/commands/GameCommands.h"
#include "network/core/CurlSession.h"
#include "templates/AreaTemplates.h"
#include "templates/Settings.h"
#include "templates/TemplateRecords.h"
#include "user/ActiveEvents.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <functional>

namespace {

namespace Request = Morvik::Network::Default::Request;

// Translates `text` itself, so callers pass the source string and not a translated one. Without a
// screen port the refusal is silent, but the command stays unsent either way, because the callers
// leave their action on a refusal.
void refuse(std::string const& text) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Внимание"), Morvik::translate(text),
                          {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)}, false,
                          true, {});
}

using Modules::Chat::Detail::confirm;

// The translated text with the nick, escaped, in place of its "%s".
std::string withNick(char const* text, std::string const& nick) {
    // The constant text is translated before the nick goes in, so the lookup key stays the same
    // for every player. The result is already mark-up and translated: pass it on to confirm as it
    // is.
    return Morvik::format(Morvik::translate(text), Utils::escapeMarkup(nick));
}

// The nick box of the user in the chat input, and every box switched to the
// kind (1 private, 0 the open channel); then the chat opens.
void writeTo(std::string const& nick, int visualState) {
    // The panel may be absent; the chat module is still scheduled to open then, only without the
    // nick box.
    if (auto panel = WindowsScreenPort::chatPanel())
        panel->addPrivateMessageNick(nick, visualState);
    scheduleOpenModule("chat", EventData{});
}

// Sends the attack at once or opens the attack dialog. Both refusal conditions are read first and
// the punishment is tested first, so a punished player in a peaceful area is told of the
// punishment.
void attack(BaseUser const& user) {
    UserVO& me = World::sharedInstance().user();
    bool const punished = me.isPunished();
    bool const allowed = ChatUserActions::canAttackOnArea();
    if (punished) return refuse("Нападение запрещено при наличии наказания");
    if (!allowed) return refuse("Невозможно атаковать в данной локации");
    Area const* area = me.getArea();
    // In a deathmatch area everyone is a target, unless "kindDeathmatch" is set, which leaves only
    // players of another kind. With both flags set and equal kinds this is false, and the level
    // check below decides.
    bool const duel = area != nullptr && area->get<"deathmatch">() &&
                      (!area->get<"kindDeathmatch">() || user.get<"kind">() != me.getKind());
    // The level check runs only when it is no duel. If that fails too, nothing is sent here: the
    // dialog takes over, and without a screen the tap has no effect.
    if (duel || me.getEvents().checkAssaultByUserLevel(user.get<"level">()))
        Request::attackUser(user.getNick());
    else if (auto screen = WindowsScreenPort::current())
        screen->openAttackUserDialog(user);
}

void deposeCaptain(BaseUser const& user) {
    World& world = World::sharedInstance();
    UserVO& me = world.user();
    PartyTpl const* tpl = world.getPartyTplById(me.getParty().getTplId());
    // An unknown party template gives a price of 0, which any balance of 0 or more covers in the
    // check below.
    int const price = tpl ? tpl->get<"leadershipPrice">() : 0;
    // The braces are mark-up that the message window renders. The price is plain digits, so unlike
    // a nick it needs no escaping.
    std::string const text = Morvik::format(
        Morvik::translate("Вы уверены, что хотите свергнуть капитана за\n{MONEY %s}?"),
        std::to_string(price));
    // Nicks and price are captured by value because "Да" is tapped after this call has returned,
    // when `user` may be gone. The captured price is also the one shown in the question, so the
    // check uses the sum the player agreed to.
    confirm("Бунт на корабле", text, [myNick = me.getNick(), captain = user.getNick(), price] {
        // The money is the player's at the moment of confirming.
        if (World::sharedInstance().user().getMoney() >= price) {
            Request::partyExchangeRoles(myNick, captain);
        } else if (auto screen = ScreenPort::current()) {
            screen->showAlert(Morvik::translate("Недостаточно денег"),
                              Morvik::translate("Недостаточно денег, чтобы свергнуть капитана"),
                              {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63),
                               GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red", 0)},
                              false, true, {});
        }
    });
}

// The clan's page: its title percent-encoded (a "/" too), so that it stays a
// value of the address; the web window keeps to https pages of a game host.
void openClanInfo(BaseUser const& user) {
    std::string const& title = user.get<"clan">().get<"title">();
    // An empty title means there is no clan page to show, so the tap ends here.
    if (title.empty()) return;
    auto const screen = WindowsScreenPort::current();
    if (!screen) return;
    std::string encoded;
    // Slashes are replaced after the encoding, one character at a time. Done before it, the "%" of
    // "%2F" would itself be encoded and "A/B" would end as "A%252FB" instead of "A%2FB".
    for (char c : Morvik::Network::Detail::encodeUriComponent(title))
        encoded += c == '/' ? std::string("%2F") : std::string(1, c);
    std::string const address =
        Morvik::format(World::sharedInstance().getSettings().get<"clanInfoURI">(), encoded);
    screen->showWebWindow(Morvik::translate("Клан"), address, true, true);
}

// Opens the healer dialog only if the player is out of battle and has a kit, and the target's
// fight id is empty.
void heal(BaseUser const& user) {
    bool const inFight = FightModel::shared()->inFight();
    bool const kit = ChatUserActions::hasMech();
    if (!inFight && kit && user.get<"fightId">().empty()) {
        if (auto screen = WindowsScreenPort::current()) screen->openHealerDialog(user);
        return;
    }
    // A missing kit is named first, even during a battle. With a kit in hand the battle text
    // serves both remaining cases: the player fights, or the target does.
    refuse(kit ? "Нельзя лечить находясь в бою" : "Вам необходим набор лекаря");
}

void openAdmin(char const* page, std::string const& nick) {
    scheduleOpenModule("admin", EventData{{"page", std::string(page)}, {"nick", nick}});
}

} // namespace

namespace ChatUserActions {

// Runs the action of one button; an id without a case does nothing. State may have changed since
// the menu was built, so punishment, kit and battle are tested here at the tap and not taken from
// the button's presence.
void onExecuteAction(int id, BaseUser const& user) {
    UserVO& me = World::sharedInstance().user();
    // A copy, because the confirmation lambdas below capture it and run after `user` may have
    // gone.
    std::string const nick = user.getNick();
    // May be null, so each case that opens a window through it tests it first; the plain commands
    // do not depend on it.
    auto const screen = WindowsScreenPort::current();
    switch (id) {
    case 118:
        return openAdmin("prison", nick);
    case 119:
        return openAdmin("gag", nick);
    case 120:
        return openAdmin("ungag", nick);
    case 121:
        return writeTo(nick, 1);
    case 122:
        return writeTo(nick, 0);
    case 123:
        return attack(user);
    case 124:
        return me.getUserFullPubData(nick, false);
    case 125:
        // The same request as 124 with the flag set, and skipped for the player's own line.
        if (!me.isMe(&user)) me.getUserFullPubData(nick, true);
        return;
    case 126:
        Request::sendFriendRequest(nick);
        return;
    case 127:
        return confirm(
            "Удаление из списка друзей",
            withNick("Вы уверены, что хотите удалить\nиз списка друзей игрока \"%s\"?", nick),
            [nick] { Request::removeFriend(nick); });
    // Both ids send the same request; they differ only as buttons. The same holds for 134 and 136
    // below.
    case 128:
    case 130:
        Request::sendRaidRequest(nick);
        return;
    case 129:
        return confirm("Расформирование рейда",
                       Morvik::translate("Вы уверены, что хотите расформировать рейд?"),
                       [] { Request::dissolveRaid(); });
    case 131: {
        // A leader is warned that leadership passes to a random member; the command sent is the
        // same for both texts.
        char const* text = me.isMeRaidLeader()
                               ? "Вы уверены, что хотите выйти из рейда?\nЛидерство рейда будет "
                                 "передано случайному участнику."
                               : "Вы уверены, что хотите выйти из рейда?";
        // The raid is left locally only once the command went out.
        return confirm("Выход из рейда", Morvik::translate(text), [] {
            // The player is looked up again when "Да" is tapped, so the lambda holds no reference
            // from the time of the question.
            UserVO& player = World::sharedInstance().user();
            if (Request::removeRaidMember(player.getNick()) > 0) player.dissolveRaid();
        });
    }
    case 132:
        return confirm(
            "Исключение из рейда",
            withNick("Вы уверены, что хотите исключить\n из рейда участника \"%s\"?", nick),
            [nick] { Request::removeRaidMember(nick); });
    case 133:
        return confirm(
            "Передача лидерства",
            withNick("Вы уверены, что хотите передать лидерство\nучастнику \"%s\"?", nick),
            [nick] { Request::changeRaidLeader(nick); });
    case 134:
    case 136:
        // The punishment is tested before the request, so a punished player sends nothing.
        if (me.isPunished()) return refuse("В данный момент Вы не можете создать группу");
        Request::sendPartyRequest(nick);
        return;
    case 135:
        return confirm("Расформирование группы",
                       Morvik::translate("Вы уверены, что хотите расформировать группу?"),
                       [] { Request::dissolveParty(); });
    case 137: {
        char const* text = me.isMePartyLeader()
                               ? "Вы уверены, что хотите выйти из группы?\nЛидерство группы будет "
                                 "передано случайному участнику."
                               : "Вы уверены, что хотите выйти из группы?";
        return confirm("Выход из группы", Morvik::translate(text), [] {
            UserVO& player = World::sharedInstance().user();
            // As with the raid, a result of 0 or less keeps the local party, so the client does
            // not show the player as free after a command that failed to go out.
            if (Request::removePartyMember(player.getNick()) > 0) player.dissolveParty();
        });
    }
    case 138:
        return confirm(
            "Исключение из группы",
            withNick("Вы уверены, что хотите исключить\n из группы участника \"%s\"?", nick),
            [nick] { Request::removePartyMember(nick); });
    case 139:
        return confirm(
            "Передача лидерства",
            withNick("Вы уверены, что хотите передать лидерство\nучастнику \"%s\"?", nick),
            [nick] { Request::changePartyLeader(nick); });
    case 140:
        Request::sendShipInvite(nick);
        return;
    case 141:
    case 143:
        // One dialog for two buttons: 141 passes true and 143 passes false.
        if (screen) screen->showChangeRoleDialog(user, id == 141);
        return;
    case 142:
        // Putting a player ashore is a removal from the party: the command is that of 138, only
        // the wording differs.
        return confirm("Высадка на берег",
                       withNick("Вы уверены, что хотите высадить на берег игрока \"%s\"?", nick),
                       [nick] { Request::removePartyMember(nick); });
    case 144:
        return deposeCaptain(user);
    case 145:
        return openClanInfo(user);
    case 146:
        Request::sendClanRequest(nick);
        return;
    case 147:
        if (me.isPunished()) return refuse("На Вас наложен запрет торговли");
        Request::tradeStart(nick);
        return;
    case 148:
    case 149:
        // Tested before the dialog opens, so the player does not fill it in for nothing. The id
        // picks the refusal text here and the dialog's mode below: 148 passes false, 149 true.
        if (me.isPunished())
            return refuse(id == 148 ? "Вы не можете накладывать порчу при наличии наказания"
                                    : "Вы не можете натравить машинойда при наличии наказания");
        if (screen) screen->openCurseUserDialog(user, id == 149);
        return;
    case 150:
        return heal(user);
    case 151:
    case 152:
        if (me.isPunished()) return refuse("Подарки дарить нельзя при наличии наказания");
        // The recipient and its type must agree: 151 sends the clan's title with 1, 152 the nick
        // with 0.
        if (screen)
            screen->showSendGiftWindow(id == 151 ? user.get<"clan">().get<"title">() : nick,
                                       id == 151 ? 1 : 0);
        return;
    case 153:
        // Ignoring and its undoing run without a question, as each reverses the other.
        me.addIgnore(nick);
        return;
    case 154:
        me.removeIgnore(nick);
        return;
    default:
        return;
    }
}

} // namespace ChatUserActions

namespace Modules::Chat::Detail {

// Asks with "Да" and "Нет"; `text` is mark-up, whatever came from a player
// already escaped. "Да" runs onYes.
void confirm(std::string const& title, std::string const& text, std::function<void()> onYes) {
    // Without a screen no question appears and onYes does not run, so a command behind a
    // confirmation is never sent unconfirmed.
    auto const screen = WindowsScreenPort::current();
    if (!screen) return;
    auto view = GUICustomRichTextView::customRichText({0, 0});
    view->setLayoutAnchor(AnchorTop | AnchorLeft);
    view->setIsAutoWidth(true);
    view->setIsAutoHeight(true);
    view->pushDecoration(
        TextDecoration(true, "static/data/font/normal.fnt", Gui::Default::Color("standart")));
    view->setText(text, 0, false);
    Gui::Message::MessageDef def;
    def.content = view;
    // Title and buttons are translated here but `text` is not: it may already contain a nick or a
    // price and would no longer match a translation key.
    def.title = Morvik::translate(title);
    def.yesText = Morvik::translate("Да");
    def.noText = Morvik::translate("Нет");
    // Only "Да" gets a handler; "Нет" runs nothing of the caller's.
    def.onYes = std::move(onYes);
    screen->showMsgWindow(def);
}

} // namespace Modules::Chat::Detail
