/*
 * Implements what widgets share: an anchored integer position mirrored into the engine node,
 * touch, mouse and wheel handling, hints, tutorial steps, opening and closing, and drawing. Input
 * and state changes do not call listeners directly. dispatchAction queues them, and clientUpdate
 * later runs the queue, which plays the sound and effect and passes the action to the delegate,
 * whose own queue delivers it to onWidgetAction. Waiting layouts are settled before geometry is
 * read, and a new size, visibility or pin is reported to the parent frame.
 */
#include "gui/core/GUIWidget.h"

#include "app/audio/MusicPlayer.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Utils.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GUIRoot.h"
#include "platform/engine/Director.h"
#include "platform/engine/TransformStack.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// A GL coordinate truncated into the 16 bits of a WidgetParam; points far
// off screen keep their side instead of wrapping.
std::int16_t toParamCoord(float v) {
    // NaN is the one value unequal to itself; it has no defined conversion to an integer, so it
    // becomes 0.
    if (!(v == v)) return 0;
    // Clamped before the cast, since a float outside the 16-bit range has no defined conversion
    // either: 40000 gives 32767, while 12.9 becomes 12.
    if (v >= 32767.0f) return 32767;
    if (v <= -32768.0f) return -32768;
    return static_cast<std::int16_t>(v);
}

std::string const kTutorialStops = ",{}\n";

// The main GUI's size, or the window's without one.
engine::Size rootSize() {
    if (auto root = GUIRoot::current())
        if (GUIFrame* frame = root->rootFrame())
            return {static_cast<float>(frame->getWidth()), static_cast<float>(frame->getHeight())};
    return engine::Director::shared().getWinSize();
}

} // namespace

GUIWidget::GUIWidget() {
    setIsMovable(false);
    // The node's own anchor stays at its lower left corner, which is what getLeft and getBottom
    // work out; anchor_ is applied there and not by the node.
    setAnchorPoint({0, 0});
}

GUIWidget::~GUIWidget() {
    if (isSetBits(FlagAltEnabled)) hideAlt(false);
    delegate_ = nullptr;
    parentFrame_ = nullptr;
}

// Null while no shared_ptr owns the widget, which includes its constructor and destructor.
std::shared_ptr<GUIWidget> GUIWidget::this_widget() {
    return std::static_pointer_cast<GUIWidget>(weak_from_this().lock());
}

engine::Point GUIWidget::toGL(engine::Touch const& touch) {
    return engine::Director::shared().convertToGL(touch.getLocationInView());
}

WidgetParam GUIWidget::touchParam(engine::Point const& glPoint, float value) {
    return {toParamCoord(glPoint.x), toParamCoord(glPoint.y), value};
}

// ---- Geometry ---------------------------------------------------------------

void GUIWidget::settleLayoutsNow_() const {
    // Only what a waiting layout decides: the widget is a waiting frame,
    // holds one or stands in one.
    if (layingOutPending_) return;
    // A count above zero covers the first two cases. The walk up looks for the third, a waiting
    // frame above, and finds the outermost frame on the way.
    bool reached = waitingInside_ > 0;
    GUIWidget const* top = this;
    for (GUIFrame const* up = parentFrame_; up; up = up->parentFrame_) {
        reached = reached || up->layoutPending_;
        top = up;
    }
    if (!reached) return;
    // A tree that stands in no node (a row being built, before it joins its
    // list) is placed and sized by its own frames alone: only the layouts
    // waiting in it run, not the screen's (a list's column of every row
    // added before, which would make a list built a row at a time
    // quadratic). Waiting layouts exist inside it, so it is a frame.
    if (!top->getParent() && top->waitingInside_ > 0)
        GUIFrame::layOutPendingIn_(static_cast<GUIFrame*>(const_cast<GUIWidget*>(top)));
    else
        GUIFrame::layOutPending();
}

// Each count is the total for a whole subtree, so a change is added to this widget and every frame
// above it; a negative n takes it out again.
void GUIWidget::addWaitingInside_(int n) {
    for (GUIWidget* up = this; up; up = up->parentFrame_) up->waitingInside_ += n;
}

engine::Point GUIWidget::getPosition() const {
    settleLayouts_();
    return engine::Node::getPosition();
}

engine::Rect GUIWidget::boundingBox() const {
    settleLayouts_();
    return engine::Node::boundingBox();
}

engine::Size GUIWidget::getContentSize() const {
    settleLayouts_();
    return engine::Node::getContentSize();
}

// Turns the anchored x_ into the left edge. With x_ 100 and width_ 50 a centre anchor gives 75,
// and a right anchor gives 51, which puts the last covered column at 100.
int GUIWidget::getLeft() const {
    settleLayouts_();
    if (anchor_ & AnchorCenterX) return x_ - width_ / 2;
    if (anchor_ & AnchorRight) return x_ - width_ + 1;
    return x_;
}

int GUIWidget::getBottom() const {
    settleLayouts_();
    if (anchor_ & AnchorCenterY) return y_ - height_ / 2;
    if (anchor_ & AnchorTop) return y_ - height_ + 1;
    return y_;
}

// The last column covered, not the one after it: left 75 and width 50 give 124. An empty widget
// covers none, so its left edge is returned.
int GUIWidget::getRight() const {
    return width_ == 0 ? getLeft() : getLeft() + width_ - 1;
}

int GUIWidget::getTop() const {
    return height_ == 0 ? getBottom() : getBottom() + height_ - 1;
}

// The fields keep what the caller asked for, while the node gets the lower left corner derived
// from them, so they must be stored before getLeft and getBottom run. Unlike a resize, a move
// notifies neither the parent frame nor the delegate.
void GUIWidget::setPosition(int x, int y, int anchor) {
    settleLayouts_();
    x_ = x;
    y_ = y;
    anchor_ = anchor;
    engine::Node::setPosition({static_cast<float>(getLeft()), static_cast<float>(getBottom())});
}

void GUIWidget::setWidth(int width) {
    setWidthAndHeight(width, height_);
}

void GUIWidget::setHeight(int height) {
    setWidthAndHeight(width_, height);
}

void GUIWidget::setWidthAndHeight(int width, int height) {
    settleLayouts_();
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    // An unchanged size notifies nobody, which lets a resize and the parent's layout stop calling
    // each other once the sizes agree.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    engine::Size const size{static_cast<float>(width), static_cast<float>(height)};
    setContentSize(size);
    // The anchored point stays put, so a new size moves the corner: centred on x_ 100, growing
    // from 50 to 60 wide takes the left edge from 75 to 70.
    engine::Node::setPosition({static_cast<float>(getLeft()), static_cast<float>(getBottom())});
    for (auto const& [key, tileset] : tilesets_) tileset->setContentSize(size);
    // Told only after the fields, the node and the tilesets agree, because the parent may lay out
    // at once and read them.
    if (parentFrame_) parentFrame_->childResized_();
    dispatchAction(EvtWidgetSizeChanged, {});
}

engine::Size GUIWidget::getWidthAndHeight() const {
    settleLayouts_();
    return getContentSize();
}

engine::Point GUIWidget::getGUICenter() const {
    settleLayouts_();
    return convertToGUISpace({static_cast<float>(width_ / 2), static_cast<float>(height_ / 2)});
}

// Goes through world space, which the widget and the root frame have in common. Without a main GUI
// or its frame the world point itself is returned.
engine::Point GUIWidget::convertToGUISpace(engine::Point const& point) const {
    settleLayouts_();
    engine::Point const world = convertToWorldSpace(point);
    if (auto root = GUIRoot::current())
        if (GUIFrame* frame = root->rootFrame()) return frame->convertToNodeSpace(world);
    return world;
}

// The bounding box is in the parent's coordinates, so its origin is converted through the parent;
// a widget that stands in no node is never hit.
bool GUIWidget::isIntersect(engine::Point const& worldPoint) const {
    engine::Node const* parent = getParent();
    if (!parent) return false;
    engine::Rect box = boundingBox();
    box.origin = parent->convertToWorldSpace(box.origin);
    return box.containsPoint(worldPoint);
}

bool GUIWidget::isIntersectLocal(engine::Point const& parentPoint) const {
    return boundingBox().containsPoint(parentPoint);
}

bool GUIWidget::isTouchContent(engine::Point const& point) {
    return getIsVisible() && !getIsHidden() && !getIsTransparent() && isIntersect(point);
}

// True only when the box lies wholly beyond one side of the world-space rect. The comparisons are
// strict, so a box that just touches an edge is not out.
bool GUIWidget::isOutOfClipPlanes(engine::Rect const& rect) const {
    settleLayouts_();
    engine::Point const p = convertToWorldSpace({0, 0});
    return p.x > rect.origin.x + rect.size.width || p.y > rect.origin.y + rect.size.height ||
           p.x + static_cast<float>(width_) < rect.origin.x ||
           p.y + static_cast<float>(height_) < rect.origin.y;
}

engine::Rect GUIWidget::getRoundRect(bool) {
    settleLayouts_();
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

bool GUIWidget::isMoveArea(engine::Point const&) {
    return true;
}

// Serves both axes, with low and high standing for left and right or for bottom and top. It picks
// an edge or the centre of the parent's client area, converts that to the coordinate the widget's
// own anchor uses, and returns true only if the widget had to move.
bool GUIWidget::clampAxis_(bool horizontal, int align) {
    GUIFrame* parent = parentFrame_;
    if (!parent) return false;
    int const bitLow = horizontal ? AnchorLeft : AnchorBottom;
    int const bitCentre = horizontal ? AnchorCenterX : AnchorCenterY;
    int const bitHigh = horizontal ? AnchorRight : AnchorTop;
    int const L = horizontal ? parent->getClientLeft() : parent->getClientBottom();
    int const CW = horizontal ? parent->getClientWidth() : parent->getClientHeight();
    int const w = horizontal ? width_ : height_;
    int const low = horizontal ? getLeft() : getBottom();
    int const high = horizontal ? getRight() : getTop();
    int const parentSize = horizontal ? parent->getWidth() : parent->getHeight();
    int const clientHigh = horizontal ? parent->getClientRight() : parent->getClientTop();
    int const anchor = anchor_;

    enum { None, LeftEdge, Centre, RightLimit } target = None;
    int value = 0;
    // Content larger than the client area ignores align and is pulled back only when a gap shows
    // at one end. With L 0 and CW 200, a widget 300 wide dragged to low 20 returns to 0; at low
    // -50 it covers the area and stays.
    if (w > CW) {
        if (low > L) {
            target = LeftEdge;
            value = L;
        } else if (high < L + CW) {
            target = RightLimit;
            value = L + CW;
        }
    } else if (align & bitLow) {
        // Content that fits goes where align says, the low bit winning over the centre and the
        // centre over the high one. With align 0 it stays where it is.
        target = LeftEdge;
        value = L;
    } else if (align & bitCentre) {
        target = Centre;
        value = L + CW / 2;
    } else if (align & bitHigh) {
        target = RightLimit;
        // getClientRight and getClientTop are margins, so the far edge is the parent's size less
        // the margin: 200 with a margin of 10 gives 190.
        value = parentSize - clientHigh;
    }
    if (target == None) return false;

    int const ownBits = anchor & (bitLow | bitCentre | bitHigh);
    // Takes a low edge to the coordinate the anchor stores. A left or bottom anchor keeps it; a
    // centre anchor adds half the size, so edge 10 with size 40 gives 30.
    auto toOwn = [&](int edge) {
        int r = edge;
        if (anchor & bitCentre) r += w / 2;
        if (anchor & bitHigh) r += w + 1;
        return r;
    };
    // When the anchor is of the same kind as the target, value is already the coordinate to store
    // and needs no conversion.
    int result = value;
    if (target == LeftEdge) {
        if (ownBits != bitLow) result = toOwn(value);
    } else if (target == Centre) {
        if (ownBits != bitCentre) result = toOwn(value - w / 2);
    } else {
        if (ownBits != bitHigh) result = toOwn(value - w - 1);
    }
    int const current = horizontal ? x_ : y_;
    if (result == current) return false;
    if (horizontal)
        setPosition(result, y_, anchor_);
    else
        setPosition(x_, result, anchor_);
    return true;
}

bool GUIWidget::clampPositionX(int align) {
    return clampAxis_(true, align);
}

bool GUIWidget::clampPositionY(int align) {
    return clampAxis_(false, align);
}

// Takes the old anchor's offset off, then adds the new one's. With width 40, x 100 going from
// centre to left gives 80. It only calculates; the widget does not move.
int GUIWidget::recalcAnchorPointX(int x, int from, int to) const {
    if (from == to) return x;
    int r = x;
    if (from & AnchorCenterX) r -= width_ / 2;
    if (from & AnchorRight) r -= width_ + 1;
    if (to & AnchorCenterX) r += width_ / 2;
    if (to & AnchorRight) r += width_ + 1;
    return r;
}

int GUIWidget::recalcAnchorPointY(int y, int from, int to) const {
    if (from == to) return y;
    int r = y;
    if (from & AnchorCenterY) r -= height_ / 2;
    if (from & AnchorTop) r -= height_ + 1;
    if (to & AnchorCenterY) r += height_ / 2;
    if (to & AnchorTop) r += height_ + 1;
    return r;
}

void setPositionToWinCenter(GUIWidget* widget, int anchor) {
    if (!widget) return;
    int w = 0, h = 0;
    if (auto root = GUIRoot::current())
        if (GUIFrame* frame = root->rootFrame()) {
            w = frame->getWidth();
            h = frame->getHeight();
        }
    // Without a main GUI both sizes are still 0 and the widget goes to the origin.
    widget->setPosition(static_cast<int>(w * 0.5), static_cast<int>(h * 0.5), anchor);
}

// ---- Names ------------------------------------------------------------------

void GUIWidget::setAliasName(std::string const& name) {
    aliasNames_.clear();
    aliasNames_.insert(name);
}

// A plain widget holds no modules, so the three lookups find nothing; GUIFrame overrides them.
GUIWidget* GUIWidget::getModuleByName(std::string const&, bool, bool) {
    return nullptr;
}

GUIWidget* GUIWidget::getModuleByAlias(std::string const&, bool, bool) {
    return nullptr;
}

GUIWidget* GUIWidget::getModuleByNameOrAlias(std::string const&, bool, bool) {
    return nullptr;
}

void GUIWidget::setParentFrame(GUIFrame* frame) {
    // A widget must be given null before it can take another frame. A second frame is ignored, so
    // it never counts as standing in two.
    if (frame && parentFrame_) return;
    // Done before the assignment below, while parentFrame_ still leads to the chain whose counts
    // must drop.
    if (waitingInside_ > 0 && frame != parentFrame_) {
        // The waiting frames inside it now stand under the new chain.
        if (parentFrame_) parentFrame_->addWaitingInside_(-waitingInside_);
        if (frame) frame->addWaitingInside_(waitingInside_);
    }
    parentFrame_ = frame;
}

void GUIWidget::setDelegate(GUIWidget* delegate, int id) {
    delegate_ = delegate;
    setEvent(id);
    // A widget nobody listens to turns transparent, so touches and mouse moves are refused; giving
    // it a delegate makes it accept them again.
    setIsTransparent(delegate == nullptr);
}

// ---- State setters ----------------------------------------------------------

void GUIWidget::setIsVisible(bool visible) {
    settleLayouts_();
    if (getIsVisible() == visible) return;
    engine::Node::setIsVisible(visible);
    // Once invisible it gets no touch or move that would end these states, so they are ended here,
    // and listeners hear of the lost selection and hover.
    if (!visible) {
        if (getIsSelected()) setIsSelected(false);
        if (getIsTouched()) setIsTouched(false);
        if (getIsMouseOver()) setIsMouseOver(false);
        hideAlt(false);
    }
    resetTouches(false);
    // A pinned widget can appear or vanish without asking the parent for a layout.
    if (!getIsPined() && parentFrame_) parentFrame_->updateLayout();
}

void GUIWidget::setIsHidden(bool hidden) {
    // Whoever hides or shows it decides from now on, not a list's culling.
    unsetBits(FlagCulled);
    if (getIsHidden() == hidden) return;
    // Unlike setIsVisible, this asks the parent for no layout.
    if (hidden) {
        setBits(FlagHidden);
    } else {
        unsetBits(FlagHidden);
        hideAlt(false);
    }
    resetTouches(false);
}

void GUIWidget::setIsPined(bool on) {
    settleLayouts_();
    if (getIsPined() == on) return;
    setFlag_(FlagPined, on);
    if (getIsVisible() && parentFrame_) parentFrame_->updateLayout();
}

void GUIWidget::setIsEnabled(bool enabled) {
    if (enabled) {
        setBits(FlagEnabled);
        return;
    }
    // These must run before FlagEnabled is cleared: setIsSelected and setIsTouched do nothing on a
    // disabled widget, so the bits would otherwise stay set.
    if (getIsSelected()) setIsSelected(false);
    if (getIsTouched()) setIsTouched(false);
    if (getIsMouseOver()) setIsMouseOver(false);
    holdTimer_ = 0;
    unsetBits(FlagEnabled);
}

void GUIWidget::setIsTouched(bool touched) {
    if (!getIsEnabled()) return;
    if (touched) {
        setBits(FlagTouched);
    } else {
        unsetBits(FlagTouched);
        holdTimer_ = 0;
    }
}

void GUIWidget::setIsSelected(bool selected) {
    if (!getIsEnabled()) return;
    setFlag_(FlagSelected, selected);
    // Sent on each call to an enabled widget, even if the selection did not change; the value is 1
    // for selected and 0 for not.
    dispatchAction(EvtWidgetSelection, {0, 0, selected ? 1.0f : 0.0f});
    if (isSetBits(FlagSelected) && isSetBits(FlagMoveTopSelected) && parentFrame_)
        parentFrame_->moveWidgetOnTop(this);
}

void GUIWidget::setIsMovable(bool on) {
    setIsMovableX(on);
    setIsMovableY(on);
}

void GUIWidget::setIsScrollable(bool on) {
    setFlag_(FlagScrollable, on);
    // Scrolling is dragging within the parent, so both axes become movable; a caller that wants
    // one axis turns the other off afterwards.
    setIsMovable(on);
}

void GUIWidget::scrollDown() {
    if (!getIsScrollable() || !parentFrame_) return;
    if (height_ <= parentFrame_->getClientHeight()) return;
    // While this bit is set, a touch that ends sends no push, and a move follows the finger
    // without the threshold.
    setBits(FlagDragged);
    // Shifts y_ by the distance between the two bottoms, which works for any anchor: bottom 40 and
    // client bottom 10 take y_ from 140 to 110.
    setPosition(x_, y_ - getBottom() + parentFrame_->getClientBottom(), anchor_);
}

void GUIWidget::setIsMouseOver(bool over) {
    if (getIsMouseOver() == over) return;
    setFlag_(FlagMouseOver, over);
    if (isSetBits(FlagAltFired) && !over) hideAlt(false);
    // A widget with no cursor of its own leaves the cursor alone; one that has it puts 0 back when
    // the pointer leaves.
    if (hoverCursor_ != 0) MorvikPlatforms::setHandCursor(over ? hoverCursor_ : 0);
    dispatchAction(EvtWidgetMouseOver, {0, 0, over ? 1.0f : 0.0f});
}

// ---- Tilesets ---------------------------------------------------------------

std::shared_ptr<Tileset> GUIWidget::addTileset(std::shared_ptr<Tileset> tileset) {
    if (!tileset) return nullptr;
    // A tileset already filed under the same key is replaced. From here on setWidthAndHeight keeps
    // this one at the widget's size.
    tilesets_[tileset->getKey()] = tileset;
    tileset->setContentSize(getContentSize());
    tileset->setAnchorPoint({0, 0});
    tileset->setPosition(engine::Point{0, 0});
    return tileset;
}

std::shared_ptr<Tileset> GUIWidget::getTileset(int key) const {
    auto it = tilesets_.find(key);
    return it == tilesets_.end() ? nullptr : it->second;
}

void GUIWidget::showTileset(int key) {
    if (auto t = getTileset(key)) t->setIsVisible(true);
}

void GUIWidget::hideTileset(int key) {
    if (auto t = getTileset(key)) t->setIsVisible(false);
}

void GUIWidget::replaceTileset(int key, std::shared_ptr<Tileset> const& tileset, bool shown) {
    // Removal comes before the null test, so passing null just empties the key.
    removeTileset(key);
    if (!tileset) return;
    // Set first, because addTileset files the tileset under the key it carries.
    tileset->setKey(key);
    addTileset(tileset);
    if (shown)
        showTileset(key);
    else
        hideTileset(key);
}

// ---- Actions ----------------------------------------------------------------

void GUIWidget::dispatchAction(int evt, WidgetParam param) {
    // Runs when clientUpdate reaches the entry, not at dispatch, so the delegate and event id are
    // those set by then. Being static, it can be used by Bare without a capture.
    static constexpr auto fire = [](GUIWidget& widget, int evt, WidgetParam param) {
        widget.sndAction(evt);
        widget.effectAction(evt);
        // Stops touchesEnded from also sending a push for this press.
        if (evt == EvtWidgetHold) widget.setBits(FlagHoldFired);
        if (widget.delegate_)
            widget.delegate_->addWidgetAction(widget.this_widget(), widget.eventId_, evt, param);
    };
    // An action without a point or a value (a resize, an opening), `times`
    // times in a row.
    struct Bare {
        GUIWidget* widget;
        int evt;
        int times;
        void operator()() const {
            for (int i = 0; i < times; ++i) fire(*widget, evt, {});
        }
    };
    // The value is compared by its bits, so -0.0, which equals 0, is not mistaken for an empty
    // value and still reaches the listener unchanged.
    if (param.x != 0 || param.y != 0 || std::bit_cast<std::uint32_t>(param.value) != 0) {
        actionQueue.emplace_back(0.0f, [this, evt, param] { fire(*this, evt, param); });
        return;
    }
    // A widget resized again before its queue ran (a row's cells as the row
    // fills and lays out) counts once more in the notice at the queue's end:
    // the same calls in the same order, without an entry each.
    if (!actionQueue.empty())
        if (Bare* last = actionQueue.back().second.target<Bare>(); last && last->evt == evt) {
            // Only the last entry can be joined, or the action would overtake those between.
            // Resize, resize, hold, resize become three entries that count 2, 1 and 1.
            ++last->times;
            return;
        }
    actionQueue.emplace_back(0.0f, Bare{this, evt, 1});
}

// Called on the delegate, so the receiver handles the action in its own clientUpdate and not
// inside the sender's.
void GUIWidget::addWidgetAction(std::shared_ptr<GUIWidget> const& sender, int eventId, int evt,
                                WidgetParam param) {
    if (!sender) {
        actionQueue.emplace_back(
            0.0f, [this, eventId, evt, param] { onWidgetAction(nullptr, eventId, evt, param); });
        return;
    }
    // Held weakly, so a queued action does not keep its sender alive. If the sender is gone by
    // then the action is dropped, whereas a null sender is passed on as null.
    std::weak_ptr<GUIWidget> weak = sender;
    actionQueue.emplace_back(0.0f, [this, weak, eventId, evt, param] {
        if (auto alive = weak.lock()) onWidgetAction(alive.get(), eventId, evt, param);
    });
}

void GUIWidget::onWidgetAction(GUIWidget*, int, int, WidgetParam) {}

void GUIWidget::clientUpdate(float dt) {
    // An entry may close this widget or take it out of its frame: the owner
    // taken here keeps it alive until the walk ends.
    std::shared_ptr<GUIWidget> const self = this_widget();
    if (holdTimer_ > 0) {
        holdTimer_ -= dt;
        if (!(holdTimer_ > 0)) {
            // Cleared before the dispatch, so a press gives one hold. The walk below already picks
            // the action up in this same update.
            holdTimer_ = 0;
            dispatchAction(EvtWidgetHold, {});
        }
    }
    onUpdateEffect(dt);
    // Entries are appended while `it` is in use, so the container must keep iterators valid on an
    // append, as a list does and a vector does not.
    for (auto it = actionQueue.begin(); it != actionQueue.end();) {
        it->first -= dt;
        if (it->first <= 0) {
            // Moved out first: the entry may append to the queue, and what
            // it appends is reached by this same walk; the entry left empty,
            // so that no action it dispatches counts itself into it.
            Action action = std::exchange(it->second, nullptr);
            action();
            // Erased only after the call, so that the next iterator takes in whatever the action
            // appended.
            it = actionQueue.erase(it);
        } else {
            ++it;
        }
    }
    engine::Node::clientUpdate(dt);
}

// ---- Touches ----------------------------------------------------------------

void GUIWidget::startDrag_(engine::Point const& p) {
    if (!getIsMovable()) return;
    // A press outside the move area still counts as a press; the flag only keeps touchesMoved from
    // dragging.
    if (!isMoveArea(p)) setBits(FlagTouchMoveDisable);
    bool fixedContent = false;
    if (getIsScrollable() && parentFrame_)
        fixedContent =
            height_ <= parentFrame_->getClientHeight() && width_ <= parentFrame_->getClientWidth();
    // touchesMoved measures the drag from here. Scrollable content that fits its parent both ways
    // has nowhere to go and keeps its old origin.
    if (!fixedContent) dragOrigin_ = p;
}

bool GUIWidget::touchesBegan(engine::TouchSet const& touches) {
    if (!getIsEnabled() || !getIsVisible() || getIsHidden() || getIsTransparent() ||
        touches.empty())
        return false;
    if (getIsTouched()) {
        // A press that comes while one is held is taken as a second finger: the hold is called
        // off, and lifting will send no push.
        holdTimer_ = 0;
        setBits(FlagSecondFinger);
        return true;
    }
    hideAlt(true);
    auto const touch = touches.first();
    engine::Point const p = toGL(*touch);
    setIsTouched(isIntersect(p));
    holdTimer_ = 0;
    // Left over from an earlier touch; cleared before startDrag_, which may set
    // FlagTouchMoveDisable for this one.
    unsetBits(FlagTouchMoveDisable | FlagHoldFired | FlagDragged);
    if (getIsTouched()) {
        startDrag_(p);
        if (getIsHoldEnabled()) holdTimer_ = kHoldTime;
        dispatchAction(touch->isSecondary() ? EvtWidgetSecondaryPress : EvtWidgetPress,
                       touchParam(p, touch->getPressure()));
    }
    // A modal widget reports the touch as taken even when it missed.
    return isSetBits(FlagTouched | FlagModal);
}

bool GUIWidget::touchesMoved(engine::TouchSet const& touches) {
    if (!getIsEnabled() || !getIsVisible() || getIsHidden() || getIsTransparent()) return false;
    // Kept because FlagDragged is cleared next and set again only if this move drags; wasDragged
    // needs to know whether the last one did.
    std::uint32_t const entry = flags_;
    unsetBits(FlagDragged);
    hideAlt(true);
    if (touches.size() == 1) {
        // After a second finger has come down, one finger alone moves nothing until the touch ends
        // or is reset.
        if (isSetBits(FlagSecondFinger) || !getIsTouched()) return isSetBits(FlagDragged);
        auto const touch = touches.first();
        engine::Point const p = toGL(*touch);
        bool const wasDragged = (entry & FlagDragged) != 0;
        if (isSetBits(FlagMovableX) && !isSetBits(FlagTouchMoveDisable)) {
            float const d = dragOrigin_.x - p.x;
            // The threshold keeps a slightly unsteady tap from becoming a drag; once a drag is
            // running, every step counts.
            if (wasDragged || std::fabs(d) > kDragThreshold) {
                // With x_ 100, the origin at 50 and the pointer at 62, d is -12 and the widget
                // moves to 112.
                int const nx = static_cast<int>(static_cast<float>(x_) - d);
                if (getIsScrollable() && parentFrame_) {
                    // Scrollable content moves only along an axis where it exceeds the client
                    // area, and the clamp then closes any gap at its ends.
                    if (width_ > parentFrame_->getClientWidth()) {
                        setBits(FlagDragged);
                        setPosition(nx, y_, anchor_);
                        clampPositionX(0);
                    }
                } else {
                    setPosition(nx, y_, anchor_);
                    setBits(FlagDragged);
                }
            }
        }
        if (isSetBits(FlagMovableY) && !isSetBits(FlagTouchMoveDisable)) {
            float const d = dragOrigin_.y - p.y;
            // wasDragged is shared by both axes, so a drag begun sideways also frees the vertical
            // axis from the threshold at the next move.
            if (wasDragged || std::fabs(d) > kDragThreshold) {
                int const ny = static_cast<int>(static_cast<float>(y_) - d);
                if (getIsScrollable() && parentFrame_) {
                    if (height_ > parentFrame_->getClientHeight()) {
                        setBits(FlagDragged);
                        setPosition(x_, ny, anchor_);
                        clampPositionY(0);
                    }
                } else {
                    setPosition(x_, ny, anchor_);
                    setBits(FlagDragged);
                }
            }
        }
        if (isSetBits(FlagDragged)) {
            holdTimer_ = 0;
            // The next step is measured from this point, so no distance is counted twice. Without
            // a drag the origin stays, and small moves add up until they pass the threshold.
            dragOrigin_ = p;
            dispatchAction(EvtWidgetDrag, touchParam(p, touch->getPressure()));
        } else {
            // Repeated events at one point, as when only the pressure changes, send nothing.
            if (!(p == lastMovePoint_)) {
                lastMovePoint_ = p;
                setIsTouched(isIntersect(p));
                if (getIsTouched()) {
                    dispatchAction(EvtWidgetPressMove, touchParam(p, touch->getPressure()));
                    // Follows the press move for the same point and is sent again at each new
                    // point while the pressure stays at 1.0 or more.
                    if (touch->getPressure() >= 1.0f && getIsForceTouchEnabled()) {
                        dispatchAction(EvtWidgetForceTouch, touchParam(p, touch->getPressure()));
                        holdTimer_ = 0;
                        unsetBits(FlagTouchMoveDisable | FlagHoldFired | FlagSecondFinger |
                                  FlagDragged);
                    }
                } else {
                    // Sliding off ends the press with a release. The widget is no longer touched,
                    // so later moves are ignored even if the finger comes back.
                    holdTimer_ = 0;
                    dispatchAction(EvtWidgetRelease, touchParam(p, touch->getPressure()));
                }
            }
        }
        return isSetBits(FlagDragged);
    }
    if (touches.size() == 2) {
        bool pinched = false;
        if (getIsTouched()) {
            setBits(FlagSecondFinger);
            std::vector<engine::Point> points;
            for (auto const& t : touches) points.push_back(toGL(*t));
            float const dx = points[0].x - points[1].x, dy = points[0].y - points[1].y;
            float const distance = std::sqrt(dx * dx + dy * dy);
            // The value carries the whole distance between the fingers and the point stays 0, 0:
            // fingers at (0, 0) and (30, 40) give 50.
            dispatchAction(EvtWidgetPinch, {0, 0, std::trunc(distance)});
            pinched = true;
        }
        holdTimer_ = 0;
        return pinched || isSetBits(FlagDragged);
    }
    return isSetBits(FlagDragged);
}

bool GUIWidget::touchesEnded(engine::TouchSet const& touches) {
    if (!getIsEnabled() || !getIsVisible() || getIsHidden() || getIsTransparent() ||
        touches.empty())
        return false;
    auto const touch = touches.first();
    engine::Point const p = toGL(*touch);
    hideAlt(true);
    bool result = false;
    if (isSetBits(FlagTouched | FlagModal)) {
        setIsTouched(false);
        WidgetParam const param = touchParam(p, touch->getPressure());
        // A push needs the finger to lift inside the widget with no drag, second finger or fired
        // hold before it. The release goes out either way, after the push.
        if (isIntersect(p) && !isSetBits(FlagDragged | FlagSecondFinger | FlagHoldFired))
            dispatchAction(EvtWidgetPush, param);
        dispatchAction(EvtWidgetRelease, param);
        result = true;
    }
    // Cleared only after the push test has read them, and also when the touch was not this
    // widget's.
    unsetBits(FlagTouchMoveDisable | FlagHoldFired | FlagSecondFinger | FlagDragged);
    holdTimer_ = 0;
    return result;
}

// Abandons a touch without a push or a release. keepMouseOver leaves the hover as it is, so
// listeners are not told of a pointer that never left.
void GUIWidget::resetTouches(bool keepMouseOver) {
    unsetBits(FlagTouchMoveDisable | FlagHoldFired | FlagSecondFinger | FlagDragged);
    setIsTouched(false);
    holdTimer_ = 0;
    if (!keepMouseOver && getIsMouseOver()) setIsMouseOver(false);
    hideAlt(false);
}

bool GUIWidget::mouseMoved(std::shared_ptr<engine::Touch> const& pointer) {
    if (pointer && getIsEnabled() && getIsVisible() && !getIsHidden() && !getIsTransparent()) {
        engine::Point const p = toGL(*pointer);
        bool const inside = isIntersect(p);
        // Queued ahead of the move, so a listener hears of the entry first. The move itself is
        // sent even when the pointer is outside.
        if (inside != getIsMouseOver()) setIsMouseOver(inside);
        dispatchAction(EvtWidgetMouseMove, touchParam(p, pointer->getPressure()));
        return getIsMouseOver();
    }
    // Reached by a null pointer or a widget that cannot be pointed at; a hover left from before is
    // ended.
    if (getIsMouseOver()) setIsMouseOver(false);
    return false;
}

bool GUIWidget::mouseWheel(std::shared_ptr<engine::Touch> const& pointer) {
    if (!pointer || !getIsEnabled() || !getIsVisible() || getIsHidden()) return false;
    // The hover flag kept by mouseMoved decides here, with no hit test of the wheel's own point.
    if (!isSetBits(FlagScrollable | FlagForceWheel) || !getIsMouseOver()) return false;
    engine::Point const p = pointer->getLocationInView();
    dispatchAction(EvtWidgetWheel, touchParam(p, pointer->getPressure()));
    return true;
}

// ---- Hints ------------------------------------------------------------------

void GUIWidget::setTextAlt(std::string const& text, bool allowSmiles) {
    // Cleared so that no key of an earlier kind of hint stays in the payload. A hint already on
    // screen does not change; showAlt sends the new data.
    altData_.clear();
    altData_["type"] = std::string("text");
    altData_["text"] = text;
    altData_["allowSmiles"] = allowSmiles;
    setBits(FlagAltEnabled);
}

void GUIWidget::showAlt() {
    setBits(FlagAltFired);
    // The id is kept so that hideAlt can name this very hint later.
    if (auto root = GUIRoot::current()) altId_ = root->showAltForWidget(this, altData_);
}

void GUIWidget::hideAlt(bool force) {
    unsetBits(FlagAltFired);
    // A widget that shows no hint has nothing to hide: the root ignores id 0,
    // and a tree's teardown asks this of every widget.
    if (!force && altId_ == 0) return;
    if (auto root = GUIRoot::current()) {
        // The root removes any shown hint for a negative id, which is how a touch also clears
        // another widget's; altId_ removes only this widget's own.
        root->hideAltForWidget(force ? -1 : altId_);
        altId_ = 0;
    }
}

// ---- Tutorial ---------------------------------------------------------------

std::string GUIWidget::tutorialValue(std::string const& text, std::string const& key) {
    std::string value = Utils::parseString(text, key, kTutorialStops);
    return Utils::trim(value);
}

void GUIWidget::setTutorial(std::string const& text) {
    auto tutorial = TutorialPort::current();
    // A step already shown is not stored and the earlier text stays. Without a tutorial manager
    // the text is stored, and opening or closing the widget tries again.
    if (tutorial && tutorial->isTutorialShowed(tutorialValue(text, "tutorialStep:"))) return;
    tutorial_ = text;
    showTutorial();
}

bool GUIWidget::isReadyForTutorial() {
    std::string const id = tutorialValue(tutorial_, "id:");
    // The id decides only when both sides have one. Text without a leading number reads as 0,
    // which cannot match, since a widget with id 0 has already passed.
    if (getId() != 0 && !id.empty() && std::atoi(id.c_str()) != getId()) return false;
    auto tutorial = TutorialPort::current();
    if (!tutorial) return false;
    std::string const step = tutorialValue(tutorial_, "tutorialStep:");
    if (tutorial->isTutorialShowed(step)) return false;
    return tutorial->checkModulesCondition(step);
}

void GUIWidget::showTutorial() {
    if (tutorial_.empty() || !isReadyForTutorial()) return;
    if (auto tutorial = TutorialPort::current())
        tutorial->showTutorial(tutorialValue(tutorial_, "tutorialStep:"), false);
}

// ---- Open and close ---------------------------------------------------------

bool GUIWidget::open() {
    if (isOpen()) return true;
    if (getDelaydOpenAfterFight()) {
        auto root = GUIRoot::current();
        if (root && root->isFightMode()) {
            // During a battle the widget waits for a GUI state event, and onEvent calls open()
            // again. False tells the caller that it is not open yet.
            Model::sharedInstance()->addEventListener(EvtGuiState, this);
            return false;
        }
    }
    // Set before onOpen, so an open() called from inside it returns at once.
    setBits(FlagOpen);
    Model::sharedInstance()->removeEventListener(EvtGuiState, this);
    onOpen();
    return true;
}

void GUIWidget::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Read with a default: a state change without "state" must not throw
    // inside the frame's event drain.
    constexpr int kStateNormal = 4;
    // The default -1 differs from the normal state, so an event without a state opens nothing.
    if (evt == EvtGuiState && getEventData<int>(data, "state", -1) == kStateNormal) open();
    engine::Node::onEvent(evt, sender, data);
}

bool GUIWidget::close() {
    if (isOpen()) {
        Model::sharedInstance()->removeEventListener(EvtGuiState, this);
        // Cleared before onClose, so a close() called from inside it finds nothing left to do.
        unsetBits(FlagOpen);
        onClose();
    }
    return true;
}

void GUIWidget::onOpen() {
    actionQueue.emplace_back(0.0f, [this] {
        // Looked up when the entry runs, so a widget opened before it joins its frame can still
        // close its siblings and come to the front.
        GUIFrame* parent = parentFrame_;
        if (!parent) return;
        parent->closeAutoWidgetsExcept(this);
        if (isStayAlone()) parent->closeStayAloneWidgetsExcept(this);
        if (isSetBits(FlagModal | FlagForeground | FlagMoveTopSelected)) {
            parent->moveWidgetOnTop(this);
            // Dispatched while the queue is running, so it lands behind EvtWidgetOpened and
            // listeners hear of the opening first.
            dispatchAction(EvtWidgetOnTop, {0, 0, 1.0f});
        }
    });
    setIsVisible(true);
    setBits(FlagOpen);
    dispatchAction(EvtWidgetOpened, {0, 0, 1.0f});
    if (getIsHideKeyboard())
        if (auto screen = ScreenPort::current()) screen->detachCurrentWithIME();
    showTutorial();
}

void GUIWidget::onClose() {
    // Comes first, so the actions for a lost selection or hover are queued ahead of
    // EvtWidgetClosed.
    setIsVisible(false);
    unsetBits(FlagOpen);
    dispatchAction(EvtWidgetClosed, {0, 0, 1.0f});
    showTutorial();
}

// ---- Sounds and effects -----------------------------------------------------

void GUIWidget::sndAction(int evt) {
    auto it = sounds_.find(evt);
    // An event with no entry or with an empty name is silent.
    if (it == sounds_.end() || it->second.empty()) return;
    MusicPlayer& player = MusicPlayer::sharedInstance();
    if (player.isEffectsEnabled()) player.playStaticEffect(it->second);
}

void GUIWidget::effectAction(int evt) {
    auto it = effects_.find(evt);
    if (it == effects_.end() || it->second.empty()) return;
    // Half sizes are taken as floats in the widget's own space and converted, so the effect plays
    // at the widget's centre in world space.
    engine::Point const centre =
        convertToWorldSpace({static_cast<float>(width_) / 2, static_cast<float>(height_) / 2});
    EventData data;
    data["state"] = std::string("play");
    data["name"] = it->second;
    data["loop"] = false;
    data["x"] = static_cast<int>(toParamCoord(centre.x));
    data["y"] = static_cast<int>(toParamCoord(centre.y));
    data["scale"] = XY(2);
    Model::sharedInstance()->dispatchEvent(EvtVideo, data);
}

void GUIWidget::tapticAction(int evt) {
    // The patterns have no effect on this platform.
    (void)taptics_.find(evt);
}

// ---- Drawing ----------------------------------------------------------------

void GUIWidget::visit() {
    if (!getIsVisible() || isSetBits(FlagHidden | FlagDrawnElsewhere)) return;
    // Everything below draws with the widget's lower left corner as 0, 0, and the pop keeps the
    // shift from its siblings. getLeft also settles waiting layouts before anything is drawn.
    engine::TransformStack::push();
    engine::TransformStack::translate(static_cast<float>(getLeft()),
                                      static_cast<float>(getBottom()));
    // Drawn first, so tilesets lie beneath all the children, even those with a negative z order.
    drawTilesets();
    drawNodeContent();
    engine::TransformStack::pop();
}

bool GUIWidget::drawsNothing() const {
    return !getIsVisible() || isSetBits(FlagHidden | FlagDrawnElsewhere);
}

bool GUIWidget::hashContent(engine::ContentHash& hash) const {
    if (!engine::Node::hashContent(hash)) return false;
    for (int value : {x_, y_, anchor_, width_, height_}) hash.add(value);
    // The flags go in whole, so a touch alters the hash even if it looks the same: that may cost a
    // redraw, but no change of state is missed.
    hash.add(flags_);
    hash.add(color_);
    hash.add(opacity_);
    hash.add(tilesets_.size());
    for (auto const& [key, tileset] : tilesets_) {
        hash.add(key);
        // False means that some part cannot describe itself, and the hash must then not be used to
        // skip a draw.
        if (tileset && !tileset->hashTree(hash)) return false;
    }
    return true;
}

void GUIWidget::drawTilesets() {
    for (auto const& [key, tileset] : tilesets_) tileset->visit();
}

void GUIWidget::drawNodeContent() {
    // A snapshot: a child's visit may change the list.
    engine::ChildList const children = getChildren();
    // Relies on the children being sorted by z order. With -1, 0 and 2, the first is drawn, then
    // draw() runs, then the other two.
    auto it = children.begin();
    for (; it != children.end() && (*it)->getZOrder() < 0; ++it) (*it)->visit();
    draw();
    for (; it != children.end(); ++it) (*it)->visit();
}

void GUIWidget::contentToSurface(std::shared_ptr<engine::RenderTexture> const& texture,
                                 engine::Rect const& rect) {
    if (rect.size.width <= 0 || rect.size.height <= 0 || !texture || !texture->getSprite()) return;
    if (!texture->beginWithClear(0.5f, 0.5f, 0.5f, 0)) return;
    engine::TransformStack::push();
    // Brings the rect's corner to the texture's origin. visit() is not used, so the widget's
    // position plays no part and rect is in its own coordinates.
    engine::TransformStack::translate(-rect.origin.x, -rect.origin.y);
    drawTilesets();
    drawNodeContent();
    engine::TransformStack::pop();
    texture->end();
}

void GUIWidget::refreshSurface() {
    if (width_ < 1 || height_ < 1) return;
    // Only what the widget covers is drawn (its rect and what its children
    // reach outside it), not the whole screen: the effect's cost is the
    // pixels it fills.
    engine::Rect const reach = getRoundRect(false);
    // The reach is in the widget's coordinates while visit() draws in its parent's. A widget at
    // 100 with a child hanging 20 out to the left has reach origin -20, so left is 80.
    float const left = static_cast<float>(getLeft()) + reach.origin.x;
    float const bottom = static_cast<float>(getBottom()) + reach.origin.y;
    // Rounded up so that a partly covered last column is not cut off: 60.2 takes 61 pixels.
    int const w = static_cast<int>(std::ceil(reach.size.width));
    int const h = static_cast<int>(std::ceil(reach.size.height));
    // The texture is reused until the size changes, which spares creating one for each refresh.
    if (surface_ && (surface_->getWidth() != w || surface_->getHeight() != h)) surface_.reset();
    if (!surface_) {
        surface_ = engine::RenderTexture::create("GUIWidget", w, h, 0);
        if (!surface_) return;
        // The texture holds the drawing upside down; its sprite turns it back.
        surface_->getSprite()->setFlipY(true);
    }
    if (!surface_->beginWithClear(0.5f, 0.5f, 0.5f, 0)) return;
    // Up only while visit() draws into the texture. It is raised after the begin has succeeded, so
    // no early return leaves it set.
    drawingSurface_ = true;
    engine::TransformStack::push();
    engine::TransformStack::translate(-left, -bottom);
    visit();
    engine::TransformStack::pop();
    drawingSurface_ = false;
    surface_->end();
    // The surface stands at the screen's centre, which its scale zooms about;
    // its picture sits where the widget was drawn.
    engine::Size const screen = rootSize();
    engine::Point const centre{screen.width / 2, screen.height / 2};
    surface_->setPosition(centre);
    // The offset cancels the centre. With left 80, w 60 and a screen 800 wide it is 80 + 30 - 400
    // = -290, and 400 - 290 puts the picture's middle at 110, where it was drawn.
    surface_->getSprite()->setPosition({left + static_cast<float>(w) / 2 - centre.x,
                                        bottom + static_cast<float>(h) / 2 - centre.y});
}
