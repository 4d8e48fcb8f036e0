/*
 * Turns a zone's rectangle into a grid of cells and converts cells to points on the map.
 * initFromTemplate sets the geometry and copies the cells, and the other methods only read them.
 * getAlignPosition and draw place the grid by the same steps: turn, stretch, then move to the
 * centre, whose y is negated because it is stored downwards. Before a successful initFromTemplate
 * there are no columns or rows, and each method has a guard for that.
 */
#include "area/map/BotZone.h"

#include "messages/records/AreaRecords.h"
#include "platform/engine/TransformStack.h"
#include "platform/gl/DrawPrimitives.h"

#include <algorithm>
#include <cmath>

// Both early returns come before the first member is written, so a rejected zone leaves the object
// as it was.
void BotZone::initFromTemplate(AreaZone const& zone) {
    int const subdivs = zone.getSubdivs();
    int const width = zone.getWidth(), height = zone.getHeight();
    // The size test divides instead of multiplying, so a huge subdivs cannot overflow. With 10
    // subdivs, 99 fills give 9, which is too few, and 100 give 10, which passes.
    std::vector<unsigned char> const& fills = zone.getFills();
    // Both would divide by zero, or read cells the zone does not have.
    if (subdivs <= 0 || fills.size() / std::size_t(subdivs) < std::size_t(subdivs)) return;
    int const side = std::min(width, height);
    if (side <= 0) return;

    initialised_ = true;
    name_ = zone.getName();
    // Uses the whole-number cell width: 28 gives 0.3, and 107 gives 79 * 0.7 / 79 + 0.3 = 1, the
    // upper limit.
    botScale_ = std::min(1.0f, float(width / subdivs - 28) * 0.7f / 79.0f + 0.3f);
    centreX_ = float(zone.getX() + width / 2);
    centreY_ = float(zone.getY() + height / 2);
    // Makes the square's diagonal equal to the short side: for 200 the square is about 141.4 wide,
    // and turned by 45 degrees it spans 200 again.
    squareWidth_ = squareHeight_ = std::sqrt(float(side) * float(side) * 0.5f);
    rotation_ = -45;
    columns_ = rows_ = subdivs;
    stretchY_ = 1.0f;
    // A zone of 400 by 200 gets 2, so the diamond becomes 400 wide and 200 high.
    stretchX_ = float(std::max(width, height)) / float(side);
    cells_.assign(fills.begin(), fills.begin() + std::ptrdiff_t(subdivs) * subdivs);
    // The start is the first non-zero cell, row by row: index 23 in 10 columns is column 3, row 2.
    // With none, the start cell is left unchanged.
    auto walkable = std::find_if(cells_.begin(), cells_.end(), [](unsigned char c) { return c; });
    if (walkable != cells_.end()) {
        int const i = int(walkable - cells_.begin());
        startColumn_ = i % columns_;
        startRow_ = i / columns_;
    }
}

engine::Point BotZone::getAlignPosition(int c1, int r1, int c2, int r2, float t) const {
    if (columns_ <= 0 || rows_ <= 0) return {centreX_, -centreY_};
    float const cellW = squareWidth_ / float(columns_), cellH = squareHeight_ / float(rows_);
    float const x1 = cellW * float(c1) + cellW * 0.5f, y1 = cellH * float(r1) + cellH * 0.5f;
    float const x2 = cellW * float(c2) + cellW * 0.5f, y2 = cellH * float(r2) + cellH * 0.5f;
    // Moves the origin from the square's corner to its middle, so that it turns about the centre.
    // With 4 columns over a width of 100, the centre of column 0 is at 12.5 and becomes -37.5.
    float const lx = interpolate(x1, x2, t) - squareWidth_ * 0.5f;
    float const ly = interpolate(y1, y2, t) - squareHeight_ * 0.5f;
    float const a = gradToRad(rotation_);
    return {centreX_ + stretchX_ * (std::cos(a) * lx - std::sin(a) * ly),
            stretchY_ * (std::sin(a) * lx + std::cos(a) * ly) - centreY_};
}

// Measured from the square's edge, before any turn or stretch: column 1 of 4 over a width of 100
// gives 37.5.
float BotZone::scaleColumn(int column) const {
    if (columns_ <= 0) return 0;
    float const cell = squareWidth_ / float(columns_);
    return cell * float(column) + cell * 0.5f;
}

float BotZone::scaleRow(int row) const {
    if (rows_ <= 0) return 0;
    float const cell = squareHeight_ / float(rows_);
    return cell * float(row) + cell * 0.5f;
}

// Cells are stored row by row. The bounds test also covers an empty grid, where every index is out
// of range.
int BotZone::getFieldID(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return 0;
    return cells_[std::size_t(column) + std::size_t(row) * std::size_t(columns_)];
}

void BotZone::draw() const {
    if (!initialised_) return;
    using engine::DrawPrimitives;
    engine::TransformStack::push();
    // Points are turned first, then stretched, then moved. Swapping the two concat calls would
    // skew the diamond away from the positions getAlignPosition gives.
    engine::TransformStack::translate(centreX_, -centreY_);
    engine::TransformStack::concat(engine::AffineTransform{stretchX_, 0, 0, stretchY_, 0, 0});
    float const a = gradToRad(rotation_);
    engine::TransformStack::concat(
        engine::AffineTransform{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0});
    float const w = squareWidth_, h = squareHeight_;
    engine::Point const corner{-w / 2, -h / 2};
    DrawPrimitives::setDrawColor4F(1, 1, 1, 1);
    DrawPrimitives::drawLine(corner, {w / 2, -h / 2});
    DrawPrimitives::drawLine({w / 2, -h / 2}, {w / 2, h / 2});
    DrawPrimitives::drawLine({w / 2, h / 2}, {-w / 2, h / 2});
    DrawPrimitives::drawLine({-w / 2, h / 2}, corner);
    DrawPrimitives::setDrawColor4F(1, 1, 0, 1);
    float const cw = w / float(columns_), ch = h / float(rows_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            if (getFieldID(c, r))
                DrawPrimitives::drawSolidRect(
                    {corner.x + cw * float(c), corner.y + ch * float(r)},
                    {corner.x + cw * float(c + 1), corner.y + ch * float(r + 1)});
    engine::TransformStack::pop();
}
