// The authentication page: the sign-in and the access code of the
// administrator panel, Evt 10, the three states the controller's flags
// give, and the compaction that fits the form to short pages.
#include "login/LoginTestSupport.h"

#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"

#include <gtest/gtest.h>

namespace {

using namespace login_test;
using Page = Modules::Login::Page::Authentication::Frame;

class AuthenticationPageTest : public LoginTest {
protected:
    std::shared_ptr<Page> page() { return frame->getAuthenticationPage(); }
    void SetUp() override {
        LoginTest::SetUp();
        if (IsSkipped()) return;
        frame = makeFrame();
    }
    void TearDown() override {
        frame.reset();
        LoginTest::TearDown();
    }
    std::shared_ptr<Frame> frame;
};

TEST_F(AuthenticationPageTest, TheAccessCodeTogglesTheAdminPanelAndAnythingElseSignsIn) {
    answerWith(network_test::object({{"status", false}}));
    ASSERT_FALSE(page()->getAdminFrame()->getIsVisible());
    for (bool shown : {true, false}) {
        page()->getEmailTextEdit()->setString("*462#");
        page()->getPasswordTextEdit()->setString("whatever");
        engine::Director::shared().getOpenGLView()->setIMEKeyboardState(true, "x");
        page()->okButtonAction();
        EXPECT_EQ(page()->getAdminFrame()->getIsVisible(), shown);
        EXPECT_EQ(page()->getEmailTextEdit()->getString(), "");
        EXPECT_FALSE(engine::Director::shared().getOpenGLView()->isKeyboardShown());
    }
    EXPECT_FALSE(frame->getGear()->getIsVisible());
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(peer->requests().empty());

    // With a space in front it is an e-mail like any other, sent as typed.
    page()->getEmailTextEdit()->setString(" *462#");
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(10), {});
    ASSERT_TRUE(stepUntil([&] { return !frame->getGear()->getIsVisible(); }));
    ASSERT_EQ(peer->requests().size(), 1u);
    auto const form = account_test::parseForm(peer->requests()[0].body);
    EXPECT_EQ(form.at("email"), " *462#");
    EXPECT_EQ(form.at("password"), "whatever");
}

TEST_F(AuthenticationPageTest, TheFlagsChooseBetweenWaitingTheFormAndTheRetryPanel) {
    struct Case {
        bool autoLogin, status, firstTry;
        bool hidden, retry;
    } const cases[] = {
        {false, true, false, false, false}, {true, true, false, false, false},
        {true, false, false, false, true},  {false, false, false, false, false},
        {true, false, true, true, true},
    };
    for (Case const& c : cases) {
        page()->setIsAutoLogin(c.autoLogin);
        page()->setAutoLoginStatus(c.status);
        page()->setIsFirstLoginTry(c.firstTry);
        EXPECT_EQ(page()->getIsHidden(), c.hidden);
        EXPECT_EQ(page()->getRetryLoginFrame()->getIsVisible(), c.retry);
        EXPECT_EQ(page()->getEmailTextEdit()->getParentFrame()->getIsVisible(), !c.retry);
    }
    // Evt 10 does nothing on a page that is not shown.
    page()->setIsFirstLoginTry(false);
    page()->setIsVisible(false);
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(10), {});
    EXPECT_FALSE(frame->getGear()->getIsVisible());
}

TEST_F(AuthenticationPageTest, EachHeightTakesTheFirstFallbackThatLeavesTheSpacerRoom) {
    struct Stage {
        bool separator;
        int space;
        bool spacer;
    } const table[] = {
        {true, int(XY(20)), true}, {false, int(XY(20)), true}, {false, int(XY(10)), true},
        {false, int(XY(2)), true}, {false, int(XY(2)), false},
    };
    auto stageAt = [&](int height) {
        page()->setWidthAndHeight(page()->getWidth(), height);
        page()->setRetryLoginWidgetsVisible(false);
        for (int i = 0; i < int(std::size(table)); ++i)
            if (table[i].separator == page()->getSeparatorWidget()->getIsVisible() &&
                table[i].space == page()->getLayoutSpace() &&
                table[i].spacer == page()->getSpacerFrame()->getIsVisible())
                return i;
        return -1;
    };
    auto spacer = [&] { return page()->getSpacerFrame()->getHeight(); };
    stageAt(4000);
    int const content = 4000 - spacer();
    auto const lowest = checkFallbacksByHeight(content + 3, int(std::size(table)), stageAt, spacer);
    // Each fallback frees room: the lowest heights fall stage by stage.
    for (std::size_t i = 1; i + 1 < lowest.size(); ++i) EXPECT_LT(lowest[i], lowest[i - 1]);
    EXPECT_EQ(lowest[0], content + 1);
}

TEST_F(AuthenticationPageTest, ShortPagesDropTheSeparatorThenTightenThenDropTheSpacer) {
    // Tall enough: nothing dropped, the spacer takes the rest.
    page()->setWidthAndHeight(page()->getWidth(), 4000);
    page()->setRetryLoginWidgetsVisible(false);
    EXPECT_TRUE(page()->getSeparatorWidget()->getIsVisible());
    EXPECT_GT(page()->getSpacerFrame()->getHeight(), 0);
    EXPECT_EQ(page()->getLayoutSpace(), int(XY(20)));
    // No room at all: every fallback, in order, up to the spacer.
    page()->setWidthAndHeight(page()->getWidth(), 1);
    page()->setRetryLoginWidgetsVisible(false);
    EXPECT_FALSE(page()->getSeparatorWidget()->getIsVisible());
    EXPECT_FALSE(page()->getSpacerFrame()->getIsVisible());
    EXPECT_EQ(page()->getLayoutSpace(), int(XY(2)));
    // The next change of visibility starts again from the full spacing.
    page()->setWidthAndHeight(page()->getWidth(), 4000);
    page()->setRetryLoginWidgetsVisible(false);
    EXPECT_TRUE(page()->getSpacerFrame()->getIsVisible());
    EXPECT_EQ(page()->getLayoutSpace(), int(XY(20)));
}

} // namespace
