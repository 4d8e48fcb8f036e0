/*
 * Keeps a frame's child widgets and lays them out, routes input to them and draws them, clipped or
 * through an effect surface. Adding a child to a frame with a layout only puts the frame on a
 * waiting list shared by all frames; the waiting layouts run innermost first, before drawing or
 * input. A layout measures the visible, unpinned children, places them, then sets the frame's own
 * size without starting itself again. A press goes to the children from the topmost down, and the
 * one that accepts it is captured and receives the moves and the release that follow. The waiting
 * list is plain global state without a lock, so frames must stay on one thread.
 */
#include "gui/core/GUIFrame.h"

#include "app/bus/Model.h"
#include "gui/core/GUIRoot.h"
#include "platform/engine/Director.h"
#include "platform/engine/TransformStack.h"
#include "resources/cache/Image.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>

namespace {

int clampZero(int v) {
    return v > 0 ? v : 0;
}

// A frame's engine children also include nodes that are not widgets, such as skins; those give
// null here, and callers must skip them.
GUIWidget* asWidget(std::shared_ptr<engine::Node> const& node) {
    return dynamic_cast<GUIWidget*>(node.get());
}

// The children a layout places, copied (a child's resize may change the
// list). A frame holds a few: on every layout they stay on the stack.
using Placed = boost::container::small_vector<GUIWidget*, 16>;

// The pointers do not own the children, so a child must stay alive until the layout that uses the
// list has ended.
Placed placedOf(std::vector<std::shared_ptr<GUIWidget>> const& children) {
    Placed out;
    for (auto const& c : children)
        if (c->getIsVisible() && !c->getIsPined()) out.push_back(c.get());
    return out;
}

// The frames whose layout waits, in the order they began to wait: a list
// through the frames themselves, so that a wait begins or ends without a
// search or an allocation.
GUIFrame* waitingFirst = nullptr;
// The newest waiting frame. The two ends are both null or both set, and markLayoutPending_ and
// dropPendingLayout_ are what keep them so.
GUIFrame* waitingLast = nullptr;

} // namespace

// The flags are set after create returns, so init_construct has already run by then; each setter
// lays the frame out again.
std::shared_ptr<GUIFrame> GUIFrame::frameAuto() {
    auto f = Morvik::create<GUIFrame>();
    f->setIsAutoHeight(true);
    f->setIsAutoWidth(true);
    return f;
}

// While a constructor runs, virtual calls reach GUIFrame's own versions, not those of a derived
// class, and this_frame() still gives null.
GUIFrame::GUIFrame(int width, int height) {
    setWidthAndHeight(width, height);
}

GUIFrame::GUIFrame(engine::Size const& size) {
    setWidthAndHeight(static_cast<int>(size.width), static_cast<int>(size.height));
}

// The frame leaves the waiting list first, or the list would keep a pointer to a destroyed frame.
// The children's parent is cleared because other owners may keep a child alive longer than the
// frame.
GUIFrame::~GUIFrame() {
    dropPendingLayout_();
    for (auto const& child : kids_()) child->setParentFrame(nullptr);
    children_.clear();
    captured_.reset();
}

// Null while no shared owner exists, as in a constructor: the weak self is hooked up only after
// construction. Code that needs it belongs in init_construct or later.
std::shared_ptr<GUIFrame> GUIFrame::this_frame() {
    return std::static_pointer_cast<GUIFrame>(weak_from_this().lock());
}

// ---- Children ---------------------------------------------------------------

void GUIFrame::addWidget(std::shared_ptr<GUIWidget> const& child, float z, int order) {
    if (!child) return;
    // First: a child may add widgets of its own to its new parent here, so
    // the place among the children is found after it.
    child->setParentFrame(this);
    if (order < 0) {
        // First of all: kept aside until the children are next read, so that
        // a list filled at its front a row at a time moves its rows once.
        child->setChildOrder(0);
        frontAdds_.push_back(child);
        placeWidget_(child, z);
        return;
    }
    // Room for a few at once, as the node's own list (see Node::insertSorted_).
    if (kids_().capacity() == 0) kids_().reserve(4);
    // Taken after the reserve, which would make an earlier iterator invalid.
    auto at = kids_().end();
    if (order == 0) {
        // No child's order is below 0 (an order below 0 is kept as 0): a
        // child without one goes last, found without a look at the others
        // (a frame filled with hundreds of them).
        child->setChildOrder(0);
    } else {
        // Children stand by falling order, and a new one goes behind those of equal order: adding
        // 3 to 5, 3, 0 gives 5, 3, 3, 0. The search stops at the first lower order, so a child put
        // in front with order 0 is passed by a later one with order 1 or more.
        child->setChildOrder(order);
        at = std::find_if(kids_().begin(), kids_().end(),
                          [order](auto const& c) { return c->getChildOrder() < order; });
    }
    kids_().insert(at, child);
    placeWidget_(child, z);
}

// Goes last whatever its order, without a search. The order is still stored and addWidget compares
// against it later, so callers who mix the two should append in falling order.
void GUIFrame::appendWidget(std::shared_ptr<GUIWidget> const& child, float z, int order) {
    if (!child) return;
    child->setParentFrame(this);
    child->setChildOrder(std::max(order, 0));
    kids_().push_back(child);
    placeWidget_(child, z);
}

// Const because reading the children can call for it. With X in the list and A, B, C added at the
// front in turn, the result is C, B, A, X. The rows already there move once instead of three
// times.
void GUIFrame::flushFrontAdds_() const {
    // The last added stands first.
    children_.insert(children_.begin(), std::make_move_iterator(frontAdds_.rbegin()),
                     std::make_move_iterator(frontAdds_.rend()));
    frontAdds_.clear();
}

// Puts the child into the engine's node tree too, which decides drawing order by z, while the
// child list decides layout order. A pinned or hidden child takes no room, so it causes no layout.
void GUIFrame::placeWidget_(std::shared_ptr<GUIWidget> const& child, float z) {
    addChild(child, z);
    if (child->getIsPined() || !child->getIsVisible()) return;
    // A frame filled a child at a time would lay out all it holds again on
    // every add: its layout waits until a place or size in it is read or
    // changed, or it is drawn or touched. Without a layout of its own a frame
    // (a list panel's own sizing) is told at once, as before.
    if (layoutKind_ == LayoutNone)
        updateLayout();
    else
        markLayoutPending_();
}

// Adds the frame at the end of the waiting list in constant time. A second call changes nothing,
// which keeps the counts in step with dropPendingLayout_. A waiting frame is counted in its own
// waitingInside_ too, and innermostWaiting_ relies on that.
void GUIFrame::markLayoutPending_() {
    if (layoutPending_) return;
    layoutPending_ = true;
    waitPrev_ = waitingLast;
    waitNext_ = nullptr;
    (waitingLast ? waitingLast->waitNext_ : waitingFirst) = this;
    waitingLast = this;
    addWaitingInside_(1);
    ++pendingLayouts_;
}

// Undoes markLayoutPending_: the neighbours are joined, or an end of the list is moved. With A, B,
// C waiting, dropping B links A to C and both ends stay. Does nothing for a frame that does not
// wait, so updateLayout and the destructor can call it freely.
void GUIFrame::dropPendingLayout_() {
    if (!layoutPending_) return;
    layoutPending_ = false;
    (waitPrev_ ? waitPrev_->waitNext_ : waitingFirst) = waitNext_;
    (waitNext_ ? waitNext_->waitPrev_ : waitingLast) = waitPrev_;
    waitPrev_ = waitNext_ = nullptr;
    addWaitingInside_(-1);
    --pendingLayouts_;
}

void GUIFrame::childResized_() {
    // A layout of this frame that is still running compares this number when it ends; the change
    // tells it that the places it gave may be stale.
    ++layoutSerial_;
    // While the waiting frames are laid out, one that still waits, or holds
    // frames that do, is laid out once they are: now it would place children
    // whose sizes are still to come, and again after each of them.
    if (layingOutPending_ && (layoutPending_ || waitingInside_ > 0))
        markLayoutPending_();
    else
        updateLayout();
}

// Goes down as long as a frame counts more waits than its own. If A waits and holds B, which does
// not wait but holds the waiting C, the counts are 2, 1 and 1: A exceeds 1, B exceeds 0, C does
// not exceed 1, so C is returned.
GUIFrame* GUIFrame::innermostWaiting_() {
    GUIFrame* frame = this;
    while (frame->waitingInside_ > (frame->layoutPending_ ? 1 : 0)) {
        GUIFrame* inner = nullptr;
        for (auto const& c : frame->kids_())
            if (c->waitingInside_ > 0) {
                // Only frames wait or hold waiting frames.
                inner = static_cast<GUIFrame*>(c.get());
                break;
            }
        // A count with no child to account for it would otherwise keep this loop going forever.
        if (!inner) break;
        frame = inner;
    }
    return frame;
}

void GUIFrame::layOutPending() {
    layOutPendingIn_(nullptr);
}

// With a top, settles only the waits at or below that frame; with null, the whole list.
void GUIFrame::layOutPendingIn_(GUIFrame* top) {
    // Reads made by the layouts below see the sizes laid out so far: each
    // frame is laid out after the frames waiting inside it, once.
    if (layingOutPending_) return;
    layingOutPending_ = true;
    // A destructor clears the flag, so it is cleared even when a layout throws; left set, it would
    // make every later call return at once.
    struct Done {
        ~Done() { layingOutPending_ = false; }
    } const done;
    // The condition is read afresh each round, because a layout can resize a child's parent and so
    // put another frame on the list.
    while (top ? top->waitingInside_ > 0 : waitingLast != nullptr) {
        GUIFrame* frame = (top ? top : waitingLast)->innermostWaiting_();
        // Each layout takes its frame off the list first; counts that lead
        // nowhere, the frame that began to wait last.
        (frame->layoutPending_ ? frame : waitingLast)->updateLayout();
    }
}

void GUIFrame::removeWidget(std::shared_ptr<GUIWidget> const& child, bool cleanup) {
    removeWidget(child.get(), cleanup);
}

void GUIFrame::removeWidget(GUIWidget* child, bool cleanup) {
    if (!child) return;
    settleLayouts_();
    // From the end, where the children added last stand: those are the
    // ones a frame emptied from its last is asked for.
    auto const found = std::find_if(kids_().rbegin(), kids_().rend(),
                                    [child](auto const& c) { return c.get() == child; });
    if (found == kids_().rend()) return;
    // A reverse iterator's base() stands one past the element it refers to, so one step back gives
    // the child itself.
    auto const it = std::prev(found.base());
    // Held until the end: the vector may hold the last owner.
    std::shared_ptr<GUIWidget> const keep = *it;
    // The capture is let go while the child is still in the frame, so no later touch is sent to a
    // removed child.
    if (captured_.get() == child) captureWidget(nullptr);
    // Asked before the removal. A pinned or hidden child had no place in the layout, so its
    // leaving moves nothing.
    bool const relayout = !child->getIsPined() && child->getIsVisible();
    kids_().erase(it);
    child->setParentFrame(nullptr);
    child->resetTouches(false);
    removeChild(keep, cleanup);
    if (relayout) updateLayout();
}

void GUIFrame::removeAllWidgets(bool cleanup) {
    settleLayouts_();
    captureWidget(nullptr);
    // The list is emptied before any child is told, so code that runs in a child's reset finds the
    // frame already empty. The local copy keeps the children alive until the end.
    std::vector<std::shared_ptr<GUIWidget>> const old = std::move(kids_());
    kids_().clear();
    for (auto const& child : old) {
        child->setParentFrame(nullptr);
        child->resetTouches(false);
    }
    // Taken out of the node one by one, a long list's rows cost a search
    // each: past a few they go in one pass, the other nodes (skins,
    // pictures) staying in their order.
    constexpr std::size_t kFew = 16;
    if (old.size() <= kFew) {
        for (auto const& child : old) removeChild(child, cleanup);
    } else {
        std::unordered_set<engine::Node const*> gone;
        gone.reserve(old.size());
        for (auto const& child : old) gone.insert(child.get());
        // Owning pointers, because removeAllChildren drops the node's own ones and these nodes
        // must survive to be added back with their z.
        std::vector<std::shared_ptr<engine::Node>> kept;
        for (auto const& node : getChildren())
            if (!gone.count(node.get())) kept.push_back(node);
        removeAllChildren(cleanup);
        for (auto const& node : kept) addChild(node, node->getZOrder());
    }
    updateLayout();
}

std::shared_ptr<GUIWidget> GUIFrame::getWidget(int index) const {
    if (index < 0 || index >= static_cast<int>(kids_().size())) return nullptr;
    return kids_()[static_cast<std::size_t>(index)];
}

// Looks at direct children only; when several share the id, the first in layout order is returned.
std::shared_ptr<GUIWidget> GUIFrame::getWidgetById(int id) const {
    for (auto const& c : kids_())
        if (c->getId() == id) return c;
    return nullptr;
}

// Starts at 1 for the frame itself, so an empty frame counts as 1.
int GUIFrame::getTotalWidgets() const {
    int total = 1;
    for (auto const& c : kids_()) total += c->getTotalWidgets();
    return total;
}

// Does not stop at the match, since the children after it must be deselected as well. A null or
// foreign child therefore clears the selection and gives -1.
int GUIFrame::selectWidget(GUIWidget* child) {
    int found = -1;
    for (std::size_t i = 0; i < kids_().size(); ++i) {
        bool const match = kids_()[i].get() == child;
        kids_()[i]->setIsSelected(match);
        if (match) found = static_cast<int>(i);
    }
    return found;
}

std::shared_ptr<GUIWidget> GUIFrame::getSelectedWidget() const {
    for (auto const& c : kids_())
        if (c->getIsSelected()) return c;
    return nullptr;
}

void GUIFrame::moveWidgetOnTop(GUIWidget* child) {
    auto const& nodes = getChildren();
    if (nodes.empty() || !child) return;
    // The engine keeps its children ordered by z: the last is the top.
    engine::Node* top = nodes.back().get();
    if (top == child) return;
    auto self = std::find_if(nodes.begin(), nodes.end(),
                             [child](auto const& n) { return n.get() == child; });
    if (self == nodes.end()) return;
    // One above the current top. With a top z of 7 the child gets 8, and the open foreground
    // siblings are then lifted to 9, 10 and so on, so they stay above it. A child that is itself
    // foreground stays on top of them.
    int z = static_cast<int>(top->getZOrder() + 1);
    reorderChild(*self, static_cast<float>(z));
    if (child->getIsForeground()) return;
    for (auto const& c : kids_()) {
        if (c.get() == child) continue;
        // Both bits must be set: a closed foreground widget keeps its z.
        if ((c->getFlags() & (FlagOpen | FlagForeground)) == (FlagOpen | FlagForeground))
            reorderChild(c, static_cast<float>(++z));
    }
}

std::shared_ptr<GUIWidget> GUIFrame::getTopWidget() {
    std::shared_ptr<GUIWidget> best;
    for (auto const& c : kids_()) {
        if (!c->getIsVisible() || c->getIsHidden()) continue;
        // Only a strictly higher z replaces the candidate, so among equals the earlier child in
        // the list is returned.
        if (!best || c->getZOrder() > best->getZOrder()) best = c;
    }
    return best;
}

void GUIFrame::closeAutoWidgetsExcept(GUIWidget* keep) {
    // A snapshot: closing may change the children.
    std::vector<std::shared_ptr<GUIWidget>> const children = kids_();
    for (auto const& c : children) {
        if (c.get() == keep) continue;
        if ((c->getFlags() & (FlagOpen | FlagAutoClose)) != (FlagOpen | FlagAutoClose)) continue;
        // A keep that is not modal closes every open auto-close sibling; a modal keep, or none,
        // closes just the modal ones.
        if ((keep && !keep->getIsModal()) || c->getIsModal()) c->close();
    }
}

// Unlike the auto-close variant it ignores modality: every open stay-alone child but keep is
// closed, and a null keep spares none. The copy of the list lets a child remove itself while
// closing.
void GUIFrame::closeStayAloneWidgetsExcept(GUIWidget* keep) {
    std::vector<std::shared_ptr<GUIWidget>> const children = kids_();
    for (auto const& c : children) {
        if (c.get() == keep) continue;
        if ((c->getFlags() & (FlagOpen | FlagStayAlone)) == (FlagOpen | FlagStayAlone)) c->close();
    }
}

// The children get the same value, not a product with their own, so any opacity set on one of them
// before is overwritten.
void GUIFrame::setOpacity(std::uint8_t opacity) {
    GUIWidget::setOpacity(opacity);
    for (auto const& c : kids_()) c->setOpacity(opacity);
}

void GUIFrame::setColor(engine::Color3B const& color) {
    GUIWidget::setColor(color);
    for (auto const& c : kids_()) c->setColor(color);
}

// ---- Size and layout settings -----------------------------------------------

void GUIFrame::setWidthAndHeight(int width, int height) {
    settleLayouts_();
    // The frame never gets smaller than its margins: with 10 left and 10 right, a width of 5
    // becomes 20. The clamp below matters only when negative margins bring the sum under 0.
    width = std::max(width, clientLeft_ + clientRight_);
    height = std::max(height, clientBottom_ + clientTop_);
    width = clampZero(width);
    height = clampZero(height);
    // The size a layout of this frame ends with needs no layout again: the
    // children stand where that layout placed them for it.
    bool const placed = width == placedWidth_ && height == placedHeight_;
    // The remembered size serves for one call. It is cleared before anything else runs, so a
    // nested or later resize to the same numbers still lays out.
    placedWidth_ = placedHeight_ = -1;
    if (width == width_ && height == height_) return;
    GUIWidget::setWidthAndHeight(width, height);
    if (!placed) updateLayout();
}

// The last step of the layouts that size the frame. Setting a size normally starts a layout, so a
// layout that set its own would run again; remembering the size first makes setWidthAndHeight skip
// that. If the serial has moved on, nothing is remembered and a changed size lays the children out
// anew.
void GUIFrame::setPlacedSize_(int width, int height, unsigned serial) {
    // Unless a child changed size, or the frame was laid out again, while
    // the layout ran: its places may be stale then.
    if (serial == layoutSerial_) {
        placedWidth_ = width;
        placedHeight_ = height;
    }
    setWidthAndHeight(width, height);
    placedWidth_ = placedHeight_ = -1;
}

void GUIFrame::setLayout(int kind, int space) {
    settleLayouts_();
    layoutKind_ = kind;
    layoutSpace_ = space;
    // Switching to LayoutNone runs no layout, so the children stay where the previous one put
    // them.
    if (kind != LayoutNone) updateLayout();
}

void GUIFrame::setLayoutAnchor(int anchor) {
    settleLayouts_();
    layoutAnchor_ = anchor;
    updateLayout();
}

void GUIFrame::setIsAutoWidth(bool on) {
    settleLayouts_();
    autoWidth_ = on;
    updateLayout();
}

void GUIFrame::setIsAutoHeight(bool on) {
    settleLayouts_();
    autoHeight_ = on;
    updateLayout();
}

void GUIFrame::setClientMargin(int left, int bottom, int right, int top) {
    settleLayouts_();
    // Unchanged margins need no work. New ones leave a fixed outer size as it is unless the
    // margins outgrow it, so it is the client area that shrinks or grows.
    if (left == clientLeft_ && bottom == clientBottom_ && right == clientRight_ &&
        top == clientTop_)
        return;
    clientLeft_ = left;
    clientBottom_ = bottom;
    clientRight_ = right;
    clientTop_ = top;
    updateLayout();
}

// Needs no layout: the flags are read when the frame is drawn, hashed or hit-tested, and they move
// no child.
void GUIFrame::setIsClipChildren(bool clipX, bool clipY) {
    clipX_ = clipX;
    clipY_ = clipY;
}

void GUIFrame::updateLayout() {
    // The wait ends before the layout runs, because a child's resize inside it may put this frame
    // on the list again, and that new wait must not be dropped.
    dropPendingLayout_();
    switch (layoutKind_) {
    case LayoutColumn:
        layoutColumn(layoutSpace_);
        break;
    case LayoutRow:
        layoutRow(layoutSpace_);
        break;
    case LayoutBlock:
        layoutBlock(layoutSpace_);
        break;
    case LayoutStretchRow:
        layoutStretchRow();
        break;
    default:
        layoutNone();
        break;
    }
}

// ---- Layouts ----------------------------------------------------------------

void GUIFrame::layoutColumn(int space) {
    // Taken before any child is told its client size, so that the end of the layout can see
    // whether one of them resized the frame's contents meanwhile.
    unsigned const serial = ++layoutSerial_;
    auto const items = placedOf(kids_());
    int maxW = 0, sum = 0;
    for (auto* c : items) {
        maxW = std::max(maxW, c->getWidth());
        sum += space + c->getHeight();
    }
    // Each child added one space, and the last one is taken off: heights 20 and 30 with space 5
    // sum to 60 and give a content of 55.
    int const content = sum > 0 ? clampZero(sum - space) : clampZero(sum);
    int const W = clampZero(autoWidth_ ? clientLeft_ + clampZero(maxW) + clientRight_ : width_);
    int const H = clampZero(autoHeight_ ? clientBottom_ + content + clientTop_ : height_);
    int const innerW = clampZero(W - clientLeft_ - clientRight_);
    int const innerH = clampZero(H - clientBottom_ - clientTop_);
    int const a = layoutAnchor_;
    // The column is built upwards, so the first child stands lowest. With AnchorTop, content 55 in
    // an inner height of 100 and no bottom margin, y starts at 45: the children fill 45 to 65 and
    // 70 to 100. Without a vertical anchor bit y starts at 0, not at the bottom margin.
    int y = 0;
    if (a & AnchorCenterY)
        y = clientBottom_ - content / 2 + innerH / 2;
    else if (a & AnchorBottom)
        y = clientBottom_;
    else if (a & AnchorTop)
        y = clientBottom_ - content + innerH;
    // Without a horizontal anchor bit the children keep their positions, though they are still
    // told the client size and the frame is still sized.
    bool const place = (a & (AnchorLeft | AnchorCenterX | AnchorRight)) != 0;
    for (auto* c : items) {
        // This may change the child's size, so width and height are read again below instead of
        // reusing the measured ones.
        c->onParentClientSize(innerW, innerH);
        if (place) {
            int x;
            if (a & AnchorLeft)
                x = clientLeft_;
            else if (a & AnchorCenterX)
                x = clientLeft_ + innerW / 2 - c->getWidth() / 2;
            else
                x = W - clientRight_ - c->getWidth();
            c->setPosition(x, y, AnchorDefault);
        }
        y += space + c->getHeight();
    }
    setPlacedSize_(W, H, serial);
}

// The column's steps turned on their side, running left to right. Widths 40 and 60 with space 10
// give a content of 110; anchored right in an inner width of 200 without margins, the first starts
// at 90 and the second ends at 200. Children are placed only if a vertical anchor bit is set.
void GUIFrame::layoutRow(int space) {
    unsigned const serial = ++layoutSerial_;
    auto const items = placedOf(kids_());
    int maxH = 0, sum = 0;
    for (auto* c : items) {
        maxH = std::max(maxH, c->getHeight());
        sum += space + c->getWidth();
    }
    int const content = sum > 0 ? clampZero(sum - space) : clampZero(sum);
    int const W = clampZero(autoWidth_ ? clientLeft_ + content + clientRight_ : width_);
    int const H = clampZero(autoHeight_ ? clientBottom_ + clampZero(maxH) + clientTop_ : height_);
    int const innerW = clampZero(W - clientLeft_ - clientRight_);
    int const innerH = clampZero(H - clientBottom_ - clientTop_);
    int const a = layoutAnchor_;
    int x = 0;
    if (a & AnchorCenterX)
        x = clientLeft_ - content / 2 + innerW / 2;
    else if (a & AnchorLeft)
        x = clientLeft_;
    else if (a & AnchorRight)
        x = clientLeft_ - content + innerW;
    bool const place = (a & (AnchorBottom | AnchorTop | AnchorCenterY)) != 0;
    for (auto* c : items) {
        c->onParentClientSize(innerW, innerH);
        if (place) {
            int y;
            if (a & AnchorBottom)
                y = clientBottom_;
            else if (a & AnchorTop)
                y = H - clientTop_ - c->getHeight();
            else
                y = clientBottom_ + innerH / 2 - c->getHeight() / 2;
            c->setPosition(x, y, AnchorDefault);
        }
        x += space + c->getWidth();
    }
    setPlacedSize_(W, H, serial);
}

// Children go by turns to the left and right edges: in a frame 300 wide with margins of 10, the
// first has its left edge at 10 and the second its right edge at 290. A third starts at 10 again.
// The layout space plays no part, and an automatic width is the plain sum of the widths.
void GUIFrame::layoutStretchRow() {
    unsigned const serial = ++layoutSerial_;
    auto const items = placedOf(kids_());
    int sumW = 0, maxH = 0;
    for (auto* c : items) {
        sumW += c->getWidth();
        maxH = std::max(maxH, c->getHeight());
    }
    int const W = clampZero(autoWidth_ ? clientLeft_ + clampZero(sumW) + clientRight_ : width_);
    int const H = clampZero(autoHeight_ ? clientBottom_ + clampZero(maxH) + clientTop_ : height_);
    int const innerW = clampZero(W - clientLeft_ - clientRight_);
    int const innerH = clampZero(H - clientBottom_ - clientTop_);
    int y, flag;
    if (layoutAnchor_ & AnchorTop) {
        y = H - clientTop_;
        flag = AnchorTop;
    } else if (layoutAnchor_ & AnchorCenterY) {
        y = clientBottom_ + innerH / 2;
        flag = AnchorCenterY;
    } else {
        y = clientBottom_;
        flag = AnchorBottom;
    }
    int k = 0;
    for (auto* c : items) {
        c->onParentClientSize(innerW, innerH);
        if (k % 2 == 0)
            c->setPosition(clientLeft_, y, flag | AnchorLeft);
        else
            c->setPosition(W - clientRight_, y, flag | AnchorRight);
        ++k;
    }
    setPlacedSize_(W, H, serial);
}

void GUIFrame::layoutBlock(int space) {
    // With automatic width there is no edge to wrap at, so the block becomes a single row.
    if (autoWidth_) {
        layoutRow(space);
        return;
    }
    unsigned const serial = ++layoutSerial_;
    int const W = width_;
    int const H = height_;
    auto const items = placedOf(kids_());
    // cx is the width used in the open row, and cy the bottom of the row closed last. cy runs down
    // from 0 into negative values until the end, when the frame's height is known and all items
    // are lifted.
    float cx = 0, cy = 0;
    int rowHeight = 0, total = 0;
    std::vector<GUIWidget*> row;
    int const offsetBits = layoutAnchor_;
    // Places the open row with its bottom at cy, moved right by none, half or all of the free
    // width for left, centre or right.
    auto placeRow = [&](int free) {
        int offset = 0;
        if (offsetBits & AnchorCenterX)
            offset = free / 2;
        else if (offsetBits & AnchorRight)
            offset = free;
        int x = offset;
        for (auto* item : row) {
            item->setPosition(x, static_cast<int>(cy), AnchorDefault);
            x += item->getWidth() + space;
        }
    };
    for (std::size_t j = 0; j < items.size(); ++j) {
        GUIWidget* item = items[j];
        bool const last = j + 1 == items.size();
        // An item's width counts with the space behind it. With W 100, space 10 and three items of
        // 40, the running widths are 50, 100 and 150, so the third one wraps.
        int const A = static_cast<int>(cx + static_cast<float>(item->getWidth() + space));
        if (!last && !(A > W)) {
            row.push_back(item);
            cx = static_cast<float>(A);
            continue;
        }
        // Close the row; an item that does not fit starts the next one.
        bool const wraps = !row.empty() && A > W;
        int free;
        if (wraps) {
            free = static_cast<int>(static_cast<float>(W) - cx);
        } else {
            row.push_back(item);
            free = static_cast<int>(static_cast<float>(W) - cx) - space - item->getWidth();
        }
        rowHeight = 0;
        for (auto* r : row) rowHeight = std::max(rowHeight, r->getHeight());
        cx = 0;
        // Rows follow each other without a gap: the space is applied only between the items of a
        // row.
        cy -= static_cast<float>(rowHeight);
        placeRow(free);
        total += rowHeight;
        row.clear();
        if (wraps) {
            // The wrapped item opens the next row; when it is the last one,
            // that row is closed here too, or it would never be placed.
            if (last) {
                int const itemFree = W - space - item->getWidth();
                row.push_back(item);
                cy -= static_cast<float>(item->getHeight());
                placeRow(itemFree);
                total += item->getHeight();
                row.clear();
            } else {
                row.push_back(item);
                cx = static_cast<float>(item->getWidth() + space);
            }
        }
    }
    // Adding Hp turns the negative rows into heights above the frame's bottom. With H 100 and rows
    // of 60 in all, they fill 40 to 100 by default; a centre anchor shifts them by -20 to fill 20
    // to 80, a bottom anchor by -40 to fill 0 to 60.
    int Hp, shift;
    if (autoHeight_) {
        Hp = clientBottom_ + total + clientTop_;
        shift = 0;
    } else {
        Hp = H;
        if (layoutAnchor_ & AnchorCenterY)
            shift = -((H - total) / 2);
        else if (layoutAnchor_ & AnchorBottom)
            shift = total - H;
        else
            shift = 0;
    }
    for (auto* item : items)
        item->setPosition(item->getX(), item->getY() + Hp + shift, item->getAnchor());
    setPlacedSize_(clampZero(W), clampZero(Hp), serial);
}

void GUIFrame::arrangeGrid(int columns, int rows, int cellWidth, int cellHeight, int gapX,
                           int gapY) {
    if (columns < 1) columns = 1;
    // Automatic sizes and the layout kind are switched off, or the next layout would pull the
    // cells apart and size the frame by its children.
    autoWidth_ = false;
    autoHeight_ = false;
    layoutKind_ = LayoutNone;
    auto const items = placedOf(kids_());
    int const count = static_cast<int>(items.size());
    // Rounded up, so that a part-filled row counts: 7 children in 3 columns need (7 + 2) / 3 = 3
    // rows.
    if (rows <= 0) rows = (count + columns - 1) / columns;
    // The top edge of the first row, as cells are filled from the top left, along and then down: 3
    // rows of 40 with gaps of 5 and a bottom margin of 10 give 140.
    int const gridTop = rows * cellHeight + (rows - 1) * gapY + clientBottom_;
    int x = clientLeft_, y = gridTop, n = 0;
    for (auto* c : items) {
        c->setPosition(x + cellWidth / 2, y - cellHeight / 2, AnchorCenterX | AnchorCenterY);
        x += cellWidth + gapX;
        if (++n % columns == 0) {
            x = clientLeft_;
            y -= cellHeight + gapY;
        }
    }
    // Gaps stand only between cells: 3 columns of 50 with gaps of 5 make 160 plus margins. With no
    // children and no rows asked for, the row gap counts as negative, and the clamp keeps the
    // height from falling below 0.
    setWidthAndHeight(
        clampZero(columns * cellWidth + (columns - 1) * gapX + clientLeft_ + clientRight_),
        clampZero(gridTop + clientTop_));
}

// ---- Touch routing ----------------------------------------------------------

bool GUIFrame::acceptsInput_() const {
    return getIsVisible() && getIsEnabled() && isOpen() && !getIsHidden();
}

// Tests each clipped axis alone by putting the frame's middle in place of the other coordinate.
// With only clipX set, a point above the frame but within its width is not refused, so a child
// that sticks out at the top can still be touched.
bool GUIFrame::clipRefuses_(engine::Point const& p) const {
    if (clipX_) {
        float const wy = convertToWorldSpace({0, static_cast<float>(height_ / 2)}).y;
        if (!isIntersect({p.x, wy})) return true;
    }
    if (clipY_) {
        float const wx = convertToWorldSpace({static_cast<float>(width_ / 2), 0}).x;
        if (!isIntersect({wx, p.y})) return true;
    }
    return false;
}

// Lets go of the child captured before, then holds the new one; null only lets go. Raising the new
// child reorders the engine's list, which is why touchesBegan walks a copy of it.
void GUIFrame::captureWidget(std::shared_ptr<GUIWidget> const& child) {
    if (captured_) {
        captured_->setIsTouched(false);
        captured_->resetTouches(true);
    }
    captured_ = child;
    if (child && child->getIsMoveTopSelected()) moveWidgetOnTop(child.get());
}

bool GUIFrame::touchesBegan(engine::TouchSet const& touches) {
    // Waiting layouts run first, so that the press is tested against the places the children will
    // be drawn at.
    if (pendingLayouts_ != 0) layOutPending();
    if (!acceptsInput_() || touches.empty()) return false;
    auto const touch = touches.first();
    engine::Point const p = toGL(*touch);
    if (getChildren().empty()) return GUIWidget::touchesBegan(touches);
    // While a child is captured, further presses go straight to it without a new search.
    if (captured_) {
        captured_->touchesBegan(touches);
    } else {
        if (clipRefuses_(p)) return false;
        // A snapshot, from the child drawn last.
        engine::ChildList const nodes = getChildren();
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            GUIWidget* child = asWidget(*it);
            if (!child || !child->touchesBegan(touches)) continue;
            captureWidget(std::static_pointer_cast<GUIWidget>(*it));
            break;
        }
    }
    if (!captured_) return GUIWidget::touchesBegan(touches);
    // The frame prepares a drag of its own even though a child took the press, so that it can
    // start to move later if the child declines the movement.
    setIsTouched(true);
    holdTimer_ = 0;
    unsetBits(FlagTouchMoveDisable | FlagHoldFired | FlagDragged);
    startDrag_(p);
    if (isIntersect(p) && delegate_) {
        dispatchAction(touch->isSecondary() ? EvtWidgetSecondaryPress : EvtWidgetPress,
                       touchParam(p, touch->getPressure()));
        if (getIsHoldEnabled()) holdTimer_ = kHoldTime;
    }
    return true;
}

bool GUIFrame::touchesMoved(engine::TouchSet const& touches) {
    if (pendingLayouts_ != 0) layOutPending();
    if (!acceptsInput_()) return false;
    hideAlt(true);
    if (!captured_) return GUIWidget::touchesMoved(touches);
    // Held by a copy, since the child's handler may lead to the capture being released.
    std::shared_ptr<GUIWidget> const child = captured_;
    if (child->touchesMoved(touches)) return true;
    bool const dragged = GUIWidget::touchesMoved(touches);
    // The frame moves (a list scrolls): the touch is no longer the child's.
    if (getIsMovable() && dragged) captureWidget(nullptr);
    return dragged;
}

bool GUIFrame::touchesEnded(engine::TouchSet const& touches) {
    if (pendingLayouts_ != 0) layOutPending();
    if (!acceptsInput_()) return false;
    hideAlt(true);
    if (captured_) {
        // The child hears of the release before the capture ends, and the local owner keeps it
        // alive through both. The result is the frame's own, not the child's.
        std::shared_ptr<GUIWidget> const child = captured_;
        child->touchesEnded(touches);
        captureWidget(nullptr);
    }
    return GUIWidget::touchesEnded(touches);
}

void GUIFrame::resetTouches(bool keepMouseOver) {
    for (auto const& c : kids_()) c->resetTouches(keepMouseOver);
    captureWidget(nullptr);
    GUIWidget::resetTouches(keepMouseOver);
}

bool GUIFrame::mouseMoved(std::shared_ptr<engine::Touch> const& pointer) {
    if (pendingLayouts_ != 0) layOutPending();
    if (!acceptsInput_() || !pointer) return false;
    engine::Point const p = toGL(*pointer);
    if (!getChildren().empty()) {
        if (clipRefuses_(p)) {
            // A pointer outside the clipped area hovers over no child, even one whose hidden part
            // lies under it.
            resetChildsMouseOver();
            return false;
        }
        // Once a child takes the pointer, those drawn below it are not asked any more and only
        // lose their mouse-over state.
        bool claimed = false;
        engine::ChildList const nodes = getChildren();
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            GUIWidget* child = asWidget(*it);
            if (!child) continue;
            if (claimed) {
                if (child->getIsMouseOver()) child->setIsMouseOver(false);
            } else {
                claimed = child->mouseMoved(pointer);
            }
        }
        if (claimed) {
            if (!getIsMouseOver()) GUIWidget::setIsMouseOver(true);
            if (isIntersect(p))
                dispatchAction(EvtWidgetMouseMove, touchParam(p, pointer->getPressure()));
            return true;
        }
    }
    // A modal frame claims the pointer even when nothing in it did, which keeps it from whatever
    // would be asked next.
    return GUIWidget::mouseMoved(pointer) || getIsModal();
}

void GUIFrame::setIsMouseOver(bool over) {
    GUIWidget::setIsMouseOver(over);
    // Reads the stored state instead of the argument, so the children follow what the base class
    // really kept.
    if (!getIsMouseOver()) resetChildsMouseOver();
}

void GUIFrame::resetChildsMouseOver() {
    for (auto const& c : kids_())
        if (c->getIsMouseOver()) c->setIsMouseOver(false);
}

bool GUIFrame::mouseWheel(std::shared_ptr<engine::Touch> const& pointer) {
    if (pendingLayouts_ != 0) layOutPending();
    if (!acceptsInput_() || !pointer) return false;
    // Asked in list order, not by z, and from a copy because a handler may change the children.
    // The first to accept ends the search.
    std::vector<std::shared_ptr<GUIWidget>> const children = kids_();
    for (auto const& c : children)
        if (c->mouseWheel(pointer)) return true;
    return GUIWidget::mouseWheel(pointer) || getIsModal();
}

bool GUIFrame::isTouchContent(engine::Point const& point) {
    if (GUIWidget::isTouchContent(point)) return true;
    if (clipRefuses_(point)) return false;
    for (auto const& c : kids_())
        if (c->isTouchContent(point)) return true;
    return false;
}

// The rectangle round the frame and its children, in the frame's own coordinates. The edges are
// inclusive, hence the 1 taken off and added back: a frame 100 wide with a child rectangle from
// 90, 30 wide, has its right edge at 119 and a width of 120. visibleOnly filters direct children
// only.
engine::Rect GUIFrame::getRoundRect(bool visibleOnly) {
    settleLayouts_();
    float left = 0, bottom = 0;
    float right = static_cast<float>(width_ - 1), top = static_cast<float>(height_ - 1);
    for (auto const& c : kids_()) {
        if (visibleOnly && !c->getIsVisible()) continue;
        engine::Rect r = c->getRoundRect(false);
        r.origin.x += static_cast<float>(c->getLeft());
        r.origin.y += static_cast<float>(c->getBottom());
        left = std::min(left, r.origin.x);
        bottom = std::min(bottom, r.origin.y);
        right = std::max(right, r.origin.x + r.size.width - 1);
        top = std::max(top, r.origin.y + r.size.height - 1);
    }
    return {left, bottom, right - left + 1, top - bottom + 1};
}

// ---- Drawing and the effect -------------------------------------------------

void GUIFrame::visit() {
    if (pendingLayouts_ != 0) layOutPending();
    if (!getIsVisible() || isSetBits(FlagHidden | FlagDrawnElsewhere)) return;
    // While the effect plays, the kept picture is shown in place of the children. With
    // drawingSurface_ set, the real content is drawn instead.
    if (effectTime_ > 0 && surface_ && !drawingSurface_) {
        surface_->visit();
        return;
    }
    superVisit();
}

void GUIFrame::superVisit() {
    if (!clipX_ && !clipY_) {
        GUIWidget::visit();
        return;
    }
    engine::TransformStack::push();
    engine::TransformStack::translate(static_cast<float>(getLeft()),
                                      static_cast<float>(getBottom()));
    // The skin is drawn before the clip is set, since it covers the margins too and the clip would
    // cut it to the client area.
    drawTilesets();
    engine::Size const win = engine::Director::shared().getWinSize();
    engine::Point const corner = engine::TransformStack::current().apply(
        engine::Point{static_cast<float>(clientLeft_), static_cast<float>(clientBottom_)});
    // Starts as the whole window, so an axis that is not clipped stays open.
    engine::Rect clip{0, 0, win.width, win.height};
    if (clipX_) {
        clip.origin.x = corner.x;
        clip.size.width = static_cast<float>(getClientWidth());
    }
    if (clipY_) {
        clip.origin.y = corner.y;
        clip.size.height = static_cast<float>(getClientHeight());
    }
    Image::pushClipRect(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
    drawNodeContent();
    Image::popClipRect();
    engine::TransformStack::pop();
}

// Adds what changes the frame's picture beyond the widget's own content. False means the content
// cannot be summed up in a hash, and the caller must take it as changed.
bool GUIFrame::hashContent(engine::ContentHash& hash) const {
    if (!GUIWidget::hashContent(hash)) return false;
    hash.add(clipX_);
    hash.add(clipY_);
    for (int value : {clientLeft_, clientBottom_, clientRight_, clientTop_}) hash.add(value);
    // A frame inside the hashed one playing its own effect shows its surface.
    bool const showsSurface = effectTime_ > 0 && surface_ && !hashingSurface_;
    hash.add(showsSurface);
    return !showsSurface || surface_->hashTree(hash);
}

bool GUIFrame::hashSurfaceContent_(std::uint64_t& value) {
    engine::ContentHash hash;
    // Set only for this call, so that the frame hashes its live content and not the surface it is
    // being compared with. Frames inside it still count their own surfaces.
    hashingSurface_ = true;
    bool const known = hashTree(hash);
    hashingSurface_ = false;
    // The surface is placed about the screen's centre.
    engine::Size const screen = engine::Director::shared().getWinSize();
    hash.add(screen.width);
    hash.add(screen.height);
    value = hash.value();
    return known;
}

void GUIFrame::drawSurface_() {
    // The state before the draw: what the draw itself changes (a layout
    // that waited, a list's culling) shows as a change next frame.
    surfaceKnown_ = hashSurfaceContent_(surfaceHash_);
    refreshSurface();
    // With no surface made, the hash describes no picture and must not pass for one.
    if (!surface_) surfaceKnown_ = false;
}

void GUIFrame::captureSurface(bool opening) {
    drawSurface_();
    // Without a surface the effect time is not started, so the frame opens or closes at once.
    if (!surface_) return;
    effectTime_ = kEffectTime;
    surface_->getSprite()->setOpacity(opening ? 0 : 255);
}

void GUIFrame::onOpen() {
    GUIWidget::onOpen();
    if (isSetBits(FlagUseEffect)) captureSurface(true);
}

void GUIFrame::onClose() {
    bool const effect = isSetBits(FlagUseEffect);
    // The picture is taken before the base class closes the frame, while its content can still be
    // drawn.
    if (effect) captureSurface(false);
    GUIWidget::onClose();
    // Still drawn while the closing effect plays; hidden when it ends.
    if (effect && surface_) engine::Node::setIsVisible(true);
}

void GUIFrame::onUpdateEffect(float dt) {
    if (!(effectTime_ >= 0) || !surface_) return;
    effectTime_ -= dt;
    if (effectTime_ >= 0) {
        float progress;
        if (isOpen()) {
            // Drawn again only when what it shows changed since: the zoom
            // and fade transform the kept picture.
            std::uint64_t now = 0;
            // Draws again when the last state could not be hashed, when the present one cannot, or
            // when the two differ. A closing frame skips this and keeps its last picture.
            if (!surfaceKnown_ || !hashSurfaceContent_(now) || now != surfaceHash_) drawSurface_();
            // Progress is four times the seconds passed: 0.1 after opening gives 0.4. Closing uses
            // the time left instead, so the same curve runs backwards.
            progress = (kEffectTime - effectTime_) * 4;
        } else {
            progress = effectTime_ * 4;
        }
        updateEffect(progress);
        return;
    }
    // A negative progress marks the end; updateEffect itself returns at once for it.
    updateEffect(-1);
    effectTime_ = 0;
    surface_.reset();
    surfaceKnown_ = false;
    // onClose kept the closed frame visible for the effect, so it has to be hidden here.
    if (!isOpen()) engine::Node::setIsVisible(false);
}

void GUIFrame::updateEffect(float progress) {
    if (progress < 0 || !surface_) return;
    // The scale overshoots and settles: 0.9 at progress 0, 1.0 at 0.25, 1.1 at 0.5 and back to 1.0
    // at 1. Both halves meet at 1.1, so there is no jump.
    float const scale =
        progress < 0.5f ? 0.9f + 2 * progress * 0.2f : 1.1f - (2 * progress - 1) * 0.1f;
    surface_->setScale(scale);
    // Clamped because the cast of a value over 255 to a byte would be undefined; progress 0.5
    // gives 127.
    float const opacity = std::clamp(progress, 0.0f, 1.0f) * 255;
    surface_->getSprite()->setOpacity(static_cast<std::uint8_t>(opacity));
}

// ---- Module lookup ----------------------------------------------------------

template <class Match>
GUIWidget* GUIFrame::findModule_(std::string const& name, bool recursive, bool visibleOnly,
                                 Match const& match,
                                 GUIWidget* (GUIWidget::*recurse)(std::string const&, bool, bool)) {
    if (visibleOnly && (!getIsVisible() || getIsHidden())) return nullptr;
    if (name.empty()) return nullptr;
    // A copy, so that reversing the search order leaves the layout order alone.
    std::vector<std::shared_ptr<GUIWidget>> order = kids_();
    if (isSetBits(FlagSearchReverse)) std::reverse(order.begin(), order.end());
    for (auto const& c : order) {
        if (visibleOnly && (!c->getIsVisible() || c->getIsHidden())) continue;
        if (match(*c)) return c.get();
        // Depth first: a child is tested before its own contents, and those before the next
        // sibling. The recursion goes through the same lookup it came from, so a search by alias
        // stays one by alias all the way down. The pointer returned does not own the widget.
        if (recursive)
            if (GUIWidget* found = ((*c).*recurse)(name, recursive, visibleOnly)) return found;
    }
    return nullptr;
}

GUIWidget* GUIFrame::getModuleByName(std::string const& name, bool recursive, bool visibleOnly) {
    return findModule_(
        name, recursive, visibleOnly,
        [&name](GUIWidget const& w) { return w.getModuleName() == name; },
        &GUIWidget::getModuleByName);
}

GUIWidget* GUIFrame::getModuleByAlias(std::string const& name, bool recursive, bool visibleOnly) {
    return findModule_(
        name, recursive, visibleOnly, [&name](GUIWidget const& w) { return w.isAliasName(name); },
        &GUIWidget::getModuleByAlias);
}

// One walk tests both, so an alias match met earlier wins over an exact name found later.
GUIWidget* GUIFrame::getModuleByNameOrAlias(std::string const& name, bool recursive,
                                            bool visibleOnly) {
    return findModule_(
        name, recursive, visibleOnly,
        [&name](GUIWidget const& w) { return w.getModuleName() == name || w.isAliasName(name); },
        &GUIWidget::getModuleByNameOrAlias);
}

// Only schedules the event with the Model; no frame is touched here.
void scheduleOpenModule(std::string const& name, int id) {
    EventData data;
    data["module"] = name;
    data["id"] = id;
    Model::sharedInstance()->scheduleEvent(EvtOpenModule, data);
}

void scheduleOpenModule(std::string const& name, EventData const& parameters) {
    EventData data = parameters;
    // Written after the copy, so the name given replaces any module entry among the parameters.
    data["module"] = name;
    Model::sharedInstance()->scheduleEvent(EvtOpenModule, data);
}

void scheduleCloseModule(std::string const& name) {
    EventData data;
    data["module"] = name;
    Model::sharedInstance()->scheduleEvent(EvtCloseModule, data);
}
