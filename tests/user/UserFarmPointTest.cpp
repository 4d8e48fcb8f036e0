// The player's farm points against the server's clock: a game peer on
// loopback sends the server time, the Updater's own ticks run the watering
// check (the record leaves the Updater inside that tick), and the status of a
// point follows its state, its farm and its templates; the products' texts,
// and the player's own points from the user info.
#include "network/GameChannelFixture.h"

#include "app/bus/Model.h"
#include "app/thread/Dispatcher.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/UserInfoRecords.h"
#include "templates/TemplateRecords.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using core::Amf;
using network_test::object;

namespace {

// The numbers behind the state names in the enum table that SetUp installs. The code under test
// finds them by name there, so a state outside the table, such as 77, matches none.
constexpr int kGrow = 1, kReady = 2, kDead = 3;
constexpr Evt kFarmPointChanged = static_cast<Evt>(141);

// Counts the ticks it hears, to show that the others on the Updater still
// get the tick in which a farm point leaves.
struct TickCounter : EventListener {
    void onEvent(Evt, EventDispatcher*, EventData const&) override { ++ticks; }
    int ticks = 0;
};

// Gives each test a logged-in session whose clock moves when setServerTime says so, and the farm
// tables that the status depends on. The Model and the Updater are driven by hand, so a test
// decides when events are delivered and when a tick happens.
class UserFarmPointTest : public network_test::GameChannelFixture {
protected:
    // The tables are in place before the login, and the clock is set last, since that needs the
    // stream request that the session opens.
    void SetUp() override {
        GameChannelFixture::SetUp();
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(object(
            {{"farmPointState", object({{"grow", kGrow}, {"ready", kReady}, {"dead", kDead}})},
             {"farm", object({{"sidians", 9}})}})));
        // Farm 1 needs watering, farm 2 does not, and farm 3 has the code 9 that the enum table
        // calls sidians.
        AmfLongMap<Farm> farms;
        farms.emplace(1, Farm(object({{"id", 1}, {"watering", true}})));
        farms.emplace(2, Farm(object({{"id", 2}, {"watering", false}})));
        farms.emplace(3, Farm(object({{"id", 3}, {"code", 9}})));
        world.setFarms(std::move(farms));
        // Points 5 and 8 lie on farm 1, point 6 on farm 2 and point 7 on farm 3. Point 40, used
        // below, is left out on purpose to be unknown.
        AmfLongMap<FarmPoint> points;
        points.emplace(5, FarmPoint(object({{"id", 5}, {"farmId", 1}})));
        points.emplace(6, FarmPoint(object({{"id", 6}, {"farmId", 2}})));
        points.emplace(7, FarmPoint(object({{"id", 7}, {"farmId", 3}})));
        points.emplace(8, FarmPoint(object({{"id", 8}, {"farmId", 1}})));
        world.setFarmPoints(std::move(points));
        login(peer.url());
        server()->enter();
        setServerTime(now);
    }
    // Empties the shared tables so that no later test in the process sees these farms.
    void TearDown() override {
        World& world = World::sharedInstance();
        world.setFarmPoints({});
        world.setFarms({});
        world.setItemTpls({});
        world.setEnums({});
        GameChannelFixture::TearDown();
    }

    // The peer answers the held stream request with a message carrying only
    // the server time. Only the main-thread dispatcher runs meanwhile (no
    // frame), so the session's clock is exactly that time afterwards and no
    // frame's tick reaches the farm points.
    void setServerTime(double time) {
        // Waits until there is a request that has not been answered yet: with one answered, the
        // peer must have seen a second. Answering earlier would leave the message without a
        // request to carry it.
        ASSERT_TRUE(pumpUntil([&] { return peer.streamRequests() > streamed_; }));
        ++streamed_;
        peer.pushStream(peers::HttpGamePeer::Answer::body(
            peers::HttpGamePeer::frame(network_test::encode(object({{"time", time}})))));
        // An exact comparison works because the times used are whole numbers or end in .25, which
        // a double holds without rounding.
        ASSERT_TRUE(pumpUntil([&] { return server()->getServerTime() == time; }));
    }
    // Runs the main-thread dispatcher until the condition holds or 15 seconds have passed, and
    // returns false on the timeout. The condition is tested before the deadline, so one that
    // already holds succeeds at once. The steady clock keeps the limit free of changes to the
    // system time.
    static bool pumpUntil(std::function<bool()> const& done) {
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Morvik::Thread::Dispatcher::getInstance().update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Compares addresses and does not follow them, so it may also be asked about a listener that
    // has been destroyed.
    static bool onUpdater(EventListener* listener) {
        for (auto const& [evt, who] : Updater::sharedInstance()->listeners())
            if (evt == EvtTimeTick && who == listener) return true;
        return false;
    }
    // The ids of the 141 events scheduled since the last call.
    std::vector<int> changed() {
        // Old events are dropped first, then the Model's update delivers the scheduled ones to
        // heard. A call therefore also empties the queue for the next one, and the ids come in the
        // order of delivery.
        heard.received.clear();
        Model::sharedInstance()->update(0);
        std::vector<int> ids;
        for (EventData const& data : heard.of(kFarmPointChanged))
            ids.push_back(boost::any_cast<int>(data.at("id")));
        return ids;
    }
    // Fields that are not listed stay absent from the record, which differs from being 0: the
    // refresh test depends on that.
    static HeroFarmPoint record(std::vector<std::pair<std::string, Amf>> fields) {
        Amf amf = object({});
        for (auto& [key, value] : fields) amf[key] = std::move(value);
        return HeroFarmPoint(amf);
    }

    // A quarter past a whole second, so that 1000 is over and 1001 is not, while the value stays
    // exact in a double.
    double const now = 1000.25;
    network_test::Recorder heard{*Model::sharedInstance(), {kFarmPointChanged}};

private:
    // How many stream requests the peer has answered so far.
    int streamed_ = 0;
};

// The check waits until the server time is greater than the watering time + 1. For 1010 the limit
// is 1011: at 1011.0 the point stays on the Updater, and at 1011.25 it asks for action, sends its
// event and leaves.
TEST_F(UserFarmPointTest, ACropDueForWateringWakesUpMoreThanASecondAfterItsTime) {
    UserFarmPointVO point(record({{"state", kGrow}, {"wateringTime", 1010}}), 5);
    EXPECT_TRUE(point.getUsed());
    EXPECT_FALSE(point.getNeedAction());
    EXPECT_TRUE(onUpdater(&point));
    EXPECT_TRUE(changed().empty());

    // Added after the point, so the point's leaving in mid-tick must not make the Updater pass
    // this listener over.
    TickCounter other;
    Updater::sharedInstance()->addEventListener(EvtTimeTick, &other);
    // At the watering time + 1 exactly the check waits.
    setServerTime(1011.0);
    Updater::sharedInstance()->update(0.1f);
    EXPECT_FALSE(point.getNeedAction());
    EXPECT_TRUE(onUpdater(&point));

    // 1000.25 + 11 = 1011.25, the first time set here that is beyond the limit.
    setServerTime(now + 11);
    Updater::sharedInstance()->update(0.1f);
    EXPECT_TRUE(point.getNeedAction());
    EXPECT_TRUE(point.getUsed());
    EXPECT_FALSE(onUpdater(&point)) << "it left the Updater in its own tick";
    EXPECT_EQ(other.ticks, 2) << "the others heard that tick";
    // One event for the change, carrying the farm point's id.
    EXPECT_EQ(changed(), (std::vector<int>{5}));

    // No further tick reaches it.
    Updater::sharedInstance()->update(0.1f);
    EXPECT_TRUE(changed().empty());
    EXPECT_EQ(other.ticks, 3);
}

// A point still waiting for its watering time has to take itself off the Updater when it is
// destroyed.
TEST_F(UserFarmPointTest, AFarmPointOnTheUpdaterLeavesItWhenDropped) {
    auto point =
        std::make_shared<UserFarmPointVO>(record({{"state", kGrow}, {"wateringTime", 1100}}), 5);
    ASSERT_TRUE(onUpdater(point.get()));
    // Kept for comparison alone; the object behind it is gone after the reset.
    EventListener* const address = point.get();
    point.reset();
    EXPECT_FALSE(onUpdater(address));
    // Had the Updater kept the point, this tick would call into freed memory.
    Updater::sharedInstance()->update(0.1f);
}

// The record of one point and what its constructor should make of it: registered tells whether it
// waits on the Updater, and changed lists the ids of the events it scheduled.
struct StatusCase {
    char const* what;
    int farmPointId;
    std::vector<std::pair<std::string, Amf>> fields;
    bool used;
    bool needAction;
    bool registered;
    std::vector<int> changed;
};

// With the clock at 1000.25, a process time of 1000 is over and 1001 is not. A new record with
// watering time 1000 needs action at once, without the extra second that the ticking check waits
// for. Among these rows, that is the one case that also schedules an event: ready and dead points
// need action silently.
TEST_F(UserFarmPointTest, TheStatusFollowsTheStateTheFarmAndTheTimes) {
    StatusCase const cases[] = {
        {"growing, watered",
         5,
         {{"state", kGrow}, {"watered", true}, {"wateringTime", 1010}},
         true,
         false,
         false,
         {}},
        {"growing, watering time passed",
         5,
         {{"state", kGrow}, {"wateringTime", 1000}},
         true,
         true,
         false,
         {5}},
        {"growing on a farm without watering",
         6,
         {{"state", kGrow}, {"wateringTime", 1010}},
         true,
         false,
         false,
         {}},
        {"ready", 5, {{"state", kReady}}, true, true, false, {}},
        {"dead, its process over",
         5,
         {{"state", kDead}, {"processTime", 1000}},
         false,
         true,
         false,
         {}},
        {"dead, its process not over",
         5,
         {{"state", kDead}, {"processTime", 1001}},
         false,
         false,
         false,
         {}},
        {"dead sidians point, its process over",
         7,
         {{"state", kDead}, {"processTime", 900}},
         false,
         false,
         false,
         {}},
        {"a net on an unknown point",
         40,
         {{"state", kReady}, {"netItemId", "n1"}},
         true,
         false,
         false,
         {}},
        {"a state the enum does not name", 5, {{"state", 77}}, false, false, false, {}},
    };
    for (StatusCase const& c : cases) {
        // The point lives for one pass of the loop, so it is off the Updater before the next row
        // is built.
        UserFarmPointVO point(record(c.fields), c.farmPointId);
        EXPECT_EQ(point.getUsed(), c.used) << c.what;
        EXPECT_EQ(point.getNeedAction(), c.needAction) << c.what;
        EXPECT_EQ(onUpdater(&point), c.registered) << c.what;
        // Also empties the queue, so an event of this row cannot be counted in the next.
        EXPECT_EQ(changed(), c.changed) << c.what;
        EXPECT_EQ(point.getFarmPointId(), c.farmPointId) << c.what;
        // The records carry no id, so this one stays 0; the farm point's id comes from the
        // constructor's second argument.
        EXPECT_EQ(point.getId(), 0) << c.what;
    }
}

// A refresh treats absent fields differently. The quantity 4 survives, while the defending team
// becomes nullopt and the products are emptied. A team of 0 in the record is a real value and
// stays 0, distinct from nullopt.
TEST_F(UserFarmPointTest, ARefreshKeepsAMissingQuantityAndClearsMissingTeams) {
    UserFarmPointVO point(record({{"state", kReady},
                                  {"quantity", 4},
                                  {"teamDefender", 1},
                                  {"teamPretender", 2},
                                  {"products", object({{"3", 2}})}}),
                          5);
    EXPECT_EQ(point.getQuantity(), 4);
    point.refreshFarmPoint(record({{"state", kGrow}, {"watered", true}, {"teamPretender", 0}}));
    EXPECT_EQ(point.getQuantity(), 4);
    EXPECT_EQ(point.getTeamDefender(), std::nullopt);
    EXPECT_EQ(point.getTeamPretender(), 0);
    EXPECT_TRUE(point.getProducts().empty());
    EXPECT_EQ(point.getState(), kGrow);
    // The ready state had asked for action; the refresh to a watered crop has to take that back.
    EXPECT_FALSE(point.getNeedAction());

    // A net just set: no status worked out until a refresh.
    UserFarmPointVO net(8, "net-1");
    // This constructor stores the id and the net without working out a status, so the point counts
    // as unused, yet its article can already be found in the table.
    EXPECT_EQ(net.getNetItemId(), "net-1");
    EXPECT_FALSE(net.getUsed());
    ASSERT_NE(net.getArticle(), nullptr);
    EXPECT_EQ(net.getArticle()->get<"id">(), 8);
}

// The record is found by id at each call and not kept. Replacing the table frees the old records,
// so a remembered pointer would dangle; instead, the same point answers farm 2 after the reload
// and null once the table is empty.
TEST_F(UserFarmPointTest, TheArticleIsLookedUpInTheCurrentTable) {
    UserFarmPointVO point(record({{"state", kReady}}), 5);
    ASSERT_NE(point.getArticle(), nullptr);
    AmfLongMap<FarmPoint> reloaded;
    reloaded.emplace(5, FarmPoint(object({{"id", 5}, {"farmId", 2}})));
    World::sharedInstance().setFarmPoints(std::move(reloaded));
    ASSERT_NE(point.getArticle(), nullptr);
    EXPECT_EQ(point.getArticle()->get<"farmId">(), 2) << "the record of the new table";
    World::sharedInstance().setFarmPoints({});
    EXPECT_EQ(point.getArticle(), nullptr);
    point.setArticle(nullptr);
    EXPECT_EQ(point.getArticle(), nullptr);
}

TEST_F(UserFarmPointTest, TheProductsTexts) {
    AmfLongMap<ItemTpl> items;
    items.emplace(3, ItemTpl(object({{"id", 3}, {"title", "Лён"}, {"quality", 2}})));
    items.emplace(4, ItemTpl(object({{"id", 4}, {"title", "Гриб"}, {"quality", 1}})));
    items.emplace(6, ItemTpl(object({{"id", 6}, {"title", "Лён"}, {"quality", 2}})));
    World::sharedInstance().setItemTpls(std::move(items));
    // Products 3 and 6 share a title and a quality but differ in number, and product 5 has no item
    // template.
    UserFarmPointVO point(record({{"products", object({{"3", 5}, {"4", 1}, {"5", 9}, {"6", 7}})}}),
                          5);

    std::set<std::pair<int, std::string>> sorted{{0, "old"}};
    point.getProductsStringsSorted(sorted);
    // Ordered by quality, then by text: quality 1 comes first, and the two of quality 2 follow by
    // their text. The product without a template is left out, and the "old" entry shows that the
    // set is cleared first.
    EXPECT_EQ(sorted, (std::set<std::pair<int, std::string>>{
                          {1, "Гриб (1 шт.)"}, {2, "Лён (5 шт.)"}, {2, "Лён (7 шт.)"}}));

    std::map<std::string, std::string> forMap{{"old", "x"}};
    point.getProductsStringsSortedForMap(forMap);
    // Keyed by title, so the two products of the same title share one entry. The first by id
    // stays, with 5, and the 7 of product 6 is not added to it.
    EXPECT_EQ(forMap,
              (std::map<std::string, std::string>{{"Гриб", " (1 шт.)"}, {"Лён", " (5 шт.)"}}));
}

// Each user info replaces the player's own points instead of adding to them: after {5, 6} and then
// {8}, point 8 alone is left.
TEST_F(UserFarmPointTest, TheUserInfoRebuildsTheOwnFarmPoints) {
    UserVO user;
    network_test::Recorder rebuilt{*Model::sharedInstance(), {static_cast<Evt>(140)}};
    // Builds the map as the user info carries it, with the farm point ids as text keys and all the
    // points ready.
    auto farmPoints = [](std::vector<int> ids) {
        Amf map = object({});
        for (int id : ids) map[std::to_string(id)] = object({{"state", kReady}});
        return map;
    };
    user.onMessage(std::make_shared<UserInfo>(
        object({{"evt", "userInfo"}, {"farmPoints", farmPoints({5, 6})}})));
    user.onMessage(
        std::make_shared<UserInfo>(object({{"evt", "userInfo"}, {"farmPoints", farmPoints({8})}})));
    Model::sharedInstance()->update(0);
    // Two messages give two events, although both were handled before the Model delivered
    // anything; they are not merged into one.
    EXPECT_EQ(rebuilt.of(static_cast<Evt>(140)).size(), 2u);
    ASSERT_EQ(user.getUserFarmPoints().size(), 1u);
    auto const& point = user.getUserFarmPoints().at(8);
    EXPECT_EQ(point->getFarmPointId(), 8);
    // A ready point on a known farm asks for action, so the status was worked out while the points
    // were rebuilt.
    EXPECT_TRUE(point->getNeedAction());

    // Resetting the player drops its own points and those of the area alike.
    user.reset("reset");
    EXPECT_TRUE(user.getUserFarmPoints().empty());
    EXPECT_TRUE(user.getAreaFarmPoints().empty());
}

} // namespace
