/*
 * Builds four pages of the login screen and passes what the player enters or chooses to the
 * controller or to the device's settings. Each setupWidgets stacks its column from the bottom up,
 * with a spacer or a list taking the height the other rows leave, and onResize measures that
 * height again. The request buttons hold their page weakly and read its state at the moment of the
 * press. Merge also needs updateWidgets, which supplies both accounts and stores the values its
 * later request sends. The reset and merge requests carry the primary shard's code.
 */
#include "modules/login/Pages.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/settings/GameSettings.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/UsersList.h"
#include "network/shards/Shards.h"

namespace Modules::Login::Page {

namespace {

// Asked for at each request and not kept, so a request follows the shard list in use at that
// moment.
std::string primaryShardCode() {
    return Morvik::Shard::Default::getDescriptions().getPrimaryShardCode();
}

} // namespace

// ---- GetReset ----

std::string GetReset::Frame::getTitleText() {
    return Morvik::translate("Восстановление пароля");
}

// Empty until setupWidgets has made the field; the text is handed over without trimming or
// checking.
std::string GetReset::Frame::getEmail() const {
    return emailTextEdit_ ? emailTextEdit_->getString() : std::string();
}

// Every widget has to be in the column before the fitInfo call at the end, because the spacer's
// height is what the other rows leave.
void GetReset::Frame::setupWidgets() {
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    int const width = getClientWidth();
    infoFrame_ = GUIFrame::frame();
    infoFrame_->setLayout(LayoutColumn, 0);
    infoFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);
    infoFrame_->setIsAutoHeight(true);
    // Set before the label is made, since the label takes its width from this frame's client
    // width.
    infoFrame_->setWidth(width);
    infoLabel_ = GUILabel::labelWithString(
        Morvik::translate(
            "Введите е-mail, указанный при регистрации, и нажмите кнопку \"Выслать код\", чтобы "
            "отправить письмо с кодом смены пароля. Получив письмо с кодом, нажмите кнопку "
            "\"ввести код\", введите полученный код и новый пароль в соответствующих полях и "
            "нажмите \"Далее\"."),
        Gui::Default::Font::largeFont(), infoFrame_->getClientWidth(), 0, false);
    infoLabel_->setColor(Gui::Default::Color("standart"));
    infoFrame_->addWidget(infoLabel_);
    // Besides returning the row, the helper fills emailTextEdit_, which getEmail reads later.
    auto emailRow = Page::Detail::setupLoginInputFrame(emailTextEdit_, width,
                                                       Page::Detail::getDefaultInputFrameWidth(),
                                                       Morvik::translate("e-mail"));
    // The button belongs to the page's tree, so an action that held the page strongly would keep
    // both alive.
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    auto send = Page::Detail::createDefaultButton(Page::Detail::buttonWidth(),
                                                  Morvik::translate("Выслать код"),
                                                  Gui::Default::Font::largeFont());
    send->setAction(Page::Detail::onPage<Frame>(weakSelf, &Frame::sendCode));
    spacerFrame_ = GUIFrame::frame();
    auto* base = getLoginFrameBase();
    auto [bar, back, enter] = Page::Detail::createButtonsFrame(
        width, Page::Detail::backButton(base),
        std::make_tuple(Morvik::translate("Ввести код"), std::function<void()>([base] {
                            // Only changes the page and sends nothing, so a player who already has
                            // a code can go on without asking for another.
                            if (base) base->setToConfirmResetPage();
                        }),
                        false),
        false);
    // Listed from the bottom of the page to the top: the button bar comes first, and the e-mail
    // row, given last, is the topmost. Spare height collects in the spacer between the bar and the
    // instructions.
    Page::Detail::addBottomUp(*this,
                              {bar, Page::Detail::createSeparator(width), spacerFrame_, infoFrame_,
                               Page::Detail::createSeparator(width), send, emailRow});
    fitInfo();
}

// Hiding the keyboard stands outside the controller test, so it happens even when nothing can be
// sent.
void GetReset::Frame::sendCode() {
    if (auto* base = getLoginFrameBase())
        base->actionGetResetPasswordCode(getEmail(), primaryShardCode());
    Page::Detail::hideKeyboard();
}

// Runs again at each resize, so it first undoes the scrolling form, then tries the plain one and
// measures. If the other rows leave 300 units and the text takes 260, the spacer gets the
// remaining 40 and the plain form stays. If they leave 200, the spacer gets none and the text goes
// into a list that scrolls within those 200.
void GetReset::Frame::fitInfo() {
    spacerFrame_->setIsVisible(true);
    infoFrame_->removeAllWidgets(false);
    // After a scrolling pass the label's parent lies inside the list just dropped, not in
    // infoFrame_, and the label must leave it before it is added here again.
    if (GUIFrame* parent = infoLabel_->getParentFrame()) parent->removeWidget(infoLabel_, false);
    infoFrame_->setIsAutoHeight(true);
    infoFrame_->addWidget(infoLabel_);
    // Measured with the label back at full height; with the fixed height of an earlier scrolling
    // pass the result would say nothing about whether the plain form fits.
    Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
    if (spacerFrame_->getHeight() > 0) return;
    // Too short: the instructions scroll in the height the column leaves.
    spacerFrame_->setIsVisible(false);
    // With automatic height left on, the frame would follow its content instead of keeping the
    // height given next.
    infoFrame_->setIsAutoHeight(false);
    Gui::Layout::setWidgetHeightToMax(infoFrame_.get());
    // The label leaves the frame first, because it becomes an item of the list that takes its
    // place.
    infoFrame_->removeAllWidgets(false);
    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(infoFrame_->getClientWidth(), infoFrame_->getClientHeight());
    list->addListItem(infoLabel_);
    infoFrame_->addWidget(list);
}

void GetReset::Frame::onResize() {
    PageBase::onResize();
    // A resize that comes before setupWidgets finds no spacer, and fitInfo uses its widgets
    // without null tests.
    if (!spacerFrame_) return;
    fitInfo();
}

// ---- ConfirmReset ----

std::string ConfirmReset::Frame::getTitleText() {
    return Morvik::translate("Смена пароля");
}

std::string ConfirmReset::Frame::getResetPasswordCode() const {
    return resetPasswordCodeTextEdit_ ? resetPasswordCodeTextEdit_->getString() : std::string();
}

void ConfirmReset::Frame::setupWidgets() {
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorLeft);
    int const width = getClientWidth();
    int const field = Page::Detail::getDefaultInputFrameWidth();
    // Both row helpers fill the field passed as their first argument; the return key call below
    // relies on the code field being there.
    auto codeRow =
        Page::Detail::setupResetPasswordCodeInputFrame(resetPasswordCodeTextEdit_, width, field);
    auto passwordRow = Page::Detail::setupPasswordInputFrame(passwordTextEdit_, width, field,
                                                             Morvik::translate("Ваш пароль"));
    resetPasswordCodeTextEdit_->setReturnKeyType(1);
    spacerFrame_ = GUIFrame::frame();
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    auto* base = getLoginFrameBase();
    auto [bar, back, next] = Page::Detail::createButtonsFrame(
        width, Page::Detail::backButton(base),
        std::make_tuple(Morvik::translate("Далее"),
                        Page::Detail::onPage<Frame>(weakSelf, &Frame::confirm), false),
        false);
    Page::Detail::addBottomUp(
        *this, {bar, Page::Detail::createSeparator(width), spacerFrame_, passwordRow, codeRow});
    // Comes last, because the spacer can take the remainder only once its neighbours are in the
    // column.
    Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
}

// Does nothing without a controller or a password field. The code and the password go on as typed,
// even when empty.
void ConfirmReset::Frame::confirm() {
    auto* base = getLoginFrameBase();
    if (!base || !passwordTextEdit_) return;
    base->actionConfirmResetPasswordCode(getResetPasswordCode(), passwordTextEdit_->getString(),
                                         primaryShardCode());
}

void ConfirmReset::Frame::onResize() {
    PageBase::onResize();
    if (spacerFrame_) Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
}

// ---- GameSettings ----

std::string GameSettings::Frame::getTitleText() {
    return Morvik::translate("Настройки игры");
}

void GameSettings::Frame::setupWidgets() {
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    int const width = getClientWidth();
    httpCheckbox_ = Gui::Default::Button::createThinCheckboxFrame(
        Morvik::translate("Использовать HTTP-протокол"));
    httpCheckbox_->setIsChecked(MorvikPlatforms::getUseHttp());
    // The box's own toggle, then the new state stored at once.
    std::weak_ptr<Page::Detail::Checkbox> http = httpCheckbox_;
    // The box owns this action, so the capture is weak; a shared pointer would keep the box alive
    // through its own action.
    httpCheckbox_->setAction([http] {
        auto box = http.lock();
        if (!box) return;
        // Flipped first and then read back, so a press on a marked box stores false and a press on
        // an unmarked one stores true.
        box->setIsChecked(!box->getIsChecked());
        MorvikPlatforms::setHttpEnabled(box->getIsChecked());
    });
    sdCardCheckbox_ = Gui::Default::Button::createThinCheckboxFrame(
        Morvik::translate("Сохранять ресурсы игры на карте памяти"));
    bool const onSdCard = MorvikPlatforms::getStoreCacheOnSdCard();
    sdCardCheckbox_->setIsChecked(onSdCard);
    // No toggle: the mark shows what is stored, and a completed move builds
    // the login screen (and this page) again.
    sdCardCheckbox_->setAction([onSdCard] { Modules::GameSettings::setIsExternalPath(!onSdCard); });
    spacerFrame_ = GUIFrame::frame();
    auto* base = getLoginFrameBase();
    // nullopt leaves out the forward button: both settings act at the press, so there is nothing
    // to confirm.
    auto [bar, back, none] = Page::Detail::createButtonsFrame(width, Page::Detail::backButton(base),
                                                              std::nullopt, false);
    Page::Detail::addBottomUp(*this, {bar, Page::Detail::createSeparator(width), spacerFrame_,
                                      sdCardCheckbox_, httpCheckbox_});
    Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
}

void GameSettings::Frame::onResize() {
    PageBase::onResize();
    if (spacerFrame_) Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
}

// ---- Merge ----

std::string Merge::Frame::getTitleText() {
    return Morvik::translate("Объединение аккаунтов");
}

void Merge::Frame::setupWidgets() {
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorLeft);
    int const width = getClientWidth();
    auto view = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
    TextDecoration decoration;
    decoration.setFontFace(Gui::Default::Font::largeFont());
    decoration.color = Gui::Default::Color("standart");
    decoration.align = 2;
    view->pushDecoration(decoration);
    messageView_ = view;
    // With no page given, the list reports no selection and its updateUsers without arguments does
    // nothing. The height stays 0 until updateWidgets measures the room.
    usersList_ = Morvik::create<Users::ListPanel>(nullptr, width, 0);
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    auto* base = getLoginFrameBase();
    auto [bar, back, next] = Page::Detail::createButtonsFrame(
        width, Page::Detail::backButton(base),
        std::make_tuple(Morvik::translate("Далее"),
                        Page::Detail::onPage<Frame>(weakSelf, &Frame::merge), false),
        false);
    Page::Detail::addBottomUp(*this, {bar, Page::Detail::createSeparator(width), usersList_,
                                      Page::Detail::createSeparator(width), messageView_});
}

// Has to run before merge, which sends the address and password stored here. The message, the
// list's height and its rows are set in that order, as each step builds on the one before.
void Merge::Frame::updateWidgets(std::string const& email, std::string const& otherEmail,
                                 std::string const& otherPassword,
                                 AmfLongMap<Morvik::Login::User> const& otherUsers) {
    otherEmail_ = otherEmail;
    otherPassword_ = otherPassword;
    auto colour = [](char const* name) {
        return HtmlColor(Gui::Default::Color(name)).format(HtmlColor::Hash);
    };
    std::string const green = colour("green");
    std::string const red = colour("red");
    // The addresses come from the player and the service: escaped, so they
    // show as typed and open no tag.
    std::string const other = Utils::escapeMarkup(otherEmail);
    std::string const current = Utils::escapeMarkup(email);
    // Applied after escaping, so these font tags work while any in the addresses show as text.
    auto inColour = [](std::string const& hex, std::string const& text) {
        return "<font color=" + hex + ">" + text + "</font>";
    };
    // The first %s is the account that goes, the second the one that stays. With otherEmail A and
    // email B it says that A's characters move to B, then in red that A is deleted.
    std::string const text =
        Morvik::format(
            Morvik::translate("Все персонажи с аккаунта %s будут перенесены на аккаунт %s."),
            inColour(green, other), inColour(green, current)) +
        "<br>" +
        inColour(red, Morvik::format(Morvik::translate("Аккаунт %s будет удалён."), other));
    // The text decides how tall the message is, so it is set before the list's greatest height is
    // read.
    messageView_->setText(text, 0, false);
    usersList_->updateUsersListPanelHeight(Gui::Layout::getWidgetMaxHeight(usersList_.get()));
    usersList_->updateUsers(otherUsers, true);
}

// Sends the stored values unescaped; the escaped copies serve only the message.
void Merge::Frame::merge() {
    if (auto* base = getLoginFrameBase())
        base->actionMergeAccount(otherEmail_, otherPassword_, primaryShardCode());
}

// Renews only the list's height; the groups stay as updateWidgets made them.
void Merge::Frame::onResize() {
    PageBase::onResize();
    if (usersList_)
        usersList_->updateUsersListPanelHeight(Gui::Layout::getWidgetMaxHeight(usersList_.get()));
}

} // namespace Modules::Login::Page
