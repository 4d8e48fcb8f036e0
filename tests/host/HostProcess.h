// Running morvik-host and its neighbours (a virtual X display, xdotool) as
// child processes: their output goes to a file the test reads line by line
// while they run; a process still running when its handle goes is ended.
// The pictures they leave are read back as RGBA.
#pragma once

#include "platform/render/RasterImage.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace host_test {

namespace fs = std::filesystem;

class Process {
public:
    // Starts `args` with `env` added to this process's environment, its
    // standard output into `out` (and its errors too, when `errors` is set).
    Process(std::vector<std::string> args, fs::path out, std::vector<std::string> env = {},
            bool errors = false)
        : out_(std::move(out)) {
        std::vector<std::string> environment = env;
        for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
        std::vector<char*> argv, envp;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        for (auto& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        if (errors) posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() {
        if (running()) {
            ::kill(pid_, SIGTERM);
            wait(std::chrono::seconds(20));
            if (running()) ::kill(pid_, SIGKILL);
            wait(std::chrono::seconds(5));
        }
    }
    Process(Process const&) = delete;
    Process& operator=(Process const&) = delete;

    bool started() const { return pid_ > 0; }
    // SIGINT, as Ctrl-C sends it.
    void interrupt() {
        if (running()) ::kill(pid_, SIGINT);
    }
    bool running() const { return pid_ > 0 && !status_; }

    // The exit code, once it ended within `limit`; -1 for a signal.
    std::optional<int> wait(std::chrono::milliseconds limit) {
        auto const until = std::chrono::steady_clock::now() + limit;
        while (running()) {
            int status = 0;
            pid_t const done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (done < 0 || std::chrono::steady_clock::now() > until) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return status_;
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::ifstream in(out_);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    // The first line matching `pattern` from line `from` on, waiting for it
    // while the process runs, at most `limit`; its match, or none.
    std::optional<std::smatch> await(std::regex const& pattern, std::chrono::milliseconds limit,
                                     std::size_t from = 0) {
        auto const until = std::chrono::steady_clock::now() + limit;
        for (;;) {
            lines_ = lines();
            for (std::size_t i = from; i < lines_.size(); ++i) {
                std::smatch match;
                if (std::regex_search(lines_[i], match, pattern)) {
                    found_ = i;
                    return match;
                }
            }
            if (!running() || std::chrono::steady_clock::now() > until) return std::nullopt;
            wait(std::chrono::milliseconds(0));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // The line the last await found.
    std::size_t foundAt() const { return found_; }

private:
    fs::path out_;
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::vector<std::string> lines_; // kept so the matches stay valid
    std::size_t found_ = 0;
};

// A virtual X display of its own, on a free display number Xvfb picks.
class VirtualDisplay {
public:
    explicit VirtualDisplay(fs::path const& folder) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                         "0", "1600x1000x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string const log = (folder / "xvfb.log").string();
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // Xvfb writes the display number once it accepts clients.
        std::string number;
        char c = 0;
        while (pid_ > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(VirtualDisplay const&) = delete;
    VirtualDisplay& operator=(VirtualDisplay const&) = delete;

    // ":N", empty when it did not start.
    std::string const& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // top row first
    std::uint8_t const* at(int x, int y) const {
        return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    }
};

// A PNG file as RGBA; empty when it cannot be read.
inline Picture readPicture(fs::path const& file) {
    std::ifstream in(file, std::ios::binary);
    std::string const bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::RasterImage image;
    Picture picture;
    if (!image.initWithImageData(bytes.data(), bytes.size(), engine::RasterImage::Format::PNG))
        return picture;
    std::size_t const channels = std::size_t(image.getChannels());
    std::vector<std::uint8_t> const& pixels = image.getPixels();
    picture.width = image.getWidth();
    picture.height = image.getHeight();
    picture.rgba.resize(std::size_t(picture.width) * std::size_t(picture.height) * 4, 255);
    for (std::size_t i = 0, o = 0; i + channels <= pixels.size(); i += channels, o += 4)
        for (std::size_t k = 0; k < std::min<std::size_t>(channels, 4); ++k)
            picture.rgba[o + k] = pixels[i + k];
    return picture;
}

// The share of pixels whose colour differs by more than `tolerance` in a
// channel (alpha left out: a window's surface may have none); 1 when the
// sizes differ.
inline double differingShare(Picture const& a, Picture const& b, int tolerance = 2) {
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 1;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        for (std::size_t k = 0; k < 3; ++k)
            if (std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])) > tolerance) {
                ++differing;
                break;
            }
    return double(differing) / double(a.rgba.size() / 4);
}

} // namespace host_test
