// The one tag with a side effect: "{clear cd}" sends "clearCustomData" to a
// game server peer on loopback at every layout of its text, and a nick that
// spells the tag, escaped as outside text is, sends nothing. Headless on EGL.
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/RichTextTestSupport.h"

#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"

namespace {

class ClearTagTest : public richtexttest::RichTextTest {
protected:
    void SetUp() override {
        RichTextTest::SetUp();
        if (IsSkipped()) return;
        MorvikPlatforms::setHttpEnabled(true);
        Model::sharedInstance()->clear();
        ASSERT_TRUE(network_test::enterGame(peer, "c-1"));
    }
    void TearDown() override {
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        Model::sharedInstance()->clear();
        RichTextTest::TearDown();
    }
    std::size_t clears() const {
        std::size_t count = 0;
        for (auto const& request : peer.commands())
            if (static_cast<std::string>(network_test::decode(request.body)["cmd"]) ==
                "clearCustomData")
                ++count;
        return count;
    }

    peers::HttpGamePeer peer;
};

TEST_F(ClearTagTest, EveryLayoutSendsOneCommandAndEscapedTextNone) {
    auto view = GUICustomRichTextView::customRichText({200, 0});
    view->setText(RichText::escape("{clear cd}") + " {clear CD} {clear}", 0, false);
    view->setText("{clear cd}", 0, false);
    EXPECT_EQ(richtexttest::shown(*view), "clear custom data");
    view->setText("{clear cd}", 0, false); // unchanged: no layout
    view->setText("{clear cd}", 0, true);
    ASSERT_TRUE(network_test::runUntil([&] { return clears() >= 2; }));
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(clears(), 2u);
}

} // namespace
