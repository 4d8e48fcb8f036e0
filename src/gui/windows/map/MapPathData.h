// The sea routes the world map's ships sail: a route (BezierCL) is a named
// chain of curves (BezierCurveVO), each from a start point to a finish point
// bending through its control points, in map units (x from the map's left
// edge, y from its top edge). Routes are plain values read from AMF route
// values; MapPathData reads a map's "seaRoutesJson" text into a table of
// such values. Reversing a route makes it trace the same path backwards, so
// a ship can sail it from either end. Any thread; used on the GL thread.
#pragma once

#include "amf/Amf.h"
#include "platform/engine/Geometry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Reads "x" and "y" of the value, where it holds them, into the point; a
// double is truncated.
void decodePoint(core::Amf const& value, engine::Point& point);

class BezierCurveVO {
public:
    BezierCurveVO() = default;
    explicit BezierCurveVO(core::Amf const& value) { deserialize(value); }

    // Resets the curve, then reads the value's end points and control points.
    void deserialize(core::Amf const& value);
    // Start and finish trade places, the control points reverse.
    void reversePoints();

    engine::Point const& getStartPoint() const { return startPoint_; }
    engine::Point const& getFinishPoint() const { return finishPoint_; }
    std::vector<engine::Point> const& getCurvePoints() const { return curvePoints_; }

private:
    engine::Point startPoint_{0, 0};
    engine::Point finishPoint_{0, 0};
    std::vector<engine::Point> curvePoints_;
};

class BezierCL {
public:
    BezierCL() = default;
    explicit BezierCL(core::Amf const& value) { deserialize(value); }

    // Reads id, title and colour, and appends the value's curves to those held.
    void deserialize(core::Amf const& value);
    // Toggles isReverse and reverses the curves and each curve's points.
    void reverseRoute();

    int getId() const { return id_; }
    std::string const& getTitle() const { return title_; }
    std::vector<BezierCurveVO> const& getPathes() const { return pathes_; }
    int getColor() const { return color_; }
    bool getIsReverse() const { return isReverse_; }

private:
    int id_ = 0;
    std::string title_;
    std::vector<BezierCurveVO> pathes_;
    int color_ = 0;
    bool isReverse_ = false;
};

class MapPathData {
public:
    // Longest route text and deepest nesting read; beyond either the table
    // stays empty.
    static constexpr std::size_t kMaxTextSize = 1 << 20;
    static constexpr int kMaxDepth = 16;

    MapPathData() = default;

    // Fills the table from a map's route text: a JSON object of routes by key
    // (or one route object, filed under its title) or an array of routes (by
    // index). Text that does not parse, or is too long or too deep, leaves
    // the table empty.
    void setData(std::string_view text);
    std::map<std::string, core::Amf> const& getRoutes() const { return routes_; }

private:
    std::map<std::string, core::Amf> routes_;
};
