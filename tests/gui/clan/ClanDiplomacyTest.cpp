// The diplomacy page with its three categories: the clan war state with its
// two-sided bar and countdown, the war history with its result pages, and
// the alliances with their candidates, invitations and cooldown; in the
// clan window of a main GUI against a game server peer on loopback, with
// 1/30 s steps.
#include "gui/clan/ClanTestSupport.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITable.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/clan/GUIAlliancesFrame.h"
#include "gui/windows/clan/GUIBattleHistoryFrame.h"
#include "gui/windows/clan/GUIClanEmblem.h"
#include "gui/windows/clan/GUIDiplomacyPage.h"
#include "gui/windows/clan/GUIStateOfWarFrame.h"
#include "messages/records/SocialReplies.h"
#include "network/commands/GameCommands.h"
#include "platform/render/SpriteFrameCache.h"
#include "templates/ClanTemplates.h"
#include "templates/FeatureSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace clantest;
using testing_support::dense;

// The length of one frame in seconds: 30 updates with it make one second of countdown.
constexpr float kStep = 1.0f / 30;

// The web window's openings, in place of the main GUI's, until it goes.
class WebRecorder : public WindowsScreenPort {
public:
    explicit WebRecorder(std::shared_ptr<MainGUI> gui) : gui_(std::move(gui)) {}
    // Joins one opening into a single string so that a test can compare whole lists. Title "T" and
    // address "/a" with cookies but no correction give "T /a cookies".
    void showWebWindow(std::string const& title, std::string const& address, bool cookies,
                       bool correct) override {
        opened.push_back(title + " " + address + (cookies ? " cookies" : "") +
                         (correct ? " corrected" : ""));
    }
    std::vector<std::string> opened;

private:
    // Shared ownership keeps the main GUI alive for at least as long as the recorder.
    std::shared_ptr<MainGUI> gui_;
};

// Searches depth first and returns the first text that is not empty. A frame passes over empty
// labels and goes on to its next child; a widget with no text in it gives an empty string.
std::string labelText(GUIWidget const& widget) {
    if (auto* label = dynamic_cast<GUILabel const*>(&widget)) return label->getString();
    if (auto* frame = dynamic_cast<GUIFrame const*>(&widget))
        for (auto const& child : frame->getWidgets())
            if (std::string text = labelText(*child); !text.empty()) return text;
    return {};
}

// The helpers change the clan in the shared World and then announce the change with schedule,
// which is how the frames under test come to rebuild. A change to the clan's fields has to come
// before its event.
class DiplomacyTest : public ClanTest {
protected:
    // World is shared by the tests, and the history test sets an offset of 3600 there. Putting it
    // back to 0 keeps the dates of later tests from shifting by an hour.
    void TearDown() override {
        World::sharedInstance().setConfig(object({{"settings", object({{"timezoneOffset", 0}})}}));
        ClanTest::TearDown();
    }
    // A reference into the shared user, not a copy, so what a test sets here is what the frames
    // read.
    static ClanVO& clan() { return World::sharedInstance().user().getClan(); }
    static double now() { return Morvik::Network::Default::getTime(); }
    // Joins clan 5, opens the window on the diplomacy page and drains what that queued, so the
    // page is settled when a test looks at it. For a member who is not the leader, the rank id
    // decides the access.
    void openPage(bool leader = true, std::string const& rank = "") {
        joinClan(5, leader, rank);
        schedule(180, {{"userInfo", true}});
        window->open();
        window->getSheet()->selectPage(window->getDiplomacyPage());
        drain();
    }
    GUIDiplomacyPage& page() const { return *window->getDiplomacyPage(); }
    // Calls the handler of widget directly, as if sender had been pushed inside it. A widget that
    // handles its own push is passed as both.
    static void push(GUIWidget& widget, GUIWidget* sender) {
        widget.onWidgetAction(sender, 0, EvtWidgetPush, {});
    }
    // Index 0 is the alliances, 1 the state of war and 2 the history. The category handles a push
    // of its inner frame, so that is the sender; at() throws on a wrong index.
    void choose(int index) {
        auto& category = *page().getCategories().at(std::size_t(index));
        push(category, category.getInnerFrame().get());
    }
    static ClanType clanOf(int id, int kind, int level, std::string const& title = "c") {
        return ClanType(object({{"id", id}, {"kind", kind}, {"level", level}, {"title", title}}));
    }
    static AmfLongMap<History> history(std::vector<core::Amf> const& records) {
        return AmfLongMap<History>(core::Amf(core::Amf::Vec(records.begin(), records.end())));
    }
};

// Each half is 200 of the 400 wide. The fill is 200 * score / maximum held within 0 and 200: 30 of
// 100 gives 60, 150 stops at 200 and -5 at 0. Dividing whole numbers first would make 30 / 100
// zero and leave the fill empty. The numbers show the score without those bounds.
TEST_F(DiplomacyTest, TheBarFillsItsHalvesInFloatingPointAndShowsTheRawScores) {
    auto bar = GUIWarProgressBar::create(400, "Valor", "Sadar");
    bar->setMaxValue(100);
    EXPECT_EQ(bar->getWinNumber()->getString(), "100");
    struct Case {
        int score;
        int width;
        char const* shown;
    } const cases[] = {{30, 60, "30"}, {150, 200, "150"}, {-5, 0, "-5"}, {100, 200, "100"}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.score);
        bar->setLeftValue(c.score);
        bar->setRightValue(c.score);
        EXPECT_EQ(bar->getLeftFill()->getWidth(), c.width);
        EXPECT_EQ(bar->getRightFill()->getWidth(), c.width);
        EXPECT_EQ(bar->getLeftNumber()->getString(), c.shown);
        EXPECT_EQ(bar->getRightNumber()->getString(), c.shown);
    }
    // The end marks follow the fills from both ends.
    bar->setLeftValue(30);
    bar->setRightValue(30);
    EXPECT_EQ(bar->getLeftMark()->getX(), 60);
    // The right fill grows leftwards from the far end, so its mark stands at 400 - 60 = 340, while
    // the left one stands at 60.
    EXPECT_EQ(bar->getRightMark()->getX(), 340);
    // No win score: both halves full, nothing divides by 0.
    bar->setMaxValue(0);
    bar->setLeftValue(7);
    EXPECT_EQ(bar->getLeftFill()->getWidth(), 200);
}

// A wish of 0 means none is standing, and the button then puts one with cancel false. Any other
// value tried here, 3, shows the second text, and the button withdraws the wish with cancel true.
TEST_F(DiplomacyTest, TheWarWishPutsOrWithdrawsTheWish) {
    World::sharedInstance().setClanSettings(ClanSettings(object(
        {{"clanWarDescription", "Хотите войны?"}, {"clanWarWantedDescription", "Ждём врага"}})));
    joinClan(5, true);
    struct Case {
        double wanted;
        char const* text;
        char const* button;
        bool cancel;
    } const cases[] = {{0, "Хотите войны?", "Воевать", false},
                       {3, "Ждём врага", "Отказаться", true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.button);
        // Set before the frame is created, since the frame picks its text and button from the wish
        // it finds.
        clan().setClanWarWanted(c.wanted);
        auto frame = GUIStateOfWarFrame::create(800);
        ASSERT_FALSE(frame->getInfoFrame());
        EXPECT_EQ(frame->getTitleLabel()->getString(), "Клановые войны");
        EXPECT_EQ(frame->getExplanationLabel()->getString(), c.text);
        EXPECT_EQ(labelText(*frame->getWishButton()), c.button);
        // Commands of the earlier case stay in the list, so the wait is for one more than there
        // were, and back() is this push's own.
        std::size_t const before = sent("wantClanWar").size();
        push(*frame, frame->getWishButton().get());
        auto const commands = await("wantClanWar", before + 1);
        EXPECT_EQ(static_cast<bool>(commands.back()["cancel"]), c.cancel);
    }
}

// Takes one frame through three states: declared (a start time but no opponent yet), under way (an
// opponent with isWar set) and over (the opponent cleared and the start time 0), which brings the
// wish button back.
TEST_F(DiplomacyTest, ADeclaredWarThenItsStartAndEndMoveTheFrame) {
    World::sharedInstance().setClanLevels(
        AmfLongMap<ClanLevel>(dense({object({{"id", 1}, {"level", 3}, {"warWinScore", 500}})})));
    joinClan(5, true);
    clan().setLevel(2);
    // Roughly 100.5 s to go is shown as 100 whole seconds, or 1 min 40 s. The odd half second
    // keeps that figure steady though a little time passes before it is read.
    clan().setClanWarStartTime(now() + 100.5);
    auto frame = GUIStateOfWarFrame::create(800);
    auto info = frame->getInfoFrame();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->getProgressBar()->getIsVisible());
    EXPECT_EQ(info->getStatusLabel()->getString(), "Война объявлена! До начала:");
    EXPECT_EQ(info->getOpponentLabel()->getClan().get<1>(), "Неизвестно");
    // These updates add up to one second, yet the text is written just once.
    for (int i = 0; i < 30; ++i) info->clientUpdate(kStep);
    EXPECT_EQ(info->getCountdownLabel()->getString(), "1 мин. 40 сек.");
    EXPECT_EQ(info->getCountdownUpdates(), 1) << "whole seconds compared, not every frame";

    // The fields are filled in first and event 190 is sent last, because it carries no data and
    // the frame reads the clan when it comes.
    OppClanType& opp = clan().getOppClan();
    opp.setId(9);
    opp.setTitle("Враги");
    opp.setLevel(3);
    opp.setIsWar(true);
    opp.setScore(120);
    clan().setScore(250);
    clan().setClanWarFinishTime(now() + 3600);
    schedule(190);
    // Fetched again after the event, as the pointer taken before it need not be the frame now
    // shown.
    info = frame->getInfoFrame();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->getProgressBar()->getIsVisible());
    EXPECT_EQ(info->getStatusLabel()->getString(), "Война идет! До окончания:");
    // The own clan is at level 2 and the opponent at 3. The only record is for level 3, so the 500
    // can come from the opponent's level alone.
    EXPECT_EQ(info->getWinScore(), 500) << "the higher level's record";
    EXPECT_EQ(info->getProgressBar()->getLeftNumber()->getString(), "250");
    opp.setScore(130);
    // Event 384 refreshes the scores in place: the same info pointer shows the new 130.
    schedule(384);
    EXPECT_EQ(info->getProgressBar()->getRightNumber()->getString(), "130");
    info->clientUpdate(kStep);
    // An hour exactly: the zero minutes and seconds are left out, and the space after the unit
    // remains.
    EXPECT_EQ(info->getCountdownLabel()->getString(), "1 ч. ");

    opp.clear();
    opp.setIsWar(false);
    clan().setClanWarStartTime(0);
    schedule(191);
    EXPECT_FALSE(frame->getInfoFrame());
    EXPECT_EQ(labelText(*frame->getWishButton()), "Воевать");
}

TEST_F(DiplomacyTest, TheHistoryIsSortedByItsEndWithOffsetDatesAndEncodedAddresses) {
    World& world = World::sharedInstance();
    world.setConfig(object({{"settings", object({{"timezoneOffset", 3600}})}}));
    world.setSettings(Settings(
        object({{"eventResultURI", "/war.php?id=%s"}, {"clanInfoURI", "/clan.php?title=%s"}})));
    auto frame = GUIBattleHistoryFrame::create(1000);
    // The records go in with ends 200, 86400 * 366 + 61 and 100, and come out latest first, so "A
    // & Co" is row 0, "B" row 1 and the untitled clan row 2.
    frame->setHistory(history(
        {object({{"oppClan", object({{"title", "B"}})}, {"started", 0.0}, {"finished", 200.0}}),
         object({{"oppClan", object({{"title", "A & Co"}})},
                 {"winner", true},
                 {"started", 86400.0 * 365},
                 {"finished", 86400.0 * 366 + 61},
                 {"clanWarId", "w 1&x"}}),
         object(
             {{"oppClan", object({{"title", ""}})}, {"finished", 100.0}, {"clanWarId", "w2"}})}));
    auto const& table = *frame->getTable();
    ASSERT_EQ(table.getRowCount(), 3u);
    std::vector<double> ends;
    for (History const& record : frame->getRecords()) ends.push_back(record.get<3>());
    EXPECT_EQ(ends, (std::vector<double>{86400.0 * 366 + 61, 200, 100}));
    // 365 days after the epoch is midnight on 1 January 1971; the offset of 3600 s moves it to
    // 01:00. The end, one day and 61 s later, becomes 01:01 on 2 January, its last second not
    // shown.
    EXPECT_EQ(labelText(*table.getWidget(0, 1)), "01.01.1971\n01:00");
    EXPECT_EQ(labelText(*table.getWidget(0, 2)), "02.01.1971\n01:01");
    // This record has neither a winner flag nor a war id. Row 2 has no winner flag either but does
    // have an id, and reads as a defeat instead.
    EXPECT_EQ(labelText(*table.getWidget(1, 3)), "Капитуляция");
    EXPECT_EQ(labelText(*table.getWidget(0, 3)), "Победа");
    EXPECT_EQ(labelText(*table.getWidget(2, 3)), "Поражение");

    auto recorder = std::make_shared<WebRecorder>(gui);
    WindowsScreenPort::install(recorder);
    // The result cell handles its own push and opens the war's page. The clan cells' pushes below
    // go to the frame instead, with the row number as the parameter: 0 is "A & Co", 2 the untitled
    // clan, and 7 is past the three rows.
    push(*table.getWidget(0, 3), table.getWidget(0, 3).get());
    frame->onWidgetAction(table.getWidget(0, 0).get(), 0, EvtWidgetPush, {});
    frame->onWidgetAction(table.getWidget(2, 0).get(), 2, EvtWidgetPush, {});
    frame->onWidgetAction(nullptr, 7, EvtWidgetPush, {});
    // The main GUI's port goes back before the check, so the recorder does not stay installed
    // after the test. The local pointer still keeps its list readable.
    MainGUI::installWindowsScreen(gui);
    EXPECT_EQ(
        recorder->opened,
        (std::vector<std::string>{"Информация о войне /war.php?id=w%201%26x cookies corrected",
                                  "Вражеский клан /clan.php?title=A%20%26%20Co cookies corrected"}))
        << "the untitled clan and a tag outside the rows open nothing";

    frame->setHistory(history({}));
    EXPECT_EQ(table.getRowCount(), 0u);
}

// Own clan 5 is of kind 1. Of the six named clans, 5 is left out as the own one, 20 for its kind
// and 7 for level 2, below the minimum of 3. Level 3 itself is enough, so 10, 30 and 40 stay; with
// the 20 added by the loop that makes 23.
TEST_F(DiplomacyTest, CandidatesAreOfTheFactionAboveTheLevelAndNotOwnInIdOrder) {
    World::sharedInstance().setClanSettings(
        ClanSettings(object({{"allianceMinLevel", 3}, {"clanAllianceEnterCooldown", 0.0}})));
    joinClan(5, true);
    clan().setKind(1);
    clan().setLevel(4);
    ClanChatData toMe(object({{"id", 30}}));
    AllianceRequests requests;
    AmfLongMap<ClanChatData> mine;
    mine.emplace(30, toMe);
    requests.set<1>(mine);
    // Clan 30 has a request standing before the cells are created; it stays among the candidates
    // but is also listed as invited.
    clan().setClanAllianceRequests(requests);
    // The selection marker's picture gives the items their width: a frame
    // of the flat atlas under its name, for this test only.
    auto& frames = engine::SpriteFrameCache::shared();
    std::string const marker = "static/data/gui/select/gold_back_selected_ex.png";
    frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), marker);
    // Removes the borrowed name from the shared cache when the test's scope ends, even if a failed
    // ASSERT returns early.
    struct Forget {
        std::string name;
        ~Forget() { engine::SpriteFrameCache::shared().removeSpriteFrameByName(name); }
    } const forget{marker};
    auto cells = Morvik::create<GUIAllianceCells>(1000);
    AmfLongMap<ClanType> clans;
    for (ClanType const& c : {clanOf(40, 1, 5), clanOf(10, 1, 3), clanOf(5, 1, 9), clanOf(20, 2, 9),
                              clanOf(30, 1, 3), clanOf(7, 1, 2)})
        clans.emplace(c.getId(), c);
    for (int id = 100; id < 120; ++id) clans.emplace(id, clanOf(id, 1, 3));
    schedule(175, {{"clans", clans}});
    std::vector<int> ids;
    for (auto const& c : cells->getCandidates()) ids.push_back(c->getId());
    ASSERT_EQ(ids.size(), 23u);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 4), (std::vector<int>{10, 30, 40, 100}));
    EXPECT_EQ(cells->getInvited(), (std::set<int>{30}));
    // With no candidate chosen, the button is shown but dimmed and disabled.
    EXPECT_FALSE(cells->getInviteButton()->getIsEnabled());
    EXPECT_EQ(cells->getInviteButton()->getOpacity(), 127);
    EXPECT_TRUE(cells->getInviteButton()->getIsVisible());

    // Only the items in view hold a cell.
    auto const& table = *cells->getTable();
    // Looks at the children of each item in the table and keys the cells found by clan id. The map
    // shares ownership of the cells, so while it is held they cannot be destroyed.
    auto builtCells = [&table] {
        std::map<int, std::shared_ptr<GUIAlliance>> out;
        for (auto const& item : table.getItemsFrame()->getWidgets())
            if (auto* frame = dynamic_cast<GUIFrame*>(item.get()))
                for (auto const& child : frame->getWidgets())
                    if (auto cell = std::dynamic_pointer_cast<GUIAlliance>(child))
                        out[cell->getClan()->getId()] = cell;
        return out;
    };
    unsigned const visible = table.getVisibleGranules();
    // Clans 10 and 30 are the first two candidates, so at least two items must be in view for both
    // to have cells. Fewer than 23 must be, or nothing would be left to scroll to.
    ASSERT_GE(visible, 2u);
    ASSERT_LT(visible, 23u);
    auto built = builtCells();
    EXPECT_EQ(built.size(), visible);
    ASSERT_TRUE(built.count(10) && built.count(30));

    push(*built[10], built[10].get());
    EXPECT_TRUE(cells->getInviteButton()->getIsEnabled());
    EXPECT_EQ(cells->getInviteButton()->getOpacity(), 255);
    EXPECT_FALSE(cells->getSentLabel()->getIsVisible());
    push(*cells->getInviteButton(), cells->getInviteButton().get());
    ASSERT_EQ(texts(), std::vector<std::string>{
                           "Вы уверены, что хотите пригласить выбранный клан в альянс?"});
    // The first button confirms: its callback is what sends the request for clan 10.
    screen->alerts[0].buttons.front().getOnPress()();
    EXPECT_EQ(static_cast<int>(await("sendClanAllianceRequest")[0]["clanId"]), 10);

    // A request either way: disabled, "sent" shown.
    push(*built[30], built[30].get());
    EXPECT_FALSE(cells->getInviteButton()->getIsEnabled());
    EXPECT_EQ(cells->getInviteButton()->getOpacity(), 127);
    EXPECT_TRUE(cells->getSentLabel()->getIsVisible());

    // Scrolled on, the cells of the first page go and those in view come.
    std::weak_ptr<GUIAlliance> const gone = built[10];
    // The test's own pointers have to go first, or the cell of clan 10 would live on and the weak
    // pointer below could not expire.
    built.clear();
    cells->getTable()->scroll(long(visible));
    EXPECT_TRUE(gone.expired()) << "no cycle keeps a dropped cell";
    built = builtCells();
    EXPECT_EQ(built.size(), visible);
    EXPECT_FALSE(built.count(10));

    // The own clan's invitation answered, its title escaped.
    ClanChatData own(object({{"id", 5}, {"title", "OWN"}}));
    ClanChatData other(object({{"id", 40}, {"title", "<b>x"}}));
    // Drops the earlier question about inviting, so that just the texts of the next three events
    // are compared.
    screen->alerts.clear();
    // The first event is the own clan's invitation going out and the second its refusal. The third
    // is an invitation from the other clan to the own one and adds no text, so two are expected
    // from three events.
    schedule(170, {{"from", own}, {"to", other}});
    schedule(171, {{"from", other}, {"to", own}});
    schedule(170, {{"from", other}, {"to", own}});
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Приглашение клану \"&lt;b&gt;x\" отправлено",
                           "Предложение об альянсе с кланом \"&lt;b&gt;x\" отклонено"}));
}

TEST_F(DiplomacyTest, TheCooldownTextChangesOnceASecond) {
    World::sharedInstance().setClanSettings(
        ClanSettings(object({{"allianceMinLevel", 1}, {"clanAllianceEnterCooldown", 100.0}})));
    joinClan(5, true);
    // An entry half a second ahead plus the cooldown of 100 s leaves about 100.5 s to wait.
    clan().setClanAllianceEnterTime(now() + 0.5);
    auto cells = Morvik::create<GUIAllianceCells>(1000);
    EXPECT_FALSE(cells->getInviteButton()->getIsVisible());
    EXPECT_TRUE(cells->getStatusLabel()->getIsVisible());
    std::vector<int> changes;
    // Taken before any update, so the first update's text counts as a change too.
    std::string last = cells->getStatusLabel()->getString();
    for (int frame = 1; frame <= 70; ++frame) {
        cells->clientUpdate(kStep);
        if (cells->getStatusLabel()->getString() != last) changes.push_back(frame);
        last = cells->getStatusLabel()->getString();
    }
    // The 70 steps cover a little over two seconds. The text turns to 100 s at frame 1, 99 at
    // frame 31 and 98 at frame 61, which is the 1 min 38 s left at the end.
    EXPECT_EQ(changes, (std::vector<int>{1, 31, 61}));
    EXPECT_EQ(last, "Пригласить другой клан в альянс можно будет через\n1 мин. 38 сек.");
}

// The frame is built for a clan at the minimum level inside an alliance, then the same frame is
// turned by event 180 into that of a clan outside one and a level too low.
TEST_F(DiplomacyTest, InAnAllianceTheEmblemsAndTheLeaveButtonBelowTheLevelTheGate) {
    World::sharedInstance().setClanSettings(ClanSettings(object({{"allianceMinLevel", 3}})));
    joinClan(5, true);
    clan().setLevel(3);
    clan().setClanAllianceId("al");
    clan().replaceAllianceClans(AmfLongMap<Alliancer>(
        object({{"8", object({{"id", 8}, {"title", "B"}})}, {"6", object({{"id", 6}})}})));
    auto frame = Morvik::create<GUIAlliancesFrame>(1000);
    EXPECT_EQ(frame->getStatusLabel()->getString(), "Клан состоит в альянсе");
    ASSERT_EQ(frame->getAlliesFrame()->getWidgetCount(), 2);
    EXPECT_EQ(frame->getCells()->getStatusLabel()->getString(), "Ваш клан уже состоит в альянсе");
    ASSERT_TRUE(frame->getLeaveButton());
    EXPECT_EQ(frame->getInfoColumn()->getWidgets().front(), frame->getLeaveButton())
        << "lowest in the column";
    push(*frame->getLeaveButton(), frame->getLeaveButton().get());
    ASSERT_EQ(screen->alerts.size(), 1u);
    ASSERT_EQ(screen->alerts[0].buttons.size(), 2u);
    EXPECT_EQ(screen->alerts[0].buttons.front().getColor(), "Red");
    // Leaving is confirmed by the first, red button; the command is sent from its callback.
    screen->alerts[0].buttons.front().getOnPress()();
    EXPECT_EQ(await("clanAllianceRemove").size(), 1u);

    clan().setClanAllianceId("");
    // Level 2 is under the minimum of 3, so the gate with its text takes the place of the cells,
    // and the leave button is gone altogether.
    clan().setLevel(2);
    schedule(180);
    EXPECT_EQ(frame->getStatusLabel()->getString(), "Клан не состоит в альянсе");
    EXPECT_FALSE(frame->getLeaveButton());
    EXPECT_TRUE(frame->getLevelGate()->getIsVisible());
    EXPECT_FALSE(frame->getCells()->getIsVisible());
    EXPECT_EQ(labelText(*frame->getLevelGate()), "Альянсы будут доступны с 3 уровня клана");
}

// The role is first stored without permissions, so the page has its text and no categories.
// Storing the role again under the same id with "diplom" and then sending event 195 for that id
// builds the three categories, the first one selected.
TEST_F(DiplomacyTest, WithoutDiplomTheTextUntilARankEventGrantsIt) {
    clan().addClanRole(ClanRole(object({{"id", "r1"}, {"title", "Посол"}})));
    openPage(false, "r1");
    EXPECT_TRUE(page().getNoAccess());
    EXPECT_TRUE(page().getCategories().empty());
    EXPECT_EQ(labelText(page()), "У вас недостаточно полномочий для просмотра этой страницы");
    EXPECT_EQ(page().getLayoutAnchor(), AnchorCenterX | AnchorCenterY);

    clan().addClanRole(ClanRole(
        object({{"id", "r1"}, {"title", "Посол"}, {"permissions", object({{"diplom", true}})}})));
    schedule(195, {{"id", std::string("r1")}});
    ASSERT_EQ(page().getCategories().size(), 3u);
    EXPECT_TRUE(page().getCategories()[0]->getIsShownSelected());
    EXPECT_FALSE(page().getCategories()[1]->getIsShownSelected());
    EXPECT_TRUE(std::dynamic_pointer_cast<GUIAlliancesFrame>(page().getContentFrame()));
    EXPECT_EQ(page().getLayoutAnchor(), AnchorCenterX | AnchorCenterY)
        << "kept after a no-access build";
    // An event that does not change the access keeps the shown frame.
    auto const shown = page().getContentFrame();
    schedule(183, {{"user", std::string("Hero")}});
    // Compares the pointers: a rebuilt frame with the same content would fail here.
    EXPECT_EQ(page().getContentFrame(), shown);
}

// Replies are event 194 and carry no mark of the request they answer; what counts is whether the
// history is the category shown when they arrive.
TEST_F(DiplomacyTest, TheHistoryIsAskedForEachTimeAndAReplyAfterASwitchIsDropped) {
    openPage();
    ASSERT_EQ(page().getCategories().size(), 3u);
    EXPECT_EQ(page().getContentList()->getListSize(), 1);
    choose(2);
    EXPECT_TRUE(page().getCategories()[2]->getIsShownSelected());
    EXPECT_FALSE(page().getCategories()[0]->getIsShownSelected());
    EXPECT_EQ(static_cast<int>(await("getClanWarHistory")[0]["clanId"]), 5);
    auto const records = history({object({{"finished", 5.0}})});
    schedule(194, {{"history", records}});
    auto shown = std::dynamic_pointer_cast<GUIBattleHistoryFrame>(page().getContentFrame());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getTable()->getRowCount(), 1u);
    // A plain number stands where the records should be; the row from the good reply has to
    // survive it.
    schedule(194, {{"history", 5}});
    EXPECT_EQ(shown->getTable()->getRowCount(), 1u) << "a mistyped reply is ignored";

    choose(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<GUIStateOfWarFrame>(page().getContentFrame()));
    // The state of war is shown by now, so this history reply must not bring the history frame
    // back.
    schedule(194, {{"history", records}});
    EXPECT_TRUE(std::dynamic_pointer_cast<GUIStateOfWarFrame>(page().getContentFrame()));
    choose(2);
    // The count covers both visits: choosing the category again sends a second request instead of
    // using the records already received.
    EXPECT_EQ(await("getClanWarHistory", 2).size(), 2u);
    shown = std::dynamic_pointer_cast<GUIBattleHistoryFrame>(page().getContentFrame());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getTable()->getRowCount(), 0u) << "empty until the reply";
    // Still one item after several switches: each content frame replaces the last instead of
    // joining it in the list.
    EXPECT_EQ(page().getContentList()->getListSize(), 1);
}

} // namespace
