// Popups with arrows and their manager. GL thread only.
#include "gui/toolkit/GUIPopup.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "platform/text/IMEDispatcher.h"

#include <algorithm>

namespace Gui {

// Opens arrowed panels beside an owner widget and manages which of them stay open.
// GUIPopupManager::openPopup settles toggling, nesting and replacement, then creates a Popup and
// hands it the parameters. Popup::open resets old state, copies the parameters, lets
// calcArrowPosition choose side_ and align_, and has constructPopup place arrow, content and
// loader from them, so that order matters. The owner's corners and centre are kept in the
// coordinates of the bounds widget, and the fitting tests work there too. Closing goes through
// onClose, which closes a child popup and then clears the state.
std::string getSideStr(int side) {
    switch (side) {
    case SideLeft:
        return "Left";
    case SideRight:
        return "Right";
    case SideBottom:
        return "Bottom";
    case SideTop:
        return "Top";
    default:
        return "None";
    }
}

std::string getAllignStr(int align) {
    switch (align) {
    case AllignCenter:
        return "Center";
    case AllignBegin:
        return "Begin";
    case AllignEnd:
        return "End";
    default:
        return "None";
    }
}

namespace {
GUIFrame* rootFrame() {
    auto root = GUIRoot::current();
    return root ? root->rootFrame() : nullptr;
}
// How far the content reaches over the arrow, so that the two join without a gap.
int overlap() {
    return int(XY(6));
}
} // namespace

Popup::Popup() = default;

Popup::~Popup() {
    Model::sharedInstance()->removeEventListener(static_cast<Evt>(kEvtClosePopups), this);
}

void Popup::init_construct() {
    arrowH_ = engine::Sprite::createWithSpriteFrameName(
        "static/data/gui/map/back_teleport_arrow_right.png");
    arrowV_ =
        engine::Sprite::createWithSpriteFrameName("static/data/gui/map/back_teleport_arrow_up.png");
    // Both arrows start hidden; constructPopup() shows the one that suits the chosen side. A
    // sprite that could not be created is skipped here and counts as zero size in the
    // measurements.
    for (auto const& arrow : {arrowH_, arrowV_})
        if (arrow) {
            arrow->setScale(XY(2));
            arrow->setIsVisible(false);
            addChild(arrow);
        }
    setIsPined(true);
    setIsMoveTopSelected(true);
    setIsTransparent(false);
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kEvtClosePopups), this);
}

float Popup::arrowWidth_(std::shared_ptr<engine::Sprite> const& arrow) const {
    return arrow ? arrow->getContentSize().width * arrow->getScaleX() : 0;
}

float Popup::arrowHeight_(std::shared_ptr<engine::Sprite> const& arrow) const {
    return arrow ? arrow->getContentSize().height * arrow->getScaleY() : 0;
}

// Without bounds in the parameters the main GUI's root frame is the limit. The result is null when
// there is no root either, so callers check it.
GUIWidget* Popup::boundsWidget_() const {
    return bounds_ ? bounds_.get() : rootFrame();
}

// Goes through world space because the widget and the bounds may sit in different branches of the
// widget tree.
engine::Point Popup::toBounds_(GUIWidget const& widget, engine::Point const& local) const {
    engine::Point const world = widget.convertToWorldSpace(local);
    GUIWidget* bounds = boundsWidget_();
    return bounds ? bounds->convertToNodeSpace(world) : world;
}

bool Popup::open(PopupParams const& params) {
    // Clearing comes first: it runs the onClosed of an earlier opening and wipes the fields that
    // are filled in below.
    clear();
    type_ = params.type;
    content_ = params.content;
    if (content_) content_->setIsPined(true);
    owner_ = params.owner;
    bounds_ = params.bounds;
    pointAtOwnerCenter_ = params.pointAtOwnerCenter;
    alignTarget_ = params.alignTarget;
    sides_ = params.sides;
    onClosed_ = params.onClosed;
    touchWidgets_ = params.touchWidgets;
    if (params.showLoader && !loader_) {
        // The loading panel; the spinning gear of the controls is not here yet.
        loader_ = GUIFrame::frameAuto();
        loader_->setLayout(LayoutColumn, 0);
        int const m = int(XY(12));
        loader_->setClientMargin(m, m, m, m);
        if (auto skin = Tileset::tilesetWithPattern(
                0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
            loader_->addTileset(skin);
        loader_->setIsPined(true);
        addWidget(loader_);
    }
    // The side must be known before the parts are placed, and both steps need content_, owner_ and
    // bounds_ from above.
    calcArrowPosition();
    constructPopup();
    GUIFrame::open();
    return true;
}

// Makes two passes. The caller's sides go first, each tried with all three alignments before the
// next side. The fallback turns the loops round: centre is tried on all four sides before begin on
// any of them. If both passes fail, side_ stays SideNone and the popup is centred.
void Popup::calcArrowPosition() {
    if (owner_) {
        ownerMin_ = toBounds_(*owner_, {0, 0});
        ownerMax_ = toBounds_(*owner_, {float(owner_->getWidth()), float(owner_->getHeight())});
        ownerCenter_ = {(ownerMin_.x + ownerMax_.x) * 0.5f, (ownerMin_.y + ownerMax_.y) * 0.5f};
    }
    // Shrinks the owner to its centre point, so room is measured from there and the arrow touches
    // the centre instead of an edge. An owner spanning x 100 to 160 becomes the single x 130.
    if (pointAtOwnerCenter_) ownerMin_ = ownerMax_ = ownerCenter_;
    side_ = SideNone;
    static int const aligns[] = {AllignCenter, AllignBegin, AllignEnd};
    for (PopupArrowSide side : sides_)
        for (int align : aligns)
            if (checkDirection(side, align)) {
                side_ = side;
                align_ = align;
                return;
            }
    for (int align : aligns)
        for (int side : {SideLeft, SideRight, SideBottom, SideTop})
            if (checkDirection(side, align)) {
                side_ = side;
                align_ = (type_ == kPopupSmiles && side == SideRight) ? AllignBegin : align;
                return;
            }
}

// The side names the edge of the popup that carries the arrow, so the popup lies on the opposite
// side of the owner: SideLeft needs room to the right. With bounds 800 wide and the owner ending
// at x 500, the room is 300; content of 250 plus an arrow of 40 needs 290 and fits. SideNone fits
// at once, so a caller listing it gets the centred form when the search reaches it.
bool Popup::checkDirection(int side, int align) {
    GUIWidget* bounds = boundsWidget_();
    if (side == SideNone) return true;
    if (!content_ || !bounds) return false;
    int const bw = bounds->getWidth(), bh = bounds->getHeight();
    float need = 0, room = 0;
    bool vertical = false;
    switch (side) {
    case SideLeft:
        need = float(content_->getWidth()) + arrowWidth_(arrowH_);
        room = float(bw) - ownerMax_.x;
        vertical = true;
        break;
    case SideRight:
        need = float(content_->getWidth()) + arrowWidth_(arrowH_);
        room = ownerMin_.x;
        vertical = true;
        break;
    case SideBottom:
        need = float(content_->getHeight()) + arrowHeight_(arrowV_);
        room = float(bh) - ownerMax_.y;
        break;
    case SideTop:
        need = float(content_->getHeight()) + arrowHeight_(arrowV_);
        room = ownerMin_.y;
        break;
    default:
        return false;
    }
    // The fraction of the room is dropped and the comparison is strict: a room of 290.7 counts as
    // 290 and does not hold a need of 290.
    return checkSideDirection(vertical, align) && float(int(room)) > need;
}

// Tests the axis along the popup's edge, where the content spreads around, after or before the
// owner's centre. For a vertical extent of 800, content 200 high and an arrow 40 high, centre
// needs a position between 100 and 700. Begin and end take half the arrow off, leaving 180, so
// begin needs less than 620 and end more than 180.
bool Popup::checkSideDirection(bool vertical, int align) {
    GUIWidget* bounds = boundsWidget_();
    if (!content_ || !bounds) return false;
    int length = vertical ? content_->getHeight() : content_->getWidth();
    if (align == AllignBegin || align == AllignEnd)
        length -= int(vertical ? arrowHeight_(arrowH_) : arrowWidth_(arrowV_)) / 2;
    int const extent = vertical ? bounds->getHeight() : bounds->getWidth();
    int const c = int(vertical ? ownerCenter_.y : ownerCenter_.x);
    switch (align) {
    case AllignCenter:
        return length / 2 < c && c < extent - length / 2;
    case AllignBegin:
        return c < extent - length;
    case AllignEnd:
        return length < c;
    default:
        return false;
    }
}

// Begin and end move the content by one arrow size past the owner's centre, in opposite
// directions, so the arrow meets the content's edge and not its corner. An arrow 40 wide gives -40
// for begin and 40 for end.
int Popup::getSideShift(bool vertical) const {
    int const size = int(vertical ? arrowHeight_(arrowH_) : arrowWidth_(arrowV_));
    if (align_ == AllignBegin) return -size;
    if (align_ == AllignEnd) return size;
    return 0;
}

int Popup::getSideAnchor(bool vertical) const {
    if (align_ == AllignEnd) return vertical ? AnchorTop : AnchorRight;
    if (align_ == AllignBegin) return vertical ? AnchorBottom : AnchorLeft;
    return vertical ? AnchorCenterY : AnchorCenterX;
}

// Finds the shift that centres the content on alignTarget_ while the arrow stays at p. It is
// refused when the content would leave the bounds or the arrow would come within its own size of
// the content's end. With p.x 300, content 200 wide, an arrow of 20 and bounds of 800, a target at
// 340 lies between 220 and 380 and gives 40. On refusal shift is 0 and the normal alignment
// applies.
bool Popup::getAllignShift(engine::Point const& p, int& shift) const {
    shift = 0;
    GUIWidget* bounds = boundsWidget_();
    if (!alignTarget_ || !content_ || !bounds) return false;
    engine::Point const t = toBounds_(
        *alignTarget_, {float(alignTarget_->getWidth() / 2), float(alignTarget_->getHeight() / 2)});
    if (side_ == SideBottom || side_ == SideTop) {
        int const half = content_->getWidth() / 2;
        float const arrow = arrowWidth_(arrowV_);
        if (t.x > half && t.x < bounds->getWidth() - half && t.x < p.x + half - arrow &&
            t.x > p.x - half + arrow) {
            shift = int(t.x - p.x);
            return true;
        }
    } else if (side_ == SideLeft || side_ == SideRight) {
        int const half = content_->getHeight() / 2;
        float const arrow = arrowHeight_(arrowH_);
        if (t.y > half && t.y < bounds->getHeight() - half && t.y < p.y + half - arrow &&
            t.y > p.y - half + arrow) {
            shift = int(t.y - p.y);
            return true;
        }
    }
    return false;
}

// Works with two points: p is where the arrow touches the owner, in bounds coordinates, and s is
// the content's offset from p. The popup itself is moved to p, so its parts are placed relative to
// that point.
void Popup::constructPopup() {
    GUIWidget* bounds = boundsWidget_();
    engine::Point p, s;
    int contentAnchor = AnchorCenterX | AnchorCenterY, arrowAnchor = contentAnchor;
    std::shared_ptr<engine::Sprite> arrow;
    bool const horizontalSide = side_ == SideLeft || side_ == SideRight;
    // Rows are indexed by side_ and columns by align_, so the enum values and this table must
    // change together.
    static int const anchors[5][3] = {
        {3, 3, 3}, {6, 36, 20}, {10, 40, 24}, {33, 36, 40}, {17, 20, 24}};
    switch (side_) {
    case SideLeft:
        p = {ownerMax_.x, ownerCenter_.y};
        // The content starts where the arrow ends, less the overlap: an arrow 40 wide with an
        // overlap of 6 puts it at 34. The right and top sides use the same distance with the sign
        // reversed.
        s = {arrowWidth_(arrowH_) - float(overlap()), float(getSideShift(true))};
        arrow = arrowH_;
        arrowAnchor = 6;
        break;
    case SideRight:
        p = {ownerMin_.x, ownerCenter_.y};
        s = {float(overlap()) - arrowWidth_(arrowH_), float(getSideShift(true))};
        arrow = arrowH_;
        arrowAnchor = 10;
        break;
    case SideBottom:
        p = {ownerCenter_.x, ownerMax_.y};
        s = {float(getSideShift(false)), arrowHeight_(arrowV_) - float(overlap())};
        arrow = arrowV_;
        arrowAnchor = 33;
        break;
    case SideTop:
        p = {ownerCenter_.x, ownerMin_.y};
        s = {float(getSideShift(false)), float(overlap()) - arrowHeight_(arrowV_)};
        arrow = arrowV_;
        arrowAnchor = 17;
        break;
    default:
        if (bounds) p = {float(bounds->getWidth() / 2), float(bounds->getHeight() / 2)};
        break;
    }
    if (side_ != SideNone) {
        int shift = 0;
        if (alignTarget_ && getAllignShift(p, shift)) {
            if (horizontalSide)
                s.y += float(shift);
            else
                s.x += float(shift);
            // The shift is measured from the content's centre, so the centred column is used
            // whatever align_ says.
            contentAnchor = anchors[side_][0];
        } else {
            contentAnchor = anchors[side_][std::clamp(align_, 0, 2)];
        }
        if (arrow) {
            arrow->setIsVisible(true);
            // One sprite serves two opposite sides by flipping; clear() turns it back for the next
            // opening.
            if (side_ == SideLeft) arrow->setFlipX(true);
            if (side_ == SideBottom) arrow->setFlipY(true);
        }
    }
    // From the bounds frame into the main GUI's space.
    engine::Point placed = p;
    if (bounds) placed = bounds->convertToWorldSpace(p);
    if (GUIFrame* root = rootFrame()) placed = root->convertToNodeSpace(placed);
    setPosition(int(placed.x), int(placed.y), AnchorDefault);
    for (auto const& a : {arrowH_, arrowV_})
        if (a) {
            // The popup's origin is already at p, so the arrow stays at zero and its anchor point
            // alone decides which way it extends.
            a->setPosition({0, 0});
            float const ax = (arrowAnchor & AnchorCenterX) ? 0.5f
                             : (arrowAnchor & AnchorRight) ? 1
                                                           : 0;
            float const ay = (arrowAnchor & AnchorCenterY) ? 0.5f
                             : (arrowAnchor & AnchorTop)   ? 1
                                                           : 0;
            a->setAnchorPoint({ax, ay});
        }
    if (content_) {
        addWidget(content_);
        content_->setPosition(int(s.x), int(s.y), contentAnchor);
    }
    if (loader_) {
        // The loader shares the content's offset and anchor, so it appears in the same place.
        loader_->setPosition(int(s.x), int(s.y), contentAnchor);
        loader_->setIsVisible(true);
    }
}

// Returns the popup to its unopened state. Both open() and onClose() call it, so it has to cope
// with fields that are already empty.
void Popup::clear() {
    if (onClosed_) {
        // The callback is moved out and the member emptied before the call, so a callback that
        // leads back into clear() cannot run twice. A moved-from std::function is not guaranteed
        // to be empty, hence the explicit null.
        auto const run = std::move(onClosed_);
        onClosed_ = nullptr;
        run();
    }
    if (content_) removeWidget(content_, false);
    hideLoader();
    for (auto const& a : {arrowH_, arrowV_})
        if (a) {
            a->setIsVisible(false);
            a->setFlipX(false);
            a->setFlipY(false);
        }
    content_.reset();
    bounds_.reset();
    alignTarget_.reset();
    owner_.reset();
    childPopup_.reset();
    side_ = SideNone;
    ownerMin_ = ownerMax_ = ownerCenter_ = {0, 0};
    sides_.clear();
    type_ = 0;
    pointAtOwnerCenter_ = false;
}

// Removes the loader and leaves the content in place; a second call does nothing.
void Popup::hideLoader() {
    if (!loader_) return;
    removeWidget(loader_, false);
    loader_.reset();
}

// The owner and the extra touch widgets count as part of the popup, though they lie outside its
// content.
bool Popup::isTouchWithChilds(engine::Point const& point) {
    if (isTouchContent(point)) return true;
    if (owner_ && owner_->isTouchContent(point)) return true;
    for (auto const& w : touchWidgets_)
        if (w && w->isTouchContent(point)) return true;
    return false;
}

void Popup::onOpen() {
    GUIFrame::onOpen();
}

void Popup::onClose() {
    // Closing the child or running onClosed may drop the last outside reference, so this one keeps
    // the popup alive until the method ends.
    std::shared_ptr<GUIWidget> const keep = this_widget();
    // The child goes first because clear() forgets it.
    if (childPopup_) childPopup_->close();
    clear();
    GUIFrame::onClose();
}

void Popup::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (int(evt) == kEvtClosePopups && isOpen()) {
        // "types" is read only when "type" is absent, and an event with neither closes nothing.
        if (data.count("type")) {
            PopupType const t = getEventData<PopupType>(data, "type", 0);
            if (t == 0 || t == type_) close();
        } else if (data.count("types")) {
            auto const types = getEventData<std::list<PopupType>>(data, "types", {});
            if (std::find(types.begin(), types.end(), type_) != types.end()) close();
        }
    }
    GUIFrame::onEvent(evt, sender, data);
}

} // namespace Gui

void GUIPopupManager::init_construct() {
    setPosition(0, 0, AnchorDefault);
    setIsForeground(true);
}

// Walks up from the widget itself and returns the nearest enclosing popup; a null widget gives
// null.
Gui::Popup* GUIPopupManager::getOwnerPopup(GUIWidget* widget) {
    for (GUIWidget* w = widget; w; w = w->getParentFrame())
        if (auto* popup = dynamic_cast<Gui::Popup*>(w)) return popup;
    return nullptr;
}

bool GUIPopupManager::openPopup(Gui::PopupParams const& params) {
    // Loops over a copy of the child list, since closing a popup may change the list itself.
    for (auto const& child : std::vector<std::shared_ptr<GUIWidget>>(getWidgets())) {
        auto* popup = dynamic_cast<Gui::Popup*>(child.get());
        if (popup && popup->isOpen() && popup->getOwner() == params.owner.get() &&
            popup->getType() == params.type) {
            popup->close();
            // False tells the caller that the call closed a popup and opened none.
            return false;
        }
    }
    auto popup = Gui::Popup::create();
    Gui::Popup* ownerPopup = getOwnerPopup(params.owner.get());
    if (ownerPopup) {
        // The popup holding the owner must stay, as the new one is opened from inside it. It also
        // records the new popup as its child, so closing it closes both.
        for (auto const& child : std::vector<std::shared_ptr<GUIWidget>>(getWidgets()))
            if (child.get() != ownerPopup) removeWidget(child, false);
        ownerPopup->setChildPopup(popup);
    } else {
        removeAllWidgets(false);
    }
    // A nested popup is placed one z step above its parent: a parent at 1 puts it at 2.
    addWidget(popup, ownerPopup ? float(ownerPopup->getZOrder() + 1) : 1.0f);
    popup->open(params);
    if (params.detachKeyboard) engine::IMEDispatcher::shared().detachCurrent();
    return true;
}

bool GUIPopupManager::hasOpenPopups() const {
    for (auto const& child : getWidgets())
        if (auto* popup = dynamic_cast<Gui::Popup*>(child.get()); popup && popup->isOpen())
            return true;
    return false;
}

bool GUIPopupManager::isTouchInPopups(engine::Point const& point) {
    for (auto const& child : getWidgets())
        if (auto* popup = dynamic_cast<Gui::Popup*>(child.get()))
            if (popup->isOpen() && popup->isTouchWithChilds(point)) return true;
    return false;
}
