// GUICalendarFrame: the small date picker of the clan ledger's date filter.
// A panel with the month's name and year between two arrows and, under
// them, one square button per day of that month in rows of seven from day 1
// (not under weekdays). The arrows leaf through the months with no limit; a
// day button presses itself and calls the owner back with the date, and the
// calendar stays open. The ledger page shows a new one in a popup per
// opening. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GUIAuctionButton;
class GUILabel;
class GUISpriteButton;

class GUICalendarFrame : public GUIFrame {
public:
    using OnPick = std::function<void(boost::gregorian::date const&)>;
    // The tag of the day buttons.
    static constexpr int kDayTag = -218;

    static std::shared_ptr<GUICalendarFrame> calendarFrame(boost::gregorian::date const& date,
                                                           OnPick const& onPick) {
        return Morvik::create<GUICalendarFrame>(date, onPick);
    }
    // Shows the month of `date` with `date` picked; `date` is a real date.
    GUICalendarFrame(boost::gregorian::date const& date, OnPick onPick);
    ~GUICalendarFrame() override;
    void init_construct() override;

    // The untranslated name of the month 1 to 12; "" for any other number.
    static std::string getMonthName(short month);

    // Rebuilds the day buttons of the month on show.
    void refreshCalendarDays();
    // "<month> ' <year>" of the month on show.
    void refreshMonthAndYearLabel();

    boost::gregorian::date const& getSelectedDate() const { return selectedDate_; }
    boost::gregorian::date const& getShownMonth() const { return shownMonth_; }
    std::shared_ptr<GUIFrame> const& getDaysFrame() const { return daysFrame_; }
    std::shared_ptr<GUISpriteButton> const& getPrevButton() const { return prevButton_; }
    std::shared_ptr<GUISpriteButton> const& getNextButton() const { return nextButton_; }
    std::shared_ptr<GUILabel> const& getMonthLabel() const { return monthLabel_; }
    std::vector<std::shared_ptr<GUIAuctionButton>> const& getDayButtons() const {
        return dayButtons_;
    }

    // The arrows and the day buttons' pushes; everything else is ignored.
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    boost::gregorian::date selectedDate_;
    boost::gregorian::date shownMonth_;
    std::shared_ptr<GUIFrame> daysFrame_;
    std::shared_ptr<GUISpriteButton> prevButton_;
    std::shared_ptr<GUISpriteButton> nextButton_;
    std::shared_ptr<GUILabel> monthLabel_;
    std::vector<std::shared_ptr<GUIAuctionButton>> dayButtons_;
    OnPick onPick_;
};
