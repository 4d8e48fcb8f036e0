// The one-line name field of the rename and edit windows (a preset, a clan
// rank, a ship): the small edit-field skin, as high as the skin, the large
// bold font in the "title" colour, holding `text`. GL thread only.
#pragma once

#include <memory>
#include <string>

class GUITextEdit;

std::shared_ptr<GUITextEdit> makeNameEdit(int width, std::string const& text);
