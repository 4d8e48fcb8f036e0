// BotZone: the walking grid of a location's monster, built from one zone of
// the location's zones file (AreaZone). The zone's rectangle is cut into a
// square grid of subdivs × subdivs cells, laid on the map as a diamond
// (turned by −45 degrees and stretched to the rectangle's long side); a
// monster walks from cell centre to cell centre over the walkable cells.
// A zone whose grid cannot be built (no cells a side, fewer fills than
// cells) stays uninitialised, so no monster walks in it. GL thread.
#pragma once

#include "platform/engine/Geometry.h"

#include <string>
#include <vector>

class AreaZone;

class BotZone {
public:
    BotZone() = default;

    bool isInit() const { return initialised_; }
    void initFromTemplate(AreaZone const& zone);

    // Between the centres of cells (c1, r1) and (c2, r2) at t, in node
    // coordinates (y up).
    engine::Point getAlignPosition(int c1, int r1, int c2, int r2, float t) const;
    float scaleColumn(int column) const;
    float scaleRow(int row) const;
    // The cell's byte; 0 off the grid.
    int getFieldID(int column, int row) const;
    engine::Point getPosition() const { return {centreX_, centreY_}; }
    void setPosition(float x, float y) {
        centreX_ = x;
        centreY_ = y;
    }
    static float interpolate(float a, float b, float t) { return a + (b - a) * t; }
    static float gradToRad(float degrees) { return degrees * 0.017453292f; }
    // Debug drawing: the square's outline and its walkable cells in yellow.
    void draw() const;

    std::string const& getName() const { return name_; }
    float getSquareWidth() const { return squareWidth_; }
    float getSquareHeight() const { return squareHeight_; }
    float getStretchX() const { return stretchX_; }
    float getStretchY() const { return stretchY_; }
    float getRotation() const { return rotation_; }
    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    int getStartColumn() const { return startColumn_; }
    int getStartRow() const { return startRow_; }
    float getBotScale() const { return botScale_; }

private:
    std::string name_;
    float squareWidth_ = 0, squareHeight_ = 0;
    float stretchX_ = 1, stretchY_ = 1;
    float rotation_ = 0;
    float centreX_ = 0, centreY_ = 0;
    int columns_ = 0, rows_ = 0;
    int startColumn_ = 0, startRow_ = 0;
    float botScale_ = 0;
    bool initialised_ = false;
    std::vector<unsigned char> cells_;
};
