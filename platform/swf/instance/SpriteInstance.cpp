/*
 * Plays a sprite's timeline by applying each frame's place commands to a list of children sorted
 * by depth, and shows a button as the set of children its mouse state selects. Frames hold
 * changes, not whole pictures, so a frame is reached by applying those before it in order. Drawing
 * and hit tests walk the sorted list from low to high depth, which is also what lets a mask cover
 * the depths above it. Both classes get their children from instantiate and skip a child it
 * refuses.
 */
#include "platform/swf/instance/SpriteInstance.h"

#include "platform/swf/raster/Display.h"

#include <algorithm>

namespace swf {

SpriteInstance::SpriteInstance(MovieDefinition* movie, SpriteDef* def, int level)
    : DisplayObject(movie, def, level) {
    kind_ = ObjectKind::Sprite;
    // The first frame is placed here, so a new sprite has its children before any tick and frame_
    // always names a frame already applied.
    applyFrame(0);
}

std::string const& SpriteInstance::getCurrentFrameLabel() const {
    static std::string const none;
    std::string const* label = getSpriteDef()->getLabelAt(frame_);
    return label ? *label : none;
}

std::vector<std::string> SpriteInstance::getLabels() const {
    std::vector<std::string> out;
    for (FrameLabel const& l : getSpriteDef()->getLabels()) out.push_back(l.name);
    return out;
}

void SpriteInstance::goToFrame(int frame) {
    moveTo(frame);
    playing_ = false;
}

// Unlike goToFrame, this leaves the play state as it was.
bool SpriteInstance::goToLabel(std::string const& label) {
    int const frame = getSpriteDef()->findLabel(label);
    if (frame < 0) return false;
    moveTo(frame);
    return true;
}

void SpriteInstance::moveTo(int frame) {
    frame = std::clamp(frame, 0, getFrameCount() - 1);
    if (frame == frame_) return;
    if (frame < frame_) {
        // Back in time: the list is built again from the first frame; what
        // was placed from outside stays.
        std::erase_if(list_, [](Ref<DisplayObject> const& o) { return !o->dynamic_; });
        // From frame 5 to 2, frame 0 is applied here and the loop below adds 1 and 2. From 2 to 5
        // the list is kept and 3, 4 and 5 are added.
        frame_ = 0;
        applyFrame(0);
    }
    while (frame_ < frame) applyFrame(++frame_);
}

void SpriteInstance::applyFrame(int frame) {
    SpriteDef const* def = getSpriteDef();
    if (frame < 0 || frame >= def->getFrameCount()) return;
    for (PlaceCommand const& command : def->frames[static_cast<std::size_t>(frame)]) apply(command);
}

void SpriteInstance::apply(PlaceCommand const& c) {
    if (c.remove) {
        removeObject(c.depth);
        return;
    }
    DisplayObject* existing = getChildAtDepth(c.depth);
    Ref<DisplayObject> object = existing;
    // A new instance is needed when the depth is empty, holds another character, or the command is
    // not a move. A move naming character 7 over a 7 edits the object there, so its own timeline
    // runs on; without the move flag a fresh 7 starts at frame 0.
    if (c.characterId >= 0 && (!existing || existing->getId() != c.characterId || !c.move)) {
        object = instantiate(movie_.get(), c.characterId, level_ + 1);
        // On refusal the object already at this depth stays untouched.
        if (!object) return;
        // The dynamic_ mark is not carried over: an object put here by a frame belongs to the
        // timeline and goes when the list is rebuilt.
        if (existing && c.move) { // the new character keeps the old one's place
            object->name_ = existing->name_;
            object->matrix_ = existing->matrix_;
            object->cxform_ = existing->cxform_;
            object->ratio_ = existing->ratio_;
            object->clipDepth_ = existing->clipDepth_;
            object->blendMode_ = existing->blendMode_;
        }
    }
    // A command without a character changes what is at its depth; with nothing there it has no
    // effect.
    if (!object) return;
    object->depth_ = c.depth;
    // Fields the command leaves out keep their value, whether default, inherited from the replaced
    // object or set earlier.
    if (c.matrix) object->matrix_ = *c.matrix;
    if (c.cxform) object->cxform_ = *c.cxform;
    if (c.ratio) object->ratio_ = *c.ratio;
    if (c.name) object->name_ = *c.name;
    if (c.clipDepth) object->clipDepth_ = *c.clipDepth;
    if (c.blendMode) object->blendMode_ = *c.blendMode;
    if (object.get() != existing) insert(object);
}

void SpriteInstance::insert(Ref<DisplayObject> object) {
    // Finds the first object not below this depth. Replacing at an equal depth keeps the list
    // sorted with one object per depth, which the binary search in getChildAtDepth relies on.
    auto it = std::lower_bound(list_.begin(), list_.end(), object->depth_,
                               [](Ref<DisplayObject> const& o, int d) { return o->depth_ < d; });
    if (it != list_.end() && (*it)->depth_ == object->depth_)
        *it = std::move(object);
    else
        list_.insert(it, std::move(object));
}

DisplayObject* SpriteInstance::placeObject(int characterId, std::string const& name, int depth,
                                           Matrix const& matrix, CxForm const& cxform, int ratio,
                                           int clipDepth, int blendMode, bool replace) {
    if (!replace && getChildAtDepth(depth)) return nullptr;
    Ref<DisplayObject> object = instantiate(movie_.get(), characterId, level_ + 1);
    if (!object) return nullptr;
    object->name_ = name;
    object->depth_ = depth;
    object->matrix_ = matrix;
    object->cxform_ = cxform;
    object->ratio_ = ratio;
    object->clipDepth_ = clipDepth;
    object->blendMode_ = blendMode;
    object->dynamic_ = true;
    // Taken before the move, as the list then owns the object. The pointer is good only while the
    // list or another reference holds it.
    DisplayObject* raw = object.get();
    insert(std::move(object));
    return raw;
}

void SpriteInstance::removeObject(int depth) {
    std::erase_if(list_, [depth](Ref<DisplayObject> const& o) { return o->depth_ == depth; });
}

DisplayObject* SpriteInstance::getChildByName(std::string const& name) const {
    // When names repeat, the child at the lowest depth is found.
    for (Ref<DisplayObject> const& o : list_)
        if (o->name_ == name) return o.get();
    return nullptr;
}

DisplayObject* SpriteInstance::getChildAtDepth(int depth) const {
    auto it = std::lower_bound(list_.begin(), list_.end(), depth,
                               [](Ref<DisplayObject> const& o, int d) { return o->depth_ < d; });
    return it != list_.end() && (*it)->depth_ == depth ? it->get() : nullptr;
}

Rect SpriteInstance::getLocalBounds() const {
    Rect r;
    // Children that act as masks count too, and nothing is cut to a mask.
    for (Ref<DisplayObject> const& o : list_) r.expandTo(o->getBounds());
    return r;
}

void SpriteInstance::advanceFrame(bool loop) {
    Ref<SpriteInstance> const keep(this); // a callback may drop the last other owner
    // Children first, so that what this frame places starts at its frame 0.
    // Only sprites and buttons have timelines below them; each is held while
    // it steps, as a callback may change this list.
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (list_[i]->kind_ != ObjectKind::Sprite && list_[i]->kind_ != ObjectKind::Button)
            continue;
        Ref<DisplayObject> const child = list_[i];
        child->advanceFrame(loop);
    }
    // A stopped sprite has still stepped its children above.
    if (!playing_) return;
    if (frame_ + 1 < getFrameCount()) {
        applyFrame(++frame_);
        return;
    }
    // With three frames, two ticks reach frame 2 and the third comes here. A sprite of one frame
    // has nothing to wrap to and is marked finished even when looping. playing_ stays set, so
    // later ticks of a held sprite come here again.
    if (loop && !stayOnLast_ && getFrameCount() > 1)
        moveTo(0);
    else
        finished_ = true;
    if (pastEnd_) {
        // Taken out of the member before the call, so it runs once and the callback may set a new
        // one without losing it. By now the sprite has already wrapped to frame 0 or been marked
        // finished.
        std::function<void()> const callback = std::move(pastEnd_);
        pastEnd_ = nullptr;
        callback();
    }
}

void SpriteInstance::display(DisplayContext& context, Matrix const& matrix,
                             CxForm const& cxform) const {
    // Masks below this mark belong to the sprites around this one and must stay. Those pushed here
    // are popped before returning, also when drawing is cut short.
    std::size_t const base = context.masks.size();
    for (Ref<DisplayObject> const& child : list_) {
        if (context.cut) break;
        // A mask at depth 2 with clip depth 5 holds for the children at depths 3 to 5 and is
        // popped before one at 6.
        while (context.masks.size() > base && child->depth_ > context.masks.back().clipDepth)
            context.popMask();
        Matrix const m = matrix * child->matrix_;
        CxForm const c = cxform * child->cxform_;
        // While a mask is being drawn, a child with a clip depth is drawn like any other instead
        // of opening a mask of its own.
        if (child->clipDepth_ > 0 && !context.drawingMask)
            context.pushMask(*child, m, c);
        else
            child->display(context, m, c);
    }
    while (context.masks.size() > base) context.popMask();
}

bool SpriteInstance::hitTestLocal(Point p) const {
    // Masks limit what is hit under them, as they limit what is drawn.
    struct ActiveMask {
        // The last depth the mask covers.
        int clipDepth;
        bool hit;
    };
    std::vector<ActiveMask> masks;
    bool hit = false;
    for (Ref<DisplayObject> const& child : list_) {
        while (!masks.empty() && child->depth_ > masks.back().clipDepth) masks.pop_back();
        // A singular matrix cannot be inverted, so such a child is not hit; as a mask it blocks
        // what it covers.
        bool const inside =
            !child->matrix_.isSingular() && child->hitTestLocal(child->matrix_.inverse().apply(p));
        // A mask is never a hit itself; it only records whether the point lies in it.
        if (child->clipDepth_ > 0) {
            masks.push_back({child->clipDepth_, inside});
            continue;
        }
        // Nested masks add up: the point must lie inside each one still open at this depth.
        if (inside &&
            std::all_of(masks.begin(), masks.end(), [](ActiveMask const& m) { return m.hit; }))
            hit = true;
    }
    return hit;
}

ButtonInstance::ButtonInstance(MovieDefinition* movie, ButtonDef* def, int level)
    : DisplayObject(movie, def, level) {
    kind_ = ObjectKind::Button;
    setMouseState(0);
}

void ButtonInstance::setMouseState(int state) {
    // state_ starts at -1, so the constructor's call with 0 gets past this test and builds the
    // first children.
    if (state == state_) return;
    state_ = state;
    // States other than 1 and 2 select the records with bit 0x01.
    std::uint8_t const mask = state == 1 ? 0x04 : state == 2 ? 0x02 : 0x01;
    // Children are made anew on each change of state, so their timelines start again at frame 0,
    // even for a character both states show.
    children_.clear();
    for (ButtonRecord const& record : static_cast<ButtonDef const&>(*def_).records) {
        if (!(record.states & mask)) continue;
        Ref<DisplayObject> child = instantiate(movie_.get(), record.characterId, level_ + 1);
        if (!child) continue;
        child->depth_ = record.depth;
        child->matrix_ = record.matrix;
        child->cxform_ = record.cxform;
        child->blendMode_ = record.blendMode;
        // The upper bound puts a record after others of the same depth, so equal depths draw in
        // record order. A sprite's list would replace the earlier one.
        auto it =
            std::upper_bound(children_.begin(), children_.end(), record.depth,
                             [](int d, Ref<DisplayObject> const& o) { return d < o->depth_; });
        children_.insert(it, std::move(child));
    }
}

Rect ButtonInstance::getLocalBounds() const {
    Rect r;
    for (Ref<DisplayObject> const& o : children_) r.expandTo(o->getBounds());
    return r;
}

void ButtonInstance::advanceFrame(bool loop) {
    // Stepped from a copy, as a callback may change the mouse state, which clears children_ and
    // would break the loop.
    std::vector<Ref<DisplayObject>> const children = children_;
    for (Ref<DisplayObject> const& child : children) child->advanceFrame(loop);
}

void ButtonInstance::display(DisplayContext& context, Matrix const& matrix,
                             CxForm const& cxform) const {
    for (Ref<DisplayObject> const& child : children_)
        child->display(context, matrix * child->matrix_, cxform * child->cxform_);
}

bool ButtonInstance::hitTestLocal(Point p) const {
    for (Ref<DisplayObject> const& child : children_)
        if (!child->matrix_.isSingular() && child->hitTestLocal(child->matrix_.inverse().apply(p)))
            return true;
    return false;
}

} // namespace swf
