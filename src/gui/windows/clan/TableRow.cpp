// TableRow, LevelIndicator and the yellow lines. GL thread only.
#include "gui/windows/clan/TableRow.h"

#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"

#include <string>

namespace {

// Pinning keeps the line at the given position when the row lays out its cells, so it takes no
// place of its own between them.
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

TableRow::TableRow(std::vector<int> widths, int height, bool topLine,
                   std::function<void(Cells const&)> fill)
    : widths_(std::move(widths)), height_(height), topLine_(topLine), fill_(std::move(fill)) {}

TableRow::~TableRow() = default;

// Every setting comes before the layout kind and the children go in last:
// each setting of a frame with a layout lays it out again.
void TableRow::init_construct() {
    GUIFrame::init_construct();
    int width = 0;
    for (int w : widths_) {
        // One cell is made for each width, in order, so cells_ and widths_ share their index; the
        // loop that adds the cells relies on this.
        auto cell = GUIFrame::frame(w, 0);
        cell->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        cell->setIsAutoHeight(true);
        cell->setLayout(LayoutRow, 0);
        cells_.push_back(cell);
        width += w;
    }
    if (fill_) {
        fill_(cells_);
        // The filler is used once. Dropping it releases whatever it captured instead of holding it
        // for the life of the row.
        fill_ = nullptr;
    }
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setWidthAndHeight(width, height_);
    // x is the left edge of the current cell. Widths of 100 and 50 put lines at 0 and 100, the
    // closing line at 150, and give the horizontal lines a length of 150.
    int x = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        auto line = addVSeparator(x);
        line->setSeparatorLength(height_);
        addWidget(line);
        addWidget(cells_[i]);
        x += widths_[i];
    }
    // Without cells there is no right end to close, and the bottom line gets length 0.
    if (!widths_.empty()) {
        auto line = addVSeparator(x);
        line->setSeparatorLength(height_);
        addWidget(line);
    }
    setLayout(LayoutRow, 0);
    auto bottom = addHSeparator(0);
    bottom->setSeparatorLength(x);
    addWidget(bottom);
    if (topLine_) {
        // Positions count from the bottom, so a row of height 40 has its top line at 37, just
        // inside the upper edge.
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
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutRow, 0);
    // The level goes straight into the file name, 3 giving clanLevel3.png, so each level shown
    // needs its own picture.
    addWidget(GUISprite::spriteWithName("static/data/gui/clans/clanLevel" + std::to_string(level_) +
                                        ".png"));
}
