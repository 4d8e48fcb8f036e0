// The local world on loopback, spoken to over HTTPS (libcurl, verifying its
// certificate) and its TCP game channel: the account service's checks, what
// it keeps on disk, the file server's refusals, the game channel's session
// check, and that nothing is left listening once it is gone.
#include "tools/localworld/LocalWorld.h"
#include "localworld/WorldTalk.h"
#include "support/TempDir.h"
#include "tools/localworld/Chat.h"
#include "tools/localworld/Fight.h"
#include "tools/localworld/Records.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using namespace worldtalk;

// Gives each test a world of its own on loopback, with its files and state in a temporary
// directory, so nothing one test stores is seen by the next. The helpers put the current world and
// default arguments into the worldtalk calls. They read the pointer at every call, so a test that
// replaces the world keeps talking to the new one.
class LocalWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        localworld::LocalWorld::Options options;
        options.records = MORVIK_LOCALWORLD_RECORDS;
        options.files = dir.path() / "files";
        options.state = dir.path() / "state";
        // Each received line is ended with a newline, so a test can search for a whole line ("game
        // enter\n") or for two lines that must follow each other directly.
        options.onReceived = [this](std::string const& what) { logged += what + "\n"; };
        // The folder and the file exist before the world is built over them; the promo file is
        // what the file server test fetches.
        fs::create_directories(options.files / "data");
        std::ofstream(options.files / "data/promo.mp4") << "bytes";
        world = std::make_unique<localworld::LocalWorld>(options);
    }

    Answer request(std::string const& path, std::string const& form = "",
                   std::string const& cookie = "", bool post = true) {
        // The namespace has to be written out: inside the class the bare name finds this member
        // first.
        return worldtalk::request(*world, path, form, cookie, post);
    }
    Answer account(std::string const& action, std::string const& form,
                   std::string const& cookie = "") {
        return worldtalk::account(*world, action, form, cookie);
    }
    // A reply that is not an array, or has no status, counts as not ok. A test that must tell a
    // refusal from a request that failed altogether also looks at the HTTP status.
    static bool ok(Answer const& answer) {
        core::Amf const* status = answer.value.isArray() ? answer.value.find("status") : nullptr;
        return status && static_cast<bool>(*status);
    }
    // Reads the accounts file anew at every call. A file that cannot be opened gives an empty
    // string, so a test that looks for something missing should first find something that must be
    // there.
    std::string stored() const {
        std::ifstream in(dir.path() / "state/accounts.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Declared before the world, so it is destroyed after it: the folders outlive the world that
    // uses them.
    testing_support::TempDir dir;
    std::unique_ptr<localworld::LocalWorld> world;
    std::string logged;
};

TEST_F(LocalWorldTest, AnAccountSignsInByPasswordThenByCookieAndKeepsNoSecretInTheClear) {
    Answer const first = account("login", "email=a%40b.c&password=s3cret");
    ASSERT_TRUE(ok(first));
    std::string const cookie = text(first, "setCookie[account]");
    ASSERT_FALSE(cookie.empty());
    core::Amf const* users = first.value.find("users");
    ASSERT_NE(users, nullptr);
    // A first sign-in both opens the account and gives it exactly one character.
    ASSERT_EQ(std::distance(users->begin(), users->end()), 1);

    // The e-mail is known by now, so a wrong password must be refused and must not open a second
    // account.
    EXPECT_FALSE(ok(account("login", "email=a%40b.c&password=wrong")));
    EXPECT_FALSE(ok(account("getUsers", "", "account=forged")));
    Answer const byCookie = account("getUsers", "", "account=" + cookie);
    ASSERT_TRUE(ok(byCookie));

    // Enter names one of the account's own characters, or the first.
    std::string const uid = users->begin()->first;
    // The users are keyed by uid, so the first key is the id of a character this account owns. The
    // two refusals below each change one thing: a uid that is not the account's, then the right
    // uid without the cookie.
    Answer const enter = account("enter", "uid=" + uid, "account=" + cookie);
    ASSERT_TRUE(ok(enter));
    EXPECT_EQ(text(enter, "game_domain"), "https://" + world->webHost());
    EXPECT_FALSE(ok(account("enter", "uid=1", "account=" + cookie)));
    EXPECT_FALSE(ok(account("enter", "uid=" + uid, "")));

    std::string const file = stored();
    // Finding the e-mail shows that the file was really read; without it the searches below would
    // also pass on an empty text.
    EXPECT_NE(file.find("a@b.c"), std::string::npos);
    // The password, the account cookie and the session key must be in neither the accounts file
    // nor the log, though all three passed through the world in this test.
    for (std::string const& secret : {std::string("s3cret"), cookie, text(enter, "key")}) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    }
}

TEST_F(LocalWorldTest, ServesItsTablesAndFilesAndNothingOutsideThem) {
    // The query is no part of the file's name: promo.mp4?1 serves promo.mp4. The state folder lies
    // beside the files folder, so /../state and /data/../../state would both land in it if the
    // dots were followed.
    struct Case {
        char const* path;
        long status;
    } const cases[] = {
        {"/config.amf?1", 200},
        {"/amf/settings.amf?ux=1", 200},
        {"/shared/data/crossshard.amf", 200},
        {"/data/promo.mp4?1", 200},
        {"/amf/nosuch.amf", 404},
        {"/amf/../enter.amf", 404},
        {"/../state/accounts.json", 404},
        {"/data/../../state/accounts.json", 404},
        {"/.hidden", 404},
    };
    for (Case const& c : cases)
        EXPECT_EQ(request(c.path, "", "", false).status, c.status) << c.path;
    // Every table is enabled in the configuration.
    Answer const config = request("/config.amf?1", "", "", false);
    core::Amf const* templates = config.value.find("templates");
    ASSERT_NE(templates, nullptr);
    EXPECT_NE(templates->find("settings"), nullptr);
    EXPECT_NE(templates->find("dataFiles"), nullptr);
}

// A device keeps the configuration and the tables it fetched under their
// versions: a table whose file changes comes with a new version, the others
// keep theirs, and the configuration's address changes with it.
TEST_F(LocalWorldTest, ATablesVersionChangesWithItsFileAndOnlyThen) {
    // The test changes a table, so it works on a copy; the records folder itself is shared with
    // the other tests.
    fs::path const records = dir.path() / "records";
    fs::copy(MORVIK_LOCALWORLD_RECORDS, records, fs::copy_options::recursive);
    localworld::LocalWorld::Options options;
    options.records = records;
    options.files = dir.path() / "files";
    // A state folder of its own is needed because the new world is built before the assignment
    // destroys the old one, so for a moment both exist.
    options.state = dir.path() / "copy-state";
    world = std::make_unique<localworld::LocalWorld>(options);
    // Fetches the configuration anew at every call, so it tells the versions the world gives out
    // now, keyed by table name.
    auto versions = [&] {
        std::map<std::string, int> out;
        Answer const config = request("/config.amf", "", "", false);
        for (auto const& [key, entry] : config.value["templates"])
            out[std::string(key.view())] = static_cast<int>(entry["mtime"]);
        return out;
    };
    // Signs in with the same e-mail each time: the first call opens the account, later ones find
    // it. The address comes with the enter reply, as it does for a client.
    auto configAddress = [&] {
        std::string const cookie =
            text(account("login", "email=i%40b.c&password=pw"), "setCookie[account]");
        return text(account("enter", "", "account=" + cookie), "config");
    };
    std::string const addressBefore = configAddress();
    // rfind with position 0 can match only at the start, so a result of 0 means the address begins
    // with this path and a query.
    EXPECT_EQ(addressBefore.rfind("/config.amf?", 0), 0u) << addressBefore;
    std::map<std::string, int> const before = versions();
    ASSERT_GT(before.size(), 100u);
    for (auto const& [key, version] : before) EXPECT_NE(version, 0) << key;
    EXPECT_NE(before.at("slots"), before.at("parts")) << "two contents, two versions";

    // A trailing newline changes the file but not the JSON in it, so the table still reads the
    // same and only its version may differ.
    std::ofstream(records / "tables/slots.json", std::ios::app) << "\n";
    std::map<std::string, int> after = versions();
    EXPECT_NE(configAddress(), addressBefore) << "the configuration is read again";
    EXPECT_NE(after.at("slots"), before.at("slots"));
    // The one expected difference is put back, so that comparing the whole maps proves no other
    // version moved and no table came or went.
    after.at("slots") = before.at("slots");
    EXPECT_EQ(after, before);
}

TEST_F(LocalWorldTest, TheGameChannelEntersOnlyASessionTheAccountServiceOpened) {
    Answer const login = account("login", "email=g%40b.c&password=pw");
    std::string const cookie = text(login, "setCookie[account]");
    std::string const key = text(account("enter", "", "account=" + cookie), "key");
    ASSERT_FALSE(key.empty());

    // The forged key goes first: the refusal must still be a reply, and it must not keep the real
    // key from entering afterwards.
    auto const refused = exchange(world->gamePort(), command("enter", "forged"), 1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_FALSE(static_cast<bool>(*refused[0].find("status")));
    auto const entered = exchange(world->gamePort(), command("enter", key), 1);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_TRUE(static_cast<bool>(*entered[0].find("status")));
    EXPECT_EQ(static_cast<int>(*entered[0].find("seq")), 7) << "the reply answers its command";
    // The ping goes by the same helper as the enter, on the connection that entered; this checks
    // only that one reply comes back.
    EXPECT_EQ(exchange(world->gamePort(), command("ping"), 1).size(), 1u);
    // The newline right after the command's name shows that the log line holds the name alone and
    // not the session key that came with it.
    EXPECT_NE(logged.find("game enter\n"), std::string::npos);
    EXPECT_NE(logged.find("game ping\n"), std::string::npos);
}

TEST_F(LocalWorldTest, OverHttpACommandsReplyComesOnTheEventStream) {
    std::string const cookie =
        text(account("login", "email=h%40b.c&password=pw"), "setCookie[account]");
    std::string const key = text(account("enter", "", "account=" + cookie), "key");
    // The post's own answer is only an array that acknowledges it. The command's reply waits for
    // the event stream, which is read by the next request.
    Answer const posted = request("/game", localworld::encode(command("enter", key)));
    EXPECT_EQ(posted.status, 200);
    EXPECT_TRUE(posted.value.isArray());
    // A body of one zero byte asks for the stream. It is built with a length because the literal
    // "\0" alone would make an empty string.
    Answer const stream = request("/game", std::string(1, '\0'));
    // Four bytes stand before the AMF value in the stream. The check comes first because substr(4)
    // throws on a body shorter than that.
    ASSERT_GT(stream.body.size(), 4u);
    core::Amf reply;
    ASSERT_TRUE(localworld::decode(stream.body.substr(4), reply));
    EXPECT_TRUE(static_cast<bool>(*reply.find("status")));
    EXPECT_NE(reply.find("events"), nullptr);
}

TEST_F(LocalWorldTest, TheEnteredPlayerHasABagOnTwoBeltsAndHisChatLinesComeBack) {
    std::string const cookie =
        text(account("login", "email=i%40b.c&password=pw"), "setCookie[account]");
    std::string const key = text(account("enter", "", "account=" + cookie), "key");
    auto const entered = exchange(world->gamePort(), command("enter", key), 1);
    ASSERT_EQ(entered.size(), 1u);
    core::Amf const* events = entered[0].find("events");
    ASSERT_NE(events, nullptr);
    core::Amf const& info = (*events)[0];
    ASSERT_EQ(static_cast<std::string>(info["evt"]), "userInfo");
    // Every item has its template in the world's own table, and they lie in
    // the bag, on both belts and in the slots the player wears.
    nlohmann::json const templates =
        localworld::readRecords(fs::path(MORVIK_LOCALWORLD_RECORDS) / "tables/itemTpls.json");
    // Collects each place that holds at least one item. The comparison at the end is exact, so
    // both a place left empty and an item in an unexpected place fail the test.
    std::set<std::string> places;
    int items = 0;
    for (auto const& [id, item] : info["items"]) {
        ++items;
        EXPECT_TRUE(templates.contains(std::to_string(static_cast<int>(item["itemTplId"]))))
            << id.view();
        // An item's place has two forms: a single name, or an array keyed by name with a count for
        // each, as when one stack is divided between the bag and a belt. Both forms add to the
        // same set.
        core::Amf const& place = item["place"];
        if (place.isArray())
            for (auto const& [name, count] : place) places.insert(std::string(name.view()));
        else
            places.insert(static_cast<std::string>(place));
    }
    EXPECT_GE(items, 10);
    EXPECT_EQ(places, (std::set<std::string>{"bag", "belt", "belt2", "slots"}));

    core::Amf chat = command("sendChatMessage");
    // Cyrillic text, so the echo also shows that text beyond ASCII comes back unchanged.
    chat["msg"] = core::Amf("Привет");
    chat["channel"] = core::Amf(1);
    auto const echoed = exchange(world->gamePort(), chat, 1);
    ASSERT_EQ(echoed.size(), 1u);
    core::Amf const* lines = echoed[0].find("events");
    ASSERT_NE(lines, nullptr);
    core::Amf const& line = (*lines)[0];
    EXPECT_EQ(static_cast<std::string>(line["evt"]), "chatMessage");
    EXPECT_EQ(static_cast<std::string>(line["msg"]), "Привет");
    EXPECT_EQ(static_cast<int>(line["channel"]), 1);
    EXPECT_EQ(static_cast<std::string>(line["from"]), static_cast<std::string>(info["nick"]))
        << "the sender is the session's character, not what the command says";
}

// The names of a message's events, in order, a cast's own after it.
std::vector<std::string> eventNames(core::Amf const& message) {
    std::vector<std::string> names;
    core::Amf const* events = message.isArray() ? message.find("events") : nullptr;
    // A message without events gives an empty list rather than a failure, so the callers check the
    // list they get.
    if (events == nullptr) return names;
    for (core::Amf const& event : eventsOf(*events))
        names.push_back(static_cast<std::string>(event["evt"]));
    return names;
}

// A round's events, a cast's own after it.
std::vector<core::Amf> eventsOf(localworld::Fight::Events const& round) {
    core::Amf list(core::Amf::TypeArray);
    for (core::Amf const& event : round.events) list.add(event);
    // The namespace is written out because this overload hides the one the using directive brings
    // in; here the bare name would find only this function. The round is first put into an AMF
    // array, the form the other overload takes.
    return worldtalk::eventsOf(list);
}

TEST_F(LocalWorldTest, TheAreasMonstersWalkItsZoneAndAnAttackIsAnsweredByTheFightToItsEnd) {
    // The valley's zones file: each zone an AMF value of its own in a byte array.
    Answer const zones = request("/data/zones/valley.amf", "", "", false);
    ASSERT_EQ(zones.status, 200);
    core::Amf const* masks = zones.value.find("masks");
    ASSERT_NE(masks, nullptr);
    ASSERT_EQ((*masks)[0].type(), core::Amf::TypeByteArray);
    // The mask is a byte array holding an encoded AMF value, so it is decoded a second time, apart
    // from the reply that carried it.
    std::vector<char> const& bytes = (*masks)[0].byteArray();
    core::Amf zone;
    ASSERT_TRUE(localworld::decode(std::string(bytes.begin(), bytes.end()), zone));
    EXPECT_EQ(static_cast<std::string>(zone["name"]), "wolves");
    // An encoded slash must not lead out of the zones folder either: once decoded, the path would
    // point to config.amf, a name that is served elsewhere.
    EXPECT_EQ(request("/data/zones/..%2fconfig.amf", "", "", false).status, 404);

    std::string const cookie =
        text(account("login", "email=i%40b.c&password=pw"), "setCookie[account]");
    std::string const key = text(account("enter", "", "account=" + cookie), "key");
    core::Amf attack = command("attackBot");
    attack["id"] = core::Amf(11);
    // No fight before the game is entered.
    auto const early = exchange(world->gamePort(), attack, 1);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_FALSE(static_cast<bool>(early[0]["status"]));
    auto const entered = exchange(world->gamePort(), command("enter", key), 1);
    ASSERT_EQ(entered.size(), 1u);
    core::Amf const& player = entered[0]["events"][0];

    // Outside a fight the monsters ride on the replies.
    auto const pinged = exchange(world->gamePort(), command("ping"), 1);
    ASSERT_EQ(pinged.size(), 1u);
    EXPECT_EQ(eventNames(pinged[0]), (std::vector<std::string>{"areaBots"}));

    core::Amf stranger = command("attackBot");
    stranger["id"] = core::Amf(99);
    EXPECT_FALSE(static_cast<bool>(exchange(world->gamePort(), stranger, 1)[0]["status"]))
        << "no such monster here";
    auto const started = exchange(world->gamePort(), attack, 1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(static_cast<bool>(started[0]["status"]));
    std::vector<std::string> const start = eventNames(started[0]);
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(start.front(), "fightState");
    // The first event describes the fight. Its player must carry the id and nick from the enter
    // reply, not values fixed in the fight's table.
    core::Amf const& state = started[0]["events"][0];
    EXPECT_EQ(static_cast<int>(state["persSelf"]["id"]), static_cast<int>(player["id"]))
        << "the fighter is the session's character";
    EXPECT_EQ(static_cast<std::string>(state["persSelf"]["nick"]),
              static_cast<std::string>(player["nick"]));
    EXPECT_FALSE(static_cast<bool>(exchange(world->gamePort(), attack, 1)[0]["status"]))
        << "one fight at a time";

    // Each fight action plays a round; the last one ends the fight. The
    // first casts the book's spell: its mana is spent and its effect laid.
    std::vector<std::string> played;
    // Plays until the results come. The bound of ten makes a fight that never ends fail at the
    // search for the finish below, instead of hanging the test.
    for (int round = 0;
         round < 10 && std::find(played.begin(), played.end(), "fightResults") == played.end();
         ++round) {
        core::Amf cast = command("castSpell");
        // Only the first round names a source, type 1 with id 1, which is the spell. The later
        // commands carry no choice and still play a round each.
        if (round == 0) {
            cast["srcType"] = core::Amf(1);
            cast["srcId"] = core::Amf(std::string("1"));
        }
        auto const answered = exchange(world->gamePort(), cast, 1);
        ASSERT_EQ(answered.size(), 1u);
        std::vector<std::string> const names = eventNames(answered[0]);
        // The cast's mana and the round's gain, both fighters' blows.
        std::pair<char const*, long> const first[] = {
            {"mana", 2}, {"damage", 2}, {"effAdd", 1}, {"newRound", 1}, {"attackNow", 1}};
        // These counts hold for the first round alone: one mana event for the cost and one for the
        // gain, one damage event for each fighter. Later rounds have no cast, so they are not
        // counted this way.
        for (auto const& [name, count] : first) {
            if (round == 0) {
                EXPECT_EQ(std::count(names.begin(), names.end(), name), count) << name;
            }
        }
        for (std::string const& name : names) played.push_back(name);
    }
    // The log tells the rounds, the cast and the damage.
    for (char const* line : {"game fight round 1\ngame fight cast of spell 1 for 4 mana: 16 damage",
                             "game fight round 2\n", "game fight end: team 1 wins"})
        EXPECT_NE(logged.find(line), std::string::npos) << line << "\n" << logged;
    // The first round gives two damage events, so a third shows that a later round struck as well.
    EXPECT_GE(std::count(played.begin(), played.end(), "damage"), 3);
    EXPECT_GE(std::count(played.begin(), played.end(), "newRound"), 1);
    // The end: the finish and its awards; then the monsters walk again.
    auto const finish = std::find(played.begin(), played.end(), "fightFinish");
    ASSERT_NE(finish, played.end());
    // The finish must not be the last event played, since the next line reads the one after it.
    ASSERT_NE(finish + 1, played.end());
    EXPECT_EQ(*(finish + 1), "fightResults");
    // The last attack before the first cast was the refused one, so these two lines can stand
    // together only if the refusal logged nothing about a fight.
    EXPECT_NE(logged.find("game attackBot\ngame castSpell\n"), std::string::npos) << logged;
    EXPECT_NE(logged.find("game fight end"), std::string::npos) << logged;
}

TEST(LocalWorldFight, ARoundWhoseTimeRanOutIsPlayedWithoutAnAction) {
    // A scripted fight: its rounds are lists of events played in order, with names in braces
    // filled in when they are sent. Two rounds of ten seconds are enough to play one by timeout
    // and one by an action.
    localworld::Fight fight(nlohmann::json::parse(R"({
        "areaId": 3, "roundSeconds": 10, "monsters": {"5": {"id": 5, "areaBotId": 1}},
        "start": [{"evt": "fightState", "id": "{fightId}", "persSelf": {"id": "{uid}"}}],
        "rounds": [[{"evt": "damage", "targetId": "{botId}"}], [{"evt": "newRound"}]],
        "end": [{"evt": "fightFinish"}]})"));
    using Clock = localworld::Fight::Clock;
    // Every call is given its time, so the test passes hours without waiting.
    Clock::time_point const start = Clock::now();
    EXPECT_FALSE(fight.monsters(2)) << "another area";
    ASSERT_TRUE(fight.monsters(3));
    EXPECT_TRUE(fight.due(start).events.empty()) << "no fight yet";
    auto const begun = fight.attack(5, {{"uid", "1001"}}, start);
    ASSERT_EQ(begun.events.size(), 1u);
    // The text "{uid}" becomes the value given to attack and reads back as a number.
    EXPECT_EQ(static_cast<int>(begun.events[0]["persSelf"]["id"]), 1001);
    EXPECT_EQ(static_cast<std::string>(begun.events[0]["id"]).rfind("local-", 0), 0u);
    // Nothing is due after nine seconds; at exactly ten the first scripted round plays, with the
    // monster's id in place of "{botId}".
    EXPECT_TRUE(fight.due(start + std::chrono::seconds(9)).events.empty());
    auto const timed = fight.due(start + std::chrono::seconds(10));
    ASSERT_EQ(timed.events.size(), 1u);
    EXPECT_EQ(static_cast<int>(timed.events[0]["targetId"]), 5);
    EXPECT_FALSE(timed.ended);
    // The last round brings the end with it; then there is no fight.
    auto const last = fight.act(start + std::chrono::seconds(11));
    EXPECT_TRUE(last.ended);
    // The second round's one event and the one closing event come in the same answer, so the
    // caller needs no further call to learn the end.
    EXPECT_EQ(last.events.size(), 2u);
    EXPECT_FALSE(fight.running());
    EXPECT_TRUE(fight.act(start + std::chrono::seconds(12)).events.empty());
    EXPECT_TRUE(fight.due(start + std::chrono::hours(1)).events.empty());
    EXPECT_FALSE(fight.attack(5, {}, start).events.empty()) << "the next fight may start";
    // A table with no monsters, no start and no rounds is refused when the fight is built, not
    // when someone first attacks.
    EXPECT_THROW(localworld::Fight(nlohmann::json::parse(R"({"roundSeconds": 1, "monsters": {},
        "start": [], "rounds": [], "end": []})")),
                 std::runtime_error);
}

// A fight computed by the rule: a player of 100 hp and 10 mana (power 20,
// magic 6, armour 2, 3 mana a round) against a monster of 50 hp (power 10,
// armour 4); the round time is the fight state's.
nlohmann::json ruledFight(int monsterHp = 50, int monsterPower = 10) {
    // This table has fighters instead of rounds, which is what makes the fight compute its blows.
    // It has no roundSeconds either: the time comes from "remained" in the player's pairState.
    nlohmann::json table = nlohmann::json::parse(R"({
        "areaId": 3, "monsters": {"5": {"id": 5, "areaBotId": 1}},
        "fighters": {"player": {"power": 20, "magic": 6, "armour": 2, "manaPerRound": 3},
                     "monster": {"power": 10, "armour": 4}},
        "spells": {"1": {"mana": 8, "power": 10,
                         "effect": {"itemTplId": 7, "rounds": 2, "damage": 5}}},
        "awards": {"exp": 25, "money": 12},
        "start": [{"evt": "fightState", "persSelf": {"id": "{uid}", "hp": 100, "maxHp": 100,
                   "mp": 10, "maxMp": 10, "pairState": {"opp": {"id": 900}, "remained": 8},
                   "nextStands": {"1": 1, "2": 2, "3": 3}},
                   "persList": {"900": {"id": 900, "hp": 50, "maxHp": 50}}}],
        "end": [{"evt": "fightResults", "winnerTeam": "{winnerTeam}", "dmg": "{dmg}",
                 "killCnt": "{killCnt}", "exp": "{exp}", "money": "{money}"}]})");
    table["start"][0]["persList"]["900"]["hp"] = monsterHp;
    table["fighters"]["monster"]["power"] = monsterPower;
    return table;
}

// The damage events of a round, by target: the monster's first.
std::vector<std::pair<int, int>> damageOf(localworld::Fight::Events const& round) {
    // The events carry the change in hp, negative for a loss; the sign is turned so the cases can
    // state plain damage. Ticks of a spell's effect are damage events too, and are listed with the
    // blows.
    std::vector<std::pair<int, int>> out;
    for (core::Amf const& event : eventsOf(round))
        if (static_cast<std::string>(event["evt"]) == "damage")
            out.emplace_back(static_cast<int>(event["targetId"]), -static_cast<int>(event["hp"]));
    return out;
}

TEST(LocalWorldFight, TheBlowsComeFromTheFightersAttributesAndTheChoice) {
    using Action = localworld::Fight::Action;
    // An action is a type and an id: type 1 a spell, type 2 a stance, none a turn given up. Armour
    // comes off last, after the stance: the attack stance makes 20 into 26, rounded down, then 22;
    // the defence stance halves 20 to 10, then 6, where halving after the armour would give 8.
    struct Case {
        char const* what;
        Action action;
        int dealt, taken; // to the monster, to the player
        char const* logged;
    } const cases[] = {
        {"a turn given up: the weapon, less the armour", {}, 20 - 4, 10 - 2, "a blow: 16"},
        {"the attack stance adds a third", {2, 1}, 26 - 4, 10 - 2, "attack stance: 22"},
        {"the magic stance strikes with twice the magic", {2, 2}, 12 - 4, 10 - 2, "magic stance"},
        {"the defence stance halves both blows", {2, 3}, 10 - 4, 5 - 2, "defence stance: 6"},
        {"the spell: its power and the magic", {1, 1}, 16 - 4, 10 - 2, "cast of spell 1"},
        {"an unknown spell is a blow", {1, 9}, 20 - 4, 10 - 2, "a blow: 16"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fight for each case, since mana, hp and the round number carry over from one round
        // to the next.
        localworld::Fight fight(ruledFight());
        ASSERT_FALSE(fight.attack(5, {{"uid", "1001"}}).events.empty());
        auto const round = fight.act(c.action);
        EXPECT_EQ(damageOf(round),
                  (std::vector<std::pair<int, int>>{{900, c.dealt}, {1001, c.taken}}));
        std::string log;
        for (std::string const& line : round.log) log += line + "\n";
        EXPECT_EQ(log.rfind("round 1\n", 0), 0u) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_FALSE(round.ended);
        // The round closes with an event that tells the time for the next one, the same 8 seconds
        // the start gave.
        EXPECT_EQ(static_cast<int>(round.events.back()["remained"]), 8);
    }
}

TEST(LocalWorldFight, ASpellSpendsManaAndItsEffectTicksUntilItDrops) {
    // 200 hp instead of 50, so that the monster outlives the five rounds played here.
    localworld::Fight fight(ruledFight(200));
    fight.attack(5, {{"uid", "1001"}});
    auto mana = [](localworld::Fight::Events const& round) {
        std::vector<int> out;
        for (core::Amf const& event : eventsOf(round))
            if (static_cast<std::string>(event["evt"]) == "mana")
                out.push_back(static_cast<int>(event["mp"]));
        return out;
    };
    // The player starts with 10 mana: the spell takes 8, the round gives 3, and 5 are left. The
    // events carry these changes, not the balance.
    auto const cast = fight.act({1, 1});
    EXPECT_EQ(mana(cast), (std::vector<int>{-8, 3})) << "the cost, then the round's gain";
    std::vector<core::Amf> const played = eventsOf(cast);
    auto const added = std::find_if(played.begin(), played.end(), [](core::Amf const& e) {
        return static_cast<std::string>(e["evt"]) == "effAdd";
    });
    ASSERT_NE(added, played.end());
    EXPECT_EQ(static_cast<int>((*added)["targetId"]), 900);
    EXPECT_EQ(static_cast<int>((*added)["itemTplId"]), 7);
    // Cast in round 1 for two rounds, the effect works in rounds 2 and 3 and is gone in round 4.
    EXPECT_EQ(static_cast<int>((*added)["dropRound"]), 4);
    // 5 mana: too little for another cast, which is a blow then; the effect
    // ticks in rounds 2 and 3 past the armour, not in round 4.
    auto const second = fight.act({1, 1});
    EXPECT_EQ(mana(second), std::vector<int>{3});
    // The monster takes the blow of 16, then the tick of 5 with nothing taken off for its armour
    // of 4, then strikes the player for 8.
    EXPECT_EQ(damageOf(second), (std::vector<std::pair<int, int>>{{900, 16}, {900, 5}, {1001, 8}}));
    // Round 3 has the blow, the last tick and the monster's blow; round 4 has only the two blows.
    EXPECT_EQ(damageOf(fight.act()).size(), 3u);
    EXPECT_EQ(damageOf(fight.act()).size(), 2u);
    // The 5 mana left after the cast has grown by 3 a round since, so the 8 for a second cast are
    // there in round 5.
    EXPECT_EQ(mana(fight.act({1, 1})).front(), -8) << "enough mana again";
}

TEST(LocalWorldFight, TheFightEndsWhenOneFallsWithItsResultsAndAwards) {
    // A plain blow deals 16: three rounds leave the monster 2 of its 50 hp, and the fourth ends
    // it. In the other case the monster's 60 less 2 armour takes 58 a round, so the player's 100
    // hp are gone in the second.
    struct Case {
        char const* what;
        int monsterHp, monsterPower;
        int winner, exp, rounds;
    } const cases[] = {
        {"the monster falls in the fourth round", 50, 10, 1, 25, 4},
        {"a monster that strikes harder wins", 500, 60, 2, 0, 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        localworld::Fight fight(ruledFight(c.monsterHp, c.monsterPower));
        fight.attack(5, {{"uid", "1001"}});
        localworld::Fight::Events round;
        int played = 0;
        // The bound keeps a fight that does not end from looping for ever; the checks on the count
        // and on the end then fail.
        while (fight.running() && played < 20) {
            round = fight.act();
            ++played;
        }
        EXPECT_EQ(played, c.rounds);
        ASSERT_TRUE(round.ended);
        std::vector<core::Amf> const events = eventsOf(round);
        // Only the fighter who falls has an event with a death in it, so the last round holds
        // exactly one.
        auto const deaths = std::count_if(events.begin(), events.end(),
                                          [](core::Amf const& e) { return e.find("death"); });
        EXPECT_EQ(deaths, 1);
        core::Amf const& results = round.events.back();
        EXPECT_EQ(static_cast<std::string>(results["evt"]), "fightResults");
        EXPECT_EQ(static_cast<int>(results["winnerTeam"]), c.winner);
        EXPECT_EQ(static_cast<int>(results["exp"]), c.exp);
        EXPECT_EQ(static_cast<int>(results["killCnt"]), c.winner == 1 ? 1 : 0);
        // The damage dealt, no more than the monster had.
        EXPECT_EQ(static_cast<int>(results["dmg"]), c.winner == 1 ? c.monsterHp : 16 * played);
        EXPECT_NE(round.log.back().find("team " + std::to_string(c.winner) + " wins"),
                  std::string::npos);
    }
}

TEST(LocalWorldFight, TheRoundTimeIsTheFightStates) {
    localworld::Fight fight(ruledFight());
    using Clock = localworld::Fight::Clock;
    Clock::time_point const start = Clock::now();
    fight.attack(5, {{"uid", "1001"}}, start);
    // One millisecond before the 8 seconds nothing is played; at 8 the round comes with the blows
    // of a turn without an action.
    EXPECT_TRUE(fight.due(start + std::chrono::milliseconds(7999)).events.empty());
    auto const timed = fight.due(start + std::chrono::seconds(8));
    EXPECT_EQ(damageOf(timed), (std::vector<std::pair<int, int>>{{900, 16}, {1001, 8}}))
        << "the turn given up";
    nlohmann::json untimed = ruledFight();
    // With neither pairState nor roundSeconds there is no round time at all, and the table is
    // refused when the fight is built.
    untimed["start"][0]["persSelf"].erase("pairState");
    EXPECT_THROW(localworld::Fight{untimed}, std::runtime_error);
}

TEST(LocalWorldChat, AnotherPlayersLinesComeAPeriodApartAfterTheEntry) {
    localworld::Chat chat(nlohmann::json::parse(
        R"({"every": 4, "from": "Эльда", "channel": 2, "lines": ["один", "два"]})"));
    using Clock = localworld::Chat::Clock;
    Clock::time_point const start = Clock::now();
    // The period is counted from the entry, so however much time passes, no line is due before
    // someone has entered.
    EXPECT_FALSE(chat.due(start + std::chrono::hours(1))) << "nobody has entered yet";
    chat.entered("Странник", start);
    EXPECT_FALSE(chat.due(start + std::chrono::seconds(3)));
    std::vector<std::string> heard;
    // Asked every second from 4 to 12, the chat speaks at 4, 8 and 12. With two lines the third
    // time starts again from the first, and the seconds between give nothing.
    for (int second = 4; second <= 12; ++second)
        if (auto line = chat.due(start + std::chrono::seconds(second))) {
            EXPECT_EQ(static_cast<std::string>((*line)["from"]), "Эльда");
            EXPECT_EQ(static_cast<int>((*line)["channel"]), 2);
            heard.push_back(static_cast<std::string>((*line)["msg"]));
        }
    EXPECT_EQ(heard, (std::vector<std::string>{"один", "два", "один"}));

    // A message that is a number is not turned into text: the echo is empty.
    core::Amf bad(core::Amf::Map{{"cmd", core::Amf("sendChatMessage")}, {"msg", core::Amf(5)}});
    EXPECT_FALSE(chat.echo(bad)) << "no text, nothing sent back";
    bad["msg"] = core::Amf(std::string(5000, 'a'));
    EXPECT_FALSE(chat.echo(bad)) << "longer than any line the client sends";
    // A period of zero, and below it a list without lines, are refused when the chat is built, so
    // neither reaches the timing.
    EXPECT_THROW(localworld::Chat(nlohmann::json::parse(R"({"every": 0, "lines": ["x"]})")),
                 std::runtime_error);
    EXPECT_THROW(localworld::Chat(nlohmann::json::parse(R"({"every": 3, "lines": []})")),
                 std::runtime_error);
}

TEST_F(LocalWorldTest, LeavesNoPortOpen) {
    // Both ports are read while the world still exists. The web host is an address with its port
    // after the colon; the game port is given as a number.
    int const ports[] = {std::stoi(world->webHost().substr(world->webHost().find(':') + 1)),
                         world->gamePort()};
    // Destroying the world must close its listeners before this returns, since the connections are
    // tried straight away.
    world.reset();
    for (int port : ports) {
        // A fresh socket for each port, aimed at loopback where the world listened. The port and
        // the address go in network byte order.
        int const fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // connect returns 0 only when something accepts, so any other value means that nobody
        // listens on the port.
        EXPECT_NE(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << port;
        ::close(fd);
    }
}

} // namespace
