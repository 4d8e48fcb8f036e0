// The login tests' fixture: the toolkit's GL fixture (test atlas and fonts),
// a private writable folder, the account service on loopback over HTTPS as
// the game domain of the primary shard "s1", a main GUI installed as the
// screen and the login module's makers installed. Frames step at 1/30 s and
// run the network worker's hand-overs to the main thread.
#pragma once

#include "gui/controls/GUISmallFrames.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "modules/login/AuthenticationPage.h"
#include "modules/login/CreateAccountPage.h"
#include "modules/login/CreateUserPage.h"
#include "modules/login/GuestPage.h"
#include "modules/login/GuestRegistrationPage.h"
#include "modules/login/KindSelectPage.h"
#include "modules/login/LoadingPage.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/LoginScreen.h"
#include "modules/login/Pages.h"
#include "modules/login/ShardsPage.h"
#include "modules/login/UsersPage.h"
#include "network/AccountTestSupport.h"
#include "network/account/ScriptClient.h"
#include "support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace login_test {

using Modules::Login::Frame;

class LoginTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(ca.ok);
        // The login screen's fonts: the toolkit's test font under their names.
        std::filesystem::path const fonts =
            std::filesystem::path(engine::FileUtils::shared().getPackagePath()) /
            "assets/static/data/font";
        for (char const* name : {"large.fnt", "login_normal.fnt", "login_small.fnt"})
            std::filesystem::copy_file(fonts / "normal.fnt", fonts / name,
                                       std::filesystem::copy_options::overwrite_existing);
        oldWritable_ = engine::FileUtils::shared().getWritablePath();
        engine::FileUtils::shared().setWritablePath(dir.str());
        MorvikPlatforms::setHttpEnabled(true);
        Model::sharedInstance()->clear();
        peer = std::make_unique<peers::HttpGamePeer>(
            peers::HttpGamePeer::Tls{ca.certificateFile, ca.keyFile});
        Morvik::Network::CurlClient::setCaInfo(ca.caFile);
        Morvik::Shard::Detail::setGameHosts({"emberholt.net", "localhost"});
        std::string const domain = "localhost:" + std::to_string(peer->port());
        using network_test::object;
        account_test::installShardList(
            object({{"shardForLang", object({{"*", "s1"}})},
                    {"shards", object({{"en", object({{"s1", object({{"code", "s1"},
                                                                     {"game_domain", domain},
                                                                     {"info_domain", domain},
                                                                     {"nick", "First"}})}})}})}}));
        Morvik::Shard::Default::resetDescriptions();
        Morvik::Network::Default::resetScriptClient();
        previousGui_ = World::sharedInstance().gui();
        gui = MainGUI::create();
        MainGUI::install(gui);
        gui->setWidthAndHeight(gltest::kFrame, gltest::kFrame);
        scene->addChild(gui);
        Modules::Login::installLoginScreen();
    }
    void TearDown() override {
        if (gui) {
            Modules::Login::uninstallLoginScreen();
            scene->removeChild(gui);
            gui.reset();
            if (previousGui_) MainGUI::install(previousGui_);
            previousGui_.reset();
            Morvik::Network::Default::resetScriptClient();
            peer.reset();
            Morvik::Network::CurlClient::setCaInfo("");
            Morvik::Shard::Detail::setGameHosts({"emberholt.net"});
            Morvik::Shard::Default::resetDescriptions();
            MorvikPlatforms::setLoginData("", "", "");
            Model::sharedInstance()->clear();
            engine::FileUtils::shared().setWritablePath(oldWritable_);
        }
        guitest::ToolkitTest::TearDown();
    }

    // A controller made and set up the way the main GUI does.
    std::shared_ptr<Frame> makeFrame(bool guestNeedRegistration = false) {
        auto frame = Morvik::create<Frame>(guestNeedRegistration);
        gui->addWidget(frame);
        frame->setupWidgets();
        return frame;
    }

    void answerWith(core::Amf const& reply) {
        std::string const bytes = network_test::encode(reply);
        peer->setCommandAnswer([bytes](peers::HttpGamePeer::Request const&) {
            return peers::HttpGamePeer::Answer::body(bytes);
        });
    }

    // Steps frames until `done` holds (false after 15 s).
    bool stepUntil(std::function<bool()> const& done) {
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            network_test::frame();
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    network_test::TestCa ca;
    std::unique_ptr<peers::HttpGamePeer> peer;
    testing_support::TempDir dir;
    std::shared_ptr<MainGUI> gui;

private:
    std::string oldWritable_;
    std::shared_ptr<MainGUI> previousGui_;
};

// A page's fallbacks for short heights. `stageAt(h)` lays the page out at
// height h and says which stage of the page's table it shows (-1 for none);
// `spacerAt` is the spacer's height then. Walking down from `tallest`, every
// stage must come in order, each while the spacer still has room, and give
// way one pixel below the lowest height where its spacer is positive: the
// fallbacks stop at the first positive spacer. The lowest height of each
// stage comes back.
inline std::vector<int> checkFallbacksByHeight(int tallest, int stages,
                                               std::function<int(int)> const& stageAt,
                                               std::function<int()> const& spacerAt) {
    std::vector<int> lowest(std::size_t(stages), 0);
    int previous = 0;
    for (int h = tallest; h >= 1; --h) {
        int const stage = stageAt(h);
        EXPECT_GE(stage, previous) << "at height " << h;
        if (stage < previous || stage < 0) return lowest;
        if (stage < stages - 1) EXPECT_GT(spacerAt(), 0) << "stage " << stage << " at " << h;
        lowest[std::size_t(stage)] = h;
        previous = stage;
    }
    for (int stage = 0; stage + 1 < stages; ++stage) {
        EXPECT_GT(lowest[std::size_t(stage)], 0) << "stage " << stage << " never shown";
        if (lowest[std::size_t(stage)] == 0) continue;
        EXPECT_EQ(stageAt(lowest[std::size_t(stage)]), stage);
        EXPECT_EQ(spacerAt(), 1) << "stage " << stage;
    }
    return lowest;
}

} // namespace login_test
