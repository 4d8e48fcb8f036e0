// ClanChestProvider and its record row. GL thread only.
#include "gui/windows/treasury/ClanChestProvider.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "templates/AreaTemplates.h"
#include "templates/ChatTemplates.h"
#include "templates/House.h"
#include "user/UserVO.h"
#include "app/text/FormatDate.h"
#include "world/World.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr char const* kLedgerHLine = "static/data/gui/separators/horizontal_yellow.png";
constexpr char const* kLedgerVLine = "static/data/gui/separators/vertical_yellow.png";
constexpr char const* kLedgerDottedLine = "static/data/gui/separators/dotted_vertical.png";
constexpr Gui::Rect::FillColor kLedgerOddFill{1.0f, 0.89f, 0.62f, 1.0f};
constexpr Gui::Rect::FillColor kLedgerEvenFill{0.98f, 0.82f, 0.54f, 1.0f};

// Exact names of the log actions that the ships filter accepts. An action missing from this list
// is hidden whenever ships is the sole filter chosen.
bool isLedgerShipAction(std::string const& name) {
    static char const* const kShipActions[] = {
        "seaportBuildShip", "seaportRepairShip",  "seaportRenameShip", "seaportUpgradeShip",
        "seaportEquipShip", "seaportSpeedupShip", "seaportSummonShip", "seaportDropShip"};
    for (char const* action : kShipActions)
        if (name == action) return true;
    return false;
}

// The currency code is looked up by name in the world's enums. Any other code is treated as
// ordinary money by the filter and the sentence.
bool isLedgerRealMoney(ClanLedgerRecord const& record) {
    return record.get<"moneyType">() == World::sharedInstance().getEnum("moneyType", "real");
}

// The clock time of a server time, hh:mm; "00:00" at or before the epoch and
// for a time no clock shows. Counted in 64 bits, so times past 2038 read right.
std::string ledgerClockTime(double t) {
    // Written as negated comparisons so that NaN also ends here, before the cast to an integer,
    // which is undefined for it. As an example, 93784 leaves 7384 seconds of its day and reads
    // "02:03".
    if (!(t > 0) || !(t < 9.0e15)) return "00:00";
    std::int64_t const ofDay = static_cast<std::int64_t>(t) % 86400;
    return Morvik::format("%02d:%02d", int(ofDay / 3600), int(ofDay % 3600 / 60));
}

// Year, month and day of a time; false outside the years 1400 to 9999
// (the calendar's range, as Morvik::FormatDate keeps it).
bool ledgerCivilDay(double seconds, int& year, int& month, int& day) {
    double const whole = std::trunc(seconds);
    // The upper end is exclusive. Rejecting non-finite and distant values first keeps the cast
    // below defined and the year within four digits.
    if (!std::isfinite(whole) || whole < -17987443200.0 || whole >= 253402300800.0) return false;
    std::int64_t const s = static_cast<std::int64_t>(whole);
    // Division truncates towards zero, so a negative remainder takes one more day off: second -1
    // belongs to day -1, not day 0. The added 719468 moves the origin from 1 January 1970 to 1
    // March of year 0, which puts the leap day at the end of the counted year.
    std::int64_t days = s / 86400 - (s % 86400 < 0 ? 1 : 0) + 719468;
    // The calendar repeats every 400 years, or 146097 days. Second 0 gives day 719468, which is
    // era 4 and day 135080 within it.
    std::int64_t const era = (days >= 0 ? days : days - 146096) / 146097;
    std::int64_t const doe = days - era * 146097;
    // The corrections take out the leap days so that dividing by 365 gives the year of the era:
    // 135080 gives 369, and the next line leaves day 306 counted from 1 March.
    std::int64_t const yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t const doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so day 306 gives month 10 and day 1. The lines below turn that
    // into January and add the year that January and February lag behind: 369 + 1600 + 1 = 1970.
    std::int64_t const mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return true;
}

// |amount| without overflow at the end of the int range.
std::int64_t ledgerMagnitude(int amount) {
    return std::llabs(static_cast<long long>(amount));
}

// Takes the row's width as it is now, so it must be called after the row has its contents; y is 0
// for the bottom edge and the row's height for the top.
std::shared_ptr<GUISeparator> ledgerLine(GUIFrame& row, int y) {
    auto line = GUISeparator::createWithImage(kLedgerHLine, 0, false);
    line->setIsPined(true);
    line->setPosition(0, y, AnchorLeft | AnchorBottom);
    line->setSeparatorLength(row.getWidth());
    row.addWidget(line);
    return line;
}

std::shared_ptr<GUIFrame> ledgerAutoRow(int spacing) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(GUIFrame::LayoutRow, spacing);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    return frame;
}

} // namespace

namespace Gui::Treasury {

// Zero padding and the order of year, month and day make plain string comparison agree with date
// order, which the date filter relies on: "2024-02-09" sorts before "2024-02-10". A time outside
// the calendar gives an empty key.
std::string ledgerDayKey(double seconds) {
    int year = 0, month = 0, day = 0;
    if (!ledgerCivilDay(seconds, year, month, day)) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string ledgerDayCaption(double seconds) {
    std::string const key = ledgerDayKey(seconds);
    // Rearranges the key, so "2024-02-09" becomes "09.02.2024". The empty key is passed through
    // because substr at 8 would throw on it.
    return key.empty() ? key : key.substr(8, 2) + "." + key.substr(5, 2) + "." + key.substr(0, 4);
}

} // namespace Gui::Treasury

ClanChestProvider::ClanChestProvider(int rowWidth, std::function<void()> onDone)
    : onDone_(std::move(onDone)), rowWidth_(rowWidth) {}

ClanChestProvider::~ClanChestProvider() = default;

// Takes over the records and prepares the filter, but makes no rows; these come from later calls
// of processRecord.
void ClanChestProvider::addRecords(std::vector<std::unique_ptr<ClanLedgerRecord>>&& records,
                                   Filter const& filter) {
    // Rows refer to records by index, so they have to go before the records they point to.
    onClear();
    clearRecords();
    records_ = std::move(records);
    // A moved-from vector is valid but its content is unspecified; this leaves the caller's one
    // definitely empty.
    records.clear();
    filterRecords(filter);
}

// Restarts the walk over the records already held, with the filter's texts turned into comparable
// keys once instead of for each record. Dates arrive as day-month-year, so "09-02-2024" becomes
// "2024-02-09", the form of ledgerDayKey.
void ClanChestProvider::filterRecords(Filter const& filter) {
    onClear();
    filter_ = filter;
    // Without this, a first record on the same day as the last one of the previous walk would get
    // no day header.
    lastDay_.clear();
    recordDay_.clear();
    fromKey_ = filter.from.empty()
                   ? std::string()
                   : Morvik::FormatDate::toString("%d-%m-%Y", "%Y-%m-%d", filter.from);
    toKey_ = filter.to.empty() ? std::string()
                               : Morvik::FormatDate::toString("%d-%m-%Y", "%Y-%m-%d", filter.to);
    // Upper case on both sides makes the name test ignore case, but the whole name has to match,
    // not a part of it.
    nameKey_ = Utils::to_upper_copy(filter.name);
    timeText_.clear();
    // One row per record plus slack for the day headers; more headers than that merely make the
    // vector grow.
    rows_.reserve(records_.size() + 40);
}

// Handles at most kRecordsPerStep records per call, so a long ledger is spread over several calls
// and nextRecord_ carries the position between them. Once the end is reached, and also with no
// records at all, it returns at once without calling onDone_.
void ClanChestProvider::processRecord() {
    int const count = int(records_.size());
    if (nextRecord_ >= count) return;
    // Added to each record's time before the day and clock are worked out, so day headers, date
    // limits and times all follow the same zone.
    double const offset = World::sharedInstance().getTimeZoneOffset();
    bool const dated = !filter_.from.empty() || !filter_.to.empty();
    for (int step = 0; step < kRecordsPerStep && nextRecord_ < count; ++step) {
        ClanLedgerRecord const& record = *records_[std::size_t(nextRecord_)];
        double const t = record.get<"time">() + offset;
        // The cheap conditions first; the day text only when it decides.
        bool accepted = nameKey_.empty() || Utils::to_upper_copy(record.get<"nick">()) == nameKey_;
        if (accepted && dated) {
            recordDay_ = Gui::Treasury::ledgerDayKey(t);
            // Both limits are inclusive: the same date in from and to keeps exactly that day. A
            // limit left empty in the filter is not tested.
            accepted = (filter_.from.empty() || recordDay_ >= fromKey_) &&
                       (filter_.to.empty() || recordDay_ <= toKey_);
        }
        if (accepted && checkActionCode(filter_, record)) {
            timeText_ = ledgerClockTime(t);
            std::string day = Gui::Treasury::ledgerDayCaption(t);
            bool firstOfDay = false;
            // Compares with the last accepted record alone, so the records have to come grouped by
            // day; a day that returns later would get a second header.
            if (day != lastDay_) {
                // Index -1 marks a day header. The caption is copied here before the next line
                // moves day away.
                rows_.push_back({-1, false, day});
                lastDay_ = std::move(day);
                firstOfDay = true;
            }
            rows_.push_back({nextRecord_, firstOfDay, timeText_});
        }
        ++nextRecord_;
        if (nextRecord_ == count) {
            // Reached once per walk, with nextRecord_ already advanced. The return right after the
            // callback matters: onDone_ may start a new walk, and the loop would go on with its
            // old count.
            reportReset_();
            if (onDone_) onDone_();
            return;
        }
    }
}

// Rows still index into records_, so onClear has to come first, as in addRecords.
void ClanChestProvider::clearRecords() {
    nextRecord_ = 0;
    while (!records_.empty()) records_.pop_back();
}

void ClanChestProvider::onClear() {
    nextRecord_ = 0;
    // Swapping with a temporary also releases the memory, which clear() would keep.
    std::vector<Row>().swap(rows_);
}

// Drops the rows and keeps the records. The rows go first, so whoever reacts to the report does
// not read old ones.
void ClanChestProvider::reset() {
    onClear();
    reportReset_();
}

// The chosen flags are alternatives: a record passes when one of them matches, and when none is
// set everything passes.
bool ClanChestProvider::checkActionCode(Filter const& filter, ClanLedgerRecord const& record) {
    bool const flags[] = {filter.moneyOut,     filter.moneyIn,       filter.realOut,
                          filter.realIn,       filter.itemsOut,      filter.itemsIn,
                          filter.sidianPoints, filter.clanWarPoints, filter.ships};
    bool any = false;
    for (bool flag : flags) any = any || flag;
    if (!any) return true;

    std::string const name = World::sharedInstance().getLogConstByCode(record.get<"actCode">());
    bool const real = isLedgerRealMoney(record);
    int const amount = record.get<"amount">();
    int const tplId = record.get<"itemTplId">();
    // A clan war contribution in ordinary money is sorted by its sign: -500 counts as money out,
    // 500 and also 0 as money in. One in real money matches neither money flag.
    bool const war = name == "clanWarContribution" && !real;
    // Farm records count only with an item template, as the template decides which kind of points
    // they are.
    bool const farm = name == "farm" && tplId != 0;
    UserVO const& user = World::sharedInstance().user();
    return (filter.moneyOut && ((name == "moneyFromClan" && !real) || (war && amount < 0))) ||
           (filter.moneyIn && ((name == "moneyToClan" && !real) || (war && amount >= 0))) ||
           (filter.realOut && name == "moneyFromClan" && real) ||
           (filter.realIn && name == "moneyToClan" && real) ||
           (filter.itemsOut && name == "itemFromClanChest") ||
           (filter.itemsIn && name == "itemToClanChest") ||
           (filter.sidianPoints && farm && user.isSidianPointByTplId(tplId)) ||
           (filter.clanWarPoints && farm && user.isClanWarPointByTplId(tplId)) ||
           (filter.ships && isLedgerShipAction(name));
}

// Composes the rich text of one record: player, action, item or sum, and place. An action code the
// world does not know gives an empty string.
std::string ClanChestProvider::sentence(ClanLedgerRecord const& record) {
    World const& world = World::sharedInstance();
    UserlogActCode const* code = world.getUserlogActCodeById(record.get<"actCode">());
    if (!code) return {};
    // The nick is escaped before it goes into the tag, so that markup characters in it are not
    // read as part of the markup.
    std::string out = Morvik::translate("Игрок") + " {userinfo " +
                      Utils::escapeMarkup(record.get<"nick">()) + "} ";

    std::string act = code->get<"text">().empty() ? code->get<"title">() : code->get<"text">();
    // The data's text is filled as plain text, never read as a format.
    if (auto const at = act.find("%s"); at != std::string::npos) {
        // The first "%s" stands for the storage: the house's title, or the backpack when the
        // record has no house or the house is unknown.
        House const* house =
            record.get<"houseId">() != 0 ? world.getHouseById(record.get<"houseId">()) : nullptr;
        act.replace(at, 2, house ? house->get<"title">() : Morvik::translate("Рюкзак"));
    }

    int const amount = record.get<"amount">();
    HtmlColor colour;
    // A colour of the action code wins. Otherwise the amount decides: below 1, so also 0, is
    // brown, and 1 or more is green.
    if (code->get<"color">() != 0)
        colour.setColor(code->get<"color">());
    else
        colour = HtmlColor(Gui::Default::Color(amount < 1 ? "brown" : "green"));
    std::string const hex = colour.format(HtmlColor::Hash);

    if (int const tplId = record.get<"itemTplId">(); tplId != 0) {
        // The amount loses its sign, so the colour alone tells the direction: -3 of template 15
        // gives "{item 15} ->" followed by a 3, brown unless the code has its own colour.
        out += act + ": " + "{item " + std::to_string(tplId) + "} -><font color=" + hex + ">" +
               std::to_string(ledgerMagnitude(amount)) + "</font> ";
    } else {
        // Without an item the colour goes on the action's text, and a sum of 0 is left out
        // altogether.
        out += "<font color=" + hex + ">" + act + "</font>: ";
        if (amount != 0)
            out += std::string(isLedgerRealMoney(record) ? "{real " : "{money ") +
                   std::to_string(ledgerMagnitude(amount)) + "} ";
    }
    if (int const areaId = record.get<"areaId">(); areaId != 0)
        if (Area const* area = world.getAreaById(areaId))
            out += "<b>" + Morvik::translate("Локация") + "</b>: " + area->get<"title">();
    return out;
}

// An index out of range reads as a day header with an empty caption. Sentences are composed anew
// at each call and not stored in the row.
ClanChestProvider::RecordInfo ClanChestProvider::info(int index) const {
    if (index < 0 || index >= getCount()) return RecordInfo(false, true, "", "");
    Row const& row = rows_[std::size_t(index)];
    if (row.record < 0) return RecordInfo(false, true, row.caption, "");
    return RecordInfo(row.firstOfDay, false, row.caption,
                      sentence(*records_[std::size_t(row.record)]));
}

// Builds a new widget at each call: a plain frame for a day header, a LedgerRecordRow for a
// record. The parts depend on each other's sizes, so the order is fixed: side parts, then the text
// in the remaining width, then the lines measured on the filled row.
std::shared_ptr<GUIWidget> ClanChestProvider::get(int const& index) const {
    if (index < 0 || index >= getCount()) return nullptr;
    RecordInfo const info = this->info(index);
    int const spacing = int(XY(10));
    int const halfRow = int(XY(40)) / 2;

    std::shared_ptr<GUIFrame> row;
    std::shared_ptr<Gui::Treasury::LedgerRecordRow> record;
    if (info.isDayHeader) {
        row = GUIFrame::frame();
    } else {
        // The parity is that of the row's index, in which day headers count too.
        record = Morvik::create<Gui::Treasury::LedgerRecordRow>(
            index % 2 ? kLedgerOddFill : kLedgerEvenFill, info.text);
        row = record;
    }
    row->setLayout(GUIFrame::LayoutRow, spacing);
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    row->setIsAutoWidth(true);
    row->setIsAutoHeight(true);

    std::shared_ptr<GUIFrame> left, right;
    // Kept aside because their length is the row's height, which is known only once the wrapped
    // text is in.
    std::vector<std::shared_ptr<GUISeparator>> verticals;
    if (record) {
        left = ledgerAutoRow(0);
        verticals.push_back(GUISeparator::createWithImage(kLedgerVLine, 0, true));
        left->addWidget(verticals.back());
        auto time = GUILabel::labelWithString(info.caption, "static/data/font/normal.fnt",
                                              int(XY(100)), 1, false);
        time->setColor(Gui::Default::Color("standart"));
        left->addWidget(time);
        verticals.push_back(GUISeparator::createWithImage(kLedgerDottedLine, 0, true));
        left->addWidget(verticals.back());

        right = ledgerAutoRow(int(XY(20)));
        record->copyButton_ = GUISpriteButton::buttonEmpty();
        record->copyButton_->setSprite("static/data/gui/clans/copy_clipboard.png", false);
        // Pushes go to the row itself, where LedgerRecordRow::onWidgetAction compares the sender
        // with copyButton_.
        record->copyButton_->setDelegate(record.get(), 0);
        right->addWidget(record->copyButton_);
        verticals.push_back(GUISeparator::createWithImage(kLedgerVLine, 0, true));
        right->addWidget(verticals.back());
    }

    // Width the text must leave free: the time, the right part and two gaps. With 100, 60 and gaps
    // of 10, a row of 900 leaves 720 for the text. The right part has to be filled before it is
    // measured here.
    int const reserved = record ? int(XY(100)) + right->getWidth() + 2 * spacing : 0;
    auto text = GUICustomRichTextView::customRichText(
        engine::Size{float(std::max(0, rowWidth_ - reserved)), 0});
    text->setIsAutoHeight(true);
    TextDecoration decoration(false,
                              record ? "static/data/font/normal.fnt" : "static/data/font/huge.fnt",
                              Gui::Default::Color("standart"));
    decoration.align = 0;
    decoration.valign = 1;
    text->pushDecoration(decoration);
    // Half a row above and below the text keeps a short entry at a minimum height, while longer
    // text makes the row grow.
    text->setClientMargin(record ? 0 : int(XY(60)), halfRow, 0, halfRow);
    text->setText(record ? info.text : info.caption, 0, true);

    if (record) {
        record->textView_ = text;
        row->addWidget(left);
        row->addWidget(text);
        row->addWidget(right);
        for (auto const& line : verticals) line->setSeparatorLength(row->getHeight());
    } else {
        row->addWidget(text);
    }
    ledgerLine(*row, 0);
    if (info.firstOfDay) {
        // Only the first record of a day gets a line on its upper edge as well; the row's height
        // is read after the text has set it.
        ledgerLine(*row, row->getHeight());
        if (record) record->topLines_ = 1;
    }
    return row;
}

namespace Gui::Treasury {

// Keeps its own copy of the sentence, markup included, since that is what askToCopy hands to the
// chat.
LedgerRecordRow::LedgerRecordRow(Gui::Rect::FillColor const& fill, std::string text)
    : Gui::Rect::Widget<GUIFrame>(fill), text_(std::move(text)) {}

LedgerRecordRow::~LedgerRecordRow() = default;

void LedgerRecordRow::askToCopy() const {
    auto screen = ScreenPort::current();
    if (!screen) return;
    // The answer may come after the row is gone, so the action captures this copy and not the row.
    std::string const text = text_;
    std::list<GUIAlertButtonWithTag> buttons{
        GUIAlertButtonWithTag(Morvik::translate("Да"), "Green", 0, boost::none,
                              [text] {
                                  // The chat panel is looked up when the player agrees, and
                                  // without one nothing is copied.
                                  if (auto chat = WindowsScreenPort::chatPanel())
                                      chat->setEditString(text);
                              }),
        GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red", 0)};
    screen->showAlert(
        Morvik::translate("Внимание"),
        Morvik::translate("Вы действительно хотите скопировать запись в поле ввода чата?"), buttons,
        false, true, {});
}

void LedgerRecordRow::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    // The sender is tested for null first, because a row whose copyButton_ is not set would
    // otherwise match a null sender. Other actions go on to the base class.
    if (evt == EvtWidgetPush && sender && sender == copyButton_.get()) {
        askToCopy();
        return;
    }
    Gui::Rect::Widget<GUIFrame>::onWidgetAction(sender, tag, evt, param);
}

} // namespace Gui::Treasury
