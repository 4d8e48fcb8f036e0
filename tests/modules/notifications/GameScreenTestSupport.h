// The fixture of the offers and events tests: a 1600 × 1000 main GUI in its
// normal state, in the game with a game server peer on loopback, the server
// clock far from 0, and fresh template tables; all put back afterwards.
#pragma once

#include "gui/main/MainScreenTestSupport.h"

#include "app/bus/Model.h"
#include "gui/main/MainGuiSlots.h"
#include "network/NetworkTestSupport.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <string>

namespace offerstest {

class GameScreenTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        maintest::MainScreenTest::SetUp();
        if (IsSkipped()) return;
        templates_test::resetWorldTables();
        makeGui(1600, 1000);
        gui->setState(MainGUI::StateNormal);
        ASSERT_TRUE(network_test::enterGame(peer, "c-133"));
        drain();
        MorvikServer::shared()->update(1.0e6f);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
            World::sharedInstance().user().reset("init");
            templates_test::resetWorldTables();
        }
        maintest::MainScreenTest::TearDown();
    }
    static double now() { return Morvik::Network::Default::getTime(); }
    void raise(int code, EventData const& data = {}) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
        drain();
    }

    peers::HttpGamePeer peer;
};

} // namespace offerstest
