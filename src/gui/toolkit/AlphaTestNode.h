// Alpha hit masks: the map objects of the location are irregular pictures,
// and a touch selects one only where it is drawn. AlphaTestNode holds the
// object's drawing as children and keeps, rebuilt whenever a child is added
// (or removed while others remain), a bit mask of its opaque pixels at a
// resolution fixed at creation and the box that mask covers; testPoint
// answers whether a world point falls on an opaque pixel. MaskCreator
// measures a node tree and draws it offscreen to build the mask. Box
// coordinates, one space for the box, the drawing and the point test: the
// node's own units laid at its world origin, y negated (growing downward, as
// the movies of the map objects are drawn); under unscaled ancestors that is
// world x and world y negated. GL thread only.
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"
#include "platform/render/RasterImage.h"

#include <memory>
#include <vector>

template <class T> struct Vec2 { T x{}, y{}; };

template <class T> class Mask;

// One bit per cell; entry (x, y) at index x + y · width.
template <> class Mask<bool> {
public:
    Mask() = default;
    Mask(int width, int height) { resize(width, height); }

    // All bits false; a negative side counts as 0.
    void resize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        bits_.assign(std::size_t(width_) * std::size_t(height_), false);
    }
    bool getValue(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        return bits_[std::size_t(x) + std::size_t(y) * std::size_t(width_)];
    }
    void setValue(int x, int y, bool value) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        bits_[std::size_t(x) + std::size_t(y) * std::size_t(width_)] = value;
    }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> bits_;
};

class MaskCreator {
public:
    // The four corners of the node's content box in box coordinates (scale
    // and rotation of the node not applied), extending below its origin.
    static std::vector<Vec2<float>> boundPoints(engine::Node const& node);
    // The node's corners, then those of every descendant in child order,
    // each descendant's content in its own units (its own scale and rotation
    // not applied) from where its origin stands in the node's space.
    static std::vector<Vec2<float>> boundPointsIC(engine::Node const& node);
    // (x, y, width, height) around boundPointsIC.
    static engine::Rect boundingBox(engine::Node const& node);
    // The node and its descendants drawn offscreen so that its box fills a
    // W × H picture, read back as RGBA8 rows in the engine's read-back order
    // (the bottom of the box first). Null when no target can be made or the
    // box has no area. The node stays where it is in its tree.
    static std::shared_ptr<engine::RasterImage> ccimage(engine::Node& node, Vec2<int> size);
    // Bit (x, y) set where the alpha of picture row y, column x is at least
    // `threshold`; all false without a picture.
    static Mask<bool> transparencyBitMask(engine::Node& node, Vec2<int> size, int threshold);
};

class AlphaTestNode : public engine::Node {
public:
    static std::shared_ptr<AlphaTestNode> alphaTestNode(Vec2<int> size);

    // The mask becomes size.x × size.y (1 × 1 when either is 0); the node's
    // own content size (1, 1).
    bool init(Vec2<int> size);

    // Null children are refused. A child without area gets content size
    // (1, 1) first. Both rebuild the mask (removal only while children
    // remain).
    void addChild(std::shared_ptr<engine::Node> const& child, float z = 0) override;
    void removeChild(std::shared_ptr<engine::Node> const& child, bool cleanup = true) override;

    void updateMask();
    void UpdateBB();
    // `point` in world coordinates.
    bool testPoint(engine::Point const& point) const;

    std::shared_ptr<AlphaTestNode> this_alphatestnode();
    Mask<bool> const& getMask() const { return mask_; }
    engine::Rect const& getBox() const { return box_; }

private:
    Mask<bool> mask_;
    engine::Rect box_;
};
