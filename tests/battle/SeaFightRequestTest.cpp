// The crew's requests against a loopback game peer: a touch becomes the
// request its role allows, sent at once; the server's yes writes the action
// into the model and the scene, its no changes nothing.
#include "battle/SeaFightSupport.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "network/GameChannelFixture.h"
#include "support/HeardEvents.h"
#include "battle/commands/ServCmd.h"

namespace {

using namespace sea_test;
using namespace network_test;
using battle_test::manager;
using peers::HttpGamePeer;
using testing_support::HeardEvents;

class SeaFightRequestTest : public GameChannelFixture, public SeaWorld {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        Morvik::Fight::install();
        setUp();
        ASSERT_TRUE(network_test::enterGame(peer, "c-17"));
        model().deserialize(state());
    }
    void TearDown() override {
        manager().clear();
        tearDown();
        Morvik::Fight::uninstall();
        GameChannelFixture::TearDown();
    }

    void touch(int evt, char const* key, int value) {
        Model::sharedInstance()->scheduleEvent(Evt(evt), EventData{{key, value}});
    }
    // Waits for the n-th command of that name and returns it.
    core::Amf sent(std::string const& name, std::size_t n = 1) {
        EXPECT_TRUE(runUntil([&] { return commandsNamed(peer, name).size() >= n; }));
        auto const all = commandsNamed(peer, name);
        return all.size() >= n ? all[n - 1] : core::Amf();
    }
    // The server's answer to a request, on the event stream, then frames
    // until the request has ended.
    void answer(core::Amf const& request, bool status) {
        peer.pushStream(HttpGamePeer::Answer::body(HttpGamePeer::frame(
            encode(object({{"seq", static_cast<int>(request["seq"])}, {"status", status}})))));
        ASSERT_TRUE(runUntil([] { return manager().awaitingCount() == 0; }));
    }
};

TEST_F(SeaFightRequestTest, ADefendersShieldIsSentAtOnceAndShownOnlyWhenAccepted) {
    playAs(Defender);
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        view->forget();
        touch(266, "shieldId", 3);
        core::Amf const request = sent("seaFightSetShield", accepted ? 2 : 1);
        EXPECT_EQ(static_cast<int>(request["part"]), 3);
        EXPECT_GT(static_cast<int>(request["seq"]), 0);
        EXPECT_FALSE(request.isset("urgent")) << "the session keeps its own flags";
        answer(request, accepted);
        if (!accepted) {
            EXPECT_TRUE(model().getShieldParts().empty());
            EXPECT_TRUE(view->messages.empty());
            EXPECT_TRUE(view->calls.empty());
            continue;
        }
        EXPECT_EQ(model().getShieldParts(), SeaFightModel::Parts{3});
        EXPECT_EQ(view->pictures(), std::vector<std::string>{"defence"});
        EXPECT_DOUBLE_EQ(getEventData<double>(view->messages[0], "x", 0), 400);
        EXPECT_DOUBLE_EQ(getEventData<double>(view->messages[0], "y", 0), 300 + XY(240));
        EXPECT_TRUE(view->has("button 1 hidden"));
        EXPECT_TRUE(view->has("shield up 3"));
        EXPECT_TRUE(view->has("target 2 unmarked"));
    }
}

TEST_F(SeaFightRequestTest, AnAcceptedShotHidesTheTargetsAndCountsItsAmmunitionLater) {
    playAs(Gunner);
    auto cmd = ServCmd::createSeaFightSetFireCmd(2, kBall);
    core::Amf flags(core::Amf::Map{});
    flags["urgent"] = true;
    manager().addSyncCmd(cmd, flags, {});
    answer(sent("seaFightSetFire"), true);
    EXPECT_EQ(model().getFireParts(), SeaFightModel::Parts{2});
    EXPECT_EQ(model().getGunnerAmmo(), kBall);
    EXPECT_EQ(view->pictures(), std::vector<std::string>{"target"});
    EXPECT_FALSE(view->has("target 1 shown")) << "one shot a round";
}

TEST_F(SeaFightRequestTest, TheWheelSteersOnceARound) {
    playAs(Captain);
    touch(268, "way", -1);
    core::Amf const request = sent("seaFightSetTurn");
    EXPECT_EQ(static_cast<int>(request["way"]), -1);
    view->forget();
    answer(request, true);
    EXPECT_EQ(model().getTurnWay(), -1);
    EXPECT_EQ(view->pictures(), std::vector<std::string>{"right"});
    EXPECT_EQ(view->starting("wheel"), std::vector<std::string>{"wheel off"});
    EXPECT_TRUE(view->has("control hidden"));
}

TEST_F(SeaFightRequestTest, AnAcceptedOrderTakesTheCrewMemberOffTheRoundsList) {
    playAs(Captain);
    model().deserialize(object(
        {{"teammates", object({{"17", object({{"id", 17}, {"role", int(Gunner)}})}})}}));
    model().updateRoleControls();
    HeardEvents accepted({94});
    core::Amf flags(core::Amf::Map{});
    flags["urgent"] = true;
    manager().addSyncCmd(ServCmd::createSeaFightRecommendCmd(17, 2, 0), flags, {});
    core::Amf const request = sent("seaFightRecommend");
    EXPECT_FALSE(request.isset("ammo")) << "no ammunition, no key";
    view->forget();
    answer(request, true);
    runUntil([&] { return !accepted.codes.empty(); });
    EXPECT_EQ(accepted.codes, std::vector<int>{94});
    EXPECT_TRUE(model().getTeammatesByRole(int(Gunner)).empty());
    EXPECT_TRUE(view->has("target 1 hidden")) << "no gunner left to order";
}

TEST_F(SeaFightRequestTest, AnEngineersTouchedHoleAsksForTheRepair) {
    playAs(Engineer);
    touch(265, "holeId", 12);
    core::Amf const request = sent("seaFightRepair");
    EXPECT_EQ(static_cast<int>(request["hole"]), 12);
    answer(request, true);
    EXPECT_EQ(model().getHoles().count(1), 0u) << "the hole closes on the server's push";
}

} // namespace
