// What the location's attack windows share: reference lengths,
// the skinned plain-frame buttons with their one-line caption, and the
// labels in a palette colour. GL thread.
#pragma once

#include <memory>
#include <string>

class GUIFrame;
class GUILabel;

namespace Morvik::Fight::Location {

inline constexpr char const* kNormalFont = "static/data/font/normal.fnt";
inline constexpr char const* kBoldFont = "static/data/font/normal_bold.fnt";
inline constexpr char const* kGradientFont = "static/data/font/small_gradient.fnt";
inline constexpr char const* kRedSkin = "static/data/gui/tilesets/general/buttons/btn_red_blood_";
inline constexpr char const* kPanelSkin =
    "static/data/gui/tilesets/general/frames/panel_dark_yellow_";
inline constexpr char const* kYellowSeparator = "static/data/gui/separators/horizontal_yellow.png";

// The flags of a panel over the location: fixed in place, on top when
// selected, taking touches, drawn through its surface for the opening
// effect, closed and hidden.
void setUpLocationPanel(GUIFrame& panel);

// A plain frame with a column layout (spacing 0, centred), `width` wide and
// exactly as high as its nine-part skin, which it carries.
std::shared_ptr<GUIFrame> skinnedFrame(std::string const& skin, int width);
// The same with a one-line caption in the gradient font above the skin.
std::shared_ptr<GUIFrame> captionButton(std::string const& skin, int width,
                                        std::string const& caption);

// A label without wrapping in the palette colour.
std::shared_ptr<GUILabel> colouredLabel(std::string const& text, std::string const& font,
                                        std::string const& colour, int width = 0,
                                        int alignment = 0);

} // namespace Morvik::Fight::Location
