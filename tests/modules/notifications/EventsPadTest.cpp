// The events pad in the main GUI: its cards follow the player's world events
// and clan war (in order of arrival, the clan war card first), a tap on a
// card's title expands it a frame later within the room between the panels,
// and the counters show their figures with their bars.
#include "modules/notifications/GameScreenTestSupport.h"

#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/offers/GUIEventCounters.h"
#include "gui/windows/offers/GUIEventPanels.h"
#include "gui/windows/offers/GUIEventsPad.h"
#include "messages/records/QueueRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/AmfValues.h"
#include "support/ScreenOrder.h"
#include "templates/AchievementTemplates.h"
#include "templates/TemplateRecords.h"
#include "templates/TemplateValues.h"
#include "user/ActiveEvents.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <string>
#include <vector>

namespace {

using testing_support::object;

// A description of many lines in the test font's letters.
std::string longText() {
    // Appending " EVENT TEXT" pieces of 11 characters 80 times gives 880 characters, so the text
    // wraps to many lines at the width of a card.
    std::string text;
    for (int i = 0; i < 80; ++i) text += "EVENT TEXT ";
    return text;
}

// SetUp fills only the world's tables, the events with their titles and the counters attached to
// them. No card comes from that alone: a test also has to give the player active events through
// events().setEvents and let drain() deliver the change to the pad.
class EventsPadTest : public offerstest::GameScreenTest {
protected:
    void SetUp() override {
        offerstest::GameScreenTest::SetUp();
        // A skip in the base SetUp returns normally, so it has to be tested here before slots() is
        // touched. The pad then stays null.
        if (IsSkipped()) return;
        pad = slots().eventsPad.get();
        ASSERT_TRUE(pad);
        World& world = World::sharedInstance();
        // Each map key repeats the id of its record. These two events carry no description; the
        // tests that compare heights replace the whole table with one that does.
        world.setEvents(
            AmfLongMap<Event>(object({{"100", object({{"id", 100}, {"title", "E100"}})},
                                      {"200", object({{"id", 200}, {"title", "E200"}})}})));
        // Counters 1 to 3 belong to event 100 and counter 4 to event 200. "attr" and "attr2" name
        // entries in the player's event attributes, from which the figures are read. Counter 1 has
        // a maximum of 0 and counter 2 a type that gets no widget, so both edge cases are present
        // in every test.
        world.setEventCounters(AmfLongMap<EventCounter>(
            object({{"1", object({{"id", 1},
                                  {"eventId", 100},
                                  {"order", 1},
                                  {"type", "progress"},
                                  {"title", "T"},
                                  {"attr", "a"},
                                  {"maxValue", 0}})},
                    {"2", object({{"id", 2}, {"eventId", 100}, {"order", 2}, {"type", "unknown"}})},
                    {"3", object({{"id", 3}, {"eventId", 100}, {"order", 3}, {"type", "timer"}})},
                    {"4", object({{"id", 4},
                                  {"eventId", 200},
                                  {"order", 1},
                                  {"type", "balance"},
                                  {"attr", "l"},
                                  {"attr2", "r"}})}})));
    }
    // The player's half of the data: which events are active, until when, and with what attribute
    // values. The world's half, set in SetUp, holds titles and counters.
    static ActiveEvents& events() { return World::sharedInstance().user().getEvents(); }
    // "finish" is a time on the server clock, in seconds, so callers pass now() plus an offset.
    // "attrs" holds the values the counters look up by name and is empty unless a test needs
    // figures.
    static core::Amf info(int id, double finish, core::Amf attrs = object({})) {
        return object({{"id", id}, {"active", true}, {"finishTime", finish}, {"attrs", attrs}});
    }
    // The ids come in list order, so comparing the vector checks both which cards exist and how
    // they are sorted. The clan war card has the id -1.
    std::vector<int> ids() const {
        std::vector<int> out;
        for (int i = 0; i < pad->getListSize(); ++i) out.push_back(pad->getListItem(i)->getId());
        return out;
    }
    // The cast gives null when the item is not an event panel, as with the clan war card, so tests
    // assert the result before using it.
    std::shared_ptr<GUIEventPanel> card(int id) const {
        return std::dynamic_pointer_cast<GUIEventPanel>(pad->getListItemById(id));
    }

    // Not owned: the pointer is taken from the GUI's slot in SetUp and is null when the fixture
    // was skipped.
    GUIEventsPad* pad = nullptr;
};

TEST_F(EventsPadTest, CardsFollowTheEventsAndTheWarInOrderOfArrival) {
    ClanVO& clan = World::sharedInstance().user().getClan();
    // The player must be in a clan and the war must have a start time for the war card to appear;
    // here the start still lies 500 seconds ahead.
    clan.setId(7);
    clan.setClanWarStartTime(now() + 500);
    // The clan's setters are followed by an explicit refresh, while the changes to the player's
    // events below reach the pad through drain().
    pad->refresh();
    EXPECT_EQ(ids(), (std::vector<int>{-1})) << "a declared war";

    // The map lists 100 before 200, but 200 ends in 100 seconds and 100 in 200 seconds. The
    // expected order therefore comes from the finish times and not from the keys.
    events().setEvents(AmfLongMap<EventInfo>(
        object({{"100", info(100, now() + 200)}, {"200", info(200, now() + 100)}})));
    drain();
    EXPECT_EQ(ids(), (std::vector<int>{-1, 200, 100})) << "the sooner end first";

    // updateEvent changes a single event. The record holds just the id and the cleared flag, which
    // is enough to take card 200 away and leave the others standing.
    events().updateEvent(EventInfo(object({{"id", 200}, {"active", false}})));
    drain();
    EXPECT_EQ(ids(), (std::vector<int>{-1, 100}));

    // A start time of 0 means no war even though the clan id is still 7.
    clan.setClanWarStartTime(0);
    pad->refresh();
    EXPECT_EQ(ids(), (std::vector<int>{100})) << "the war is over";
    EXPECT_FALSE(pad->getClanWarPanel());
    // The clan lives in the shared World, so the id is put back to 0.
    clan.setId(0);
}

TEST_F(EventsPadTest, ATitleTapExpandsTheCardAFrameLaterWithinThePanels) {
    useNormalFontAs("normal_bold.fnt");
    // This replaces the whole event table of SetUp, and it is done before the event becomes active
    // so that the card is built with the long description. The counters of SetUp stay in force.
    World::sharedInstance().setEvents(AmfLongMap<Event>(
        object({{"100", object({{"id", 100}, {"title", "E"}, {"description", longText()}})}})));
    events().setEvents(AmfLongMap<EventInfo>(object({{"100", info(100, now() + 200)}})));
    drain();
    auto const shown = card(100);
    ASSERT_TRUE(shown);
    // Event 100 owns three counters, and the one of type "unknown" is passed over without leaving
    // a gap or an empty widget.
    ASSERT_EQ(shown->getCountersFrame()->getWidgetCount(), 2) << "progress and time, no unknown";
    // The column is indexed from the bottom up: the time counter, with order 3, has index 0, and
    // the progress counter, with order 1, has index 1 and so stands higher.
    EXPECT_TRUE(
        std::dynamic_pointer_cast<GUIProgressEventCounter>(shown->getCountersFrame()->getWidget(1)))
        << "the progress above the time";
    EXPECT_FALSE(shown->getDetailsFrame()->getIsVisible());

    // A low screen: the expanded card's content does not fit between the panels.
    gui->setWidthAndHeight(1600, 150);
    // The handler is called directly with the title view as sender, as a push on the title would
    // do. It only requests the change, which drain() then carries out.
    shown->onWidgetAction(shown->getTitleView().get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(shown->getExpanded()) << "only on the next frame";
    drain();
    EXPECT_TRUE(shown->getExpanded());
    EXPECT_TRUE(shown->getDetailsFrame()->getIsVisible());
    auto const screen = WindowsScreenPort::currentOrNone();
    // The room is what remains of the GUI's height after both panels and the card's own top and
    // bottom insets are taken off. The list inside the card may not be taller than that.
    int const room = screen->getGuiHeight() - screen->getTopPanelHeight(false) -
                     screen->getBottomPanelHeight(true, true) - shown->getClientTop() -
                     shown->getClientBottom();
    EXPECT_LE(shown->getList()->getHeight(), room);
    // The limit above would also hold for a short text. This check proves that the content really
    // is taller than the list, so the cap was at work.
    EXPECT_LT(shown->getList()->getHeight(), shown->getList()->getContentHeight())
        << "the rest scrolls";

    // The same push toggles the card back, again only once drain() has run.
    shown->onWidgetAction(shown->getTitleView().get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_FALSE(shown->getExpanded());
    EXPECT_FALSE(shown->getDetailsFrame()->getIsVisible());
}

// A collapsed card keeps no room for its details: it is shorter than the
// same card expanded, whether its description is one word or many lines
// (which the expanded card caps to the room between the panels), and the
// pad follows the card. Expanded, the buttons that are not shown take no
// room either.
TEST_F(EventsPadTest, ACollapsedCardLeavesItsDetailsRoomOut) {
    useNormalFontAs("normal_bold.fnt");
    gui->setWidthAndHeight(1600, 400);
    // The one-character description and the 880-character one go through the same steps. The trace
    // prints the length, which tells the two passes apart in a failure.
    for (std::string const& description : {std::string("D"), longText()}) {
        SCOPED_TRACE(description.size());
        // The description is in place before the event becomes active, because the card takes its
        // text when drain() builds it.
        World::sharedInstance().setEvents(AmfLongMap<Event>(object(
            {{"100", object({{"id", 100}, {"title", "E"}, {"description", description}})}})));
        events().setEvents(AmfLongMap<EventInfo>(object({{"100", info(100, now() + 200)}})));
        drain();
        auto const shown = card(100);
        ASSERT_TRUE(shown);
        // The description has a height even while the details frame is hidden. Without this check
        // a collapsed card could be shorter merely because its text was never laid out.
        ASSERT_GT(shown->getDescriptionView()->getHeight(), 0);
        int const collapsed = shown->getHeight();
        EXPECT_FALSE(shown->getDetailsFrame()->getIsVisible());

        // raise() schedules the event and drains at once, so the card is already expanded when it
        // returns, and no title tap is involved.
        raise(kEvtExpandEventPanel, {{"panelId", 100}, {"expanded", true}});
        ASSERT_TRUE(shown->getExpanded());
        int const expandedPad = pad->getHeight();
        EXPECT_LT(collapsed, shown->getHeight());
        // No calendar area and no quest: the description, the separator and
        // the read-more view, nothing more.
        auto const& details = shown->getDetailsFrame();
        int const space = details->getLayoutSpace();
        int separator = 0;
        // The separator is found by elimination: whatever is not the description, the read-more
        // view or one of the three buttons. If several parts were left over, the last one's height
        // would be used.
        for (auto const& part : details->getWidgets())
            if (part != shown->getDescriptionView() && part != shown->getReadMoreView() &&
                part != shown->getFollowButton() && part != shown->getStopButton() &&
                part != shown->getQuestButton())
                separator = part->getHeight();
        // Three shown parts have two gaps between them. A hidden button that still took room would
        // add its own height and one more gap, and the equality would fail.
        EXPECT_EQ(details->getHeight(), shown->getDescriptionView()->getHeight() + space +
                                            separator + space +
                                            shown->getReadMoreView()->getHeight());
        // Equal heights mean that nothing scrolls. When the list is capped, the card may grow by
        // less than the full height of its details, so the comparison is made only in the uncapped
        // case.
        if (shown->getList()->getHeight() == shown->getList()->getContentHeight()) {
            EXPECT_GE(shown->getHeight() - collapsed, details->getHeight())
                << "uncapped, the card grows by its details";
        }

        raise(kEvtExpandEventPanel, {{"panelId", 100}, {"expanded", false}});
        EXPECT_EQ(shown->getHeight(), collapsed);
        EXPECT_LT(pad->getHeight(), expandedPad) << "the pad follows its card";
        // The player's events are emptied so that the second description starts without the card
        // of the first.
        events().setEvents(AmfLongMap<EventInfo>(object({})));
        drain();
    }
}

TEST_F(EventsPadTest, CountersShowTheirFiguresAndBars) {
    World& world = World::sharedInstance();
    events().setEvents(
        AmfLongMap<EventInfo>(object({{"100", info(100, now() + 200, object({{"a", 3}}))}})));
    auto progress =
        GUIProgressEventCounter::progressEventCounter(100, world.getEventCounterById(1), 200);
    // The counter's maximum is 0 but is shown as 1, which keeps the division for the bar valid.
    // The value 3 against 1 would be 300 percent, and the bar stops at 100.
    EXPECT_EQ(progress->getTextView()->getText(), "T: <b>{sys 3/1, #bbdc1e}</b>");
    EXPECT_EQ(progress->getBigBar()->getProgress(), 100);
    progress->setExpand(true);
    EXPECT_TRUE(progress->getBigBar()->getIsVisible());
    EXPECT_FALSE(progress->getSmallBar()->getIsVisible());

    // Event 999 is not among the player's events. The counter can still be built, but it shows
    // neither its title "T" nor its maximum, only zeros and an empty bar.
    auto inactive =
        GUIProgressEventCounter::progressEventCounter(999, world.getEventCounterById(1), 200);
    EXPECT_EQ(inactive->getTextView()->getText(), ": <b>{sys 0/0, #bbdc1e}</b>");
    EXPECT_EQ(inactive->getBigBar()->getProgress(), 0);

    struct Case {
        int left, right, fill;
    };
    // The fill is the left value's share of the sum in percent: 1 of 1 + 3 gives 25, and 5 of 5 +
    // 0 gives 100. With both at 0 there is no sum to divide by, and the bar stands in the middle
    // at 50.
    for (Case c : {Case{0, 5, 0}, Case{5, 0, 100}, Case{0, 0, 50}, Case{1, 3, 25}}) {
        SCOPED_TRACE(std::to_string(c.left) + "/" + std::to_string(c.right));
        // The keys "l" and "r" are the names that counter 4 has in "attr" and "attr2". The counter
        // is created after this call because it reads its figures when it is built.
        events().setEvents(AmfLongMap<EventInfo>(
            object({{"200", info(200, now() + 100, object({{"l", c.left}, {"r", c.right}}))}})));
        auto balance =
            GUIBalanceEventCounter::balanceEventCounter(200, world.getEventCounterById(4), 200);
        EXPECT_EQ(balance->getBigBar()->getProgress(), c.fill);
        EXPECT_EQ(balance->getLeftView()->getText(), ": " + std::to_string(c.left));
    }
    // 5,000,000,000 is beyond the largest 32-bit integer, 2,147,483,647, so a narrowed value would
    // give a wrong percentage before the clamp could act.
    EXPECT_EQ(eventCounterPercent(5'000'000'000LL, 1), 100) << "clamped, in 64 bits";
    // 5 + (-5) is 0 although neither side is, so the guard has to test the sum and not the two
    // values.
    EXPECT_DOUBLE_EQ(eventBalanceShare(5, -5), 0.5) << "a zero sum";
    // -5 / (-5 + 10) is -1, which is raised to the lower limit of 0.
    EXPECT_DOUBLE_EQ(eventBalanceShare(-5, 10), 0.0);
    drain();
}

TEST_F(EventsPadTest, CardsAndCountersStandInTheirOrderOnScreen) {
    using testing_support::leftToRight;
    using testing_support::topToBottom;
    World& world = World::sharedInstance();
    events().setEvents(AmfLongMap<EventInfo>(
        object({{"100", info(100, now() + 200)}, {"200", info(200, now() + 100)}})));
    drain();

    // The card: title, counters, details; the details from the description
    // down to the read-more line.
    auto const shown = card(100);
    ASSERT_TRUE(shown);
    // Called on the card itself, setExpand takes effect at once, without the title tap's wait for
    // a frame.
    shown->setExpand(true);
    std::vector<GUIWidget*> rows = topToBottom(*shown->getTitleView()->getParentFrame());
    EXPECT_EQ(rows,
              (std::vector<GUIWidget*>{shown->getTitleView().get(), shown->getCountersFrame().get(),
                                       shown->getDetailsFrame().get()}));
    rows = topToBottom(*shown->getDetailsFrame());
    // Only the first and the last row are fixed here, since the parts between them depend on the
    // event.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.front(), shown->getDescriptionView().get());
    EXPECT_EQ(rows.back(), shown->getReadMoreView().get());

    // Each counter is built anew for both forms, because the form decides which bar is shown.
    // Comparing the complete list also proves that the other bar is not on screen.
    for (bool expand : {false, true}) {
        SCOPED_TRACE(expand ? "expanded" : "collapsed");
        auto progress =
            GUIProgressEventCounter::progressEventCounter(100, world.getEventCounterById(1), 200);
        progress->setExpand(expand);
        GUIWidget* bar = expand ? progress->getBigBar().get() : progress->getSmallBar().get();
        EXPECT_EQ(topToBottom(*progress),
                  (std::vector<GUIWidget*>{bar, progress->getTextView().get()}))
            << "the text below the bar";

        auto balance =
            GUIBalanceEventCounter::balanceEventCounter(200, world.getEventCounterById(4), 200);
        balance->setExpand(expand);
        bar = expand ? balance->getBigBar().get() : balance->getSmallBar().get();
        rows = topToBottom(*balance);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1], bar) << "the title above the bar";
        EXPECT_EQ(rows[2], balance->getLeftView()->getParentFrame()) << "the row below it";
        EXPECT_EQ(
            leftToRight(*balance->getLeftView()->getParentFrame()),
            (std::vector<GUIWidget*>{balance->getLeftView().get(), balance->getRightView().get()}));

        auto timer = GUITimeEventCounter::timeEventCounter(100, world.getEventCounterById(3), 200);
        timer->setExpand(expand);
        // The time counter changes direction with its form: a column when expanded and a row when
        // collapsed. The helper must match, or the order would be read along the wrong axis.
        rows = expand ? topToBottom(*timer) : leftToRight(*timer);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1], timer->getTimeLabel().get()) << "below or right of the title";
    }

    auto war = GUIClanWarEventCounter::clanWarEventCounter(200);
    war->setExpand(true);
    rows = topToBottom(*war);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], war->getClansRow().get());
    EXPECT_EQ(rows[1], war->getScoresRow().get());
    EXPECT_EQ(rows.back(), war->getTimeLabel().get());
    rows = leftToRight(*war->getClansRow());
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.back(), war->getOppTitle().get()) << "the opponent at the right";
    EXPECT_EQ(leftToRight(*war->getScoresRow()),
              (std::vector<GUIWidget*>{war->getOwnScore().get(), war->getOppScore().get()}));

    // The plank: each attribute's icon, then its value, by code.
    world.setAttrs(AmfMap<Attr>(object({{"b", object({{"code", "b"}, {"icon", "b.png"}})},
                                        {"a", object({{"code", "a"}, {"icon", "a.png"}})}})));
    // The attribute table was written with "b" first, while the plank is expected to show "a" with
    // 1 before "b" with 2.
    ClanVO& clan = world.user().getClan();
    clan.setInstanceAttrs(AmfMap<double>(object({{"a", 1}, {"b", 2}})));
    auto plank = GUIClanWarAttrsPlank::clanWarAttrsPlank();
    std::vector<std::string> shownTexts;
    // Anything that is not a label is recorded as "icon", so the list proves the alternation of
    // icon and value but not which picture is shown.
    for (GUIWidget* part : leftToRight(*plank)) {
        auto* label = dynamic_cast<GUILabel*>(part);
        shownTexts.push_back(label ? label->getString() : "icon");
    }
    EXPECT_EQ(shownTexts, (std::vector<std::string>{"icon", "1", "icon", "2"}));
    clan.setInstanceAttrs({});
    world.setAttrs({});
    drain();
}

// A counter's column holds only the parts its form shows: the progress
// counter its text and one bar, the clan war counter of a war not yet
// started nothing while collapsed.
TEST_F(EventsPadTest, ACounterTakesRoomOnlyForItsShownForm) {
    events().setEvents(AmfLongMap<EventInfo>(object({{"100", info(100, now() + 200)}})));
    auto progress = GUIProgressEventCounter::progressEventCounter(
        100, World::sharedInstance().getEventCounterById(1), 200);
    int const space = progress->getLayoutSpace();
    // The height must be the text, one gap and one bar in either form. A hidden bar that kept its
    // place would add a second bar and a second gap.
    for (bool expand : {true, false}) {
        progress->setExpand(expand);
        auto const& bar = expand ? progress->getBigBar() : progress->getSmallBar();
        EXPECT_EQ(progress->getHeight(),
                  progress->getTextView()->getHeight() + space + bar->getHeight())
            << expand;
    }

    ClanVO& clan = World::sharedInstance().user().getClan();
    clan.setId(7);
    // Both clans have an id but no start time was set, which makes a war that is declared and not
    // yet started.
    clan.getOppClan().setId(8);
    auto war = GUIClanWarEventCounter::clanWarEventCounter(200);
    war->updateCounter();
    war->setExpand(false);
    EXPECT_EQ(war->getHeight(), 0) << "declared, not started: nothing while collapsed";
    war->setExpand(true);
    EXPECT_GT(war->getHeight(), 0);
    clan.getOppClan().setId(0);
    clan.setId(0);
    drain();
}

TEST_F(EventsPadTest, TheTimeCounterCountsToTheEndAndStopsAtZero) {
    events().setEvents(AmfLongMap<EventInfo>(object({{"100", info(100, now() + 90)}})));
    auto timer = GUITimeEventCounter::timeEventCounter(
        100, World::sharedInstance().getEventCounterById(3), 200);
    timer->setExpand(false);
    // The expected text goes through the same formatter, so the test fixes the number of seconds
    // and not the wording.
    EXPECT_EQ(timer->getTimeLabel()->getString(), Utils::secondsToStr(90, false, 2));
    // The server clock moves 200 seconds on, 110 past the end of the event. The remainder would be
    // -110, and the label must stop at 0.
    MorvikServer::shared()->update(200.0f);
    // The argument is 0, so the change in the label comes from reading the server clock again and
    // not from adding up elapsed time.
    timer->clientUpdate(0);
    EXPECT_EQ(timer->getTimeLabel()->getString(), Utils::secondsToStr(0, false, 2));
    drain();
}

} // namespace
