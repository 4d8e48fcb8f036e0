// morvik-host played the way `make run` plays it, against the local world it
// starts, twice in one writable folder: the first run signs in through the
// login screen's form, the second with the account file the first stored.
// Each run must pass the gui states 0, 2, (3 the first time, the start-up
// video) and 4 in order, exit 0 and leave no port open; the world must hear the road's requests in
// order; the screenshots of the login screen and the main screen must each show a real picture and
// differ, and the main screen's middle third must show the location's map.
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
};

HostRun play(fs::path const& data, fs::path const& shots) {
    fs::path const out = data.parent_path() / "host.out";
    std::vector<std::string> args = {MORVIK_HOST,
                                     "--frames",
                                     "150",
                                     "--data",
                                     data.string(),
                                     "--script",
                                     "wait:45,login,enter",
                                     "--screenshot-every",
                                     "30",
                                     shots.string()};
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
    std::regex const listens(
        "listens at https://127\\.0\\.0\\.1:([0-9]+) and 127\\.0\\.0\\.1:([0-9]+)");
    for (std::string line; std::getline(in, line);) {
        run.lines.push_back(line);
        std::smatch match;
        if (std::regex_search(line, match, state))
            run.states.push_back(std::stoi(match[1]));
        else if (std::regex_search(line, match, received))
            run.received.push_back(match[1]);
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

// The last screenshot taken in gui state `state`.
fs::path shotOf(fs::path const& folder, int state) {
    fs::path found;
    std::string const mark = "-state-" + std::to_string(state) + ".png";
    for (auto const& entry : fs::directory_iterator(folder)) {
        std::string const name = entry.path().filename().string();
        if (name.size() > mark.size() &&
            name.compare(name.size() - mark.size(), mark.size(), mark) == 0 &&
            (found.empty() || name > found.filename().string()))
            found = entry.path();
    }
    return found;
}

std::string joined(std::vector<std::string> const& lines) {
    std::string text;
    for (auto const& line : lines) text += line + "\n";
    return text;
}

TEST(HostRoad, SignsInPlaysAndSignsInAgainFromTheStoredAccount) {
    testing_support::TempDir dir;
    fs::path const data = dir.path() / "data";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first run" : "second run");
        fs::path const shots = dir.path() / ("shots" + std::to_string(round));
        HostRun const run = play(data, shots);
        std::string const output = joined(run.lines);
        ASSERT_EQ(run.status, 0) << output;
        // The start-up video (state 3) plays once per character.
        EXPECT_TRUE(inOrder(run.states,
                            round == 0 ? std::vector<int>{0, 2, 3, 4} : std::vector<int>{0, 2, 4}))
            << output;
        ASSERT_EQ(run.ports.size(), 2u) << output;
        for (int port : run.ports) EXPECT_FALSE(listening(port)) << "port " << port << " open";
        if (round == 0) {
            EXPECT_TRUE(inOrder(run.received,
                                {"account login", "account characters", "game enter", "game ping"}))
                << output;
        } else {
            // The stored account signs in: no form, the characters by cookie.
            EXPECT_EQ(std::count(run.received.begin(), run.received.end(), "account login"), 0)
                << output;
            EXPECT_TRUE(
                inOrder(run.received, {"account characters", "account enter", "game enter"}))
                << output;
            continue;
        }
        fs::path const login = shotOf(shots, 2), game = shotOf(shots, 4);
        ASSERT_FALSE(login.empty()) << output;
        ASSERT_FALSE(game.empty()) << output;
        std::vector<std::uint8_t> loginPixels, gamePixels;
        EXPECT_GE(coloursOf(login, loginPixels).size(), 50u) << login;
        EXPECT_GE(coloursOf(game, gamePixels).size(), 200u) << game;
        EXPECT_NE(loginPixels, gamePixels);
        // The location's map is drawn: its middle third is not one colour.
        EXPECT_GE(coloursOf(game, gamePixels, true).size(), 200u) << game;
    }
    // Nothing of the world's accounts is kept in the clear.
    std::ifstream in(data / "localworld/accounts.json");
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_NE(stored.str().find("player@local.world"), std::string::npos);
    EXPECT_EQ(stored.str().find("password"), std::string::npos);
}

} // namespace
