// GUIClanGenericListWindow. GL thread only.
#include "gui/windows/clan/GUIClanGenericListWindow.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/clan/ClanKit.h"
#include "network/commands/GameCommands.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Request = Morvik::Network::Default::Request;

namespace {

// Rank mode picks its lines from the clan's roles plus two fixed entries, member mode from the
// clan's members. Both clear the list, add checkbox lines whose actions hold copies of what they
// need, size the list and open the window. A chosen rank line goes through chatUserFunction, which
// turns it into a request or a confirmation; a chosen member goes to the stored callback. The
// lines refer to the window weakly, so an action that runs after the window is gone closes
// nothing.
constexpr std::size_t kMostRanks = 14;
constexpr std::size_t kTitleChars = 24;

using Line = Gui::Default::Button::Detail::CheckboxFrame;

} // namespace

GUIClanGenericListWindow::GUIClanGenericListWindow() : GUIWindow2("clanListWindow", WithTitle, 0) {}

GUIClanGenericListWindow::~GUIClanGenericListWindow() = default;

// The window's width and height follow its content, so sizeList_ sets the window's size by setting
// the list's.
void GUIClanGenericListWindow::init_construct() {
    GUIWindow2::init_construct();
    setLayout(LayoutColumn, Gui::Clan::units(20));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    list_ = GUIListPanel::listPanel(false, false);
    int const side = Gui::Clan::units(40);
    int const edge = Gui::Clan::units(20);
    list_->setListMargin(side, edge, side, edge);
    addWidget(list_);
}

std::string GUIClanGenericListWindow::lineTitle(std::string const& title) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the limit
        // is in characters and the cut falls between two of them. A title of 24 Cyrillic letters,
        // 48 bytes, comes back whole; with a 25th letter the loop stops at byte 48 and returns the
        // first 48 bytes and "...".
        if ((static_cast<unsigned char>(title[i]) & 0xC0) == 0x80) continue;
        if (chars == kTitleChars) return title.substr(0, i) + "...";
        ++chars;
    }
    return title;
}

// Needs the lines to be in the list already, since it asks the list for their number. The height
// is capped at three quarters of the GUI height, for example 600 of 800, and the sum is made in
// long long so that a large product cannot overflow before the cap applies.
void GUIClanGenericListWindow::sizeList_(int width, int lineHeight) {
    int const lines = list_->getListSize();
    int const most = WindowsScreenPort::currentOrNone()->getGuiHeight() * 3 / 4;
    long long const wanted =
        Gui::Clan::units(40) + (long long)lineHeight * std::min(lines, Gui::Clan::units(40));
    list_->setWidthAndHeight(width, int(std::min<long long>(most, wanted)));
}

void GUIClanGenericListWindow::openWithRole(std::shared_ptr<GUIChatUser> const& userLine,
                                            std::string const& rankTitle,
                                            std::string const& rankId) {
    if (!userLine) return;
    if (isOpen()) close();
    BaseUser const& member = userLine->getData();
    bool const leader = member.getLeader();
    // Nick, rank id and leader flag are copied here because the line actions run later, when the
    // user line may have changed or gone.
    std::string const nick = member.getNick();
    std::string const current = member.getClanRoleId();

    setTitle(Morvik::translate("Звания"), 1);
    list_->clearList();
    int width = Gui::Clan::units(400);
    int lineHeight = 0;
    std::vector<std::shared_ptr<Line>> lines;
    auto const add = [&](std::string const& shown, bool checked, std::string const& title,
                         std::string const& id) {
        // The caption is mark-up; a rank title is a player's text.
        auto line = Gui::Default::Button::createThinCheckboxFrame(Utils::escapeMarkup(shown));
        line->setIsChecked(checked);
        std::weak_ptr<GUIWidget> self = this_widget();
        line->setAction([self, nick, current, leader, title, id] {
            // The choice is handled before the window closes. The full title is passed on, not the
            // shortened one on the line, since chatUserFunction compares titles.
            chatUserFunction(nick, current, leader, title, id);
            if (auto window = self.lock()) window->close();
        });
        list_->addListItem(line);
        lineHeight = line->getClientHeight();
        width = std::max(width, line->getWidth());
        lines.push_back(line);
    };

    UserVO const& user = World::sharedInstance().user();
    ClanVO const& clan = user.getClan();
    std::string const head = Morvik::translate("Глава клана");
    std::string const novice = Morvik::translate("Новичок");
    // Handing over the leadership is offered to the clan leader alone, and not while a leader vote
    // is running. The two fixed entries have no rank id, so they are ticked by comparing the
    // translated title and pass an empty id.
    if (user.isMeClanLeader() && !clan.getLeaderVoteStarted())
        add(head, rankTitle == head, head, "");
    if (!leader) add(novice, rankTitle == novice, novice, "");
    std::size_t listed = 0;
    for (auto const& [key, role] : clan.getRoles()) {
        // The counter is compared before it grows, so exactly 14 roles are listed and the loop
        // leaves at the 15th.
        if (listed++ == kMostRanks) break;
        std::string const& id = role.get<0>();
        std::string const& title = role.get<1>();
        add(lineTitle(title), id == rankId, title, id);
    }
    // The widest line is known only after the last one is added, so the common width, at least 400
    // units, is given to the lines in a second pass.
    for (auto const& line : lines) {
        line->setIsAutoWidth(false);
        line->setWidth(width);
    }
    sizeList_(width, lineHeight);
    open();
}

void GUIClanGenericListWindow::openWithNick(std::string const& nick,
                                            MemberCallback const& callback) {
    setTitle(Morvik::translate("Лидер"), 1);
    // Stored in the window, not in the lines, so each opening replaces the callback of the one
    // before.
    memberCallback_ = callback;
    list_->clearList();
    int lineHeight = 0;
    std::weak_ptr<GUIWidget> self = this_widget();
    for (BaseUser const& member : World::sharedInstance().user().getClan().getClanMembers()) {
        std::string const chosen = member.getNick();
        auto line =
            Gui::Default::Button::createThinCheckboxFrame(Utils::escapeMarkup(chosen), XY(480));
        line->setIsChecked(chosen == nick);
        line->setAction([self, chosen] {
            // The locked pointer keeps the window alive while the callback runs, as the callback
            // itself is a member of the window.
            auto window = std::static_pointer_cast<GUIClanGenericListWindow>(self.lock());
            if (!window) return;
            // An opening without a callback chooses nothing.
            if (window->memberCallback_) window->memberCallback_(chosen);
            window->close();
        });
        list_->addListItem(line);
        lineHeight = line->getClientHeight();
    }
    sizeList_(Gui::Clan::units(480), lineHeight);
    open();
}

// The rank id decides first: with current "3" and chosen "5" the request carries "5". An empty id,
// or the current one, falls through to the titles, where an ordinary rank matches neither text and
// nothing is sent. The titles are compared in translation, so the caller must pass the same
// translated texts that openWithRole uses.
void GUIClanGenericListWindow::chatUserFunction(std::string const& nick,
                                                std::string const& currentRankId, bool leader,
                                                std::string const& chosenTitle,
                                                std::string const& chosenRankId) {
    if (!chosenRankId.empty() && chosenRankId != currentRankId) {
        Request::changeUserClanRole(nick, chosenRankId);
        return;
    }
    if (chosenTitle == Morvik::translate("Глава клана")) {
        // For a member who is already the leader this entry sends an empty rank id and skips the
        // handover question.
        if (leader) {
            Request::changeUserClanRole(nick, "");
            return;
        }
        // The nick is escaped for the alert, whose text is mark-up, while the request sends it
        // unchanged.
        std::string const text = Morvik::format(
            Morvik::translate("Вы действительно хотите передать лидерство игроку \"%s\"?"),
            Utils::escapeMarkup(nick));
        Gui::Clan::showAlert(text,
                             {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green", 0, true,
                                                    [nick] { Request::clanAssignNewLeader(nick); }),
                              GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red", 0, true)});
        return;
    }
    if (chosenTitle == Morvik::translate("Новичок")) Request::changeUserClanRole(nick, "");
}
