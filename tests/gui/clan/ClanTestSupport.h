// The clan window tests' fixture: a main GUI of the normal state (so the
// clan window exists, closed) against a game server peer on loopback, the
// extra fonts the pages draw with, a 64 × 64 flat picture as the info icon,
// the factions "sadar" 1 and "valor" 2, and a recording screen for the
// alerts. XY(1) is 1; the player "Hero" is of kind 1 without a clan. The
// tables, the player, the screen and the session are put back in TearDown.
#pragma once

#include "gui/main/MainScreenTestSupport.h"

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/bus/EventRead.h"
#include "app/screen/ScreenPort.h"
#include "app/thread/Dispatcher.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/clan/GUIClanInfoWindow.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "resources/cache/Image.h"
#include "support/AmfValues.h"
#include "support/RecordingScreen.h"
#include "support/TempDir.h"
#include "templates/Settings.h"
#include "templates/TemplateValues.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace clantest {

using testing_support::object;

constexpr char const* kInfoIcon = "static/data/gui/location/monster_info.png";

class ClanTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        maintest::MainScreenTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* name : {"large_bold.fnt", "normal_bold.fnt", "large.fnt"}) {
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + name) << normal.rdbuf();
        }
        templates_test::resetWorldTables();
        setViewScale(1);
        if (!Image::getTexture(kInfoIcon)) {
            gltest::Bytes const file =
                gltest::encodePng(64, 64, 4, gltest::Bytes(64 * 64 * 4, 120));
            Image::createTexture(
                kInfoIcon,
                std::make_shared<engine::Data>(std::vector<char>(file.begin(), file.end())), true);
        }
        World& world = World::sharedInstance();
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"kind", object({{"sadar", 1}, {"valor", 2}})}})));
        UserVO& user = world.user();
        user.getImpl().nick = "Hero";
        user.setKind(1);
        makeGui(1600, 1000);
        gui->setState(MainGUI::StateNormal);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        ScreenPort::install(screen);
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-114"));
        window = slots().clanInfoWindow;
        ASSERT_TRUE(window);
        drain();
    }
    void TearDown() override {
        if (window) window->close();
        window.reset();
        drain();
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        World& world = World::sharedInstance();
        world.user().reset("init");
        world.user().getClan() = ClanVO();
        templates_test::resetWorldTables();
        world.setSettings(Settings());
        ScreenPort::install({});
        maintest::MainScreenTest::TearDown();
    }

    // Frames of the game, of Model and of the widgets.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            network_test::frame();
            step();
        }
    }
    void schedule(int code, EventData const& data = {}) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
        drain();
    }
    // The commands of that name after "enter".
    std::vector<core::Amf> sent(std::string const& name) const {
        return network_test::commandsNamed(peer, name);
    }
    // Waits for at least `count` of them.
    std::vector<core::Amf> await(std::string const& name, std::size_t count = 1) {
        EXPECT_TRUE(network_test::runUntil([&] { return sent(name).size() >= count; })) << name;
        return sent(name);
    }
    // The player in a clan of that id, as its leader or as a member of a rank.
    static void joinClan(int id, bool leader, std::string const& rank = "") {
        ClanVO& clan = World::sharedInstance().user().getClan();
        clan.setId(id);
        clan.setTitle("OWN");
        BaseUser me(object({{"nick", "Hero"}, {"leader", leader}, {"clanRoleId", rank}}));
        clan.addClanMember(me);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (auto const& alert : screen->alerts) out.push_back(alert.text);
        return out;
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
    std::shared_ptr<testing_support::RecordingScreen> screen =
        std::make_shared<testing_support::RecordingScreen>();
    std::shared_ptr<GUIClanInfoWindow> window;
};

} // namespace clantest
