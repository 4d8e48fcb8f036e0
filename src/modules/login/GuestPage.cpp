/*
 * Builds the guest's page out of the controller's account data and turns its buttons and one bus
 * event into calls on the controller. updateWidgets() takes the first user of the account, fills
 * the widget handles and remembers the shard code, which enter_() later hands on, whether the
 * button or the event asked. Leaving goes through confirmExit_(), which only asks; the account is
 * left from the alert's callback. hasCharacter_ links building and entering: it is true only after
 * a build that found a user.
 */
#include "modules/login/GuestPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/DefaultButtons.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/PageKit.h"
#include "network/shards/Shards.h"
#include "world/World.h"

namespace Modules::Login::Page::Guest {

namespace {

constexpr Evt kEvtConfirmPage = static_cast<Evt>(10);

// Nicks and shard names come from the service: plain labels, no mark-up.
std::shared_ptr<GUILabel> label(std::string const& text, char const* font,
                                engine::Color3B const& colour, int width = 0) {
    auto made = GUILabel::labelWithString(text, font, width, 0, false);
    made->setColor(colour);
    return made;
}

} // namespace

std::string Frame::getTitleText() {
    return Morvik::translate("Управление персонажем");
}

Frame::Frame(Modules::Login::Frame* controller) : PageBase(controller, getTitleText()) {}

Frame::~Frame() = default;

// Adds no widgets of its own: the page gets its content from updateWidgets(), so only the
// subscription is made here, once for the page's life.
void Frame::init_construct() {
    PageBase::init_construct();
    Model::sharedInstance()->addEventListener(kEvtConfirmPage, this);
}

void Frame::updateWidgets() {
    // Each build starts from nothing. The handles are reset with the widgets, so a return further
    // down leaves null buttons and panel, not pointers to the previous build.
    removeAllWidgets(false);
    exitButton_.reset();
    panel_.reset();
    registerButton_.reset();
    enterButton_.reset();
    // Cleared before the early returns. characterShardCode_ keeps its old text, so this flag, not
    // the text, tells whether there is a character to enter with.
    hasCharacter_ = false;
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    auto* base = getLoginFrameBase();
    if (!base) return;
    int const width = getClientWidth();
    engine::Color3B const standart = Gui::Default::Color("standart");
    // The page owns the buttons and the buttons keep their actions, so the actions hold the page
    // weakly; a strong pointer would be a cycle.
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    auto onPage = [weakSelf](auto step) { return Page::Detail::onPage<Frame>(weakSelf, step); };

    auto top = GUIFrame::frame();
    top->setLayout(LayoutRow, xy(20));
    top->setLayoutAnchor(AnchorTop | AnchorLeft);
    top->setIsAutoHeight(true);
    top->setWidth(width);
    // Made empty on purpose: its wrapping width is what the exit button leaves free in the row,
    // which is known only once both are added.
    auto warning = label("", Gui::Default::Font::largeFont(), Gui::Default::Color("red"));
    exitButton_ = Gui::Default::Button::Detail::createButtonFrame(
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_", xy(200), xy(20),
        0, xy(20), 0, Morvik::translate("Выход"), Gui::Default::Font::normalFont(),
        Gui::Default::Color("title"), onPage([](Frame& page) { page.confirmExit_(); }));
    top->addWidget(warning);
    top->addWidget(exitButton_);
    // Must come after both addWidget calls, as the maximum width is measured against the row's
    // other content.
    warning->setStringWithAlign(
        Morvik::translate("При Выходе из аккаунта в режиме гостевого входа, Вы автоматически "
                          "потеряете своего пробного персонажа."),
        Gui::Layout::getWidgetMaxWidth(warning.get()), 0, false);

    auto const& users = base->getLoginAccount().getUserAmfLongMap();
    if (users.empty()) {
        // Nothing to enter with, but the player must still be able to leave.
        addWidget(top);
        return;
    }
    // From here on there is a character; the widgets made below exist only in this case.
    auto caption =
        label(Morvik::translate("Ваш персонаж") + ":", Gui::Default::Font::largeFont(), standart);
    panel_ = GUIFrame::frame();
    panel_->setLayout(LayoutRow, 0);
    panel_->setLayoutAnchor(AnchorCenterY | AnchorLeft);
    // The skin is optional: without the tileset the panel is still built, only bare.
    if (auto skin = ::Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        panel_->addTileset(skin);
    panel_->setWidthAndHeight(width, xy(104));
    panel_->setClientMargin(xy(40), 0, xy(40), 0);

    // Only the first user counts, even if the map holds more. Its fields go by index: 1 is the
    // nick, 2 the level, 4 the faction that picks the colour, 14 the shard code. Nick "Abc" at
    // level 3 reads "Abc (3)".
    Morvik::Login::User const& user = users.begin()->second;
    characterShardCode_ = user.get<14>();
    hasCharacter_ = true;
    std::string shardNick;
    auto const& shards = Morvik::Shard::Default::getDescriptions().getDescriptions();
    // A shard code without a description is no error: the name stays empty and the character can
    // still be entered, since enter_() uses the code.
    if (auto it = shards.find(characterShardCode_); it != shards.end())
        shardNick = it->second.get<Morvik::Shard::Description::Nick>();
    engine::Color3B const colour = kindColor(static_cast<Kind>(user.get<4>()));
    auto spacer = GUIFrame::frame();
    panel_->addWidget(label(user.get<1>() + " ", Gui::Default::Font::largeFont(), colour));
    panel_->addWidget(
        label("(" + std::to_string(user.get<2>()) + ")", Gui::Default::Font::largeBold(), colour));
    panel_->addWidget(spacer);
    panel_->addWidget(label(shardNick, Gui::Default::Font::largeFont(), standart));
    // Stretched last, when the panel's other children are in place: the spacer takes the width
    // they leave and pushes the shard name to the right end.
    Gui::Layout::setWidgetWidthToMax(spacer.get());

    auto explanation = GUILabel::labelWithString(
        Morvik::translate("Этим персонажем Вы можете играть до 4-го уровня. После этого Вы "
                          "сможете пройти процедуру регистрации и продолжить играть."),
        Gui::Default::Font::largeFont(), width, 0, false);
    explanation->setColor(standart);
    auto pageSpacer = GUIFrame::frame();
    auto [bar, registration, enter] = Page::Detail::createButtonsFrame(
        width,
        std::make_tuple(Morvik::translate("Регистрация"),
                        std::function<void()>([base] { base->setToGuestRegistrationPage(); }),
                        false),
        std::make_tuple(Morvik::translate("Войти в игру"),
                        onPage([](Frame& page) { page.enter_(); }), true),
        false);
    // Published only now, so both getters give null on a page without a character.
    registerButton_ = registration;
    enterButton_ = enter;
    // The column stacks from the bottom: the lowest first.
    for (std::shared_ptr<GUIWidget> const& child :
         std::initializer_list<std::shared_ptr<GUIWidget>>{
             bar, Page::Detail::createSeparator(width), pageSpacer, explanation, panel_, caption,
             top})
        addWidget(child);
    // Works on what the other children leave free, so it has to follow the loop. The spacer lies
    // between the separator and the explanation, which keeps the buttons at the bottom and the
    // text at the top.
    Gui::Layout::setWidgetHeightToMax(pageSpacer.get());
}

// Leaves nothing by itself; without a GUI to show the alert, the press has no effect.
void Frame::confirmExit_() {
    auto gui = World::sharedInstance().gui();
    if (!gui) return;
    // The alert may outlive the page: it reaches the controller through it.
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    gui->showAlert(Morvik::translate("Информация"),
                   Morvik::translate("Вы уверены, что хотите выйти и забыть своего пробного "
                                     "персонажа?"),
                   {GUIAlertButtonWithTag(
                        Morvik::translate("Выйти"), "Red",
                        [weakSelf] {
                            // The lock keeps the page alive for the length of the call. The static
                            // cast holds because weakSelf was taken from this very class.
                            if (auto page = weakSelf.lock())
                                if (auto* base = static_cast<Frame&>(*page).getLoginFrameBase())
                                    base->exitAccount();
                        }),
                    GUIAlertButtonWithTag(Morvik::translate("Отмена"), "Green", 0)},
                   false, true, {});
}

// Shared by the button and the event. The event can come before any build or after one without a
// character, hence the check.
void Frame::enter_() {
    if (!hasCharacter_) return;
    if (auto* base = getLoginFrameBase()) base->actionEnter(characterShardCode_);
}

void Frame::onResize() {
    // The base goes first: the rebuild takes its sizes from the client width, which has to be the
    // new one.
    PageBase::onResize();
    updateWidgets();
}

void Frame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The subscription does not end when the page is hidden, so visibility is checked here;
    // otherwise a confirmation meant for another page would enter the game. The base gets the
    // event in either case.
    if (evt == kEvtConfirmPage && getIsVisible()) enter_();
    PageBase::onEvent(evt, sender, data);
}

} // namespace Modules::Login::Page::Guest
