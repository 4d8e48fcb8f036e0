// Modules::Login::Page::GuestRegistration::Frame: a guest's account made a
// full one. The guest character, the e-mail, password and nick fields and
// the agreement; "Далее" hands them as typed to the controller's guest
// registration on the primary shard. On a short page the lower separator
// goes, then the spacing tightens, and last the form splits in two steps:
// e-mail and password, then nick and agreement. Every build (each showing
// and each resize) starts empty, one screen tried first. GL thread.
#pragma once

#include "modules/login/PageBase.h"
#include "modules/login/PageKit.h"

#include <memory>
#include <optional>
#include <string>

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page::GuestRegistration {

class Frame : public PageBase {
public:
    static std::string getTitleText();
    explicit Frame(Modules::Login::Frame* controller);
    ~Frame() override;

    // The four texts are not shown: every build starts empty.
    void updateWidgets(std::string const& nick, std::string const& email,
                       std::string const& password1, std::string const& password2);
    void onResize() override;
    // "Назад" and "Далее".
    void back();
    void next();

    // Absent: one screen; 0: e-mail and password; 1: nick and agreement.
    std::optional<unsigned> getStep() const { return step_; }
    std::shared_ptr<GUITextEdit> const& getEmailTextEdit() const { return emailTextEdit_; }
    std::shared_ptr<GUITextEdit> const& getPasswordTextEdit() const { return passwordTextEdit_; }
    std::shared_ptr<GUITextEdit> const& getNickTextEdit() const { return nickTextEdit_; }
    std::shared_ptr<Page::Detail::Checkbox> const& getAgreementCheckbox() const {
        return agreementCheckbox_;
    }
    std::shared_ptr<GUIFrame> const& getSpacerFrame() const { return spacerFrame_; }
    std::shared_ptr<GUIWidget> const& getSeparatorWidget() const { return separatorA_; }
    std::shared_ptr<GUIFrame> const& getAgreementFrame() const { return agreementFrame_; }
    std::shared_ptr<GUIFrame> const& getNickFrame() const { return nickFrame_; }

private:
    bool switchStep_(bool forward);

    std::shared_ptr<GUITextEdit> emailTextEdit_;
    std::shared_ptr<GUITextEdit> passwordTextEdit_;
    std::shared_ptr<GUITextEdit> nickTextEdit_;
    std::shared_ptr<Page::Detail::Checkbox> agreementCheckbox_;
    std::optional<unsigned> step_;
    std::shared_ptr<GUIFrame> emailFrame_;
    std::shared_ptr<GUIFrame> passwordFrame_;
    std::shared_ptr<GUIFrame> nickFrame_;
    std::shared_ptr<GUIFrame> agreementFrame_;
    std::shared_ptr<GUIFrame> spacerFrame_;
    std::shared_ptr<GUIWidget> separatorA_;
};

} // namespace Modules::Login::Page::GuestRegistration
