/*
 * Shows a modal notice whose one button sends the guest out of the game to register. The picture's
 * file name lives as long as the window and is refreshed by init_construct() and the faction
 * event, while the widgets live from onOpen() to onClose(). setupWidgets_() joins the two by
 * loading the current name into a new picture. The button's action is a free function, so it does
 * not depend on the window still being there.
 */
#include "modules/login/GuestRegistrationWindow.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/DefaultButtons.h"
#include "templates/Npc.h"
#include "templates/ProgressionTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Modules::Login::Alert {

namespace {

constexpr Evt EvtKindChanged = static_cast<Evt>(105);

// Leaves the game for the guest registration; holds nothing of the window,
// which the reset to the login screen discards.
void registerGuest() {
    auto gui = World::sharedInstance().gui();
    if (!gui) return;
    // Set before the leave action is sent, so the wish to register is already recorded when
    // leaving is handled.
    gui->setGuestNeedRegistration(true);
    gui->addWidgetAction(nullptr, MainGuiEventLeaveGame, EvtWidgetAction, {});
}

} // namespace

GuestRegistrationWindow::GuestRegistrationWindow()
    : GUIWindow2("guestRegistrationWindow", Plain, 0) {}

GuestRegistrationWindow::~GuestRegistrationWindow() = default;

void GuestRegistrationWindow::init_construct() {
    GUIWindow2::init_construct();
    // Finds the name once at the start, as the event reports only later changes.
    updateNpcPictureFileName();
    Model::sharedInstance()->addEventListener(EvtKindChanged, this);
}

void GuestRegistrationWindow::updateNpcPictureFileName() {
    World& world = World::sharedInstance();
    // Goes from the player's faction to its template, from there to the NPC id, and from the NPC
    // to the picture. Only the name changes here: a window that is already open keeps its picture
    // until the next opening loads the new one.
    Template::Kind const* kind = world.getKindById(world.user().getKind());
    if (!kind) return;
    Npc const* npc = world.getNpcById(kind->get<"npcId">());
    if (!npc) return;
    npcPictureFileName_ = npc->get<"picture">();
}

void GuestRegistrationWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtKindChanged) updateNpcPictureFileName();
    GUIWindow2::onEvent(evt, sender, data);
}

void GuestRegistrationWindow::onOpen() {
    // The content is built first, so the base opens a window that is already complete.
    setupWidgets_();
    GUIWindow2::onOpen();
}

void GuestRegistrationWindow::onClose() {
    // The base closes while the content is still in place; the frames are taken out afterwards.
    GUIWindow2::onClose();
    for (auto* frame : {&textFrame_, &ribbonFrame_, &pictureFrame_}) {
        // The check lets a window close that was never opened, when all three frames are null.
        if (*frame) removeWidget(*frame, false);
        frame->reset();
    }
    picture_.reset();
    registerButton_.reset();
}

void GuestRegistrationWindow::setupWidgets_() {
    setIsCloseButton(false);
    setTitle(Morvik::translate("Регистрация"), 0);
    setIsModal(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    // Must precede the frames below, which take their sizes and positions from the window's client
    // area.
    setWidthAndHeight(xy(1330), xy(500));

    textFrame_ = GUIFrame::frame();
    textFrame_->setLayout(LayoutColumn, xy(40));
    textFrame_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    textFrame_->setWidthAndHeight(getClientWidth(), getClientHeight());
    // The left part of the window is the picture's.
    textFrame_->setClientMargin(xy(400), 0, xy(40), xy(120));
    int const margin = xy(20);
    registerButton_ = Gui::Default::Button::Detail::createButtonFrame(
        "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_",
        "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h34_", std::nullopt,
        margin, 0, margin, 0, Morvik::translate("Зарегистрироваться"),
        Gui::Default::Font::normalFont(), Gui::Default::Color("title"), registerGuest);
    // Wraps to the text frame's client width, so the margins have to be set before. With 1330
    // units of client width, 1330 - 400 - 40 leaves 890 for the text.
    auto message = GUILabel::labelWithString(
        Morvik::translate("Время пробного периода вышло. Чтобы продолжить игру, Вам необходимо "
                          "зарегистрироваться."),
        Gui::Default::Font::largeFont(), textFrame_->getClientWidth(), 1, false);
    message->setColor(Gui::Default::Color("standart"));
    // The column stacks from the bottom, so the button goes in first to stand below the message.
    textFrame_->addWidget(registerButton_);
    textFrame_->addWidget(message);

    // Twice the client height and without clipping, so that the figure can reach beyond the
    // window's edge; pinned, so that the window's column does not place it.
    pictureFrame_ = GUIFrame::frame(getClientWidth(), getClientHeight() * 2);
    pictureFrame_->setIsClipChildren(false, true);
    pictureFrame_->setIsPined(true);
    pictureFrame_->setPosition(getClientLeft(), getClientBottom(), AnchorBottom | AnchorLeft);
    // Starts without an image; the file is loaded at the very end, when the picture is part of the
    // window.
    picture_ = GUILazySprite::lazySprite("", 0);
    picture_->setIsPined(true);
    picture_->setPosition(xy(-30), xy(-180), AnchorBottom | AnchorLeft);
    pictureFrame_->addWidget(picture_);

    ribbonFrame_ = GUIFrame::frame();
    ribbonFrame_->setLayout(LayoutColumn, 0);
    ribbonFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);
    ribbonFrame_->setIsAutoWidth(true);
    ribbonFrame_->setIsAutoHeight(true);
    ribbonFrame_->setIsPined(true);
    // This sprite gives the self-sizing ribbon its width and height. It has to be in before the
    // text is placed, as the text's position is computed from both.
    ribbonFrame_->addWidget(
        GUIBatchSprite::batchSprite("static/data/gui/quests/ribbonWideRed.png", 1));
    auto ribbonText =
        GUILabel::labelWithString(Utils::to_upper_copy(Morvik::translate("Зарегистрируйтесь")),
                                  "static/data/font/login_large.fnt", 0, 0, false);
    ribbonText->setColor(Gui::Default::Color("lightYellow"));
    // Pinned so that it lies over the sprite; left to the column, it would be stacked with it and
    // enlarge the ribbon.
    ribbonText->setIsPined(true);
    ribbonFrame_->addWidget(ribbonText);
    ribbonText->setPosition(ribbonFrame_->getClientWidth() / 2,
                            ribbonFrame_->getClientHeight() - xy(40), AnchorTop | AnchorCenterX);
    // Measured from the window's full height, not its client area: the ribbon's top left corner
    // comes xy(30) above the window and xy(70) to the left of it.
    ribbonFrame_->setPosition(xy(-70), getHeight() + xy(30), AnchorTop | AnchorLeft);

    addWidget(textFrame_);
    addWidget(ribbonFrame_);
    addWidget(pictureFrame_);
    picture_->loadImage(npcPictureFileName_, 0);
}

} // namespace Modules::Login::Alert
