// morvik-host signing in again from the account file the tour stored: it
// runs in the road's folder of the build tree (HostRoad.h) after
// morvik_test_host played the default script there (CTest runs that one
// first, as the fixture host_road). The run must exit 0, leave no port
// open, skip the start-up video and the form and fetch the characters by
// cookie; the world's accounts keep no password in the clear. And a run
// stopped during a fight exits cleanly.
#include "HostRoad.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace host_road;

TEST(HostRoad, SignsInAgainFromTheStoredAccount) {
    fs::path const data = roadFolder() / "data";
    ASSERT_TRUE(fs::exists(data / "localworld/accounts.json"))
        << "no account stored in " << data << ": morvik_test_host plays the tour there first";
    testing_support::TempDir dir;
    {
        SCOPED_TRACE("the stored account");
        HostRun const run = play(data, dir.path() / "shots", "150", "wait:45,login,enter");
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
