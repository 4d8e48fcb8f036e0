// morvik-host in a window on a virtual X display of the test's own, played
// with xdotool as a person plays it: a click on the sign-in form's e-mail
// field, a name typed on the keyboard, a click on the
// sign-in button, Escape on the alert that answers, F12, a new size; and the frames a
// window shows against the same script's frames headless.
#include "host/HostProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace host_test;
using namespace std::chrono_literals;

std::string joined(std::vector<std::string> const& lines) {
    std::string text;
    for (auto const& line : lines) text += line + "\n";
    return text;
}

// xdotool on the display; its exit code.
int xdotool(std::string const& display, std::vector<std::string> args, fs::path const& out) {
    args.insert(args.begin(), "xdotool");
    Process tool(args, out, {"DISPLAY=" + display}, true);
    return tool.wait(30s).value_or(-2);
}

std::vector<std::string> hostArgs(fs::path const& data, std::string const& script,
                                  std::vector<std::string> more) {
    std::vector<std::string> args = {MORVIK_HOST, "--frames", "6000", "--data",   data.string(),
                                     "--script",  script};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::string> const kHostEnv = {"ASAN_OPTIONS=handle_segv=0:detect_leaks=0"};

TEST(HostWindow, PlaysWithTheMouseAndTheKeyboard) {
    testing_support::TempDir dir;
    VirtualDisplay display(dir.path());
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    fs::path const data = dir.path() / "data", shots = dir.path() / "shots";
    std::vector<std::string> env = kHostEnv;
    env.push_back("DISPLAY=" + display.name());
    Process host(hostArgs(data, "await:login", {"--window", "--screenshot-every", "1", shots}),
                 dir.path() / "host.out", env, true);
    ASSERT_TRUE(host.started());
    auto const form = host.await(std::regex("sign-in form is up, its button at ([0-9]+) ([0-9]+), "
                                            "its e-mail field at ([0-9]+) ([0-9]+)"),
                                 180s);
    ASSERT_TRUE(form) << joined(host.lines());
    std::string const button[2] = {(*form)[1], (*form)[2]};
    std::string const field[2] = {(*form)[3], (*form)[4]};
    fs::path const tool = dir.path() / "xdotool.out";
    auto const window = [&] {
        Process search({"xdotool", "search", "--sync", "--classname", "morvik-host"}, tool,
                       {"DISPLAY=" + display.name()});
        search.wait(30s);
        auto const found = search.lines();
        return found.empty() ? std::string() : found.front();
    }();
    ASSERT_FALSE(window.empty()) << "no window of morvik-host";

    // A finger on the field, a name typed, a finger on the button. (Latin:
    // xdotool types other letters by remapping a key, which SDL 2.26 reads
    // past a buffer's end under the sanitizer.)
    std::string const name = "Morvik";
    ASSERT_EQ(xdotool(display.name(),
                      {"mousemove", "--window", window, field[0], field[1], "click", "1"}, tool),
              0);
    std::this_thread::sleep_for(1s);
    ASSERT_EQ(xdotool(display.name(), {"type", "--delay", "60", name}, tool), 0);
    std::this_thread::sleep_for(1s);
    ASSERT_EQ(xdotool(display.name(),
                      {"mousemove", "--window", window, button[0], button[1], "click", "1"}, tool),
              0);
    // The world hears the sign-in and refuses it (no password): an alert.
    EXPECT_TRUE(host.await(std::regex("the local world received account login refused"), 120s))
        << joined(host.lines());
    ASSERT_TRUE(host.await(std::regex("the alert.* opens"), 120s)) << joined(host.lines());
    ASSERT_EQ(xdotool(display.name(), {"key", "Escape"}, tool), 0);
    EXPECT_TRUE(host.await(std::regex("the alert.* closes"), 60s)) << joined(host.lines());

    ASSERT_EQ(xdotool(display.name(), {"key", "F12"}, tool), 0);
    auto const shot = host.await(
        std::regex("screenshot (.*/(frame-[0-9]+-state-[0-9]+-[A-Za-z0-9_]+\\.png))$"), 60s);
    ASSERT_TRUE(shot) << joined(host.lines());
    fs::path const f12 = std::string((*shot)[1]);
    std::string const frameName = (*shot)[2];

    // A new size is a rotation: the host follows it.
    ASSERT_EQ(xdotool(display.name(), {"windowsize", window, "960", "600"}, tool), 0);
    EXPECT_TRUE(host.await(std::regex("the window is 960x600"), 60s)) << joined(host.lines());

    // Ended as Ctrl-C ends it (the window's close button does the same
    // through SDL; the test display has no window manager to press it): the
    // last lines say what the field holds.
    host.interrupt();
    ASSERT_EQ(host.wait(120s), 0) << joined(host.lines());
    EXPECT_TRUE(host.await(std::regex("the sign-in e-mail field holds \"" + name + "\""), 0ms))
        << joined(host.lines());

    // F12 wrote the frame the host read back itself for that frame.
    Picture const pressed = readPicture(f12), readBack = readPicture(shots / frameName);
    ASSERT_GT(pressed.width, 0);
    EXPECT_EQ(differingShare(pressed, readBack, 0), 0.0);
}

} // namespace

namespace {

TEST(HostWindow, ShowsTheFramesHeadlessDraws) {
    testing_support::TempDir dir;
    VirtualDisplay display(dir.path());
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    std::vector<std::string> env = kHostEnv;
    env.push_back("DISPLAY=" + display.name());
    Picture pictures[2];
    char const* const modes[2] = {"--headless", "--window"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(modes[i]);
        fs::path const shot = dir.path() / (std::string(modes[i] + 2) + ".png");
        Process host(hostArgs(dir.path() / ("data" + std::to_string(i)), "await:login,wait:20,quit",
                              {modes[i], "--screenshot", shot.string()}),
                     dir.path() / "host.out", env, true);
        ASSERT_EQ(host.wait(300s), 0) << joined(host.lines());
        pictures[i] = readPicture(shot);
        ASSERT_GT(pictures[i].width, 0);
    }
    EXPECT_LE(differingShare(pictures[0], pictures[1]), 0.005);
}

TEST(HostWindow, RefusesAWindowWithoutADisplay) {
    testing_support::TempDir dir;
    std::vector<std::string> args = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", MORVIK_HOST,
                                     "--window", "--data", (dir.path() / "data").string()};
    Process host(args, dir.path() / "host.out", kHostEnv, true);
    EXPECT_EQ(host.wait(60s), 2);
    EXPECT_NE(joined(host.lines()).find("no display"), std::string::npos) << joined(host.lines());
    Process both({MORVIK_HOST, "--window", "--headless"}, dir.path() / "both.out", kHostEnv, true);
    EXPECT_EQ(both.wait(60s), 2);
}

} // namespace
