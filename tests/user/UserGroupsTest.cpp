// The player's social groups through the message door, built by the factory
// from the server's objects: friends, raid, party and keepers with what the
// chat panel's users lists are told, the party the server reports, the
// keepers' cards, tickets and the groups of a user info; and the requests of
// other players as cards of the real toast stack of a main GUI (ignored
// inviters, inviters missing from the members, one card per key, preloaders).
#include "gui/toolkit/ToolkitTestSupport.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "templates/TemplateValues.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "chatpanel/LeastChatPanel.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/Notifications.h"
#include "messages/BaseEvent.h"
#include "messages/EventFactory.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/PlayerEvents.h"
#include "modules/notifications/RequestCards.h"
#include "shell/GroupCards.h"
#include "templates/TaskTemplates.h"
#include "user/GroupCardsPort.h"
#include "user/RecordedGroupCards.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::object;

namespace {

using Heard = testing_support::HeardEvents;
using Strings = std::vector<std::string>;

// Every record made here is online, so an offline flag seen later must come from a message the
// test sent. The leader flag is always written, false unless asked for.
Amf member(std::string const& nick, bool leader = false) {
    return object({{"nick", nick}, {"leader", leader}, {"online", true}});
}

// A message the factory can't build gives a null event. The expectation here is not fatal, so the
// failure is recorded with the message's name and the null still goes back to the caller, who must
// check it before use.
std::shared_ptr<BaseEvent> build(Amf const& message) {
    std::shared_ptr<BaseEvent> event = EventFactory::construct(message);
    EXPECT_TRUE(event) << static_cast<std::string>(message["evt"]);
    return event;
}

// Keeps the order and the duplicates of the list, so comparing the result checks positions and
// repeated nicks as well as who is there.
Strings nicks(std::vector<BaseUser> const& users) {
    Strings out;
    for (BaseUser const& user : users) out.push_back(user.getNick());
    return out;
}

using RecordedCards = user_test::RecordedGroupCards;

// Drives a bare player through onMessage and watches three outlets: the event codes on the bus,
// the lines told to the chat tabs, and the group cards it asks for. The cards go to a recorder
// here, so no GUI is needed. The model, the card port and the chat panel are shared by the
// process, which is why they are set up before the player is made and put back afterwards.
class UserGroupsTest : public testing::Test {
protected:
    void SetUp() override {
        Model::sharedInstance()->clear();
        Morvik::User::setGroupCards(cards);
        panel = chat_test::LeastChatPanel::install();
        // Tabs 1, 2 and 3 land at indices 0, 1 and 2, which told() relies on when it subtracts
        // one. The tests read friends from tab 1, raid from tab 2 and party from tab 3.
        for (int tab : {1, 2, 3}) lists.push_back(panel->addUsersList(tab));
        user = std::make_unique<UserVO>();
        user->setNick("Me");
    }
    void TearDown() override {
        // The player goes first, while the panel and the card port it reports to are still in
        // place.
        user.reset();
        panel.reset();
        Morvik::User::setGroupCards(nullptr);
        Model::sharedInstance()->clear();
    }

    // Feeds the message and drains the events it raised.
    std::vector<int> send(Amf const& message) {
        // A null event is skipped, build() having already recorded the failure. Draining after
        // each message means the returned codes belong to that message alone, as long as nothing
        // was left undrained before it.
        if (auto event = build(message)) user->onMessage(event);
        return heard.drain();
    }
    // What tab 1, 2 or 3 was told since the last look.
    Strings told(int tab) { return lists.at(tab - 1)->take(); }
    // Looks up the data of an event already drained, so it is called after send(). A missing event
    // or key fails the expectation and yields a default T instead of a null dereference; a
    // comparison with 0 or an empty string may then still pass, but the test has failed by then.
    template <class T> T payload(int code, char const* key) const {
        EventData const* data = heard.payloadOf(code);
        T const* value = data ? findEventData<T>(*data, key) : nullptr;
        EXPECT_NE(value, nullptr) << code << " " << key;
        return value ? *value : T();
    }
    // Lets a test set the player's inner state, such as the ignore list, without a message for it.
    Detail::UserVOImpl& state() { return user->getImpl(); }

    // Shared with the port: the player writes to the log through Morvik::User while the test reads
    // and clears it here.
    std::shared_ptr<RecordedCards> cards = std::make_shared<RecordedCards>();
    std::shared_ptr<chat_test::LeastChatPanel> panel;
    std::vector<std::shared_ptr<chat_test::LeastUsersList>> lists;
    std::unique_ptr<UserVO> user;
    // Only codes of this range are heard, so an empty drain says nothing about events outside it.
    // The codes expected below run from 102 to 138.
    Heard heard{Heard::range(100, 140)};
};

TEST_F(UserGroupsTest, FriendsFollowTheServerAndTab1IsTold) {
    // The members are written with key 2 before key 1, yet Ann comes first: the list follows the
    // keys, not the order of writing.
    send(object({{"evt", "friendList"},
                 {"friends", object({{"2", member("Bob")}, {"1", member("Ann")}})}}));
    EXPECT_EQ(nicks(user->getFriends()), (Strings{"Ann", "Bob"}));
    EXPECT_EQ(told(1), Strings{"friendsList"});

    // A repeated report of a friend updates him in place, always online.
    send(object({{"evt", "friendInfo"}, {"nick", "Cid"}, {"online", false}}));
    send(object({{"evt", "friendInfo"}, {"nick", "Cid"}, {"online", false}, {"level", 7}}));
    ASSERT_EQ(nicks(user->getFriends()), (Strings{"Ann", "Bob", "Cid"}));
    EXPECT_TRUE(user->getFriends()[2].get<"online">());
    EXPECT_EQ(user->getFriends()[2].get<"level">(), 7);
    // Adding a friend and updating one give the tab the same line, so two reports of Cid read as
    // two additions although the list holds him once.
    EXPECT_EQ(told(1), (Strings{"friendAdded Cid", "friendAdded Cid"}));

    send(object({{"evt", "friendOffline"}, {"nick", "Bob"}}));
    EXPECT_FALSE(user->getFriends()[1].get<"online">());
    send(object({{"evt", "friendOnline"}, {"nick", "Bob"}}));
    EXPECT_TRUE(user->getFriends()[1].get<"online">());
    send(object({{"evt", "friendRemoved"}, {"nick", "Ann"}}));
    // Three messages were sent since the last look, so their lines come together and in order. The
    // digit after the nick is the new online state.
    EXPECT_EQ(told(1), (Strings{"friendOnOff Bob 0", "friendOnOff Bob 1", "friendRemoved Ann"}));
    // A nick no friend has (the case differs): nothing changes, nobody is told.
    send(object({{"evt", "friendRemoved"}, {"nick", "bob"}}));
    send(object({{"evt", "friendOffline"}, {"nick", "bob"}}));
    EXPECT_EQ(nicks(user->getFriends()), (Strings{"Bob", "Cid"}));
    EXPECT_TRUE(told(1).empty());

    // An empty list empties the friends and still tells the tab.
    send(object({{"evt", "friendList"}}));
    EXPECT_TRUE(user->getFriends().empty());
    EXPECT_EQ(told(1), Strings{"friendsList"});
}

TEST_F(UserGroupsTest, RaidMembersLeadersAndTheOwnRemovalThatDissolves) {
    // Bob is in the raid twice on purpose: the steps below tell apart the messages that touch all
    // members of a nick from those that touch only the first.
    send(object(
        {{"evt", "raidInfo"},
         {"id", "r1"},
         {"members",
          object({{"3", member("Bob")}, {"1", member("Ann", true)}, {"2", member("Bob")}})}}));
    EXPECT_EQ(user->getRaid().getId(), "r1");
    EXPECT_EQ(nicks(user->getRaid().getMembers()), (Strings{"Ann", "Bob", "Bob"}));
    EXPECT_EQ(told(2), Strings{"raidInfo"});

    // Both members of one nick go offline; the tab is told for each.
    send(object({{"evt", "raidMemberOffline"}, {"nick", "Bob"}}));
    EXPECT_FALSE(user->getRaid().getMembers()[1].get<"online">());
    EXPECT_FALSE(user->getRaid().getMembers()[2].get<"online">());
    EXPECT_EQ(told(2), (Strings{"raidMemberOnOff Bob 0", "raidMemberOnOff Bob 0"}));

    // Member info replaces the first of the nick, or appends; no role.
    send(object({{"evt", "raidMemberInfo"}, {"nick", "Ann"}, {"level", 9}, {"roleId", 4}}));
    send(object({{"evt", "raidMemberInfo"}, {"nick", "Dan"}, {"online", true}}));
    EXPECT_EQ(nicks(user->getRaid().getMembers()), (Strings{"Ann", "Bob", "Bob", "Dan"}));
    EXPECT_EQ(user->getRaid().getMembers()[0].get<"level">(), 9);
    // The message said role 4, but a raid member's role stays 0. The party test below sends the
    // same field and gets 4.
    EXPECT_EQ(user->getRaid().getMembers()[0].get<"roleId">(), 0);
    // Ann led the raid in the first message. Her new record says nothing of a leader and replaces
    // the old one whole, so the flag is lost rather than carried over.
    EXPECT_FALSE(user->getRaid().getMembers()[0].get<"leader">());
    EXPECT_EQ(told(2), (Strings{"raidMemberInfo Ann", "raidMemberInfo Dan"}));

    // A new leader: told once per member that became leader.
    send(object({{"evt", "raidLeaderChanged"}, {"nick", "Bob"}}));
    std::vector<bool> leaders;
    for (BaseUser const& m : user->getRaid().getMembers()) leaders.push_back(m.get<"leader">());
    // In the order Ann, Bob, Bob, Dan: both members of the nick become leaders, and nobody else is
    // one.
    EXPECT_EQ(leaders, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(told(2), (Strings{"raidLeaderChanged Bob", "raidLeaderChanged Bob"}));
    // A leader who is no member leaves none and tells nobody.
    send(object({{"evt", "raidLeaderChanged"}, {"nick", "Zed"}}));
    // Index 1 is the first Bob, a leader until now. An unknown nick still clears the old flags, it
    // just sets no new one.
    EXPECT_FALSE(user->isRaidLeader(&user->getRaid().getMembers()[1]));
    EXPECT_TRUE(told(2).empty());

    // Removal takes one member at a time: Ann, Bob, Bob, Dan becomes Ann, Bob, Dan, with one line
    // for the tab. Zed is no member, so his removal changes nothing and adds no line.
    send(object({{"evt", "raidMemberRemoved"}, {"nick", "Bob"}}));
    send(object({{"evt", "raidMemberRemoved"}, {"nick", "Zed"}}));
    EXPECT_EQ(nicks(user->getRaid().getMembers()), (Strings{"Ann", "Bob", "Dan"}));
    EXPECT_EQ(told(2), Strings{"raidMemberRemoved Bob"});

    // The player's own removal leaves the raid; the list is kept, unused.
    send(object({{"evt", "raidMemberRemoved"}, {"nick", "Me"}}));
    EXPECT_TRUE(user->getRaid().isEmpty());
    // Three members remain while the raid counts as empty, so emptiness can't be read from the
    // size of the list. The membership check has to honour this too and denies even a member who
    // is still listed.
    EXPECT_EQ(user->getRaid().getMembers().size(), 3u);
    EXPECT_FALSE(user->isRaidMember(&user->getRaid().getMembers()[0]));
    // The player's own removal reaches the tab as a dissolved raid, with no line about a removed
    // member.
    EXPECT_EQ(told(2), Strings{"raidDissolved"});
    send(object({{"evt", "raidInfo"}, {"id", "r2"}}));
    send(object({{"evt", "raidDissolved"}}));
    EXPECT_TRUE(user->getRaid().isEmpty());
    EXPECT_EQ(told(2), (Strings{"raidInfo", "raidDissolved"}));
}

// The steps run on one player and each starts from the party the step before left, so their order
// matters: a step's expected values include what it must leave alone.
TEST_F(UserGroupsTest, PartyInfoCases) {
    // The label goes into the failure trace, info is the message without its evt, and the rest is
    // what the send must raise and what the party must hold afterwards.
    struct Step {
        char const* what;
        Amf info;
        std::vector<int> events;
        std::string id;
        int level;
        Strings members;
        std::size_t items;
        bool instance;
    };
    Amf const items = object({{"i1", object({{"id", "i1"}})}, {"i2", object({{"id", "i2"}})}});
    // Fields left out of a message with an id don't all behave alike. Missing members keep the old
    // list, as in step three, but a missing level or item list falls back to 0: step four sends
    // neither and ends at level 0 with no items, after level 4 and two items. The instance flag is
    // taken only without an id, so it stays true in step three although that message says false.
    std::vector<Step> const steps = {
        {"no id: only the instance flag",
         object({{"instance", true}, {"level", 5}}),
         {},
         "",
         0,
         {},
         0,
         true},
        {"an id takes everything",
         object({{"id", "p1"},
                 {"level", 3},
                 {"dropMode", 2},
                 {"members", object({{"2", member("Bob")}, {"1", member("Ann", true)}})}}),
         {127},
         "p1",
         3,
         {"Ann", "Bob"},
         0,
         true},
        {"no members keep the old, items and level taken",
         object({{"id", "p1"}, {"level", 4}, {"items", items}, {"instance", false}}),
         {127},
         "p1",
         4,
         {"Ann", "Bob"},
         2,
         true},
        {"new members replace",
         object({{"id", "p1"}, {"members", object({{"1", member("Cid")}})}}),
         {127},
         "p1",
         0,
         {"Cid"},
         0,
         true},
    };
    for (Step const& step : steps) {
        SCOPED_TRACE(step.what);
        // The steps are const, so the evt is added to a copy.
        Amf message = step.info;
        message["evt"] = "partyInfo";
        EXPECT_EQ(send(message), step.events);
        PartyVO const& party = user->getParty();
        EXPECT_EQ(party.getId(), step.id);
        EXPECT_EQ(party.getLevel(), step.level);
        EXPECT_EQ(nicks(party.getMembers()), step.members);
        EXPECT_EQ(party.getItems().size(), step.items);
        EXPECT_EQ(party.getInstance(), step.instance);
    }
    // Step two set mode 2. The later messages leave it out, and like the level it then falls back
    // to 0.
    EXPECT_EQ(user->getParty().getDropMode(), 0);

    // Dissolving clears the party, the instance flag too.
    EXPECT_EQ(send(object({{"evt", "partyDissolved"}})), std::vector<int>{128});
    EXPECT_FALSE(user->getParty().getInstance());
    EXPECT_TRUE(user->getParty().getMembers().empty());
    // This is the first look at tab 3 in this test, so it also shows that none of the four party
    // infos told the tab anything; they only raised 127.
    EXPECT_EQ(told(3), Strings{"partyDissolved"});
}

TEST_F(UserGroupsTest, PartyMembersLootAndTheOwnRemoval) {
    // Two members of one nick again, because the party treats them differently from the raid,
    // where both go offline.
    send(object({{"evt", "partyInfo"},
                 {"id", "p1"},
                 {"members", object({{"1", member("Bob")}, {"2", member("Bob")}})}}));
    // Only the first member of a nick goes offline.
    send(object({{"evt", "partyMemberOffline"}, {"nick", "Bob"}}));
    EXPECT_FALSE(user->getParty().getMembers()[0].get<"online">());
    EXPECT_TRUE(user->getParty().getMembers()[1].get<"online">());
    EXPECT_EQ(told(3), Strings{"partyMemberOnOff Bob 0"});

    // An unknown nick is appended. Unlike raid member info, this one takes the role and the leader
    // flag from the message.
    send(object({{"evt", "partyMemberInfo"}, {"nick", "Ann"}, {"roleId", 4}, {"leader", true}}));
    ASSERT_EQ(nicks(user->getParty().getMembers()), (Strings{"Bob", "Bob", "Ann"}));
    EXPECT_EQ(user->getParty().getMembers()[2].get<"roleId">(), 4);
    // Ann's flag is cleared and both Bobs become leaders, hence two equal lines for the tab below.
    // Going offline stops at the first Bob, a change of leader does not.
    send(object({{"evt", "partyLeaderChanged"}, {"nick", "Bob"}}));
    EXPECT_FALSE(user->getParty().getMembers()[2].get<"leader">());
    send(object({{"evt", "partyMemberRemoved"}, {"nick", "Ann"}}));
    EXPECT_EQ(told(3), (Strings{"partyMemberInfo Ann", "partyLeaderChanged Bob",
                                "partyLeaderChanged Bob", "partyMemberRemoved Ann"}));

    EXPECT_EQ(send(object({{"evt", "partyDropModeChanged"}, {"dropMode", 3}})),
              std::vector<int>{129});
    EXPECT_EQ(user->getParty().getDropMode(), 3);
    // An item the party doesn't have yet is added under its id, and the event carries the item
    // itself, so a listener needs no lookup.
    EXPECT_EQ(send(object({{"evt", "partyItemInfo"}, {"id", "i9"}, {"vote", 1}})),
              std::vector<int>{130});
    ASSERT_EQ(user->getParty().getItems().count("i9"), 1u);
    EXPECT_EQ(user->getParty().getItems().at("i9").getVote(), 1);
    EXPECT_EQ(payload<PartyItem>(130, "item").getVote(), 1);
    // Dropping an item the party doesn't have raises nothing. A known one is erased and reported
    // in 131 by its id.
    EXPECT_TRUE(send(object({{"evt", "partyItemDrop"}, {"id", "i8"}})).empty());
    EXPECT_EQ(send(object({{"evt", "partyItemDrop"}, {"id", "i9"}})), std::vector<int>{131});
    EXPECT_EQ(payload<std::string>(131, "itemId"), "i9");
    EXPECT_TRUE(user->getParty().getItems().empty());

    // The player's own removal raises the same 128 as a dissolved party and leaves no id behind,
    // so listeners need only one case for both.
    EXPECT_EQ(send(object({{"evt", "partyMemberRemoved"}, {"nick", "Me"}})), std::vector<int>{128});
    EXPECT_TRUE(user->getParty().getId().empty());
    // Drop mode and items changed since the last look and left no line here: those go over the bus
    // only.
    EXPECT_EQ(told(3), Strings{"partyDissolved"});
}

TEST_F(UserGroupsTest, KeepersRaise132AndShowTheirCards) {
    // The keepers' changes share code 132, and its type tells listeners which message caused it.
    // Only the player's own removal, at the end of this test, raises another code.
    EXPECT_EQ(
        send(object({{"evt", "mentorsInfo"},
                     {"members", object({{"2", member("Bob", true)}, {"1", member("Ann")}})}})),
        std::vector<int>{132});
    EXPECT_EQ(payload<std::string>(132, "type"), "mentorsInfo");
    EXPECT_EQ(nicks(user->getMentors()), (Strings{"Ann", "Bob"}));

    // Role and level come from the fields with the m_ prefix and land in the plain roleId and
    // level. The nick is new, so the player joins the keepers at index 2, where the checks below
    // expect him.
    send(object({{"evt", "mentorsMemberInfo"}, {"nick", "Me"}, {"m_roleId", 2}, {"m_level", 8}}));
    ASSERT_EQ(nicks(user->getMentors()), (Strings{"Ann", "Bob", "Me"}));
    EXPECT_EQ(user->getMentors()[2].get<"roleId">(), 2);
    EXPECT_EQ(user->getMentors()[2].get<"level">(), 8);
    EXPECT_EQ(payload<std::string>(132, "type"), "mentorsMemberInfo");

    // An empty type stands for a message that must raise no event and show no card.
    struct Case {
        Amf message;
        std::string type;
        Strings cards;
    };
    std::vector<Case> const cases = {
        {object({{"evt", "mentorsMemberOffline"}, {"nick", "Ann"}}),
         "mentorsMemberOffline",
         {"Хранитель Ann ушел в offline"}},
        {object({{"evt", "mentorsMemberOnline"}, {"nick", "Ann"}}),
         "mentorsMemberOnline",
         {"Хранитель Ann появился online"}},
        // The player's own: the list and 132, no card.
        {object({{"evt", "mentorsMemberOnline"}, {"nick", "Me"}}), "mentorsMemberOnline", {}},
        {object({{"evt", "mentorsLeaderChanged"}, {"nick", "Ann"}}),
         "mentorsLeaderChanged",
         {"Ann назначен новым лидером Хранителей"}},
        {object({{"evt", "mentorsLeaderChanged"}, {"nick", "Me"}}),
         "mentorsLeaderChanged",
         {"Вы назначены новым лидером Хранителей"}},
        // A nick no keeper has: nothing at all.
        {object({{"evt", "mentorsMemberOffline"}, {"nick", "ann"}}), "", {}},
    };
    // The cases share one player and run in order, so the states checked after the loop are the
    // sum of them all.
    for (Case const& c : cases) {
        SCOPED_TRACE(static_cast<std::string>(c.message["evt"]) + " " +
                     static_cast<std::string>(c.message["nick"]));
        cards->log.clear();
        std::vector<int> const codes = send(c.message);
        if (c.type.empty()) {
            EXPECT_TRUE(codes.empty());
        } else {
            EXPECT_EQ(codes, std::vector<int>{132});
            EXPECT_EQ(payload<std::string>(132, "type"), c.type);
            EXPECT_EQ(payload<std::string>(132, "nick"),
                      static_cast<std::string>(c.message["nick"]));
        }
        EXPECT_EQ(cards->log, c.cards);
    }
    // Ann went offline and came back. The last case named her in lower case, which matched nobody,
    // so she is still online.
    EXPECT_TRUE(user->getMentors()[0].get<"online">());
    std::vector<bool> leaders;
    for (BaseUser const& m : user->getMentors()) leaders.push_back(m.get<"leader">());
    // The lead went from Bob to Ann to the player, each change clearing the one before, so only
    // index 2 is left.
    EXPECT_EQ(leaders, (std::vector<bool>{false, false, true}));

    // A leader who is no keeper: the old flag cleared, 132 and a card all the same.
    cards->log.clear();
    EXPECT_EQ(send(object({{"evt", "mentorsLeaderChanged"}, {"nick", "Zed"}})),
              std::vector<int>{132});
    EXPECT_FALSE(user->getMentors()[2].get<"leader">());
    EXPECT_EQ(cards->log, Strings{"Zed назначен новым лидером Хранителей"});
    // A nick enters the card's mark-up escaped.
    cards->log.clear();
    // This nick belongs to no keeper either, but as with Zed the card is shown all the same, so
    // the escaping can be checked without adding a member.
    send(object({{"evt", "mentorsLeaderChanged"}, {"nick", "{sys x}"}}));
    ASSERT_EQ(cards->log.size(), 1u);
    EXPECT_EQ(cards->log[0].find('{'), std::string::npos) << cards->log[0];

    EXPECT_EQ(send(object({{"evt", "mentorsMemberRemoved"}, {"nick", "Bob"}})),
              std::vector<int>{132});
    EXPECT_EQ(payload<std::string>(132, "type"), "mentorsMemberRemoved");
    // The second removal of Bob finds nobody and stays silent.
    EXPECT_TRUE(send(object({{"evt", "mentorsMemberRemoved"}, {"nick", "Bob"}})).empty());
    // The player's own removal empties the whole list, though Ann was still in it, and raises 133.
    // The raid keeps its members in the same case.
    EXPECT_EQ(send(object({{"evt", "mentorsMemberRemoved"}, {"nick", "Me"}})),
              std::vector<int>{133});
    EXPECT_TRUE(user->getMentors().empty());
}

TEST_F(UserGroupsTest, TicketsComeAndGoAnAbsentOneStillRaises136) {
    EXPECT_EQ(send(object({{"evt", "mentorsTicketAdded"}, {"id", 7}, {"msg", "help"}})),
              std::vector<int>{135});
    EXPECT_EQ(payload<int>(135, "id"), 7);
    ASSERT_EQ(user->getTickets().count(7), 1u);
    EXPECT_EQ(user->getTickets().at(7).get<"msg">(), "help");
    EXPECT_EQ(send(object({{"evt", "mentorsTicketClosed"}, {"id", 7}})), std::vector<int>{136});
    EXPECT_TRUE(user->getTickets().empty());
    // Called directly, past the message door, with an id that was never added. No send() runs
    // here, so the test drains the events itself.
    user->removeTicket(8);
    EXPECT_EQ(heard.drain(), std::vector<int>{136});
    EXPECT_EQ(payload<int>(136, "id"), 8);
}

TEST_F(UserGroupsTest, AUserInfoBringsTheGroups) {
    std::vector<int> const codes = send(
        object({{"evt", "userInfo"},
                {"party", object({{"id", "p1"}, {"members", object({{"1", member("Ann")}})}})},
                {"mentors", object({{"members", object({{"1", member("Bob")}})}})},
                {"raid", object({{"id", "r1"}, {"members", object({{"1", member("Cid")}})}})}}));
    // The order is part of the check: the party's 127 and the keepers' 132 come before the closing
    // 102, so whoever hears 102 finds the groups already in place.
    EXPECT_EQ(codes, (std::vector<int>{127, 132, 138, 102}));
    EXPECT_EQ(nicks(user->getParty().getMembers()), Strings{"Ann"});
    EXPECT_EQ(nicks(user->getMentors()), Strings{"Bob"});
    // Bob is the only keeper in the list, so this check does not ask for the player's own nick
    // there.
    EXPECT_TRUE(user->checkMentor());
    EXPECT_EQ(user->getRaid().getId(), "r1");
    EXPECT_EQ(nicks(user->getRaid().getMembers()), Strings{"Cid"});
    // Without them nothing changes.
    EXPECT_EQ(send(object({{"evt", "userInfo"}, {"level", 2}})).back(), 102);
    EXPECT_EQ(user->getParty().getId(), "p1");
    EXPECT_EQ(user->getRaid().getId(), "r1");
}

TEST_F(UserGroupsTest, RequestsAskForTheirCardsUnlessIgnoredOrNoInviter) {
    state().ignoreList["Foe"] = true;
    Amf const members = object({{"2", member("Ann")}, {"1", member("Bob")}});
    struct Case {
        Amf message;
        Strings cards;
    };
    // A line with a leading minus is the removal of the card under that key, and it comes before
    // the new card, so a repeated request replaces the old one. Parties and raids are keyed by id,
    // friends by nick, and the keepers' card has no key at all. For a filtered request even the
    // removal is left out, so an earlier card would stay.
    std::vector<Case> const cases = {
        {object({{"evt", "partyRequest"}, {"id", "p1"}, {"nick", "Ann"}, {"members", members}}),
         {"-party p1", "party p1 Ann"}},
        {object({{"evt", "raidRequest"}, {"id", "r1"}, {"nick", "Bob"}, {"members", members}}),
         {"-raid r1", "raid r1 Bob"}},
        {object({{"evt", "mentorsRequest"}, {"nick", "Ann"}, {"members", members}}),
         {"-mentors", "mentors Ann"}},
        {object({{"evt", "friendRequest"}, {"nick", "Cid"}}), {"-friend Cid", "friend Cid"}},
        // Ignored, or an inviter the members miss (nicks byte for byte): none.
        {object({{"evt", "partyRequest"}, {"id", "p1"}, {"nick", "Foe"}, {"members", members}}),
         {}},
        {object({{"evt", "raidRequest"}, {"id", "r1"}, {"nick", "ann"}, {"members", members}}), {}},
        {object({{"evt", "mentorsRequest"}, {"nick", "Cid"}, {"members", members}}), {}},
        {object({{"evt", "friendRequest"}, {"nick", "Foe"}}), {}},
        // Heal and queue cards are never filtered nor replaced.
        {object({{"evt", "healRequested"}, {"healer", member("Foe")}}), {"heal Foe"}},
        {object({{"evt", "queueRequest"}, {"id", 4}}), {"queue 4"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(static_cast<std::string>(c.message["evt"]) + " " +
                     static_cast<std::string>(c.message["nick"]));
        cards->log.clear();
        // A request only asks for a card. Nothing in the heard range is raised, so listeners on
        // the bus don't learn of it.
        EXPECT_TRUE(send(c.message).empty()) << "no event";
        EXPECT_EQ(cards->log, c.cards);
    }
    EXPECT_TRUE(user->getParty().getId().empty()) << "an invitation changes nothing";
}

// The main GUI with its guest registration window counted.
class GuestGUI : public MainGUI {
public:
    // Counts the call in place of opening the window, so the test needs no window of its own.
    void showLoginAlertGuestRegistrationWindow() override { ++guestWindows; }
    int guestWindows = 0;
};

TEST_F(UserGroupsTest, ResetAndGuestLimitOpenTheirAlerts) {
    auto screen = std::make_shared<GuestGUI>();
    MainGUI::install(screen);
    // The two handlers are called directly with events made by hand, without the factory or
    // onMessage.
    user->onServerMessageEventReset(std::make_shared<Reset>(object({{"evt", "reset"}})));
    ASSERT_EQ(screen->getShownAlerts().size(), 1u);
    MainGUI::ShownAlert const& alert = screen->getShownAlerts().back();
    EXPECT_EQ(alert.title, "Информация");
    EXPECT_EQ(alert.text, "Сервер требует заново войти в игру");
    ASSERT_EQ(alert.buttons.size(), 1u) << "no cancel button";
    EXPECT_EQ(alert.buttons.front().getColor(), "Green");
    user->onServerMessageEventGuestExceeded(
        std::make_shared<GuestExceeded>(object({{"evt", "guestExceeded"}})));
    EXPECT_EQ(screen->guestWindows, 1);
    // The installed main GUI outlives the test, so a plain one takes the place of the counting
    // screen.
    MainGUI::install(std::make_shared<MainGUI>());
}

// ---- The cards in the real toast stack ----

class PreloaderGUI : public MainGUI {
public:
    // Notes the id and shows nothing. That makes it visible which notices went to a preloader
    // instead of the strip.
    void showPreloaderById(int id) override { preloaders.push_back(id); }
    std::vector<int> preloaders;
};

// Runs the player against the real card port and a real main GUI in a scene, so the tests count
// and inspect the widgets themselves. Each test calls fresh() before it touches the GUI or the
// player; both are null until then.
class UserGroupCardsTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for
        // here, or the shared tables would be changed for a test that never runs.
        if (IsSkipped()) return;
        Model::sharedInstance()->clear();
        templates_test::resetWorldTables();
        // Notice 3 is a plain quest notice and becomes a card; notice 4 names preloader 9 and gets
        // no card. Number 5 is left out on purpose and serves as the notice without a template.
        World::sharedInstance().setNotifications(AmfLongMap<Notification>(
            object({{"3", object({{"type", "quest"}, {"clientTitle", "T"}})},
                    {"4", object({{"type", "quest"}, {"preloaderId", 9}})}})));
        Morvik::Shell::installGroupCards();
    }
    void TearDown() override {
        // TearDown runs after a skipped SetUp as well. There is no GUI then, and nothing of this
        // fixture to undo.
        if (gui) {
            // The player is released before the GUI that holds his cards, and the GUI leaves the
            // scene before the last reference here is dropped. The plain main GUI then replaces it
            // in the global slot, which would otherwise keep it alive.
            user.reset();
            scene->removeChild(gui);
            gui.reset();
            MainGUI::install(std::make_shared<MainGUI>());
            Morvik::Shell::uninstallGroupCards();
            // The main GUI asks for the world's own player, which that makes;
            // it would go on hearing the bus in later tests.
            World::sharedInstance().reset();
            templates_test::resetWorldTables();
            Model::sharedInstance()->clear();
        }
        // The base comes last because the steps above still use its scene.
        guitest::ToolkitTest::TearDown();
    }
    // A fresh main GUI with an empty strip, and a fresh player who ignores
    // "Foe".
    void fresh() {
        // The table test calls this once per case, so the former GUI must leave the scene first or
        // they would pile up there.
        if (gui) scene->removeChild(gui);
        gui = Morvik::create<PreloaderGUI>();
        scene->addChild(gui);
        MainGUI::install(gui);
        gui->setState(MainGUI::StateNormal);
        user = std::make_unique<UserVO>();
        user->setNick("Me");
        user->getImpl().ignoreList["Foe"] = true;
    }
    Gui::Notification::ItemsFrame& strip() { return *gui->getNotifications(); }
    // One widget of the strip is one card.
    int count() { return strip().getWidgetCount(); }

    std::shared_ptr<PreloaderGUI> gui;
    std::unique_ptr<UserVO> user;
};

// The members are always Ann and Bob, so a nick such as Cid gives an inviter the members miss. The
// keepers' request has no use for an id and is given an empty one.
Amf invite(char const* evt, std::string const& id, std::string const& nick) {
    return object({{"evt", evt},
                   {"id", id},
                   {"nick", nick},
                   {"expireTime", 60.0},
                   {"members", object({{"1", member("Ann")}, {"2", member("Bob")}})}});
}

// The inviter is the clan's leader, and the clan id sits inside his record, not at the top of the
// message.
Amf clanInvite(std::string const& nick, int clanId) {
    return object({{"evt", "clanRequest"},
                   {"leader", object({{"nick", nick}, {"clan", object({{"id", clanId}})}})}});
}

TEST_F(UserGroupCardsTest, ACardTableThroughTheToastStack) {
    // The messages of a case go in order to one fresh strip, and cards is the number left there at
    // the end, not the number shown on the way.
    struct Case {
        char const* what;
        std::vector<Amf> messages;
        int cards;
    };
    // The pairs show what makes a key. Ann and then Bob inviting to clan 5 leave one card, while
    // Ann inviting to clans 5 and 6 leaves two, so the clan id counts and the leader doesn't. A
    // party and a raid both called x stay apart, so the kind belongs to the key as well.
    std::vector<Case> const cases = {
        {"a party invitation", {invite("partyRequest", "p1", "Ann")}, 1},
        {"from an ignored nick", {invite("partyRequest", "p1", "Foe")}, 0},
        {"an inviter not in the members", {invite("raidRequest", "r1", "Cid")}, 0},
        {"the same party id twice",
         {invite("partyRequest", "p1", "Ann"), invite("partyRequest", "p1", "Bob")},
         1},
        {"two party ids",
         {invite("partyRequest", "p1", "Ann"), invite("partyRequest", "p2", "Ann")},
         2},
        {"the same raid id twice",
         {invite("raidRequest", "r1", "Ann"), invite("raidRequest", "r1", "Ann")},
         1},
        {"a party and a raid of one id",
         {invite("partyRequest", "x", "Ann"), invite("raidRequest", "x", "Ann")},
         2},
        {"keepers twice",
         {invite("mentorsRequest", "", "Ann"), invite("mentorsRequest", "", "Bob")},
         1},
        {"one friend twice",
         {object({{"evt", "friendRequest"}, {"nick", "Cid"}}),
          object({{"evt", "friendRequest"}, {"nick", "Cid"}})},
         1},
        {"two leaders of one clan", {clanInvite("Ann", 5), clanInvite("Bob", 5)}, 1},
        {"one leader of two clans", {clanInvite("Ann", 5), clanInvite("Ann", 6)}, 2},
        {"an ignored clan leader", {clanInvite("Foe", 5)}, 0},
        {"heal offers pile up",
         {object({{"evt", "healRequested"}, {"healer", member("Foe")}, {"expireTime", 30.0}}),
          object({{"evt", "healRequested"}, {"healer", member("Foe")}, {"expireTime", 30.0}})},
         2},
        {"queue places pile up",
         {object({{"evt", "queueRequest"}, {"id", 4}}),
          object({{"evt", "queueRequest"}, {"id", 4}})},
         2},
        {"quest notices pile up",
         {object({{"evt", "notification"}, {"notificationId", 3}}),
          object({{"evt", "notification"}, {"notificationId", 3}})},
         2},
        {"a quest notice with a preloader",
         {object({{"evt", "notification"}, {"notificationId", 4}})},
         0},
        {"a notice without template",
         {object({{"evt", "notification"}, {"notificationId", 5}})},
         0},
    };
    if (IsSkipped()) return;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // A new strip for each case, or the counts would add up from one case to the next.
        fresh();
        for (Amf const& message : c.messages) {
            auto event = build(message);
            // build() has already failed the test for this message; going on would hand the player
            // a null event.
            if (!event) continue;
            // The notices' own handler hands notifications over; here they
            // go straight to the player.
            if (auto notice = std::dynamic_pointer_cast<NotificationEvent>(event))
                user->onServerMessageEventQuestNotification(notice);
            else
                user->onMessage(event);
        }
        EXPECT_EQ(count(), c.cards);
    }
}

TEST_F(UserGroupCardsTest, CardsCarryTheirKeysAndTheNewerInvitationStays) {
    if (IsSkipped()) return;
    fresh();
    user->onMessage(build(invite("partyRequest", "p1", "Ann")));
    user->onMessage(build(invite("partyRequest", "p1", "Bob")));
    user->onMessage(build(clanInvite("Ann", 5)));
    user->onMessage(build(object({{"evt", "friendRequest"}, {"nick", "Cid"}})));
    // Four messages leave three cards, because Bob's invitation to p1 took the place of Ann's.
    ASSERT_EQ(count(), 3);
    // The strip's lookup gives a general frame. The cast reaches what only a party card has and
    // gives null for a missing card or one of another kind, which the next line catches.
    auto* party = dynamic_cast<Modules::Notifications::Request::Party::ItemFrame*>(
        strip().getPartyItemFrame("p1"));
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->getUser().getNick(), "Bob");
    EXPECT_EQ(party->getMembers().size(), 2u);
    EXPECT_FALSE(party->getIsPausable());
    EXPECT_NE(strip().getClanItemFrame(5), nullptr);
    // The party and friend cards have no clan, and a lookup with 0 must not find one of them.
    EXPECT_EQ(strip().getClanItemFrame(0), nullptr);
    ASSERT_NE(strip().getFriendItemFrame("Cid"), nullptr);
    EXPECT_TRUE(strip().getFriendItemFrame("Cid")->getIsPausable());

    user->onServerMessageEventQuestNotification(std::dynamic_pointer_cast<NotificationEvent>(
        build(object({{"evt", "notification"}, {"notificationId", 4}}))));
    // Notice 4 went to its preloader, with the id from the template, and the strip still has its
    // three cards.
    EXPECT_EQ(gui->preloaders, std::vector<int>{9});
    EXPECT_EQ(count(), 3);

    // The nick stands in the player's line, not in the card's mark-up.
    user->onMessage(build(object({{"evt", "friendRequest"}, {"nick", "{sys x,0xFF0000}"}})));
    // The card is found under the raw nick: escaping applies to the text alone, and a key made
    // from the escaped form would no longer match the player's name.
    auto* forged = dynamic_cast<Modules::Notifications::Request::Friend::ItemFrame*>(
        strip().getFriendItemFrame("{sys x,0xFF0000}"));
    ASSERT_NE(forged, nullptr);
    EXPECT_EQ(forged->getNick(), "{sys x,0xFF0000}");
    // The search looks for each of the three characters by itself, so even a lone comma from the
    // nick would fail here.
    EXPECT_EQ(forged->getText().find_first_of("{},"), std::string::npos) << forged->getText();
}

TEST_F(UserGroupCardsTest, TheKeepersCardsInTheStrip) {
    if (IsSkipped()) return;
    fresh();
    user->onMessage(
        build(object({{"evt", "mentorsInfo"},
                      {"members", object({{"1", member("Ann")}, {"2", member("Me")}})}})));
    user->onMessage(build(object({{"evt", "mentorsLeaderChanged"}, {"nick", "Me"}})));
    user->onMessage(build(object({{"evt", "mentorsMemberOnline"}, {"nick", "Me"}})));
    // Three messages, one card: the list of keepers shows none, and neither does the player's own
    // coming online.
    ASSERT_EQ(count(), 1);
    // A cast to a reference throws if the widget is no item frame, and index 0 needs a card to be
    // there; the fatal count check above makes sure of the latter.
    auto const& inner = dynamic_cast<Gui::Notification::Item::Frame&>(*strip().getWidget(0))
                            .getNotificationItemInnerFrame();
    GUIRichTextView* text = nullptr;
    // Stops at the first rich text among the card's children. With no inner frame the loop never
    // starts, and the null is caught below.
    for (int i = 0; inner && i < inner->getWidgetCount() && !text; ++i)
        text = dynamic_cast<GUIRichTextView*>(inner->getWidget(i).get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "Вы назначены новым лидером Хранителей");
}

} // namespace
