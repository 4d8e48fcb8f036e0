// Farm and clan-war points: the marker icon and the picture of each state,
// the growth's 15 % mark, the labels a movie lacks, the seed's own movies,
// and the clan-war table with its touches (the attack reaches the game
// peer on loopback).
#include "app/bus/EventRead.h"
#include "area/AreaTestSupport.h"
#include "area/objects/FarmGroups.h"
#include "area/objects/FarmObjects.h"
#include "fight/gui/BattleScreens.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/ReputationRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/ScopedPortMakers.h"
#include "templates/AchievementTemplates.h"
#include "templates/ProfessionTemplates.h"
#include "user/ActiveEvents.h"
#include "user/ClanVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"

namespace {

using namespace areatest;

// Area object 5 shows this movie and area object 6 the next one, so "src:5" in an entry leads
// here.
constexpr char kFarmMovie[] = "static/test/farm.swf";
constexpr char kRipeMovie[] = "static/test/ripe.swf";

// Fixture for points in one area. A test first sets the state that the player or the clan holds,
// then lets made() build the object from it. Later changes to that state are followed by an event
// to the object, which reads the state again.
class FarmObjectTest : public AreaTest {
protected:
    // These numbers go into the world's enum table under their names, so the tests and the farm
    // objects agree on what a state number means.
    enum State { Grow = 1, Ready = 2, Dead = 3, Occupied = 4 };

    void SetUp() override {
        AreaTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(object(
            {{"farmPointState",
              object({{"grow", Grow}, {"ready", Ready}, {"dead", Dead}, {"occupied", Occupied}})},
             {"farm", object({{"farmer", 1}, {"clanWar", 2}})}})));
        world.setAreaObjects(testing_support_table<AreaObject>(
            {{5, object({{"swf", kFarmMovie}})}, {6, object({{"swf", kRipeMovie}})}}));
        // Farm 1 is a farmer's bed with watering and four icons. Farm 2 is a clan-war point that
        // names only the seed and ready icons, which is why its dead cases expect no icon.
        world.setFarms(testing_support_table<Farm>({{1, object({{"id", 1},
                                                                {"code", 1},
                                                                {"seedStatusIcon", "seed"},
                                                                {"readyStatusIcon", "ready"},
                                                                {"deadStatusIcon", "dead"},
                                                                {"waterStatusIcon", "water"},
                                                                {"watering", true}})},
                                                    {2, object({{"id", 2},
                                                                {"code", 2},
                                                                {"seedStatusIcon", "seed"},
                                                                {"readyStatusIcon", "ready"}})}}));
        // Point 30 belongs to the farmer's bed and point 31 to the clan war; the tests pick the
        // kind of object by these ids.
        world.setFarmPoints(
            testing_support_table<FarmPoint>({{30, object({{"id", 30}, {"farmId", 1}})},
                                              {31, object({{"id", 31}, {"farmId", 2}})}}));
        // Both seeds grow for 100 s. Seed 8 also lists movies by state: groups are parted by "#",
        // and each is an area object id followed by the labels it serves.
        world.setFarmSeeds(testing_support_table<FarmSeed>(
            {{7, object({{"id", 7}, {"duration", 100}})},
             {8, object({{"id", 8},
                         {"duration", 100},
                         {"clientData", "{type:swf,src:5/grow/grow1#6/ready#0/dead}"}})}}));
        // "dead" and "ready_oppGrow" are left out of this movie. The clan-war cases still expect
        // those names, since they check the label chosen, not the one played.
        addMovie(kFarmMovie, {{"empty", 5},
                              {"net", 5},
                              {"grow", 5},
                              {"grow1", 5},
                              {"ready", 5},
                              {"fight", 5},
                              {"oppGrow", 5},
                              {"ready_dead", 5}});
        addMovie(kRipeMovie, {{"ready", 5}});
        gui = MainGUI::create();
        // The GUI in place before is kept, to be installed again in TearDown.
        previousGui_ = world.gui();
        MainGUI::install(gui);
        map = AreaMap::areaMap();
        map->initLayerWithAreaId(1);
    }
    void TearDown() override {
        // After a skipped SetUp previousGui_ is still empty, and installing it would replace the
        // running GUI with nothing.
        if (!IsSkipped()) {
            // The map and its farm objects go first, while the user's points and the GUI they work
            // with are still there.
            map.reset();
            UserVO& user = World::sharedInstance().user();
            for (int id : {30, 31}) user.removeUserFarmPoint(id);
            user.getClan().getFarmPoints().clear();
            user.getClan().getAreaFarmPoints().clear();
            MainGUI::install(previousGui_);
            previousGui_.reset();
            gui.reset();
        }
        AreaTest::TearDown();
    }
    static void addMovie(std::string const& file, std::vector<std::pair<std::string, int>> labels) {
        // The registry keeps the first movie of a name: a new one replaces it.
        auto& movies = TAnimationsManager::GetSharedInstance();
        // The old definition has to go before the new one is added, or a test that changes the
        // labels would still play the first movie.
        movies.removeDefinition(movies.getDefinitionByName(file));
        swftest::RectObject body{"obj", -20, -20, 40, 40};
        swftest::RectObject selector{"selector", -20, -20, 40, 40};
        movies.addDefinition(swftest::asChars(swftest::clipMovie({body, selector}, labels)), file)
            ->PrepareTextures();
    }
    // The player's point, in a state.
    static UserFarmPointVO& userPoint(int id, int state, int seed = 0, int processTime = 0) {
        // The point is added first and then looked up, so the reference is to the object the user
        // holds. A test can change it later and the farm object will see the change at its next
        // update.
        UserVO& user = World::sharedInstance().user();
        user.addUserFarmPoint(id, "");
        auto point = user.getUserFarmPointById(id);
        point->setState(state);
        point->setSeedId(seed);
        point->setProcessTime(processTime);
        return *point;
    }
    // The main GUI's window in its slot, closed, as its registry makes it.
    template <class T> T& inSlot(std::shared_ptr<T>& slot, std::shared_ptr<T> window) {
        // The window is closed on entry, so finding it open afterwards proves that the touch
        // opened it. The slot owns it; the reference is good as long as the slot keeps it.
        slot = std::move(window);
        slot->close();
        return *slot;
    }
    // The list passed holds a single entry, and the frame that follows builds its object. The
    // result is null when no object has the id or when it is of another class than T, so a wrong
    // kind fails the caller's assertion.
    template <class T> std::shared_ptr<T> made(int id, std::string const& entry) {
        map->createFarmObjects({{id, entry}});
        tick(*map);
        for (auto const& o : map->getFarmObjects())
            if (o->getId() == id) return std::dynamic_pointer_cast<T>(o);
        return nullptr;
    }

    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<AreaMap> map;

private:
    std::shared_ptr<MainGUI> previousGui_;
};

TEST_F(FarmObjectTest, GrowsPastTheFifteenPercentMarkWithoutAnEvent) {
    // 100 s of growth ending at 1000: the mark is 915.
    now = 900;
    userPoint(30, Grow, 7, 1000).setWatered(true);
    auto point = made<FarmPointObject>(30, "{type:swf,src:5}");
    ASSERT_TRUE(point && point->getBodyPlayer());
    EXPECT_EQ(point->getStateName(), "grow");
    EXPECT_EQ(point->getPlayedLabel(), "grow");
    EXPECT_TRUE(point->isGrowthTimerActive());
    // These 14 s end just before the mark at 915, and the 31 frames that follow carry the point
    // over it. No event is sent, so the change comes from the object's own timer.
    tick(*map, 30 * 14);
    EXPECT_EQ(point->getPlayedLabel(), "grow");
    tick(*map, 31);
    EXPECT_EQ(point->getPlayedLabel(), "grow1");
    EXPECT_EQ(point->getDefaultHilight(), ""); // watered: nothing to do
    EXPECT_EQ(getEventData<std::string>(point->getAltData(), "type", {}), "profArea");
}

TEST_F(FarmObjectTest, MissingLabelsFallBack) {
    struct Case {
        std::vector<std::pair<std::string, int>> labels;
        char const* played;
    };
    // Each case takes away the label that the one before it played, which walks the chain from
    // "grow1" to "grow", "net" and "empty".
    Case const cases[] = {
        {{{"grow", 1}, {"net", 1}, {"empty", 1}}, "grow"},
        {{{"net", 1}, {"empty", 1}}, "net"},
        {{{"empty", 1}}, "empty"},
    };
    now = 990; // past the mark: "grow1" is asked for
    // A watered point has no watering of its own to ask for, so the labels are the one thing that
    // differs between the cases.
    userPoint(30, Grow, 7, 1000).setWatered(true);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.played);
        addMovie(kFarmMovie, c.labels);
        auto point = made<FarmPointObject>(30, "{type:swf,src:5}");
        ASSERT_TRUE(point);
        EXPECT_EQ(point->getPlayedLabel(), c.played);
        // The object of this case is removed before the next movie is registered; the next one is
        // then built from the new labels.
        map->createFarmObjects({});
        tick(*map);
    }
    // A dead crop without "dead" shows the empty bed; without even that the
    // marker goes.
    userPoint(30, Dead);
    addMovie(kFarmMovie, {{"empty", 1}});
    auto dead = made<FarmPointObject>(30, "{type:swf,src:5}");
    ASSERT_TRUE(dead);
    EXPECT_EQ(dead->getPlayedLabel(), "empty");
    // The missing label changes the picture alone: the icon still tells of the dead crop.
    EXPECT_EQ(dead->getDefaultHilight(), "dead");
}

TEST_F(FarmObjectTest, IconsOfTheStates) {
    // Watering due in 30 s: no icon until then.
    auto& point = userPoint(30, Grow, 7, 2000);
    // The growth ends at 2000, far beyond the time run here, so the watering is the one thing that
    // falls due.
    point.setWateringTime(1030);
    auto object = made<FarmPointObject>(30, "{type:swf,src:5}");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->getDefaultHilight(), "");
    EXPECT_FALSE(object->getMarker()->isAnimating());
    // 31 s of frames pass the watering time by a second, and the icon appears without an event.
    tick(*map, 30 * 31);
    EXPECT_EQ(object->getDefaultHilight(), "water");
    EXPECT_EQ(object->getNeedsWater(), 1);

    point.setState(Ready);
    // Changing the state does not reach the object by itself. An event for point 29 is not its own
    // and leaves the old icon, and the one for point 30 makes it read the state again.
    object->onEvent(Evt(141), nullptr, {{"id", 29}});
    EXPECT_EQ(object->getDefaultHilight(), "water");
    object->onEvent(Evt(141), nullptr, {{"id", 30}});
    EXPECT_EQ(object->getDefaultHilight(), "ready");
    EXPECT_EQ(object->getPlayedLabel(), "ready");

    // A free point the player may not start: the marker stays as it was.
    World::sharedInstance().user().removeUserFarmPoint(30);
    // This event carries no id and still updates the object: the picture falls back to the empty
    // bed.
    object->onEvent(Evt(140), nullptr, {});
    EXPECT_EQ(object->getDefaultHilight(), "ready");
    EXPECT_EQ(object->getPlayedLabel(), "empty");

    // A touch opens the profession hint.
    auto& alt = inSlot(gui->getSlots().profAlt, GUIProfAlt::profAlt());
    // The window was put in its slot first, since the touch opens the one it finds there.
    object->selectObject({3, 4});
    EXPECT_TRUE(alt.isOpen());
    EXPECT_EQ(alt.getFarmPointId(), 30);
    EXPECT_EQ(gui->getProfAlt().farmPointId, 30);
}

TEST_F(FarmObjectTest, ASeedsStatesHaveMoviesOfTheirOwn) {
    now = 990;
    auto& point = userPoint(30, Grow, 8, 1000);
    point.setWatered(true);
    auto object = made<FarmPointObject>(30, "{type:swf,src:5}");
    ASSERT_TRUE(object);
    object->parseClientData(World::sharedInstance().getFarmSeedById(8)->get<"clientData">());
    // The group "0/dead" leaves no entry: id 0 names no movie of its own for that state.
    EXPECT_EQ(object->getStateObjects(),
              (std::map<std::string, int>{{"grow", 5}, {"grow1", 5}, {"ready", 6}}));
    point.setState(Ready);
    object->onEvent(Evt(141), nullptr, {{"id", 30}});
    // The state "ready" maps to area object 6, so the object leaves movie 5 and builds a new body
    // from the other one.
    EXPECT_EQ(object->getAreaObjectId(), 6);
    ASSERT_TRUE(object->getBodyPlayer());
    EXPECT_EQ(object->getMovieFileName(), "");
    EXPECT_EQ(object->getPlayedLabel(), "ready");
}

TEST_F(FarmObjectTest, ClanWarTable) {
    UserVO& user = World::sharedInstance().user();
    // The point is stored under id 31 in whichever of the two lists is passed: the clan's own
    // points or those of the area.
    auto clanPoint = [](ClanVO::FarmPoints& points, int state, std::string const& fight) {
        auto p = std::make_shared<UserFarmPointVO>();
        p->setState(state);
        p->setFightId(fight);
        points[31] = p;
    };
    struct Case {
        int own;  // 0: none
        int area; // 0: none
        char const* fight;
        char const* label;
        char const* icon;
        int action;
    };
    // A fight on the area's point comes before everything else, as in the first row. Without one
    // the clan's own point decides, with the area's state adding a suffix to "ready". With no own
    // point the area's state decides, and with neither the point is free to sow.
    Case const cases[] = {
        {Grow, Occupied, "f9", "fight", "attack", ClanWarObject::ActionAttack},
        {Grow, 0, "", "grow", "", ClanWarObject::ActionHint},
        {Ready, Dead, "", "ready_dead", "ready", ClanWarObject::ActionGather},
        {Ready, Occupied, "", "ready_oppGrow", "ready", ClanWarObject::ActionGather},
        {Ready, 0, "", "ready", "ready", ClanWarObject::ActionGather},
        {Dead, Grow, "", "dead", "", ClanWarObject::ActionHint},
        {0, Dead, "", "dead", "", ClanWarObject::ActionHint},
        {0, Grow, "f9", "fight", "attack", ClanWarObject::ActionAttack},
        {0, Occupied, "", "oppGrow", "attack", ClanWarObject::ActionSow},
        {0, 0, "", "empty", "seed", ClanWarObject::ActionSow},
    };
    // One object serves all the rows, so each row also checks that nothing of the row before is
    // left over.
    auto object = made<ClanWarObject>(31, "{type:swf,src:5}");
    ASSERT_TRUE(object);
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.own) + "/" +
                     std::to_string(c.area));
        // Both lists are emptied, because a row with 0 adds nothing and would otherwise inherit
        // the point of the row before.
        user.getClan().getFarmPoints().clear();
        user.getClan().getAreaFarmPoints().clear();
        if (c.own) clanPoint(user.getClan().getFarmPoints(), c.own, "");
        if (c.area) clanPoint(user.getClan().getAreaFarmPoints(), c.area, c.fight);
        object->onEvent(Evt(180), nullptr, {});
        EXPECT_EQ(object->getShownLabel(), c.label);
        EXPECT_EQ(object->getIcon(), c.icon);
        // An empty highlight counts as no icon here, so a row that expects an icon fails if the
        // object names one without highlighting it.
        EXPECT_EQ(object->getDefaultHilight().empty() ? "" : object->getIcon(), c.icon);
        EXPECT_EQ(object->getAction(), c.action);
        // The first character is zero for an empty icon name, so the marker is expected to move
        // exactly when the row has an icon.
        EXPECT_EQ(object->getMarker()->isAnimating(), *c.icon != 0);
    }
    // The last case sows.
    auto& seeds = inSlot(gui->getSlots().farmSeedWindow, GUIFarmSeedWindow::farmSeedWindow());
    object->selectObject({0, 0});
    EXPECT_TRUE(seeds.isOpen());
    EXPECT_EQ(seeds.getFarmPointId(), 31);
}

TEST_F(FarmObjectTest, ARunningLighthouseEventKeepsThePointDead) {
    World& world = World::sharedInstance();
    // This replaces the fixture's enum table with one that knows the lighthouse, code 5.
    world.setEnums(AmfMap<AmfMap<int>>(
        object({{"farmPointState", object({{"grow", Grow}, {"occupied", Occupied}})},
                {"farm", object({{"clanWar", 2}, {"lighthouse", 5}})}})));
    world.setFarms(testing_support_table<Farm>({{5, object({{"id", 5}, {"code", 5}})}}));
    // The point names event 60, which ties its state to that event.
    world.setFarmPoints(testing_support_table<FarmPoint>(
        {{32, object({{"id", 32}, {"farmId", 5}, {"eventId", 60}})}}));
    UserVO& user = World::sharedInstance().user();
    auto own = std::make_shared<UserFarmPointVO>();
    // The clan's crop is growing, so "dead" can come only from the event, and "grow" must return
    // once it is over.
    own->setState(Grow);
    user.getClan().getFarmPoints()[32] = own;
    ActiveEvents& events = user.getEvents();
    // The player's events keep one with counters apart from one without:
    // either keeps the point dead.
    for (bool counters : {true, false}) {
        SCOPED_TRACE(counters ? "with counters" : "without counters");
        // The counter table has to be set before the event arrives, because it decides under which
        // of the two kinds the event is kept.
        if (counters)
            world.setEventCounters(
                testing_support_table<EventCounter>({{1, object({{"id", 1}, {"eventId", 60}})}}));
        else
            world.setEventCounters(testing_support_table<EventCounter>({}));
        events.updateEvent(EventInfo(object({{"id", 60},
                                             {"active", true},
                                             {"finishTime", now + 30},
                                             {"attrs", object({{"n", 1}})}})));
        // getEventById finds the event with counters and not the other. An object that asked it
        // alone would miss the second pass.
        ASSERT_EQ(events.getEventById(60) != nullptr, counters);
        auto object = made<ClanWarObject>(32, "{type:swf,src:5}");
        ASSERT_TRUE(object);
        EXPECT_EQ(object->getShownLabel(), "dead");
        // The event ends at 30 s from the start of this pass, so 31 s put it one second in the
        // past.
        now += 31; // the event is over: the next update shows the crop
        object->onEvent(Evt(220), nullptr, {});
        EXPECT_EQ(object->getShownLabel(), "grow");
        // The second pass needs neither the old event nor the old object; its finish time is
        // counted from the advanced clock.
        events.clear();
        map->clearLayer();
    }
}

// The attack goes to the game peer: at once for a point with a defending
// team, else with the assault chosen in the dialog.
class ClanWarAttackTest : public FarmObjectTest {
protected:
    // The map and its GUI are built by the base first, and the session with the peer is entered on
    // top of them.
    void SetUp() override {
        FarmObjectTest::SetUp();
        if (IsSkipped()) return;
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        // Files the client writes during the session go to this test's own temporary directory.
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-1"));
    }
    void TearDown() override {
        // The session is logged out while the map and the GUI still exist; the base takes them
        // down afterwards.
        if (!IsSkipped()) MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        FarmObjectTest::TearDown();
    }
    // The next command the peer receives, the client's idle pings left out.
    core::Amf nextCommand() {
        for (;;) {
            std::size_t const before = sent_;
            // The count is read before waiting, so a command that has already arrived ends the
            // wait at once.
            EXPECT_TRUE(network_test::runUntil([&] { return peer.commands().size() > before; }));
            auto const commands = peer.commands();
            // When the wait runs out an empty value is returned, so the caller's check of "cmd"
            // fails in place of a read past the end.
            if (commands.size() <= before) return {};
            // The position moves by one even if several commands have arrived, so the next call
            // hands out the following one and none is lost.
            sent_ = before + 1;
            core::Amf command = network_test::decode(commands[before].body);
            if (static_cast<std::string>(command["cmd"]) != "ping") return command;
        }
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;

private:
    // Counting starts at index 1: the peer's first command, index 0, is passed over.
    std::size_t sent_ = 1;
};

TEST_F(ClanWarAttackTest, ADefendingTeamIsAttackedAtOnceElseThroughTheDialog) {
    UserVO& user = World::sharedInstance().user();
    auto area = std::make_shared<UserFarmPointVO>();
    area->setState(Occupied);
    area->setFightId("f9");
    // A defending team is set, so the touch attacks straight away: the player goes to team 0, and
    // no assault id is sent.
    area->setTeamDefender(2);
    user.getClan().getAreaFarmPoints()[31] = area;
    auto object = made<ClanWarObject>(31, "{type:swf,src:5}");
    ASSERT_TRUE(object);
    ASSERT_EQ(object->getAction(), ClanWarObject::ActionAttack);
    object->selectObject({0, 0});
    core::Amf sent = nextCommand();
    EXPECT_EQ(std::string(sent["cmd"]), "attack");
    EXPECT_EQ(std::string(sent["fightId"]), "f9");
    EXPECT_EQ(int(sent["team"]), 0);
    EXPECT_TRUE(sent["assaultId"].isUndef());

    // Else the attack dialog asks for the player's assaults, and the one
    // chosen there goes out with the attack.
    area->setTeamDefender(std::nullopt);
    // The makers of the battle screens are in place for this scope, and they have to be there
    // before the dialog is made from them.
    testing_support::ScopedPortMakers<BattleScreenPort> const battle(
        Morvik::Fight::battleScreenMakers());
    auto& dialog = inSlot(gui->getSlots().attackUserDialog,
                          BattleScreenPort::make(&BattleScreenPort::Makers::attackUser));
    // The touch now sends a request for the assaults and no attack; the attack waits for a choice
    // in the dialog.
    object->selectObject({0, 0});
    EXPECT_EQ(std::string(nextCommand()["cmd"]), "assault");
    // A push with id 7 stands for the choice of assault 7, which comes back as "assaultId" in the
    // attack.
    dialog.onWidgetAction(nullptr, 7, EvtWidgetPush, {});
    sent = nextCommand();
    EXPECT_EQ(std::string(sent["fightId"]), "f9");
    EXPECT_EQ(int(sent["assaultId"]), 7);

    // The dialog outlives the point: nothing is sent.
    object->selectObject({0, 0});
    EXPECT_EQ(std::string(nextCommand()["cmd"]), "assault");
    map->createFarmObjects({});
    tick(*map);
    // The map let go of the point in the frame before. This drops the test's own reference, so
    // that nothing here keeps the point alive while its dialog is still open.
    object.reset();
    // The count is taken before the push, so that any later command other than a ping is seen as a
    // wrong attack.
    std::size_t const count = peer.commands().size();
    dialog.onWidgetAction(nullptr, 8, EvtWidgetPush, {});
    // A command travels over the network, so checking at once would pass even if one had been
    // sent.
    network_test::runFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(network_test::commandsBesidesPings(peer, count).empty());
}

} // namespace

namespace {

// Beds of ridges and mines: the farm points 40 to 43 of groups 1 (a mine)
// and 2 (a bed); group 3 has none. Mastery: the points of quality 1 and 2
// miss 40 and 15 (ranks at 40 and 15, the player at 0), quality 3 nothing.
class FarmGroupTest : public FarmObjectTest {
protected:
    // The missing mastery is found through several tables: a point's farm gives the profession,
    // that gives the reputation, and the point's type gives the quality whose rank holds the value
    // needed. Point 41 has type 2, quality 2 and a rank at 15; with the player at 0 it misses 15.
    void SetUp() override {
        FarmObjectTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setFarms(testing_support_table<Farm>({{3, object({{"id", 3},
                                                                {"code", 1},
                                                                {"profId", 1},
                                                                {"seedStatusIcon", "seed"},
                                                                {"readyStatusIcon", "ready"}})}}));
        // The markup in the title is there on purpose: the alert must not pass it on.
        world.setProfs(testing_support_table<Prof>(
            {{1, object({{"id", 1}, {"reputationId", 1}, {"title", "Ore<b>"}})}}));
        world.setReputations(
            testing_support_table<Reputation>({{1, object({{"id", 1}, {"attr", "oreRep"}})}}));
        world.setReputationRanks(ReputationRanks(object(
            {{"1", object({{"id", 1}, {"reputationId", 1}, {"quality", 1}, {"attrValue", 40}})},
             {"2", object({{"id", 2}, {"reputationId", 1}, {"quality", 2}, {"attrValue", 15}})},
             {"3", object({{"id", 3}, {"reputationId", 1}, {"quality", 3}, {"attrValue", 0}})}})));
        world.setFarmPointTypes(
            testing_support_table<FarmPointType>({{1, object({{"id", 1}, {"quality", 1}})},
                                                  {2, object({{"id", 2}, {"quality", 2}})},
                                                  {3, object({{"id", 3}, {"quality", 3}})}}));
        world.setFarmPointGroups(
            testing_support_table<FarmPointGroup>({{1, object({{"id", 1}, {"farmId", 3}})},
                                                   {2, object({{"id", 2}, {"farmId", 3}})},
                                                   {3, object({{"id", 3}, {"farmId", 3}})}}));
        // "place" is the point's position in its group; the two ridges of a bed are compared in
        // that order.
        auto point = [](int id, int group, int type, int place) {
            return std::pair<int, core::Amf>{id, object({{"id", id},
                                                         {"farmId", 3},
                                                         {"farmPointGroupId", group},
                                                         {"farmPointTypeId", type},
                                                         {"place", place}})};
        };
        world.setFarmPoints(testing_support_table<FarmPoint>(
            {point(40, 1, 1, 1), point(41, 1, 2, 2), point(42, 2, 3, 1), point(43, 2, 1, 2)}));
        world.setAreaObjects(
            testing_support_table<AreaObject>({{7, object({{"swf", kBedMovie}})}}));
        // Two ridges overlapping on x 20 to 30.
        TAnimationsManager::GetSharedInstance()
            .addDefinition(swftest::asChars(swftest::clipMovie({{"obj", 0, 0, 60, 20},
                                                                {"selector", 0, 0, 60, 20},
                                                                {"ridge1", 0, 0, 30, 20},
                                                                {"ridge2", 20, 0, 30, 20}})),
                           kBedMovie)
            ->PrepareTextures();
    }
    void TearDown() override {
        // The base TearDown removes points 30 and 31 only, so those used here are removed first.
        if (!IsSkipped())
            for (int id : {40, 41, 42, 43}) World::sharedInstance().user().removeUserFarmPoint(id);
        FarmObjectTest::TearDown();
    }
    static constexpr char kBedMovie[] = "static/test/bed.swf";
};

TEST_F(FarmGroupTest, AMineTellsTheSmallestMasteryMissing) {
    // The mine is built directly and not added to the map, so its status is brought up to date by
    // hand.
    auto mine = MinerFarmObject::minerFarmObject(map.get(), 1);
    mine->updateStatus();
    EXPECT_FALSE(mine->getIsAvailable());
    // Point 40 misses 40 and point 41 misses 15; the smaller is the shortest way to a usable
    // point.
    EXPECT_EQ(mine->getMissingMastery(), 15);
    EXPECT_FALSE(mine->getMarker()->getIsVisible());
    mine->selectObject({0, 0});
    ASSERT_FALSE(gui->getShownAlerts().empty());
    auto const& alert = gui->getShownAlerts().back();
    EXPECT_EQ(alert.title, "Внимание");
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the text and leaves its end open.
    EXPECT_EQ(alert.text.rfind("Не хватает 15 мастерства\nпрофессии \"", 0), 0u) << alert.text;
    EXPECT_EQ(alert.text.find("<b>"), std::string::npos); // the title is text
    EXPECT_TRUE(alert.buttons.empty());

    // One usable point is enough; a ready point of the player lights it.
    UserVO& user = World::sharedInstance().user();
    // Point 42 of this group misses nothing and makes the mine available, although 43 still misses
    // 40. The ready state comes from 43, so the two need not be the same point.
    user.addUserFarmPoint(43, "");
    user.getUserFarmPointById(43)->setNeedAction(true);
    auto open = MinerFarmObject::minerFarmObject(map.get(), 2);
    open->updateStatus();
    EXPECT_TRUE(open->getIsAvailable());
    EXPECT_EQ(open->getDefaultHilight(), "ready");
    auto& miner = inSlot(gui->getSlots().minerWindow, GUIMinerWindow::minerWindow());
    open->selectObject({0, 0});
    EXPECT_TRUE(miner.isOpen());
    EXPECT_EQ(miner.getGroupId(), 2);

    // An empty group: nothing available, nothing missing.
    auto empty = MinerFarmObject::minerFarmObject(map.get(), 3);
    empty->updateStatus();
    EXPECT_FALSE(empty->getIsAvailable());
    // With no points there is no smallest value to take, and the result has to be 0.
    EXPECT_EQ(empty->getMissingMastery(), 0);
    auto const ids = getEventData<std::list<int>>(mine->getAltData(), "farmPointIds", {});
    EXPECT_EQ(ids, (std::list<int>{40, 41}));
}

// A followed farm point: its own object follows, and the group or mine that
// holds it; the others stay as they were.
TEST_F(FarmGroupTest, TheObjectsOfAFollowedPointFollowIt) {
    // Points and groups share one list: 40 and 42 are farm points, 1 and 2 are groups. Group 2 is
    // made as a mine to cover both kinds of holder.
    map->createFarmObjects({{40, "{type:swf,src:7}"},
                            {42, "{type:swf,src:7}"},
                            {1, "{type:swf,src:7}"},
                            {2, "{type:map,src:3}"}});
    tick(*map);
    // The states are collected by id, so a comparison shows the objects that should not change as
    // well.
    auto following = [&] {
        std::map<int, bool> out;
        for (auto const& o : map->getFarmObjects()) out[o->getId()] = o->getFollow();
        return out;
    };
    ASSERT_EQ(following(), (std::map<int, bool>{{1, false}, {2, false}, {40, false}, {42, false}}));
    map->setHilightForFarms(*World::sharedInstance().getFarmPointById(40));
    EXPECT_EQ(following(), (std::map<int, bool>{{1, true}, {2, false}, {40, true}, {42, false}}));
    // Point 43 has no object of its own here, so only its group 2 is added. Point 42 is in the
    // same group and still does not follow.
    map->setHilightForFarms(*World::sharedInstance().getFarmPointById(43));
    EXPECT_EQ(following(), (std::map<int, bool>{{1, true}, {2, true}, {40, true}, {42, false}}));
}

// A group's kind is the type of the data's last entry; blanks after the
// last "}" are no entry.
TEST_F(FarmGroupTest, TheLastEntryGivesTheGroupItsKind) {
    enum Kind { None, Group, Mine };
    struct Case {
        char const* data;
        Kind kind;
    };
    // In the first case the last entry has no type, and the earlier "swf" does not stand in for
    // it. A stray "}" ends an empty last entry and gives no group, while data with no braces at
    // all is read as one entry.
    for (Case const c : {Case{"{type:swf,src:1}{src:2}", None}, Case{"{src:2}{type:map}", Mine},
                         Case{"{type:swf,src:1}\n", Group}, Case{"{type:map,src:1} \r\n", Mine},
                         Case{"{type:swf,src:1}{type:x}", None}, Case{"{type:swf,src:1}}", None},
                         Case{"type:swf", Group}}) {
        SCOPED_TRACE(c.data);
        map->createFarmObjects({{2, c.data}});
        tick(*map);
        Kind made = None;
        if (map->getFarmObjects().size() == 1) {
            auto const& object = map->getFarmObjects()[0];
            // The kind is told by the class of the object. With no object at all it stays None, as
            // the cases without a known type expect.
            if (std::dynamic_pointer_cast<FarmGroupObject>(object)) made = Group;
            if (std::dynamic_pointer_cast<MinerFarmObject>(object)) made = Mine;
        }
        EXPECT_LE(map->getFarmObjects().size(), 1u);
        EXPECT_EQ(made, c.kind);
        map->createFarmObjects({});
        tick(*map);
    }
}

TEST_F(FarmGroupTest, ABedsRidges) {
    map->createFarmObjects({{2, "{type:swf,src:7}"}, {1, "{type:map,src:3}"}, {3, "{type:x}"}});
    tick(*map);
    // The unknown type of group 3 makes no object. The others stand in the order of their ids, the
    // mine 1 before the bed 2.
    ASSERT_EQ(map->getFarmObjects().size(), 2u);
    auto bed = std::dynamic_pointer_cast<FarmGroupObject>(map->getFarmObjects()[1]);
    ASSERT_TRUE(bed);
    EXPECT_TRUE(std::dynamic_pointer_cast<MinerFarmObject>(map->getFarmObjects()[0]));
    ASSERT_EQ(bed->getPoints().size(), 2u);
    // Overlapping ridges: the first of the group's order is taken.
    EXPECT_TRUE(bed->isIntersect({25, -10}));
    EXPECT_EQ(bed->getSelectedPoint(), bed->getPoints()[0]);
    EXPECT_TRUE(bed->isIntersect({45, -10}));
    EXPECT_EQ(bed->getSelectedPoint(), bed->getPoints()[1]);
    // The second ridge's shape lies 20 to the right of its registration
    // point: hit there, and no further.
    EXPECT_TRUE(bed->isIntersect({35, -10}));
    EXPECT_EQ(bed->getSelectedPoint(), bed->getPoints()[1]);
    // 55 lies past the second ridge's end at 50 although the movie's selector reaches 60, so the
    // ridges are what counts.
    EXPECT_FALSE(bed->isIntersect({55, -10}));
    EXPECT_FALSE(bed->isIntersect({55, -30}));
    // A miss also clears the choice, so a later touch cannot act on the ridge hit before.
    EXPECT_FALSE(bed->getSelectedPoint());

    // A net without a crop is in use: no marker, no crop object.
    UserVO& user = World::sharedInstance().user();
    // The point has a net and no state yet; setting the state to Grow below is what gives the
    // ridge its crop object.
    user.addUserFarmPoint(42, "net-1");
    bed->getPoints()[0]->onEvent(Evt(141), nullptr, {{"id", 42}});
    EXPECT_FALSE(bed->getPoints()[0]->getMarker()->isAnimating());
    EXPECT_FALSE(bed->getPoints()[0]->getInnerPoint());
    user.getUserFarmPointById(42)->setState(Grow);
    bed->getPoints()[0]->onEvent(Evt(141), nullptr, {{"id", 42}});
    EXPECT_TRUE(bed->getPoints()[0]->getInnerPoint());
    // With a crop on it the ridge gives up its own hint.
    EXPECT_FALSE(bed->getPoints()[0]->getIsAltEnabled());
    // A free ridge the player may not start opens the profession hint.
    auto& alt = inSlot(gui->getSlots().profAlt, GUIProfAlt::profAlt());
    // The hit test stores the chosen ridge, and selectObject acts on that choice, so it has to run
    // first.
    bed->isIntersect({45, -10});
    bed->selectObject({0, 0});
    EXPECT_TRUE(alt.isOpen());
    EXPECT_EQ(alt.getFarmPointId(), 43);

    // Suspended, the ridges go; resumed, they come back.
    map->suspend(0);
    EXPECT_TRUE(bed->getPoints().empty());
    // The ridges are there again only after the resume and a frame; what was taken from
    // getPoints() before the suspension should not be used after it.
    map->resume(0);
    tick(*map);
    EXPECT_EQ(bed->getPoints().size(), 2u);
}

// A bed held past its map: its ridges and their crops let go of the map with
// it, so a later change of a point reaches no freed map.
TEST_F(FarmGroupTest, ABedsRidgesAndCropsLetGoOfTheMapWithIt) {
    UserVO& user = World::sharedInstance().user();
    user.addUserFarmPoint(42, "net-1");
    // The crop has to be growing before the bed is built, so that the first ridge, point 42, comes
    // up with its inner object.
    user.getUserFarmPointById(42)->setState(Grow);
    map->createFarmObjects({{2, "{type:swf,src:7}"}});
    tick(*map);
    ASSERT_EQ(map->getFarmObjects().size(), 1u);
    auto bed = std::dynamic_pointer_cast<FarmGroupObject>(map->getFarmObjects()[0]);
    ASSERT_TRUE(bed);
    ASSERT_EQ(bed->getPoints().size(), 2u);
    // This reference keeps the crop alive beyond the map, as the one to the bed does, so their
    // links to the map can be checked afterwards.
    auto const crop = bed->getPoints()[0]->getInnerPoint();
    ASSERT_TRUE(crop);
    // This shows that the link was set at first; the null expected later is then a real change.
    EXPECT_EQ(crop->getArea(), map.get());

    map.reset();
    EXPECT_EQ(bed->getArea(), nullptr);
    // The ridges are still in the bed here: losing the map clears their links but does not remove
    // them, unlike a suspension.
    for (auto const& ridge : bed->getPoints()) EXPECT_EQ(ridge->getArea(), nullptr);
    EXPECT_EQ(crop->getArea(), nullptr);
    // The crop is gone: the ridge that is free again shows its marker, with
    // no map to put it in.
    user.removeUserFarmPoint(42);
    // Each ridge gets an event with its own id. Point 42 no longer exists, so the first one drops
    // its crop and becomes free without a map.
    for (auto const& ridge : bed->getPoints())
        ridge->onEvent(Evt(141), nullptr, {{"id", ridge->getId()}});
    EXPECT_FALSE(bed->getPoints()[0]->getInnerPoint());
}

} // namespace
