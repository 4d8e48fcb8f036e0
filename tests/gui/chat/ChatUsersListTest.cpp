// The players list windows: the nearby list holding its changes back during
// a fight, the totals line, the war list's admission, the stored filters,
// and the action buttons with what they send (a game server peer on
// loopback records the commands).
#include "gui/chat/ChatUserTestSupport.h"

#include "app/bus/Model.h"
#include "app/text/Base64.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/windows/chat/ChatUsersProvider.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "messages/EventFactory.h"
#include "messages/records/PartyRecords.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "support/RecordingWindowsScreen.h"
#include "support/TapRecorder.h"
#include "support/WidgetDump.h"
#include "templates/ClanTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "user/ClanVO.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace chatusertest;
using network_test::Recorder;

// The three base fields are written after whatever extra brings, so an extra that carries its own
// nick, id or level loses it. The level is fixed at 5; a test that needs another one builds its
// record by hand, as `higher` does further down.
BaseUser player(std::string const& nick, int id,
                core::Amf extra = core::Amf(core::Amf::TypeArray)) {
    extra["nick"] = nick;
    extra["id"] = id;
    extra["level"] = 5;
    return BaseUser(extra);
}

// Builds the id-keyed map that the list events carry. Two users with the same id would collapse
// into the later one, so players meant to be seen apart need distinct ids.
AmfLongMap<BaseUser> users(std::vector<BaseUser> const& list) {
    AmfLongMap<BaseUser> out;
    for (auto const& user : list) out[user.getId()] = user;
    return out;
}

// The first rich text inside the widget: a thin button's title.
std::string titleOf(GUIWidget* widget) {
    // The widget itself is tried before its children, so a rich text answers with its own string
    // and is not searched further.
    if (auto* text = dynamic_cast<GUIRichTextView*>(widget)) return text->getText();
    // Depth first, in child order. An empty result from one child means nothing found there, and
    // the search goes on with its next sibling, so an empty rich text cannot hide a filled one
    // behind it.
    if (auto* frame = dynamic_cast<GUIFrame*>(widget))
        for (int i = 0; i < frame->getWidgetCount(); ++i)
            if (auto title = titleOf(frame->getWidget(i).get()); !title.empty()) return title;
    return {};
}

// Gives the titles in the order of the frame's children. A widget without a title yields an empty
// string instead of being skipped, so comparing with a full expected list also catches an extra
// untitled widget.
std::vector<std::string> titles(GUIChatUsersList const& list) {
    std::vector<std::string> out;
    auto const& frame = list.getButtonsFrame();
    for (int i = 0; i < frame->getWidgetCount(); ++i)
        out.push_back(titleOf(frame->getWidget(i).get()));
    return out;
}

// Calls the widget's own handler with the widget as sender, without a touch or a hit test. The
// button must exist, because button() below answers an unknown title with null.
void press(GUIWidget* button) {
    button->onWidgetAction(button, 0, EvtWidgetPush, {});
}

// These tests write clan, raid, party, nick and filters straight into the user held by the shared
// World, then tell the list by hand that something changed.
class ChatUsersListTest : public ChatUserTest {
protected:
    // The World outlives a single test, so the clan, the stored filters and the nick set here are
    // put back before the base class tears down its own part.
    void TearDown() override {
        UserVO& me = World::sharedInstance().user();
        me.getClan() = ClanVO();
        me.getImpl().playersTabsFilters = core::Amf();
        me.getImpl().nick = "";
        ChatUserTest::TearDown();
    }
    // Each call makes a separate list, apart from those the chat panel holds, so a test can have
    // two of one type and compare them.
    std::shared_ptr<GUIChatUsersList> list(int type) {
        return GUIChatUsersList::usersListView(type);
    }
    // The pointer is borrowed from the buttons frame. Look the button up again after any step that
    // may rebuild the row, as the friends test does, rather than keeping it.
    GUIWidget* button(GUIChatUsersList const& list, std::string const& title) {
        auto const& frame = list.getButtonsFrame();
        for (int i = 0; i < frame->getWidgetCount(); ++i)
            if (titleOf(frame->getWidget(i).get()) == title) return frame->getWidget(i).get();
        ADD_FAILURE() << "no button " << title;
        return nullptr;
    }
    // The commands after "enter" other than the stores of custom data (the
    // chat's tabs follow the groups), once `count` of them came.
    std::vector<core::Amf> awaitActions(std::size_t count) {
        // The count is a running total since the connection: sent() is read from its start on each
        // poll, so the raid test waits for 1, then 2, then 3. A wait that runs out records a
        // failure but still returns the shorter list.
        std::vector<core::Amf> out;
        EXPECT_TRUE(network_test::runUntil([&] {
            // Without this the commands found by the previous poll would be counted again, and the
            // wait would end too early.
            out.clear();
            for (auto const& command : sent())
                if (cmd(command) != "storeCustomData") out.push_back(command);
            return out.size() >= count;
        }));
        return out;
    }
};

// Two messages bring changes while windows->fight is set; clientUpdate is the step that either
// holds them or applies them, so the flag is switched before each call to it.
TEST_F(ChatUsersListTest, NearbyChangesWaitForTheFirstFrameOutOfAFight) {
    auto const nearby = list(GUIChatUsersList::Nearby);
    Recorder updates(*Model::sharedInstance(), {Evt(306)});
    // Evt 216 fills the list with a whole set, while Evt 217 further down carries only the
    // differences. Both are scheduled, so nothing reaches the list before drain().
    Model::sharedInstance()->scheduleEvent(
        Evt(216), {{"users", users({player("stay", 1), player("leaves", 2)})}});
    drain();
    ASSERT_EQ(nearby->getProvider()->getVisibleCount(), 2);
    windows->fight = true;
    AmfLongMap<int> out;
    // The leavers are the keys of the map, here ids 2 and 3. Id 3 also stands among the arrivals
    // of the same message, which is the case that depends on order.
    out[2] = 0;
    out[3] = 0;
    Model::sharedInstance()->scheduleEvent(
        Evt(217),
        {{"usersIn", users({player("comes", 4), player("passes", 3)})}, {"usersOut", out}});
    drain();
    // Drops the reports caused by the first fill, so the counts below cover only the fight and the
    // frame after it.
    updates.received.clear();
    nearby->clientUpdate(1.0f / 30);
    EXPECT_EQ(nearby->getProvider()->getVisibleCount(), 2) << "nothing changes in the fight";
    EXPECT_TRUE(updates.of(Evt(306)).empty());
    windows->fight = false;
    // The first frame after the fight applies both held sets. Starting from ids 1 and 2, taking
    // out 2 and 3 and then adding 4 and 3 leaves 1, 3 and 4; adding first and removing afterwards
    // would lose id 3.
    nearby->clientUpdate(1.0f / 30);
    EXPECT_TRUE(nearby->userExists("stay"));
    EXPECT_TRUE(nearby->userExists("comes"));
    EXPECT_FALSE(nearby->userExists("leaves"));
    EXPECT_TRUE(nearby->userExists("passes")) << "it came after it left";
    // Both held sets must be empty after they are applied, or the next frame would apply the same
    // changes again.
    EXPECT_TRUE(nearby->getBattleInUsers().empty());
    EXPECT_TRUE(nearby->getBattleOutIds().empty());
    drain();
    // Three players changed, yet one Evt 306 goes out: the report is made once for the whole
    // batch, not for each player.
    EXPECT_EQ(updates.of(Evt(306)).size(), 1u);

    // In and out within one fight: absent afterwards.
    windows->fight = true;
    // The arrival and the departure now come in two messages. Here the later one wins, so the
    // departure has to cancel an arrival still being held, unlike id 3 above, which was in both
    // halves of one message.
    Model::sharedInstance()->scheduleEvent(
        Evt(217), {{"usersIn", users({player("brief", 9)})}, {"usersOut", AmfLongMap<int>()}});
    AmfLongMap<int> gone;
    gone[9] = 0;
    Model::sharedInstance()->scheduleEvent(
        Evt(217), {{"usersIn", AmfLongMap<BaseUser>()}, {"usersOut", gone}});
    drain();
    windows->fight = false;
    nearby->clientUpdate(1.0f / 30);
    EXPECT_FALSE(nearby->userExists("brief"));
}

// A refill must reuse the line of a player who is still there, and a reused line must look and act
// like a freshly built one. The first half compares addresses, the second the drawn content and a
// tap.
TEST_F(ChatUsersListTest, ARefilledListKeepsItsLinesShowingThePlayersAsNewLinesWould) {
    auto fill = [this](std::vector<BaseUser> const& list) {
        Model::sharedInstance()->scheduleEvent(Evt(216), {{"users", users(list)}});
        drain();
    };
    // Each line asked for once, as the list asks, by nick.
    auto lines = [](GUIChatUsersList const& list) {
        // The map shares ownership of the lines. That keeps the old ones alive through the refill,
        // so an equal address afterwards means the same line and not a new one placed in freed
        // memory.
        std::map<std::string, std::shared_ptr<GUIChatUser>> out;
        auto const& provider = *list.getProvider();
        for (int i = 0; i < provider.getVisibleCount(); ++i)
            if (auto line = std::dynamic_pointer_cast<GUIChatUser>(provider.get(i)))
                out[line->getData().getNick()] = line;
        return out;
    };
    auto const nearby = list(GUIChatUsersList::Nearby);
    fill({player("ann", 1), player("bob", 2), player("cid", 3)});
    auto const before = lines(*nearby);
    ASSERT_EQ(before.size(), 3u);

    // Built by hand because player() would force the level back to 5.
    core::Amf higher(core::Amf::TypeArray);
    higher["nick"] = "bob";
    higher["id"] = 2;
    higher["level"] = 9;
    // One case of each kind against the first fill: ann unchanged, bob raised from level 5 to 9,
    // cid missing, dan new.
    std::vector<BaseUser> const now{player("ann", 1), BaseUser(higher), player("dan", 4)};
    fill(now);
    auto const after = lines(*nearby);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after.at("ann"), before.at("ann"));
    EXPECT_EQ(after.at("bob"), before.at("bob")) << "a new level keeps the line";
    EXPECT_FALSE(after.count("cid"));

    // A list that never showed anyone, given the same players.
    auto const other = list(GUIChatUsersList::Nearby);
    // The event names no list, so `nearby` takes the same players once more; `other` has no
    // earlier lines to reuse and has to build all three.
    fill(now);
    auto const fresh = lines(*other);
    for (auto const& [nick, line] : after) {
        SCOPED_TRACE(nick);
        // The level is compared on its own first, so a stale record is told apart from a line
        // whose data is right but whose drawing was not brought up to date.
        EXPECT_EQ(line->getData().get<"level">(), fresh.at(nick)->getData().get<"level">());
        EXPECT_EQ(testing_support::dumpWidget(*line), testing_support::dumpWidget(*fresh.at(nick)));
    }

    // Replaces the windows screen with a recorder until the end of the test, so that the menu a
    // tap asks for is noted by name.
    testing_support::ScopedWindowsScreen<testing_support::TapRecorder> taps;
    GUIChatUser& bob = *after.at("bob");
    // The sender is the line's content frame, not the line itself. The tap has to act on the
    // player the line shows now: it opens bob's menu and selects bob in the provider.
    bob.onWidgetAction(bob.getContentFrame().get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(taps->opened, std::vector<std::string>{"menu bob"});
    EXPECT_EQ(nearby->getProvider()->getSelectedNick(), "bob");
}

TEST_F(ChatUsersListTest, TheClanTotalsCountOnlineAndOfflineOnceASecond) {
    UserVO& me = World::sharedInstance().user();
    me.getClan().setId(7);
    // Members m0 to m4 get ids 1 to 5. The condition i < 3 makes the first three online and leaves
    // two offline, which are the numbers expected in the totals.
    for (int i = 0; i < 5; ++i) {
        core::Amf extra(core::Amf::TypeArray);
        extra["online"] = i < 3;
        me.getClan().addClanMember(player("m" + std::to_string(i), i + 1, extra));
    }
    auto const clan = list(GUIChatUsersList::Clan);
    // The members were written straight into the clan, so the list is told by hand to read them.
    clan->onClanInfo(0);
    clan->clientUpdate(0.5f);
    EXPECT_EQ(clan->getTotals(), "") << "not before a second";
    // The time adds up over frames: 0.5 and 0.6 make 1.1 seconds, past the one second after which
    // the line is written.
    clan->clientUpdate(0.6f);
    EXPECT_EQ(clan->getTotals(), "Всего: 5 ({sys 3, 0x007F00}/{sys 2, 0x7F0000})");

    auto const raid = list(GUIChatUsersList::Raid);
    // One step of 1.1 seconds is enough by itself. With no raid the line says so in words instead
    // of showing a count of zero.
    raid->clientUpdate(1.1f);
    EXPECT_EQ(raid->getTotals(), "Вы не состоите в рейде");
}

// The same candidate, a player of clan 4, is offered to the war list twice: first with no clan of
// one's own, then with clan 7, which has no war recorded. Neither may let the player in.
TEST_F(ChatUsersListTest, WithoutAClanTheWarListStaysEmpty) {
    // This is the panel's own nearby list, not a fresh one, so that a possible enemy is already
    // present there when the war lists are made.
    auto const& nearby = panel().getUsersLists().at(GUIChatUsersList::Nearby);
    core::Amf badge(core::Amf::TypeArray);
    badge["clan"] = object({{"id", 4}});
    nearby->getProvider()->addUser(player("enemy", 1, badge));
    auto const war = list(GUIChatUsersList::War);
    EXPECT_EQ(war->getProvider()->getCount(), 0);

    UserVO& me = World::sharedInstance().user();
    me.getClan().setId(7);
    // A second list is made after the clan is set, so it starts with the clan known; the first one
    // was made without it.
    auto const withClan = list(GUIChatUsersList::War);
    EXPECT_EQ(withClan->getProvider()->getCount(), 0) << "a clan at war with nobody";
    BaseUser other = player("friend", 2, badge);
    // The colour is worked out for the user alone, outside any list: a player of clan 4 gets it
    // although one's own clan 7 has no war with that clan.
    EXPECT_EQ(GUIChatUsersList::getChatColorByUserWarrior(other), "#B10000");
}

// The server's news of the clan reaches the tabs at once: no change of the
// player's attributes (Evt 157) is needed.
TEST_F(ChatUsersListTest, TheClanTabsFollowTheClanTheServerReports) {
    UserVO& me = World::sharedInstance().user();
    // Asks the panel afresh each time, because the lists come and go with the clan and a kept
    // reference could point to one already removed.
    auto hasTab = [this](int type) { return panel().getUsersLists().count(type) != 0; };
    // The message becomes an event through the factory and goes straight to the user, with no
    // network and no drain(), so the tabs must have changed by the time it returns. ASSERT_TRUE
    // leaves only this lambda, not the test.
    auto deliver = [&me](core::Amf const& message) {
        auto const event = EventFactory::construct(message);
        ASSERT_TRUE(event) << static_cast<std::string>(message["evt"]);
        me.onMessage(event);
    };
    // The own clan is 5, and its inWar record names clan 7. One message therefore brings both the
    // clan tab and the war tab.
    auto const atWar = object(
        {{"evt", "userInfo"}, {"clan", object({{"id", 5}, {"inWar", object({{"id", 7}})}})}});
    ASSERT_FALSE(hasTab(GUIChatUsersList::Clan));
    deliver(atWar);
    EXPECT_TRUE(hasTab(GUIChatUsersList::Clan));
    EXPECT_TRUE(hasTab(GUIChatUsersList::War));

    deliver(object({{"evt", "clanDissolved"}}));
    EXPECT_FALSE(hasTab(GUIChatUsersList::Clan));

    // The clan has to be reported again first, since the dissolution just before took it away and
    // a removal would have nothing to act on.
    deliver(atWar);
    deliver(object({{"evt", "clanMemberRemoved"}, {"nick", "someone"}}));
    EXPECT_TRUE(hasTab(GUIChatUsersList::Clan)) << "another member left";
    // Only the nick differs from the message before. When it is one's own, the removal means that
    // one has left the clan oneself, and the tab goes.
    deliver(object({{"evt", "clanMemberRemoved"}, {"nick", "me"}}));
    EXPECT_FALSE(hasTab(GUIChatUsersList::Clan));

    // A clan record with id 0 stands for having no clan.
    deliver(object({{"evt", "userInfo"}, {"clan", object({{"id", 0}})}}));
    EXPECT_FALSE(hasTab(GUIChatUsersList::War)) << "no clan, no war";
}

// The clan has a stored record with one field and friends have none. The first is completed in
// place, while the second only gets default filters in its provider.
TEST_F(ChatUsersListTest, AStoredClanRecordGetsItsMissingFieldsInMemory) {
    // The cap of 80 is what the missing levelTo is filled with below.
    World::sharedInstance().setSettings(Settings(object({{"levelCap", 80}})));
    UserVO& me = World::sharedInstance().user();
    me.getImpl().playersTabsFilters = object({{"clan", object({{"levelFrom", 3}})}});
    auto const clan = list(GUIChatUsersList::Clan);
    clan->setFilterSettings();
    // Read back from the user and not from the list, to show that the defaults were written into
    // the stored record itself.
    core::Amf const& stored = me.getPlayersTabsFilters()["clan"];
    EXPECT_EQ(int(stored["levelTo"]), 80);
    EXPECT_EQ(bool(stored["offline"]), true);
    // The lower bound 3 comes from the record, the upper bound 80 from the level cap.
    EXPECT_EQ(clan->getProvider()->getMinLevel(), 3);
    EXPECT_EQ(clan->getProvider()->getMaxLevel(), 80);
    auto const friends = list(GUIChatUsersList::Friends);
    friends->setFilterSettings();
    EXPECT_FALSE(me.getPlayersTabsFilters().isset("friends")) << "a missing record stays missing";
    EXPECT_TRUE(friends->getProvider()->getShowOffline());
}

// One button, "Выход", leads to two commands: a leader alone dissolves the raid, while a leader
// with another member is removed from it like anyone else.
TEST_F(ChatUsersListTest, TheRaidLeaderAloneDissolvesAndWithAMemberLeaves) {
    // The connection is needed twice over: the commands are read at the peer, and the raid is
    // cleared locally only when the command could be sent.
    goOnline();
    UserVO& me = World::sharedInstance().user();
    me.getImpl().nick = "me";
    // The raid list is taken from the panel right after this call, and at() would throw if there
    // were no raid tab.
    panel().checkOtherTabs(true);
    auto const raidList = panel().getUsersLists().at(GUIChatUsersList::Raid);
    core::Amf leader(core::Amf::TypeArray);
    leader["leader"] = true;
    // The raid is written straight into the user, so onRaidInfo() has to be called afterwards for
    // the buttons to follow.
    me.getImpl().raid.setId("r1");
    me.getImpl().raid.setMembers({player("me", 1, leader)});
    raidList->onRaidInfo();
    EXPECT_EQ(titles(*raidList), (std::vector<std::string>{"Пригласить", "Выход"}));
    press(button(*raidList, "Выход"));
    ASSERT_EQ(windows->messages.size(), 1u);
    EXPECT_EQ(windows->messages[0].title, "Расформирование рейда");
    // The recorded question keeps its callback; calling it stands for the answer yes.
    windows->messages[0].onYes();
    auto commands = awaitActions(1);
    EXPECT_EQ(cmd(commands.back()), "dissolveRaid");

    // A second member is all that changes, and it turns the same button from dissolving into
    // leaving.
    me.getImpl().raid.setMembers({player("me", 1, leader), player("bob", 2)});
    raidList->onRaidInfo();
    press(button(*raidList, "Выход"));
    ASSERT_EQ(windows->messages.size(), 2u);
    EXPECT_EQ(windows->messages[1].title, "Выход из рейда");
    windows->messages[1].onYes();
    commands = awaitActions(2);
    EXPECT_EQ(cmd(commands.back()), "removeRaidMember");
    // There is no separate command for leaving: it is sent as the removal of a member, with one's
    // own nick.
    EXPECT_EQ(std::string(commands.back()["nick"]), "me");
    EXPECT_TRUE(me.getRaid().isEmpty()) << "the send went out: the raid is left at once";
    // The test made no call to onRaidInfo() this time; leaving has brought the row back to the
    // single create button and the hint.
    EXPECT_EQ(titles(*raidList), (std::vector<std::string>{"Создать рейд"}));
    EXPECT_TRUE(raidList->getHintLabel()->getIsVisible());

    // The own nick typed into an invitation sends nothing; another does.
    me.getImpl().raid.setId("r2");
    me.getImpl().raid.setMembers({player("me", 1, leader)});
    raidList->onRaidInfo();
    press(button(*raidList, "Пригласить"));
    ASSERT_EQ(windows->editTexts.size(), 1u);
    EXPECT_EQ(windows->editTexts[0].title, "Приглашение в рейд");
    EXPECT_EQ(windows->editTexts[0].acceptText, "Пригласить");
    // The own nick is matched exactly: "me" is dropped, while "Me" differs in case and is sent.
    // Had the first one gone out too, it would be the third command and the nick check below would
    // fail.
    windows->editTexts[0].onAccept("me");
    windows->editTexts[0].onAccept("Me");
    commands = awaitActions(3);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(cmd(commands[2]), "sendRaidRequest");
    EXPECT_EQ(std::string(commands[2]["nick"]), "Me");
}

// The counterpart of the leader's test without goOnline(): the answer is yes, but the send fails,
// so the raid must stay as it was.
TEST_F(ChatUsersListTest, LeavingKeepsTheRaidWhenTheCommandIsRefused) {
    UserVO& me = World::sharedInstance().user();
    me.getImpl().nick = "me";
    me.getImpl().raid.setId("r1");
    // With bob as leader, the own record has no leader flag, which is why the row offers only the
    // exit and no invitation.
    me.getImpl().raid.setMembers({player("me", 1), player("bob", 2, object({{"leader", true}}))});
    auto const raidList = list(GUIChatUsersList::Raid);
    raidList->onRaidInfo();
    EXPECT_EQ(titles(*raidList), (std::vector<std::string>{"Выход"}));
    press(button(*raidList, "Выход"));
    ASSERT_EQ(windows->messages.size(), 1u);
    windows->messages[0].onYes();
    EXPECT_FALSE(me.getRaid().isEmpty()) << "offline, nothing went out";
}

// The clear button stays in its place with no friends and is only disabled, so the row keeps its
// two titles either way.
TEST_F(ChatUsersListTest, FriendsClearIsDimmedWhileTheListIsEmpty) {
    auto const friends = list(GUIChatUsersList::Friends);
    friends->onFriendsList();
    EXPECT_EQ(titles(*friends), (std::vector<std::string>{"Пригласить", "Очистить"}));
    GUIWidget* clear = button(*friends, "Очистить");
    EXPECT_FALSE(clear->getIsEnabled());
    friends->onFriendAdded(player("bob", 2));
    // Looked up anew, because the added friend may have caused the row to be rebuilt and `clear`
    // may no longer point to the shown button.
    EXPECT_TRUE(button(*friends, "Очистить")->getIsEnabled());
}

TEST_F(ChatUsersListTest, TheClanTaxShowsTheDaysPaidAndThePayButtonWhenDue) {
    // The interval of 172800 seconds is two days, and the button's price is the taxAmount of 1500.
    World::sharedInstance().setClanSettings(ClanSettings(
        object({{"taxAmount", 1500}, {"taxInterval", 172800.0}, {"minUndissolveableLevel", 5}})));
    UserVO& me = World::sharedInstance().user();
    me.getClan().setId(7);
    // Level 2 lies below the minUndissolveableLevel of 5 set above; the cases say nothing about a
    // clan at that level or higher.
    me.getClan().setLevel(2);
    double const now = Morvik::Network::Default::getTime();
    struct Case {
        double left;
        std::string text;
        bool payButton;
    };
    // Days are cut towards zero: 36 hours are 1.5 days and show 1, -20 hours show 0, and -36 hours
    // show -1 where rounding down would give -2. The button appears when less than the two-day
    // interval is left, so 1.5 days has it and 5 days does not.
    for (auto const& c : std::vector<Case>{{36 * 3600.0, "Оплачено на 1 д.", true},
                                           {5 * 86400.0, "Оплачено на 5 д.", false},
                                           {-20 * 3600.0, "Оплачено на 0 д.", true},
                                           {-36 * 3600.0, "Оплачено на -1 д.", true}}) {
        SCOPED_TRACE(c.text);
        me.getClan().setDissolveTime(now + c.left);
        // A new list for each case, so its row is built from the dissolve time just set.
        auto const clan = list(GUIChatUsersList::Clan);
        auto const& frame = clan->getButtonsFrame();
        // The row holds a single column: the label comes first in it, and the pay button second
        // when there is one.
        ASSERT_EQ(frame->getWidgetCount(), 1);
        auto const column = std::dynamic_pointer_cast<GUIFrame>(frame->getWidget(0));
        ASSERT_NE(column, nullptr);
        ASSERT_EQ(column->getWidgetCount(), c.payButton ? 2 : 1);
        auto const label = std::dynamic_pointer_cast<GUILabel>(column->getWidget(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        if (c.payButton) {
            EXPECT_EQ(titleOf(column->getWidget(1).get()), "{MONEY 1500} Оплатить налог");
        }
    }
}

TEST_F(ChatUsersListTest, PartyButtonsFollowTheTemplateAndTheLeader) {
    World& world = World::sharedInstance();
    // Template 1 has manualMode, template 2 does not, and no template 5 exists. The cases below
    // use these three kinds.
    world.setPartyTpls(AmfLongMap<PartyTpl>(
        object({{"1", object({{"id", 1}, {"manualMode", true}})}, {"2", object({{"id", 2}})}})));
    // Makes template 2 the party of the ship, for which even the leader gets no buttons here.
    world.setSeaportSettings(SeaportSettings(object({{"partyTplId", 2}})));
    UserVO& me = world.user();
    core::Amf leader(core::Amf::TypeArray);
    leader["leader"] = true;
    struct Case {
        char const* name;
        int tplId;
        bool lead;
        int members;
        std::vector<std::string> buttons;
    };
    // Only a manual party offers the exit, and only its leader the invitation. An unknown template
    // leaves just the backpack, even for a leader with a member.
    for (auto const& c : std::vector<Case>{
             {"manual, leader with a member", 1, true, 2, {"Рюкзак", "Пригласить", "Выход"}},
             {"manual, leader alone", 1, true, 1, {"Рюкзак", "Пригласить", "Выход"}},
             {"manual, member", 1, false, 2, {"Рюкзак", "Выход"}},
             {"ship party, leader off board", 2, true, 2, {}},
             {"no template", 5, true, 2, {"Рюкзак"}}}) {
        SCOPED_TRACE(c.name);
        me.getParty().setId("p1");
        me.getParty().setTplId(c.tplId);
        // Exactly one of the two players carries the leader flag: the own record when lead is set,
        // otherwise bob.
        std::vector<BaseUser> members{
            player("me", 1, c.lead ? leader : core::Amf(core::Amf::TypeArray))};
        if (c.members > 1)
            members.push_back(player("bob", 2, c.lead ? core::Amf(core::Amf::TypeArray) : leader));
        me.getParty().setMembers(members);
        auto const party = list(GUIChatUsersList::Party);
        party->onPartyInfo();
        EXPECT_EQ(titles(*party), c.buttons);
        // The hint belongs to the state without a party. It stays hidden even for the ship party,
        // whose row is empty, and shows again after clear() below.
        EXPECT_FALSE(party->getHintLabel()->getIsVisible());
    }
    windows->messages.clear();
    // The last case left template 5 behind, which has no exit button, so the manual template has
    // to be set again before the press.
    me.getParty().setTplId(1);
    me.getParty().setMembers({player("me", 1, leader)});
    auto const party = list(GUIChatUsersList::Party);
    press(button(*party, "Выход"));
    ASSERT_EQ(windows->messages.size(), 1u);
    // A party leader who is alone is asked about dissolving it, just as in a raid.
    EXPECT_EQ(windows->messages[0].title, "Расформирование группы");
    me.getParty().clear();
    party->onPartyInfo();
    EXPECT_EQ(titles(*party), (std::vector<std::string>{"Создать группу"}));
    EXPECT_TRUE(party->getHintLabel()->getIsVisible());
}

} // namespace
