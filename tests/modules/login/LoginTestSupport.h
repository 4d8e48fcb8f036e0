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
#include "network/ResourcesPort.h"
#include "network/account/ScriptClient.h"
#include "platform/engine/GLView.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"
#include "support/TempDir.h"

#include <array>

#include <chrono>
#include <filesystem>
#include <thread>

namespace login_test {

using Modules::Login::Frame;

inline constexpr gltest::Rgba kYellow{255, 255, 0, 255}, kGreen{0, 200, 0, 255};

// XY(1) becomes `scale` (the fixture's is 0.5).
inline void setViewScale(float scale) {
    auto& view = engine::GLView::shared();
    view.setDesignSize({2272 * scale, 1408 * scale});
    MorvikPlatforms::initViewScale();
    view.setDesignSize({gltest::kFrame, gltest::kFrame});
}

// The interface atlas made again 64 pixels wide: its pieces where they were,
// then a flat yellow and a flat green column, and the nine pieces of the two
// skins each a 2 × 2 square of its colour.
inline void addFlatSkins(std::string const& yellowPattern, std::string const& greenPattern) {
    auto atlas = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
    ASSERT_TRUE(atlas);
    constexpr int kSide = 64;
    std::vector<std::uint8_t> pixels(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            std::array<int, 3> c{255, 255, 255};
            if (x < 48 && y < 48)
                c = guitest::pieceColor(x / 16 + 1 + (2 - y / 16) * 3);
            else if (x >= 48)
                c = x < 56 ? std::array<int, 3>{kYellow[0], kYellow[1], kYellow[2]}
                           : std::array<int, 3>{kGreen[0], kGreen[1], kGreen[2]};
            for (std::size_t k = 0; k < 3; ++k)
                pixels[(std::size_t(y) * kSide + std::size_t(x)) * 4 + k] = std::uint8_t(c[k]);
        }
    engine::RasterImage image;
    ASSERT_TRUE(image.initWithPixels(kSide, kSide, 4, pixels));
    ASSERT_TRUE(atlas->initWithImage(image));
    auto& frames = engine::SpriteFrameCache::shared();
    for (char const* s :
         {"BL.png", "B.png", "BR.png", "L.png", "C.png", "R.png", "TL.png", "T.png", "TR.png"}) {
        frames.addSpriteFrame(engine::SpriteFrame::create(atlas, {51, 30, 2, 2}),
                              yellowPattern + s);
        frames.addSpriteFrame(engine::SpriteFrame::create(atlas, {59, 30, 2, 2}), greenPattern + s);
    }
}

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
        // Leaving an account asks for the shard list again: from a closed
        // port on this machine, so the answer (a refusal) comes at once and
        // never from the network.
        CrossShard::setWebHosts("localhost:1", "localhost:1");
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
            MainGUI::install(previousGui_);
            previousGui_.reset();
            // A test stands in for the shard list's download; the download
            // itself, still on its way, would land in the next test.
            Morvik::Network::Detail::resetResources();
            CrossShard::setWebHosts("www.emberholt.net", "test.emberholt.net");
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
// `spacerAt` is the spacer's height then. For every stage but the last, the
// lowest height that still shows it (searched below `tallest`, the stages
// taken to follow each other as the height falls) must leave the spacer
// exactly 1 pixel, and one pixel less must show the next stage: each
// fallback comes in order and the fallbacks stop at the first positive
// spacer. The lowest height of each of those stages comes back, and last
// the tallest height that shows the last stage.
inline std::vector<int> checkFallbacksByHeight(int tallest, int stages,
                                               std::function<int(int)> const& stageAt,
                                               std::function<int()> const& spacerAt) {
    std::vector<int> lowest(std::size_t(stages), 0);
    EXPECT_EQ(stageAt(tallest), 0);
    int top = tallest;
    for (int stage = 0; stage + 1 < stages; ++stage) {
        // The lowest height in [1, top] whose stage is at most `stage`.
        int lo = 1, hi = top;
        while (lo < hi) {
            int const mid = lo + (hi - lo) / 2;
            if (int const at = stageAt(mid); at >= 0 && at <= stage)
                hi = mid;
            else
                lo = mid + 1;
        }
        EXPECT_EQ(stageAt(hi), stage) << "stage " << stage << " never shown";
        EXPECT_EQ(spacerAt(), 1) << "stage " << stage << " at " << hi;
        EXPECT_EQ(stageAt(hi - 1), stage + 1) << "below stage " << stage << " at " << hi;
        lowest[std::size_t(stage)] = hi;
        top = hi - 1;
        if (top < 1) break;
    }
    lowest.back() = top;
    return lowest;
}

} // namespace login_test
