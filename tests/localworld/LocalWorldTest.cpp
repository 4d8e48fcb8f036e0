// The local world on loopback, spoken to over HTTPS (libcurl, verifying its
// certificate) and its TCP game channel: the account service's checks, what
// it keeps on disk, the file server's refusals, the game channel's session
// check, and that nothing is left listening once it is gone.
#include "tools/localworld/LocalWorld.h"
#include "tools/localworld/Chat.h"
#include "support/TempDir.h"
#include "tools/localworld/Records.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Answer {
    long status = 0;
    std::string body;
    core::Amf value;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

class LocalWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        localworld::LocalWorld::Options options;
        options.records = MORVIK_LOCALWORLD_RECORDS;
        options.files = dir.path() / "files";
        options.state = dir.path() / "state";
        options.onReceived = [this](std::string const& what) { logged += what + "\n"; };
        fs::create_directories(options.files / "data");
        std::ofstream(options.files / "data/promo.mp4") << "bytes";
        world = std::make_unique<localworld::LocalWorld>(options);
    }

    Answer request(std::string const& path, std::string const& form = "",
                   std::string const& cookie = "", bool post = true) {
        CURL* curl = curl_easy_init();
        Answer answer;
        std::string const url = "https://" + world->webHost() + path;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_CAINFO, world->authorityFile().c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
        curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
        if (post) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(form.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.data());
        }
        if (!cookie.empty()) curl_easy_setopt(curl, CURLOPT_COOKIE, cookie.c_str());
        EXPECT_EQ(curl_easy_perform(curl), CURLE_OK) << url;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
        curl_easy_cleanup(curl);
        if (!answer.body.empty()) localworld::decode(answer.body, answer.value);
        return answer;
    }
    Answer account(std::string const& action, std::string const& form,
                   std::string const& cookie = "") {
        return request("/auth.php?action=" + action + "&output=amf", form, cookie);
    }
    static bool ok(Answer const& answer) {
        core::Amf const* status = answer.value.isArray() ? answer.value.find("status") : nullptr;
        return status && static_cast<bool>(*status);
    }
    static std::string text(Answer const& answer, char const* key) {
        core::Amf const* found = answer.value.isArray() ? answer.value.find(key) : nullptr;
        return found ? static_cast<std::string>(*found) : std::string();
    }
    std::string stored() const {
        std::ifstream in(dir.path() / "state/accounts.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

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
    ASSERT_EQ(std::distance(users->begin(), users->end()), 1);

    EXPECT_FALSE(ok(account("login", "email=a%40b.c&password=wrong")));
    EXPECT_FALSE(ok(account("getUsers", "", "account=forged")));
    Answer const byCookie = account("getUsers", "", "account=" + cookie);
    ASSERT_TRUE(ok(byCookie));

    // Enter names one of the account's own characters, or the first.
    std::string const uid = users->begin()->first;
    Answer const enter = account("enter", "uid=" + uid, "account=" + cookie);
    ASSERT_TRUE(ok(enter));
    EXPECT_EQ(text(enter, "game_domain"), "https://" + world->webHost());
    EXPECT_FALSE(ok(account("enter", "uid=1", "account=" + cookie)));
    EXPECT_FALSE(ok(account("enter", "uid=" + uid, "")));

    std::string const file = stored();
    EXPECT_NE(file.find("a@b.c"), std::string::npos);
    for (std::string const& secret : {std::string("s3cret"), cookie, text(enter, "key")}) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    }
}

TEST_F(LocalWorldTest, ServesItsTablesAndFilesAndNothingOutsideThem) {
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

// One frame out and the frames that come back until `count` arrived.
std::vector<core::Amf> exchange(int port, core::Amf const& command, std::size_t count) {
    int const fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<core::Amf> out;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return out;
    }
    std::string const body = localworld::encode(command);
    std::uint32_t const n = std::uint32_t(body.size());
    std::string const frame =
        std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + body;
    (void)::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
    std::string received;
    char buffer[4096];
    while (out.size() < count) {
        ssize_t const got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        received.append(buffer, std::size_t(got));
        while (received.size() >= 4) {
            std::uint32_t const size = std::uint32_t(std::uint8_t(received[0])) << 24 |
                                       std::uint32_t(std::uint8_t(received[1])) << 16 |
                                       std::uint32_t(std::uint8_t(received[2])) << 8 |
                                       std::uint8_t(received[3]);
            if (received.size() < 4 + size) break;
            core::Amf value;
            localworld::decode(received.substr(4, size), value);
            out.push_back(value);
            received.erase(0, 4 + size);
        }
    }
    ::close(fd);
    return out;
}

core::Amf command(std::string const& name, std::string const& key = "") {
    core::Amf value(core::Amf::Map{{"cmd", core::Amf(name)}, {"seq", core::Amf(7)}});
    if (!key.empty()) value["key"] = core::Amf(key);
    return value;
}

TEST_F(LocalWorldTest, TheGameChannelEntersOnlyASessionTheAccountServiceOpened) {
    Answer const login = account("login", "email=g%40b.c&password=pw");
    std::string const cookie = text(login, "setCookie[account]");
    std::string const key = text(account("enter", "", "account=" + cookie), "key");
    ASSERT_FALSE(key.empty());

    auto const refused = exchange(world->gamePort(), command("enter", "forged"), 1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_FALSE(static_cast<bool>(*refused[0].find("status")));
    auto const entered = exchange(world->gamePort(), command("enter", key), 1);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_TRUE(static_cast<bool>(*entered[0].find("status")));
    EXPECT_EQ(static_cast<int>(*entered[0].find("seq")), 7) << "the reply answers its command";
    EXPECT_EQ(exchange(world->gamePort(), command("ping"), 1).size(), 1u);
    EXPECT_NE(logged.find("game enter\n"), std::string::npos);
    EXPECT_NE(logged.find("game ping\n"), std::string::npos);
}

TEST_F(LocalWorldTest, OverHttpACommandsReplyComesOnTheEventStream) {
    std::string const cookie =
        text(account("login", "email=h%40b.c&password=pw"), "setCookie[account]");
    std::string const key = text(account("enter", "", "account=" + cookie), "key");
    Answer const posted = request("/game", localworld::encode(command("enter", key)));
    EXPECT_EQ(posted.status, 200);
    EXPECT_TRUE(posted.value.isArray());
    Answer const stream = request("/game", std::string(1, '\0'));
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
    // the bag and on both belts.
    nlohmann::json const templates =
        localworld::readRecords(fs::path(MORVIK_LOCALWORLD_RECORDS) / "tables/itemTpls.json");
    std::set<std::string> places;
    int items = 0;
    for (auto const& [id, item] : info["items"]) {
        ++items;
        EXPECT_TRUE(templates.contains(std::to_string(static_cast<int>(item["itemTplId"])))) << id.view();
        core::Amf const& place = item["place"];
        if (place.isArray())
            for (auto const& [name, count] : place) places.insert(std::string(name.view()));
        else
            places.insert(static_cast<std::string>(place));
    }
    EXPECT_GE(items, 10);
    EXPECT_EQ(places, (std::set<std::string>{"bag", "belt", "belt2"}));

    core::Amf chat = command("sendChatMessage");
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

TEST(LocalWorldChat, AnotherPlayersLinesComeAPeriodApartAfterTheEntry) {
    localworld::Chat chat(nlohmann::json::parse(
        R"({"every": 4, "from": "Эльда", "channel": 2, "lines": ["один", "два"]})"));
    using Clock = localworld::Chat::Clock;
    Clock::time_point const start = Clock::now();
    EXPECT_FALSE(chat.due(start + std::chrono::hours(1))) << "nobody has entered yet";
    chat.entered("Странник", start);
    EXPECT_FALSE(chat.due(start + std::chrono::seconds(3)));
    std::vector<std::string> heard;
    for (int second = 4; second <= 12; ++second)
        if (auto line = chat.due(start + std::chrono::seconds(second))) {
            EXPECT_EQ(static_cast<std::string>((*line)["from"]), "Эльда");
            EXPECT_EQ(static_cast<int>((*line)["channel"]), 2);
            heard.push_back(static_cast<std::string>((*line)["msg"]));
        }
    EXPECT_EQ(heard, (std::vector<std::string>{"один", "два", "один"}));

    core::Amf bad(core::Amf::Map{{"cmd", core::Amf("sendChatMessage")}, {"msg", core::Amf(5)}});
    EXPECT_FALSE(chat.echo(bad)) << "no text, nothing sent back";
    bad["msg"] = core::Amf(std::string(5000, 'a'));
    EXPECT_FALSE(chat.echo(bad)) << "longer than any line the client sends";
    EXPECT_THROW(localworld::Chat(nlohmann::json::parse(R"({"every": 0, "lines": ["x"]})")),
                 std::runtime_error);
    EXPECT_THROW(localworld::Chat(nlohmann::json::parse(R"({"every": 3, "lines": []})")),
                 std::runtime_error);
}

TEST_F(LocalWorldTest, LeavesNoPortOpen) {
    int const ports[] = {std::stoi(world->webHost().substr(world->webHost().find(':') + 1)),
                         world->gamePort()};
    world.reset();
    for (int port : ports) {
        int const fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_NE(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << port;
        ::close(fd);
    }
}

} // namespace
