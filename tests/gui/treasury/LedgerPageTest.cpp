// The clan ledger page in the clan window against a main GUI and a game peer
// on loopback: the right "chest_log" and what it shows, the request, an empty
// reply, a reply's nicks and order, the busy gear's frames, the pickers in
// their popups, filtering, the reset, the kind popup and the role events
// that drop the records.
#include "gui/treasury/LedgerTestSupport.h"

#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/clan/GUIClanChestPage.h"
#include "gui/windows/clan/GUIInfoPage.h"
#include "gui/windows/treasury/GUICalendarFrame.h"
#include "gui/windows/treasury/GUIClanMembersListFrame.h"
#include "support/HeardEvents.h"

#include <gtest/gtest.h>

namespace treasurytest {
namespace {

using Page = GUIClanChestPage;

// Drives the ledger page from outside as the game would: server answers arrive as scheduled
// events, pushes as widget actions, and time as hand-fed frames. A reply with records does not
// show its rows at once; it starts a filtering pass that later frames finish, so the tests run
// frames between a reply, a filter or a reset and their look at the rows. The fixture supplies one
// role with the right and one without, and show() has to come first because it joins the clan and
// selects the page.
class LedgerPageTest : public LedgerTest {
protected:
    // The base set-up can skip or fail, and GTest does not leave a derived SetUp for that, so it
    // returns by itself before touching the user and the clan.
    void SetUp() override {
        LedgerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The 14 days set here are what the retention label is checked against. Apart from their
        // ids, the two roles below differ in chest_log alone.
        World::sharedInstance().setClanSettings(
            ClanSettings(object({{"mainHouseId", 9}, {"ledgerExpirationDays", 14}})));
        ClanVO& clan = World::sharedInstance().user().getClan();
        clan.addClanRole(
            ClanRole(object({{"id", "cashier"}, {"permissions", object({{"chest_log", true}})}})));
        clan.addClanRole(ClanRole(object({{"id", "member"}, {"permissions", object({})}})));
    }
    // Open popups go first, while the gui still exists, and the base teardown runs last.
    void TearDown() override {
        if (gui) gui->getPopupManager()->removeAllWidgets();
        LedgerTest::TearDown();
    }

    Page& page() { return *window->getChestPage(); }
    // In the clan with or without the right, the ledger page shown.
    void show(bool right) {
        // The role is given before event 180 and before the page is selected, so the page's first
        // display already meets the right under test.
        joinClan(5, false, right ? "cashier" : "member");
        schedule(180, {{"userInfo", true}});
        window->open();
        window->getSheet()->selectPage(window->getChestPage());
        drain();
    }
    // Swaps the role by removing Hero and adding him again under the other one. This touches the
    // clan data alone, so the callers schedule 195 or 196 before they check the page.
    void setRight(bool right) {
        ClanVO& clan = World::sharedInstance().user().getClan();
        clan.removeClanMember("Hero");
        clan.addClanMember(BaseUser(object(
            {{"nick", "Hero"}, {"leader", false}, {"clanRoleId", right ? "cashier" : "member"}})));
    }
    // Evt 179 as the player state raises it for a "getClanLedger" reply.
    void reply(std::vector<core::Amf> const& records, std::vector<core::Amf> const& members) {
        // Records get the keys 1, 2, 3 in the order given. Members are keyed by their own id, so
        // of two with the same id just the last would remain.
        core::Amf ledger = object({}), users = object({});
        int id = 1;
        for (auto const& r : records) ledger[std::to_string(id++)] = r;
        for (auto const& m : members) users[std::to_string(int(m["id"]))] = m;
        schedule(179, {{"clanLedger", AmfLongMap<ClanLedgerRecord>(ledger)},
                       {"clanMembers", AmfLongMap<BaseUser>(users)}});
    }
    // Takes the time the row should show and subtracts kOffset from it: civilSeconds(2024, 3, 1,
    // 10) comes out as the row 10:00 under 01.03.2024. The nick is the one stored with the record,
    // which may differ from the member's nick in the same reply.
    static core::Amf entry(double serverTime, int uid, std::string const& nick,
                           int actCode = kMoneyTo, int moneyType = kGame) {
        return object({{"time", serverTime - kOffset},
                       {"uid", uid},
                       {"nick", nick},
                       {"actCode", actCode},
                       {"moneyType", moneyType},
                       {"amount", 100}});
    }
    // Calls the page's update directly, so a test can count the steps exactly.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) page().clientUpdate(1.0f / 30);
    }
    // The rows' captions, records as "hh:mm".
    std::vector<std::string> captions() {
        // Day headings are rows too, so the count is records plus distinct days: four records over
        // two days give six captions.
        std::vector<std::string> out;
        auto const& provider = *page().getProvider();
        for (int i = 0; i < provider.getCount(); ++i) out.push_back(provider.info(i).caption);
        return out;
    }
    // Searches the popup manager's widget tree depth first and returns the first widget of type T,
    // or null if there is none. The walk goes on after a hit, but later hits do not replace it.
    template <class T> T* openContent() {
        T* found = nullptr;
        std::function<void(GUIWidget&)> walk = [&](GUIWidget& widget) {
            if (auto* hit = dynamic_cast<T*>(&widget)) found = found ? found : hit;
            if (auto* frame = dynamic_cast<GUIFrame*>(&widget))
                for (auto const& child : frame->getWidgets()) walk(*child);
        };
        walk(*gui->getPopupManager());
        return found;
    }
    // Makes the page the receiver and the widget the sender, for controls whose pushes the page
    // handles. press() below sends the action to the button itself and does not drain.
    void push(std::shared_ptr<GUIWidget> const& widget) {
        page().onWidgetAction(widget.get(), 0, EvtWidgetPush, {});
        drain();
    }
    static void press(GUIWidget& button) { button.onWidgetAction(&button, 0, EvtWidgetPush, {}); }
    std::string hint() const { return window->getChestPage()->getHintLabel()->getString(); }
};

TEST_F(LedgerPageTest, TheRightDecidesBetweenTheLedgerAndTheRefusal) {
    show(false);
    EXPECT_TRUE(page().getDeniedLabel()->getIsVisible());
    EXPECT_EQ(page().getDeniedLabel()->getString(),
              Morvik::translate("У вас недостаточно полномочий для просмотра этой страницы"));
    EXPECT_FALSE(page().getMainFrame()->getIsVisible());
    EXPECT_FALSE(page().getGearHolder()->getIsVisible()) << "no gear";
    // The title comes first and the gear holder second; the cast below relies on the first widget
    // being a label.
    auto const& strip = window->getSheet()->getCaptionBar();
    ASSERT_EQ(strip->getWidgetCount(), 2);
    EXPECT_EQ(static_cast<GUILabel&>(*strip->getWidgets()[0]).getString(),
              Morvik::translate("Бухгалтерия"));
    EXPECT_EQ(strip->getWidgets()[1], page().getGearHolder());
    EXPECT_EQ(window->getActFiltersBtnPtr(), page().getGearHolder());

    // Event 195 makes the open page look at the right again; the window is not reopened.
    setRight(true);
    schedule(195);
    EXPECT_TRUE(page().getMainFrame()->getIsVisible());
    EXPECT_FALSE(page().getDeniedLabel()->getIsVisible());
    EXPECT_TRUE(page().getGearHolder()->getIsVisible());
    EXPECT_TRUE(page().getHintLabel()->getIsVisible());
    EXPECT_EQ(hint(), Morvik::translate("Нажмите кнопку \"Обновить\""));
    EXPECT_EQ(page().getRetentionLabel()->getString(),
              Morvik::format(Morvik::translate("Срок хранения истории операций (в днях): %s"), 14));
    for (auto const& box : page().getKindBoxes()) EXPECT_TRUE(box->getIsChecked());

    // The boxes are checked at this point and a reset that took effect would uncheck them, so a
    // box still checked shows that the press was ignored.
    press(*page().getFilterButton());
    press(*page().getResetButton());
    EXPECT_FALSE(page().getIsLoading()) << "nothing to filter before a reply";
    EXPECT_EQ(page().getKindBoxes()[0]->getIsChecked(), true) << "the reset did nothing";
    // Checked before the refresh, so the one command counted below comes from that press.
    EXPECT_TRUE(sent("getClanLedger").empty()) << "showing the page fetches nothing";
    press(*page().getRefreshButton());
    auto const commands = await("getClanLedger");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(std::string(commands[0]["cmd"]), "getClanLedger");
}

TEST_F(LedgerPageTest, AnEmptyReplySaysSoAndLeavesTheFiltersInert) {
    show(true);
    // With no records there is nothing to filter, so the hint changes at once and no frames are
    // needed before the checks.
    reply({}, {});
    EXPECT_EQ(hint(), Morvik::translate("Нет записей"));
    EXPECT_TRUE(page().getHintLabel()->getIsVisible());
    press(*page().getFilterButton());
    EXPECT_FALSE(page().getIsLoading());
    push(page().getNameField());
    EXPECT_FALSE(gui->getPopupManager()->hasOpenPopups()) << "no nicks: no picker";

    schedule(179, {});
    EXPECT_EQ(hint(), Morvik::translate("Нет записей")) << "a reply without its maps is empty";
}

TEST_F(LedgerPageTest, AReplyListsNewestFirstBehindTheGearWithTheCurrentNicks) {
    show(true);
    // The records are not in time order, so the sorted rows cannot come from the input order. Uid
    // 1 is Old in the record and New among the members. Uid 4 has a war contribution and no member
    // entry: the nick stays out of the picker, yet the row is listed at 12:00.
    reply({entry(civilSeconds(2024, 3, 1, 10), 1, "Old"),
           entry(civilSeconds(2024, 3, 2, 9), 2, "Bob"),
           entry(civilSeconds(2024, 3, 2, 11), 3, "Eve"),
           entry(civilSeconds(2024, 3, 1, 12), 4, "Warrior", kWar)},
          {object({{"id", 1}, {"nick", "New"}}), object({{"id", 2}, {"nick", "Bob"}}),
           object({{"id", 3}, {"nick", "Eve"}})});
    EXPECT_FALSE(page().getHintLabel()->getIsVisible());
    EXPECT_TRUE(page().getIsLoading());
    EXPECT_TRUE(page().getLoader()->isOpen());
    EXPECT_FALSE(page().getRecordList()->getIsVisible());
    EXPECT_EQ(page().getMemberNicks(), (std::set<std::string>{"Bob", "Eve", "New"}))
        << "current nicks, no war contribution";

    // The first frame filters all four records and ends the loading, but the gear stays open
    // through the second and closes on the third.
    frame();
    EXPECT_FALSE(page().getIsLoading()) << "four records are one step";
    frame();
    EXPECT_TRUE(page().getLoader()->isOpen()) << "the gear stays three frames";
    frame();
    EXPECT_FALSE(page().getLoader()->isOpen());
    EXPECT_TRUE(page().getRecordList()->getIsVisible());
    EXPECT_EQ(page().getLoaderCountdown(), -1);
    EXPECT_EQ(captions(), (std::vector<std::string>{"02.03.2024", "11:00", "09:00", "01.03.2024",
                                                    "12:00", "10:00"}));

    push(page().getNameField());
    auto* picker = openContent<GUIClanMembersListFrame>();
    ASSERT_TRUE(picker);
    std::set<std::string> offered;
    GUIWidget* bob = nullptr;
    // Bob's button is kept as a plain pointer, which is good as long as the picker holds the
    // button.
    for (auto const& [button, nick] : picker->getNickButtons()) {
        offered.insert(nick);
        if (nick == "Bob") bob = button.get();
    }
    EXPECT_EQ(offered, page().getMemberNicks());
    ASSERT_TRUE(bob);
    press(*bob);
    drain();
    EXPECT_EQ(page().getNameField()->getString(), "Bob");
    // Three frames are enough for a pass to finish, so six rows still standing show that the pick
    // filled the field and started nothing.
    frame(3);
    EXPECT_EQ(captions().size(), 6u) << "nothing filtered before Фильтровать";
    press(*page().getFilterButton());
    frame(3);
    EXPECT_EQ(captions(), (std::vector<std::string>{"02.03.2024", "09:00"}));
}

TEST_F(LedgerPageTest, ADatePickedShowsOnItsButtonAndTheResetListsAll) {
    show(true);
    // The times lie around the edges of 5 March: 23:59 and 00:00 belong to it, 01:00 on the 6th
    // and 23:00 on the 4th do not. Four records on three days make seven rows.
    reply({entry(civilSeconds(2024, 3, 6, 1), 1, "A"),
           entry(civilSeconds(2024, 3, 5, 23, 59), 1, "A"),
           entry(civilSeconds(2024, 3, 5, 0, 0), 1, "A"),
           entry(civilSeconds(2024, 3, 4, 23), 1, "A")},
          {});
    frame(3);
    ASSERT_EQ(captions().size(), 7u);

    // Both ends get the same day, so the range is one whole day with its first and last minute
    // included.
    for (auto const& button : {page().getFromButton(), page().getToButton()}) {
        push(button);
        auto* calendar = openContent<GUICalendarFrame>();
        ASSERT_TRUE(calendar);
        // The test does not set the month the calendar opens on, so the arrows walk it to March
        // 2024. The cap ends the loop if an arrow does nothing, and the check of the button's text
        // then fails instead of the test hanging.
        for (int i = 0; i < 2000 && (calendar->getShownMonth().year() != 2024 ||
                                     calendar->getShownMonth().month() != 3);
             ++i)
            calendar->onWidgetAction(calendar->getShownMonth() > boost::gregorian::date(2024, 3, 1)
                                         ? calendar->getPrevButton().get()
                                         : calendar->getNextButton().get(),
                                     0, EvtWidgetPush, {});
        // Day buttons count from zero, so index 4 is day 5. They are fetched after the walk
        // because they belong to the month on show.
        calendar->onWidgetAction(calendar->getDayButtons()[4].get(), GUICalendarFrame::kDayTag,
                                 EvtWidgetPush, {});
        EXPECT_EQ(button->getString(), "05.03.2024");
        // A pick leaves the calendar open; without this, openContent could find the same one again
        // in the second round.
        gui->getPopupManager()->removeAllWidgets();
    }
    frame(3);
    EXPECT_EQ(captions().size(), 7u) << "nothing filtered before Фильтровать";
    press(*page().getFilterButton());
    frame(3);
    EXPECT_EQ(captions(), (std::vector<std::string>{"05.03.2024", "23:59", "00:00"}));

    page().getNameField()->setString("A");
    press(*page().getResetButton());
    EXPECT_EQ(page().getNameField()->getString(), "");
    EXPECT_EQ(page().getFromButton()->getString(), Morvik::translate("дд.мм.гггг"));
    EXPECT_EQ(page().getToButton()->getString(), Morvik::translate("дд.мм.гггг"));
    // With no box checked the kinds do not filter at all, so all seven rows return. The reset
    // starts the pass itself, without the filter button.
    for (auto const& box : page().getKindBoxes()) EXPECT_FALSE(box->getIsChecked());
    frame(3);
    EXPECT_EQ(captions().size(), 7u) << "everything again";

    push(page().getFromButton());
    auto* calendar = openContent<GUICalendarFrame>();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->getSelectedDate(), boost::gregorian::date(2024, 3, 5))
        << "the next calendar opens on the date last picked";
}

TEST_F(LedgerPageTest, TheKindPopupRefiltersTheFrameAfterItCloses) {
    show(true);
    // No checked box lets the second record through, so it tells all boxes on from all boxes off:
    // two rows against three.
    reply({entry(civilSeconds(2024, 3, 5, 12), 1, "A", kMoneyTo),
           entry(civilSeconds(2024, 3, 5, 11), 1, "A", kWar, kReal)},
          {});
    frame(3);
    ASSERT_EQ(captions().size(), 2u) << "the war contribution of no kind is hidden at first";

    push(page().getGearButton());
    EXPECT_TRUE(gui->getPopupManager()->hasOpenPopups());
    EXPECT_TRUE(openContent<GUIFrame>() != nullptr);
    // Unchecking first makes the effect of the show-all button visible; the second unchecking is
    // the change the filter has to pick up.
    for (auto const& box : page().getKindBoxes()) box->setIsChecked(false);
    press(*page().getShowAllButton());
    for (auto const& box : page().getKindBoxes()) EXPECT_TRUE(box->getIsChecked());
    for (auto const& box : page().getKindBoxes()) box->setIsChecked(false);
    frame();
    EXPECT_FALSE(page().getIsLoading()) << "not before the popup closes";

    push(page().getGearButton());
    EXPECT_FALSE(gui->getPopupManager()->hasOpenPopups()) << "the gear again closes it";
    // The first frame after the closing starts the pass, and the three that follow carry it to its
    // end.
    frame();
    frame(3);
    EXPECT_EQ(captions().size(), 3u) << "all kinds off: the war contribution too";

    push(page().getGearButton());
    ASSERT_TRUE(gui->getPopupManager()->hasOpenPopups());
    // The listener has to exist before the page changes, or it would miss the event.
    testing_support::HeardEvents heard({373});
    window->getSheet()->selectPage(std::shared_ptr<GUIPropertyPage>(window->getInfoPage()));
    heard.drain();
    drain();
    ASSERT_TRUE(heard.payloadOf(373));
    EXPECT_EQ(getEventData<int>(*heard.payloadOf(373), "type", 0), 8);
    EXPECT_FALSE(gui->getPopupManager()->hasOpenPopups()) << "leaving the page closes it";
}

TEST_F(LedgerPageTest, RoleEventsDropTheRecords) {
    show(true);
    reply({entry(civilSeconds(2024, 3, 5, 12), 1, "A")}, {});
    frames(3);
    ASSERT_EQ(captions().size(), 2u) << "the game's frames drive the filtering";
    EXPECT_TRUE(page().getRecordList()->getIsVisible());
    // Each round ends with a new reply and three frames, so the next code finds a record to drop,
    // and so does the refusal after the loop.
    for (int code : {183, 195, 196}) {
        schedule(code);
        EXPECT_EQ(page().getProvider()->getRecordCount(), 0u) << code;
        EXPECT_EQ(page().getProvider()->getCount(), 0) << code;
        EXPECT_TRUE(page().getHintLabel()->getIsVisible()) << code;
        reply({entry(civilSeconds(2024, 3, 5, 12), 1, "A")}, {});
        frame(3);
    }
    setRight(false);
    schedule(196);
    EXPECT_TRUE(page().getDeniedLabel()->getIsVisible());
    EXPECT_EQ(page().getProvider()->getRecordCount(), 0u);

    // The role still lacks the right here; the reply alone brings the main frame back.
    reply({entry(civilSeconds(2024, 3, 5, 12), 1, "A")}, {});
    EXPECT_TRUE(page().getMainFrame()->getIsVisible()) << "a reply shows the ledger even so";
}

} // namespace
} // namespace treasurytest
