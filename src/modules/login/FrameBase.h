// Modules::Login::Detail::FrameBase: the login controller as its pages see it.
// A page holds a plain pointer to it (the controller outlives its pages) and
// reaches the account actions, the page navigation and the registration
// fields only through it. GL thread.
#pragma once

#include "modules/login/LoginKind.h"
#include "network/account/AccountRecords.h"
#include "platform/engine/Geometry.h"

#include <boost/optional.hpp>

#include <string>

namespace Modules::Login::Detail {

class FrameBase {
public:
    virtual ~FrameBase() = default;

    virtual bool getIsNeedVkontakteAuth() const = 0;

    // ---- Account actions: each sent through the busy gate, its reply an event ----
    virtual void actionLogin(std::string const& email, std::string const& password) = 0;
    virtual void actionEnter(int uid, std::string const& shardCode) = 0;
    virtual void actionEnter(std::string const& shardCode) = 0;
    virtual void actionAdminEnter(std::string const& nick, std::string const& login,
                                  std::string const& password, std::string const& shardCode) = 0;
    virtual void actionCreateUser(std::string const& nick, Kind kind, Gender gender,
                                  std::string const& shardCode) = 0;
    virtual void actionCreateAccount(std::string const& email, std::string const& password,
                                     std::string const& shardCode) = 0;
    virtual void actionCreateGuest(Kind kind, Gender gender, std::string const& shardCode) = 0;
    virtual void actionGuestPostRegister(std::string const& nick, std::string const& email,
                                         std::string const& password,
                                         std::string const& shardCode) = 0;
    virtual void actionMergeAccount(std::string const& email, std::string const& password,
                                    std::string const& shardCode) = 0;
    virtual void actionGetUsers(std::string const& email, std::string const& password,
                                std::string const& shardCode) = 0;
    virtual void actionChangePassword(std::string const& oldPassword,
                                      std::string const& newPassword,
                                      std::string const& shardCode) = 0;
    virtual void actionGetResetPasswordCode(std::string const& email,
                                            std::string const& shardCode) = 0;
    virtual void actionConfirmResetPasswordCode(std::string const& resetCode,
                                                std::string const& newPassword,
                                                std::string const& shardCode) = 0;

    // ---- Pages ----
    virtual void setToAuthenticationPage(bool isAutoLogin) = 0;
    virtual void tryAutoLogin(bool isFirstTry) = 0;
    virtual void setToUsersPage() = 0;
    virtual void setToKindAndGenderPage() = 0;
    virtual void setToCreateUserPage() = 0;
    virtual void setToCreateAccountPage() = 0;
    virtual void setToGuestCreationPage() = 0;
    virtual void setToGuestPage() = 0;
    virtual void setToGuestRegistrationPage() = 0;
    virtual void setToShardsPage() = 0;
    virtual void setToGetResetPage() = 0;
    virtual void setToConfirmResetPage() = 0;
    virtual void setToManagePage() = 0;
    virtual void setToGameSettingsPage() = 0;
    virtual void setToMergePage() = 0;
    // Back one page; false when there is none to go back to.
    virtual bool setToPreviousPage() = 0;
    virtual void showWebWindow(std::string const& url, bool needCookies, bool correctUrl,
                               bool inWebWindow) = 0;
    virtual void exitAccount() = 0;
    virtual void showAlertWhenStatusFalse(boost::optional<std::string> const& error) = 0;

    // ---- The account and the settings ----
    virtual Morvik::Login::Account const& getLoginAccount() const = 0;
    virtual void setLoginAccount(Morvik::Login::Account const& account) = 0;
    virtual bool getIsShardTest() const = 0;
    // False while the test list is still being fetched (it applies later).
    virtual bool setIsShardTest(bool test) = 0;
    virtual bool getIsNeedShowNews() const = 0;
    virtual void setIsNeedShowNews(bool show) = 0;
    virtual engine::Size getMainPageFrameClientSize() const = 0;

    // ---- Registration fields ----
    virtual std::string const& getRegistrationShardCode() const = 0;
    virtual void setRegistrationShardCode(std::string const& code) = 0;
    virtual std::string const& getRegistrationNick() const = 0;
    virtual void setRegistrationNick(std::string const& nick) = 0;
    virtual std::string const& getRegistrationEmail() const = 0;
    virtual void setRegistrationEmail(std::string const& email) = 0;
    virtual std::string const& getRegistrationPassword1() const = 0;
    virtual void setRegistrationPassword1(std::string const& password) = 0;
    virtual std::string const& getRegistrationPassword2() const = 0;
    virtual void setRegistrationPassword2(std::string const& password) = 0;
    virtual Morvik::Network::Http::CookieSet const& getGuestCookieSet() const = 0;
    virtual Kind getRegistrationKind() const = 0;
    virtual void setRegistrationKind(Kind kind) = 0;
    virtual Gender getRegistrationGender() const = 0;
    virtual void setRegistrationGender(Gender gender) = 0;
    virtual bool getRegistrationAgreementAccepted() const = 0;
    virtual void setRegistrationAgreementAccepted(bool accepted) = 0;
    virtual bool getRegistrationIsGuest() const = 0;
    virtual void setRegistrationIsGuest(bool guest) = 0;
    virtual void setMergeAccountOtherPassword(std::string const& password) = 0;
};

} // namespace Modules::Login::Detail
