// morvik-host played the way `make run` plays it, against the local world it
// starts, twice in one writable folder: the first run plays the default
// script (the sign-in through the login screen's form, the location, the
// bag, the chat, the attack on a monster, the fight and its results), the
// second signs in with the account file the first stored. Each run must
// exit 0 and leave no port open; the first must pass the gui states 0, 2, 3
// (the start-up video), 4, 5 (the fight) and 4 again, each once, the world
// must hear the road's requests in order, the client must refuse no
// template file, the chat panel must hold the other player's line and the
// player's own, and the screenshots of the location, the bag, the fight
// and its results must each show a real picture and differ, the
// location's middle third showing its map.
#include "platform/render/RasterImage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct HostRun {
    int status = -1;
    std::vector<std::string> lines;
    std::vector<int> states; // the gui states in the order printed
    std::vector<std::string> received;
    std::vector<int> ports;
    std::vector<std::string> chat; // the chat panel's lines
    int refused = -1;              // template files the client refused
};

// The default script when `script` is empty.
HostRun play(fs::path const& data, fs::path const& shots, std::string const& frames,
             std::string const& script) {
    fs::path const out = data.parent_path() / "host.out";
    std::vector<std::string> args = {MORVIK_HOST,   "--headless",  "--frames",           frames,
                                     "--data",      data.string(), "--screenshot-every", "15",
                                     shots.string()};
    if (!script.empty()) args.insert(args.end(), {"--script", script});
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    HostRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return run;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(out);
    std::regex const state("frame [0-9]+, gui state (-?[0-9]+), at [0-9]+ ms$");
    std::regex const received("the local world received (.+)$");
    std::regex const chat("the chat panel holds \"(.*)\"$");
    std::regex const refused("the client refused ([0-9]+) template files");
    std::regex const listens(
        "listens at https://127\\.0\\.0\\.1:([0-9]+) and 127\\.0\\.0\\.1:([0-9]+)");
    for (std::string line; std::getline(in, line);) {
        run.lines.push_back(line);
        std::smatch match;
        if (std::regex_search(line, match, state))
            run.states.push_back(std::stoi(match[1]));
        else if (std::regex_search(line, match, received))
            run.received.push_back(match[1]);
        else if (std::regex_search(line, match, chat))
            run.chat.push_back(match[1]);
        else if (std::regex_search(line, match, refused))
            run.refused = std::stoi(match[1]);
        else if (std::regex_search(line, match, listens))
            run.ports = {std::stoi(match[1]), std::stoi(match[2])};
    }
    return run;
}

// True when `wanted` appears in `seen` in this order, other entries between.
template <class T> bool inOrder(std::vector<T> const& seen, std::vector<T> const& wanted) {
    auto at = seen.begin();
    for (T const& item : wanted) {
        at = std::find(at, seen.end(), item);
        if (at == seen.end()) return false;
        ++at;
    }
    return true;
}

bool listening(int port) {
    int const fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool const open = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return open;
}

// The distinct colours of a PNG file (of its middle third only, a square of
// a third of its width and height around the centre, with `middle`), and its
// pixels.
std::set<std::uint32_t> coloursOf(fs::path const& file, std::vector<std::uint8_t>& pixels,
                                  bool middle = false) {
    std::ifstream in(file, std::ios::binary);
    std::string const bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::RasterImage image;
    std::set<std::uint32_t> colours;
    if (!image.initWithImageData(bytes.data(), bytes.size(), engine::RasterImage::Format::PNG))
        return colours;
    std::size_t const channels = std::size_t(image.getChannels());
    std::size_t const w = std::size_t(image.getWidth()), h = std::size_t(image.getHeight());
    pixels = image.getPixels();
    for (std::size_t y = middle ? h / 3 : 0; y < (middle ? 2 * h / 3 : h); ++y)
        for (std::size_t x = middle ? w / 3 : 0; x < (middle ? 2 * w / 3 : w); ++x) {
            std::size_t const i = (y * w + x) * channels;
            colours.insert(std::uint32_t(pixels[i]) << 16 | std::uint32_t(pixels[i + 1]) << 8 |
                           pixels[i + 2]);
        }
    return colours;
}

// The last screenshot taken in gui state `state` with the window `module`
// on top ("none" for no window, "" for any).
fs::path shotOf(fs::path const& folder, int state, std::string const& module = "") {
    fs::path found;
    std::regex const name("frame-[0-9]+-state-" + std::to_string(state) + "-(.*)\\.png");
    for (auto const& entry : fs::directory_iterator(folder)) {
        std::string const file = entry.path().filename().string();
        std::smatch match;
        if (std::regex_match(file, match, name) && (module.empty() || match[1] == module) &&
            (found.empty() || file > found.filename().string()))
            found = entry.path();
    }
    return found;
}

// The middle one of the screenshots taken in gui state `state` with a top
// window other than `except`: the fight screen in the midst of its rounds.
fs::path middleShotOf(fs::path const& folder, int state, std::string const& except) {
    std::vector<fs::path> shots;
    std::regex const name("frame-[0-9]+-state-" + std::to_string(state) + "-(.*)\\.png");
    for (auto const& entry : fs::directory_iterator(folder)) {
        std::string const file = entry.path().filename().string();
        std::smatch match;
        if (std::regex_match(file, match, name) && match[1] != except)
            shots.push_back(entry.path());
    }
    std::sort(shots.begin(), shots.end());
    // The middle of the fight: its rounds are drawn by then.
    return shots.empty() ? fs::path() : shots[shots.size() / 2];
}

std::string joined(std::vector<std::string> const& lines) {
    std::string text;
    for (auto const& line : lines) text += line + "\n";
    return text;
}

std::set<std::uint32_t> coloursOf(fs::path const& file, bool middle = false) {
    std::vector<std::uint8_t> pixels;
    return coloursOf(file, pixels, middle);
}

TEST(HostRoad, PlaysTheFirstMinutesAndSignsInAgainFromTheStoredAccount) {
    testing_support::TempDir dir;
    fs::path const data = dir.path() / "data";
    fs::path const shots = dir.path() / "shots";
    {
        SCOPED_TRACE("the default script");
        HostRun const run = play(data, shots, "6000", "");
        std::string const output = joined(run.lines);
        ASSERT_EQ(run.status, 0) << output;
        // Each state once, in order, but for the quest's fight; the login
        // screen's loading (1) may come before it.
        std::vector<int> states = run.states;
        std::erase(states, 1);
        EXPECT_EQ(states, (std::vector<int>{0, 2, 3, 4, 5, 4, 5, 4})) << output;
        ASSERT_EQ(run.ports.size(), 2u) << output;
        for (int port : run.ports) EXPECT_FALSE(listening(port)) << "port " << port << " open";
        EXPECT_TRUE(inOrder(run.received, {"account login", "game enter", "game attackBot",
                                           "game castSpell", "game castSpell", "game fight end"}))
            << output;
        EXPECT_EQ(run.refused, 0) << output;
        // Then out to sea from the valley, the battle's rounds, and home again.
        EXPECT_TRUE(inOrder(run.received, {"game fight end", "game processLink", "game sea round 1",
                                           "game sea round 2"}))
            << output;
        std::size_t const entered = output.find("the sea battle is entered on location 3");
        ASSERT_NE(entered, std::string::npos) << output;
        EXPECT_NE(output.find("the sea battle ends after round 2", entered), std::string::npos)
            << output;
        // Then the windows' tour: a bid on a lot and its buyout, the
        // achievements, the settings changed and kept; the script ends
        // within the frames.
        EXPECT_TRUE(
            inOrder(run.received, {"game sea round 2", "game auctionQuery", "game auctionBid",
                                   "game auctionBuyout", "game storeCustomData"}))
            << output;
        EXPECT_NE(output.find("the achievements list 2"), std::string::npos) << output;
        EXPECT_NE(output.find("the settings keep the low-health warning"), std::string::npos)
            << output;
        // The character window's presets, a spell learnt from the book and
        // the journey to the second area by the map's teleport.
        EXPECT_NE(output.find("the script sees the character window with "), std::string::npos)
            << output;
        EXPECT_TRUE(
            inOrder(run.received, {"game storeCustomData", "game learnSpell", "game teleport"}))
            << output;
        EXPECT_TRUE(std::regex_search(output, std::regex("map teleport from area [0-9]+ to 2 for")))
            << output;
        EXPECT_NE(output.find("the script sees the spell book with "), std::string::npos) << output;
        EXPECT_NE(output.find("the script has travelled to area 2"), std::string::npos) << output;
        // The clan window: the clans listed, the members with their ranks,
        // the ledger of the treasury and the chest.
        EXPECT_TRUE(inOrder(run.received, {"game storeCustomData", "game getClanList",
                                           "game clan list of 3 clans", "game getClanLedger",
                                           "game clan ledger of 5 records"}))
            << output;
        EXPECT_NE(output.find("the script sees the clan's 4 members: "), std::string::npos)
            << output;
        EXPECT_NE(output.find("Эльда (Офицер)"), std::string::npos) << output;
        EXPECT_NE(output.find("the script sees the clan's ledger with"), std::string::npos)
            << output;
        // The bank: an offer bought through the store, its receipt checked
        // and paid for by the world, then a real exchanged.
        EXPECT_TRUE(inOrder(run.received,
                            {"game auctionBuyout", "account validatePurchase", "game exchange"}))
            << output;
        EXPECT_NE(output.find("bank purchase of local.reals.500 paid"), std::string::npos)
            << output;
        EXPECT_EQ(output.find("bank purchase refused"), std::string::npos) << output;
        EXPECT_NE(output.find("the exchange is answered"), std::string::npos) << output;
        // Back in the valley from the road, the vein gathered for its ore,
        // gem and experience, and the profession shown with its points.
        EXPECT_TRUE(inOrder(run.received, {"game storeCustomData", "game teleport", "game teleport",
                                           "game gatherFarmPoint",
                                           "game farm point 1 gathered: 4 items, 15 experience, "
                                           "55 in all"}))
            << output;
        EXPECT_NE(output.find("the gathering's results show 4 items and 15 experience"),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find("the professions window shows Горное дело with 55 points"),
                  std::string::npos)
            << output;
        // Then back in the valley, the elder's quest: taken, its goal met
        // by a fight won, handed in for its award.
        EXPECT_TRUE(inOrder(run.received, {"game storeCustomData", "game quest 1 taken",
                                           "game fight end", "game quest 1 goal 1: 1 of 1",
                                           "game quest 1 handed in: 40 exp, 25 money"}))
            << output;
        EXPECT_NE(output.find("the task window shows task 1: goal 1 at 1 (met), ready to hand in"),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find("the quest is handed in: 40 experience, 275 money"),
                  std::string::npos)
            << output;
        // The valley's store: its row opens the trader's goods, and the
        // good bought (after the auction's buyout of 20) shows in the money
        // and the bag.
        EXPECT_TRUE(
            inOrder(run.received,
                    {"game storeCustomData", "game processLink", "game store of npc 2 opened",
                     "game processStore", "game store of npc 2 lists 2 goods", "game processStore",
                     "game store of npc 2 sold 1 goods for 15 money and 0 real"}))
            << output;
        EXPECT_NE(
            output.find("the store sold template 5: the money 230 -> 215, 3 of it in the bag"),
            std::string::npos)
            << output;
        EXPECT_NE(output.find("the script quits"), std::string::npos) << output;
        // The other player's line and the player's own, under his nick.
        EXPECT_TRUE(std::any_of(run.chat.begin(), run.chat.end(), [](std::string const& line) {
            return line.rfind("Эльда: ", 0) == 0;
        })) << output;
        EXPECT_TRUE(std::any_of(run.chat.begin(), run.chat.end(), [](std::string const& line) {
            std::string const own = ": Привет";
            return line.size() > own.size() &&
                   line.compare(line.size() - own.size(), own.size(), own) == 0 &&
                   line.rfind("Эльда: ", 0) != 0;
        })) << output;

        fs::path const location = shotOf(shots, 4, "none"), bag = shotOf(shots, 4, "bag");
        fs::path const fight = middleShotOf(shots, 5, "fightresults");
        fs::path const results = shotOf(shots, 5, "fightresults");
        std::vector<fs::path> const pictures = {location,
                                                bag,
                                                fight,
                                                results,
                                                shotOf(shots, 4, "auction"),
                                                shotOf(shots, 4, "achievements"),
                                                shotOf(shots, 4, "settings"),
                                                shotOf(shots, 4, "book"),
                                                shotOf(shots, 4, "map"),
                                                shotOf(shots, 4, "clans"),
                                                shotOf(shots, 4, "bank"),
                                                shotOf(shots, 4, "processResultWindow"),
                                                shotOf(shots, 4, "professions"),
                                                shotOf(shots, 4, "npcDialog"),
                                                shotOf(shots, 4, "taskWindow"),
                                                shotOf(shots, 4, "store")};
        std::vector<std::vector<std::uint8_t>> pixels(pictures.size());
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            ASSERT_FALSE(pictures[i].empty()) << i << "\n" << output;
            EXPECT_GE(coloursOf(pictures[i], pixels[i]).size(), 200u) << pictures[i];
        }
        for (std::size_t i = 0; i < pictures.size(); ++i)
            for (std::size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_NE(pixels[i], pixels[j]) << pictures[i] << " and " << pictures[j];
        // The location's map is drawn: its middle third is not one colour.
        EXPECT_GE(coloursOf(location, true).size(), 200u) << location;
    }
    {
        SCOPED_TRACE("the stored account");
        HostRun const run = play(data, dir.path() / "shots2", "150", "wait:45,login,enter");
        std::string const output = joined(run.lines);
        ASSERT_EQ(run.status, 0) << output;
        // The start-up video (state 3) plays once per character.
        EXPECT_TRUE(inOrder(run.states, {0, 2, 4})) << output;
        EXPECT_EQ(std::count(run.states.begin(), run.states.end(), 3), 0) << output;
        for (int port : run.ports) EXPECT_FALSE(listening(port)) << "port " << port << " open";
        // The stored account signs in: no form, the characters by cookie.
        EXPECT_EQ(std::count(run.received.begin(), run.received.end(), "account login"), 0)
            << output;
        EXPECT_TRUE(inOrder(run.received, {"account characters", "account enter", "game enter"}))
            << output;
    }
    // Nothing of the world's accounts is kept in the clear.
    std::ifstream in(data / "localworld/accounts.json");
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_NE(stored.str().find("player@local.world"), std::string::npos);
    EXPECT_EQ(stored.str().find("password"), std::string::npos);
}

// A run ended while the battle is on (the app closed mid-fight) exits 0:
// the fight screen that goes with the process's end finds the battle model
// already gone and must not reach it (a memory error makes a nonzero exit).
TEST(HostRoad, StoppedDuringAFightExitsCleanly) {
    testing_support::TempDir dir;
    HostRun const run = play(dir.path() / "data", dir.path() / "shots", "600",
                             "login,enter,wait:30,monster,wait:20,quit");
    std::string const output = joined(run.lines);
    ASSERT_FALSE(run.states.empty()) << output;
    EXPECT_EQ(run.states.back(), 5) << output;
    EXPECT_TRUE(std::any_of(run.lines.begin(), run.lines.end(), [](std::string const& line) {
        return line.find("stopped after") != std::string::npos &&
               line.find("gui state 5") != std::string::npos;
    })) << output;
    EXPECT_EQ(run.status, 0) << output;
}

} // namespace
