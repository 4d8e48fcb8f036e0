// The loader's "Прервать" against a game peer on loopback: the push sends
// {"cmd": "interruptAction"} in the session, asks for the loader's module to
// be closed and runs the caller's callback, before any answer.
#include "network/GameChannelFixture.h"

#include "app/bus/EventRead.h"
#include "app/thread/Dispatcher.h"
#include "gui/main/GUILoader.h"
#include "network/commands/GameCommands.h"

#include <gtest/gtest.h>

namespace {

class InterruptTest : public network_test::GameChannelFixture {};

TEST_F(InterruptTest, AbortSendsInterruptActionAndClosesByName) {
    enterGame();
    std::size_t const before = peer.commands().size();
    network_test::Recorder closes{*Model::sharedInstance(), {static_cast<Evt>(317)}};
    auto loader = GUILoader::loader("main_gear");
    int aborted = 0;
    loader->showWithData("WAIT", Morvik::Network::Default::getTime() + 60, true,
                         [&] { ++aborted; });
    ASSERT_TRUE(loader->getAbortButton());
    loader->getAbortButton()->dispatchAction(EvtWidgetPush, {});
    // The button's queued action, then its push action on the next frame.
    for (int i = 0; i < 3; ++i) loader->getAbortButton()->clientUpdate(1.0f / 30);
    ASSERT_TRUE(network_test::runUntil(
        [&] { return !network_test::commandsBesidesPings(peer, before).empty(); }));
    core::Amf const command = network_test::commandsBesidesPings(peer, before).back();
    EXPECT_EQ(static_cast<std::string>(command["cmd"]), "interruptAction");
    EXPECT_EQ(aborted, 1);
    Model::sharedInstance()->update(0);
    auto const asked = closes.of(static_cast<Evt>(317));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(getEventData<std::string>(asked[0], "module", {}), "main_gear");
}

} // namespace
