// Speaking to a local world on loopback the way a client does: its account
// service over HTTPS (libcurl, verifying the world's certificate) and its
// TCP game channel on one connection, as a client keeps, a frame out and the
// frames that come back.
#pragma once

#include "support/TempDir.h"
#include "tools/localworld/LocalWorld.h"
#include "tools/localworld/Records.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace worldtalk {

// A world's options with the package's tables, its files and state in the
// test's folder.
inline localworld::LocalWorld::Options optionsIn(testing_support::TempDir const& dir) {
    localworld::LocalWorld::Options options;
    options.records = MORVIK_LOCALWORLD_RECORDS;
    options.files = dir.path() / "files";
    options.state = dir.path() / "state";
    std::filesystem::create_directories(options.files);
    return options;
}

struct Answer {
    long status = 0;
    std::string body;
    core::Amf value;
};

inline std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

inline Answer request(localworld::LocalWorld const& world, std::string const& path,
                      std::string const& form = "", std::string const& cookie = "",
                      bool post = true) {
    CURL* curl = curl_easy_init();
    Answer answer;
    std::string const url = "https://" + world.webHost() + path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, world.authorityFile().c_str());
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

inline Answer account(localworld::LocalWorld const& world, std::string const& action,
                      std::string const& form, std::string const& cookie = "") {
    return request(world, "/auth.php?action=" + action + "&output=amf", form, cookie);
}

inline std::string text(Answer const& answer, char const* key) {
    core::Amf const* found = answer.value.isArray() ? answer.value.find(key) : nullptr;
    return found ? static_cast<std::string>(*found) : std::string();
}

// A new connection to the world's game channel; -1 when none opens.
inline int connectTo(int port) {
    int const fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    // A world that answers nothing fails the test in seconds, not at its
    // idle limit.
    timeval const wait{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return fd;
}

// One frame out on the connection.
inline void sendOn(int fd, core::Amf const& command) {
    if (fd < 0) return;
    std::string const body = localworld::encode(command);
    std::uint32_t const n = std::uint32_t(body.size());
    std::string const frame =
        std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + body;
    (void)::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
}

// The frames that come back on the connection until `count` arrived (fewer
// when its receive timeout passes first).
inline std::vector<core::Amf> receiveOn(int fd, std::size_t count) {
    std::vector<core::Amf> out;
    if (fd < 0) return out;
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
    return out;
}

inline std::vector<core::Amf> exchangeOn(int fd, core::Amf const& command, std::size_t count) {
    sendOn(fd, command);
    return receiveOn(fd, count);
}

// The test client's own connection to the game channel on the port, as a
// client keeps one: the world acts only for the connection that entered.
// One the world closed (its world is gone, a later one took the port) is
// opened anew; bytes left unread on it are dropped.
inline int clientConnection(int port) {
    static std::map<int, int> open;
    auto found = open.find(port);
    if (found != open.end()) {
        bool alive = true;
        for (;;) {
            pollfd wait{found->second, POLLIN, 0};
            if (::poll(&wait, 1, 0) <= 0) break;
            char buffer[4096];
            ssize_t const got = ::recv(found->second, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (got <= 0) {
                alive = false;
                break;
            }
        }
        if (alive) return found->second;
        ::close(found->second);
        open.erase(found);
    }
    int const fd = connectTo(port);
    if (fd >= 0) open[port] = fd;
    return fd;
}

// On the test client's connection.
inline std::vector<core::Amf> exchange(int port, core::Amf const& command, std::size_t count) {
    return exchangeOn(clientConnection(port), command, count);
}

// On a connection of its own, closed after: another client's.
inline std::vector<core::Amf> exchangeAlone(int port, core::Amf const& command, std::size_t count) {
    int const fd = connectTo(port);
    std::vector<core::Amf> out = exchangeOn(fd, command, count);
    if (fd >= 0) ::close(fd);
    return out;
}

inline core::Amf command(std::string const& name, std::string const& key = "") {
    core::Amf value(core::Amf::Map{{"cmd", core::Amf(name)}, {"seq", core::Amf(7)}});
    if (!key.empty()) value["key"] = core::Amf(key);
    return value;
}

// A message's events in order, each followed by the events it carries (a
// cast's blows, the mana it spent, the effect it laid).
inline std::vector<core::Amf> eventsOf(core::Amf const& events) {
    std::vector<core::Amf> out;
    if (!events.isArray()) return out;
    for (auto it = events.beginDense(); it != events.endDense(); ++it) {
        out.push_back(*it);
        if (core::Amf const* nested = it->isArray() ? it->find("events") : nullptr)
            for (core::Amf& inner : eventsOf(*nested)) out.push_back(std::move(inner));
    }
    return out;
}

// A world of the test's own, signed in on a first account and entered; what
// it answered logged, a line each.
class EnteredWorld : public ::testing::Test {
protected:
    void SetUp() override {
        localworld::LocalWorld::Options options = optionsIn(dir);
        options.onReceived = [this](std::string const& what) { logged += what + "\n"; };
        world = std::make_unique<localworld::LocalWorld>(options);
        cookie = text(account(*world, "login", "email=t%40b.c&password=pw"), "setCookie[account]");
        enter();
    }
    void enter() {
        auto const entered = exchange(
            world->gamePort(),
            command("enter", text(account(*world, "enter", "", "account=" + cookie), "key")), 1);
        ASSERT_EQ(entered.size(), 1u);
    }
    // The command with these whole-number fields; its reply.
    core::Amf ask(std::string const& name, std::map<std::string, int> const& fields) {
        core::Amf asked = command(name);
        for (auto const& [field, value] : fields) asked[field] = core::Amf(value);
        auto const answered = exchange(world->gamePort(), asked, 1);
        return answered.empty() ? core::Amf() : answered[0];
    }
    static bool ok(core::Amf const& answer) {
        core::Amf const* status = answer.isArray() ? answer.find("status") : nullptr;
        return status && static_cast<bool>(*status);
    }
    // Attacks a wolf and gives up turns until the fight ends: the events of
    // its replies, in order.
    std::vector<core::Amf> winFight() {
        std::vector<core::Amf> events;
        EXPECT_TRUE(ok(ask("attackBot", {{"id", 11}})));
        for (int turn = 0; turn < 40; ++turn) {
            core::Amf const round = ask("completeTurn", {});
            for (core::Amf const& event : eventsOf(round["events"])) events.push_back(event);
            if (logged.find("game fight end") != std::string::npos) break;
        }
        return events;
    }

    testing_support::TempDir dir;
    std::unique_ptr<localworld::LocalWorld> world;
    std::string cookie, logged;
};
// The player's game and real money a reply's "userInfo" tells, -1 each
// when none does.
struct Money {
    int game = -1, real = -1;
    bool operator==(Money const&) const = default;
};
inline Money moneyIn(core::Amf const& reply) {
    Money money;
    for (core::Amf const& event : eventsOf(reply["events"]))
        if (static_cast<std::string>(event["evt"]) == "userInfo" && event.find("money"))
            money = {int(event["money"]["1"]), int(event["money"]["2"])};
    return money;
}

// The items a reply puts in the bag ("itemInfo"): id, template, how many
// in the bag.
struct BagItem {
    std::string id;
    int itemTplId = 0, count = 0;
    bool operator==(BagItem const&) const = default;
};
inline std::vector<BagItem> bagAdded(core::Amf const& reply) {
    std::vector<BagItem> items;
    for (core::Amf const& event : eventsOf(reply["events"]))
        if (static_cast<std::string>(event["evt"]) == "itemInfo")
            items.push_back({static_cast<std::string>(event["id"]), int(event["itemTplId"]),
                             int(event["place"]["bag"])});
    return items;
}

} // namespace worldtalk
