#include "network/AccountTestSupport.h"

#include "messages/records/OtherReplies.h"
#include "network/account/AccountRecords.h"
#include "network/game/ConnectionKeeper.h"

#include <gtest/gtest.h>

namespace {

using namespace account_test;
using network_test::object;

constexpr Evt kNewLogin = static_cast<Evt>(274);
constexpr Evt kGameEnter = static_cast<Evt>(275);
constexpr Evt kAccountEnter = static_cast<Evt>(277);

std::string const kDefault = "Потеряно соединение с сервером. Нажмите восстановить.";

EventData failure(std::error_condition condition) {
    return {{"error_condition", condition}};
}

EventData accountEnter(bool status, char const* config) {
    return {{"event", std::make_shared<Morvik::Login::Event::ActionEnter>(
                          object({{"status", status}, {"config", config}}))}};
}

// The main GUI with what the keeper asks of the screen besides alerts
// written down.
class RecordingGUI : public MainGUI {
public:
    void showLoader(std::string const& text) override { loader.push_back(text); }
    void hideLoader() override { loader.push_back("hidden"); }
    void resetForLogin() override { ++resetsForLogin; }
    void addMainGuiAction(int action, Evt evt) override { guiActions.push_back({action, evt}); }

    std::vector<std::string> loader;
    int resetsForLogin = 0;
    std::vector<std::pair<int, Evt>> guiActions;
};

class ConnectionKeeperTest : public network_test::MainThreadFixture {
protected:
    void SetUp() override {
        MainThreadFixture::SetUp();
        MainGUI::install(screen_);
        MorvikPlatforms::setTcpTemporaryDisabled(false);
    }
    void TearDown() override {
        MainGUI::install(std::make_shared<MainGUI>());
        MainThreadFixture::TearDown();
    }

    std::shared_ptr<RecordingGUI> screen_ = std::make_shared<RecordingGUI>();
    std::vector<std::string>& loader = screen_->loader;
    int& resetsForLogin = screen_->resetsForLogin;
    std::vector<std::pair<int, Evt>>& guiActions = screen_->guiActions;
};

TEST_F(ConnectionKeeperTest, AFailingActiveChannelShowsTheRestoreDialogOnce) {
    ConnectionKeeper keeper;
    keeper.onEvent(EvtNetworkError, nullptr, failure(std::errc::timed_out));
    EXPECT_EQ(keeper.getState(), ConnectionKeeper::Idle);
    keeper.start();
    std::size_t const before = alertCount();
    std::error_condition const timeout(110, std::generic_category());
    keeper.onEvent(EvtNetworkError, nullptr, failure(timeout));
    EXPECT_EQ(keeper.getState(), ConnectionKeeper::ErrorShown);
    ASSERT_EQ(alertCount(), before + 1);
    auto const alert = lastAlert();
    EXPECT_EQ(alert.title, "Информация");
    EXPECT_EQ(alert.text, kDefault + "\nОписание ошибки: " + timeout.message() +
                              "\nКод ошибки: (generic, 110)");
    EXPECT_TRUE(alert.keep);
    EXPECT_TRUE(alert.closable);
    ASSERT_EQ(alert.buttons.size(), 1u);
    EXPECT_EQ(alert.buttons.front().getTitle(), "Восстановить");
    EXPECT_EQ(alert.buttons.front().getColor(), "Green");
    EXPECT_EQ(alert.buttons.front().getTag(), -66);
    EXPECT_TRUE(alert.onClose);

    keeper.onEvent(EvtNetworkError, nullptr, failure(timeout));
    keeper.onConnectionError(timeout, "https://x");
    EXPECT_EQ(alertCount(), before + 1);
}

TEST_F(ConnectionKeeperTest, ARestoreOverTcpFallsBackToHttpOnceThenShowsTheDialog) {
    MorvikPlatforms::setHttpEnabled(false);
    ConnectionKeeper keeper;
    keeper.start();
    keeper.onEvent(kNewLogin, nullptr, {});
    ASSERT_EQ(keeper.getState(), ConnectionKeeper::ErrorShown);
    EXPECT_NE(lastAlert().text.find("Вход персонажем с другого компьютера"), std::string::npos);
    keeper.reconnect();
    EXPECT_EQ(keeper.getState(), ConnectionKeeper::Reconnecting);
    EXPECT_EQ(loader, std::vector<std::string>{"Авторизация"});
    // Logged in from elsewhere matters only while active.
    keeper.onEvent(kNewLogin, nullptr, {});
    EXPECT_EQ(keeper.getState(), ConnectionKeeper::Reconnecting);

    std::size_t const before = alertCount();
    keeper.onEvent(EvtNetworkError, nullptr, failure(std::errc::connection_refused));
    EXPECT_EQ(keeper.getState(), ConnectionKeeper::Reconnecting);
    EXPECT_TRUE(keeper.getTcpFallback());
    EXPECT_TRUE(MorvikPlatforms::getTcpTemporaryDisabled());
    EXPECT_EQ(alertCount(), before);

    keeper.onEvent(EvtNetworkError, nullptr, failure(std::errc::connection_refused));
    EXPECT_EQ(keeper.getState(), ConnectionKeeper::ErrorShown);
    EXPECT_FALSE(keeper.getTcpFallback());
    EXPECT_FALSE(MorvikPlatforms::getTcpTemporaryDisabled());
    EXPECT_EQ(alertCount(), before + 1);
}

TEST_F(ConnectionKeeperTest, AReloginWithNewDataAsksForANewLogin) {
    network_test::Recorder active(*Model::sharedInstance(), {EvtConnectionActive});
    ConnectionKeeper keeper;
    // The first login in states 0 and 1 only records the version.
    keeper.onEvent(kAccountEnter, nullptr, accountEnter(true, "config.amf?v1"));
    EXPECT_EQ(keeper.getConfigVersion().value_or("<none>"), "v1");
    keeper.start();
    keeper.onEvent(EvtNetworkError, nullptr, failure(std::errc::timed_out));
    keeper.reconnect();

    std::size_t const before = alertCount();
    keeper.onEvent(kAccountEnter, nullptr, accountEnter(true, "config.amf?v2"));
    EXPECT_EQ(keeper.getState(), ConnectionKeeper::Reconnecting);
    EXPECT_EQ(keeper.getConfigVersion().value_or("<none>"), "v1");
    ASSERT_EQ(alertCount(), before + 1);
    auto const alert = lastAlert();
    EXPECT_EQ(alert.text, "Обновились данные игры. Необходимо заново войти.\n<font "
                          "color=#0xB10000>При отмене стабильность игры не гарантируется.</font>");
    ASSERT_EQ(alert.buttons.size(), 2u);
    EXPECT_EQ(alert.buttons.front().getTitle(), "Заново войти в игру");
    EXPECT_EQ(alert.buttons.back().getTitle(), "Отмена");
    EXPECT_EQ(alert.buttons.back().getColor(), "Red");
    alert.buttons.front().getOnPress()();
    EXPECT_EQ(guiActions, (std::vector<std::pair<int, Evt>>{{-151, static_cast<Evt>(322)}}));
    alert.onClose();
    EXPECT_EQ(resetsForLogin, 1);

    // The same version: active again, back from a reconnection.
    keeper.onEvent(kAccountEnter, nullptr, accountEnter(true, "config.amf?v1"));
    EXPECT_EQ(keeper.getState(), ConnectionKeeper::Active);
    network_test::frame();
    EXPECT_EQ(active.received.size(), 1u);

    // A failed relogin while restoring brings the dialog back.
    keeper.onEvent(EvtNetworkError, nullptr, failure(std::errc::timed_out));
    keeper.onEvent(kAccountEnter, nullptr, accountEnter(false, ""));
    EXPECT_EQ(lastAlert().text, "Не удалось авторизоваться");
}

TEST_F(ConnectionKeeperTest, TheGameServersEnterAnswerDecides) {
    ConnectionKeeper keeper;
    keeper.onEvent(kGameEnter, nullptr, {{"event", std::string("mistyped")}});
    EXPECT_EQ(keeper.getState(), ConnectionKeeper::Idle);
    auto const guest =
        std::make_shared<EnterReply>(object({{"status", false}, {"guestExceeded", true}}));
    keeper.onEvent(kGameEnter, nullptr, {{"event", guest}});
    EXPECT_EQ(keeper.getState(), ConnectionKeeper::Active);
    std::size_t const before = alertCount();
    auto const refused = std::make_shared<EnterReply>(object({{"status", false}}));
    keeper.onEvent(kGameEnter, nullptr, {{"event", std::shared_ptr<BaseEvent>(refused)}});
    EXPECT_EQ(keeper.getState(), ConnectionKeeper::Active);
    ASSERT_EQ(alertCount(), before + 1);
    EXPECT_EQ(lastAlert().text, "Не удалось авторизоваться");
}

TEST_F(ConnectionKeeperTest, ClosingTheRestoreDialogAsksBeforeLeavingTheGame) {
    // The process's keeper, fresh, and the work earlier tests left for the
    // next frame done: either would add alerts of its own to this test's
    // frame. A fresh keeper is put back at the end.
    ConnectionKeeper::resetShared();
    network_test::frame();
    ConnectionKeeper& keeper = *World::sharedInstance().getConnectionKeeper();
    keeper.start();
    keeper.onEvent(kNewLogin, nullptr, {});
    auto const restore = lastAlert();
    restore.onClose();
    auto const confirm = lastAlert();
    EXPECT_EQ(confirm.title, "Внимание");
    EXPECT_EQ(confirm.text, "Вы уверены, что хотите перейти к экрану входа в игру?");
    ASSERT_EQ(confirm.buttons.size(), 2u);
    EXPECT_EQ(confirm.buttons.front().getTitle(), "Применить");
    EXPECT_EQ(confirm.buttons.back().getTitle(), "Отменить");

    std::size_t const before = alertCount();
    confirm.buttons.back().getOnPress()();
    EXPECT_EQ(alertCount(), before);
    network_test::frame();
    ASSERT_EQ(alertCount(), before + 1);
    EXPECT_EQ(lastAlert().text, restore.text);

    confirm.buttons.front().getOnPress()();
    EXPECT_EQ(resetsForLogin, 0);
    network_test::frame();
    EXPECT_EQ(resetsForLogin, 1);
    ConnectionKeeper::resetShared();
}

} // namespace
