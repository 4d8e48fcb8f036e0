// The sea battle HUD and the ships' pads' fixture: a main GUI of 1600 × 1000
// in the normal state, XY(1) = 1, the sea battle's tables and player
// (sea_test::SeaWorld), a server clock the test sets (`now`), the extra
// fonts, and every picture the HUD and the pads draw as a 16 × 16 frame of
// the flat-coloured test atlas. ShipsPeerTest adds a game server peer on
// loopback, signed in. Everything is put back in TearDown.
#pragma once

#include "battle/SeaFightSupport.h"
#include "gui/main/MainScreenTestSupport.h"

#include "app/thread/Dispatcher.h"
#include "app/timer/ServerTime.h"
#include "messages/records/PartyRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/TempDir.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "user/DockVO.h"
#include "world/ServerClock.h"

#include <fstream>
#include <string>

namespace ships_test {

using core::Amf;
using testing_support::dense;
using testing_support::object;

// The pictures drawn by the strip, the popups and the pads.
inline char const* const kPictures[] = {
    "static/data/gui/kindsProgressBar/kindsProgressBarFillBorder.png",
    "static/data/gui/kindsProgressBar/kindsProgressBarCut.png",
    "static/data/gui/kindsProgressBar/kindsProgressBarCenterCut.png",
    "static/data/gui/circleProgressBar/circleBarFront.png",
    "static/data/gui/circleProgressBar/circleBarArrowIndicator.png",
    "static/data/gui/icons/shipSadar.png",
    "static/data/gui/icons/shipValor.png",
    "static/data/gui/icons/clock.png",
    "static/data/gui/icons/moneyBagIcon.png",
    "static/data/gui/seafight/round.png",
    "static/data/gui/seafight/left.png",
    "static/data/gui/fight/canon.png",
    "static/data/gui/fight/fire.png",
    "static/data/gui/fight/nums/wminus.png",
    "static/data/gui/fight/nums/yminus.png",
};

class ShipsTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        maintest::MainScreenTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* name : {"normal_bold.fnt", "large_bold.fnt", "huge_bold.fnt"}) {
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + name) << normal.rdbuf();
        }
        setViewScale(1);
        auto& frames = engine::SpriteFrameCache::shared();
        auto const cell = frames.spriteFrameByName("skinC.png");
        for (char const* picture : kPictures) frames.addSpriteFrame(cell, picture);
        for (char set : {'w', 'y'})
            for (char digit = '0'; digit <= '9'; ++digit)
                frames.addSpriteFrame(cell, std::string("static/data/gui/fight/nums/") + set +
                                                digit + ".png");
        for (char const* part : {"Bg.png", "FillSadar.png", "FillValor.png"})
            frames.addSpriteFrame(
                cell, std::string("static/data/gui/kindsProgressBar/kindsProgressBar") + part);
        // World installs its server clock when it is made: made first, so
        // the test's clock is not replaced.
        World::sharedInstance();
        Morvik::ServerTime::setSource([this] { return now; });
        sea.setUp();
        makeGui(1600, 1000);
        gui->setState(MainGUI::StateNormal);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        drain();
    }
    void TearDown() override {
        drain();
        sea.tearDown();
        Morvik::Detail::installServerClock();
        World& world = World::sharedInstance();
        world.user().getDock() = DockVO();
        world.user().getParty().clear();
        world.setSeaportSettings(SeaportSettings());
        maintest::MainScreenTest::TearDown();
    }
    // Frames of Model and of the widgets, 1/30 s each.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            drain();
            step();
        }
    }

    double now = 1000;
    sea_test::SeaWorld sea;
};

class ShipsPeerTest : public ShipsTest {
protected:
    void SetUp() override {
        ShipsTest::SetUp();
        if (IsSkipped()) return;
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-121"));
        // The session brings a clock of its own: the test's again.
        Morvik::ServerTime::setSource([this] { return now; });
        drain();
    }
    void TearDown() override {
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        ShipsTest::TearDown();
    }
    // The commands of that name the peer took, once at least `count` came.
    std::vector<Amf> commands(std::string const& name, std::size_t count) {
        std::vector<Amf> out;
        network_test::runUntil([&] {
            network_test::frame();
            out = network_test::commandsNamed(peer, name);
            return out.size() >= count;
        });
        return out;
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
};

} // namespace ships_test
