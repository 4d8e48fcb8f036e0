// GUIMembersPage (but for its vote frame), ClanMembersProvider and
// MemberInfoFrame. GL thread only.
#include "gui/windows/clan/GUIMembersPage.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/clan/GUIClanInfoWindow.h"
#include "gui/windows/clan/TableRow.h"
#include "messages/records/ClanRecords.h"
#include "network/commands/GameCommands.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <boost/algorithm/string/case_conv.hpp>

#include <algorithm>
#include <locale>
#include <numeric>

namespace Request = Morvik::Network::Default::Request;

namespace {

// Builds the clan roster and keeps it in step with the clan model. The page copies the model's
// members into a provider, which sorts them and gives the list a header at index 0 and a row
// widget for each member after it. Clan events reach onEvent, which refills the provider or
// patches one member in it by nick; the provider then reports a reset to the list. A row holds its
// own copy of its member, so changes made in the provider reach it through showAgain(). Pushes on
// a row open windows or send requests and leave the roster itself alone.
constexpr char const* kOnline = "static/data/gui/clans/statusOnline.png";
constexpr char const* kOffline = "static/data/gui/clans/statusOffline.png";
constexpr char const* kYellowButton =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_";

int rowHeight() {
    return Gui::Clan::units(120);
}

std::shared_ptr<GUILabel> boldLabel(std::string const& text) {
    auto label = GUILabel::labelWithString(text, Gui::Clan::kBoldFont, 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    return label;
}

// Tries the map key first, but accepts the entry only when the role's own id agrees with it;
// otherwise it scans by the roles' own ids. The result points into `roles` and must not outlive a
// change to that map.
ClanRole const* findRole(AmfMap<ClanRole> const& roles, std::string const& id) {
    if (id.empty()) return nullptr;
    auto it = roles.find(id);
    if (it != roles.end() && it->second.get<0>() == id) return &it->second;
    for (auto const& [key, role] : roles)
        if (role.get<0>() == id) return &role;
    return nullptr;
}

// Entries may be present but switched off, so the size of the map would be too high: three entries
// with one false give 2.
int grantedCount(ClanRole const& role) {
    int count = 0;
    for (auto const& [name, granted] : role.get<2>())
        if (granted) ++count;
    return count;
}

} // namespace

namespace Gui::Clan {

std::vector<int> memberWidths(int width) {
    // The name column takes 40% of the width, but no less than the nick, the rest of the user line
    // and the info icon need. On a narrow row it can exceed `width`; the others then get 0.
    int const name = int(std::max(0.4f * float(width), XY(440) + XY(220) + float(infoIconWidth())));
    int const rest = std::max(0, width - name);
    // The four shares add up to 1, but each is cut to an int. With 1010 left over they come to
    // 181, 181, 252 and 393, leaving 3 unused.
    return {int(0.18f * float(rest)), name, int(0.18f * float(rest)), int(0.25f * float(rest)),
            int(0.39f * float(rest))};
}

std::string localeUpper(std::string const& text) {
    return boost::algorithm::to_upper_copy(text, std::locale());
}

void sortRoster(std::vector<BaseUser>& members, AmfMap<ClanRole> const& roles) {
    // One member's sort values, worked out once so that the comparisons do no role lookup,
    // translation or case conversion.
    struct Key {
        bool leader;
        int granted;
        std::string title;
        int level;
        std::string nick;
    };
    std::string const novice = localeUpper(Morvik::translate("Новичок"));
    std::vector<Key> keys;
    keys.reserve(members.size());
    for (BaseUser const& member : members) {
        ClanRole const* role = findRole(roles, member.getClanRoleId());
        keys.push_back({member.getLeader(), role ? grantedCount(*role) : 0,
                        role ? localeUpper(role->get<1>()) : novice, member.get<4>(),
                        localeUpper(member.getNick())});
    }
    // Sorts indices instead of members: keys[i] has to go on describing members[i] until the order
    // is settled.
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        Key const& x = keys[a];
        Key const& y = keys[b];
        // The first difference decides: the leader precedes a member with more permissions, and 5
        // granted permissions precede 3 whatever the levels. Members equal in every key may end up
        // either way round, as std::sort is not stable.
        if (x.leader != y.leader) return x.leader;
        if (x.granted != y.granted) return x.granted > y.granted;
        if (int c = x.title.compare(y.title)) return c < 0;
        if (x.level != y.level) return x.level > y.level;
        return x.nick < y.nick;
    });
    std::vector<BaseUser> sorted;
    sorted.reserve(members.size());
    // `order` holds each index once, so no member is moved from twice; the emptied vector is
    // replaced right after.
    for (std::size_t i : order) sorted.push_back(std::move(members[i]));
    members = std::move(sorted);
}

std::string rankText(BaseUser const& member, AmfMap<ClanRole> const& roles) {
    std::string const& id = member.getClanRoleId();
    // The leader flag counts only without a rank id; a leader who has a rank shows that rank's
    // title.
    if (id.empty()) return Morvik::translate(member.getLeader() ? "Глава клана" : "Новичок");
    ClanRole const* role = findRole(roles, id);
    return role ? role->get<1>() : std::string();
}

} // namespace Gui::Clan

// ---- MemberInfoFrame ----

MemberInfoFrame::MemberInfoFrame(BaseUser member, int width)
    : GUIFrame(width, rowHeight()), member_(std::move(member)) {}

MemberInfoFrame::~MemberInfoFrame() = default;

// Builds the five cells. Which buttons exist depends on the member's leader flag, on whether he is
// the player and on the player's rights, so showAgain() refuses a row when one of these has
// changed.
void MemberInfoFrame::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    UserVO const& user = World::sharedInstance().user();
    bool const mayRemove = mayRemove_ = user.getClanAccess("except");
    bool const mayRank = mayRank_ = user.getClanAccess("rights");
    // Made ahead of the cells because the name cell subtracts its width from the user line's room.
    infoIcon_ = GUISpriteButton::buttonWithName("static/data/gui/location/monster_info.png");
    infoIcon_->setDelegate(this, 0);
    std::vector<int> const widths = Gui::Clan::memberWidths(getWidth());
    auto row = TableRow::createTableRow(widths, rowHeight(), false);
    addWidget(row);
    auto const& cells = row->getCells();

    statusCell_ = cells[0];
    statusImage_ = member_.get<16>() ? kOnline : kOffline;
    statusPicture_ = GUISprite::spriteWithName(statusImage_);
    statusCell_->addWidget(statusPicture_);

    GUIFrame& nameCell = *cells[1];
    nameCell.setLayoutAnchor(AnchorLeft | AnchorCenterY);
    nameCell.setClientMargin(Gui::Clan::units(10), 0, 0, 0);
    // Leaves space beside the user line for the info icon and a small gap; the clamp keeps a
    // narrow column from giving a negative width.
    auto holder =
        GUIFrame::frame(std::max(0, int(float(widths[1] - infoIcon_->getWidth()) - XY(16))), 0);
    holder->setIsAutoHeight(true);
    holder->setLayout(LayoutRow, 0);
    holder->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    userLine_ = GUIChatUser::chatUser(member_, GUIChatUser::Simple, Gui::Clan::kNormalFont,
                                      Gui::Clan::units(820), false);
    userLine_->setNickWidth(Gui::Clan::units(440));
    userLine_->setDelegate(this, 0);
    holder->addWidget(userLine_);
    nameCell.addWidget(holder);
    nameCell.addWidget(infoIcon_);

    // Starts empty; refreshVoteAuthority() writes the text, so the percent format stays in one
    // place.
    voteLabel_ = boldLabel("");
    refreshVoteAuthority(member_.get<36>());
    cells[2]->addWidget(voteLabel_);

    GUIFrame& rankCell = *cells[3];
    rankCell.setLayoutAnchor(AnchorLeft | AnchorCenterY);
    rankCell.setClientMargin(Gui::Clan::units(10), 0, 0, 0);
    auto rankFrame = GUIFrame::frame(std::max(0, int(float(rankCell.getClientWidth()) - XY(40))),
                                     Gui::Clan::units(60));
    rankFrame->setLayout(LayoutRow, 0);
    rankFrame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    rankLabel_ =
        GUILabel::labelWithString(Gui::Clan::rankText(member_, user.getClan().getRoles()),
                                  Gui::Clan::kBoldFont, rankFrame->getClientWidth(), 1, true);
    rankLabel_->setColor(Gui::Default::Color("standart"));
    rankFrame->addWidget(rankLabel_);
    // The right to rank is needed in either case, and a leader's rank can be changed only from his
    // own row. Otherwise the same frame goes in without a button and rankButton_ stays null.
    if (mayRank && (!member_.getLeader() || isMe())) {
        rankButton_ = GUIFrameButton::buttonWithWidget(kYellowButton, rankFrame);
        rankButton_->setDelegate(this, 0);
        rankCell.addWidget(rankButton_);
    } else {
        rankCell.addWidget(rankFrame);
    }

    // A leader's row has no remove button at all. On the player's own row the button works without
    // the right, since there it means leaving the clan; for others without the right it is dimmed
    // and gets no delegate.
    if (!member_.getLeader()) {
        removeButton_ = GUISpriteButton::buttonWithName("static/data/gui/icons/preset_remove.png");
        if (isMe() || mayRemove) {
            removeButton_->setOpacity(255);
            removeButton_->setDelegate(this, 0);
        } else {
            removeButton_->setOpacity(128);
        }
        cells[4]->addWidget(removeButton_);
    }
}

bool MemberInfoFrame::isMe() const {
    return World::sharedInstance().user().isMe(getNick());
}

std::string MemberInfoFrame::getNick() const {
    return member_.getNick();
}

// Changes only this row's copy of the member. The null test allows a call before init_construct()
// has made the picture.
void MemberInfoFrame::refreshStatus(bool online) {
    member_.set<16>(online);
    statusImage_ = online ? kOnline : kOffline;
    if (statusPicture_) statusPicture_->setSprite(statusImage_, false);
}

void MemberInfoFrame::refreshRole(std::string const& roleId) {
    member_.set<34>(roleId);
    AmfMap<ClanRole> const& roles = World::sharedInstance().user().getClan().getRoles();
    // An id that is not among the roles leaves the old label standing, where rankText() would
    // blank it. An empty id goes on and gives the text for a member without a rank.
    if (!roleId.empty() && !findRole(roles, roleId)) return;
    if (rankLabel_) rankLabel_->setString(Gui::Clan::rankText(member_, roles));
}

void MemberInfoFrame::refreshVoteAuthority(int value) {
    // The copy is updated along with the label; a value of 25 reads "25%".
    member_.set<36>(value);
    if (voteLabel_) voteLabel_->setString(Morvik::format("%d%%", value));
}

bool MemberInfoFrame::showAgain(BaseUser const& member) {
    UserVO const& user = World::sharedInstance().user();
    // Tested before anything is written, so a refused row stays as it was. The nick also settles
    // whether the row is the player's own.
    if (member.getNick() != member_.getNick() || member.getLeader() != member_.getLeader() ||
        user.getClanAccess("except") != mayRemove_ || user.getClanAccess("rights") != mayRank_)
        return false;
    member_ = member;
    refreshStatus(member_.get<16>());
    userLine_->refresh(member_, false);
    userLine_->setNickWidth(Gui::Clan::units(440));
    refreshVoteAuthority(member_.get<36>());
    // Set directly and not through refreshRole(), which would keep the old title for an unknown
    // rank; a newly built row shows an empty one.
    rankLabel_->setString(Gui::Clan::rankText(member_, user.getClan().getRoles()));
    return true;
}

void MemberInfoFrame::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && sender) {
        // Pushes are told apart by the sender's address. The rank and remove buttons may be null,
        // hence the tests before the comparison.
        if (rankButton_ && sender == rankButton_.get()) {
            WindowsScreenPort::currentOrNone()->showClanRolesChangeWindow(
                userLine_, rankLabel_->getString(), member_.getClanRoleId());
        } else if (removeButton_ && sender == removeButton_.get()) {
            // Copied into the button's lambda, because the row may be replaced while the question
            // is still open.
            std::string const nick = getNick();
            // Leaving and removing differ only in the question; both send removeClanMember with
            // the row's nick. The nick is escaped for the markup text but sent as it is.
            std::string const text =
                isMe() ? Morvik::translate("Вы действительно хотите выйти из клана?")
                       : Morvik::format(
                             Morvik::translate("Вы действительно хотите удалить \"%s\" из клана?"),
                             Utils::escapeMarkup(nick));
            Gui::Clan::showAlert(
                text, {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green",
                                             [nick] { Request::removeClanMember(nick); }),
                       GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red")});
        } else if (sender == userLine_.get() || sender == infoIcon_.get()) {
            Gui::Clan::openUserMenu(getNick(), sender->this_widget());
        }
    }
    GUIFrame::onWidgetAction(sender, tag, evt, param);
}

// ---- ClanMembersProvider ----

void ClanMembersProvider::addMembers(std::vector<BaseUser> const& members) {
    // Replaces the held members instead of adding to them, so a refill leaves no one from the
    // previous roster.
    members_ = members;
    sortMembers();
    refilled_();
}

// Does not look for the nick first: adding a listed member again gives him a second entry.
void ClanMembersProvider::addMember(BaseUser const& member) {
    members_.push_back(member);
    sortMembers();
    refilled_();
}

// Exact, case-sensitive match. The pointer goes into members_, so it must be used before the
// vector is sorted, grown or erased from.
BaseUser* ClanMembersProvider::find_(std::string const& nick) {
    auto it = std::find_if(members_.begin(), members_.end(),
                           [&](BaseUser const& member) { return member.getNick() == nick; });
    return it == members_.end() ? nullptr : &*it;
}

void ClanMembersProvider::removeMember(std::string const& nick) {
    // The elements lie in one block, so the pointer's distance from data() is the index: the third
    // member gives 2.
    if (BaseUser* member = find_(nick))
        members_.erase(members_.begin() + (member - members_.data()));
    sortMembers();
    refilled_();
}

void ClanMembersProvider::refreshStatus(std::string const& nick, bool online) {
    BaseUser* member = find_(nick);
    if (!member) return;
    // No sort here: the online flag is not part of the roster order.
    member->set<16>(online);
    refilled_();
}

void ClanMembersProvider::refreshVoteAuthority(std::string const& nick, int value) {
    BaseUser* member = find_(nick);
    if (!member) return;
    // The vote authority is not a sort key either, so the member keeps his place.
    member->set<36>(value);
    refilled_();
}

void ClanMembersProvider::refreshRole(std::string const& nick, std::string const& roleId) {
    BaseUser* member = find_(nick);
    if (!member) return;
    // A new rank can change both the permission count and the title, so the roster is sorted
    // again. After that `member` may point at someone else.
    member->set<34>(roleId);
    sortMembers();
    refilled_();
}

void ClanMembersProvider::sortMembers() {
    // Reads the clan's roles at the time of the call; changed permissions affect the order only
    // from the next sort on.
    Gui::Clan::sortRoster(members_, World::sharedInstance().user().getClan().getRoles());
}

void ClanMembersProvider::reset() {
    onClear();
    refilled_();
}

std::shared_ptr<GUIWidget> ClanMembersProvider::get(int const& index) const {
    // The upper bound is inclusive because the header takes index 0: with 3 members, 0 to 3 are
    // valid, matching getCount() of 4.
    if (index < 0 || index > int(members_.size())) return nullptr;
    if (index == 0)
        return Gui::Clan::headerRow(Gui::Clan::memberWidths(width_), true,
                                    {"Статус", "Имя игрока", "Лидер", "Звание", "Исключить"});
    BaseUser const& member = members_[std::size_t(index - 1)];
    // The nick is the key of a kept row; the first lambda tries to bring that row up to date, the
    // second builds a new one. The 300 passed as height is ignored: a row takes its height from
    // rowHeight().
    return rows_.get(
        member.getNick(), [&](MemberInfoFrame& row) { return row.showAgain(member); },
        [&] { return MemberInfoFrame::memberInfoFrame(member, width_, Gui::Clan::units(300)); });
}

void ClanMembersProvider::refilled_() {
    // Comes before the report, so that the kept rows are ready if the list asks for items in
    // answer to it.
    rows_.refill();
    reportReset_();
}

// ---- GUIMembersPage ----

GUIMembersPage::GUIMembersPage(std::string const& icon, std::string const& title, engine::Size size,
                               GUIClanInfoWindow* window,
                               std::shared_ptr<GUIPropertySheet> const& sheet)
    : GUIPropertyPage(icon, title), window_(window), sheet_(sheet), size_(size) {}

GUIMembersPage::~GUIMembersPage() = default;

void GUIMembersPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, Gui::Clan::units(30));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setWidthAndHeight(int(size_.width), int(size_.height));
    voteFrame_ = GUIFrame::frame(getClientWidth(), 0);
    voteFrame_->setLayout(LayoutColumn, Gui::Clan::units(10));
    voteFrame_->setLayoutAnchor(AnchorRight | AnchorCenterY);
    voteFrame_->setClientMargin(Gui::Clan::units(30), 0, Gui::Clan::units(30), 0);
    voteFrame_->setIsAutoHeight(true);
    // Whole rows that fit, at least one: a height of 1000 with rows of 120 gives 8. The test on
    // rowHeight() avoids a division by zero.
    rowsPerPage_ = rowHeight() > 0 ? std::max(1, getClientHeight() / rowHeight()) : 1;
    provider_ = std::make_shared<ClanMembersProvider>(getClientWidth());
    list_ = GUIVirtualizedListPanel::create(provider_, Gui::Clan::listItemSize(), 1, rowsPerPage_,
                                            false, false);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    addWidget(list_);
    addWidget(voteFrame_);
    // Needs the list and the vote frame to exist, because it ends in sizeList_(), which uses both.
    fillVoteFrame();
    // These are the codes onEvent() has cases for; a new case there needs its code here too.
    for (int code : {180, 183, 187, 185, 186, 184, 192, 193, 195, 196})
        Model::sharedInstance()->addEventListener(static_cast<Evt>(code), this);
}

void GUIMembersPage::sizeList_() {
    bool const vote = voteFrame_->getIsVisible();
    // Set before the client height is read, since the margin reduces it. With 900 left, a vote
    // frame of 80 and a layout space of 30, the list gets 790.
    setClientMargin(0, 0, 0, vote ? Gui::Clan::units(30) : 0);
    int height = getClientHeight();
    if (vote) height -= voteFrame_->getHeight() + getLayoutSpace();
    list_->setWidthAndHeight(getClientWidth(), std::max(0, height));
}

void GUIMembersPage::fillMembersList() {
    // Events can arrive while the window is closed; the list is then left alone and filled by a
    // later call.
    if (!window_ || !window_->isOpen()) return;
    provider_->reset();
    provider_->addMembers(World::sharedInstance().user().getClan().getClanMembers());
    sizeList_();
}

void GUIMembersPage::clear() {
    provider_->reset();
    // Has to follow reset(), which keeps the rows for a coming refill.
    provider_->forgetRows();
}

void GUIMembersPage::onLoad() {
    Gui::Clan::putPageTitle(sheet_, "Состав");
    fillMembersList();
    Gui::Clan::setClanHelpStep("window_clan_roster");
}

void GUIMembersPage::onUnload() {
    clear();
    scheduleCloseModule("clanListWindow");
}

void GUIMembersPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (static_cast<int>(evt)) {
    case 180:
        fillVoteFrame();
        // The list is refilled only when the event carries a true "userInfo"; without that field
        // just the vote frame is rebuilt.
        if (getEventData<bool>(data, "userInfo", false)) fillMembersList();
        break;
    case 183:
    case 193:
    case 195:
    case 196:
        fillVoteFrame();
        fillMembersList();
        break;
    case 184:
        provider_->removeMember(getEventData<std::string>(data, "nick", ""));
        break;
    case 185:
    case 186:
        // The two codes share this call: 185 marks the member online, 186 offline.
        provider_->refreshStatus(getEventData<std::string>(data, "nick", ""), evt == Evt(185));
        break;
    case 187: {
        std::string const nick = getEventData<std::string>(data, "nick", "");
        // The vote frame depends on the player's own member data, so another member's change does
        // not rebuild it.
        if (World::sharedInstance().user().isMe(nick)) fillVoteFrame();
        provider_->refreshRole(nick, getEventData<std::string>(data, "clanRoleId", ""));
        // An event without "voteAuthority" sets the member's value to 0.
        provider_->refreshVoteAuthority(nick, getEventData<int>(data, "voteAuthority", 0));
        break;
    }
    case 192:
        fillVoteFrame();
        break;
    default:
        break;
    }
    GUIPropertyPage::onEvent(evt, sender, data);
}
