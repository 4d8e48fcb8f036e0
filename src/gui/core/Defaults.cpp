// Interface defaults: the colour table, the layout offsets, the font table
// and the layout-room helpers. GL thread only.
#include "gui/core/Defaults.h"

#include "amf/AmfMap.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "gui/core/GUIFrame.h"
#include "templates/PresentationTemplates.h"
#include "world/World.h"

#include <algorithm>
#include <tuple>

namespace Gui::Default {

namespace {

// A function-local static, so the table exists at its first use whatever the start-up order. A
// std::map does not move its entries, so the references Color() gives out survive later inserts,
// though a merge that assigns to an existing name changes the colour behind them.
std::map<std::string, engine::Color3B>& colorTable() {
    static std::map<std::string, engine::Color3B> table;
    return table;
}

// Turned true by the first merge that had rows and never turned back here; until then each Color()
// call asks World again.
bool& clientColorsMerged() {
    static bool merged = false;
    return merged;
}

// Called only on an empty table, so it cannot overwrite client colours. Components must lie in 0
// to 255, since the cast to a byte wraps other values.
void fillBuiltInColors() {
    static std::tuple<char const*, int, int, int> const rows[] = {
        {"standart", 73, 51, 26},
        {"dark", 34, 23, 12},
        {"link", 27, 69, 93},
        {"brown", 168, 0, 0},
        {"green", 0, 102, 0},
        {"lightGreen", 156, 226, 63},
        {"blue", 98, 190, 255},
        {"yellow", 255, 128, 0},
        {"lightYellow", 254, 229, 106},
        {"title", 79, 50, 30},
        {"areaTitle", 177, 144, 106},
        {"red", 177, 0, 0},
        {"redred", 255, 0, 0},
        {"white", 255, 255, 255},
        {"grey", 127, 127, 127},
        {"cyan", 123, 156, 240},
        {"sandyBrown", 255, 191, 116},
        {"navajoWhite", 255, 222, 173},
        {"sadar", 124, 57, 46},
        {"valor", 46, 74, 124},
        {"oliveDrab", 107, 142, 35},
        {"darkOrange", 255, 140, 0},
        {"textTutorial", 255, 255, 255},
    };
    auto& table = colorTable();
    for (auto const& [name, r, g, b] : rows)
        table[name] = engine::Color3B{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
}

} // namespace

bool Detail::mergeClientColors(std::map<std::string, HtmlColor> const& rows) {
    // Empty rows leave the flag unset, so a call made before World has any colours does not use up
    // the one merge.
    if (clientColorsMerged() || rows.empty()) return false;
    // The built-in rows go in before the client's. A table that held only client colours would no
    // longer be empty, so the built-in fill would be skipped for good; this order also lets a
    // client row replace the built-in one of its name.
    if (colorTable().empty()) fillBuiltInColors();
    clientColorsMerged() = true;
    for (auto const& [name, color] : rows) colorTable()[name] = static_cast<engine::Color3B>(color);
    return true;
}

engine::Color3B const& Color(std::string const& name) {
    static engine::Color3B const white{255, 255, 255};
    auto& table = colorTable();
    if (table.empty()) fillBuiltInColors();
    if (!clientColorsMerged()) {
        // The game data's named colours, under their table keys.
        std::map<std::string, HtmlColor> rows;
        for (auto const& [name, row] : World::sharedInstance().getClientColors())
            rows.emplace(name, row.get<"color">());
        Detail::mergeClientColors(rows);
    }
    auto const it = table.find(name);
    return it == table.end() ? white : it->second;
}

namespace Geometry {
// int() cuts off any fraction XY leaves, here and in the offsets below.
int BigWindow::topOffset() {
    return int(XY(36));
}
int TaskList::offsetFromTopPanel() {
    return int(XY(72));
}
int ListPanel::offsetFromTopPanel() {
    return int(XY(8));
}
int TopPanel::indicatorsOffsetPhone() {
    return int(XY(165));
}
} // namespace Geometry

} // namespace Gui::Default

std::unordered_map<std::string, FontInfo> FontConfig::m_fonts;
std::once_flag FontConfig::m_initFonts;

// Run once, through infoOf. With TrueType a row keeps its own size, so area.fnt gets XY(26); with
// bitmap fonts the row's size is ignored for XY(1.1). Name and colour are filled in either way.
void FontConfig::initFonts_() {
    struct Row {
        char const* file;
        char const* font;
        float size;
        int r, g, b;
    };
    static Row const rows[] = {
        {"static/data/font/area.fnt", "Arial-BoldMT", 26, 255, 255, 255},
        {"static/data/font/huge_bold.fnt", "TrebuchetMS-Bold", 46, 255, 255, 255},
        {"static/data/font/huge_outlined.fnt", "TrebuchetMS", 42, 255, 255, 255},
        {"static/data/font/huge.fnt", "TrebuchetMS", 46, 255, 255, 255},
        {"static/data/font/invert.fnt", "Arial-BoldMT", 32, 92, 64, 51},
        {"static/data/font/large_bold.fnt", "TrebuchetMS-Bold", 32, 255, 255, 255},
        {"static/data/font/large_outlined.fnt", "Arial-BoldMT", 30, 255, 255, 255},
        {"static/data/font/large.fnt", "TrebuchetMS", 28, 255, 255, 255},
        {"static/data/font/normal_bold.fnt", "TrebuchetMS-Bold", 28, 255, 255, 255},
        {"static/data/font/normal_gradient.fnt", "Arial-BoldMT", 30, 254, 219, 10},
        {"static/data/font/normal_outlined.fnt", "Arial-BoldMT", 28, 255, 255, 255},
        {"static/data/font/normal.fnt", "TrebuchetMS", 28, 255, 255, 255},
        {"static/data/font/small_bold.fnt", "TrebuchetMS-Bold", 26, 255, 255, 255},
        {"static/data/font/small_gradient.fnt", "Arial-BoldMT", 26, 254, 219, 10},
        {"static/data/font/small_outlined.fnt", "Arial-BoldMT", 20, 255, 255, 255},
        {"static/data/font/small.fnt", "TrebuchetMS-Bold", 26, 255, 255, 255},
        {"static/data/font/login_large.fnt", "TrebuchetMS", 80, 244, 188, 87},
        {"static/data/font/login_normal.fnt", "TrebuchetMS", 50, 255, 255, 255},
        {"static/data/font/login_small.fnt", "TrebuchetMS-Bold", 36, 255, 255, 255},
        {"undefined.fnt", "Zapfino", 36, 255, 25, 25},
    };
    bool const ttf = MorvikPlatforms::useTtfFonts();
    for (Row const& row : rows)
        m_fonts[row.file] = FontInfo{
            row.font, ttf ? XY(row.size) : XY(1.1f), false,
            engine::Color3B{std::uint8_t(row.r), std::uint8_t(row.g), std::uint8_t(row.b)}};
}

FontConfig::FontConfig(std::string const& file) : info_(infoOf(file)) {}

FontInfo const& FontConfig::infoOf(std::string const& file) {
    std::call_once(m_initFonts, &FontConfig::initFonts_);
    auto it = m_fonts.find(file);
    // The table must keep its undefined.fnt row: without it this second search would give end(),
    // which the return dereferences.
    if (it == m_fonts.end()) it = m_fonts.find("undefined.fnt");
    return it->second;
}

namespace Gui::Layout {

namespace {

// One space is taken for each counted sibling, because the widget stands beside them and makes as
// many gaps as there are siblings. A client width of 300, siblings of 80 and 50 and a space of 10
// leave 300 - 130 - 20 = 150. Without a widget or a parent the room is 0.
int roomAlong(GUIWidget* widget, bool horizontal) {
    if (!widget) return 0;
    GUIFrame* parent = widget->getParentFrame();
    if (!parent || parent->getWidgetCount() == 0) return 0;
    int const client = horizontal ? parent->getClientWidth() : parent->getClientHeight();
    int sum = 0, count = 0;
    for (auto const& child : parent->getWidgets()) {
        // The siblings the row and column layouts place: visible, not pinned.
        if (child.get() == widget || child->getIsPined() || !child->getIsVisible()) continue;
        sum += horizontal ? child->getWidth() : child->getHeight();
        ++count;
    }
    return std::max(client - sum - count * parent->getLayoutSpace(), 0);
}

} // namespace

int getWidgetMaxSizeWidth(GUIWidget* widget) {
    return roomAlong(widget, true);
}

int getWidgetMaxSizeHeight(GUIWidget* widget) {
    return roomAlong(widget, false);
}

int getWidgetMaxWidth(GUIWidget* widget) {
    GUIFrame* parent = widget ? widget->getParentFrame() : nullptr;
    if (!parent) return 0;
    if (parent->getLayout() == GUIFrame::LayoutColumn) return parent->getClientWidth();
    if (parent->getLayout() == GUIFrame::LayoutRow) return getWidgetMaxSizeWidth(widget);
    return 0;
}

int getWidgetMaxHeight(GUIWidget* widget) {
    GUIFrame* parent = widget ? widget->getParentFrame() : nullptr;
    if (!parent) return 0;
    if (parent->getLayout() == GUIFrame::LayoutRow) return parent->getClientHeight();
    if (parent->getLayout() == GUIFrame::LayoutColumn) return getWidgetMaxSizeHeight(widget);
    return 0;
}

// A widget with no parent, or one whose parent has neither a row nor a column layout, is given
// width 0 here, because getWidgetMaxWidth returns 0 for it.
void setWidgetWidthToMax(GUIWidget* widget) {
    if (widget) widget->setWidth(getWidgetMaxWidth(widget));
}

void setWidgetHeightToMax(GUIWidget* widget) {
    if (widget) widget->setHeight(getWidgetMaxHeight(widget));
}

void setWidgetWidthAndHeightToMax(GUIWidget* widget) {
    setWidgetWidthToMax(widget);
    setWidgetHeightToMax(widget);
}

// Two passes, because the widest must be known before any width changes: 80, 120 and 95 all become
// 120.
void setSizeWidthToMax(std::vector<GUIWidget*> const& widgets) {
    int widest = 0;
    for (GUIWidget* widget : widgets)
        if (widget) widest = std::max(widest, widget->getWidth());
    for (GUIWidget* widget : widgets) {
        if (!widget) continue;
        // Automatic width goes off before the width is set; otherwise the frame's next column or
        // row layout would work its width out from its children again and undo the value.
        if (auto* frame = dynamic_cast<GUIFrame*>(widget)) frame->setIsAutoWidth(false);
        widget->setWidth(widest);
    }
}

} // namespace Gui::Layout
