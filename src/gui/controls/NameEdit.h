// The pieces the rename and edit windows (a preset, a clan rank, a ship)
// share. GL thread only.
#pragma once

#include <memory>
#include <string>

class GUIFrame;
class GUIFrameButton;
class GUITextEdit;
class GUIWidget;

// The one-line name field: the small edit-field skin, as high as the skin,
// the large bold font in the "title" colour, holding `text`.
std::shared_ptr<GUITextEdit> makeNameEdit(int width, std::string const& text);

// The row under the field: "Переименовать" (green) and "Отменить" (red),
// both reporting to `delegate`; `width` wide, `margin` above it, its height
// its buttons'.
struct RenameButtons {
    std::shared_ptr<GUIFrame> row;
    std::shared_ptr<GUIFrameButton> rename, cancel;
};
RenameButtons makeRenameButtons(int width, int margin, GUIWidget* delegate);
