// morvik-host played the way `make run` plays it, against the local world it
// starts, for the road's tests: a run's output read into the gui states
// printed, the requests the world heard, its ports, the chat panel's lines
// and the template files refused; and the screenshots it took.
#pragma once

#include "platform/render/RasterImage.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace host_road {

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

// The default script when `script` is empty. The output is kept beside
// `shots` (host.out), so a run on another's data folder keeps that one's.
inline HostRun play(fs::path const& data, fs::path const& shots, std::string const& frames,
                    std::string const& script) {
    fs::path const out = shots.parent_path() / "host.out";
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

inline bool listening(int port) {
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
inline std::set<std::uint32_t> coloursOf(fs::path const& file, std::vector<std::uint8_t>& pixels,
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
inline fs::path shotOf(fs::path const& folder, int state, std::string const& module = "") {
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
inline fs::path middleShotOf(fs::path const& folder, int state, std::string const& except) {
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

inline std::string joined(std::vector<std::string> const& lines) {
    std::string text;
    for (auto const& line : lines) text += line + "\n";
    return text;
}

inline std::set<std::uint32_t> coloursOf(fs::path const& file, bool middle = false) {
    std::vector<std::uint8_t> pixels;
    return coloursOf(file, pixels, middle);
}

// The folder of the build tree the tour plays in (morvik_test_host), which
// the stored account's run signs in from again (morvik_test_host_account):
// CTest runs the tour first, as the fixture host_road.
inline fs::path roadFolder() {
    return MORVIK_ROAD_DIR;
}

} // namespace host_road
