// The main road as `make run` plays it, timed: morvik-host against the local
// world, from the program's start to the login screen (gui state 2) and from
// the sign-in tap to normal play (gui state 4), in milliseconds and frames
// at 30 frames a second; and the CPU time of a frame on the main screen
// against an empty frame (the same loop with nothing drawn) in the same run,
// of the whole process (the Java VM's and the GL driver's threads too) and
// of the frame's own thread alone ("thread_").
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
        MORVIK_HOST,           "--frames", "240", "--data", (dir / "data").string(), "--script",
        "wait:30,login,enter", "--timings"};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    double loginMs = -1, loginFrame = -1, tapMs = -1, tapFrame = -1, playMs = -1, playFrame = -1;
    double mainCpu = -1, emptyCpu = -1, mainThread = -1, emptyThread = -1;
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
    std::regex const timings("main screen ([0-9.]+) CPU ms .*\\(([0-9.]+) on the frame's thread\\), "
                             "empty frame ([0-9.]+) CPU ms .*\\(([0-9.]+) on the frame's thread\\)");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, gui)) {
            int const s = std::stoi(m[2]);
            if (s == 2 && loginMs < 0) loginFrame = std::stod(m[1]), loginMs = std::stod(m[3]);
            if (s == 4 && playMs < 0) playFrame = std::stod(m[1]), playMs = std::stod(m[3]);
        } else if (std::regex_search(line, m, tap) && tapMs < 0) {
            tapFrame = std::stod(m[1]), tapMs = std::stod(m[2]);
        } else if (std::regex_search(line, m, timings)) {
            mainCpu = std::stod(m[1]), mainThread = std::stod(m[2]);
            emptyCpu = std::stod(m[3]), emptyThread = std::stod(m[4]);
        }
    }
    fs::remove_all(dir);
    if (loginMs < 0 || tapMs < 0 || playMs < 0 || mainCpu < 0) {
        state.SkipWithError("the road did not reach the main screen");
        return;
    }
    state.counters["start_to_login_ms"] = loginMs;
    state.counters["start_to_login_frames"] = loginFrame;
    state.counters["tap_to_play_ms"] = playMs - tapMs;
    state.counters["tap_to_play_frames"] = playFrame - tapFrame;
    state.counters["main_cpu_ms_per_frame"] = mainCpu;
    state.counters["empty_cpu_ms_per_frame"] = emptyCpu;
    state.counters["main_over_empty"] = emptyCpu > 0 ? mainCpu / emptyCpu : 0;
    state.counters["thread_main_cpu_ms_per_frame"] = mainThread;
    state.counters["thread_empty_cpu_ms_per_frame"] = emptyThread;
}
BENCHMARK(HostRoad)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
