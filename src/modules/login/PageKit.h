// The building blocks every login page is made of: the yellow and green text
// buttons, the text fields and input rows, the separator, the agreement
// block with its two web links, the two-button row with its back button, the
// bottom-up column and a shard's language flags. Each call makes new widgets
// and keeps nothing. Lengths are reference lengths passed through XY by the
// callers. GL thread.
#pragma once

#include "gui/controls/GUITextEdit.h"
#include "gui/toolkit/DefaultButtons.h"
#include "modules/login/FrameBase.h"
#include "network/shards/Shards.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace Modules::Login::Page::Detail {

using TextButton = Gui::Default::Button::Detail::ButtonWithTextImplFrame;
using Checkbox = Gui::Default::Button::Detail::CheckboxFrame;

// Keyboard kinds of a text field.
enum KeyboardKind { KeyboardText = 0, KeyboardEmail = 1, KeyboardPassword = 2 };

std::shared_ptr<TextButton> createDefaultButton(int width, std::string const& title,
                                                std::string const& font);
std::shared_ptr<TextButton> createDefaultButton(std::string const& title, std::string const& font);
std::shared_ptr<TextButton> createDefaultActiveButton(int width, std::string const& title,
                                                      std::string const& font);
std::shared_ptr<TextButton> createDefaultActiveButton(std::string const& title,
                                                      std::string const& font);
std::shared_ptr<TextButton> createDefaultSelectableButton(int width, std::string const& title,
                                                          std::string const& font);
int buttonWidth();
int getDefaultInputFrameWidth();

std::shared_ptr<GUITextEdit> createTextEdit(int width, int keyboardKind,
                                            std::string const& placeholder);
std::shared_ptr<GUIFrame> setupInputFrame(std::shared_ptr<GUITextEdit>& edit, int rowWidth,
                                          int fieldWidth, std::string const& caption,
                                          std::string const& placeholder, int keyboardKind,
                                          bool unused);
std::shared_ptr<GUIFrame> setupLoginInputFrame(std::shared_ptr<GUITextEdit>& edit, int rowWidth,
                                               int fieldWidth, std::string const& caption);
std::shared_ptr<GUIFrame> setupNickInputFrame(std::shared_ptr<GUITextEdit>& edit, int rowWidth,
                                              int fieldWidth);
std::shared_ptr<GUIFrame> setupPasswordInputFrame(std::shared_ptr<GUITextEdit>& edit, int rowWidth,
                                                  int fieldWidth, std::string const& caption);
std::shared_ptr<GUIFrame> setupResetPasswordCodeInputFrame(std::shared_ptr<GUITextEdit>& edit,
                                                           int rowWidth, int fieldWidth);

std::shared_ptr<GUIWidget> createSeparator(int width);

// The terms and privacy links above the agreement box (checked); the box
// comes back through `checkbox`.
std::shared_ptr<GUIFrame> setupAgreementFrame(std::shared_ptr<Checkbox>& checkbox, int width,
                                              Modules::Login::Detail::FrameBase* frameBase);

// A button of a row: title, action, green (true) or yellow.
using ButtonDescription = std::optional<std::tuple<std::string, std::function<void()>, bool>>;
// The row, its left button and its right button (null for an absent side).
// With fit, a title too wide for the large font at 480 takes the normal font.
std::tuple<std::shared_ptr<GUIFrame>, std::shared_ptr<TextButton>, std::shared_ptr<TextButton>>
createButtonsFrame(int width, ButtonDescription const& left, ButtonDescription const& right,
                   bool fit);

// The row's "Назад" (yellow): back to `frameBase`'s previous page, nothing
// without a frame base.
ButtonDescription backButton(Modules::Login::Detail::FrameBase* frameBase);

// Adds `children` to a page's column, which stacks from the bottom: the
// lowest first.
void addBottomUp(GUIFrame& page, std::initializer_list<std::shared_ptr<GUIWidget>> children);

// A button's action that runs `step` (a member of Page, or a callable taking
// it) on the page while it lives: a button can outlast its page.
template <class Page, class Step>
std::function<void()> onPage(std::weak_ptr<GUIWidget> page, Step step) {
    return [page = std::move(page), step = std::move(step)] {
        if (auto self = std::dynamic_pointer_cast<Page>(page.lock())) std::invoke(step, *self);
    };
}

// Closes the soft keyboard (the view's keyboard state, with an empty text).
void hideKeyboard();

// The alert of a registration sent without the agreement ticked.
void showAgreementAlert();

// Fits a short page: gives the spacer the height its column leaves, and
// while that is 0 runs the next fallback and fits again. Stops at the first
// fallback that leaves the spacer some height.
void fitSpacerWithFallbacks(GUIWidget* spacer,
                            std::initializer_list<std::function<void()>> fallbacks);

// The flags of the languages in the shard's "langs" mask, in the fixed order.
std::shared_ptr<GUIFrame> createLangsFrame(Morvik::Shard::Description const& description);

} // namespace Modules::Login::Page::Detail
