// The toolkit's shared defaults: named interface colours (built in, then
// extended once by the game data's client colours), four fixed layout
// offsets, the font table that gives every bitmap font of the interface its
// TrueType replacement, size and colour, and helpers that size a widget to
// the room its parent's layout leaves. Labels, buttons, windows and panels
// read them by name. GL thread only; the tables live for the process.
#pragma once

#include "app/text/HtmlColor.h"
#include "platform/base/Color.h"

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class GUIWidget;

namespace Gui::Default {

// The colour of that name, or the shared white for an unknown name. The
// reference stays valid for the process.
engine::Color3B const& Color(std::string const& name);

namespace Detail {
// Merges client colours (name → colour) into the table, once per process:
// the first call with rows wins, later calls do nothing. Returns whether it
// merged. Color() calls it with World's client colours.
bool mergeClientColors(std::map<std::string, HtmlColor> const& rows);
} // namespace Detail

namespace Geometry {
namespace BigWindow {
int topOffset();
}
namespace TaskList {
int offsetFromTopPanel();
}
namespace ListPanel {
int offsetFromTopPanel();
}
namespace TopPanel {
int indicatorsOffsetPhone();
}
} // namespace Geometry

// The interface's bitmap font files.
namespace Font {
inline char const* normalFont() { return "static/data/font/normal.fnt"; }
inline char const* largeFont() { return "static/data/font/large.fnt"; }
inline char const* largeBold() { return "static/data/font/large_bold.fnt"; }
inline char const* normalBold() { return "static/data/font/normal_bold.fnt"; }
inline char const* loginMedium() { return "static/data/font/login_normal.fnt"; }
inline char const* loginSmall() { return "static/data/font/login_small.fnt"; }
} // namespace Font

// Skin name prefixes (nine-part tilesets) of the login screen.
namespace Tileset::Login {
inline char const* backWindow() { return "static/data/gui/login/back_window_"; }
inline char const* buttonLeft() { return "static/data/gui/tilesets/login/button_bottom_left_"; }
inline char const* buttonCenter() {
    return "static/data/gui/tilesets/login/button_bottom_center_";
}
inline char const* buttonRight() { return "static/data/gui/tilesets/login/button_bottom_right_"; }
} // namespace Tileset::Login

} // namespace Gui::Default

// One interface font: its TrueType replacement, the size to draw at (the
// TrueType size, or the bitmap scale XY(1.1) with bitmap fonts), the outline
// flag and the TrueType colour.
struct FontInfo {
    std::string fontName;
    float size = 0;
    bool outline = false;
    engine::Color3B color{255, 255, 255};
};

// The font entry of one bitmap font file; the table is filled at the first
// construction in the process (the TrueType choice is taken then), and a file
// outside it gets the "undefined.fnt" entry.
class FontConfig {
public:
    explicit FontConfig(std::string const& file);
    FontInfo const& getFontInfo() const { return info_; }
    // The entry itself, not a copy of it.
    static FontInfo const& infoOf(std::string const& file);

    static std::unordered_map<std::string, FontInfo> m_fonts;
    static std::once_flag m_initFonts;

private:
    static void initFonts_();
    FontInfo info_;
};

namespace Gui::Layout {
// The room the other visible, unpinned children of the parent leave along
// the width (height); never below 0.
int getWidgetMaxSizeWidth(GUIWidget* widget);
int getWidgetMaxSizeHeight(GUIWidget* widget);
// The room the parent's layout gives: client size across a column (row),
// the room left along a row (column), 0 for other layouts.
int getWidgetMaxWidth(GUIWidget* widget);
int getWidgetMaxHeight(GUIWidget* widget);
void setWidgetWidthToMax(GUIWidget* widget);
void setWidgetHeightToMax(GUIWidget* widget);
void setWidgetWidthAndHeightToMax(GUIWidget* widget);
// Gives every widget the width of the widest, automatic width off; nulls
// are skipped.
void setSizeWidthToMax(std::vector<GUIWidget*> const& widgets);
} // namespace Gui::Layout
