// The local world's sea battle: sailing out by the valley's link over the
// game channel on loopback (the sea's area, the crew role, the battle's
// state, the crew's requests), and its rounds by the rule (both ships'
// shots, shields, steering, holes that grow and leak, the end and its
// winner).
#include "tools/localworld/SeaFight.h"
#include "localworld/WorldTalk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace worldtalk;
using Clock = localworld::SeaFight::Clock;

// The pointer leads into the caller's events, so the answer must stay alive while it is used; that
// is why the tests keep answers in named variables. A missing event gives nullptr.
core::Amf const* eventNamed(core::Amf const& events, std::string const& name) {
    for (auto it = events.beginDense(); it != events.endDense(); ++it)
        if (static_cast<std::string>((*it)["evt"]) == name) return &*it;
    return nullptr;
}

// The same search over the vector of events that a SeaFight call returns, with the same bound on
// the pointer's life.
core::Amf const* eventNamed(std::vector<core::Amf> const& events, std::string const& name) {
    for (core::Amf const& event : events)
        if (static_cast<std::string>(event["evt"]) == name) return &event;
    return nullptr;
}

TEST(LocalWorldSea, TheValleysLinkSailsOutToTheBattleAndTheCrewsRequestsAreAnswered) {
    testing_support::TempDir dir;
    localworld::LocalWorld::Options options;
    options.records = MORVIK_LOCALWORLD_RECORDS;
    options.files = dir.path() / "files";
    options.state = dir.path() / "state";
    // Declared before the world and so destroyed after it, because the callback keeps a reference
    // to this string.
    std::string logged;
    options.onReceived = [&logged](std::string const& what) { logged += what + "\n"; };
    fs::create_directories(options.files);
    localworld::LocalWorld world(options);
    int const port = world.gamePort();

    // One command is sent three times: refused before the enter, accepted after it, and refused
    // again while the battle runs.
    core::Amf sail = command("processLink");
    sail["id"] = core::Amf(3);
    EXPECT_FALSE(static_cast<bool>(exchange(port, sail, 1)[0]["status"]))
        << "no battle before the game is entered";
    // Getting into the game takes a chain: the login answers with a cookie, the account's enter
    // turns the cookie into a key, and the game channel's enter takes that key. The %40 is the
    // form-encoded @ of the address.
    std::string const cookie =
        text(account(world, "login", "email=s%40b.c&password=pw"), "setCookie[account]");
    auto const entered = exchange(
        port, command("enter", text(account(world, "enter", "", "account=" + cookie), "key")), 1);
    ASSERT_EQ(entered.size(), 1u);
    core::Amf const* dock = eventNamed(entered[0]["events"], "dockInfo");
    ASSERT_NE(dock, nullptr) << "the player's dock with his ship";
    EXPECT_EQ(static_cast<int>((*dock)["ships"]["s1"]["shipTplId"]), 1);

    auto const sailed = exchange(port, sail, 1);
    ASSERT_EQ(sailed.size(), 1u);
    ASSERT_TRUE(static_cast<bool>(sailed[0]["status"]));
    core::Amf const& events = sailed[0]["events"];
    core::Amf const* moved = eventNamed(events, "userInfo");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(static_cast<int>((*moved)["areaId"]), 3) << "out at sea";
    core::Amf const* crew = eventNamed(events, "bgInfo");
    ASSERT_NE(crew, nullptr);
    // The id is compared with the one the enter answered, so the test does not depend on which
    // number the account got.
    EXPECT_EQ(static_cast<int>((*crew)["users"]["1"]["id"]),
              static_cast<int>(entered[0]["events"][0]["id"]));
    EXPECT_EQ(static_cast<int>((*crew)["users"]["1"]["roleId"]), 2) << "the player is a gunner";
    core::Amf const* state = eventNamed(events, "seaFightState");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(static_cast<int>((*state)["started"]), 1);
    EXPECT_EQ(static_cast<int>((*state)["gunnerRoleId"]), 2);
    EXPECT_EQ(static_cast<int>((*state)["ships"]["2"]["tplId"]), 2) << "the enemy's ship";
    EXPECT_EQ(static_cast<int>((*state)["shipHp"]["2"]), static_cast<int>((*state)["shipMaxHp"]));
    // Both times come from the same answer, so the test's own clock plays no part.
    EXPECT_GT(static_cast<double>((*state)["newRoundTime"]),
              static_cast<double>(sailed[0]["time"]));
    EXPECT_FALSE(static_cast<bool>(exchange(port, sail, 1)[0]["status"])) << "one battle at a time";

    // The cases share one battle and their order counts: the second shot and the second turn are
    // refused because the first of each was accepted in the same round.
    struct Case {
        char const* what;
        char const* name;
        std::vector<std::pair<char const*, int>> fields;
        bool accepted;
    } const cases[] = {
        {"a shot at part 2 with cannon balls", "seaFightSetFire", {{"part", 2}, {"ammo", 1}}, true},
        {"one shot a round", "seaFightSetFire", {{"part", 1}, {"ammo", 1}}, false},
        {"a shield on part 1", "seaFightSetShield", {{"part", 1}}, true},
        {"no part 5 to shield", "seaFightSetShield", {{"part", 5}}, false},
        {"a turn to the right", "seaFightSetTurn", {{"way", -1}}, true},
        {"one turn a round", "seaFightSetTurn", {{"way", 1}}, false},
        {"no such hole to repair", "seaFightRepair", {{"hole", 12}}, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        core::Amf asked = command(c.name);
        for (auto const& [key, value] : c.fields) asked[key] = core::Amf(value);
        auto const answered = exchange(port, asked, 1);
        ASSERT_EQ(answered.size(), 1u);
        EXPECT_EQ(static_cast<bool>(answered[0]["status"]), c.accepted);
    }
    // The newline inside the text demands that the two entries be neighbours. The first
    // processLink, refused before the enter, cannot match, as no sailing out follows it.
    EXPECT_NE(logged.find("game processLink\ngame sea sails out"), std::string::npos) << logged;
    EXPECT_NE(logged.find("game sea the player fires at part 2 with ammunition 1"),
              std::string::npos)
        << logged;
}

// A battle of `rounds` rounds of 6 s: the player a gunner on gun 1, the
// crew's guns 2 and 3 (30 each), the enemy's guns 1-3 (25, 25, 35), cannon
// balls (40) and bombs (70), 3 damage a round from each older hole.
nlohmann::json seaTable(int rounds = 2) {
    // The hull of 300 outlasts the default two rounds: the enemy's ship takes 70 + 30 + 30 = 130
    // in the first, then at most 60 from the crew's guns and 9 from leaks, 199 in all. So the
    // battle ends by its count of rounds unless a test changes the guns.
    nlohmann::json table = nlohmann::json::parse(R"({
        "linkId": 3, "areaId": 3, "homeAreaId": 1, "roundSeconds": 6, "tplId": 1,
        "shipMaxHp": 300, "roles": {"captain": 1, "gunner": 2, "defender": 3, "engineer": 4},
        "player": {"roleId": 2, "gun": 1},
        "crew": [{"id": 2001, "nick": "Боцман", "role": 1, "roleIndex": 0}],
        "ships": {"1": {"tplId": 1}, "2": {"tplId": 2}},
        "ammo": {"1": {"dmg": 40, "count": 20}, "2": {"dmg": 70, "count": 3}},
        "crewGuns": {"2": 30, "3": 30}, "enemyGuns": {"1": 25, "2": 25, "3": 35},
        "holeDamage": 3})");
    table["rounds"] = rounds;
    return table;
}

localworld::SeaFight seaFight(int rounds = 2) {
    return localworld::SeaFight(seaTable(rounds));
}

// The keys of an object.
std::size_t keysOf(core::Amf const& object) {
    std::size_t n = 0;
    for (auto const& entry : object) {
        (void)entry;
        ++n;
    }
    return n;
}

// The shots of a round by team, as (part, damage).
std::vector<std::pair<int, int>> shotsOf(core::Amf const& round, char const* team) {
    // The order of the shots is kept, as the tests compare it. A shot that misses is listed too,
    // with no damage: part 0 when it falls short, part 4 when it goes over the ship, so (4, 0) is
    // a miss and (3, 25) a hit.
    std::vector<std::pair<int, int>> out;
    core::Amf const& shots = round["fires"][team];
    for (auto it = shots.beginDense(); it != shots.endDense(); ++it)
        out.emplace_back(static_cast<int>((*it)["part"]), static_cast<int>((*it)["dmg"]));
    return out;
}

TEST(LocalWorldSea, ARoundFiresBothShipsByTheRuleAndTheLastEndsTheBattle) {
    localworld::SeaFight sea = seaFight();
    Clock::time_point const start = Clock::now();
    // Time is given twice: 1000 is the game's time in seconds, used for the times in events, and
    // start is the clock point the rounds are measured from. One millisecond before the 6 s are
    // up, nothing is due.
    ASSERT_TRUE(sea.sail({{"uid", "1001"}, {"nick", "Ива"}}, 1000, start).accepted);
    EXPECT_TRUE(sea.due(1001, start + std::chrono::milliseconds(5999)).events.empty());

    // Hides the command() used in the test above: here the name goes to request() separately, so
    // only the fields are built. Starting from an empty Map makes the value an object even without
    // fields.
    auto command = [](std::vector<std::pair<char const*, int>> fields) {
        core::Amf out(core::Amf::Map{});
        for (auto const& [key, value] : fields) out[key] = core::Amf(value);
        return out;
    };
    // An accepted order only waits; its shot appears in the events of due() when the round is
    // over. Ammunition 2 is the bomb with 70 damage.
    ASSERT_TRUE(sea.request("seaFightSetFire", command({{"part", 2}, {"ammo", 2}})).accepted);
    // The enemy's guns aim at parts 3 and 1 and over the ship in the first
    // round: part 1 is shielded.
    ASSERT_TRUE(sea.request("seaFightSetShield", command({{"part", 1}})).accepted);
    auto const first = sea.due(1006, start + std::chrono::seconds(6));
    ASSERT_EQ(first.events.size(), 1u);
    core::Amf const& round = first.events[0];
    EXPECT_EQ(static_cast<std::string>(round["evt"]), "seaFightNewRound");
    // The event names the round that now begins, though its shots belong to round 1.
    EXPECT_EQ(static_cast<int>(round["round"]), 2);
    EXPECT_FALSE(static_cast<bool>(round["lastRound"]));
    // 1000 at the start plus two rounds of 6 s.
    EXPECT_DOUBLE_EQ(static_cast<double>(round["newRoundTime"]), 1012);
    EXPECT_EQ(shotsOf(round, "1"), (std::vector<std::pair<int, int>>{{2, 70}, {1, 30}, {2, 30}}))
        << "the player's bomb, then the crew's guns";
    EXPECT_EQ(shotsOf(round, "2"), (std::vector<std::pair<int, int>>{{3, 25}, {1, 0}, {4, 0}}))
        << "the shield stops the shot at part 1";
    EXPECT_EQ(keysOf(round["fires"]["1"][0]["holes"]), 1u) << "a hit makes a hole";
    // The dots are kept by the team that suffers them, so "2" is the leak in the enemy's ship.
    EXPECT_EQ(static_cast<int>(round["dots"]["2"]), 0) << "new holes do not leak yet";
    EXPECT_FALSE(first.ended);

    // Turned away, the first enemy shot falls short; the grown holes leak.
    ASSERT_TRUE(sea.request("seaFightSetTurn", command({{"way", 1}})).accepted);
    // With rounds set to 2, this call both fights the last round and closes the battle, so its
    // events also hold the finish and the way home.
    auto const last = sea.due(1012, start + std::chrono::seconds(12));
    ASSERT_FALSE(last.events.empty());
    core::Amf const& end = last.events[0];
    EXPECT_TRUE(static_cast<bool>(end["lastRound"]));
    EXPECT_EQ(shotsOf(end, "2").front(), (std::pair<int, int>{0, 0}));
    // Orders do not carry over: without a new seaFightSetFire only the crew's two guns shoot.
    EXPECT_EQ(shotsOf(end, "1").size(), 2u) << "the player did not fire this round";
    // Only the holes of the round before count, 3 holes at 3 damage. With the two shots of this
    // round included it would be 15.
    EXPECT_EQ(static_cast<int>(end["dots"]["2"]), 3 * 3) << "three holes of the first round";
    ASSERT_TRUE(last.ended);
    EXPECT_FALSE(sea.running());
    core::Amf const* finish = eventNamed(last.events, "bgFinish");
    ASSERT_NE(finish, nullptr);
    // Neither ship is sunk. The player's lost 25 and then at most 25 + 35 + 3, 88 in all, against
    // at least 130 for the enemy's.
    EXPECT_EQ(static_cast<int>((*finish)["winnerTeam"]), 1);
    core::Amf const* home = eventNamed(last.events, "userInfo");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(static_cast<int>((*home)["areaId"]), 1) << "back in the valley";
    std::string log;
    for (std::string const& line : last.log) log += line + "\n";
    // rfind from position 0 tests that the log begins with this text. The log names the round just
    // fought, unlike the event, which after round 1 already said 2.
    EXPECT_EQ(log.rfind("round 2\n", 0), 0u) << log;
    EXPECT_NE(log.find("gun 1 of team 2 falls short"), std::string::npos) << log;
    EXPECT_NE(log.find("end: team 1 wins"), std::string::npos) << log;
    // A finished battle stays quiet however late it is asked, and takes no more requests.
    EXPECT_TRUE(sea.due(2000, start + std::chrono::hours(1)).events.empty()) << "no battle";
    EXPECT_FALSE(sea.request("seaFightRepair", command({{"hole", 1}})).accepted);

    nlohmann::json broken = seaTable();
    broken.erase("enemyGuns");
    // A table without the enemy's guns is refused on construction, before any battle. The braces
    // matter: with parentheses the statement would declare a new variable called broken.
    EXPECT_THROW(localworld::SeaFight{broken}, std::runtime_error);
}

TEST(LocalWorldSea, ARepairClosesAnOpenHoleForTheCrewAndASunkShipEndsTheBattleAtOnce) {
    nlohmann::json table = seaTable();
    // Replaces all three guns with the single object entry "1": 400, more than the hull of 300, so
    // one unshielded hit sinks the ship.
    table["enemyGuns"] = {{"1", 400}};
    localworld::SeaFight sea(table);
    Clock::time_point const start = Clock::now();
    sea.sail({{"uid", "1001"}}, 0, start);
    core::Amf repair(core::Amf::Map{});
    // Round 1's only enemy gun aims at part 3 and sinks the ship.
    auto const round = sea.due(6, start + std::chrono::seconds(6));
    // The table allows two rounds, so an end after the first can only come from the sinking.
    ASSERT_TRUE(round.ended) << "no more rounds once a ship is sunk";
    EXPECT_TRUE(static_cast<bool>(round.events[0]["lastRound"]));
    EXPECT_EQ(static_cast<int>((*eventNamed(round.events, "bgFinish"))["winnerTeam"]), 2);

    // Four rounds keep the battle running after the first, since a repair is refused once it is
    // over.
    localworld::SeaFight other = seaFight(4);
    other.sail({{"uid", "1001"}}, 0, start);
    auto const hit = other.due(6, start + std::chrono::seconds(6));
    // The enemy's first shot hits part 3, as no shield was set, and so brings exactly one hole.
    core::Amf const& holes = hit.events[0]["fires"]["2"][0]["holes"];
    ASSERT_EQ(keysOf(holes), 1u);
    // A hole's number is its key in the object, so it is read from the shot rather than assumed.
    int const hole = std::stoi(std::string(holes.begin()->first.view()));
    repair["hole"] = core::Amf(hole);
    auto const repaired = other.request("seaFightRepair", repair);
    ASSERT_TRUE(repaired.accepted);
    ASSERT_EQ(repaired.events.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(repaired.events[0]["evt"]), "seaFightRepaired");
    // The hole came from team 2's shot but is in team 1's ship, and the repair is reported for the
    // ship.
    EXPECT_EQ(static_cast<int>(repaired.events[0]["team"]), 1);
    EXPECT_EQ(static_cast<int>(repaired.events[0]["hole"]), hole);
    EXPECT_FALSE(other.request("seaFightRepair", repair).accepted) << "closed already";
}

} // namespace
