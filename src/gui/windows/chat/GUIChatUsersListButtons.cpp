// GUIChatUsersList's group lists (friends, raid, party) and the action
// buttons under them: the row is rebuilt whole from the player's state after
// every change of membership or leader. The actions ask through the message
// and text-input windows; their callbacks hold nothing of the window, so a
// rebuild or the window's end leaves an open dialog working. The leader and
// own-nick tests only shape the buttons: the server decides.
#include "gui/windows/chat/GUIChatUsersList.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/MessageWindows.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/ChatUserActions.h"
#include "gui/windows/chat/ChatUsersProvider.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/PartyRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ClanTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/SeaportSettings.h"
#include "user/ClanVO.h"
#include "user/DockVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

namespace Request = Morvik::Network::Default::Request;

// Looked up afresh on each call, so button and dialog callbacks see the player's state at the
// moment they run, not as it was when the row was built.
UserVO& listPlayer() {
    return World::sharedInstance().user();
}

// Asks for a nick; the player's own (byte for byte) sends nothing, any other
// text, the empty one included, goes as typed.
void askNick(std::string const& title, std::function<void(std::string const&)> send) {
    // Callers hand in the title untranslated; it is translated here with the fixed prompt and
    // button texts.
    Gui::Message::GUIEditTextWndDef def;
    def.prompt = Morvik::translate(std::string("Имя игрока"));
    def.title = Morvik::translate(title);
    def.acceptText = Morvik::translate(std::string("Пригласить"));
    def.cancelText = Morvik::translate(std::string("Закрыть"));
    // The own-nick test runs when the text is accepted, not when the window opens. The sender is
    // moved into the callback because the dialog outlives this call.
    def.onAccept = [send = std::move(send)](std::string const& text) {
        if (text == listPlayer().getNick()) return;
        send(text);
    };
    WindowsScreenPort::currentOrNone()->showGUIEditTextWnd(def);
}

// Only the question is translated here; the title goes on to confirm() as it was given.
void askToConfirm(char const* title, char const* question, std::function<void()> onYes) {
    Modules::Chat::Detail::confirm(title, Morvik::translate(std::string(question)), std::move(onYes));
}

// Leaving clears the group at once, but only when the command went out: a
// refused send leaves the player in it, as the server still has him.
void leaveRaid() {
    // A result of zero or more counts as sent; a negative one leaves the raid untouched.
    if (Request::removeRaidMember(listPlayer().getNick()) >= 0) listPlayer().dissolveRaid();
}

void leaveParty() {
    if (Request::removePartyMember(listPlayer().getNick()) >= 0) listPlayer().dissolveParty();
}

} // namespace

// ---- Friends, raid and party lists ------------------------------------------

void GUIChatUsersList::onPartyInfo() {
    UserVO const& user = listPlayer();
    // The party counts as present by its id, not by its member count, the same test
    // fillPartyButtons_ makes. A party with an id but no members still reports true.
    Model::sharedInstance()->scheduleEvent(Evt(382), {{"party", !user.getParty().getId().empty()}});
    // A full rebuild: the old lines go, the role order is set, then the members are fed in from
    // the player's state. The buttons come last, once the list is complete.
    clear();
    provider_->sortByPartyRole();
    for (BaseUser const& member : user.getParty().getMembers()) provider_->updateUser(member);
    reportChatUserListUpdated_();
    updateButtonsFrame();
}

void GUIChatUsersList::onRaidInfo() {
    UserVO const& user = listPlayer();
    // Presence is judged by isEmpty(), as in fillRaidButtons_, so the event and the button row
    // agree.
    Model::sharedInstance()->scheduleEvent(Evt(382), {{"raid", !user.getRaid().isEmpty()}});
    clear();
    provider_->sortByRaidRole();
    for (BaseUser const& member : user.getRaid().getMembers()) provider_->updateUser(member);
    reportChatUserListUpdated_();
    updateButtonsFrame();
}

// The event carries a fixed false, but updateButtonsFrame reads the player's own party. That party
// must already be gone there, or the row is built as if it still existed.
void GUIChatUsersList::onPartyDissolved() {
    Model::sharedInstance()->scheduleEvent(Evt(382), {{"party", false}});
    clear();
    updateButtonsFrame();
}

void GUIChatUsersList::onRaidDissolved() {
    Model::sharedInstance()->scheduleEvent(Evt(382), {{"raid", false}});
    clear();
    updateButtonsFrame();
}

// The buttons must follow the fill: fillFriendsButtons_ asks the provider for its count, and with
// no friends loaded it disables the clear button.
void GUIChatUsersList::onFriendsList() {
    clear();
    for (BaseUser const& friendUser : listPlayer().getFriends()) provider_->updateUser(friendUser);
    reportChatUserListUpdated_();
    updateButtonsFrame();
}

// The friends path is shared because nothing in it is specific to friends: it updates one line,
// reports the list and rebuilds the row.
void GUIChatUsersList::onPartyMemberInfo(BaseUser const& user) {
    onFriendAdded(user);
}
void GUIChatUsersList::onRaidMemberInfo(BaseUser const& user) {
    onFriendAdded(user);
}
// The row is rebuilt since one more line can change it: a first friend enables the clear button,
// and a second group member changes the leader's exit dialog. The raid and party rows count
// members in the player's state, not in the provider, so that state has to be updated before this
// call.
void GUIChatUsersList::onFriendAdded(BaseUser const& user) {
    provider_->updateUser(user);
    reportChatUserListUpdated_();
    updateButtonsFrame();
}

void GUIChatUsersList::onPartyMemberRemoved(std::string const& nick) {
    onFriendRemoved(nick);
}
void GUIChatUsersList::onRaidMemberRemoved(std::string const& nick) {
    onFriendRemoved(nick);
}
// Also serves party and raid removals. Removing the last friend brings the provider's count to 0,
// and the rebuilt row then shows the clear button disabled.
void GUIChatUsersList::onFriendRemoved(std::string const& nick) {
    provider_->removeUser(nick);
    updateButtonsFrame();
}

// No button depends on a member being online, so only the line changes and the row stays as it is.
void GUIChatUsersList::onPartyMemberOnOff(std::string const& nick, bool online) {
    provider_->setUserOnline(nick, online);
}
void GUIChatUsersList::onRaidMemberOnOff(std::string const& nick, bool online) {
    provider_->setUserOnline(nick, online);
}
void GUIChatUsersList::onFriendOnOff(std::string const& nick, bool online) {
    provider_->setUserOnline(nick, online);
}

// The nick only goes to the provider; the row asks the player's state whether he leads. The new
// leader must therefore be recorded there first for the right buttons to appear.
void GUIChatUsersList::onPartyLeaderChanged(std::string const& nick) {
    provider_->setLeader(nick);
    updateButtonsFrame();
}
void GUIChatUsersList::onRaidLeaderChanged(std::string const& nick) {
    provider_->setLeader(nick);
    updateButtonsFrame();
}

// ---- The button row ---------------------------------------------------------

void GUIChatUsersList::addButton_(std::string const& title, std::function<void()> action) {
    // Titles arrive untranslated. The button is appended at the end of the row, which
    // fillFriendsButtons_ relies on to find the one it has just added.
    auto button = Gui::Default::Button::createActiveThinButtonFrame(Morvik::translate(title));
    button->setAction(std::move(action));
    buttonsFrame_->addWidget(button);
}

void GUIChatUsersList::updateButtonsFrame() {
    // The two popup types leave here before anything is removed or resized, as does a window
    // without a button frame.
    if (!buttonsFrame_ || type_ == MapClan || type_ == CaptureTheFlag) return;
    buttonsFrame_->removeAllWidgets(false);
    // Hidden before every fill; the raid and party fills show it again only when they offer to
    // create a group.
    if (hintLabel_) hintLabel_->setIsVisible(false);
    switch (type_) {
    case Friends: fillFriendsButtons_(); break;
    case Raid: fillRaidButtons_(); break;
    case Party: fillPartyButtons_(); break;
    case Clan:
        // Clan id 0 means no clan, and the row then stays empty.
        if (listPlayer().getClan().getId() != 0) fillClanTax_();
        break;
    default: break;
    }
    // Runs for the types without buttons too, so the layout is redone after the row has been
    // emptied or refilled.
    onSizeChanged();
}

void GUIChatUsersList::fillFriendsButtons_() {
    addButton_("Пригласить", [] {
        askNick("Добавление в друзья", [](std::string const& nick) {
            Request::sendFriendRequest(nick);
        });
    });
    addButton_("Очистить", [] {
        askToConfirm("Очистка списка друзей", "Вы действительно хотите очистить список друзей?",
            [] { Request::removeAllFriends(); });
    });
    if (provider_->getCount() == 0) {
        // The clear button is the last widget, having just been added. A button added between the
        // two steps would be disabled in its place.
        auto const clear = buttonsFrame_->getWidget(buttonsFrame_->getWidgetCount() - 1);
        if (auto skin = clear->getTileset(0)) skin->setOpacity(140, false);
        clear->setIsEnabled(false);
    }
}

void GUIChatUsersList::fillRaidButtons_() {
    UserVO const& user = listPlayer();
    HeroRaid const& raid = user.getRaid();
    if (raid.isEmpty()) {
        // With neither raid nor party the row stays empty and the hint stays hidden.
        if (user.isNoParty()) return;
        // A raid is created by a raid request to the player's own nick. askNick drops exactly that
        // nick, so this request is sent directly.
        addButton_("Создать рейд", [] { Request::sendRaidRequest(listPlayer().getNick()); });
        if (hintLabel_) hintLabel_->setIsVisible(true);
        return;
    }
    if (!user.isMeRaidLeader()) {
        addButton_("Выход", [] {
            askToConfirm("Выход из рейда", "Вы уверены, что хотите выйти из рейда?", &leaveRaid);
        });
        return;
    }
    addButton_("Пригласить", [] {
        askNick("Приглашение в рейд",
                [](std::string const& nick) { Request::sendRaidRequest(nick); });
    });
    // With 2 members or more the leader leaves through leaveRaid and the raid goes on; with fewer,
    // the exit asks to dissolve it. That branch only sends the command and does not clear the
    // player's raid here.
    if (raid.getMembers().size() >= 2)
        addButton_("Выход", [] {
            askToConfirm("Выход из рейда",
                "Вы уверены, что хотите выйти из рейда?\nЛидерство рейда будет передано "
                "случайному участнику.",
                &leaveRaid);
        });
    else
        addButton_("Выход", [] {
            askToConfirm("Расформирование рейда", "Вы уверены, что хотите расформировать рейд?",
                [] { Request::dissolveRaid(); });
        });
}

void GUIChatUsersList::fillPartyButtons_() {
    UserVO const& user = listPlayer();
    PartyVO const& party = user.getParty();
    if (party.getId().empty()) {
        if (hintLabel_) hintLabel_->setIsVisible(true);
        // As with a raid, the party is created by a request to the player's own nick.
        addButton_("Создать группу", [] { Request::sendPartyRequest(listPlayer().getNick()); });
        return;
    }
    World const& world = World::sharedInstance();
    // May be null for an unknown template; every flag built on tpl is then false, so there is
    // neither an invite nor an exit button.
    PartyTpl const* tpl = world.getPartyTplById(party.getTplId());
    bool const manualTpl = tpl && tpl->get<"manualMode">();
    // Template id 0 never counts as manual here, though its manualMode still allows invites. A
    // leader in such a party can invite but gets no exit button.
    bool const manual = manualTpl && party.getTplId() != 0;
    bool const onBoard = user.getDock().getId() != 0 && user.getDock().canInviteOnBoard();
    bool const mayInvite = tpl && (manualTpl || onBoard);
    // Splits mayInvite in two: a manual template invites to the party even when on board, any
    // other only to the ship. Manual off and onBoard true gives a ship invite; both false gives no
    // invite.
    bool const shipInvite = tpl && !manualTpl && onBoard;
    bool const shipParty = party.getTplId() == world.getSeaportSettings().get<"partyTplId">();

    if (!shipParty)
        addButton_("Рюкзак", [] {
            // The close is scheduled ahead of the open; keep that order.
            scheduleCloseModule("partyLootDialog");
            scheduleOpenModule("partyLootDialog", EventData{});
        });
    if (user.isMePartyLeader()) {
        if (mayInvite)
            addButton_("Пригласить", [shipInvite] {
                // shipInvite is captured by value, so the title and the command sent on accept
                // agree even if the row is rebuilt while the dialog is open.
                askNick(shipInvite ? "Приглашение на корабль" : "Приглашение в группу",
                        [shipInvite](std::string const& nick) {
                            if (shipInvite)
                                Request::sendShipInvite(nick);
                            else
                                Request::sendPartyRequest(nick);
                        });
            });
        // A leader of a party that is not manual may still have the invite button above, but gets
        // no exit.
        if (!manual) return;
        if (party.getMembers().size() >= 2)
            addButton_("Выход", [] {
                askToConfirm("Выход из группы",
                    "Вы уверены, что хотите выйти из группы?\nЛидерство группы будет передано "
                    "случайному участнику.",
                    &leaveParty);
            });
        else
            addButton_("Выход", [] {
                askToConfirm("Расформирование группы", "Вы уверены, что хотите расформировать группу?",
                    [] { Request::dissolveParty(); });
            });
    } else if (manual) {
        addButton_("Выход", [] {
            askToConfirm("Выход из группы", "Вы уверены, что хотите выйти из группы?", &leaveParty);
        });
    }
}

void GUIChatUsersList::fillClanTax_() {
    auto column = GUIFrame::frameAuto();
    column->setLayout(LayoutColumn, int(XY(10)));
    column->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    ClanVO const& clan = listPlayer().getClan();
    auto const& settings = World::sharedInstance().getClanSettings();
    double const now = Morvik::Network::Default::getTime();
    double const dissolve = clan.getDissolveTime();
    double const interval = settings.get<"taxInterval">();
    double const amount = double(settings.get<"taxAmount">());
    // Payment opens one interval before the dissolve time and stays open after it. With dissolve
    // at 1000000 and an interval of 259200, it opens at 740800.
    bool const payable = now >= dissolve - interval;
    // A clan at or above this level gets neither the days line nor the pay button; the empty
    // column is still added.
    if (clan.getLevel() < settings.get<"minUndissolveableLevel">()) {
        // Whole days, cut towards zero: 0 from a day before to a day after.
        double const days = (dissolve - now) / 86400;
        // The range test comes before the cast because converting an out-of-range double to int is
        // undefined. NaN fails both comparisons and also gives 0. 2.6 days shows 2, and 1.5 days
        // past the time shows -1.
        std::string const count =
            std::to_string(days > -2147483648.0 && days < 2147483648.0 ? int(days) : 0);
        std::string const text =
            Morvik::format(Morvik::translate(std::string("Оплачено на %s д.")), count);
        engine::Color3B const colour =
            payable ? engine::Color3B{255, 0, 0} : Gui::Default::Color("standart");
        column->addWidget(Modules::Chat::Detail::createLabel(
            TextDecoration(false, Gui::Default::Font::normalFont(), colour), text));
        // Same condition as the red colour, so the button appears exactly when the count turns
        // red.
        if (payable) {
            auto button = Gui::Default::Button::createActiveThinButtonFrame("");
            // Sends at once, with no confirm dialog.
            button->setAction([] { Request::payClanTax(); });
            // Starts at zero size and takes its width and height from the text through the two
            // auto flags below.
            auto price = GUICustomRichTextView::customRichText({0, 0});
            price->setLayoutAnchor(AnchorTop | AnchorLeft);
            price->setIsAutoWidth(true);
            price->setIsAutoHeight(true);
            price->pushDecoration(TextDecoration(true, Gui::Default::Font::normalFont(),
                                                 Gui::Default::Color("standart")));
            // The translated words are part of the format string, so the amount is filled in after
            // they are joined to the money tag.
            price->setText(Morvik::format("{MONEY %1%} " +
                                              Morvik::translate(std::string("Оплатить налог")),
                                          amount),
                           0, false);
            button->addWidget(price);
            column->addWidget(button);
        }
    }
    buttonsFrame_->addWidget(column);
}
