// A game world of the project's own on loopback: the account service
// ("/auth.php?action=…&output=amf": log in, list the characters, enter,
// create a character or a guest), the content server (the shard list, the
// configuration, the template tables, the data-file list and the files it
// names) and the game channel over TCP or HTTP ("/game": command posts,
// and the event stream that carries their replies), answering enter, ping,
// the chat (another player's lines now and then, the player's own sent
// back) and every other command. Every reply is an AMF value built from the world's tables, JSON
// files of records in `records`; the files the data-file list names come
// from `files`.
//
// The game acts for the session whose enter came last, and only through the
// TCP connection (or the HTTP session cookie) that enter came by; anything
// else, and any command that fails, is answered with the game's refusal.
//
// It listens on 127.0.0.1 only, on ports the system picks, and closes them
// and joins its threads on destruction. Accounts live in `state` (its
// writable folder) as salted password digests (PBKDF2) and cookie digests; nothing
// secret is logged or kept in the clear. Its certificate is made at start
// into `state`; the client is to trust `authorityFile()` for it.
#pragma once

#include "amf/Amf.h"
#include "tools/localworld/Records.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace peers {
class HttpGamePeer;
}

namespace localworld {

class Auction;
class Bank;
class Chat;
class Clan;
class CustomData;
class Farm;
class Fight;
class Quest;
class Purse;
class SeaFight;
class TcpChannel;
class TourA;

class LocalWorld {
public:
    struct Options {
        std::filesystem::path records;
        std::filesystem::path files;
        std::filesystem::path state;
        // Told of each request the world answered, by its name only ("account
        // login", "game ping"...); any thread.
        std::function<void(std::string const&)> onReceived;
    };

    // Listens before it returns; throws std::runtime_error when a table
    // cannot be read or a port cannot be opened.
    explicit LocalWorld(Options options);
    LocalWorld(LocalWorld const&) = delete;
    LocalWorld& operator=(LocalWorld const&) = delete;
    ~LocalWorld();

    // "127.0.0.1:<port>": the web and account host of the world.
    std::string webHost() const;
    unsigned short gamePort() const;
    std::string const& authorityFile() const { return authority_; }
    // The names of the requests answered so far, in order.
    std::vector<std::string> received() const;
    // The bank: its test store's products and the key its receipts are
    // signed with.
    Bank const& bank() const { return *bank_; }

private:
    struct Reply {
        Reply(int status = 200, std::string body = {}, std::vector<std::string> headers = {})
            : status(status), body(std::move(body)), headers(std::move(headers)) {}
        int status;
        std::string body;
        // Header lines of its own ("Set-Cookie: …").
        std::vector<std::string> headers;
    };
    Reply answerHttp_(std::string const& method, std::string const& target,
                      std::string const& cookies, std::string const& body);
    // A purchase's receipt to check and pay for ("/paymentandroid.php").
    core::Amf answerPayment_(std::string const& query, std::string const& body);
    core::Amf answerAccount_(std::string const& action, std::string const& cookies,
                             std::string const& body);
    // `door` the connection ("tcp <n>") or HTTP session ("http <digest>")
    // the command came by: only the one whose enter opened the game acts.
    std::vector<core::Amf> answerGame_(core::Amf const& command, std::string const& door);
    // A command POSTed to "/game", by its session cookie.
    Reply answerHttpGame_(std::string const& cookies, std::string const& body);
    Reply serveFile_(std::string const& path);
    // A location's zones file ("masks") from its table in `records`/zones.
    std::string zonesFile_(std::filesystem::path const& file) const;
    // The configuration: config.json with every table enabled.
    core::Amf config_() const;
    core::Amf table_(std::string const& name, Variables variables = {}) const;
    void note_(std::string const& what);
    void saveAccounts_();

    Options options_;
    std::string authority_;
    nlohmann::json accounts_;
    // The characters of the game sessions opened, by their key's digest.
    std::map<std::string, nlohmann::json> sessions_;
    // Each character's session digests, oldest first: a client that asks to
    // enter again and again keeps only its newest few keys alive.
    std::map<int, std::deque<std::string>> sessionsOf_;
    // The accounts this run opened.
    std::size_t accountsOpened_ = 0;
    mutable std::mutex mutex_; // the accounts and session keys
    std::vector<std::string> received_;
    mutable std::mutex receivedMutex_;
    std::unique_ptr<Chat> chat_;
    // Before the parts that take and give its money.
    std::unique_ptr<Purse> purse_;
    std::unique_ptr<Auction> auction_;
    std::unique_ptr<Clan> clan_;
    std::unique_ptr<Bank> bank_;
    std::unique_ptr<CustomData> customData_;
    std::unique_ptr<Farm> farm_;
    std::unique_ptr<Fight> fight_;
    std::unique_ptr<SeaFight> sea_;
    std::unique_ptr<TourA> tourA_;
    std::unique_ptr<Quest> quest_;
    // Held through each game command and purchase check, whole: the player,
    // his area and his door below, and through them the purse and the rest
    // of the game's parts, are one player's from the door check to the
    // reply. Taken before `mutex_`, never after.
    std::mutex gameMutex_;
    // The area and the variables of the character that entered the game.
    int areaId_ = 0;
    Variables player_;
    // The connection or HTTP session the game's enter came by; empty before.
    std::string door_;
    std::unique_ptr<peers::HttpGamePeer> http_;
    std::unique_ptr<TcpChannel> tcp_;
    // Kept apart from the servers: a request still answered while they stop
    // names the world's address without reaching into a server being torn
    // down.
    unsigned short webPort_ = 0, gamePort_ = 0;
    // The version of the newest table, the configuration's ("{tables}").
};

} // namespace localworld
