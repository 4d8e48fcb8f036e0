// The first minutes as `make run` plays them, timed: morvik-host against the
// local world with its default script, from the program's start to the
// login screen (gui state 2), from the sign-in tap to normal play (gui state
// 4) and from the tap on the monster's attack button to the fight's first
// drawn round, in milliseconds and frames at 30 frames a second; and the CPU
// time of a frame on the location and on the fight screen against the main
// screen without its location (the same loop with the map hidden) and an
// empty frame (nothing drawn) in the same run, of the whole process (the Java
// VM's and the GL driver's threads too) and of the frame's own thread alone
// ("thread_").
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

void HostRoad(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "morvik-bench-XXXXXX").string();
    fs::path const dir = mkdtemp(pattern.data());
    fs::path const out = dir / "host.out";
    std::vector<std::string> args = {
        MORVIK_HOST, "--frames", "1800", "--data", (dir / "data").string(), "--timings"};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    double loginMs = -1, loginFrame = -1, tapMs = -1, tapFrame = -1, playMs = -1, playFrame = -1;
    double attackMs = -1, attackFrame = -1, roundMs = -1, roundFrame = -1;
    // Per screen: the process's and the frame's thread's CPU ms per frame.
    struct Cpu {
        double process = -1, thread = -1;
    } location, fight, bare, empty;
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start morvik-host");
            break;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("morvik-host failed");
            break;
        }
    }
    std::ifstream in(out);
    std::regex const gui("frame ([0-9]+), gui state ([0-9]+), at ([0-9]+) ms$");
    std::regex const tap("frame ([0-9]+), the script signs in, at ([0-9]+) ms$");
    std::regex const attack("frame ([0-9]+), the script attacks the monster, at ([0-9]+) ms$");
    std::regex const round("frame ([0-9]+), the fight's round is drawn, at ([0-9]+) ms$");
    std::regex const timings("timings: location (.*), fight screen (.*), main screen without its "
                             "location (.*), empty frame (.*)$");
    std::regex const spent("^ *([0-9.]+) CPU ms per frame over [0-9]+ frames \\(([0-9.]+) on "
                           "the frame's thread\\)");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, gui)) {
            int const s = std::stoi(m[2]);
            if (s == 2 && loginMs < 0) loginFrame = std::stod(m[1]), loginMs = std::stod(m[3]);
            if (s == 4 && playMs < 0) playFrame = std::stod(m[1]), playMs = std::stod(m[3]);
        } else if (std::regex_search(line, m, tap) && tapMs < 0) {
            tapFrame = std::stod(m[1]), tapMs = std::stod(m[2]);
        } else if (std::regex_search(line, m, attack) && attackMs < 0) {
            attackFrame = std::stod(m[1]), attackMs = std::stod(m[2]);
        } else if (std::regex_search(line, m, round) && roundMs < 0) {
            roundFrame = std::stod(m[1]), roundMs = std::stod(m[2]);
        } else if (std::regex_search(line, m, timings)) {
            Cpu* const screens[] = {&location, &fight, &bare, &empty};
            for (int i = 0; i < 4; ++i) {
                std::smatch part;
                std::string const text = m[i + 1];
                if (!std::regex_search(text, part, spent)) continue;
                screens[i]->process = std::stod(part[1]);
                screens[i]->thread = std::stod(part[2]);
            }
        }
    }
    fs::remove_all(dir);
    if (loginMs < 0 || tapMs < 0 || playMs < 0 || attackMs < 0 || roundMs < 0 ||
        location.process < 0) {
        state.SkipWithError("the script did not reach the fight");
        return;
    }
    state.counters["start_to_login_ms"] = loginMs;
    state.counters["start_to_login_frames"] = loginFrame;
    state.counters["tap_to_play_ms"] = playMs - tapMs;
    state.counters["tap_to_play_frames"] = playFrame - tapFrame;
    state.counters["attack_to_round_ms"] = roundMs - attackMs;
    state.counters["attack_to_round_frames"] = roundFrame - attackFrame;
    state.counters["location_cpu_ms_per_frame"] = location.process;
    state.counters["fight_cpu_ms_per_frame"] = fight.process;
    state.counters["bare_main_cpu_ms_per_frame"] = bare.process;
    state.counters["empty_cpu_ms_per_frame"] = empty.process;
    state.counters["location_over_empty"] =
        empty.process > 0 ? location.process / empty.process : 0;
    state.counters["thread_location_cpu_ms_per_frame"] = location.thread;
    state.counters["thread_fight_cpu_ms_per_frame"] = fight.thread;
    state.counters["thread_empty_cpu_ms_per_frame"] = empty.thread;
}
BENCHMARK(HostRoad)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
