// Modules::Login::Page::Authentication::Frame: the login screen's first page.
// The player types an e-mail and a password and signs in, or leaves for the
// quick start (a guest), a new account or the password reset. After an
// automatic login with the stored account failed on the network the page
// shows the retry panel instead of the form; while an automatic login is in
// flight it is hidden. A settings code typed as the e-mail toggles a hidden
// panel that signs in as another player on a chosen shard; the account
// service alone decides whether that sign-in is allowed. Evt 10 confirms the
// form while the page is visible. GL thread.
#pragma once

#include "gui/controls/GUIRect.h"
#include "modules/login/PageBase.h"
#include "modules/login/PageKit.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GUITextEdit;

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page::Authentication {

// The e-mail that toggles the administrator panel instead of signing in.
std::string const& adminAccessCode();
void setAdminAccessCode(std::string code);

class Frame : public BuiltPage<Frame> {
public:
    static std::string getTitleText();
    using BuiltPage::BuiltPage;

    bool getIsAutoLogin() const { return isAutoLogin_; }
    void setIsAutoLogin(bool isAutoLogin);
    bool getAutoLoginStatus() const { return autoLoginStatus_; }
    void setAutoLoginStatus(bool status);
    bool getIsFirstLoginTry() const { return isFirstLoginTry_; }
    void setIsFirstLoginTry(bool isFirstLoginTry);

    void updateWidgets();
    void updateAdminFrame();
    void okButtonAction();
    void setRetryLoginWidgetsVisible(bool visible);
    bool getIsVisibleAdminFrame() const;

    void onResize() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::shared_ptr<GUITextEdit> const& getEmailTextEdit() const { return emailTextEdit_; }
    std::shared_ptr<GUITextEdit> const& getPasswordTextEdit() const { return passwordTextEdit_; }
    std::shared_ptr<GUIFrame> const& getRetryLoginFrame() const { return retryLoginFrame_; }
    std::shared_ptr<GUIFrame> const& getSpacerFrame() const { return spacerFrame_; }
    std::shared_ptr<GUIWidget> const& getSeparatorWidget() const { return separatorWidget_; }
    std::shared_ptr<Gui::Rect::Widget<GUIFrame>> const& getAdminFrame() const {
        return adminFrame_;
    }

private:
    void setupWidgets() override;
    void setupAdminFrame();
    void compact_(bool retryVisible);

    bool isAutoLogin_ = false;
    bool autoLoginStatus_ = true;
    bool isFirstLoginTry_ = false;
    std::shared_ptr<GUITextEdit> emailTextEdit_;
    std::shared_ptr<GUITextEdit> passwordTextEdit_;
    std::shared_ptr<GUIFrame> retryLoginFrame_;
    std::shared_ptr<GUIFrame> forgotPasswordFrame_;
    std::shared_ptr<GUIFrame> spacerFrame_;
    std::shared_ptr<GUIWidget> separatorWidget_;
    std::shared_ptr<Gui::Rect::Widget<GUIFrame>> adminFrame_;
    std::shared_ptr<Detail::Checkbox> testShardCheckbox_;
    std::function<void()> rebuildShardList_;
    std::vector<std::function<void(bool)>> retryLoginVisibilitySetters_;
    std::vector<std::function<void(bool)>> loginFormVisibilitySetters_;
};

} // namespace Modules::Login::Page::Authentication
