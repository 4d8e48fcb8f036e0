// The skinned buttons: GUIFrameButton, its builders, GUIPushButton. GL thread
// only.
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIMoney.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "platform/gl/ShaderCache.h"

#include <cmath>
#include <numbers>

namespace {

constexpr char const* kNormalFont = "static/data/font/normal.fnt";
constexpr char const* kGradientFont = "static/data/font/small_gradient.fnt";
constexpr std::size_t kSkinCapacity = 8;

} // namespace

std::string tilesetForButton(std::string const& colourName) {
    static constexpr char const* kButtons = "static/data/gui/tilesets/general/buttons/";
    if (colourName == "Green") return std::string(kButtons) + "btn_light_green_shadow_h34_";
    if (colourName == "Blue") return std::string(kButtons) + "btn_light_blue_shadow_h34_";
    if (colourName == "DarkGreen")
        return std::string(kButtons) + "btn_light_dark_green_shadow_h34_";
    if (colourName == "Red") return std::string(kButtons) + "btn_light_red_shadow_h34_";
    // This prefix lies outside the kButtons folder, so it is returned whole.
    if (colourName == "Split") return "static/data/gui/buttons/tabpanel_caption_button";
    return std::string(kButtons) + "btn_light_yellow_shadow_h34_";
}

std::shared_ptr<GUIFrameButton> makeFrameButton(std::shared_ptr<GUIWidget> const& body,
                                                std::string const& colourName) {
    return GUIFrameButton::buttonWithWidget(tilesetForButton(colourName), body);
}

std::shared_ptr<GUIFrameButton> makeFrameButton(std::string const& title,
                                                std::string const& colourName) {
    // For "Red" the "title" colour passed below has no effect, because the four-argument overload
    // does not tint the gradient font.
    std::string const font = colourName == "Red" ? kGradientFont : kNormalFont;
    return makeFrameButton(title, Gui::Default::Color("title"), font, tilesetForButton(colourName));
}

std::shared_ptr<GUIFrameButton> makeFrameButton(std::string const& title,
                                                engine::Color3B const& textColor,
                                                std::string const& fontFile,
                                                std::string const& skinPrefix) {
    auto label = GUILabel::labelWithString(title, fontFile, 0, 0, false);
    // A TrueType caption narrower than XY(120) is laid out again with that line width; wider ones
    // and bitmap captions keep their own. This has to happen before buttonWithWidget(), which
    // reads the label's width to size the button.
    if (MorvikPlatforms::useTtfFonts() && label->getWidth() < XY(120))
        label->setStringWithAlign(title, int(XY(120)), 1, false);
    if (fontFile != kGradientFont) label->setColor(textColor);
    return GUIFrameButton::buttonWithWidget(skinPrefix, label);
}

// ---- GUIFrameButton ----

std::shared_ptr<GUIFrameButton> GUIFrameButton::buttonEmpty() {
    return Morvik::create<GUIFrameButton>();
}

std::shared_ptr<GUIFrameButton>
GUIFrameButton::buttonWithWidget(std::string const& skinPrefix,
                                 std::shared_ptr<GUIWidget> const& body) {
    auto button = Morvik::create<GUIFrameButton>();
    button->initWithWidget(skinPrefix, body);
    return button;
}

GUIFrameButton::GUIFrameButton() {
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsTransparent(false);
}

GUIFrameButton::~GUIFrameButton() = default;

void GUIFrameButton::initWithWidget(std::string const& skinPrefix,
                                    std::shared_ptr<GUIWidget> const& body) {
    // The body must have its final width by now, as the button's width is computed from it once,
    // here. A null body counts as 0 wide, which leaves only the side margins.
    initWithWidgetAndBodyWidth(skinPrefix, body, body ? body->getWidth() : 0, 0);
}

void GUIFrameButton::initWithWidgetAndBodyWidth(std::string const& skinPrefix,
                                                std::shared_ptr<GUIWidget> const& body,
                                                int bodyWidth, int bottomMargin) {
    // Clearing first lets the same button be initialised again with another skin or body, without
    // the old ones staying underneath.
    clearButton();
    // Without the skin (not in the atlas) the borders count 0.
    auto skin = Tileset::tilesetWithPattern(0, skinPrefix, kSkinCapacity);
    int const skinLeft = skin ? skin->getTilesetLeft() : 0;
    int const skinRight = skin ? skin->getTilesetRight() : 0;
    int const skinHeight = skin ? skin->getTilesetHeight() : 0;
    // Skin borders of 10 on both sides, with XY(4) giving 4 and XY(8) giving 8, make margins of 14
    // and 18; a body 100 wide then gives a button 132 wide.
    int const left = int(float(skinLeft) + XY(4));
    int const right = int(float(skinRight) + XY(8));
    setClientMargin(left, bottomMargin, right, 0);
    setWidthAndHeight(bodyWidth + left + right, skinHeight);
    addTileset(skin);
    if (body) addWidget(body, 0);
    setLayout(LayoutColumn, 0);
    // The new skin knows nothing of the button's colour, opacity, blend or shader, which outlive
    // clearButton(), so they are applied to it here.
    updateColorAndOpacity();
}

void GUIFrameButton::initWithWidgetAndColor(std::shared_ptr<GUIWidget> const& body,
                                            std::string const& colourName) {
    initWithWidget(tilesetForButton(colourName), body);
}

void GUIFrameButton::initWithMoney(std::string const& colourName, std::string const& title,
                                   bool titleFirst, int amount, bool premium) {
    auto body = GUIFrame::frame();
    body->setIsAutoWidth(true);
    body->setIsAutoHeight(true);
    auto caption = GUILabel::labelWithString(title, kGradientFont, 0, 0, false);
    std::shared_ptr<GUIWidget> money;
    // For an amount of 0 a single coin picture stands in for the money display, so no "0" is
    // shown.
    if (amount != 0) {
        auto display = GUIMoney::createMoneyWithSize(false, false, {});
        if (premium)
            display->setReal(amount);
        else
            display->setMoney(amount, true);
        money = display;
    } else {
        money = GUISprite::spriteWithName(premium ? "static/data/gui/icons/money/moneyReal.png"
                                                  : "static/data/gui/icons/money/moneyGold.png");
    }
    // Scaled once and truncated to whole pixels, so both arrangements below use the same gaps. The
    // coin-first one takes the wide gap as its third margin instead of between the two parts.
    int const four = int(XY(4)), twelve = int(XY(12));
    if (titleFirst) {
        body->setClientMargin(four, four, four, four);
        body->setLayout(LayoutRow, twelve);
        body->addWidget(caption);
        body->addWidget(money);
    } else {
        body->setClientMargin(four, four, twelve, four);
        body->setLayout(LayoutRow, four);
        body->addWidget(money);
        body->addWidget(caption);
    }
    // The body goes in only after it has been filled, because initWithWidget() takes the button's
    // width from the body's.
    initWithWidget(tilesetForButton(colourName), body);
}

void GUIFrameButton::initWithLabelAndColor(std::string const& title,
                                           std::string const& colourName) {
    initWithWidget(tilesetForButton(colourName),
                   GUILabel::labelWithString(title, kGradientFont, 0, 0, false));
}

// Colour, opacity, blend, shader and push action are kept, as are the size and the client margins,
// until the next init call sets new ones.
void GUIFrameButton::clearButton() {
    removeTileset(0);
    removeAllWidgets();
    setLayout(LayoutNone, 0);
}

// The button becomes its own delegate, so its push event arrives in onWidgetAction() below, which
// runs the action. An empty action is allowed: the event is then ignored.
void GUIFrameButton::setPushAction(std::function<void()> action) {
    pushAction_ = std::move(action);
    setDelegate(this, 0);
}

// Like the setters after it, this stores the value and applies the whole look again. On a button
// without a skin the value is only stored, and shows once an init call adds one.
void GUIFrameButton::setButtonColor(engine::Color3B const& color) {
    buttonColor_ = color;
    updateColorAndOpacity();
}
void GUIFrameButton::setButtonOpacity(int opacity) {
    buttonOpacity_ = opacity;
    updateColorAndOpacity();
}
void GUIFrameButton::setButtonBlendFunc(engine::BlendFunc const& blend) {
    blend_ = blend;
    updateColorAndOpacity();
}
void GUIFrameButton::setIsColored(bool colored) {
    colored_ = colored;
    updateColorAndOpacity();
}
void GUIFrameButton::setCustomShader(std::string const& name) {
    // Takes effect except while a coloured button is disabled, when the black-and-white shader
    // replaces it.
    shader_ = name;
    updateColorAndOpacity();
}

void GUIFrameButton::setAnimHilight(bool on) {
    hilight_ = on;
    // The full button opacity is put back at once; otherwise a pulse switched off halfway would
    // leave the skin dimmed. hilightTime_ is kept, so a pulse switched on again goes on from the
    // same phase.
    if (auto skin = getTileset(0)) skin->setOpacity(std::uint8_t(buttonOpacity_), false);
}

// The one place where the stored look and the current touch, pointer and enabled state meet.
// Whatever changes one of them has to call this afterwards, or the skin keeps its old look.
void GUIFrameButton::updateColorAndOpacity() {
    auto skin = getTileset(0);
    if (!skin) return;
    engine::Color3B c = buttonColor_;
    // The products are computed as int, so they do not overflow a byte: 255 becomes 510 / 3 = 170.
    // The result is derived from buttonColor_ each time, so repeated calls do not darken the skin
    // further.
    if (getIsTouched() || getIsMouseOver())
        c = {std::uint8_t(2 * c.r / 3), std::uint8_t(2 * c.g / 3), std::uint8_t(2 * c.b / 3)};
    skin->setColor(c);
    skin->setCustomShader(colored_ && !getIsEnabled() ? engine::ShaderCache::kBlackAndWhite
                                                      : shader_);
    // While the button pulses this shows only until the next clientUpdate(), which sets the
    // opacity again.
    skin->setOpacity(std::uint8_t(buttonOpacity_), false);
    skin->setBlendFunc(blend_);
}

void GUIFrameButton::clientUpdate(float dt) {
    if (hilight_)
        if (auto skin = getTileset(0)) {
            // The time advances only while the pulse is on and there is a skin to show it.
            hilightTime_ += dt;
            // The absolute cosine of twice the time repeats every half pi, so taking off pi leaves
            // no jump in the pulse and keeps the time small.
            if (hilightTime_ > std::numbers::pi_v<float>) hilightTime_ -= std::numbers::pi_v<float>;
            // The pulse runs between 0.5 and 1. At time 0 it is 1 and an opacity of 255 stays 255;
            // at a quarter of pi the cosine is 0, the pulse 0.5 and the opacity 127.
            float const pulse = std::fabs(std::cos(2 * hilightTime_)) * 0.5f + 0.5f;
            skin->setOpacity(std::uint8_t(pulse * float(buttonOpacity_)), false);
        }
    GUIWidget::clientUpdate(dt);
}

void GUIFrameButton::setIsEnabled(bool enabled) {
    // The base goes first in this and the next two overrides: updateColorAndOpacity() reads the
    // state back through the getters, so it would otherwise apply the previous one.
    GUIWidget::setIsEnabled(enabled);
    updateColorAndOpacity();
}
void GUIFrameButton::setIsTouched(bool touched) {
    GUIWidget::setIsTouched(touched);
    updateColorAndOpacity();
}
void GUIFrameButton::setIsMouseOver(bool over) {
    GUIFrame::setIsMouseOver(over);
    updateColorAndOpacity();
}

// Events from other senders are ignored, even if this button is their delegate. The action is
// posted instead of called, so it does not run inside the button's own event handling and may, for
// instance, initialise the button anew.
void GUIFrameButton::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (sender == this && evt == EvtWidgetPush && pushAction_)
        Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread(pushAction_);
}

// ---- GUIPushButton ----

std::shared_ptr<GUIPushButton> GUIPushButton::createWithPng(std::string const& normal,
                                                            std::string const& pressed,
                                                            bool selectionShowsPressed) {
    return Morvik::create<GUIPushButton>(normal, pressed, selectionShowsPressed);
}

GUIPushButton::GUIPushButton(std::string normal, std::string pressed, bool selectionShowsPressed)
    : normalName_(std::move(normal)), pressedName_(std::move(pressed)),
      selectionShowsPressed_(selectionShowsPressed) {}

// Both pictures are children from the start and exactly one of them is visible, beginning with the
// normal one. Changing state only swaps their visibility; nothing is loaded again.
void GUIPushButton::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    normal_ = GUISprite::spriteWithName(normalName_);
    pressed_ = GUISprite::spriteWithName(pressedName_);
    pressed_->setIsVisible(false);
    addWidget(normal_, 0);
    addWidget(pressed_, 0);
}

// The pictures exist only after init_construct(); the tests let a state change that comes earlier
// pass without effect.
void GUIPushButton::setIsPressed(bool pressed) {
    if (pressed_) pressed_->setIsVisible(pressed);
    if (normal_) normal_->setIsVisible(!pressed);
}

// No flag is kept: the visible picture is the state. It therefore also reports a picture forced by
// setIsPressed(), and is false before the pictures are made.
bool GUIPushButton::getIsPressed() const {
    return pressed_ && pressed_->getIsVisible();
}

void GUIPushButton::showState_() {
    // A picture forced through setIsPressed() lasts only until the next call of this.
    setIsPressed(getIsTouched() || getIsSelected());
}

void GUIPushButton::setIsTouched(bool touched) {
    // The base stores the flag that showState_() reads back, so it has to be called first.
    GUIWidget::setIsTouched(touched);
    showState_();
}

void GUIPushButton::setIsSelected(bool selected) {
    GUIWidget::setIsSelected(selected);
    if (selectionShowsPressed_) showState_();
}
