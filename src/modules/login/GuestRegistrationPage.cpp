/*
 * Lays out the guest's registration form and sends its contents to the controller. updateWidgets()
 * builds the whole form, then lets a list of fallbacks shrink it until it fits; the last of them
 * puts step_ to 0 and so splits the form. From then on back() and next() first try switchStep_()
 * and act on the controller only when there is no step to move to. An absent step_ means one
 * screen, where both buttons act at once.
 */
#include "modules/login/GuestRegistrationPage.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "modules/login/LoginFrame.h"
#include "network/shards/Shards.h"
#include "world/World.h"

namespace Modules::Login::Page::GuestRegistration {

namespace {

// The nick and the shard name come from the service: plain labels.
std::shared_ptr<GUILabel> label(std::string const& text, char const* font,
                                engine::Color3B const& colour) {
    auto made = GUILabel::labelWithString(text, font, 0, 0, false);
    made->setColor(colour);
    return made;
}

} // namespace

std::string Frame::getTitleText() {
    return Morvik::translate("Новый аккаунт");
}

Frame::Frame(Modules::Login::Frame* controller) : PageBase(controller, getTitleText()) {}

Frame::~Frame() = default;

void Frame::updateWidgets(std::string const&, std::string const&, std::string const&,
                          std::string const&) {
    // All handles and step_ are cleared together before anything can return early, so a build that
    // stops halfway leaves no pointer to old fields and no old step.
    removeAllWidgets(false);
    emailTextEdit_.reset();
    passwordTextEdit_.reset();
    nickTextEdit_.reset();
    agreementCheckbox_.reset();
    emailFrame_.reset();
    passwordFrame_.reset();
    nickFrame_.reset();
    agreementFrame_.reset();
    spacerFrame_.reset();
    separatorA_.reset();
    step_.reset();
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    auto* base = getLoginFrameBase();
    if (!base) return;
    int const width = getClientWidth();

    auto header = GUIFrame::frame();
    header->setLayout(LayoutRow, 0);
    header->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    header->setIsAutoHeight(true);
    header->setWidth(width);
    auto const& users = base->getLoginAccount().getUserAmfLongMap();
    // Without a character the page stays empty, as nothing has been added to it yet. The text
    // fields stay null, which next() checks for.
    if (users.empty()) return;
    Morvik::Login::User const& user = users.begin()->second;
    std::string shardNick;
    auto const& shards = Morvik::Shard::Default::getDescriptions().getDescriptions();
    // An unknown shard code leaves the name empty, and the header is shown without it.
    if (auto it = shards.find(user.get<14>()); it != shards.end())
        shardNick = it->second.get<Morvik::Shard::Description::Nick>();
    engine::Color3B const colour = kindColor(static_cast<Kind>(user.get<4>()));
    engine::Color3B const standart = Gui::Default::Color("standart");
    header->addWidget(label(user.get<1>() + " ", Gui::Default::Font::largeFont(), colour));
    header->addWidget(
        label("(" + std::to_string(user.get<2>()) + ")", Gui::Default::Font::largeBold(), colour));
    header->addWidget(label(" " + shardNick, Gui::Default::Font::largeFont(), standart));

    auto explanation = GUILabel::labelWithString(
        Morvik::translate("Чтобы продолжить играть Вашим персонажем далее, необходимо пройти "
                          "дорегистрацию:"),
        Gui::Default::Font::largeFont(), width, 1, false);
    explanation->setColor(standart);
    int const field = Page::Detail::getDefaultInputFrameWidth();
    // The setup helpers hand back two things: the returned frame, which is laid out and hidden as
    // a whole, and the text field, put into the member passed first.
    emailFrame_ = Page::Detail::setupLoginInputFrame(emailTextEdit_, width, field,
                                                     Morvik::translate("e-mail"));
    passwordFrame_ = Page::Detail::setupPasswordInputFrame(passwordTextEdit_, width, field,
                                                           Morvik::translate("Ваш пароль"));
    nickFrame_ = Page::Detail::setupNickInputFrame(nickTextEdit_, width, field);
    // Links the fields for the keyboard: e-mail leads to password, password to nick. The split
    // form below cuts the second link.
    emailTextEdit_->setReturnKeyType(1);
    emailTextEdit_->setNextTextEdit(passwordTextEdit_);
    passwordTextEdit_->setReturnKeyType(1);
    passwordTextEdit_->setNextTextEdit(nickTextEdit_);
    agreementFrame_ = Page::Detail::setupAgreementFrame(agreementCheckbox_, width, base);
    spacerFrame_ = GUIFrame::frame();
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    auto onPage = [weakSelf](void (Frame::*action)()) {
        return Page::Detail::onPage<Frame>(weakSelf, action);
    };
    auto [bar, back, next] = Page::Detail::createButtonsFrame(
        width, std::make_tuple(Morvik::translate("Назад"), onPage(&Frame::back), false),
        std::make_tuple(Morvik::translate("Далее"), onPage(&Frame::next), true), false);
    // Kept in a member because the fallbacks hide it and show it again; the upper separator stays
    // put and needs no handle.
    separatorA_ = Page::Detail::createSeparator(width);
    // The column stacks from the bottom: the lowest first.
    for (std::shared_ptr<GUIWidget> const& child :
         std::initializer_list<std::shared_ptr<GUIWidget>>{
             bar, separatorA_, spacerFrame_, agreementFrame_, nickFrame_, passwordFrame_,
             emailFrame_, Page::Detail::createSeparator(width), explanation, header})
        addWidget(child);

    // Sets the gap of the page's column and of the agreement's own layout together, so both
    // tighten and widen by the same amount.
    auto spacing = [this](int space) {
        setLayout(getLayout(), space);
        agreementFrame_->setLayout(agreementFrame_->getLayout(), space);
    };
    // Ordered from the mildest change to the strongest. The lambdas refer to the local `spacing`,
    // so they may run only within this call and must not be stored.
    Page::Detail::fitSpacerWithFallbacks(
        spacerFrame_.get(), {[this] { separatorA_->setIsVisible(false); }, [&] { spacing(xy(6)); },
                             [&] {
                                 // The split frees enough room to undo the two milder changes: the
                                 // gap goes back to xy(20) and the separator returns. E-mail and
                                 // password are already visible, so only the other two frames are
                                 // hidden.
                                 spacing(xy(20));
                                 separatorA_->setIsVisible(true);
                                 step_ = 0;
                                 nickFrame_->setIsVisible(false);
                                 agreementFrame_->setIsVisible(false);
                                 // Password is now the last field of its step; the nick field is
                                 // hidden and must not be the next one to get the focus.
                                 passwordTextEdit_->setReturnKeyType(2);
                                 passwordTextEdit_->setNextTextEdit(nullptr);
                             }});
}

// Moves between the steps of a split form and tells whether it did. Forward works only from 0 and
// back only from 1: with step_ at 0, true gives 1 and returns true, while false changes nothing
// and returns false. With step_ absent the answer is false both ways, so the caller goes on to its
// real action.
bool Frame::switchStep_(bool forward) {
    unsigned const from = forward ? 0 : 1;
    if (!step_ || *step_ != from) return false;
    step_ = 1 - from;
    emailFrame_->setIsVisible(*step_ == 0);
    passwordFrame_->setIsVisible(*step_ == 0);
    nickFrame_->setIsVisible(*step_ == 1);
    agreementFrame_->setIsVisible(*step_ == 1);
    // The two steps differ in height, so the spacer is measured again after the frames have
    // changed places; otherwise the buttons would not stay at the bottom.
    Gui::Layout::setWidgetHeightToMax(spacerFrame_.get());
    return true;
}

void Frame::back() {
    // From the second step this only returns to the first; the page is left from the first step or
    // from the single screen.
    if (switchStep_(false)) return;
    if (auto* base = getLoginFrameBase()) base->setToPreviousPage();
}

void Frame::next() {
    // On a split form the first press goes from step 0 to 1 and ends here, and the second finds no
    // further step and submits. The single screen submits at the first press.
    if (switchStep_(true)) return;
    auto* base = getLoginFrameBase();
    // One field stands for all three: they are made in the same build, or none of them is.
    if (!base || !nickTextEdit_) return;
    // A missing checkbox counts as not agreed. The e-mail and password are read even though their
    // frames may be hidden, as the step change only switches visibility.
    if (agreementCheckbox_ && agreementCheckbox_->getIsChecked()) {
        base->actionGuestPostRegister(
            nickTextEdit_->getString(), emailTextEdit_->getString(), passwordTextEdit_->getString(),
            Morvik::Shard::Default::getDescriptions().getPrimaryShardCode());
        return;
    }
    // The form is left as it is, so the player can tick the box and press again.
    Page::Detail::showAgreementAlert();
}

void Frame::onResize() {
    // The rebuild reads the client width, so the base has to take in the new size first.
    PageBase::onResize();
    updateWidgets("", "", "", "");
}

} // namespace Modules::Login::Page::GuestRegistration
