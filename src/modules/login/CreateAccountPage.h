// Modules::Login::Page::CreateAccount::Frame: a new account from an e-mail,
// a password and the agreement (ticked from the start), made on the primary
// shard. On a short page the separator goes, the spacing tightens, and last
// the form splits in two steps: the fields, then the agreement. The step is
// chosen once, when the page is built, and kept for the page's life.
// GL thread.
#pragma once

#include "modules/login/PageBase.h"
#include "modules/login/PageKit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page::CreateAccount {

class Frame : public BuiltPage<Frame> {
public:
    static std::string getTitleText();
    using BuiltPage::BuiltPage;

    // Builds the page for its size as it is now, one screen tried first.
    void setupWidgets() override;
    void okButtonAction();
    void onResize() override;
    // "Назад" and "Далее".
    void back();
    void next();

    // Absent: one screen; 0: the fields; 1: the agreement.
    std::optional<std::int64_t> getStep() const { return step_; }
    std::shared_ptr<GUITextEdit> const& getEmailTextEdit() const { return emailTextEdit_; }
    std::shared_ptr<GUITextEdit> const& getPasswordTextEdit() const { return passwordTextEdit_; }
    std::shared_ptr<Page::Detail::Checkbox> const& getAgreementCheckbox() const {
        return agreementCheckbox_;
    }
    std::shared_ptr<GUIFrame> const& getAgreementFrame() const { return agreementFrame_; }
    std::shared_ptr<GUIFrame> const& getSpacerFrame() const { return spacerFrame_; }
    std::shared_ptr<GUIWidget> const& getSeparatorWidget() const { return separator_; }

private:
    bool switchToStep_(std::int64_t target);

    std::shared_ptr<GUITextEdit> emailTextEdit_;
    std::shared_ptr<GUITextEdit> passwordTextEdit_;
    std::shared_ptr<GUIFrame> spacerFrame_;
    std::shared_ptr<Page::Detail::Checkbox> agreementCheckbox_;
    std::optional<std::int64_t> step_;
    std::shared_ptr<GUIFrame> emailRow_;
    std::shared_ptr<GUIFrame> passwordRow_;
    std::shared_ptr<GUIFrame> agreementFrame_;
    std::shared_ptr<GUIWidget> separator_;
};

} // namespace Modules::Login::Page::CreateAccount
