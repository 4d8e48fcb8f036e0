// The login controller against the account service on loopback: the
// automatic login from the stored account or the platform's login data, the
// busy gate, the replies' pages and alerts, the failed-file alert and its
// restart, back navigation, and the screen's margins and info buttons.
#include "login/LoginTestSupport.h"

#include "app/text/Markup.h"
#include "modules/login/AuthenticationFile.h"
#include "modules/login/WebViewFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace {

using namespace login_test;
using Morvik::Login::Event::ActionLogin;
using Morvik::Login::Event::ActionNoAdditionalData;
using network_test::object;
namespace Page = Modules::Login::Page;

void storeFile(core::Amf::Map root) {
    std::filesystem::create_directories(
        std::filesystem::path(Modules::Login::getAuthenticationFilePath()).parent_path());
    ASSERT_TRUE(core::Amf(root).save(Modules::Login::getAuthenticationFilePath()));
}

core::Amf::Map fileWithCookies(core::Amf::Map cookies, int version = 2) {
    return {{"version", core::Amf(version)},
            {"data", core::Amf(core::Amf::Map{{"email", core::Amf("a@b.c")},
                                              {"cookies", core::Amf(cookies)}})}};
}

std::vector<std::string> rootKeys() {
    core::Amf root;
    std::vector<std::string> keys;
    if (!root.load(Modules::Login::getAuthenticationFilePath())) return keys;
    for (auto const& [key, value] : root) keys.push_back(key);
    return keys;
}

TEST_F(LoginTest, StoredCookiesAskForTheCharactersOnceAndAGuestGoesToTheGuestPage) {
    // Names that differ in case only: the first one read is kept.
    storeFile(fileWithCookies({{"SID", core::Amf("first")}, {"sid", core::Amf("second")}}));
    answerWith(object({{"status", true},
                       {"email", "a@b.c"},
                       {"users", object({{"9", object({{"uid", 9}, {"flags", 0}})},
                                         {"4", object({{"uid", 4}, {"flags", 0x81}})}})}}));
    auto frame = makeFrame();
    ASSERT_EQ(frame->getTopPage(), std::shared_ptr<Page::PageBase>(frame->getAuthenticationPage()));
    EXPECT_TRUE(frame->getGear()->getIsVisible());
    EXPECT_FALSE(frame->getIsEnabled());
    // A second action while the first is out is dropped.
    frame->actionLogin("x@y.z", "secret");

    ASSERT_TRUE(stepUntil([&] { return !frame->getGear()->getIsVisible(); }));
    auto const requests = peer->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/auth.php?action=getUsers&output=amf");
    EXPECT_NE(requests[0].header("cookie").find("SID=first"), std::string::npos)
        << requests[0].header("cookie");
    EXPECT_EQ(requests[0].header("cookie").find("second"), std::string::npos);

    EXPECT_TRUE(frame->getIsEnabled());
    EXPECT_NE(dynamic_cast<Page::Guest::Frame*>(frame->getTopPage().get()), nullptr);
    EXPECT_EQ(rootKeys(), (std::vector<std::string>{"data", "gustShardCode", "version"}));
    auto const mode =
        std::filesystem::status(Modules::Login::getAuthenticationFilePath()).permissions();
    EXPECT_EQ(mode & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(LoginTest, AFileOfAnotherVersionOrAnUnlistedShardShowsTheForm) {
    struct Case {
        core::Amf::Map file;
        bool deleted;
    } const cases[] = {
        {fileWithCookies({{"sid", core::Amf("1")}}, 1), true},
        {fileWithCookies({{"sid", core::Amf("1")}}, 3), true},
        {[] {
             auto file = fileWithCookies({{"sid", core::Amf("1")}});
             file.emplace("gustShardCode", core::Amf("gone"));
             return file;
         }(),
         false},
    };
    for (Case const& c : cases) {
        storeFile(c.file);
        auto frame = makeFrame();
        ASSERT_EQ(frame->getPageStack().size(), 1u);
        EXPECT_EQ(frame->getTopPage(),
                  std::shared_ptr<Page::PageBase>(frame->getAuthenticationPage()));
        EXPECT_FALSE(frame->getAuthenticationPage()->getIsAutoLogin());
        EXPECT_FALSE(frame->getGear()->getIsVisible());
        EXPECT_EQ(std::filesystem::exists(Modules::Login::getAuthenticationFilePath()), !c.deleted);
        gui->removeWidget(frame.get());
    }
    EXPECT_TRUE(peer->requests().empty());
}

TEST_F(LoginTest, PlatformLoginDataEntersWithItsUserAndShowsNoInfoButtons) {
    MorvikPlatforms::setLoginData("game.example.net", "", "U1");
    answerWith(object({{"status", false}, {"error", "<b>no</b>"}}));
    auto frame = makeFrame();
    EXPECT_EQ(frame->getInfoButtonRow()->getWidgetCount(), 0);
    ASSERT_TRUE(stepUntil([&] { return !frame->getGear()->getIsVisible(); }));
    auto const requests = peer->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/auth.php?action=enter&output=amf");
    EXPECT_NE(requests[0].header("cookie").find("user=U1"), std::string::npos);
    EXPECT_EQ(requests[0].header("cookie").find("account="), std::string::npos);
    // The service's text is shown as written, never as mark-up.
    ASSERT_FALSE(gui->getShownAlerts().empty());
    EXPECT_EQ(gui->getShownAlerts().back().title, "Ошибка сервера");
    EXPECT_EQ(gui->getShownAlerts().back().text, Utils::escapeMarkup("<b>no</b>"));
}

TEST_F(LoginTest, TheScreenTakesItsMarginsFromTheMainGuiAndShowsThreeInfoButtons) {
    gui->setWidthAndHeight(2000, 1000);
    auto frame = makeFrame();
    EXPECT_EQ(frame->getClientLeft(), 0);
    EXPECT_EQ(frame->getClientBottom(), 50);
    EXPECT_EQ(frame->getClientRight(), 50);
    EXPECT_EQ(frame->getClientTop(), 50);
    EXPECT_EQ(frame->getInfoButtonRow()->getWidgetCount(), 3);
    EXPECT_EQ(frame->getTitleLabel()->getString(), "Авторизация");
    auto const web =
        std::dynamic_pointer_cast<Modules::Login::Detail::WebViewFrame>(frame->getWebWindow());
    ASSERT_NE(web, nullptr) << "the login screen's own web window";
    EXPECT_FALSE(web->isOpen());
}

TEST_F(LoginTest, FailedFilesListTheFiveNewestOldestFirstAndCancelRestarts) {
    auto frame = makeFrame();
    auto const firstLoading = frame->getLoadingPage();
    std::string const longUrl = "https://x.emberholt.net/" + std::string(10, 'a') + "/b.amf";
    ASSERT_EQ(longUrl.size(), 40u);
    std::vector<std::string> urls{"u1", "u2", "u3", "u2", "u4", "u5", longUrl};
    for (auto const& url : urls) {
        Model::sharedInstance()->dispatchEvent(
            EvtLoadFileFailed,
            {{"url", url}, {"error_condition", std::make_error_condition(std::errc::timed_out)}});
        EXPECT_TRUE(frame->getIsEnabled());
    }
    EXPECT_EQ(frame->getErrorUrls(), (std::deque<std::string>{longUrl, "u5", "u4", "u3", "u2"}));
    auto const& alert = gui->getShownAlerts().back();
    EXPECT_EQ(alert.title, "Ошибка загрузки");
    std::string const tail =
        "Не удалось загрузить файлы:\nu2\nu3\nu4\nu5\n..." + longUrl.substr(longUrl.size() - 33);
    EXPECT_EQ(alert.text.substr(alert.text.size() - tail.size()), tail) << alert.text;
    EXPECT_EQ(alert.text.rfind("\nОписание ошибки: ", 0), 0u) << alert.text;
    EXPECT_TRUE(alert.keep);
    // No load runs: nothing to pause, so one "OK" that restarts.
    ASSERT_EQ(alert.buttons.size(), 1u);
    GUIFrame* const pageArea = firstLoading->getParentFrame();
    ASSERT_NE(pageArea, nullptr);
    alert.buttons.front().getOnPress()();
    EXPECT_TRUE(frame->getErrorUrls().empty());
    EXPECT_NE(frame->getLoadingPage(), firstLoading);
    EXPECT_EQ(frame->getLoadingPage()->getParentFrame(), pageArea);
    EXPECT_EQ(firstLoading->getParentFrame(), nullptr);
}

TEST_F(LoginTest, RepliesOfPasswordActionsAndNetworkErrorsEndEnabled) {
    auto frame = makeFrame();
    // A payload without its record still hands the screen back.
    frame->setIsEnabled(false);
    Model::sharedInstance()->dispatchEvent(EvtActionNoData, {});
    EXPECT_TRUE(frame->getIsEnabled());
    EXPECT_EQ(gui->getShownAlerts().back().title, "Ошибка сервера");

    Model::sharedInstance()->dispatchEvent(
        EvtNetworkError, {{"error_condition", std::error_condition(5, std::generic_category())}});
    auto const& alert = gui->getShownAlerts().back();
    EXPECT_EQ(alert.title, "Ошибка соединения");
    EXPECT_EQ(alert.text,
              "Описание ошибки: " + Utils::escapeMarkup(std::generic_category().message(5)) +
                  "\nКод ошибки: (generic, 5)");

    frame->setToGetResetPage();
    auto ok = std::make_shared<ActionNoAdditionalData>();
    ok->set<0>(true);
    Model::sharedInstance()->dispatchEvent(EvtActionNoData, {{"event", ok}});
    EXPECT_NE(dynamic_cast<Page::ConfirmReset::Frame*>(frame->getTopPage().get()), nullptr);
    EXPECT_EQ(gui->getShownAlerts().back().title, "Информациия");
    Model::sharedInstance()->dispatchEvent(EvtActionNoData, {{"event", ok}});
    EXPECT_EQ(frame->getTopPage(), std::shared_ptr<Page::PageBase>(frame->getAuthenticationPage()));
    EXPECT_EQ(gui->getShownAlerts().back().text, "Вы успешно сменили пароль доступа в игру.");
}

TEST_F(LoginTest, ALoginWithoutCharactersLeavesTheUsersPageUnderTheFactionChoice) {
    auto frame = makeFrame();
    auto reply = std::make_shared<ActionLogin>();
    reply->set<0>(true);
    reply->email = "n@e.w";
    Model::sharedInstance()->dispatchEvent(EvtActionLogin, {{"event", reply}});
    auto const& stack = frame->getPageStack();
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_NE(dynamic_cast<Page::Users::Frame*>(stack[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<Page::KindSelect::Frame*>(stack[2].get()), nullptr);
    EXPECT_TRUE(frame->getAuthenticationPage()->getAutoLoginStatus());
    // Back: from the faction choice to the characters, which stay.
    EXPECT_TRUE(frame->setToPreviousPage());
    EXPECT_FALSE(frame->setToPreviousPage());
    EXPECT_EQ(stack.size(), 2u);
    frame->showLoadingFrame();
    EXPECT_TRUE(frame->setToPreviousPage());
    EXPECT_EQ(stack.size(), 3u);
}

} // namespace
