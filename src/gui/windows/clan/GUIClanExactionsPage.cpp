// GUIClanExactionsPage, ClanExactionsProvider and GUIClanExactionFrame. GL
// thread only.
#include "gui/windows/clan/GUIClanExactionsPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/clan/GUIClanInfoWindow.h"
#include "gui/windows/clan/TableRow.h"
#include "network/commands/GameCommands.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Request = Morvik::Network::Default::Request;

namespace {

// Shows who has asked to join the player's clan and lets a member with the right answer them.
// Loading the page copies the applicants from the clan model into the provider, whose reset report
// makes the list ask again for its rows: a header, then one row per applicant. A row's buttons
// send a request and leave the list untouched; the list changes when a later event makes the page
// load again. Visibility is kept at two levels, the list frame against the no-rights text, and
// inside that frame the list against the empty text.
constexpr char const* kAcceptRight = "accept";

// Translates the text itself, so callers pass the untranslated key. The position is worked out
// once from the area's client size at the time of the call, so the area must already have its
// final size. The label starts hidden and waits for one of the show methods.
std::shared_ptr<GUILabel> centredNotice(std::string const& text, GUIFrame const& area) {
    auto label = GUILabel::labelWithString(Morvik::translate(text),
                                           "static/data/font/large_bold.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    label->setIsPined(true);
    label->setIsVisible(false);
    label->setPosition(area.getClientWidth() / 2, area.getClientHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    return label;
}

} // namespace

namespace Gui::Clan {

// The user column takes half the row but not less than the nick, a reserve and the info icon need;
// the action column gets the rest. If that least width were 700, a row of 1600 would give {800,
// 800}, a row of 1000 {700, 300} and a row of 600 {700, 0}. In the last case the two add up to
// more than the row, so callers must cope with an action column of 0.
std::vector<int> exactionWidths(int width) {
    float const least = XY(470) + XY(150) + float(infoIconWidth());
    int const c0 = std::max(0, int(std::max(0.5f * float(width), least)));
    return {c0, std::max(0, width - c0)};
}

} // namespace Gui::Clan

// ---- GUIClanExactionFrame ----

GUIClanExactionFrame::GUIClanExactionFrame(BaseUser applicant, int width)
    : GUIFrame(width, int(XY(180))), applicant_(std::move(applicant)) {}

GUIClanExactionFrame::~GUIClanExactionFrame() = default;

void GUIClanExactionFrame::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // Created before the cells are filled because the holder's width below is what the icon leaves
    // free.
    infoIcon_ = GUISpriteButton::buttonWithName("static/data/gui/location/monster_info.png");
    infoIcon_->setDelegate(this, 0);
    auto row = TableRow::createTableRow(Gui::Clan::exactionWidths(getWidth()),
                                        Gui::Clan::units(180), false);
    addWidget(row);
    auto const& cells = row->getCells();

    GUIFrame& userCell = *cells[0];
    userCell.setLayoutAnchor(AnchorLeft | AnchorCenterY);
    userCell.setClientMargin(Gui::Clan::units(40), 0, Gui::Clan::units(40), 0);
    // The holder takes the user cell's client width less the icon and a gap of XY(16), clamped at
    // 0 for a narrow row, so the icon added after it still fits in the same cell. Its height
    // follows the user line.
    auto holder = GUIFrame::frame(
        std::max(0, int(float(userCell.getClientWidth() - infoIcon_->getWidth()) - XY(16))), 0);
    holder->setIsAutoHeight(true);
    holder->setLayout(LayoutRow, 0);
    holder->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    userLine_ = GUIChatUser::chatUser(applicant_, GUIChatUser::Simple, Gui::Clan::kNormalFont,
                                      Gui::Clan::units(820), false);
    userLine_->setNickWidth(Gui::Clan::units(470));
    userLine_->setDelegate(this, 0);
    holder->addWidget(userLine_);
    userCell.addWidget(holder);
    userCell.addWidget(infoIcon_);

    GUIFrame& actions = *cells[1];
    actions.setLayout(LayoutRow, Gui::Clan::units(10));
    actions.setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // Both button actions capture a plain `this`, so the buttons must not outlive the row.
    acceptButton_ = Gui::Clan::makeActionButton(Morvik::translate("Принять в клан"),
                                                Gui::Clan::ButtonLook::Green, [this] { accept(); });
    declineButton_ = Gui::Clan::makeActionButton(
        Morvik::translate("Отклонить заявку"), Gui::Clan::ButtonLook::Red, [this] { decline(); },
        "static/data/font/small_gradient.fnt", false);
    // The widest a button may be for two to fit side by side: the cell's client width less the gap
    // between them and XY(60), halved. With a client width of 500, a gap of 10 and XY(60) equal to
    // 60, that is 430 / 2 = 215.
    int const most =
        std::max(0, int(float(actions.getClientWidth() - actions.getLayoutSpace()) - XY(60)) / 2);
    // Both buttons share the width of the wider caption, with a floor of 200 units. If this gives
    // 260 and the limit above is 215, both become 215.
    int const natural =
        std::max({acceptButton_->getWidth(), declineButton_->getWidth(), Gui::Clan::units(200)});
    for (auto const& button : {acceptButton_, declineButton_}) {
        // Automatic width goes off first, so that the shared width replaces the one that follows
        // the caption.
        button->setIsAutoWidth(false);
        button->setWidth(std::min(natural, most));
        actions.addWidget(button);
    }
}

// Reads the line that init_construct builds, so it must not be called before that has run.
std::string GUIClanExactionFrame::getNick() const {
    return userLine_->getData().getNick();
}

void GUIClanExactionFrame::accept() {
    UserVO const& user = World::sharedInstance().user();
    // The war state is read at the moment of the push, not when the row was built, so a row made
    // before a war began still refuses.
    if (user.getClanInWar()) {
        Gui::Clan::showAlert(Morvik::translate("Нельзя менять состав клана во время войны."));
        return;
    }
    Request::acceptClanExaction(user.getClan().getId(), getNick());
}

// Unlike accept(), this has no war check and asks for no confirmation. The clan id is taken from
// the player's current state when the button is pushed.
void GUIClanExactionFrame::decline() {
    Request::declineClanExaction(World::sharedInstance().user().getClan().getId(), getNick());
}

void GUIClanExactionFrame::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    // A push on the nick or on the icon opens the same menu, placed by the widget that was pushed.
    // Every action, handled or not, still goes on to the base class.
    if (evt == EvtWidgetPush && sender && (sender == userLine_.get() || sender == infoIcon_.get()))
        Gui::Clan::openUserMenu(getNick(), sender->this_widget());
    GUIFrame::onWidgetAction(sender, tag, evt, param);
}

// ---- ClanExactionsProvider ----

void ClanExactionsProvider::setClanExactions(std::vector<BaseUser> const& applicants) {
    applicants_ = applicants;
    reportReset_();
}

// The header still counts as a row, so the list has one item after this, not zero.
void ClanExactionsProvider::reset() {
    onClear();
    reportReset_();
}

// Index 0 is the header, which shifts the applicants by one. With three applicants getCount() is
// 4, index 3 gives applicants_[2] and index 4 gives null. Each call builds a new widget.
std::shared_ptr<GUIWidget> ClanExactionsProvider::get(int const& index) const {
    if (index < 0 || index > int(applicants_.size())) return nullptr;
    if (index == 0)
        return Gui::Clan::headerRow(Gui::Clan::exactionWidths(width_), false,
                                    {"Пользователь", "Действие"});
    return GUIClanExactionFrame::clanExactionFrame(applicants_[std::size_t(index - 1)], width_);
}

// ---- GUIClanExactionsPage ----

GUIClanExactionsPage::GUIClanExactionsPage(std::string const& icon, std::string const& title,
                                           engine::Size size, GUIClanInfoWindow* window,
                                           std::shared_ptr<GUIPropertySheet> const& sheet)
    : GUIPropertyPage(icon, title), window_(window), sheet_(sheet), size_(size) {}

GUIClanExactionsPage::~GUIClanExactionsPage() = default;

void GUIClanExactionsPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    // The size must be set before anything below, since the list frame, the provider's row width
    // and the notices are all measured from the client area.
    setWidthAndHeight(int(size_.width), int(size_.height));
    listFrame_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    listFrame_->setLayout(LayoutColumn, 0);
    listFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    addWidget(listFrame_);
    cachedPages_ = Gui::Clan::cachedPages(getClientHeight());
    provider_ = std::make_shared<ClanExactionsProvider>(getClientWidth());
    list_ = GUIVirtualizedListPanel::create(provider_, Gui::Clan::listItemSize(), 1, cachedPages_,
                                            false, false);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    listFrame_->addWidget(list_);
    emptyLabel_ = centredNotice("Заявок на вступление в клан не поступало", *listFrame_);
    listFrame_->addWidget(emptyLabel_);
    // This notice belongs to the page and not to the list frame, because showListFrame hides that
    // frame exactly when the notice has to be seen.
    noRightsLabel_ =
        centredNotice("У вас недостаточно полномочий для просмотра этой страницы", *this);
    addWidget(noRightsLabel_);
    for (Evt evt : {Gui::Clan::kEvtApplied, Gui::Clan::kEvtDeclined, Gui::Clan::kEvtMemberInfo,
                    Gui::Clan::kEvtRankChanged, Gui::Clan::kEvtRankRemoved})
        Model::sharedInstance()->addEventListener(evt, this);
}

// Also serves as the refresh for events, so it may run many times on an open page and sets both
// levels of visibility again whenever the right is present.
void GUIClanExactionsPage::onLoad() {
    Gui::Clan::putPageTitle(sheet_, "Заявки претендентов");
    UserVO const& user = World::sharedInstance().user();
    if (user.getClanAccess(kAcceptRight)) {
        std::vector<BaseUser> const& applicants = user.getClan().getClanExactions();
        provider_->setClanExactions(applicants);
        showListFrame(true);
        showNoExactionsLabel(applicants.empty());
    } else {
        // Without the right the rows are dropped as well as hidden, so no applicants from an
        // earlier loading stay in the provider.
        provider_->reset();
        showListFrame(false);
    }
}

void GUIClanExactionsPage::clear() {
    provider_->reset();
}

void GUIClanExactionsPage::showNoExactionsLabel(bool show) {
    emptyLabel_->setIsVisible(show);
    list_->setIsVisible(!show);
}

void GUIClanExactionsPage::showListFrame(bool show) {
    listFrame_->setIsVisible(show);
    noRightsLabel_->setIsVisible(!show);
}

// Both checks are needed: a page can still count as open inside a closed window, which the window
// relies on to reload it at the next opening.
bool GUIClanExactionsPage::isShown_() const {
    return isOpen() && window_ && window_->isOpen();
}

// Acts in one direction: with the right present it changes nothing, so it never reveals the list
// by itself.
void GUIClanExactionsPage::checkRight_() {
    if (World::sharedInstance().user().getClanAccess(kAcceptRight)) return;
    provider_->reset();
    showListFrame(false);
}

void GUIClanExactionsPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (static_cast<int>(evt)) {
    case Gui::Clan::kEvtApplied:
    case Gui::Clan::kEvtDeclined:
        if (isShown_()) onLoad();
        break;
    case Gui::Clan::kEvtMemberInfo:
        if (isShown_()) onLoad();
        // Runs even when the page is not shown, so a hidden page also gives up its applicants once
        // the right is gone.
        checkRight_();
        break;
    case Gui::Clan::kEvtRankChanged:
    case Gui::Clan::kEvtRankRemoved:
        checkRight_();
        break;
    default:
        break;
    }
    GUIPropertyPage::onEvent(evt, sender, data);
}
