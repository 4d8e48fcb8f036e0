// The engine's scene-graph node: every sprite, label, widget, animation and
// map object of the client is one. Nodes are held by shared pointers and know
// their weak self; each has an integer id, a per-frame hook and is an
// EventListener of the client's bus, so any node can subscribe to events.
//
// A node places its content by position, anchor point (a fraction of its
// content size), scale, rotation and skew, and draws its children in z order
// around its own draw(). GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "platform/engine/AffineTransform.h"
#include "platform/engine/Geometry.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Node;

// What a drawing depends on, folded into one number. A kept picture of a
// subtree (a window's surface in its open effect) remembers the hash of the
// state it was drawn from and is drawn again only when the hash moves.
// Values go in by their bytes: only types without padding.
class ContentHash {
public:
    void addBytes(void const* bytes, std::size_t size);
    template <class T> void add(T const& value) {
        static_assert(std::is_trivially_copyable_v<T> &&
                      std::has_unique_object_representations_v<T>);
        addBytes(&value, sizeof value);
    }
    void add(float value) { addBytes(&value, sizeof value); }
    void add(bool value) { add(static_cast<std::uint8_t>(value)); }
    void add(std::string const& text) {
        add(text.size());
        addBytes(text.data(), text.size());
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// A node's children. Most nodes have none or one (a label's text, a
// batch's sprite): one is kept in the node itself, so that building a
// widget asks the heap for no list. Compares with a plain vector.
class ChildList : public boost::container::small_vector<std::shared_ptr<Node>, 1> {
public:
    using small_vector::small_vector;
    friend bool operator==(ChildList const& a, std::vector<std::shared_ptr<Node>> const& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
};

class Node : public EventListener, public std::enable_shared_from_this<Node> {
public:
    static std::shared_ptr<Node> create() { return std::make_shared<Node>(); }
    Node() = default;
    Node(Node const&) = delete;
    Node& operator=(Node const&) = delete;
    ~Node() override;

    // Subclasses that subscribe end their handler here; it does nothing.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    void setId(int id) { id_ = id; }
    int getId() const { return id_; }

    // Per frame. The update step runs clientUpdate(dt × time scale); the base
    // clientUpdate runs the update steps of the children, so an override that
    // ends by calling the base keeps the tree running. Children added during
    // the walk start next frame; children removed during it are skipped.
    void update(float dt);
    virtual void clientUpdate(float dt);

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Placement in the parent.
    virtual void setPosition(Point const& position) { position_ = position; }
    virtual Point getPosition() const { return position_; }

    virtual void setAnchorPoint(Point const& anchor) { anchor_ = anchor; }
    Point getAnchorPoint() const { return anchor_; }
    Point getAnchorPointInPoints() const;

    virtual void setContentSize(Size const& size) { contentSize_ = size; }
    virtual Size getContentSize() const { return contentSize_; }

    // Both axes; getScale() answers the x scale. A negative scale mirrors.
    virtual void setScale(float scale);
    virtual float getScale() const { return scaleX_; }
    void setScaleX(float scale) { scaleX_ = scale; }
    float getScaleX() const { return scaleX_; }
    void setScaleY(float scale) { scaleY_ = scale; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise positive.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    // Degrees: skew x slants vertical lines (x grows by tan(skew x) · y),
    // skew y slants horizontal ones.
    void setSkewX(float degrees) { skewX_ = degrees; }
    float getSkewX() const { return skewX_; }
    void setSkewY(float degrees) { skewY_ = degrees; }
    float getSkewY() const { return skewY_; }

    virtual void setIsVisible(bool visible) { visible_ = visible; }
    bool getIsVisible() const { return visible_; }

    // Children, kept ordered by z; equal z keeps the order of arrival. A null
    // child, a child that already has a parent, the node itself or one of its
    // ancestors is not added. There are no engine timers or actions, so
    // `cleanup` has nothing more to release than the link to the parent.
    virtual void addChild(std::shared_ptr<Node> const& child, float z = 0);
    virtual void removeChild(std::shared_ptr<Node> const& child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Moves the child to its new z, after the children that already have it.
    void reorderChild(std::shared_ptr<Node> const& child, float z);

    ChildList const& getChildren() const { return children_; }
    Node* getParent() const { return parent_; }
    float getZOrder() const { return z_; }

    // Draw pass: nothing when invisible; otherwise the node's transform is
    // applied on the TransformStack, children with z < 0 are visited, then
    // draw(), then the other children.
    virtual void visit();
    virtual void draw() {}

    // The change signal of kept pictures. hashContent folds into `hash`
    // what this node's own drawing reads (not its children's); a class
    // whose draw or visit reads state of its own adds that state. False
    // when it cannot say, its picture changing by itself (a clock, a movie,
    // particles): a kept picture of it is then drawn again every frame.
    virtual bool hashContent(ContentHash& hash) const;
    // True when the draw pass skips the node and its children.
    virtual bool drawsNothing() const { return !visible_; }
    // The node and its children, in drawing order; false when one of them
    // cannot say.
    bool hashTree(ContentHash& hash) const;

    // An explicit node-to-parent transform, used in place of the one that
    // position, anchor, scale, rotation and skew make until it is cleared
    // (an SWF object placed by the movie's own matrix).
    void setTransform(AffineTransform const& transform) { transform_ = transform; }
    void clearTransform() { transform_.reset(); }
    std::optional<AffineTransform> const& getTransform() const { return transform_; }

    // Transforms. Node space has its origin at the lower left corner of the
    // content; world space is that of the root of the node's tree.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToWorldSpace(Point const& nodePoint) const;
    Point convertToNodeSpace(Point const& worldPoint) const;
    // The content rectangle mapped into the parent's space.
    virtual Rect boundingBox() const;

private:
    bool isAncestorOrSelf_(Node const* node) const;
    void insertSorted_(std::shared_ptr<Node> const& child);

    int id_ = 0;
    float timeScale_ = 1;
    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool visible_ = true;
    float z_ = 0;
    std::optional<AffineTransform> transform_;
    Node* parent_ = nullptr;
    ChildList children_;
};

} // namespace engine
