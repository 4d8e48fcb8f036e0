#include "modules/login/CreateAccountPage.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/main/MainGUI.h"
#include "modules/login/LoginFrame.h"
#include "network/shards/Shards.h"
#include "world/World.h"

namespace Modules::Login::Page::CreateAccount {

std::string Frame::getTitleText() {
    return Morvik::translate("Новый аккаунт");
}

void Frame::setupWidgets() {
    removeAllWidgets(false);
    step_.reset();
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    int const width = getClientWidth();
    int const field = Page::Detail::getDefaultInputFrameWidth();
    emailRow_ = Page::Detail::setupLoginInputFrame(emailTextEdit_, width, field,
                                                   Morvik::translate("e-mail"));
    passwordRow_ = Page::Detail::setupPasswordInputFrame(passwordTextEdit_, width, field,
                                                         Morvik::translate("Ваш пароль"));
    emailTextEdit_->setReturnKeyType(1);
    agreementFrame_ =
        Page::Detail::setupAgreementFrame(agreementCheckbox_, width, getLoginFrameBase());
    spacerFrame_ = GUIFrame::frame();
    separator_ = Page::Detail::createSeparator(width);
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    auto onPage = [weakSelf](void (Frame::*action)()) {
        return Page::Detail::onPage<Frame>(weakSelf, action);
    };
    auto [bar, back, next] = Page::Detail::createButtonsFrame(
        width, std::make_tuple(Morvik::translate("Назад"), onPage(&Frame::back), false),
        std::make_tuple(Morvik::translate("Далее"), onPage(&Frame::next), false), false);
    // The column stacks from the bottom: the lowest first.
    for (std::shared_ptr<GUIWidget> const& child :
         std::initializer_list<std::shared_ptr<GUIWidget>>{
             bar, separator_, spacerFrame_, agreementFrame_, passwordRow_, emailRow_})
        addWidget(child);

    auto spacing = [this](int space) { setLayout(getLayout(), space); };
    Page::Detail::fitSpacerWithFallbacks(spacerFrame_.get(),
                                         {[this] { separator_->setIsVisible(false); },
                                          [&] { spacing(xy(6)); }, [&] { spacing(xy(2)); },
                                          [&] {
                                              separator_->setIsVisible(true);
                                              spacing(xy(20));
                                              step_ = 0;
                                              agreementFrame_->setIsVisible(false);
                                          }});
}

bool Frame::switchToStep_(std::int64_t target) {
    if (!step_ || *step_ != 1 - target) return false;
    step_ = target;
    emailRow_->setIsVisible(target == 0);
    passwordRow_->setIsVisible(target == 0);
    agreementFrame_->setIsVisible(target == 1);
    Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
    return true;
}

void Frame::back() {
    if (switchToStep_(0)) return;
    if (auto* base = getLoginFrameBase()) base->setToPreviousPage();
}

void Frame::next() {
    if (switchToStep_(1)) return;
    if (agreementCheckbox_ && agreementCheckbox_->getIsChecked()) {
        okButtonAction();
        return;
    }
    Page::Detail::showAgreementAlert();
}

void Frame::okButtonAction() {
    auto* base = getLoginFrameBase();
    if (!base) return;
    base->setRegistrationEmail(emailTextEdit_->getString());
    base->setRegistrationPassword1(passwordTextEdit_->getString());
    base->setRegistrationAgreementAccepted(true);
    base->actionCreateAccount(base->getRegistrationEmail(), base->getRegistrationPassword1(),
                              Morvik::Shard::Default::getDescriptions().getPrimaryShardCode());
    // Sent: the controller keeps no copy of the password.
    base->setRegistrationPassword1("");
}

void Frame::onResize() {
    PageBase::onResize();
    if (spacerFrame_) Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
}

} // namespace Modules::Login::Page::CreateAccount
