// Modules::Login::Frame: the login screen. One frame that owns the fourteen
// login pages (a stack of them, the last one shown), keeps the account the
// player logs in with (stored in "settings/authentication.amf" between runs),
// sends the account service's actions through one busy gate (a second action
// while one is out is dropped) and turns the replies (Evt 276, 277, 278), the
// game channel's network errors (16) and the data loading's file failures
// (279) into page changes and alerts. Each of those five events ends with the
// screen enabled and the gear hidden.
//
// The main GUI makes it in its login state through LoginScreenPort (the
// shell installs the makers), calls setupWidgets once and keeps it, so the
// alerts of 16 and 279 still come from here during the data loading. After a
// successful "enter" it shows the loading page and starts the loading
// (World::onLoginButton), with the loading page as the progress view.
// GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/main/LoginScreenPort.h"
#include "modules/login/FrameBase.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

class GUILabel;
class GUISimpleGear;
class GUIWebWindow;

namespace Modules::Login {

namespace Page {
class PageBase;
namespace Authentication { class Frame; }
namespace Users { class Frame; }
namespace KindSelect { class Frame; }
namespace CreateUser { class Frame; }
namespace CreateAccount { class Frame; }
namespace Guest { class Frame; }
namespace GuestRegistration { class Frame; }
namespace Shards { class Frame; }
namespace GetReset { class Frame; }
namespace ConfirmReset { class Frame; }
namespace Manage { class Frame; }
namespace GameSettings { class Frame; }
namespace Merge { class Frame; }
namespace Loading { class Frame; }
} // namespace Page

class Frame : public GUIFrame, public Detail::FrameBase, public LoginScreenPort {
public:
    explicit Frame(bool guestNeedRegistration);
    ~Frame() override;

    // ---- The screen (LoginFrameLayout.cpp) ----
    // Builds the widgets and pages, then starts the automatic login. Once.
    void setupWidgets() override;
    std::shared_ptr<GUIFrame> createInfoButton(int width, std::string const& title,
                                               std::string const& path,
                                               std::string const& tilesetName, bool inWebWindow);
    // Opens the path on the primary shard's info host; nothing without one.
    void infoButtonAction(std::string const& path, bool inWebWindow);
    std::shared_ptr<GUIWebWindow> const& getWebWindow() const { return webWindow_; }
    std::shared_ptr<GUISimpleGear> const& getGear() const { return gear_; }
    std::shared_ptr<GUIFrame> const& getInfoButtonRow() const { return infoRow_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }

    // ---- LoginScreenPort ----
    std::shared_ptr<GUIFrame> getFrame() override { return this_frame(); }
    std::shared_ptr<LoadViewInterface> getProgressDisplayer() override;
    bool setToPreviousPage() override;

    // ---- Busy gate ----
    // Disables the screen; runs fn only when the gear exists and is not
    // shown yet (then shows it), else drops it.
    void showGearAndCallIfNotShown(std::function<void()> const& fn);
    void hideGear();

    // ---- Pages ----
    void pushWindow(std::shared_ptr<Page::PageBase> const& page);
    void updateNavigationFrame();
    void showLoadingFrame();
    std::deque<std::shared_ptr<Page::PageBase>> const& getPageStack() const { return pages_; }
    std::shared_ptr<Page::PageBase> getTopPage() const;
    std::shared_ptr<Page::Authentication::Frame> const& getAuthenticationPage() const {
        return authentication_;
    }
    std::shared_ptr<Page::Loading::Frame> const& getLoadingPage() const { return loading_; }

    std::string getValidPrimaryShardCode() const;
    void setRegistrationShardCodeToDefault();
    void doSetIsShardTestRoutine();
    void doExitAccount();
    // The failed addresses kept for the 279 alert, newest first.
    std::deque<std::string> const& getErrorUrls() const { return errorUrls_; }
    static constexpr std::size_t maxErrorUrlStringSize() { return 33; }

    // ---- The stored account (AuthenticationFile.cpp) ----
    void saveAuthenticationFile();
    bool loadAuthenticationFile();
    void removeAuthenticationFile();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

    // ---- FrameBase ----
    bool getIsNeedVkontakteAuth() const override;
    void actionLogin(std::string const& email, std::string const& password) override;
    void actionEnter(int uid, std::string const& shardCode) override;
    void actionEnter(std::string const& shardCode) override;
    void actionAdminEnter(std::string const& nick, std::string const& login,
                          std::string const& password, std::string const& shardCode) override;
    void actionCreateUser(std::string const& nick, Kind kind, Gender gender,
                          std::string const& shardCode) override;
    void actionCreateAccount(std::string const& email, std::string const& password,
                             std::string const& shardCode) override;
    void actionCreateGuest(Kind kind, Gender gender, std::string const& shardCode) override;
    void actionGuestPostRegister(std::string const& nick, std::string const& email,
                                 std::string const& password,
                                 std::string const& shardCode) override;
    void actionMergeAccount(std::string const& email, std::string const& password,
                            std::string const& shardCode) override;
    void actionGetUsers(std::string const& email, std::string const& password,
                        std::string const& shardCode) override;
    void actionChangePassword(std::string const& oldPassword, std::string const& newPassword,
                              std::string const& shardCode) override;
    void actionGetResetPasswordCode(std::string const& email,
                                    std::string const& shardCode) override;
    void actionConfirmResetPasswordCode(std::string const& resetCode,
                                        std::string const& newPassword,
                                        std::string const& shardCode) override;

    void setToAuthenticationPage(bool isAutoLogin) override;
    void tryAutoLogin(bool isFirstTry) override;
    void setToUsersPage() override;
    void setToKindAndGenderPage() override;
    void setToCreateUserPage() override;
    void setToCreateAccountPage() override;
    void setToGuestCreationPage() override;
    void setToGuestPage() override;
    void setToGuestRegistrationPage() override;
    void setToShardsPage() override;
    void setToGetResetPage() override;
    void setToConfirmResetPage() override;
    void setToManagePage() override;
    void setToGameSettingsPage() override;
    void setToMergePage() override;
    void showWebWindow(std::string const& url, bool needCookies, bool correctUrl,
                       bool inWebWindow) override;
    void exitAccount() override;
    void showAlertWhenStatusFalse(boost::optional<std::string> const& error) override;

    Morvik::Login::Account const& getLoginAccount() const override { return account_; }
    void setLoginAccount(Morvik::Login::Account const& account) override;
    bool getIsShardTest() const override;
    bool setIsShardTest(bool test) override;
    bool getIsNeedShowNews() const override { return isNeedShowNews_; }
    void setIsNeedShowNews(bool show) override { isNeedShowNews_ = show; }
    engine::Size getMainPageFrameClientSize() const override;

    std::string const& getRegistrationShardCode() const override { return regShardCode_; }
    void setRegistrationShardCode(std::string const& code) override { regShardCode_ = code; }
    std::string const& getRegistrationNick() const override { return regNick_; }
    void setRegistrationNick(std::string const& nick) override { regNick_ = nick; }
    std::string const& getRegistrationEmail() const override { return regEmail_; }
    void setRegistrationEmail(std::string const& email) override { regEmail_ = email; }
    std::string const& getRegistrationPassword1() const override { return regPassword1_; }
    void setRegistrationPassword1(std::string const& p) override { regPassword1_ = p; }
    std::string const& getRegistrationPassword2() const override { return regPassword2_; }
    void setRegistrationPassword2(std::string const& p) override { regPassword2_ = p; }
    Morvik::Network::Http::CookieSet const& getGuestCookieSet() const override {
        return guestCookies_;
    }
    Kind getRegistrationKind() const override { return regKind_; }
    void setRegistrationKind(Kind kind) override { regKind_ = kind; }
    Gender getRegistrationGender() const override { return regGender_; }
    void setRegistrationGender(Gender gender) override { regGender_ = gender; }
    bool getRegistrationAgreementAccepted() const override { return regAgreement_; }
    void setRegistrationAgreementAccepted(bool on) override { regAgreement_ = on; }
    bool getRegistrationIsGuest() const override { return regIsGuest_; }
    void setRegistrationIsGuest(bool guest) override { regIsGuest_ = guest; }
    void setMergeAccountOtherPassword(std::string const& p) override { mergePassword_ = p; }

private:
    template <class P> void addPage_(std::shared_ptr<P>& member);
    void onLoginReply_(EventData const& data);
    void onEnterReply_(EventData const& data);
    void onNoDataReply_(EventData const& data);
    void onNetworkError_(EventData const& data);
    void onFileFailure_(EventData const& data);
    // After "Отмена" or "OK" of a failed data load: a new loading page and a
    // new automatic login.
    void restartAfterFailure_();

    bool guestNeedRegistration_;
    bool isNeedShowNews_ = true;
    bool isAutoLoginPending_ = false;

    std::shared_ptr<GUIFrame> rootColumn_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIFrame> pageArea_;
    std::shared_ptr<GUIFrame> infoRow_;
    std::shared_ptr<GUISimpleGear> gear_;
    std::shared_ptr<GUIWebWindow> webWindow_;

    std::shared_ptr<Page::Loading::Frame> loading_;
    std::shared_ptr<Page::Authentication::Frame> authentication_;
    std::shared_ptr<Page::Users::Frame> users_;
    std::shared_ptr<Page::KindSelect::Frame> kindSelect_;
    std::shared_ptr<Page::CreateUser::Frame> createUser_;
    std::shared_ptr<Page::CreateAccount::Frame> createAccount_;
    std::shared_ptr<Page::Guest::Frame> guest_;
    std::shared_ptr<Page::GuestRegistration::Frame> guestRegistration_;
    std::shared_ptr<Page::Shards::Frame> shards_;
    std::shared_ptr<Page::GetReset::Frame> getReset_;
    std::shared_ptr<Page::ConfirmReset::Frame> confirmReset_;
    std::shared_ptr<Page::Manage::Frame> manage_;
    std::shared_ptr<Page::GameSettings::Frame> gameSettings_;
    std::shared_ptr<Page::Merge::Frame> merge_;
    std::deque<std::shared_ptr<Page::PageBase>> pages_;

    Morvik::Login::Account account_;
    std::string regNick_, regEmail_, regPassword1_, regPassword2_;
    Morvik::Network::Http::CookieSet guestCookies_;
    Kind regKind_ = static_cast<Kind>(0);
    Gender regGender_ = static_cast<Gender>(0);
    bool regAgreement_ = false;
    bool regIsGuest_ = false;
    std::string regShardCode_;
    std::string mergePassword_;
    std::deque<std::string> errorUrls_;
};

} // namespace Modules::Login
