// A hostile client against the local world on loopback: text that is not
// UTF-8 refused before it is kept, so the next requests are still served; a
// command that fails answered with the game's refusal, never with silence;
// the game channel acting only for the connection (or the HTTP session)
// whose enter opened the game.
#include "localworld/WorldTalk.h"

#include "tools/localworld/Records.h"

#include <gtest/gtest.h>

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

TEST(LocalWorldHostile, FormTextThatIsNotUtf8IsRefusedAndTheNextRequestsAreServed) {
    testing_support::TempDir dir;
    localworld::LocalWorld world(optionsIn(dir));
    std::string const cookie =
        text(account(world, "login", "email=a%40b.c&password=pw"), "setCookie[account]");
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
