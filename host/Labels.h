// The labels on screen, for checks of what a person can read: each shown
// label's rectangle in the frame's pixels (origin at the top left, as the
// screenshots have it), its text colour and opacity, and its text. GL thread
// only.
#pragma once

#include <string>

namespace host {

// One line per label, "x y width height r g b opacity text", the text on one
// line; false when the file cannot be written.
bool writeLabels(std::string const& path);

} // namespace host
