#include "platform/engine/Node.h"

#include "platform/engine/TransformStack.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

using Children = ChildList;

// A walk over a node's children in progress (the update step or the draw
// pass); the walks of this thread are a list, innermost first. A walk reads
// the children in place; a change to them while it runs first saves the
// list it walks (once a walk), so the walk goes on over the children it
// began with and a child removed meanwhile lives until the walk ends. A
// frame that changes nothing copies nothing.
class Walk {
public:
    explicit Walk(Children const& children) : children_(&children), outer_(innermost) {
        innermost = this;
    }
    Walk(Walk const&) = delete;
    Walk& operator=(Walk const&) = delete;
    ~Walk() { innermost = outer_; }

    std::size_t size() const { return children_->size(); }
    Node& operator[](std::size_t i) const { return *(*children_)[i]; }

    // Before `children` change: every walk still reading them saves them.
    static void beforeChange(Children const& children) {
        for (Walk* walk = innermost; walk != nullptr; walk = walk->outer_)
            if (walk->children_ == &children) {
                walk->saved_ = children;
                walk->children_ = &walk->saved_;
            }
    }

private:
    static thread_local Walk* innermost;

    Children const* children_;
    Children saved_;
    Walk* outer_;
};

thread_local Walk* Walk::innermost = nullptr;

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
    // A child's hook may add or remove siblings: the walk saves the list
    // only then.
    Walk const walk(children_);
    for (std::size_t i = 0; i < walk.size(); ++i)
        if (Node& child = walk[i]; child.parent_ == this) child.update(dt);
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
    // Room for a few at once: most nodes hold a handful, which would
    // otherwise grow the list one, two, then four at a time.
    if (children_.size() == children_.capacity() && children_.size() < 4) children_.reserve(4);
    // A child of the highest z goes last without a search: a line of words
    // gets its thousands of children so.
    if (children_.empty() || children_.back()->z_ <= child->z_) {
        children_.push_back(child);
        return;
    }
    auto at = std::upper_bound(children_.begin(), children_.end(), child->z_,
                               [](float z, auto const& c) { return z < c->z_; });
    children_.insert(at, child);
}

void Node::addChild(std::shared_ptr<Node> const& child, float z) {
    if (!child || child->parent_ || isAncestorOrSelf_(child.get())) return;
    Walk::beforeChange(children_);
    child->z_ = z;
    child->parent_ = this;
    insertSorted_(child);
}

void Node::removeChild(std::shared_ptr<Node> const& child, bool) {
    if (!child || child->parent_ != this) return;
    // From the end, where the children added last stand (of their z).
    auto const found = std::find(children_.rbegin(), children_.rend(), child);
    if (found == children_.rend()) return;
    auto const it = std::prev(found.base());
    Walk::beforeChange(children_);
    child->parent_ = nullptr;
    children_.erase(it);
}

void Node::removeAllChildren(bool) {
    Walk::beforeChange(children_);
    auto gone = std::move(children_);
    children_.clear();
    for (auto const& child : gone) child->parent_ = nullptr;
}

void Node::reorderChild(std::shared_ptr<Node> const& child, float z) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    Walk::beforeChange(children_);
    auto keep = *it;
    children_.erase(it);
    keep->z_ = z;
    insertSorted_(keep);
}

void Node::visit() {
    if (!visible_) return;
    TransformStack::push();
    TransformStack::concat(nodeToParentTransform());
    Walk const walk(children_);
    std::size_t i = 0;
    for (; i < walk.size() && walk[i].z_ < 0; ++i)
        if (walk[i].parent_ == this) walk[i].visit();
    draw();
    for (; i < walk.size(); ++i)
        if (walk[i].parent_ == this) walk[i].visit();
    TransformStack::pop();
}

void ContentHash::addBytes(void const* bytes, std::size_t size) {
    // FNV-1a over whole words, then the bytes left: a window's skins are
    // a hundred kilobytes of quads a frame.
    constexpr std::uint64_t prime = 0x100000001b3ull;
    auto const* p = static_cast<unsigned char const*>(bytes);
    std::uint64_t h = value_;
    for (; size >= 8; size -= 8, p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * prime;
        h ^= h >> 29;
    }
    for (; size > 0; --size, ++p) h = (h ^ *p) * prime;
    value_ = h;
}

bool Node::hashContent(ContentHash& hash) const {
    hash.add(position_.x);
    hash.add(position_.y);
    hash.add(anchor_.x);
    hash.add(anchor_.y);
    hash.add(contentSize_.width);
    hash.add(contentSize_.height);
    for (float value : {scaleX_, scaleY_, rotation_, skewX_, skewY_, z_}) hash.add(value);
    hash.add(transform_.has_value());
    if (transform_)
        for (float value : {transform_->a, transform_->b, transform_->c, transform_->d,
                            transform_->tx, transform_->ty})
            hash.add(value);
    hash.add(children_.size());
    return true;
}

bool Node::hashTree(ContentHash& hash) const {
    bool const skipped = drawsNothing();
    hash.add(skipped);
    if (skipped) return true;
    if (!hashContent(hash)) return false;
    for (auto const& child : children_)
        if (!child->hashTree(hash)) return false;
    return true;
}

AffineTransform Node::nodeToParentTransform() const {
    if (transform_) return *transform_;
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
