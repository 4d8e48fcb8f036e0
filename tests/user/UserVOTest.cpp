// The player model: a fresh player, the three resets, the entry from the bus
// (world reset, server events, malformed payloads), progress setters with the
// events they raise, money with its income cards, attributes and fashions.
#include "support/AmfValues.h"
#include "support/HeardEvents.h"

#include "app/bus/Model.h"
#include "messages/BaseEvent.h"
#include "messages/EventFactory.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/OtherReplies.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SkillRecords.h"
#include "messages/records/UserInfoParts.h"
#include "messages/records/UserInfoRecords.h"
#include "user/Bag.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

using Heard = testing_support::HeardEvents;

// Exercises UserVO without a server: tests call its setters, hand it messages through onMessage or
// queue events on the shared Model, then compare its state and the event codes it raised. The
// listener hears just the codes in this list, so a code missing here goes unnoticed. A drain
// delivers the queue and returns the codes in order, with payloads at the same indexes; anything
// sent over the bus takes effect only then. Tests therefore drain once after their preparation, to
// drop its events, and again after the step they check. Income cards bypass the bus and arrive
// through a static sink.
std::vector<int> const kRaised{98,  99,  102, 103, 104, 105, 106, 107, 108, 109,
                               110, 111, 112, 139, 148, 157, 159, 169, 198, 248};

class UserVOTest : public testing::Test {
protected:
    void SetUp() override {
        // The Model is shared by the whole process, so events left over from another test are
        // dropped here; the first test relies on an empty queue.
        Model::sharedInstance()->clear();
        // The static sink holds a pointer to this fixture. TearDown removes it, or a later player
        // would write into a destroyed cards list.
        UserVO::setMoneyIncomeSink(
            [this](int amount, bool real) { cards.emplace_back(amount, real); });
        user = std::make_unique<UserVO>();
    }
    void TearDown() override {
        // The player goes first, while the sink and the bus it uses are still in place.
        user.reset();
        UserVO::setMoneyIncomeSink(nullptr);
        Model::sharedInstance()->clear();
    }

    // Key "1" is the amount getMoney() reads and key "2" the one getReal() reads.
    static Money money(int game, int real) { return Money(object({{"1", game}, {"2", real}})); }

    // Cards pile up over a whole test, as pairs of amount and real-money flag; a drain does not
    // empty the list.
    std::vector<std::pair<int, bool>> cards;
    std::unique_ptr<UserVO> user;
    Heard heard{kRaised};
};

TEST_F(UserVOTest, ANewPlayerReadsNoMoneyTheFirstBeltAndBarAndHasRaisedNothing) {
    // Building the player must not queue anything, not even an event for its own initial clearing.
    EXPECT_EQ(Model::sharedInstance()->queuedEvents(), 0u);
    EXPECT_EQ(user->getMoney(), 0);
    EXPECT_EQ(user->getReal(), 0);
    EXPECT_EQ(user->getCurrentBelt(), "belt");
    EXPECT_EQ(user->getCurrentLinked(), "linked");
    EXPECT_EQ(user->getLevel(), 0);
    EXPECT_EQ(user->getNick(), "");

    std::vector<Evt> listened;
    for (auto const& [evt, listener] : Model::sharedInstance()->listeners())
        if (evt == 286 || evt == 297 || evt == 18) listened.push_back(evt);
    // The newest subscriptions are the player's (others may listen already).
    ASSERT_GE(listened.size(), 3u);
    // The ASSERT above keeps end() - 3 inside the vector. What remains is compared in order, so
    // the order in which the player subscribes is checked too.
    listened.erase(listened.begin(), listened.end() - 3);
    EXPECT_EQ(listened, (std::vector<Evt>{static_cast<Evt>(286), static_cast<Evt>(297),
                                          static_cast<Evt>(18)}));
}

// The reason decides only what is raised, not what is cleared: "init" and an unknown word are
// silent, "reset" gives 98, "userState" gives 98 and then 99.
TEST_F(UserVOTest, ResetsClearThePlayerAndRaiseByTheirReason) {
    struct Case {
        char const* why;
        std::vector<int> raised;
    } const cases[] = {{"init", {}}, {"reset", {98}}, {"userState", {98, 99}}, {"other", {}}};
    for (auto const& c : cases) {
        user->setNick("ann");
        user->setMoney(money(10, 20));
        user->setLevel(4);
        user->setAttribute("str", 3);
        // Set before the reset to show that the flag survives it. The end of the loop switches it
        // off, so each case starts with it off.
        user->setReinitProcess(true);
        heard.drain();
        user->reset(c.why);
        EXPECT_EQ(heard.drain(), c.raised) << c.why;
        EXPECT_EQ(user->getNick(), "") << c.why;
        EXPECT_EQ(user->getMoney(), 0) << c.why;
        EXPECT_EQ(user->getLevel(), 0) << c.why;
        EXPECT_EQ(user->getAttr("str"), 0.0) << c.why;
        EXPECT_TRUE(user->getReinitProcess()) << c.why; // kept
        user->setReinitProcess(false);
    }
}

TEST_F(UserVOTest, TheBusResetsThePlayerAndPassesServerEventsOn) {
    user->setLevel(3);
    heard.drain();
    // This only queues 297; the level is still 3 until the drain runs the player's listener.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(297), {});
    // The 98 of the reset reaches its listeners in the same drain.
    EXPECT_EQ(heard.drain(), (std::vector<int>{98}));
    EXPECT_EQ(user->getLevel(), 0);

    // A mistyped or missing "evt", a null one, a store transaction without
    // its id: nothing happens, and nothing is thrown out of the drain.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(18), {{"evt", 5}});
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(18), {});
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(18),
                                           {{"evt", std::shared_ptr<BaseEvent>()}});
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(286), {});
    // The id is present but is an int instead of a string, which must count as missing.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(286), {{"transactionId", 7}});
    EXPECT_NO_THROW(heard.drain());
    EXPECT_EQ(heard.drain(), (std::vector<int>{}));

    // A battle event reaches the door and changes nothing.
    std::shared_ptr<BaseEvent> damage =
        BaseEvent::construct(object({{"evt", "damage"}}), BaseEvent::Type{24});
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(18), {{"evt", damage}});
    EXPECT_EQ(heard.drain(), (std::vector<int>{}));
    EXPECT_EQ(heard.drain(), (std::vector<int>{}));
}

TEST_F(UserVOTest, ProgressSettersRaiseTheirEventsAsTabled) {
    user->setExp(7);
    user->setKind(2);
    user->setHonor(3);
    user->setHonor2(4);
    user->setTrend(5);
    user->setArea(6);
    // Codes follow the calls: exp 104, kind 105, honor 107, honor2 108, trend 111, area 169. That
    // is why payload 0 holds "exp" and payload 5 "areaId".
    EXPECT_EQ(heard.drain(), (std::vector<int>{104, 105, 107, 108, 111, 169}));
    EXPECT_EQ(boost::any_cast<int>(heard.payloads[0].at("exp")), 7);
    EXPECT_EQ(boost::any_cast<int>(heard.payloads[5].at("areaId")), 6);
    EXPECT_EQ(user->getKind(), 2);
    EXPECT_EQ(user->getAreaId(), 6);

    // level: (stored, new, applying a whole state) -> raised, "levelUp"
    struct Level {
        // An event is raised when the new level is neither 0 nor the stored one. "levelUp" also
        // needs a known stored level, a higher new one and no reinit: 5 to 6 is a rise, 0 to 3 is
        // reported without one.
        int stored, level;
        bool reinit;
        bool raised, up;
    } const levels[] = {{5, 6, false, true, true},   {5, 6, true, true, false},
                        {5, 4, false, true, false},  {5, 5, false, false, false},
                        {5, 0, false, false, false}, {0, 3, false, true, false}};
    for (auto const& c : levels) {
        user->reset("init");
        // For a stored level of 0 the reset alone is enough.
        if (c.stored != 0) user->setLevel(c.stored);
        user->setReinitProcess(c.reinit);
        heard.drain();
        user->setLevel(c.level);
        auto const raised = heard.drain();
        EXPECT_EQ(raised.size(), c.raised ? 1u : 0u) << c.stored << "->" << c.level;
        // The payload may be read only when an event was heard; otherwise index 0 would be out of
        // range.
        if (c.raised) {
            EXPECT_EQ(boost::any_cast<int>(heard.payloads[0].at("level")), c.level);
            EXPECT_EQ(boost::any_cast<bool>(heard.payloads[0].at("levelUp")), c.up);
        }
        // Level 0 means no value and is ignored, so 5 followed by 0 still reads 5.
        EXPECT_EQ(user->getLevel(), c.level == 0 ? c.stored : c.level);
        user->setReinitProcess(false);
    }

    // A first rank raises nothing; a lower one still reports "rankUp".
    user->reset("init");
    heard.drain();
    user->setRank(3);
    EXPECT_EQ(heard.drain(), (std::vector<int>{}));
    // The step from 3 to 2 raises 109. Setting rank2 from 0 to 1 is again a silent first value,
    // and from 1 to 4 it raises 110.
    user->setRank(2);
    user->setRank2(1);
    user->setRank2(4);
    EXPECT_EQ(heard.drain(), (std::vector<int>{109, 110}));
    EXPECT_EQ(boost::any_cast<bool>(heard.payloads[0].at("rankUp")), true);
    EXPECT_EQ(boost::any_cast<int>(heard.payloads[1].at("rank2")), 4);
    // Unlike the level, a rank of 0 is stored, but without an event.
    user->setRank(0);
    EXPECT_EQ(user->getRank(), 0);
    EXPECT_EQ(heard.drain(), (std::vector<int>{}));
}

TEST_F(UserVOTest, OnlyARiseOfKnownRealMoneyShowsACard) {
    struct Step {
        int game, real;
        // A card needs an earlier real amount and a higher new one, and shows the difference: 150
        // - 100 = 50. Each later row lists that same card because the list keeps growing, not
        // because a new one appeared.
        int storedReal;
        std::vector<std::pair<int, bool>> cards;
    } const steps[] = {
        {5, 100, 100, {}}, // the first amount after a reset
        {6, 150, 150, {{50, true}}},
        {7, -1, 150, {{50, true}}},  // unknown: kept
        {8, 120, 120, {{50, true}}}, // a drop
    };
    for (auto const& s : steps) {
        user->setMoney(money(s.game, s.real));
        // Every step raises 112 exactly once, also when the real amount is unknown or falls.
        EXPECT_EQ(heard.drain(), (std::vector<int>{112})) << s.real;
        EXPECT_EQ(user->getMoney(), s.game);
        EXPECT_EQ(user->getReal(), s.storedReal);
        EXPECT_EQ(cards, s.cards) << s.real;
    }
    // A game amount of -1 reads back as 0, whereas a real amount of -1 leaves the stored one
    // alone.
    user->setMoney(money(-1, 0));
    EXPECT_EQ(user->getMoney(), 0);
}

TEST_F(UserVOTest, AttributesMergeSkillsTruncateAndAchievementsRaise) {
    user->setAttrs({{"b", 2}});
    // The second call adds "a" and must not remove "b"; an attribute that was never set reads 0.
    user->setAttrs({{"a", 1}});
    EXPECT_EQ(user->getAttr("a"), 1.0);
    EXPECT_EQ(user->getAttr("b"), 2.0);
    EXPECT_EQ(user->getAttr("c"), 0.0);

    AmfMap<double> skills;
    skills["maxHp"] = 12.9;
    skills["neg"] = -2.5;
    // Values are cut towards zero and not rounded down: 12.9 becomes 12 and -2.5 becomes -2, where
    // a floor would give -3.
    user->setSkills(skills);
    EXPECT_EQ(user->getSkill("maxHp"), 12);
    EXPECT_EQ(user->getSkill("neg"), -2);
    EXPECT_EQ(user->getSkill("none"), 0);

    AmfLongMap<double> achievements;
    achievements[4] = 1.0;
    user->setAchievements(achievements);
    // The only code heard is 248, so setting attributes and skills directly raises none of the
    // listened events.
    EXPECT_EQ(heard.drain(), (std::vector<int>{248}));
    EXPECT_TRUE(user->hasAchievement(4));
    EXPECT_FALSE(user->hasAchievement(5));
}

TEST_F(UserVOTest, AFashionCommandThatIsNotSentKeepsNothing) {
    // No session: the command is refused.
    user->setFashionCmd(3, 4);
    // A pending number left behind here would let a later reply wear a fashion the server was
    // never asked for.
    EXPECT_EQ(user->getFashionCmdSeq(), 0);
    EXPECT_EQ(user->getFashionCmdImageId(), 0);
    // A reply with the seq 0 of "no request" must not wear anything.
    auto reply = std::make_shared<SetFashionReply>(object({{"cmd", "setFashion"}, {"seq", 1}}));
    user->onMessage(reply);
    EXPECT_EQ(user->getFashionId(), 0);
    EXPECT_EQ(heard.drain(), (std::vector<int>{}));
}

// Keepers, tickets and complaints come back only with their own events, so
// every way of clearing the player leaves them; the event-task area, the
// followed quests and the raid's id go, the raid keeping its member list.
TEST_F(UserVOTest, EveryResetKeepsTheKeepersTicketsAndComplaints) {
    // Sends a message the way the server's would arrive: the factory builds the event by its
    // "evt". The ASSERT leaves only the lambda, not the test.
    auto send = [this](Amf const& message) {
        std::shared_ptr<BaseEvent> event = EventFactory::construct(message);
        ASSERT_TRUE(event) << static_cast<std::string>(message["evt"]);
        user->onMessage(event);
    };
    // Merely queues the event; for the two bus cases the player is cleared by the drain that
    // follows clear().
    auto bus = [](int code, EventData const& data) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
    };
    struct Case {
        char const* name;
        std::function<void()> clear;
    } const cases[] = {
        {"reset", [this] { user->reset("reset"); }},
        {"userState", [this] { user->reset("userState"); }},
        {"world reset", [&] { bus(297, {}); }},
        {"whole user info",
         [&] {
             // "userState" true makes this a whole state, so the player is reset before the new
             // level is applied.
             bus(18, {{"evt", EventFactory::construct(object(
                                  {{"evt", "userInfo"}, {"userState", true}, {"level", 2}}))}});
         }},
    };
    // All cases share one player, so everything is sent again on each pass. The mentors still come
    // out as just Ann and Bob, so a repeated list does not add duplicates.
    for (auto const& c : cases) {
        send(object({{"evt", "mentorsInfo"},
                     {"members", object({{"1", object({{"nick", "Ann"}})},
                                         {"2", object({{"nick", "Bob"}})}})}}));
        send(object({{"evt", "mentorsTicketAdded"}, {"id", 4}, {"msg", "help"}}));
        send(object({{"evt", "complaint"}, {"key", "k"}, {"msg", "rude"}}));
        user->setRaid(RaidType(
            object({{"id", "r1"}, {"members", object({{"1", object({{"nick", "Cy"}})}})}})));
        user->setTargetEventAreaId(12);
        send(object(
            {{"evt", "userInfo"},
             {"followedQuests", object({{"3", object({{"questId", 3}, {"title", "Wolves"}})}})}}));
        heard.drain();
        // Fatal, because at(3) below would throw if the quest were absent. It also proves there
        // was something to clear.
        ASSERT_EQ(user->getFollowedQuests().count(3), 1u) << c.name;
        EXPECT_EQ(user->getFollowedQuests().at(3).get<"title">(), "Wolves") << c.name;

        c.clear();
        heard.drain();
        std::vector<std::string> keepers;
        for (BaseUser const& keeper : user->getMentors()) keepers.push_back(keeper.getNick());
        EXPECT_EQ(keepers, (std::vector<std::string>{"Ann", "Bob"})) << c.name;
        EXPECT_EQ(user->getTickets().count(4), 1u) << c.name;
        EXPECT_EQ(user->getComplaints().count("k"), 1u) << c.name;
        EXPECT_EQ(user->getTargetEventAreaId(), 0) << c.name;
        EXPECT_TRUE(user->getFollowedQuests().empty()) << c.name;
        EXPECT_TRUE(user->getRaid().isEmpty()) << c.name;
        // isEmpty() is true although a member is still listed, so it must not be taken to mean
        // that the member list is empty.
        EXPECT_EQ(user->getRaid().getMembers().size(), 1u) << c.name;
    }

    // Unlike the recipes, the followed quests a user info brings replace the
    // stored ones.
    for (char const* id : {"3", "5"})
        send(object({{"evt", "userInfo"}, {"followedQuests", object({{id, object({})}})}}));
    // The second message named only quest 5, so quest 3 from the first one is gone.
    EXPECT_EQ(user->getFollowedQuests().size(), 1u);
    EXPECT_EQ(user->getFollowedQuests().count(5), 1u);
}

// A whole new state: the resets' events first, then each part's in step
// order, 102 last; the level is no rise while the state is applied.
TEST_F(UserVOTest, AFullUserInfoRaisesItsEventsInStepOrder) {
    // Not part of the new state, so it can vanish only through the reset that precedes it.
    user->setAttribute("old", 9);
    Amf queues(Amf::TypeArray);
    // Each bid is ten times the id, so queue 9 must read back 90 and a mix-up of entries would
    // show.
    for (int id : {4, 7, 9}) queues[std::to_string(id)] = object({{"id", id}, {"bid", id * 10}});
    Amf items(Amf::TypeArray);
    items["i1"] = object({{"id", "i1"}, {"itemTplId", 5}, {"place", object({{"bag", 1}})}});
    auto info = std::make_shared<UserInfo>(object({{"evt", "userInfo"},
                                                   {"userState", true},
                                                   {"level", 5},
                                                   {"nick", "ann"},
                                                   {"money", object({{"1", 30}, {"2", 40}})},
                                                   {"attrs", object({{"str", 2}})},
                                                   {"items", items},
                                                   {"queueList", queues}}));
    // The pointer is converted to the base type first, since boost::any gives a value back only as
    // the exact type stored.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(18),
                                           {{"evt", std::shared_ptr<BaseEvent>(info)}});
    // After 98 and 99 from the reset come 106 for the level, 112 for money, 157 for attributes and
    // one 198 for each of the three queues.
    EXPECT_EQ(heard.drain(), (std::vector<int>{98, 99, 106, 112, 157, 198, 198, 198, 148, 102}));
    EXPECT_FALSE(boost::any_cast<bool>(heard.payloads[2].at("levelUp")));
    // The 198s sit at indexes 5 to 7 for queues 4, 7 and 9, so index 6 is queue 7.
    EXPECT_EQ(boost::any_cast<int>(heard.payloads[6].at("queueId")), 7);
    // The flag must be off again afterwards; left on, it would keep later level rises from
    // reporting "levelUp".
    EXPECT_FALSE(user->getReinitProcess());
    EXPECT_EQ(user->getLevel(), 5);
    EXPECT_EQ(user->getNick(), "ann");
    EXPECT_EQ(user->getMoney(), 30);
    EXPECT_EQ(user->getReal(), 40);
    EXPECT_EQ(user->getAttr("old"), 0.0); // the reset emptied it
    EXPECT_NE(user->getBag().getItem("i1"), nullptr);
    ASSERT_NE(user->getQueueById(9), nullptr);
    // The record did not say "my"; the player marks queues from its own list as its own.
    EXPECT_TRUE(user->getQueueById(9)->get<"my">());
    EXPECT_EQ(user->getQueueById(9)->get<"bid">(), 90);
    EXPECT_EQ(user->getQueueList().size(), 3u);

    // A partial one: only what it names changes; attributes merge.
    user->onMessage(
        std::make_shared<UserInfo>(object({{"evt", "userInfo"}, {"attrs", object({{"dex", 1}})}})));
    // Without "userState" there is no reset, hence no 98 or 99, and "str" from the whole state
    // survives next to "dex".
    EXPECT_EQ(heard.drain(), (std::vector<int>{157, 102}));
    EXPECT_EQ(user->getAttr("str"), 2.0);
    EXPECT_EQ(user->getAttr("dex"), 1.0);
    EXPECT_EQ(user->getLevel(), 5);

    // Nothing at all: only 102.
    user->onMessage(std::make_shared<UserInfo>(object({{"evt", "userInfo"}})));
    EXPECT_EQ(heard.drain(), (std::vector<int>{102}));
}

// updateQueueInfo returns whether the id was already stored: false for the first records of 3 and
// 4, true for the later ones of 3. Its second argument can turn "my" on but not off again.
TEST_F(UserVOTest, QueueRecordsMergeIntoThePlayersEntries) {
    auto record = [](Amf amf) { return QueueData(amf); };
    EXPECT_FALSE(
        user->updateQueueInfo(record(object({{"id", 3}, {"bid", 5}, {"startTime", 12.5}})), false));
    ASSERT_NE(user->getQueueById(3), nullptr);
    EXPECT_FALSE(user->getQueueById(3)->get<"my">());
    EXPECT_EQ(user->getQueueById(3)->get<"startTime">(), 12.5);
    EXPECT_FALSE(user->updateQueueInfo(record(object({{"id", 4}})), true));
    EXPECT_TRUE(user->getQueueById(4)->get<"my">());
    // No "startTime" puts it back to 0; no "bid" keeps the old one.
    EXPECT_TRUE(user->updateQueueInfo(record(object({{"id", 3}, {"minBid", 1}})), true));
    EXPECT_TRUE(user->updateQueueInfo(record(object({{"id", 3}})), false));
    // Entry 3 has now had three records: the first gave bid 5 and start 12.5, the second minBid 1,
    // the third only the id. Bid and minBid outlive the records that lack them, the start time
    // does not.
    UserQueue const& entry = *user->getQueueById(3);
    EXPECT_EQ(entry.get<"startTime">(), 0.0);
    EXPECT_EQ(entry.get<"bid">(), 5);
    EXPECT_EQ(entry.get<"minBid">(), 1);
    EXPECT_TRUE(entry.get<"my">()); // once mine, kept
    // An unknown id gives null and not an empty entry, so callers have to check before they read.
    EXPECT_EQ(user->getQueueById(99), nullptr);
}

} // namespace
