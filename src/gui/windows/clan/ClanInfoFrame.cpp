// ClanInfoFrame. GL thread only.
#include "gui/windows/clan/ClanInfoFrame.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/TagArgs.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/clan/TableRow.h"
#include "network/commands/GameCommands.h"
#include "templates/ClanTemplates.h"
#include "templates/Settings.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Request = Morvik::Network::Default::Request;

namespace {} // namespace

namespace Gui::Clan {

// Example, with XY leaving lengths unchanged and an icon 40 wide: for a width of 2000 the leader
// column is the larger of 600 and 470 + 150 + 40 = 660, members take 160, and the remaining 1180
// is split into 472 for the title and 708 for the status. In a row narrower than the two middle
// columns, title and status get 0 and the columns together are wider than the row.
std::vector<int> clanListWidths(int width) {
    float const w = float(width);
    // The 470 is the nick width that fillLeader_ and showAgain set, and the icon stands in the
    // same cell; change them together, or the nick and the icon may no longer fit.
    float const leaderMin = XY(470) + XY(150) + float(infoIconWidth());
    int const c2 = int(std::max(0.3f * w, leaderMin));
    int const c1 = Gui::Clan::units(160);
    int const rest = std::max(0, width - c1 - c2);
    return {int(0.4f * float(rest)), c1, c2, int(0.6f * float(rest))};
}

} // namespace Gui::Clan

ClanInfoFrame::ClanInfoFrame(ClanType const& clan, int width, bool applied,
                             std::vector<int> const& columns)
    : GUIFrame(width, int(XY(180))), clan_(clan), applied_(applied), columns_(columns) {}

ClanInfoFrame::~ClanInfoFrame() = default;

// The cells are filled before they go into the table row and the row
// before it goes into the frame: a cell filled in place would lay the row and
// the frame out again at each of its changes. A part is laid out before it
// goes into its cell, so that the cell's layout reads its final size once
// instead of running again when the part's waiting layout runs inside it.
void ClanInfoFrame::init_construct() {
    GUIFrame::init_construct();
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setLayout(LayoutRow, 0);
    // Made before the table row because fillLeader_ subtracts its width from the cell.
    infoIcon_ = GUISpriteButton::buttonWithName("static/data/gui/location/monster_info.png");
    infoIcon_->setDelegate(this, 0);

    // Columns passed in must have four entries, as the cells are addressed by the indexes 0 to 3
    // below.
    if (columns_.empty()) columns_ = Gui::Clan::clanListWidths(getClientWidth());
    std::vector<int> const& widths = columns_;
    addWidget(TableRow::createTableRow(
        widths, Gui::Clan::units(180), false, [&](TableRow::Cells const& cells) {
            fillTitle_(*cells[0]);
            fillMembers_(*cells[1]);
            fillLeader_(*cells[2], widths[2]);
            // The cell is stored and given its spacing and margins before updateStatus, which
            // reads them to work out the label's width.
            statusCell_ = cells[3];
            statusCell_->setLayout(LayoutRow, Gui::Clan::units(4));
            statusCell_->setClientMargin(Gui::Clan::units(20), 0, Gui::Clan::units(20), 0);
            updateStatus();
        }));

    // Each row listens for the same event; onEvent picks out the reply to its own application by
    // sequence number.
    Model::sharedInstance()->addEventListener(Gui::Clan::kEvtExactionSent, this);
}

// Emblem, the title over "(ваш клан)", the level.
void ClanInfoFrame::fillTitle_(GUIFrame& titleCell) {
    titleCell.setLayout(LayoutRow, Gui::Clan::units(10));
    titleCell.setLayoutAnchor(AnchorLeft | AnchorTop);
    titleCell.setClientMargin(Gui::Clan::units(40), 0, Gui::Clan::units(20), 0);
    std::shared_ptr<GUIWidget> emblem;
    // An emblem id without a template leaves the emblem null, and the title then gets the room it
    // would have taken.
    if (auto const* tpl = World::sharedInstance().getClanEmblemById(clan_.getEmblemId()))
        emblem = GUILazySprite::lazySprite(tpl->get<"icon">(), 0);
    auto level = LevelIndicator::create(clan_.getLevel());
    int const spacing = titleCell.getLayoutSpace();
    // Example, with XY leaving lengths unchanged: a client width of 412, a spacing of 10 and a
    // level 50 wide leave 412 - 10 - 20 - 50 = 332 for the text; an emblem takes another 20 + 10,
    // leaving 302. The result is held at 0 or more for narrow cells.
    float q = float(titleCell.getClientWidth() - spacing) - XY(20) - float(level->getClientWidth());
    if (emblem) q -= XY(20) + float(spacing);
    int const labelWidth = std::max(0, int(q));
    auto texts = GUIFrame::frameAuto();
    texts->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    texts->setLayout(LayoutColumn, Gui::Clan::units(10));
    // The line spacing goes in before the text: set after it, it would lay
    // the text out a second time.
    auto line = [labelWidth](std::string const& text, engine::Color3B const& color) {
        auto label = GUILabel::labelWithString("", Gui::Clan::kBoldFont, labelWidth, 0, true);
        label->setLineSpace(-4);
        label->setString(text);
        label->setColor(color);
        return label;
    };
    // Remembered because the extra line is added only here: showAgain compares it with the present
    // answer and asks for a new row when they differ.
    mine_ = isMyClan();
    if (mine_)
        texts->addWidget(line(Morvik::translate("(ваш клан)"), Gui::Default::Color("redred")));
    titleLabel_ = line(clan_.getTitle(), Gui::Clan::factionColor(clan_.getKind()));
    titleLabel_->setDelegate(this, 0);
    texts->addWidget(titleLabel_);
    texts->updateLayout();
    titleCell.addWidget(emblem);
    titleCell.addWidget(texts);
    titleCell.addWidget(level);
}

void ClanInfoFrame::fillMembers_(GUIFrame& membersCell) {
    membersLabel_ = GUILabel::labelWithString(std::to_string(clan_.getMemberCnt()),
                                              Gui::Clan::kNormalFont, 0, 0, false);
    membersLabel_->setColor(Gui::Default::Color("standart"));
    membersCell.addWidget(membersLabel_);
}

// The leader's line, then the info icon.
void ClanInfoFrame::fillLeader_(GUIFrame& leaderCell, int cellWidth) {
    leaderCell.setLayoutAnchor(AnchorLeft | AnchorCenterY);
    leaderCell.setClientMargin(Gui::Clan::units(20), 0, Gui::Clan::units(20), 0);
    // The holder takes what the icon leaves of the cell: with XY leaving lengths unchanged, a cell
    // of 660 and an icon of 40 give 660 - 40 - 16 = 604.
    auto holder =
        GUIFrame::frame(std::max(0, int(float(cellWidth - infoIcon_->getWidth()) - XY(16))), 0);
    holder->setIsAutoHeight(true);
    holder->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    holder->setLayout(LayoutRow, 0);
    leaderLine_ = GUIChatUser::chatUser(clan_.getLeader(), GUIChatUser::Simple,
                                        Gui::Clan::kNormalFont, Gui::Clan::units(820), false);
    leaderLine_->setNickWidth(Gui::Clan::units(470));
    leaderLine_->setDelegate(this, 0);
    holder->addWidget(leaderLine_);
    holder->updateLayout();
    leaderCell.addWidget(holder);
    leaderCell.addWidget(infoIcon_);
}

// The emblem, the level and the own-clan line are not kept in fields, so a change in one of them
// cannot be applied to the existing widgets. All the checks come before the first assignment,
// which is what leaves a refused row untouched.
bool ClanInfoFrame::showAgain(ClanType const& clan, bool applied) {
    if (pendingSeq_ != 0 || clan.getId() != clan_.getId() ||
        clan.getEmblemId() != clan_.getEmblemId() || clan.getLevel() != clan_.getLevel() ||
        isMyClan() != mine_)
        return false;
    // Both values are stored before the status is compared further down, since status_ reads them
    // from the fields.
    clan_ = clan;
    applied_ = applied;
    titleLabel_->setString(clan_.getTitle());
    titleLabel_->setColor(Gui::Clan::factionColor(clan_.getKind()));
    membersLabel_->setString(std::to_string(clan_.getMemberCnt()));
    leaderLine_->refresh(clan_.getLeader(), false);
    // Set again after the refresh, so that a reused row has the same nick width as a new one.
    leaderLine_->setNickWidth(Gui::Clan::units(470));
    // Rebuilding the cell throws away its label and button, so it is done only when something the
    // cell shows has changed.
    if (status_() != shownStatus_) updateStatus();
    return true;
}

ClanInfoFrame::Status ClanInfoFrame::status_() const {
    UserVO const& user = World::sharedInstance().user();
    OppClanType const& opponent = clan_.getOppClan();
    // The values go in by position, in the order in which Status declares its fields; two swapped
    // flags would still compile.
    return {user.checkClan(), user.getKind() != clan_.getKind(),
            applied_,         opponent.getId(),
            clan_.getInWar(), opponent.getTitle()};
}

// Asks the world at each call, so the answer may change during the row's life when the player
// joins or leaves a clan.
bool ClanInfoFrame::isMyClan() const {
    return clan_.getId() == World::sharedInstance().user().getClan().getId();
}

// Empties the cell and builds it again from the current state, recording that state first so that
// showAgain can tell whether the cell is out of date. Pointers to the former label or button taken
// through the getters no longer belong to the row afterwards.
void ClanInfoFrame::updateStatus() {
    shownStatus_ = status_();
    statusCell_->removeAllWidgets();
    statusCell_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    applyButton_.reset();
    // Keeps 40 units and one gap free beside the text, where the swords of a clan at war go. With
    // XY leaving lengths unchanged, a client width of 668 and a gap of 4 give 624.
    int const width = std::max(
        0, int(float(statusCell_->getClientWidth() - statusCell_->getLayoutSpace()) - XY(40)));
    statusLabel_ = GUILabel::labelWithString("", Gui::Clan::kBoldFont, width, 0, false);
    // Stays hidden unless show is called: beside the apply button, and for a clan member looking
    // at a clan without an opponent, there is no text.
    statusLabel_->setIsVisible(false);
    statusLabel_->setLineSpace(-4);
    statusLabel_->setColor(Gui::Default::Color("standart"));
    statusCell_->addWidget(statusLabel_);
    auto show = [this](std::string const& text) {
        statusLabel_->setString(text);
        statusLabel_->setIsVisible(true);
    };
    UserVO const& user = World::sharedInstance().user();
    OppClanType const& opponent = clan_.getOppClan();
    // The order decides which message wins: a clan of the other faction is refused even if an
    // application is recorded, and the button appears only when neither case holds.
    if (!user.checkClan()) {
        statusCell_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        if (user.getKind() != clan_.getKind()) {
            show(Morvik::translate("Нельзя вступить в клан другой фракции"));
        } else if (applied_) {
            show(Morvik::translate("Заявка на вступление подана"));
        } else {
            applyButton_ =
                Gui::Clan::makePlainActionButton(Morvik::translate("Подать заявку на вступление"),
                                                 Gui::Clan::ButtonLook::Green, [this] { apply(); });
            applyButton_->updateLayout();
            statusCell_->addWidget(applyButton_);
        }
    } else if (opponent.getId() != 0) {
        show(Morvik::format(Morvik::translate(clan_.getInWar() ? "Идёт война с кланом \"%s\""
                                                               : "Обьявлена война клану \"%s\""),
                            opponent.getTitle()));
        statusCell_->addWidget(
            GUISprite::spriteWithName("static/data/gui/clans/clanWarIconSwords.png"), 0, 1);
    }
}

void ClanInfoFrame::apply() {
    int const seq = Request::sendClanExaction(clan_.getId());
    // A command that was not sent awaits no reply.
    if (seq > 0) pendingSeq_ = seq;
}

void ClanInfoFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The check for a pending number comes first because a missing "seq" reads as 0, which would
    // otherwise match a row that is waiting for nothing.
    if (evt == Gui::Clan::kEvtExactionSent && pendingSeq_ != 0 &&
        getEventData<int>(data, "seq", 0) == pendingSeq_) {
        // Cleared whether the application was accepted or refused, so that showAgain can reuse the
        // row again.
        pendingSeq_ = 0;
        // A refused application is told by the network layer's own alert.
        if (getEventData<bool>(data, "status", false))
            Gui::Clan::showAlert(
                Morvik::format(Morvik::translate("Заявка на вступление в клан \"%s\" отправлена"),
                               Utils::escapeMarkup(clan_.getTitle())));
    }
    GUIFrame::onEvent(evt, sender, data);
}

// The title, the leader's line and the icon share the tag 0, so the sender's pointer tells them
// apart. The base class gets the action in every case.
void ClanInfoFrame::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && sender) {
        if (sender == titleLabel_.get()) {
            std::string const& title = clan_.getTitle();
            // For a clan that hides its information, a push by an outsider does nothing; the same
            // goes for an empty title, which would leave the address without a name.
            if ((!clan_.getHideClanInfo() || isMyClan()) && !title.empty()) {
                // The title is encoded because it becomes part of an address, where spaces and
                // non-Latin letters cannot stand as they are.
                std::string const address =
                    Morvik::format(World::sharedInstance().getSettings().get<"clanInfoURI">(),
                                   RichText::percentEncode(title));
                WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Клан"),
                                                                  address, true, true);
            }
        } else if (sender == leaderLine_.get() || sender == infoIcon_.get()) {
            // The pushed widget is passed as the owner, so the menu measures its room from the
            // line or the icon, whichever was used.
            Gui::Clan::openUserMenu(clan_.getLeader().getNick(), sender->this_widget());
        }
    }
    GUIFrame::onWidgetAction(sender, tag, evt, param);
}
