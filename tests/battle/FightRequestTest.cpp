/*
 * Drives fight requests from their creation to the effect of their reply, against a peer that
 * plays the game server. ServCmd builds a command, the commands manager queues and sends it, and
 * the reply finds its way back by the command's seq number. Answers pushed on the stream arrive
 * later, so those tests pump with runUntil; others skip the network and hand the reply straight to
 * the manager or the command. The fight model and the World tables are shared between tests, so
 * what a test puts there is reset afterwards.
 */
#include "battle/BattleTestSupport.h"

#include "app/bus/EventRead.h"
#include "battle/commands/FightRequests.h"
#include "battle/commands/ServCmd.h"
#include "messages/records/ItemTplRecords.h"
#include "network/GameChannelFixture.h"
#include "templates/SpellTemplates.h"
#include "templates/TemplateValues.h"
#include "world/World.h"

namespace {

using namespace battle_test;
using namespace network_test;
using peers::HttpGamePeer;

// Counts what a command sends on its own dispatcher.
struct Ends : EventListener {
    explicit Ends(BaseCmd& cmd) {
        cmd.addEventListener(EvtCmdResulted, this);
        cmd.addEventListener(EvtCmdFinished, this);
    }
    void onEvent(Evt evt, EventDispatcher*, EventData const&) override {
        (evt == EvtCmdResulted ? resulted : finished) += 1;
    }
    int resulted = 0;
    int finished = 0;
};

class FightRequestTest : public GameChannelFixture {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        Morvik::Fight::install();
        // Outside a started fight the manager drops land requests, so the tests would have nothing
        // to send.
        FightModel::shared()->setStarted(true);
    }
    void TearDown() override {
        manager().clear();
        FightModel::shared()->clear();
        Morvik::Fight::uninstall();
        GameChannelFixture::TearDown();
    }

    // The server's answer to a request, on the event stream.
    void answer(int seq, int status) {
        peer.pushStream(HttpGamePeer::Answer::body(
            HttpGamePeer::frame(encode(object({{"seq", seq}, {"status", status}})))));
    }

    std::vector<core::Amf> casts() const {
        std::vector<core::Amf> out;
        // Filters by name, so the sizes and indexes used in the tests count casts alone, whatever
        // else the session has sent.
        for (auto const& sent : commandsSent())
            if (static_cast<std::string>(sent["cmd"]) == "castSpell") out.push_back(sent);
        return out;
    }
};

// Two commands are queued as FOREMOST, and the second may start only when the first has its reply.
// A status of 0 refuses the cast but still ends it: it results and finishes once, the reply stays
// readable, and the queue moves on.
TEST_F(FightRequestTest, ACastGoesOutInTurnAndEndsOnceOnItsRefusingReply) {
    enterGame();
    auto cast = ServCmd::createCastSpell(2, "abc", 7);
    Ends ends(*cast);
    Log log;
    auto next = ProbeCmd::make("next", log);
    manager().addAsyncCmd(cast, CommandsQueue::FOREMOST);
    manager().addAsyncCmd(next, CommandsQueue::FOREMOST);
    EXPECT_EQ(manager().awaitingCount(), 1u);
    ASSERT_TRUE(runUntil([&] { return casts().size() == 1; }));
    EXPECT_TRUE(log.empty()) << "\"foremost\" waits for the reply";

    answer(cast->getSeq(), 0);
    ASSERT_TRUE(runUntil([&] { return !log.empty(); }));
    ASSERT_EQ(casts().size(), 1u);
    core::Amf const sent = casts()[0];
    // The type is checked as well as the value: srcType goes out as an integer, while a srcId such
    // as abc has to stay a string.
    EXPECT_EQ(sent["srcType"].type(), core::Amf::TypeInteger);
    EXPECT_EQ(static_cast<int>(sent["srcType"]), 2);
    EXPECT_EQ(sent["srcId"].type(), core::Amf::TypeString);
    EXPECT_EQ(static_cast<std::string>(sent["srcId"]), "abc");
    EXPECT_EQ(static_cast<int>(sent["targetId"]), 7);
    EXPECT_EQ(static_cast<int>(sent["seq"]), cast->getSeq());
    EXPECT_TRUE(sent.isset("xxx"));
    EXPECT_FALSE(sent.isset("urgent"));
    EXPECT_FALSE(sent.isset("async"));

    EXPECT_EQ(ends.resulted, 1);
    EXPECT_EQ(ends.finished, 1);
    ASSERT_NE(cast->getData(), nullptr) << "the reply is kept";
    EXPECT_FALSE(static_cast<bool>(cast->getData()->getAmf()["status"]));
    EXPECT_EQ(log, (Log{"start next"}));
    EXPECT_EQ(manager().awaitingCount(), 0u);
    // Pumps for 50 ms more, so a second send or a second result would have time to show.
    runFor(std::chrono::milliseconds(50));
    EXPECT_EQ(casts().size(), 1u) << "sent once";
    EXPECT_EQ(ends.resulted, 1);
}

// The game is not entered here, so the refusal comes back inside addAsyncCmd and the counts can be
// read without pumping. No reply can come for such a request, so waiting for one would hold up the
// queue.
TEST_F(FightRequestTest, ARequestTheSessionRefusesEndsAtOnceAndHoldsNoNumber) {
    // No session: sendAmf refuses with -1.
    auto cast = ServCmd::createCastSpell(1, 5, 9);
    Ends ends(*cast);
    Log log;
    auto next = ProbeCmd::make("next", log);
    manager().addAsyncCmd(cast, CommandsQueue::FOREMOST);
    manager().addAsyncCmd(next, CommandsQueue::FOREMOST);
    EXPECT_EQ(ends.resulted, 1);
    EXPECT_EQ(ends.finished, 1);
    EXPECT_EQ(log, (Log{"start next"})) << "\"foremost\" is not held";
    EXPECT_EQ(manager().awaitingCount(), 0u);
}

// Replies are handed to the manager directly, with no stream between. A number that is not awaited
// is dropped, and a request stops awaiting after its first reply, so the repeated one leaves
// resulted at 1.
TEST_F(FightRequestTest, RepliesReachOnlyTheRequestAwaitingTheirNumber) {
    enterGame();
    auto ready = ServCmd::createFightReady();
    Ends ends(*ready);
    manager().addAsyncCmd(ready, CommandsQueue::FOREMOST);
    int const seq = ready->getSeq();
    ASSERT_GT(seq, 0);
    auto reply = [](int number, bool status) {
        auto event = BaseEvent::construct(object({{"status", status}}), BaseEvent::Type{188});
        event->setSeq(number);
        return event;
    };
    auto pack = std::make_shared<BaseEvent::Events>();
    manager().onEventReceived(reply(seq + 100, true), pack);
    EXPECT_EQ(ends.resulted, 0) << "an unknown number is ignored";
    manager().onEventReceived(reply(seq, true), pack);
    manager().onEventReceived(reply(seq, true), pack);
    EXPECT_EQ(ends.resulted, 1);
    EXPECT_TRUE(static_cast<bool>(ready->getData()->getAmf()["status"]));

    // After a clear, a reply to an earlier request does nothing.
    auto unbind = ServCmd::createFightUnbind();
    Ends unbindEnds(*unbind);
    manager().addAsyncCmd(unbind, CommandsQueue::FOREMOST);
    // Clearing forgets the awaited numbers, so the late reply to unbind finds no taker and ends
    // nothing.
    manager().clear();
    manager().onEventReceived(reply(unbind->getSeq(), true), pack);
    EXPECT_EQ(unbindEnds.resulted, 0);
}

// The game is entered first, so the session is there to take the request; what stops it is the
// fight not being started. It is dropped before it starts and leaves nothing to await.
TEST_F(FightRequestTest, OutsideAFightALandRequestIsNeitherQueuedNorSent) {
    enterGame();
    FightModel::shared()->setStarted(false);
    auto unbind = ServCmd::createFightUnbind();
    manager().addAsyncCmd(unbind, CommandsQueue::FOREMOST);
    EXPECT_FALSE(unbind->getStarted());
    EXPECT_EQ(manager().awaitingCount(), 0u);
}

// Needs no session: a creator fills the message at once, before a seq is given. Of the two
// recommend cases, an ammo of 0 leaves the key out and 3 puts it in.
TEST(ServCmdCreators, BuildTheirMessagesWithIntegerArguments) {
    struct Case {
        std::shared_ptr<ServCmd> cmd;
        core::Amf message;
    } const cases[] = {
        {ServCmd::createCastSpell(1, 42, 3),
         object({{"cmd", "castSpell"}, {"srcType", 1}, {"srcId", 42}, {"targetId", 3}})},
        {ServCmd::createDragonLevelUp(4), object({{"cmd", "dragonLevelUp"}, {"dragonLevelUp", 4}})},
        {ServCmd::createFightSwitchToDragon(), object({{"cmd", "fightSwitchToDragon"}})},
        {ServCmd::createFightUnbind(), object({{"cmd", "fightUnbind"}})},
        {ServCmd::createCompleteTurn(), object({{"cmd", "completeTurn"}})},
        {ServCmd::createFightChangePoint(8),
         object({{"cmd", "fightChangePoint"}, {"fightGraphLinkId", 8}})},
        {ServCmd::createFightReady(), object({{"cmd", "fightReady"}})},
        {ServCmd::createFightSetObserve(5), object({{"cmd", "fightSetObserve"}, {"persId", 5}})},
        {ServCmd::createFightSetTarget(5, 2),
         object({{"cmd", "fightSetTarget"}, {"persId", 5}, {"team", 2}})},
        {ServCmd::createSummonDragon(), object({{"cmd", "summonDragon"}})},
        {ServCmd::createSeaFightSetFireCmd(1, 2),
         object({{"cmd", "seaFightSetFire"}, {"part", 1}, {"ammo", 2}})},
        {ServCmd::createSeaFightSetShieldCmd(3),
         object({{"cmd", "seaFightSetShield"}, {"part", 3}})},
        {ServCmd::createSeaFightSetTurnCmd(-1), object({{"cmd", "seaFightSetTurn"}, {"way", -1}})},
        {ServCmd::createSeaFightRecommendCmd(5, 2, 0),
         object({{"cmd", "seaFightRecommend"}, {"id", 5}, {"part", 2}})},
        {ServCmd::createSeaFightRecommendCmd(5, 2, 3),
         object({{"cmd", "seaFightRecommend"}, {"id", 5}, {"part", 2}, {"ammo", 3}})},
        {ServCmd::createSeaFightRepairCmd(6), object({{"cmd", "seaFightRepair"}, {"hole", 6}})},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.message.dump());
        EXPECT_EQ(c.cmd->getName(), static_cast<std::string>(c.message["cmd"]));
        // Comparing whole dumps catches an extra key as well as a wrong value.
        EXPECT_EQ(c.cmd->getSentData().dump(), c.message.dump());
    }
}

} // namespace

namespace {

// Follows useItem down to the wire. World's constants turn the source name into a number and give
// the target types their meaning: book becomes 9 and type 2 aims at the opponent, 12; bag becomes
// 3 and type 1 aims at the player, 11.
TEST_F(FightRequestTest, AUsedSpellIsCastAtItsTargetByItsSource) {
    World& world = World::sharedInstance();
    world.setFightConsts(
        AmfMap<AmfMap<int>>(object({{"spellSrcType", object({{"bag", 3}, {"book", 9}})},
                                    {"spellTargetType", object({{"self", 1}, {"opp", 2}})}})));
    FightModel& model = *FightModel::shared();
    auto self = model.getUsers().setUser(BaseEvent::construct(
        object({{"id", 11}, {"team", 1}, {"ready", true}}), BaseEvent::Type{49}));
    auto enemy = model.getUsers().setUser(
        BaseEvent::construct(object({{"id", 12}, {"team", 2}}), BaseEvent::Type{49}));
    model.setSelfInfo(self);
    model.setSelfUserId(11);
    self->setOppUser(enemy);
    model.addSpellToMap("potion-1");
    enterGame();

    ItemTpl const bookSpell(object({{"id", 70}, {"spellTargetType", 2}}));
    ItemTpl const potion(object({{"id", 71}, {"spellTargetType", 1}}));
    // Both uses are accepted at once, but the second cast waits in the queue until the first is
    // answered.
    EXPECT_TRUE(model.useItem("", &bookSpell, "book", false));
    EXPECT_TRUE(model.useItem("potion-1", &potion, "bag", false));
    ASSERT_TRUE(runUntil([&] { return casts().size() == 1; })) << "one cast at a time";
    core::Amf const first = casts()[0];
    EXPECT_EQ(static_cast<int>(first["srcType"]), 9);
    EXPECT_EQ(first["srcId"].type(), core::Amf::TypeInteger) << "the book's template id";
    EXPECT_EQ(static_cast<int>(first["srcId"]), 70);
    EXPECT_EQ(static_cast<int>(first["targetId"]), 12);

    answer(static_cast<int>(first["seq"]), 1);
    ASSERT_TRUE(runUntil([&] { return casts().size() == 2; }));
    core::Amf const second = casts()[1];
    EXPECT_EQ(static_cast<int>(second["srcType"]), 3);
    EXPECT_EQ(static_cast<std::string>(second["srcId"]), "potion-1");
    EXPECT_EQ(static_cast<int>(second["targetId"]), 11);
    // The constants set above live in the shared World and would otherwise reach later tests.
    templates_test::resetWorldTables();
}

} // namespace

namespace {

// Hears codes on the fight model, in order, with their payloads.
struct OnFight : EventListener {
    // Registers with the shared model, which outlives this listener; the destructor must take the
    // same codes off again, or the model would call a dead object.
    explicit OnFight(std::vector<int> const& listen) : listened(listen) {
        for (int code : listened)
            FightModel::shared()->addEventListener(static_cast<Evt>(code), this);
    }
    ~OnFight() override {
        for (int code : listened)
            FightModel::shared()->removeEventListener(static_cast<Evt>(code), this);
    }
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        codes.push_back(static_cast<int>(evt));
        payloads.push_back(data);
    }
    std::vector<int> listened;
    std::vector<int> codes;
    std::vector<EventData> payloads;
};

// Adds what a cast needs to act on the model: two templates, a spell group and two fighters.
// Template 70 ends the turn, and 71 belongs to group 3 with the value 2, which is added to the
// round when the group is locked.
class FightReplyTest : public FightRequestTest {
protected:
    void SetUp() override {
        FightRequestTest::SetUp();
        World& world = World::sharedInstance();
        world.setFightConsts(AmfMap<AmfMap<int>>(
            object({{"spellSrcType", object({{"bag", 3}, {"book", 9}, {"personal", 5}})}})));
        world.setItemTpls(AmfLongMap<ItemTpl>(object({
            {"70", object({{"id", 70}, {"spellFinishTurn", true}})},
            {"71", object({{"id", 71}, {"spellGroup", object({{"3", 2}})}})},
        })));
        world.setSpellGroups(AmfLongMap<SpellGroup>(object({{"3", object({})}})));
        FightModel& model = *FightModel::shared();
        model.initSpellGroup();
        self = model.getUsers().setUser(
            BaseEvent::construct(object({{"id", 11}, {"team", 1}}), BaseEvent::Type{49}));
        enemy = model.getUsers().setUser(
            BaseEvent::construct(object({{"id", 12}, {"team", 2}}), BaseEvent::Type{49}));
        model.setSelfInfo(self);
        model.setSelfUserId(11);
        self->setActive(1);
    }
    void TearDown() override {
        FightModel::shared()->setSelfUserId(0);
        templates_test::resetWorldTables();
        FightRequestTest::TearDown();
    }
    // The server's answer with more fields, on the event stream.
    void reply(int seq, core::Amf fields) {
        fields["seq"] = seq;
        peer.pushStream(HttpGamePeer::Answer::body(HttpGamePeer::frame(encode(fields))));
    }
    // Builds a reply for setReply, so a test can check its effect without a session or a queue.
    // The last argument carries the events that came in the same pack.
    static std::shared_ptr<BaseEvent> directReply(int seq, bool status,
                                                  BaseEvent::EventsPtr with = nullptr) {
        auto event = BaseEvent::construct(object({{"status", status}}), BaseEvent::Type{188});
        event->setSeq(seq);
        event->setEventsSharedPtr(std::move(with));
        return event;
    }

    std::shared_ptr<FightUserVO> self;
    std::shared_ptr<FightUserVO> enemy;
};

// Template 70 has spellFinishTurn, so making the command already takes the turn, before it is
// queued or sent. A refusal must undo that: active goes back to 1, and 36 is heard before 51.
TEST_F(FightReplyTest, ARefusedTurnEndingCastGivesTheTurnBackThenRefreshesTheItems) {
    enterGame();
    OnFight heard({36, 51});
    auto cast = ServCmd::createCastSpell(9, 70, 12);
    EXPECT_EQ(std::static_pointer_cast<CastSpellCmd>(cast)->getItemTplId(), 70);
    EXPECT_EQ(self->getActive(), 0) << "the turn is spent as the cast goes";
    EXPECT_EQ(heard.codes, (std::vector<int>{51}));
    heard.codes.clear();
    manager().addAsyncCmd(cast, CommandsQueue::FOREMOST);
    ASSERT_TRUE(runUntil([&] { return casts().size() == 1; }));
    for (char const* key : {"srcType", "srcId", "targetId", "seq"})
        EXPECT_TRUE(casts()[0].isset(key)) << key;
    reply(cast->getSeq(), object({{"status", false}}));
    ASSERT_TRUE(runUntil([&] { return !heard.codes.empty(); }));
    EXPECT_EQ(heard.codes, (std::vector<int>{36, 51}));
    EXPECT_EQ(self->getActive(), 1);
}

// Template 71 gives group 3 the value 2. The reply brings round 5, so the player's round becomes 5
// and the group's round 5 + 2 = 7.
TEST_F(FightReplyTest, ACastReplyLocksTheSpellGroupsFromTheRoundItBrings) {
    enterGame();
    auto cast = ServCmd::createCastSpell(9, 71, 12);
    EXPECT_EQ(FightModel::shared()->getCastTpl(), 71) << "pending at the enemy";
    manager().addAsyncCmd(cast, CommandsQueue::FOREMOST);
    ASSERT_TRUE(runUntil([&] { return casts().size() == 1; }));
    reply(cast->getSeq(), object({{"status", true}, {"round", 5}}));
    ASSERT_TRUE(runUntil([&] { return cast->getResulted(); }));
    EXPECT_EQ(self->getRound(), 5);
    EXPECT_EQ(FightModel::shared()->getSpellGroupRound(3), 7);
}

// How srcId is read depends on srcType and on its form. Under source 5 it is a key of the
// fighter's personal spells; under the other two a whole number is the template id, and other text
// is looked up in the bag. What cannot be found gives 0.
TEST_F(FightReplyTest, TheSourceOfACastNamesItsTemplate) {
    self->setSpells(
        FighterSpells(object({{"5", object({{"fire", object({{"itemTplId", 71}})}})}})));
    struct Case {
        int srcType;
        std::string srcId;
        int tpl;
    } const cases[] = {
        {5, "fire", 71},                    // a personal spell by its source id
        {5, "ice", 0},                      // unknown personal spell
        {3, "0", 0},                        // a whole number is the template itself
        {9, "71", 71},   {3, "no-item", 0}, // not in the bag
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.srcId);
        auto cast = std::static_pointer_cast<CastSpellCmd>(
            ServCmd::createCastSpell(c.srcType, c.srcId, 12));
        EXPECT_EQ(cast->getItemTplId(), c.tpl);
    }
}

// The replies go straight to their commands through setReply, and the codes tell what listeners
// hear: 46 for ready, 71 for a target, 48 for a summon that worked and 49 for one refused.
TEST_F(FightReplyTest, ReadyTargetAndSummonRepliesTellTheScreens) {
    OnFight heard({46, 48, 49, 71});
    auto pack = [](bool withOpp) {
        core::Amf change = object({{"evt", "pairChange"}});
        if (withOpp) change["oppId"] = 12;
        return std::make_shared<BaseEvent::Events>(
            BaseEvent::Events{BaseEvent::construct(change, BaseEvent::Type{30})});
    };
    // The first pass brings a pairChange without an opponent and sends 46; the second has oppId 12
    // and must not, though the player is ready both times.
    for (bool withOpp : {false, true}) {
        auto ready = std::make_shared<FightReadyCmd>("fightReady", object({{"cmd", "fightReady"}}));
        ready->setSeq(500 + withOpp);
        ready->setReply(directReply(ready->getSeq(), true, pack(withOpp)));
        EXPECT_TRUE(self->getReady());
    }
    EXPECT_EQ(heard.codes, (std::vector<int>{46})) << "not when an opponent came with it";

    heard.codes.clear();
    auto target = ServCmd::createFightSetTarget(12, 2);
    Ends ends(*target);
    // A refused target still ends the command and sends 71, with the team taken from the request,
    // as the reply has none.
    target->setReply(directReply(0, false));
    EXPECT_EQ(ends.finished, 1);
    ASSERT_EQ(heard.codes, (std::vector<int>{71}));
    // The codes were cleared but the payloads were not, so the one wanted is the last.
    EXPECT_EQ(getEventData<int>(heard.payloads.back(), "team", 0), 2);

    heard.codes.clear();
    // While the fight is finishing, the reply stores neither dragon 40 nor its id, but 48 is still
    // sent. That is why the final list has 48 twice: once for this reply and once for the same
    // answer after the flag is lifted.
    FightModel::shared()->setPrepareFinish(true);
    auto summon = ServCmd::createSummonDragon();
    auto answer = BaseEvent::construct(
        object({{"status", true}, {"dragonPersId", 40}, {"dragon", object({{"id", 40}})}}),
        BaseEvent::Type{188});
    summon->setReply(answer);
    EXPECT_EQ(self->getSummonedDragonId(), 0) << "nothing stored while finishing";
    EXPECT_EQ(FightModel::shared()->getUsers().getUser(40), nullptr);
    FightModel::shared()->setPrepareFinish(false);
    ServCmd::createSummonDragon()->setReply(answer);
    EXPECT_EQ(self->getSummonedDragonId(), 40);
    EXPECT_NE(FightModel::shared()->getUsers().getUser(40), nullptr);
    ServCmd::createSummonDragon()->setReply(directReply(0, false));
    EXPECT_EQ(heard.codes, (std::vector<int>{48, 48, 49}));
}

} // namespace
