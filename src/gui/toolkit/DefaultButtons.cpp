// The standard buttons and checkboxes. GL thread only.
#include "gui/toolkit/DefaultButtons.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"

namespace Gui::Default::Button {

namespace {

constexpr char const* kNormalFont = "static/data/font/normal.fnt";
constexpr char const* kGradientFont = "static/data/font/small_gradient.fnt";
constexpr char const* kButtons = "static/data/gui/tilesets/general/buttons/";

// Joins the shared button folder to a skin name. The names passed in end with an underscore and
// have no extension, so the result is a pattern for the button classes and not the path of one
// picture.
std::string skin(char const* name) {
    return std::string(kButtons) + name;
}

// The two skins of a button, at rest and pressed, as full patterns already run through skin().
struct SkinSet {
    std::string normal, pressed;
};
SkinSet lightGreen34() {
    return {skin("btn_light_green_shadow_h34_"), skin("btn_light_green_pressed_h34_")};
}
SkinSet lightYellow34() {
    return {skin("btn_light_yellow_shadow_h34_"), skin("btn_light_yellow_pressed_h34_")};
}
SkinSet lightRed34() {
    return {skin("btn_light_red_shadow_h34_"), skin("btn_light_red_pressed_h34_")};
}
SkinSet lightYellow44() {
    return {skin("btn_light_yellow_shadow_h44_"), skin("btn_light_yellow_pressed_h44_")};
}
// Shares its pressed skin with yellowGreenGreen44, so these two sets differ only while the button
// is at rest.
SkinSet lightGreen44() {
    return {skin("btn_light_green_shadow_h44_"), skin("btn_green_green_pressed_h44_")};
}
// Changes colour family on press: yellow at rest, green while held. lightYellow44 has the same
// resting skin but stays yellow.
SkinSet yellowGreenGreen44() {
    return {skin("btn_light_yellow_shadow_h44_"), skin("btn_green_green_pressed_h44_")};
}
// The h34 counterpart of yellowGreenGreen44: the resting skin of lightYellow34 with the pressed
// skin of lightGreen34.
SkinSet yellowGreen34() {
    return {skin("btn_light_yellow_shadow_h34_"), skin("btn_light_green_pressed_h34_")};
}

// Pictures of a checkbox. When check is named, createCheckboxFrameImpl keeps box in view and shows
// or hides check with it; when check is empty, it swaps box and checkedBox instead.
struct Images {
    std::string check, box, checkedBox;
};
Images yellowImages() {
    return {"static/data/gui/buttons/check_box_check_green.png",
            "static/data/gui/buttons/check_box_yellow_normal.png",
            "static/data/gui/buttons/check_box_yellow_pressed.png"};
}
Images greenImages() {
    return {"static/data/gui/buttons/check_box_check_green.png",
            "static/data/gui/buttons/check_box_green_normal.png",
            "static/data/gui/buttons/check_box_green_pressed.png"};
}

// Left and right client margin shared by the buttons and checkboxes here. It is computed on each
// call, not stored, and made whole because the frame functions take int margins.
int margin() {
    return int(XY(20));
}

// Turns the public float width into the whole width used by Detail. The fraction is dropped, not
// rounded, so 120.9 gives 120. A missing width stays missing, which later makes the frame size
// itself to its content.
Detail::OptWidth truncated(OptFloatWidth width) {
    if (!width) return std::nullopt;
    return int(*width);
}

// Common path of the public thin buttons. The action is left empty and the width unset, so the
// button starts without a handler and takes its width from the text.
std::shared_ptr<Detail::SkinnedButton>
thin(SkinSet const& set, char const* font, Detail::OptColor const& color, std::string const& text) {
    return Detail::createThinButtonFrame(set.normal, set.pressed, font, color, text, {},
                                         std::nullopt);
}

// Common path of the text-only thin checkboxes. Font, title colour, margins and the empty callback
// are filled in further down, by createThinCheckboxFrame and createThinCheckboxFrame2.
std::shared_ptr<Detail::CheckboxFrame> thinBox(SkinSet const& set, Images const& images,
                                               std::string const& text, Detail::OptWidth width) {
    return Detail::createThinCheckboxFrame(set.normal, set.pressed, images.check, images.box,
                                           images.checkedBox, text, width);
}

} // namespace

namespace Detail {

// Keeps the label for later text and tint changes, along with its untinted colour. Without a given
// colour that base is white, so a tint then reaches the label unchanged.
ButtonWithTextImplFrame::ButtonWithTextImplFrame(std::shared_ptr<GUILabel> label,
                                                 OptColor const& color, Action action,
                                                 std::string const& normalPattern,
                                                 PressedLook const& pressed, Setup const& setup)
    : TextButtonBase(std::move(action), normalPattern, pressed, setup), label_(std::move(label)),
      labelColor_(color.value_or(engine::Color3B{255, 255, 255})) {}

// Works on the same label object that the setup in createButtonWithText put into the frame, so no
// widget has to be replaced. A null label is ignored.
void ButtonWithTextImplFrame::setText(std::string const& text) {
    if (label_) label_->setString(text);
}

// Forwards to the base only; unlike in onSetColor, the label gets no value of its own here.
void ButtonWithTextImplFrame::onSetOpacity(std::uint8_t opacity) {
    TextButtonBase::onSetOpacity(opacity);
}

// Multiplies each channel of the label's base colour by the tint. A base of 200 under a tint of
// 191 gives 200 * 191 / 255 = 149. The product is computed in int, so even 255 * 255 fits.
// Starting from labelColor_ and not from the label's current colour keeps repeated tints from
// darkening the text step by step, and a white tint restores it exactly.
void ButtonWithTextImplFrame::onSetColor(engine::Color3B const& c) {
    if (label_)
        label_->setColor({std::uint8_t(labelColor_.r * c.r / 255),
                          std::uint8_t(labelColor_.g * c.g / 255),
                          std::uint8_t(labelColor_.b * c.b / 255)});
    TextButtonBase::onSetColor(c);
}

// Builds the label first because two places need the same object: the setup adds it to the frame
// as a child, and the button keeps it for setText and onSetColor.
std::shared_ptr<ButtonWithTextImplFrame>
createButtonWithText(std::string const& text, Action action, std::string const& font,
                     OptColor const& labelColor, std::string const& normalPattern,
                     PressedLook const& pressed, bool autoWidth, bool autoHeight, int width,
                     int marginLeft, int marginBottom, int marginRight, int marginTop) {
    auto label = GUILabel::labelWithString(text, font, 0, 0, false);
    // Without a colour the label keeps whatever it was created with, while the button still takes
    // white as the base for tinting.
    if (labelColor) label->setColor(*labelColor);
    // Captures by copy, so the setup holds its own reference to the label and its own margins and
    // does not depend on this call's parameters staying alive.
    auto setup = [=](GUIFrame* frame) {
        frame->addWidget(label);
        frame->setLayout(GUIFrame::LayoutColumn, 0);
        frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        frame->setIsAutoWidth(autoWidth);
        frame->setIsAutoHeight(autoHeight);
        frame->setWidth(width);
        frame->setClientMargin(marginLeft, marginBottom, marginRight, marginTop);
    };
    return Morvik::create<ButtonWithTextImplFrame>(label, labelColor, std::move(action),
                                                   normalPattern, pressed, setup);
}

// Makes the rich text label used by the skinned buttons and checkboxes. The decoration is pushed
// before the text is set, so font and colour are in place when the text arrives. Without a colour
// the default of TextDecoration stands.
std::shared_ptr<GUICustomRichTextView>
createButtonFrameLabel(std::string const& text, std::string const& font, OptColor const& color) {
    auto view = GUICustomRichTextView::customRichText({0, 0});
    view->setIsAutoWidth(true);
    TextDecoration decoration;
    if (color) decoration.color = *color;
    decoration.setFontFace(font);
    view->pushDecoration(decoration);
    view->setText(text, -int(XY(10)), false);
    return view;
}

// Shared frame setup: a centred column with the given margins, in the order left, bottom, right,
// top. Content may be null, in which case the caller adds its own children afterwards, as the
// checkbox setup does.
void setupButtonFrameSetupWidgets(GUIFrame* frame, std::shared_ptr<GUIWidget> const& content,
                                  OptWidth width, int left, int bottom, int right, int top) {
    frame->setLayout(GUIFrame::LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    frame->setClientMargin(left, bottom, right, top);
    // Only a missing width means automatic. A width of 0 is still a given width and is set as
    // such.
    if (width)
        frame->setWidth(*width);
    else
        frame->setIsAutoWidth(true);
    if (content) frame->addWidget(content);
}

// Builds a button whose skin changes on press. No handle to the label is kept here, in contrast to
// createButtonWithText, which suits captions that stay as created.
std::shared_ptr<SkinnedButton> createButtonFrame(std::string const& normalPattern,
                                                 std::string const& pressedPattern, OptWidth width,
                                                 int left, int bottom, int right, int top,
                                                 std::string const& text, std::string const& font,
                                                 OptColor const& color, Action action) {
    // The label is created when the setup runs, not before. The strings are reference parameters,
    // but the capture copies them, so the setup may outlive the caller's arguments.
    auto setup = [=](GUIFrame* frame) {
        setupButtonFrameSetupWidgets(frame, createButtonFrameLabel(text, font, color), width, left,
                                     bottom, right, top);
    };
    return Morvik::create<SkinnedButton>(std::move(action), normalPattern,
                                         PressedLook(pressedPattern), setup);
}

// Thin means margins on the left and right only; bottom and top are 0.
std::shared_ptr<SkinnedButton> createThinButtonFrame(std::string const& normalPattern,
                                                     std::string const& pressedPattern,
                                                     std::string const& font, OptColor const& color,
                                                     std::string const& text, Action action,
                                                     OptWidth width) {
    return createButtonFrame(normalPattern, pressedPattern, width, margin(), 0, margin(), 0, text,
                             font, color, std::move(action));
}

// Builds a checkbox in three parts: a small box frame with two pictures, a state function that
// switches their visibility, and a setup that places the box and the content side by side. The
// state function wraps the caller's callback, so the look and the notification cannot be wired
// separately.
std::shared_ptr<CheckboxFrame>
createCheckboxFrameImpl(std::string const& normalPattern, std::string const& pressedPattern,
                        std::string const& checkImage, std::string const& boxImage,
                        std::string const& checkedBoxImage, OptWidth width, int left, int bottom,
                        int right, int top, int spacing, std::shared_ptr<GUIWidget> const& content,
                        StateCallback callback) {
    auto box = GUIFrame::frameAuto();
    box->setLayout(GUIFrame::LayoutColumn, 0);
    box->setLayoutAnchor(AnchorLeft | AnchorTop);
    StateCallback state;
    // With a check picture, the box picture stays visible in both states and only the mark comes
    // and goes. checkedBoxImage is not read on this path.
    if (!checkImage.empty()) {
        auto mark = GUILazySprite::lazySprite(checkImage, 0);
        mark->setIsPined(true);
        box->addWidget(GUILazySprite::lazySprite(boxImage, 0));
        box->addWidget(mark);
        // The state function holds a plain pointer and does not keep the mark alive; the box, as
        // its parent, does. The mark must therefore stay in the box for as long as the state
        // function can be called.
        GUIWidget* markRaw = mark.get();
        // The picture is updated before the callback runs, so a callback that looks at the
        // checkbox sees the new state. An empty callback is skipped.
        state = [markRaw, callback](bool checked) {
            markRaw->setIsVisible(checked);
            if (callback) callback(checked);
        };
    } else {
        // Without a check picture, two complete pictures share the box and exactly one is shown,
        // starting with the unchecked one.
        auto normal = GUILazySprite::lazySprite(boxImage, 0);
        auto checkedSprite = GUILazySprite::lazySprite(checkedBoxImage, 0);
        box->addWidget(normal);
        box->addWidget(checkedSprite);
        checkedSprite->setIsVisible(false);
        GUIWidget* normalRaw = normal.get();
        GUIWidget* checkedRaw = checkedSprite.get();
        // Sets both pictures from the same flag, so they never show together. The plain pointers
        // follow the same rule as the mark above: both sprites must remain in the box.
        state = [normalRaw, checkedRaw, callback](bool checked) {
            normalRaw->setIsVisible(!checked);
            checkedRaw->setIsVisible(checked);
            if (callback) callback(checked);
        };
    }
    auto setup = [=](GUIFrame* frame) {
        // Passes null content so that the box can be added first, ahead of the content. This call
        // also sets a centred column, so the row layout and left anchor have to come after it; in
        // the other order they would be overwritten and the text would land below the box.
        setupButtonFrameSetupWidgets(frame, nullptr, width, left, bottom, right, top);
        frame->setLayout(GUIFrame::LayoutRow, spacing);
        frame->setLayoutAnchor(AnchorLeft | AnchorCenterY);
        frame->addWidget(box);
        if (content) frame->addWidget(content);
    };
    return Morvik::create<CheckboxFrame>(std::move(state), normalPattern,
                                         PressedLook(pressedPattern), setup);
}

// Adds the text form of the content: a rich text label, made here at once and handed on as a
// finished widget.
std::shared_ptr<CheckboxFrame>
createCheckboxFrame(std::string const& normalPattern, std::string const& pressedPattern,
                    std::string const& checkImage, std::string const& boxImage,
                    std::string const& checkedBoxImage, OptWidth width, int left, int bottom,
                    int right, int top, int spacing, std::string const& text,
                    std::string const& font, OptColor const& color, StateCallback callback) {
    return createCheckboxFrameImpl(normalPattern, pressedPattern, checkImage, boxImage,
                                   checkedBoxImage, width, left, bottom, right, top, spacing,
                                   createButtonFrameLabel(text, font, color), std::move(callback));
}

// Same as createThinCheckboxFrame2 with no callback. Note that the text moves from near the end of
// the arguments to the front.
std::shared_ptr<CheckboxFrame> createThinCheckboxFrame(std::string const& normalPattern,
                                                       std::string const& pressedPattern,
                                                       std::string const& checkImage,
                                                       std::string const& boxImage,
                                                       std::string const& checkedBoxImage,
                                                       std::string const& text, OptWidth width) {
    return createThinCheckboxFrame2(text, {}, normalPattern, pressedPattern, checkImage, boxImage,
                                    checkedBoxImage, width);
}

// Fixes the thin look: side margins only, a gap of XY(10) between box and text, the normal font
// and the title colour.
std::shared_ptr<CheckboxFrame>
createThinCheckboxFrame2(std::string const& text, StateCallback callback,
                         std::string const& normalPattern, std::string const& pressedPattern,
                         std::string const& checkImage, std::string const& boxImage,
                         std::string const& checkedBoxImage, OptWidth width) {
    return createCheckboxFrame(normalPattern, pressedPattern, checkImage, boxImage, checkedBoxImage,
                               width, margin(), 0, margin(), 0, int(XY(10)), text, kNormalFont,
                               Gui::Default::Color("title"), std::move(callback));
}

// The content is itself a row, nested in the row of the checkbox, so from left to right come the
// box, a gap, the picture, a gap and the text. Both gaps are XY(10). A missing colour falls back
// to the title colour, and no callback is attached.
std::shared_ptr<CheckboxFrame> createThinCheckboxWithImageAndTextImpl(
    std::string const& normalPattern, std::string const& pressedPattern,
    std::string const& checkImage, std::string const& boxImage, std::string const& checkedBoxImage,
    std::string const& image, std::string const& text, OptColor const& color, OptWidth width) {
    auto content = GUIFrame::frameAuto();
    content->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    content->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    content->addWidget(GUILazySprite::lazySprite(image, 0));
    content->addWidget(
        createButtonFrameLabel(text, kNormalFont, color.value_or(Gui::Default::Color("title"))));
    return createCheckboxFrameImpl(normalPattern, pressedPattern, checkImage, boxImage,
                                   checkedBoxImage, width, margin(), 0, margin(), 0, int(XY(10)),
                                   content, {});
}

} // namespace Detail

// The pressed look is a colour here and not a second skin, so one pattern serves both states. The
// width of 0 goes together with automatic width, while automatic height is off.
std::shared_ptr<Detail::ButtonWithTextImplFrame> createWindowGuiButtonFrame(std::string const& text,
                                                                            Detail::Action action) {
    return Detail::createButtonWithText(text, std::move(action), kGradientFont, std::nullopt,
                                        skin("btn_green_"), engine::Color3B{191, 191, 191}, true,
                                        false, 0, margin(), 0, margin(), 0);
}

std::shared_ptr<Detail::ButtonWithTextImplFrame> createHugeGuiButtonFrame(std::string const& text,
                                                                          Detail::Action action) {
    SkinSet const set = lightGreen34();
    Detail::OptColor color;
    // Only TTF fonts get an explicit colour. Otherwise color stays empty, the label is not
    // recoloured on creation, and later tints start from white.
    if (MorvikPlatforms::useTtfFonts()) color = Gui::Default::Color("standart");
    return Detail::createButtonWithText(text, std::move(action), kGradientFont, color, set.normal,
                                        set.pressed, true, false, 0, margin(), 0, margin(), 0);
}

std::shared_ptr<Detail::SkinnedButton> createThinButtonFrame(std::string const& text) {
    return thin(lightYellow34(), kNormalFont, Gui::Default::Color("title"), text);
}
// Differs from createThinButtonFrame in the skin alone; no height is set in code.
std::shared_ptr<Detail::SkinnedButton> createThinButtonFrameH44(std::string const& text) {
    return thin(lightYellow44(), kNormalFont, Gui::Default::Color("title"), text);
}
std::shared_ptr<Detail::SkinnedButton> createActiveThinButtonFrame(std::string const& text) {
    return thin(lightGreen34(), kNormalFont, Gui::Default::Color("title"), text);
}
std::shared_ptr<Detail::SkinnedButton> createActiveThinButtonFrameH44(std::string const& text) {
    return thin(lightGreen44(), kNormalFont, Gui::Default::Color("title"), text);
}
// The only one of these thin buttons with the gradient font and no colour, so its text keeps the
// default decoration colour.
std::shared_ptr<Detail::SkinnedButton> createDeclineThinButtonFrame(std::string const& text) {
    return thin(lightRed34(), kGradientFont, std::nullopt, text);
}

// Without a width the checkbox fits its content; a given one loses its fraction, as truncated()
// shows.
std::shared_ptr<Detail::CheckboxFrame> createThinCheckboxFrame(std::string const& text,
                                                               OptFloatWidth width) {
    return thinBox(lightYellow34(), yellowImages(), text, truncated(width));
}
// Turns green when pressed, unlike the h34 version above, which stays yellow, though both use the
// yellow box pictures.
std::shared_ptr<Detail::CheckboxFrame> createThinCheckboxFrameH44(std::string const& text,
                                                                  OptFloatWidth width) {
    return thinBox(yellowGreenGreen44(), yellowImages(), text, truncated(width));
}
std::shared_ptr<Detail::CheckboxFrame> createActiveThinCheckboxFrame(std::string const& text) {
    return thinBox(lightGreen34(), greenImages(), text, std::nullopt);
}
// Yellow at rest like createThinCheckboxFrame, but with the green pressed skin and the green box
// pictures. It takes no width, so it always sizes itself.
std::shared_ptr<Detail::CheckboxFrame> createYelGreenThinCheckboxFrame(std::string const& text) {
    return thinBox(yellowGreen34(), greenImages(), text, std::nullopt);
}

// The colour may be missing; the Detail function then uses the title colour, so the text matches
// the checkboxes without a picture.
std::shared_ptr<Detail::CheckboxFrame>
createThinCheckboxWithImageAndText(std::string const& image, std::string const& text,
                                   Detail::OptColor const& color, OptFloatWidth width) {
    SkinSet const set = lightYellow34();
    Images const images = yellowImages();
    return Detail::createThinCheckboxWithImageAndTextImpl(set.normal, set.pressed, images.check,
                                                          images.box, images.checkedBox, image,
                                                          text, color, truncated(width));
}

// Takes neither colour nor width: the text gets the title colour and the frame its automatic
// width.
std::shared_ptr<Detail::CheckboxFrame>
createThinCheckboxWithImageAndTextH44(std::string const& image, std::string const& text) {
    SkinSet const set = yellowGreenGreen44();
    Images const images = yellowImages();
    return Detail::createThinCheckboxWithImageAndTextImpl(set.normal, set.pressed, images.check,
                                                          images.box, images.checkedBox, image,
                                                          text, std::nullopt, std::nullopt);
}

// The caller supplies both box pictures, while the button skin stays light yellow. It goes
// straight to createCheckboxFrame because the thin helpers fix the title colour. The colour is
// passed on as it is, so a missing one leaves the default decoration colour and not the title
// colour.
std::shared_ptr<Detail::CheckboxFrame> createThinCheckboxWithCustomCheckAndColorFrame(
    std::string const& boxImage, std::string const& checkedBoxImage, std::string const& text,
    Detail::OptColor const& color, OptFloatWidth width) {
    SkinSet const set = lightYellow34();
    return Detail::createCheckboxFrame(set.normal, set.pressed, "", boxImage, checkedBoxImage,
                                       truncated(width), margin(), 0, margin(), 0, int(XY(10)),
                                       text, kNormalFont, color, {});
}

} // namespace Gui::Default::Button
