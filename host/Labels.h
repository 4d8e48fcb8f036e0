// The labels on screen, for checks of what a person can read: each shown
// label's rectangle in the frame's pixels (origin at the top left, as the
// screenshots have it), its letters' colour and opacity, and its text. GL thread
// only.
#pragma once

#include <string>

namespace host {

// One line per label, "x y width height r g b opacity rim text", the text on
// one line: r g b the colour its letters are drawn in (the label's tint over
// its font's own shade: a font may draw dark letters a white tint keeps
// dark), rim 1 when the font sets its letters on a black rim of their own,
// else 0; false when the file cannot be written.
bool writeLabels(std::string const& path);

} // namespace host
