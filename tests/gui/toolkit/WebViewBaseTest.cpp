// The web view base against a session on a test game host: relative
// addresses made full over https with one slash, trimming, and what never
// reaches the platform view (foreign hosts, plain http, a scheme hidden in a
// parameter, an information site that is no game host, an empty address).
#include "gui/toolkit/GUIWebViewBase.h"
#include "network/game/MorvikServer.h"
#include "network/shards/Shards.h"
#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::object;

// What the platform view was asked to do.
struct RecordingView : Detail::GUIWebViewBase {
    RecordingView() : GUIWebViewBase(false) {}
    void loadRequest(std::string const& address, bool corrected) override {
        calls.push_back("load " + address + (corrected ? " corrected" : ""));
    }
    void hide() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

class WebViewBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldHosts_ = Morvik::Shard::Detail::getGameHosts();
        Morvik::Shard::Detail::setGameHosts({"game.test"});
    }
    void TearDown() override {
        MorvikServer::shared()->setSession(nullptr);
        Morvik::Shard::Detail::setGameHosts(oldHosts_);
    }
    static void session(std::string const& infoDomain) {
        MorvikServer::shared()->setSession(
            std::make_unique<SessionDescriptor>(object({{"info_domain", infoDomain}})));
    }
    static std::string corrected(std::string address) {
        Detail::GUIWebViewBase::correctUrl(address);
        return address;
    }

private:
    std::vector<std::string> oldHosts_;
};

TEST_F(WebViewBaseTest, RelativeAddressesBecomeHttpsOnTheInfoSite) {
    struct Case {
        std::string infoDomain, address, expected;
    };
    Case const cases[] = {
        {"info.game.test", "/news", "https://info.game.test/news"},
        {"info.game.test/", "/news", "https://info.game.test/news"},
        {"info.game.test/", "news", "https://info.game.test/news"},
        {"info.game.test", "  /help?id=3 \n", "https://info.game.test/help?id=3"},
        {"http://info.game.test", "/news", "https://info.game.test/news"},
        {"https://info.game.test/", "/news", "https://info.game.test/news"},
        {"info.game.test", "https://www.game.test/a", "https://www.game.test/a"},
        {"info.game.test", " https://x.test/ ", "https://x.test/"},
        // A scheme mentioned inside the text does not make it full.
        {"info.game.test", "/go?to=http://evil.test",
         "https://info.game.test/go?to=http://evil.test"},
        // An information site that is no game host adds nothing.
        {"info.evil.test", "/news", "/news"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.infoDomain + " + " + c.address);
        session(c.infoDomain);
        EXPECT_EQ(corrected(c.address), c.expected);
    }
    MorvikServer::shared()->setSession(nullptr);
    EXPECT_EQ(corrected("/news"), "/news") << "no session";
}

TEST_F(WebViewBaseTest, OnlyHttpsOnAGameHostIsLoaded) {
    session("info.game.test/");
    struct Case {
        std::string address;
        bool correct;
        std::vector<std::string> calls;
    };
    Case const cases[] = {
        {"/news", true, {"hide", "load https://info.game.test/news corrected"}},
        {" https://www.game.test/a ", false, {"hide", "load https://www.game.test/a"}},
        {"https://game.test:8443/x", false, {"hide", "load https://game.test:8443/x"}},
        {"", true, {}},
        {"/news", false, {}},
        {"https://evil.test/", true, {}},
        {"http://info.game.test/news", true, {}},
        {"https://game.test.evil.test/", false, {}},
        {"https://game.test@evil.test/", false, {}},
        {"javascript:alert(1)", false, {}},
        // Corrected, it is only a path on the information site.
        {"javascript:alert(1)",
         true,
         {"hide", "load https://info.game.test/javascript:alert(1) corrected"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.address);
        RecordingView view;
        view.openUrl(c.address, true, c.correct);
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(view.getIsNeedCookies(), !c.calls.empty()) << "cookies only for a game host";
    }

    session("info.evil.test");
    RecordingView view;
    view.openUrl("/news", true, true);
    EXPECT_TRUE(view.calls.empty()) << "an information site off the game hosts";
}

} // namespace
