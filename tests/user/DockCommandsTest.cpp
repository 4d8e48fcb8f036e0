// The dock's request shortcuts against a game peer on loopback: each sends
// its command with its keys; the speed-up is "leaveShipState" and boarding
// carries no "clanId".
#include "network/GameChannelFixture.h"

#include "user/DockVO.h"

#include <gtest/gtest.h>

#include <string>

using core::Amf;

namespace {

class DockCommandsTest : public network_test::GameChannelFixture {};

TEST_F(DockCommandsTest, ShortcutsSendTheirCommands) {
    login(peer.url());
    server()->enter();
    DockVO dock;
    EXPECT_GT(dock.speedUpShip("s1"), 0);
    EXPECT_GT(dock.boardShip("s2"), 0);
    EXPECT_GT(dock.attackShip(7), 0);
    EXPECT_GT(dock.startShipUpgrading("s3", 4), 0);
    ASSERT_TRUE(network_test::runUntil([&] { return peer.commands().size() >= 5; }));
    std::vector<Amf> const sent = commandsSent();
    EXPECT_EQ(static_cast<std::string>(sent[1]["cmd"]), "leaveShipState");
    EXPECT_EQ(static_cast<std::string>(sent[1]["shipId"]), "s1");
    EXPECT_EQ(static_cast<std::string>(sent[2]["cmd"]), "boardShip");
    EXPECT_EQ(static_cast<std::string>(sent[2]["shipId"]), "s2");
    EXPECT_FALSE(sent[2].isset("clanId"));
    EXPECT_EQ(static_cast<std::string>(sent[3]["cmd"]), "attackShip");
    EXPECT_EQ(static_cast<int>(sent[3]["id"]), 7);
    EXPECT_EQ(static_cast<std::string>(sent[4]["cmd"]), "startShipUpgrading");
    EXPECT_EQ(static_cast<int>(sent[4]["shipTplId"]), 4);
}

} // namespace
