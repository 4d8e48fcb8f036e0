#include "modules/login/AuthenticationPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/PageKit.h"
#include "network/shards/Shards.h"

#include <utility>

namespace Modules::Login::Page::Authentication {

namespace {

using Gui::Default::Button::Detail::SkinnedButton;

constexpr Evt kEvtConfirmPage = static_cast<Evt>(10);
char const kButtons[] = "static/data/gui/tilesets/general/buttons/";

std::string& accessCode() {
    static std::string code = "*462#";
    return code;
}

std::shared_ptr<SkinnedButton> thinButton(bool green, std::string const& text,
                                          std::optional<int> width, std::function<void()> action) {
    std::string const base = kButtons;
    std::string const colour = green ? "btn_light_green_" : "btn_light_yellow_";
    return Gui::Default::Button::Detail::createThinButtonFrame(
        base + colour + "shadow_h34_", base + colour + "pressed_h34_",
        Gui::Default::Font::normalFont(), Gui::Default::Color("title"), text, std::move(action),
        width);
}

} // namespace

std::string const& adminAccessCode() {
    return accessCode();
}

void setAdminAccessCode(std::string code) {
    accessCode() = std::move(code);
}

std::string Frame::getTitleText() {
    return Morvik::translate("Авторизация");
}

void Frame::setupWidgets() {
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    int const width = getClientWidth();
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    // Runs `step` on the page while it exists.
    auto onPage = [weakSelf](auto step) { return Detail::onPage<Frame>(weakSelf, step); };
    auto controller = [](Frame& page) { return page.getLoginFrameBase(); };

    auto emailRow = Detail::setupLoginInputFrame(
        emailTextEdit_, width, Detail::getDefaultInputFrameWidth(), Morvik::translate("e-mail"));
    auto passwordRow = Detail::setupPasswordInputFrame(passwordTextEdit_, width,
                                                       Detail::getDefaultInputFrameWidth(),
                                                       Morvik::translate("Ваш пароль"));
    emailTextEdit_->setReturnKeyType(1);
    auto signIn = Detail::createDefaultButton(
        Detail::buttonWidth(), Morvik::translate("Войти в игру"), Gui::Default::Font::largeFont());
    signIn->setAction(onPage([](Frame& page) { page.okButtonAction(); }));

    retryLoginFrame_ = GUIFrame::frame();
    retryLoginFrame_->setLayout(LayoutColumn, xy(20));
    retryLoginFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    retryLoginFrame_->setWidth(width);
    auto retryText = GUILabel::labelWithString(
        Morvik::translate("Не получилось войти сохраненном аккаунтом. Проверьте соединение с "
                          "интернетом и попробуйте войти еще раз."),
        Gui::Default::Font::largeFont(), retryLoginFrame_->getClientWidth(), 1, false);
    retryText->setColor(Gui::Default::Color("standart"));
    auto retryButtons = GUIFrame::frame();
    retryButtons->setLayout(LayoutColumn, xy(100));
    retryButtons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    retryButtons->setIsAutoHeight(true);
    retryButtons->setWidth(retryLoginFrame_->getClientWidth());
    auto retry = thinButton(true, Morvik::translate("Попробовать войти еще раз"),
                            retryButtons->getClientWidth(), onPage([controller](Frame& page) {
                                if (auto* base = controller(page)) base->tryAutoLogin(false);
                            }));
    auto again = thinButton(false, Morvik::translate("Авторизоваться заново"), std::nullopt,
                            onPage([](Frame& page) { page.setAutoLoginStatus(true); }));
    retryButtons->addWidget(again);
    retryButtons->addWidget(retry);
    retryLoginFrame_->addWidget(retryButtons);
    retryLoginFrame_->addWidget(retryText);

    forgotPasswordFrame_ = GUIFrame::frame(width, 0);
    forgotPasswordFrame_->setLayout(LayoutColumn, xy(20));
    forgotPasswordFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    forgotPasswordFrame_->setIsAutoHeight(true);
    forgotPasswordFrame_->addWidget(thinButton(false, Morvik::translate("Забыли пароль?"),
                                               std::nullopt, onPage([controller](Frame& page) {
                                                   if (auto* base = controller(page))
                                                       base->setToGetResetPage();
                                               })));

    spacerFrame_ = GUIFrame::frame();
    separatorWidget_ = Detail::createSeparator(width);
    auto [bottomRow, quickStart, newAccount] = Detail::createButtonsFrame(
        width,
        std::make_tuple(Morvik::translate("Быстрый старт"),
                        std::function<void()>(onPage([controller](Frame& page) {
                            if (auto* base = controller(page)) base->setToGuestCreationPage();
                        })),
                        true),
        std::make_tuple(Morvik::translate("Новый аккаунт"),
                        std::function<void()>(onPage([controller](Frame& page) {
                            if (auto* base = controller(page)) base->setToCreateAccountPage();
                        })),
                        false),
        false);

    // The column stacks from the bottom: the lowest first.
    for (std::shared_ptr<GUIWidget> const& child :
         std::initializer_list<std::shared_ptr<GUIWidget>>{
             bottomRow, separatorWidget_, spacerFrame_, forgotPasswordFrame_, retryLoginFrame_,
             signIn, passwordRow, emailRow})
        addWidget(child);

    auto visibility = [](std::weak_ptr<GUIWidget> widget) {
        return [widget](bool visible) {
            if (auto w = widget.lock()) w->setIsVisible(visible);
        };
    };
    std::weak_ptr<GUIFrame> weakRetry = retryLoginFrame_;
    retryLoginVisibilitySetters_ = {
        visibility(retryLoginFrame_),
        [weakRetry](bool visible) {
            if (auto frame = weakRetry.lock(); frame && visible)
                Gui::Layout::setWidgetHeightToMax(frame.get());
        },
        [weakSelf](bool visible) {
            if (auto page = std::dynamic_pointer_cast<Frame>(weakSelf.lock()))
                page->compact_(visible);
        },
    };
    loginFormVisibilitySetters_ = {visibility(bottomRow),    visibility(separatorWidget_),
                                   visibility(spacerFrame_), visibility(forgotPasswordFrame_),
                                   visibility(signIn),       visibility(passwordRow),
                                   visibility(emailRow)};

    setupAdminFrame();
    updateWidgets();
    Model::sharedInstance()->addEventListener(kEvtConfirmPage, this);
}

void Frame::compact_(bool retryVisible) {
    auto spacing = [this](int space) {
        forgotPasswordFrame_->setLayout(forgotPasswordFrame_->getLayout(), space);
        setLayout(getLayout(), space);
    };
    spacing(xy(20));
    if (!retryVisible) {
        spacerFrame_->setIsVisible(true);
        separatorWidget_->setIsVisible(true);
    }
    std::function<void()> const fallbacks[] = {
        [this] { separatorWidget_->setIsVisible(false); },
        [&] { spacing(xy(10)); },
        [&] { spacing(xy(2)); },
        [this] { spacerFrame_->setIsVisible(false); },
    };
    Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
    for (auto const& fallback : fallbacks) {
        if (spacerFrame_->getHeight() > 0) return;
        fallback();
        Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
    }
}

void Frame::setupAdminFrame() {
    adminFrame_ = Morvik::create<Gui::Rect::Widget<GUIFrame>>(
        Gui::Rect::FillColor{0.75f, 0.75f, 0.75f, 0.75f});
    adminFrame_->setIsTransparent(false);
    adminFrame_->setLayout(LayoutColumn, 0);
    adminFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);
    adminFrame_->setIsAutoWidth(true);
    adminFrame_->setIsAutoHeight(true);
    adminFrame_->setIsPined(true);
    Modules::Login::Detail::FrameBase* const base = getLoginFrameBase();
    bool const test = base && base->getIsShardTest();

    auto topRow = GUIFrame::frame();
    topRow->setLayout(LayoutRow, 0);
    topRow->setLayoutAnchor(AnchorTop | AnchorLeft);
    topRow->setIsAutoWidth(true);
    topRow->setIsAutoHeight(true);
    auto boxes = GUIFrame::frame();
    boxes->setLayout(LayoutColumn, 0);
    boxes->setLayoutAnchor(AnchorTop | AnchorLeft);
    boxes->setIsAutoWidth(true);
    boxes->setIsAutoHeight(true);
    testShardCheckbox_ = Gui::Default::Button::createThinCheckboxFrame("Test shard");
    testShardCheckbox_->setIsChecked(test);
    auto adminLogin = Gui::Default::Button::createActiveThinCheckboxFrame("Admin login");
    boxes->addWidget(adminLogin);
    boxes->addWidget(testShardCheckbox_);
    Gui::Layout::setSizeWidthToMax({testShardCheckbox_.get(), adminLogin.get()});
    auto shardList = GUIFrame::frame();
    shardList->setLayout(LayoutBlock, 0);
    shardList->setLayoutAnchor(AnchorTop | AnchorLeft);
    shardList->setIsAutoHeight(true);
    shardList->setWidth(std::max(0, getClientWidth() - boxes->getWidth()));
    topRow->addWidget(boxes);
    topRow->addWidget(shardList);

    auto credentials = GUIFrame::frame();
    credentials->setLayout(LayoutColumn, 0);
    credentials->setLayoutAnchor(AnchorTop | AnchorLeft);
    credentials->setIsAutoHeight(true);
    credentials->setWidth(getClientWidth());
    credentials->setClientMargin(0, xy(10), 0, xy(10));
    int const inner = credentials->getClientWidth();
    std::shared_ptr<GUITextEdit> loginEdit, passwordEdit, uidEdit;
    auto loginRow = Detail::setupInputFrame(loginEdit, inner, Detail::getDefaultInputFrameWidth(),
                                            "Admin login", "login", Detail::KeyboardText, false);
    auto passwordRow = Detail::setupPasswordInputFrame(
        passwordEdit, inner, Detail::getDefaultInputFrameWidth(), "Admin password");
    auto uidRow = Detail::setupInputFrame(uidEdit, inner, Detail::getDefaultInputFrameWidth(),
                                          "Other user ID", "UID", Detail::KeyboardText, false);
    auto buttonRow = GUIFrame::frame();
    buttonRow->setLayout(LayoutColumn, 0);
    buttonRow->setLayoutAnchor(AnchorTop | AnchorCenterX);
    buttonRow->setIsAutoHeight(true);
    buttonRow->setWidth(inner);
    auto enter = Detail::createDefaultButton(
        Detail::buttonWidth(), Morvik::translate("Войти в игру"), Gui::Default::Font::largeFont());
    buttonRow->addWidget(enter);
    for (auto const& child :
         {std::shared_ptr<GUIWidget>(buttonRow), std::shared_ptr<GUIWidget>(uidRow),
          std::shared_ptr<GUIWidget>(passwordRow), std::shared_ptr<GUIWidget>(loginRow)})
        credentials->addWidget(child);
    adminFrame_->addWidget(credentials);
    adminFrame_->addWidget(topRow);

    auto selected = std::make_shared<std::string>();
    std::weak_ptr<GUIFrame> weakList = shardList;
    rebuildShardList_ = [weakList, selected] {
        auto list = weakList.lock();
        if (!list) return;
        list->removeAllWidgets();
        selected->clear();
        for (auto const& [code, description] :
             Morvik::Shard::Default::getDescriptions().getDescriptions()) {
            auto button = Gui::Default::Button::createThinButtonFrame(
                description.get<Morvik::Shard::Description::Nick>() + " [" + code + "]");
            std::weak_ptr<GUIWidget> weakButton = button;
            button->setAction([weakList, weakButton, selected, code = code] {
                auto shards = weakList.lock();
                auto self = weakButton.lock();
                if (!shards || !self) return;
                shards->selectWidget(self.get());
                *selected = code;
            });
            list->addWidget(button);
        }
        if (list->getWidgetCount() > 0)
            if (auto first = std::dynamic_pointer_cast<SkinnedButton>(list->getWidget(0)))
                first->onWidgetAction(first.get(), 0, EvtWidgetPush, {});
    };

    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    std::weak_ptr<Detail::Checkbox> weakTest = testShardCheckbox_;
    testShardCheckbox_->setAction([weakSelf, weakTest] {
        auto page = std::dynamic_pointer_cast<Frame>(weakSelf.lock());
        auto box = weakTest.lock();
        if (!page || !box) return;
        box->setIsChecked(!box->getIsChecked());
        if (auto* base = page->getLoginFrameBase()) base->setIsShardTest(box->getIsChecked());
        if (page->rebuildShardList_) page->rebuildShardList_();
    });
    std::weak_ptr<Detail::Checkbox> weakAdmin = adminLogin;
    std::weak_ptr<GUIWidget> weakCredentials = credentials;
    auto showCredentials = [weakAdmin, weakCredentials, weakList] {
        auto box = weakAdmin.lock();
        if (!box) return;
        if (auto c = weakCredentials.lock()) c->setIsVisible(box->getIsChecked());
        if (auto l = weakList.lock()) l->setIsVisible(box->getIsChecked());
    };
    adminLogin->setAction([weakAdmin, showCredentials] {
        if (auto box = weakAdmin.lock()) box->setIsChecked(!box->getIsChecked());
        showCredentials();
    });
    showCredentials();
    std::weak_ptr<GUITextEdit> weakLogin = loginEdit, weakPassword = passwordEdit,
                               weakUid = uidEdit;
    enter->setAction([weakSelf, weakLogin, weakPassword, weakUid, selected] {
        auto page = std::dynamic_pointer_cast<Frame>(weakSelf.lock());
        auto login = weakLogin.lock();
        auto password = weakPassword.lock();
        auto uid = weakUid.lock();
        if (!page || !login || !password || !uid || selected->empty()) return;
        if (auto* base = page->getLoginFrameBase())
            base->actionAdminEnter(uid->getString(), login->getString(), password->getString(),
                                   *selected);
    });
    rebuildShardList_();

    adminFrame_->setPosition(0, getClientHeight(), AnchorTop | AnchorLeft);
    adminFrame_->setIsVisible(test);
    addWidget(adminFrame_);
}

void Frame::setIsAutoLogin(bool isAutoLogin) {
    if (isAutoLogin == isAutoLogin_) return;
    isAutoLogin_ = isAutoLogin;
    updateWidgets();
}

void Frame::setAutoLoginStatus(bool status) {
    if (status == autoLoginStatus_) return;
    autoLoginStatus_ = status;
    updateWidgets();
}

void Frame::setIsFirstLoginTry(bool isFirstLoginTry) {
    isFirstLoginTry_ = isFirstLoginTry;
    updateWidgets();
}

bool Frame::getIsVisibleAdminFrame() const {
    Modules::Login::Detail::FrameBase* const base = getLoginFrameBase();
    return base && base->getIsShardTest();
}

void Frame::updateWidgets() {
    setIsHidden(isFirstLoginTry_);
    if (!retryLoginFrame_) return;
    setRetryLoginWidgetsVisible(isAutoLogin_ && !autoLoginStatus_);
    bool const test = getIsVisibleAdminFrame();
    if (adminFrame_) adminFrame_->setIsVisible(test);
    if (testShardCheckbox_ && testShardCheckbox_->getIsChecked() != test)
        testShardCheckbox_->setIsChecked(test);
}

void Frame::updateAdminFrame() {
    if (rebuildShardList_) rebuildShardList_();
}

void Frame::setRetryLoginWidgetsVisible(bool visible) {
    for (auto const& setter : loginFormVisibilitySetters_)
        if (setter) setter(!visible);
    for (auto const& setter : retryLoginVisibilitySetters_)
        if (setter) setter(visible);
}

void Frame::okButtonAction() {
    std::string const email = emailTextEdit_ ? emailTextEdit_->getString() : std::string();
    std::string const password = passwordTextEdit_ ? passwordTextEdit_->getString() : std::string();
    if (email == adminAccessCode()) {
        if (adminFrame_) adminFrame_->setIsVisible(!adminFrame_->getIsVisible());
        emailTextEdit_->setString("");
    } else if (Modules::Login::Detail::FrameBase* base = getLoginFrameBase()) {
        base->actionLogin(email, password);
    }
    Page::Detail::hideKeyboard();
}

void Frame::onResize() {
    PageBase::onResize();
    if (spacerFrame_) Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
    if (adminFrame_) adminFrame_->setPosition(0, getClientHeight(), AnchorTop | AnchorLeft);
}

void Frame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtConfirmPage && getIsVisible() && !getIsHidden()) okButtonAction();
    PageBase::onEvent(evt, sender, data);
}

} // namespace Modules::Login::Page::Authentication
