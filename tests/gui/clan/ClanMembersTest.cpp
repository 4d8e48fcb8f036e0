// The roster in its order with its rows' rights and events, the member-choice
// window's rank and member modes, and the leader vote's frame with its
// countdowns, in the clan window of a main GUI against a game server peer on
// loopback whose clock advances 1/30 s a frame.
#include "gui/clan/ClanTestSupport.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/clan/GUIClanGenericListWindow.h"
#include "gui/windows/clan/GUIInfoPage.h"
#include "gui/windows/clan/GUIMembersPage.h"
#include "messages/records/ClanRecords.h"
#include "network/commands/GameCommands.h"
#include "support/RecordingWindowsScreen.h"
#include "support/TapRecorder.h"
#include "support/WidgetDump.h"
#include "templates/FeatureSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace clantest;

// Level 10 and online unless `extra` says otherwise: its keys are written last and replace the
// defaults, as the leader "boss" with level 1 does.
core::Amf member(char const* nick, core::Amf extra = object({})) {
    core::Amf out = object({{"nick", nick}, {"level", 10}, {"online", true}});
    for (auto const& [key, value] : extra) out[key] = value;
    return out;
}

// A refused permission is stored as false, not left out, so a test can tell counting the granted
// ones from counting the keys. A name in both lists ends up refused.
ClanRole rank(char const* id, char const* title, std::vector<char const*> const& granted,
              std::vector<char const*> const& refused = {}) {
    core::Amf permissions = object({});
    for (char const* name : granted) permissions[name] = true;
    for (char const* name : refused) permissions[name] = false;
    return ClanRole(object({{"id", id}, {"title", title}, {"permissions", permissions}}));
}

class MembersTest : public ClanTest {
protected:
    // The player in clan 5 (as its leader or of that rank) with those other
    // members, the window open on the members page.
    void enter(bool leader, std::string const& myRank, std::vector<core::Amf> const& others,
               std::vector<ClanRole> const& ranks = {}) {
        // Joining comes first, because the ranks and members go into the clan the player then has.
        // All of it is in place before event 180 and the opening, so the page meets a complete
        // clan.
        joinClan(5, leader, myRank);
        ClanVO& clan = World::sharedInstance().user().getClan();
        for (ClanRole const& role : ranks) clan.addClanRole(role);
        for (core::Amf const& other : others) clan.addClanMember(BaseUser(other));
        schedule(180, {{"userInfo", true}});
        window->open();
        window->getSheet()->selectPage(window->getMembersPage());
    }
    GUIMembersPage& page() const { return *window->getMembersPage(); }
    // Reads the provider's sorted members and not its rows, so the header row is not among them
    // and indices are one lower than in get().
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (BaseUser const& user : page().getProvider()->getMembers())
            out.push_back(user.getNick());
        return out;
    }
    // Starts at 1 because row 0 is the header. The nick is compared raw, without escapes. Null if
    // no row has it; the shared pointer keeps a row alive even after the roster has let it go.
    std::shared_ptr<MemberInfoFrame> row(std::string const& nick) const {
        auto const& provider = *page().getProvider();
        for (int i = 1; i < provider.getCount(); ++i)
            if (auto frame = std::dynamic_pointer_cast<MemberInfoFrame>(provider.get(i)))
                if (frame->getNick() == nick) return frame;
        return nullptr;
    }
    // One window serves both modes, the choice of a rank and the choice of a member; the way it is
    // opened decides which.
    GUIClanGenericListWindow& chooser() { return *slots().clanGenericListWindow; }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        auto const& list = *chooser().getList();
        for (int i = 0; i < list.getListSize(); ++i) out.push_back(lineText(i));
        return out;
    }
    // Index 0 is the top line as the player sees it. With three lines that is item 3 - 1 - 0 = 2
    // of the list.
    Gui::Default::Button::Detail::CheckboxFrame& line(int index) {
        // The list keeps its items bottom first.
        auto const& list = *chooser().getList();
        auto* box = dynamic_cast<Gui::Default::Button::Detail::CheckboxFrame*>(
            list.getListItem(list.getListSize() - 1 - index).get());
        EXPECT_TRUE(box);
        return *box;
    }
    // A rich text returns its source, so a nick with angle brackets is read here with its escapes,
    // while a plain label gives the text as shown.
    static std::string labelIn(GUIWidget const& widget) {
        if (auto* rich = dynamic_cast<GUIRichTextView const*>(&widget)) return rich->getText();
        if (auto* label = dynamic_cast<GUILabel const*>(&widget)) return label->getString();
        if (auto* frame = dynamic_cast<GUIFrame const*>(&widget))
            for (auto const& child : frame->getWidgets())
                if (std::string text = labelIn(*child); !text.empty()) return text;
        return {};
    }
    std::string lineText(int index) { return labelIn(line(index)); }
    static void push(GUIWidget& widget) { widget.onWidgetAction(&widget, 0, EvtWidgetPush, {}); }
    // All three in seconds. The duration and the cooldown add up: a new vote is open that long
    // after the start of the last one. The age is how long a member must have belonged to the
    // clan.
    static void setVote(double duration, double cooldown, double age) {
        World::sharedInstance().setClanSettings(ClanSettings(object(
            {{"voteDuration", duration}, {"voteCooldown", cooldown}, {"voteMembershipAge", age}})));
    }
};

TEST_F(MembersTest, TheRosterSortsOverItsFiveKeysAndFollowsTheEvents) {
    // Within r1, zed's level 9 goes before the two of level 5, and Ann before bob by nick. ghost
    // comes last in spite of level 99, because the permissions are weighed before the level.
    enter(false, "r2",
          {member("boss", object({{"leader", true}, {"level", 1}})),
           member("bob", object({{"clanRoleId", "r1"}, {"level", 5}})),
           member("Ann", object({{"clanRoleId", "r1"}, {"level", 5}})),
           member("zed", object({{"clanRoleId", "r1"}, {"level", 9}})),
           member("amy", object({{"clanRoleId", "r3"}})),
           member("ghost", object({{"clanRoleId", "gone"}, {"level", 99}}))},
          {rank("r1", "beta", {"accept", "except"}, {"x", "y", "z"}),
           rank("r2", "Alpha", {"accept"}), rank("r3", "alpha", {"diplom"})});
    // boss: the leader; r1 grants 2 (refusals do not count); "ALPHA" ties
    // between r2 and r3, then the level (10 both), then the nick; the rank
    // not found counts as a novice without permissions.
    EXPECT_EQ(order(),
              (std::vector<std::string>{"boss", "zed", "Ann", "bob", "amy", "Hero", "ghost"}));
    // Seven members and the header.
    ASSERT_EQ(page().getProvider()->getCount(), 8) << "the header row first";

    auto ghost = row("ghost");
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->getRankLabel()->getString(), "") << "a rank not found";
    EXPECT_EQ(row("boss")->getRankLabel()->getString(), "Глава клана");
    EXPECT_EQ(ghost->getStatusImage(), "static/data/gui/clans/statusOnline.png");
    // The event names the member only by nick. The row is looked up again afterwards, so the check
    // holds whether the roster keeps its frame or makes a new one.
    schedule(186, {{"nick", std::string("ghost")}});
    EXPECT_EQ(row("ghost")->getStatusImage(), "static/data/gui/clans/statusOffline.png");

    // Evt 187 re-sorts by the new rank and shows the new vote authority.
    World::sharedInstance().user().getClan().getClanMember("ghost")->set<34>("r1");
    schedule(
        187,
        {{"nick", std::string("ghost")}, {"clanRoleId", std::string("r1")}, {"voteAuthority", 40}});
    // With r1's two permissions ghost now ties with zed, Ann and bob, and level 99 puts him first
    // among them, right behind the leader.
    EXPECT_EQ(order()[1], "ghost");
    EXPECT_EQ(row("ghost")->getVoteLabel()->getString(), "40%");

    // Keys missing or of another type: nothing changes, nothing throws.
    std::vector<std::string> const before = order();
    // The first has the nick as a number, the second has no keys at all. Both must be dropped
    // before the roster is touched; the well-formed 184 after them shows that events still get
    // through.
    schedule(187, {{"nick", 7}});
    schedule(184, {});
    EXPECT_EQ(order(), before);
    schedule(184, {{"nick", std::string("amy")}});
    EXPECT_EQ(order().size(), before.size() - 1);
}

TEST_F(MembersTest, WithoutExceptOthersRowsAreInertButTheOwnRowLeaves) {
    // An empty rank makes the player a novice, without any permission.
    enter(false, "", {member("boss", object({{"leader", true}})), member("bob")});
    auto bob = row("bob");
    ASSERT_TRUE(bob && bob->getRemoveButton());
    // The button is there but dimmed and has no delegate, so a push on it reaches nobody. The rank
    // button, by contrast, is not made at all.
    EXPECT_EQ(bob->getRemoveButton()->getOpacity(), 128);
    EXPECT_EQ(bob->getRemoveButton()->getDelegate(), nullptr);
    EXPECT_FALSE(bob->getRankButton()) << "no right \"rights\"";
    EXPECT_FALSE(row("boss")->getRemoveButton()) << "none for the leader";

    auto me = row("Hero");
    ASSERT_TRUE(me && me->getRemoveButton());
    EXPECT_EQ(me->getRemoveButton()->getOpacity(), 255);
    // A row handles the pushes of its buttons, so the event goes to the row with the button as the
    // sender; calling the button's own handler would pass the row by.
    me->onWidgetAction(me->getRemoveButton().get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(texts(), std::vector<std::string>{"Вы действительно хотите выйти из клана?"});
    ASSERT_EQ(screen->alerts[0].buttons.size(), 2u);
    screen->alerts[0].buttons.front().getOnPress()();
    // Leaving is the same command as removing another, with the player's own nick.
    EXPECT_EQ(static_cast<std::string>(await("removeClanMember")[0]["nick"]), "Hero");
}

TEST_F(MembersTest, TheLeaderRemovesWithAnEscapedNickAndOpensTheRanks) {
    enter(true, "", {member("<b>x")}, {rank("r1", "beta", {"accept"})});
    auto other = row("<b>x");
    ASSERT_TRUE(other && other->getRankButton());
    other->onWidgetAction(other->getRemoveButton().get(), 0, EvtWidgetPush, {});
    // The question is drawn as rich text, so the nick is escaped in it; the lookup by row() above
    // still needs the raw one.
    EXPECT_EQ(texts(),
              std::vector<std::string>{"Вы действительно хотите удалить \"&lt;b&gt;x\" из клана?"});
    EXPECT_TRUE(row("Hero")->getRankButton()) << "the leader's own row";

    other->onWidgetAction(other->getRankButton().get(), 0, EvtWidgetPush, {});
    ASSERT_TRUE(chooser().isOpen());
    EXPECT_EQ(lines(), (std::vector<std::string>{"Глава клана", "Новичок", "beta"}));
    EXPECT_TRUE(line(1).getIsChecked()) << "his rank label shows \"Новичок\"";
    push(line(2));
    EXPECT_FALSE(chooser().isOpen());
    auto const changed = await("changeUserClanRole");
    EXPECT_EQ(static_cast<std::string>(changed[0]["roleId"]), "r1");

    // Unloading the page closes the chooser.
    other->onWidgetAction(other->getRankButton().get(), 0, EvtWidgetPush, {});
    ASSERT_TRUE(chooser().isOpen());
    // The chooser was opened from a row of this page; left open it would act for a page no longer
    // shown.
    window->getSheet()->selectPage(window->getInfoPage());
    frames(2);
    EXPECT_FALSE(chooser().isOpen());
}

TEST_F(MembersTest, AChosenRankSendsWhatItMeans) {
    enter(true, "", {member("bob", object({{"clanRoleId", "r1"}}))});
    // The calls pass the nick, his current rank "r1", whether he is the leader, and the chosen
    // line's title and id. The leader and novice lines both have an empty id, so only the title
    // tells them apart.
    struct Case {
        char const* name;
        bool leader;
        char const* title;
        char const* id;
        char const* command; // nullptr: nothing sent
        bool roleId;
    } const cases[] = {
        {"a new rank", false, "beta", "r2", "changeUserClanRole", true},
        {"the current rank again", false, "gamma", "r1", nullptr, false},
        {"the novice", false, "Новичок", "", "changeUserClanRole", false},
        {"the leader on his own row", true, "Глава клана", "", "changeUserClanRole", false},
    };
    // How many commands are expected so far. The log keeps growing, so each sending case waits for
    // one more and looks at the last; the silent case leaves the count as it is.
    std::size_t count = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        GUIClanGenericListWindow::chatUserFunction("bob", "r1", c.leader, c.title, c.id);
        if (!c.command) {
            network_test::runFor(std::chrono::milliseconds(100));
            EXPECT_EQ(sent("changeUserClanRole").size(), count);
            continue;
        }
        auto const commands = await(c.command, ++count);
        // Without a rank to name, the key is left out and not sent empty.
        EXPECT_EQ(commands.back().find("roleId") != nullptr, c.roleId);
    }
    // None of the four cases asks anything, so the alert below can only come from the handing over
    // of the leadership.
    EXPECT_TRUE(screen->alerts.empty());
    // The title and the empty id of the last case again, but for a member who is not the leader:
    // now it means giving the clan away, which needs a confirmation.
    GUIClanGenericListWindow::chatUserFunction("bob", "r1", false, "Глава клана", "");
    ASSERT_EQ(texts(), std::vector<std::string>{
                           "Вы действительно хотите передать лидерство игроку \"bob\"?"});
    EXPECT_TRUE(sent("clanAssignNewLeader").empty()) << "only after \"Да\"";
    screen->alerts[0].buttons.front().getOnPress()();
    EXPECT_EQ(static_cast<std::string>(await("clanAssignNewLeader")[0]["nick"]), "bob");
}

TEST_F(MembersTest, RankLinesStopAtFourteenAndCutLongTitles) {
    std::vector<ClanRole> ranks;
    // 10 to 24 are 15 ranks, one more than the window lists, so r24 drops out and r23 is the last
    // line. Two digits throughout keep the order of the ids the same by text and by number.
    for (int i = 10; i < 25; ++i) {
        std::string const id = "r" + std::to_string(i);
        ranks.push_back(rank(id.c_str(), id.c_str(), {}));
    }
    std::string long_title;
    // A letter of two bytes in UTF-8, 25 of them: a cut counted in bytes would give another result
    // than one counted in characters.
    for (int i = 0; i < 25; ++i) long_title += "Ж";
    ranks[0] = ClanRole(object({{"id", "r10"}, {"title", long_title}}));
    enter(true, "", {member("bob")}, ranks);
    // While a vote runs the leadership is not handed out by rank, so the chooser leaves out its
    // leader line.
    World::sharedInstance().user().getClan().setLeaderVoteStarted(true);
    auto bob = row("bob");
    bob->onWidgetAction(bob->getRankButton().get(), 0, EvtWidgetPush, {});
    auto const shown = lines();
    ASSERT_EQ(shown.size(), 15u) << "no leader line in a vote; the novice and 14 ranks";
    EXPECT_EQ(shown[0], "Новичок");
    // 24 characters are kept, which are 24 * 2 = 48 bytes, and the dots come on top.
    EXPECT_EQ(shown[1], long_title.substr(0, 24 * 2) + "...");
    EXPECT_EQ(shown.back(), "r23");
    // Exactly 24 characters is the longest title that stays whole.
    EXPECT_EQ(GUIClanGenericListWindow::lineTitle(long_title.substr(0, 48)),
              long_title.substr(0, 48));
}

TEST_F(MembersTest, MemberModeListsEveryoneAndHandsTheChoiceBack) {
    enter(false, "", {member("boss", object({{"leader", true}})), member("<i>z")});
    std::string chosen;
    // The nick given is the one to be checked at first. The callback holds `chosen` by reference,
    // which works because the choice is made before the test returns.
    chooser().openWithNick("boss", [&](std::string const& nick) { chosen = nick; });
    // The player stands first here, whereas the roster would put the leader before him.
    EXPECT_EQ(lines(), (std::vector<std::string>{"Hero", "boss", "&lt;i&gt;z"}))
        << "a nick shows as it stands";
    EXPECT_TRUE(line(1).getIsChecked());
    push(line(2));
    // The line shows the escaped nick, but the callback gets the raw one, fit for looking the
    // member up.
    EXPECT_EQ(chosen, "<i>z");
    EXPECT_FALSE(chooser().isOpen());

    chooser().openWithNick("Hero", {});
    push(line(0));
    EXPECT_FALSE(chooser().isOpen()) << "an empty callback is skipped";
}

TEST_F(MembersTest, TheVoteFrameCountsDownAndTurnsIntoItsButtons) {
    // A vote lasts 100 s and the next may start 50 s after its end, 150 s after its start; that
    // sum is used below to place the start time.
    setVote(100, 50, 10);
    // A clock of a server that has run for a while.
    MorvikServer::shared()->update(1e6f);
    enter(false, "", {member("boss", object({{"leader", true}}))});
    EXPECT_TRUE(page().getVoteFrame()->getIsVisible()) << "start time 0: long past";
    ASSERT_TRUE(page().getVoteButton());
    push(*page().getVoteButton());
    await("startClanLeaderVoting");

    // 0.05 s left: the button at the second frame, with no event.
    ClanVO& clan = World::sharedInstance().user().getClan();
    // The 150 s end in 0.05 s. One frame of 1/30 s leaves about 0.017 s, which the label shows as
    // 0; the second takes 0.067 s in total and passes the end.
    clan.setLeaderVoteStartTime(Morvik::Network::Default::getTime() - 150 + 0.05);
    page().fillVoteFrame();
    EXPECT_FALSE(page().getVoteButton());
    ASSERT_TRUE(page().getCountdownLabel());
    // Filling the frame writes only the fixed words. The remaining time is added on a frame, as
    // the check after frames() shows.
    EXPECT_EQ(page().getCountdownLabel()->getString(), "Голосование будет доступно через");
    frames();
    EXPECT_FALSE(page().getVoteButton());
    EXPECT_EQ(page().getCountdownLabel()->getString(), "Голосование будет доступно через 0 сек");
    frames();
    EXPECT_TRUE(page().getVoteButton());

    // A running vote: the candidate is the player until he chooses.
    clan.setLeaderVoteStarted(true);
    // The start time and the flag are both set before event 192, which makes the page rebuild the
    // frame from them.
    clan.setLeaderVoteStartTime(Morvik::Network::Default::getTime());
    schedule(192);
    ASSERT_TRUE(page().getCandidateLabel());
    EXPECT_EQ(page().getCandidateLabel()->getString(), "Hero");
    push(*page().getVoteButton());
    EXPECT_EQ(static_cast<std::string>(await("giveClanLeaderVote")[0]["nick"]), "Hero");
    page().onWidgetAction(page().getCandidateButton().get(), 0, EvtWidgetPush, {});
    ASSERT_TRUE(chooser().isOpen());
    push(line(1));
    EXPECT_EQ(page().getCandidateLabel()->getString(), "boss");
    EXPECT_EQ(sent("giveClanLeaderVote").size(), 1u) << "choosing sends nothing";
    frames();
    // The 100 s of a vote are one minute and 40 s.
    EXPECT_EQ(page().getCountdownLabel()->getString(),
              "Голосование закончится через 1 мин. 40 сек.");

    // His vote recorded: the line with the nick.
    clan.getClanMember("Hero")->set<35>(BaseUser::Vote(object({{"nick", "boss"}})));
    // The player's rank and authority are the same as before; the event serves to have the frame
    // filled again, now that his record holds a vote.
    schedule(
        187,
        {{"nick", std::string("Hero")}, {"clanRoleId", std::string("")}, {"voteAuthority", 0}});
    EXPECT_FALSE(page().getCandidateLabel());
    EXPECT_EQ(page().getVoteFrame()->getWidgetCount(), 2);

    // A member who joined too lately sees nothing while no vote runs.
    clan.setLeaderVoteStarted(false);
    // Field 37 is the time he joined. Set to now it gives a membership of 0 s, short of the 10
    // required.
    clan.getClanMember("Hero")->set<37>(Morvik::Network::Default::getTime());
    page().fillVoteFrame();
    EXPECT_FALSE(page().getVoteFrame()->getIsVisible());
}

TEST_F(MembersTest, ARosterToldOfAChangeKeepsItsRowsShowingTheMembersAsNewRowsWould) {
    enter(true, "",
          {member("ann", object({{"voteAuthority", 10}})),
           member("bob", object({{"online", false}, {"clanRoleId", "r1"}})), member("cid")},
          {rank("r1", "beta", {"accept"})});
    auto const& provider = *page().getProvider();
    // Returns the row frames themselves in roster order, without the header, so that they can be
    // compared by pointer before and after the events.
    auto rows = [&] {
        // Each asked for once, as the list asks.
        std::vector<std::shared_ptr<MemberInfoFrame>> out;
        for (int i = 1; i < provider.getCount(); ++i)
            out.push_back(std::dynamic_pointer_cast<MemberInfoFrame>(provider.get(i)));
        return out;
    };
    auto const before = rows();
    // Hero leads, bob's rank grants one permission, and ann and cid are novices ordered by nick.
    // In `before` bob is therefore at 1, ann at 2 and cid at 3.
    ASSERT_EQ(order(), (std::vector<std::string>{"Hero", "bob", "ann", "cid"}));

    schedule(185, {{"nick", std::string("bob")}});
    // Nobody touches ann's record by hand here: the rank and the 40 come from the event. She then
    // ties with bob on rank and level, and the nick puts her before him.
    schedule(
        187,
        {{"nick", std::string("ann")}, {"clanRoleId", std::string("r1")}, {"voteAuthority", 40}});
    schedule(184, {{"nick", std::string("cid")}});
    ASSERT_EQ(order(), (std::vector<std::string>{"Hero", "ann", "bob"}));
    auto const after = rows();
    ASSERT_EQ(after.size(), 3u);
    // These compare pointers: equal means the very same frame was moved, not an equal one built in
    // its place.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[2]) << "ann keeps her row at her new place";
    EXPECT_EQ(after[2], before[1]);
    for (std::size_t i = 0; i < after.size(); ++i) {
        BaseUser const& member = provider.getMembers()[i];
        SCOPED_TRACE(member.getNick());
        ASSERT_TRUE(after[i]);
        // A row made anew from the same member at the same width is the measure. Comparing whole
        // dumps also finds a part that a kept row forgot to update, whatever part it is.
        auto const fresh = MemberInfoFrame::memberInfoFrame(member, after[i]->getWidth(), 0);
        EXPECT_EQ(testing_support::dumpWidget(*after[i]), testing_support::dumpWidget(*fresh));
    }
    EXPECT_EQ(after[2]->getStatusImage(), "static/data/gui/clans/statusOnline.png");
    EXPECT_EQ(after[1]->getRankLabel()->getString(), "beta");
    EXPECT_EQ(after[1]->getVoteLabel()->getString(), "40%");

    // Takes the place of the windows screen from here to the end of the scope, so what the push
    // opens is recorded by name.
    testing_support::ScopedWindowsScreen<testing_support::TapRecorder> taps;
    // The kept row must also act for the right member after its move, which its looks alone do not
    // prove.
    after[1]->onWidgetAction(after[1]->getUserLine().get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(taps->opened, std::vector<std::string>{"menu ann"});
}

} // namespace
