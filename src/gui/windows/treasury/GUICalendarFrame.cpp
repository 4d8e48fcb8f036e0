// GUICalendarFrame. GL thread only.
#include "gui/windows/treasury/GUICalendarFrame.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/treasury/TreasuryKit.h"

#include <boost/date_time/gregorian/gregorian.hpp>

namespace {

namespace greg = boost::gregorian;

// Keeps two dates: the picked day, and a day inside the month on show, of which only year and
// month are read. Building the panel and pressing an arrow both go through the label and day-grid
// refreshes, which draw from those dates. An arrow moves the shown month and rebuilds the grid; a
// day button changes only the picked date and the pressed marks, then tells the owner. The picked
// day therefore survives leafing away and is marked again on return.
std::shared_ptr<GUIFrame> calendarRow(int anchor, int layout) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(layout, int(XY(10)));
    frame->setLayoutAnchor(anchor);
    return frame;
}

} // namespace

GUICalendarFrame::GUICalendarFrame(greg::date const& date, OnPick onPick)
    : selectedDate_(date), shownMonth_(date), onPick_(std::move(onPick)) {}

GUICalendarFrame::~GUICalendarFrame() = default;

// The days frame has to exist before refreshCalendarDays, which uses daysFrame_ without a null
// check.
void GUICalendarFrame::init_construct() {
    GUIFrame::init_construct();
    daysFrame_ = calendarRow(AnchorLeft | AnchorCenterY, LayoutColumn);
    addWidget(daysFrame_);
    refreshCalendarDays();

    auto header = calendarRow(AnchorCenterX | AnchorCenterY, LayoutRow);
    // Replaces the gap of 10 that calendarRow sets with 20 for the header.
    header->setLayout(LayoutRow, int(XY(20)));
    prevButton_ = GUISpriteButton::scrollArrowButton(false, this, 0);
    nextButton_ = GUISpriteButton::scrollArrowButton(true, this, 0);
    monthLabel_ =
        GUILabel::labelWithString("", "static/data/font/huge_bold.fnt", int(XY(400)), 1, false);
    monthLabel_->setColor(Gui::Default::Color("standart"));
    refreshMonthAndYearLabel();
    header->addWidget(prevButton_);
    header->addWidget(monthLabel_);
    header->addWidget(nextButton_);
    addWidget(header);

    Gui::Treasury::dressPopupPanel(*this);
}

std::string GUICalendarFrame::getMonthName(short month) {
    static std::vector<std::string> const names = {"январь",   "февраль", "март",   "апрель",
                                                   "май",      "июнь",    "июль",   "август",
                                                   "сентябрь", "октябрь", "ноябрь", "декабрь"};
    return month >= 1 && month <= 12 ? names[std::size_t(month - 1)] : std::string();
}

// The label is null until init_construct has made it. The month name is translated on its own,
// then joined to the year pattern: March 2024 gives "март ' 2024" where the name stays
// untranslated.
void GUICalendarFrame::refreshMonthAndYearLabel() {
    if (!monthLabel_) return;
    monthLabel_->setString(
        Morvik::format(Morvik::translate(getMonthName(short(shownMonth_.month()))) + " ' %s",
                       int(shownMonth_.year())));
}

void GUICalendarFrame::refreshCalendarDays() {
    daysFrame_->removeAllWidgets();
    // Cleared together with the widgets, so that the handler never marks buttons of a month no
    // longer shown.
    dayButtons_.clear();
    // The year counts too: with 15 March 2024 picked, neither April 2024 nor March 2025 shows a
    // pressed 15.
    bool const sameMonth =
        shownMonth_.year() == selectedDate_.year() && shownMonth_.month() == selectedDate_.month();
    int const days =
        greg::gregorian_calendar::end_of_month_day(shownMonth_.year(), shownMonth_.month());
    std::shared_ptr<GUIFrame> row;
    int rows = 0;
    for (int day = 1; day <= days; ++day) {
        // Days 1, 8, 15, 22 and 29 open a row, so a month of 28 days has four rows and one of 31
        // has a fifth with three buttons.
        if ((day - 1) % 7 == 0) {
            row = calendarRow(AnchorCenterX | AnchorCenterY, LayoutRow);
            // A higher order goes first in the child list, so the column,
            // stacking upward, puts each later row lower.
            daysFrame_->addWidget(row, 0, rows++);
        }
        auto button = GUIAuctionButton::buttonWithLabel(1, std::to_string(day),
                                                        "static/data/font/normal_bold.fnt");
        if (sameMonth && day == selectedDate_.day()) button->setIsPressed(true);
        button->setWidth(button->getHeight());
        // The id carries the day number, which onWidgetAction reads back to build the date.
        button->setId(day);
        button->setDelegate(this, kDayTag);
        row->addWidget(button);
        dayButtons_.push_back(button);
    }
}

void GUICalendarFrame::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    // The arrows are told by pointer, so they are handled before the tag check that would drop
    // them.
    if (sender == prevButton_.get() || sender == nextButton_.get()) {
        if (sender == prevButton_.get())
            shownMonth_ -= greg::months(1);
        else
            shownMonth_ += greg::months(1);
        refreshMonthAndYearLabel();
        refreshCalendarDays();
        return;
    }
    if (tag != kDayTag) return;
    for (auto const& button : dayButtons_) button->setIsPressed(button->getId() == sender->getId());
    // The day exists in the shown month, because the buttons are rebuilt at each month change and
    // run only to its last day.
    selectedDate_ = greg::date(shownMonth_.year(), shownMonth_.month(),
                               static_cast<unsigned short>(sender->getId()));
    if (onPick_) onPick_(selectedDate_);
}
