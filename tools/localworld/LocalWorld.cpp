/*
 * Serves a small game world on the loopback address: an HTTPS peer answers content, account and
 * payment requests, and game commands arrive either there or over a TCP channel. A client signs in
 * through answerAccount_, gets a session key, and its "enter" in answerGame_ trades that key for
 * the one place in the game, held by the connection or HTTP session named in door_. Each command
 * then goes to the helper that knows it, and what has fallen due elsewhere rides along on the
 * reply. gameMutex_ guards the player in the game, mutex_ the accounts and sessions.
 */
#include "tools/localworld/LocalWorld.h"

#include "tools/localworld/Auction.h"
#include "tools/localworld/Bank.h"
#include "tools/localworld/Certificate.h"
#include "tools/localworld/Chat.h"
#include "tools/localworld/Clan.h"
#include "tools/localworld/CustomData.h"
#include "tools/localworld/Farm.h"
#include "tools/localworld/Fight.h"
#include "tools/localworld/Purse.h"
#include "tools/localworld/Quest.h"
#include "tools/localworld/Records.h"
#include "tools/localworld/SeaFight.h"
#include "tools/localworld/TcpChannel.h"
#include "tools/localworld/TourA.h"
#include "tools/localworld/peers/HttpGamePeer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

namespace localworld {

namespace fs = std::filesystem;

namespace {

constexpr char const* kAccountsFile = "accounts.json";
// Cookies of older sign-ins an account still honours.
constexpr std::size_t kCookiesKept = 4;
// Game session keys one character still honours: its newest ones.
constexpr std::size_t kSessionsKept = 4;
// What the account service keeps stays small, so each save of the accounts
// (the whole file) does too. The client's fields set no limit of their own;
// these hold any address mail carries, a long passphrase and a nick that
// fits the game's rows.
constexpr std::size_t kMaxCharactersOnAccount = 8;
// Accounts a run opens (first sign-ins and guests together).
constexpr std::size_t kMaxNewAccounts = 100;

// One limit on a form field with the refusal to show. The numbers are repeated in the error texts,
// so both have to change together.
struct FieldBound {
    char const* field;
    std::size_t most; // characters
    char const* error;
};
constexpr FieldBound kFieldBounds[] = {
    {"email", 254, "The e-mail is too long: at most 254 characters"},
    {"password", 128, "The password is too long: at most 128 characters"},
    {"nick", 32, "The nick is too long: at most 32 characters"},
};

// The characters of UTF-8 text: its bytes that start one.
std::size_t characters(std::string const& text) {
    // Continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9, of which only C3
    // counts, giving 1.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

// A version of some content, as the configuration and the enter reply give
// it: it follows the bytes, so a device that keeps an older copy under its
// version fetches it again once it changes. Never 0 (a disabled table).
int versionOf(std::string const& bytes) {
    // The arithmetic is unsigned, so it wraps by rule instead of overflowing. The mask clears the
    // top bit, which keeps the version positive as an int, and a result of 0 becomes 1.
    std::uint32_t hash = 2166136261u;
    for (char const c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    int const version = static_cast<int>(hash & 0x7fffffffu);
    return version == 0 ? 1 : version;
}

// Hashes the file's raw bytes, so a change of spacing alone also gives a new version.
int fileVersion(fs::path const& file) {
    std::ifstream in(file, std::ios::binary);
    return versionOf(std::string(std::istreambuf_iterator<char>(in), {}));
}

// The text is twice as long as the count: 16 bytes give 32 hex digits. Throws when the generator
// fails, so no token is ever made from an unfilled buffer.
std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> data(bytes);
    if (RAND_bytes(data.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("local world: no randomness");
    return hex(data.data(), bytes);
}

// Keys and cookies are stored and looked up by this digest, so neither sessions_ nor the accounts
// file holds the token itself.
std::string sha256(std::string const& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    return hex(digest, size);
}

// A stored password: PBKDF2-HMAC-SHA256 of it under the account's salt.
std::string passwordDigest(std::string const& salt, std::string const& password) {
    // The count is not stored with the account, so changing it makes each password digest already
    // saved stop matching.
    constexpr int kRounds = 20000;
    unsigned char digest[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()),
                          reinterpret_cast<unsigned char const*>(salt.data()), int(salt.size()),
                          kRounds, EVP_sha256(), sizeof digest, digest) != 1)
        throw std::runtime_error("local world: cannot digest a password");
    return hex(digest, sizeof digest);
}

// CRYPTO_memcmp takes the same time wherever the first difference lies. It reads a.size() bytes of
// both, hence the size check before it.
bool sameDigest(std::string const& a, std::string const& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// A missing name and an empty value look the same to the caller.
std::string value(std::map<std::string, std::string> const& pairs, std::string const& name) {
    auto found = pairs.find(name);
    return found == pairs.end() ? std::string() : found->second;
}

// Allows 1 to 64 letters, digits and underscores. Without dots or slashes a name cannot step out
// of the folder it is joined to, and a long or odd one is kept out of the notes.
bool isName(std::string const& text) {
    if (text.empty() || text.size() > 64) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Seconds since the epoch by the wall clock, shared by the reply's "time", the farm and the sea
// fight. Fight keeps to its own steady clock.
double now() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

core::Amf failure(std::string const& error) {
    return core::Amf(core::Amf::Map{{"status", core::Amf(false)}, {"error", core::Amf(error)}});
}

// The game's refusal of a command, as the client reads one: the command's
// "seq", "status" false and the "error" it shows.
core::Amf refusalTo(core::Amf const& command, std::string const& error) {
    core::Amf reply = failure(error);
    reply["time"] = core::Amf(now());
    // The sender's "seq" is copied back so that the client can match the refusal to its command; a
    // command without one gets none.
    if (core::Amf const* seq = command.isArray() ? command.find("seq") : nullptr)
        reply["seq"] = *seq;
    return reply;
}

// The HTTP game channel's session cookie, set by its "enter".
constexpr char const* kGameCookie = "game";

} // namespace

LocalWorld::LocalWorld(Options options) : options_(std::move(options)) {
    // The certificate and the accounts both live in this folder, so it has to exist before either
    // is touched.
    fs::create_directories(options_.state);
    Certificate const certificate = makeCertificate(options_.state / "tls");
    authority_ = certificate.authorityFile;
    fs::path const accounts = options_.state / kAccountsFile;
    if (fs::exists(accounts)) accounts_ = readRecords(accounts);
    // With no accounts file accounts_ is still null and gets the empty form. The same happens to
    // content that lacks the "accounts" list.
    if (!accounts_.is_object() || !accounts_["accounts"].is_array())
        accounts_ = {{"accounts", nlohmann::json::array()}, {"nextUid", 1001}};
    // Every table is read once here, so a broken one stops the start.
    for (char const* name : {"crossshard", "config", "enter", "character", "gameEnter"})
        (void)readRecords(options_.records / (std::string(name) + ".json"));
    chat_ = std::make_unique<Chat>(readRecords(options_.records / "chat.json"));
    fight_ = std::make_unique<Fight>(readRecords(options_.records / "fight.json"));
    sea_ = std::make_unique<SeaFight>(readRecords(options_.records / "seafight.json"));
    // The first event of gameEnter.json has to be the "userInfo", since it is taken by position.
    // It gives the purse, the book, the quests and the farm their starting state.
    nlohmann::json const userInfo = readRecords(options_.records / "gameEnter.json")["events"][0];
    // The one purse that the store, the auction, the bank and the quests pay
    // through, and that every "userInfo" with money reports.
    purse_ = std::make_unique<Purse>(userInfo);
    tourA_ = std::make_unique<TourA>(readRecords(options_.records / "tables/spells.json"),
                                     readRecords(options_.records / "tables/areaLinks.json"),
                                     readRecords(options_.records / "tables/npcItems.json"),
                                     userInfo.value("book", nlohmann::json::object()), *purse_);
    auction_ = std::make_unique<Auction>(readRecords(options_.records / "auction.json"), *purse_);
    quest_ = std::make_unique<Quest>(
        readRecords(options_.records / "quests.json"),
        readRecords(options_.records / "tables/areaLinks.json"),
        readRecords(options_.records / "tables/enum.json").value("questStatus", nlohmann::json()),
        userInfo, *purse_);
    clan_ = std::make_unique<Clan>(readRecords(options_.records / "clan.json"));
    bank_ = std::make_unique<Bank>(readRecords(options_.records / "tables/mobilePayments.json"),
                                   readRecords(options_.records / "bank.json"), *purse_);
    customData_ = std::make_unique<CustomData>(options_.state);
    farm_ = std::make_unique<Farm>(readRecords(options_.records / "farm.json"),
                                   readRecords(options_.records / "tables/farmPoints.json"),
                                   readRecords(options_.records / "tables/enum.json")
                                       .value("farmPointState", nlohmann::json::object()),
                                   userInfo.value("items", nlohmann::json::object()));
    // Builds each zones file in full, so one without a "masks" list stops the start as well.
    for (auto const& entry : fs::directory_iterator(options_.records / "zones"))
        (void)zonesFile_(entry.path());
    for (auto const& entry : fs::directory_iterator(options_.records / "tables"))
        (void)readRecords(entry.path());

    peers::HttpGamePeer::Tls const tls{certificate.certificateFile, certificate.keyFile};
    peers::HttpGamePeer::Limits limits;
    // The world runs for hours: its log keeps what each request was, not
    // what it carried (bodies hold passwords and cookies).
    limits.keepBodies = false;
    http_ = std::make_unique<peers::HttpGamePeer>(&tls, limits);
    // A table that went missing or bad after the start fails its request,
    // not the world (answerHttp_ refuses what it can in the protocol's own
    // form first).
    http_->setCommandAnswer([this](peers::HttpGamePeer::Request const& request) {
        // This 500 is what goes out when answerHttp_ throws, because the assignment below is then
        // never reached.
        Reply reply{500, ""};
        try {
            reply =
                answerHttp_(request.method, request.target, request.header("cookie"), request.body);
        } catch (std::exception const&) {
        }
        peers::HttpGamePeer::Answer answer =
            peers::HttpGamePeer::Answer::body(reply.body, reply.status);
        answer.headers = reply.headers;
        return answer;
    });
    webPort_ = http_->port();
    // A command that fails is refused, never left without an answer.
    tcp_ = std::make_unique<TcpChannel>([this](std::uint64_t connection, core::Amf const& command) {
        try {
            return answerGame_(command, "tcp " + std::to_string(connection));
        } catch (std::exception const&) {
            return std::vector<core::Amf>{refusalTo(command, "The world could not do this")};
        }
    });
    // table_ hands this port to clients as the "tcp" variable.
    gamePort_ = tcp_->port();
}

LocalWorld::~LocalWorld() {
    // The channels go first: their callbacks capture `this` and use the helpers, the accounts and
    // the locks, which must still exist while a request can arrive.
    tcp_.reset();
    http_.reset();
}

std::string LocalWorld::webHost() const {
    return "127.0.0.1:" + std::to_string(webPort_);
}

unsigned short LocalWorld::gamePort() const {
    return gamePort_;
}

std::vector<std::string> LocalWorld::received() const {
    std::lock_guard<std::mutex> lock(receivedMutex_);
    return received_;
}

void LocalWorld::note_(std::string const& what) {
    {
        // The lock ends before the callback runs, so onReceived may call received() without
        // blocking on itself. Many callers still hold mutex_ or gameMutex_ at that point, so the
        // callback must not wait for another request to be answered.
        std::lock_guard<std::mutex> lock(receivedMutex_);
        received_.push_back(what);
    }
    if (options_.onReceived) options_.onReceived(what);
}

core::Amf LocalWorld::config_() const {
    core::Amf config = table_("config");
    // Every table of the world is enabled, at the version of its content.
    std::vector<fs::path> files;
    for (auto const& entry : fs::directory_iterator(options_.records / "tables"))
        files.push_back(entry.path());
    // A directory is listed in no fixed order. Sorting adds the tables in one order each time,
    // which matters because enterReply derives a version from the encoded configuration.
    std::sort(files.begin(), files.end());
    for (fs::path const& file : files) {
        std::string const key = file.stem().string();
        core::Amf const* templates = config.find("templates");
        // A table that config.json already lists keeps the entry written there; only the others
        // get the version of their content.
        if (templates == nullptr || templates->find(key) == nullptr)
            config["templates"][key] =
                core::Amf(core::Amf::Map{{"mtime", core::Amf(fileVersion(file))}});
    }
    return config;
}

core::Amf LocalWorld::table_(std::string const& name, Variables variables) const {
    fs::path file = options_.records / (name + ".json");
    // A file directly in the records folder wins over one of the same name in "tables". It is read
    // on each call, so an edit shows without a restart.
    if (!fs::exists(file)) file = options_.records / "tables" / (name + ".json");
    // `variables` is the function's own copy. These three are set last and so replace any the
    // caller gave under the same names.
    variables["web"] = webHost();
    variables["host"] = "127.0.0.1";
    variables["tcp"] = std::to_string(gamePort_);
    return toAmf(readRecords(file), variables);
}

LocalWorld::Reply LocalWorld::answerHttp_(std::string const& method, std::string const& target,
                                          std::string const& cookies, std::string const& body) {
    std::size_t const question = target.find('?');
    // Without a question mark `question` is npos, and substr then gives the whole target.
    std::string const path = target.substr(0, question);
    std::string const query = question == std::string::npos ? "" : target.substr(question + 1);
    if (path == "/auth.php" && method == "POST") {
        auto const pairs = parsePairs(query, '&');
        // "output" and "action" come from the address, while the account's fields are in the body.
        if (value(pairs, "output") != "amf") return {400, ""};
        try {
            return {200, encode(answerAccount_(value(pairs, "action"), cookies, body))};
        } catch (std::exception const&) {
            // Sent with status 200 so that the account client gets an AMF answer it can read, and
            // not the bare 500 of the outer handler.
            return {200, encode(failure("The world could not do this"))};
        }
    }
    if (path == "/paymentandroid.php" && method == "POST")
        return {200, encode(answerPayment_(query, body))};
    if (path == "/game" && method == "POST") return answerHttpGame_(cookies, body);
    // The POST routes are settled above, so any other method ends here, and from this point on the
    // request only reads content.
    if (method != "GET") return {405, ""};
    if (path == "/shared/data/crossshard.amf") {
        note_("content shards");
        return {200, encode(table_("crossshard"))};
    }
    if (path == "/config.amf") {
        note_("content config");
        return {200, encode(config_())};
    }
    std::string const zonesFolder = "/data/zones/";
    // The 4 is the length of ".amf", and the strict comparison demands a name of at least one
    // character. "/data/zones/12.amf" leaves "12" and leads to zones/12.json.
    if (path.rfind(zonesFolder, 0) == 0 && path.size() > zonesFolder.size() + 4 &&
        path.compare(path.size() - 4, 4, ".amf") == 0) {
        std::string const name =
            path.substr(zonesFolder.size(), path.size() - zonesFolder.size() - 4);
        fs::path const file = options_.records / "zones" / (name + ".json");
        // The name is tested before the disk is asked about a path built from it.
        if (!isName(name) || !fs::exists(file)) return {404, ""};
        note_("content zones " + name);
        return {200, zonesFile_(file)};
    }
    std::string const amfFolder = "/amf/";
    if (path.rfind(amfFolder, 0) == 0 && path.size() > amfFolder.size() + 4 &&
        path.compare(path.size() - 4, 4, ".amf") == 0) {
        std::string const key = path.substr(amfFolder.size(), path.size() - amfFolder.size() - 4);
        // Looks in "tables" alone, so a record kept only beside that folder, such as the character
        // template, gives 404 although table_ could find it.
        if (!isName(key) || !fs::exists(options_.records / "tables" / (key + ".json")))
            return {404, ""};
        note_("content " + key);
        return {200, encode(table_(key))};
    }
    return serveFile_(path);
}

LocalWorld::Reply LocalWorld::answerHttpGame_(std::string const& cookies, std::string const& body) {
    // The HTTP channel: a command's replies go out on the event stream,
    // the command's own answer is an empty array. Its "enter" opens the
    // channel's session, whose cookie every later command carries; a
    // command without it, or with another's, is turned away at the door.
    core::Amf command;
    // Undecodable bytes are refused with 400 here, since there is no "seq" that a game refusal
    // could answer.
    if (!decode(body, command)) return {400, ""};
    core::Amf const* cmd = command.isArray() ? command.find("cmd") : nullptr;
    bool const enter =
        cmd && cmd->type() == core::Amf::TypeString && static_cast<std::string>(*cmd) == "enter";
    std::string token = value(parsePairs(cookies, ';'), kGameCookie);
    // An "enter" always gets a new token, whatever cookie came with it, so an earlier session's
    // cookie is not carried over.
    if (enter) token = randomHex(16);
    if (token.empty()) {
        note_("game refused: no session cookie");
        return {403, ""};
    }
    // The prefix keeps HTTP sessions apart from the "tcp ..." doors, and door_ holds the token's
    // digest instead of the token.
    std::string const door = "http " + sha256(token);
    bool inGame = enter;
    if (!enter) {
        // Held for the comparison only, because answerGame_ takes the same non-recursive mutex. It
        // checks the door again, which covers an enter that arrives in between.
        std::lock_guard<std::mutex> lock(gameMutex_);
        inGame = door == door_;
    }
    if (!inGame) {
        note_("game refused: not the session in the game");
        return {403, ""};
    }
    std::vector<core::Amf> replies;
    try {
        replies = answerGame_(command, door);
    } catch (std::exception const&) {
        replies = {refusalTo(command, "The world could not do this")};
    }
    std::vector<std::string> frames;
    // The frames are pushed together as one piece of the stream, in the order answerGame_ gave
    // them.
    for (core::Amf const& message : replies) frames.push_back(encode(message));
    if (!frames.empty())
        http_->pushStream(peers::HttpGamePeer::Answer::body(peers::HttpGamePeer::frames(frames)));
    Reply reply{200, encode(core::Amf(core::Amf::TypeArray)), {}};
    bool entered = false;
    {
        std::lock_guard<std::mutex> lock(gameMutex_);
        // door_ can equal this fresh door only if this enter succeeded and no other has replaced
        // it since. A refused enter therefore sets no cookie.
        entered = enter && door == door_;
    }
    if (entered)
        reply.headers.push_back("Set-Cookie: " + std::string(kGameCookie) + "=" + token +
                                "; Path=/game; Secure; HttpOnly");
    return reply;
}

LocalWorld::Reply LocalWorld::serveFile_(std::string const& path) {
    // Only plain names below the files folder: no "..", no hidden files.
    if (path.size() < 2 || path[0] != '/') return {404, ""};
    std::size_t start = 1;
    // The comparison includes the end, so a trailing slash gives one last empty part: "/img/" is
    // refused, while "/img/a.png" passes as "img" and "a.png".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string const part = path.substr(start, end - start);
        // A leading dot covers both ".." and hidden files. An empty part, as in a double slash, is
        // refused by the same test.
        if (part.empty() || part[0] == '.') return {404, ""};
        for (char c : part)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
                return {404, ""};
        start = end + 1;
    }
    fs::path const file = options_.files / path.substr(1);
    std::error_code error;
    // The overload with an error code answers false on a failure instead of throwing, so an
    // unreadable path also ends as 404.
    if (!fs::is_regular_file(file, error)) return {404, ""};
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    note_("content " + path.substr(1));
    return {200, bytes};
}

std::string LocalWorld::zonesFile_(fs::path const& file) const {
    // Each zone travels as a byte array holding its own AMF value.
    nlohmann::json const records = readRecords(file);
    if (!records.contains("masks") || !records["masks"].is_array())
        throw std::runtime_error("local world: " + file.string() + " has no masks");
    core::Amf masks(core::Amf::TypeArray);
    for (auto const& zone : records["masks"]) {
        std::string const bytes = encode(toAmf(zone));
        // The encoded zone is added as a vector of char, which makes it a byte array inside the
        // outer value and not a nested object.
        masks.add(core::Amf(std::vector<char>(bytes.begin(), bytes.end())));
    }
    return encode(core::Amf(core::Amf::Map{{"masks", masks}}));
}

// Writes the whole file under a temporary name and renames it over the old one, so a write that
// fails halfway leaves the previous accounts in place. The caller holds mutex_, which also keeps
// two saves from sharing the temporary file.
void LocalWorld::saveAccounts_() {
    fs::path const file = options_.state / kAccountsFile;
    fs::path const temporary = options_.state / (std::string(kAccountsFile) + ".new");
    {
        std::ofstream out(temporary, std::ios::trunc);
        // Replaced rather than thrown: a byte that is not UTF-8 never stops
        // a later save (the forms are refused before one is kept).
        out << accounts_.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!out) throw std::runtime_error("local world: cannot store the accounts");
    }
    // Narrowed before the rename, so the file never appears under its real name with wider rights.
    fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write);
    fs::rename(temporary, file);
}

namespace {

// The account whose stored cookie digest matches the "account" cookie.
nlohmann::json* accountByCookie(nlohmann::json& accounts, std::string const& cookies) {
    std::string const token = value(parsePairs(cookies, ';'), "account");
    // A request without the cookie matches no account.
    if (token.empty()) return nullptr;
    std::string const digest = sha256(token);
    // The pointer returned leads into the "accounts" array, so it must not be used after another
    // account is added, which may move the elements.
    for (auto& account : accounts["accounts"])
        for (auto const& stored : account["cookies"])
            if (sameDigest(stored.get<std::string>(), digest)) return &account;
    return nullptr;
}

// The match is exact, including case. Guest accounts are stored with an empty address, so callers
// must not ask for an empty one.
nlohmann::json* accountByEmail(nlohmann::json& accounts, std::string const& email) {
    for (auto& account : accounts["accounts"])
        if (account.value("email", "") == email) return &account;
    return nullptr;
}

// Digests the given password under the account's own salt, so equal passwords on two accounts are
// stored differently.
bool passwordMatches(nlohmann::json const& account, std::string const& password) {
    return sameDigest(passwordDigest(account.value("salt", ""), password),
                      account.value("digest", ""));
}

// A new cookie for the account; only its digest is kept.
std::string issueCookie(nlohmann::json& account) {
    std::string const token = randomHex(16);
    auto& cookies = account["cookies"];
    if (!cookies.is_array()) cookies = nlohmann::json::array();
    // Newest at the back: with four kept, a fifth sign-in drops the first cookie and that device
    // has to sign in again. The caller has to save the accounts for the digest to last.
    cookies.push_back(sha256(token));
    while (cookies.size() > kCookiesKept) cookies.erase(cookies.begin());
    return token;
}

// Keyed by uid as text, so a character without one would appear as "0".
core::Amf usersOf(nlohmann::json const& account) {
    core::Amf::Map users;
    for (auto const& character : account["characters"])
        users.emplace(std::to_string(character.value("uid", 0)), toAmf(character));
    return core::Amf(users);
}

} // namespace

core::Amf LocalWorld::answerAccount_(std::string const& action, std::string const& cookies,
                                     std::string const& body) {
    // The checks on the form run before the lock is taken, as they touch no shared state.
    auto const form = parsePairs(body, '&');
    // What the account service keeps is text: a form that is not is refused
    // before anything of it is kept.
    for (auto const& [name, text] : form)
        if (!isUtf8(name) || !isUtf8(text)) {
            note_("account form refused: not UTF-8");
            return failure("The form holds text that is not UTF-8");
        }
    for (FieldBound const& bound : kFieldBounds)
        if (characters(value(form, bound.field)) > bound.most) {
            note_("account form refused: " + std::string(bound.field) + " too long");
            return failure(bound.error);
        }
    // Held to the end of the request, because pointers into accounts_ are used throughout and
    // saveAccounts_ takes no lock of its own.
    std::lock_guard<std::mutex> lock(mutex_);
    auto const accountsFull = [&] {
        // Counts accounts opened since the start, not those in the file, so a restart allows new
        // ones again.
        if (accountsOpened_ < kMaxNewAccounts) return false;
        note_("account " + action + " refused: no more accounts this run");
        return true;
    };
    auto const newCharacter = [&](nlohmann::json& account, std::string const& nick, int kind,
                                  int gender, int flags) {
        // Begins as a copy of the template in character.json; an empty nick and a zero kind or
        // gender leave the template's values.
        nlohmann::json character = readRecords(options_.records / "character.json");
        int const uid = accounts_.value("nextUid", 1001);
        // The counter is saved with the accounts, so a uid is not given out twice across runs. The
        // caller does the saving.
        accounts_["nextUid"] = uid + 1;
        character["uid"] = uid;
        if (!nick.empty()) character["nick"] = nick;
        if (kind > 0) character["kind"] = kind;
        if (gender > 0) character["gender"] = gender;
        // Adds the given bits to those of the template instead of replacing them.
        character["flags"] = character.value("flags", 0) | flags;
        account["characters"].push_back(character);
        return uid;
    };
    auto const number = [&](char const* name) {
        // Six digits at most keep std::stoi within range, and the digit test keeps it from
        // throwing. "1002" gives 1002; "-5", "12a" and "1234567" give 0, the same as a missing
        // field.
        std::string const text = value(form, name);
        return text.empty() || text.size() > 6 ||
                       text.find_first_not_of("0123456789") != std::string::npos
                   ? 0
                   : std::stoi(text);
    };
    auto const enterReply = [&](nlohmann::json const& account, int uid) {
        core::Amf reply = table_("enter");
        // The configuration's address carries its version, so that a device
        // reads it again when a table changed.
        reply["config"] = core::Amf("/config.amf?" + std::to_string(versionOf(encode(config_()))));
        // The key goes to the client in clear, while sessions_ is indexed by its digest. The
        // character is copied into the session, so "enter" needs no look at the accounts.
        std::string key = randomHex(16);
        for (auto const& character : account["characters"])
            if (character.value("uid", 0) == uid) {
                std::string digest = sha256(key);
                sessions_[digest] = character;
                auto& opened = sessionsOf_[uid];
                // The digest is moved away here, so it has to serve as the index into sessions_
                // first.
                opened.push_back(std::move(digest));
                if (opened.size() > kSessionsKept) {
                    // A fifth session of one character ends its oldest, in both the map and the
                    // queue, which keeps the two in step.
                    sessions_.erase(opened.front());
                    opened.pop_front();
                }
            }
        reply["cid"] = core::Amf(uid);
        reply["key"] = core::Amf(key);
        reply["email"] = core::Amf(account.value("email", ""));
        return reply;
    };

    if (action == "login" || action == "getUsers") {
        // A refusal is an answer too: it is heard as one.
        auto const refused = [&](char const* why) {
            note_("account " + action + " refused");
            return failure(why);
        };
        std::string const email = value(form, "email");
        nlohmann::json* account = nullptr;
        std::string cookie;
        // An address in the form means signing in by password, even when a cookie came too.
        // Without one the cookie alone decides.
        if (!email.empty()) {
            std::string const password = value(form, "password");
            if (password.empty()) return refused("Enter the password");
            account = accountByEmail(accounts_, email);
            // An unknown address on "getUsers" gets the same words further down, so the reply does
            // not tell which of the two was wrong.
            if (account && !passwordMatches(*account, password))
                return refused("Wrong e-mail or password");
            // Only "login" opens an account; "getUsers" with an unknown address is refused.
            if (!account && action == "login") {
                // A first sign-in opens the account, with one character.
                if (accountsFull()) return failure("The world opens no more accounts now");
                ++accountsOpened_;
                std::string const salt = randomHex(16);
                accounts_["accounts"].push_back({{"email", email},
                                                 {"salt", salt},
                                                 {"digest", passwordDigest(salt, password)},
                                                 {"cookies", nlohmann::json::array()},
                                                 {"characters", nlohmann::json::array()}});
                // Taken after the push, since adding to the array may move its elements.
                account = &accounts_["accounts"].back();
                newCharacter(*account, "", 0, 0, 0);
            }
            if (!account) return refused("Wrong e-mail or password");
            // Issued before the save below, so that the digest of the cookie the client receives
            // is on disk.
            cookie = issueCookie(*account);
        } else {
            account = accountByCookie(accounts_, cookies);
            if (!account) return refused("Sign in again");
        }
        note_(action == "login" ? "account login" : "account characters");
        // A login is noted twice because its one reply also brings the list of characters.
        if (action == "login") note_("account characters");
        saveAccounts_();
        core::Amf reply(core::Amf::Map{{"status", core::Amf(true)}, {"users", usersOf(*account)}});
        if (!email.empty()) reply["email"] = core::Amf(email);
        // Present only after a sign-in by password; a client known by its cookie keeps the one it
        // has.
        if (!cookie.empty()) reply["setCookie[account]"] = core::Amf(cookie);
        return reply;
    }
    if (action == "enter" || action == "createUser") {
        nlohmann::json* account = accountByCookie(accounts_, cookies);
        if (!account) return failure("Sign in again");
        // 0 when the form names no character, which picks the account's first in the loop below.
        int uid = number("uid");
        if (action == "createUser") {
            // The limit is tested before newCharacter uses up a uid.
            if ((*account)["characters"].size() >= kMaxCharactersOnAccount) {
                note_("account createUser refused: the account is full");
                return failure("No room for another character: at most 8 on an account");
            }
            uid = newCharacter(*account, value(form, "nick"), number("kind"), number("gender"), 0);
            saveAccounts_();
        }
        bool known = false;
        // Only this account's characters are searched, so another player's uid ends as "No such
        // character". One just created is found by its new uid.
        for (auto const& character : (*account)["characters"])
            if (uid == 0 || character.value("uid", 0) == uid) {
                uid = character.value("uid", 0);
                known = true;
                break;
            }
        if (!known) return failure("No such character");
        note_("account " + action);
        return enterReply(*account, uid);
    }
    if (action == "createGuest") {
        if (accountsFull()) return failure("The world opens no more accounts now");
        ++accountsOpened_;
        // A guest has no address, salt or password digest, so the cookie issued below is the only
        // way back to the account.
        accounts_["accounts"].push_back({{"email", ""},
                                         {"cookies", nlohmann::json::array()},
                                         {"characters", nlohmann::json::array()}});
        nlohmann::json& account = accounts_["accounts"].back();
        // The bit 0x80 is set on top of the template's flags; characters made in the other ways
        // pass 0 here.
        int const uid = newCharacter(account, "", number("kind"), number("gender"), 0x80);
        std::string const cookie = issueCookie(account);
        saveAccounts_();
        note_("account createGuest");
        core::Amf reply = enterReply(account, uid);
        reply["setCookie[account]"] = core::Amf(cookie);
        return reply;
    }
    return failure("The local world does not offer this");
}

core::Amf LocalWorld::answerPayment_(std::string const& query, std::string const& body) {
    auto const form = parsePairs(body, '&');
    // Checked and paid under the game's lock: an enter cannot put another
    // player in the game (and his purse) between the two.
    std::lock_guard<std::mutex> lock(gameMutex_);
    // player_ is empty until somebody enters, and the uid then stays empty.
    auto const found = player_.find("uid");
    std::string const uid = found == player_.end() ? std::string() : found->second;
    // The purchase is the player's in the game, who names himself.
    bool const inGame = !uid.empty() && value(parsePairs(query, '&'), "uid") == uid;
    std::string log;
    core::Amf reply =
        bank_->validate(value(form, "receipt"), value(form, "signature"), inGame, log);
    note_("account validatePurchase");
    note_("account " + log);
    return reply;
}

std::vector<core::Amf> LocalWorld::answerGame_(core::Amf const& command, std::string const& door) {
    core::Amf const* cmd = command.isArray() ? command.find("cmd") : nullptr;
    // A "cmd" that is missing or no string becomes an empty name, which matches no handler and
    // runs down to the general reply at the end.
    std::string const name =
        cmd && cmd->type() == core::Amf::TypeString ? static_cast<std::string>(*cmd) : "";
    core::Amf reply(core::Amf::Map{{"time", core::Amf(now())}});
    if (core::Amf const* seq = command.isArray() ? command.find("seq") : nullptr)
        reply["seq"] = *seq;
    // Whole commands one at a time, from the door check to the last reply:
    // another player's enter cannot make the command his half-way (his uid
    // for its store, his purse for its purchase, his area).
    std::lock_guard<std::mutex> game(gameMutex_);
    // The game acts for the session that entered, through the connection
    // (or the HTTP session) its enter came by, and for nobody else.
    if (name != "enter") {
        // door_ is empty until the first enter succeeds, and the test for that keeps an empty door
        // from matching it.
        if (door_.empty() || door != door_) {
            note_(isName(name) ? "game " + name + " refused: not entered" : "game command refused");
            return {refusalTo(command, "Enter the game first")};
        }
    }
    // A fight won counts for the quests' goals.
    auto fightEnded = [this](Fight::Events const& round, core::Amf& message) {
        note_("game fight end");
        // A lost fight is noted and goes no further; only a win reaches the quests.
        if (!round.won) return;
        std::vector<std::string> log;
        for (core::Amf const& event : quest_->won(log)) message["events"].add(event);
        for (std::string const& line : log) note_("game " + line);
    };
    // The other player's line when one is due, the fight's next round when
    // its time has run out, and outside a fight the area's monsters ride on
    // whatever the client asked.
    auto withWorld = [this, &fightEnded](core::Amf message) {
        // Works on its own copy of the reply, where the command's events already stand, so
        // whatever fell due comes after them.
        if (std::optional<core::Amf> line = chat_->due()) message["events"].add(*line);
        Fight::Events round = fight_->due();
        for (core::Amf const& event : round.events) message["events"].add(event);
        for (std::string const& line : round.log) note_("game fight " + line);
        if (round.ended) fightEnded(round, message);
        SeaFight::Events const sea = sea_->due(now());
        for (core::Amf const& event : sea.events) message["events"].add(event);
        for (std::string const& line : sea.log) note_("game sea " + line);
        // Moves the player home before the monsters are asked for below, so they are those of the
        // area he returns to.
        if (sea.ended) areaId_ = sea_->homeAreaId();
        for (core::Amf const& event : farm_->due(now())) message["events"].add(event);
        if (std::optional<core::Amf> money = bank_->due()) message["events"].add(*money);
        // Asked last, once the fight has had its due round: if that round ended it, the area's
        // monsters come back in the same reply.
        if (!fight_->running())
            if (std::optional<core::Amf> bots = fight_->monsters(areaId_))
                message["events"].add(*bots);
        return message;
    };
    if (name == "ping") {
        note_("game ping");
        // Nothing here runs on a timer; due events leave only with a command's reply, so pinging
        // is what keeps an idle client's world moving.
        return {withWorld(reply)};
    }
    if (name == "sendChatMessage") {
        note_("game sendChatMessage");
        if (std::optional<core::Amf> line = chat_->echo(command)) reply["events"].add(*line);
        return {withWorld(reply)};
    }
    if (name == "attackBot") {
        note_("game attackBot");
        core::Amf const* id = command.find("id");
        // The type is tested before the conversion to int; an "id" of another type is answered as
        // no monster.
        bool const number =
            id && (id->type() == core::Amf::TypeInteger || id->type() == core::Amf::TypeDouble);
        Fight::Events const start =
            number && !player_.empty() ? fight_->attack(int(*id), player_) : Fight::Events{};
        // Empty events mean refusal: an unknown monster or a fight already running. Both replies
        // go out without withWorld, so a start stands alone.
        if (start.events.empty()) {
            reply["status"] = core::Amf(false);
            reply["error"] = core::Amf("No such monster here");
            return {reply};
        }
        reply["status"] = core::Amf(true);
        for (core::Amf const& event : start.events) reply["events"].add(event);
        return {reply};
    }
    // Only the ship's own link is taken here; other links go on to the quests and the tour at the
    // end.
    if (name == "processLink" && wholeIn(command, "id") == sea_->linkId()) {
        note_("game processLink");
        // A default answer is not accepted, so sailing is refused without a player or during a
        // fight, and sea_ is never asked.
        SeaFight::Events const out =
            player_.empty() || fight_->running() ? SeaFight::Events{} : sea_->sail(player_, now());
        reply["status"] = core::Amf(out.accepted);
        if (!out.accepted) reply["error"] = core::Amf("The ship cannot sail out now");
        for (core::Amf const& event : out.events) reply["events"].add(event);
        for (std::string const& line : out.log) note_("game sea " + line);
        // The area changes only when the ship really sails, so a refusal leaves the player where
        // he is.
        if (out.accepted) areaId_ = sea_->areaId();
        return {reply};
    }
    // Takes the whole family of commands by prefix; isName keeps anything else about the name out
    // of the notes.
    if (name.rfind("seaFight", 0) == 0 && isName(name)) {
        note_("game " + name);
        SeaFight::Events const out = sea_->request(name, command);
        reply["status"] = core::Amf(out.accepted);
        if (!out.accepted) reply["error"] = core::Amf("Not now");
        for (core::Amf const& event : out.events) reply["events"].add(event);
        for (std::string const& line : out.log) note_("game sea " + line);
        return {withWorld(reply)};
    }
    if (name == "castSpell" || name == "completeTurn") {
        note_("game " + name);
        // The spell source the cast names; a plain blow for a turn given up.
        Fight::Action action;
        if (name == "castSpell") action = {wholeIn(command, "srcType"), wholeIn(command, "srcId")};
        Fight::Events const round = fight_->act(action);
        for (std::string const& line : round.log) note_("game fight " + line);
        // True also for the round that has just ended the fight, when running() is already false.
        // Outside a fight both are false.
        reply["status"] = core::Amf(fight_->running() || round.ended);
        for (core::Amf const& event : round.events) reply["events"].add(event);
        // Called after the round's events are added, so the quests' news follows the fight's end.
        if (round.ended) fightEnded(round, reply);
        return {withWorld(reply)};
    }
    if (name == "enter") {
        core::Amf const* given = command.find("key");
        std::string const key = given ? static_cast<std::string>(*given) : std::string();
        nlohmann::json character;
        {
            // Taken while gameMutex_ is held, so code that needs both must lock in this order. The
            // character is copied out, and the accounts are free again before the slower work
            // below.
            std::lock_guard<std::mutex> lock(mutex_);
            // The key is looked up, not used up, so a client that lost its connection can enter
            // again with it.
            auto const found = key.empty() ? sessions_.end() : sessions_.find(sha256(key));
            if (found != sessions_.end()) character = found->second;
        }
        // Returns before anything is changed: whoever is in the game stays there when a wrong key
        // is tried.
        if (character.is_null()) {
            reply["status"] = core::Amf(false);
            reply["error"] = core::Amf("Unknown session");
            return {reply};
        }
        note_("game enter");
        Variables variables;
        // Strings are taken as they are, since dump() would put quotes around them; other values
        // go through dump(), so a level of 7 becomes "7".
        for (char const* field : {"uid", "nick", "level", "kind", "gender"})
            if (character.contains(field))
                variables[field] = character[field].is_string()
                                       ? character[field].get<std::string>()
                                       : character[field].dump();
        core::Amf const enter = table_("gameEnter", variables);
        // Fields of the table replace those already in the reply where the names agree.
        for (auto const& [field, content] : enter) reply[field] = content;
        std::optional<core::Amf> const kept = customData_->of(variables["uid"]);
        for (int i = 0, n = reply["events"].size(); i < n; ++i)
            if (static_cast<std::string>(reply["events"][i]["evt"]) == "userInfo") {
                if (kept) reply["events"][i]["customData"] = *kept;
                reply["events"][i]["clan"] = clan_->of(variables);
                // Resets the farm and writes its points into this very event, so both depend on
                // the table containing a "userInfo".
                farm_->entered(reply["events"][i]);
            }
        int areaId = 0;
        // There is no early exit, so the last event that names an "areaId" decides where the
        // player stands.
        if (core::Amf const* events = enter.find("events"); events && events->isArray())
            for (auto it = events->beginDense(); it != events->endDense(); ++it)
                if (core::Amf const* area = it->isArray() ? it->find("areaId") : nullptr)
                    areaId = int(*area);
        player_ = variables;
        areaId_ = areaId;
        // From here the previous door is shut: if "tcp 3" was in the game and "tcp 4" enters, the
        // next command of "tcp 3" is told to enter first.
        door_ = door;
        chat_->entered(character.value("nick", std::string()));
        // Has to come before the money is written into "userInfo" below, so that the reply shows
        // the purse as it stands after the reset.
        purse_->entered();
        bank_->entered();
        tourA_->entered();
        quest_->entered();
        auction_->entered();
        // The full information's money is the purse's.
        for (int i = 0, n = reply["events"].size(); i < n; ++i)
            if (static_cast<std::string>(reply["events"][i]["evt"]) == "userInfo")
                reply["events"][i]["money"] = purse_->moneyEvent()["money"];
        return {reply};
    }
    if (name == "storeCustomData" || name == "clearCustomData") {
        note_("game " + name);
        auto const found = player_.find("uid");
        std::string const uid = found == player_.end() ? std::string() : found->second;
        core::Amf const* key = command.find("key");
        core::Amf const* value = command.find("val");
        std::string error;
        // Clearing needs neither "key" nor "val"; storing needs both as strings. An empty `error`
        // stands for success in each branch.
        if (name == "clearCustomData")
            error = customData_->clear(uid) ? "" : "Nothing cleared";
        else if (!key || !value || key->type() != core::Amf::TypeString ||
                 value->type() != core::Amf::TypeString)
            error = "Nothing to keep";
        else
            error = customData_->store(uid, static_cast<std::string>(*key),
                                       static_cast<std::string>(*value));
        if (!error.empty()) {
            note_("game " + name + " refused: " + error);
            return {refusalTo(command, error)};
        }
        reply["status"] = core::Amf(true);
        return {withWorld(reply)};
    }
    if (Auction::handles(name)) {
        note_("game " + name);
        Auction::Answer const out = auction_->answer(name, command);
        reply["status"] = core::Amf(out.accepted);
        if (!out.accepted) reply["error"] = core::Amf(out.error);
        // Copied after "status" and "error", so a field of either name would replace them.
        for (auto const& [field, content] : out.fields) reply[field] = content;
        for (core::Amf const& event : out.events) reply["events"].add(event);
        if (!out.log.empty()) note_("game auction " + out.log);
        return {withWorld(reply)};
    }
    if (Clan::handles(name)) {
        note_("game " + name);
        // Gets the variables of the player in the game, the same ones clan_->of used at his enter.
        Clan::Answer const clan = clan_->answer(name, player_);
        reply["status"] = core::Amf(clan.accepted);
        if (!clan.accepted) reply["error"] = core::Amf(clan.error);
        for (auto const& [field, content] : clan.fields) reply[field] = content;
        note_("game " + clan.log);
        return {withWorld(reply)};
    }
    if (Bank::handles(name)) {
        note_("game " + name);
        Bank::Answer const out = bank_->exchange(command);
        reply["status"] = core::Amf(out.accepted);
        if (!out.accepted) reply["error"] = core::Amf(out.error);
        for (core::Amf const& event : out.events) reply["events"].add(event);
        note_("game " + out.log);
        return {withWorld(reply)};
    }
    // The area as it was before the command. The farm, the quests and the tour judge by this
    // value, even when the answer then moves the player.
    int const areaNow = areaId_;
    if (Farm::handles(name)) {
        note_("game " + name);
        // Uses the same clock as farm_->due in withWorld; the ready times set here are compared
        // with it later.
        Farm::Answer const out = farm_->answer(command, areaNow, now());
        reply["status"] = core::Amf(out.accepted);
        if (!out.accepted) reply["error"] = core::Amf(out.error);
        for (core::Amf const& event : out.events) reply["events"].add(event);
        note_("game " + out.log);
        return {withWorld(reply)};
    }
    // A window's command: its events, the fields of its reply, what it did.
    auto const answered = [&](TourA::Answer const& out) {
        note_("game " + name);
        // 0 means the player stays. A move is stored before withWorld runs, so the reply already
        // shows the monsters of the new area.
        if (out.areaId != 0) areaId_ = out.areaId;
        reply["status"] = core::Amf(out.accepted);
        if (!out.accepted) reply["error"] = core::Amf(out.error);
        for (core::Amf const& event : out.events) reply["events"].add(event);
        for (auto const& [field, content] : out.fields) reply[field] = content;
        for (std::string const& line : out.log) note_("game " + line);
        return std::vector<core::Amf>{withWorld(reply)};
    };
    // An empty optional means the command is not theirs. The quests are asked first, so the tour
    // sees only what they leave.
    if (std::optional<Quest::Answer> const quest = quest_->answer(name, command, areaNow))
        return answered(*quest);
    if (std::optional<TourA::Answer> const tour = tourA_->answer(name, command, areaNow))
        return answered(*tour);
    // A command nobody knows still gets its "time" and "seq" and the due events, only without a
    // "status". Its name is noted only when it passes isName.
    note_(isName(name) ? "game " + name : "game command");
    return {withWorld(reply)};
}

} // namespace localworld
