#include "platform/engine/Node.h"

#include "platform/engine/TransformStack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

} // namespace

Node::~Node() {
    // Children may outlive us through other owners; they must not point back.
    for (auto const& child : children_) child->parent_ = nullptr;
}

void Node::onEvent(Evt, EventDispatcher*, EventData const&) {}

void Node::update(float dt) {
    clientUpdate(dt * timeScale_);
}

void Node::clientUpdate(float dt) {
    // A child's hook may add or remove siblings; walk a copy.
    auto snapshot = children_;
    for (auto const& child : snapshot)
        if (child->parent_ == this) child->update(dt);
}

Point Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
}

bool Node::isAncestorOrSelf_(Node const* node) const {
    for (Node const* p = this; p; p = p->parent_)
        if (p == node) return true;
    return false;
}

void Node::insertSorted_(std::shared_ptr<Node> const& child) {
    auto at = std::upper_bound(children_.begin(), children_.end(), child->z_,
                               [](float z, auto const& c) { return z < c->z_; });
    children_.insert(at, child);
}

void Node::addChild(std::shared_ptr<Node> const& child, float z) {
    if (!child || child->parent_ || isAncestorOrSelf_(child.get())) return;
    child->z_ = z;
    child->parent_ = this;
    insertSorted_(child);
}

void Node::removeChild(std::shared_ptr<Node> const& child, bool) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    child->parent_ = nullptr;
    children_.erase(it);
}

void Node::removeAllChildren(bool) {
    auto gone = std::move(children_);
    children_.clear();
    for (auto const& child : gone) child->parent_ = nullptr;
}

void Node::reorderChild(std::shared_ptr<Node> const& child, float z) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    auto keep = *it;
    children_.erase(it);
    keep->z_ = z;
    insertSorted_(keep);
}

void Node::visit() {
    if (!visible_) return;
    TransformStack::push();
    TransformStack::concat(nodeToParentTransform());
    auto snapshot = children_;
    std::size_t i = 0;
    for (; i < snapshot.size() && snapshot[i]->z_ < 0; ++i)
        if (snapshot[i]->parent_ == this) snapshot[i]->visit();
    draw();
    for (; i < snapshot.size(); ++i)
        if (snapshot[i]->parent_ == this) snapshot[i]->visit();
    TransformStack::pop();
}

AffineTransform Node::nodeToParentTransform() const {
    // p' = position + R·K·S·(p − anchor): scale first, then skew, then the
    // clockwise rotation. Skewing after the scale keeps a slanted floor's lean
    // the same in parent units whatever its y scale.
    float r = rotation_ * kRadiansPerDegree;
    float cr = std::cos(r), sr = std::sin(r);
    float kx = skewX_ != 0 ? std::tan(skewX_ * kRadiansPerDegree) : 0;
    float ky = skewY_ != 0 ? std::tan(skewY_ * kRadiansPerDegree) : 0;
    AffineTransform t;
    t.a = scaleX_ * (cr + sr * ky);
    t.b = scaleX_ * (cr * ky - sr);
    t.c = scaleY_ * (cr * kx + sr);
    t.d = scaleY_ * (cr - sr * kx);
    Point ap = getAnchorPointInPoints();
    t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (Node const* p = parent_; p; p = p->parent_)
        t = AffineTransform::concat(t, p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Point Node::convertToWorldSpace(Point const& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpace(Point const& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{Point{}, contentSize_});
}

} // namespace engine
