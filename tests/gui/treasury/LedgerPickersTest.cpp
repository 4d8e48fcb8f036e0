// The clan ledger's two pickers: the calendar's month label, its rows of
// days from day 1 at the top, the pressed day, the arrows across years and
// a pick that stays open; the nick picker's buttons (first nick lowest, all
// as wide as the widest, four shown), its escaped captions and its pick
// that closes only its own popup.
#include "gui/treasury/LedgerTestSupport.h"

#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/treasury/GUICalendarFrame.h"
#include "gui/windows/treasury/GUIClanMembersListFrame.h"
#include "support/HeardEvents.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <gtest/gtest.h>

namespace treasurytest {
namespace {

namespace greg = boost::gregorian;

// Builds the two pickers on their own, without the ledger page, and pushes their buttons by
// calling the action handlers. What is picked comes back through the callback given at creation:
// dates collect in picks, nicks in a local list. The day buttons depend on the month on show, so
// the helpers read the rows and the pressed days from the frame at the moment of the call. Both
// pickers keep their lowest child first, which is why the rows are read in reverse.
class LedgerPickersTest : public LedgerTest {
protected:
    // The callback holds this, so a calendar must not be pushed once the fixture is gone; the
    // tests keep it in a local. All calendars of one test add to the same picks.
    std::shared_ptr<GUICalendarFrame> calendar(greg::date const& date) {
        return GUICalendarFrame::calendarFrame(date,
                                               [this](greg::date const& d) { picks.push_back(d); });
    }
    // The day rows top to bottom, each as its days.
    static std::vector<std::vector<int>> rowsOf(GUICalendarFrame const& frame) {
        // The last child is the top row, hence the walk backwards. Days are read from the
        // captions, so one that does not start with a number would make stoi throw.
        std::vector<std::vector<int>> rows;
        auto const& children = frame.getDaysFrame()->getWidgets();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto const* row = dynamic_cast<GUIFrame const*>(it->get());
            std::vector<int> days;
            for (auto const& button : row->getWidgets())
                days.push_back(std::stoi(static_cast<GUIAuctionButton&>(*button).getString()));
            rows.push_back(days);
        }
        return rows;
    }
    // A button's id is its day number. The result is empty when the picked date lies in another
    // month than the one shown.
    static std::vector<int> pressed(GUICalendarFrame const& frame) {
        std::vector<int> out;
        for (auto const& button : frame.getDayButtons())
            if (button->getIsPressed()) out.push_back(button->getId());
        return out;
    }
    // The arrows are pushed with tag 0, so the sender alone tells them apart; a day is pushed with
    // kDayTag.
    static void push(GUICalendarFrame& frame, GUIWidget* sender, int tag = 0) {
        frame.onWidgetAction(sender, tag, EvtWidgetPush, {});
    }

    std::vector<greg::date> picks;
};

TEST_F(LedgerPickersTest, TheCalendarShowsAMonthInRowsOfSevenFromDayOne) {
    auto frame = calendar(greg::date(2024, 3, 15));
    EXPECT_EQ(frame->getMonthLabel()->getString(), Morvik::translate("март") + " ' 2024");
    // March has 31 days, which is four rows of seven and a last one of three.
    auto const rows = rowsOf(*frame);
    std::vector<std::size_t> sizes;
    for (auto const& row : rows) sizes.push_back(row.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{7, 7, 7, 7, 3}));
    EXPECT_EQ(rows.front(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "day 1 at the top left";
    EXPECT_EQ(rows.back(), (std::vector<int>{29, 30, 31}));
    EXPECT_EQ(pressed(*frame), std::vector<int>{15});
    for (auto const& button : frame->getDayButtons())
        EXPECT_EQ(button->getWidth(), button->getHeight()) << "square";
    // Months count from 1 and the name comes back untranslated; 0 and 13, just outside the range,
    // give an empty string.
    EXPECT_EQ(GUICalendarFrame::getMonthName(12), "декабрь");
    EXPECT_EQ(GUICalendarFrame::getMonthName(0), "");
    EXPECT_EQ(GUICalendarFrame::getMonthName(13), "");

    struct Case {
        int year, month;
        std::size_t days;
    };
    // A leap February, a plain one and a month of 30 days. They begin on a Thursday, a Wednesday
    // and a Monday, and day 1 still opens the top row without a gap.
    for (Case c : {Case{2024, 2, 29}, Case{2023, 2, 28}, Case{2024, 4, 30}}) {
        auto month = calendar(greg::date(c.year, c.month, 1));
        EXPECT_EQ(month->getDayButtons().size(), c.days) << c.year << "-" << c.month;
        EXPECT_EQ(rowsOf(*month).front().front(), 1) << "whatever the weekday";
    }
}

TEST_F(LedgerPickersTest, TheArrowsCrossYearsAndAPickStaysOnItsMonth) {
    auto frame = calendar(greg::date(2024, 12, 15));
    push(*frame, frame->getNextButton().get());
    EXPECT_EQ(frame->getMonthLabel()->getString(), Morvik::translate("январь") + " ' 2025");
    EXPECT_EQ(frame->getDayButtons().size(), 31u);
    // The picked date is 15 December 2024, so January has nothing pressed. Browsing leaves the
    // pick alone, and going back finds it again.
    EXPECT_TRUE(pressed(*frame).empty());
    push(*frame, frame->getPrevButton().get());
    EXPECT_EQ(pressed(*frame), std::vector<int>{15}) << "back on the picked month";

    auto march = calendar(greg::date(2024, 3, 15));
    push(*march, march->getPrevButton().get());
    ASSERT_EQ(march->getDayButtons().size(), 29u);
    // Index 4 is day 5, now of February. The plain pointer is used again after the first push, so
    // the test needs a pick to leave the day buttons in place.
    auto* five = march->getDayButtons()[4].get();
    push(*march, five, GUICalendarFrame::kDayTag);
    // Pushing the day already picked reports it a second time, so picks holds the same date twice.
    push(*march, five, GUICalendarFrame::kDayTag);
    EXPECT_EQ(picks, (std::vector<greg::date>{greg::date(2024, 2, 5), greg::date(2024, 2, 5)}));
    EXPECT_EQ(pressed(*march), std::vector<int>{5});
    EXPECT_EQ(march->getShownMonth().month(), 2) << "a pick keeps the month on show";
    // Same button and same tag with another event code, so the code alone decides that nothing is
    // added.
    march->onWidgetAction(five, GUICalendarFrame::kDayTag, EvtWidgetPush + 1, {});
    EXPECT_EQ(picks.size(), 2u) << "only pushes count";
}

TEST_F(LedgerPickersTest, TheNickPickerStacksEqualButtonsAndClosesItsPopupOnAPick) {
    std::vector<std::string> picked;
    auto onPick = [&](std::string const& nick) { picked.push_back(nick); };
    // In byte order Anna comes before Bob and both before the Cyrillic nick, so Anna is the first
    // nick in the check below.
    auto three = GUIClanMembersListFrame::create({"Вася", "Anna", "Bob"}, onPick);
    auto const& buttons = three->getNickButtons();
    ASSERT_EQ(buttons.size(), 3u);
    // A width of -1 means none taken yet: the first button sets it and the others are compared
    // with it. The pointers in byNick belong to three, which lives to the end of the test.
    int width = -1, height = 0;
    std::map<std::string, GUIFrame*> byNick;
    for (auto const& [button, nick] : buttons) {
        if (width < 0) width = button->getWidth();
        EXPECT_EQ(button->getWidth(), width) << nick;
        height = std::max(height, button->getHeight());
        byNick[nick] = button.get();
    }
    // Short nicks do not shrink the buttons below this width.
    EXPECT_GE(width, int(XY(360)));
    auto const& list = three->getList();
    auto const* column = dynamic_cast<GUIFrame const*>(byNick["Anna"]->getParent());
    ASSERT_TRUE(column);
    EXPECT_EQ(column->getWidgets().front().get(), byNick["Anna"]) << "the first nick lowest";
    EXPECT_EQ(list->getHeight(), column->getHeight()) << "three fit";

    // Ten nicks in all: nick0 to nick8 and one of sixty letters, long enough to exceed the minimum
    // width.
    std::set<std::string> nine;
    for (int i = 0; i < 9; ++i) nine.insert("nick" + std::to_string(i));
    nine.insert(std::string(60, 'W'));
    auto many = GUIClanMembersListFrame::create(nine, onPick);
    int tallest = 0, widest = 0;
    // The running maximum makes a button fail if it is narrower than one before it.
    for (auto const& [button, nick] : many->getNickButtons()) {
        tallest = std::max(tallest, button->getHeight());
        widest = std::max(widest, button->getWidth());
        EXPECT_EQ(button->getWidth(), widest) << nick << ": the long nick widens every button";
    }
    EXPECT_GT(widest, width);
    // The list stops at the height of four buttons although it holds ten; with three it was as
    // high as its column.
    EXPECT_EQ(many->getList()->getHeight(), 4 * tallest) << "four shown, the rest scroll";

    testing_support::HeardEvents heard({373});
    byNick["Bob"]->onWidgetAction(byNick["Bob"], 0, EvtWidgetPush, {});
    heard.drain();
    EXPECT_EQ(picked, std::vector<std::string>{"Bob"});
    // One event with type 20 and no second one: the pick asks for its own popup to close and
    // leaves others alone.
    ASSERT_EQ(heard.codes.size(), 1u);
    EXPECT_EQ(getEventData<int>(heard.payloads[0], "type", 0), 20);

    // The braces in this nick would end one markup tag and begin another if the caption took them
    // as they are.
    auto odd = GUIClanMembersListFrame::create({"a}{money 9"}, onPick);
    auto* button = dynamic_cast<Gui::Default::Button::Detail::SkinnedButton*>(
        odd->getNickButtons().begin()->first.get());
    ASSERT_TRUE(button);
    GUICustomRichTextView const* caption = nullptr;
    // Looks through the button's children depth first and keeps the first rich text view. It is a
    // std::function because the lambda calls itself.
    std::function<void(GUIFrame const&)> find = [&](GUIFrame const& frame) {
        for (auto const& child : frame.getWidgets()) {
            if (auto const* text = dynamic_cast<GUICustomRichTextView const*>(child.get()))
                caption = caption ? caption : text;
            else if (auto const* inner = dynamic_cast<GUIFrame const*>(child.get()))
                find(*inner);
        }
    };
    find(*button);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getText(), Utils::escapeMarkup("a}{money 9"))
        << "a nick shows as written and opens no tag";
}

} // namespace
} // namespace treasurytest
