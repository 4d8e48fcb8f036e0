// The game's standard buttons and checkboxes, made in one call: text buttons
// (a bitmap-font label on a skinned button, its text settable later; the
// window title bar's and the large action buttons), thin buttons (a rich-text
// label on a skinned button, in a few colour sets and two heights) and
// checkboxes (a box with a check mark, or a pair of box pictures, beside a
// label or a picture and a label). The public creators fix skin, font and
// colour; those in Detail take them as arguments.
//
// The texts of thin buttons and checkboxes are mark-up: a caller placing
// outside text (a nick, a clan title) in them escapes it first with
// RichText::escape. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/core/ButtonLayers.h"
#include "gui/richtext/GUICustomRichTextView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Gui::Default::Button {

namespace Detail {

using TextButtonBase = Gui::Button::ActionAdapter::Widget<Gui::Button::ButtonWithTilesets::Widget<
    Gui::Button::ButtonWithText::Widget<Gui::Button::Widget<GUIFrame>>>>;
using SkinnedButton = Gui::Button::ActionAdapter::Widget<
    Gui::Button::ButtonWithTilesets::Widget<Gui::Button::Widget<GUIFrame>>>;
using CheckboxFrame = Gui::Button::Checkbox::Widget<
    Gui::Button::ButtonWithTilesets::Widget<Gui::Button::Widget<GUIFrame>>>;
using Action = std::function<void()>;
using StateCallback = std::function<void(bool)>;
using PressedLook = Gui::Button::ButtonWithTilesets::PressedLook;
using OptColor = std::optional<engine::Color3B>;
using OptWidth = std::optional<int>;

// A label on a skinned button; the label is tinted with the button's colour
// look (label colour × colour / 255 per channel).
class ButtonWithTextImplFrame : public TextButtonBase {
public:
    // An empty color leaves labelColor_ with its white default to fall back on, so the label then
    // shows the look's own colour. The text stays changeable through setText.
    ButtonWithTextImplFrame(std::shared_ptr<GUILabel> label, OptColor const& color, Action action,
                            std::string const& normalPattern, PressedLook const& pressed,
                            Setup const& setup);

    // Overrides a virtual of the button base, so a caller holding the button by a base type still
    // changes this label.
    void setText(std::string const& text) override;
    void onSetOpacity(std::uint8_t opacity) override;
    // Takes the button's look colour, which is multiplied into the label's own. A label channel of
    // 200 under a look channel of 128 gives 200 × 128 / 255 = 100 in whole numbers.
    void onSetColor(engine::Color3B const& color) override;

    // The reference is to the button's own member: copy the pointer if the label must outlive the
    // button.
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }
    // The stored colour before tinting, so it need not match what is on screen while a look is
    // applied.
    engine::Color3B getLabelColor() const { return labelColor_; }

private:
    std::shared_ptr<GUILabel> label_;
    // White is the neutral value of the tint: 255 × c / 255 = c.
    engine::Color3B labelColor_{255, 255, 255};
};

// autoWidth, autoHeight, width and the margins convert silently into one another, so a misplaced
// argument still compiles. The margins run left, bottom, right, top, as in setClientMargin.
std::shared_ptr<ButtonWithTextImplFrame>
createButtonWithText(std::string const& text, Action action, std::string const& font,
                     OptColor const& labelColor, std::string const& normalPattern,
                     PressedLook const& pressed, bool autoWidth, bool autoHeight, int width,
                     int marginLeft, int marginBottom, int marginRight, int marginTop);
std::shared_ptr<GUICustomRichTextView>
createButtonFrameLabel(std::string const& text, std::string const& font, OptColor const& color);
// The frame is borrowed through a raw pointer, the form in which a button's setup callback
// receives it; the content is shared. An empty width means that the caller fixes none, which
// differs from a width of 0.
void setupButtonFrameSetupWidgets(GUIFrame* frame, std::shared_ptr<GUIWidget> const& content,
                                  OptWidth width, int left, int bottom, int right, int top);
// The two skin patterns are neighbouring strings, normal first and pressed second; swapping them
// compiles and shows the wrong skin.
std::shared_ptr<SkinnedButton> createButtonFrame(std::string const& normalPattern,
                                                 std::string const& pressedPattern, OptWidth width,
                                                 int left, int bottom, int right, int top,
                                                 std::string const& text, std::string const& font,
                                                 OptColor const& color, Action action);
// Shares its name with the public creator one namespace out. Code in the outer namespace has to
// write Detail:: to reach this one, since a plain call finds the public overload.
std::shared_ptr<SkinnedButton> createThinButtonFrame(std::string const& normalPattern,
                                                     std::string const& pressedPattern,
                                                     std::string const& font, OptColor const& color,
                                                     std::string const& text, Action action,
                                                     OptWidth width);
// Takes a ready-made widget as content, so one builder can serve a plain label as well as a
// picture with a label.
std::shared_ptr<CheckboxFrame>
createCheckboxFrameImpl(std::string const& normalPattern, std::string const& pressedPattern,
                        std::string const& checkImage, std::string const& boxImage,
                        std::string const& checkedBoxImage, OptWidth width, int left, int bottom,
                        int right, int top, int spacing, std::shared_ptr<GUIWidget> const& content,
                        StateCallback callback);
// The same parameters as createCheckboxFrameImpl, with text, font and colour in place of the
// content widget.
std::shared_ptr<CheckboxFrame>
createCheckboxFrame(std::string const& normalPattern, std::string const& pressedPattern,
                    std::string const& checkImage, std::string const& boxImage,
                    std::string const& checkedBoxImage, OptWidth width, int left, int bottom,
                    int right, int top, int spacing, std::string const& text,
                    std::string const& font, OptColor const& color, StateCallback callback);
// Has no callback parameter; the owner can install one on the result with setAction, as GUIAlert
// does. The public creator of the same name hides behind this one inside Detail.
std::shared_ptr<CheckboxFrame> createThinCheckboxFrame(std::string const& normalPattern,
                                                       std::string const& pressedPattern,
                                                       std::string const& checkImage,
                                                       std::string const& boxImage,
                                                       std::string const& checkedBoxImage,
                                                       std::string const& text, OptWidth width);
// Takes the callback up front. The bool in StateCallback carries a state, whereas an action
// installed by setAction gets no argument and has to read the box itself.
std::shared_ptr<CheckboxFrame>
createThinCheckboxFrame2(std::string const& text, StateCallback callback,
                         std::string const& normalPattern, std::string const& pressedPattern,
                         std::string const& checkImage, std::string const& boxImage,
                         std::string const& checkedBoxImage, OptWidth width);
std::shared_ptr<CheckboxFrame> createThinCheckboxWithImageAndTextImpl(
    std::string const& normalPattern, std::string const& pressedPattern,
    std::string const& checkImage, std::string const& boxImage, std::string const& checkedBoxImage,
    std::string const& image, std::string const& text, OptColor const& color, OptWidth width);

} // namespace Detail

using OptFloatWidth = std::optional<float>;

// Returns the concrete text button, not a plain widget, so that the caller can keep it and call
// setText or getLabel later.
std::shared_ptr<Detail::ButtonWithTextImplFrame> createWindowGuiButtonFrame(std::string const& text,
                                                                            Detail::Action action);
std::shared_ptr<Detail::ButtonWithTextImplFrame> createHugeGuiButtonFrame(std::string const& text,
                                                                          Detail::Action action);
// Takes no action: the caller sets one on the returned button with setAction. This holds for the
// thin button creators below too.
std::shared_ptr<Detail::SkinnedButton> createThinButtonFrame(std::string const& text);
std::shared_ptr<Detail::SkinnedButton> createThinButtonFrameH44(std::string const& text);
std::shared_ptr<Detail::SkinnedButton> createActiveThinButtonFrame(std::string const& text);
std::shared_ptr<Detail::SkinnedButton> createActiveThinButtonFrameH44(std::string const& text);
std::shared_ptr<Detail::SkinnedButton> createDeclineThinButtonFrame(std::string const& text);
// The width is a float here but an int in Detail, and converting drops the fraction: 199.9 becomes
// 199. The action a caller installs has to flip the check itself, as the one in GUIAlert does with
// setIsChecked.
std::shared_ptr<Detail::CheckboxFrame> createThinCheckboxFrame(std::string const& text,
                                                               OptFloatWidth width = {});
std::shared_ptr<Detail::CheckboxFrame> createThinCheckboxFrameH44(std::string const& text,
                                                                  OptFloatWidth width = {});
std::shared_ptr<Detail::CheckboxFrame> createActiveThinCheckboxFrame(std::string const& text);
std::shared_ptr<Detail::CheckboxFrame> createYelGreenThinCheckboxFrame(std::string const& text);
// With the defaults, the picture stands alone: the text is empty, and neither a colour nor a width
// is given.
std::shared_ptr<Detail::CheckboxFrame>
createThinCheckboxWithImageAndText(std::string const& image, std::string const& text = {},
                                   Detail::OptColor const& color = {}, OptFloatWidth width = {});
std::shared_ptr<Detail::CheckboxFrame>
createThinCheckboxWithImageAndTextH44(std::string const& image, std::string const& text);
// The caller supplies both box pictures, unchecked first and checked second, then the text; all
// three are strings, so their order is not checked by the compiler.
std::shared_ptr<Detail::CheckboxFrame> createThinCheckboxWithCustomCheckAndColorFrame(
    std::string const& boxImage, std::string const& checkedBoxImage, std::string const& text,
    Detail::OptColor const& color = {}, OptFloatWidth width = {});

} // namespace Gui::Default::Button
