// TableRow, LevelIndicator and the yellow lines. GL thread only.
#include "gui/windows/clan/TableRow.h"

#include "app/text/Format.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"

namespace {

std::shared_ptr<GUISeparator> pinnedLine(char const* image, bool vertical, int x, int y) {
    auto line = GUISeparator::createWithImage(image, 0, vertical);
    line->setIsPined(true);
    line->setPosition(x, y, AnchorLeft | AnchorBottom);
    return line;
}

} // namespace

std::shared_ptr<GUISeparator> addVSeparator(int x) {
    return pinnedLine("static/data/gui/separators/vertical_yellow.png", true, x, 0);
}

std::shared_ptr<GUISeparator> addHSeparator(int y) {
    return pinnedLine("static/data/gui/separators/horizontal_yellow.png", false, 0, y);
}

// ---- TableRow ----

TableRow::TableRow(std::vector<int> widths, int height, bool topLine)
    : widths_(std::move(widths)), height_(height), topLine_(topLine) {}

TableRow::~TableRow() = default;

void TableRow::init_construct() {
    GUIFrame::init_construct();
    int x = 0;
    for (int width : widths_) {
        auto cell = GUIFrame::frame(width, 0);
        cell->setLayout(LayoutRow, 0);
        cell->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        cell->setIsAutoHeight(true);
        auto line = addVSeparator(x);
        line->setSeparatorLength(height_);
        addWidget(line);
        addWidget(cell);
        cells_.push_back(cell);
        x += width;
    }
    if (!widths_.empty()) {
        auto line = addVSeparator(x);
        line->setSeparatorLength(height_);
        addWidget(line);
    }
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setWidthAndHeight(x, height_);
    auto bottom = addHSeparator(0);
    bottom->setSeparatorLength(x);
    addWidget(bottom);
    if (topLine_) {
        auto top = addHSeparator(height_ - 3);
        top->setSeparatorLength(x);
        addWidget(top);
    }
}

// ---- LevelIndicator ----

LevelIndicator::LevelIndicator(int level) : level_(level) {}

LevelIndicator::~LevelIndicator() = default;

void LevelIndicator::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    addWidget(
        GUISprite::spriteWithName(Morvik::format("static/data/gui/clans/clanLevel%s.png", level_)));
}
