// Pieces the bank's pages share: the captions of the pages and their
// alerts. GL thread only.
#pragma once

#include <memory>
#include <string>

class GUIFrame;
class GUILabel;

namespace Gui::Bank {

// A label of that text in the font, coloured by the palette's name.
std::shared_ptr<GUILabel> label(std::string const& text, std::string const& font,
                                std::string const& colour);
// Shows a closable alert without buttons.
void alert(std::string const& title, std::string const& text);

} // namespace Gui::Bank
