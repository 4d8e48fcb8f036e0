// Pieces the bank's pages share: the arrow buttons that step an amount by
// one real and the captions of the pages. GL thread only.
#pragma once

#include <memory>
#include <string>

class GUIFrame;
class GUILabel;
class GUISpriteButton;
class GUIWidget;

namespace Gui::Bank {

// The small scroll button with its arrow centred on it, pointing left, or
// right when `right`; its pushes go to `delegate` with `tag`.
std::shared_ptr<GUISpriteButton> arrowButton(bool right, GUIWidget* delegate, int tag);
// A label of that text in the font, coloured by the palette's name.
std::shared_ptr<GUILabel> label(std::string const& text, std::string const& font,
                                std::string const& colour);
// Shows a closable alert without buttons.
void alert(std::string const& title, std::string const& text);

} // namespace Gui::Bank
