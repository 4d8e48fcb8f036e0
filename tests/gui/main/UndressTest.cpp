// The undress confirmations of the character pages against a game peer on
// loopback: each tag sends {"cmd": "undress", "place"} in the session.
#include "network/GameChannelFixture.h"

#include "gui/main/MainGUI.h"

#include <gtest/gtest.h>

namespace {

class UndressTest : public network_test::GameChannelFixture {};

TEST_F(UndressTest, EachConfirmationSendsItsPlace) {
    enterGame();
    auto gui = MainGUI::create();
    struct Case {
        int tag;
        char const* place;
    };
    for (Case const c : {Case{MainGuiEventUndressDragon, "dragon"},
                         Case{MainGuiEventUndressDragonForm, "dragonform"},
                         Case{MainGuiEventUndressSlots, "slots"}}) {
        std::size_t const before = peer.commands().size();
        gui->onWidgetAction(nullptr, c.tag, EvtWidgetAction, {});
        ASSERT_TRUE(network_test::runUntil(
            [&] { return !network_test::commandsBesidesPings(peer, before).empty(); }));
        core::Amf const command = network_test::commandsBesidesPings(peer, before).back();
        EXPECT_EQ(static_cast<std::string>(command["cmd"]), "undress");
        EXPECT_EQ(static_cast<std::string>(command["place"]), c.place);
    }
}

} // namespace
