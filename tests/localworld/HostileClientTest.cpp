// A hostile client against the local world on loopback: text that is not
// UTF-8 refused before it is kept, so the next requests are still served; a
// command that fails answered with the game's refusal, never with silence;
// the game channel acting only for the connection (or the HTTP session)
// whose enter opened the game, and for that player only while another
// enters; what an account keeps bounded.
#include "localworld/WorldTalk.h"

#include "tools/localworld/Records.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using namespace worldtalk;

bool ok(core::Amf const& reply) {
    core::Amf const* status = reply.isArray() ? reply.find("status") : nullptr;
    return status && static_cast<bool>(*status);
}

std::string errorOf(core::Amf const& reply) {
    core::Amf const* error = reply.isArray() ? reply.find("error") : nullptr;
    return error ? static_cast<std::string>(*error) : std::string();
}

// The game's refusal of a command: its seq, status false and a reason.
void expectRefused(std::vector<core::Amf> const& replies, char const* why) {
    ASSERT_EQ(replies.size(), 1u) << why << ": a refusal, not silence";
    EXPECT_FALSE(ok(replies[0])) << why;
    EXPECT_FALSE(errorOf(replies[0]).empty()) << why;
    ASSERT_NE(replies[0].find("seq"), nullptr) << why;
    EXPECT_EQ(int(replies[0]["seq"]), 7) << why;
}

TEST(LocalWorldText, Utf8IsToldFromOtherBytes) {
    struct Case {
        std::string text;
        bool utf8;
    } const cases[] = {
        {"", true},
        {"plain", true},
        {"Староста Ивор", true},
        {"\xf0\x9f\x98\x80", true},     // U+1F600
        {"\xef\xbf\xbd", true},         // U+FFFD
        {"\xff", false},                // never a lead byte
        {"\x80", false},                // a continuation alone
        {"\xc3", false},                // cut short
        {"\xc0\xaf", false},            // an overlong "/"
        {"\xe0\x80\xaf", false},        // overlong in three bytes
        {"\xed\xa0\x80", false},        // a surrogate
        {"\xf4\x90\x80\x80", false},    // past U+10FFFF
        {"ok\xe2\x82", false},          // a sequence cut at the end
        {std::string("a\0b", 3), true}, // a zero byte is text too
    };
    for (Case const& c : cases) EXPECT_EQ(localworld::isUtf8(c.text), c.utf8) << c.text;
}

std::string accountsFile(testing_support::TempDir const& dir) {
    std::ifstream in(dir.path() / "state/accounts.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Signs in (a first sign-in opens the account): the account's cookie.
std::string signIn(localworld::LocalWorld const& world, std::string const& email) {
    return text(account(world, "login", "email=" + email + "&password=pw"), "setCookie[account]");
}

TEST(LocalWorldHostile, FormTextThatIsNotUtf8IsRefusedAndTheNextRequestsAreServed) {
    testing_support::TempDir dir;
    localworld::LocalWorld world(optionsIn(dir));
    std::string const cookie = signIn(world, "a%40b.c");
    ASSERT_FALSE(cookie.empty());
    struct Hostile {
        char const* action;
        std::string form;
    } const hostile[] = {{"login", "email=%FF&password=pw"},
                         {"login", "email=a%40b.c&password=%C0%AF"},
                         {"createUser", "nick=%ED%A0%80&kind=1&gender=1"},
                         {"createGuest", "kind=1&%FF=1"}};
    for (Hostile const& bad : hostile) {
        Answer const refused = account(world, bad.action, bad.form, "account=" + cookie);
        EXPECT_EQ(refused.status, 200) << bad.form;
        EXPECT_FALSE(ok(refused.value)) << bad.form;
        EXPECT_EQ(text(refused, "error"), "The form holds text that is not UTF-8") << bad.form;
    }
    EXPECT_TRUE(nlohmann::json::accept(accountsFile(dir))) << "the accounts file is whole";
    EXPECT_EQ(accountsFile(dir).find("\xff"), std::string::npos);

    // Sign-ins, guests and characters are served as before.
    EXPECT_TRUE(ok(account(world, "login", "email=c%40d.e&password=pw").value));
    EXPECT_TRUE(ok(account(world, "createGuest", "kind=1&gender=1").value));
    EXPECT_TRUE(ok(account(world, "getUsers", "", "account=" + cookie).value));
    EXPECT_TRUE(
        ok(account(world, "createUser", "nick=Ивор&kind=1&gender=1", "account=" + cookie).value));
}

TEST(LocalWorldHostile, AFailedCommandIsRefusedInTheProtocolsOwnForm) {
    testing_support::TempDir dir;
    localworld::LocalWorld::Options options = optionsIn(dir);
    // The world's tables in a folder of the test's own, one of them lost
    // after the start.
    options.records = dir.path() / "records";
    fs::copy(MORVIK_LOCALWORLD_RECORDS, options.records, fs::copy_options::recursive);
    localworld::LocalWorld world(options);
    std::string const cookie =
        text(account(world, "login", "email=a%40b.c&password=pw"), "setCookie[account]");
    std::string const key = text(account(world, "enter", "", "account=" + cookie), "key");
    ASSERT_FALSE(key.empty());

    fs::remove(options.records / "gameEnter.json");
    expectRefused(exchange(world.gamePort(), command("enter", key), 1), "an enter that fails");
    fs::remove(options.records / "enter.json");
    Answer const account_ = account(world, "enter", "", "account=" + cookie);
    EXPECT_EQ(account_.status, 200) << "the account service refuses, it does not fail";
    EXPECT_FALSE(ok(account_.value));
    EXPECT_FALSE(text(account_, "error").empty());
    EXPECT_TRUE(ok(account(world, "getUsers", "", "account=" + cookie).value))
        << "and answers the next request";
}

class LocalWorldDoor : public EnteredWorld {
protected:
    core::Amf store(std::string const& key, std::string const& value, bool alone = false) {
        core::Amf keep = command("storeCustomData");
        keep["key"] = core::Amf(key);
        keep["val"] = core::Amf(value);
        auto const replies = alone ? exchangeAlone(world->gamePort(), keep, 1)
                                   : exchange(world->gamePort(), keep, 1);
        return replies.empty() ? core::Amf() : replies[0];
    }
    // POST /game with the cookie: the status and, when one came, the reply
    // the event stream carried.
    std::pair<long, core::Amf> postGame(core::Amf const& asked, std::string const& gameCookie) {
        Answer const posted = request(*world, "/game", localworld::encode(asked), gameCookie);
        core::Amf reply;
        if (posted.status == 200) {
            Answer const stream = request(*world, "/game", std::string(1, '\0'));
            if (stream.body.size() > 4) localworld::decode(stream.body.substr(4), reply);
        }
        return {posted.status, reply};
    }
};

TEST_F(LocalWorldDoor, StoredTextThatIsNotUtf8IsRefusedAndLaterStoresAreKept) {
    core::Amf const refused = store("globalSettings", "\xff\xfe");
    EXPECT_FALSE(ok(refused));
    EXPECT_EQ(errorOf(refused), "Not UTF-8 text");
    EXPECT_FALSE(ok(store("\xc3", "AAA="))) << "a key too";
    EXPECT_TRUE(ok(store("globalSettings", "AAA=")));
    EXPECT_TRUE(ok(store("chatState", "Aw==")));
}

TEST_F(LocalWorldDoor, OnlyTheConnectionThatEnteredActs) {
    // Another connection that never entered: refused, and nothing changes.
    core::Amf exchangeReals = command("exchange");
    exchangeReals["amount"] = core::Amf(1);
    core::Amf buy = command("processStore");
    buy["npcId"] = core::Amf(2);
    buy["npcItems"].add(
        core::Amf(core::Amf::Map{{"npcItemId", core::Amf(2)}, {"cnt", core::Amf(1)}}));
    ASSERT_TRUE(ok(store("globalSettings", "AAA=")));
    for (core::Amf const& asked : {exchangeReals, buy, command("clearCustomData"), command("ping")})
        expectRefused(exchangeAlone(world->gamePort(), asked, 1),
                      static_cast<std::string>(asked["cmd"]).c_str());
    core::Amf const reals = exchange(world->gamePort(), exchangeReals, 1).at(0);
    ASSERT_TRUE(ok(reals));
    EXPECT_EQ(moneyIn(reals), (Money{250 + 100, 4})) << "the stranger bought and exchanged nothing";

    // A second player enters on a connection of his own: the first one's
    // connection no longer acts, and cannot clear what the second keeps.
    int const second = connectTo(world->gamePort());
    std::string const other =
        text(account(*world, "login", "email=o%40b.c&password=pw"), "setCookie[account]");
    Answer const opened = account(*world, "enter", "", "account=" + other);
    ASSERT_TRUE(ok(exchangeOn(second, command("enter", text(opened, "key")), 1).at(0)));
    core::Amf keep = command("storeCustomData");
    keep["key"] = core::Amf("globalSettings");
    keep["val"] = core::Amf("BBB=");
    ASSERT_TRUE(ok(exchangeOn(second, keep, 1).at(0)));
    expectRefused(exchange(world->gamePort(), command("clearCustomData"), 1),
                  "the first player's connection");
    EXPECT_EQ(errorOf(exchangeOn(second, command("ping"), 1).at(0)), "") << "his own acts";
    ::close(second);
    EXPECT_TRUE(fs::exists(dir.path() / "state/customdata" /
                           (std::to_string(int(opened.value["cid"])) + ".json")))
        << "the second player's keys are still kept";
    EXPECT_NE(logged.find("game clearCustomData refused: not entered"), std::string::npos)
        << logged;
}

TEST(LocalWorldHostile, OverLongFieldsAndTooManyCharactersAreRefusedWithTheirReason) {
    testing_support::TempDir dir;
    localworld::LocalWorld world(optionsIn(dir));
    std::string const cookie = signIn(world, "a%40b.c");
    ASSERT_FALSE(cookie.empty());
    // Bounds in characters: a Cyrillic nick of 32 is 64 bytes and kept.
    std::string nick32;
    for (int i = 0; i < 32; ++i) nick32 += "%D0%AF";
    std::string const long254 = std::string(250, 'e') + "%40b.c";
    struct Case {
        char const* action;
        std::string form;
        char const* error; // none: accepted
    } const cases[] = {
        {"login", "email=" + std::string(251, 'e') + "%40b.c&password=pw",
         "The e-mail is too long: at most 254 characters"},
        {"login", "email=" + long254 + "&password=pw", nullptr},
        {"login", "email=c%40d.e&password=" + std::string(129, 'p'),
         "The password is too long: at most 128 characters"},
        {"login", "email=c%40d.e&password=" + std::string(128, 'p'), nullptr},
        {"createUser", "nick=" + std::string(1 << 19, 'n') + "&kind=1&gender=1",
         "The nick is too long: at most 32 characters"},
        {"createUser", "nick=" + nick32 + "%D0%AF&kind=1&gender=1",
         "The nick is too long: at most 32 characters"},
        {"createUser", "nick=" + nick32 + "&kind=1&gender=1", nullptr},
    };
    for (Case const& c : cases) {
        Answer const answer = account(world, c.action, c.form, "account=" + cookie);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(ok(answer.value), c.error == nullptr) << c.form.substr(0, 80);
        if (c.error) {
            EXPECT_EQ(text(answer, "error"), c.error);
        }
    }
    EXPECT_LT(fs::file_size(dir.path() / "state/accounts.json"), 16u * 1024)
        << "nothing over-long was kept";

    // An account holds 8 characters: the first sign-in's, the nick above's
    // and 6 more.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(ok(account(world, "createUser", "nick=n" + std::to_string(i) + "&kind=1",
                               "account=" + cookie)
                           .value));
    Answer const full = account(world, "createUser", "nick=x&kind=1", "account=" + cookie);
    EXPECT_FALSE(ok(full.value));
    EXPECT_EQ(text(full, "error"), "No room for another character: at most 8 on an account");
    EXPECT_EQ(account(world, "getUsers", "", "account=" + cookie).value["users"].assocSize(), 8);
}

TEST(LocalWorldHostile, ARunOpensAHundredAccountsAtMost) {
    testing_support::TempDir dir;
    {
        localworld::LocalWorld world(optionsIn(dir));
        // Three opened above the guests: sign-ins and guests count together.
        for (char const* email : {"a%40b.c", "b%40b.c", "c%40b.c"})
            ASSERT_FALSE(signIn(world, email).empty());
        for (int i = 3; i < 100; ++i)
            ASSERT_TRUE(ok(account(world, "createGuest", "kind=1&gender=1").value)) << i;
        Answer const guest = account(world, "createGuest", "kind=1&gender=1");
        EXPECT_FALSE(ok(guest.value));
        EXPECT_EQ(text(guest, "error"), "The world opens no more accounts now");
        EXPECT_FALSE(ok(account(world, "login", "email=d%40b.c&password=pw").value));
        EXPECT_TRUE(ok(account(world, "login", "email=a%40b.c&password=pw").value))
            << "an account of before still signs in";
    }
    localworld::LocalWorld again(optionsIn(dir));
    EXPECT_TRUE(ok(account(again, "createGuest", "kind=1&gender=1").value)) << "a run of its own";
}

TEST(LocalWorldHostile, ACharacterKeepsOnlyItsNewestSessionKeys) {
    testing_support::TempDir dir;
    localworld::LocalWorld world(optionsIn(dir));
    std::string const cookie = signIn(world, "a%40b.c");
    ASSERT_FALSE(cookie.empty());
    std::vector<std::string> keys;
    for (int i = 0; i < 5; ++i)
        keys.push_back(text(account(world, "enter", "", "account=" + cookie), "key"));
    expectRefused(exchange(world.gamePort(), command("enter", keys[0]), 1),
                  "the oldest key, past the newest four");
    auto const newest = exchange(world.gamePort(), command("enter", keys[1]), 1);
    ASSERT_EQ(newest.size(), 1u);
    EXPECT_TRUE(ok(newest[0])) << "the fourth newest still enters";
}

// Player A's command and player B's enter on connections of their own, B's
// sent while A's is being served: once the world has told A's command
// (its log line comes after the door check, before the command acts) the
// hook sends B's enter and waits a second for its reply. The world must
// hold B's enter until A's command is done, never serve A's command for B:
// A's key in B's file, A's purchase from B's purse.
TEST(LocalWorldRace, AnEnterWhileAnotherPlayersCommandIsServedLeavesTheCommandHis) {
    testing_support::TempDir dir;
    struct Race {
        std::atomic<bool> armed{false};
        std::string line; // the log line that lets B in, set while disarmed
        int fd = -1;      // B's connection
        core::Amf enter;
        std::vector<core::Amf> entered; // B's enter reply, when it came in the hook
    } race;
    localworld::LocalWorld::Options options = optionsIn(dir);
    options.onReceived = [&race](std::string const& what) {
        if (!race.armed.load() || what != race.line || !race.armed.exchange(false)) return;
        sendOn(race.fd, race.enter);
        race.entered = receiveOn(race.fd, 1);
    };
    localworld::LocalWorld world(options);
    std::string const a = signIn(world, "a%40b.c"), b = signIn(world, "b%40b.c");
    int const aFd = connectTo(world.gamePort());
    race.fd = connectTo(world.gamePort());
    auto const waitAtMost = [](int fd, int seconds) {
        timeval const wait{seconds, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    };
    // A enters, then sends `asked` with B's enter armed on `line`; B's
    // enter reply and his uid.
    auto const probe = [&](core::Amf const& asked, std::string const& line) {
        Answer const aOpened = account(world, "enter", "", "account=" + a);
        EXPECT_TRUE(ok(exchangeOn(aFd, command("enter", text(aOpened, "key")), 1).at(0)));
        Answer const bOpened = account(world, "enter", "", "account=" + b);
        race.enter = command("enter", text(bOpened, "key"));
        race.entered.clear();
        race.line = line;
        waitAtMost(race.fd, 1);
        race.armed = true;
        std::vector<core::Amf> const answered = exchangeOn(aFd, asked, 1);
        EXPECT_FALSE(race.armed) << "the hook ran";
        waitAtMost(race.fd, 10);
        if (race.entered.empty()) race.entered = receiveOn(race.fd, 1);
        EXPECT_EQ(race.entered.size(), 1u);
        EXPECT_TRUE(!race.entered.empty() && ok(race.entered[0])) << "B is in the game";
        EXPECT_EQ(answered.size(), 1u);
        return std::pair{answered.empty() ? core::Amf() : answered[0],
                         std::to_string(int(bOpened.value["cid"]))};
    };
    fs::path const kept = dir.path() / "state/customdata";
    auto const fileHas = [&](std::string const& uid, char const* key) {
        std::ifstream in(kept / (uid + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str().find(key) != std::string::npos;
    };

    core::Amf keep = command("storeCustomData");
    keep["key"] = core::Amf("raceKey");
    keep["val"] = core::Amf("QQ==");
    auto const [stored, bUid] = probe(keep, "game storeCustomData");
    EXPECT_TRUE(ok(stored));
    EXPECT_FALSE(fileHas(bUid, "raceKey")) << "A's store kept in B's file";
    std::string const aUid =
        std::to_string(int(account(world, "enter", "", "account=" + a).value["cid"]));
    EXPECT_TRUE(fileHas(aUid, "raceKey")) << "A's store is A's";

    core::Amf reals = command("exchange");
    reals["amount"] = core::Amf(1);
    auto const [exchanged, bAgain] = probe(reals, "game exchange");
    EXPECT_EQ(moneyIn(exchanged), (Money{250 + 100, 4})) << "A's exchange from A's purse";
    EXPECT_EQ(moneyIn(exchangeOn(race.fd, reals, 1).at(0)), (Money{250 + 100, 4}))
        << "B's purse as he entered with it, his own exchange the first";
    ::close(aFd);
    ::close(race.fd);
}

TEST_F(LocalWorldDoor, TheHttpDoorAsksForTheSessionsCookie) {
    EXPECT_EQ(postGame(command("ping"), "").first, 403) << "no cookie";
    EXPECT_EQ(postGame(command("ping"), "game=forged").first, 403) << "a forged cookie";

    // The HTTP channel's enter sets the session's cookie; with it commands
    // are answered, and the TCP connection that entered before is done.
    std::string const key = text(account(*world, "enter", "", "account=" + cookie), "key");
    std::string gameCookie;
    {
        // libcurl keeps the cookie the answer set; read it from its engine.
        CURL* curl = curl_easy_init();
        std::string const url = "https://" + world->webHost() + "/game";
        std::string body = localworld::encode(command("enter", key)), received;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_CAINFO, world->authorityFile().c_str());
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
        ASSERT_EQ(curl_easy_perform(curl), CURLE_OK);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        EXPECT_EQ(status, 200);
        curl_slist* cookies = nullptr;
        curl_easy_getinfo(curl, CURLINFO_COOKIELIST, &cookies);
        for (curl_slist* line = cookies; line; line = line->next) {
            // Netscape format: host, subdomains, path, secure, expiry, name, value.
            std::istringstream fields(line->data);
            std::string host, sub, path, secure, expiry, name, value;
            fields >> host >> sub >> path >> secure >> expiry >> name >> value;
            if (name == "game") {
                gameCookie = "game=" + value;
                EXPECT_EQ(path, "/game");
                EXPECT_EQ(secure, "TRUE");
                EXPECT_NE(host.find("#HttpOnly_"), std::string::npos) << host;
            }
        }
        curl_slist_free_all(cookies);
        curl_easy_cleanup(curl);
    }
    ASSERT_FALSE(gameCookie.empty());
    Answer const enterReply = request(*world, "/game", std::string(1, '\0'));
    ASSERT_GT(enterReply.body.size(), 4u);
    auto const [status, pinged] = postGame(command("ping"), gameCookie);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(pinged.isArray() && pinged.find("time")) << "the ping's reply came on the stream";
    expectRefused(exchange(world->gamePort(), command("ping"), 1), "the TCP connection of before");
    EXPECT_NE(logged.find("game refused: no session cookie"), std::string::npos) << logged;
}

} // namespace
