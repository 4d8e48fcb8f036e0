// The fixture of the viewed player's profile and the comparison: the
// character windows' fixture whose loopback peer answers one
// "getUserFullPubData" with the record a test gives, so the main GUI opens
// the window as the players lists make it. The viewed player's record is
// put back in TearDown.
#pragma once

#include "gui/character/CharacterWindowsTestSupport.h"

#include "gui/main/MainGuiSlots.h"
#include "gui/windows/profiles/GUIUserCompare.h"
#include "gui/windows/profiles/GUIUserInfoExt.h"
#include "messages/records/PlayerRecords.h"
#include "network/commands/GameCommands.h"
#include "user/UserVOImpl.h"

#include <string>

namespace charactertest {

class ProfileTest : public CharacterWindowsTest {
protected:
    void TearDown() override {
        World::sharedInstance().user().getImpl().extUser = UserFullPubData();
        CharacterWindowsTest::TearDown();
    }
    static void drain() {
        for (int i = 0; i < 4; ++i) {
            Model::sharedInstance()->update(0);
            Morvik::Thread::Dispatcher::getInstance().update();
        }
    }
    // Asks for bob's data as the players lists do; the peer answers the
    // command with `record` and the main GUI handles the reply's 215.
    void viewBob(bool compare, core::Amf record) {
        markCommands();
        World::sharedInstance().user().getUserFullPubData("bob", compare);
        auto const sent = commandsAfterEnter(1);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(std::string(sent[0]["cmd"]), "getUserFullPubData");
        record["cmd"] = "getUserFullPubData";
        record["seq"] = static_cast<int>(sent[0]["seq"]);
        record["status"] = true;
        record["nick"] = "bob";
        peer.pushStream(peers::HttpGamePeer::Answer::body(
            peers::HttpGamePeer::frame(network_test::encode(record))));
        struct Replies : EventListener {
            int count = 0;
            void onEvent(Evt, EventDispatcher*, EventData const&) override { ++count; }
        } replies;
        Model::sharedInstance()->addEventListener(Evt(215), &replies);
        bool const came = network_test::runUntil([&] {
            drain();
            return replies.count > 0;
        });
        Model::sharedInstance()->removeEventListener(Evt(215), &replies);
        ASSERT_TRUE(came);
        drain();
        MainGUI::Slots& s = gui->getSlots();
        ASSERT_TRUE(compare ? s.userCompare->isOpen() : s.userInfoExt->isOpen());
    }
    static std::shared_ptr<GUIPropertyPage> page(std::shared_ptr<GUIPropertyPage> p) { return p; }
};

} // namespace charactertest
