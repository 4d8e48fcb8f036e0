// GUIClanChestPage. GL thread only.
#include "gui/windows/clan/GUIClanChestPage.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/treasury/ClanChestProvider.h"
#include "gui/windows/treasury/GUICalendarFrame.h"
#include "gui/windows/treasury/GUIClanMembersListFrame.h"
#include "gui/windows/treasury/TreasuryKit.h"
#include "messages/BaseUser.h"
#include "network/commands/GameCommands.h"
#include "templates/FeatureSettings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <boost/date_time/gregorian/gregorian.hpp>

#include <algorithm>

namespace Request = Morvik::Network::Default::Request;

namespace {

namespace greg = boost::gregorian;

// The reply to the refresh button's request arrives under this event. Its data carries two maps,
// "clanLedger" and "clanMembers", which onLedger_ reads.
constexpr Evt kEvtLedger = Evt(179);
// Used twice: as the type the gear's popup is opened with, and as the "type" onUnload sends to
// have it closed. The two must stay the same or the popup would outlast the page's showing.
constexpr int kKindPopup = 8;
// Both date buttons open their calendar under this one type.
constexpr int kCalendarPopup = 19;
constexpr char const* kLedgerRight = "chest_log";
// Besides prompting the user, this text is the mark of "no date chosen": boundOf compares a
// button's text with its translation.
constexpr char const* kDateHint = "дд.мм.гггг";
constexpr char const* kRequestHint = "Нажмите кнопку \"Обновить\"";
constexpr char const* kLedgerButtons = "static/data/gui/tilesets/general/buttons/";
constexpr char const* kLedgerBoldFont = "static/data/font/normal_bold.fnt";
// The kind boxes' pictures, in the order of the provider's filter flags.
constexpr char const* kKindImages[GUIClanChestPage::kKinds] = {
    "gold_down", "gold_up", "real_down", "real_up",
    "bag_down",  "bag_up",  "crystal",   "clanWarIconSwordsFilter",
    "ship"};
// The order the kind panel shows them in, by flag index.
constexpr std::size_t kKindPanelOrder[GUIClanChestPage::kKinds] = {1, 0, 3, 2, 5, 4, 6, 7, 8};
// The loader stays at least this many frames, also when the provider is done
// at once.
constexpr int kLoaderFrames = 3;

// Gives a tileset name prefix, not a whole file name: "shadow" becomes the buttons folder plus
// "btn_light_yellow_shadow_h34_".
std::string yellowSkin(char const* state) {
    return std::string(kLedgerButtons) + "btn_light_yellow_" + state + "_h34_";
}

std::shared_ptr<GUILabel> ledgerLabel(std::string const& text, char const* font, int width,
                                      char const* colour) {
    auto label = GUILabel::labelWithString(text, font, width, 0, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

// A centred notice, pinned and hidden, over the client area of `area`.
std::shared_ptr<GUILabel> ledgerNotice(std::string const& text, GUIFrame const& area) {
    // The position is worked out once, from the client size `area` has at this moment, so the area
    // must already have its final size when this is called.
    auto label = ledgerLabel(text, "static/data/font/large_bold.fnt", 0, "standart");
    label->setIsPined(true);
    label->setIsVisible(false);
    label->setPosition(area.getClientWidth() / 2, area.getClientHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    return label;
}

// A column of width `width` whose height follows its children.
std::shared_ptr<GUIFrame> filterColumn(int width) {
    auto column = GUIFrame::frame(width, 0);
    column->setIsAutoHeight(true);
    column->setLayout(GUIFrame::LayoutColumn, int(XY(10)));
    column->setLayoutAnchor(AnchorLeft | AnchorBottom);
    return column;
}

// The form matches kDateHint: day 5 of month 3 gives "05.03." and then the year in four digits.
// The provider gets its date bounds as this text, so the button's caption and the filter share one
// format.
std::string dateText(greg::date const& date) {
    return Morvik::format("%02d.%02d.%04d", int(date.day()), int(date.month()), int(date.year()));
}

} // namespace

// The size is only stored here and applied in init_construct. The sheet is kept as a weak pointer,
// so the page doesn't keep it alive.
GUIClanChestPage::GUIClanChestPage(std::string const& icon, std::string const& title,
                                   engine::Size size,
                                   std::shared_ptr<GUIPropertySheet> const& sheet)
    : GUIPropertyPage(icon, title), size_(size), sheet_(sheet) {}

GUIClanChestPage::~GUIClanChestPage() = default;

// Builds the whole page once. The order matters: the rows below the list come first, because the
// list takes the height they leave, and the provider must exist before the list panel that reads
// from it. What is shown is settled later, by onLoad and refreshClanRight.
void GUIClanChestPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, int(XY(20)));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setWidthAndHeight(int(size_.width), int(size_.height));
    setClientMargin(0, 0, 0, int(XY(10)));
    int const width = getClientWidth();

    mainFrame_ = GUIFrame::frame(width, getClientHeight());
    mainFrame_->setLayout(LayoutColumn, int(XY(6)));
    mainFrame_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    addWidget(mainFrame_);

    // The holder is not added to the page. onLoad hands it to the caption strip, and the kind
    // popup is attached to it, so it has to live in a member of its own.
    gearHolder_ = GUIFrame::frameAuto();
    gearHolder_->setLayout(LayoutColumn, 0);
    gearHolder_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    gearHolder_->setClientMargin(0, int(XY(4)), 0, 0);
    gearButton_ = GUISpriteButton::buttonWithName(getGearIcon());
    gearButton_->setDelegate(this, 0);
    gearHolder_->addWidget(gearButton_);

    auto filterPanel = GUIFrame::frame(int(float(width) - XY(20)), 0);
    buildFilterPanel_(*filterPanel);

    auto retentionRow = GUIFrame::frame(width, 0);
    retentionRow->setIsAutoHeight(true);
    retentionRow->setLayout(LayoutRow, 0);
    retentionRow->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    retentionRow->setClientMargin(int(XY(30)), 0, int(XY(30)), 0);
    int const days = World::sharedInstance().getClanSettings().get<"ledgerExpirationDays">();
    // The label's width is kept at 1 or more, because 0 is what the captions of this page pass
    // when they set no width.
    retentionLabel_ = ledgerLabel(
        Morvik::format(Morvik::translate("Срок хранения истории операций (в днях): %s"), days),
        kLedgerBoldFont, std::max(1, retentionRow->getClientWidth()), "red");
    retentionRow->addWidget(retentionLabel_);

    // The kind panel is only built here and is not added to the page; a push on the gear shows it
    // as a popup. Its boxes must exist before filterOf_ first reads them.
    buildKindPanel_();

    auto separator =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);
    separator->setSeparatorLength(width);

    // The list gets what is left of the height after the three rows below it. Four widgets stand
    // in the column, hence three gaps. std::max keeps the result from going below zero on a very
    // low page.
    int const listHeight =
        std::max(0, getClientHeight() - retentionRow->getHeight() - filterPanel->getHeight() -
                        separator->getHeight() - 3 * mainFrame_->getLayoutSpace());
    int const rowHeight = int(XY(40));
    // Only whole rows are counted: a list 410 high with rows of 40 gives 10. A row height of zero
    // gives 0 instead of a division by zero, and the panel below is then still told 1.
    visibleRows_ = rowHeight > 0 ? listHeight / rowHeight : 0;

    // The provider calls back when it is through with its records. The callback only drops the
    // flag; clientUpdate sees that later and swaps the gear for the list.
    provider_ = std::make_shared<ClanChestProvider>(int(float(width) - XY(20)),
                                                    [this] { loading_ = false; });
    recordList_ = GUIVirtualizedListPanel::create(provider_, std::max(1, rowHeight), 1,
                                                  std::max(1, visibleRows_), false, false);
    recordList_->setWidthAndHeight(width, listHeight);

    listHolder_ = GUIFrame::frameAuto();
    listHolder_->setLayout(LayoutRow, 0);
    listHolder_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    listHolder_->addWidget(recordList_);
    // The holder first takes its size from the list and is then fixed. The gear added next, and
    // the list being hidden while the gear turns, therefore leave the layout of the page alone.
    listHolder_->setIsAutoWidth(false);
    listHolder_->setIsAutoHeight(false);
    loader_ = GUISimpleGear::simpleGear(180);
    loader_->close();
    listHolder_->addWidget(loader_);

    mainFrame_->addWidget(listHolder_);
    mainFrame_->addWidget(separator);
    mainFrame_->addWidget(retentionRow);
    mainFrame_->addWidget(filterPanel);

    // The refusal belongs to the page and the hint to the main frame. showMainFrame can thus hide
    // the content together with its hint and leave the refusal standing.
    deniedLabel_ = ledgerNotice(
        Morvik::translate("У вас недостаточно полномочий для просмотра этой страницы"), *this);
    addWidget(deniedLabel_);
    hintLabel_ = ledgerNotice(Morvik::translate(kRequestHint), *mainFrame_);
    mainFrame_->addWidget(hintLabel_);

    // The first event brings the records. The other three may change what the member is allowed to
    // see, so onEvent answers them with a new check of the right.
    for (Evt evt : {kEvtLedger, Gui::Clan::kEvtMemberInfo, Gui::Clan::kEvtRankChanged,
                    Gui::Clan::kEvtRankRemoved})
        Model::sharedInstance()->addEventListener(evt, this);
    // These dates only tell the calendars which day to open on. They don't narrow the list,
    // because filterOf_ reads the buttons' text, and that still shows the hint.
    fromDate_ = toDate_ = greg::day_clock::local_day();
}

// Fills the bottom panel with the nick field, the two date buttons and the three action buttons.
// The actions are built first, although they are added last, since their width decides how wide
// the columns are.
void GUIClanChestPage::buildFilterPanel_(GUIFrame& panel) {
    panel.setIsAutoHeight(true);
    panel.setLayout(LayoutRow, 0);
    panel.setLayoutAnchor(AnchorLeft | AnchorBottom);
    panel.setClientMargin(int(XY(30)), int(XY(16)), int(XY(30)), int(XY(16)));
    Gui::Treasury::addDarkYellowPanel(panel);

    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, int(XY(10)));
    buttons->setLayoutAnchor(AnchorRight | AnchorCenterY);
    buttons->setClientMargin(int(XY(60)), 0, 0, 0);
    using Gui::Clan::ButtonLook;
    filterButton_ = Gui::Clan::makeActionButton(Morvik::translate("Фильтровать"), ButtonLook::Green,
                                                [this] { applyFilter(); });
    resetButton_ = Gui::Clan::makeActionButton(
        Morvik::translate("Сбросить"), ButtonLook::Red, [this] { resetFilter(); },
        "static/data/font/small_gradient.fnt", false);
    // Only sends the request. The list stays as it is until the reply comes back as kEvtLedger.
    refreshButton_ = Gui::Clan::makeActionButton(Morvik::translate("Обновить"), ButtonLook::Green,
                                                 [] { Request::getClanLedger(); });
    buttons->addWidget(filterButton_);
    buttons->addWidget(resetButton_);
    buttons->addWidget(refreshButton_);

    // The three columns share what the buttons leave: a client width of 800 with buttons of 350
    // gives 150 each. The division rounds down, so the row can't grow past the panel.
    int const column = (panel.getClientWidth() - buttons->getWidth()) / 3;
    auto nameColumn = filterColumn(column);
    auto const editSkin = Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/edit_fields/edit_chat_", 8);
    // The field takes its height from the skin. Without a skin the height is 0 and no tileset is
    // set.
    nameField_ = GUITextEdit::textEdit(
        {float(column), float(editSkin ? editSkin->getTilesetHeight() : 0)}, true,
        TextDecoration(true, "static/data/font/normal.fnt", Gui::Default::Color("standart")), true);
    if (editSkin) nameField_->setNormalTileset(editSkin);
    nameField_->setDelegate(this, 0);
    nameColumn->addWidget(nameField_);
    nameColumn->addWidget(
        ledgerLabel(Morvik::translate("Имя игрока:"), kLedgerBoldFont, 0, "standart"));
    panel.addWidget(nameColumn);

    // Both date columns are alike, so the loop goes over the addresses of the two members and
    // fills them in place. Each button starts with the hint as its text, which means an open
    // bound.
    for (auto [button, caption] : {std::pair{&fromButton_, "С:"}, std::pair{&toButton_, "По:"}}) {
        auto dates = filterColumn(column);
        *button = GUIAuctionButton::buttonSmallWithLabel(
            dates->getClientWidth(), Morvik::translate(kDateHint), yellowSkin("shadow"),
            yellowSkin("pressed"));
        (*button)->setDelegate(this, 0);
        dates->addWidget(*button);
        dates->addWidget(ledgerLabel(Morvik::translate(caption), kLedgerBoldFont, 0, "standart"));
        panel.addWidget(dates);
    }
    panel.addWidget(buttons);
}

// Builds the nine boxes, the button that ticks them all, and the panel that holds them. The panel
// is made once and used again for each popup, so the ticks survive its closing.
void GUIClanChestPage::buildKindPanel_() {
    namespace DB = Gui::Default::Button::Detail;
    for (std::size_t i = 0; i < kKinds; ++i) {
        kindBoxes_[i] = Gui::Default::Button::createThinCheckboxWithImageAndText(
            std::string("static/data/gui/clans/") + kKindImages[i] + ".png");
        // Ticked from the start, so the first reply is filtered with the nine kinds switched on.
        kindBoxes_[i]->setIsChecked(true);
    }
    int const margin = int(XY(20));
    showAllButton_ =
        DB::createButtonFrame(yellowSkin("shadow"), yellowSkin("pressed"), std::nullopt, margin, 0,
                              margin, 0, Morvik::translate("Показать все"),
                              "static/data/font/normal.fnt", Gui::Default::Color("title"), [this] {
                                  // Only ticks the boxes. The list follows once the popup closes,
                                  // through refilterPending_.
                                  for (auto const& box : kindBoxes_) box->setIsChecked(true);
                              });
    // One width for the whole grid, wide enough for a box and for the button's caption. The first
    // box stands in for the other eight.
    int const cell = std::max(kindBoxes_[0]->getWidth(), showAllButton_->getWidth());
    std::vector<std::shared_ptr<GUIFrame>> cells;
    for (std::size_t index : kKindPanelOrder) cells.push_back(kindBoxes_[index]);
    cells.push_back(showAllButton_);
    for (auto const& widget : cells) {
        // The automatic width has to go first, or it could override the common width set next.
        widget->setIsAutoWidth(false);
        widget->setWidth(cell);
    }

    kindPanel_ = GUIFrame::frameAuto();
    kindPanel_->setLayout(LayoutRow, 0);
    kindPanel_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    kindPanel_->setClientMargin(margin, margin, margin, margin);
    Gui::Treasury::addDarkYellowPanel(*kindPanel_);
    // Wide enough for four cells with a gap each: cells of 60 and gaps of 4 give 256. The ten
    // cells then need three rows.
    auto grid = GUIFrame::frame(int(4 * (float(cell) + XY(4))), 0);
    grid->setIsAutoHeight(true);
    grid->setLayout(LayoutBlock, int(XY(4)));
    grid->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    for (auto const& widget : cells) grid->addWidget(widget);
    kindPanel_->addWidget(grid);
}

// ---- Showing ----

void GUIClanChestPage::onLoad() {
    // The hint is reset and hidden first; refreshClanRight then shows it again if the member has
    // the right. An allowed member therefore starts each showing with the hint and no records.
    hintLabel_->setString(Morvik::translate(kRequestHint));
    hintLabel_->setIsVisible(false);
    loading_ = false;
    refreshClanRight();
    Gui::Clan::putPageTitle(sheet_, "Бухгалтерия", gearHolder_);
    Gui::Clan::setClanHelpStep("window_clan_money");
}

void GUIClanChestPage::onUnload() {
    clear();
    Model::sharedInstance()->scheduleEvent(Gui::Clan::kEvtClosePopups, {{"type", kKindPopup}});
}

// Run at each showing and after each event that may change the right. It empties the shown list
// and also drops the loaded records, so the member has to ask for them again. The visible hint
// then blocks applyFilter and resetFilter until a reply with records has hidden it.
void GUIClanChestPage::refreshClanRight() {
    bool const allowed = World::sharedInstance().user().getClanAccess(kLedgerRight);
    clear();
    showMainFrame(allowed);
    if (allowed) hintLabel_->setIsVisible(true);
    gearHolder_->setIsVisible(allowed);
    provider_->clearRecords();
}

void GUIClanChestPage::clear() {
    provider_->reset();
}

void GUIClanChestPage::showMainFrame(bool show) {
    mainFrame_->setIsVisible(show);
    deniedLabel_->setIsVisible(!show);
}

// Passing false only clears the flag. The list comes back through clientUpdate, once the minimum
// number of frames has passed too.
void GUIClanChestPage::setShowLoader(bool show) {
    loading_ = show;
    if (!show) return;
    loader_->open();
    recordList_->setIsVisible(false);
    loaderCountdown_ = kLoaderFrames;
}

// ---- The reply and the filters ----

void GUIClanChestPage::onLedger_(EventData const& data) {
    clear();
    showMainFrame(true);
    // A payload without its maps reads as an empty reply.
    static AmfLongMap<ClanLedgerRecord> const noRecords;
    static AmfLongMap<BaseUser> const noMembers;
    auto const* ledger = findEventData<AmfLongMap<ClanLedgerRecord>>(data, "clanLedger");
    auto const* members = findEventData<AmfLongMap<BaseUser>>(data, "clanMembers");
    // Both choices are const objects of the same type, so the reference binds to the map itself
    // and nothing is copied. The empty maps are static and so outlive the reference.
    AmfLongMap<ClanLedgerRecord> const& records = ledger ? *ledger : noRecords;
    AmfLongMap<BaseUser> const& users = members ? *members : noMembers;
    if (records.empty()) {
        hintLabel_->setString(Morvik::translate("Нет записей"));
        return;
    }
    hintLabel_->setString(Morvik::translate(kRequestHint));
    hintLabel_->setIsVisible(false);
    // Must come before addRecords. The provider's callback clears loading_; were the flag set
    // afterwards, a provider that finished at once would leave the gear turning.
    setShowLoader(true);
    memberNicks_.clear();

    World const& world = World::sharedInstance();
    std::vector<std::unique_ptr<ClanLedgerRecord>> copies;
    copies.reserve(records.size());
    for (auto const& [id, record] : records) {
        // The event's data is const, so the nick is put into a copy. The provider takes the copies
        // over and owns them from then on.
        auto copy = std::make_unique<ClanLedgerRecord>(record);
        if (auto const member = users.find(copy->get<"uid">()); member != users.end())
            copy->set<2>(member->second.getNick());
        // Runs after the nick from the member map was put in, so the picker offers that one where
        // the uid is known. Records without a nick and those of war contributions add no name. The
        // set drops duplicates: three records of one member give one entry.
        if (world.getLogConstByCode(copy->get<"actCode">()) != "clanWarContribution" &&
            !copy->get<"nick">().empty())
            memberNicks_.insert(copy->get<"nick">());
        copies.push_back(std::move(copy));
    }
    // Newest first; records of one time keep the reply's order.
    std::stable_sort(copies.begin(), copies.end(), [](auto const& a, auto const& b) {
        return a->template get<"time">() > b->template get<"time">();
    });
    // Filtering with the controls as they stand means a refresh keeps the user's nick, dates and
    // kinds.
    provider_->addRecords(std::move(copies), filterOf_());
}

namespace {

// Turns a date button's text into a filter bound, with an empty string for no bound. The test
// works only while init, reset and this function use the same translated hint.
std::string boundOf(GUIAuctionButton const& button) {
    std::string const text = button.getString();
    return text == Morvik::translate(kDateHint) ? std::string() : text;
}

} // namespace

ClanChestProvider::Filter GUIClanChestPage::filterOf_() const {
    ClanChestProvider::Filter filter;
    filter.name = nameField_->getString();
    filter.from = boundOf(*fromButton_);
    filter.to = boundOf(*toButton_);
    // The order must match kKindImages, since box i sets flag i: box 1, "gold_up", decides
    // moneyIn. A new kind needs an entry here, in the pictures, in the panel order and in kKinds.
    bool* const flags[kKinds] = {&filter.moneyOut,     &filter.moneyIn,       &filter.realOut,
                                 &filter.realIn,       &filter.itemsOut,      &filter.itemsIn,
                                 &filter.sidianPoints, &filter.clanWarPoints, &filter.ships};
    for (std::size_t i = 0; i < kKinds; ++i) *flags[i] = kindBoxes_[i]->getIsChecked();
    return filter;
}

// The common start of both filter actions. It has to run before filterRecords, because it raises
// the flag that the provider's callback clears.
void GUIClanChestPage::startFiltering_() {
    clear();
    setShowLoader(true);
}

void GUIClanChestPage::applyFilter() {
    if (hintLabel_->getIsVisible()) return;
    startFiltering_();
    provider_->filterRecords(filterOf_());
}

void GUIClanChestPage::resetFilter() {
    if (hintLabel_->getIsVisible()) return;
    startFiltering_();
    nameField_->setString("");
    fromButton_->setString(Morvik::translate(kDateHint));
    toButton_->setString(Morvik::translate(kDateHint));
    for (auto const& box : kindBoxes_) box->setIsChecked(false);
    // A default filter is passed instead of what filterOf_ would read, so the boxes just unticked
    // don't count in this run.
    provider_->filterRecords({});
}

// ---- Events, pushes and frames ----

void GUIClanChestPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtLedger)
        onLedger_(data);
    else if (evt == Gui::Clan::kEvtMemberInfo || evt == Gui::Clan::kEvtRankChanged ||
             evt == Gui::Clan::kEvtRankRemoved)
        refreshClanRight();
    GUIPropertyPage::onEvent(evt, sender, data);
}

// For callbacks that popups keep. It needs a page already owned by a shared pointer, so it can't
// be used in the constructor.
std::weak_ptr<GUIClanChestPage> GUIClanChestPage::weakSelf_() {
    return std::static_pointer_cast<GUIClanChestPage>(this_widget());
}

// Serves both date buttons; `date` says which of the two members belongs to `button`. A pick
// changes the member, for the next opening, and the button's text, for the filter. It doesn't
// filter by itself.
void GUIClanChestPage::openCalendar_(std::shared_ptr<GUIAuctionButton> const& button,
                                     greg::date GUIClanChestPage::*date) {
    // The popup may outlive the page: the pick reaches it only while it lives.
    auto calendar = Morvik::create<GUICalendarFrame>(
        this->*date,
        [self = weakSelf_(), date, button = std::weak_ptr(button)](greg::date const& d) {
            auto page = self.lock();
            auto shown = button.lock();
            if (!page || !shown) return;
            page.get()->*date = d;
            shown->setString(dateText(d));
        });
    Gui::PopupParams params(kCalendarPopup, calendar, button);
    params.bounds = this_widget();
    params.sides = {Gui::SideNone};
    WindowsScreenPort::currentOrNone()->openPopup(params);
}

void GUIClanChestPage::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    auto screen = WindowsScreenPort::currentOrNone();
    if (sender == gearButton_.get() || sender == gearHolder_.get()) {
        Gui::PopupParams params(kKindPopup, kindPanel_, gearHolder_);
        params.bounds = this_widget();
        params.alignTarget = this_widget();
        // Closing the popup only leaves a mark. The next clientUpdate filters once, however many
        // boxes were changed.
        params.onClosed = [self = weakSelf_()] {
            if (auto page = self.lock()) page->refilterPending_ = true;
        };
        screen->openPopup(params);
    } else if (sender == fromButton_.get()) {
        openCalendar_(fromButton_, &GUIClanChestPage::fromDate_);
    } else if (sender == toButton_.get()) {
        // The nick picker opens only when a reply has given it names. A pick just fills the field;
        // the filter button applies it.
        openCalendar_(toButton_, &GUIClanChestPage::toDate_);
    } else if (sender == nameField_.get() && !memberNicks_.empty()) {
        std::weak_ptr<GUITextEdit> const field = nameField_;
        Gui::PopupParams params(
            GUIClanMembersListFrame::kPopupType,
            Morvik::create<GUIClanMembersListFrame>(memberNicks_,
                                                    [field](std::string const& nick) {
                                                        if (auto edit = field.lock())
                                                            edit->setString(nick);
                                                    }),
            nameField_);
        params.alignTarget = fromButton_;
        params.sides = {Gui::SideLeft};
        screen->openPopup(params);
    }
}

void GUIClanChestPage::clientUpdate(float dt) {
    // With kLoaderFrames at 3 the countdown goes 2, 1, 0, and the list returns in the third frame
    // at the earliest. If the provider needs longer, the countdown waits at 0 until loading_
    // drops. The -1 then keeps the swap from being repeated each frame.
    if (loaderCountdown_ > 0) --loaderCountdown_;
    if (loading_) {
        loader_->open();
        recordList_->setIsVisible(false);
    } else if (loaderCountdown_ == 0) {
        loader_->close();
        recordList_->setIsVisible(true);
        loaderCountdown_ = -1;
    }
    // Comes after the swap above, so a run that ends in this call shows its list in the next frame
    // or later.
    provider_->processRecord();
    if (refilterPending_) {
        // The mark is dropped even if applyFilter did nothing because the hint stands; the boxes
        // are read anyway when a reply comes.
        applyFilter();
        refilterPending_ = false;
    }
    GUIWidget::clientUpdate(dt);
}
