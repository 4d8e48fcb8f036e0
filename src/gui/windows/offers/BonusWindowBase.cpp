// The bonus windows' frame. GL thread only.
#include "gui/windows/offers/BonusWindowBase.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/toolkit/GUIAlert.h"
#include "templates/Settings.h"
#include "world/Locale.h"
#include "world/World.h"

namespace Modules::Bonus {

namespace Detail {

// The new margin is computed from the current one, so a second call would cut another 50. Call it
// once per window, after the base init_construct().
void cutWindowTop(GUIWindow2& window) {
    window.setClientMargin(window.getClientLeft(), window.getClientBottom(),
                           window.getClientRight(), window.getClientTop() - int(XY(50)));
    if (auto const& skin = window.getSkin())
        for (int tile : {7, 8, 9}) skin->setTile(tile, "", true);
}

// Takes the caller's own pointer by reference and nulls it, which makes a repeated call do
// nothing.
void dropColumn(GUIWindow2& window, std::shared_ptr<GUIFrame>& column) {
    if (!column) return;
    column->removeAllWidgets();
    window.removeWidget(column);
    column.reset();
}

// Automatic sizing has to be switched on again here, since centreSizedWindow() switched it off at
// the previous opening.
void resetBonusWindow(GUIWindow2& window) {
    window.setWidthAndHeight(0, 0);
    window.setPosition(0, 0, AnchorLeft | AnchorBottom);
    window.setIsCloseButton(false);
    window.setLayout(GUIFrame::LayoutColumn);
    window.setLayoutAnchor(AnchorLeft | AnchorTop);
    window.setIsAutoWidth(true);
    window.setIsAutoHeight(true);
}

std::shared_ptr<GUIFrame> makeBonusColumn() {
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, int(XY(20)));
    column->setLayoutAnchor(AnchorCenterX | AnchorTop);
    column->setIsAutoHeight(true);
    column->setClientMargin(int(XY(260)), int(XY(40)), int(XY(20)), int(XY(80)));
    return column;
}

// The layout runs first because the centred position depends on the final size.
void centreSizedWindow(GUIWindow2& window) {
    window.updateLayout();
    setPositionToWinCenter(&window, AnchorCenterX | AnchorCenterY);
    window.setIsAutoWidth(false);
    window.setIsAutoHeight(false);
}

// Reads the main frame's height at the moment of the call, so the frame must already be laid out.
// With a height of 500 and XY() leaving numbers unchanged, above = 90 puts the picture's top at
// 590.
void pinDecor(GUIFrame& decor, GUIFrame& mainFrame, std::shared_ptr<GUIWidget> const& picture,
              int left, int above) {
    picture->setIsPined(true);
    decor.addWidget(picture);
    picture->setPosition(int(XY(float(left))), mainFrame.getHeight() + int(XY(float(above))),
                         AnchorLeft | AnchorTop);
}

std::shared_ptr<GUIBatchSprite> addDecorRibbon(GUIFrame& decor, GUIFrame& mainFrame, int above) {
    auto ribbon = GUIBatchSprite::batchSprite("static/data/gui/quests/ribbonWideRed.png", 1);
    pinDecor(decor, mainFrame, ribbon, -70, above);
    return ribbon;
}

} // namespace Detail

WindowBase::WindowBase(SetupFunction setupFunction, std::string textPicture)
    : GUIWindow2("bonusWindow", WithTitle), setupFunction_(std::move(setupFunction)),
      textPicture_(std::move(textPicture)) {}

WindowBase::~WindowBase() = default;

void WindowBase::init_construct() {
    GUIWindow2::init_construct();
    setIsModal(true);
    Detail::cutWindowTop(*this);
}

// A hidden window returns before the effect, so it does not apply one for a window that isn't
// drawn.
void WindowBase::visit() {
    if (!getIsVisible() || getIsHidden()) return;
    ::Detail::visitWithEffect(this, getEffectTime());
    GUIWindow2::visit();
}

// Clearing first means that opening again without a close cannot leave two columns in the window.
void WindowBase::onOpen() {
    clear();
    setupWidgets();
    GUIWindow2::onOpen();
}

// The base class closes while the content still exists; only then is the column dropped.
void WindowBase::onClose() {
    GUIWindow2::onClose();
    clear();
}

void WindowBase::clear() { Detail::dropColumn(*this, mainFrame_); }

// The order matters: the setup function fills the column, the decor is measured from the filled
// column, and the window is centred once its width and height are settled.
void WindowBase::setupWidgets() {
    Detail::resetBonusWindow(*this);
    mainFrame_ = Detail::makeBonusColumn();
    // An empty setup function throws std::bad_function_call: a programming error.
    setupFunction_(mainFrame_);
    addWidget(mainFrame_);
    setupDecor(mainFrame_);
    Detail::centreSizedWindow(*this);
}

void WindowBase::setupDecor(std::shared_ptr<GUIFrame> const& mainFrame) {
    // pinDecor() measures from the frame's height, which is current only after this layout.
    mainFrame->updateLayout();
    auto decor = GUIFrame::frame();
    decor->setIsPined(true);
    auto ribbon = Detail::addDecorRibbon(*decor, *mainFrame, 90);
    Detail::pinDecor(*decor, *mainFrame,
                     GUILazySprite::lazySprite(
                         World::sharedInstance().getSettings().get<"specOfferPicture">(), 0),
                     -200, 352);
    Detail::pinDecor(*decor, *mainFrame,
                     GUISprite::spriteWithName(Morvik::Locale::localizedResource(textPicture_)),
                     360, 50);
    // Makes the ribbon stick out equally on both sides: a ribbon 800 wide gives a frame of 660,
    // and from -70 it reaches 730, 70 past the right edge.
    mainFrame->setWidth(ribbon->getWidth() - int(XY(140)));
    mainFrame->addWidget(decor);
}

} // namespace Modules::Bonus
