/*
 * Builds the characters page once in setupWidgets, then keeps its visibility and sizes in step
 * with the list's contents. updateUsers refills the list, swaps it with the explanation when the
 * account is empty, and only then measures heights and the e-mail. A row reaches the page through
 * selectPlayer, which moves the selection and the enter button together. The button and the
 * confirm event both end in enter_, which hands the selected row's uid and shard to the login
 * frame. A resize repeats the measuring without refilling.
 */
#include "modules/login/UsersPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "modules/login/LoginFrame.h"

namespace Modules::Login::Page::Users {

namespace {

constexpr Evt kEvtConfirmPage = static_cast<Evt>(10);

} // namespace

std::string Frame::getTitleText() {
    return Morvik::translate("Войдите одним из своих персонажей:");
}

int Frame::smallButtonWidth() {
    return xy(240);
}

void Frame::setupWidgets() {
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorLeft);
    int const width = getClientWidth();
    auto top = createTopFrame(width);
    // Height 0 is only a start: fitHeight_ gives the list its real height once updateUsers or a
    // resize runs.
    list_ = Morvik::create<ListPanel>(this, width, 0);
    noUsersFrame_ = GUIFrame::frame();
    noUsersFrame_->setLayout(LayoutColumn, 0);
    noUsersFrame_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    noUsersFrame_->setWidth(width);
    noUsersFrame_->setIsVisible(false);
    auto explanation = GUILabel::labelWithString(
        Morvik::translate("В вашем аккаунте нет ни одного персонажа. Создайте персонажа прежде, "
                          "чем начать игру."),
        Gui::Default::Font::largeFont(), noUsersFrame_->getClientWidth(), 1, false);
    explanation->setColor(Gui::Default::Color("standart"));
    noUsersFrame_->addWidget(explanation);

    // The page owns the buttons, so a callback holding a shared pointer to the page would close an
    // ownership cycle. With a weak one, a press after the page is gone does nothing.
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    auto onPage = [weakSelf](auto step) {
        return std::function<void()>([weakSelf, step] {
            if (auto page = std::dynamic_pointer_cast<Frame>(weakSelf.lock())) step(*page);
        });
    };
    auto [bar, create, enter] = Page::Detail::createButtonsFrame(
        width,
        std::make_tuple(Morvik::translate("Создать персонажа"), onPage([](Frame& page) {
                            if (auto* base = page.getLoginFrameBase()) {
                                base->setRegistrationIsGuest(false);
                                base->setToKindAndGenderPage();
                            }
                        }),
                        false),
        std::make_tuple(Morvik::translate("Войти в игру"),
                        onPage([](Frame& page) { page.enter_(); }), true),
        false);
    enterButton_ = enter;
    // Nothing is selected yet, so there is no character to enter with.
    enterButton_->setIsVisible(false);
    // A column places its first child lowest, so the children are listed from the bottom up: the
    // button bar first, the account row last. The list and the explanation sit next to each other
    // because only one of them is shown after updateUsers.
    for (std::shared_ptr<GUIWidget> const& child :
         std::initializer_list<std::shared_ptr<GUIWidget>>{
             bar, Page::Detail::createSeparator(width), noUsersFrame_, list_,
             Page::Detail::createSeparator(width), top})
        addWidget(child);
    Model::sharedInstance()->addEventListener(kEvtConfirmPage, this);
}

std::shared_ptr<GUIFrame> Frame::createTopFrame(int width) {
    auto row = GUIFrame::frame();
    row->setLayout(LayoutRow, 0);
    row->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    row->setIsAutoHeight(true);
    row->setWidth(width);
    accountColumn_ = GUIFrame::frame();
    accountColumn_->setLayout(LayoutColumn, 0);
    accountColumn_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    accountColumn_->setIsAutoHeight(true);
    emailLabel_ = GUILabel::labelWithString(" ", Gui::Default::Font::largeFont(), 0, 0, false);
    emailLabel_->setColor(Gui::Default::Color("green"));
    auto account = GUILabel::labelWithString(Morvik::translate("Аккаунт") + ": ",
                                             Gui::Default::Font::largeFont(), 0, 0, false);
    account->setColor(Gui::Default::Color("standart"));
    // The column fills from the bottom, so the caption added second stands above the e-mail.
    accountColumn_->addWidget(emailLabel_);
    accountColumn_->addWidget(account);
    auto spacer = GUIFrame::frame(xy(20), 0);

    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    // The builder captures by reference because it is used only inside this function. The click
    // handler outlives it and therefore copies the weak pointer and the member function to call.
    auto small = [&](std::string const& title, void (Modules::Login::Detail::FrameBase::*call)()) {
        return Gui::Default::Button::Detail::createButtonFrame(
            "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
            "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_",
            smallButtonWidth(), xy(20), 0, xy(20), 0, title, Gui::Default::Font::normalFont(),
            Gui::Default::Color("title"), [weakSelf, call] {
                if (auto page = std::dynamic_pointer_cast<Frame>(weakSelf.lock()))
                    if (auto* base = page->getLoginFrameBase()) (base->*call)();
            });
    };
    row->addWidget(accountColumn_);
    row->addWidget(spacer);
    row->addWidget(small(Morvik::translate("Управление"),
                         &Modules::Login::Detail::FrameBase::setToManagePage));
    row->addWidget(
        small(Morvik::translate("Выход"), &Modules::Login::Detail::FrameBase::exitAccount));
    // The available width is asked for only now, after the row has received its spacer and both
    // buttons.
    emailLabel_->setStringWithAlign(" ", Gui::Layout::getWidgetMaxWidth(emailLabel_.get()), 0,
                                    true);
    return row;
}

// Sizes whichever of the two alternatives is in use, so the list must already be refilled when
// this is called. It dereferences list_ without a check; onResize makes that check before calling.
void Frame::fitHeight_() {
    if (list_->getIsNoUsers())
        Gui::Layout::setWidgetHeightToMax(noUsersFrame_.get());
    else
        list_->updateUsersListPanelHeight(Gui::Layout::getWidgetMaxHeight(list_.get()));
}

// Sets the e-mail at its natural width first, because that width decides whether it must be
// fitted. In a column 300 wide, an address measuring 280 stays as it is, while one measuring 340
// is set again within the label's maximum width. Without a login frame the text is empty.
void Frame::fitEmail_() {
    Gui::Layout::setWidgetWidthToMax(accountColumn_.get());
    Modules::Login::Detail::FrameBase* const base = getLoginFrameBase();
    std::string const email = base ? base->getLoginAccount().getEmail() : std::string();
    emailLabel_->setStringWithAlign(email, 0, 0, false);
    if (accountColumn_->getClientWidth() < emailLabel_->getWidth())
        emailLabel_->setStringWithAlign(email, Gui::Layout::getWidgetMaxWidth(emailLabel_.get()), 1,
                                        true);
}

// Starts from the state for an account with characters and takes parts away: an empty list brings
// up the explanation, and a missing selection hides the enter button even when there are rows.
void Frame::updateUsers() {
    list_->setIsVisible(true);
    noUsersFrame_->setIsVisible(false);
    enterButton_->setIsVisible(true);
    list_->updateUsers();
    if (list_->getIsNoUsers()) {
        list_->setIsVisible(false);
        noUsersFrame_->setIsVisible(true);
        enterButton_->setIsVisible(false);
    }
    // Measured after the visibility changes above, so the layout is asked about the widgets that
    // are really shown.
    fitHeight_();
    // The list holds its selection weakly, so a row destroyed by the refill counts as no selection
    // here.
    if (!list_->getSelectedItemFrame()) enterButton_->setIsVisible(false);
    fitEmail_();
}

void Frame::onResize() {
    PageBase::onResize();
    // A resize can arrive before setupWidgets has created the list; there is nothing to fit then.
    if (!list_) return;
    fitHeight_();
    fitEmail_();
}

void Frame::selectPlayer(std::shared_ptr<ItemFrame> const& row) {
    if (!list_) return;
    list_->selectItemFrame(row);
    if (enterButton_) enterButton_->setIsVisible(row != nullptr);
}

void Frame::enter_() {
    // The row is looked up at the moment of entering, not remembered from the click, so a row that
    // has vanished since makes this a no-op.
    auto row = list_ ? list_->getSelectedItemFrame() : nullptr;
    if (!row) return;
    if (auto* base = getLoginFrameBase()) base->actionEnter(row->getUid(), row->getShard());
}

void Frame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The button's visibility stands for "a character is selected", so the event cannot do what
    // the hidden button would not. The base class receives the event either way.
    if (evt == kEvtConfirmPage && getIsVisible() && enterButton_ && enterButton_->getIsVisible())
        enter_();
    PageBase::onEvent(evt, sender, data);
}

} // namespace Modules::Login::Page::Users
