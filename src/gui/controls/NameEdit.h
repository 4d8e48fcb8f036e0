// The pieces the rename and edit windows (a preset, a clan rank, a ship)
// share. GL thread only.
#pragma once

#include <memory>
#include <string>

class GUIFrame;
class GUIFrameButton;
class GUILabel;
class GUITextEdit;
class GUIWidget;

// The frame of a rename window's prompt and field: `width` wide, growing
// with its column (XY(12) apart), XY(16) inside every edge.
std::shared_ptr<GUIFrame> makeNameFrame(int width);
// The prompt above the field: the text and ":" in the normal bold font, in
// the "title" colour.
std::shared_ptr<GUILabel> makeNamePrompt(std::string const& text);

// The one-line name field: the small edit-field skin, as high as the skin,
// the large bold font in the "title" colour, holding `text`.
std::shared_ptr<GUITextEdit> makeNameEdit(int width, std::string const& text);

// The row under the field: the confirm button (green, "Переименовать"
// unless told) and "Отменить" (red), both reporting to `delegate`; `width`
// wide, `margin` below its buttons, its height its buttons'.
struct RenameButtons {
    std::shared_ptr<GUIFrame> row;
    std::shared_ptr<GUIFrameButton> rename, cancel;
};
RenameButtons makeRenameButtons(int width, int margin, GUIWidget* delegate,
                                std::string const& confirm = {});
