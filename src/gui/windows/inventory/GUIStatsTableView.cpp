// GUIStatsTableView. GL thread only.
#include "gui/windows/inventory/GUIStatsTableView.h"

#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"

#include <cmath>

namespace {

constexpr char const* kStatsNormalFont = "static/data/font/normal.fnt";
constexpr char const* kStatsBoldFont = "static/data/font/normal_bold.fnt";
constexpr char const* kStatsGreyShader = "blackandwhite";
constexpr engine::Color3B kStatsHeaderColour{97, 71, 51};
constexpr engine::Color3B kStatsGainColour{67, 95, 0};

} // namespace

GUIStatsTableView::GUIStatsTableView(std::string title, bool greyed)
    : title_(std::move(title)), greyed_(greyed) {}

GUIStatsTableView::~GUIStatsTableView() = default;

// The table is made here and not in the constructor, so table_ is null until this has run;
// createLabel and refresh both test for that.
void GUIStatsTableView::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setLayout(LayoutColumn, 0);

    table_ = GUIFrame::frameAuto();
    table_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    table_->setLayout(LayoutColumn, 0);
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/ListFrame", 8)) {
        if (greyed_) skin->setCustomShader(kStatsGreyShader);
        table_->addTileset(skin);
    }
    int const margin = int(XY(4));
    table_->setClientMargin(margin, margin, margin, margin);
    addWidget(table_);

    // An empty title adds no header at all, so it leaves no blank strip.
    if (!title_.empty()) {
        auto header = GUIFrame::frameAuto();
        header->setLayout(LayoutRow, 0);
        header->setClientMargin(int(XY(20)), int(XY(4)), int(XY(4)), int(XY(4)));
        auto label = GUILabel::labelWithString(title_, kStatsBoldFont, 0, 0, false);
        label->setColor(kStatsHeaderColour);
        header->addWidget(label);
        addWidget(header);
    }
}

// Given sizes are returned as they are, and only the fallback goes through XY. With sizes {200},
// column 0 is 200 wide and column 1 is XY(130).
int GUIStatsTableView::getColumnSize(std::size_t index) const {
    if (index < columnSizes_.size()) return static_cast<int>(columnSizes_[index]);
    return int(XY(130));
}

std::shared_ptr<GUIFrame> GUIStatsTableView::createLabel(std::string const& text,
                                                         engine::Color3B const& colour, bool bold,
                                                         int width, int anchor) const {
    // Both side margins of the table come off each cell: a width of 130 with client margins of 4
    // and 4 gives 122. Before the table exists nothing is taken off, and a column narrower than
    // the margins gives 0.
    int const side = table_ ? table_->getClientLeft() + table_->getClientRight() : 0;
    auto cell = GUIFrame::frame(std::max(0, width - side), int(XY(40)));
    cell->setLayoutAnchor(anchor);
    cell->setLayout(LayoutColumn, 0);
    cell->setClientMargin(int(XY(20)), 0, int(XY(20)), 0);
    auto label =
        GUILabel::labelWithString(text, bold ? kStatsBoldFont : kStatsNormalFont, 0, 0, false);
    label->setColor(colour);
    cell->addWidget(label);
    return cell;
}

std::string GUIStatsTableView::formatValue(Skill const& skill, double value) {
    std::string text = Utils::itoa(Utils::toIntClamped(value));
    if (double const k = skill.getShowK(); k != 0) value *= k;
    if (skill.getPercent()) text = Utils::ftoa(value, 2);
    // A spread replaces the text made so far, percentage included. The low end rounds down and the
    // high end up, so the shown range covers the real one: 10 with a range of 0.25 spans 7.5 to
    // 12.5 and reads "7 - 13".
    if (double const r = skill.getShowRange(); r != 0)
        text = Utils::itoa(Utils::toIntClamped(std::floor(value * (1 - r)))) + " - " +
               Utils::itoa(Utils::toIntClamped(std::ceil(value * (1 + r))));
    // Added last, so that the sign follows a spread as well as a single value.
    if (skill.getPercent()) text += " %";
    return text;
}

std::string GUIStatsTableView::formatDifference(Skill const& skill, double before, double after,
                                                bool& gain) {
    gain = false;
    // The empty string is how refresh learns that nothing changed; it then keeps the normal colour
    // and weight.
    if (after - before == 0) return {};
    if (double const k = skill.getShowK(); k != 0) {
        before *= k;
        after *= k;
    }
    double const d = std::fabs(after - before);
    // A difference of whole tenths-free steps shows as a whole number.
    long long const tenths =
        static_cast<long long>(Utils::toIntClamped(10 * after)) - Utils::toIntClamped(10 * before);
    std::string const text =
        tenths % 10 == 0 ? Utils::itoa(Utils::toIntClamped(d)) : Utils::ftoa(d, 1);
    // Compared after scaling, so a negative show factor turns the direction round: 1 to 2 with a
    // factor of -1 becomes -1 to -2, a loss. The text holds the absolute difference, so the sign
    // comes from here alone.
    gain = after > before;
    return std::string("(") + (gain ? "+" : "-") + text + ")";
}

// Does nothing before init_construct. Otherwise it drops the old rows and makes them all again, so
// it can be called repeatedly without doubling them.
void GUIStatsTableView::refresh(bool after) {
    if (!table_) return;
    table_->removeAllWidgets();
    int rowNumber = 0;
    for (Stat const& stat : data_) {
        ++rowNumber;
        auto row = GUIFrame::frame(getClientWidth(), int(XY(40)));
        // Without the interface atlas there is no background to draw.
        if (auto background = rowNumber % 2 == 1 ? Tileset::tileset(0, 8) : nullptr) {
            background->setTile(2, "static/data/gui/panels/tableBackground.png", true);
            if (greyed_) background->setCustomShader(kStatsGreyShader);
            row->addTileset(background);
        }
        row->setIsAutoWidth(true);
        row->setIsAutoHeight(true);
        row->setLayout(LayoutRow, 0);
        Skill const& skill = stat.getSkill();
        std::vector<double> const& values = stat.getValues();
        engine::Color3B colour = Gui::Default::Color("title");
        // A row with neither one nor two values gets no cells, but it is still added and counted,
        // so the striping below it does not shift.
        if (values.size() == 1) {
            row->addWidget(createLabel(skill.getTitle(), colour, false, getColumnSize(0),
                                       AnchorLeft | AnchorCenterY));
            row->addWidget(createLabel(formatValue(skill, values[0]), colour, false,
                                       getColumnSize(1), AnchorRight | AnchorCenterY));
        } else if (values.size() == 2) {
            // `after` picks only the value shown; the difference always runs from the first to the
            // second. For a plain whole-number skill, {10, 12} reads "10(+2)" with false and
            // "12(+2)" with true.
            std::string const text = formatValue(skill, after ? values[1] : values[0]);
            bool gain = false;
            std::string const difference = formatDifference(skill, values[0], values[1], gain);
            // Chosen before either cell is made, because the title and the value share the colour.
            // Only the value turns bold.
            if (!difference.empty())
                colour = gain ? kStatsGainColour : Gui::Default::Color("redred");
            row->addWidget(createLabel(skill.getTitle(), colour, false, getColumnSize(0),
                                       AnchorLeft | AnchorCenterY));
            row->addWidget(createLabel(text + difference, colour, !difference.empty(),
                                       getColumnSize(1), AnchorRight | AnchorCenterY));
        }
        table_->addWidget(row);
    }
}
