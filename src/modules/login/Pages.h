// Four of the login screen's account pages, each made once by the controller
// (Modules::Login::Frame) with Morvik::create(controller) and shown in its
// page area: the password reset request (GetReset), the reset code and new
// password (ConfirmReset), the device's game settings (GameSettings) and the
// confirmation of an account merge (Merge). The account management page has
// a header of its own (ManagePage.h). Each page hands what was typed, as
// typed, to the controller; the account service's answers come back through
// the controller's alerts. GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "modules/login/ManagePage.h"
#include "modules/login/PageBase.h"
#include "modules/login/PageKit.h"
#include "network/account/AccountRecords.h"

#include <memory>
#include <string>

class GUILabel;
class GUIRichTextView;

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page::Users {
class ListPanel;
}

namespace Modules::Login::Page {

namespace GetReset {
// The e-mail that a reset code is mailed to. On a page too short for the
// instructions they scroll in a list of the height left.
class Frame : public BuiltPage<Frame> {
public:
    static std::string getTitleText();
    using BuiltPage::BuiltPage;

    // The address typed in, UTF-8.
    std::string getEmail() const;
    void setupWidgets() override;
    // Takes the page area's size, then fitInfo.
    void onResize() override;
    // The instructions plain, or in a scrolling list of the height left when
    // the spacer gets none at the page's present size.
    void fitInfo();
    // "Выслать код".
    void sendCode();

    std::shared_ptr<GUITextEdit> const& getEmailTextEdit() const { return emailTextEdit_; }
    std::shared_ptr<GUIFrame> const& getSpacerFrame() const { return spacerFrame_; }
    std::shared_ptr<GUIFrame> const& getInfoFrame() const { return infoFrame_; }
    std::shared_ptr<GUILabel> const& getInfoLabel() const { return infoLabel_; }

private:
    std::shared_ptr<GUITextEdit> emailTextEdit_;
    std::shared_ptr<GUIFrame> spacerFrame_;
    std::shared_ptr<GUIFrame> infoFrame_;
    std::shared_ptr<GUILabel> infoLabel_;
};
} // namespace GetReset

namespace ConfirmReset {
// The mailed reset code and the new password.
class Frame : public BuiltPage<Frame> {
public:
    static std::string getTitleText();
    using BuiltPage::BuiltPage;

    std::string getResetPasswordCode() const;
    void onResize() override;
    // "Далее".
    void confirm();

    std::shared_ptr<GUITextEdit> const& getResetPasswordCodeTextEdit() const {
        return resetPasswordCodeTextEdit_;
    }
    std::shared_ptr<GUITextEdit> const& getPasswordTextEdit() const { return passwordTextEdit_; }
    std::shared_ptr<GUIFrame> const& getSpacerFrame() const { return spacerFrame_; }

private:
    void setupWidgets() override;

    std::shared_ptr<GUITextEdit> resetPasswordCodeTextEdit_;
    std::shared_ptr<GUITextEdit> passwordTextEdit_;
    std::shared_ptr<GUIFrame> spacerFrame_;
};
} // namespace ConfirmReset

namespace GameSettings {
// The HTTP transport (stored at each press) and the resources on the memory
// card (a press asks to move them; the mark shows what is stored).
class Frame : public BuiltPage<Frame> {
public:
    static std::string getTitleText();
    using BuiltPage::BuiltPage;

    void setupWidgets() override;
    void onResize() override;

    std::shared_ptr<Detail::Checkbox> const& getHttpCheckbox() const { return httpCheckbox_; }
    std::shared_ptr<Detail::Checkbox> const& getSdCardCheckbox() const { return sdCardCheckbox_; }
    std::shared_ptr<GUIFrame> const& getSpacerFrame() const { return spacerFrame_; }

private:
    std::shared_ptr<GUIFrame> spacerFrame_;
    // Kept for the tests' reach only; the page's tree owns them too.
    std::shared_ptr<Detail::Checkbox> httpCheckbox_;
    std::shared_ptr<Detail::Checkbox> sdCardCheckbox_;
};
} // namespace GameSettings

namespace Merge {
// Says which account's characters move where and which account goes, lists
// those characters read-only, and asks the controller to merge.
class Frame : public BuiltPage<Frame> {
public:
    static std::string getTitleText();
    using BuiltPage::BuiltPage;

    void setupWidgets() override;
    void updateWidgets(std::string const& email, std::string const& otherEmail,
                       std::string const& otherPassword,
                       AmfLongMap<Morvik::Login::User> const& otherUsers);
    void onResize() override;
    // "Далее".
    void merge();

    std::shared_ptr<GUIRichTextView> const& getMessageView() const { return messageView_; }
    std::shared_ptr<Users::ListPanel> const& getUsersList() const { return usersList_; }
    std::string const& getOtherEmail() const { return otherEmail_; }

private:
    std::shared_ptr<GUIRichTextView> messageView_;
    std::shared_ptr<Users::ListPanel> usersList_;
    std::string otherEmail_;
    std::string otherPassword_;
};
} // namespace Merge

} // namespace Modules::Login::Page
