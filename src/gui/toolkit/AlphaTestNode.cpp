// Alpha hit masks: measuring, the offscreen draw and the point test. GL
// thread only.
#include "gui/toolkit/AlphaTestNode.h"

#include "platform/engine/TransformStack.h"
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace {

// Box coordinates, all in one space: the node's own units (its own and its
// ancestors' scale and rotation taken out, as the mask is drawn) laid at its
// world origin, y negated.
Vec2<float> boxPoint(engine::Point const& origin, engine::Point const& own) {
    return {origin.x + own.x, -(origin.y + own.y)};
}

// The corners of `node`'s content, a descendant of `root`, in root's space:
// from where its origin stands in root's space, its content in its own units
// extending right of and below it, as root's own. Its own scale and rotation
// are left out: a movie player scaled to its stage draws far less than its
// scaled content box, and that box must not stretch the mask over nothing.
void collectPoints(engine::Node const& root, engine::Point const& origin, engine::Node const& node,
                   std::vector<Vec2<float>>& out) {
    engine::Size const s = node.getContentSize();
    engine::Point const at = root.convertToNodeSpace(node.convertToWorldSpace({0, 0}));
    for (engine::Point const c :
         {engine::Point{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}})
        out.push_back(boxPoint(origin, {at.x + c.x, at.y - c.y}));
    for (auto const& child : node.getChildren()) collectPoints(root, origin, *child, out);
}

} // namespace

std::vector<Vec2<float>> MaskCreator::boundPoints(engine::Node const& node) {
    // The node's own content extends right of and below its origin, as the
    // map objects' movies are drawn.
    engine::Size const s = node.getContentSize();
    engine::Point const o = node.convertToWorldSpace({0, 0});
    std::vector<Vec2<float>> out;
    for (engine::Point const c :
         {engine::Point{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}})
        out.push_back(boxPoint(o, {c.x, -c.y}));
    return out;
}

std::vector<Vec2<float>> MaskCreator::boundPointsIC(engine::Node const& node) {
    std::vector<Vec2<float>> out = boundPoints(node);
    engine::Point const o = node.convertToWorldSpace({0, 0});
    for (auto const& child : node.getChildren()) collectPoints(node, o, *child, out);
    return out;
}

engine::Rect MaskCreator::boundingBox(engine::Node const& node) {
    std::vector<Vec2<float>> const points = boundPointsIC(node);
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (auto const& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::shared_ptr<engine::RasterImage> MaskCreator::ccimage(engine::Node& node, Vec2<int> size) {
    engine::Rect const box = boundingBox(node);
    if (!(box.size.width > 0) || !(box.size.height > 0) || size.x <= 0 || size.y <= 0)
        return nullptr;
    auto target = engine::RenderTexture::create("ALPHAMASK", size.x, size.y);
    if (!target || !target->beginWithClear(0, 0, 0, 0)) return nullptr;
    // The box fills the target; the node keeps its place in its tree and is
    // drawn in its own space laid at its world origin (as if unrotated and
    // unscaled), with its descendants as they stand in it.
    float const sx = float(size.x) / box.size.width, sy = float(size.y) / box.size.height;
    engine::Point const origin = node.convertToWorldSpace({0, 0});
    engine::TransformStack::push();
    engine::TransformStack::concat(engine::AffineTransform{sx, 0, 0, sy, 0, 0});
    engine::TransformStack::translate(origin.x - box.origin.x,
                                      origin.y + box.origin.y + box.size.height);
    engine::ChildList const children = node.getChildren();
    auto it = children.begin();
    for (; it != children.end() && (*it)->getZOrder() < 0; ++it) (*it)->visit();
    node.draw();
    for (; it != children.end(); ++it) (*it)->visit();
    engine::TransformStack::pop();
    target->end();
    auto image = std::make_shared<engine::RasterImage>();
    if (!target->newImage(*image)) return nullptr;
    return image;
}

Mask<bool> MaskCreator::transparencyBitMask(engine::Node& node, Vec2<int> size, int threshold) {
    Mask<bool> mask(size.x, size.y);
    auto const image = ccimage(node, size);
    if (!image || image->getChannels() != 4 || image->getWidth() != size.x ||
        image->getHeight() != size.y)
        return mask;
    std::vector<std::uint8_t> const& pixels = image->getPixels();
    for (int i = 0; i < size.y; ++i)
        for (int j = 0; j < size.x; ++j) {
            std::size_t const at = 4 * (std::size_t(i) * std::size_t(size.x) + std::size_t(j));
            if (int(pixels[at + 3]) >= threshold) mask.setValue(j, i, true);
        }
    return mask;
}

// ---- AlphaTestNode ---------------------------------------------------------

std::shared_ptr<AlphaTestNode> AlphaTestNode::alphaTestNode(Vec2<int> size) {
    auto node = std::make_shared<AlphaTestNode>();
    node->init(size);
    return node;
}

bool AlphaTestNode::init(Vec2<int> size) {
    if (size.x == 0 || size.y == 0)
        mask_.resize(1, 1);
    else
        mask_.resize(size.x, size.y);
    setContentSize({1, 1});
    return true;
}

std::shared_ptr<AlphaTestNode> AlphaTestNode::this_alphatestnode() {
    return std::static_pointer_cast<AlphaTestNode>(shared_from_this());
}

void AlphaTestNode::addChild(std::shared_ptr<engine::Node> const& child, float z) {
    if (!child) return;
    engine::Size const s = child->getContentSize();
    if (s.width * s.height == 0) child->setContentSize({1, 1});
    engine::Node::addChild(child, z);
    updateMask();
}

void AlphaTestNode::removeChild(std::shared_ptr<engine::Node> const& child, bool cleanup) {
    if (!child) return;
    engine::Node::removeChild(child, cleanup);
    if (!getChildren().empty()) updateMask();
}

void AlphaTestNode::UpdateBB() {
    box_ = MaskCreator::boundingBox(*this);
}

void AlphaTestNode::updateMask() {
    box_ = MaskCreator::boundingBox(*this);
    mask_ = MaskCreator::transparencyBitMask(*this, {mask_.getWidth(), mask_.getHeight()}, 1);
}

bool AlphaTestNode::testPoint(engine::Point const& point) const {
    engine::Node const* parent = getParent();
    if (!parent) return false;
    // A zero scale or an empty box has no cells to hit.
    if (parent->getScaleX() == 0 || parent->getScaleY() == 0 || !(box_.size.width > 0) ||
        !(box_.size.height > 0))
        return false;
    // The point in the box's space: the node's own units laid at its origin.
    Vec2<float> const at = boxPoint(convertToWorldSpace({0, 0}), convertToNodeSpace(point));
    float const column = (at.x - box_.origin.x) / box_.size.width * float(mask_.getWidth());
    float const row = (at.y - box_.origin.y) / box_.size.height * float(mask_.getHeight());
    // Truncation toward zero: anything above −1 is cell 0. Compared before
    // the conversion, so no float outside int range is ever cast.
    if (!(column > -1) || !(row > -1)) return false;
    if (!(column < float(mask_.getWidth())) || !(row < float(mask_.getHeight()))) return false;
    int const c = int(column), r = int(row);
    return mask_.getValue(c, mask_.getHeight() - 1 - r);
}
